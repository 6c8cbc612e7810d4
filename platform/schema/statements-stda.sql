-- The state GNRE collections of an establishment: the tax it paid through a
-- GNRE, the state it was paid to and the day it was posted (the STDA of SP
-- counts those paid to SP on interstate entries).
CREATE TABLE GNRESTADUAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CHAVEGNRE        INTEGER      NOT NULL,
  DATALCTOFIS      DATE         NOT NULL,
  SIGLAESTADOFAVORECIDO CHAR(2) NOT NULL,      -- state the tax was paid to
  CODIGORECEITA    VARCHAR(10),
  NUMERODOCUMENTO  VARCHAR(20),
  VALORGNRE        DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CHAVEGNRE)
);
