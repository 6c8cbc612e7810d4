-- The ISSQN assessment of a period as the host stores it: one value per
-- operation code of group 8 (OPERACAOFIS), keyed by the period's start.
CREATE TABLE TOTALISSQN (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  DATATOTAL        DATE         NOT NULL,      -- start of the assessed period
  VALORTOTAL       DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL)
);
