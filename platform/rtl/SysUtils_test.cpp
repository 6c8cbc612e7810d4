/*
 * Pins the exact results of the text, number and Boolean routines with googletest, edge inputs
 * included. Most tests walk a local table of inputs and expected results, and SCOPED_TRACE names
 * the current row, because an EXPECT that fails lets the loop go on. Error cases pass through
 * ConvertMessage, which turns a raised EConvertError into a text that can be compared. The amount
 * masks are also checked over generated values, one FormatFloat call against another. The tests
 * share no state, so they run in any order. The accented literals must reach the program as UTF-8,
 * since the routines count code points.
 */
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Exception.h"

using namespace rtl;

namespace {
// The message of the EConvertError f raises, or "" when it raises none.
template <class F>
std::string ConvertMessage(F f) {
    try {
        f();
    } catch (const EConvertError& e) {
        // Any other exception type is not caught here and fails the test that called.
        return e.Message();
    }
    // An empty result can't be mistaken for a message, as each caller expects a non-empty one; a
    // conversion that wrongly succeeds therefore fails the comparison.
    return "";
}
}  // namespace

TEST(SysUtilsText, CountsCharactersNotBytes) {
    const std::string s = "ação é";  // 6 characters, 9 bytes
    EXPECT_EQ(Length(s), 6);
    EXPECT_EQ(Length(""), 0);

    struct Case {
        int index, count;
        std::string expected;
    };
    // A start below 1 is moved to 1 before the count applies, so {-5, 1} still yields one
    // character instead of a window that ends before the text. A start past the end, or a count of
    // zero or less, gives an empty text.
    const std::vector<Case> copies = {
        {1, 3, "açã"}, {2, 2, "çã"}, {0, 2, "aç"}, {-5, 1, "a"}, {5, 10, " é"},
        {6, 1, "é"},   {7, 1, ""},   {3, 0, ""},   {3, -1, ""},
    };
    for (const Case& c : copies) {
        SCOPED_TRACE(std::to_string(c.index) + "," + std::to_string(c.count));
        EXPECT_EQ(Copy(s, c.index, c.count), c.expected);
    }

    EXPECT_EQ(LeftStr(s, 2), "aç");
    EXPECT_EQ(LeftStr(s, 99), s);
    EXPECT_EQ(RightStr(s, 3), "o é");
    EXPECT_EQ(RightStr(s, 99), s);
    EXPECT_EQ(RightStr(s, 0), "");
}

// The result counts from the start of s, not from the offset: "a" in "aXa" from 2 is 3. An offset
// of 0 finds nothing, whereas Copy moves such an index up to 1. In "é é" the second é is character
// 3 but byte 4, so a byte position would show up here.
TEST(SysUtilsText, PosGivesCharacterPositions) {
    struct Case {
        std::string sub, s;
        int offset, expected;
    };
    const std::vector<Case> cases = {
        {"ã", "ação", 1, 3},     {"o", "ação", 1, 4},  {"x", "ação", 1, 0},
        {"", "ação", 1, 0},      {"a", "aXa", 2, 3},   {"a", "aXa", 4, 0},
        {"é", "é é", 2, 3},      {"a", "a", 0, 0},     {"ab", "a", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub + " in " + c.s + " from " + std::to_string(c.offset));
        EXPECT_EQ(Pos(c.sub, c.s, c.offset), c.expected);
    }
}

TEST(SysUtilsText, TrimRemovesBlanksAndControlCharacters) {
    // The blank between a and b stays: trimming stops at the first character above the blank from
    // each side.
    EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(" é "), "é");  // UTF-8 bytes are above the blank
    EXPECT_EQ(TrimLeft("  x  "), "x  ");
    EXPECT_EQ(TrimRight("  x  "), "  x");
}

