// The totals by rate: the rate's captions, one establishment's forced first
// level in each model, the rate first over two establishments, the rate
// filter handed to the provider and the documents of one day in key order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

// Each test runs the report over the same three posted documents and compares the complete list of
// printed lines, so a missing, extra or reordered line fails it. SetUp posts the documents, Rodar
// merges the test's parameters with the shared ones and executes, and Linhas turns the result into
// text.
class TotaisPorAliquota : public ::testing::Test {
protected:
    THostTeste host{"frTaxByRate"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        // Document 1 carries two rates, so it must show up in both rate groups; document 3 below
        // is the only one of establishment 2.
        Lancar(b, {'B', 1, 1, "2025-03-02", 11}, {{5102, 1, 4.5, 100, 100, 4.5}, {5405, 1, 12, 200, 200, 24}});
        Lancar(b, {'B', 1, 2, "2025-03-03", 12}, {{5102, 1, 12, 50, 50, 6}});
        Lancar(b, {'B', 2, 3, "2025-03-04", 13}, {{5102, 1, 12, 80, 80, 9.6}});
    }
    TResultado Rodar(const TParams& p, const std::string& estab) {
        // The period has to cover the posted dates and match the one written out in kPeriodo.
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pTipoMovimento", "2"}, {"pOrdenar", "2"}},
                                     p),
                             "1", estab);
    }
};

const char* const kPeriodo = "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025";

TEST_F(TotaisPorAliquota, OneEstablishmentAnalyticGroupsByRateWhateverTheBreakChosen) {
    // Break 2 puts the establishment before the rate in the index, yet with one establishment the
    // rate must still head the groups.
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "2"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The 12% group adds document 1's second line to document 2: 200 + 50 = 250, tax 24 + 6 = 30.
    // With the 4,5% group the period gives 350 and 34,50.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:Alíquota 4,5%", "D:1 4,50|100,00|100,00|4,50",
                             "T:Total Alíquota 4,5%|100,00|100,00|4,50", "Q:",
                             "Q:Alíquota 12%", "D:1 12,00|200,00|200,00|24,00", "D:2 12,00|50,00|50,00|6,00",
                             "T:Total Alíquota 12%|250,00|250,00|30,00", "Q:",
                             std::string(kPeriodo) + "|350,00|350,00|34,50", "--"}));
}

TEST_F(TotaisPorAliquota, OneEstablishmentSyntheticPrintsALinePerRate) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Same sums as the analytic run, but each rate shrinks to one line without the "Total" prefix.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"Q:- Saídas", "Q:", "T:Alíquota 4,5%|100,00|100,00|4,50",
                                                   "T:Alíquota 12%|250,00|250,00|30,00", "Q:",
                                                   std::string(kPeriodo) + "|350,00|350,00|34,50", "--"}));
}

TEST_F(TotaisPorAliquota, RateFirstOverTwoEstablishmentsPrintsALinePerEstablishment) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Establishment 2 has no 4,5% line, so it appears only under 12%, where 250 + 80 = 330 and 30
    // + 9,60 = 39,60.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:Alíquota 4,5%", "T:0001  MTZ|100,00|100,00|4,50",
                             "T:Total Alíquota 4,5%|100,00|100,00|4,50", "Q:",
                             "Q:Alíquota 12%", "T:0001  MTZ|250,00|250,00|30,00", "T:0002  SUL|80,00|80,00|9,60",
                             "T:Total Alíquota 12%|330,00|330,00|39,60", "Q:",
                             std::string(kPeriodo) + "|430,00|430,00|44,10", "--"}));
}

TEST_F(TotaisPorAliquota, TheRateChosenReachesTheProvider) {
    // The rate is passed as text with a decimal comma. Document 1 then counts only its 4,5% line,
    // so the period total falls to 100 as well.
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pAliquota", "4,5"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"Q:- Saídas", "Q:", "T:Alíquota 4,5%|100,00|100,00|4,50", "Q:",
                                                   std::string(kPeriodo) + "|100,00|100,00|4,50", "--"}));
}

// Documents of one day under one rate print by their key whatever order
// the database reads them in (posted here in the reverse of it).
TEST_F(TotaisPorAliquota, DocumentsOfOneDayByDatePrintInTheOrderOfTheirKeys) {
    Lancar(host.Banco(), {'B', 1, 5, "2025-03-05", 14}, {{5102, 1, 12, 30, 30, 3.6}});
    Lancar(host.Banco(), {'B', 1, 4, "2025-03-05", 15}, {{5102, 1, 12, 20, 20, 2.4}});
    // Filtering on 12% leaves a single group, so the four documents form one list: 200 + 50 + 20 +
    // 30 = 300, tax 36.
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "2"}, {"pOrdenar", "1"}, {"pAliquota", "12"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:", "Q:Alíquota 12%", "D:1 12,00|200,00|200,00|24,00",
                             "D:2 12,00|50,00|50,00|6,00", "D:4 12,00|20,00|20,00|2,40", "D:5 12,00|30,00|30,00|3,60",
                             "T:Total Alíquota 12%|300,00|300,00|36,00", "Q:",
                             std::string(kPeriodo) + "|300,00|300,00|36,00", "--"}));
}

}  // namespace
}  // namespace nrwteste
