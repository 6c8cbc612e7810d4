-- The EFD ICMS/IPI option of an establishment from a date on
-- (DEMONSTRATIVOPADRAO 1: its ICMS of the month is shown as the standard
-- SPED statement, E110 and E116, in place of the state's own statement; a
-- later row with 0 ends it). OPCAOEFD is the company's EFD Contribuições.
CREATE TABLE OPCAOEFDICMSIPI (
  CODIGOEMPRESA       INTEGER  NOT NULL,
  CODIGOESTAB         INTEGER  NOT NULL,
  DATAOPCAO           DATE     NOT NULL,
  DEMONSTRATIVOPADRAO SMALLINT DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO)
);
