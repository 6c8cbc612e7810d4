#include "BancoTemporario.h"

#include <filesystem>

#include "CaminhoTemporario.h"

namespace nrwteste {

TBancoTemporario::TBancoTemporario(const std::string& script) : FArquivo(CaminhoTemporario("banco.db")) {
    auto c = std::make_unique<TnConexaoSQLite>(FArquivo, true);
    FConexao = c.get();
    FDm = std::make_unique<TnDMConexao>(std::move(c));
    try {
        // One transaction: a file synced once, not once a table.
        if (!script.empty()) Sql(script);
    } catch (...) {
        FDm.reset();
        std::error_code ec;
        std::filesystem::remove(FArquivo, ec);
        throw;
    }
    nDMConexao = FDm.get();
}

TBancoTemporario::~TBancoTemporario() {
    if (nDMConexao == FDm.get()) nDMConexao = nullptr;
    FDm.reset();
    std::error_code ec;
    std::filesystem::remove(FArquivo, ec);
}

void TBancoTemporario::Sql(const std::string& script) {
    if (FConexao->InTransaction()) {
        FConexao->ExecutarScript(script);
        return;
    }
    FConexao->StartTransaction();
    try {
        FConexao->ExecutarScript(script);
    } catch (...) {
        FConexao->Rollback();
        throw;
    }
    FConexao->Commit();
}

void TBancoTemporario::Sql(const std::string& sql, const rtl::TVariantArray& valores) { FConexao->Executar(sql, valores); }

void TBancoTemporario::Empresa(int codigo, const std::string& nome) {
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:c, :n)", {codigo, nome});
}

void TBancoTemporario::Estab(int empresa, int codigo, const std::string& nome, const std::string& uf, int tipoInscr,
                             const std::string& inscrFederal) {
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO) "
        "VALUES (:e, :c, :n, :t, :i, :uf)",
        {empresa, codigo, nome, tipoInscr, inscrFederal, uf});
}

}  // namespace nrwteste
