#include "TCalculadoraGareSP.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "DateUtils.h"
#include "SysUtils.h"

namespace {
rtl::TDateTime D(const char* s) { return rtl::StrToDate(s); }
}  // namespace

TEST(TCalculadoraGareSP, FineByTheDayUpToItsCapAndInterestByTheMonthBegun) {
    struct Caso {
        const char* pagamento;
        double juros, multa;
        int dias, meses;
    };
    // A debit of 1.000,00 due on 31/01/2026.
    const Caso casos[] = {
        {"31/01/2026", 0, 0, 0, 0},          // on the day
        {"15/01/2026", 0, 0, 0, 0},          // early
        {"01/02/2026", 10, 3.3, 1, 1},       // a day late: a month begun
        {"28/02/2026", 10, 92.4, 28, 1},     // the month ends on the last day of February
        {"01/03/2026", 20, 95.7, 29, 2},     // a day past it
        {"31/03/2026", 20, 194.7, 59, 2},
        {"01/04/2026", 30, 198.0, 60, 3},
        {"02/04/2026", 30, 200.0, 61, 3},    // 61 x 0,33% passes the cap of 20%
        {"31/01/2027", 120, 200.0, 365, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pagamento);
        const TValoresGareSP v = TCalculadoraGareSP::Calcular(1000, D("31/01/2026"), D(c.pagamento));
        EXPECT_DOUBLE_EQ(v.Juros, c.juros);
        EXPECT_DOUBLE_EQ(v.Multa, c.multa);
        EXPECT_EQ(v.DiasAtraso, c.dias);
        EXPECT_EQ(v.MesesAtraso, c.meses);
    }
    // Cents half away from zero: 0,33% of 150,00 is 0,495.
    EXPECT_DOUBLE_EQ(TCalculadoraGareSP::Calcular(150, D("10/03/2026"), D("11/03/2026")).Multa, 0.5);
    // The time of day of either date does not count.
    EXPECT_EQ(TCalculadoraGareSP::Calcular(100, D("10/03/2026") + 0.9, D("10/03/2026") + 0.1).DiasAtraso, 0);
}

TEST(TCalculadoraGareSP, RefusesWhatItCannotCompute) {
    EXPECT_THROW(TCalculadoraGareSP::Calcular(100, 0, D("10/03/2026")), rtl::Exception);
    EXPECT_THROW(TCalculadoraGareSP::Calcular(100, D("10/03/2026"), 0), rtl::Exception);
    try {
        TCalculadoraGareSP::Calcular(-5, D("10/03/2026"), D("11/03/2026"));
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "O valor do débito (-5,00) não pode ser negativo.");
    }
}
