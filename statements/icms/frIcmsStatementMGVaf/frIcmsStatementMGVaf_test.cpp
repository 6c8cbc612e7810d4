// The MG added-value statement: the month of the DAMEF found in the year,
// the page groups in order, the added-value table's own arithmetic and each
// establishment's own period and table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Runs the added-value statement on stored provider rows and checks the month it chooses, the
// sequence of bands and the totals it works out. The helpers write the rows: Total decides which
// month is found, while Damef and Lista supply the lines for a given month. A test must therefore
// store its lines under the month the report will settle on. Rodar executes the report and Bandas
// turns the printed bands into comparable strings.
class DeclaracaoMGVaf : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMGVaf"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    // The amount is a fixed 1, because the search for the month looks at date and code alone.
    void Total(int estab, const char* data, int codigo) {
        host.Banco().Sql("INSERT INTO TOTALICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, VALORTOTAL) "
                         "VALUES (1, :s, :d, :c, 1)",
                         {estab, data, codigo});
    }
    // A line joins a group through grupo; a total line carries the group's code as its own codigo
    // and 0 as grupo. ORIGEM 'D' marks the rows as DAMEF lines, and the fixed 1 in the last column
    // appears as 1,00 in the expected bands.
    void Damef(int estab, const char* periodo, const char* lado, int seq, int codigo, int grupo, const char* descricao,
               double contabil) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG_OPER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORIGEM, LADO, SEQ, "
                         "CODIGOOPERACAOFIS, CODIGOOPERACAOFISTOTAL, DESCROPERACAOFIS, VALORCONTABIL, OPERSEMIMPOSTO) "
                         "VALUES (1, :s, :p, 'D', :l, :n, :c, :g, :d, :v, 1)",
                         {estab, periodo, lado, seq, codigo, grupo, descricao, contabil});
    }
    // One helper serves several lists, told apart by dataset. Lists with a single amount use v1,
    // and tipo matters for cdsDRO, where 1 selects the highlighted band.
    void Lista(int estab, const char* periodo, const char* dataset, int seq, int tipo, const char* descricao, double v1,
               double v2 = 0) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG_LISTA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, SEQ, "
                         "TIPOREG, DESCRICAO, VALOR1, VALOR2) VALUES (1, :s, :p, :ds, :n, :t, :d, :a, :b)",
                         {estab, periodo, dataset, seq, tipo, descricao, v1, v2});
    }
    // Zero omission is requested in every run, yet the zero lines are expected to print, because
    // the statement sets its own parameter to 0.
    TResultado Rodar(const char* data, const char* estabs = "1") {
        return host.Executar({{"pDataInicial", data}, {"pOmitirValorZerado", "1"}}, "1", estabs);
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTexto", "pValor1", "pValor2", "pValor3", "pValor4", "pValor5", "pValor6"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());  // the page header's column band
        return b;
    }
    // Takes the first band with that number which has the variable. The "?" makes a missing
    // variable fail the comparison visibly.
    static std::string Variavel(const TResultado& r, int banda, const std::string& nome) {
        for (const auto* b : r.Bandas())
            if (b->banda == banda)
                for (const auto& [n, v] : b->variaveis)
                    if (n == nome) return v;
        return "?";
    }
};

