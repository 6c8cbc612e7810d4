// The totals by state: the totals of Brazil and abroad, the operation rows
// of a key counted once, the breakdowns by operation and by kind of customer
// together, the operation break over both movements in each model (each line
// in one operation group), the tax-substitution lines with the document's
// own ICMS and the duplicate pairs left out in both models (memory and
// SQLite tables), the parameter checks and the form's switch of the customer
// breakdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

#include "TnFisDPListarLctoFisTotal.h"
#include "TnpqObjetos.h"
#include "TotaisChaveTeste.h"
#include "testing/CaminhoTemporario.h"

namespace nrwteste {
namespace {

const char* const kEntradas = "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025";
const char* const kSaidas = "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025";

class TotaisPorEstado : public ::testing::Test {
protected:
    THostTeste host{"frTaxByState"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (500, 'Venda para entrega futura'), "
              "(11403, 'ST retido'), (11407, 'ST retido em duplicidade')");
        Lancar(b, {'A', 1, 1001, "2025-03-05", 101}, {{1102, 1, 12, 500, 500, 60}});
        Lancar(b, {'B', 1, 2001, "2025-03-10", 201, 2, "RJ"}, {{6102, 1, 12, 1000, 1000, 120}});
        // A sale posted under an operation code, to a person who is no
        // contributor of the tax.
        Lancar(b, {'B', 1, 2002, "2025-03-11", 202, 2, "RJ", 0}, {{6102, 1, 12, 400, 400, 48, 0, 0, 500}});
        Lancar(b, {'B', 1, 2003, "2025-03-12", 203, 2, "EX"}, {{7101, 1, 0, 300, 0, 0, 0, 300}});
        Lancar(b, {'B', 2, 2005, "2025-03-14", 205, 2, "RJ"}, {{6102, 1, 12, 200, 200, 24}});
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pTipoMovimento", "1;2"}, {"pOrdenar", "1"}},
                                     p),
                             "1", estab);
    }
};

// The main row of a key totals its lines under an operation code too: they
// show once, and the sale abroad closes the exits with Brazil and abroad.
TEST_F(TotaisPorEstado, SyntheticByStateCountsEachLineOnceAndSplitsBrazilFromAbroad) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:São Paulo", "T:0001  MTZ|500,00|500,00|60,00",
                             "T:Total São Paulo|500,00|500,00|60,00", "Q:",
                             std::string(kEntradas) + "|500,00|500,00|60,00", "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:Exterior", "T:0001  MTZ|300,00|0,00|0,00",
                             "T:Total Exterior|300,00|0,00|0,00", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|1.400,00|1.400,00|168,00",
                             "T:0002  SUL|200,00|200,00|24,00",
                             "T:Total Rio de Janeiro|1.600,00|1.600,00|192,00", "Q:",
                             "T:Total no Brasil|1.600,00|1.600,00|192,00",
                             "T:Total no Exterior|300,00|0,00|0,00",
                             std::string(kSaidas) + "|1.900,00|1.600,00|192,00", "--"}));
    // Exempt and other values of ICMS print too.
    EXPECT_EQ(Linhas(r, {"ROutrasImposto"})[11], "T:0001  MTZ|300,00");
    EXPECT_DOUBLE_EQ(Posicao(r, "São Paulo"), 30);
    EXPECT_DOUBLE_EQ(Posicao(r, "0001  MTZ"), 48);
}

// Each state line of the exits, by establishment, is followed by its lines
// under an operation code and then by its split by kind of customer; none of
// them adds into any total.
TEST_F(TotaisPorEstado, OperationAndCustomerBreakdownsFollowEachStateLine) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}, {"pTipoMovimento", "2"}, {"pDetalharOperacao", "1"},
                    {"pListarTotalContribuinte", "1"}},
                   "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "T:Exterior|300,00|0,00|0,00", "Q:",
                             "T:Contribuintes |300,00|0,00|0,00", "Q:",
                             "T:Rio de Janeiro|1.400,00|1.400,00|168,00",
                             "T:500  Venda para entrega futura|400,00||", "Q:",
                             "T:Contribuintes |1.000,00|1.000,00|120,00",
                             "T:Não Contribuintes |400,00|400,00|48,00", "Q:",
                             "T:Total no Brasil|1.400,00|1.400,00|168,00", "T:Total no Exterior|300,00|0,00|0,00",
                             std::string(kSaidas) + "|1.700,00|1.400,00|168,00", "--"}));
    // One establishment: the state lines and their breakdown one level in.
    EXPECT_DOUBLE_EQ(Posicao(r, "Rio de Janeiro"), 30);
    EXPECT_DOUBLE_EQ(Posicao(r, "500  Venda para entrega futura"), 48);
}

