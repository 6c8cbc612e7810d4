// The contribution base by product on a small first quarter of 2025: the
// Matriz's furniture sales (one exported, one cancelled), a return and a
// service, the Filial's sale; a CFOP of products and the service CFOP each
// configured under two operations; the stored percentages of three months.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "testing/ListagemTeste.h"

using nrwteste::Listado;
using nrwteste::TParams;

namespace {

// Read against the expected lists, a row gives movement, branch, posting key, document number,
// date, cancelled flag, line number, product and CFOP, with the amounts further on. The first row
// is 1000 with 100 of discount and 50 of freight, so its revenue is 1000 - 100 = 900 and its base
// 1000 - 100 + 50 = 950, the figures expected of the Mesa.
const std::vector<nrwteste::TItemLancado> kItens = {
    {"SAI", 1, 1, 10, "2025-01-10", 0, 1, 31, 5101, 1, 1000, 100, 0, 50, 0, 0},
    {"SAI", 1, 1, 10, "2025-01-10", 0, 2, 33, 5101, 1, 300, 0, 0, 0, 0, 0},
    {"SAI", 1, 1, 10, "2025-01-10", 0, 3, 32, 5101, 1, 200, 0, 0, 10, 0, 0},
    {"SAI", 1, 2, 11, "2025-02-15", 0, 1, 31, 7101, 1, 2000, 0, 0, 0, 0, 0},
    {"SAI", 1, 3, 12, "2025-03-20", 1, 1, 32, 5101, 1, 999, 0, 0, 0, 0, 0},
    {"ENT", 1, 1, 900, "2025-02-20", 0, 1, 32, 1201, 1, 100, 0, 0, 0, 0, 0},
    {"SAI", 2, 5, 30, "2025-03-05", 0, 1, 31, 5101, 1, 500, 0, 0, 0, 0, 0},
    {"SAI", 1, 7, 15, "2025-04-10", 0, 1, 34, 5101, 1, 100, 0, 0, 0, 0, 0},
};

// Two quoted SQL texts in one string: they fill REGRARECEITA and REGRABASECALCULO at the end of an
// inserted row. They differ in the freight, which counts in the base but not in the revenue.
const char* const kRegras = "'vlrProduto - vlrDescontoProduto', 'vlrProduto - vlrDescontoProduto + vlrFreteProduto'";

// Holds the test host and the data the tests share. The constructor does the inserts, so a test
// has only to ask for a run and compare what was printed.
class TContribuicao {
public:
    nrwteste::THostTeste host{"frPensionContribByProduct"};
    TContribuicao() {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "SP", 2, "12.345.678/0002-70");
        // CFOPs are registered by branch, so 5101 stands once for the Matriz and once for the
        // Filial. The doubled quote in '9401''69' is how SQL writes one quote: the Banco's
        // classification is stored as 9401'69 in both PRODUTO and CONTPATRONALNCM, so the two
        // still match.
        b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
              "(1, 1, 1201, 'Devolução'), (1, 1, 5101, 'Venda'), (1, 1, 7101, 'Exportação'), (1, 1, 5933, 'Serviço'), "
              "(1, 2, 5101, 'Venda');"
              "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, CODIGONCM) VALUES "
              "(1, 31, 'Mesa', '9403.30.00'), (1, 32, 'Cadeira', '9401.61.00'), (1, 33, 'Panela', '7615.10.00'), "
              "(1, 34, 'Banco', '9401''69');"
              "INSERT INTO CFGCONTPATRONAL (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, ATIVIDADEPRINCIPAL, CODIGOIMPOSTOTIC, "
              "VARIACAOIMPOSTOTIC, CODIGOIMPOSTOOUTROS, VARIACAOIMPOSTOOUTROS, CODIGOIMPOSTOCOMERCIO, "
              "VARIACAOIMPOSTOCOMERCIO) VALUES (1, '2025-01-01', '2025-12-31', 13020, 10, 1, 20, 1, 30, 1);"
              "INSERT INTO CFGOPERACAOCONTRIBUICAOPREV VALUES (13020, '2025-01-01', '2025-12-31', '', 0), "
              "(13021, '2025-01-01', '2025-12-31', '', 0), (13001, '2025-01-01', '2025-12-31', '62015010', 4.5), "
              "(13002, '2025-01-01', '2025-12-31', '62015020', 3);"
              "INSERT INTO CONTPATRONALNCM VALUES ('9403.30.00', '2025-01-01', '2025-12-31', '31012000', 2.5), "
              "('9401.61.00', '2025-01-01', '2025-12-31', '31011000', 1.5), "
              "('9401''69', '2025-01-01', '2025-12-31', '31011000', 1.5);");
        const std::string c = "INSERT INTO CFOPIMPOSTOCONTPATRONAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, "
                              "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOPERACAOFIS, TIPO, REGRARECEITA, REGRABASECALCULO) "
                              "VALUES ";
        // 5101 of the Matriz stands under 13020 and 13021 with equal rules, so a join by CFOP
        // gives the Mesa two rows where one line is expected. The return's rule carries its own
        // minus sign: 100 becomes -100. The Filial's last row has tax 99, none of the codes 10, 20
        // and 30 configured for the company, and must leave no line in the expected lists.
        b.Sql(c + "(1, 1, 5101, 20, 1, 13020, 1, " + kRegras + "), (1, 1, 5101, 20, 1, 13021, 1, " + kRegras +
              "), (1, 1, 7101, 20, 1, 13020, 1, " + kRegras + "), (1, 2, 5101, 20, 1, 13020, 1, " + kRegras +
              "), (1, 1, 1201, 20, 1, 13020, 1, '-vlrProduto', '-vlrProduto'), "
              "(1, 1, 5933, 10, 1, 13001, 2, 'vlrISS', 'vlrISS'), (1, 1, 5933, 10, 1, 13002, 2, 'vlrISS', 'vlrISS'), "
              "(1, 2, 5101, 99, 1, 13001, 2, 'vlrContabil', 'vlrContabil')");
        // Not subject: 97% in January (stored first), 40% in March; the
        // principal operation has the larger revenue of the quarter, the
        // other operation the larger of a month.
        b.Sql("INSERT INTO TOTALCONTPATRONAL (CODIGOEMPRESA, DATATOTAL, CODIGOOPERACAOFIS, VALORTOTAL1, VALORTOTAL3) "
              "VALUES (1, '2025-01-01', 13051, 97, 0), (1, '2025-03-01', 13051, 40, 0), "
              "(1, '2025-01-01', 13052, 3, 0), (1, '2025-03-01', 13052, 60, 0), "
              "(1, '2025-01-01', 13001, 0, 250), (1, '2025-01-01', 13020, 0, 100), (1, '2025-02-01', 13020, 0, 100), "
              "(1, '2025-03-01', 13020, 0, 100)");
        // The items come after the products and CFOPs they name. The service is posted by hand
        // below, without a product line, which is why its expected line has a blank line number,
        // product and classification.
        nrwteste::LancarItens(b, kItens);
        // The service: its ISS row only; a cancelled one beside it.
        b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
              "CANCELADA) VALUES (1, 1, 4, 8, '2025-03-25', 13, 0), (1, 1, 6, 8, '2025-03-26', 14, 1);"
              "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
              "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES (1, 1, 4, 5933, 2, 5, '2025-03-25', 400), "
              "(1, 1, 6, 5933, 2, 5, '2025-03-26', 900)");
    }
    // A value in extra wins over the default of the same name; the January and April runs rely on
    // this when they give another pDataFinal. The defaults are the quarter, both movements and
    // revenue type 1.
    nrwteste::TResultado Rodar(const TParams& extra) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"pTipoMovimento", "1;2"}, {"pTipoReceita", "1"}},
                                               extra),
                             "1", "1;2");
    }
};

}  // namespace

