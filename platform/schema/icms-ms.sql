-- TnFisDPGerarICMSMS: the MS assessment of a period, as the provider hands it
-- to the ICMS book of MS. DATAPERIODO is the start of the assessed period,
-- SEQ the provider's order of the rows.

-- The assessment lines by operation code (507xx debits, credits, balances;
-- 500xx details).
CREATE TABLE DP_FISDPGERARICMSMS_APURACAO (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  CODIGOOPERACAO   INTEGER,
  DESCRICAO        VARCHAR(200),
  VALOR            DOUBLE PRECISION,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ)
);

-- The ICMS to pay of the period.
CREATE TABLE DP_FISDPGERARICMSMS_RECOLHER (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAPERIODO      DATE         NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DATAVENCIMENTO   DATE,
  CODIGOIMPOSTO    INTEGER,
  VALORDEBITO      DOUBLE PRECISION,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ)
);
