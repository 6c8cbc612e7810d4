// The real-estate units on a small fixture of company 1: the Matriz's flat
// (unit 10, type 04) with F200 lines in January and February 2025, its
// budgeted cost in January (two sequences, given out of order) and its
// incurred cost in February and in May (a month without revenue); a house
// (unit 11, type 05) whose only revenue is of 2024, with a cost in 2025; the
// Filial's lot (unit 20, type 02) with revenue in March and an incurred
// cost of zero that month.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class UnidadesImobiliarias : public ::testing::Test {
protected:
    THostTeste host{"frPresumedProfitRealEstateUnits"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Sql("INSERT INTO EFDUNIDIMOBILIARIA (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, IDENTEMP, CPFCNPJADQU, DTOPER, "
              "INDOPER, UNIDIMOB) VALUES "
              "(1, 1, 10, 'Edifício Aurora', '12345678909', '2024-10-15', '02', '04'), "
              "(1, 1, 11, 'Edifício Aurora', '98765432100', '2024-12-01', '02', '05'), "
              "(1, 2, 20, 'Loteamento Sol', '11222333000181', '2025-01-20', '01', '02')");
        b.Sql("INSERT INTO EFDUNIDIMOBVENDIDA (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLTOTREC, VLBC, "
              "CSTPIS, VLPIS, CSTCOFINS, VLCOFINS) VALUES "
              "(1, 1, 10, '2025-02-01', 2000, 2000, 1, 13, 1, 60), (1, 1, 10, '2025-01-01', 1000, 1000, 1, 6.5, 1, 30), "
              "(1, 1, 11, '2024-12-01', 500, 500, 1, 3.25, 1, 15), "
              "(1, 2, 20, '2025-03-01', 4000, 4000, 1, 26, 1, 120)");
        b.Sql("INSERT INTO EFDUNIDIMOBCUSTOINC (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLBCCUSINC, CSTPIS, "
              "VLCREDPISDESC, CSTCOFINS, VLCREDCOFINSDESC) VALUES "
              "(1, 1, 10, '2025-02-01', 500, 66, 8.25, 66, 38), (1, 1, 10, '2025-05-01', 700, 66, 11.55, 66, 53.2), "
              "(1, 1, 11, '2025-01-01', 999, 66, 16.48, 66, 75.92), (1, 2, 20, '2025-03-01', 0, 66, 0, 66, 0)");
        b.Sql("INSERT INTO EFDUNIDIMOBCUSTOORC (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, SEQUENCIA, "
              "VLCUSORCAJU, VLBCCRED, CSTPIS, VLCREDPISUTIL, CSTCOFINS, VLCREDCOFINSUTIL) VALUES "
              "(1, 1, 10, '2025-01-01', 2, 200, 50, 66, 0.83, 66, 3.8), "
              "(1, 1, 10, '2025-01-01', 1, 300, 100, 66, 1.65, 66, 7.6)");
    }
    TResultado Rodar(const TParams& extra, const std::string& estab = "") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"},
                                      {"pListarInfo", "0;1;2"}},
                                     extra),
                             "1", estab);
    }
    // "== establishment" for a page header, "--" a page end, "_" the
    // spacing band, "# operation", "E development", "cols 13" a column
    // header, "U14 buyer | date | type" a unit line, "L ..." a register
    // line (R12 | R13 | R6 | R7 | R8 | R9 | R10 | R11), "." the month's end,
    // "T caption | T6 | T7 | T9 | T11" a total and "fim" after a unit's.
    static TLinhas Listado(const TResultado& r) {
        TLinhas out;
        for (const auto& it : r.Trace().Itens) {
            if (it.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("--");
            if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
            switch (it.banda) {
                case 1: out.push_back("== " + it.Var("cabEstab")); break;
                case 20: out.push_back("_"); break;
                case 17: out.push_back("# " + it.Var("A1")); break;
                case 8: out.push_back("E " + it.Var("R1")); break;
                case 13:
                case 15: out.push_back("cols " + std::to_string(it.banda)); break;
                case 14: out.push_back("U14 " + it.Var("R2") + " | " + it.Var("R3") + " | " + it.Var("R5")); break;
                case 16: out.push_back("U16 " + it.Var("R2") + " | " + it.Var("R3")); break;
                case 9: {
                    std::string l = "L " + it.Var("R12");
                    for (const char* v : {"R13", "R6", "R7", "R8", "R9", "R10", "R11"}) l += " | " + it.Var(v);
                    out.push_back(l);
                    break;
                }
                case 23: out.push_back("."); break;
                case 18:
                    out.push_back("T " + it.Var("T1") + " | " + it.Var("T6") + " | " + it.Var("T7") + " | " +
                                  it.Var("T9") + " | " + it.Var("T11"));
                    break;
                case 19: out.push_back("fim"); break;
                default: out.push_back("banda " + std::to_string(it.banda));
            }
        }
        return out;
    }
};

