-- The observations of the SPED fiscal file (record 0460) a company keeps,
-- which its supplementary entries name.
CREATE TABLE SPEDFIS0460 (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOOBS        VARCHAR(10)  NOT NULL,
  DESCROBS         VARCHAR(255),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOOBS)
);
