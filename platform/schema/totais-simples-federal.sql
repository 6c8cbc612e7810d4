-- The federal Simples totals of a company by establishment and day, by the
-- operation they total: 1 to 3 the three revenue groups, 4 to 6 the
-- deductions from them.
CREATE TABLE TOTALSIMPLESFEDERAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTOTAL       DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS)
);
