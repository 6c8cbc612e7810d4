-- The EFD Contribuições documents the revenue statements add to the month
-- totals: EFDF100DEMAISDOC the other documents and operations (register
-- F100), EFDINCORPIMOBRET the revenue received under the special regime of
-- real-estate developments (register F525 of the RET). FORMAFATURAMENTO
-- holds the revenue-form codes the document counts under ("501", "503;504"),
-- matched by their text. No operation code of their own: the statements
-- join them to OPERACAOFIS by that text.
CREATE TABLE EFDF100DEMAISDOC (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DATALCTOFIS      DATE         NOT NULL,
  DESCRDOC         VARCHAR(100),
  FORMAFATURAMENTO VARCHAR(30),
  VALOROPER        DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, SEQ)
);

CREATE TABLE EFDINCORPIMOBRET (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  SEQ              INTEGER      NOT NULL,
  DATALCTOFIS      DATE         NOT NULL,
  IDENTEMP         VARCHAR(60),
  FORMAFATURAMENTO VARCHAR(30),
  RECRECEBRET      DOUBLE PRECISION DEFAULT 0,
  PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, SEQ)
);
