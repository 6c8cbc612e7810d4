/*
 * Converts between TDateTime values, calendar fields and text, following the Delphi conventions
 * with Brazilian names and masks. Decoding rounds the floating-point value to a range-checked day
 * and millisecond, then splits these into fields; encoding goes back through a day number.
 * Formatting walks a mask over the decoded fields. The text readers move an index through trimmed
 * text and write their result once the whole input has been accepted. The sole outside state is
 * the system clock, which also settles the century of a two-digit year.
 */
#include "DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "Citacao.h"
#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

namespace {

constexpr std::int64_t MSecsPerDay = 86400000;
constexpr std::int64_t UnixDateDelta = 25569;  // 01/01/1970 as a TDateTime
constexpr std::int64_t MinDay = -693593;       // 01/01/0001
constexpr std::int64_t MaxDay = 2958465;       // 31/12/9999
// 365.25 / 12, the mean length of a month.
constexpr double ApproxDaysPerMonth = 30.4375;

const char* const LongMonthNames[12] = {"janeiro", "fevereiro", "março",    "abril",
                                        "maio",    "junho",     "julho",    "agosto",
                                        "setembro", "outubro",  "novembro", "dezembro"};
const char* const ShortMonthNames[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                         "jul", "ago", "set", "out", "nov", "dez"};
const char* const LongDayNames[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                     "quinta-feira", "sexta-feira",   "sábado"};
const char* const ShortDayNames[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

const char* const ShortDateFormat = "dd/mm/yyyy";
// The quotes keep 'de' literal; a bare d would print the day.
const char* const LongDateFormat = "dddd, d 'de' mmmm 'de' yyyy";
const char* const ShortTimeFormat = "hh:nn";
const char* const LongTimeFormat = "hh:nn:ss";

// Proleptic Gregorian day numbers counted from 01/01/1970 (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the last months of the year before. The leap day then closes
    // the shifted year and moves no other month's start.
    y -= m <= 2;
    // Rounds down for negative years too, so the year within the 400-year era stays in 0 to 399:
    // year -1 gives era -1 and yoe 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March. The 153 and 5 reproduce the run of 31 and 30 day months: April is month
    // 1 and gives 155 / 5 = 31, May gives 308 / 5 = 61.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 moves the origin from 1 March of year 0 to 01/01/1970.
    // For that date, era 4 gives 584388 and doe is 135080, together 719468, so the result is 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, through the same eras and years starting in March.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Taking out the leap days passed so far lets the division by 365 give the year. The last term
    // holds back the era's final day: doe 146096 becomes 145999, which gives 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, and the year below moves on by
    // one for them.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// A TDateTime as whole days and milliseconds of the day. Like the run-time,
// the value is first rounded to the millisecond, the day is truncated towards
// zero and, before 1899, the fraction is still the time of day.
struct TStamp {
    std::int64_t day;
    int ms;
};

[[noreturn]] void BadDateTime(TDateTime d) {
    throw EConvertError("'" + FloatToStr(d) + "' não é uma data e hora válida");
}

TStamp StampOf(TDateTime d) {
    // A rough limit ahead of the multiplication, so that llround stays within 64 bits; the exact
    // range is checked on the whole day further down.
    if (!(std::fabs(d) < 3.0e6)) BadDateTime(d);  // also NaN
    const auto total = static_cast<std::int64_t>(std::llround(d * MSecsPerDay));
    // Quotient and remainder both lean towards zero, and the remainder loses its sign: -1.25 gives
    // day -1 and 21600000 ms, which is 29/12/1899 06:00. Rounding comes first, so a value less
    // than half a millisecond short of midnight belongs to the next day.
    TStamp s{total / MSecsPerDay, static_cast<int>(std::llabs(total % MSecsPerDay))};
    if (s.day < MinDay || s.day > MaxDay) BadDateTime(d);
    return s;
}

// The inverse of StampOf. On a negative day the time is subtracted: day -1 with 21600000 ms gives
// -1.25.
TDateTime FromStamp(std::int64_t day, int ms) {
    const double t = static_cast<double>(ms) / MSecsPerDay;
    return day >= 0 ? static_cast<double>(day) + t : static_cast<double>(day) - t;
}

// Milliseconds on one straight line, for differences.
std::int64_t LinearMs(TDateTime d) {
    // Here the time is added even on negative days: -1.25 becomes -86400000 + 21600000 =
    // -64800000. Differences are then true elapsed time, which subtracting the raw values would
    // not give before day 0.
    TStamp s = StampOf(d);
    return s.day * MSecsPerDay + s.ms;
}

struct TFields {
    int year, month, day, hour, min, sec, msec, dow;  // dow 1 = Sunday
};

TFields FieldsOf(TDateTime d) {
    TStamp s = StampOf(d);
    TFields p{};
    CivilFromDays(s.day - UnixDateDelta, p.year, p.month, p.day);
    p.hour = s.ms / 3600000;
    p.min = s.ms / 60000 % 60;
    p.sec = s.ms / 1000 % 60;
    p.msec = s.ms % 1000;
    // A C++ remainder keeps the sign, so 7 is added back for days before 1: day 0 gives -1, then
    // 6, and finally 7.
    p.dow = static_cast<int>(((s.day - 1) % 7 + 7) % 7) + 1;  // 30/12/1899 was a Saturday
    return p;
}

// Pads but never cuts: 7 at width 2 gives "07" and 123 stays "123". The sign is outside the width,
// so -5 gives "-05".
std::string Pad(int v, int width) {
    std::string t = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<std::size_t>(width) - t.size(), '0');
    return v < 0 ? "-" + t : t;
}

// The unsigned cast keeps bytes above 127, as in accented UTF-8 text, from counting as blanks
// where char is signed.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Up(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Just the text is upper-cased, so word must be given in capitals.
bool StartsNoCase(const std::string& s, std::size_t i, const char* word) {
    for (; *word; ++word, ++i)
        if (i >= s.size() || Up(s[i]) != *word) return false;
    return true;
}

std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Reads between minDigits and maxDigits digits at i.
bool ReadNumber(const std::string& s, std::size_t& i, int minDigits, int maxDigits, int& v, int* digits = nullptr) {
    std::size_t start = i;
    v = 0;
    while (i < s.size() && IsDigit(s[i]) && static_cast<int>(i - start) < maxDigits) v = v * 10 + (s[i++] - '0');
    const int n = static_cast<int>(i - start);
    if (digits) *digits = n;
    // One digit beyond the maximum fails the read instead of being left for the next field: "123/"
    // with a maximum of 2 is refused. The index has moved even on failure, so callers abandon the
    // parse.
    return n >= minDigits && !(i < s.size() && IsDigit(s[i]));
}

bool Expect(const std::string& s, std::size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

// d/m/y at i; a year of one or two digits falls in the window of 50 years
// before this one, as the run-time's TwoDigitYearCenturyWindow.
bool ReadDate(const std::string& s, std::size_t& i, TDateTime& out) {
    int d, m, y, yDigits;
    if (!ReadNumber(s, i, 1, 2, d) || !Expect(s, i, '/') || !ReadNumber(s, i, 1, 2, m) || !Expect(s, i, '/') ||
        !ReadNumber(s, i, 1, 4, y, &yDigits))
        return false;
    // The count of digits decides, not the value, so "0025" stays year 25. If the current year is
    // 2025, base is 1975: 80 becomes 1980, while 30 first becomes 1930 and then 2030.
    if (yDigits <= 2) {
        const int base = YearOf(Date()) - 50;
        y += base / 100 * 100;
        if (y < base) y += 100;
    }
    return TryEncodeDate(y, m, d, out);
}

bool TryTime(int h, int n, int s, int ms, TDateTime& out) {
    // Hour 24 and second 60 are refused, so the result stays below one whole day and cannot spill
    // into the date.
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return false;
    out = static_cast<double>(((h * 60 + n) * 60 + s) * 1000 + ms) / MSecsPerDay;
    return true;
}

// Before day 0 the time runs away from zero, as StampOf reads it: date -1 and time 0.25 make
// -1.25.
TDateTime Compose(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

// Tells whether an AM/PM marker follows in the mask, skipping quoted text. The search starts after
// the hour token, so a marker placed before the hour has no effect on it.
bool Uses12Hour(const std::string& fmt, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (StartsNoCase(fmt, i, "AM/PM") || StartsNoCase(fmt, i, "A/P") || StartsNoCase(fmt, i, "AMPM")) {
            return true;
        }
    }
    return false;
}

void AppendFormat(std::string& out, const std::string& fmt, const TFields& p, int depth) {
    if (depth > 2) return;  // the named formats nest at most twice
    char last = ' ';
    std::size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        char tok = Up(c);
        // Separators and quoted text leave last alone, so the mm in "hh:mm" still follows the
        // hour, whereas in "hh:nn dd/mm" the d comes between and mm is the month.
        if (IsAlpha(c)) {
            // m right after an hour means minutes.
            if (tok == 'M' && last == 'H') tok = 'N';
            last = tok;
        }
        // Consumes the run of one letter, in either case, and returns its length. It moves i, so a
        // branch calls it once; a branch that did not advance i would loop for ever.
        auto count = [&] {
            std::size_t j = i;
            while (j < fmt.size() && Up(fmt[j]) == Up(c)) ++j;
            int k = static_cast<int>(j - i);
            i = j;
            return k;
        };
        switch (tok) {
            case 'Y': {
                int k = count();
                out += k <= 2 ? Pad(p.year % 100, 2) : Pad(p.year, 4);
                break;
            }
            case 'M': {
                int k = count();
                if (k <= 2) out += Pad(p.month, k);
                else out += (k == 3 ? ShortMonthNames : LongMonthNames)[p.month - 1];
                break;
            }
            case 'N': out += Pad(p.min, std::min(count(), 2)); break;
            case 'D': {
                // One or two letters give the number, three or four the weekday name, five the
                // short date, and six or more the long date.
                int k = count();
                if (k <= 2) out += Pad(p.day, k);
                else if (k == 3) out += ShortDayNames[p.dow - 1];
                else if (k == 4) out += LongDayNames[p.dow - 1];
                else AppendFormat(out, k == 5 ? ShortDateFormat : LongDateFormat, p, depth + 1);
                break;
            }
            case 'H': {
                int k = count();
                int h = p.hour;
                if (Uses12Hour(fmt, i)) {
                    // Hours 0 and 12 both show as 12, and 15 shows as 3.
                    h %= 12;
                    if (h == 0) h = 12;
                }
                out += Pad(h, std::min(k, 2));
                break;
            }
            case 'S': out += Pad(p.sec, std::min(count(), 2)); break;
            case 'Z': out += Pad(p.msec, std::min(count(), 3)); break;
            case 'T': AppendFormat(out, count() == 1 ? ShortTimeFormat : LongTimeFormat, p, depth + 1); break;
            case 'C':
                // Called just to step over the letters; their number makes no difference.
                count();
                AppendFormat(out, ShortDateFormat, p, depth + 1);
                // At exact midnight the time is left out, so DateTimeToStr then gives the date
                // alone.
                if (p.hour || p.min || p.sec || p.msec) {
                    out += ' ';
                    AppendFormat(out, LongTimeFormat, p, depth + 1);
                }
                break;
            case 'A': {
                const bool pm = p.hour >= 12;
                if (StartsNoCase(fmt, i, "AM/PM")) {
                    out += fmt.substr(pm ? i + 3 : i, 2);  // the letters as the mask writes them
                    i += 5;
                } else if (StartsNoCase(fmt, i, "A/P")) {
                    out += fmt[pm ? i + 2 : i];
                    i += 3;
                } else if (StartsNoCase(fmt, i, "AMPM")) {
                    out += pm ? "PM" : "AM";
                    i += 4;
                } else {
                    out += c;
                    ++i;
                }
                break;
            }
            case '"':
            case '\'': {
                std::size_t end = fmt.find(c, i + 1);
                // An unclosed quote takes the rest of the mask as literal text.
                if (end == std::string::npos) end = fmt.size();
                out.append(fmt, i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            default:
                out += c;  // '/' and ':' are the Brazilian separators already
                ++i;
        }
    }
}

}  // namespace

// ---- encoding and decoding ----

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    // The month is tested before DaysInAMonth is reached, because that function raises on a bad
    // month and this one must return false.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    out = static_cast<double>(DaysFromCivil(year, month, day) + UnixDateDelta);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime d;
    if (!TryEncodeDate(year, month, day, d))
        throw EConvertError("'" + Pad(day, 2) + "/" + Pad(month, 2) + "/" + Pad(year, 4) +
                            "' não é uma data válida");
    return d;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime t;
    if (!TryTime(hour, min, sec, msec, t)) throw EConvertError("Hora inválida");
    return t;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec) {
    return Compose(EncodeDate(year, month, day), EncodeTime(hour, min, sec, msec));
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
    TFields p = FieldsOf(d);
    year = p.year;
    month = p.month;
    day = p.day;
}

void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec) {
    TFields p = FieldsOf(d);
    hour = p.hour;
    min = p.min;
    sec = p.sec;
    msec = p.msec;
}

