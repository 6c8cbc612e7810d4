// The demo on both backends: the IPI book of the demo year prints the same
// texts page by page from the SQLite and the Firebird file, and its numbered
// runs write the same sheets back into each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "NrwTestHost.h"
#include "TnConexaoFirebird.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::RodarHost;

namespace {
// The sheets recorded for the IPI book, one line a period.
std::string Registrados(const std::string& db) {
    auto c = AbrirConexao(db);
    TnClientDataSet ds;
    c->Consultar("select DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL "
                 "from CONTROLELIVROPERIODO where TIPOLIVRO = 5 order by DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL",
                 {}, ds);
    std::string out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        for (int i = 0; i < ds.FieldCount(); ++i) out += ds.Fields(i)->AsString() + " ";
        out += "\n";
    }
    return out;
}
}  // namespace

TEST(nrwhostFirebird, TheDemoBookIsTheSameOnBothBackendsAndNumberedRunsWriteBack) {
    const fs::path dir = nrwteste::CaminhoTemporario("nrwhost-firebird");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string sqlite = (dir / "demo.db").string(), firebird = (dir / "demo.fdb").string();
    for (const auto& db : {sqlite, firebird}) {
        auto s = RodarHost("demo-db \"" + db + "\"");
        ASSERT_EQ(s.codigo, 0) << s.texto;
    }
    auto rodar = [&](const std::string& db, const std::string& saida, const std::string& extra) {
        auto s = RodarHost("run frIpiLedger --db \"" + db + "\" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 "
                           "-p pDataFinal=31/12/2025 -p ReportFor=1 -p pImprimirTermos=1 " + extra + " -o \"" +
                           (dir / saida).string() + "\"");
        EXPECT_EQ(s.codigo, 0) << s.texto;
        return nrwteste::LerArquivo((dir / saida).string());
    };
    const std::string livro = rodar(sqlite, "s.txt", "");
    EXPECT_NE(livro.find("\f"), std::string::npos);
    EXPECT_EQ(rodar(firebird, "f.txt", ""), livro);
    EXPECT_EQ(Registrados(firebird), "");
    // Two numbered runs: the second goes on from the sheets the first wrote.
    const std::string numerar = "-p pAtualizarControleLivro=1 --yes";
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const std::string s = rodar(sqlite, "sn.txt", numerar);
        EXPECT_EQ(rodar(firebird, "fn.txt", numerar), s);
        EXPECT_NE(Registrados(firebird), "");
        EXPECT_EQ(Registrados(firebird), Registrados(sqlite));
    }
    fs::remove_all(dir);
}
