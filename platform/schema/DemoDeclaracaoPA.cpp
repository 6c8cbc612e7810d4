// The DIEF of March 2025 of the PA branch (Belém) beyond what its ICMS book
// reads: the taxpayer data, the month's other figures, last year's expenses,
// the stocks of two years, the annexes I and V, the Anexo III totals, the
// totals rows of quadro 11 and the branch's PA option.
#include <initializer_list>
#include <tuple>
#include <string>
#include <utility>

#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Goes into each block row and is bound as :s in the SQL below, so the rows and the updates stay
// on the same branch.
constexpr int kEstab = 14;
// Only the block rows carry this date. The updates below filter by branch alone and so touch
// whatever periods the branch has in those tables.
const char* const kMarco = "2025-03-01";

// Fixes the block table, branch and date, leaving the caller to supply the dataset, its line
// number and the fields. Callers count lines from 1 within each dataset.
void Linha(TnConexaoSQLite& c, const char* dataset, int linha, Schema::TCamposDemo campos) {
    Schema::LinhaBloco(c, "DP_FISDPGERARDIEF_BLOCO", kEstab, kMarco, dataset, linha, campos);
}

void Lista(TnConexaoSQLite& c, const char* dataset, std::initializer_list<std::pair<const char*, double>> linhas) {
    int n = 0;
    for (const auto& [descr, valor] : linhas) {
        ++n;
        // Seq is padded to two digits so that it also sorts as text: the first row gets "01", the
        // tenth "10".
        Linha(c, dataset, n, {{"Seq", (n < 10 ? "0" : "") + std::to_string(n)}, {"Descr", descr}, {"Valor", valor}});
    }
}

// A stock quadro: each item's row of the previous year, then the current's.
void Estoque(TnConexaoSQLite& c, const char* dataset, std::initializer_list<std::tuple<const char*, double, double>> itens) {
    int n = 0, seq = 0;
    for (const auto& [item, anterior, atual] : itens) {
        // The zero is fixed, so Seq is two digits wide for up to nine items.
        const std::string s = "0" + std::to_string(++seq);
        // The item names start with a space because the year prefix ends at the dash: "2024 -" and
        // " Mercadorias tributadas" join with the space between them.
        Linha(c, dataset, ++n, {{"Seq", s}, {"Descr", std::string("2024 -") + item}, {"Valor", anterior}});
        Linha(c, dataset, ++n, {{"Seq", s}, {"Descr", std::string("2025 -") + item}, {"Valor", atual}});
    }
}

