// Other values by product on a small March of two establishments: the
// Matriz's sales (one cancelled, one item without other values) and its
// purchase, the Filial's sale; quantities with two decimals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "testing/ListagemTeste.h"

using nrwteste::Listado;
using nrwteste::TParams;

namespace {

const std::vector<nrwteste::TItemLancado> kItens = {
    {"SAI", 1, 1, 10, "2025-03-05", 0, 1, 1, 5102, 2, 100, 10, 0, 5, 0, 0},
    {"SAI", 1, 1, 10, "2025-03-05", 0, 2, 2, 5102, 1, 50, 0, 0, 0, 0, 0},
    {"SAI", 1, 2, 11, "2025-03-10", 0, 1, 1, 6102, 3, 300, 0, 4, 0, 6, 0},
    {"SAI", 1, 3, 12, "2025-03-12", 1, 1, 1, 5102, 9, 900, 90, 0, 0, 0, 0},
    {"ENT", 1, 1, 500, "2025-03-02", 0, 1, 2, 1102, 10, 200, 0, 0, 20, 0, 2},
    {"SAI", 2, 4, 20, "2025-03-15", 0, 1, 2, 5102, 5, 250, 25, 0, 0, 0, 0},
    {"SAI", 1, 5, 13, "2025-04-02", 0, 1, 3, 5102, 1, 80, 8, 0, 0, 0, 0},
};

class TOutros {
public:
    nrwteste::THostTeste host{"frOtherChargesByProduct"};
    TOutros() {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "SC", 2, "12.345.678/0002-70");
        for (int e : {1, 2})
            b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
                  "(1, :e, 1102, 'Compra'), (1, :e, 5102, 'Venda'), (1, :e, 6102, 'Venda interestadual')",
                  {e});
        b.Sql("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, CODIGONCM) VALUES "
              "(1, 1, 'Panela', '7615.10.00'), (1, 2, 'Talher', '8215.20.00'), (1, 3, 'Caneca', '6912''00');"
              "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) VALUES (1, 2)");
        nrwteste::LancarItens(b, kItens);
    }
    nrwteste::TResultado Rodar(const TParams& extra, const std::string& estab = "1;2") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}, extra), "1", estab);
    }
};

// The lines of the bands the listing prints (no column headers); a product
// line without its document's columns shows them empty.
std::vector<std::string> Linhas(const nrwteste::TResultado& r) {
    const std::string semDocumento = "12:  |  |  |  |  |  |  | ";
    std::vector<std::string> out;
    for (auto l : Listado(r)) {
        if (l.rfind("9:", 0) == 0) continue;
        if (l.rfind(semDocumento, 0) == 0) l = "12: " + l.substr(semDocumento.size());
        out.push_back(l);
    }
    return out;
}

const std::string kSep = "10: " + std::string(132, '_') + " |";

}  // namespace

