-- Tax options and assessed periods.

-- Assessed periods by tax (10 IPI, 1 ICMS ...).
CREATE TABLE PERIODOAPURADOFIS (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  TIPOIMPOSTO      INTEGER      NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  DATAFINAL        DATE         NOT NULL,
  CODIGOUSUARIO    INTEGER,
  DATAHORAUSUARIO  TIMESTAMP,
  ATUALIZADO       SMALLINT     DEFAULT 1,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL)
);

-- IPI option of an establishment from a date on.
CREATE TABLE OPCAOIPI (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAIPI          DATE         NOT NULL,
  APURAIPI         SMALLINT     DEFAULT 0,      -- 1: the establishment assesses IPI
  TIPOAPURACAO     SMALLINT     DEFAULT 0,      -- 1: detailed by product
  TIPOESTABELECIMENTO SMALLINT,
  PERIODOAPUIPI    SMALLINT,
  CODIGOIMPOSTO    INTEGER,
  VARIACAOIMPOSTO  INTEGER,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAIPI)
);

-- LALUR option of a company from a date on: whether it keeps the LALUR,
-- its assessment regime, the IRPJ and CSLL it assesses (tax code and
-- variation of each) and the form of determination of the annual regime.
CREATE TABLE OPCAOLALUR (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  DATALALUR        DATE         NOT NULL,
  APURALALUR       SMALLINT     DEFAULT 0,      -- 1: the company keeps the LALUR
  REGIMEAPURACAO   SMALLINT,                     -- 2: quarterly
  APURAIRPJ        SMALLINT     DEFAULT 0,
  CODIGOIMPOSTOIRPJ INTEGER,
  VARIACAOIMPOSTOIRPJ INTEGER,
  APURACSLL        SMALLINT     DEFAULT 0,
  CODIGOIMPOSTOCSLL INTEGER,
  VARIACAOIMPOSTOCSLL INTEGER,
  FORMADETERMINACAO SMALLINT,                   -- 2: monthly determination
  PRIMARY KEY (CODIGOEMPRESA, DATALALUR)
);

-- ICMS options of SP from a date on.
CREATE TABLE OPCAOICMSSP (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAOPCAO        DATE         NOT NULL,
  DEDUZSTEIPI      SMALLINT     DEFAULT 0,      -- 1: ST and IPI deducted from the base
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO)
);

-- State debits of an establishment (the ICMS books' complementary
-- information).
CREATE TABLE DEBITOESTADUAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATALCTOCTR      DATE         NOT NULL,
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  ORIGEMDADO       VARCHAR(20),
  CHAVEORIGEM      VARCHAR(40),
  VALORDEBITO      DOUBLE PRECISION DEFAULT 0,
  OBSERVDEBITO     VARCHAR(200),
  VARIACAOIMPOSTO  INTEGER      DEFAULT 0
);

-- The PA ICMS option of an establishment from a date (APURAICMSPA '1': it
-- assesses the ICMS of PA); ANEXOI the activity of its exits in Anexo I of
-- the DIEF (1 transport, 2 communication, 3 water, 4 energy, 5 other, 6 ore).
CREATE TABLE OPCAOICMSPA (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSPA       DATE         NOT NULL,
  APURAICMSPA      CHAR(1)      DEFAULT '0',
  ANEXOI           SMALLINT,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAICMSPA)
);

-- The MT ICMS option of an establishment from a date (APURAICMSMT 1: it
-- assesses the ICMS of MT).
CREATE TABLE OPCAOICMSMT (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAOPCAO        DATE         NOT NULL,
  APURAICMSMT      SMALLINT     DEFAULT 0,
  PERIODOAPUICMSMT SMALLINT     DEFAULT 3,      -- assessment period kind (3 monthly)
  APURAFETHAB      CHAR(1)      DEFAULT '0',    -- '1': it assesses the FETHAB
  CODIGOMOEDAFETHAB INTEGER,                    -- MOEDA of the FETHAB's UPF value
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO)
);

-- The AL ICMS option of an establishment from a date (APURAICMSAL '1': it
-- assesses the ICMS of AL).
CREATE TABLE OPCAOICMSAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSAL       DATE         NOT NULL,
  APURAICMSAL      CHAR(1)      DEFAULT '1',
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAICMSAL)
);

-- The ICMS option of the other states from a date (APURAICMSOUTROS '1':
-- the establishment assesses its ICMS in the other states' form).
CREATE TABLE OPCAOICMSOUTROS (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATAICMSOUTROS   DATE         NOT NULL,
  APURAICMSOUTROS  CHAR(1)      DEFAULT '1',
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS)
);
