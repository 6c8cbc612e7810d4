// What every report of the totals by key does alike, over each of them: the
// synthetic and analytic walks with their group and period totals, two
// establishments, a period without postings, the parameter checks and one
// listing per company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

// Runs the same tests over five reports, one TCasoChave for each, so a change in what they share
// is checked in all of them. The fixture opens a host for the case's plugin and writes four
// postings; a test runs the report through Rodar, and Linhas turns the trace into text lines that
// are compared as one whole list. A missing blank line, a changed order and a wrong figure
// therefore all fail. The captions come from the case; the figures are the same for all five.
struct TCasoChave {
    const char* Plugin;
    TParams Extra;  // what the report needs besides the shared parameters
    // The captions of the entries' and the exits' key of the fixture: as a
    // first level (analytic, key first) and as the line under an
    // establishment (synthetic, establishment first).
    std::string ChaveEntradas, ChaveSaidas;
    std::string LinhaEntradas, LinhaSaidas;
    // The caption of the totals row under the key (analytic, key first)
    // for establishments 1 and 2.
    std::string SubTotal1, SubTotal2;
    // The captions of the key's total (analytic, key first) when they are
    // not "Total " + the key's header.
    std::string TotalEntradas = "", TotalSaidas = "";
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCasoChave; without it a failing case would be shown as raw bytes.
void PrintTo(const TCasoChave& c, std::ostream* os) { *os << c.Plugin; }

class EsqueletoTotaisChave : public ::testing::TestWithParam<TCasoChave> {
protected:
    // googletest sets the parameter before it builds the fixture, so GetParam() already works in a
    // member initializer. Every test gets a fixture, and so a host object, of its own.
    THostTeste host{GetParam().Plugin};
    // The postings give each movement a single key in all five reports: both entries share 05/03,
    // person 1 and SP, both exits 10/03, person 2 and RJ, and all are at 12%. The amounts differ,
    // so a figure that lands in the wrong group is noticed.
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        Lancar(b, {'A', 1, 1001, "2025-03-05", 101}, {{1102, 1, 12, 1000, 1000, 120}});
        Lancar(b, {'A', 2, 1002, "2025-03-05", 102}, {{2102, 1, 12, 300, 300, 36}});
        Lancar(b, {'B', 1, 2001, "2025-03-10", 201, 2, "RJ"}, {{6102, 1, 12, 500, 500, 60}});
        Lancar(b, {'B', 2, 2002, "2025-03-10", 202, 2, "RJ"}, {{6102, 1, 12, 200, 200, 24}});
    }
    TResultado Rodar(TParams p, const std::string& estab = "1;2", const std::string& ini = "01/03/2025",
                     const std::string& fim = "31/03/2025") {
        // What a test passes has to win over these defaults: the parameter checks give
        // pTipoImposto 0 over the 1 set here. Report dates are written day first, while the
        // postings store ISO dates.
        p = Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"pTipoImposto", "1"}, {"pTipoMovimento", "1;2"}},
                    p);
        return host.Executar(Mesclar(GetParam().Extra, p), "1", estab);
    }
};

// An empty total means the usual caption: "Dia: 05/03/2025" gives "Total Dia: 05/03/2025". By
// party the case spells it out, because the analytic header carries the registrations and the
// total line leaves them off.
std::string Total(const std::string& total, const std::string& chave) { return total.empty() ? "Total " + chave : total; }

// 1.000 + 300 of accounting value and 120 + 36 of tax. The dates are Rodar's default period, so
// the caption fits runs that keep it.
const char* const kEntradas = "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.300,00|1.300,00|156,00";
const char* const kSaidas = "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|700,00|700,00|84,00";

// An establishment holds one key per movement, so its total repeats the key line's figures. The
// page end comes once, after the exits, since both movements share the listing.
TEST_P(EsqueletoTotaisChave, SyntheticByEstablishmentGroupsTheKeysUnderEachEstablishment) {
    const auto& c = GetParam();
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ", "T:" + c.LinhaEntradas + "|1.000,00|1.000,00|120,00",
                             "T:Total Filial: 0001  MTZ|1.000,00|1.000,00|120,00", "Q:",
                             "Q:Filial: 0002  Filial Sul - SUL", "T:" + c.LinhaEntradas + "|300,00|300,00|36,00",
                             "T:Total Filial: 0002  SUL|300,00|300,00|36,00", "Q:",
                             kEntradas, "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ", "T:" + c.LinhaSaidas + "|500,00|500,00|60,00",
                             "T:Total Filial: 0001  MTZ|500,00|500,00|60,00", "Q:",
                             "Q:Filial: 0002  Filial Sul - SUL", "T:" + c.LinhaSaidas + "|200,00|200,00|24,00",
                             "T:Total Filial: 0002  SUL|200,00|200,00|24,00", "Q:",
                             kSaidas, "--"}));
}

