// The check of 2025's fixed-asset credit on a small CIAP control: assets of
// the 24- and 48-installment rules with credit rows before and in the year,
// one sold in the year, a component under an option that gives it no
// credit, one credited to the end before the year, one entered after it, and
// an asset of the same key in another establishment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

const TLinhas kFiguras = {"pTotalCredito",     "pParcelasCreditadas", "pSaldoCreditado", "pCreditosNaoUsados",
                          "pParcelasCreditar", "pSaldoCreditar",      "pTotalPeriodo"};

class ConferenciaCreditoAtivo : public nrwteste::TConferenciaCiap {
protected:
    ConferenciaCreditoAtivo()
        : TConferenciaCiap("frFixedAssetCreditCheck", {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "15/12/2025"}}) {}

    void SetUp() override {
        auto& b = host.Banco();
        Bem({.Chave = 10, .Descr = "A", .Entrada = "2024-11-05", .Credito = 4800});
        b.Sql("UPDATE LCTOBEM SET ESPECIENF = 'NFe' WHERE CHAVELCTOBEM = 10");
        Credito(10, 1, "2024-11-30", 80);
        Credito(10, 2, "2024-12-31", 90);
        Credito(10, 3, "2025-01-31", 100);
        Bem({.Chave = 20, .Descr = "B", .Entrada = "2025-03-01", .Credito = 1200, .Regra = 6});
        Credito(20, 1, "2025-03-31", 40);
        Bem({.Chave = 30, .Descr = "C", .Entrada = "2024-12-01", .Credito = 960, .TipoVenda = 1, .Venda = "2025-06-15"});
        Credito(30, 1, "2025-01-31", 50);
        Bem({.Chave = 40, .Descr = "D", .Entrada = "2025-02-01", .Credito = 300, .Identificacao = 2});
        Credito(40, 1, "2025-02-28", 6.25);
        Bem({.Chave = 50, .Descr = "E", .Entrada = "2020-01-10", .Credito = 480});
        Credito(50, 48, "2023-12-31", 10);
        Bem({.Chave = 60, .Descr = "F", .Entrada = "2026-01-05"});
        Bem({.Chave = 70, .Descr = "G", .Entrada = "2024-12-10", .Credito = 2400});
        Credito(70, 1, "2024-12-31", 45);
        Credito(70, 2, "2025-01-31", 50);
        Bem({.Estab = 2, .Chave = 10, .Descr = "A2", .Entrada = "2024-12-01", .Credito = 48000});
        Credito(10, 1, "2024-12-31", 999, 2);
        Credito(10, 2, "2025-01-31", 1000, 2);
    }
};

// Each band with what it shows: an asset line its key, species, invoice,
// entry and description, a total its caption, then the seven figures.
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) continue;
        std::string s = std::to_string(b->banda) + ":";
        if (b->banda == 8)
            s += b->Var("pChaveLctoBem") + "|" + b->Var("pEspecieNF") + "|" + b->Var("pNumeroNF") + "|" +
                 b->Var("pDataEntrada") + "|";
        s += b->Var("pDescricao");
        if (b->banda != 10)
            for (const auto& v : kFiguras) s += "|" + b->Var(v);
        out.push_back(s);
    }
    return out;
}

const TLinhas kEstab1 = {
    "8:20|NF|000100|01/03/2025|B|1.200,00|0|0,00|10,00|23|1.150,00|40,00",
    "9:*** Total da regra para 24 meses |1.200,00|0|0,00|10,00|23|1.150,00|40,00",
    "10:",
    "8:10|NFe|000100|05/11/2024|A|4.800,00|2|170,00|30,00|45|4.500,00|100,00",
    "8:70|NF|000100|10/12/2024|G|2.400,00|1|45,00|5,00|46|2.300,00|50,00",
    "9:*** Total da regra para 48 meses |7.200,00|3|215,00|35,00|91|6.800,00|150,00",
    "10:",
    "11:*** Total do estabelecimento |8.400,00|3|215,00|45,00|114|7.950,00|190,00",
    "10:",
};

}  // namespace

// Grouped by the rule's installments, the groups and the establishment with
// their own counts; the species of each document; an asset without credit
// before the year has none credited; the sold asset, the component, the
// asset credited to the end and the one entered after the year are out.
TEST_F(ConferenciaCreditoAtivo, AssetsByRuleWithTheirTotals) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), kEstab1);
    // The page header's period is the one of the figures: to the end of the
    // month of the last day given.
    const auto bandas = r.Bandas();
    ASSERT_FALSE(bandas.empty());
    EXPECT_EQ(bandas[0]->banda, 1);
    EXPECT_EQ(bandas[0]->Texto("etiDataInicial") + " a " + bandas[0]->Texto("etiDataFinal"), "01/01/2025 a 31/12/2025");
}

// A component takes part when the option credits components.
TEST_F(ConferenciaCreditoAtivo, ComponentsUnderTheOptionThatCreditsThem) {
    host.Banco().Sql("UPDATE OPCAOCIAP SET GERACREDCIAPCOMP = 1");
    TResultado r = Rodar({{"pOrdenar", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[3], "8:10|NFe|000100|05/11/2024|A|4.800,00|2|170,00|30,00|45|4.500,00|100,00");
    EXPECT_EQ(l[4], "8:40|NF|000100|01/02/2025|D|300,00|0|0,00|0,00|47|293,75|6,25");
}

// Several establishments: a title and a blank line each, each asset with its
// own installments; the one without assets prints nothing.
TEST_F(ConferenciaCreditoAtivo, SeveralEstablishments) {
    TResultado r = Rodar({}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas esperado = {"10:Filial: LOJA 1", "10:"};
    esperado.insert(esperado.end(), kEstab1.begin(), kEstab1.end());
    for (const char* s : {"10:Filial: LOJA 2", "10:",
                          "8:10|NF|000100|01/12/2024|A2|48.000,00|1|999,00|1,00|46|46.000,00|1.000,00",
                          "9:*** Total da regra para 48 meses |48.000,00|1|999,00|1,00|46|46.000,00|1.000,00", "10:",
                          "11:*** Total do estabelecimento |48.000,00|1|999,00|1,00|46|46.000,00|1.000,00", "10:"})
        esperado.push_back(s);
    EXPECT_EQ(Linhas(r), esperado);
}

TEST_F(ConferenciaCreditoAtivo, StartAfterEndIsRefused) {
    TResultado r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
}

// Only the keys asked for; when all of them are out (the asset sold in the
// year), no rule's group, the establishment's total at zero.
TEST_F(ConferenciaCreditoAtivo, AssetKeysGiven) {
    struct TCaso {
        const char* chaves;
        TLinhas esperado;
    };
    const TCaso casos[] = {
        {"70",
         {"8:70|NF|000100|10/12/2024|G|2.400,00|1|45,00|5,00|46|2.300,00|50,00",
          "9:*** Total da regra para 48 meses |2.400,00|1|45,00|5,00|46|2.300,00|50,00", "10:",
          "11:*** Total do estabelecimento |2.400,00|1|45,00|5,00|46|2.300,00|50,00", "10:"}},
        {"30", {"11:*** Total do estabelecimento |0,00|0|0,00|0,00|0|0,00|0,00", "10:"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.chaves);
        TResultado r = Rodar({{"pChaveBem", c.chaves}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
    }
}
