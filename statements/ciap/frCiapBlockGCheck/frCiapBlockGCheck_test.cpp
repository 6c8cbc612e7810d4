// The block G check of January and February 2025 on a small CIAP control:
// two assets credited in both months, one sold, a component under an option
// that gives it no credit, and an asset with credit rows that the provider
// does not list (entered after the period).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::TBemCiap;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

const TLinhas kLinha = {"pChaveLctoBem", "pDescrChaveLctoBem", "pParcela", "pSaldoInicial", "pValCredMen",
                        "pValCredMenApr", "pValCredMenNaoApr", "pParcApr", "pSaldoApr"};
const TLinhas kTotal = {"pSomaSaldoInicial", "pSomaValCredMen", "pSomaValCredMenApr", "pSomaValCredMenNaoApr",
                        "pSomaSaldoApr"};

class ConferenciaBlocoG : public ::testing::Test {
protected:
    THostTeste host{"frCiapBlockGCheck"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresaCiap(b);
        nrwteste::OpcaoCiap(b, 1, true, false);
        Bem({.Chave = 10, .Descr = "A", .Entrada = "2024-11-05", .Credito = 4800});
        Credito(10, 1, "2024-12-31", 90, 1000);
        Credito(10, 2, "2025-01-31", 100, 2000);
        Credito(10, 3, "2025-02-28", 110, 3000);
        Bem({.Chave = 20, .Descr = "B", .Entrada = "2025-01-05", .Credito = 1200, .Regra = 6});
        Credito(20, 1, "2025-01-31", 40, 2000);
        Credito(20, 2, "2025-02-28", 45, 3000);
        Bem({.Chave = 30, .Descr = "C", .Entrada = "2024-12-01", .Credito = 960, .TipoVenda = 1, .Venda = "2025-02-20"});
        Credito(30, 1, "2025-01-31", 20, 2000);
        Bem({.Chave = 40, .Descr = "D", .Entrada = "2025-01-01", .Credito = 300, .Identificacao = 2});
        Credito(40, 1, "2025-01-31", 6.25, 2000);
        Bem({.Chave = 50, .Descr = "E", .Entrada = "2025-03-10", .Credito = 480});
        Credito(50, 1, "2025-01-31", 10, 2000);
    }

    void Bem(TBemCiap bem) { nrwteste::Bem(host.Banco(), bem); }
    void Credito(long long chave, int seq, const std::string& data, double valor, double vendas, int estab = 1) {
        nrwteste::Credito(host.Banco(), estab, chave, seq, data, vendas, vendas / 10, 0.9, valor);
    }
    TResultado Rodar(const std::string& estabs = "1") {
        return host.Executar({{"pDataInicialPer", "01/01/2025"}, {"pDataFinalPer", "28/02/2025"}}, "1", estabs);
    }
};

// The bands of the lines, totals and period headers, with their page and
// printed page number.
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        std::string s = std::to_string(b->banda) + "@" + std::to_string(b->pagina) + "/" +
                        std::to_string(b->numeroPagina) + ":";
        const TLinhas* vars = b->banda == 8 ? &kLinha : b->banda == 12 ? &kTotal : nullptr;
        if (b->banda == 10)
            s += b->Var("pPeriodo") + "|" + b->Var("pTotalVendasFaturadas") + "|" + b->Var("pTotalVendasIsentas") + "|" +
                 b->Var("pFatorCredito");
        else if (!vars)
            continue;
        else
            for (const auto& v : *vars) s += b->Var(v) + "|";
        out.push_back(s);
    }
    return out;
}

}  // namespace

// A page a period, numbered from 1, with the period's sales and factor in
// its header; the sold asset, the component and the asset the provider does
// not list print nothing and add nothing.
TEST_F(ConferenciaBlocoG, APageAPeriodWithItsTotal) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const char* jan =
        "Período: 01/01/2025 a 31/01/2025|Total Vendas Faturadas: R$ 2.000,00|Total Vendas Isentas: R$ 200,00|"
        "Fator do Crédito: 0,90000000";
    const char* fev =
        "Período: 01/02/2025 a 28/02/2025|Total Vendas Faturadas: R$ 3.000,00|Total Vendas Isentas: R$ 300,00|"
        "Fator do Crédito: 0,90000000";
    EXPECT_EQ(Linhas(r), (TLinhas{
                             std::string("10@1/1:") + jan,
                             "8@1/1:10|A|1|90,00|100,00|210,00|-110,00|45|4.500,00|",
                             "8@1/1:20|B|0|0,00|50,00|85,00|-35,00|22|1.100,00|",
                             "12@1/1:90,00|150,00|295,00|-145,00|5.600,00|",
                             std::string("10@2/1:") + fev,
                             "8@2/1:10|A|1|90,00|100,00|210,00|-110,00|45|4.500,00|",
                             "8@2/1:20|B|0|0,00|50,00|85,00|-35,00|22|1.100,00|",
                             "12@2/1:90,00|150,00|295,00|-145,00|5.600,00|",
                         }));
}

// Several establishments: one without credit rows prints nothing; the next
// one goes on from the page it finds, with its own figures.
TEST_F(ConferenciaBlocoG, SeveralEstablishments) {
    Bem({.Estab = 3, .Chave = 10, .Descr = "X", .Entrada = "2025-01-10", .Credito = 480});
    Credito(10, 1, "2025-02-28", 10, 5000, 3);
    TResultado r = Rodar("1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[8], "8@2/1:10|X|0|0,00|10,00|10,00|0,00|47|470,00|");
    EXPECT_EQ(l[9], "12@2/1:0,00|10,00|10,00|0,00|470,00|");
}

// A line goes to a new page only when it and the band after it no longer
// fit, each once.
TEST_F(ConferenciaBlocoG, LinesFillThePage) {
    for (int k = 100; k < 160; ++k) {
        Bem({.Chave = k, .Descr = "Z", .Entrada = "2025-01-02", .Credito = 4800});
        Credito(k, 1, "2025-01-31", 90, 2000);
    }
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int ultimaPagina1 = 0, linhas = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 8 && b->pagina == 1) ++linhas;
    EXPECT_GT(linhas, 30);
    for (const auto* b : r.Bandas())
        if (b->pagina == 1) ultimaPagina1 = b->banda;
    EXPECT_EQ(ultimaPagina1, 11);
}
