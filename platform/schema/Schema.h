#pragma once
// The host database: the DDL of every table the reports and the providers
// read, the establishments cursor, and the demo database.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Variant.h"

class TnClientDataSet;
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
// The demo rows, into an open database that has the tables: every section
// registered, in the order of their keys.
void InserirDemo(TnConexaoSQLite& conexao);

// A section of the demo rows. Each section registers itself from its own
// file; the sections run by their keys (ascending, unique), never in the
// order the files were linked or loaded, so that the demo database comes out
// the same. A section that reads rows of another takes a larger key.
struct TnSecaoDemo {
    int Chave = 0;
    std::string Nome;
    void (*Inserir)(TnConexaoSQLite&) = nullptr;
};
bool RegistrarSecaoDemo(int chave, const char* nome, void (*inserir)(TnConexaoSQLite&));
// The registered sections in the order they run.
std::vector<TnSecaoDemo> SecoesDemo();
// The sections by key; a key that two sections share raises, naming both.
std::vector<TnSecaoDemo> OrdenarSecoesDemo(std::vector<TnSecaoDemo> secoes);

// One line of a provider dataset in a result table of one row a field of a
// line, for company 1, the establishment and the period starting at periodo.
using TCamposDemo = std::initializer_list<std::pair<const char*, rtl::Variant>>;
void LinhaBloco(TnConexaoSQLite& c, const std::string& tabela, int estab, const std::string& periodo,
                const std::string& dataset, int linha, TCamposDemo campos);
// For the demo sections: the ordinary ICMS rows (type 1) of an
// establishment of company 1 in lancamentos (LCTOFISENTCFOP or
// LCTOFISSAICFOP) dated from i to f, by CFOP in the CFOP's text order:
// CODIGOCFOP and the sums C (accounting value), B (base), I (tax),
// S (exempt) and O (others), in cents.
void MovimentoPorCfop(TnConexaoSQLite& c, const std::string& lancamentos, int estab, const rtl::Variant& i,
                      const rtl::Variant& f, TnClientDataSet& ds);

}  // namespace Schema

// Registers a function of the demo rows under its key.
#define NRW_SECAO_DEMO(chave, secao)                                                               \
    namespace {                                                                                    \
    const bool nrwSecaoDemo_##secao = Schema::RegistrarSecaoDemo(chave, #secao, secao);            \
    }
