#include "Variant.h"

#include <cmath>
#include <cstring>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

Variant Variant::FromDate(TDateTime d) {
    Variant v;
    v.FType = TVarType::Date;
    v.FFloat = d;
    return v;
}

Variant Variant::FromCurrency(double value) {
    Variant v;
    v.FType = TVarType::Currency;
    v.FFloat = RoundTo(value, 4);
    return v;
}

bool Variant::IsNumeric() const {
    return FType == TVarType::Boolean || FType == TVarType::Integer || FType == TVarType::Float ||
           FType == TVarType::Currency;
}

std::string Variant::AsString() const {
    switch (FType) {
        case TVarType::Null: return "";
        case TVarType::Boolean: return FInt ? "True" : "False";
        case TVarType::Integer: return IntToStr(FInt);
        case TVarType::Float:
        case TVarType::Currency: return FloatToStr(FFloat);
        case TVarType::String: return FStr;
        case TVarType::Date: return DateTimeToStr(FFloat);
    }
    return "";
}

std::int64_t Variant::AsInteger() const {
    switch (FType) {
        case TVarType::Null: return 0;
        case TVarType::Boolean:
        case TVarType::Integer: return FInt;
        case TVarType::Float:
        case TVarType::Currency:
        case TVarType::Date: return Round(FFloat);
        case TVarType::String: {
            std::int64_t i;
            if (TryStrToInt64(FStr, i)) return i;
            return Round(StrToFloat(FStr));
        }
    }
    return 0;
}

double Variant::AsFloat() const {
    switch (FType) {
        case TVarType::Null: return 0;
        case TVarType::Boolean:
        case TVarType::Integer: return static_cast<double>(FInt);
        case TVarType::Float:
        case TVarType::Currency:
        case TVarType::Date: return FFloat;
        case TVarType::String: {
            double d;
            if (TryStrToFloat(FStr, d)) return d;
            // Dates held as text convert to their day count.
            TDateTime t;
            if (TryStrToDateTime(FStr, t) || TryISOToDateTime(FStr, t)) return t;
            return StrToFloat(FStr);  // raises the conversion error
        }
    }
    return 0;
}

TDateTime Variant::AsDate() const {
    switch (FType) {
        case TVarType::Null: return 0;
        case TVarType::String: {
            if (Trim(FStr).empty()) return 0;
            TDateTime t;
            if (TryISOToDateTime(FStr, t)) return t;
            return StrToDateTime(FStr);
        }
        default: return AsFloat();
    }
}

bool Variant::AsBoolean() const {
    switch (FType) {
        case TVarType::Null: return false;
        case TVarType::String: {
            std::string u = UpperCase(Trim(FStr));
            if (u == "TRUE" || u == "T" || u == "S" || u == "SIM") return true;
            if (u == "FALSE" || u == "F" || u == "N" || u == "NAO" || u.empty()) return false;
            return AsFloat() != 0;
        }
        default: return AsFloat() != 0;
    }
}

bool Variant::operator==(const Variant& o) const {
    if (FType != o.FType) {
        if (IsNumeric() && o.IsNumeric()) return AsFloat() == o.AsFloat();
        return false;
    }
    switch (FType) {
        case TVarType::Null: return true;
        case TVarType::Boolean:
        case TVarType::Integer: return FInt == o.FInt;
        case TVarType::String: return FStr == o.FStr;
        default: return FFloat == o.FFloat;
    }
}

namespace {
bool IsNumberLike(const Variant& v) { return v.IsNumeric() || v.Type() == TVarType::Date; }
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }
int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// Byte order up to the first NUL, as strcmp gives it; ASCII letters fold to
// upper case when asked (texts with other bytes fold by AnsiUpperCase).
int CompararTextos(const std::string& x, const std::string& y, bool caseInsensitive) {
    if (!caseInsensitive) return Sign(std::strcmp(x.c_str(), y.c_str()));
    const char* p = x.c_str();
    const char* q = y.c_str();
    for (;; ++p, ++q) {
        auto c = static_cast<unsigned char>(*p), d = static_cast<unsigned char>(*q);
        if (c >= 0x80 || d >= 0x80) break;  // not plain ASCII from here
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        if (d >= 'a' && d <= 'z') d = static_cast<unsigned char>(d - 32);
        if (c != d) return c < d ? -1 : 1;
        if (c == 0) return 0;
    }
    return Sign(std::strcmp(AnsiUpperCase(x).c_str(), AnsiUpperCase(y).c_str()));
}
}  // namespace

int Variant::Compare(const Variant& a, const Variant& b, bool caseInsensitive) {
    // Same-typed values first: the sorts and searches compare one column.
    if (a.FType == b.FType) switch (a.FType) {
            case TVarType::Null: return 0;
            case TVarType::Boolean:
            case TVarType::Integer: return a.FInt < b.FInt ? -1 : (a.FInt > b.FInt ? 1 : 0);
            case TVarType::Float:
            case TVarType::Currency:
            case TVarType::Date: return Sign(a.FFloat - b.FFloat);
            case TVarType::String: return CompararTextos(a.FStr, b.FStr, caseInsensitive);
        }
    if (a.IsNull() || b.IsNull()) return (a.IsNull() ? 0 : 1) - (b.IsNull() ? 0 : 1);
    if (IsNumberLike(a) && IsNumberLike(b)) {
        if ((a.FType == TVarType::Integer || a.FType == TVarType::Boolean) &&
            (b.FType == TVarType::Integer || b.FType == TVarType::Boolean))
            return a.FInt < b.FInt ? -1 : (a.FInt > b.FInt ? 1 : 0);
        return Sign(a.AsFloat() - b.AsFloat());
    }
    // A number against text that holds a number compares as numbers.
    if (IsNumberLike(a) != IsNumberLike(b)) {
        const Variant& txt = IsNumberLike(a) ? b : a;
        double d;
        if (TryStrToFloat(txt.FStr, d)) {
            double x = IsNumberLike(a) ? a.AsFloat() : d;
            double y = IsNumberLike(a) ? d : b.AsFloat();
            return Sign(x - y);
        }
    }
    // Otherwise as text, the number as written.
    if (a.FType == TVarType::String) return CompararTextos(a.FStr, b.AsString(), caseInsensitive);
    return CompararTextos(a.AsString(), b.FStr, caseInsensitive);
}

}  // namespace rtl
