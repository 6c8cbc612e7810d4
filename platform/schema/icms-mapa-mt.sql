-- The MT assessment's totals of an establishment by operation code (29500
-- to 29699 other credits and tax benefits, 29700 to 29740 the assessment,
-- 29745 to 29756 the payment) on the day of the total, which falls in its
-- assessed sub-period.
CREATE TABLE TOTALICMSMT (
  CODIGOEMPRESA     INTEGER NOT NULL,
  CODIGOESTAB       INTEGER NOT NULL,
  CODIGOOPERACAOFIS INTEGER NOT NULL,
  DATATOTAL         DATE NOT NULL,
  VALORTOTAL        DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL)
);
