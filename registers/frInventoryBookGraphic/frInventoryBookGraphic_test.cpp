// The graphic model's own bands: the head of a product's table chosen by its
// own movement, the table's closing band, the observations wrapped.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EstoqueTeste.h"
#include "NrwTestHost.h"

namespace {

class LivroEstoqueGrafico : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frInventoryBookGraphic"};
    nrwteste::TEstoqueTeste estoque{host.Banco()};

    // The bands printed, but the page headers and their column headers.
    std::vector<int> Corpo() {
        const auto r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}}, "1", "1");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> out;
        int depoisCabecalho = 0;  // the page header's own bands still to come
        for (int b : r.NumerosDasBandas()) {
            if (b == 1) depoisCabecalho = 2;
            else if (depoisCabecalho > 0 && (b == 9 || b == 13 || b == 20)) --depoisCabecalho;
            else {
                depoisCabecalho = 0;
                out.push_back(b);
            }
        }
        return out;
    }
};

// A product without movement gets band 20 under its header whatever the
// product before it had; one with movement gets its column header (12), its
// lines, the closing band and its totals. A separator (17) goes before
// every product but the first.
TEST_F(LivroEstoqueGrafico, TheHeadOfAProductsTableFollowsItsOwnMovement) {
    estoque.Estab(1).Produto(1, "Parafuso").Produto(2, "Porca").Produto(3, "Arruela");
    estoque.Linhas(1, 1, 2).Saldo(1, 2, "2025-01-01", 4).Linhas(1, 3, 1);
    EXPECT_EQ(Corpo(), (std::vector<int>{11, 12, 10, 10, 13, 16, 17, 11, 20, 17, 11, 12, 10, 13, 16}));
}

// Band 13 under the page's column header keeps its side lines whole; as the
// closing band of a product's table they end on its closing line (2 shorter),
// and are whole again after it.
TEST_F(LivroEstoqueGrafico, TheTablesClosingBandEndsItsSideLines) {
    estoque.Estab(1).Produto(1, "Parafuso").Produto(2, "Porca").Linhas(1, 1, 1).Linhas(1, 2, 1);
    const auto r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::map<double, int> laterais;  // the vertical lines of band 13's heights, by height
    for (const auto& pg : r.Rep().Documento().paginas)
        for (const auto& it : pg.itens)
            if (it.tipo == TnrwItem::Tipo::Linha && it.w == 0 && (it.h == 4 || it.h == 6)) ++laterais[it.h];
    EXPECT_EQ(laterais, (std::map<double, int>{{4, 4}, {6, 2}}));
}

// The observations: the title, each text's lines wrapped to their label
// (a line break of the text included), a blank line after each text, and
// the closing band.
TEST_F(LivroEstoqueGrafico, ObservationsWrapped) {
    estoque.Estab(1).Produto(1, "Parafuso").Linhas(1, 1, 1);
    std::string longa;
    for (int i = 0; i < 40; ++i) longa += "palavra" + std::to_string(i) + " ";
    estoque.Observacao(1, "2025-01-10", "Primeira linha\nSegunda linha").Observacao(1, "2025-01-11", longa);
    const auto r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}}, "1", "1");
    const auto linhas = r.Textos(19, {"etiObservacao"});
    ASSERT_GE(linhas.size(), 6u);
    EXPECT_EQ(linhas[0], "Primeira linha");
    EXPECT_EQ(linhas[1], "Segunda linha");
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas.back(), "");
    EXPECT_EQ(r.Textos(18, {"etiCabObservacao"}), (std::vector<std::string>{"Observações"}));
    EXPECT_EQ(r.NumerosDasBandas().back(), 15);
    EXPECT_TRUE(r.CortesEEncostos().empty());
}

}  // namespace
