#include "Variant.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Exception.h"

using namespace rtl;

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
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant("2,5").AsFloat(), 2.5);
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);  // banker's rounding
    EXPECT_EQ(Variant::FromDate(EncodeDate(2020, 3, 5)).AsString(), "05/03/2020");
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
    EXPECT_LT(Variant::Compare(Variant(2), Variant(2.5)), 0);
    EXPECT_EQ(Variant::Compare(Variant(3), Variant("3")), 0);
    EXPECT_LT(Variant::Compare(Variant("AB"), Variant("B")), 0);
    EXPECT_EQ(Variant::Compare(Variant("são"), Variant("SÃO"), true), 0);
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant() == Variant(0));
}