// Under the operation break each line is in the group of its operation (0:
// none), so the operation totals add up to the period's; the exits open
// their operation groups anew.
TEST_F(TotaisPorEstado, OperationBreakSyntheticOverBothMovements) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pQuebraInicialPorOperacao", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:0  ", "Q:",
                             "Q:São Paulo", "T:0001  MTZ|500,00|500,00|60,00",
                             "T:Total São Paulo|500,00|500,00|60,00", "Q:",
                             "T:Total |500,00|500,00|60,00", "Q:",
                             std::string(kEntradas) + "|500,00|500,00|60,00", "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:0  ", "Q:",
                             "Q:Exterior", "T:0001  MTZ|300,00|0,00|0,00",
                             "T:Total Exterior|300,00|0,00|0,00", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|1.000,00|1.000,00|120,00",
                             "T:0002  SUL|200,00|200,00|24,00",
                             "T:Total Rio de Janeiro|1.200,00|1.200,00|144,00", "Q:",
                             "T:Total |1.500,00|1.200,00|144,00", "Q:",
                             "Q:500  Venda para entrega futura", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|400,00|400,00|48,00",
                             "T:Total Rio de Janeiro|400,00|400,00|48,00", "Q:",
                             "T:Total Venda para entrega futura|400,00|400,00|48,00", "Q:",
                             "T:Total no Brasil|1.600,00|1.600,00|192,00",
                             "T:Total no Exterior|300,00|0,00|0,00",
                             std::string(kSaidas) + "|1.900,00|1.600,00|192,00", "--"}));
    // Each level one step in from the operation's.
    EXPECT_DOUBLE_EQ(Posicao(r, "0  "), 30);
    EXPECT_DOUBLE_EQ(Posicao(r, "São Paulo"), 48);
    EXPECT_DOUBLE_EQ(Posicao(r, "0001  MTZ"), 66);
}

// Under the operation break a state's split by kind of customer, which
// splits the whole state, follows its line only where that line holds it all.
TEST_F(TotaisPorEstado, OperationBreakKeepsTheCustomerSplitOfWholeStateLinesOnly) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pTipoMovimento", "2"}, {"pQuebraInicialPorOperacao", "1"},
                    {"pListarTotalContribuinte", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:0  ", "Q:",
                             "Q:Exterior", "T:0001  MTZ|300,00|0,00|0,00", "T:Contribuintes |300,00|0,00|0,00", "Q:",
                             "T:Total Exterior|300,00|0,00|0,00", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|1.000,00|1.000,00|120,00", "Q:",
                             "T:0002  SUL|200,00|200,00|24,00", "T:Contribuintes |200,00|200,00|24,00", "Q:",
                             "T:Total Rio de Janeiro|1.200,00|1.200,00|144,00", "Q:",
                             "T:Total |1.500,00|1.200,00|144,00", "Q:",
                             "Q:500  Venda para entrega futura", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|400,00|400,00|48,00", "Q:",
                             "T:Total Rio de Janeiro|400,00|400,00|48,00", "Q:",
                             "T:Total Venda para entrega futura|400,00|400,00|48,00", "Q:",
                             "T:Total no Brasil|1.600,00|1.600,00|192,00",
                             "T:Total no Exterior|300,00|0,00|0,00",
                             std::string(kSaidas) + "|1.900,00|1.600,00|192,00", "--"}));
}