TEST(SysUtilsText, CaseConversions) {
    struct Case {
        std::string s, upper, ansiUpper, ansiLower;
    };
    // The first row separates the two families: UpperCase leaves the ã of "São" as it is,
    // AnsiUpperCase raises it to Ã.
    const std::vector<Case> cases = {
        {"São João", "SãO JOãO", "SÃO JOÃO", "são joão"},
        {"ÇÉdula ñ", "ÇÉDULA ñ", "ÇÉDULA Ñ", "çédula ñ"},
        {"abc123", "ABC123", "ABC123", "abc123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(UpperCase(c.s), c.upper);
        EXPECT_EQ(AnsiUpperCase(c.s), c.ansiUpper);
        EXPECT_EQ(AnsiLowerCase(c.s), c.ansiLower);
    }
    EXPECT_EQ(LowerCase("ÁGUA Azul"), "Água azul");
}

TEST(SysUtilsText, Comparisons) {
    EXPECT_TRUE(SameText("Nota Fiscal", "NOTA fiscal"));
    EXPECT_FALSE(SameText("ação", "AÇÃO"));  // accents are not ASCII
    EXPECT_TRUE(AnsiSameText("ação", "AÇÃO"));
    EXPECT_FALSE(AnsiSameText("acao", "AÇÃO"));
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    // Just the sign of a comparison is promised, so the tests check below, above or equal to zero
    // and no particular number.
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("abcd", "ABC"), 0);
    EXPECT_LT(CompareStr("ABC", "abc"), 0);
    // The first byte of é is 0xC3, 195 unsigned against 122 for z; compared as signed chars it
    // would be negative and sort before z.
    EXPECT_GT(CompareStr("é", "z"), 0);  // bytes compare unsigned
    EXPECT_EQ(CompareStr("x", "x"), 0);
}

TEST(SysUtilsText, SearchAndReplace) {
    EXPECT_EQ(StringReplace("a.b.c", ".", ","), "a,b,c");
    EXPECT_EQ(StringReplace("a.b.c", ".", ",", rfNone), "a,b.c");
    EXPECT_EQ(StringReplace("Ação ação", "AÇÃO", "x", rfReplaceAll | rfIgnoreCase), "x x");
    // Passing rfIgnoreCase alone takes the place of the default rfReplaceAll, so the first match
    // is replaced and the final Á stays. The plain a is no match, since ignoring case does not
    // ignore accents.
    EXPECT_EQ(StringReplace("áaÁ", "á", "-", rfIgnoreCase), "-aÁ");
    // An empty search text leaves s unchanged.
    EXPECT_EQ(StringReplace("abc", "", "x"), "abc");
    EXPECT_EQ(QuotedStr("d'água"), "'d''água'");
    EXPECT_EQ(QuotedStr(""), "''");

    EXPECT_TRUE(StartsText("NOTA", "nota fiscal"));
    EXPECT_TRUE(StartsText("ÁG", "água"));
    EXPECT_FALSE(StartsText("nota fiscal x", "nota fiscal"));
    EXPECT_TRUE(EndsText("FISCAL", "nota fiscal"));
    EXPECT_TRUE(EndsText("ÇÃO", "emissão de ação"));
    EXPECT_FALSE(EndsText("nota", "fiscal"));
    // The text comes first here and the part second, the reverse of StartsText and EndsText.
    EXPECT_TRUE(ContainsText("Emissão de NF", "são d"));
    EXPECT_FALSE(ContainsText("Emissão", "x"));
    // An empty part counts as absent, in line with Pos, which gives 0 for it.
    EXPECT_FALSE(ContainsText("Emissão", ""));

    EXPECT_TRUE(IsDigitsOnly("0123"));
    EXPECT_FALSE(IsDigitsOnly(""));
    EXPECT_FALSE(IsDigitsOnly("12 "));
    EXPECT_FALSE(IsDigitsOnly("-1"));

    EXPECT_EQ(StringOfChar('-', 3), "---");
    // This needs the string overload: é takes two bytes in UTF-8 and does not fit in one char.
    EXPECT_EQ(StringOfChar("é", 2), "éé");
    EXPECT_EQ(StringOfChar('x', -1), "");
}

