/*
 * Checks the value, rounding, text and interval helpers against exact expected results, mostly
 * through tables of cases run in a loop with SCOPED_TRACE naming the case that fails. Literals and
 * conditions are compared as text; filter names are also run through a client dataset, so a name
 * it reads wrongly shows up as a wrong row. The cloud flag and the registered field definitions
 * outlive the call that sets them, so the tests share them within one run.
 */
#include "Nutil.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilinclusao.h"

using rtl::Variant;

// SQL and filter literals differ only for null and for Booleans, where SQL takes 1 and the filter
// takes true. Quotes inside text are doubled, which keeps x' or '1'='1 a single literal. A date
// without a time part is written as the date alone, one with a time keeps it to the second.
TEST(Nutil, ValorParaSQLWritesCompleteLiterals) {
    struct Caso {
        Variant valor;
        std::string sql, filtro;
    };
    const Caso casos[] = {
        {Variant(), "NULL", "null"},
        {Variant(42), "42", "42"},
        {Variant(-3), "-3", "-3"},
        {Variant(1234.5), "1234.5", "1234.5"},
        {Variant(0.1), "0.1", "0.1"},
        {Variant(true), "1", "true"},
        {Variant("O'Brien"), "'O''Brien'", "'O''Brien'"},
        {Variant("x' or '1'='1"), "'x'' or ''1''=''1'", "'x'' or ''1''=''1'"},
        {Variant::FromDate(rtl::EncodeDate(2020, 1, 31)), "'2020-01-31'", "'2020-01-31'"},
        {Variant::FromDate(rtl::EncodeDateTime(2020, 1, 31, 23, 59, 59, 0)), "'2020-01-31 23:59:59'",
         "'2020-01-31 23:59:59'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(Nutil::ValorParaSQL(c.valor), c.sql);
        EXPECT_EQ(Nutil::ValorParaFiltro(c.valor), c.filtro);
    }
}

TEST(Nutil, ValorParaSQLReadsTheValueAsTheFieldType) {
    // The type decides how the text is read before it is written: day/month/year for a date, a
    // decimal comma for a float. Empty text and the number 0 both count as no date.
    EXPECT_EQ(Nutil::ValorParaSQL(Variant("31/01/2020"), TFieldType::ftDate), "'2020-01-31'");
    EXPECT_EQ(Nutil::ValorParaSQL(Variant(""), TFieldType::ftDate), "NULL");
    EXPECT_EQ(Nutil::ValorParaSQL(Variant(0.0), TFieldType::ftDate), "NULL");
    EXPECT_EQ(Nutil::ValorParaSQL(Variant("12"), TFieldType::ftInteger), "12");
    EXPECT_EQ(Nutil::ValorParaSQL(Variant(12), TFieldType::ftString), "'12'");
    EXPECT_EQ(Nutil::ValorParaSQL(Variant("2,5"), TFieldType::ftFloat), "2.5");
    // Text that is not wholly an integer raises instead of being cut down to its leading 1.
    EXPECT_THROW(Nutil::ValorParaSQL(Variant("1 or 1=1"), TFieldType::ftInteger), rtl::EConvertError);

    TnClientDataSet ds;
    ds.FieldDefs().Add("CODIGOEMPRESA", TFieldType::ftInteger);
    ds.FieldDefs().Add("DATAPERIODO", TFieldType::ftDate);
    ds.CreateDataSet();
    // The field overloads take the value from the current record, so a row has to be there before
    // they are called.
    ds.AppendRecord({7, Variant::FromDate(rtl::EncodeDate(2021, 6, 30))});
    EXPECT_EQ(Nutil::ValorParaSQL(ds.FieldByName("CODIGOEMPRESA"), "=", true), "CODIGOEMPRESA = 7");
    EXPECT_EQ(Nutil::ValorParaSQL(ds.FieldByName("DATAPERIODO"), "<=", true), "DATAPERIODO <= '2021-06-30'");
    // The filter condition brackets even this plain name, which CampoParaFiltro on its own would
    // leave bare.
    EXPECT_EQ(Nutil::ValorParaFiltro(ds.FieldByName("CODIGOEMPRESA"), "=", true), "[CODIGOEMPRESA] = 7");
    // The operator goes into the condition unquoted, so it is checked as well: "= 1 or" is
    // refused.
    EXPECT_THROW(Nutil::ValorParaSQL(ds.FieldByName("CODIGOEMPRESA"), "= 1 or", true), rtl::Exception);
}

// Each name, as written for a filter, selects the rows of that field alone.
TEST(Nutil, CampoParaFiltroNomeiaQualquerCampo) {
    struct Caso {
        const char* nome;
        const char* filtro;
    };
    // A dot inside a name is still plain; a blank, a hyphen, a leading digit or a word of the
    // filter language such as or and Null calls for brackets.
    const Caso casos[] = {
        {"VALOR", "VALOR"},          {"Mar2025.Base", "Mar2025.Base"},       {"2ª Qui. Mar2025", "[2ª Qui. Mar2025]"},
        {"Valor Total", "[Valor Total]"}, {"1Valor", "[1Valor]"},          {"or", "[or]"},
        {"Null", "[Null]"},          {"a-b", "[a-b]"},
    };
    TnClientDataSet ds;
    for (const Caso& c : casos) ds.FieldDefs().Add(c.nome, TFieldType::ftFloat);
    ds.CreateDataSet();
    const int n = static_cast<int>(std::size(casos));
    // Row i holds 1 in field i only.
    for (int i = 0; i < n; ++i) {
        rtl::TVariantArray v(static_cast<std::size_t>(n), Variant(0.0));
        v[static_cast<std::size_t>(i)] = Variant(1.0);
        ds.AppendRecord(v);
    }
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(casos[i].nome);
        const std::string campo = Nutil::CampoParaFiltro(casos[i].nome);
        EXPECT_EQ(campo, casos[i].filtro);
        // With one row per field, the condition on field i can keep row i only. A name taken for
        // another field would keep a different row, and the value check on field i would then read
        // 0.
        ds.SetFilter(campo + " > 0");
        ds.SetFiltered(true);
        // Puts the cursor on the row the filter kept, since the field is read from the current
        // record.
        ds.First();
        EXPECT_EQ(ds.RecordCount(), 1);
        EXPECT_EQ(ds.Fields(i)->AsFloat(), 1);
        ds.SetFiltered(false);
    }
    // Written as try and catch because the message text is compared too; FAIL covers the case
    // where nothing is thrown.
    try {
        Nutil::CampoParaFiltro("Valor [R$]");
        FAIL() << "a name with ']'";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "O campo 'Valor [R$]' não pode ser usado em um filtro: o nome contém ']'");
    }
}