// The analytic walk under the operation break: the operation 0 group lists
// the lines posted under no operation code, an operation's group its own.
TEST_F(TotaisPorEstado, OperationBreakAnalyticListsEachLineUnderItsGroups) {
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}, {"pTipoMovimento", "2"}, {"pQuebraInicialPorOperacao", "1"}},
                   "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:0  ", "Q:",
                             "Q:Exterior", "D:2003 0,00|300,00|0,00|0,00",
                             "T:Total Exterior|300,00|0,00|0,00", "Q:",
                             "Q:Rio de Janeiro", "D:2001 12,00|1.000,00|1.000,00|120,00",
                             "T:Total Rio de Janeiro|1.000,00|1.000,00|120,00", "Q:",
                             "T:Total |1.300,00|1.000,00|120,00", "Q:",
                             "Q:500  Venda para entrega futura", "Q:",
                             "Q:Rio de Janeiro", "D:2002 12,00|400,00|400,00|48,00",
                             "T:Total Rio de Janeiro|400,00|400,00|48,00", "Q:",
                             "T:Total Venda para entrega futura|400,00|400,00|48,00", "Q:",
                             "T:Total no Brasil|1.400,00|1.400,00|168,00",
                             "T:Total no Exterior|300,00|0,00|0,00",
                             std::string(kSaidas) + "|1.700,00|1.400,00|168,00", "--"}));
}

TEST_F(TotaisPorEstado, ParameterChecksStopTheRunWithTheirMessages) {
    struct TCaso {
        TParams p;
        const char* erro;
    };
    const TParams valido = {{"pModelo", "2"}, {"pQuebra", "2"}, {"pOrdenar", "1"}};
    for (const auto& k : std::vector<TCaso>{
             {{{"pDataInicial", ""}}, "Data inicial inválida."},
             {{{"pDataFinal", ""}}, "Data final inválida."},
             {{{"pDataInicial", "01/04/2025"}}, "Data inicial deve ser inferior a data final."},
             {{{"pModelo", "0"}}, "Nenhum modelo foi selecionado."},
             {{{"pQuebra", "0"}}, "Nenhuma quebra foi selecionada."},
             {{{"pOrdenar", "0"}}, "Nenhuma ordem foi definida."},
             {{{"pTipoImposto", "0"}}, "O tipo de imposto não foi definido."},
             {{{"pQuebraInicialPorOperacao", "1"}, {"pDetalharOperacao", "1"}},
              "Opções de inválidas. Não é possível Quebra Inicial Por Operação e Detalhar Operação, simultaneamente."}}) {
        auto r = Rodar(Mesclar(valido, k.p));
        ASSERT_TRUE(r.Falhou()) << k.erro;
        EXPECT_EQ(r.Erro(), k.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The form offers the split by kind of customer in the synthetic model only;
// with only entries chosen it is off whatever the form says.
TEST_F(TotaisPorEstado, CustomerSplitFollowsTheModelAndTheExits) {
    for (const char* modelo : {"1", "2"}) {
        auto r = Rodar({{"pListarTotalContribuinte", "1"}, {"pModelo", modelo}, {"pQuebra", "2"}}, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const TnpqParamItem* item = r.Rep().GetParams()->FindParam("pListarTotalContribuinte");
        EXPECT_EQ(item->Enabled(), std::string(modelo) == "2");
        EXPECT_EQ(item->GetAsString(), std::string(modelo) == "2" ? "1" : "0");
    }
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}, {"pTipoMovimento", "1"}, {"pListarTotalContribuinte", "1"}},
                   "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    for (const auto& l : Linhas(r)) EXPECT_EQ(l.find("Contribuintes"), std::string::npos) << l;
}

// Tax substitution: one line per document, CFOP and rate with the
// document's own ICMS of that CFOP and rate, the retained tax's duplicate
// (equal to the cent) left out, a pair of other amounts kept.
class SubstituicaoPorEstado : public TotaisPorEstado {
protected:
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (11403, 'ST retido'), "
              "(11407, 'ST retido em duplicidade')");
        Lancar(b, {'B', 1, 3001, "2025-03-10", 301, 2, "RJ"},
               {{6403, 1, 12, 1000, 1000, 120},
                {6403, 13, 12, 1000, 1500, 60.10, 0, 0, 11403, 5, 2, "RJ"},
                {6403, 13, 12.5, 1000, 1500, 60.1000000001, 0, 0, 11407, 0, 0, "RJ"}});
        Lancar(b, {'B', 1, 3002, "2025-03-11", 302, 2, "RJ"},
               {{6403, 1, 12, 500, 500, 60},
                {6403, 13, 12, 500, 800, 36, 0, 0, 11403, 0, 0, "RJ"},
                {6403, 13, 18, 500, 800, 40, 0, 0, 11407, 0, 0, "RJ"},
                {6403, 13, 0, 0, 100, 5}});
    }
    TResultado Rodar(const TParams& p) {
        return TotaisPorEstado::Rodar(Mesclar({{"pTipoImposto", "13"}, {"pTipoMovimento", "2"}}, p), "1");
    }
    static std::vector<std::string> Valores(const TResultado& r) {
        return Linhas(r, {"RValorContabil", "RBaseImposto", "RValorImposto", "RBaseCalculoSubTribut", "RValorSubTribut",
                          "RValorFCPST", "RValorSTDeduzido"});
    }
    static bool Visivel(const TResultado& r, const char* nome) { return r.Rep().LabelByName(nome)->Visible; }
    const std::vector<std::string> kAnalitico = {
        "Q:- Saídas", "Q:", "Q:Rio de Janeiro",
        "D:3001 12,00|1.000,00|1.000,00|120,00|1.500,00|60,10|5,00|2,00",
        "D:3002 0,00|0,00|0,00|0,00|100,00|5,00|0,00|0,00",
        "D:3002 12,00|500,00|500,00|60,00|800,00|36,00|0,00|0,00",
        "D:3002 18,00|500,00|0,00|0,00|800,00|40,00|0,00|0,00",
        "T:Total Rio de Janeiro|2.000,00|1.500,00|180,00|3.200,00|141,10|5,00|2,00", "Q:",
        std::string(kSaidas) + "|2.000,00|1.500,00|180,00|3.200,00|141,10|5,00|2,00", "--"};
};

