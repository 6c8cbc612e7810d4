/*
 * Checks the conversions and the ordering of Variant through its public interface. The first tests
 * take single conversions and comparisons; the last runs a table of pairs through Compare in both
 * directions. The expected texts use a decimal comma and day-first dates.
 */
#include "Variant.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"

using namespace rtl;

// A Null must convert without an exception in every As method.
TEST(Variant, NullReadsAsZeroOrEmpty) {
    Variant v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.AsString(), "");
    EXPECT_EQ(v.AsInteger(), 0);
    EXPECT_EQ(v.AsFloat(), 0.0);
    EXPECT_EQ(v.AsDate(), 0.0);
    EXPECT_FALSE(v.AsBoolean());
}

TEST(Variant, ConversionsFollowTheRunTime) {
    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant(42).AsString(), "42");
    // Text is converted strictly: "12" and "2,5" read as numbers, while "abc" raises in both
    // AsInteger and AsFloat below.
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant("2,5").AsFloat(), 2.5);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // banker's rounding
    EXPECT_EQ(Variant::FromDate(EncodeDate(2020, 3, 5)).AsString(), "05/03/2020");
    // AsDate tries the ISO form before the day-first form, and both must give the same day count.
    EXPECT_EQ(Variant("2020-03-05").AsDate(), EncodeDate(2020, 3, 5));
    EXPECT_EQ(Variant("05/03/2020").AsDate(), EncodeDate(2020, 3, 5));
    EXPECT_EQ(Variant::FromCurrency(1.23456).AsFloat(), 1.2346);
    EXPECT_THROW(Variant("abc").AsInteger(), EConvertError);
    EXPECT_THROW(Variant("abc").AsFloat(), EConvertError);
}

TEST(Variant, CompareOrdersNullFirstAndNumbersByValue) {
    EXPECT_LT(Variant::Compare(Variant(), Variant(0)), 0);
    EXPECT_EQ(Variant::Compare(Variant(), Variant()), 0);
    EXPECT_LT(Variant::Compare(Variant(2), Variant(10)), 0);
    // Different numeric types meet as doubles; rounding 2.5 to an integer would make this pair
    // equal.
    EXPECT_LT(Variant::Compare(Variant(2), Variant(2.5)), 0);
    EXPECT_EQ(Variant::Compare(Variant(3), Variant("3")), 0);
    EXPECT_LT(Variant::Compare(Variant("AB"), Variant("B")), 0);
    // The accented letters are not ASCII, so this pair leaves the byte loop and is folded by
    // AnsiUpperCase.
    EXPECT_EQ(Variant::Compare(Variant("são"), Variant("SÃO"), true), 0);
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    // Null converts to 0 but is not numeric, so equality keeps the two apart.
    EXPECT_FALSE(Variant() == Variant(0));
}

TEST(Variant, CompareOverEveryPairOfTypes) {
    const Variant nulo, falso(false), verdade(true), um(1), dois(2), umEMeio(1.5), moeda = Variant::FromCurrency(1.25),
                  data = Variant::FromDate(EncodeDate(2025, 1, 2));
    struct Caso {
        Variant a, b;
        bool ci;
        // The exact result for a against b, not just its sign: Compare must return -1, 0 or 1.
        int esperado;
    };
    // Each pair is listed in one direction only. The date is day 45659, hence above 45000, and
    // "True" follows "Sim" because 'T' is above 'S'. The texts with an inner NUL are built with an
    // explicit length, since a plain literal would be cut at the NUL before reaching Variant.
    const Caso casos[] = {
        {nulo, nulo, false, 0},
        {nulo, falso, false, -1},
        {nulo, Variant(""), false, -1},
        {nulo, data, false, -1},
        {falso, verdade, false, -1},
        {verdade, um, false, 0},
        {um, dois, false, -1},
        {Variant(-5), Variant(3), false, -1},
        {umEMeio, moeda, false, 1},
        {um, umEMeio, false, -1},
        {moeda, Variant::FromCurrency(1.25), false, 0},
        {data, Variant::FromDate(EncodeDate(2025, 1, 3)), false, -1},
        {data, Variant(EncodeDate(2025, 1, 2)), false, 0},
        {data, Variant(45000), false, 1},
        // A number against text holding a number compares as numbers.
        {dois, Variant("10"), false, -1},
        {umEMeio, Variant("1,5"), false, 0},
        // Otherwise as text, the number as written.
        {dois, Variant("abc"), false, -1},
        {Variant("Zé"), umEMeio, false, 1},
        {verdade, Variant("Sim"), false, 1},  // "True" against "Sim"
        {data, Variant("01/01/2025"), false, 1},  // "02/01/2025"
        // Texts by byte order, to the first NUL.
        {Variant("AB"), Variant("B"), false, -1},
        {Variant("abc"), Variant("ABC"), false, 1},
        {Variant("abcdefgh1"), Variant("abcdefgh2"), false, -1},
        {Variant("abcdefg"), Variant("abcdefgh"), false, -1},
        {Variant(""), Variant("a"), false, -1},
        {Variant("é"), Variant("z"), false, 1},
        {Variant(std::string("ab\0x", 4)), Variant(std::string("ab\0y", 4)), false, 0},
        // Case ignored when asked, accented letters too.
        {Variant("abc"), Variant("ABC"), true, 0},
        {Variant("abc"), Variant("ABD"), true, -1},
        {Variant("a["), Variant("AB"), true, 1},  // '[' sorts after 'B'
        {Variant("são paulo"), Variant("SÃO PAULO"), true, 0},
        {Variant("ação"), Variant("AÇÃA"), true, 1},
        {Variant("xá"), Variant("Xb"), true, 1},
        {Variant("ab\xff"), Variant("AB\xc5\xb8"), true, 0},  // ÿ rises to Ÿ
        {Variant("abc"), Variant("ABCD"), true, -1},
    };
    for (const auto& c : casos) {
        // Names the pair in a failure message, as the assertions below are the same for every row.
        SCOPED_TRACE(c.a.AsString() + " x " + c.b.AsString() + (c.ci ? " (sem caixa)" : ""));
        EXPECT_EQ(Variant::Compare(c.a, c.b, c.ci), c.esperado);
        // The swapped call must give the opposite sign; a sort needs this to order rows
        // consistently.
        EXPECT_EQ(Variant::Compare(c.b, c.a, c.ci), -c.esperado);
    }
}
