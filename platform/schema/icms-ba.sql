-- TnFisDPGerarICMSBA: the BA assessment of a period as the provider hands it
-- to the ICMS book of BA. DATAPERIODO is the start of the assessed period.

-- Quadro 14 of the assessment: a line by operation code (credits 30075 to
-- 30100, debits 30050 to 30070, balances 30105 to 30120), in its order.
CREATE TABLE DP_FISDPGERARICMSBA_QUADRO14 (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  ORDEM            INTEGER      NOT NULL,
  OPERACAO         INTEGER      NOT NULL,
  DESCRICAO        VARCHAR(200),
  VALOR            DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM)
);

-- The ICMS to pay of the period: tax code and variation, due date, amount.
CREATE TABLE DP_FISDPGERARICMSBA_RECOLHER (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DATAVENCIMENTO   DATE,
  CODIGOIMPOSTO    INTEGER,
  VARIACAOIMPOSTO  INTEGER,
  VALOR            DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ)
);
