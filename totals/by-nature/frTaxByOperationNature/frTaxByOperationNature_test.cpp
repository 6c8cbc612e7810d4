// The totals by nature of operation: the totals model with the totals in
// the state and in other states, the document model with the document's
// lines summed, the merge of the sub-periods of the IPI of SP, the
// regrouping by the four-digit CFOP, the substitution's duplicate pairs left
// out, the IPI not credited, and the form's lookup of operation codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TnFisDPListarLctoFisTotal.h"
#include "TnFraCtrlNDLinkEdit.h"
#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

using L = std::vector<std::string>;

const char* const kCadastroCFOP = R"SQL(
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI, FINALIDADE) VALUES
  (1, 1, 1102, 'Compra', 1, 0), (1, 2, 1102, 'Compra', 1, 0), (1, 1, 2102, 'Compra de fora', 1, 0),
  (1, 1, 5102, 'Venda', 1, 0), (1, 2, 5102, 'Venda', 1, 0), (1, 1, 1403, 'Compra com ST', 0, 0),
  (1, 1, 5101001, 'Venda de produção, atacado', 1, 0), (1, 1, 5101002, 'Venda de produção, varejo', 1, 0);
INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (11400, 'ST retida'), (11401, 'ST nas entradas'),
  (11403, 'ST retido'), (11407, 'ST retido em duplicidade');
)SQL";

class TotaisPorNatureza : public ::testing::Test {
protected:
    THostTeste host{"frTaxByOperationNature"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql(kCadastroCFOP);
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pTipoMovimento", "1;2"}, {"pOrdenar", "2"},
                                      {"pQuebra", "1"}},
                                     p),
                             "1", estab);
    }
    static void Mostrar(const L& l) {
        for (const auto& s : l) std::printf("\"%s\",\n", s.c_str());
    }
};

