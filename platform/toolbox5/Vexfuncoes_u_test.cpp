/*
 * Checks the report utilities mostly through tables of cases: each row holds the input and the
 * expected result, and a trace names the row that failed. Dates are written as dd/mm/yyyy text and
 * turned into values by D, while small in-memory tables from Cursor stand in for the reports'
 * cursors. The last test is about another module, the establishment settings, and needs a
 * temporary database filled before the module is asked for anything.
 */
#include "Vexfuncoes_u.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Nfisdmcontroleestab_u.h"
#include "Schema.h"
#include "SysUtils.h"
#include "testing/BancoTemporario.h"

using rtl::Variant;

namespace {

rtl::TDateTime D(const char* s) { return rtl::StrToDate(s); }

// "dd/mm/yyyy-dd/mm/yyyy" per row, checking Seq on the way.
std::vector<std::string> Periodos(TnClientDataSet& ds) {
    std::vector<std::string> out;
    int seq = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        // EXPECT_EQ evaluates its arguments once, so ++seq advances by one per row; a gap or a
        // wrong start in Seq fails here, apart from the comparison of the dates.
        EXPECT_EQ(ds.FieldByName("Seq")->AsInteger(), ++seq);
        out.push_back(ds.FieldByName("DataInicial")->AsString() + "-" + ds.FieldByName("DataFinal")->AsString());
    }
    return out;
}

// Builds a table with a single row. The values must come in the order of the fields, since
// AppendRecord matches them by position.
std::unique_ptr<TnClientDataSet> Cursor(const std::vector<std::pair<std::string, TFieldType>>& campos,
                                        const rtl::TVariantArray& valores) {
    auto ds = std::make_unique<TnClientDataSet>();
    for (const auto& [nome, tipo] : campos) ds->FieldDefs().Add(nome, tipo, 60);
    ds->CreateDataSet();
    ds->AppendRecord(valores);
    return ds;
}

}  // namespace

TEST(Vexfuncoes_u, FormatarInscrFederalOverloads) {
    // Every call form a report uses must resolve to one overload.
    TnTipoInscrFederal tipo = tifCNPJ;
    // A constant cannot bind to a non-const reference, so this call reaches the const-reference
    // overload, while tipo above it reaches the by-reference one.
    const TnTipoInscrFederal constante = tifCPF;
    EXPECT_EQ(Vexfuncoes_u::FormatarInscrFederal(tipo, "12345678000190", 1, true), "12.345.678/0001-90");
    // The by-reference overload could change the caller's variable; this holds it to leaving the
    // kind alone.
    EXPECT_EQ(tipo, tifCNPJ);
    EXPECT_EQ(Vexfuncoes_u::FormatarInscrFederal(constante, "12345678909", 1, true), "123.456.789-09");
    // An enumerator is an rvalue and takes the const-reference form. The flag is false, yet the
    // mask is expected.
    EXPECT_EQ(Vexfuncoes_u::FormatarInscrFederal(tifCEI, "123456789012", 1, false), "12.345.67890/12");
    // Three arguments select the by-value form. A text too short for a CPF comes back trimmed,
    // without a mask.
    EXPECT_EQ(Vexfuncoes_u::FormatarInscrFederal(tifCPF, " 123 ", true), "123");
    EXPECT_EQ(Vexfuncoes_u::FormatarInscrFederal(tipo, "12345678000190", false), "12.345.678/0001-90");
}

TEST(Vexfuncoes_u, SmallFormats) {
    EXPECT_EQ(Vexfuncoes_u::FormatarInscricaoEstadual(" 123.456.789.110 "), "123.456.789.110");
    EXPECT_EQ(Vexfuncoes_u::FormatarInscricaoEstadual("ISENTO"), "ISENTO");
    EXPECT_EQ(Vexfuncoes_u::FormatarInscricaoEstadual(""), "");
    EXPECT_EQ(Vexfuncoes_u::FmtNumero("123", 9), "000000123");
    EXPECT_EQ(Vexfuncoes_u::FmtNumero(" 12 ", 4), "0012");
    // The width is a minimum: five digits in a width of three are not cut.
    EXPECT_EQ(Vexfuncoes_u::FmtNumero("12345", 3), "12345");
    // An empty text is filled up entirely with zeros.
    EXPECT_EQ(Vexfuncoes_u::FmtNumero("", 3), "000");
}

