// The model C sheet of 2025 on a small CIAP control worked out by hand:
// assets of rules 1/48 and 1/60 credited in January to April, one with two
// credit rows in March, one sold before the year and one sold and one lost
// in it, one without any credit of the year.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::BandasDe;
using nrwteste::BandasImpressas;
using nrwteste::Sequencia;
using nrwteste::TBemCiap;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

const std::vector<std::string> kVarsBem = {"RCodigo", "RData", "RNotaFiscal", "RDescricao", "REntrada", "RSaida",
                                           "RSaldoAcumulado"};
const std::vector<std::string> kVarsApuracao = {"RMes",           "RTributadas",   "RTotalSaidas", "RCoeficiente",
                                                "RSaldoAcumulado", "RFracaoMensal", "RCredito"};

class FichaModeloC : public ::testing::Test {
protected:
    THostTeste host{"frAssetCreditSheetC"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "SP", 1, "123.456.789-09");
        b.Estab(1, 3, "Filial sem bens");
        b.Sql("UPDATE ESTAB SET INSCRESTAD = '110.042.490.114', NOMEESTABCOMPLETO = 'Empresa Um - Matriz' "
              "WHERE CODIGOESTAB = 1");
        Bem({.Chave = 1, .Descr = "Empilhadeira", .Entrada = "2024-11-05", .Credito = 4800});
        Credito(1, 1, "2025-01-31", 100000, 20000, 0.8, 80);
        Credito(1, 2, "2025-02-28", 50000, 0, 1, 100);
        // Two credit rows in March (a correction): one group, its base once.
        Credito(1, 3, "2025-03-31", 30000, 10000, 0.66666667, 66.67);
        Credito(1, 4, "2025-03-31", 30000, 10000, 0.66666667, 10);
        // The base of an indexed credit is the indexed value; rule 1 is 1/60.
        Bem({.Chave = 2, .Descr = "Balcão", .Entrada = "2025-01-10", .Credito = 2400, .CreditoInd = 3000, .Regra = 1});
        Credito(2, 1, "2025-01-31", 100000, 20000, 0.8, 40);
        Credito(2, 2, "2025-02-28", 50000, 0, 1, 50);
        // Shares January 1/48 with asset 1, whose exits and coefficient stay.
        Bem({.Chave = 3, .Descr = "Compressor", .Entrada = "2024-06-10", .Credito = 1200});
        Credito(3, 8, "2025-01-31", 90000, 9000, 0.9, 22.5);
        // Rule 7 prints 1/48 here; April has no exits.
        Bem({.Chave = 4, .Descr = "Prateleira", .Entrada = "2025-04-02", .Credito = 960, .Regra = 7});
        Credito(4, 1, "2025-04-30", 0, 0, 0, 0);
        // Sold before the year: neither listed nor summed.
        Bem({.Chave = 5, .Descr = "Vendido antes", .Entrada = "2023-01-10", .Credito = 999, .TipoVenda = 1,
             .Venda = "2024-12-10", .NumeroNFVenda = 555});
        Credito(5, 25, "2025-01-31", 100000, 20000, 0.8, 999);
        Bem({.Chave = 6, .Descr = "Gerador", .Entrada = "2024-12-01", .Credito = 480, .TipoVenda = 2,
             .Venda = "2025-03-20"});
        Credito(6, 2, "2025-01-31", 100000, 20000, 0.8, 8);
        Credito(6, 3, "2025-02-28", 50000, 0, 1, 10);
        Bem({.Chave = 7, .Descr = "Caminhão", .Entrada = "2024-03-01", .Credito = 9600, .TipoVenda = 1,
             .Venda = "2025-02-15", .NumeroNFVenda = 777});
        // Outside the sheet: credited to the end before the year, and entered after it.
        Bem({.Chave = 8, .Descr = "Antigo", .Entrada = "2020-01-10", .Limite = "2024-12-31"});
        Bem({.Chave = 9, .Descr = "Futuro", .Entrada = "2026-01-10"});
        // The other establishment's asset.
        Bem({.Estab = 2, .Chave = 1, .Descr = "Computador", .Entrada = "2025-05-05", .Credito = 4800});
        Credito(1, 1, "2025-05-31", 10000, 0, 1, 100, 2);
    }

    void Bem(TBemCiap bem) { nrwteste::Bem(host.Banco(), bem); }
    void Credito(long long chave, int seq, const std::string& data, double vendas, double isentas, double fator,
                 double valor, int estab = 1) {
        nrwteste::Credito(host.Banco(), estab, chave, seq, data, vendas, isentas, fator, valor);
    }
    TResultado Rodar(const std::string& estabs = "1", const TParams& extra = {}) {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}, {"ReportFor", "1"}}, extra),
            "1", estabs);
    }
};