// Entries in the state and from other states, exits: each nature by branch,
// the totals in the state and in other states; in the document model a
// document's tax lines of one nature make one line.
TEST_F(TotaisPorNatureza, BothModelsOverEntriesAndExits) {
    auto& b = host.Banco();
    Lancar(b, {'A', 1, 1001, "2025-03-05", 101}, {{1102, 1, 12, 500, 500, 60}});
    Lancar(b, {'A', 2, 1002, "2025-03-06", 102}, {{1102, 1, 18, 300, 300, 54}});
    Lancar(b, {'A', 1, 1003, "2025-03-07", 103}, {{2102, 1, 12, 200, 200, 24}});
    Lancar(b, {'B', 1, 2001, "2025-03-10", 201, 2}, {{5102, 1, 18, 1000, 1000, 180}, {5102, 1, 12, 100, 100, 12}});
    auto r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (L{"Q:- Entradas", "Q:", "Q:Natureza: 1.102  Compra", "T:0001  MTZ|500,00|500,00|60,00",
                            "T:0002  SUL|300,00|300,00|54,00", "Q:", "T:*** Totais no Estado|800,00|800,00|114,00", "Q:",
                            "T:Total Natureza: 1.102  Compra|800,00|800,00|114,00", "Q:",
                            "Q:Natureza: 2.102  Compra de fora", "T:0001  MTZ|200,00|200,00|24,00", "Q:",
                            "T:*** Totais Outros Estados|200,00|200,00|24,00", "Q:",
                            "T:Total Natureza: 2.102  Compra de fora|200,00|200,00|24,00", "Q:",
                            "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.000,00|1.000,00|138,00", "Q:",
                            "Q:- Saídas", "Q:", "Q:Natureza: 5.102  Venda", "T:0001  MTZ|1.100,00|1.100,00|192,00", "Q:",
                            "T:*** Totais no Estado|1.100,00|1.100,00|192,00", "Q:",
                            "T:Total Natureza: 5.102  Venda|1.100,00|1.100,00|192,00", "Q:",
                            "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|1.100,00|1.100,00|192,00", "--"}));
    r = Rodar({{"pModelo", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The company's listing ends with its page: no page of a blank line after it.
    EXPECT_EQ(Linhas(r), (L{"Q:- Entradas", "Q:", "Q:Natureza: 1.102  Compra", "Q:0001  MTZ",
                            "D:1001 12,00|500,00|500,00|60,00", "T:Total 0001  MTZ|500,00|500,00|60,00", "Q:",
                            "Q:0002  SUL", "D:1002 18,00|300,00|300,00|54,00", "T:Total 0002  SUL|300,00|300,00|54,00",
                            "T:Total Natureza: 1.102  Compra|800,00|800,00|114,00", "Q:",
                            "Q:Natureza: 2.102  Compra de fora", "Q:0001  MTZ", "D:1003 12,00|200,00|200,00|24,00",
                            "T:Total 0001  MTZ|200,00|200,00|24,00",
                            "T:Total Natureza: 2.102  Compra de fora|200,00|200,00|24,00", "Q:",
                            "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.000,00|1.000,00|138,00", "Q:",
                            "Q:- Saídas", "Q:", "Q:Natureza: 5.102  Venda", "Q:0001  MTZ",
                            "D:2001 12,00|1.100,00|1.100,00|192,00", "T:Total 0001  MTZ|1.100,00|1.100,00|192,00",
                            "T:Total Natureza: 5.102  Venda|1.100,00|1.100,00|192,00", "Q:",
                            "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|1.100,00|1.100,00|192,00", "--"}));
    const auto bandas = r.Bandas();
    const auto doc = std::find_if(bandas.begin(), bandas.end(), [](const TnrwTraceItem* i) { return i->banda == 9; });
    ASSERT_NE(doc, bandas.end());
    EXPECT_EQ((*doc)->Var("RNomePessoa"), "Fornecedor Paulista");
    EXPECT_EQ((*doc)->Var("RNumeroNF"), "101");
}

// The IPI of SP over monthly sub-periods: a row per movement, branch, CFOP
// and operation code with every value summed (the substitution's deducted
// part and FCP too), and by state the rates 12% and 12.5% kept apart.
TEST_F(TotaisPorNatureza, SubPeriodsMergeEveryValueByOperationAndRate) {
    auto& b = host.Banco();
    Lancar(b, {'B', 1, 2001, "2025-01-10", 201, 2},
           {{5102, 13, 18, 0, 100, 10, 0, 0, 11400, 5, 2}, {5102, 1, 12, 100, 100, 12}});
    Lancar(b, {'B', 1, 2002, "2025-02-10", 202, 2},
           {{5102, 13, 18, 0, 200, 20, 0, 0, 11400, 3, 1}, {5102, 1, 12.5, 200, 200, 25}});
    Lancar(b, {'B', 1, 2003, "2025-02-11", 203, 2}, {{5102, 13, 18, 0, 50, 5, 0, 0, 11401, 0, 0}, {5102, 1, 12, 50, 50, 6}});
    const TParams bimestre = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"}, {"pModelo", "2"},
                              {"pEhIpiSP", "1"}};
    auto r = Rodar(Mesclar(bimestre, {{"pTipoImposto", "13"}}), "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {"RValorSubTribut", "RValorSTDeduzido", "RValorFCPST"}),
              (L{"Q:- Saídas", "Q:", "T:5.102  Venda|30,00|3,00|8,00", "T:5.102  Venda|5,00|0,00|0,00", "Q:",
                 "T:*** Totais no Estado|35,00|3,00|8,00", "Q:",
                 "T:Total de Saídas do Período de 01/01/2025 a 28/02/2025|35,00|3,00|8,00", "--"}));
    r = Rodar(Mesclar(bimestre, {{"pDetalharNoEstado", "1"}}), "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (L{"Q:- Saídas", "Q:", "T:5.102  Venda|||", "T:SP (12,00%)|150,00|150,00|18,00",
                            "T:SP (12,50%)|200,00|200,00|25,00", "T:*** Total|350,00|350,00|43,00", "Q:",
                            "T:Total de Saídas do Período de 01/01/2025 a 28/02/2025|350,00|350,00|43,00", "--"}));
}

