/*
 * Checks the fiscal helpers with tables of cases, each an input and its expected result. The
 * folding tests build a dataset with Tabela, run AjustarCFOPcom7para4 and read the rows back with
 * Linhas, whose tags tell which row survived and not only which codes are left. They repeat the
 * fold on a plain cursor, under an ascending and a descending index and under a filter, since it
 * walks what the cursor shows.
 */
#include "Nfissfuncoes_u.h"

#include <gtest/gtest.h>

#include <memory>

#include "Exception.h"
#include "SysUtils.h"

using rtl::Variant;

namespace {

// Rows as "code tag", in the cursor's order.
std::vector<std::string> Linhas(TnClientDataSet& ds) {
    // Walks the dataset's own cursor, so it sees the index and filter in force and leaves the
    // cursor at the end; checks on the position must come before it.
    std::vector<std::string> out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName("CodigoCfop")->AsString() + " " + ds.FieldByName("TAG")->AsString());
    return out;
}

// Tags the rows a, b, c in the order they are appended, so a row can be followed after its code
// changes. The column is declared as CodigoCfop while the function asks for CODIGOCFOP, so the
// tests also rely on names matching in any case.
std::unique_ptr<TnClientDataSet> Tabela(const std::vector<Variant>& codigos) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->SetName("cdsCFOP");
    ds->FieldDefs().Add("CodigoCfop", TFieldType::ftInteger);
    ds->FieldDefs().Add("TAG", TFieldType::ftString, 5);
    ds->CreateDataSet();
    char tag = 'a';
    for (const auto& c : codigos) ds->AppendRecord({c, std::string(1, tag++)});
    return ds;
}

}  // namespace

TEST(Nfissfuncoes_u, FormatarCFOP) {
    // Input that already has dots gives the same result as bare digits; 3 and 5 digits come back
    // only trimmed.
    const std::pair<std::string, std::string> casos[] = {
        {"5102", "5.102"}, {" 5.102 ", "5.102"}, {"5102001", "5.102.001"}, {"5.102.001", "5.102.001"},
        {"", ""},          {"0", "0"},           {" 510 ", "510"},         {"51020", "51020"},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(Nfissfuncoes_u::FormatarCFOP(texto), esperado);
    }
    EXPECT_EQ(Nfissfuncoes_u::FormatarCFOP(6102), "6.102");
    EXPECT_EQ(Nfissfuncoes_u::FormatarCFOP(6102010), "6.102.010");
    EXPECT_EQ(Nfissfuncoes_u::FormatarCFOP(0), "0");
    EXPECT_EQ(Nfissfuncoes_u::FormatarCFOP(-5102), "-5102");
}

TEST(Nfissfuncoes_u, AjustarCFOPcom7para4) {
    struct Caso {
        std::vector<Variant> codigos;
        std::vector<std::string> esperado;
    };
    // The last case sits on the edges: 999 and 10000000 are outside the 7-digit range and stay, a
    // null code stays null, and 1000000, the lowest 7-digit code, becomes 1000.
    const Caso casos[] = {
        {{}, {}},
        {{5102, 6102}, {"5102 a", "6102 b"}},
        {{5102, 5102001, 6102001}, {"5102 a", "6102 c"}},
        // The 4-digit row comes after: still the one kept.
        {{5102001, 5102}, {"5102 b"}},
        // Two details of one CFOP: the first in order stays.
        {{5102001, 5102002, 1403009}, {"5102 a", "1403 c"}},
        {{999, 10000000, Variant(), 1000000}, {"999 a", "10000000 b", " c", "1000 d"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.esperado));
        auto ds = Tabela(c.codigos);
        Nfissfuncoes_u::AjustarCFOPcom7para4(ds.get());
        EXPECT_EQ(Linhas(*ds), c.esperado);
    }
}