TEST_F(FichaModeloC, AssetsAndTheAppropriationTableOfTheYear) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasDe(r, 9, kVarsBem),
              (std::vector<std::string>{
                  "1|05/11/2024|100|Empilhadeira|4.800,00|256,67|4.543,33",
                  "2|10/01/2025|100|Balcão|2.400,00|90,00|2.310,00",
                  "3|10/06/2024|100|Compressor|1.200,00|22,50|1.177,50",
                  "4|02/04/2025|100|Prateleira|960,00|0,00|960,00",
                  "6|01/12/2024|100|Gerador|480,00|18,00|462,00",
                  "|20/03/2025||Obs.: Este bem foi perdido.|||",
                  "7|01/03/2024|100|Caminhão|9.600,00|0,00|9.600,00",
                  "|15/02/2025|777|Obs.: Este bem foi vendido.|||",
              }));
    // January 1/48 keeps asset 1's exits and coefficient and sums the
    // balances (base less the month's credit) and credits of assets 1, 3
    // and 6; March counts asset 1's base once for its two rows.
    EXPECT_EQ(BandasDe(r, 12, kVarsApuracao),
              (std::vector<std::string>{
                  "Janeiro/2025|80.000,00|100.000,00|0,80000000|6.369,50|1/48|110,50",
                  "Janeiro/2025|80.000,00|100.000,00|0,80000000|2.960,00|1/60|40,00",
                  "Feveiro/2025|50.000,00|50.000,00|1,00000000|5.170,00|1/48|110,00",
                  "Feveiro/2025|50.000,00|50.000,00|1,00000000|2.950,00|1/60|50,00",
                  "Março/2025|40.000,00|60.000,00|0,66666667|4.723,33|1/48|76,67",
                  "Abril/2025|0,00|0,00|0,00000000|960,00|1/48|0,00",
              }));
    const auto seq = BandasImpressas(r, {});
    EXPECT_EQ(std::vector<std::string>(seq.begin(), seq.begin() + 2), (std::vector<std::string>{"8", "15"}));
    const auto ident = BandasImpressas(r, {"pAno", "pInscrEstad", "pInscrFederal"});
    EXPECT_EQ(ident.front(), "8:110.042.490.114|12.345.678/0001-90");
    EXPECT_EQ(r.Bandas().front()->Var("pAno"), "2025");
    EXPECT_EQ(seq.back(), "13");
}

TEST_F(FichaModeloC, FractionOfEachRule) {
    host.Banco().Sql("DELETE FROM LCTOBEMCREDITO; DELETE FROM LCTOBEM");
    const std::pair<int, const char*> regras[] = {{1, "1/60"}, {2, "1/48"}, {3, "1/12"}, {4, "1/36"},
                                                  {5, "1/42"}, {6, "1/48"}, {7, "1/48"}, {0, "1/48"}, {99, "1/48"}};
    int mes = 1;
    for (const auto& [regra, fracao] : regras) {
        Bem({.Chave = 100 + regra, .Entrada = "2025-01-01", .Regra = regra});
        Credito(100 + regra, 1, "2025-" + std::string(mes < 10 ? "0" : "") + std::to_string(mes) + "-28", 10, 0, 1, 1);
        ++mes;
    }
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto linhas = BandasDe(r, 12, {"RFracaoMensal"});
    ASSERT_EQ(linhas.size(), std::size(regras));
    for (std::size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], regras[i].second) << regras[i].first;
}

