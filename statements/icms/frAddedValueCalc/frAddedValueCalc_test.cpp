// The added-value calculation: model 1 by CFOP with its groups, net totals
// and added value, a page per establishment; model 2 a line per
// establishment with the company's and the run's totals; both models on
// the same values; the checks of the period and of the model; texts and
// amounts whole on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "SysUtils.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class ValorAdicionado : public ::testing::Test {
protected:
    THostTeste host{"frAddedValueCalc"};
    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::DuasEmpresas(b);
        // Establishment 1 of company 1: exits 5102 in the base (1000 + 200
        // over two months), 5949 excluded (300), 5102's IPI 50 as other
        // exclusions, a negative 6102 (never added); entries 1102 in the
        // base (400), 1556 excluded (100).
        Cfop(1, 1, "2025-03-01", "B", 5102, "Venda", 1, 1000, 50);
        Cfop(1, 1, "2025-04-01", "B", 5102, "Venda", 1, 200, 0);
        Cfop(1, 1, "2025-03-01", "B", 5949, "Outra saída", 2, 300, 0);
        Cfop(1, 1, "2025-03-01", "B", 6102, "Venda ajuste", 1, -80, 0);
        Cfop(1, 1, "2025-03-01", "A", 1102, "Compra", 1, 400, 0);
        Cfop(1, 1, "2025-03-01", "A", 1556, "Uso e consumo", 2, 100, 0);
        Cfop(1, 2, "2025-03-01", "B", 5102, "Venda", 1, 70, 0);
        Cfop(2, 1, "2025-03-01", "B", 5102, "Venda", 1, 10, 0);
        // Out of the period.
        Cfop(1, 1, "2025-06-01", "B", 5102, "Venda", 1, 9999, 0);
    }
    void Cfop(int empresa, int estab, const char* mes, const char* origem, int cfop, const char* descr, int regra,
              double contabil, double outras) {
        host.Banco().Sql("INSERT INTO DP_FISDPLISTARDEMOCALCVLRADIC (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                         "ORIGEM, CODIGOCFOP, DESCRCFOP, REGRABASEEXVALORADICIONADO, ENTRABASEVALORADICIONAL, "
                         "VALORCONTABIL, OUTRASEXCLUSOES) VALUES (:e, :s, :m, :o, :c, :d, :r, :b, :v, :x)",
                         {empresa, estab, mes, origem, cfop, descr, regra == 1 ? "Base" : "Exclusão", regra, contabil,
                          outras});
    }
    TResultado Rodar(const char* modelo, const std::string& empresa = "1", const std::string& estab = "1;2",
                     const char* inicio = "01/03/2025", const char* fim = "30/04/2025") {
        return host.Executar({{"pCompetInicial", inicio}, {"pCompetFinal", fim}, {"pModelo", modelo}}, empresa, estab);
    }
};

