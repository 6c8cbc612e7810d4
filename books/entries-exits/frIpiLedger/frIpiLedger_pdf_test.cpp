// The demo IPI book as a person prints it: nrwhost writes the PDF, and the
// PDF is read back with poppler's tools. The text layer holds every glyph
// drawn, also the ones a clip would hide, so a text read back that fits its
// label shows that no glyph was cut through.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "NrwTestHost.h"
#include "testing/CaminhoTemporario.h"
#include "TnrwDefinicao.h"
#include "TnrwMetrica.h"
#include "nDMConexao.h"

namespace fs = std::filesystem;
using nrwteste::LerArquivo;
using nrwteste::RodarHost;

namespace {

// What a command prints on its standard output.
std::string Rodar(const std::string& comando, const fs::path& saida) {
    const int rc = std::system((comando + " > \"" + saida.string() + "\"").c_str());
    EXPECT_EQ(rc, 0) << comando;
    return LerArquivo(saida.string());
}

const TnrwObjetoDef& Objeto(const TnrwDefinicao& def, int banda, const std::string& nome) {
    for (const auto& o : def.Banda(banda)->Objects)
        if (o.Name == nome) return o;
    throw std::runtime_error(nome + " não está na banda " + std::to_string(banda));
}

}  // namespace

TEST(LivroIPIPdf, DemoBookReadsBackWholeWrappedAtAWord) {
    const fs::path dir = nrwteste::CaminhoTemporario("ipi-pdf");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string();
    const fs::path pdf = dir / "apuracao-ipi.pdf";
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    const auto run = RodarHost("run frIpiLedger --db \"" + db + "\" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 "
                               "-p pDataFinal=31/12/2025 -p ReportFor=1 -p pImprimirTermos=1 -o \"" + pdf.string() + "\"");
    ASSERT_EQ(run.codigo, 0) << run.texto;

    // The pages the host reports are the pages of the file: the opening term
    // and the sheets that the closing term counts.
    std::smatch m;
    const std::string info = Rodar("pdfinfo \"" + pdf.string() + "\"", dir / "info.txt");
    ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) << info;
    const int paginas = std::stoi(m[1]);
    ASSERT_TRUE(std::regex_search(run.texto, m, std::regex(R"(\((\d+) página\(s\)\))"))) << run.texto;
    EXPECT_EQ(std::stoi(m[1]), paginas);
    const std::string texto = Rodar("pdftotext -layout \"" + pdf.string() + "\" -", dir / "texto.txt");
    ASSERT_TRUE(std::regex_search(texto, m, std::regex(R"(Contém este livro (\d+) folhas)"))) << texto.substr(0, 2000);
    EXPECT_EQ(paginas, std::stoi(m[1]) + 1);

    // Each CFOP description reads back whole: its first line a start of the
    // description on file that fits the label, the rest in the lines below
    // it, at its column; a long one wraps where the next word would not fit.
    const TnrwDefinicao def = TnrwDefinicao::Carregar(nrwteste::PastaPlugins() + "/frIpiLedger.report.json");
    const TnrwObjetoDef& etiqueta = Objeto(def, 10, "etiDescrCFOP");
    TnConexaoSQLite banco(db);
    TnClientDataSet cfops;
    banco.Consultar("select CODIGOCFOP, DESCRCFOP from CFOP where CODIGOEMPRESA = 1 and CODIGOESTAB = 1", {}, cfops);
    int lidas = 0;
    bool quebrada = false;
    for (cfops.First(); !cfops.Eof(); cfops.Next()) {
        const std::string codigo = cfops.FieldByName("CODIGOCFOP")->AsString();
        const std::string descricao = cfops.FieldByName("DESCRCFOP")->AsString();
        const std::regex linha("(^|\\n)( *" + codigo.substr(0, 1) + "\\." + codigo.substr(1) + " +)(.+?)( {2,}|\\n)");
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), linha); it != std::sregex_iterator(); ++it) {
            const std::string primeira = (*it)[3];
            SCOPED_TRACE(codigo + ": '" + primeira + "'");
            ++lidas;
            EXPECT_LE(TnrwMetrica::Largura(primeira, etiqueta.Font), etiqueta.Width);
            // The lines below with a text at the description's column and
            // nothing before it.
            const std::size_t coluna = (*it)[2].length();
            std::string lido = primeira;
            std::size_t p = static_cast<std::size_t>((*it)[3].second - texto.begin());
            for (p = texto.find('\n', p); p != std::string::npos && p + 1 < texto.size();) {
                const std::size_t fim = texto.find('\n', p + 1);
                const std::string seguinte = texto.substr(p + 1, (fim == std::string::npos ? texto.size() : fim) - p - 1);
                if (seguinte.size() <= coluna || seguinte.find_first_not_of(' ') != coluna) break;
                lido += " " + seguinte.substr(coluna, seguinte.find("  ", coluna) - coluna);
                p = fim;
            }
            EXPECT_EQ(lido, descricao);
            if (primeira.size() < descricao.size()) {
                quebrada = true;
                const std::size_t palavra = descricao.find(' ', primeira.size() + 1);
                EXPECT_GT(TnrwMetrica::Largura(descricao.substr(0, palavra), etiqueta.Font), etiqueta.Width);
            }
        }
    }
    EXPECT_GT(lidas, 10);
    EXPECT_TRUE(quebrada);
    fs::remove_all(dir);
}
