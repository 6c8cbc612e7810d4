-- The DF and RJ assessments. DF: the establishment's option (its assessment regime from
-- a date), the legal norms of the operation codes, the assessment totals of
-- DF (its manual operations and other values are in lancamentos.sql), the
-- adjustment codes of the operations, and what the DF assessment provider
-- serves (its four quadros by period).
CREATE TABLE OPCAOICMSDF (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAOPCAO        DATE         NOT NULL,
  REGIMEAPURACAO   SMALLINT     DEFAULT 1,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO)
);

CREATE TABLE NORMAOPERACAOFISDF (
  CODIGOOPERACAOFIS INTEGER     NOT NULL PRIMARY KEY,
  DESCRNORMA       VARCHAR(300)
);

CREATE TABLE TOTALICMSDF (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTOTAL       DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS)
);

-- The adjustment code of an operation, by kind, valid between two dates.
CREATE TABLE OPERACAOFISAJUSTE (
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  TIPOAJUSTE       INTEGER      NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  DATAFINAL        DATE         NOT NULL,
  CODIGOAJUSTE     VARCHAR(20)  NOT NULL,
  PRIMARY KEY (CODIGOOPERACAOFIS, TIPOAJUSTE, DATAINICIAL)
);
