-- The RJ assessment's totals of an establishment by operation code (31700
-- to 31849: own operations, internal tax substitution, balances of the
-- exports) on the day of the total.
CREATE TABLE TOTALICMSRJ (
  CODIGOEMPRESA     INTEGER NOT NULL,
  CODIGOESTAB       INTEGER NOT NULL,
  CODIGOOPERACAOFIS INTEGER NOT NULL,
  DATATOTAL         DATE NOT NULL,
  VALORTOTAL        DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL)
);

-- A state debit's period runs from DATALCTOCTR to DATAFINAL.
ALTER TABLE DEBITOESTADUAL ADD DATAFINAL DATE;
