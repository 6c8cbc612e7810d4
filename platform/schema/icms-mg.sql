-- What the MG assessment provider serves: the assessment of a period in its
-- order, a title row with no VALORTOTAL before each quadro's lines (its
-- manual operations are in lancamentos.sql).
CREATE TABLE DP_FISDPGERARICMSMG (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER,
  DESCRICAO        VARCHAR(200),
  VALORTOTAL       DOUBLE PRECISION,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ)
);
