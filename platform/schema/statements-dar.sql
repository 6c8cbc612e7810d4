-- The DF collection forms (DAR): the group of each tax ("2.18" the DF ICMS,
-- "3.01" the ISS), by which the parameter forms and the DAR generators choose
-- the state debits, and the fine and interest the host foresees for a debit.
ALTER TABLE IMPOSTO ADD GRUPOIMPOSTO VARCHAR(10);
ALTER TABLE DEBITOESTADUAL ADD PREVVALORMULTA DOUBLE PRECISION DEFAULT 0;
ALTER TABLE DEBITOESTADUAL ADD PREVVALORJUROS DOUBLE PRECISION DEFAULT 0;
