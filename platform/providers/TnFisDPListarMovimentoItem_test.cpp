// The provider of an establishment's stock movement: its products with the
// opening balance, its product lines in the stock register's order with the
// balance after each, and what it leaves out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

namespace {

using L = std::vector<std::string>;

// Company 1, establishment 1 (3 decimal places of quantities) unless told.
// Product 1: opening stock 100 on 01/12/2024 (an older row of 999 and an
// entry of 50 before it no longer count; a row of 7 on 15/01/2025 is for
// later runs), an entry of 10 and an exit of 5 in December. January: an exit
// of 10 (NF 9) on the 5th; on the 10th an exit of 30 (NF 5) and an entry of
// 20.5 (NF 100) with a line of 1000 that does not move the stock; a
// cancelled entry; an entry on 05/02. Product 2: no opening stock, an entry
// of 8 in October and one of 3 that does not move the stock. Product 3: an
// opening stock of 0. Product 4: on the 20th, two exits numbered 7 (keys 23
// and 22), the first of two lines. Establishment 2: an entry of product 1.
// Product 4 of company 2 is another product.
const char* const kFixture = R"SQL(
INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, UNIDADEMEDIDA) VALUES
  (1, 1, 'R-1', 'Parafuso', '7318.15.00', 'UN'), (1, 2, NULL, 'Porca', NULL, 'KG'), (1, 3, 'R-3', 'Arruela', NULL, 'UN'),
  (1, 4, 'R-4', 'Prego', '7317.00.20', 'CX'), (2, 4, 'X-4', 'Outro', NULL, 'PC');
INSERT INTO CFGESTABVALOR (CODIGOEMPRESA, CODIGOESTAB, NOMECFG, VALORCFG) VALUES (1, 1, 'QtdeCasaDecimal', '3');
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES
  (1, 1, 1102, 'Compra', '1.1.3.01'), (1, 1, 5102, 'Venda', '0');
INSERT INTO DP_FISDPLISTARMOVITEM_SALDO (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, DATASALDO, QUANTIDADE, VALOR) VALUES
  (1, 1, 1, '2024-06-01', 999, 9990), (1, 1, 1, '2024-12-01', 100, 1000), (1, 1, 1, '2025-01-15', 7, 70),
  (1, 1, 3, '2024-12-01', 0, 0), (1, 2, 1, '2024-12-01', 40, 400);
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, SUBSERIENF,
  CANCELADA) VALUES
  (1, 1, 1, '2024-11-15', 50, 'NFE', '1', NULL, 0), (1, 1, 2, '2024-12-10', 60, 'NFE', '1', NULL, 0),
  (1, 1, 3, '2024-10-01', 70, 'NFE', '1', NULL, 0), (1, 1, 4, '2024-12-11', 71, 'NFE', '1', NULL, 1),
  (1, 1, 10, '2025-01-10', 100, 'NFE', '2', 'A', 0), (1, 1, 12, '2025-01-12', 102, 'NFE', '1', NULL, 1),
  (1, 1, 13, '2025-02-05', 103, 'NFE', '1', NULL, 0), (1, 2, 30, '2025-01-08', 300, 'NFE', '1', NULL, 0);
INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  QUANTIDADE, VALORTOTAL, VALORIPI, TIPOESTOQUE, INDMOV) VALUES
  (1, 1, 1, 1, '2024-11-15', 1, 1102, 50, 500, 0, 0, 0), (1, 1, 2, 1, '2024-12-10', 1, 1102, 10, 100, 0, 0, 0),
  (1, 1, 3, 1, '2024-10-01', 2, 1102, 8, 80, 0, 0, 0), (1, 1, 3, 2, '2024-10-01', 2, 1102, 3, 30, 0, 0, 1),
  (1, 1, 4, 1, '2024-12-11', 2, 1102, 90, 900, 0, 0, 0),
  (1, 1, 10, 1, '2025-01-10', 1, 1102, 20.5, 205, 20.5, 1, 0), (1, 1, 10, 2, '2025-01-10', 1, 1102, 1000, 1, 0, 0, 1),
  (1, 1, 12, 1, '2025-01-12', 1, 1102, 9, 90, 0, 0, 0), (1, 1, 13, 1, '2025-02-05', 1, 1102, 1, 10, 0, 0, 0),
  (1, 2, 30, 1, '2025-01-08', 1, 1102, 4, 40, 0, 0, 0);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, SUBSERIENF,
  CANCELADA) VALUES
  (1, 1, 20, '2024-12-20', 4, 'NFE', '1', NULL, 0), (1, 1, 21, '2025-01-05', 9, 'NFE', '1', NULL, 0),
  (1, 1, 24, '2025-01-10', 5, 'NFE', '1', NULL, 0), (1, 1, 23, '2025-01-20', 7, 'NFE', '3', NULL, 0),
  (1, 1, 22, '2025-01-20', 7, 'NFCE', '2', NULL, 0);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  QUANTIDADE, VALORTOTAL, VALORIPI) VALUES
  (1, 1, 20, 1, '2024-12-20', 1, 5102, 5, 75, 0), (1, 1, 21, 1, '2025-01-05', 1, 5102, 10, 150, 15),
  (1, 1, 24, 1, '2025-01-10', 1, 5102, 30, 450, 0), (1, 1, 23, 1, '2025-01-20', 4, 5102, 2, 20, 0),
  (1, 1, 22, 2, '2025-01-20', 4, 5102, 1, 10, 0), (1, 1, 22, 1, '2025-01-20', 4, 5102, 3, 30, 0);
)SQL";

class ListarMovimentoItem : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnDMPowerParam> dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarMovimentoItem");

    // As the stock register runs it: January, establishment 1, only the
    // lines that move the stock, unless told.
    void Rodar(std::map<std::string, std::string> p = {}) {
        std::map<std::string, std::string> base = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                                   {"pFiltrarIndMov", "1"},        {"pCodigoEmpresa", "1"},
                                                   {"pCodigoEstab", "1"}};
        for (const auto& [k, v] : p) base[k] = v;
        for (const auto& [k, v] : base) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
    }

    // Each row's columns joined by "|", as displayed.
    L Linhas(const char* tabela, const L& colunas) {
        TnClientDataSet* ds = dp->Tabela(tabela);
        L out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string l;
            for (const auto& c : colunas) l += (l.empty() ? "" : "|") + ds->FieldByName(c)->DisplayText();
            out.push_back(l);
        }
        return out;
    }
    L Produtos() { return Linhas("nClientDataSet", {"CodigoProduto", "SaldoAnt"}); }
    L Movimento() {
        return Linhas("cdsMovimento", {"DataLctoFis", "Origem", "NumeroNF", "ChaveLctoFis", "Seq", "CodigoProduto",
                                       "Quantidade", "Saldo"});
    }
};

// The lines by day, entries first, then by number, key and line; each
// product's balance goes on from its opening balance, whatever the other
// products' lines between.
TEST_F(ListarMovimentoItem, LinesInTheRegistersOrderWithTheRunningBalance) {
    Rodar();
    EXPECT_EQ(Produtos(), (L{"1|105,000", "2|8,000", "4|0,000"}));
    EXPECT_EQ(Movimento(), (L{"05/01/2025|B|9|21|1|1|10,000|95,000", "10/01/2025|A|100|10|1|1|20,500|115,500",
                              "10/01/2025|B|5|24|1|1|30,000|85,500", "20/01/2025|B|7|22|1|4|3,000|-3,000",
                              "20/01/2025|B|7|22|2|4|1,000|-4,000", "20/01/2025|B|7|23|1|4|2,000|-6,000"}));
}

