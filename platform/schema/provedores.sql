-- Result tables of the host's data providers: what each provider gives,
-- by company and establishment.

-- TnFisDPGerarIPI: the lines of the IPI statement, one value a month.
CREATE TABLE DP_FISDPGERARIPI (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  ORDEM            INTEGER      NOT NULL,      -- order of the line
  SEQ              VARCHAR(10),                -- item code, Null for a heading
  DESCRICAO        VARCHAR(100) NOT NULL,
  TIPO             SMALLINT     DEFAULT 0,     -- 1: bold
  DETALHADO        SMALLINT     DEFAULT 0,     -- 1: only in the detailed statement
  COMPETENCIA      DATE,                       -- month of the value; Null: a line without values
  VALOR            DOUBLE PRECISION
);