TEST_F(SubstituicaoPorEstado, AnalyticLinesAddTheOwnIcmsOnceAndLeaveTheDuplicateOut) {
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r), kAnalitico);
    for (const char* n : {"etiBaseICMS", "etiValorICMS", "etqTotalBaseImposto", "etqTotalValorImposto"})
        EXPECT_TRUE(Visivel(r, n)) << n;
}

// Over two establishments the state's line of an establishment prints its
// totals row, which the duplicate left as it left the lines; an entry of the
// other establishment under the same posting key is not the duplicate's
// document.
TEST_F(SubstituicaoPorEstado, TheDuplicateLeavesTheTotalsRowOfItsEstablishmentToo) {
    Lancar(host.Banco(), {'A', 2, 3001, "2025-03-05", 401}, {{1403, 1, 12, 100, 100, 12}});
    auto r = TotaisPorEstado::Rodar(
        {{"pTipoImposto", "13"}, {"pTipoMovimento", "1;2"}, {"pModelo", "1"}, {"pQuebra", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Valores(r);
    EXPECT_NE(std::find(l.begin(), l.end(), "T:Total 0001  MTZ|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00"), l.end())
        << ::testing::PrintToString(l);
    EXPECT_NE(std::find(l.begin(), l.end(), "T:Total Rio de Janeiro|2.000,00|1.500,00|180,00|3.200,00|141,10|5,00|2,00"),
              l.end());
}

// The main row of the state is its one line: the operations' rows are not
// added again, and the duplicate leaves it as it leaves the document lines.
// The own ICMS columns belong to the document lines.
TEST_F(SubstituicaoPorEstado, SyntheticTakesTheMainRowOfEachState) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r), (std::vector<std::string>{
                              "Q:- Saídas", "Q:",
                              "T:Rio de Janeiro|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00", "Q:",
                              std::string(kSaidas) + "|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00", "--"}));
    for (const char* n : {"etiBaseICMS", "etiValorICMS", "etqTotalBaseImposto", "etqTotalValorImposto"})
        EXPECT_FALSE(Visivel(r, n)) << n;
    // The state's line broken down by operation, added into nothing.
    r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}, {"pDetalharOperacao", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r), (std::vector<std::string>{
                              "Q:- Saídas", "Q:",
                              "T:Rio de Janeiro|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00",
                              "T:11403  ST retido|1.500,00|||2.300,00|96,10|5,00|2,00",
                              "T:11407  ST retido em duplicidade|500,00|||800,00|40,00|0,00|0,00", "Q:",
                              std::string(kSaidas) + "|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00", "--"}));
}

