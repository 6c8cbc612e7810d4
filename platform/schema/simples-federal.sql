-- The base-calculation rule of a tax on an establishment's CFOP: how the
-- federal Simples takes the operations of that CFOP into its base (the text
-- the calculation shows beside the CFOP).
CREATE TABLE CFOPIMPOSTO (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CODIGOCFOP       INTEGER      NOT NULL,
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      DEFAULT 0 NOT NULL,
  REGRABASECALCULO VARCHAR(500),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO)
);
