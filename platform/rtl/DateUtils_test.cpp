/*
 * Pins down the results of the date functions with fixed cases: encoding and decoding, single
 * fields, arithmetic, text forms and the clock. Most tests walk a table of cases and open a
 * SCOPED_TRACE, so that a failure names the case that broke. TDateTime values are compared with
 * exact equality, which means two ways of reaching the same moment must give the same double and
 * not merely a close one. Failures are checked by the full message text through one helper, and
 * the functions that return false are also checked for leaving their output alone.
 */
#include "DateUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Exception.h"

using namespace rtl;

namespace {
// Gives the message of the EConvertError that f raises, or an empty text when f returns normally,
// so a missing exception shows up as a plain text mismatch. An exception of another type is not
// caught here and fails the test by itself.
template <class F>
std::string ConvertMessage(F f) {
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "";
}

// Written without zero padding, so expected texts must read "2020-2-29" and not "2020-02-29".
// Decoding drops the time of day.
std::string Ymd(TDateTime d) {
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(dd);
}
}  // namespace

TEST(DateUtilsEncoding, DayNumbersFromTheRunTimeEpoch) {
    struct Case {
        int y, m, d;
        double serial;
    };
    // Both sides of day 0 are covered, together with the first and last days of the calendar,
    // 1/1/0001 and 31/12/9999.
    const std::vector<Case> cases = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2},    {1899, 12, 29, -1},
        {2000, 1, 1, 36526}, {2020, 3, 5, 43895}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial);
        EXPECT_EQ(Ymd(c.serial), std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    }
}

TEST(DateUtilsEncoding, ImpossibleDatesAreRejected) {
    struct Case {
        int y, m, d;
        std::string text;
    };
    // The expected text shows day and month with two digits and the year with at least four, so
    // year 0 appears as 0000 and year 10000 keeps its five digits.
    const std::vector<Case> cases = {
        {2020, 2, 31, "31/02/2020"}, {2019, 2, 29, "29/02/2019"}, {1900, 2, 29, "29/02/1900"},
        {2020, 13, 1, "01/13/2020"}, {2020, 0, 10, "10/00/2020"}, {2020, 4, 31, "31/04/2020"},
        {2020, 1, 0, "00/01/2020"},  {0, 1, 1, "01/01/0000"},     {10000, 1, 1, "01/01/10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertMessage([&] { EncodeDate(c.y, c.m, c.d); }), "'" + c.text + "' não é uma data válida");
        // 7 is a marker: it must still be there after the failed call, since a rejected date
        // leaves out untouched.
        TDateTime d = 7;
        EXPECT_FALSE(TryEncodeDate(c.y, c.m, c.d, d));
        EXPECT_EQ(d, 7);
    }
    TDateTime d;
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, d));  // divisible by 400
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, d));
}

TEST(DateUtilsEncoding, TimesAndTheirValidation) {
    // One half and one quarter have exact binary forms, so equality holds without a tolerance.
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    // Each entry puts one field just outside its range: hour 24 or -1, minute 60, second 60,
    // millisecond 1000.
    for (auto [h, n, s, ms] : std::vector<std::array<int, 4>>{{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0},
                                                              {0, 0, 60, 0}, {0, 0, 0, 1000}}) {
        SCOPED_TRACE(std::to_string(h) + ":" + std::to_string(n) + ":" + std::to_string(s) + "." + std::to_string(ms));
        EXPECT_EQ(ConvertMessage([&] { EncodeTime(h, n, s, ms); }), "Hora inválida");
    }

    // The last millisecond of a day must not spill into the next one.
    const TDateTime t = EncodeDateTime(2020, 12, 31, 23, 59, 59, 999);
    int h, n, s, ms;
    DecodeTime(t, h, n, s, ms);
    // Comparing the four fields as one vector reports them together when a rounding error shifts a
    // millisecond.
    EXPECT_EQ(std::vector<int>({h, n, s, ms}), std::vector<int>({23, 59, 59, 999}));
    EXPECT_EQ(Ymd(t), "2020-12-31");
    DecodeTime(EncodeTime(10, 20, 30, 400), h, n, s, ms);
    EXPECT_EQ(std::vector<int>({h, n, s, ms}), std::vector<int>({10, 20, 30, 400}));
}