// Natures by their four digits: regrouped (the register's first row
// describes the group), or kept with a group total that adds into nothing.
TEST_F(TotaisPorNatureza, RegroupingByFourDigitCFOP) {
    auto& b = host.Banco();
    Lancar(b, {'B', 1, 2001, "2025-03-10", 201, 2}, {{5101001, 1, 18, 100, 100, 18}});
    Lancar(b, {'B', 1, 2002, "2025-03-11", 202, 2}, {{5101002, 1, 18, 200, 200, 36}});
    Lancar(b, {'B', 1, 2003, "2025-03-12", 203, 2}, {{5102, 1, 18, 50, 50, 9}});
    const L fim = {"Q:", "T:*** Totais no Estado|350,00|350,00|63,00", "Q:",
                   "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|350,00|350,00|63,00", "--"};
    auto r = Rodar({{"pModelo", "2"}, {"pTipoTotal", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    L esperado = {"Q:- Saídas", "Q:", "T:5.101  Venda de produção, atacado|300,00|300,00|54,00",
                  "T:5.102  Venda|50,00|50,00|9,00"};
    esperado.insert(esperado.end(), fim.begin(), fim.end());
    EXPECT_EQ(Linhas(r), esperado);
    r = Rodar({{"pModelo", "2"}, {"pTipoTotal", "2"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    esperado = {"Q:- Saídas", "Q:", "T:5.101.001  Venda de produção, atacado|100,00|100,00|18,00",
                "T:5.101.002  Venda de produção, varejo|200,00|200,00|36,00", "T:5.101  *** Totalização|300,00|300,00|54,00",
                "T:5.102  Venda|50,00|50,00|9,00"};
    esperado.insert(esperado.end(), fim.begin(), fim.end());
    EXPECT_EQ(Linhas(r), esperado);
}

// The substitution by operation code, documents of every totals row of the
// nature listed under their own row: the counterpart (11407) of a retained
// line equal to it in cents leaves the lines and its branch's totals, the
// 11407 row of the other branch stays. Memory and SQLite tables alike.
TEST_F(TotaisPorNatureza, SubstitutionPairLeavesItsOwnBranch) {
    auto& b = host.Banco();
    Lancar(b, {'A', 1, 1001, "2025-03-05", 101},
           {{1403, 1, 18, 1000, 1000, 180}, {1403, 13, 18, 0, 500, 50.004, 0, 0, 11403},
            {1403, 13, 0, 0, 500, 50, 0, 0, 11407}});
    Lancar(b, {'A', 2, 1002, "2025-03-06", 102}, {{1403, 13, 0, 0, 300, 30, 0, 0, 11407}});
    Lancar(b, {'A', 1, 1003, "2025-03-07", 103}, {{1403, 13, 18, 0, 200, 20, 0, 0, 11401}});
    for (bool sqlite : {false, true}) {
        SCOPED_TRACE(sqlite ? "SQLite" : "memória");
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pModelo", "1"}, {"pTipoImposto", "13"}, {"pQuebraInicialPorOperacao", "1"}});
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r, {"RBaseImposto", "RValorImposto", "RBaseCalculoSubTribut", "RValorSubTribut"}),
                  (L{"Q:- Entradas", "Q:", "Q:Operação 11401 - ST nas entradas", "Q:",
                     "Q:Natureza: 1.403  Compra com ST", "Q:0001  MTZ", "D:1003 18,00|0,00|0,00|200,00|20,00",
                     "T:Total 0001  MTZ|0,00|0,00|200,00|20,00",
                     "T:Total Natureza: 1.403  Compra com ST|0,00|0,00|200,00|20,00", "Q:",
                     "T:Total Operação 11401 - ST nas entradas|0,00|0,00|200,00|20,00", "Q:",
                     "Q:Operação 11403 - ST retido", "Q:", "Q:Natureza: 1.403  Compra com ST", "Q:0001  MTZ",
                     "D:1001 18,00|1.000,00|180,00|500,00|50,00", "T:Total 0001  MTZ|0,00|0,00|500,00|50,00",
                     "T:Total Natureza: 1.403  Compra com ST|1.000,00|180,00|500,00|50,00", "Q:",
                     "T:Total Operação 11403 - ST retido|1.000,00|180,00|500,00|50,00", "Q:",
                     "Q:Operação 11407 - ST retido em duplicidade", "Q:", "Q:Natureza: 1.403  Compra com ST",
                     "Q:0002  SUL", "D:1002 0,00|0,00|0,00|300,00|30,00", "T:Total 0002  SUL|0,00|0,00|300,00|30,00",
                     "T:Total Natureza: 1.403  Compra com ST|0,00|0,00|300,00|30,00", "Q:",
                     "T:Total Operação 11407 - ST retido em duplicidade|0,00|0,00|300,00|30,00", "Q:",
                     "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.000,00|180,00|1.000,00|100,00",
                     "--"}));
    }
}

// The totals model with the substitution: the duplicate pair leaves the
// nature's totals, and the totals by operation follow the movement's total.
TEST_F(TotaisPorNatureza, SubstitutionTotalsModelWithTotalsByOperation) {
    auto& b = host.Banco();
    Lancar(b, {'A', 1, 1001, "2025-03-05", 101},
           {{1403, 1, 18, 1000, 1000, 180}, {1403, 13, 18, 0, 500, 50, 0, 0, 11403},
            {1403, 13, 0, 0, 500, 50, 0, 0, 11407}});
    Lancar(b, {'A', 1, 1003, "2025-03-07", 103}, {{1403, 13, 18, 0, 200, 20, 0, 0, 11401}});
    for (bool sqlite : {false, true}) {
        SCOPED_TRACE(sqlite ? "SQLite" : "memória");
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pModelo", "2"}, {"pTipoImposto", "13"}, {"pDetalharOperacao", "1"}}, "1");
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r, {"RBaseCalculoSubTribut", "RValorSubTribut"}),
                  (L{"Q:- Entradas", "Q:", "T:1.403  Compra com ST|200,00|20,00", "T:1.403  Compra com ST|500,00|50,00",
                     "Q:", "T:*** Totais no Estado|700,00|70,00", "Q:",
                     "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|700,00|70,00", "Q:",
                     "Q:Total de Entradas por Operação", "T:Operação 11401 - ST nas entradas|200,00|20,00",
                     "T:Operação 11403 - ST retido|500,00|50,00", "Q:", "T:Total das Operações|700,00|70,00", "--"}));
    }
}

// The IPI of SP: a CFOP that assesses no IPI keeps its tax out of the tax
// column; the document line shows the IPI of its product lines once, however
// many tax lines the document has there.
TEST_F(TotaisPorNatureza, IpiNotCreditedOncePerDocument) {
    auto& b = host.Banco();
    Lancar(b, {'A', 1, 1001, "2025-03-05", 101}, {{1403, 10, 5, 1050, 1000, 50}, {1403, 10, 10, 550, 500, 50}});
    b.Sql("INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOPRODUTO, "
          "CODIGOCFOP, VALORTOTAL, VALORIPI) VALUES (1, 1, 1001, 1, '2025-03-05', 1, 1403, 1000, 30)");
    auto r = Rodar({{"pModelo", "1"}, {"pTipoImposto", "10"}, {"pEhIpiSP", "1"}, {"pTipoMovimento", "1"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, {"RValorContabil", "RBaseImposto", "RValorImposto", "RValorIPINaoCreditado"}),
              (L{"Q:- Entradas", "Q:", "Q:Natureza: 1.403  Compra com ST", "D:1001 10,00|1.600,00|1.500,00|0,00|30,00",
                 "T:Total Natureza: 1.403  Compra com ST|1.600,00|1.500,00|0,00|100,00", "Q:",
                 "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.600,00|1.500,00|0,00|100,00", "--"}));
}

// Complements (tax type 12) posted without a CFOP are totalled by the
// provider under no CFOP; the document model finds their lines there: both
// models total them alike, with other branches or alone.
TEST_F(TotaisPorNatureza, ComplementsWithoutACFOPCountInBothModels) {
    auto& b = host.Banco();
    Lancar(b, {'A', 1, 1001, "2025-03-05", 101}, {{1102, 1, 12, 500, 500, 60}});
    Lancar(b, {'A', 2, 1002, "2025-03-06", 102}, {{1102, 1, 18, 300, 300, 54}});
    b.Sql("INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
          "CODIGOCFOP, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 1001, 1, '2025-03-05', 421, 1102, 100, 5, 5), "
          "(1, 2, 1002, 1, '2025-03-06', 421, NULL, 0, 0, 7), (1, 2, 1002, 2, '2025-03-06', 421, NULL, 40, 5, 2)");
    const std::string periodo = "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025";
    struct TCaso {
        std::string estab, total;
    };
    for (const auto& c : {TCaso{"1;2", "|0,00|140,00|14,00"}, TCaso{"2", "|0,00|40,00|9,00"}}) {
        for (const char* modelo : {"1", "2"}) {
            SCOPED_TRACE(c.estab + " modelo " + modelo);
            auto r = Rodar({{"pModelo", modelo}, {"pTipoImposto", "12"}, {"pTipoMovimento", "1"}}, c.estab);
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            const L l = Linhas(r);
            EXPECT_NE(std::find(l.begin(), l.end(), periodo + c.total), l.end());
        }
    }
    // Their document listed under a nature of its own, memory and SQLite
    // tables alike.
    for (bool sqlite : {false, true}) {
        SCOPED_TRACE(sqlite ? "SQLite" : "memória");
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pModelo", "1"}, {"pTipoImposto", "12"}, {"pTipoMovimento", "1"}});
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), (L{"Q:- Entradas", "Q:", "Q:Natureza:   ", "Q:0002  SUL", "D:1002 5,00|0,00|40,00|9,00",
                                "T:Total 0002  SUL|0,00|40,00|9,00", "T:Total Natureza:   |0,00|40,00|9,00", "Q:",
                                "Q:Natureza: 1.102  Compra", "Q:0001  MTZ", "D:1001 5,00|0,00|100,00|5,00",
                                "T:Total 0001  MTZ|0,00|100,00|5,00",
                                "T:Total Natureza: 1.102  Compra|0,00|100,00|5,00", "Q:",
                                periodo + "|0,00|140,00|14,00", "--"}));
    }
}

TEST_F(TotaisPorNatureza, ParameterChecks) {
    const std::pair<TParams, std::string> casos[] = {
        {{{"pTipoImposto", ""}}, "O tipo de imposto não foi definido."},
        {{{"pTipoImposto", "abc"}}, "O tipo de imposto não foi definido."},
        {{{"pDataFinal", "28/02/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pModelo", "2"}, {"pQuebraInicialPorOperacao", "1"}, {"pDetalharOperacao", "1"}},
         "Opções de inválidas. Não é possível Quebra Inicial Por Operação e Detalhar Operação, simultaneamente."},
    };
    for (const auto& [p, msg] : casos) {
        auto r = Rodar(p);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), msg);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The form's lookup of the substitution's operation codes: the lists of the
// states of the company's establishments and the default one, as whole
// numbers; asked again for the same company, the same text; a lookup's own
// condition comes first.
TEST_F(TotaisPorNatureza, OperationCodeLookupOfTheCompanysStates) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD, ESTADOBRASIL) VALUES ('GO', 'Goiás', 52, '1')");
    b.Estab(1, 3, "Filial SC", "SC");
    TFormularioTeste form(host.Plugin());
    TnpqPowerParam* p = form.Rep().GetParams();
    auto* c = dynamic_cast<TnFraCtrlNDLinkEdit*>(p->EdFindFieldControl("pOperacaoFiscal"));
    ASSERT_NE(c, nullptr);
    // Nothing chosen yet: no list, and a lookup's own condition alone.
    EXPECT_EQ(c->FiltroPesquisa(""), "");
    EXPECT_EQ(c->FiltroPesquisa("ATIVO = 1"), "ATIVO = 1");
    p->Param("pCodigoEmpresa")->SetValue("1");
    p->Param("pCodigoEstab")->SetValue("1;3");
    auto lista = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (s.empty() ? "" : ", ") + std::to_string(11400 + i);
        return s;
    };
    const std::string esperado = " CODIGOOPERACAOFIS in ( " + lista(17) + ", " + lista(16) + ", " + lista(15) + ") ";
    EXPECT_EQ(c->FiltroPesquisa(""), esperado);
    b.Sql("UPDATE ESTAB SET SIGLAESTADO = 'GO' WHERE CODIGOESTAB = 3");
    EXPECT_EQ(c->FiltroPesquisa("ATIVO = 1"), "ATIVO = 1 and (" + esperado + ") ");
    p->Param("pCodigoEstab")->SetValue("3");
    EXPECT_EQ(c->FiltroPesquisa(""), " CODIGOOPERACAOFIS in ( " + lista(15) + ") ");
}

}  // namespace
}  // namespace nrwteste