// What the report prints of a line: the document, the account of its CFOP
// ('0' is none), the stock kind, the goods value and the IPI.
TEST_F(ListarMovimentoItem, LinesCarryTheirDocumentsColumns) {
    Rodar();
    EXPECT_EQ(Linhas("cdsMovimento", {"NumeroNF", "EspecieNF", "SerieNF", "SubSerieNF", "ContaCtb", "CodigoCFOP",
                                      "TipoEstoque", "Valor", "ValorIPI"})[1],
              "100|NFE|2|A|1.1.3.01|1102|1|205|20,5");
    EXPECT_EQ(Linhas("cdsMovimento", {"EspecieNF", "SerieNF", "SubSerieNF", "ContaCtb", "TipoEstoque"})[3], "NFCE|2|||0");
    EXPECT_EQ(Linhas("nClientDataSet", {"CodigoProduto", "ReferenProduto", "DescrProduto", "UnidadeMedida", "CodigoNCM"}),
              (L{"1|R-1|Parafuso|UN|7318.15.00", "2||Porca|KG|", "4|R-4|Prego|CX|7317.00.20"}));
}

// Without the filter, the lines that do not move the stock count in the
// balances and the movement too.
TEST_F(ListarMovimentoItem, TheMovementIndicatorFilter) {
    struct Caso {
        const char* filtro;
        L produtos;
        std::size_t linhas;
        const char* ultimoSaldoDo1;
    };
    const Caso casos[] = {{"1", {"1|105,000", "2|8,000", "4|0,000"}, 6, "85,500"},
                          {"", {"1|105,000", "2|11,000", "4|0,000"}, 7, "1.085,500"},
                          {"0", {"1|105,000", "2|11,000", "4|0,000"}, 7, "1.085,500"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        Rodar({{"pFiltrarIndMov", c.filtro}});
        EXPECT_EQ(Produtos(), c.produtos);
        const L m = Movimento();
        ASSERT_EQ(m.size(), c.linhas);
        EXPECT_EQ(m[c.linhas - 4].substr(m[c.linhas - 4].rfind('|') + 1), c.ultimoSaldoDo1);
    }
}

// A range without lines still lists the products with a balance: here from
// the row of 15/01 and the February entry, and product 4's stock below 0.
TEST_F(ListarMovimentoItem, ARangeWithoutMovementListsTheBalances) {
    Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}});
    EXPECT_EQ(Produtos(), (L{"1|8,000", "2|8,000", "4|-6,000"}));
    EXPECT_TRUE(Movimento().empty());
}

// Each run holds one establishment's rows, with nothing a report left on the
// tables; one without the setting displays six decimals.
TEST_F(ListarMovimentoItem, EachRunHoldsOneEstablishment) {
    Rodar();
    TnClientDataSet* mov = dp->Tabela("cdsMovimento");
    mov->SetFilter("CodigoProduto = 4");
    mov->SetFiltered(true);
    Rodar({{"pCodigoEstab", "2"}});
    EXPECT_EQ(Produtos(), (L{"1|40,000000"}));
    EXPECT_EQ(Movimento(), (L{"08/01/2025|A|300|30|1|1|4,000000|44,000000"}));
    EXPECT_EQ(dp->Tabela("cdsMovimento")->FieldByName("Quantidade")->DisplayFormat(), "#,##0.000000");
}

TEST_F(ListarMovimentoItem, ABadParameterNamesIt) {
    const std::pair<std::map<std::string, std::string>, const char*> casos[] = {
        {{{"pCodigoEstab", "x"}}, "TnFisDPListarMovimentoItem: pCodigoEstab inválido: 'x'"},
        {{{"pCodigoEmpresa", ""}}, "TnFisDPListarMovimentoItem: pCodigoEmpresa inválido: ''"},
        {{{"pDataFinal", "31/13/2025"}}, "TnFisDPListarMovimentoItem: pDataFinal inválido: '31/13/2025'"},
        {{{"pFiltrarIndMov", "2"}}, "TnFisDPListarMovimentoItem: pFiltrarIndMov deve ser 0 ou 1."}};
    for (const auto& [p, msg] : casos) EXPECT_EQ(nrwteste::MensagemDoErro([&] { Rodar(p); }), msg);
}

}  // namespace