TEST(DateUtilsEncoding, DatesBefore1899KeepTheTimeAsAPositiveFraction) {
    const TDateTime d = EncodeDateTime(1899, 12, 29, 6, 0, 0, 0);
    // Before day 0 the time is taken away from the day number: day -1 at 06:00 is -1 - 0.25 =
    // -1.25. A plain sum would give -0.75, which belongs to day 0 at 18:00.
    EXPECT_EQ(d, -1.25);
    EXPECT_EQ(Ymd(d), "1899-12-29");
    EXPECT_EQ(DateOf(d), -1);
    EXPECT_EQ(FormatDateTime("hh:nn", d), "06:00");
}

TEST(DateUtilsEncoding, ValuesOutsideTheCalendarRaise) {
    int y, m, d;
    // NaN and 1e300 fit no integer, so they have to be refused before a conversion to a day
    // number. 2958466 is the day after 31/12/9999, and -693594.5 lies on the day before 1/1/0001,
    // which is -693593.
    for (double v : {std::nan(""), 1e300, 2958466.0, -693594.5}) {
        SCOPED_TRACE(v);
        EXPECT_THROW(DecodeDate(v, y, m, d), EConvertError);
    }
}

TEST(DateUtilsFields, FieldsOfADate) {
    const TDateTime d = EncodeDateTime(2020, 3, 5, 14, 7, 9, 0);  // a Thursday
    EXPECT_EQ(YearOf(d), 2020);
    EXPECT_EQ(MonthOf(d), 3);
    EXPECT_EQ(DayOf(d), 5);
    EXPECT_EQ(DayOfWeek(d), 5);
    EXPECT_EQ(DateOf(d), EncodeDate(2020, 3, 5));
    EXPECT_EQ(DayOfWeek(EncodeDate(2023, 1, 1)), 1);  // Sunday
    // Day 0 was a Saturday. The next case is day -5, a Monday, where the C++ remainder of a
    // negative number would give a wrong weekday if used unadjusted.
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 25)), 2);
}

TEST(DateUtilsFields, LeapYearsAndMonthLengths) {
    for (int y : {1996, 2000, 2024, 2400}) EXPECT_TRUE(IsLeapYear(y)) << y;
    // 1900 and 2100 divide by 100 but not by 400, which makes them common years; 2000 and 2400
    // above are leap years.
    for (int y : {1900, 2019, 2100, 2023}) EXPECT_FALSE(IsLeapYear(y)) << y;
    const std::vector<int> days2024 = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInAMonth(2024, m), days2024[m - 1]) << m;
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    EXPECT_EQ(DaysInMonth(EncodeDate(1900, 2, 10)), 28);
}

TEST(DateUtilsFields, MonthAndYearBounds) {
    const TDateTime d = EncodeDateTime(2024, 2, 10, 15, 30, 0, 0);
    EXPECT_EQ(StartOfTheMonth(d), EncodeDate(2024, 2, 1));
    // The bound must be the very double that EncodeDateTime builds for 23:59:59.999, not a
    // neighbour of it.
    EXPECT_EQ(EndOfTheMonth(d), EncodeDateTime(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_EQ(LastDayOfMonth(d), EncodeDate(2024, 2, 29));
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 2, 1)), EncodeDate(2023, 2, 28));
    // The last day of December must not push the calculation into the next year.
    EXPECT_EQ(LastDayOfMonth(EncodeDate(2023, 12, 31)), EncodeDate(2023, 12, 31));
    EXPECT_EQ(StartOfTheYear(d), EncodeDate(2024, 1, 1));
    EXPECT_EQ(EndOfTheYear(d), EncodeDateTime(2024, 12, 31, 23, 59, 59, 999));
    // One millisecond before midnight still prints as the 29th: formatting may not round the value
    // up to the next day.
    EXPECT_EQ(DateToStr(EndOfTheMonth(d)), "29/02/2024");
}

