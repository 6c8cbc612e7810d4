-- The accountant's address as the monthly declaration of services rendered
-- of Chopinzinho prints it in its heading.
ALTER TABLE CONTADOR ADD BAIRROENDERCONT VARCHAR(60);
ALTER TABLE CONTADOR ADD CEPENDERCONT VARCHAR(10);
