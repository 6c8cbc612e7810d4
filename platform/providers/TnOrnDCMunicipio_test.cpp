#include <gtest/gtest.h>

#include "Schema.h"
#include "TnDMClientDataSet.h"
#include "testing/BancoTemporario.h"

namespace {
// The module's rows as "UF/code name", in its index's order.
std::string Municipios() {
    TnClientDataSet& t = Nutildb::PrepararDM("TnOrnDCMunicipio")->Principal();
    std::string s;
    for (t.First(); !t.Eof(); t.Next())
        s += t.FieldByName("SIGLAESTADO")->AsString() + "/" + t.FieldByName("CODIGOMUNIC")->AsString() + " " +
             t.FieldByName("NOMEMUNIC")->AsString() + ";";
    return s;
}
}  // namespace

// The shared module is the same at every request, and each database in a row
// gets its own rows, found by state and code.
TEST(ModuloMunicipio, EachDatabaseInARowReadsItsOwnMunicipalities) {
    TnDMClientDataSet* modulo = nullptr;
    {
        nrwteste::TBancoTemporario banco{Schema::Ddl() + R"SQL(
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), ('RS', 'Rio Grande do Sul');
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 2, 'Campinas'), ('RS', 9, 'Pelotas'),
  ('SP', 1, 'São Paulo');
)SQL"};
        modulo = Nutildb::PrepararDM("TnOrnDCMunicipio", "", false, true, "");
        EXPECT_EQ(Municipios(), "RS/9 Pelotas;SP/1 São Paulo;SP/2 Campinas;");
        TnClientDataSet& t = modulo->Principal();
        EXPECT_EQ(t.IndexFieldNames(), "SiglaEstado;CodigoMunic");
        ASSERT_TRUE(t.FindKey({"SP", 2}));
        EXPECT_EQ(t.FieldByName("NOMEMUNIC")->AsString(), "Campinas");
        EXPECT_FALSE(t.FindKey({"RS", 1}));
        // A report that left a filter or another order behind.
        t.SetIndexFieldNames("NOMEMUNIC");
        t.SetFilter("SIGLAESTADO = 'RS'");
        t.SetFiltered(true);
    }
    nrwteste::TBancoTemporario outro{Schema::Ddl() + R"SQL(
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('PR', 'Paraná');
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('PR', 4, 'Chopinzinho');
)SQL"};
    EXPECT_EQ(Nutildb::PrepararDM("tnorndcmunicipio"), modulo);
    EXPECT_EQ(Municipios(), "PR/4 Chopinzinho;");
    EXPECT_FALSE(modulo->Principal().FindKey({"SP", 2}));
}
