-- The base-calculation rule of a tax on an establishment's CFOP: how the
-- federal Simples (or the presumed profit's taxes) take the operations of
-- that CFOP into their base (the text the calculation shows beside the
-- CFOP), by the fiscal operation the value goes to, with the rule of its
-- revenue.
CREATE TABLE CFOPIMPOSTO (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CODIGOCFOP       INTEGER      NOT NULL,
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      DEFAULT 0 NOT NULL,
  CODIGOOPERACAOFIS INTEGER     DEFAULT 0 NOT NULL,
  REGRABASECALCULO VARCHAR(500),
  REGRARECEITA     VARCHAR(500),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOPERACAOFIS)
);
