-- What the DF assessment provider serves the DF statement besides its
-- quadros: the entries (LADO 'E') and exits ('S') by movement, and the totals
-- by state of origin or destination ('U'; MOVIMENTO holds the state), each
-- line with its kind (TIPOREG 2: a group or total line).
CREATE TABLE DP_FISDPGERARICMSDF_MOV (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  LADO             CHAR(1)      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  TIPOREG          SMALLINT     DEFAULT 1,
  MOVIMENTO        VARCHAR(100),
  ORIGEM           SMALLINT     DEFAULT 0,
  VALORCONTABIL    DOUBLE PRECISION DEFAULT 0,
  BASECALCULO      DOUBLE PRECISION DEFAULT 0,
  VALORIMPOSTO     DOUBLE PRECISION DEFAULT 0,
  VALORSUBTRIBUT   DOUBLE PRECISION DEFAULT 0,
  VALORCOMPL       DOUBLE PRECISION DEFAULT 0,
  ISENTAS          DOUBLE PRECISION DEFAULT 0,
  OUTRAS           DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ)
);
