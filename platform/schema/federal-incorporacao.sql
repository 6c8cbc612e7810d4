-- The revenue of the real-estate developments under the special regime of
-- taxation (RET) of an establishment, one row a development (its CNPJ of
-- affectation CNPJINCIMOB and its name INCIMOB), tax code (CODIGOIMPOSTO,
-- the DARF code of the unified payment) and posting date: the revenue
-- received, the financial revenue, their base, the rate (%) and the unified
-- tax. The EFD Contribuições register 1800.
CREATE TABLE EFDINCIMOBRET (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CNPJINCIMOB      VARCHAR(20)  NOT NULL,
  INCIMOB          VARCHAR(90),
  RECRECEBRET      DOUBLE PRECISION DEFAULT 0,
  RECFINRET        DOUBLE PRECISION DEFAULT 0,
  BCRET            DOUBLE PRECISION DEFAULT 0,
  ALIQRET          DOUBLE PRECISION DEFAULT 0,
  VLRECUNI         DOUBLE PRECISION DEFAULT 0,
  DATALCTOFIS      DATE         NOT NULL,
  CODIGOIMPOSTO    INTEGER      NOT NULL
);
CREATE INDEX IX_EFDINCIMOBRET_DATA ON EFDINCIMOBRET (CODIGOEMPRESA, CODIGOESTAB, DATALCTOFIS);
