// The ICMS totals by fiscal history: the ICMS and the substitution of one
// key on one line (and never the substitution of the next key), the excluded
// added value, one line per document with the sums of its tax lines, the
// deeper indentation with one and with two establishments, postings without
// a registered history, documents of one day, movements on pages of their
// own on memory and SQLite tables, and the one parameter check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TnFisDPListarLctoFisTotal.h"
#include "TnpqPowerParam.h"
#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

const std::vector<std::string> kValores = {"RValorContabil", "RValorImposto", "RValorSubTribut", "RExValorAdicional"};

class IcmsPorHistorico : public ::testing::Test {
protected:
    THostTeste host{"frIcmsByFiscalHistory"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql("INSERT INTO HISTFIS (CODIGOHISTFIS, DESCRHISTFIS) VALUES (1, 'Compras'), (2, 'Vendas'), "
              "(3, 'Devoluções')");
        // An ICMS line with its excluded added value and the substitution of
        // the same document, posted under an operation code.
        Lancar(1, {'A', 1, 1001, "2025-03-05", 101},
               {{1102, 1, 12, 1000, 1000, 120}, {1102, 13, 18, 1000, 200, 30, 0, 0, 11401}}, 50);
        // Two lines of one document: one line printed with their sums.
        Lancar(1, {'A', 1, 1002, "2025-03-06", 102}, {{1102, 1, 12, 150, 150, 18}, {1403, 1, 0, 50, 0, 0, 50}});
        // History 2 has only ICMS, history 3 (the next key) only substitution.
        Lancar(2, {'B', 1, 2001, "2025-03-10", 201, 2, "RJ"}, {{6102, 1, 12, 500, 500, 60}});
        Lancar(3, {'B', 1, 2002, "2025-03-11", 202, 2, "RJ"}, {{6102, 13, 18, 400, 300, 40}});
        Lancar(2, {'B', 2, 2003, "2025-03-12", 203, 2, "RJ"}, {{6102, 1, 12, 100, 100, 12}});
    }
    // A document under a fiscal history (0: none), the excluded added value
    // on its first line.
    void Lancar(int historico, const TDoc& d, const std::vector<TLinhaImposto>& linhas, double exclusao = 0) {
        auto& b = host.Banco();
        nrwteste::Lancar(b, d, linhas);
        const std::string es = d.Origem == 'A' ? "ENT" : "SAI";
        b.Sql("UPDATE LCTOFIS" + es + " SET CODIGOHISTFIS = :h WHERE CHAVELCTOFIS" + es + " = :k",
              {historico ? rtl::Variant(historico) : rtl::Variant(), d.Chave});
        b.Sql("UPDATE LCTOFIS" + es + "CFOP SET VALOREXVALORADICIONAL = :v WHERE CHAVELCTOFIS" + es +
                  " = :k AND TIPOIMPOSTO = 1 AND CODIGOCFOP = :c",
              {exclusao, d.Chave, linhas.front().Cfop});
    }
    TResultado Rodar(const TParams& p, const std::string& estab = "1;2", const std::string& ini = "01/03/2025") {
        return host.Executar(Mesclar({{"pDataInicial", ini}, {"pDataFinal", "31/03/2025"}, {"pTipoMovimento", "1;2"},
                                      {"pOrdenar", "2"}},
                                     p),
                             "1", estab);
    }
};

// Under each establishment a line per history: the ICMS of history 1 with
// its substitution; history 2's line without the substitution of history 3,
// which prints as its own line. The operation row of the substitution is
// not added again.
TEST_F(IcmsPorHistorico, SyntheticByEstablishmentPairsOnlyTheSubstitutionOfTheSameKey) {
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, kValores), (std::vector<std::string>{
                                       "Q:- Entradas", "Q:",
                                       "Q:Filial: 0001  Matriz - MTZ", "T:1  Compras|1.200,00|138,00|30,00|50,00",
                                       "T:Total Filial: 0001  MTZ|1.200,00|138,00|30,00|50,00", "Q:",
                                       "T:Total de Entradas do Período|1.200,00|138,00|30,00|50,00", "Q:",
                                       "Q:- Saídas", "Q:",
                                       "Q:Filial: 0001  Matriz - MTZ", "T:2  Vendas|500,00|60,00|0,00|0,00",
                                       "T:3  Devoluções|0,00|0,00|40,00|0,00",
                                       "T:Total Filial: 0001  MTZ|500,00|60,00|40,00|0,00", "Q:",
                                       "Q:Filial: 0002  Filial Sul - SUL", "T:2  Vendas|100,00|12,00|0,00|0,00",
                                       "T:Total Filial: 0002  SUL|100,00|12,00|0,00|0,00", "Q:",
                                       "T:Total de Saídas do Período|600,00|72,00|40,00|0,00", "--"}));
    // Exempt values print on every line.
    EXPECT_EQ(Linhas(r, {"RIsentasImposto", "RBaseImposto"})[3], "T:1  Compras|50,00|1.150,00");
    EXPECT_DOUBLE_EQ(Posicao(r, "- Entradas"), 30);
    EXPECT_DOUBLE_EQ(Posicao(r, "Filial: 0001  Matriz - MTZ"), 48);
    EXPECT_DOUBLE_EQ(Posicao(r, "1  Compras"), 66);
    EXPECT_DOUBLE_EQ(Posicao(r, "Histórico"), 66);
    EXPECT_DOUBLE_EQ(Posicao(r, "Total de Entradas do Período"), 30);
}

