// The SE statement: the skeleton's shared behaviour, then its five blocks in
// order, the totals it adds up itself, the zero lines its provider leaves
// out on request, the bold heading lines, page ends inside a block, and the
// demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "EsqueletoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A line of a quadro (cdsDebitosImposto, cdsDebitosImpostoDet, ...) of company 1.
void Quadro(TBancoTemporario& b, const std::string& tabela, int ordem, const std::string& seq, int codigo,
            const std::string& descricao, double valor, int tiporeg = 0, int estab = 1,
            const std::string& periodo = "2025-03-01", int empresa = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSSE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, ORDEM, SEQ, "
          "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALOR, TIPOREG) VALUES (:e, :s, :p, :t, :o, :q, :c, :d, :v, :r)",
          {empresa, estab, periodo, tabela, ordem, seq, codigo, descricao, valor, tiporeg});
}

// The amounts of a line by CFOP: accounting value, base, tax, exempt,
// other, retained base, retained tax, difference of rate.
using TValores = std::array<double, 8>;

void Cfop(TBancoTemporario& b, const std::string& tabela, int seq, const std::string& cfop, const TValores& v,
          int estab = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSSE_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, DESCRCFOP, "
          "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTASNTRIBUTADAS, OUTRAS, BASECALCULORETIDOS, IMPOSTOSRETIDOS, "
          "VALORCOMPL) VALUES (1, :s, '2025-03-01', :t, :q, :c, :d, :v1, :v2, :v3, :v4, :v5, :v6, :v7, :v8)",
          {estab, tabela, seq, cfop, "Operação " + cfop, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
}

const TCasoEsqueleto kSE{
    "frIcmsStatementSE",
    "TnFisDPGerarICMSSE",
    "cdsSaldoDet",
    [](TBancoTemporario& b, int empresa, int estab) {
        Quadro(b, "cdsSaldo", 1, "011", 11, "Saldo devedor", 10, 0, estab, "2025-03-01", empresa);
    },
    17,
    {},
    [](TBancoTemporario& b) {
        Quadro(b, "cdsDebitosImposto", 1, "000", 0, "DÉBITOS", 0, 1);
        Quadro(b, "cdsDebitosImposto", 2, "002", 2, "Outros débitos", 0);
        Quadro(b, "cdsDebitosImposto", 3, "001", 1, "Por saídas", 10);
    },
    {"pDescricao", "pValor"},
    {"17:DÉBITOS|0,00", "17:Outros débitos|0,00", "17:Por saídas|10,00"},
    {"17:DÉBITOS|0,00", "17:Por saídas|10,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Cfop(b, "Entradas", i, std::to_string(1100 + i), {1, 1, 1, 0, 0, 0, 0, 0});
    },
    // The entries' column header opens the new page, the title does not.
    {14, 15},
    // A change of company forces no page end.
    false,
};

INSTANTIATE_TEST_SUITE_P(SE, EsqueletoDeclaracao, ::testing::Values(kSE),
                         [](const auto&) { return std::string("SE"); });

class DeclaracaoSE : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementSE"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const char* omitir = "0", const std::string& estab = "1", const char* data = "01/03/2025") {
        return host.Executar({{"pDataInicial", data}, {"pOmitirValorZerado", omitir}}, "1", estab);
    }
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        auto b = BandasImpressas(r,
                                 {"pTexto", "pCFOP", "pValorContabil", "pBaseCalculo", "pImpostoDebCred", "pIsentas",
                                  "pOutras", "pBaseCalculoRetidos", "pImpostosRetidos", "pDifAliquota", "pSequencia",
                                  "pDescricao", "pValor"},
                                 comPagina);
        b.erase(std::remove_if(b.begin(), b.end(), [](const std::string& s) { return s == "9" || s.ends_with("/9"); }),
                b.end());
        return b;
    }
    static std::vector<bool> Negrito(const TResultado& r, const std::string& texto) {
        return nrwteste::NegritoCadaVez(r, texto);
    }
    void Quadros() {
        auto& b = host.Banco();
        Quadro(b, "cdsDebitosImposto", 1, "001", 1, "Por saídas", 150);
        Quadro(b, "cdsDebitosImpostoDet", 1, "001.1", 1, "Vendas", 150);
        Quadro(b, "cdsDebitosImposto", 2, "004", 4, "Total", 150, 1);
        Quadro(b, "cdsCreditosImposto", 1, "005", 5, "Por entradas", 40);
        Quadro(b, "cdsCreditosImpostoDet", 1, "005.1", 5, "Compras", 30);
        Quadro(b, "cdsCreditosImpostoDet", 2, "005.2", 5, "Fretes", 10);
        Quadro(b, "cdsSaldo", 1, "011", 11, "Saldo devedor", 110);
    }
};

