// The credit transfer: exits only, by customer and establishment, the
// credit on the accounting value at the user's rate, the document lines of
// the analytic model, the break by establishment, a company of two
// establishments listed once, the rate read in the pt-BR form, and the
// messages of a bad period and of no tax.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Runs the report on one entry and three exits and compares the accounting value, rate and credit
// of its lines. Rodar supplies a valid set of parameters with a rate of 12,5, and a test overrides
// what it is about; Credito reads the result through the shared Linhas. The same exits pass
// through different breaks, so the sums can be checked across tests: 80 + 500 + 50 = 630 for both
// establishments.
class TransferenciaCredito : public ::testing::Test {
protected:
    THostTeste host{"frCreditTransfer"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        // The entry is for customer 1 too, so if it got through, that customer would show 1.080,00
        // and not 80,00.
        Lancar(b, {'A', 1, 101, "2025-03-02", 11, 1}, {{1102, 1, 12, 1000, 1000, 120}});
        // Accounting value 500 and base 400 differ here: the credit is 62,50 on the first and
        // would be 50,00 on the second.
        Lancar(b, {'B', 1, 201, "2025-03-10", 21, 2, "RJ"}, {{6102, 1, 12, 500, 400, 48, 100}});
        Lancar(b, {'B', 2, 202, "2025-03-11", 22, 2}, {{5102, 1, 18, 50, 50, 9}});
        // Last by date and key, yet listed first when the customer leads the order, as its code is
        // 1.
        Lancar(b, {'B', 1, 203, "2025-03-12", 23, 1}, {{5102, 1, 18, 80, 80, 14.4}});
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pAliquota", "12,5"}, {"pModelo", "2"},
                                      {"pQuebra", "1"}, {"pOrdenar", "2"}},
                                     p),
                             "1", estab);
    }
    // Document lines carry no rate or credit, so these columns come out empty there, as in "D:203
    // 18,00|80,00||".
    static TLinhas Credito(const TResultado& r) { return Linhas(r, {"RValorContabil", "RAliquota", "RTotalCalculado"}); }
};

TEST_F(TransferenciaCredito, ExitsByCustomerWithTheCreditOnTheAccountingValue) {
    auto r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The entry is not listed; the credit is 12,5% of the accounting value,
    // never of the base.
    EXPECT_EQ(Credito(r), (TLinhas{"Q:Cliente: 1  Fornecedor Paulista", "T:0001  MTZ|80,00|12,50|10,00",
                                   "T:Total Cliente: 1  Fornecedor Paulista|80,00|12,50|10,00", "Q:",
                                   "Q:Cliente: 2  Cliente Carioca", "T:0001  MTZ|500,00|12,50|62,50",
                                   "T:0002  SUL|50,00|12,50|6,25",
                                   "T:Total Cliente: 2  Cliente Carioca|550,00|12,50|68,75", "Q:",
                                   "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|630,00|12,50|78,75",
                                   "--"}));
    // The mark of the option chosen.
    EXPECT_EQ(r.Bandas().front()->Var("RDiferimento1"), "X");
    // The option not chosen holds a space, not an empty text.
    EXPECT_EQ(r.Bandas().front()->Var("RDiferimento2"), " ");
}

// The 18,00 and 12,00 of the document lines are the postings' own tax rates; the credit uses the
// user's 12,50 throughout. Customer 2 has exits in both establishments: 62,50 + 6,25 = 68,75.
TEST_F(TransferenciaCredito, TheAnalyticModelListsEachDocumentLineUnderItsCustomer) {
    auto r = Rodar({{"pModelo", "1"}, {"pOpcao", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Credito(r),
              (TLinhas{"Q:Cliente: 1  Fornecedor Paulista - Inscr. Federal: 11.111.111/0001-11 - Inscr. Estadual: ",
                       "Q:0001  MTZ", "D:203 18,00|80,00||", "T:Total |80,00|12,50|10,00",
                       "T:Total Cliente: 1  Fornecedor Paulista|80,00|12,50|10,00", "Q:",
                       "Q:Cliente: 2  Cliente Carioca - Inscr. Federal: 22.222.222/0001-22 - Inscr. Estadual: ",
                       "Q:0001  MTZ", "D:201 12,00|500,00||", "T:Total |500,00|12,50|62,50", "Q:", "Q:0002  SUL",
                       "D:202 18,00|50,00||", "T:Total |50,00|12,50|6,25",
                       "T:Total Cliente: 2  Cliente Carioca|550,00|12,50|68,75", "Q:",
                       "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|630,00|12,50|78,75", "--"}));
    EXPECT_EQ(r.Bandas().front()->Var("RDiferimento2"), "X");
}

TEST_F(TransferenciaCredito, ByEstablishmentAndACompanyOfTwoEstablishmentsListedOnce) {
    auto r = Rodar({{"pQuebra", "2"}, {"pQuebraPorMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Establishment 1 gathers both customers, 80 + 500 = 580, and the period total stands once, at
    // 630. With pQuebraPorMovimento on, its caption loses the "de Saídas".
    EXPECT_EQ(Credito(r), (TLinhas{"Q:Filial: 0001  Matriz - MTZ", "T:1  Fornecedor Paulista|80,00|12,50|10,00",
                                   "T:2  Cliente Carioca|500,00|12,50|62,50",
                                   "T:Total Filial: 0001  MTZ|580,00|12,50|72,50", "Q:",
                                   "Q:Filial: 0002  Filial Sul - SUL", "T:2  Cliente Carioca|50,00|12,50|6,25",
                                   "T:Total Filial: 0002  SUL|50,00|12,50|6,25", "Q:",
                                   "T:Total do Período de 01/03/2025 a 31/03/2025|630,00|12,50|78,75", "--"}));
}

// With establishment 1 alone no outer break is left: the customers print as plain lines without a
// header or total of their own. Posting 202 belongs to establishment 2, so the sum is 580,00.
TEST_F(TransferenciaCredito, OneEstablishmentBreaksByCustomerOnly) {
    auto r = Rodar({}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Credito(r), (TLinhas{"T:1  Fornecedor Paulista|80,00|12,50|10,00",
                                   "T:2  Cliente Carioca|500,00|12,50|62,50", "Q:",
                                   "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|580,00|12,50|72,50",
                                   "--"}));
}

TEST_F(TransferenciaCredito, MessagesOfABadPeriodNoTaxAndARateThatIsNotANumber) {
    auto r = Rodar({{"pDataInicial", "01/04/2025"}});
    EXPECT_EQ(r.Erro(), "Data inicial deve ser inferior a data final.");
    r = Rodar({{"pTipoImposto", "0"}});
    EXPECT_EQ(r.Erro(), "O tipo de imposto não foi definido.");
    // The rate is parsed in ImprimirTotal, when a total line is due. The test asks for a failure
    // and fixes no wording for it.
    r = Rodar({{"pAliquota", "12.5.1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
}  // namespace nrwteste
