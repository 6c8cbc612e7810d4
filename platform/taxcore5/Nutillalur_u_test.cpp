#include "Nutillalur_u.h"

#include <gtest/gtest.h>

#include <set>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using namespace Nutillalur_u;

// The demonstration's own lines (net profit, real profit) are in neither
// list; every other code of the ficha is in exactly one; the headings of the
// groups fall in their group.
TEST(ListasFicha09A, EachCodeOfTheFichaInOneListButTheProfitLines) {
    EXPECT_EQ(AdicoesFicha09A2007().size(), 51u);
    EXPECT_EQ(ExclusoesFicha09A2007().size(), 43u);
    const std::set<int> linhasDoLucro = {3300, 3308, 3370, 3377, 3390, 3395};
    for (int c = 3300; c <= 3399; ++c) {
        const std::string t = std::to_string(c);
        const bool adicao = EhAdicaoFicha09A2007(t), exclusao = EhExclusaoFicha09A2007(t);
        EXPECT_FALSE(adicao && exclusao) << c;
        EXPECT_EQ(adicao || exclusao, !linhasDoLucro.count(c)) << c;
        if (adicao || exclusao) {
            EXPECT_EQ(adicao, c <= 3352) << c;
        }
    }
    EXPECT_TRUE(EhAdicaoFicha09A2007("3335"));
    EXPECT_TRUE(EhExclusaoFicha09A2007("3364"));
}

TEST(ListasFicha09A, ComparedAsTrimmedText) {
    EXPECT_TRUE(EhAdicaoFicha09A2007(" 3301 "));
    EXPECT_TRUE(EhExclusaoFicha09A2007("3399\t"));
    for (const char* fora : {"", "330", "33010", "3301.0", "3531", "3000"}) {
        EXPECT_FALSE(EhAdicaoFicha09A2007(fora)) << fora;
        EXPECT_FALSE(EhExclusaoFicha09A2007(fora)) << fora;
    }
}

// Every ficha the accounting rules list has a range of its own, no code in
// two; a ficha without codes answers 0 both ways.
TEST(FaixasFichas, OneRangeAFichaNoneOverlapping) {
    std::set<int> codigos;
    for (int ficha : {4, 5, 6, 9, 11, 12, 16, 17}) {
        SCOPED_TRACE(ficha);
        const int primeiro = RetornaCodOpeFisConst(ficha, true), ultimo = RetornaCodOpeFisConst(ficha, false);
        ASSERT_GT(primeiro, 0);
        ASSERT_LE(primeiro, ultimo);
        for (int c = primeiro; c <= ultimo; ++c) EXPECT_TRUE(codigos.insert(c).second) << c;
    }
    for (int ficha : {0, 1, 7, 18}) {
        EXPECT_EQ(RetornaCodOpeFisConst(ficha, true), 0) << ficha;
        EXPECT_EQ(RetornaCodOpeFisConst(ficha, false), 0) << ficha;
    }
}

// The LALUR book's totals fall in their fichas by the same ranges: the
// provider's view puts the first and the last code of each ficha it sums
// in that ficha, and the codes just outside in no other.
TEST(FaixasFichas, TheBooksTotalsByTheSameRanges) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    const std::set<int> doLivro = {4, 5, 9, 17};
    int dia = 0;
    for (const TFaixaFicha& f : FaixasFichas())
        for (int codigo : {f.Primeiro, f.Ultimo})
            banco.Sql("INSERT INTO TOTALLALUR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL) "
                      "VALUES (1, 1, :c, :d)",
                      {codigo, rtl::Variant::FromDate(rtl::EncodeDate(2025, 1, 1) + ++dia)});
    TnClientDataSetPtr ds =
        Nutildb::ExecutarSQL("select CODIGOOPERACAOFIS, FICHA from DP_FISDPGERARLIVROLALUR_TOTAL");
    ASSERT_EQ(ds->RecordCount(), 2 * static_cast<int>(FaixasFichas().size()));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int codigo = ds->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
        const TFaixaFicha* f = nullptr;
        for (const TFaixaFicha& i : FaixasFichas())
            if (codigo >= i.Primeiro && codigo <= i.Ultimo) f = &i;
        ASSERT_TRUE(f) << codigo;
        if (doLivro.count(f->Ficha)) EXPECT_EQ(ds->FieldByName("FICHA")->AsInteger(), f->Ficha) << codigo;
        else EXPECT_TRUE(ds->FieldByName("FICHA")->IsNull()) << codigo;
    }
}

// The LALUR unit's month column is the providers' name of the month, and an
// establishment's IPI ficha is named by its short name without blanks.
TEST(NomesLALUR, MesEFichaIPI) {
    EXPECT_EQ(NomeMesField(rtl::EncodeDate(2024, 3, 17)), "Mar2024");
    EXPECT_EQ(NomeMesField(rtl::EncodeDate(2025, 9, 1)), "Set2025");
    EXPECT_EQ(NomeFichaIPI(21, "LOJA 2"), "cdsFicha21LOJA2");
    EXPECT_EQ(NomeFichaIPI(22, " FILIAL  2 "), "cdsFicha22FILIAL2");
    EXPECT_EQ(NomeFichaIPI(21, "MATRIZ"), "cdsFicha21MATRIZ");
}