// Every block with its title, spacer and column header; the totals of the
// CFOP blocks in bold; each summary line followed by its detail lines.
TEST_F(DeclaracaoSE, BlocksInOrderWithTotalsAndDetailLines) {
    auto& b = host.Banco();
    Cfop(b, "Entradas", 1, "1102", {100, 100, 12, 1, 2, 10, 1.5, 7});
    Cfop(b, "Entradas", 2, "2102", {0.1, 0.2, 0.3, 0, 0, 0, 0, 0.25});
    Cfop(b, "Saidas", 1, "5102", {300, 300, 54, 0, 0, 90, 17.1, 99});
    Quadros();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "10:Entradas", "11", "14",
                  "15:1102 - Operação 1102|100,00|100,00|12,00|1,00|2,00|10,00|1,50|7,00",
                  "15:2102 - Operação 2102|0,10|0,20|0,30|0,00|0,00|0,00|0,00|0,25",
                  "15:Total|100,10|100,20|12,30|1,00|2,00|10,00|1,50|7,25", "11",
                  // The exits have no difference of rate: a zero column, never
                  // the entries' figure, and their own VALORCOMPL is not read.
                  "10:Saídas", "11", "12", "13:5102 - Operação 5102|300,00|300,00|54,00|0,00|0,00|90,00|17,10|0,00",
                  "13:Total|300,00|300,00|54,00|0,00|0,00|90,00|17,10|0,00", "11",
                  "10:Débitos do Imposto", "11", "16", "17:001|Por saídas|150,00", "17:001.1|Vendas|150,00",
                  "17:004|Total|150,00", "11",
                  "10:Créditos do Imposto", "11", "16", "17:005|Por entradas|40,00", "17:005.1|Compras|30,00",
                  "17:005.2|Fretes|10,00", "11",
                  "10:Saldo", "11", "16", "17:011|Saldo devedor|110,00", "11"}));
    EXPECT_EQ(Negrito(r, "Total"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Negrito(r, "1102 - Operação 1102"), std::vector<bool>{false});
}

// A heading summary line prints bold; its detail lines and the next summary
// line plain; a summary line whose operation has no detail prints alone.
TEST_F(DeclaracaoSE, AHeadingLinePrintsBoldAndWhatFollowsPlain) {
    auto& b = host.Banco();
    Quadro(b, "cdsSaldo", 1, "011", 11, "APURAÇÃO DO SALDO", 0, 1);
    Quadro(b, "cdsSaldoDet", 1, "011.1", 11, "Ajuste do saldo", 5);
    Quadro(b, "cdsSaldo", 2, "012", 12, "Saldo sem detalhe", 7);
    Quadro(b, "cdsSaldoDet", 2, "013.1", 13, "Detalhe de outra operação", 9);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"10:Saldo", "11", "16", "17:011|APURAÇÃO DO SALDO|0,00",
                                                   "17:011.1|Ajuste do saldo|5,00", "17:012|Saldo sem detalhe|7,00",
                                                   "11"}));
    EXPECT_EQ(Negrito(r, "APURAÇÃO DO SALDO"), std::vector<bool>{true});
    EXPECT_EQ(Negrito(r, "Ajuste do saldo"), std::vector<bool>{false});
    EXPECT_EQ(Negrito(r, "Saldo sem detalhe"), std::vector<bool>{false});
}