// History first: postings without a history and under a code the register
// lacks are groups of their own, with their header and total; the
// substitution of history 3 stays out of the line of history 2 that comes
// before it (of the other establishment).
TEST_F(IcmsPorHistorico, SyntheticByHistoryGroupsUnknownHistoriesOfTheirOwn) {
    Lancar(0, {'A', 2, 1003, "2025-03-07", 103}, {{2102, 1, 12, 300, 300, 36}});
    Lancar(9, {'B', 2, 2004, "2025-03-13", 204, 2, "RJ"}, {{6102, 1, 12, 80, 80, 9.6}});
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, kValores), (std::vector<std::string>{
                                       "Q:- Entradas", "Q:",
                                       "Q:Histórico:   Histórico desconhecido", "T:0002  SUL|300,00|36,00|0,00|0,00",
                                       "T:Total Histórico:   Histórico desconhecido|300,00|36,00|0,00|0,00", "Q:",
                                       "Q:Histórico: 1  Compras", "T:0001  MTZ|1.200,00|138,00|30,00|50,00",
                                       "T:Total Histórico: 1  Compras|1.200,00|138,00|30,00|50,00", "Q:",
                                       "T:Total de Entradas do Período|1.500,00|174,00|30,00|50,00", "Q:",
                                       "Q:- Saídas", "Q:",
                                       "Q:Histórico: 2  Vendas", "T:0001  MTZ|500,00|60,00|0,00|0,00",
                                       "T:0002  SUL|100,00|12,00|0,00|0,00",
                                       "T:Total Histórico: 2  Vendas|600,00|72,00|0,00|0,00", "Q:",
                                       "Q:Histórico: 3  Devoluções", "T:0001  MTZ|0,00|0,00|40,00|0,00",
                                       "T:Total Histórico: 3  Devoluções|0,00|0,00|40,00|0,00", "Q:",
                                       "Q:Histórico: 9  Histórico desconhecido", "T:0002  SUL|80,00|9,60|0,00|0,00",
                                       "T:Total Histórico: 9  Histórico desconhecido|80,00|9,60|0,00|0,00", "Q:",
                                       "T:Total de Saídas do Período|680,00|81,60|40,00|0,00", "--"}));
}

// A line per document with the sums of all its tax lines (the substitution
// under an operation code too); under each establishment the totals row's
// figures with its substitution; the history's total the sum of the lines.
TEST_F(IcmsPorHistorico, AnalyticListsEachDocumentOnceWithItsTaxLinesSummed) {
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, kValores), (std::vector<std::string>{
                                       "Q:- Entradas", "Q:",
                                       "Q:Histórico: 1  Compras", "Q:0001  MTZ",
                                       "D:1001 |1.000,00|120,00|30,00|50,00", "D:1002 |200,00|18,00|0,00|0,00",
                                       "T:Total 0001  MTZ|1.200,00|138,00|30,00|50,00",
                                       "T:Total Histórico: 1  Compras|1.200,00|138,00|30,00|50,00", "Q:",
                                       "T:Total de Entradas do Período|1.200,00|138,00|30,00|50,00", "Q:",
                                       "Q:- Saídas", "Q:",
                                       "Q:Histórico: 2  Vendas",
                                       "Q:0001  MTZ", "D:2001 |500,00|60,00|0,00|0,00",
                                       "T:Total 0001  MTZ|500,00|60,00|0,00|0,00", "Q:",
                                       "Q:0002  SUL", "D:2003 |100,00|12,00|0,00|0,00",
                                       "T:Total 0002  SUL|100,00|12,00|0,00|0,00",
                                       "T:Total Histórico: 2  Vendas|600,00|72,00|0,00|0,00", "Q:",
                                       "Q:Histórico: 3  Devoluções",
                                       "Q:0001  MTZ", "D:2002 |0,00|0,00|40,00|0,00",
                                       "T:Total 0001  MTZ|0,00|0,00|40,00|0,00",
                                       "T:Total Histórico: 3  Devoluções|0,00|0,00|40,00|0,00", "Q:",
                                       "T:Total de Saídas do Período|600,00|72,00|40,00|0,00", "--"}));
    const auto bandas = r.Bandas();
    const auto doc = std::find_if(bandas.begin(), bandas.end(), [](const auto* b) { return b->banda == 9; });
    ASSERT_NE(doc, bandas.end());
    EXPECT_EQ((*doc)->Var("RDataLctoFis"), "05/03/2025");
    EXPECT_EQ(Linhas(r, {"RIsentasImposto"})[5], "D:1002 |50,00");
    EXPECT_DOUBLE_EQ(Posicao(r, "Nr Lcto"), 30);
    EXPECT_DOUBLE_EQ(Posicao(r, "Histórico: 1  Compras"), 48);
    EXPECT_DOUBLE_EQ(Posicao(r, "0001  MTZ"), 66);
    EXPECT_DOUBLE_EQ(Posicao(r, "Total 0001  MTZ"), 66);
    EXPECT_DOUBLE_EQ(Posicao(r, "Total Histórico: 1  Compras"), 48);
}

