/*
 * Stores, converts and compares the values of a 16-byte tagged cell. The type byte decides how the
 * other bytes are read, so each conversion switches on it first. Text of up to 13 bytes lives
 * inside the cell, and longer text in a heap string that the cell owns alone. Compare settles
 * equal types first, then Null, then numbers, and falls back to text.
 */
#include "Variant.h"

#include <cmath>
#include <cstring>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

Variant::Variant(std::string&& v) {
    // Short text is copied into the cell; only longer text is worth moving, and its buffer then
    // passes to the heap string without a copy of the characters.
    if (v.size() <= static_cast<std::size_t>(kCurto)) {
        DefinirTexto(v);
        return;
    }
    auto* p = new std::string(std::move(v));
    Tipo(TVarType::String);
    FB[kTam] = kLongo;
    std::memcpy(FB, &p, sizeof p);
}

// Writes over the cell without freeing what it held, so it suits only a cell that owns no heap
// string, as in the constructors. Tipo zeroes the length byte, so the length or kLongo must be
// written after it.
void Variant::DefinirTexto(std::string_view v) {
    Tipo(TVarType::String);
    if (v.size() <= static_cast<std::size_t>(kCurto)) {
        std::memcpy(FB, v.data(), v.size());
        // With 13 bytes of text the NUL falls on byte 13, just below the length at 14 and the type
        // at 15.
        FB[v.size()] = 0;
        FB[kTam] = static_cast<unsigned char>(v.size());
        return;
    }
    auto* p = new std::string(v);
    FB[kTam] = kLongo;
    std::memcpy(FB, &p, sizeof p);
}

// Long text gets a heap string of its own, since two cells sharing one address would both delete
// it. The other values, short text included, are complete in their 16 bytes. Assignment calls
// Liberar first; if the allocation then throws, the cell is left as Null.
void Variant::CopiarDe(const Variant& o) {
    if (o.Type() == TVarType::String && o.FB[kTam] == kLongo) {
        auto* p = new std::string(*o.Longo());
        Tipo(TVarType::String);
        FB[kTam] = kLongo;
        std::memcpy(FB, &p, sizeof p);
        return;
    }
    std::memcpy(static_cast<void*>(FB), o.FB, sizeof FB);
}

Variant Variant::FromDate(TDateTime d) {
    Variant v;
    v.Real(TVarType::Date, d);
    return v;
}

Variant Variant::FromCurrency(double value) {
    Variant v;
    // Rounded once on entry, so later reads and comparisons see four decimals: 1.23456 is held as
    // 1.2346.
    v.Real(TVarType::Currency, RoundTo(value, 4));
    return v;
}

bool Variant::IsNumeric() const {
    const TVarType t = Type();
    return t == TVarType::Boolean || t == TVarType::Integer || t == TVarType::Float || t == TVarType::Currency;
}

std::string Variant::AsString() const {
    switch (Type()) {
        case TVarType::Null: return "";
        case TVarType::Boolean: return Int() ? "True" : "False";
        case TVarType::Integer: return IntToStr(Int());
        case TVarType::Float:
        case TVarType::Currency: return FloatToStr(Flt());
        case TVarType::String: return std::string(Texto());
        case TVarType::Date: return DateTimeToStr(Flt());
    }
    return "";
}

std::int64_t Variant::AsInteger() const {
    switch (Type()) {
        case TVarType::Null: return 0;
        case TVarType::Boolean:
        case TVarType::Integer: return Int();
        case TVarType::Float:
        case TVarType::Currency:
        case TVarType::Date: return Round(Flt());
        case TVarType::String: {
            const std::string t(Texto());
            std::int64_t i;
            // Whole numbers are tried first, because a double cannot hold every integer above
            // 2^53. Other text goes through StrToFloat, which raises the error for "abc"; dates
            // held as text are not tried here, unlike in AsFloat.
            if (TryStrToInt64(t, i)) return i;
            return Round(StrToFloat(t));
        }
    }
    return 0;
}

double Variant::AsFloat() const {
    switch (Type()) {
        case TVarType::Null: return 0;
        case TVarType::Boolean:
        case TVarType::Integer: return static_cast<double>(Int());
        case TVarType::Float:
        case TVarType::Currency:
        case TVarType::Date: return Flt();
        case TVarType::String: {
            const std::string s(Texto());
            double d;
            if (TryStrToFloat(s, d)) return d;
            // Dates held as text convert to their day count.
            TDateTime t;
            if (TryStrToDateTime(s, t) || TryISOToDateTime(s, t)) return t;
            return StrToFloat(s);  // raises the conversion error
        }
    }
    return 0;
}

TDateTime Variant::AsDate() const {
    switch (Type()) {
        case TVarType::Null: return 0;
        case TVarType::String: {
            const std::string s(Texto());
            // Blank text means no date, the same 0 that Null gives.
            if (Trim(s).empty()) return 0;
            TDateTime t;
            if (TryISOToDateTime(s, t)) return t;
            return StrToDateTime(s);
        }
        default: return AsFloat();
    }
}

