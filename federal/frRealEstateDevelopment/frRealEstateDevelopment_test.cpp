// The RET revenue of real-estate developments over the main cursor. Most
// cases run on a main dataset the test hands to the report in place of the
// host's, four rows worked out by hand, in this order:
//   111 "Zeta", 31/01/2025, DARF 4095:    100,00 + 1,00  = 101,00 at 4 %: 4,04
//   222 "Alfa", 31/01/2025, DARF 4095:    200,00 + 2,00  = 202,00 at 4 %: 8,08
//   111 "Zeta", 28/02/2025, DARF 1068:  1.000,00 + 10,00 = 1.010,00 at 1 %: 10,10
//   222 "Alfa", 28/02/2025, DARF 4095:  2.000,00 + 20,00 = 2.020,00 at 4 %: 80,80
// The others run the definition's query on the fixture database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "NrwTestHost.h"
#include "TnClientDataSet.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

rtl::Variant Data(int mes, int dia) { return rtl::Variant::FromDate(rtl::EncodeDate(2025, mes, dia)); }

struct TLinhaImob {
    const char* cnpj;
    const char* nome;
    rtl::Variant data;
    int imposto;
    double recebidas, financeiras, base, aliquota, valor;
};

const std::vector<TLinhaImob> kQuatro = {
    {"111", "Zeta", Data(1, 31), 4095, 100, 1, 101, 4, 4.04},
    {"222", "Alfa", Data(1, 31), 4095, 200, 2, 202, 4, 8.08},
    {"111", "Zeta", Data(2, 28), 1068, 1000, 10, 1010, 1, 10.10},
    {"222", "Alfa", Data(2, 28), 4095, 2000, 20, 2020, 4, 80.80},
};

// The main dataset as the definition's query gives it.
void Preencher(TnClientDataSet& ds, const std::vector<TLinhaImob>& linhas, bool comImposto = true) {
    std::vector<TFieldDef> defs = {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
                                   {"INSCRFEDERAL", TFieldType::ftString},   {"NOMEESTAB", TFieldType::ftString},
                                   {"CNPJINCIMOB", TFieldType::ftString},    {"INCIMOB", TFieldType::ftString},
                                   {"RECRECEBRET", TFieldType::ftFloat},     {"RECFINRET", TFieldType::ftFloat},
                                   {"BCRET", TFieldType::ftFloat},           {"ALIQRET", TFieldType::ftFloat},
                                   {"VLRECUNI", TFieldType::ftFloat},        {"DATALCTOFIS", TFieldType::ftDate}};
    if (comImposto) defs.push_back({"CODIGOIMPOSTO", TFieldType::ftInteger});
    std::vector<std::vector<rtl::Variant>> rows;
    for (const auto& l : linhas) {
        rows.push_back({1, 1, "12.345.678/0001-90", "Matriz", l.cnpj, l.nome, l.recebidas, l.financeiras, l.base,
                        l.aliquota, l.valor, l.data});
        if (comImposto) rows.back().push_back(l.imposto);
    }
    ds.Carregar(defs, rows);
    ds.SetName("cdsPrincipal");
}

// "cnpj date" a line, "= received financial base tax" a total, "_" the
// closing line, "--" a page end.
TLinhas Impresso(const TResultado& r) {
    TLinhas out;
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != r.Trace().Itens.back().passada) continue;
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
        if (i.tipo != TnrwTraceItem::Tipo::Banda) continue;
        if (i.banda == 8) out.push_back(i.Var("pCnpj") + " " + i.Var("pCompetencia"));
        if (i.banda == 9)
            out.push_back("= " + i.Var("pTotalRecebidas") + " " + i.Var("pTotalFinanceiras") + " " +
                          i.Var("pTotalBsCalculo") + " " + i.Var("pTotalValorImposto"));
        if (i.banda == 10) out.push_back("_");
    }
    return out;
}

