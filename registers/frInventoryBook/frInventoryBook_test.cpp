// The text model's own bands: the product header in band 12, its totals in
// band 13, the separator 11, no band 20, the observations a band each,
// unwrapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EstoqueTeste.h"
#include "NrwTestHost.h"

namespace {

class LivroEstoqueTexto : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frInventoryBook"};
    nrwteste::TEstoqueTeste estoque{host.Banco()};

    nrwteste::TResultado Rodar() {
        return host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}}, "1", "1");
    }
};

// Under every page header the column header and the separator (9, 11); a
// separator between products; after the products one more; the
// observations' title (15) and one band 16 per text, line breaks kept.
TEST_F(LivroEstoqueTexto, TheTextModelsBands) {
    estoque.Estab(1).Produto(1, "Parafuso").Produto(2, "Porca").Linhas(1, 1, 2).Saldo(1, 2, "2025-01-01", 4);
    estoque.Observacao(1, "2025-01-10", "Primeira linha\nSegunda linha").Observacao(1, "2025-01-11", "Outra");
    const auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 9, 11, 12, 10, 10, 13, 11, 12, 11, 15, 16, 16}));
    EXPECT_EQ(r.Textos(16, {"etiObservacao"}), (std::vector<std::string>{"Primeira linha\nSegunda linha", "Outra"}));
}

}  // namespace
