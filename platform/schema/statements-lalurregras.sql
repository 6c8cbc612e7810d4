-- The accounting rules a company gives the operation codes of the LALUR and
-- DIPJ fichas, one a kind of amount (TIPO): 1 total, 2 non-deductible part
-- (fichas 04A and 05A), 3 general activities, 4 rural activity (06A, 09A,
-- 17), 5 the value of the other fichas. The rule is a formula over the
-- accounts (TnDMRegraBaseCalculo).
CREATE TABLE LALURREGRACTB (
  CODIGOEMPRESA     INTEGER NOT NULL,
  CODIGOOPERACAOFIS INTEGER NOT NULL,
  TIPO              SMALLINT NOT NULL,
  REGRAOPERACAOFIS  VARCHAR(2000),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOOPERACAOFIS, TIPO)
);
