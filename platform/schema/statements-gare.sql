-- Due dates of the quotas of a tax by assessment period (the code and
-- variation of the tax as the state's collection forms give them, 63 and 2
-- the ICMS due by tax substitution on entries in SP).
CREATE TABLE IMPOSTOVENCIMENTO (
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      DEFAULT 0 NOT NULL,
  PERIODOAPURACAOINICIAL DATE   NOT NULL,
  PERIODOAPURACAOFINAL DATE     NOT NULL,
  VENCIMENTOQUOTA1 DATE,
  PRIMARY KEY (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL)
);