// Each establishment on a sheet of its own numbered from 1; the one without
// assets prints nothing.
TEST_F(FichaModeloC, EachEstablishmentOnItsOwnSheet) {
    TResultado r = Rodar("1..3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> idents;
    for (const auto* b : r.Bandas())
        if (b->banda == 8) idents.push_back(std::to_string(b->pagina) + "/" + std::to_string(b->numeroPagina) + ":" +
                                            b->Var("pInscrFederal") + "|" + b->Texto("etiRazaoSocial"));
    EXPECT_EQ(idents, (std::vector<std::string>{"1/1:12.345.678/0001-90|Empresa Um - Matriz",
                                                "2/1:123.456.789-09|Filial"}));
    EXPECT_EQ(BandasDe(r, 12, {"RMes", "RSaldoAcumulado", "RCredito"}).back(), "Maio/2025|4.700,00|100,00");
    EXPECT_EQ(r.Trace().Paginas(), 2);
}

TEST_F(FichaModeloC, ADateThatIsNoneEndsTheRun) {
    TResultado r = Rodar("1", {{"pDataFinal", "31/13/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.ClasseErro(), "EConvertError");
    EXPECT_EQ(r.Erro(), "'31/13/2025' não é uma data válida");
    EXPECT_TRUE(r.Bandas().empty());
}


// Long lists break with their closing line and repeat their column header
// under the page header; a break of the monthly table closes with band 13
// in the graphic model and band 10 in the text one.
TEST_F(FichaModeloC, PageBreaksOfTheListAndOfTheTable) {
    for (int k = 0; k < 90; ++k) Bem({.Chave = 200 + k, .Entrada = "2021-01-05", .Credito = 6000, .Regra = 1});
    for (int m = 0; m < 60; ++m) {
        const std::string dia = std::to_string(2021 + m / 12) + "-" + (m % 12 < 9 ? "0" : "") +
                                std::to_string(m % 12 + 1) + "-28";
        Credito(200, m + 1, dia, 1000, 100, 0.9, 90);
        Credito(201, m + 1, dia, 1000, 100, 0.9, 90);
    }
    host.Banco().Sql("UPDATE LCTOBEM SET REGRACALCULO = 2 WHERE CHAVELCTOBEM = 201");
    for (const char* modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        TResultado r = Rodar("1", {{"pDataInicial", "01/01/2021"}, {"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto seq = Sequencia(r);
        int quebrasLista = 0, quebrasTabela = 0;
        for (std::size_t i = 1; i < seq.size(); ++i) {
            if (seq[i].first == seq[i - 1].first) continue;
            ASSERT_EQ(seq[i].second, 1);
            ASSERT_LT(i + 2, seq.size());
            const int antes = seq[i - 1].second, cabecalho = seq[i + 1].second, linha = seq[i + 2].second;
            if (linha == 9) {
                ++quebrasLista;
                EXPECT_EQ(antes, 10);
                EXPECT_EQ(cabecalho, 15);
            } else {
                ++quebrasTabela;
                EXPECT_EQ(antes, std::string(modelo) == "1" ? 13 : 10);
                EXPECT_EQ(cabecalho, 11);
                EXPECT_EQ(linha, 12);
            }
        }
        EXPECT_GE(quebrasLista, 1);
        EXPECT_GE(quebrasTabela, 1);
        EXPECT_EQ(std::count(seq.begin(), seq.end(), std::pair<int, int>{seq.back().first, 13}), 1);
        EXPECT_EQ(BandasDe(r, 12, {"RMes"}).size(), 120u);
    }
}

}  // namespace