TEST(Vexfuncoes_u, CriarTextoItemEmpresa) {
    // The names are written in mixed case on purpose, as the captions look for them in capitals
    // and must still find them.
    auto ds = Cursor({{"codigoempresa", TFieldType::ftInteger},
                      {"NomeEmpresa", TFieldType::ftString},
                      {"CODIGOESTAB", TFieldType::ftInteger},
                      {"NOMEESTAB", TFieldType::ftString},
                      {"APELIDOESTAB", TFieldType::ftString}},
                     {1, "Comercial Andorinha Ltda", 2, "Matriz", "Centro"});
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(ds.get(), true),
              "Empresa 0001 - Comercial Andorinha Ltda, estabelecimento 0002 - Matriz");
    // Without comEstab the establishment stays out even though the cursor has its columns.
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(ds.get(), false), "Empresa 0001 - Comercial Andorinha Ltda");
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEstab(ds.get(), true), "0002 - Matriz");

    // The same row goes on without a name, so the caption has to turn to APELIDOESTAB.
    ds->Edit();
    ds->FieldByName("NOMEESTAB")->SetAsString("");
    ds->Post();
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEstab(ds.get(), false), "0002 - Centro");

    // The establishment is asked for, but the cursor has no CODIGOESTAB: the caption ends after
    // the company, with no trailing comma.
    auto semEstab = Cursor({{"CODIGOEMPRESA", TFieldType::ftInteger}, {"NOMEEMPRESA", TFieldType::ftString}},
                           {12, "Andorinha"});
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(semEstab.get(), true), "Empresa 0012 - Andorinha");
    // With no name column the code stands alone, without the dash.
    auto soCodigo = Cursor({{"CODIGOEMPRESA", TFieldType::ftInteger}}, {3});
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(soCodigo.get(), true), "Empresa 0003");

    // A table with fields but no rows differs from no table at all; both must give an empty
    // caption.
    TnClientDataSet vazio;
    vazio.FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftInteger);
    vazio.CreateDataSet();
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(&vazio, true), "");
    EXPECT_EQ(Vexfuncoes_u::CriarTextoItemEmpresa(nullptr, true), "");
}

TEST(Vexfuncoes_u, GerarDataPeriodo) {
    struct Caso {
        const char *ini, *fim;
        int tipo;
        std::vector<std::string> esperado;
    };
    // The expected rows join up without gaps, and only the outer ends are clipped. From 01/11/2023
    // by quarters, November belongs to the block 01/10 to 31/12, so the first row starts at 01/11
    // and ends on 31/12. The kind 99 shows that an unknown number yields a single row, and 20/03
    // to 21/03 by ten days shows two rows of one day each, on either side of a boundary.
    const Caso casos[] = {
        {"05/01/2024", "25/02/2024", tpDecendial,
         {"05/01/2024-10/01/2024", "11/01/2024-20/01/2024", "21/01/2024-31/01/2024", "01/02/2024-10/02/2024",
          "11/02/2024-20/02/2024", "21/02/2024-25/02/2024"}},
        {"01/02/2023", "28/02/2023", tpQuinzenal, {"01/02/2023-15/02/2023", "16/02/2023-28/02/2023"}},
        {"10/02/2024", "20/02/2024", tpQuinzenal, {"10/02/2024-15/02/2024", "16/02/2024-20/02/2024"}},
        {"15/01/2024", "10/03/2024", tpMensal,
         {"15/01/2024-31/01/2024", "01/02/2024-29/02/2024", "01/03/2024-10/03/2024"}},
        {"01/02/2024", "31/05/2024", tpBimestral,
         {"01/02/2024-29/02/2024", "01/03/2024-30/04/2024", "01/05/2024-31/05/2024"}},
        {"01/11/2023", "15/04/2024", tpTrimestral,
         {"01/11/2023-31/12/2023", "01/01/2024-31/03/2024", "01/04/2024-15/04/2024"}},
        {"01/03/2023", "31/12/2024", tpSemestral,
         {"01/03/2023-30/06/2023", "01/07/2023-31/12/2023", "01/01/2024-30/06/2024", "01/07/2024-31/12/2024"}},
        {"15/06/2022", "15/06/2024", tpAnual,
         {"15/06/2022-31/12/2022", "01/01/2023-31/12/2023", "01/01/2024-15/06/2024"}},
        {"03/03/2024", "27/12/2024", tpPeriodoUnico, {"03/03/2024-27/12/2024"}},
        {"03/03/2024", "27/12/2024", 99, {"03/03/2024-27/12/2024"}},
        // A range inside one sub-period, and one day.
        {"12/03/2024", "18/03/2024", tpMensal, {"12/03/2024-18/03/2024"}},
        {"12/03/2024", "18/03/2024", tpDecendial, {"12/03/2024-18/03/2024"}},
        {"31/03/2024", "31/03/2024", tpDecendial, {"31/03/2024-31/03/2024"}},
        {"20/03/2024", "21/03/2024", tpDecendial, {"20/03/2024-20/03/2024", "21/03/2024-21/03/2024"}},
        {"19/03/2024", "18/03/2024", tpMensal, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim + " kind " + std::to_string(c.tipo));
        std::unique_ptr<TnClientDataSet> ds(Vexfuncoes_u::GerarDataPeriodo(D(c.ini), D(c.fim), c.tipo));
        // Comparing the whole list also catches a row too many or too few, and an empty list
        // stands for a range that starts after it ends.
        EXPECT_EQ(Periodos(*ds), c.esperado);
    }
}