int YearOf(TDateTime d) { return FieldsOf(d).year; }
int MonthOf(TDateTime d) { return FieldsOf(d).month; }
int DayOf(TDateTime d) { return FieldsOf(d).day; }
int DayOfWeek(TDateTime d) { return FieldsOf(d).dow; }
// The time is dropped towards zero, so -1.25 gives -1, the same calendar day.
TDateTime DateOf(TDateTime d) { return static_cast<double>(StampOf(d).day); }

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw EConvertError("Mês inválido: " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DaysInMonth(TDateTime d) {
    TFields p = FieldsOf(d);
    return DaysInAMonth(p.year, p.month);
}

TDateTime StartOfTheMonth(TDateTime d) {
    TFields p = FieldsOf(d);
    return EncodeDate(p.year, p.month, 1);
}

TDateTime EndOfTheMonth(TDateTime d) {
    TFields p = FieldsOf(d);
    // The last millisecond of the month, for use as an inclusive upper limit; LastDayOfMonth gives
    // midnight at the start of that day.
    return EncodeDateTime(p.year, p.month, DaysInAMonth(p.year, p.month), 23, 59, 59, 999);
}

TDateTime LastDayOfMonth(TDateTime d) {
    TFields p = FieldsOf(d);
    return EncodeDate(p.year, p.month, DaysInAMonth(p.year, p.month));
}

TDateTime StartOfTheYear(TDateTime d) { return EncodeDate(FieldsOf(d).year, 1, 1); }

TDateTime EndOfTheYear(TDateTime d) { return EncodeDateTime(FieldsOf(d).year, 12, 31, 23, 59, 59, 999); }

TDateTime IncMonth(TDateTime d, int months) {
    TStamp s = StampOf(d);
    TFields p = FieldsOf(d);
    // Months are counted on one line from year 0: 31/01/2024 plus 1 is 24289, which splits into
    // year 2024 and month 2. The division rounds down, so a negative count lands in a year below 1
    // and raises.
    std::int64_t m = static_cast<std::int64_t>(p.year) * 12 + (p.month - 1) + months;
    const auto year = static_cast<int>(m >= 0 ? m / 12 : (m - 11) / 12);
    const int month = static_cast<int>(m - static_cast<std::int64_t>(year) * 12) + 1;
    if (year < 1 || year > 9999) throw EConvertError("'" + DateToStr(d) + "' não é uma data válida");
    // A day the target month lacks becomes its last day: 31/01/2024 plus one month is 29/02/2024.
    // Going back a month then gives 29/01, not 31/01.
    const int day = std::min(p.day, DaysInAMonth(year, month));
    return FromStamp(static_cast<std::int64_t>(EncodeDate(year, month, day)), s.ms);
}

TDateTime IncDay(TDateTime d, int days) { return d + days; }

// Takes over the day limit of IncMonth: 29/02/2024 plus one year is 28/02/2025.
TDateTime IncYear(TDateTime d, int years) { return IncMonth(d, years * 12); }

// The run-time counts months as spans of 30.4375 days, not calendar months.
int MonthsBetween(TDateTime a, TDateTime b) {
    // The order of the arguments does not matter. From 01/01/2023 to 01/01/2024 is 365 days, or
    // 11.99 spans, and gives 11; 366 days give 12.
    const std::int64_t span = std::llabs(LinearMs(a) - LinearMs(b));
    return static_cast<int>(static_cast<double>(span) / MSecsPerDay / ApproxDaysPerMonth);
}

int DaysBetween(TDateTime a, TDateTime b) {
    // Counts full spans of 24 hours, so 23:00 to 01:00 on the next day gives 0. Pass both values
    // through DateOf to count calendar days.
    return static_cast<int>(std::llabs(LinearMs(a) - LinearMs(b)) / MSecsPerDay);
}

// ---- the clock ----

TDateTime Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Seconds and milliseconds come from the same clock reading; a second reading could fall in
    // the next second.
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // A leap second may be reported as 60, which EncodeTime would refuse, so it is held at 59.
    return EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                          std::min(tm.tm_sec, 59), ms < 0 ? 0 : ms);
}