TEST(Nfissfuncoes_u, AjustarCFOPcom7para4UnderIndexAndFilter) {
    {
        // An index on the code: each edit moves its row; none is skipped, and
        // of two details of one CFOP the first in the index stays.
        auto ds = Tabela({6102001, 5102001, 5102, 1102001, 6102002});
        // In index order the rows are d, c, b, a, e: b finds the 5102 of c and is deleted, a
        // becomes 6102, and e finds that and is deleted.
        ds->SetIndexFieldNames("CODIGOCFOP");
        Nfissfuncoes_u::AjustarCFOPcom7para4(ds.get());
        EXPECT_EQ(ds->IndexFieldNames(), "CODIGOCFOP");
        // Position and current row are read before Linhas moves the cursor.
        EXPECT_EQ(ds->RecNo(), 1);
        EXPECT_EQ(ds->FieldByName("TAG")->AsString(), "d");
        EXPECT_EQ(Linhas(*ds), (std::vector<std::string>{"1102 d", "5102 c", "6102 a"}));
    }
    {
        auto ds = Tabela({6102001, 5102001, 5102, 1102001});
        // Descending order puts 5102 last, after the 7-digit codes, yet c is kept and b, met
        // earlier, is deleted.
        ds->AddIndex("ixDesc", "CODIGOCFOP", ixDescending);
        ds->SetIndexName("ixDesc");
        Nfissfuncoes_u::AjustarCFOPcom7para4(ds.get());
        EXPECT_EQ(Linhas(*ds), (std::vector<std::string>{"6102 a", "5102 c", "1102 d"}));
    }
    {
        // The filter shows only the 7-digit rows: they leave the view as they
        // are folded; the hidden row is not touched.
        auto ds = Tabela({5102001, 6102001, 7102001, 5405});
        // Each term hides one row: the code bound hides d with its 5405, the tag hides c, which
        // therefore keeps its 7 digits.
        ds->SetFilter("CODIGOCFOP >= 1000000 and TAG <> 'c'");
        ds->SetFiltered(true);
        Nfissfuncoes_u::AjustarCFOPcom7para4(ds.get());
        EXPECT_TRUE(ds->IsEmpty());
        ds->SetFiltered(false);
        EXPECT_EQ(Linhas(*ds), (std::vector<std::string>{"5102 a", "6102 b", "7102001 c", "5405 d"}));
    }
}

TEST(Nfissfuncoes_u, AjustarCFOPcom7para4NeedsTheColumn) {
    TnClientDataSet ds;
    ds.SetName("cdsItensNota");
    ds.FieldDefs().Add("CFOP", TFieldType::ftInteger);
    ds.CreateDataSet();
    // Caught by hand because the message matters here: it has to name both the dataset and the
    // missing column.
    try {
        Nfissfuncoes_u::AjustarCFOPcom7para4(&ds);
        FAIL() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("cdsItensNota"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("CODIGOCFOP"), std::string::npos) << e.Message();
    }
    EXPECT_THROW(Nfissfuncoes_u::AjustarCFOPcom7para4(nullptr), rtl::Exception);
}