bool Variant::AsBoolean() const {
    switch (Type()) {
        case TVarType::Null: return false;
        case TVarType::String: {
            std::string u = UpperCase(Trim(std::string(Texto())));
            if (u == "TRUE" || u == "T" || u == "S" || u == "SIM") return true;
            if (u == "FALSE" || u == "F" || u == "N" || u == "NAO" || u.empty()) return false;
            // Any other text must convert as AsFloat does: "2" is true, "0" is false and "abc"
            // raises EConvertError.
            return AsFloat() != 0;
        }
        default: return AsFloat() != 0;
    }
}

bool Variant::operator==(const Variant& o) const {
    if (Type() != o.Type()) {
        // Boolean, integer, float and currency may match across types, so 1 equals 1.0 and True
        // equals 1. Dates are outside IsNumeric: a date never equals a float here, though Compare
        // can return 0 for the pair.
        if (IsNumeric() && o.IsNumeric()) return AsFloat() == o.AsFloat();
        return false;
    }
    switch (Type()) {
        case TVarType::Null: return true;
        case TVarType::Boolean:
        case TVarType::Integer: return Int() == o.Int();
        case TVarType::String: return Texto() == o.Texto();
        default: return Flt() == o.Flt();
    }
}

namespace {
bool IsNumberLike(const Variant& v) { return v.IsNumeric() || v.Type() == TVarType::Date; }
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// Byte order up to the first NUL, as strcmp gives it; ASCII letters fold to
// upper case when asked (texts with other bytes fold by AnsiUpperCase).
int CompararTextos(const char* x, const char* y, bool caseInsensitive) {
    // strcmp promises only the sign of its result, so Sign reduces it to -1, 0 or 1.
    if (!caseInsensitive) return Sign(std::strcmp(x, y));
    const char* p = x;
    const char* q = y;
    for (;; ++p, ++q) {
        auto c = static_cast<unsigned char>(*p), d = static_cast<unsigned char>(*q);
        if (c >= 0x80 || d >= 0x80) break;  // not plain ASCII from here
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        if (d >= 'a' && d <= 'z') d = static_cast<unsigned char>(d - 32);
        // Letters fold to upper case, which places '[' (0x5B) after 'B' (0x42). When one text is a
        // prefix of the other, its NUL is the lower byte and it sorts first.
        if (c != d) return c < d ? -1 : 1;
        if (c == 0) return 0;
    }
    // Starts again from the beginning of both texts; the part already passed was equal after
    // folding, so it cannot change the result.
    return Sign(std::strcmp(AnsiUpperCase(x).c_str(), AnsiUpperCase(y).c_str()));
}
}  // namespace

int Variant::Compare(const Variant& a, const Variant& b, bool caseInsensitive) {
    // Same-typed values first: the sorts and searches compare one column.
    if (a.Type() == b.Type()) switch (a.Type()) {
            case TVarType::Null: return 0;
            case TVarType::Boolean:
            // Compared rather than subtracted, as the difference of two 64-bit integers can
            // overflow.
            case TVarType::Integer: return a.Int() < b.Int() ? -1 : (a.Int() > b.Int() ? 1 : 0);
            case TVarType::Float:
            case TVarType::Currency:
            case TVarType::Date: return Sign(a.Flt() - b.Flt());
            case TVarType::String: return CompararTextos(a.TextoC(), b.TextoC(), caseInsensitive);
        }
    // Exactly one side is Null here, so this gives -1 when it is a and 1 when it is b.
    if (a.IsNull() || b.IsNull()) return (a.IsNull() ? 0 : 1) - (b.IsNull() ? 0 : 1);
    if (IsNumberLike(a) && IsNumberLike(b)) {
        // Integers and Booleans are compared as 64-bit values, without the digits a double could
        // lose. Other pairs, such as 2 and 2.5, go through AsFloat.
        if ((a.Type() == TVarType::Integer || a.Type() == TVarType::Boolean) &&
            (b.Type() == TVarType::Integer || b.Type() == TVarType::Boolean))
            return a.Int() < b.Int() ? -1 : (a.Int() > b.Int() ? 1 : 0);
        return Sign(a.AsFloat() - b.AsFloat());
    }
    // A number against text that holds a number compares as numbers.
    if (IsNumberLike(a) != IsNumberLike(b)) {
        // By now one side is text and the other a number or date. x and y keep the order of a and
        // b, so swapping the arguments flips the sign.
        const Variant& txt = IsNumberLike(a) ? b : a;
        double d;
        if (TryStrToFloat(std::string(txt.Texto()), d)) {
            double x = IsNumberLike(a) ? a.AsFloat() : d;
            double y = IsNumberLike(a) ? d : b.AsFloat();
            return Sign(x - y);
        }
    }
    // Otherwise as text, the number as written.
    if (a.Type() == TVarType::String) return CompararTextos(a.TextoC(), b.AsString().c_str(), caseInsensitive);
    // The number must go through AsString, because TextoC gives an empty text for other types. The
    // temporary string lives until the call returns. For 2 against "abc", '2' is below 'a' and the
    // result is -1.
    return CompararTextos(a.AsString().c_str(), b.TextoC(), caseInsensitive);
}

}  // namespace rtl
