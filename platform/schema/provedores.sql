-- Result tables of the host's data providers: what each provider gives,
-- by company and establishment.

-- TnFisDPGerarIPI: the lines of the IPI statement, one value a month.
CREATE TABLE DP_FISDPGERARIPI (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  ORDEM            INTEGER      NOT NULL,      -- order of the line
  SEQ              VARCHAR(10),                -- item code, Null for a heading
  DESCRICAO        VARCHAR(100) NOT NULL,
  TIPO             SMALLINT     DEFAULT 0,     -- 1: bold
  DETALHADO        SMALLINT     DEFAULT 0,     -- 1: only in the detailed statement
  COMPETENCIA      DATE,                       -- month of the value; Null: a line without values
  VALOR            DOUBLE PRECISION
);

-- TnFisDPListarTotalICMSOutros and TnFisDPListarTotalICMS<UF>: the ICMS
-- assessment summary of a period by operation code (CLASSIF 0 a main row,
-- other values detail rows); the AL form names the person and note of a row.
CREATE TABLE DP_FISDPLISTARTOTALICMS (
  CLASSE           VARCHAR(40)  NOT NULL,      -- 'OUTROS' or the state
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,      -- start of the assessed period
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  DESCROPERACAOFIS VARCHAR(200),
  VALORTOTAL       DOUBLE PRECISION,
  CLASSIF          INTEGER      DEFAULT 0,
  SEQUENCIA        INTEGER      DEFAULT 0,
  CODIGOPESSOA     INTEGER,
  DATALCTOFIS      DATE,
  NUMERONF         VARCHAR(20)
);

-- TnFisDPGerarSubTribut: the tax-substitution quadro lines of a period by
-- state, the value last.
CREATE TABLE DP_FISDPGERARSUBTRIBUT (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SIGLAESTADO      CHAR(2)      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DESCR            VARCHAR(200),
  VALOR            DOUBLE PRECISION
);

-- TnFisDPGerarDIFALFCP: the DIFAL/FCP quadro lines of a period by state
-- (TIPOREGISTRO 1: a row the books do not print), the value last.
CREATE TABLE DP_FISDPGERARDIFALFCP (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SIGLAESTADO      CHAR(2)      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  TIPOREGISTRO     INTEGER      DEFAULT 0,
  DESCR            VARCHAR(200),
  VALOR            DOUBLE PRECISION
);

-- TnFisDPGerarICMSMT, TnFisDPGerarICMSMA: the assessment quadros of a period
-- by the state's class (VALOR empty: a quadro's title).
CREATE TABLE DP_FISDPGERARICMS (
  CLASSE           VARCHAR(40)  NOT NULL,
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAO   INTEGER,
  DESCRICAO        VARCHAR(200),
  VALOR            DOUBLE PRECISION
);
