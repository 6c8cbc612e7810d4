-- Set-up the totals by product read: the SPED tables that name the credit
-- and debit types of the PIS/COFINS lines, and the company's fiscal options.

-- Items of the SPED tables: the table's code followed by the item's
-- ("4.3.07.101"), so that the items of one table share a prefix.
CREATE TABLE TABELASPED (
  CODIGOTABSPED    VARCHAR(20)  NOT NULL PRIMARY KEY,
  DESCRTABSPED     VARCHAR(200) NOT NULL
);

-- Fiscal options of a company.
CREATE TABLE CFGEMPRESAFIS (
  CODIGOEMPRESA    INTEGER      NOT NULL PRIMARY KEY,
  QTDECASADECIMAL  SMALLINT,                    -- decimals of quantities (2 to 6)
  DMED             SMALLINT     DEFAULT 0       -- 1: files the DMED (health services)
);