TEST_F(DeclaracaoMGVaf, TheYearsDamefMonthInPageGroupsWithTheAddedValueTable) {
    // August is stored before March, so the test would notice if the first stored row were taken
    // instead of the earliest date. February's code 24999 lies just under the lower limit of
    // 25000, which leaves March.
    Total(1, "2023-08-01", 25010);
    Total(1, "2023-03-01", 25100);
    Total(1, "2023-02-01", 24999);  // not a DAMEF code
    const char* p = "2023-03-01";
    Lista(1, p, "cdsEstoque", 1, 2, "Mercadorias", 100, 150);
    Lista(1, p, "cdsDRO", 1, 1, "Receita bruta", 900);
    Lista(1, p, "cdsDRO", 2, 2, "Vendas", 900);
    // The zero amount shows that these lines are not dropped; it is expected as 0,00 in the second
    // column.
    Lista(1, p, "cdsEntOutraOpe", 1, 2, "Transferências", 0);
    Lista(1, p, "cdsExclVAF", 1, 2, "Devoluções", 5, 7);
    Damef(1, p, "E", 1, 23055, 23016, "Compras", 40);
    // This row becomes the "Subtotal:" line of group 23016. The other groups have no such row and
    // so end after their details.
    Damef(1, p, "E", 2, 23016, 0, "Total do estado", 40);
    // Group 23021 gets no lines at all, so its title and column headers are expected with nothing
    // beneath them.
    Damef(1, p, "E", 3, 23070, 23026, "Energia importada", 3);
    // The entries total is stored here as 43 and printed as it stands. The VAF table reaches its
    // own 43,00 by adding 40 and 3.
    Damef(1, p, "E", 4, 23031, 0, "Total das entradas", 43);
    Damef(1, p, "S", 1, 23095, 23036, "Vendas", 60);
    Damef(1, p, "S", 2, 23075, 23041, "Comunicação", 2);
    // A line without value still opens a row in the VAF table, expected as 0,00 on both sides.
    Damef(1, p, "S", 3, 23080, 23046, "Exportação", 0);
    // The amounts not given here are expected as 0,00, which shows the position of each column.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG_GI (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, UF, VALORCONTABIL, "
                     "SUBTRIBUT) VALUES (1, 1, '2023-03-01', 'E', 'SP', 10, 1), (1, 1, '2023-03-01', 'S', 'RJ', 20, 2)");
    // A July total of the other side does not count: the first DAMEF month does.
    auto r = Rodar("10/07/2023");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // July was asked for, but the page header must show the end of the month found.
    EXPECT_EQ(Variavel(r, 1, "pDataFinal"), "31/03/2023");
    // Builds the expected column header of a group; the closing word is the one part that differs
    // between entries and exits.
    auto cab = [&](const char* palavra) {
        return "14:|Valor Contábil|Base de Cálculo|ICMS|Op.Prest.S/" + std::string(palavra);
    };
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "10:Estoque de Mercadorias e Produtos", "20", "11:|INICIAL(R$)|FINAL(R$)",
                  "12:Mercadorias|100,00|150,00", "11:Total:|100,00|150,00", "13",
                  "10:Demonstração do Resultado Operacional - DRO", "20", "11:Receita bruta||900,00",
                  "12:Vendas||900,00",
                  // DAMEF entries: the other entry operations after the first group.
                  "13", "10:Entradas do Estado", "20", cab("Crédito"), "15:Compras|40,00|0,00|0,00|1,00",
                  "14:Subtotal:|40,00|0,00|0,00|1,00", "20", "12:Transferências||0,00", "13",
                  "10:Entradas de Outros Estados", "20", cab("Crédito"), "13", "10:Entradas do Exterior", "20",
                  cab("Crédito"), "15:Energia importada|3,00|0,00|0,00|1,00", "14:Total:|43,00|0,00|0,00|1,00",
                  "13", "10:Saídas Para o Estado", "20", cab("Débito"), "15:Vendas|60,00|0,00|0,00|1,00", "13",
                  "10:Saídas Para Outros Estados", "20", cab("Débito"), "15:Comunicação|2,00|0,00|0,00|1,00", "13",
                  "10:Saídas Para o Exterior", "20", cab("Débito"), "15:Exportação|0,00|0,00|0,00|1,00",
                  // The added value: merged codes on one row, in code order.
                  "10:Exclusões", "20", "11:|Entradas|Saídas", "12:Devoluções|5,00|7,00", "11:Total:|5,00|7,00",
                  "13", "10:VAF", "20", "11:Total Operações|Entradas|Saídas", "12:Compras/Vendas|40,00|60,00",
                  "12:Energia Elétrica + Comunicação|3,00|2,00", "12:Exportação|0,00|0,00", "11:Total:|43,00|62,00",
                  "10:Entradas", "20", "16", "17:SP|10,00|0,00|0,00|0,00|1,00", "13", "10:Saídas", "20", "18",
                  "19:RJ|20,00|0,00|0,00|0,00|0,00|2,00"}));
    // Four page groups end their pages.
    EXPECT_EQ(r.Rep().PaginasImpressas(), 5);
}

// Guards the state kept between establishments: the period found for the first must not be used
// for the second, nor may its totals remain in the table.
TEST_F(DeclaracaoMGVaf, EachEstablishmentHasItsOwnPeriodAndTable) {
    host.Banco().Estab(1, 2, "Filial");
    Total(1, "2023-03-01", 25010);
    // Both establishments need a line in the operating result, because an empty one suppresses all
    // their output.
    Lista(1, "2023-03-01", "cdsDRO", 1, 2, "Vendas março", 1);
    Damef(1, "2023-03-01", "E", 1, 1102, 23016, "Compras março", 40);
    // Without DAMEF totals the month asked for holds, not the previous
    // establishment's.
    Lista(2, "2023-07-01", "cdsDRO", 1, 2, "Vendas julho", 2);
    // The second establishment has no totals, so its lines sit in July, the month asked for. Had
    // March remained in force, they would not be found.
    Damef(2, "2023-07-01", "S", 1, 5102, 23036, "Vendas julho", 9);
    auto r = Rodar("01/07/2023", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> vaf;
    // Keeps the detail and total lines of the two-column lists. Stock and exclusions have no rows,
    // so each establishment gives two zero totals besides its VAF total.
    for (const auto& b : Bandas(r))
        if (b.rfind("12:", 0) == 0 || b.rfind("11:Total:", 0) == 0) vaf.push_back(b);
    // The last total must be 0,00 and 9,00; 40,00 in the entries column would mean the first
    // establishment's table had not been emptied.
    EXPECT_EQ(vaf, (std::vector<std::string>{"11:Total:|0,00|0,00", "12:Vendas março||1,00", "11:Total:|0,00|0,00",
                                             "12:Compras março|40,00|0,00", "11:Total:|40,00|0,00",
                                             "11:Total:|0,00|0,00", "12:Vendas julho||2,00", "11:Total:|0,00|0,00",
                                             "12:Vendas julho|0,00|9,00", "11:Total:|0,00|9,00"}));
    // An establishment whose DRO is empty prints nothing.
    host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSMG_LISTA WHERE CODIGOESTAB = 2");
    r = Rodar("01/07/2023", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int dro = 0;
    // The comparison adds 1 for each matching title, so a count of 1 means that one establishment
    // printed.
    for (const auto& b : Bandas(r)) dro += b == "10:Demonstração do Resultado Operacional - DRO";
    EXPECT_EQ(dro, 1);
}

}  // namespace