// Posting keys beyond 32 bits keep their own tax lines.
TEST_F(IcmsPorHistorico, LargePostingKeysKeepTheirOwnLines) {
    Lancar(1, {'A', 1, 1001 + (1LL << 32), "2025-03-07", 104}, {{1102, 1, 12, 70, 70, 8.4}});
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto linhas = Linhas(r, kValores);
    for (const char* l : {"D:1001 |1.000,00|120,00|30,00|50,00", "D:4294968297 |70,00|8,40|0,00|0,00",
                          "T:Total Histórico: 1  Compras|1.270,00|146,40|30,00|50,00"})
        EXPECT_NE(std::find(linhas.begin(), linhas.end(), l), linhas.end()) << l;
}

// By date, two documents of one day each with ICMS and substitution lines:
// each prints once, with its own lines summed.
TEST_F(IcmsPorHistorico, DocumentsOfOneDayByDatePrintOnceEach) {
    Lancar(1, {'A', 1, 1003, "2025-03-05", 103}, {{1102, 1, 12, 100, 100, 12}, {1102, 13, 18, 100, 50, 5}});
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "1"}, {"pOrdenar", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r, kValores);
    linhas.resize(std::min<std::size_t>(linhas.size(), 9));
    EXPECT_EQ(linhas, (std::vector<std::string>{"Q:- Entradas", "Q:", "Q:Histórico: 1  Compras", "Q:0001  MTZ",
                                                "D:1001 |1.000,00|120,00|30,00|50,00", "D:1002 |200,00|18,00|0,00|0,00",
                                                "D:1003 |100,00|12,00|5,00|0,00",
                                                "T:Total 0001  MTZ|1.300,00|150,00|35,00|50,00",
                                                "T:Total Histórico: 1  Compras|1.300,00|150,00|35,00|50,00"}));
}

// One establishment, each movement on pages of its own: the history's
// header and total one level in, no establishment level, the period total
// without dates; the same from the provider's SQLite tables.
TEST_F(IcmsPorHistorico, OneEstablishmentAnalyticByMovementOnMemoryAndSQLiteTables) {
    const std::vector<std::string> esperado = {
        "Q:Histórico: 1  Compras", "D:1001 |1.000,00|120,00|30,00|50,00", "D:1002 |200,00|18,00|0,00|0,00",
        "T:Total Histórico: 1  Compras|1.200,00|138,00|30,00|50,00", "Q:",
        "T:Total do Período|1.200,00|138,00|30,00|50,00", "--",
        "Q:Histórico: 2  Vendas", "D:2001 |500,00|60,00|0,00|0,00",
        "T:Total Histórico: 2  Vendas|500,00|60,00|0,00|0,00", "Q:",
        "Q:Histórico: 3  Devoluções", "D:2002 |0,00|0,00|40,00|0,00",
        "T:Total Histórico: 3  Devoluções|0,00|0,00|40,00|0,00", "Q:",
        "T:Total do Período|500,00|60,00|40,00|0,00", "--"};
    struct TVolta {
        ~TVolta() { TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false); }
    } volta;
    for (const bool sqlite : {false, true}) {
        SCOPED_TRACE(sqlite ? "SQLite" : "memória");
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "2"}, {"pQuebraPorMovimento", "1"}, {"pOrdenar", "1"}}, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r, kValores), esperado);
        EXPECT_EQ(r.Bandas().front()->Var("RTipo"), " - Entrada");
        EXPECT_DOUBLE_EQ(Posicao(r, "Histórico: 1  Compras"), 48);
        EXPECT_DOUBLE_EQ(Posicao(r, "Total do Período"), 30);
    }
}

// The dates are the only parameter checked; there is no tax to choose; a
// period without postings prints nothing.
TEST_F(IcmsPorHistorico, OnlyTheDatesAreCheckedAndAnEmptyPeriodPrintsNothing) {
    auto r = Rodar({{"pModelo", "2"}, {"pDataInicial", "01/04/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Bandas().empty());
    const TnpqParamItem* imposto = r.Rep().GetParams()->FindParam("pTipoImposto");
    EXPECT_TRUE(!imposto || !imposto->Declared());
    auto vazio = Rodar({{"pModelo", "1"}, {"pDataFinal", "28/02/2025"}}, "1;2", "01/02/2025");
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}

}  // namespace
}  // namespace nrwteste
