#include "Schema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "TnClientDataSet.h"
#include "nDMConexao.h"
#include "testing/CaminhoTemporario.h"

TEST(Schema, DemoDatabaseHasACompanyInSeveralStates) {
    auto arquivo = nrwteste::CaminhoTemporario("demo.db");
    Schema::CriarBancoDemo(arquivo);
    Schema::CriarBancoDemo(arquivo);  // replaces it
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        c.Consultar(Schema::SqlCursorEstab(), {}, ds);
        EXPECT_GE(ds.RecordCount(), 2);
        std::set<std::string> ufs;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ufs.insert(ds.FieldByName("SIGLAESTADO")->AsString());
            EXPECT_FALSE(ds.FieldByName("NOMEESTABCOMPLETO")->AsString().empty());
            EXPECT_FALSE(ds.FieldByName("NOMEMUNIC")->AsString().empty());
            EXPECT_GT(ds.FieldByName("DATAINICIOATIV")->AsDateTime(), 0);
            EXPECT_TRUE(ds.FieldByName("DATAENCERATIV")->IsNull());
        }
        EXPECT_GE(ufs.size(), 2u);
    }
    std::filesystem::remove(arquivo);
}
