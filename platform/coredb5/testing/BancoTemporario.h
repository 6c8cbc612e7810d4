#pragma once
// A database in a temporary file for the tests, removed at the end, and the
// default connection while it lives. SQLite, or Firebird when the tests run
// with NRW_TESTE_BANCO=firebird.
#include <functional>
#include <memory>
#include <string>

#include "Variant.h"
#include "nDMConexao.h"

namespace nrwteste {

class TBancoTemporario {
public:
    // script: statements run in one transaction once the file is open: the
    // host tables (Schema::Ddl()), a test's own tables, rows.
    explicit TBancoTemporario(const std::string& script = "");
    ~TBancoTemporario();
    TBancoTemporario(const TBancoTemporario&) = delete;
    TBancoTemporario& operator=(const TBancoTemporario&) = delete;

    TnConexao& Conexao() { return *FConexao; }
    const std::string& Arquivo() const { return FArquivo; }
    // The connection module over this database (nDMConexao while it lives).
    TnDMConexao& Modulo() { return *FDm; }
    // True when the tests run on Firebird.
    static bool Firebird();
    // A second connection to this database, as another process has.
    std::unique_ptr<TnConexao> OutraConexao() const;

    // Runs statements (several, separated by ";") without markers, in one
    // transaction unless one is open.
    void Sql(const std::string& script);
    // One statement with marker values.
    void Sql(const std::string& sql, const rtl::TVariantArray& valores);

    // On the host tables: a company and its establishments, the minimum a run needs.
    void Empresa(int codigo, const std::string& nome);
    void Estab(int empresa, int codigo, const std::string& nome, const std::string& uf = "SP", int tipoInscr = 2,
               const std::string& inscrFederal = "12.345.678/0001-90");

private:
    void AbrirFirebird(const std::string& script);
    std::string FArquivo;
    TnConexao* FConexao = nullptr;
    std::unique_ptr<TnDMConexao> FDm;
};

// A copy at destino of the demo database that the test run made once
// (NRW_DEMO_DB), so that a test may write to its copy and leave the shared
// one as it is: "" once copied, else why there is none (a program without
// DEMO in its nrw_test, or started by hand). Never made again here: it costs
// far more than the prints that read it.
std::string CopiarBancoDemo(const std::string& destino);

// The message of the exception f raises ("" when it raises none).
std::string MensagemDoErro(const std::function<void()>& f);

}  // namespace nrwteste
