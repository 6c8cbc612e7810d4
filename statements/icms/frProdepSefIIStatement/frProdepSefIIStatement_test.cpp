// The PRODEPE statement under SEF II: the month's lines by movement and
// sub-assessment with their totals and the totalisation by sub-assessment,
// the choice of sub-assessments by whole code, the cut to cents, the SEF I
// check of each establishment, the kind of registration, the bands of
// incentive 1 and the header repeated on a new page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Checks the printed bands of the SEF II statement against provider rows that the tests insert
// themselves. SetUp registers two establishments under SEF II, Linha stores the rows, Rodar
// executes the statement and Bandas turns the result into texts to compare. Rows must be in place
// before Rodar, and incentivo must be set before Linha, which stores it. gtest builds the fixture
// anew for each test, so neither the host nor incentivo carries over.
class ProdepSEFII : public ::testing::Test {
protected:
    THostTeste host{"frProdepSefIIStatement"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        for (int e : {1, 2}) {
            b.Estab(1, e, "Estab " + std::to_string(e));
            Opcao(e, 2);
        }
    }
    // Adds an option and keeps the earlier ones. After SetUp's type 2 of 2020, a later type 1 is
    // enough for the statement to refuse the establishment.
    void Opcao(int estab, int tipo, const char* data = "2020-01-01") {
        host.Banco().Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES "
                         "(1, :s, :d, :t)",
                         {estab, data, tipo});
    }
    // The kind of incentive of the lines the provider serves.
    int incentivo = 2;
    // A line of the provider: entries take the values as entries', exits as exits'.
    void Linha(int seq, int tipoMov, const char* sub, double incentivadas, double naoIncentivadas = 0,
               double percentual = 50, double icmsInc = 0, double foraNordeste = 0, int estab = 1,
               const char* data = "2025-03-10") {
        const std::string l = tipoMov == 1 ? "ENTRADAS" : "SAIDAS";
        // The values bind by their order in the list, so a new column needs its value at the same
        // place. NUMERONF repeats SEQ, which lets a printed line be traced to its row. Only an
        // exit stores icmsInc as its debt too; an entry stores 0.
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPEPRODEPSEFII (CODIGOEMPRESA, CODIGOESTAB, SEQ, TIPOINCENTIVO, "
                         "DATALCTOFIS, PERCENTUAL, SUBAPURACAOBENEFICIO, TIPOMOV, NUMERONF, CODIGOCFOP, " +
                             l + "INCENTIVADAS, " + l + "NAOINCENTIVADAS, " + l +
                             "INCENTIVADASICMS, SALDODEVEDORICMS, CREDITOPRESUMIDOFORANORDESTE) VALUES (1, :s, :q, :k, "
                             ":d, :p, :b, :t, :n, '5101', :vi, :vn, :ii, :sd, :fn)",
                         {estab, seq, incentivo, data, percentual, sub, tipoMov, std::to_string(seq), incentivadas, naoIncentivadas,
                          icmsInc, tipoMov == 2 ? icmsInc : 0.0, foraNordeste});
    }
    TResultado Rodar(const char* sub = "1;2;3", const char* incentivo = "2", const std::string& estab = "1",
                     const char* fim = "31/03/2025") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", fim}, {"pSubApuracao", sub},
                              {"pTipoIncentivo", incentivo}},
                             "1", estab);
    }
    // Each text is the band's number and the listed variables it carries, as in
    // 13:Total|1.000,00|300,00, or the bare number when it carries none. The header, band 1, is
    // left out, so tests that need it read the result directly.
    static std::vector<std::string> Bandas(const TResultado& r) {
        return BandasImpressas(r, {"pNumeroNF", "pTotal", "pTotalIncentivado", "pTotalNaoIncentivado", "pSubApuracao",
                                   "pTotalEntNaoIncentivados", "pTotalSaiNaoIncentivados", "pTotalSaldoDevedorICMS",
                                   "pTotalCredPresumidoForaNordeste", "pTotalCreditoPresumidoProdep",
                                   "pTotalSaldoICMSPAgar"});
    }
};

TEST_F(ProdepSEFII, LinesByMovementAndSubAssessmentWithTheMonthsTotalisation) {
    Linha(1, 1, "2", 1000);
    Linha(2, 1, "", 0, 300);
    Linha(3, 2, "2", 2000, 0, 50, 360);
    Linha(4, 2, "3", 500, 0, 40, 90);
    Linha(5, 2, "", 0, 100);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The products without incentive carry their amounts into the first
    // sub-assessment's band only.
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "8", "9:2", "13:Total:  Produto Não Incentivado |0,00|300,00", "9:1",
                             "13:Total:  Sub - Apuração2|1.000,00|0,00", "13:Total|1.000,00|300,00", "10", "11:5",
                             "13:Total:  Produto Não Incentivado |0,00|100,00", "11:3",
                             "13:Total:  Sub - Apuração2|2.000,00|0,00", "11:4",
                             "13:Total:  Sub - Apuração3|500,00|0,00", "13:Total|2.500,00|100,00",
                             "12:2|300,00|100,00|360,00|0,00|180,00|180,00", "12:3|0,00|0,00|90,00|0,00|36,00|54,00"}));
}

struct TCasoSub {
    const char* Nome;
    const char* Pedidas;
    std::vector<std::string> Linhas;  // the NF of the lines printed
};

class SubApuracoes : public ProdepSEFII, public ::testing::WithParamInterface<TCasoSub> {};

