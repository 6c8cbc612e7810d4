#include "Nutillalur_u.h"

#include <gtest/gtest.h>

#include <set>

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
