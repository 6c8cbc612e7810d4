// The check of 2025's asset credit postings on a small CIAP control: assets
// of several rules with credit rows before and in the year, one sold in it,
// one lost before it, a component of an asset, one entered after the year,
// and an asset of the same key in another establishment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::TBemCiap;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

using TLinhas = std::vector<std::string>;

const TLinhas kVars = {"R1",           "RChaveLctoBem", "RDescrBem",          "RDataLctoFis",      "RValorCreditoICMS",
                       "pFormula",     "pSaldoAnterior", "RDataVenda",        "RSeq",              "RDataApuracao",
                       "RValorCredito", "pCredito",      "pTotalValor",       "pTotalCredito"};

class ConferenciaCiap : public ::testing::Test {
protected:
    THostTeste host{"frAssetCreditCheck"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresaCiap(b);
        Bem({.Chave = 10, .Descr = "A", .Entrada = "2024-11-05", .Credito = 4800});
        Credito(10, 1, "2024-11-30", 80);
        Credito(10, 2, "2024-12-31", 90);
        Credito(10, 3, "2025-01-31", 100);
        Credito(10, 4, "2025-02-28", 110);
        Bem({.Chave = 20, .Descr = "B", .Entrada = "2025-03-01", .Credito = 1200, .Regra = 6});
        Credito(20, 1, "2025-03-31", 40);
        Credito(20, 2, "2025-04-30", 50);
        Bem({.Chave = 30, .Descr = "C", .Entrada = "2023-01-10", .Credito = 2400, .Regra = 7, .TipoVenda = 1,
             .Venda = "2025-06-15"});
        Credito(30, 24, "2024-12-31", 50);
        Credito(30, 25, "2025-01-31", 50);
        Bem({.Chave = 40, .Descr = "D", .Entrada = "2022-01-10", .Credito = 960, .TipoVenda = 2, .Venda = "2024-08-10"});
        Credito(40, 31, "2024-07-31", 60);
        Bem({.Chave = 50, .Descr = "E", .Entrada = "2025-02-01", .Credito = 300, .Identificacao = 2});
        Credito(50, 1, "2025-02-28", 6.25);
        Bem({.Chave = 60, .Descr = "F", .Entrada = "2026-01-05"});
        // The same key in establishment 2, with a balance of its own.
        Bem({.Estab = 2, .Chave = 10, .Descr = "A2", .Entrada = "2024-12-01", .Credito = 48000});
        Credito(10, 1, "2024-12-31", 999, 2);
        Credito(10, 2, "2025-01-31", 1000, 2);
    }

    void Bem(TBemCiap bem) { nrwteste::Bem(host.Banco(), bem); }
    void Credito(long long chave, int seq, const std::string& data, double valor, int estab = 1) {
        nrwteste::Credito(host.Banco(), estab, chave, seq, data, 100000, 20000, 0.8, valor);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"},
                                                {"pTipoSituacao", "1"}},
                                               extra),
                             "1", estabs);
    }
};

// The bands of the assets, their credit rows and the totals.
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto& s : BandasImpressas(r, kVars))
        if (s != "10" && s != "12" && s != "13") out.push_back(s);
    return out;
}

TEST_F(ConferenciaCiap, AssetsWithTheirCreditsAndTheBalances) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "9:10|A|05/11/2024|4.800,00|1/48|170,00|",
                             "8:00003|31/01/2025|100,00|270,00",
                             "8:00004|28/02/2025|110,00|380,00",
                             "9:20|B|01/03/2025|1.200,00|1/24|0,00|",
                             "8:00001|31/03/2025|40,00|40,00",
                             "8:00002|30/04/2025|50,00|90,00",
                             "9:30|C|10/01/2023|2.400,00|1/30|50,00|15/06/2025",
                             "8:00025|31/01/2025|50,00|100,00",
                             "9:40|D|10/01/2022|960,00|1/48|60,00|10/08/2024",
                             "9:50|E|01/02/2025|300,00|1/48|0,00|",
                             "8:00001|28/02/2025|6,25|6,25",
                             "14:356,25|636,25",
                         }));
    // The sale date's caption only beside a sold or lost asset.
    TLinhas legenda;
    for (const auto* b : r.Bandas())
        if (b->banda == 9) legenda.push_back(b->Var("RChaveLctoBem") + (b->TemTexto("etiDataVenda") ? "+" : "-"));
    EXPECT_EQ(legenda, (TLinhas{"10-", "20-", "30+", "40+", "50-"}));
    const auto& c = r.Bandas();
    for (const auto* b : c)
        if (b->banda == 8) {
            EXPECT_EQ(b->Var("RValorTotalVendas"), "100.000,00");
            EXPECT_EQ(b->Var("RValorTotalIsentas"), "20.000,00");
            EXPECT_EQ(b->Var("RFatorCalculo"), "0,80000000");
        }
    EXPECT_EQ(r.Rep().ReportOptionBits, 176);
}

