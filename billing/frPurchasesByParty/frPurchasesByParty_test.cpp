// The largest suppliers by purchases, March 2025: company 1's head office
// buys from four persons (one the register lacks), its branch nothing;
// company 2's one establishment from one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "testing/LancamentosPessoaTeste.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class MaioresFornecedores : public ::testing::Test {
protected:
    THostTeste host{"frPurchasesByParty"};

    void SetUp() override {
        auto& b = host.Banco();
        EmpresasDoRanking(b);
        DocumentoDoRanking(b, "ENT", 1, 1, 1, 1, "2025-03-02", 400);
        DocumentoDoRanking(b, "ENT", 1, 1, 2, 2, "2025-03-03", 250);
        DocumentoDoRanking(b, "ENT", 1, 1, 3, 9, "2025-03-04", 900);
        DocumentoDoRanking(b, "ENT", 1, 1, 4, 3, "2025-03-05", 250);
        DocumentoDoRanking(b, "SAI", 1, 2, 1, 3, "2025-03-05", 777);
        DocumentoDoRanking(b, "ENT", 2, 1, 5, 3, "2025-03-06", 60);
    }

    TResultado Rodar(const TParams& extra) {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"},
                                      {"pDataFinal", "31/03/2025"},
                                      {"pNumMaxPessoa", "3"},
                                      {"pAssinCont", "1"},
                                      {"pAssinSocio", "1"}},
                                     extra),
                             "1;2", "");
    }
};

const auto Linhas = LinhasDoRanking;

// Each establishment ranked on its own: the person the register lacks takes
// its place unprinted, equal values in the provider's order; an
// establishment without purchases still prints its empty line and a zero
// total, but no signatures; each establishment that bought is signed.
TEST_F(MaioresFornecedores, EachEstablishmentsFirstNSuppliers) {
    struct TCaso {
        const char* n;
        TLinhas matriz;
    };
    for (const auto& c : {TCaso{"3", {"9 Alfa|12.345.678/0001-95|400,00", "9 Bia|123.456.789-09|250,00"}},
                          TCaso{"-1", {}}}) {
        SCOPED_TRACE(c.n);
        auto r = Rodar({{"pNumMaxPessoa", c.n}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas esperado = c.matriz;
        const bool um = std::string(c.n) == "-1";
        esperado.insert(esperado.end(),
                        {"9 ||", std::string("9 VALOR TOTAL||") + (um ? "0,00" : "650,00"), "10 Ana Sócia",
                         "11 Carlos Contador", "9 ||", "9 VALOR TOTAL||0,00", "9 Caio|987.654.321-00|60,00", "9 ||",
                         "9 VALOR TOTAL||60,00",
                         "> Empresa: 0002 Empresa Dois - sócio responsável não informado na configuração da empresa; "
                         "contador responsável não informado"});
        EXPECT_EQ(Linhas(r), esperado);
        EXPECT_EQ(r.Bandas().front()->Var("RTipoPessoa"), "Fornecedores");
        EXPECT_TRUE(r.CortesEEncostos().empty());
    }
}

}  // namespace
}  // namespace nrwteste