TEST(OtherChargesByProduct, ListsEachEstablishmentByMovementWithItsClosingTables) {
    TOutros o;
    auto r = o.Rodar({{"pModelo", "2"}, {"pGerarTotalizacao", "1;2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string vazio = "10:  |";
    // Matriz: the purchase of Talher; the sales of Panela (the cancelled one
    // and the Talher without other values left out). Filial: its sale.
    EXPECT_EQ(Linhas(r),
              (std::vector<std::string>{
                  "10: - Entradas |", "12: 2 - Talher | 10,00 | 200,00 | 0,00 | 0,00 | 20,00 | 0,00 | 2,00 |", vazio,
                  "13: Total de Entradas do período de 01/03/2025 a 31/03/2025 | 10,00 | 200,00 | 0,00 | 0,00 | 20,00 | "
                  "0,00 | 2,00 |",
                  vazio, kSep, "13: 8215.20.00 | 10,00 | 200,00 | 0,00 | 0,00 | 20,00 | 0,00 | 2,00 |", kSep, vazio,
                  kSep, "13: 1.102 - Compra | 10,00 | 200,00 | 0,00 | 0,00 | 20,00 | 0,00 | 2,00 |", kSep, vazio,
                  "10: - Saídas |", "12: 1 - Panela | 5,00 | 400,00 | 10,00 | 4,00 | 5,00 | 6,00 | 0,00 |", vazio,
                  "13: Total de Saídas do período de 01/03/2025 a 31/03/2025 | 5,00 | 400,00 | 10,00 | 4,00 | 5,00 | "
                  "6,00 | 0,00 |",
                  vazio, kSep, "13: 7615.10.00 | 5,00 | 400,00 | 10,00 | 4,00 | 5,00 | 6,00 | 0,00 |", kSep, vazio,
                  kSep, "13: 5.102 - Venda | 2,00 | 100,00 | 10,00 | 0,00 | 5,00 | 0,00 | 0,00 |",
                  "13: 6.102 - Venda interestadual | 3,00 | 300,00 | 0,00 | 4,00 | 0,00 | 6,00 | 0,00 |", kSep, vazio,
                  "--", "progresso 1/2",
                  "10: - Saídas |", "12: 2 - Talher | 5,00 | 250,00 | 25,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio,
                  "13: Total de Saídas do período de 01/03/2025 a 31/03/2025 | 5,00 | 250,00 | 25,00 | 0,00 | 0,00 | "
                  "0,00 | 0,00 |",
                  vazio, kSep, "13: 8215.20.00 | 5,00 | 250,00 | 25,00 | 0,00 | 0,00 | 0,00 | 0,00 |", kSep, vazio,
                  kSep, "13: 5.102 - Venda | 5,00 | 250,00 | 25,00 | 0,00 | 0,00 | 0,00 | 0,00 |", kSep, vazio,
                  "progresso 2/2", "--"}));
    // Each establishment's pages name it.
    std::vector<std::string> estabs;
    for (const auto& it : r.Trace().Itens)
        if (it.tipo == TnrwTraceItem::Tipo::Banda && it.banda == 1)
            for (const auto& [objeto, texto] : it.textos)
                if (objeto == "etiEstab") estabs.push_back(texto);
    EXPECT_EQ(estabs, (std::vector<std::string>{"Estabelecimento: 0001 - Matriz", "Estabelecimento: 0002 - Filial"}));
}

TEST(OtherChargesByProduct, ItemModelBreaksByProductAndTheSwitchesChooseTheRows) {
    TOutros o;
    // Exits of the Matriz item by item, also those without other values, a
    // page per movement: the Panela's two items and its total, the Talher's.
    auto r = o.Rodar({{"pModelo", "1"}, {"pTipoMovimento", "2"}, {"pImpItemZerado", "1"}, {"pQuebraPorMovimento", "1"}},
                     "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string vazio = "10:  |";
    EXPECT_EQ(Linhas(r),
              (std::vector<std::string>{
                  "10: - Saídas |", "10: 1 - Panela |",
                  "12: 1 | 05/03/2025 | NF | 1 | 10 | 7 | 5.102 | 1 - Panela | 2,00 | 100,00 | 10,00 | 0,00 | 5,00 | "
                  "0,00 | 0,00 |",
                  "12: 2 | 10/03/2025 | NF | 1 | 11 | 7 | 6.102 | 1 - Panela | 3,00 | 300,00 | 0,00 | 4,00 | 0,00 | "
                  "6,00 | 0,00 |",
                  "13: Total Produto | 5,00 | 400,00 | 10,00 | 4,00 | 5,00 | 6,00 | 0,00 |", vazio, "10: 2 - Talher |",
                  "12: 1 | 05/03/2025 | NF | 1 | 10 | 7 | 5.102 | 2 - Talher | 1,00 | 50,00 | 0,00 | 0,00 | 0,00 | "
                  "0,00 | 0,00 |",
                  "13: Total Produto | 1,00 | 50,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 |", vazio, vazio,
                  "13: Total de Saídas do período de 01/03/2025 a 31/03/2025 | 6,00 | 450,00 | 10,00 | 4,00 | 5,00 | "
                  "6,00 | 0,00 |",
                  vazio, "--", "progresso 1/1"}));

    // Lists of products, classifications and CFOPs narrow the rows; a
    // classification is a bound value, never SQL: one with a quote finds
    // its product (April's Caneca), also beside another in a list and with
    // both movements (the markers of each).
    struct TCaso {
        TParams params;
        std::size_t linhas12;
    } casos[] = {{{{"pCodigoProduto", "2"}}, 2},
                 {{{"pClassifFiscal", "7615.10.00"}}, 1},
                 {{{"pCodigoCFOP", "6102"}}, 1},
                 {{{"pClassifFiscal", "x' or '1'='1"}}, 0},
                 {{{"pClassifFiscal", "6912'00"}, {"pDataFinal", "30/04/2025"}, {"pTipoMovimento", "2"}}, 1},
                 {{{"pClassifFiscal", "7615.10.00;6912'00"}, {"pDataFinal", "30/04/2025"}, {"pGerarTotalizacao", "1;2"}}, 2}};
    for (const auto& c : casos) {
        auto rc = o.Rodar(nrwteste::Mesclar({{"pModelo", "2"}}, c.params));
        ASSERT_FALSE(rc.Falhou()) << rc.Erro();
        std::size_t n = 0;
        for (const auto& l : Linhas(rc)) n += l.rfind("12:", 0) == 0;
        EXPECT_EQ(n, c.linhas12) << c.params.front().second;
    }
}

TEST(OtherChargesByProduct, RefusesAPeriodEndingBeforeItStartsAndABadList) {
    TOutros o;
    auto r = o.Rodar({{"pDataInicial", "01/04/2025"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_EQ(r.Trace().Paginas(), 0);
    auto l = o.Rodar({{"pCodigoProduto", "1;2 or 1=1"}});
    EXPECT_TRUE(l.Falhou());
    EXPECT_EQ(l.Trace().Paginas(), 0);
    // The same day as start and end is a period.
    auto d = o.Rodar({{"pDataInicial", "05/03/2025"}, {"pDataFinal", "05/03/2025"}, {"pModelo", "2"}}, "1");
    ASSERT_FALSE(d.Falhou()) << d.Erro();
    EXPECT_EQ(Linhas(d).at(1), "12: 1 - Panela | 2,00 | 100,00 | 10,00 | 0,00 | 5,00 | 0,00 | 0,00 |");
}