TEST(Nutil, SmallHelpers) {
    // The double nearest to 2.675 lies slightly below it, yet the result must be 2.68: rounding
    // goes by the decimal value, not by the stored binary one.
    EXPECT_EQ(Nutil::RoundValor(2.675, 2), 2.68);
    EXPECT_EQ(Nutil::RoundValor(-2.675, 2), -2.68);
    // The result is text, so these 11 digits survive although they would not fit a 32-bit int.
    EXPECT_EQ(Nutil::LimparStrToInteger("12.345/0001-90", "0"), "12345000190");
    EXPECT_EQ(Nutil::LimparStrToInteger("abc", "0"), "0");
    EXPECT_EQ(Nutil::PreencherEsquerda("7", 3, '0'), "007");
    EXPECT_EQ(Nutil::PreencherEsquerda("1234", 3, '0'), "1234");
    EXPECT_EQ(Nutil::CitarValor(""), "''");
    // Exactly 60 characters stay whole; the 61st brings the cut and the ellipsis.
    EXPECT_EQ(Nutil::CitarValor(std::string(60, 'a')), "'" + std::string(60, 'a') + "'");
    EXPECT_EQ(Nutil::CitarValor(std::string(61, 'a')), "'" + std::string(60, 'a') + "…'");
    EXPECT_EQ(Nutil::CitarValor("ação ou não", 4), "'ação…'");  // characters, not bytes
    // The separator is matched as a whole, and one at the very end yields a last empty item.
    EXPECT_EQ(Nutil::StrToStrArray("a/-#%*&-/b/-#%*&-/", "/-#%*&-/"), (rtl::TnStringArray{"a", "b", ""}));
    EXPECT_EQ(Nutil::StrToStrArray("1;2", ";"), (rtl::TnStringArray{"1", "2"}));
    EXPECT_FALSE(Nutil::EhCloud());
    Nutil::DefinirCloud(true);
    EXPECT_TRUE(Nutil::EhCloud());
    // Put back to false, because the flag would otherwise stay on for the tests that follow.
    Nutil::DefinirCloud(false);
}