class Incorporacao : public ::testing::Test {
protected:
    THostTeste host{"frRealEstateDevelopment"};
    std::unique_ptr<TnClientDataSet> principal;

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Sede");
    }
    // A run on the test's main dataset.
    TResultado Rodar(const std::vector<TLinhaImob>& linhas, const TParams& params, bool comImposto = true) {
        // A new one each run, as the host fills: the report leaves its order on it.
        principal = std::make_unique<TnClientDataSet>();
        Preencher(*principal, linhas, comImposto);
        host.Preparar = [this](TnrwReport& rep) { rep.SetCursor(principal.get()); };
        return host.Executar(params, "1", "1");
    }
    void Linha(int empresa, int estab, const char* cnpj, const char* data, double recebidas) {
        host.Banco().Sql("INSERT INTO EFDINCIMOBRET (CODIGOEMPRESA, CODIGOESTAB, CNPJINCIMOB, INCIMOB, RECRECEBRET, "
                         "RECFINRET, BCRET, ALIQRET, VLRECUNI, DATALCTOFIS, CODIGOIMPOSTO) "
                         "VALUES (:e, :s, :c, 'Incorporação', :r, 0, :r, 4, 0, :d, 4095)",
                         {empresa, estab, cnpj, recebidas, data});
    }
};

const std::string kGeral = "= 3.300,00 33,00 3.333,00 103,02";

struct TCasoGrupo {
    const char* agrupar;  // "" leaves the parameter out
    const char* ordenar;
    TLinhas esperado;
};

TEST_F(Incorporacao, GroupTotalsOfEachGroupingThenTheGrandTotal) {
    const TLinhas porData = {"111 31/01/2025", "222 31/01/2025", "= 300,00 3,00 303,00 12,12",
                             "111 28/02/2025", "222 28/02/2025", "= 3.000,00 30,00 3.030,00 90,90",
                             kGeral,           "_",              "--"};
    // Without a grouping field: the rows as they came, one total of them all.
    const TLinhas semGrupo = {"111 31/01/2025", "222 31/01/2025", "111 28/02/2025", "222 28/02/2025",
                              "= 3.300,00 33,00 3.333,00 103,02", kGeral, "_", "--"};
    const std::vector<TCasoGrupo> casos = {
        {"1", "", {"111 31/01/2025", "111 28/02/2025", "= 1.100,00 11,00 1.111,00 14,14", "222 31/01/2025",
                   "222 28/02/2025", "= 2.200,00 22,00 2.222,00 88,88", kGeral, "_", "--"}},
        {"2", "", {"222 31/01/2025", "222 28/02/2025", "= 2.200,00 22,00 2.222,00 88,88", "111 31/01/2025",
                   "111 28/02/2025", "= 1.100,00 11,00 1.111,00 14,14", kGeral, "_", "--"}},
        {"3", "", {"111 28/02/2025", "= 1.000,00 10,00 1.010,00 10,10", "111 31/01/2025", "222 31/01/2025",
                   "222 28/02/2025", "= 2.300,00 23,00 2.323,00 92,92", kGeral, "_", "--"}},
        {"4", "", porData},
        {"", "", porData},
        {"5", "", semGrupo},
        {"9", "", semGrupo},
        // The order inside each group, and alone.
        {"4", "2", {"222 31/01/2025", "111 31/01/2025", "= 300,00 3,00 303,00 12,12", "222 28/02/2025",
                    "111 28/02/2025", "= 3.000,00 30,00 3.030,00 90,90", kGeral, "_", "--"}},
        {"5", "1", {"111 31/01/2025", "111 28/02/2025", "222 31/01/2025", "222 28/02/2025",
                    "= 3.300,00 33,00 3.333,00 103,02", kGeral, "_", "--"}},
        {"5", "7", semGrupo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pAgrupar ") + c.agrupar + " pOrdenar " + c.ordenar);
        TParams p;
        if (*c.agrupar) p.push_back({"pAgrupar", c.agrupar});
        if (*c.ordenar) p.push_back({"pOrdenar", c.ordenar});
        TResultado r = Rodar(kQuatro, p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), c.esperado);
    }
}