TEST(SysUtilsNumbers, IntToHexPadsInUpperCase) {
    EXPECT_EQ(IntToHex(0, 8), "00000000");
    EXPECT_EQ(IntToHex(0xFFFFFFFF, 8), "FFFFFFFF");
    // The digits argument is a minimum width; a longer value is never cut, so 0xabc at width 2
    // keeps its three digits.
    EXPECT_EQ(IntToHex(0xabc, 2), "ABC");
    EXPECT_EQ(IntToHex(255, 0), "FF");
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(SysUtilsNumbers, StrToIntAcceptsValForms) {
    struct Case {
        std::string s;
        int expected;
    };
    // The 0x prefix is accepted as well as $, and a sign may stand before the prefix: "-$10" is
    // -16. Decimal input must fit the signed range, while hexadecimal may fill all 32 bits, which
    // is how "$FFFFFFFF" becomes -1.
    const std::vector<Case> cases = {
        {"42", 42},          {"  42", 42},         {"+7", 7},          {"-7", -7},
        {"007", 7},          {"$FF", 255},         {"0x1f", 31},       {"-$10", -16},
        {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int>::min()},
        {"$FFFFFFFF", -1},  // hex is a bit pattern, as in the run-time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(StrToInt(c.s), c.expected);
    }
}

TEST(SysUtilsNumbers, StrToIntRejectsWithTheRunTimeMessage) {
    // Blanks are allowed before the number but not after it, so "42 " is refused. A sign or prefix
    // without digits is refused too, and so are values one past either limit and "$100000000",
    // which needs 33 bits.
    for (std::string s : {"", " ", "42 ", "4 2", "1,0", "1.0", "abc", "+", "-", "$", "0x", "$G",
                          "2147483648", "-2147483649", "$100000000", "99999999999999999999"}) {
        SCOPED_TRACE(s);
        // The message quotes the input as received, blanks included.
        EXPECT_EQ(ConvertMessage([&] { StrToInt(s); }), "'" + s + "' não é um valor inteiro válido");
        // The 123 is a marker: a failed TryStrToInt must leave the caller's variable untouched.
        int v = 123;
        EXPECT_FALSE(TryStrToInt(s, v));
        EXPECT_EQ(v, 123);
        EXPECT_EQ(StrToIntDef(s, -9), -9);
    }
}

TEST(SysUtilsNumbers, StrToInt64CoversTheWholeRange) {
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    // One above the largest 64-bit value must give the default, not wrap around to a negative
    // number.
    EXPECT_EQ(StrToInt64Def("9223372036854775808", 5), 5);
    EXPECT_EQ(ConvertMessage([] { StrToInt64("1x"); }), "'1x' não é um valor inteiro válido");
}

TEST(SysUtilsNumbers, StrToFloatReadsTheDecimalComma) {
    struct Case {
        std::string s;
        double expected;
    };
    // Unlike StrToInt, blanks after the number are accepted. Digits on one side of the comma are
    // enough (",5" and "5,"). An exponent too small for a double gives 0, while one too large
    // ("1e400") is an error.
    const std::vector<Case> cases = {
        {"1,5", 1.5},       {" -2,25 ", -2.25}, {"+3", 3},          {"10", 10},
        {",5", 0.5},        {"5,", 5},          {"1,5E3", 1500},    {"1,5e-2", 0.015},
        {"2E+2", 200},      {"1E-400", 0},      {"0,1", 0.1},       {"-0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        // The comparison is exact, so "0,1" must give the very double of the literal 0.1. It does
        // not tell -0 from 0.
        EXPECT_EQ(StrToFloat(c.s), c.expected);
    }
    // The point is refused both as decimal sign and as thousands separator. So are "inf", "nan"
    // and "0x10", which the C library's strtod would accept.
    for (std::string s : {"", "  ", "1.5", "1.000,50", "1,5,0", "abc", "1E", "1E+", "E5", ",", "-", "1e400",
                          "inf", "nan", "0x10", "1 5"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(ConvertMessage([&] { StrToFloat(s); }), "'" + s + "' não é um valor de ponto flutuante válido");
        EXPECT_EQ(StrToFloatDef(s, -1), -1);
    }
}

TEST(SysUtilsNumbers, FloatToStrIsShortestWithFifteenDigits) {
    struct Case {
        double v;
        std::string expected;
    };
    // Fixed notation holds up to 15 integer digits and down to 0,00001; 1e15 and 0.000001 already
    // switch to an exponent, written without plus sign or padding. 0.1 + 0.2 is
    // 0.30000000000000004 as a double, and 15 digits turn it into "0,3".
    const std::vector<Case> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1,5"},
        {100, "100"},
        {-2.25, "-2,25"},
        {0.1 + 0.2, "0,3"},
        {1.0 / 3, "0,333333333333333"},
        {0.1 + 0.7, "0,8"},  // shortest form 0.7999999999999999
        {123456789.12345678, "123456789,123457"},
        {1234567.891, "1234567,891"},
        {1e-310, "9,99999999999997E-311"},  // below the normal range: rounded from the exact value
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {0.0001, "0,0001"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-1.25e-7, "-1,25E-7"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FloatToStr(c.v), c.expected);
    }
}

TEST(SysUtilsNumbers, Rounding) {
    struct Case {
        double v;
        int decimals;
        double expected;
    };
    // Negative decimals round to the left of the comma: 1250 at -2 gives 1300. 2.5 at 0 gives 3
    // here, whereas Round below gives 2.
    const std::vector<Case> roundTo = {
        {1.005, 2, 1.01},   {2.675, 2, 2.68},  {-1.005, 2, -1.01}, {1.004999, 2, 1.0},
        {0.125, 2, 0.13},   {2.5, 0, 3},       {-2.5, 0, -3},      {1234.5678, 1, 1234.6},
        {1.23456, 4, 1.2346}, {9.995, 2, 10},  {1250, -2, 1300},   {0.0, 2, 0},
        // Halves as their shortest digits read, also where the binary value
        // lies below them; past 15 digits, the 15-digit value.
        {0.285, 2, 0.29},   {-123.455, 2, -123.46}, {99999.995, 2, 100000}, {0.5e-6, 6, 1e-6},
        {0.1 + 0.2, 2, 0.3}, {1234567.891234567, 6, 1234567.891235}, {2.4e-7, 6, 0}, {1e15 + 0.5, 2, 1e15},
    };
    for (const Case& c : roundTo) {
        SCOPED_TRACE(std::to_string(c.v) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(RoundTo(c.v, c.decimals), c.expected);
    }
    // What rounds to zero is zero, without a sign.
    EXPECT_FALSE(std::signbit(RoundTo(-0.001, 2)));

    struct IntCase {
        double v;
        std::int64_t round, trunc;
    };
    // Round sends a half to the even neighbour (2.5 to 2, 3.5 to 4), and Trunc cuts towards zero,
    // so -2.6 becomes -2.
    const std::vector<IntCase> ints = {
        {2.5, 2, 2},   {3.5, 4, 3},   {-2.5, -2, -2}, {-3.5, -4, -3}, {0.5, 0, 0},
        {1.4999, 1, 1}, {2.6, 3, 2}, {-2.6, -3, -2}, {1e15 + 0.5, 1000000000000000, 1000000000000000},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(std::to_string(c.v));
        EXPECT_EQ(Round(c.v), c.round);
        EXPECT_EQ(Trunc(c.v), c.trunc);
    }
    // NaN has no integer value and 1e19 exceeds the 64-bit limit of about 9.22e18; both must raise
    // instead of returning some number.
    EXPECT_THROW(Round(std::nan("")), Exception);
    EXPECT_THROW(Trunc(1e19), Exception);
}

TEST(SysUtilsNumbers, FormatFloatMasks) {
    struct Case {
        std::string mask;
        double v;
        std::string expected;
    };
    // The section is chosen after rounding: -0.004 at two decimals is zero and takes the zero
    // section. A negative section of its own gets no automatic minus, but an empty one falls back
    // to the first section with the sign, placed before any literal. Digits beyond the places go
    // in at the first place, so 1234 with "0-0" gives "123-4". A quoted semicolon does not split
    // sections.
    const std::vector<Case> cases = {
        // thousands grouping and fixed decimals
        {"#,##0.00", 1234.56, "1.234,56"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0.005, "0,01"},
        {"#,##0.00", -0.001, "0,00"},  // rounds to zero: no sign
        {"#,##0.00", 999.995, "1.000,00"},
        {"##,###,##0.00", 99999999, "99.999.999,00"},
        {"#,###", 0, ""},
        {"#,###", 1102, "1.102"},
        {"#,###", 5102, "5.102"},
        {"#,##0", 1234567890, "1.234.567.890"},
        {"0,000", 7, "0.007"},
        // required and optional digits
        {"0000", 7, "0007"},
        {"0000", 12345, "12345"},
        {"000000000", 42, "000000042"},
        {"########0.00", 123456789.5, "123456789,50"},
        {"#0", 12, "12"},
        {"#0", 0, "0"},
        {"#0", 7.5, "8"},
        {"#0", 6.5, "7"},
        {"0", -0.4, "0"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 2.675, "2,68"},
        {"0.###", 1.5, "1,5"},
        {"0.###", 2, "2"},
        {"0.###", 1.23456, "1,235"},
        {"#.##", 0, ""},  // the run-time prints nothing: no digit is required
        {"#.##", 0.5, ",5"},
        {".00", 12.5, "12,50"},
        // sections
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;(#,##0.00)", 5, "5,00"},
        {"#,##0.00;(#,##0.00)", -0.001, "0,00"},
        {"#,##0.00;(#,##0.00)", -0.0, "0,00"},
        {"#,##0.00;-#,##0.00;zero", 0, "zero"},
        {"#,##0.00;-#,##0.00;zero", -0.004, "zero"},
        {"#,##0.00;-#,##0.00;zero", -2, "-2,00"},
        {"0.0;;nada", -1.5, "-1,5"},  // empty negative section: the first one, signed
        {"0.0;(0.0);", 0, "0,0"},     // empty zero section: the first one
        // literals
        {"'R$ '#,##0.00", 10, "R$ 10,00"},
        {"'R$ '#,##0.00", -10, "-R$ 10,00"},
        {"\"Total: \"0 \"itens\"", 3, "Total: 3 itens"},
        {"0.00 %", 12.345, "12,35 %"},
        {" (0.00)", 1.5, " (1,50)"},  // a rate after its flag's text
        {" (0.00)", 0, " (0,00)"},
        {"00-00", 1234, "12-34"},
        {"0-0", 1234, "123-4"},
        {"'a;b'0", 1, "a;b1"},
        // a blank after the grouping comma: a literal after the first digit
        // place (the cash basis of the receivable bills' mask)
        {"#, ##0.00", 0, " 0,00"},
        {"#, ##0.00", 123.45, " 123,45"},
        {"#, ##0.00", 1234.56, "1. 234,56"},
        {"#, ##0.00", 1234567.89, "1.234. 567,89"},
        {"#, ##0.00", -50, "- 50,00"},
        // scientific
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.00E+00", 0.00012345, "1,23E-04"},
        {"0.00E-00", 12345, "1,23E04"},
        {"0.##e+0", 1200, "1,2e+3"},
        {"00.0E+0", 12345, "12,3E+3"},
        {"0.00E+00", 0, "0,00E+00"},
        // no usable mask
        {"", 1.5, "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask + " with " + std::to_string(c.v));
        EXPECT_EQ(FormatFloat(c.mask, c.v), c.expected);
    }
}

// The masks of the amounts are written by a path of their own: they print
// as the same mask does with an empty negative section, which takes the
// general one (halves, carries into a new thousand, tiny and huge values,
// binary fractions, the sign of what rounds to zero).
TEST(SysUtilsNumbers, FormatFloatAmountMasksAsTheGeneralPath) {
    // Chosen by hand for the limits: 1.5e19 is above the signed 64-bit range, 5e-324 is the
    // smallest positive double, and 999999.995 carries into a new thousands group.
    std::vector<double> valores = {0.005, 0.015, 0.125, 0.994999, 0.995, 1.005, 2.675, 9.995, 99.995, 999.995,
                                   999999.995, 1e15 + 0.3, 123456789012.345, 1e17, 9.87654321e18, 1.5e19,
                                   1e-300, 5e-324, 0.0049999999, 1234.5, 1.0 / 3, 2.0 / 3, 0.1 + 0.2};
    // The start value must not be zero, because the shifts and XORs below would then yield zero
    // forever. Being fixed, it gives the same values on each run, so a failure can be repeated.
    std::uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < 20000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The cast comes before the subtraction because x is unsigned: 3 - 4 would wrap to a huge
        // number instead of -1. The scale runs from 10^-4 to 10^11.
        const double escala = std::pow(10.0, static_cast<int>(x % 16) - 4);
        valores.push_back(static_cast<double>(x % 100000000) / 1000.0 * escala);
        valores.push_back(static_cast<double>(x % 1000000) / 100.0);  // cents, as posted
    }
    for (const char* mascara : {"#,##0.00", "0.00", "#,##0.0000", "0.0"}) {
        // The added semicolon opens an empty negative section, which prints like the first one
        // with a minus, so both masks must give the same text.
        const std::string geral = std::string(mascara) + ";";
        for (double v : valores)
            for (double s : {v, -v}) {
                SCOPED_TRACE(std::string(mascara) + " with " + std::to_string(s));
                // Agreement is all this proves; the right texts are pinned in FormatFloatMasks.
                // ASSERT stops at the first difference, as some 320,000 comparisons could
                // otherwise flood the output.
                ASSERT_EQ(FormatFloat(mascara, s), FormatFloat(geral, s));
            }
    }
}

TEST(SysUtilsBoolean, BoolToStr) {
    // True is "-1", not "1", so a reader of this text must not test for "1".
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    EXPECT_EQ(BoolToStr(true, true), "True");
    EXPECT_EQ(BoolToStr(false, true), "False");
}
