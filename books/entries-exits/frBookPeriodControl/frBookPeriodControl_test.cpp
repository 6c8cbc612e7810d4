/*
 * Checks where the period listing puts its headings, lines and page breaks. The fixture stores two
 * companies with three establishments and two users, and each test adds the periods it needs.
 * Roteiro reduces a run to a short list of page and band, so a test can compare the whole layout
 * at once. Other tests read label texts, errors and the state of the section handler after the
 * run.
 */
#include <gtest/gtest.h>

#include "NrwTestHost.h"

using nrwteste::THostTeste;

namespace {

class PeriodControl : public ::testing::Test {
protected:
    THostTeste host{"frBookPeriodControl"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Estab(2, 1, "Única");
        b.Sql("INSERT INTO USUARIO VALUES (1, 'ANA'), (2, 'BETO')");
    }
    // One recorded period.
    void Periodo(int empresa, int estab, int tipo, const std::string& data, int anexo = 0, int pagIni = 1,
                 int pagFin = 10) {
        // Books 1 to 2, the print time and user 1 (ANA) are the same for each period, so the tests
        // can expect them without passing them in.
        host.Banco().Sql(
            "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, ANEXO, NUMLIVROINICIAL, "
            "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL, DATAHORAIMPRESSAO, CODIGOUSUARIO) "
            "VALUES (:e, :s, :t, :d, :a, 1, :pi, 2, :pf, '2026-02-03 14:05:00', 1)",
            {empresa, estab, tipo, data, anexo, pagIni, pagFin});
    }
    // An empty establishment text takes in all establishments of the companies given.
    nrwteste::TResultado Rodar(const std::string& empresa = "1", const std::string& estab = "",
                               std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", "01/01/2026"},
                                                              {"pDataFinal", "31/12/2026"}};
        // The extras come after the defaults, and a name given twice takes the later value: this
        // is how the bad date replaces 01/01/2026.
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, empresa, estab);
    }
    // Bands of the run as "page:band" ("1:8"), headings with their title.
    static std::vector<std::string> Roteiro(const nrwteste::TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            // Page headers are left out; the page number in front of each entry already shows
            // where a page begins.
            if (b->banda == 1) continue;
            std::string s = std::to_string(b->pagina) + ":" + std::to_string(b->banda);
            if (b->banda == 8) s += " " + b->Texto("etiTipoLivro");
            out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST_F(PeriodControl, LinesUnderTheirBookTypeHeading) {
    // Type 2 is stored before type 1 and still expected after it, which checks the sorting by
    // type.
    Periodo(1, 1, 2, "2026-01-31", 0, 11, 20);
    Periodo(1, 1, 1, "2026-01-31", 0, 1, 10);
    Periodo(1, 1, 1, "2026-02-28", 1);
    Periodo(1, 1, 1, "2025-12-31");  // before the range
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Roteiro(r), (std::vector<std::string>{"1:8 Registro de Entradas", "1:9", "1:10", "1:10",
                                                    "1:8 Registro de Saídas", "1:9", "1:10"}));
    // Position 3 is the first detail line: the page header and heading bands 8 and 9 take
    // positions 0 to 2.
    const auto* linha = r.Bandas()[3];
    EXPECT_EQ(linha->Texto("etiPeriodo"), "31/01/2026");
    EXPECT_EQ(linha->Texto("etiAnexo"), "Principal");
    EXPECT_EQ(linha->Texto("etiLivroInic"), "1");
    EXPECT_EQ(linha->Texto("etiPagInicial"), "1");
    EXPECT_EQ(linha->Texto("etiLivroFin"), "2");
    EXPECT_EQ(linha->Texto("etiPagFinal"), "10");
    EXPECT_EQ(linha->Texto("etiDataImpressao"), "03/02/2026 14:05:00");
    EXPECT_EQ(linha->Texto("etiUsuario"), "ANA");
    EXPECT_EQ(r.Bandas()[4]->Texto("etiAnexo"), "Anexo I");
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodoIni"), "01/01/2026");
    EXPECT_EQ(r.Bandas()[0]->Texto("etiEmpresa"), "Empresa Um");
    EXPECT_EQ(r.Rep().AfterSection.Data(), nullptr);  // the handler is gone after the run
}

TEST_F(PeriodControl, CompanyStartsAPageEstablishmentWhenAsked) {
    Periodo(1, 1, 1, "2026-01-31");
    Periodo(1, 2, 1, "2026-01-31");
    Periodo(2, 1, 1, "2026-01-31");
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The second establishment repeats the heading of the type printed last;
    // the second company starts a page with it once.
    EXPECT_EQ(Roteiro(r), (std::vector<std::string>{"1:8 Registro de Entradas", "1:9", "1:10",
                                                    "1:8 Registro de Entradas", "1:9", "1:10",
                                                    "2:8 Registro de Entradas", "2:9", "2:10"}));
    // With the option on, the second establishment moves to page 2. In the run above it stayed on
    // page 1 below the first.
    auto q = Rodar("1", "", {{"pQuebraFilial", "1"}});
    EXPECT_EQ(Roteiro(q), (std::vector<std::string>{"1:8 Registro de Entradas", "1:9", "1:10",
                                                    "2:8 Registro de Entradas", "2:9", "2:10"}));
}