// With pOmitirValorZerado 1 the provider leaves the zero lines out (a
// heading line stays); the statement prints every line it gets, and the
// totals sum exactly the lines printed.
TEST_F(DeclaracaoSE, ZeroLinesLeftOutByTheProviderAndTotalsOfThePrintedLines) {
    auto& b = host.Banco();
    Cfop(b, "Entradas", 1, "1102", {10, 10, 1.2, 0, 0, 0, 0, 0});
    Cfop(b, "Entradas", 2, "1403", {0, 0, 0, 0, 0, 0, 0, 0});
    Cfop(b, "Entradas", 3, "2102", {0, 0, 0, 0, 0, 0, 0, 0.35});
    Cfop(b, "Saidas", 1, "5102", {0, 0, 0, 0, 0, 0, 0, 0});
    Quadro(b, "cdsDebitosImposto", 1, "000", 0, "DÉBITOS", 0, 1);
    Quadro(b, "cdsDebitosImposto", 2, "001", 1, "Por saídas", 0);
    Quadro(b, "cdsDebitosImpostoDet", 1, "001.1", 1, "Vendas", 0);
    Quadro(b, "cdsCreditosImposto", 1, "005", 5, "Por entradas", 1.2);
    Quadro(b, "cdsCreditosImpostoDet", 1, "005.1", 5, "Compras", 1.2);
    Quadro(b, "cdsCreditosImpostoDet", 2, "005.2", 5, "Devoluções", 0);
    Quadro(b, "cdsSaldo", 1, "014", 14, "Saldo credor", 0);
    {
        auto r = Rodar("0");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = Bandas(r);
        for (const char* linha : {"15:1403 - Operação 1403|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00",
                                  "15:Total|10,00|10,00|1,20|0,00|0,00|0,00|0,00|0,35", "10:Saídas",
                                  "17:001.1|Vendas|0,00", "17:005.2|Devoluções|0,00", "10:Saldo"})
            EXPECT_NE(std::find(bandas.begin(), bandas.end(), linha), bandas.end()) << linha;
    }
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // No exits and no balance block at all: the provider left all their lines out.
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "10:Entradas", "11", "14", "15:1102 - Operação 1102|10,00|10,00|1,20|0,00|0,00|0,00|0,00|0,00",
                             "15:2102 - Operação 2102|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,35",
                             "15:Total|10,00|10,00|1,20|0,00|0,00|0,00|0,00|0,35", "11",
                             "10:Débitos do Imposto", "11", "16", "17:000|DÉBITOS|0,00", "11",
                             "10:Créditos do Imposto", "11", "16", "17:005|Por entradas|1,20",
                             "17:005.1|Compras|1,20", "11"}));
}

// Lines that no longer fit start a new page under the block's column header,
// never its title; the total line too; the next establishment's totals are
// its own.
TEST_F(DeclaracaoSE, LongBlocksOverPagesAndTheTotalsOfEachEstablishment) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial");
    for (int i = 1; i <= 100; ++i) Cfop(b, "Saidas", i, std::to_string(5100 + i), {1, 0, 0, 0, 0, 0, 0, 0});
    Quadro(b, "cdsDebitosImposto", 1, "001", 1, "Por saídas", 80);
    for (int i = 1; i <= 80; ++i) Quadro(b, "cdsDebitosImpostoDet", i, "001." + std::to_string(i), 1, "Nota", 1);
    Cfop(b, "Saidas", 1, "5102", {2.5, 0, 0, 0, 0, 0, 0, 0}, 2);
    auto r = Rodar("0", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> inicios, totais;
    int pagina = 0;
    for (const auto* item : r.Bandas()) {
        if (item->banda == 1 || item->banda == 9) continue;
        if (item->pagina != pagina) {
            pagina = item->pagina;
            inicios.push_back(std::to_string(item->banda));
        }
        if (item->Var("pCFOP") == "Total") totais.push_back(item->Var("pValorContabil"));
    }
    ASSERT_GE(inicios.size(), 3u);
    EXPECT_EQ(inicios[0], "10");
    for (std::size_t i = 1; i < inicios.size(); ++i) EXPECT_TRUE(inicios[i] == "12" || inicios[i] == "16") << i;
    EXPECT_EQ(std::count(inicios.begin(), inicios.end(), "16"), 1);
    // The second establishment runs on after the first, without a page end.
    EXPECT_EQ(totais, (std::vector<std::string>{"100,00", "2,50"}));
    const auto bandas = Bandas(r);
    EXPECT_EQ(std::count(bandas.begin(), bandas.end(), "10:Saídas"), 2);
}

// The statement asks for the month of the day given.
TEST_F(DeclaracaoSE, AnyDayOfTheMonthPrintsThatMonth) {
    Quadro(host.Banco(), "cdsSaldo", 1, "011", 11, "Saldo devedor", 110);
    Quadro(host.Banco(), "cdsSaldo", 1, "011", 11, "Saldo de abril", 99, 0, 1, "2025-04-01");
    auto r = Rodar("0", "1", "15/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"10:Saldo", "11", "16", "17:011|Saldo devedor|110,00", "11"}));
}

// The demo company's SE branch, through the host: every block prints in March.
TEST(DeclaracaoSEDemo, EveryBlockPrintsInMarch) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementSE", "11", "01/03/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t : {"Entradas", "1102 - Compra para comercialização", "Saídas", "2.766,60", "Débitos do Imposto",
                          "Vendas de mercadorias", "Créditos do Imposto", "Compras de mercadorias", "Saldo devedor"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
}

}  // namespace