// With the key first, the establishments become the inner level. A blank line stands between the
// two establishments, but not between the last subtotal and the key's total.
TEST_P(EsqueletoTotaisChave, AnalyticByKeyListsEachEstablishmentsDocumentsUnderTheKey) {
    const auto& c = GetParam();
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}, {"pOrdenar", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:" + c.ChaveEntradas,
                             "Q:0001  MTZ", "D:1001 12,00|1.000,00|1.000,00|120,00",
                             "T:" + c.SubTotal1 + "|1.000,00|1.000,00|120,00", "Q:",
                             "Q:0002  SUL", "D:1002 12,00|300,00|300,00|36,00",
                             "T:" + c.SubTotal2 + "|300,00|300,00|36,00",
                             "T:" + Total(c.TotalEntradas, c.ChaveEntradas) + "|1.300,00|1.300,00|156,00", "Q:",
                             kEntradas, "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:" + c.ChaveSaidas,
                             "Q:0001  MTZ", "D:2001 12,00|500,00|500,00|60,00",
                             "T:" + c.SubTotal1 + "|500,00|500,00|60,00", "Q:",
                             "Q:0002  SUL", "D:2002 12,00|200,00|200,00|24,00",
                             "T:" + c.SubTotal2 + "|200,00|200,00|24,00",
                             "T:" + Total(c.TotalSaidas, c.ChaveSaidas) + "|700,00|700,00|84,00", "Q:",
                             kSaidas, "--"}));
}

TEST_P(EsqueletoTotaisChave, MovementsOnPagesOfTheirOwnCloseEachWithAPageEnd) {
    // With a single establishment selected, its header and total lines drop out, even though
    // pQuebra is 2.
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}, {"pQuebraPorMovimento", "1"}, {"pTipoMovimento", "1;2"}},
                   "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto& c = GetParam();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "T:" + c.LinhaEntradas + "|1.000,00|1.000,00|120,00", "Q:",
                             "T:Total do Período de 01/03/2025 a 31/03/2025|1.000,00|1.000,00|120,00", "--",
                             "T:" + c.LinhaSaidas + "|500,00|500,00|60,00", "Q:",
                             "T:Total do Período de 01/03/2025 a 31/03/2025|500,00|500,00|60,00", "--"}));
    // The movement shows in the title, not in a header line.
    EXPECT_EQ(r.Bandas().front()->Var("RTipo"), " - Entrada");
}

// All four postings are in March, so April selects none. That is a normal end and not an error: no
// message and no band, not even a header.
TEST_P(EsqueletoTotaisChave, APeriodWithoutPostingsPrintsNothing) {
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}}, "1;2", "01/04/2025", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_FALSE(r.Rep().AfterSection);
}

TEST_P(EsqueletoTotaisChave, TwoCursorRowsOfOneCompanyPrintItsListingOnce) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int periodos = 0;
    // rfind from position 0 is a prefix test, and its bool adds 0 or 1. The prefix fits the
    // entries' period total alone, so a listing printed twice would give 2.
    for (const auto& l : Linhas(r)) periodos += l.rfind("T:Total de Entradas", 0) == 0;
    EXPECT_EQ(periodos, 1);
    // Progress still counts each row of the cursor.
    const auto progresso = r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso);
    // back() on an empty vector is undefined, so the test has to stop here when no progress was
    // recorded.
    ASSERT_FALSE(progresso.empty());
    EXPECT_EQ(progresso.back()->valor, 2);
    EXPECT_EQ(progresso.back()->total, 2);
}

TEST_P(EsqueletoTotaisChave, ParameterChecksStopTheRunBeforeAnythingIsMade) {
    struct TCaso {
        TParams p;
        const char* erro;
    };
    for (const auto& k : std::vector<TCaso>{
             {{{"pDataInicial", "01/04/2025"}, {"pDataFinal", "31/03/2025"}, {"pModelo", "2"}, {"pQuebra", "2"}},
              "Data inicial deve ser inferior a data final."},
             {{{"pTipoImposto", "0"}, {"pModelo", "2"}, {"pQuebra", "2"}, {"pOrdenar", "1"}},
              "O tipo de imposto não foi definido."}}) {
        auto r = Rodar(k.p);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), k.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    // Equal dates pass.
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}}, "1;2", "05/03/2025", "05/03/2025");
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}

// The values fill TCasoChave by position, so a string field added in the middle of the struct
// would shift them without a compile error. The by-party headers end in an empty "Inscr. Estadual:
// " because the fixture's persons have none. The lambda makes the plugin's name the test's suffix,
// which must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Totais, EsqueletoTotaisChave,
    ::testing::Values(TCasoChave{"frTaxByRate", {}, "Alíquota 12%", "Alíquota 12%", "Alíquota 12%", "Alíquota 12%", "", ""},
                      TCasoChave{"frTaxByDate", {}, "Dia: 05/03/2025", "Dia: 10/03/2025", "05/03/2025", "10/03/2025",
                                 "Total ", "Total "},
                      TCasoChave{"frTaxByState", {{"pOrdenar", "1"}}, "São Paulo", "Rio de Janeiro", "São Paulo",
                                 "Rio de Janeiro", "Total 0001  MTZ", "Total 0002  SUL"},
                      // The fixture's postings name no municipality.
                      TCasoChave{"frTaxByMunicipality", {}, "Município Não Identificado", "Município Não Identificado",
                                 "Município Não Identificado", "Município Não Identificado", "Total 0001  MTZ",
                                 "Total 0002  SUL"},
                      TCasoChave{"frTaxByParty", {},
                                 "Pessoa: 1  Fornecedor Paulista - Inscr. Federal: 11.111.111/0001-11 - Inscr. Estadual: ",
                                 "Pessoa: 2  Cliente Carioca - Inscr. Federal: 22.222.222/0001-22 - Inscr. Estadual: ",
                                 "1  Fornecedor Paulista", "2  Cliente Carioca", "Total ", "Total ",
                                 "Total Pessoa: 1  Fornecedor Paulista", "Total Pessoa: 2  Cliente Carioca"}),
    [](const auto& info) { return std::string(info.param.Plugin); });

}  // namespace
}  // namespace nrwteste