// One period gives one substitution total whatever the model and the
// breaks; under the operation break the operations' totals add up to it
// (the line posted under none in the group of operation 0).
TEST_F(SubstituicaoPorEstado, EveryModelAndBreakGivesThePeriodsOneTotal) {
    struct TCaso {
        TParams p;
        const char* icms;  // the own ICMS: the document lines' only
    };
    for (const auto& k : std::vector<TCaso>{{{{"pModelo", "1"}, {"pQuebraInicialPorOperacao", "1"}}, "1.500,00|180,00"},
                                            {{{"pModelo", "2"}, {"pQuebraInicialPorOperacao", "1"}}, "0,00|0,00"},
                                            {{{"pModelo", "2"}, {"pDetalharOperacao", "1"}}, "0,00|0,00"},
                                            {{{"pModelo", "2"}}, "0,00|0,00"}}) {
        auto r = Rodar(Mesclar({{"pQuebra", "1"}}, k.p));
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto l = Valores(r);
        EXPECT_EQ(l[l.size() - 2], std::string(kSaidas) + "|2.000,00|" + k.icms + "|3.200,00|141,10|5,00|2,00")
            << ::testing::PrintToString(k.p);
    }
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}, {"pQuebraInicialPorOperacao", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r), (std::vector<std::string>{
                              "Q:- Saídas", "Q:",
                              "Q:0  ", "T:Rio de Janeiro|0,00|0,00|0,00|100,00|5,00|0,00|0,00",
                              "T:Total |0,00|0,00|0,00|100,00|5,00|0,00|0,00", "Q:",
                              "Q:11403  ST retido", "T:Rio de Janeiro|1.500,00|0,00|0,00|2.300,00|96,10|5,00|2,00",
                              "T:Total ST retido|1.500,00|0,00|0,00|2.300,00|96,10|5,00|2,00", "Q:",
                              "Q:11407  ST retido em duplicidade",
                              "T:Rio de Janeiro|500,00|0,00|0,00|800,00|40,00|0,00|0,00",
                              "T:Total ST retido em duplicidade|500,00|0,00|0,00|800,00|40,00|0,00|0,00", "Q:",
                              std::string(kSaidas) + "|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00", "--"}));
}

// With the provider's tables in SQLite the report's copies are files of its
// own, gone when the print ends; the lines are those of the memory tables.
TEST_F(SubstituicaoPorEstado, SQLiteTablesPrintTheSameAndLeaveNoCopyBehind) {
    namespace fs = std::filesystem;
    // A temporary folder of this test's own: other tests running at once
    // make their copies elsewhere.
    const fs::path pasta = CaminhoTemporario("totais-estado-copias");
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    const char* antigo = std::getenv("TMPDIR");
    const std::string tmpAntigo = antigo ? antigo : "";
    setenv("TMPDIR", pasta.c_str(), 1);
    struct TRestaurar {
        bool tinha;
        std::string valor;
        ~TRestaurar() {
            if (tinha) setenv("TMPDIR", valor.c_str(), 1);
            else unsetenv("TMPDIR");
        }
    } restaurar{antigo != nullptr, tmpAntigo};
    const auto copias = [&pasta] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(pasta)) {
            const std::string nome = e.path().filename().string();
            n += nome.rfind("nrw-OpFis-", 0) == 0 || nome.rfind("nrw-Imp-", 0) == 0;
        }
        return n;
    };
    const int antes = copias();
    TnFisDPListarLctoFisTotal::DefinirUsarSQLite(true);
    struct TVolta {
        ~TVolta() { TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false); }
    } volta;
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r), kAnalitico);
    // The synthetic model finds the duplicate's document there too.
    r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Valores(r)[2], "T:Rio de Janeiro|2.000,00|0,00|0,00|3.200,00|141,10|5,00|2,00");
    EXPECT_EQ(copias(), antes);
}

}  // namespace
}  // namespace nrwteste
