-- The state tables of the ICMS of SC, and what the SC providers give.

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

-- TnFisDPListarTotalICMSSC: the summary rows of SC, and the period's totals
-- by operation code (the special regimes' statements), whose classification
-- ends in the three digits of the statement's item.
CREATE VIEW DP_FISDPLISTARTOTALICMSSC AS
  SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA,
         CODIGOPESSOA, DATALCTOFIS, NUMERONF
  FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'SC';
CREATE TABLE DP_FISDPLISTARTOTALICMSSC_TOTAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,      -- start of the assessed period
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  DESCROPERACAOFIS VARCHAR(200),
  VALORTOTAL       DOUBLE PRECISION,
  CLASSIFOPERACAOFIS VARCHAR(40)
);

-- TnFisDPGerarDIME: quadro 11 of the DIME of a period (the tax substitution
-- of SC), in order; SEQ empty for a line of text only.
CREATE TABLE DP_FISDPGERARDIME_QUADRO11 (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,      -- start of the period
  ORDEM            INTEGER      NOT NULL,
  SEQ              VARCHAR(10),
  DESCR            VARCHAR(200),
  VALOR            DOUBLE PRECISION
);

-- PR: the due date of a state debit, by which the book of PR lists the
-- debits its assessment posted (CHAVEORIGEM 'FI-ICMS' + state + '2006').
ALTER TABLE DEBITOESTADUAL ADD DATAVENCIMENTO DATE;
