-- The PE ICMS assessment kind of an establishment from a date (TIPOAPURACAO
-- 1: SEF I, 2: SEF II).
CREATE TABLE OPCAOICMSPE (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAOPCAO        DATE         NOT NULL,
  TIPOAPURACAO     SMALLINT     DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO)
);

-- TnFisDPGerarICMSPE (SEF I), TnFisDPGerarICMSPESEFII (SEF II): the PE
-- assessment of a period by the provider's class.
-- The entries (TABELA 'E') and exits ('S') by CFOP, in the provider's order
-- (TIPOREG 1: a row the book does not print).
CREATE TABLE DP_FISDPGERARICMSPE_CFOP (
  CLASSE           VARCHAR(40)  NOT NULL,
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  TABELA           CHAR(1)      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CFOP             VARCHAR(10),
  NATUREZA         VARCHAR(200),
  VALORCONTABIL    DOUBLE PRECISION,
  BASECALCULO      DOUBLE PRECISION,
  ICMS             DOUBLE PRECISION,
  ISENTAS          DOUBLE PRECISION,
  OUTRAS           DOUBLE PRECISION,
  TIPOREG          INTEGER      DEFAULT 0
);

-- The lines of the credit and debit summaries, the balances and the
-- obligations (TABELA: cdsCreditos, cdsDebitos, cdsApuracao, cdsObrigacoes).
CREATE TABLE DP_FISDPGERARICMSPE_QUADRO (
  CLASSE           VARCHAR(40)  NOT NULL,
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  TABELA           VARCHAR(20)  NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DESCR            VARCHAR(200),
  VALOR            DOUBLE PRECISION
);

-- The state debits of the period.
CREATE TABLE DP_FISDPGERARICMSPE_DEBITOEST (
  CLASSE           VARCHAR(40)  NOT NULL,
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DATAINICIAL      DATE,
  DATAFINAL        DATE,
  DATAVENCIMENTO   DATE,
  CODIGOIMPOSTO    INTEGER,
  VALORDEBITO      DOUBLE PRECISION
);
