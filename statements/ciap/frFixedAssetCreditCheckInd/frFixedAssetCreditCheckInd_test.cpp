// The indexed check of January 2025 against the quotations of February: an
// asset in a currency quoted monthly, one in a currency quoted by day with
// no quotation in January, one sold in January, one sold after it, and a
// component under an option that gives it no credit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::TBemCiap;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

const TLinhas kLinha = {"pChaveLctoBem",  "pEspecieNF",        "pNumeroNF",      "pDataEntrada",
                        "pDescricao",     "pTotalCredito",     "pParcelasCreditadas", "pSaldoCreditado",
                        "pParcelasCreditar", "pSaldoCreditar", "pCreditoMensal", "pValorVariacao"};
const TLinhas kTotal = {"pDescricao", "pTotalCredito", "pSaldoCreditado", "pSaldoCreditar", "pCreditoMensal",
                        "pValorVariacao"};

class ConferenciaCreditoIndexado : public nrwteste::TConferenciaCiap {
protected:
    ConferenciaCreditoIndexado()
        : TConferenciaCiap("frFixedAssetCreditCheckInd", {{"pDataAnterior", "15/01/2025"}, {"pDataAtual", "20/02/2025"}}) {}

    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, TIPOCOTACAO) VALUES (7, 'UFIR mensal', 1), (8, 'Dólar', 0)");
        b.Sql("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (7, '2025-01-01', 2), "
              "(7, '2025-02-01', 2.5), (7, '2025-02-15', 9), (8, '2025-01-31', 3), (8, '2025-02-28', 4)");
        Bem({.Chave = 10, .Descr = "A", .Entrada = "2024-11-05", .Credito = 4800, .CreditoInd = 480}, 7);
        Credito(10, 1, "2024-11-30", 80);
        Credito(10, 2, "2024-12-31", 90);
        Credito(10, 3, "2025-01-31", 100);
        Bem({.Chave = 20, .Descr = "B", .Entrada = "2025-01-05", .Credito = 1200, .CreditoInd = 240, .Regra = 6}, 8);
        Credito(20, 1, "2025-01-31", 40);
        Bem({.Chave = 30, .Descr = "C", .Entrada = "2024-12-01", .Credito = 960, .TipoVenda = 1, .Venda = "2025-01-20"});
        Credito(30, 1, "2024-12-31", 20);
        Bem({.Chave = 40, .Descr = "D", .Entrada = "2024-12-01", .Credito = 960, .TipoVenda = 2, .Venda = "2025-03-10"});
        Credito(40, 1, "2025-01-31", 20);
        Bem({.Chave = 50, .Descr = "E", .Entrada = "2025-01-02", .Credito = 300, .Identificacao = 2});
    }

    void Bem(const TBemCiap& bem, int moeda = 0) {
        TConferenciaCiap::Bem(bem);
        host.Banco().Sql("UPDATE LCTOBEM SET CODIGOMOEDA = :m WHERE CODIGOESTAB = :e AND CHAVELCTOBEM = :k",
                         {moeda, bem.Estab, static_cast<long long>(bem.Chave)});
    }
};

TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) continue;
        std::string s = std::to_string(b->banda) + ":";
        const TLinhas& vars = b->banda == 8 ? kLinha : b->banda == 9 ? kTotal : TLinhas{"pDescricao"};
        for (std::size_t i = 0; i < vars.size(); ++i) s += (i ? "|" : "") + b->Var(vars[i]);
        out.push_back(s);
    }
    return out;
}

}  // namespace

// Each asset with its monthly credit in the currency and the variation of
// its balance to credit between the two months' quotations (the monthly
// currency at the first of each month, the daily one at the latest on or
// before it, none giving 0); without the written-off assets, the asset sold
// in January is out and the one sold in March, still in use then, stays.
TEST_F(ConferenciaCreditoIndexado, AssetsWithTheVariationOfTheirBalance) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"8:20|NF|000100|05/01/2025|B|1.200,00|0|0,00|23|1.150,00|10,00|690,00",
                                  "8:10|NF|000100|05/11/2024|A|4.800,00|2|170,00|45|4.500,00|10,00|225,00",
                                  "8:40|NF|000100|01/12/2024|D|960,00|0|0,00|47|940,00|0,00|0,00",
                                  "9:*** Total|6.960,00|170,00|6.590,00|20,00|915,00", "10:"}));
}

// With the written-off assets, the one sold in January is listed too;
// without them, no line and no total.
TEST_F(ConferenciaCreditoIndexado, WrittenOffAssetsWhenAsked) {
    struct TCaso {
        const char* considerar;
        TLinhas esperado;
    };
    const TCaso casos[] = {
        {"1",
         {"8:30|NF|000100|01/12/2024|C|960,00|1|20,00|0|0,00|0,00|0,00", "9:*** Total|960,00|20,00|0,00|0,00|0,00",
          "10:"}},
        {"0", {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.considerar);
        TResultado r = Rodar({{"pConsiderarBaixados", c.considerar}, {"pChaveBem", "30"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
    }
}

// Several establishments: a title and a blank line for each one with assets.
TEST_F(ConferenciaCreditoIndexado, SeveralEstablishments) {
    Bem({.Estab = 3, .Chave = 10, .Descr = "X", .Entrada = "2025-01-10", .Credito = 480, .CreditoInd = 48}, 7);
    TResultado r = Rodar({}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(TLinhas(l.begin(), l.begin() + 2), (TLinhas{"10:Filial: LOJA 1", "10:"}));
    EXPECT_EQ(TLinhas(l.end() - 5, l.end()),
              (TLinhas{"10:Filial: LOJA 3", "10:", "8:10|NF|000100|10/01/2025|X|480,00|0|0,00|48|480,00|1,00|24,00",
                       "9:*** Total|480,00|0,00|480,00|1,00|24,00", "10:"}));
}