// The updates change only rows that exist already, so the quadro 11 and Anexo III rows must be
// inserted before this runs.
void InserirDemoDeclaracaoPA(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO OPCAOICMSPA (CODIGOEMPRESA, CODIGOESTAB, DATAICMSPA, APURAICMSPA, ANEXOI) VALUES "
               "(1, :s, '2023-03-01', '1', 5)",
               {kEstab});
    // Each side's total row of quadro 11 adds up its CFOP lines; Anexo III's
    // total is its ICMS, nothing compensated.
    for (const char* t : {"DP_FISDPGERARDIEF_Q11ENT", "DP_FISDPGERARDIEF_Q11SAI"}) {
        // Builds one SET list for the five columns, the comma being skipped while the text is
        // empty. Each total is a correlated subquery over the TIPO 0 lines of the same company,
        // branch and period, and goes into the TIPO 1 row. With no such lines SUM gives NULL, and
        // so would the total.
        std::string soma;
        for (const char* col : {"VALORCONTABIL", "BASECALCULO", "VALORIMPOSTO", "ISENTAS", "OUTRAS"})
            soma += std::string(soma.empty() ? "" : ", ") + col + " = (SELECT ROUND(SUM(L." + col + "), 2) FROM " + t +
                    " L WHERE L.CODIGOEMPRESA = T.CODIGOEMPRESA AND L.CODIGOESTAB = T.CODIGOESTAB AND L.DATAPERIODO = "
                    "T.DATAPERIODO AND L.TIPO = 0)";
        c.Executar(std::string("UPDATE ") + t + " AS T SET " + soma + " WHERE T.CODIGOESTAB = :s AND T.TIPO = 1",
                   {kEstab});
    }
    c.Executar("UPDATE DP_FISDPGERARDIEF_ANEXOIII SET VALORRESCOMP = 0, VALORTOTAL = VALORICMS WHERE CODIGOESTAB = :s",
               {kEstab});

    int n = 0;
    // Each item is held twice: ValorTexto as it is read, such as 15.123.456-7, and Valor as bare
    // digits or a code, here 151234567.
    for (const auto& [descr, texto, valor] :
         {std::tuple{"Inscrição estadual", "15.123.456-7", "151234567"},
          std::tuple{"CNPJ", "12.345.678/0014-12", "12345678001412"},
          std::tuple{"Declaração retificadora", "Não", "0"},
          std::tuple{"Regime de recolhimento", "Normal", "1"},
          std::tuple{"Atividade econômica (CNAE)", "4711-3/02", "4711302"},
          std::tuple{"Contabilista responsável", "Maria Aparecida Souza - CRC PA-012345/O", "1"}})
        Linha(c, "cdsQ10", ++n,
              {{"Seq", (n < 9 ? "0" : "") + std::to_string(n + 1)}, {"Descr", descr}, {"ValorTexto", texto},
               {"Valor", valor}});
    Lista(c, "cdsQ12", {{"Folha de pagamento do mês", 38500.0}, {"Energia elétrica consumida", 1850.4},
                        {"Aluguéis pagos", 4200.0}, {"Serviços de terceiros tomados", 2310.75}});
    Lista(c, "cdsQ13", {{"Salários e encargos", 452000.0}, {"Aluguéis", 50400.0}, {"Energia elétrica", 21300.0},
                        {"Pró-labore", 96000.0}});
    Estoque(c, "cdsQ14e16", {{" Mercadorias tributadas", 182000.0, 196500.0},
                             {" Mercadorias isentas ou não tributadas", 24300.0, 26150.0},
                             {" Mercadorias sujeitas à substituição tributária", 41800.0, 39420.0}});
    // The first amount of each item repeats the second one of the same item in cdsQ14e16 (196500,
    // 26150, 39420), so change both together.
    Estoque(c, "cdsQ15e17", {{" Mercadorias tributadas", 196500.0, 201340.0},
                             {" Mercadorias isentas ou não tributadas", 26150.0, 25980.0},
                             {" Mercadorias sujeitas à substituição tributária", 39420.0, 42110.0}});
    n = 0;
    for (const auto& [codigo, nome, valor] : {std::tuple{"1501402", "Belém", 3200.0},
                                              std::tuple{"1500800", "Ananindeua", 1450.0}})
        Linha(c, "cdsAnexoIEnt", ++n, {{"CodigoMunic", codigo}, {"NomeMunic", nome}, {"Valor", valor}});
    n = 0;
    // Amounts are written with a decimal point, even 0.0, because the tuples in a braced list must
    // share one type. A municipality with zero still gets its row.
    for (const auto& [codigo, nome, valor] : {std::tuple{"1501402", "Belém", 10340.0},
                                              std::tuple{"1500800", "Ananindeua", 2860.0},
                                              std::tuple{"1504422", "Marituba", 0.0}})
        Linha(c, "cdsAnexoISai", ++n, {{"CodigoMunic", codigo}, {"NomeMunic", nome}, {"Valor", valor}});
    n = 0;
    for (const auto& [bandeira, venda, estorno] :
         {std::tuple{"Visa", 12450.3, 230.0}, std::tuple{"Mastercard", 8630.1, 0.0}, std::tuple{"Elo", 1240.0, 0.0}})
        Linha(c, "cdsAnexoV", ++n,
              {{"InscrFederal", "01.027.058/0001-91"}, {"RazaoSocial", "Cielo S.A."}, {"Bandeira", bandeira},
               {"TotalVenda", venda}, {"TotalEstorno", estorno}});
}

}  // namespace

NRW_SECAO_DEMO(620, InserirDemoDeclaracaoPA)