TEST(Vexfuncoes_u, GerarDataPeriodoEdges) {
    // A date of 0 means none was given. The table must still have its typed columns, which the
    // checks below read without any row.
    std::unique_ptr<TnClientDataSet> semData(Vexfuncoes_u::GerarDataPeriodo(0, D("31/01/2024"), tpMensal));
    EXPECT_TRUE(semData->IsEmpty());
    EXPECT_EQ(semData->FieldByName("DataInicial")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(semData->FieldByName("Seq")->DataType(), TFieldType::ftSmallint);
    std::unique_ptr<TnClientDataSet> semFim(Vexfuncoes_u::GerarDataPeriodo(D("01/01/2024"), 0, tpMensal));
    EXPECT_TRUE(semFim->IsEmpty());
    // Times of day do not add or lose a day.
    std::unique_ptr<TnClientDataSet> comHora(
        Vexfuncoes_u::GerarDataPeriodo(D("10/01/2024") + 0.75, rtl::EndOfTheMonth(D("01/02/2024")), tpMensal));
    // The start has 18:00 added and the end is the last moment of February; neither may shift a
    // row. The extra parentheses keep the commas inside the braces from being taken as separators
    // of macro arguments.
    EXPECT_EQ(Periodos(*comHora), (std::vector<std::string>{"10/01/2024-31/01/2024", "01/02/2024-29/02/2024"}));
}

TEST(Vexfuncoes_u, ValidarDataPeriodo) {
    struct Caso {
        const char *ini, *fim;
        int tipo;
        bool esperado;
    };
    // Many of the pairs differ in one detail. 16/02 to 28/02 is a whole half-month in 2023 but not
    // in 2024, which has a 29th. Two whole calendar months from 01/02 to 31/03 fail for
    // tpBimestral, because February's block starts on 01/01. Kinds without sub-periods need only
    // dates in order, as the 42 shows.
    const Caso casos[] = {
        {"01/01/2024", "10/01/2024", tpDecendial, true},
        {"11/01/2024", "31/01/2024", tpDecendial, true},
        {"21/02/2024", "29/02/2024", tpDecendial, true},
        {"02/01/2024", "10/01/2024", tpDecendial, false},
        {"01/01/2024", "15/01/2024", tpDecendial, false},
        {"16/02/2023", "28/02/2023", tpQuinzenal, true},
        {"16/02/2024", "28/02/2024", tpQuinzenal, false},
        {"01/01/2024", "31/03/2024", tpMensal, true},
        {"01/01/2024", "30/03/2024", tpMensal, false},
        {"01/03/2024", "30/04/2024", tpBimestral, true},
        {"01/02/2024", "31/03/2024", tpBimestral, false},
        {"01/04/2024", "30/09/2024", tpTrimestral, true},
        {"01/02/2024", "30/04/2024", tpTrimestral, false},
        {"01/07/2024", "31/12/2024", tpSemestral, true},
        {"01/04/2024", "30/09/2024", tpSemestral, false},
        {"01/01/2023", "31/12/2024", tpAnual, true},
        {"01/01/2023", "30/12/2024", tpAnual, false},
        {"05/01/2024", "07/01/2024", tpPeriodoUnico, true},
        {"05/01/2024", "07/01/2024", 42, true},
        {"08/01/2024", "07/01/2024", tpPeriodoUnico, false},
        {"01/02/2024", "31/01/2024", tpMensal, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim + " kind " + std::to_string(c.tipo));
        EXPECT_EQ(Vexfuncoes_u::ValidarDataPeriodo(D(c.ini), D(c.fim), c.tipo), c.esperado);
    }
    // A missing date is refused even for tpPeriodoUnico, which has no boundaries to check.
    EXPECT_FALSE(Vexfuncoes_u::ValidarDataPeriodo(0, D("31/01/2024"), tpPeriodoUnico));
    EXPECT_FALSE(Vexfuncoes_u::ValidarDataPeriodo(D("01/01/2024"), 0, tpPeriodoUnico));
    // The end carries a time of 23:59 and must still count as the month's last day.
    EXPECT_TRUE(Vexfuncoes_u::ValidarDataPeriodo(D("01/01/2024"), rtl::EndOfTheMonth(D("01/01/2024")), tpMensal));
}

TEST(Vexfuncoes_u, PegarDataPeriodo) {
    struct Caso {
        const char* dia;
        int tipo;
        const char *ini, *fim;
    };
    // The day lies inside its period in most rows, so the start has to be found and not just
    // returned. 15/05/2024 by quarters goes back to 01/04 and on to 30/06.
    const Caso casos[] = {
        {"15/02/2024", tpMensal, "01/02/2024", "29/02/2024"},
        {"15/02/2024", tpBimestral, "01/01/2024", "29/02/2024"},
        {"15/05/2024", tpTrimestral, "01/04/2024", "30/06/2024"},
        {"25/01/2024", tpDecendial, "21/01/2024", "31/01/2024"},
        {"16/02/2024", tpQuinzenal, "16/02/2024", "29/02/2024"},
        {"15/09/2024", tpAnual, "01/01/2024", "31/12/2024"},
        // Any other kind: the day to the end of its month.
        {"15/02/2024", tpPeriodoUnico, "15/02/2024", "29/02/2024"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.dia) + " kind " + std::to_string(c.tipo));
        const rtl::TDateTime ini = Vexfuncoes_u::PegarDataPeriodoInicial(D(c.dia), c.tipo);
        EXPECT_EQ(ini, D(c.ini));
        // The end is asked from the start just found, as the two functions are meant to be
        // chained. For 15/02 by two months the start is 01/01, so the month's end passed in is
        // 31/01, yet 29/02 is expected: that argument counts only for kinds without sub-periods.
        EXPECT_EQ(Vexfuncoes_u::PegarDataPeriodoFinal(ini, rtl::DateOf(rtl::EndOfTheMonth(ini)), c.tipo), D(c.fim));
    }
}

