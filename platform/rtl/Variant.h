#pragma once
// Variant: Null, Boolean, integer, float, currency, text or date, with the
// run-time's conversions (Null reads as 0 or empty text).
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Types.h"

namespace rtl {

enum class TVarType : unsigned char { Null, Boolean, Integer, Float, Currency, String, Date };

class Variant {
public:
    Variant() noexcept { Inteiro(TVarType::Null, 0); }  // Null
    Variant(bool v) noexcept { Inteiro(TVarType::Boolean, v ? 1 : 0); }
    Variant(int v) noexcept { Inteiro(TVarType::Integer, v); }
    Variant(long v) noexcept { Inteiro(TVarType::Integer, v); }
    Variant(long long v) noexcept { Inteiro(TVarType::Integer, v); }
    Variant(unsigned v) noexcept { Inteiro(TVarType::Integer, v); }
    Variant(double v) noexcept { Real(TVarType::Float, v); }
    Variant(const char* v) { DefinirTexto(v ? std::string_view(v) : std::string_view()); }
    Variant(const std::string& v) { DefinirTexto(v); }
    Variant(std::string&& v);
    Variant(std::string_view v) { DefinirTexto(v); }

    Variant(const Variant& o) { CopiarDe(o); }
    Variant(Variant&& o) noexcept {
        std::memcpy(static_cast<void*>(FB), o.FB, sizeof FB);
        o.Tipo(TVarType::Null);
    }
    Variant& operator=(const Variant& o) {
        if (this != &o) {
            Liberar();
            CopiarDe(o);
        }
        return *this;
    }
    Variant& operator=(Variant&& o) noexcept {
        if (this != &o) {
            Liberar();
            std::memcpy(static_cast<void*>(FB), o.FB, sizeof FB);
            o.Tipo(TVarType::Null);
        }
        return *this;
    }
    ~Variant() { Liberar(); }

    static Variant Null() { return Variant(); }
    static Variant FromDate(TDateTime d);
    // Currency keeps four decimals, rounded half away from zero.
    static Variant FromCurrency(double v);

    TVarType Type() const { return static_cast<TVarType>(FB[kTipo]); }
    bool IsNull() const { return Type() == TVarType::Null; }
    bool IsNumeric() const;  // Boolean, integer, float or currency

    // Conversions as the run-time makes them. Null gives 0 / "" / false.
    // Text converts strictly (EConvertError on bad text).
    std::string AsString() const;
    std::int64_t AsInteger() const;  // floats round half to even, as the run-time does
    double AsFloat() const;
    TDateTime AsDate() const;
    bool AsBoolean() const;
    // The text held, without a copy (empty unless the type is String); the
    // characters end in a NUL.
    std::string_view Texto() const {
        if (Type() != TVarType::String) return {};
        if (FB[kTam] == kLongo) return *Longo();
        return {reinterpret_cast<const char*>(FB), FB[kTam]};
    }
    const char* TextoC() const {
        if (Type() != TVarType::String) return "";
        return FB[kTam] == kLongo ? Longo()->c_str() : reinterpret_cast<const char*>(FB);
    }

    // Same type and value (Null equals Null).
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

    // Ordering used by indexes and searches: Null first, numbers and dates by
    // value, text by byte order; mixed number/text compare as text.
    static int Compare(const Variant& a, const Variant& b, bool caseInsensitive = false);

private:
    // Sixteen bytes, as tables of many rows hold one per column: the value
    // (an integer, a float or the address of a long text) or a short text
    // with its NUL in the first fourteen, the short text's length (or
    // kLongo) and the type in the last two.
    static constexpr int kTam = 14, kTipo = 15, kCurto = 13;
    static constexpr unsigned char kLongo = 0xFF;
    alignas(8) unsigned char FB[16];

    void Tipo(TVarType t) noexcept {
        FB[kTipo] = static_cast<unsigned char>(t);
        FB[kTam] = 0;
    }
    void Inteiro(TVarType t, std::int64_t v) noexcept {
        Tipo(t);
        std::memcpy(FB, &v, sizeof v);
    }
    void Real(TVarType t, double v) noexcept {
        Tipo(t);
        std::memcpy(FB, &v, sizeof v);
    }
    std::int64_t Int() const noexcept {
        std::int64_t v;
        std::memcpy(&v, FB, sizeof v);
        return v;
    }
    double Flt() const noexcept {
        double v;
        std::memcpy(&v, FB, sizeof v);
        return v;
    }
    std::string* Longo() const noexcept {
        std::string* p;
        std::memcpy(&p, FB, sizeof p);
        return p;
    }
    void DefinirTexto(std::string_view v);
    void CopiarDe(const Variant& o);
    void Liberar() noexcept {
        if (Type() == TVarType::String && FB[kTam] == kLongo) delete Longo();
        FB[kTipo] = static_cast<unsigned char>(TVarType::Null);
    }
};
static_assert(sizeof(Variant) == 16);

using TVariantArray = std::vector<Variant>;

inline const Variant Null{};

// VarToStr, VarIsNull and the like.
inline std::string VarToStr(const Variant& v) { return v.AsString(); }
inline bool VarIsNull(const Variant& v) { return v.IsNull(); }

}  // namespace rtl
