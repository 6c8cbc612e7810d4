-- Municipal debits of an establishment: the ISSQN and other municipal taxes
-- of a period (DATALCTOCTR to DATAFINAL) to be paid by DATAVENCIMENTO.
-- FORMADEBITO: 1 paid with the municipal guide of the assessment itself,
-- 2 a debit of its own.
CREATE TABLE DEBITOMUNICIPAL (
  CODIGOEMPRESA    INTEGER      NOT NULL,
  CODIGOESTAB      INTEGER      NOT NULL,
  DATALCTOCTR      DATE         NOT NULL,
  DATAFINAL        DATE,
  CODIGOIMPOSTO    INTEGER      NOT NULL,
  VARIACAOIMPOSTO  INTEGER      DEFAULT 0,
  DATAVENCIMENTO   DATE,
  VALORDEBITO      DOUBLE PRECISION DEFAULT 0,
  FORMADEBITO      SMALLINT     DEFAULT 2,
  OBSERVDEBITO     VARCHAR(200)
);
