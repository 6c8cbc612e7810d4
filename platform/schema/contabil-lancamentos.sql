-- The accounting module: a company's chart of accounts and its
-- establishments' postings. An account is known by its code (CONTACTB) and
-- placed by its classification ("3.1.01"); a synthetic account (TIPOCONTA
-- 'S') sums the accounts whose classification starts with its own.
CREATE TABLE PLANOESPEC (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CONTACTB         INTEGER      NOT NULL,
  CLASSIFCONTA     VARCHAR(30)  NOT NULL,
  DESCRCONTA       VARCHAR(100) NOT NULL,
  TIPOCONTA        CHAR(1)      DEFAULT 'A',  -- 'S' synthetic, 'A' analytic
  PRIMARY KEY (CODIGOEMPRESA, CONTACTB)
);

-- A posting debits one account and credits another (either side may be
-- missing); ORIGEMLCTOCTB tells where it came from ('ZZ': the closing of the
-- result accounts). One made from a fiscal posting keeps that posting's key
-- in CHAVEORIGEM, which is how the reports find it again.
CREATE TABLE LCTOCTB (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CHAVELCTOCTB     INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATALCTOCTB      DATE         NOT NULL,
  CONTACTBDEB      INTEGER,                   -- null: no debit side
  CONTACTBCRED     INTEGER,                   -- null: no credit side
  VALORLCTOCTB     DOUBLE PRECISION NOT NULL,
  ORIGEMLCTOCTB    VARCHAR(2),
  CODIGOHISTCTB    INTEGER,                   -- HISTORICOCTB; null: none
  COMPLHIST        VARCHAR(300),              -- the history's complement
  CHAVEORIGEM      VARCHAR(30),               -- null: not from a fiscal posting
  NUMERODCTO       VARCHAR(20),
  PRIMARY KEY (CODIGOEMPRESA, CHAVELCTOCTB)
);
CREATE INDEX IX_LCTOCTB_DATA ON LCTOCTB (CODIGOEMPRESA, DATALCTOCTB);
CREATE INDEX IX_LCTOCTB_ORIGEM ON LCTOCTB (CODIGOEMPRESA, CHAVEORIGEM, DATALCTOCTB);

-- The standard histories, shared by every company.
CREATE TABLE HISTORICOCTB (
  CODIGOHISTCTB    INTEGER      NOT NULL PRIMARY KEY,
  DESCRHISTCTB     VARCHAR(100) NOT NULL
);

-- The managerial postings: the shares of an accounting posting's side
-- spread over cost centres.
CREATE TABLE LCTOGER (
  CODIGOEMPRESA     INTEGER      NOT NULL,
  CHAVELCTOGER      INTEGER      NOT NULL,
  CHAVELCTOCTB      INTEGER      NOT NULL,
  DATALCTOCTB       DATE         NOT NULL,
  NATURLCTOCTB      INTEGER      NOT NULL,   -- 1 debit side, 2 credit side
  CODIGOCENTROCUSTO INTEGER      NOT NULL,
  VALORLCTOGER      DOUBLE PRECISION NOT NULL,
  PRIMARY KEY (CODIGOEMPRESA, CHAVELCTOGER)
);
CREATE INDEX IX_LCTOGER_LCTOCTB ON LCTOGER (CODIGOEMPRESA, CHAVELCTOCTB);