TEST_F(PeriodControl, GroupOverAPageEndRepeatsItsHeading) {
    // January and March both have 31 days, which gives 62 rows of one type, more than a page
    // holds. The day is padded to two digits to form dates such as 2026-01-05.
    for (int d = 1; d <= 31; ++d)
        for (int m : {1, 3}) Periodo(1, 1, 5, "2026-0" + std::to_string(m) + "-" + (d < 10 ? "0" : "") + std::to_string(d));
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto roteiro = Roteiro(r);
    int headings = 0, lines = 0;
    std::string ultimaPagina;
    for (const auto& s : roteiro) {
        // The space after the 8 matches headings alone, since they are the entries that carry a
        // title.
        if (s.find(":8 ") != std::string::npos) {
            ++headings;
            // The first two characters, such as "1:", tell one page from the next.
            EXPECT_NE(s.substr(0, 2), ultimaPagina) << "heading twice on a page";
            ultimaPagina = s.substr(0, 2);
        }
        // The length is tested first because size() is unsigned and subtracting 3 from a smaller
        // number would wrap around.
        if (s.size() > 2 && s.substr(s.size() - 3) == ":10") ++lines;
    }
    EXPECT_EQ(lines, 62);
    // With a single book type there is exactly one heading for each page.
    EXPECT_EQ(headings, r.Trace().Paginas());
    EXPECT_GE(r.Trace().Paginas(), 2);
    // Each page opens with the heading right after the page header.
    auto bandas = r.NumerosDasBandas();
    for (std::size_t i = 0; i < bandas.size(); ++i)
        if (bandas[i] == 1) {
            // Stops the test before the two reads below could pass the end of the list.
            ASSERT_LT(i + 2, bandas.size());
            EXPECT_EQ(bandas[i + 1], 8);
            EXPECT_EQ(bandas[i + 2], 9);
        }
}

TEST_F(PeriodControl, WithSuppressPageEndHeadingsOnlyAtPageTops) {
    Periodo(1, 1, 1, "2026-01-31");
    Periodo(1, 1, 2, "2026-01-31");
    // The row loop prints no heading while page ends are suppressed, which leaves the handler at
    // the page top. The type 2 line therefore follows the type 1 line with no heading of its own.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Roteiro(r), (std::vector<std::string>{"1:8 Registro de Entradas", "1:9", "1:10", "1:10"}));
}

TEST_F(PeriodControl, BookTypeListAndTitles) {
    // Type 23 has no title: its heading still prints, with an empty text.
    for (int t : {1, 2, 5, 7, 23}) Periodo(1, 1, t, "2026-03-31");
    struct Caso {
        const char* lista;
        std::vector<std::string> titulos;
    };
    // The range 2..7 finds the recorded types 2, 5 and 7; codes inside it without periods add
    // nothing.
    const Caso casos[] = {
        {"", {"Registro de Entradas", "Registro de Saídas", "Apuração do IPI", "Resumo de Cupons Fiscais", ""}},
        {"1;5", {"Registro de Entradas", "Apuração do IPI"}},
        {"2..7", {"Registro de Saídas", "Apuração do IPI", "Resumo de Cupons Fiscais"}},
        {"23", {""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        auto r = Rodar("1", "1", {{"pTipoControleLivro", c.lista}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> titulos;
        for (const auto* b : r.Bandas())
            if (b->banda == 8) titulos.push_back(b->Texto("etiTipoLivro"));
        EXPECT_EQ(titulos, c.titulos);
    }
}

TEST_F(PeriodControl, BadInputEndsTheRunBeforeAnythingPrints) {
    Periodo(1, 1, 1, "2026-01-31");
    struct Caso {
        std::vector<std::pair<std::string, std::string>> params;
        const char* erro;
    };
    // The two inputs fail at different stages: the date while the parameters are read, the list
    // while the query text is being built.
    const Caso casos[] = {
        {{{"pTipoControleLivro", "1;2) or 1=1 --"}},
         "Lista de códigos inválida: '1;2) or 1=1 --'. Informe códigos numéricos separados por ';' ou intervalos como 1..5."},
        {{{"pDataInicial", "abc"}}, "'abc' não é uma data e hora válida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar("1", "1", c.params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
        // The handler is hooked before the parameters are read, so a failed run has to release it
        // as well.
        EXPECT_EQ(r.Rep().AfterSection.Data(), nullptr);
    }
}

TEST_F(PeriodControl, EstablishmentWithoutPeriodsPrintsNothing) {
    // Two kinds of empty run are covered: an establishment that exists but has no periods, then a
    // company that does not exist.
    Periodo(1, 2, 1, "2026-01-31");
    auto r = Rodar("1", "1");
    EXPECT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    auto vazio = Rodar("9");
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}