// Which assets each situation lists; from the first credit in situation 3,
// where the rows before the year are those of the previous balance: the
// balance runs through them from nothing, and the total counts them once.
TEST_F(ConferenciaCiap, TheAssetsOfEachSituation) {
    struct Caso {
        const char* situacao;
        TLinhas linhas;
    } casos[] = {
        {"2",
         {"9:10|A|05/11/2024|4.800,00|1/48|170,00|", "8:00003|31/01/2025|100,00|270,00", "8:00004|28/02/2025|110,00|380,00",
          "9:20|B|01/03/2025|1.200,00|1/24|0,00|", "8:00001|31/03/2025|40,00|40,00", "8:00002|30/04/2025|50,00|90,00",
          "9:50|E|01/02/2025|300,00|1/48|0,00|", "8:00001|28/02/2025|6,25|6,25", "14:306,25|476,25"}},
        {"0",
         {"9:30|C|10/01/2023|2.400,00|1/30|50,00|15/06/2025", "8:00025|31/01/2025|50,00|100,00", "14:50,00|100,00"}},
        {"3",
         {"9:30|C|10/01/2023|2.400,00|1/30|50,00|15/06/2025", "8:00024|31/12/2024|50,00|50,00",
          "8:00025|31/01/2025|50,00|100,00", "14:100,00|100,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        TResultado r = Rodar({{"pTipoSituacao", c.situacao}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
    }
}

TEST_F(ConferenciaCiap, AssetKeysChosenByListOrInterval) {
    TResultado r = Rodar({{"pChaveLctoBem", "20; 30..40"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas chaves;
    for (const auto* b : r.Bandas())
        if (b->banda == 9) chaves.push_back(b->Var("RChaveLctoBem"));
    EXPECT_EQ(chaves, (TLinhas{"20", "30", "40"}));
    // Only keys reach the query.
    r = Rodar({{"pChaveLctoBem", "20) or (1=1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Lista de códigos inválida: '20) or (1=1'. Informe códigos numéricos separados por ';' ou "
                        "intervalos como 1..5.");
    EXPECT_TRUE(r.Bandas().empty());
}

// The previous balance is the asset's own, whatever its key: 0, or keys
// beyond what a double tells apart.
TEST_F(ConferenciaCiap, ThePreviousBalanceIsTheAssetsOwn) {
    host.Banco().Sql("DELETE FROM LCTOBEMCREDITO; DELETE FROM LCTOBEM");
    Bem({.Chave = 0, .Descr = "Chave zero", .Entrada = "2024-01-01"});
    Credito(0, 1, "2024-06-30", 5);
    Bem({.Chave = 10, .Descr = "Outro", .Entrada = "2024-01-01"});
    Credito(10, 1, "2024-06-30", 280);
    Bem({.Chave = 9007199254740992, .Descr = "Grande", .Entrada = "2024-01-01"});
    Credito(9007199254740992, 1, "2024-06-30", 9);
    Bem({.Chave = 9007199254740993, .Descr = "Grande mais um", .Entrada = "2024-01-01"});
    Credito(9007199254740993, 1, "2024-06-30", 7);
    Credito(9007199254740993, 2, "2025-01-31", 8);
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"9:0|Chave zero|01/01/2024|4.800,00|1/48|5,00|",
                                  "9:10|Outro|01/01/2024|4.800,00|1/48|280,00|",
                                  "9:9007199254740992|Grande|01/01/2024|4.800,00|1/48|9,00|",
                                  "9:9007199254740993|Grande mais um|01/01/2024|4.800,00|1/48|7,00|",
                                  "8:00002|31/01/2025|8,00|15,00", "14:8,00|309,00"}));
    r = Rodar({{"pChaveLctoBem", "9007199254740993"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r).front(), "9:9007199254740993|Grande mais um|01/01/2024|4.800,00|1/48|7,00|");
}

TEST_F(ConferenciaCiap, ARuleOutsideTheControlIsRefused) {
    host.Banco().Sql("UPDATE LCTOBEM SET REGRACALCULO = 9 WHERE CHAVELCTOBEM = 30");
    TResultado r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "O bem 30 (C) do estabelecimento 0001 tem a regra de cálculo 9, que não é uma regra do CIAP "
                        "(1 a 7). Corrija o cadastro do bem e emita a conferência novamente.");
}

// A component is left out where the establishment keeps the CIAP control
// and its option credits no components.
TEST_F(ConferenciaCiap, ComponentsByTheCiapOption) {
    struct Caso {
        bool opcao, controla, componentes, listado;
    } casos[] = {{false, false, false, true}, {true, true, false, false}, {true, true, true, true},
                 {true, false, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.controla) + std::to_string(c.componentes));
        host.Banco().Sql("DELETE FROM OPCAOCIAP");
        if (c.opcao) nrwteste::OpcaoCiap(host.Banco(), 1, c.controla, c.componentes);
        TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        bool listado = false;
        for (const auto* b : r.Bandas()) listado = listado || (b->banda == 9 && b->Var("RChaveLctoBem") == "50");
        EXPECT_EQ(listado, c.listado);
    }
}

// Several establishments: a title line each (a blank one before all but the
// first), each with its own balances; one code alone prints no title, and an
// establishment without assets prints nothing.
TEST_F(ConferenciaCiap, SeveralEstablishments) {
    TResultado r = Rodar({}, "1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas linhas = Linhas(r);
    TLinhas titulos, estab2;
    bool em2 = false;
    for (const auto& s : linhas) {
        if (s.rfind("17", 0) == 0) titulos.push_back(s);
        if (s == "17:Filial: LOJA 2|") em2 = true;
        else if (em2) estab2.push_back(s);
    }
    EXPECT_EQ(titulos, (TLinhas{"17:Filial: LOJA 1|", "17:|", "17:Filial: LOJA 2|"}));
    EXPECT_EQ(estab2, (TLinhas{"9:10|A2|01/12/2024|48.000,00|1/48|999,00|", "8:00002|31/01/2025|1.000,00|1.999,00",
                               "14:1.000,00|1.999,00"}));
    EXPECT_EQ(linhas[1], "9:10|A|05/11/2024|4.800,00|1/48|170,00|");

    r = Rodar({}, "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r).front(), "9:10|A2|01/12/2024|48.000,00|1/48|999,00|");
}

TEST_F(ConferenciaCiap, DatesCheckedInOrder) {
    const std::pair<TParams, const char*> casos[] = {
        {{{"pDataInicial", ""}, {"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "xx"}}, "Data inicial inválida."},
        {{{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/01/2025"}}, "Data inicial não pode ser maior que data final."},
    };
    for (const auto& [params, mensagem] : casos) {
        SCOPED_TRACE(mensagem);
        TResultado r = Rodar(params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), mensagem);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// Each page opens with the header, its band, the column header and the
// separator: after the first page, the header's own.
TEST_F(ConferenciaCiap, EveryPageOpensWithTheColumnHeader) {
    for (int m = 0; m < 60; ++m) {
        const std::string dia =
            std::to_string(2021 + m / 12) + "-" + (m % 12 < 9 ? "0" : "") + std::to_string(m % 12 + 1) + "-28";
        Credito(70, 2 * m + 1, dia, 10);
        Credito(70, 2 * m + 2, dia, 1);
    }
    Bem({.Chave = 70, .Descr = "G", .Entrada = "2021-01-05"});
    TResultado r = Rodar({{"pDataInicial", "01/01/2021"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto& bandas = r.Bandas();
    ASSERT_GE(bandas.back()->pagina, 2);
    int paginas = 0;
    for (std::size_t i = 0; i < bandas.size(); ++i) {
        if (i > 0 && bandas[i]->pagina == bandas[i - 1]->pagina) continue;
        ++paginas;
        ASSERT_LT(i + 4, bandas.size());
        EXPECT_EQ(bandas[i]->banda, 1);
        EXPECT_EQ(bandas[i + 1]->banda, 12);
        EXPECT_EQ(bandas[i + 2]->banda, 13);
        EXPECT_EQ(bandas[i + 3]->banda, 10);
        // On the first page that is the first asset's separator alone.
        if (bandas[i]->pagina == 1) {
            EXPECT_EQ(bandas[i + 4]->banda, 9);
        }
    }
    EXPECT_EQ(paginas, bandas.back()->pagina);
}

}  // namespace
