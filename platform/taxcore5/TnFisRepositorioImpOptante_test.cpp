/*
 * Runs the option repository against a temporary database and compares whole rows as text, so
 * order, base-date cut and record binding are checked together. The fixture seeds option rows for
 * two companies, and its helper reads a loaded dataset through the bound record. Establishments
 * and the tax register are looked up by key, while the last test passes codes straight to the text
 * functions, without a database.
 */
#include "TnFisRepositorioImpOptante.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

namespace {

using Repositorio = TnFisRepositorioImpOptante;

class RepositorioOpcoes : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so this seeding runs again every time. The
    // rows are inserted out of order on purpose for the sort checks: establishment 2 comes before
    // 1, and 2022 before 2020. The MT row carries two different dates, which shows which column
    // feeds DataOpcao.
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, PERIODOAPUIPI, CODIGOIMPOSTO) VALUES "
        "(1, 2, '2021-01-01', 1, 3, 301), (1, 1, '2022-01-01', 0, 3, 301), (1, 1, '2020-01-01', 1, 1, 302), "
        "(1, 1, '2025-01-01', 1, 2, 303), (2, 1, '2020-01-01', 1, 3, 399);"
        "INSERT INTO OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, REGIMEAPURACAO) VALUES "
        "(1, 3, '2021-01-01', '1', 10);"
        "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) VALUES "
        "(1, 4, '2021-01-01', '1');"
        "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DATAICMSMT, APURAICMSMT) VALUES "
        "(1, 1, '2021-01-01', '2021-02-01', 1);"};

    // "estab date code" of each row, in the dataset's order.
    static std::vector<std::string> Linhas(TnClientDataSet& cds, const TMapOpcaoImposto& m) {
        std::vector<std::string> out;
        // The record's fields follow the dataset's cursor, so moving cds changes what m reads. A
        // kind whose table has no tax code leaves CodigoImposto null, and the classification is
        // printed in its place.
        for (cds.First(); !cds.Eof(); cds.Next())
            out.push_back(m.CodigoEstab->AsString() + " " + m.DataOpcao->AsString() + " " + m.Opcao->AsString() +
                          " " + (m.CodigoImposto ? m.CodigoImposto->AsString() : m.Enquadramento->AsString()));
        return out;
    }
};

// Every row of the company up to the base date, by establishment and date;
// a second company refills the same dataset, the record bound again.
TEST_F(RepositorioOpcoes, RowsOfTheCompanyUpToTheBaseDateByEstablishment) {
    TnClientDataSetPtr cds;
    TMapOpcaoImpostoPtr map;
    // The base date equals the date of one row, which must still be listed: the limit is
    // inclusive. The 2025 row falls out, and the 2022 row stays although its flag is 0, since the
    // load does not filter on the flag.
    Repositorio::CarregarOpcaoIPI(cds, map, {1, rtl::Variant::FromDate(rtl::EncodeDate(2022, 1, 1))});
    ASSERT_TRUE(cds && map);
    EXPECT_EQ(Linhas(*cds, *map), (std::vector<std::string>{"1 01/01/2020 1 302", "1 01/01/2022 0 301",
                                                             "2 01/01/2021 1 301"}));
    EXPECT_EQ(map->TipoEmpresa, nullptr);  // a column IPI's table lacks
    TnClientDataSet* mesmo = cds.get();
    Repositorio::CarregarOpcaoIPI(cds, map, {2, rtl::Variant::FromDate(rtl::EncodeDate(2022, 1, 1))});
    // The same dataset object must come back refilled, so a pointer held by the caller stays good
    // across loads.
    EXPECT_EQ(cds.get(), mesmo);
    EXPECT_EQ(Linhas(*cds, *map), (std::vector<std::string>{"1 01/01/2020 1 399"}));
}

