#pragma once
// Variant: Null, Boolean, integer, float, currency, text or date, with the
// run-time's conversions (Null reads as 0 or empty text).
#include <cstdint>
#include <string>
#include <vector>

#include "Types.h"

namespace rtl {

enum class TVarType { Null, Boolean, Integer, Float, Currency, String, Date };

class Variant {
public:
    Variant() = default;  // Null
    Variant(bool v) : FType(TVarType::Boolean), FInt(v ? 1 : 0) {}
    Variant(int v) : FType(TVarType::Integer), FInt(v) {}
    Variant(long v) : FType(TVarType::Integer), FInt(v) {}
    Variant(long long v) : FType(TVarType::Integer), FInt(v) {}
    Variant(unsigned v) : FType(TVarType::Integer), FInt(v) {}
    Variant(double v) : FType(TVarType::Float), FFloat(v) {}
    Variant(const char* v) : FType(TVarType::String), FStr(v ? v : "") {}
    Variant(std::string v) : FType(TVarType::String), FStr(std::move(v)) {}

    static Variant Null() { return Variant(); }
    static Variant FromDate(TDateTime d);
    // Currency keeps four decimals, rounded half away from zero.
    static Variant FromCurrency(double v);

    TVarType Type() const { return FType; }
    bool IsNull() const { return FType == TVarType::Null; }
    bool IsNumeric() const;  // Boolean, integer, float or currency

    // Conversions as the run-time makes them. Null gives 0 / "" / false.
    // Text converts strictly (EConvertError on bad text).
    std::string AsString() const;
    std::int64_t AsInteger() const;  // floats round half to even, as the run-time does
    double AsFloat() const;
    TDateTime AsDate() const;
    bool AsBoolean() const;
    // The text held, without a copy (empty unless the type is String).
    const std::string& Texto() const { return FStr; }

    // Same type and value (Null equals Null).
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

    // Ordering used by indexes and searches: Null first, numbers and dates by
    // value, text by byte order; mixed number/text compare as text.
    static int Compare(const Variant& a, const Variant& b, bool caseInsensitive = false);

private:
    TVarType FType = TVarType::Null;
    // A value is an integer (Boolean, Integer) or a float (Float, Currency,
    // Date), never both: tables of many rows hold one slot for either.
    union {
        std::int64_t FInt = 0;
        double FFloat;
    };
    std::string FStr;
};

using TVariantArray = std::vector<Variant>;

inline const Variant Null{};

// VarToStr, VarIsNull and the like.
inline std::string VarToStr(const Variant& v) { return v.AsString(); }
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }

}  // namespace rtl
