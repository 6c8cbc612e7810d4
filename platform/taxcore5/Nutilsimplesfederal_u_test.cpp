/*
 * Runs LimiteReceita over a table of years, months and kinds, then confirms that a kind other than
 * ME or EPP has no limit.
 */
#include "Nutilsimplesfederal_u.h"

#include <gtest/gtest.h>

namespace {

using namespace Nutilsimplesfederal_u;

// The limits of each span of base years, annual and proportional, at the
// years where the spans meet.
TEST(LimiteReceitaSimplesFederal, ByBaseYearMonthsAndKind) {
    struct Caso {
        int ano, meses, tipo;
        double limite;
    };
    // 2005 and 2006 lie on either side of the first change of limits, 2011 and 2012 of the second,
    // and 1998 falls back on the first row. Eleven months of 2012 for an EPP give 11 x 300000 =
    // 3300000, still below the annual amount.
    const Caso casos[] = {
        {2005, 12, kTipoME, 120000.00},  {2005, 12, kTipoEPP, 1200000.00}, {2005, 4, kTipoME, 40000.00},
        {2005, 4, kTipoEPP, 400000.00},  {2006, 12, kTipoME, 240000.00},   {2011, 12, kTipoEPP, 2400000.00},
        {2010, 9, kTipoEPP, 1800000.00}, {2011, 1, kTipoME, 20000.00},     {2012, 12, kTipoME, 360000.00},
        {2012, 11, kTipoEPP, 3300000.00}, {2013, 6, kTipoME, 180000.00},   {2025, 10, kTipoME, 300000.00},
        {2025, 12, kTipoEPP, 3600000.00}, {1998, 12, kTipoME, 120000.00},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ano) + " " + std::to_string(c.meses) + " " + std::to_string(c.tipo));
        EXPECT_TRUE(TemLimite(c.tipo));
        EXPECT_DOUBLE_EQ(LimiteReceita(c.ano, c.meses, c.tipo), c.limite);
    }
}

TEST(LimiteReceitaSimplesFederal, OtherKindsHaveNone) {
    // The values just outside the two known kinds, and one beyond them.
    for (int tipo : {0, 3, -1}) {
        EXPECT_FALSE(TemLimite(tipo));
        EXPECT_EQ(LimiteReceita(2025, 12, tipo), 0);
    }
}

}  // namespace
