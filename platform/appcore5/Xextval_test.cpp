/*
 * Checks the exact text of ValorPorExtenso over a table of amounts, then other currency names and
 * the upper limit. The expected strings fix the whole format, so a change to a joining word or to
 * the rounding shows up as a failed row.
 */
#include "Xextval.h"

#include <gtest/gtest.h>

#include "Exception.h"

TEST(Xextval, ValorPorExtenso) {
    struct Caso {
        double valor;
        std::string esperado;
    };
    // The rows sit where a rule switches: 100 against 101 for "CEM", 1100 and 1500 against 1234
    // for " E " or a comma, 1000000 against 1000001 for "DE". 1.005 is stored in binary slightly
    // below its written value, so its row holds only if the rounding follows the decimal value.
    const Caso casos[] = {
        {0, "ZERO REAIS"},
        {0.01, "UM CENTAVO"},
        {0.10, "DEZ CENTAVOS"},
        {1, "UM REAL"},
        {1.01, "UM REAL E UM CENTAVO"},
        {2, "DOIS REAIS"},
        {14, "QUATORZE REAIS"},
        {31.50, "TRINTA E UM REAIS E CINQUENTA CENTAVOS"},
        {100, "CEM REAIS"},
        {101, "CENTO E UM REAIS"},
        {123, "CENTO E VINTE E TRÊS REAIS"},
        {999.99, "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
        {1000, "MIL REAIS"},
        {1001, "MIL E UM REAIS"},
        {1100, "MIL E CEM REAIS"},
        {1500, "MIL E QUINHENTOS REAIS"},
        {1234, "MIL, DUZENTOS E TRINTA E QUATRO REAIS"},
        {2001, "DOIS MIL E UM REAIS"},
        {100000, "CEM MIL REAIS"},
        {110000, "CENTO E DEZ MIL REAIS"},
        {1000000, "UM MILHÃO DE REAIS"},
        {1000001, "UM MILHÃO E UM REAIS"},
        {1001000, "UM MILHÃO E MIL REAIS"},
        {1200000, "UM MILHÃO E DUZENTOS MIL REAIS"},
        {1000000.50, "UM MILHÃO DE REAIS E CINQUENTA CENTAVOS"},
        {2345678.91,
         "DOIS MILHÕES, TREZENTOS E QUARENTA E CINCO MIL, SEISCENTOS E SETENTA E OITO REAIS E NOVENTA E UM CENTAVOS"},
        {21000000, "VINTE E UM MILHÕES DE REAIS"},
        {1000000000, "UM BILHÃO DE REAIS"},
        {2000000000, "DOIS BILHÕES DE REAIS"},
        {2000500000, "DOIS BILHÕES E QUINHENTOS MIL REAIS"},
        {999999999999.99,
         "NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS E NOVENTA E NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, "
         "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
        // Cents round half away from zero.
        {1.005, "UM REAL E UM CENTAVO"},
        {0.994, "NOVENTA E NOVE CENTAVOS"},
        {0.995, "UM REAL"},
        {0.004, "ZERO REAIS"},
        {-0.004, "ZERO REAIS"},
        {-1.5, "MENOS UM REAL E CINQUENTA CENTAVOS"},
    };
    for (const auto& c : casos) {
        // Adds the expected text to a failure message, which otherwise would not tell at once
        // which row failed.
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Xextval::ValorPorExtenso(c.valor, "", ""), c.esperado);
    }
}

TEST(Xextval, OtherCurrencyAndLimits) {
    EXPECT_EQ(Xextval::ValorPorExtenso(1, "dólar", "dólares"), "UM DÓLAR");
    EXPECT_EQ(Xextval::ValorPorExtenso(3000000, "dólar", "dólares"), "TRÊS MILHÕES DE DÓLARES");
    EXPECT_EQ(Xextval::ValorPorExtenso(0, "dólar", "dólares"), "ZERO DÓLARES");
    EXPECT_THROW(Xextval::ValorPorExtenso(1e12, "", ""), rtl::Exception);
    // This amount is half a cent above the maximum and rounds up to 1e12, so it must raise like
    // the line before it.
    EXPECT_THROW(Xextval::ValorPorExtenso(999999999999.995, "", ""), rtl::Exception);
}