// Matching on part of the text would let 10 bring in 1. The lines come out with 1 before 10 even
// when 10;1 is asked. The row with a blank code prints for 1;3 but not for 10 or 10;1.
TEST_P(SubApuracoes, AreChosenByWholeCode) {
    Linha(1, 2, "", 0, 10);
    Linha(2, 2, "1", 10);
    Linha(3, 2, "10", 10);
    Linha(4, 2, "3", 10);
    auto r = Rodar(GetParam().Pedidas);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 11) linhas.push_back(b->Var("pNumeroNF"));
    EXPECT_EQ(linhas, GetParam().Linhas);
}

INSTANTIATE_TEST_SUITE_P(ProdepSEFII, SubApuracoes,
                         ::testing::Values(TCasoSub{"UmETres", "1;3", {"1", "2", "4"}},
                                           TCasoSub{"Dez", "10", {"3"}},
                                           TCasoSub{"DezPrimeiro", "10;1", {"2", "3"}},
                                           TCasoSub{"Nenhuma", "", {}}),
                         [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(ProdepSEFII, TheCreditOutsideTheNortheastIsCutToCentsWithoutLosingOne) {
    // 0.29 has no exact binary form: times 100 it falls just below 29, so a plain truncation to
    // cents would give 0,28.
    Linha(1, 2, "2", 1000, 0, 50, 100, 0.29);
    auto r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = Bandas(r);
    // F = 0,29; P = (100 - 0,29) x 50% = 49,855; to pay 100 - 50,15.
    EXPECT_EQ(bandas.back(), "12:2|0,00|0,00|100,00|0,29|49,86|49,85");
}

TEST_F(ProdepSEFII, IncentiveFourShowsNoBalanceOfANegativeDebt) {
    incentivo = 4;
    Linha(1, 1, "2", 1000, 0, 50, 300);
    Linha(2, 2, "2", 500, 0, 50, 100);
    // Linha gives an exit a debt equal to its ICMS, so a negative one has to be written
    // afterwards; SEQ 2 is the exit row.
    host.Banco().Sql("UPDATE DP_FISDPGERARICMSPEPRODEPSEFII SET SALDODEVEDORICMS = -50 WHERE SEQ = 2");
    auto r = Rodar("2", "4");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = r.Bandas();
    ASSERT_FALSE(bandas.empty());
    const auto* total = bandas.back();
    EXPECT_EQ(total->banda, 12);
    EXPECT_EQ(total->Var("pTotalSaldoDevedorICMS"), "0,00");
    EXPECT_EQ(total->Var("pTotalIncentivadoProdep"), "0,00");
    EXPECT_EQ(total->Var("pTotalIcmsPagar"), "0,00");
    EXPECT_EQ(total->Var("pTotalICMSAntesProd"), "100,00");
}

// The order is that of incentive 2 on other numbers: 14 and 15 for the entry heading and line, 16
// and 17 for the exits', 19 for the totals and 18 for the totalisation.
TEST_F(ProdepSEFII, IncentiveOnePrintsOnItsOwnBands) {
    incentivo = 1;
    Linha(1, 1, "2", 1000, 0, 50, 300);
    Linha(2, 2, "2", 500, 0, 50, 100);
    auto r = Rodar("2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 14, 15, 19, 19, 16, 17, 19, 19, 18}));
}

// Establishment 1 is valid, yet the run over both fails because of establishment 2. Alone,
// establishment 2 prints nothing, not even the header.
TEST_F(ProdepSEFII, EachEstablishmentMustAssessUnderSEFII) {
    Linha(1, 2, "2", 10);
    Opcao(2, 1, "2021-01-01");
    auto r = Rodar("2", "2", "1;2");
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Opção ICMS/PE SEFII não cadastrada. Efetuar a mesma antes de continuar!");
    r = Rodar("2", "2", "2");
    ASSERT_TRUE(r.Falhou());
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(ProdepSEFII, AKindOfRegistrationOutsideTheThreeIsRefused) {
    host.Banco().Sql("UPDATE ESTAB SET TIPOINSCR = 7 WHERE CODIGOESTAB = 1");
    auto r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Estabelecimento 0001: tipo de inscrição federal 7 inválido (1 CPF, 2 CNPJ ou 3 CEI).");
}

TEST_F(ProdepSEFII, EachMonthEndsItsPageAndANewPageOpensWithTheHeader) {
    for (int i = 1; i <= 60; ++i) Linha(i, 2, "2", i);
    Linha(61, 2, "2", 5, 0, 50, 0, 0, 1, "2025-04-02");
    auto r = Rodar("2", "2", "1", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> inicios;
    int anterior = 0;
    // Keeps each page's number and first bands; a text stops growing at 8 characters, so two bands
    // such as "2:1 10 " are sure to fit. Because anterior starts at 0, the first band opens an
    // entry before back() is used.
    for (const auto* b : r.Bandas()) {
        if (b->pagina != anterior) inicios.push_back(std::to_string(b->pagina) + ":");
        if (b->pagina != anterior || inicios.back().size() < 8) inicios.back() += std::to_string(b->banda) + " ";
        anterior = b->pagina;
    }
    ASSERT_GE(inicios.size(), 3u);
    // Page 2 is still March, whose sixty lines overflow page 1. The last page is April's; its
    // number depends on how many pages March took, so that comparison starts at the colon.
    EXPECT_EQ(inicios[1].substr(0, 7), "2:1 10 ");
    EXPECT_EQ(inicios.back().substr(inicios.back().find(':'), 6), ":1 10 ");
}

}  // namespace