TEST(Vexfuncoes_u, VarToFloatDef) {
    struct Caso {
        Variant valor;
        double esperado;
    };
    // The default is -1, a value no valid case here produces. The comma is the decimal separator,
    // so "1,5" is read as 1.5 while "1.5" is no number and gives the default. Numbers and booleans
    // are converted without passing through text.
    const Caso casos[] = {
        {Variant(), -1}, {Variant(""), -1}, {Variant("abc"), -1}, {Variant("1,5"), 1.5},
        {Variant("1.5"), -1}, {Variant(2), 2}, {Variant(2.25), 2.25}, {Variant(true), 1},
    };
    for (const auto& c : casos) {
        // Null gets a label of its own, so its trace is not confused with that of the empty text.
        SCOPED_TRACE(c.valor.IsNull() ? std::string("Null") : c.valor.AsString());
        EXPECT_EQ(Vexfuncoes_u::VarToFloatDef(c.valor, -1), c.esperado);
    }
    // The integer rule is the data layer's; this checks the forwarding.
    EXPECT_EQ(Vexfuncoes_u::VarToIntDef(Variant("x"), 7), 7);
    // A leading space does not turn the number into the default.
    EXPECT_EQ(Vexfuncoes_u::VarToIntDef(Variant(" 12"), 7), 12);
}

