#pragma once
// The host database: the DDL of every table the reports and the providers
// read, the establishments cursor, and the demo database.
#include <string>

class TnConexao;
class TnConexaoSQLite;

namespace Schema {

// DDL of the host tables.
const std::string& Ddl();
// The host tables (on Firebird with the connection's own objects).
void CriarTabelas(TnConexao& conexao);
// Every row of an SQLite database's tables into the same tables of another
// database, in one transaction.
void CopiarDados(TnConexaoSQLite& origem, TnConexao& destino);
// The establishments cursor of a run: every establishment, by company and
// establishment; the host keeps those of the run.
const std::string& SqlCursorEstab();
// A new database file with the tables and the deterministic demo data
// (replaces an existing file only once the new one is complete); a .fdb or
// .gdb file, or any with firebird, is a Firebird database.
void CriarBancoDemo(const std::string& arquivo, bool firebird = false);
// The demo rows, into an open database that has the tables.
void InserirDemo(TnConexaoSQLite& conexao);
// The fiscal postings of the demo (part of InserirDemo).
void InserirDemoLancamentos(TnConexaoSQLite& conexao);
// The ICMS assessment of the demo (after the postings it sums).
void InserirDemoIcms(TnConexaoSQLite& conexao);
// The ICMS of the SC and PR branches (part of InserirDemoIcms).
void InserirDemoIcmsSC(TnConexaoSQLite& conexao);
// The ICMS of RS of the demo (part of InserirDemoIcms).
void InserirDemoIcmsRS(TnConexaoSQLite& conexao);
// The ICMS of the MT and MA branches of the demo (part of InserirDemoIcms).
void InserirDemoIcmsMT(TnConexaoSQLite& conexao);
// The ICMS of the ES branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsES(TnConexaoSQLite& conexao);
void InserirDemoIcmsSE(TnConexaoSQLite& conexao);
// The ICMS of the DF and RJ branches of the demo (part of InserirDemoIcms).
void InserirDemoIcmsDF(TnConexaoSQLite& conexao);
// The ICMS of the MG branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsMG(TnConexaoSQLite& conexao);
// The SP assessment of the SP establishment (part of InserirDemoIcms).
void InserirDemoIcmsSP(TnConexaoSQLite& conexao);
// The DF statement's movement rows of the DF branch (part of InserirDemoIcms).
void InserirDemoDeclaracaoDF(TnConexaoSQLite& conexao);
// The MG statements' own rows of the MG branch (part of InserirDemoIcms).
void InserirDemoDeclaracaoMG(TnConexaoSQLite& conexao);
// The SP statement's own rows of the SP establishment (part of InserirDemoIcms).
void InserirDemoDeclaracaoSP(TnConexaoSQLite& conexao);
// The SPED standard statement's rows of the SP establishment (part of InserirDemoIcms).
void InserirDemoDeclaracaoSPED(TnConexaoSQLite& conexao);
// The AP statement's datasets of the AP branch (part of InserirDemoIcms).
void InserirDemoDeclaracaoAP(TnConexaoSQLite& conexao);
// The ES DOT statement's rows of 2025 of the ES branch (part of InserirDemoIcms).
void InserirDemoDeclaracaoESDOT(TnConexaoSQLite& conexao);
// The ES statement's datasets of February and March 2025 (establishment 10).
void InserirDemoDeclaracaoES(TnConexaoSQLite& conexao);
// The state ICMS statements' provider rows of the demo (part of InserirDemoIcms).
void InserirDemoDeclaracaoICMS(TnConexaoSQLite& conexao);
// The ICMS of the AP branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsAP(TnConexaoSQLite& conexao);
// The ICMS of the GO branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsGO(TnConexaoSQLite& conexao);
// The ICMS of the PE branches of the demo, SEF I and SEF II (part of InserirDemoIcms).
void InserirDemoIcmsPE(TnConexaoSQLite& conexao);
// The ICMS of the PB, RN and CE branches of the demo (part of InserirDemoIcms).
void InserirDemoIcmsNE(TnConexaoSQLite& conexao);
// The ICMS of the MS branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsMS(TnConexaoSQLite& conexao);
// The ICMS of the RO branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsRO(TnConexaoSQLite& conexao);
// The DAR of the DF branch of the demo (part of InserirDemoIcms).
void InserirDemoDarDF(TnConexaoSQLite& conexao);
// The ICMS of the BA branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsBA(TnConexaoSQLite& conexao);
// The ICMS of the PA branch of the demo (part of InserirDemoIcms).
void InserirDemoIcmsPA(TnConexaoSQLite& conexao);

}  // namespace Schema
