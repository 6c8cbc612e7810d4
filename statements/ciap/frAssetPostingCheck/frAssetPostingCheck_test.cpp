// The check of the asset postings of March 2025 on a small CIAP control:
// assets of the kinds 1, 2 and 3, one sold before the month, one entered
// after it, with credit rows before and in the month; an establishment
// without assets and another with one of its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::TBemCiap;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

class ConferenciaLancamentosBens : public ::testing::Test {
protected:
    THostTeste host{"frAssetPostingCheck"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresaCiap(b);
        Bem({.Chave = 10, .Descr = "A", .Entrada = "2024-11-05", .Credito = 4800});
        Credito(10, 1, "2024-11-30", 80);
        Credito(10, 2, "2024-12-31", 90);
        Credito(10, 3, "2025-01-31", 100);
        Credito(10, 4, "2025-02-28", 110);
        Credito(10, 5, "2025-03-31", 120);
        Bem({.Chave = 20, .Descr = "B", .Entrada = "2025-01-10", .Credito = 1200, .Regra = 6, .Identificacao = 3});
        Credito(20, 1, "2025-02-28", 40);
        Credito(20, 2, "2025-03-31", 45);
        Bem({.Chave = 30, .Descr = "C", .Entrada = "2024-12-01", .Credito = 960, .TipoVenda = 1, .Venda = "2025-02-20"});
        Credito(30, 1, "2025-01-31", 20);
        Bem({.Chave = 40, .Descr = "D", .Entrada = "2025-02-01", .Credito = 300, .Identificacao = 2});
        Bem({.Chave = 60, .Descr = "F", .Entrada = "2025-04-02"});
        Bem({.Estab = 3, .Chave = 10, .Descr = "X", .Entrada = "2025-03-05", .Credito = 480});
    }

    void Bem(TBemCiap bem) { nrwteste::Bem(host.Banco(), bem); }
    void Credito(long long chave, int seq, const std::string& data, double valor) {
        nrwteste::Credito(host.Banco(), 1, chave, seq, data, 100000, 20000, 0.8, valor);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataFinal", "15/03/2025"}}, extra), "1", estabs);
    }
};

TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        const std::string n = std::to_string(b->banda) + ":";
        if (b->banda == 13) out.push_back(n + b->Var("pDescrQuebra"));
        else if (b->banda == 8)
            out.push_back(n + b->Var("RChaveLctoFis") + "|" + b->Var("RDescrBem") + "|" + b->Var("RDataLctoFis") + "|" +
                          b->Var("RDataVenda") + "|" + b->Var("RValorCreditoICMS") + "|" + b->Var("pTotalCredito"));
        else if (b->banda == 14)
            out.push_back(n + b->Var("pTotalDescr") + "|" + b->Var("pTotalValorCredito") + "|" + b->Var("pTotalValor"));
        else if (b->banda == 9 || b->banda == 10)
            out.push_back(n);
    }
    return out;
}

// The keys of the asset lines.
TLinhas Chaves(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas())
        if (b->banda == 8) out.push_back(b->Var("RChaveLctoFis"));
    return out;
}

}  // namespace

// Every asset entered by the month's end with its credit and the credit
// still to appropriate, the month in the heading, the establishment's totals.
TEST_F(ConferenciaLancamentosBens, AssetsOfTheMonthWithTheirTotals) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"13:Filial: 0001  Estab 1 - LOJA 1", "8:10|A|05/11/2024||4.800,00|4.300,00",
                                  "8:20|B|10/01/2025||1.200,00|1.100,00", "8:30|C|01/12/2024|20/02/2025|960,00|0,00",
                                  "8:40|D|01/02/2025||300,00|300,00", "10:",
                                  "14:Total Filial: 0001  LOJA 1|7.260,00|5.700,00", "9:"}));
    // The month in the header of the first page.
    ASSERT_EQ(r.Bandas().front()->banda, 1);
    EXPECT_EQ(r.Bandas().front()->Var("pDataInicial"), "01/03/2025");
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

// The situation, the kinds of goods and the keys, alone and together.
TEST_F(ConferenciaLancamentosBens, AssetsChosen) {
    const std::pair<TParams, TLinhas> casos[] = {
        {{{"pTipoSituacao", "1"}}, {"10", "20", "40"}},
        {{{"pTipoSituacao", "2"}}, {"30"}},
        {{{"pTipoSituacao", "7"}}, {"30"}},
        {{{"pIdentifMercadoria", "1;3"}}, {"10", "20", "30"}},
        {{{"pIdentifMercadoria", " 2 "}}, {"40"}},
        {{{"pTipoSituacao", "1"}, {"pIdentifMercadoria", "3; 1"}}, {"10", "20"}},
        {{{"pChaveLctoBem", "20..30"}}, {"20", "30"}},
        {{{"pOrdem", "2"}, {"pTipoSituacao", "1"}}, {"10", "20", "40"}},
    };
    for (const auto& [params, chaves] : casos) {
        SCOPED_TRACE(params.begin()->second);
        TResultado r = Rodar(params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Chaves(r), chaves);
    }
}

// The kinds of goods are codes: anything else stops the run before it
// reaches the filter.
TEST_F(ConferenciaLancamentosBens, KindsOfGoodsThatAreNotCodes) {
    const std::string colado(10000, 'x');  // a pasted page is quoted shortened
    for (const auto& [tipos, citado] : {std::pair<std::string, std::string>{"1;x", "1;x"}, {"1) or (1=1", "1) or (1=1"},
                                        {"1;;3", "1;;3"}, {"1,3", "1,3"}, {colado, colado.substr(0, 60) + "…"}}) {
        SCOPED_TRACE(tipos.substr(0, 20));
        TResultado r = Rodar({{"pIdentifMercadoria", tipos}});
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Identificação da mercadoria inválida: '" + citado +
                                "'. Informe os códigos separados por \";\" (por exemplo 1;3).");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// An establishment whose list is empty prints nothing, not even its heading.
TEST_F(ConferenciaLancamentosBens, SeveralEstablishments) {
    TResultado r = Rodar({{"pTipoSituacao", "2"}}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"13:Filial: 0001  Estab 1 - LOJA 1", "8:30|C|01/12/2024|20/02/2025|960,00|0,00",
                                  "10:", "14:Total Filial: 0001  LOJA 1|960,00|0,00", "9:"}));
    r = Rodar({}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    EXPECT_EQ(TLinhas(l.end() - 5, l.end()),
              (TLinhas{"13:Filial: 0003  Estab 3 - LOJA 3", "8:10|X|05/03/2025||480,00|480,00", "10:",
                       "14:Total Filial: 0003  LOJA 3|480,00|480,00", "9:"}));
}