TEST(Nutilinclusao, FilterIntervalBuildsTheCondition) {
    using Nutilinclusao::FilterInterval;
    using Nutilinclusao::tiNumero;
    using Nutilinclusao::tiTexto;
    struct Caso {
        std::string texto;
        int tipo;
        bool apos;
        std::string esperado;
    };
    // One item gives "=", several give "in", and a range gives "between". In 1;3..7;9 the single
    // items 1 and 9 are gathered into one "in", the range follows with "or", and brackets hold
    // both together after the leading "and". Empty text gives no condition at all, not even the
    // "and"; so does 0 for numbers, while for text '0' is an ordinary value.
    const Caso casos[] = {
        {"", tiNumero, true, ""},
        {"0", tiNumero, true, ""},
        {"5", tiNumero, true, " and TIPOLIVRO = 5 "},
        {"1;5", tiNumero, true, " and TIPOLIVRO in (1, 5) "},
        {"1..5", tiNumero, false, "TIPOLIVRO between 1 and 5 "},
        {"1;3..7;9", tiNumero, true, " and (TIPOLIVRO in (1, 9) or TIPOLIVRO between 3 and 7) "},
        {"(502;504;505)", tiNumero, false, "TIPOLIVRO in (502, 504, 505) "},
        {"0", tiTexto, true, " and TIPOLIVRO = '0' "},
        {"A;O'B", tiTexto, true, " and TIPOLIVRO in ('A', 'O''B') "},
        {"'0101';'0202'", tiTexto, false, "TIPOLIVRO in ('0101', '0202') "},
        {"1000..1999", tiTexto, false, "TIPOLIVRO between '1000' and '1999' "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FilterInterval("TIPOLIVRO", c.texto, c.tipo, c.apos, 1), c.esperado);
    }
    // Several columns take the same list, each with its own type, and are joined with "or" inside
    // brackets so that the leading "and" covers them all.
    EXPECT_EQ(FilterInterval(std::vector<std::string>{"E.CODIGOEMPRESA", "F.CODIGOESTAB"}, "2", {1, 1}, true, 6),
              " and (E.CODIGOEMPRESA = 2 or F.CODIGOESTAB = 2) ");
}

TEST(Nutilinclusao, FilterIntervalRefusesHostileText) {
    using Nutilinclusao::FilterInterval;
    // A numeric list that does not parse raises as a whole: a decimal, letters as bounds or an
    // unclosed bracket are refused just as SQL words are.
    for (const char* t : {"1;2) or 1=1 --", "1 union select 1", "1; drop table X", "(1;2", "a..b", "1.5"}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(FilterInterval("TIPOLIVRO", t, 1, true, 1), rtl::Exception);
    }
    // The column name cannot be quoted as a value, so it is checked on its own.
    EXPECT_THROW(FilterInterval("TIPOLIVRO or 1=1", "1", 1, true, 1), rtl::Exception);
    // Text items are quoted, so nothing in them reaches the SQL as code.
    EXPECT_EQ(FilterInterval("NCM", "1' or '1'='1", 2, false, 0), "NCM = '1'' or ''1''=''1' ");
}

// Tests a value against the same list syntax without SQL. Here 0 is a real item that matches 0 and
// not 1, whereas FilterInterval makes no condition of a numeric 0. An empty or blank list contains
// nothing.
TEST(Nutilinclusao, CheckInInclusion) {
    using Nutilinclusao::CheckInInclusion;
    EXPECT_TRUE(CheckInInclusion(Variant(1), "0;1;2"));
    EXPECT_TRUE(CheckInInclusion(Variant(4), "1..5"));
    EXPECT_FALSE(CheckInInclusion(Variant(6), "1..5"));
    EXPECT_FALSE(CheckInInclusion(Variant(6), ""));
    EXPECT_TRUE(CheckInInclusion(Variant(0), "0"));
    EXPECT_FALSE(CheckInInclusion(Variant(1), "0"));
    EXPECT_FALSE(CheckInInclusion(Variant(0), "  "));
    EXPECT_TRUE(CheckInInclusion(Variant(2), "(1;2)"));
    EXPECT_TRUE(CheckInInclusion(Variant("B"), "A;B", 2));
    EXPECT_FALSE(CheckInInclusion(Variant("C"), "A;B", 2));
    EXPECT_FALSE(CheckInInclusion(Variant("A"), "", 2));
}