// Whole calendar months, the later day counted whole: an option from the
// first of a month to the end of the year holds the months up to December.
TEST(Vexfuncoes_u, MonthsBetween) {
    struct Caso {
        const char *a, *b;
        int meses;
    };
    // The rows with a 31 test short months: 31/01 to 28/02/2025 is counted up to 01/03, two months
    // by number, but two months from 31/01 is 31/03, past it, so 1 is left. 15/03 to 14/04 is just
    // one whole month and a day less is none. The last two rows give the later date first, and the
    // order must not matter.
    const Caso casos[] = {
        {"01/04/2010", "31/12/2010", 9}, {"01/07/2013", "31/12/2013", 6}, {"01/02/2025", "31/12/2025", 11},
        {"01/01/2025", "31/12/2025", 12}, {"01/03/2019", "31/12/2025", 82}, {"01/12/2025", "31/12/2025", 1},
        {"15/03/2025", "14/04/2025", 1},  {"15/03/2025", "13/04/2025", 0}, {"31/01/2025", "28/02/2025", 1},
        {"01/01/2026", "31/12/2025", 0},  {"31/12/2025", "01/04/2025", 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(Vexfuncoes_u::MonthsBetween(D(c.a), D(c.b)), c.meses);
    }
    // The last moment of the year is still its last day.
    EXPECT_EQ(Vexfuncoes_u::MonthsBetween(D("01/04/2010"), rtl::EndOfTheYear(D("01/04/2010"))), 9);
}

// Decimals of quantities: the establishment's setting, else its company's
// (2 to 6), else six places; other settings stay 0 when unset.
TEST(ControleEstab, QtdeCasaDecimalFallsBackToTheCompanyThenSixPlaces) {
    // The database has to be there before the module is used, and lives until the test ends. The
    // setting's name is stored in two spellings and one value has spaces around it, so the lookup
    // must ignore case and the reading must accept blanks. Company 2 has no row of its own in
    // CFGEMPRESAFIS, and company 3 has a 9, beyond the accepted range.
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO CFGESTABVALOR (CODIGOEMPRESA, CODIGOESTAB, NOMECFG, VALORCFG) VALUES"
        " (1, 1, 'QtdeCasaDecimal', '3'), (1, 2, 'QTDECASADECIMAL', ' 0 '), (1, 3, 'QtdeCasaDecimal', 'x'),"
        " (2, 1, 'CodigoTabFeriado', 'x');"
        "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) VALUES (1, 4), (3, 9), (4, NULL);"};
    struct Caso {
        int empresa, estab;
        const char* nome;
        int esperado;
    };
    // A stored 0 must be told apart from an unset value: 1/2 answers 0, while 1/9, with no row,
    // goes on to the company's 4. An unreadable text counts as unset, as 1/3 shows. The same kind
    // of text under CodigoTabFeriado gives 0, because the fallback belongs to the decimals alone.
    const Caso casos[] = {
        {1, 1, "QtdeCasaDecimal", 3},   // the establishment's own
        {1, 2, "QtdeCasaDecimal", 0},   // whole units, when set so
        {1, 3, "qtdecasadecimal", 4},   // not a number: the company's
        {1, 9, "QtdeCasaDecimal", 4},   // unset: the company's
        {2, 1, "QtdeCasaDecimal", 6},   // no company row
        {3, 1, "QtdeCasaDecimal", 6},   // the company's out of 2..6
        {4, 1, "QtdeCasaDecimal", 6},   // the company's empty
        {2, 1, "CodigoTabFeriado", 0},  // other settings: 0
        {1, 1, "CodigoTabFeriado", 0},
    };
    // One module serves all the cases, so an answer for one establishment must not carry over to
    // the next.
    auto* m = Nfisdmcontroleestab_u::ControleEstab();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.estab) + " " + c.nome);
        EXPECT_EQ(m->AsInteger(c.empresa, c.estab, c.nome), c.esperado);
    }
}
