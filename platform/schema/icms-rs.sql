-- The ICMS of RS: the establishment's options from a date on, the assessment
-- totals by period, the state's tax-substitution totals; the due dates of
-- the taxes, the holidays and the establishment's settings they read; the
-- result tables of the RS Simples assessment provider.
--
-- ICMS options of RS from DATAICMSRS on (APURAICMSRS '1': the option
-- assesses ICMS). REGIMEAPURACAO: 1 and 3 Simples regimes, 2 the normal
-- regime. TIPOESTABELECIMENTO: 1 único, 2 centralizado, 3 centralizador.
CREATE TABLE OPCAOICMSRS (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSRS       DATE         NOT NULL,
  APURAICMSRS      CHAR(1)      DEFAULT '1',
  REGIMEAPURACAO   INTEGER,
  TIPOESTABELECIMENTO INTEGER,
  CODIGOIMPOSTO    INTEGER,                    -- tax code and variation of the ICMS to pay
  VARIACAOIMPOSTO  INTEGER,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS)
);

-- The assessment totals of RS by period: one value a row, by operation code;
-- rows of one SEQ form a group (a due date, its amounts and a CNPJ).
CREATE TABLE TOTALICMSRS (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTEXTO       VARCHAR(60),
  VALORTOTAL       DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS)
);

-- The tax-substitution totals of a period by state and operation code.
CREATE TABLE TOTALSUBTRIBUT (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  SIGLAESTADO      CHAR(2)      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTOTAL       DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS)
);

-- Due date of a tax code and variation: day DIAVENCIMENTO of the month after
-- the period (MESESAPOS months after its end's month).
CREATE TABLE VENCIMENTOIMPOSTO (
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      NOT NULL,
  DIAVENCIMENTO    INTEGER      NOT NULL,
  MESESAPOS        INTEGER      DEFAULT 1,
  PRIMARY KEY (CODIGOIMPOSTO, VARIACAOIMPOSTO)
);

-- Holiday tables: the dates on which nothing falls due.
CREATE TABLE FERIADO (
  CODIGOTABFERIADO INTEGER      NOT NULL,
  DATAFERIADO      DATE         NOT NULL,
  DESCRFERIADO     VARCHAR(60),
  PRIMARY KEY (CODIGOTABFERIADO, DATAFERIADO)
);

-- Named settings of an establishment ("CodigoTabFeriado" ...).
CREATE TABLE CFGESTABVALOR (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  NOMECFG          VARCHAR(40)  NOT NULL,
  VALORCFG         VARCHAR(100),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, NOMECFG)
);

-- The totals of the RS annexes kept by the ICMS assessment, one row a line
-- of an annex (TIPOANEXO 16: annex XVI; CODIGONATUREZA 9 the operations
-- under a special regime), with the municipality and state of the operation.
CREATE TABLE TOTALICMSRSANEXOS (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATALCTOFIS      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  TIPOANEXO        SMALLINT     NOT NULL,
  CODIGONATUREZA   SMALLINT,
  CODIGOANEXO      VARCHAR(10),
  SIGLAESTADO      CHAR(2),
  CODIGOMUNIC      INTEGER,
  CODIGOCFOP       INTEGER,
  VALORSERVICO     DOUBLE PRECISION DEFAULT 0,
  ATODECLARATORIO  VARCHAR(40),
  VALORCUSTOS      DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATALCTOFIS, SEQ)
);