TEST(Nutil, TextHelpers) {
    EXPECT_EQ(Nutil::TemDados("Fone: ", "3333-4444", "."), "Fone: 3333-4444.");
    EXPECT_EQ(Nutil::TemDados("Fone: ", "   ", "."), "");
    EXPECT_EQ(Nutil::MontarHist("  Venda ", " NF 123 "), "Venda NF 123");
    EXPECT_EQ(Nutil::MontarHist("Venda", "  "), "Venda");

    struct Caso {
        std::string texto, esperado;
    };
    // The accented letters take more than one byte in UTF-8, so changing case byte by byte would
    // fail these cases. The double and the leading blank must come back unchanged.
    const Caso casos[] = {
        {"", ""},
        {"comercial ANDORINHA ltda", "Comercial Andorinha Ltda"},
        {"SÃO JOÃO  DA ÉGUA", "São João  Da Égua"},
        {"ÁGUA éter", "Água Éter"},
        {" x", " X"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Nutil::Capitalize(c.texto), c.esperado);
    }
}

TEST(Nutil, NumberHelpers) {
    // 1.005 is stored slightly below its decimal value and must still give 1.01; -0.125 is an
    // exact tie and moves away from zero to -0.13.
    EXPECT_EQ(Nutil::RoundValorBcd(1.005, 2), 1.01);
    EXPECT_EQ(Nutil::RoundValorBcd(-0.125, 2), -0.13);
    EXPECT_EQ(Nutil::Dividir(1, 4), 0.25);
    EXPECT_EQ(Nutil::Dividir(5, 0), 0.0);
    EXPECT_TRUE(Nutil::InIntArray(3, {1, 2, 3}));
    EXPECT_FALSE(Nutil::InIntArray(4, {1, 2, 3}));
    EXPECT_FALSE(Nutil::InIntArray(0, {}));
}

TEST(Nutil, VarToIntDef) {
    struct Caso {
        Variant valor;
        int esperado;
    };
    // No case converts to -1, so -1 in the result can only be the default. Numbers beyond int give
    // the default instead of wrapping, and a date gives its day number, 43861 for 2020-01-31.
    const Caso casos[] = {
        {Variant(), -1},
        {Variant(42), 42},
        {Variant(true), 1},
        {Variant("  17"), 17},
        {Variant("-8"), -8},
        {Variant(""), -1},
        {Variant("abc"), -1},
        {Variant("1,5"), -1},
        {Variant(2.5), 2},   // half to even, as AsInteger
        {Variant(3.5), 4},
        {Variant(-2.7), -3},
        {Variant(1e12), -1},  // beyond int
        {Variant(5000000000LL), -1},
        {Variant::FromDate(rtl::EncodeDate(2020, 1, 31)), 43861},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor.IsNull() ? std::string("Null") : c.valor.AsString());
        EXPECT_EQ(Nutil::VarToIntDef(c.valor, -1), c.esperado);
    }
}

// A field's definition by its name, whatever the case; a field nobody
// defined has an empty list of values.
TEST(Nutil, PegarDefinicaoPeloNomeDoCampo) {
    Nutil::RegistrarDefinicao("CampoComValores", {"Primeiro=01", "Segundo=02"});
    TnClientDataSet ds;
    // The field is named in lower case on purpose, so the lookup has to ignore case to find the
    // registered lines.
    ds.Carregar({{"campocomvalores", TFieldType::ftString, 2}, {"OutroCampo", TFieldType::ftString, 2}}, {});
    const rtl::TStringList& valores = Nutil::PegarDefinicao(ds.FieldByName("campocomvalores")).Valores;
    EXPECT_EQ(valores.Count(), 2);
    EXPECT_EQ(valores.Values("Segundo"), "02");
    EXPECT_EQ(Nutil::PegarDefinicao(ds.FieldByName("OutroCampo")).Valores.Count(), 0);
    // Comparing addresses shows that both overloads and both spellings reach one shared
    // definition, not equal copies.
    EXPECT_EQ(&Nutil::PegarDefinicao("CAMPOcomValores"), &Nutil::PegarDefinicao(ds.FieldByName("campocomvalores")));
    // nullptr picks the field overload, because a pointer conversion ranks above building a
    // std::string.
    EXPECT_THROW(Nutil::PegarDefinicao(nullptr), rtl::Exception);
}
