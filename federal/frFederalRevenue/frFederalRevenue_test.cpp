// The revenue of operation 501 by month: three companies, the first with two
// establishments whose months add up, the second without any revenue, the
// third with a single month; rows of other operation codes and of other
// years beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DateUtils.h"
#include "NrwTestHost.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const std::string kZeros = "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00";

class Faturamento : public ::testing::Test {
protected:
    THostTeste host{"frFederalRevenue"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "RS");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Sede", "SC");
        b.Empresa(3, "Empresa Três");
        b.Estab(3, 1, "Sede", "SP");
        // Company 1: January from both establishments, March and December
        // from the head office; the billing of other codes and of the years
        // around it does not count.
        Total(1, 1, "2025-01-01", 501, 100.50);
        Total(1, 2, "2025-01-01", 501, 200.25);
        Total(1, 1, "2025-03-01", 501, 1000);
        Total(1, 1, "2025-12-01", 501, 1234567.89);
        Total(1, 1, "2025-03-01", 502, 999);
        Total(1, 1, "2025-03-01", 560, 777, 5102);
        Total(1, 1, "2024-12-01", 501, 55);
        Total(1, 1, "2026-01-01", 501, 66);
        // Company 2 bills nothing of 501.
        Total(2, 1, "2025-05-01", 503, 400);
        Total(3, 1, "2025-06-01", 501, 50);
    }

    void Total(int empresa, int estab, const char* inicio, int codigo, double valor, int cfop = 0) {
        const rtl::TDateTime i = IsoParaData(inicio);
        host.Banco().Sql(
            "INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
            "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (:e, :s, :i, :f, :c, 1, :o, :v)",
            {empresa, estab, rtl::Variant::FromDate(i), rtl::Variant::FromDate(rtl::LastDayOfMonth(i)), cfop, codigo,
             valor});
    }
    static rtl::TDateTime IsoParaData(const std::string& iso) {
        return rtl::EncodeDate(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
    }

    TResultado Rodar(const TParams& extra = {}, const std::string& empresas = "1-3", const std::string& estab = "") {
        return host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/12/2025"}}, extra),
                             empresas, estab);
    }

    // The revenue of a company's month as another query sums it: the 501
    // rows that start in the month.
    std::string Soma(int empresa, int ano, int mes) {
        const rtl::TDateTime i = rtl::EncodeDate(ano, mes, 1);
        TnClientDataSet ds;
        host.Banco().Conexao().Consultar(
            "SELECT SUM(VALORTOTAL) V FROM TOTALCFOP WHERE CODIGOEMPRESA = :e AND CODIGOOPERACAOFIS = 501 AND "
            "DATAINICIAL >= :i AND DATAINICIAL <= :f",
            {empresa, rtl::Variant::FromDate(i), rtl::Variant::FromDate(rtl::LastDayOfMonth(i))}, ds);
        return rtl::FormatFloat("##,###,##0.00", ds.FieldByName("V")->AsFloat());
    }
};

// A company's line: its code, name and twelve months as band 9 shows them.
std::string Linha(const TnrwTraceItem& b) {
    std::string s = b.Texto("etdCodigoEmpresa") + " " + b.Texto("etdNomeEmpresa");
    for (int m = 1; m <= 12; ++m) s += " " + b.Texto("etdR" + std::to_string(m));
    return s;
}

TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas())
        if (b->banda == 9) out.push_back(Linha(*b));
    return out;
}

// Each company of the cursor once, its months summed over its
// establishments; the company without revenue a line of zeros.
TEST_F(Faturamento, EachCompanysMonthsOfOperation501) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"0001 Empresa Um 300,75 0,00 1.000,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 "
                                  "1.234.567,89",
                                  "0002 Empresa Dois " + kZeros,
                                  "0003 Empresa Três 0,00 0,00 0,00 0,00 0,00 50,00 0,00 0,00 0,00 0,00 0,00 0,00"}));
    // Every cell as a query of its own sums it.
    const auto bandas = r.Bandas();
    int linha = 0;
    for (const auto* b : bandas) {
        if (b->banda != 9) continue;
        ++linha;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE("empresa " + std::to_string(linha) + " mês " + std::to_string(m));
            EXPECT_EQ(b->Var("R" + std::to_string(m)), Soma(linha, 2025, m));
        }
    }
    EXPECT_EQ(linha, 3);
    // One page: the page header, then a line a company, the progress after
    // each of them.
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 9, 9, 9}));
    EXPECT_EQ(bandas[0]->Texto("etiCompetInicial") + " a " + bandas[0]->Texto("etiCompetFinal"), "01/2025 a 12/2025");
    std::vector<std::string> progresso;
    for (const auto& it : r.Trace().Itens)
        if (it.tipo == TnrwTraceItem::Tipo::Progresso && it.passada == r.Trace().Itens.back().passada)
            progresso.push_back(std::to_string(it.valor) + "/" + std::to_string(it.total));
    EXPECT_EQ(progresso, (TLinhas{"1/3", "2/3", "3/3"}));
}

