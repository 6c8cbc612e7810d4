#pragma once
// A database in a temporary file for the platform's tests, made the default
// connection while it lives.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "nDMConexao.h"

class TBancoTemporario {
public:
    // script: statements run once the file is open (tables and rows).
    explicit TBancoTemporario(const std::string& script = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FArquivo = (std::filesystem::temp_directory_path() /
                    (std::string("nrw-") + info->test_suite_name() + "-" + info->name() + ".db"))
                       .string();
        std::filesystem::remove(FArquivo);
        auto c = std::make_unique<TnConexaoSQLite>(FArquivo, true);
        FConexao = c.get();
        if (!script.empty()) c->ExecutarScript(script);
        FDm = std::make_unique<TnDMConexao>(std::move(c));
        nDMConexao = FDm.get();
    }
    ~TBancoTemporario() {
        if (nDMConexao == FDm.get()) nDMConexao = nullptr;
        FDm.reset();
        std::filesystem::remove(FArquivo);
    }
    TnConexaoSQLite& Conexao() { return *FConexao; }
    const std::string& Arquivo() const { return FArquivo; }

private:
    std::string FArquivo;
    TnConexaoSQLite* FConexao = nullptr;
    std::unique_ptr<TnDMConexao> FDm;
};
