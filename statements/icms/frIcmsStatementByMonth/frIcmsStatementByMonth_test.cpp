// The any-state statement: each establishment by its own state's provider
// and under its state's title, one provider a state, and a state without one
// refused before anything prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

class DeclaracaoPorMes : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementByMonth"};
    // The MT establishment stands between two of PR, so a run over the first three leaves PR and
    // comes back to it. The fourth is in SP, which has no provider in the statement's map.
    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('PR', 'Paraná'), ('MT', 'Mato Grosso')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Curitiba", "PR");
        b.Estab(1, 2, "Cuiabá", "MT");
        b.Estab(1, 3, "Londrina", "PR");
        b.Estab(1, 4, "São Paulo", "SP");
    }
    void Linha(const std::string& classe, int estab, const std::string& texto) {
        // CLASSE ties a row to one provider class, so the same establishment can hold different
        // rows for two providers.
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                         "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (:k, 1, :s, '2025-03-01', 1, 100, :d, 10)",
                         {classe, estab, texto});
    }
    TResultado Rodar(const std::string& estab) {
        return host.Executar({{"pCompetInicial", "01/03/2025"}, {"pCompetFinal", "31/03/2025"}}, "1", estab);
    }
    // Per page: the title, then the lines.
    static std::vector<std::string> Paginas(const TResultado& r) {
        // Band 1 starts an entry and band 10 adds its text to the latest one, so a page header has
        // to come before any line.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) out.push_back(std::to_string(b->pagina) + ":" + b->Var("pTitulo"));
            if (b->banda == 10) out.back() += "|" + b->Var("RTexto");
        }
        return out;
    }
};

TEST_F(DeclaracaoPorMes, EachEstablishmentByItsStatesProviderUnderItsStatesTitle) {
    Linha("TnFisDPGerarICMSPR", 1, "Curitiba PR");
    // This row and Cuiabá's under the PR provider are decoys: they would print if an establishment
    // were computed by the wrong state's provider.
    Linha("TnFisDPGerarICMSMT", 1, "Curitiba pelo provedor de MT");
    Linha("TnFisDPGerarICMSMT", 2, "Cuiabá MT");
    Linha("TnFisDPGerarICMSPR", 2, "Cuiabá pelo provedor do PR");
    Linha("TnFisDPGerarICMSPR", 3, "Londrina PR");
    TTrocaProvedor pr("TnFisDPGerarICMSPR"), mt("TnFisDPGerarICMSMT");
    auto r = Rodar("1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"1:Demonstrativo ICMS/PR|1.Curitiba PR",
                                                    "2:Demonstrativo ICMS/MT|1.Cuiabá MT",
                                                    "3:Demonstrativo ICMS/PR|1.Londrina PR"}));
    // PR serves establishments 1 and 3 but is created once, because the provider is kept by state
    // and found again after MT.
    EXPECT_EQ(pr.Criados, 1);
    EXPECT_EQ(mt.Criados, 1);
}

TEST_F(DeclaracaoPorMes, AStateWithoutItsProviderIsRefusedBeforeAnythingPrints) {
    Linha("TnFisDPGerarICMSPR", 1, "Curitiba PR");
    TTrocaProvedor pr("TnFisDPGerarICMSPR");
    // Establishment 1 is valid and comes first, so the empty output shows that all states are
    // checked before the first one prints.
    auto r = Rodar("1;4");
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Não há demonstrativo do ICMS mês a mês para o estado 'SP' (estabelecimento 4).");
    EXPECT_TRUE(r.Bandas().empty());
    // Not even the PR provider is made, since providers are created only when their establishment
    // is reached.
    EXPECT_EQ(pr.Criados, 0);
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