// The companies and establishments chosen restrict the lines and the sums
// alike; a list of the report's own within the run's.
TEST_F(Faturamento, CompaniesAndEstablishmentsChosen) {
    struct TCaso {
        const char* nome;
        TParams params;
        std::string empresas, estab;
        TLinhas linhas;
    };
    const std::vector<TCaso> casos = {
        {"the RS branch", {}, "1", "2", {"0001 Empresa Um 200,25 " + std::string("0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00")}},
        {"the report's companies", {{"CodigoEmpresa", "2;3"}}, "1-3", "",
         {"0002 Empresa Dois " + kZeros,
          "0003 Empresa Três 0,00 0,00 0,00 0,00 0,00 50,00 0,00 0,00 0,00 0,00 0,00 0,00"}},
        {"an interval", {{"CodigoEmpresa", "3..9"}}, "1-3", "",
         {"0003 Empresa Três 0,00 0,00 0,00 0,00 0,00 50,00 0,00 0,00 0,00 0,00 0,00 0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = Rodar(c.params, c.empresas, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
    }
}

// The range runs from the first day of the start's month to the last of the
// end's: a period starting after the 15th of August counts, the months
// around it do not, and the columns outside the range print 0.
TEST_F(Faturamento, TheRangeCoversWholeMonths) {
    Total(3, 1, "2015-02-28", 501, 1);
    Total(3, 1, "2015-03-01", 501, 10);
    Total(3, 1, "2015-08-21", 501, 20);
    Total(3, 1, "2015-09-01", 501, 40);
    auto r = Rodar({{"pCompetInicial", "01/03/2015"}, {"pCompetFinal", "15/08/2015"}}, "3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              TLinhas{"0003 Empresa Três 0,00 0,00 10,00 0,00 0,00 0,00 0,00 20,00 0,00 0,00 0,00 0,00"});
    EXPECT_EQ(r.Bandas()[0]->Texto("etiCompetInicial") + " a " + r.Bandas()[0]->Texto("etiCompetFinal"),
              "03/2015 a 08/2015");
}

// The range is refused before any query: without the table the report reads,
// the messages are still the range's.
TEST_F(Faturamento, TheRangeIsRefusedBeforeAnyQuery) {
    host.Banco().Sql("DROP TABLE TOTALCFOP");
    struct TCaso {
        const char* inicio;
        const char* fim;
        const char* erro;
    };
    const TCaso casos[] = {
        {"01/06/2025", "31/05/2025", "A Data Inicial deve ser menor que a Data Final!"},
        {"20/03/2025", "10/03/2025", "A Data Inicial deve ser menor que a Data Final!"},
        {"01/12/2014", "31/01/2015", "A competência inicial e final deverá compreender o mesmo ano"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar({{"pCompetInicial", c.inicio}, {"pCompetFinal", c.fim}});
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    // A range in order does reach the query, which fails without its table.
    auto r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro(), "");
    EXPECT_TRUE(r.Bandas().empty());
}

// A company list that is not one is refused with the list's message, by the
// cursor and by the report's own query alike; nothing prints.
TEST_F(Faturamento, AMalformedCompanyListIsRefused) {
    const std::string mensagem =
        "Lista de códigos inválida: '1 or 1=1'. Informe códigos numéricos separados por ';' ou intervalos como 1..5.";
    auto r = Rodar({{"CodigoEmpresa", "1 or 1=1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), mensagem);
    EXPECT_TRUE(r.Bandas().empty());
    // Given to the report after its cursor is made.
    host.Preparar = [](TnrwReport& rep) { rep.GetParams()->SetValues("CodigoEmpresa", "1 or 1=1"); };
    r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), mensagem);
    EXPECT_TRUE(r.Bandas().empty());
}

// No company in the cursor: nothing at all, not even the range's check.
TEST_F(Faturamento, AnEmptyCursorPrintsNothing) {
    for (const TParams& p : {TParams{}, TParams{{"pCompetInicial", "01/06/2025"}, {"pCompetFinal", "31/05/2025"}}}) {
        auto r = Rodar(p, "9");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_TRUE(r.Mensagens().empty());
    }
}

}  // namespace
}  // namespace nrwteste
