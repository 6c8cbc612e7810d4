-- Currencies and indexes, with the decimals their values are shown with;
-- TIPOCOTACAO 1: quoted once a month (the quotation of its first day).
CREATE TABLE MOEDA (
  CODIGOMOEDA      INTEGER      NOT NULL PRIMARY KEY,
  DESCRMOEDA       VARCHAR(60),
  NOMEMOEDA        VARCHAR(60),                 -- the statements' caption ("US$")
  SIGLAMOEDA       VARCHAR(10),
  NUMERODECIMAL    SMALLINT     DEFAULT 2,
  TIPOCOTACAO      SMALLINT     DEFAULT 0
);

-- The FETHAB of MT by posting: quantity (kg), percentage of the UPF value,
-- the UPF value and the FETHAB value. DESTINACAO 1 and 2 entries (in and
-- out of the state), 5 and 6 exits; PAGOATO 1: paid on the spot.
CREATE TABLE TOTALICMSFETHAB (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATA             DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  NUMERONF         INTEGER,
  CODIGOPRODUTO    INTEGER,
  DESTINACAO       SMALLINT,
  QUANTIDADE       DOUBLE PRECISION DEFAULT 0,
  PERCENTUAL       DOUBLE PRECISION DEFAULT 0,
  VALORUPF         DOUBLE PRECISION DEFAULT 0,
  VALOR            DOUBLE PRECISION DEFAULT 0,
  PAGOATO          SMALLINT     DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ)
);