// The ICMS options of every state's table, each with its table's state;
// a state chosen lists its table, one without a table the others' table.
TEST_F(RepositorioOpcoes, IcmsOptionsByStateTable) {
    struct Caso {
        const char* estado;
        std::vector<std::string> linhas;
    };
    // MT's expected date is its DATAICMSMT, 1 February, not the DATAOPCAO of 1 January. The
    // lower-case "ap" has no table of its own, so it yields the OT row.
    const Caso casos[] = {
        {"", {"1 01/02/2021 1 MT", "3 01/01/2021 1 SC", "4 01/01/2021 1 OT"}},
        {"SC", {"3 01/01/2021 1 SC"}},
        {"ap", {"4 01/01/2021 1 OT"}},
    };
    TnClientDataSetPtr cds;
    TMapOpcaoImpostoPtr map;
    // One dataset and record pass through all the cases, so rows left over from the three-row
    // first load would show up in the next comparison.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        Repositorio::CarregarOpcaoICMS(cds, map, {1, rtl::Variant::FromDate(rtl::EncodeDate(2025, 12, 31))}, c.estado);
        std::vector<std::string> linhas;
        for (cds->First(); !cds->Eof(); cds->Next())
            linhas.push_back(map->CodigoEstab->AsString() + " " + map->DataOpcao->AsString() + " " +
                             map->Opcao->AsString() + " " + map->Enquadramento->AsString());
        EXPECT_EQ(linhas, c.linhas);
    }
}

TEST_F(RepositorioOpcoes, EstablishmentsAndTaxRegisterAnswerTheirKeys) {
    banco.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('SC', 'Santa Catarina', 42), "
              "('SP', 'São Paulo', 35);"
              "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um');"
              "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, SIGLAESTADO) VALUES "
              "(1, 7, 'Loja', 2, 'SC'), (1, 3, 'Matriz', 2, 'SP');"
              "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES (101, 0, 'ICMS'), (101, 2, 'ICMS ST')");
    TnClientDataSetPtr estab;
    std::unique_ptr<TMapEstab> mapa;
    Repositorio::CarregarDadosEstab(estab, mapa, {1});
    // FindKey also moves the cursor to the row it finds, which is why the mapped fields can be
    // read right after it.
    ASSERT_TRUE(estab->FindKey({7}));
    EXPECT_EQ(mapa->NomeEstab->AsString(), "Loja");
    EXPECT_EQ(mapa->SiglaEstado->AsString(), "SC");
    EXPECT_FALSE(estab->FindKey({9}));

    TnClientDataSetPtr imposto;
    TField* descricao = nullptr;
    Repositorio::CarregarDadosImposto(imposto, descricao);
    ASSERT_TRUE(imposto->FindKey({"101", "2"}));
    EXPECT_EQ(descricao->AsString(), "ICMS ST");
    // An empty variation is a key of its own and does not match the row stored with variation 0.
    EXPECT_FALSE(imposto->FindKey({"101", ""}));
}

TEST(RepositorioTextos, ClassificationAndPeriodOfTheCodes) {
    struct Caso {
        int tipo, v1, v2;
        const char* texto;
        std::string esperado;
    };
    // A size without a text leaves the regime alone, with no separator (MG, size 9), but a regime
    // without one empties the whole answer even when a size is given (OT, 8 and 2). Size codes
    // differ by kind: "Empresa de Pequeno Porte" is 3 for OT and 2 for kind 30.
    const Caso enquadramentos[] = {
        {1, 10, 1, "SC", "SIMPLES Nacional / ME (Microempresa)"},
        {1, 2, 0, "sp", "RES(Regime por Estimativa)"},
        {1, 5, 9, "MG", "Normal(Débito/Crédito)"},
        {1, 1, 1, "PE", ""},
        {1, 7, 3, "OT", "Bares e Restaurantes / Empresa de Pequeno Porte"},
        {1, 8, 2, "OT", ""},  // codes of no text
        {2, 1, 0, "", "Est. Fixa"},
        {2, 0, 0, "", "Normal"},
        {30, 0, 2, "", "Empresa de Pequeno Porte"},
        {33, 0, 1, "", "Microempresa"},
        {32, 1, 1, "", ""},
    };
    for (const auto& c : enquadramentos)
        EXPECT_EQ(Repositorio::GetEnquadramento(c.tipo, c.v1, c.v2, c.texto), c.esperado) << c.tipo << " " << c.v1;
    // The same code reads differently by kind: 2 is "Quinzenal" for kind 10 and "Trimestral" for
    // kind 31.
    const Caso periodos[] = {{1, 3, 0, "", "Mensal"},  {2, 1, 0, "", "Decendial"}, {10, 2, 0, "", "Quinzenal"},
                             {10, 0, 0, "", ""},       {31, 2, 0, "", "Trimestral"}, {32, 1, 0, "", ""}};
    for (const auto& c : periodos) EXPECT_EQ(Repositorio::GetPeriodo(c.tipo, c.v1), c.esperado) << c.tipo << " " << c.v1;
}

}  // namespace