const char* const kF200 = "Unidade Imobiliária Vendida - F200";
const char* const kF205 = "Custo Incorrido Unidade Imobiliária - F205";
const char* const kF210 = "Custo Orçado Unidade Imobiliária - F210";

std::string Linha(const char* mes, const char* registro, const char* valores) {
    return std::string("L ") + mes + " | " + registro + " | " + valores;
}

TLinhas Juntar(std::initializer_list<TLinhas> partes) {
    TLinhas out;
    for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The flat's headers, its unit line and its January budgeted cost.
const TLinhas kCabecalhoAurora = {"== Estabelecimento: 0001 - Matriz", "_",
                                  "# Indicador de Operação: 02 - a Prazo Unid.Concl.", "E Edifício Aurora",
                                  "cols 13"};
const char* const kUnidade10 = "U14 12345678909 | 15/10/2024 | Unid.Inc.Imob.";
const TLinhas kOrcadoJaneiro = {Linha("", kF210, "300,00 | 100,00 | 66 | 1,65 | 66 | 7,60"),
                                Linha("", kF210, "200,00 | 50,00 | 66 | 0,83 | 66 | 3,80")};

TEST_F(UnidadesImobiliarias, UnitsWithTheirMonthsAndCostsThenTheTotalsOfTheUnitAndOfTheEstablishment) {
    const TResultado r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas esperado = Juntar({kCabecalhoAurora, {kUnidade10,
        Linha("01/01/2025", kF200, "1.000,00 | 1.000,00 | 01 | 6,50 | 01 | 30,00")}, kOrcadoJaneiro, {
        ".",
        Linha("01/02/2025", kF200, "2.000,00 | 2.000,00 | 01 | 13,00 | 01 | 60,00"),
        Linha("", kF205, "500,00 | 500,00 | 66 | 8,25 | 66 | 38,00"),
        ".",
        "T Total F200 Empreendimento | 3.000,00 | 3.000,00 | 19,50 | 90,00",
        "T Total F205 Empreendimento | 500,00 | 500,00 | 8,25 | 38,00",
        "T Total F210 Empreendimento | 500,00 | 150,00 | 2,48 | 11,40",
        "fim",
        // The house received nothing in 2025: neither it nor its cost prints.
        "_",
        "T Total Geral F200: | 3.000,00 | 3.000,00 | 19,50 | 90,00",
        "T Total Geral F205: | 500,00 | 500,00 | 8,25 | 38,00",
        "T Total Geral F210: | 500,00 | 150,00 | 2,48 | 11,40",
        "--",
        "== Estabelecimento: 0002 - Filial",
        "_",
        "# Indicador de Operação: 01 - a Vista Unid.Concl.",
        "E Loteamento Sol",
        "cols 13",
        "U14 11222333000181 | 20/01/2025 | Terr. Loteamento",
        Linha("01/03/2025", kF200, "4.000,00 | 4.000,00 | 01 | 26,00 | 01 | 120,00"),
        // A cost of zero prints its line, never a total.
        Linha("", kF205, "0,00 | 0,00 | 66 | 0,00 | 66 | 0,00"),
        ".",
        "T Total F200 Empreendimento | 4.000,00 | 4.000,00 | 26,00 | 120,00",
        "fim",
        "_",
        "T Total Geral F200: | 4.000,00 | 4.000,00 | 26,00 | 120,00",
        "--",
    }});
    EXPECT_EQ(Listado(r), esperado);
    EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos().front();
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pPeriodo"), "Período de 01/2025 a 12/2025");
    EXPECT_TRUE(r.Mensagens().empty());
}

TEST_F(UnidadesImobiliarias, NothingPrintsWithoutUnitsOrWithoutRevenueInThePeriod) {
    const struct {
        const char* nome;
        TParams params;
    } casos[] = {
        {"no unit of the number", {{"pNumCadImob", "99"}}},
        {"start after the end", {{"pDataInicial", "01/06/2025"}, {"pDataFinal", "01/01/2025"}}},
        {"a year without revenue", {{"pDataInicial", "01/01/2026"}, {"pDataFinal", "31/12/2026"}}},
        // A code that would end the text is one value, bound: no unit has it.
        {"quoted operation indicator", {{"pIndOper", "02' or '1'='1"}}},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar(c.params);
        EXPECT_FALSE(r.Falhou()) << c.nome << ": " << r.Erro();
        EXPECT_TRUE(r.Bandas().empty()) << c.nome;
        EXPECT_TRUE(r.Mensagens().empty()) << c.nome;
    }
}

// The next establishment's units start a page when the last month processed
// printed a line: its F200 line, or without them its cost lines.
TEST_F(UnidadesImobiliarias, TheNextEstablishmentStartsAPageOnlyWhenTheLastMonthPrintedALine) {
    const struct {
        const char* lista;
        int paginas;
    } casos[] = {{"0", 2}, {"0;1;2", 2}, {"1;2", 2}, {"2", 1}};
    for (const auto& c : casos) {
        const TResultado r = Rodar({{"pListarInfo", c.lista}});
        ASSERT_FALSE(r.Falhou()) << c.lista << ": " << r.Erro();
        int paginas = 0;
        for (const auto* b : r.Bandas()) paginas += b->banda == 1;
        EXPECT_EQ(paginas, c.paginas) << c.lista;
    }
    // The units of one establishment only: one page, whatever is listed.
    const TLinhas uma = Listado(Rodar({{"pListarInfo", "0"}}, "1"));
    ASSERT_FALSE(uma.empty());
    EXPECT_EQ(uma.front(), "== Estabelecimento: 0001 - Matriz");
    EXPECT_EQ(std::count(uma.begin(), uma.end(), "--"), 1);
}

// The companies and establishments are the report's own parameters: an
// establishments cursor without rows does not keep it from printing.
TEST_F(UnidadesImobiliarias, TheEstablishmentsComeFromTheParametersNotFromTheCursor) {
    const TResultado r = Rodar({{"pCodigoEstab", "2"}}, "99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Listado(r);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "== Estabelecimento: 0002 - Filial");
    EXPECT_EQ(std::count(l.begin(), l.end(), "T Total Geral F200: | 4.000,00 | 4.000,00 | 26,00 | 120,00"), 1);
}

TEST_F(UnidadesImobiliarias, CostsAloneBringTheHeaderBlockBeforeEachMonthsFirstCostLine) {
    const TResultado r = Rodar({{"pListarInfo", "1;2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // January has no incurred cost: its budgeted cost brings the block.
    const TLinhas esperado = Juntar({kCabecalhoAurora, {kUnidade10}, kOrcadoJaneiro, {
        ".",
        kUnidade10,
        Linha("", kF205, "500,00 | 500,00 | 66 | 8,25 | 66 | 38,00"),
        ".",
        "T Total F205 Empreendimento | 500,00 | 500,00 | 8,25 | 38,00",
        "T Total F210 Empreendimento | 500,00 | 150,00 | 2,48 | 11,40",
        "fim",
        "_",
        "T Total Geral F205: | 500,00 | 500,00 | 8,25 | 38,00",
        "T Total Geral F210: | 500,00 | 150,00 | 2,48 | 11,40",
        // February's incurred cost printed: the Filial starts a page.
        "--",
        "== Estabelecimento: 0002 - Filial",
        "_",
        "# Indicador de Operação: 01 - a Vista Unid.Concl.",
        "E Loteamento Sol",
        "cols 13",
        "U14 11222333000181 | 20/01/2025 | Terr. Loteamento",
        Linha("", kF205, "0,00 | 0,00 | 66 | 0,00 | 66 | 0,00"),
        ".",
        "--",
    }});
    EXPECT_EQ(Listado(r), esperado);
}

TEST_F(UnidadesImobiliarias, ASingleUnitTypeHidesTheTypeColumn) {
    const struct {
        const char* tipos;
        int colunas, unidade;
        std::size_t unidades;
    } casos[] = {{"", 13, 14, 2}, {"04", 15, 16, 1}, {"04;02", 13, 14, 2}, {"02..04", 13, 14, 2}, {"05", 0, 0, 0}};
    for (const auto& c : casos) {
        const TResultado r = Rodar({{"pIndUnidImob", c.tipos}});
        ASSERT_FALSE(r.Falhou()) << c.tipos << ": " << r.Erro();
        std::size_t unidades = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 13 || b->banda == 15) {
                EXPECT_EQ(b->banda, c.colunas) << c.tipos;
            }
            if (b->banda == 14 || b->banda == 16) {
                EXPECT_EQ(b->banda, c.unidade) << c.tipos;
                ++unidades;
            }
        }
        EXPECT_EQ(unidades, c.unidades) << c.tipos;
    }
}

TEST_F(UnidadesImobiliarias, AMalformedFilterOrDateIsRefusedBeforeAnythingPrints) {
    const std::string lista = "Informe códigos numéricos separados por ';' ou intervalos como 1..5.";
    const struct {
        const char* nome;
        TParams params;
        std::string estab, erro;
    } casos[] = {
        {"establishment", {{"pCodigoEstab", "1;x"}}, "", "Lista de códigos inválida: '1;x'. " + lista},
        {"company", {{"pCodigoEmpresa", "1'"}}, "", "Lista de códigos inválida: '1''. " + lista},
        {"unit number", {{"pNumCadImob", "10 or 1=1"}}, "", "Lista de códigos inválida: '10 or 1=1'. " + lista},
        {"start", {{"pDataInicial", "31/02/2025"}}, "", "'31/02/2025' não é uma data válida"},
    };
    for (const auto& c : casos) {
        const TResultado r = Rodar(c.params, c.estab);
        EXPECT_TRUE(r.Falhou()) << c.nome;
        EXPECT_EQ(r.Erro(), c.erro) << c.nome;
        EXPECT_TRUE(r.Bandas().empty()) << c.nome;
    }
}

}  // namespace
}  // namespace nrwteste