TEST_F(ValorAdicionado, ModelOneByCfopWithTheGroupsNetTotalsAndTheAddedValue) {
    auto r = Rodar("1", "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto b = BandasImpressas(r, {"RTotal", "RNatureza", "RValorContabil"});
    std::erase(b, "9");  // the page header's column band
    EXPECT_EQ(b, (std::vector<std::string>{
                     "10:SAÍDAS - TOTAIS", "11:5.949  Outra saída|300,00", "11:5.102  Venda|1.200,00",
                     "11:*** Total|1.500,00", "10:", "10:Saídas - (+) Base Valor Adicionado",
                     "11:5.102  Venda|1.200,00", "11:*** Total|1.200,00", "10:", "10:Saídas - (-) Exclusões",
                     "11:5.949  Outra saída|300,00", "11:*** Total|300,00", "10:", "10:Saídas - (-) Outras Exclusões",
                     "11:5.102  Venda|50,00", "11:*** Total|50,00", "10:", "11:(+) SAÍDAS - TOTAL LÍQUIDO|850,00",
                     "10:", "10:ENTRADAS - TOTAIS", "11:1.102  Compra|400,00", "11:1.556  Uso e consumo|100,00",
                     "11:*** Total|500,00", "10:", "10:Entradas - (+) Base Valor Adicionado",
                     "11:1.102  Compra|400,00", "11:*** Total|400,00", "10:", "10:Entradas - (-) Exclusões",
                     "11:1.556  Uso e consumo|100,00", "11:*** Total|100,00", "10:",
                     "11:(-) ENTRADAS - TOTAL LÍQUIDO|300,00", "10:",
                     "11:(=) TOTAL DO VALOR ADICIONADO NO PERÍODO|550,00"}));
}

TEST_F(ValorAdicionado, ModelTwoAddsTheSameValuesUnderEachCompanyOnce) {
    auto r = Rodar("2", "1;2", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto b = BandasImpressas(r, {"RTotal", "REmpresa", "RSaidasBase", "RSaidasExclusoes", "REntradasBase",
                                 "REntradasExclusoes", "RValorAdicionado"});
    // The negative exit is left out here too: 550,00 as in model 1. A
    // company of one establishment has no company total.
    EXPECT_EQ(b, (std::vector<std::string>{"8:0001  Empresa Um", "9:0001 - E1|1.200,00|350,00|400,00|100,00|550,00",
                                           "9:0002 - E2|70,00|0,00|0,00|0,00|70,00",
                                           "9:TOTAL EMPRESA 0001|1.270,00|350,00|400,00|100,00|620,00", "10:",
                                           "8:0002  Empresa Dois", "9:0001 - O1|10,00|0,00|0,00|0,00|10,00", "10:",
                                           "9:TOTAL ESCRITÓRIO|1.280,00|350,00|400,00|100,00|630,00"}));
}

// A company whose first establishment has nothing in the period still gets
// its heading at the first one printed, and none of another's sums.
TEST_F(ValorAdicionado, ModelTwoHeadsACompanyAtItsFirstEstablishmentPrinted) {
    auto& b = host.Banco();
    b.Estab(2, 2, "Outra 2");
    b.Sql("UPDATE ESTAB SET APELIDOESTAB = 'O2' WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2");
    b.Sql("DELETE FROM DP_FISDPLISTARDEMOCALCVLRADIC WHERE CODIGOESTAB = 1");
    Cfop(2, 2, "2025-03-01", "B", 5102, "Venda", 1, 5, 0);
    auto r = Rodar("2", "1;2", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto l = BandasImpressas(r, {"RTotal", "REmpresa", "RSaidasBase", "RSaidasExclusoes", "REntradasBase",
                                 "REntradasExclusoes", "RValorAdicionado"});
    EXPECT_EQ(l, (std::vector<std::string>{"8:0001  Empresa Um", "9:0002 - E2|70,00|0,00|0,00|0,00|70,00", "10:",
                                           "8:0002  Empresa Dois", "9:0002 - O2|5,00|0,00|0,00|0,00|5,00", "10:",
                                           "9:TOTAL ESCRITÓRIO|75,00|0,00|0,00|0,00|75,00"}));
}

TEST_F(ValorAdicionado, ModelOneEndsAPageForEachEstablishmentUnderItsCaption) {
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> titulos;
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && (b->Var("RTotal") == "1  E1" || b->Var("RTotal") == "2  E2"))
            titulos.push_back(std::to_string(b->pagina) + ":" + b->Var("RTotal"));
    EXPECT_EQ(titulos, (std::vector<std::string>{"1:1  E1", "2:2  E2"}));
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
}

TEST_F(ValorAdicionado, ChecksOfThePeriodAndOfTheModel) {
    EXPECT_EQ(Rodar("1", "1", "1", "01/05/2025", "30/04/2025").Erro(), "Período inicial superior ao final.");
    EXPECT_EQ(Rodar("1", "1", "1", "01/12/2025", "31/01/2026").Erro(),
              "O ano do período final deve ser o mesmo do inicial.");
    EXPECT_EQ(Rodar("0").Erro(), "pModelo não informado no relatório.");
    EXPECT_TRUE(Rodar("1", "1", "1", "xx").Falhou());
}

// The longest CFOP description, its rule and a year's amount print whole in
// lines of their columns, apart from each other, as do model 2's column
// titles.
TEST_F(ValorAdicionado, LongTextsAndAmountsPrintWholeInBothModels) {
    const std::string longa =
        "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de "
        "substituição tributária, na condição de contribuinte substituído";
    host.Banco().Sql("INSERT INTO DP_FISDPLISTARDEMOCALCVLRADIC (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, "
                     "CODIGOCFOP, DESCRCFOP, REGRABASEEXVALORADICIONADO, ENTRABASEVALORADICIONAL, VALORCONTABIL, "
                     "OUTRASEXCLUSOES) VALUES (1, 1, '2025-03-01', 'B', 5405, :d, 'Compra e venda de mercadorias', 1, "
                     "987654321.98, 0)",
                     {longa});
    for (const char* modelo : {"1", "2"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar(modelo, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
        // What the page shows of the long texts, their lines joined.
        const std::vector<std::string> textos =
            std::string(modelo) == "1" ? std::vector<std::string>{"5.405  " + longa, "Compra e venda de mercadorias"}
                                       : std::vector<std::string>{"Saídas - Exclusões", "Entradas - Exclusões"};
        const std::vector<std::string> vistas = r.Mostrados(textos);
        std::vector<std::string> esperadas = textos;
        if (std::string(modelo) == "1") esperadas.insert(esperadas.end(), textos.begin(), textos.end());
        EXPECT_EQ(vistas, esperadas);
    }
}

}  // namespace