// The figures follow from kItens: the Mesa's 950 at 2,50% is 23,75, the Filial's 500 gives 12,50
// and the Cadeira's 210 at 1,50% gives 3,15, together 39,40 for the exits; the return takes off
// 1,50 and leaves 37,90. The table by classification nets both movements: 9401.61.00 keeps 200 -
// 100 = 100 of revenue and 210 - 100 = 110 of base.
TEST(PensionContribByProduct, ListsByMovementNatureAndClassificationWithTheClosingTables) {
    TContribuicao t;
    // Both groupings and both closing tables are asked for, so the list also fixes the nesting:
    // classification inside nature inside movement, totals closing from the innermost outwards. A
    // line's progress mark comes after the totals that close on it.
    auto r = t.Rodar({{"pModelo", "2"}, {"pAgrupar", "1;2"}, {"pTotalizador", "1;2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The Panela is not of a classification subject; the cancelled sale is
    // left out; the Mesa of the CFOP under two operations comes once; the
    // export keeps its revenue without base; the return deducts.
    EXPECT_EQ(Listado(r),
              (std::vector<std::string>{
                  "8:  Movimento Entrada |", "8:   Natureza: 1201 Devolução |", "8:    Classificação Fiscal: 9401.61.00 |",
                  "9: 1 | 7 | 20/02/2025 | 900 | 1 | 32 | 9401.61.00 | 31011000 | -100,00 | -100,00 | 1,50 | -1,50 |",
                  "10: Total da Classificação | -100,00 | -100,00 | -1,50 |",
                  "10: Total da Natureza | -100,00 | -100,00 | -1,50 |", "10: Total do Movimento | -100,00 | -100,00 | -1,50 |",
                  "progresso 1/5",
                  "8:  Movimento Saida |", "8:   Natureza: 5101 Venda |", "8:    Classificação Fiscal: 9401.61.00 |",
                  "9: 1 | 7 | 10/01/2025 | 10 | 3 | 32 | 9401.61.00 | 31011000 | 200,00 | 210,00 | 1,50 | 3,15 |",
                  "10: Total da Classificação | 200,00 | 210,00 | 3,15 |", "progresso 2/5",
                  "8:    Classificação Fiscal: 9403.30.00 |",
                  "9: 1 | 7 | 10/01/2025 | 10 | 1 | 31 | 9403.30.00 | 31012000 | 900,00 | 950,00 | 2,50 | 23,75 |",
                  "progresso 3/5",
                  "9: 5 | 7 | 05/03/2025 | 30 | 1 | 31 | 9403.30.00 | 31012000 | 500,00 | 500,00 | 2,50 | 12,50 |",
                  "10: Total da Classificação | 1.400,00 | 1.450,00 | 36,25 |",
                  "10: Total da Natureza | 1.600,00 | 1.660,00 | 39,40 |", "progresso 4/5",
                  "8:   Natureza: 7101 Exportação |", "8:    Classificação Fiscal: 9403.30.00 |",
                  "9: 2 | 7 | 15/02/2025 | 11 | 1 | 31 | 9403.30.00 | 31012000 | 2.000,00 | 0,00 | 0,00 | 0,00 |",
                  "10: Total da Classificação | 2.000,00 | 0,00 | 0,00 |", "10: Total da Natureza | 2.000,00 | 0,00 | 0,00 |",
                  "10: Total do Movimento | 3.600,00 | 1.660,00 | 39,40 |",
                  "10: Total Geral da Empresa Neste Período | 3.500,00 | 1.560,00 | 37,90 |", "11:", "--", "11:",
                  "14:  |", "14: Totais Por Natureza(CFOP) |", "14:  |", "12: Descrição | Receita | Base de Cálculo | Contribuição |",
                  "13: 1201 - Devolução | -100,00 | -100,00 | -1,50 |", "13: 5101 - Venda | 1.600,00 | 1.660,00 | 39,40 |",
                  "13: 7101 - Exportação | 2.000,00 | 0,00 | 0,00 |", "10: TOTAL | 3.500,00 | 1.560,00 | 37,90 |", "11:",
                  "14:  |", "14: Totais Por Classificação Fiscal |", "14:  |",
                  "12: Descrição | Receita | Base de Cálculo | Contribuição |",
                  "13: 9401.61.00 | 100,00 | 110,00 | 1,65 |", "13: 9403.30.00 | 3.400,00 | 1.450,00 | 36,25 |",
                  "10: TOTAL | 3.500,00 | 1.560,00 | 37,90 |", "11:", "progresso 5/5", "--"}));
}

// The stored totals must be taken over the quarter, not from one month: 13020 adds up to 100 + 100
// + 100 = 300 against 250 for 13001, although 13001 leads in January. Likewise January's 97 must
// not settle the quarter, where the service keeps its full base of 400.
TEST(PensionContribByProduct, PercentagesOfThePeriodAndOperationsCountedOnce) {
    TContribuicao t;
    // The other revenue: the service under its first operation, once, with
    // its base (the principal operation has the quarter's larger revenue);
    // the Panela, of a classification not subject, without a rate.
    auto r = t.Rodar({{"pModelo", "1"}, {"pTipoReceita", "2"}});
    // A failed run stops the test here and shows the report's own error text, instead of a
    // mismatch between lists.
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    // A prefix found at position 0 means the line starts with it. Sections 9 and 10, the detail
    // and total lines, are kept, so headings and progress marks play no part in the comparison.
    for (const auto& l : Listado(r))
        if (l.rfind("9:", 0) == 0 || l.rfind("10:", 0) == 0) linhas.push_back(l);
    // The service's CFOP is set under 13001 at 4,5 and under 13002 at 3. 400 at 4,5% gives 18,00;
    // the second operation would give 12,00, and a line for each would raise the revenue from 700
    // to 1.100. The cancelled service of 900 must be absent too.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "9: 1 | 7 | 10/01/2025 | 10 | 2 | 33 | 7615.10.00 |  | 300,00 | 300,00 | 0,00 | 0,00 |",
                          "9: 4 | 8 | 25/03/2025 | 13 |  |  |  | 00009999 | 400,00 | 400,00 | 4,50 | 18,00 |",
                          "10: Total Geral da Empresa Neste Período | 700,00 | 700,00 | 18,00 |"}));

    // January alone: 97% of the revenue is not subject, so no item has a
    // base; the revenue stays.
    auto j = t.Rodar({{"pModelo", "1"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(j.Falhou()) << j.Erro();
    std::vector<std::string> totais;
    for (const auto& l : Listado(j))
        if (l.rfind("10:", 0) == 0) totais.push_back(l);
    // January's lines of revenue type 1 are the Mesa's 900 and the Cadeira's 200, hence 1.100,00
    // of revenue beside a base of zero.
    EXPECT_EQ(totais, std::vector<std::string>{"10: Total Geral da Empresa Neste Período | 1.100,00 | 0,00 | 0,00 |"});
}

// A classification is a bound value, never SQL: one with a quote finds its
// item (April's Banco), also beside another in a list of both movements.
TEST(PensionContribByProduct, TheClassificationsChooseTheItems) {
    TContribuicao t;
    // The classification stands first in the params of a case, because the trace below names the
    // case by its first value.
    struct TCaso {
        TParams params;
        std::vector<std::string> itens;  // product and classification of each line
    } casos[] = {
        {{{"pClassifFiscal", "9403.30.00"}}, {"31 9403.30.00", "31 9403.30.00", "31 9403.30.00"}},
        {{{"pClassifFiscal", "x' or '1'='1"}}, {}},
        {{{"pClassifFiscal", "9401'69"}, {"pDataFinal", "30/04/2025"}, {"pTipoMovimento", "2"}}, {"34 9401'69"}},
        {{{"pClassifFiscal", "9401'69;9401.61.00"}, {"pDataFinal", "30/04/2025"}},
         {"32 9401.61.00", "32 9401.61.00", "34 9401'69"}},
    };
    // The three lines of 9403.30.00 are the Mesa's sales of January and March and its export of
    // February. The second text is no product's classification, so the run must succeed with an
    // empty list. In the last case 9401.61.00 brings the return and the January sale, while the
    // cancelled March sale of the same product stays out.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.params.front().second);
        auto r = t.Rodar(nrwteste::Mesclar({{"pModelo", "1"}}, c.params));
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> itens;
        for (const auto& l : Listado(r)) {
            if (l.rfind("9:", 0) != 0) continue;
            std::vector<std::string> campos;
            // Starts after "9: " and cuts at " | ", so the fields come as key, person, date,
            // number, line, product, classification and so on. The last field ends in " |" without
            // a further blank and is therefore not collected.
            for (std::size_t i = 3, j; (j = l.find(" | ", i)) != std::string::npos; i = j + 3)
                campos.push_back(l.substr(i, j - i));
            // Fields 5 and 6 are the product and its classification, as in "31 9403.30.00". With
            // at(), a line of too few fields throws instead of being read past its end.
            itens.push_back(campos.at(5) + " " + campos.at(6));
        }
        EXPECT_EQ(itens, c.itens);
    }
}

// The third case leaves the default end of 31/03/2025 in place, so its start of 01/04/2025 lies
// one day after the end.
TEST(PensionContribByProduct, RefusesAMissingRevenueTypeAndAPeriodEndingBeforeItStarts) {
    TContribuicao t;
    const std::string tipo = "Tipo de receita inválido: informe 1 (produtos das classificações fiscais sujeitas à "
                             "contribuição) ou 2 (demais receitas).";
    struct TCaso {
        TParams params;
        std::string erro;
    } casos[] = {{{{"pTipoReceita", ""}}, tipo},
                 {{{"pTipoReceita", "3"}}, tipo},
                 {{{"pDataInicial", "01/04/2025"}}, "A data inicial deve ser inferior a data final."}};
    for (const auto& c : casos) {
        auto r = t.Rodar(c.params);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        // The refusal has to come before anything is printed, hence no page at all.
        EXPECT_EQ(r.Trace().Paginas(), 0);
    }
}

// The grouping is chosen with the movement model only; choosing the company
// opens the product and classification lists.
TEST(PensionContribByProduct, ParameterEventsOfTheForm) {
    TContribuicao t;
    TnrwReport rep(t.host.Plugin().Definicao());
    // The created instance is owned by inst. It was given the address of rep, which is declared
    // earlier and so outlives it.
    std::unique_ptr<TnrwBaseDll> inst(t.host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    TnpqPowerParam* p = rep.GetParams();
    // The grouping is filled before the model's event runs: the first half shows that model 2
    // keeps the choice, the second that model 1 disables the parameter and empties it as well.
    p->SetValues("pAgrupar", "1;2");
    p->SetValues("pModelo", "2");
    inst->DoParamChange(nullptr, p->Param("PMODELO"));
    EXPECT_TRUE(p->Param("pAgrupar")->Enabled());
    EXPECT_EQ(p->GetValues("pAgrupar"), "1;2");
    p->SetValues("pModelo", "1");
    inst->DoParamChange(nullptr, p->Param("pModelo"));
    EXPECT_FALSE(p->Param("pAgrupar")->Enabled());
    EXPECT_EQ(p->GetValues("pAgrupar"), "");
    // Disabled by hand first, so that finding it enabled afterwards is the work of the company's
    // event.
    p->Param("pCodigoProduto")->SetEnabled(false);
    p->SetValues("pCodigoEmpresa", "1");
    inst->DoParamChange(nullptr, p->Param("pCodigoEmpresa"));
    EXPECT_TRUE(p->Param("pCodigoProduto")->Enabled());
    EXPECT_TRUE(p->Param("pClassifFiscal")->Enabled());
}