TEST(Nfissfuncoes_u, AgruparListasString) {
    struct Caso {
        std::string lista1, lista2, propria;
        std::vector<std::string> esperado;
    };
    // The home UF leads only when a list has it: RS is absent from the second and the last result.
    // Blank items and repeats in another case vanish.
    const Caso casos[] = {
        {"", "", "RS", {}},
        {"SP,RJ", "MG,SP", "RS", {"MG", "RJ", "SP"}},
        {"SP,RS", "AC", "RS", {"RS", "AC", "SP"}},
        {"SP", " rs ,ba", " rs", {"RS", "BA", "SP"}},
        {" , sc,SC, ", "", "", {"SC"}},
        {"PR", "", "RS", {"PR"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista1 + " | " + c.lista2 + " | " + c.propria);
        rtl::TStringList l1, l2;
        l1.SetDelimitedText(c.lista1, ',');
        l2.SetDelimitedText(c.lista2, ',');
        std::unique_ptr<rtl::TStringList> r(Nfissfuncoes_u::AgruparListasString(&l1, &l2, c.propria));
        EXPECT_EQ(r->Items(), c.esperado);
    }
    rtl::TStringList l;
    l.Add("SP");
    std::unique_ptr<rtl::TStringList> r(Nfissfuncoes_u::AgruparListasString(nullptr, &l, "SP"));
    EXPECT_EQ(r->Items(), (std::vector<std::string>{"SP"}));
    // Two null lists still give an empty list and not a null pointer, and the home UF is not added
    // by itself.
    std::unique_ptr<rtl::TStringList> vazio(Nfissfuncoes_u::AgruparListasString(nullptr, nullptr, "SP"));
    EXPECT_EQ(vazio->Count(), 0);
}

TEST(Nfissfuncoes_u, SmallRules) {
    EXPECT_FALSE(Nfissfuncoes_u::EhPeriodoNovaApuracaoDIFALFCP(rtl::EncodeDate(2015, 12, 31)));
    EXPECT_TRUE(Nfissfuncoes_u::EhPeriodoNovaApuracaoDIFALFCP(rtl::EncodeDate(2016, 1, 1)));
    EXPECT_TRUE(Nfissfuncoes_u::EhPeriodoNovaApuracaoDIFALFCP(rtl::EncodeDateTime(2016, 1, 1, 8, 0, 0, 0)));
    EXPECT_FALSE(Nfissfuncoes_u::EhPeriodoNovaApuracaoDIFALFCP(0));

    EXPECT_EQ(Nfissfuncoes_u::FormatarDuplicataParcela(" 1234 ", " 2 "), "1234-2");
    EXPECT_EQ(Nfissfuncoes_u::FormatarDuplicataParcela("1234", "  "), "1234");

    // 700 and 70000 start with 7 but have neither four nor seven digits, so they are not exports;
    // 7101001 counts as 7101.
    const std::pair<int, bool> exportacoes[] = {{7101, true}, {7949, true},    {7101001, true}, {6101, false},
                                                {5102, false}, {700, false},   {70000, false},  {0, false}};
    for (const auto& [cfop, esperado] : exportacoes) {
        SCOPED_TRACE(cfop);
        EXPECT_EQ(Nfissfuncoes_u::EhCFOPExportacao(cfop), esperado);
    }

    // Only the codes 1 to 12 have a text.
    EXPECT_EQ(Nfissfuncoes_u::TextoExclusaoValorAdicional(0), nullptr);
    EXPECT_STREQ(Nfissfuncoes_u::TextoExclusaoValorAdicional(1), "Destinadas a uso ou consumo ou ativo fixo");
    EXPECT_STREQ(Nfissfuncoes_u::TextoExclusaoValorAdicional(12), "Não considera no quadro \"M\" e nos Anexos");
    EXPECT_EQ(Nfissfuncoes_u::TextoExclusaoValorAdicional(13), nullptr);
}

TEST(Nfissfuncoes_u, MontarFiltroCFOP) {
    EXPECT_EQ(Nfissfuncoes_u::MontarFiltroCFOP({5102, 6102}, "I.CODIGOCFOP"), "I.CODIGOCFOP in (5102, 6102)");
    EXPECT_EQ(Nfissfuncoes_u::MontarFiltroCFOP({5102}, "CODIGOCFOP"), "CODIGOCFOP in (5102)");
    EXPECT_EQ(Nfissfuncoes_u::MontarFiltroCFOP({}, "CODIGOCFOP"), "1 = 0");
    // Names that break the rule: empty, with spaces and '=', with ';', with ')' and with an
    // accented letter. Each is tried with an empty list too, as the name is checked before the
    // list.
    for (const char* coluna : {"", "CODIGOCFOP or 1=1", "CODIGOCFOP;", "X)", "CÓDIGO"}) {
        SCOPED_TRACE(coluna);
        EXPECT_THROW(Nfissfuncoes_u::MontarFiltroCFOP({5102}, coluna), rtl::Exception);
        EXPECT_THROW(Nfissfuncoes_u::MontarFiltroCFOP({}, coluna), rtl::Exception);
    }
}

// The ECF period columns: the month's abbreviation, and the quarter of the
// date's month, each with the year.
TEST(Nfissfuncoes_u, NomeFieldMesAnoETrimestreAno) {
    struct Caso {
        int ano, mes, dia;
        const char* mensal;
        const char* trimestral;
    };
    // March still belongs to the first quarter and April opens the second, which checks the
    // division by three at its edge. Abr and Dez expect Portuguese month names with a capital.
    const Caso casos[] = {{2025, 1, 31, "Jan2025", "1T2025"},
                          {2025, 3, 1, "Mar2025", "1T2025"},
                          {2024, 4, 15, "Abr2024", "2T2024"},
                          {2025, 12, 31, "Dez2025", "4T2025"}};
    for (const auto& c : casos) {
        const rtl::TDateTime d = rtl::EncodeDate(c.ano, c.mes, c.dia);
        EXPECT_EQ(Nfissfuncoes_u::NomeFieldMesAno(d), c.mensal);
        EXPECT_EQ(Nfissfuncoes_u::NomeFieldTrimestreAno(d), c.trimestral);
    }
}