TDateTime Date() { return DateOf(Now()); }

// ---- text ----

bool TryStrToDate(const std::string& s, TDateTime& out) {
    const std::string t = Trimmed(s);
    std::size_t i = 0;
    TDateTime d;
    // Text left after the date fails the parse, so a date followed by a time is refused here.
    if (!ReadDate(t, i, d) || i != t.size()) return false;
    out = d;
    return true;
}

TDateTime StrToDate(const std::string& s) {
    TDateTime d;
    if (!TryStrToDate(s, d)) throw EConvertError(CitarValor(s) + " não é uma data válida");
    return d;
}

TDateTime StrToDateDef(const std::string& s, TDateTime def) {
    TDateTime d;
    return TryStrToDate(s, d) ? d : def;
}

bool TryStrToDateTime(const std::string& s, TDateTime& out) {
    const std::string t = Trimmed(s);
    std::size_t i = 0;
    TDateTime d;
    if (!ReadDate(t, i, d)) return false;
    // The time is optional and a date alone means midnight. Once a time begins, hour and minute
    // are required and seconds are not; fractions are refused.
    if (i < t.size()) {
        if (!IsBlank(t[i])) return false;
        while (i < t.size() && IsBlank(t[i])) ++i;
        int h, n, sec = 0;
        if (!ReadNumber(t, i, 1, 2, h) || !Expect(t, i, ':') || !ReadNumber(t, i, 1, 2, n)) return false;
        if (i < t.size() && (!Expect(t, i, ':') || !ReadNumber(t, i, 1, 2, sec))) return false;
        if (i != t.size()) return false;
        TDateTime time;
        if (!TryTime(h, n, sec, 0, time)) return false;
        d = Compose(d, time);
    }
    out = d;
    return true;
}