// The rate shows with two decimals on its line and nowhere in a total;
// the line's variables are emptied after it, but for the date.
TEST_F(Incorporacao, RatePrintedOnItsLineNotSummed) {
    TResultado r = Rodar({{"111", "Zeta", Data(3, 31), 4095, 1000, 0, 1000, 0.375, 3.75},
                          {"111", "Zeta", Data(3, 31), 4095, 500, 0, 500, 4, 20}},
                         {});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas linhas, totais;
    for (const auto* b : r.Bandas()) {
        std::string t;
        for (const auto& [objeto, texto] : b->textos) t += texto + "|";
        if (b->banda == 8) linhas.push_back(t);
        if (b->banda == 9) totais.push_back(t);
    }
    EXPECT_EQ(linhas, (TLinhas{"31/03/2025|111|Zeta|4095|1.000,00|0,00|1.000,00|0,38|3,75|",
                               "31/03/2025|111|Zeta|4095|500,00|0,00|500,00|4,00|20,00|"}));
    EXPECT_EQ(totais, TLinhas(2, "Total|1.500,00|0,00|1.500,00|23,75|"));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pAliq"), "");
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCompetencia"), "31/03/2025");
}

// A line that no longer leaves room for the closing band (4 high) ten times
// over and once more: the closing band, the page end, the line on the next
// page. The page holds 673 below its header; a line is 14 high, so the 46th
// line finds less than 44 left.
TEST_F(Incorporacao, ALineThatDoesNotFitFollowsTheClosingBandOnANewPage) {
    std::vector<TLinhaImob> linhas(80, {"111", "Zeta", Data(1, 31), 4095, 1, 0, 1, 4, 0.04});
    TResultado r = Rodar(linhas, {{"pAgrupar", "5"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas esperado(45, "111 31/01/2025");
    esperado.push_back("_");
    esperado.push_back("--");
    esperado.insert(esperado.end(), 35, "111 31/01/2025");
    esperado.insert(esperado.end(), 2, "= 80,00 0,00 80,00 3,20");
    esperado.push_back("_");
    esperado.push_back("--");
    EXPECT_EQ(Impresso(r), esperado);
    EXPECT_EQ(r.Trace().Paginas(), 2);
}

TEST_F(Incorporacao, AReadFieldTheRowsLackFailsWithTheDataLayersMessage) {
    for (const char* agrupar : {"3", "4"}) {
        SCOPED_TRACE(agrupar);
        TResultado r = Rodar(kQuatro, {{"pAgrupar", agrupar}}, false);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "cdsPrincipal: campo 'CODIGOIMPOSTO' não encontrado");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The definition's query: the run's company, establishments and period.
TEST_F(Incorporacao, TheQueryReadsTheRunsCompanyEstablishmentsAndPeriod) {
    Linha(1, 1, "111", "2025-01-31", 10);
    Linha(1, 1, "111", "2025-02-28", 20);
    Linha(1, 2, "222", "2025-01-31", 40);
    Linha(1, 1, "111", "2024-12-31", 80);
    Linha(2, 1, "333", "2025-01-31", 160);
    const TParams periodo = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}, {"pAgrupar", "5"}};
    TResultado r = host.Executar(periodo, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (TLinhas{"111 31/01/2025", "111 28/02/2025", "= 30,00 0,00 30,00 0,00",
                                    "= 30,00 0,00 30,00 0,00", "_", "--"}));
    r = host.Executar(periodo, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (TLinhas{"111 31/01/2025", "111 28/02/2025", "222 31/01/2025", "= 70,00 0,00 70,00 0,00",
                                    "= 70,00 0,00 70,00 0,00", "_", "--"}));
}

TEST_F(Incorporacao, AnEmptyMainDatasetPrintsNothing) {
    TResultado r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Trace().Paginas(), 0);
    EXPECT_TRUE(r.Mensagens().empty());
}

}  // namespace
}  // namespace nrwteste
