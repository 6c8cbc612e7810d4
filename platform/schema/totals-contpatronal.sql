-- The employer's contribution on revenue: the company's settings, the
-- operations of the contribution and their rates, the classifications (NCM)
-- subject to it, the CFOPs of each establishment that count as revenue, and
-- the stored totals of the contribution statement by month.

-- The company's contribution settings of a period: the operation of its
-- principal activity and the tax code and variation under which each kind
-- of configuration is kept (information technology and communication,
-- other activities, commerce).
CREATE TABLE CFGCONTPATRONAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  DATAFINAL        DATE         NOT NULL,
  ATIVIDADEPRINCIPAL INTEGER,                  -- operation code (CFGOPERACAOCONTRIBUICAOPREV)
  CODIGOIMPOSTOTIC INTEGER,
  VARIACAOIMPOSTOTIC INTEGER,
  CODIGOIMPOSTOOUTROS INTEGER,
  VARIACAOIMPOSTOOUTROS INTEGER,
  CODIGOIMPOSTOCOMERCIO INTEGER,
  VARIACAOIMPOSTOCOMERCIO INTEGER,
  APURAEFDREINF    SMALLINT     DEFAULT 0,     -- 1: the contribution is assessed through the EFD-Reinf
  PRIMARY KEY (CODIGOEMPRESA, DATAINICIAL)
);

-- Operations of the contribution in force in a period, with the activity
-- code and rate (percent) of the operation.
CREATE TABLE CFGOPERACAOCONTRIBUICAOPREV (
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  DATAFINAL        DATE         NOT NULL,
  CODIGOATIVIDADE  VARCHAR(15),
  ALIQUOTA         DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOOPERACAOFIS, DATAINICIAL)
);

-- Classifications (NCM, as stored on the products) of manufactured goods
-- subject to the contribution, with their activity code and rate.
CREATE TABLE CONTPATRONALNCM (
  CODIGONCM        VARCHAR(10)  NOT NULL,
  DATAINICIAL      DATE         NOT NULL,
  DATAFINAL        DATE         NOT NULL,
  CODIGOATIVIDADE  VARCHAR(15),
  ALIQUOTA         DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGONCM, DATAINICIAL)
);

-- The CFOPs of an establishment that count as revenue of an operation of
-- the contribution, with the rules of the revenue and of the base (over
-- the item's or the posting's named values). TIPO: 1 revenue of goods of
-- the classifications subject, 2 other revenue.
CREATE TABLE CFOPIMPOSTOCONTPATRONAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  CODIGOCFOP       INTEGER      NOT NULL,
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      NOT NULL,
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  TIPO             SMALLINT     NOT NULL,
  REGRABASECALCULO VARCHAR(500),
  REGRARECEITA     VARCHAR(500),
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOPERACAOFIS)
);

-- Stored totals of the contribution statement, by company, month and
-- operation (13051/13052: VALORTOTAL1 the percentage of revenue not subject
-- and subject to the contribution; the others: VALORTOTAL3 the revenue).
CREATE TABLE TOTALCONTPATRONAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  DATATOTAL        DATE         NOT NULL,      -- first day of the month
  CODIGOOPERACAOFIS INTEGER     NOT NULL,
  VALORTOTAL1      DOUBLE PRECISION DEFAULT 0,
  VALORTOTAL2      DOUBLE PRECISION DEFAULT 0,
  VALORTOTAL3      DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, DATATOTAL, CODIGOOPERACAOFIS)
);