TDateTime StrToDateTime(const std::string& s) {
    TDateTime d;
    if (!TryStrToDateTime(s, d)) throw EConvertError(CitarValor(s) + " não é uma data e hora válida");
    return d;
}

std::string DateToStr(TDateTime d) { return FormatDateTime(ShortDateFormat, d); }

std::string TimeToStr(TDateTime d) { return FormatDateTime(LongTimeFormat, d); }

std::string DateTimeToStr(TDateTime d) { return FormatDateTime("c", d); }

std::string FormatDateTime(const std::string& fmt, TDateTime d) {
    std::string out;
    AppendFormat(out, fmt, FieldsOf(d), 0);
    return out;
}

std::string DateToISO(TDateTime d) {
    TFields p = FieldsOf(d);
    return Pad(p.year, 4) + "-" + Pad(p.month, 2) + "-" + Pad(p.day, 2);
}

// Milliseconds are dropped without rounding: 10:20:30.999 gives 10:20:30.
std::string DateTimeToISO(TDateTime d) {
    TFields p = FieldsOf(d);
    return DateToISO(d) + " " + Pad(p.hour, 2) + ":" + Pad(p.min, 2) + ":" + Pad(p.sec, 2);
}

bool TryISOToDateTime(const std::string& s, TDateTime& out) {
    const std::string t = Trimmed(s);
    std::size_t i = 0;
    int y, m, d;
    // Field widths are exact, so "2024-1-05" is refused.
    if (!ReadNumber(t, i, 4, 4, y) || !Expect(t, i, '-') || !ReadNumber(t, i, 2, 2, m) || !Expect(t, i, '-') ||
        !ReadNumber(t, i, 2, 2, d))
        return false;
    TDateTime date;
    if (!TryEncodeDate(y, m, d, date)) return false;
    int h = 0, n = 0, sec = 0, ms = 0;
    if (i < t.size()) {
        if (t[i] != 'T' && t[i] != ' ') return false;
        ++i;
        if (!ReadNumber(t, i, 2, 2, h) || !Expect(t, i, ':') || !ReadNumber(t, i, 2, 2, n)) return false;
        if (i < t.size() && t[i] == ':') {
            ++i;
            if (!ReadNumber(t, i, 2, 2, sec)) return false;
            if (i < t.size() && t[i] == '.') {
                // Fractions beyond the millisecond are cut off.
                ++i;
                std::size_t start = i;
                int scale = 100;
                // The scale runs 100, 10, 1 and then 0: ".5" gives 500 ms and ".1239" gives 123.
                for (; i < t.size() && IsDigit(t[i]); ++i, scale /= 10)
                    if (scale > 0) ms += (t[i] - '0') * scale;
                if (i == start) return false;
            }
        }
        // Nothing may follow the time, so a zone mark such as "Z" or "+03:00" makes the text
        // invalid.
        if (i != t.size()) return false;
    }
    TDateTime time;
    if (!TryTime(h, n, sec, ms, time)) return false;
    out = Compose(date, time);
    return true;
}

}  // namespace rtl