TEST(DateUtilsArithmetic, IncMonthClampsToTheMonthEnd) {
    struct Case {
        int y, m, d, months;
        std::string expected;
    };
    // Covers clamping in both directions, crossing a year end both ways, and shifts of more than
    // twelve months. January 2020 less 13 months is December 2018, and January 2020 plus 25 is
    // February 2022.
    const std::vector<Case> cases = {
        {2020, 1, 31, 1, "2020-2-29"},  {2021, 1, 31, 1, "2021-2-28"}, {2020, 3, 31, -1, "2020-2-29"},
        {2020, 5, 31, 1, "2020-6-30"},  {2020, 12, 15, 1, "2021-1-15"}, {2021, 1, 15, -1, "2020-12-15"},
        {2020, 1, 31, -13, "2018-12-31"}, {2020, 8, 31, 0, "2020-8-31"}, {2020, 1, 10, 25, "2022-2-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Ymd(IncMonth(EncodeDate(c.y, c.m, c.d), c.months)), c.expected);
    }
    // The time of day goes along.
    EXPECT_EQ(IncMonth(EncodeDateTime(2020, 1, 31, 18, 0, 0, 0)), EncodeDateTime(2020, 2, 29, 18, 0, 0, 0));
    // A year step clamps as a month step does: 29 February becomes the 28th in a common year and
    // stays the 29th four years later.
    EXPECT_EQ(IncYear(EncodeDate(2020, 2, 29)), EncodeDate(2021, 2, 28));
    EXPECT_EQ(IncYear(EncodeDate(2020, 2, 29), 4), EncodeDate(2024, 2, 29));
    EXPECT_EQ(IncDay(EncodeDate(2020, 2, 28), 2), EncodeDate(2020, 3, 1));
    EXPECT_EQ(IncDay(EncodeDate(2020, 3, 1), -1), EncodeDate(2020, 2, 29));
}

TEST(DateUtilsArithmetic, SpansBetweenDates) {
    const TDateTime jan1 = EncodeDate(2020, 1, 1);
    EXPECT_EQ(DaysBetween(jan1, EncodeDate(2020, 12, 31)), 365);
    // The order of the arguments does not matter; the span has no sign.
    EXPECT_EQ(DaysBetween(EncodeDate(2020, 12, 31), jan1), 365);
    EXPECT_EQ(DaysBetween(jan1, EncodeDateTime(2020, 1, 2, 23, 59, 0, 0)), 1);  // whole days only
    // Noon to the following midnight is half a day and counts as 0, although the calendar dates
    // differ.
    EXPECT_EQ(DaysBetween(EncodeDateTime(2020, 1, 1, 12, 0, 0, 0), EncodeDate(2020, 1, 2)), 0);
    // From day -1 to day 2, so the span runs across the epoch.
    EXPECT_EQ(DaysBetween(EncodeDate(1899, 12, 29), EncodeDate(1900, 1, 1)), 3);

    // Months are spans of 30.4375 days, so February alone is no whole month.
    EXPECT_EQ(MonthsBetween(jan1, EncodeDate(2020, 2, 1)), 1);
    // 28 / 30.4375 is about 0.92 and counts as 0, while the 31 days of the line before give about
    // 1.02 and count as 1.
    EXPECT_EQ(MonthsBetween(EncodeDate(2021, 2, 1), EncodeDate(2021, 3, 1)), 0);
    EXPECT_EQ(MonthsBetween(jan1, EncodeDate(2021, 1, 1)), 12);
    EXPECT_EQ(MonthsBetween(EncodeDate(2021, 1, 1), jan1), 12);
    // 182 / 30.4375 is about 5.98, cut to 5, although the calendar shows six months.
    EXPECT_EQ(MonthsBetween(jan1, EncodeDate(2020, 7, 1)), 5);  // 182 days
}

TEST(DateUtilsText, StrToDateReadsTheBrazilianForm) {
    struct Case {
        std::string s;
        int y, m, d;
    };
    const std::vector<Case> cases = {
        {"05/03/2020", 2020, 3, 5}, {"5/3/2020", 2020, 3, 5}, {"  05/03/2020 ", 2020, 3, 5},
        {"29/02/2024", 2024, 2, 29}, {"31/12/9999", 9999, 12, 31}, {"1/1/0001", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(StrToDate(c.s), EncodeDate(c.y, c.m, c.d));
    }
    // Covers impossible days, wrong separators, missing parts, a time after the date, a day of
    // three digits and a year of five.
    for (std::string s : {"31/02/2020", "00/01/2020", "29/02/2023", "abc", "", "  ", "1/2", "05-03-2020",
                          "2020-03-05", "05/03/2020 10:00", "05/03/20200", "005/03/2020", "05/03/", "05//2020"}) {
        SCOPED_TRACE(s);
        // The message quotes the text as it came in, blanks included.
        EXPECT_EQ(ConvertMessage([&] { StrToDate(s); }), "'" + s + "' não é uma data válida");
        // The default comes back unchanged, even a negative one.
        EXPECT_EQ(StrToDateDef(s, -3), -3);
    }
}

TEST(DateUtilsText, TwoDigitYearsFallInAFiftyYearWindow) {
    // The window moves with the clock: years from 50 before this one to 49 after it.
    const int current = YearOf(Date());
    // Both ends of the window are tried. It spans 100 years, so each two-digit year has one place
    // in it: with a current year of 2030, "80" is 1980 and "79" is 2079.
    for (int year : {current - 50, current - 7, current, current + 1, current + 49}) {
        SCOPED_TRACE(year);
        const int yy = year % 100;
        // The zero keeps two digits in the text; a one-digit year has its own case below.
        const std::string text = "01/06/" + std::string(yy < 10 ? "0" : "") + std::to_string(yy);
        EXPECT_EQ(YearOf(StrToDate(text)), year);
    }
    // A one-digit year is a two-digit one: the first year of the window ending in 05.
    const int first = current - 50;
    // The remainder of a negative number is negative in C++, hence the added 100 and the second
    // remainder. With a first year of 1980, 5 - 1980 = -1975 leaves -75, then 25, and the year is
    // 2005.
    EXPECT_EQ(YearOf(StrToDate("1/6/5")), first + ((5 - first) % 100 + 100) % 100);
    // Four digits are taken as written.
    EXPECT_EQ(YearOf(StrToDate("01/06/0020")), 20);
}

TEST(DateUtilsText, StrToDateTimeTakesAnOptionalTime) {
    struct Case {
        std::string s;
        TDateTime expected;
    };
    // More than one blank may stand between date and time, and a blank at the end is ignored.
    const std::vector<Case> cases = {
        {"05/03/2020", EncodeDate(2020, 3, 5)},
        {"05/03/2020 14:07", EncodeDateTime(2020, 3, 5, 14, 7, 0, 0)},
        {"05/03/2020  14:07:09", EncodeDateTime(2020, 3, 5, 14, 7, 9, 0)},
        {"5/3/2020 9:05 ", EncodeDateTime(2020, 3, 5, 9, 5, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(StrToDateTime(c.s), c.expected);
    }
    // An hour needs its minutes, a colon needs digits after it, the T separator belongs to the ISO
    // reader, and a time without a date is refused.
    for (std::string s : {"05/03/2020 25:00", "05/03/2020 10:60", "05/03/2020 10", "05/03/2020 10:00:",
                          "05/03/2020T10:00", "14:07", "", "31/02/2020 10:00"}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(ConvertMessage([&] { StrToDateTime(s); }), "'" + s + "' não é uma data e hora válida");
    }
}

TEST(DateUtilsText, ShortForms) {
    // Day 0 prints as a real date; the meaning "no date" is not applied by DateToStr.
    EXPECT_EQ(DateToStr(0), "30/12/1899");
    EXPECT_EQ(DateToStr(EncodeDate(5, 1, 2)), "02/01/0005");
    const TDateTime d = EncodeDateTime(2020, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(DateToStr(d), "05/03/2020");
    EXPECT_EQ(TimeToStr(d), "14:07:09");
    EXPECT_EQ(DateTimeToStr(d), "05/03/2020 14:07:09");
    EXPECT_EQ(DateTimeToStr(EncodeDate(2020, 3, 5)), "05/03/2020");
    // One millisecond past midnight counts as a time, so the time part appears although its fields
    // are all zero.
    EXPECT_EQ(DateTimeToStr(EncodeDateTime(2020, 3, 5, 0, 0, 0, 1)), "05/03/2020 00:00:00");
}

TEST(DateUtilsText, FormatDateTimeTokens) {
    const TDateTime d = EncodeDateTime(2020, 3, 5, 14, 7, 9, 45);  // a Thursday
    const TDateTime am = EncodeDateTime(2021, 11, 28, 0, 5, 0, 0);  // a Sunday, just after midnight
    struct Case {
        std::string fmt;
        TDateTime value;
        std::string expected;
    };
    // The letter m changes meaning with what precedes it: minutes after an hour token, month
    // otherwise. With an am/pm token the hour runs on twelve hours, so 14 gives 2 and 0 gives 12,
    // and the marker follows the case used in the mask.
    const std::vector<Case> cases = {
        {" d \"de\" mmmm \"de\" yyyy", d, " 5 de março de 2020"},
        {"dd/mm", d, "05/03"},
        {"dd / mm", d, "05 / 03"},
        {"mm/yyyy", d, "03/2020"},
        {"hh:mm", d, "14:07"},
        {"hh 'h' mm", d, "14 h 07"},  // minutes: the quoted text sits between
        {"mm hh", d, "03 14"},
        {"dd/mm/yyyy hh:nn:ss", d, "05/03/2020 14:07:09"},
        {"DD/MM/YY", d, "05/03/20"},
        {"d/m/y", d, "5/3/20"},
        {"yyy", d, "2020"},
        {"ddd dddd", d, "qui quinta-feira"},
        {"ddd dddd", am, "dom domingo"},
        {"mmm mmmm", am, "nov novembro"},
        {"ddddd", d, "05/03/2020"},
        {"dddddd", d, "quinta-feira, 5 de março de 2020"},
        {"h:n:s.z", am, "0:5:0.0"},
        {"hh:nn:ss.zzz", d, "14:07:09.045"},
        {"t", d, "14:07"},
        {"tt", d, "14:07:09"},
        {"c", d, "05/03/2020 14:07:09"},
        {"c", EncodeDate(2020, 3, 5), "05/03/2020"},
        {"h:nn am/pm", d, "2:07 pm"},
        {"hh:nn AM/PM", am, "12:05 AM"},
        {"h a/p", d, "2 p"},
        {"'dd' \"mm\" dd", d, "dd mm 05"},
        {"dd.mm.yyyy", d, "05.03.2020"},
        {"[dd]", d, "[05]"},
        {"ção dd", d, "ção 05"},  // multibyte text is copied as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(FormatDateTime(c.fmt, c.value), c.expected);
    }
    EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2020, 2, 1)), "fevereiro");
    EXPECT_EQ(FormatDateTime("ddd", EncodeDate(2020, 2, 1)), "sáb");
    EXPECT_EQ(FormatDateTime("dddd", EncodeDate(2020, 3, 3)), "terça-feira");
}

TEST(DateUtilsText, IsoForms) {
    const TDateTime d = EncodeDateTime(2020, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(DateToISO(d), "2020-03-05");
    EXPECT_EQ(DateTimeToISO(d), "2020-03-05 14:07:09");
    EXPECT_EQ(DateTimeToISO(EncodeDate(2020, 3, 5)), "2020-03-05 00:00:00");

    struct Case {
        std::string s;
        TDateTime expected;
    };
    // A fraction is read by its place value, so ".5" is 500 milliseconds; digits beyond the third
    // leave 123 from ".123456".
    const std::vector<Case> good = {
        {"2020-03-05", EncodeDate(2020, 3, 5)},
        {"2020-03-05 14:07", EncodeDateTime(2020, 3, 5, 14, 7, 0, 0)},
        {"2020-03-05T14:07:09", d},
        {"2020-03-05 14:07:09.5", EncodeDateTime(2020, 3, 5, 14, 7, 9, 500)},
        {"2020-03-05 14:07:09.123456", EncodeDateTime(2020, 3, 5, 14, 7, 9, 123)},
        {" 2020-03-05 ", EncodeDate(2020, 3, 5)},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.s);
        TDateTime t = -1;
        EXPECT_TRUE(TryISOToDateTime(c.s, t));
        EXPECT_EQ(t, c.expected);
    }
    // Unlike the Brazilian form, this one insists on a four-digit year and two-digit month and
    // day. A zone mark such as Z is refused too.
    for (std::string s : {"2020-02-30", "2020-3-5", "20-03-05", "2020-03-05 24:00", "2020-03-05 10:61",
                          "2020-03-05X10:00", "2020-03-05 10:00:00.", "2020-03-05 10", "05/03/2020", "",
                          "2020-03-05 10:00:00Z"}) {
        SCOPED_TRACE(s);
        TDateTime t = -1;
        EXPECT_FALSE(TryISOToDateTime(s, t));
        // The marker -1 must survive a failed read.
        EXPECT_EQ(t, -1);
    }
}

TEST(DateUtilsClock, NowIsTodayWithATime) {
    const TDateTime today = Date();
    EXPECT_EQ(today, DateOf(today));
    EXPECT_GT(today, EncodeDate(2020, 1, 1));
    // Now is read after Date, so the comparison also holds when midnight passes between the two
    // calls.
    EXPECT_GE(Now(), today);
}
