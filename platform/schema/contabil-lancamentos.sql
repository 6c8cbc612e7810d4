-- The accounting module: a company's chart of accounts and its
-- establishments' postings. An account is known by its code (CONTACTB) and
-- placed by its classification ("3.1.01"); a synthetic account (TIPOCONTACTB
-- 'S') sums the accounts whose classification starts with its own.
CREATE TABLE CONTACTB (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CONTACTB         INTEGER      NOT NULL,
  CLASSIFCONTACTB  VARCHAR(30)  NOT NULL,
  DESCRCONTACTB    VARCHAR(100) NOT NULL,
  TIPOCONTACTB     CHAR(1)      DEFAULT 'A',  -- 'S' synthetic, 'A' analytic
  PRIMARY KEY (CODIGOEMPRESA, CONTACTB)
);

-- A posting debits one account and credits another; ORIGEMLCTOCTB tells
-- where it came from ('ZZ': the closing of the result accounts).
CREATE TABLE LCTOCTB (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CHAVELCTOCTB     INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATALCTOCTB      DATE         NOT NULL,
  CONTACTBDEBITO   INTEGER,
  CONTACTBCREDITO  INTEGER,
  VALORLCTOCTB     DOUBLE PRECISION NOT NULL,
  ORIGEMLCTOCTB    VARCHAR(2),
  HISTLCTOCTB      VARCHAR(200),
  PRIMARY KEY (CODIGOEMPRESA, CHAVELCTOCTB)
);
CREATE INDEX IX_LCTOCTB_DATA ON LCTOCTB (CODIGOEMPRESA, DATALCTOCTB);
