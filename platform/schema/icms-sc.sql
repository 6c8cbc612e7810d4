-- The state tables of the ICMS of SC (and PR's, which the SC book reads for
-- pEstado PR), and what the SC providers give.
--
-- The SC assessment totals of an establishment by date: SEQ groups the rows
-- of one line of complementary information (from 1000 on), one operation
-- code a row; VALORTEXTO holds a text value, VALORTOTAL an amount.
CREATE TABLE TOTALICMSSC (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTEXTO       VARCHAR(100),
  VALORTOTAL       DOUBLE PRECISION
);

-- The ICMS options of an establishment in SC from a date: APURAICMSSC '1'
-- when the establishment assesses the ICMS of SC, and its assessment regime
-- (1 Simples, 3 estimativa fiscal, 7 bares e restaurantes, others normal).
CREATE TABLE OPCAOICMSSC (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSSC       DATE         NOT NULL,
  APURAICMSSC      CHAR(1)      DEFAULT '1',
  REGIMEAPURACAO   INTEGER      DEFAULT 0
);

-- The SC book prints for pEstado SC, RS or PR, reading that state's totals
-- and options (RS's in icms-rs.sql, PR's here).
CREATE TABLE TOTALICMSPR (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTEXTO       VARCHAR(100),
  VALORTOTAL       DOUBLE PRECISION
);

CREATE TABLE OPCAOICMSPR (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSPR       DATE         NOT NULL,
  APURAICMSPR      CHAR(1)      DEFAULT '1',
  REGIMEAPURACAO   INTEGER      DEFAULT 0
);

-- PR: the due date of a state debit, by which the book of PR lists the
-- debits its assessment posted (CHAVEORIGEM 'FI-ICMS' + state + '2006').
ALTER TABLE DEBITOESTADUAL ADD DATAVENCIMENTO DATE;
