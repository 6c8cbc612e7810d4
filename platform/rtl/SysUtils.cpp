/*
 * Text and number routines in the manner of the run-time, working on UTF-8 strings. Character
 * positions are 1-based and counted in code points: utf8::Offsets turns them into byte offsets,
 * while ASCII-only work stays on bytes. Floats are rounded in decimal, either through Passos or,
 * near a half, through the 15-digit TDecimal, and the printing and rounding of doubles rest on
 * these two. FormatFloat looks its mask up in a cache kept per thread, which splits and parses a
 * mask the first time it is seen, and then prints the value through a short path or a general one.
 */
#include "SysUtils.h"

#include "Citacao.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Exception.h"
#include "Utf8.h"

namespace rtl {

namespace {

// Control characters count as blanks as well. The cast matters: where char is signed, the bytes of
// accented letters are negative and would pass as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Touches a to z only; bytes of multibyte characters pass unchanged, so UTF-8 text stays well
// formed.
char UpAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char LowAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Folds code point by code point and never changes their number, which lets StringReplace use a
// position in the folded text as a character position in the original.
std::u32string FoldLatin(const std::string& s) {
    std::u32string u = utf8::Decode(s);
    for (char32_t& c : u) c = utf8::ToUpperLatin(c);
    return u;
}

int Sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

}  // namespace

// ---- characters and substrings ----

int Length(const std::string& s) { return static_cast<int>(utf8::Offsets(s).size()) - 1; }

// Takes count characters from the 1-based index. In "ção" the offsets are 0, 2, 4, 5, so Copy(s,
// 2, 1) takes bytes 2 to 4, the "ã". An index below 1 starts at the first character without
// shortening count, and a start past the end gives an empty text.
std::string Copy(const std::string& s, int index, int count) {
    if (count <= 0) return "";
    if (index < 1) index = 1;
    std::vector<std::size_t> off = utf8::Offsets(s);
    const auto chars = static_cast<std::int64_t>(off.size()) - 1;
    // Kept in 64 bits so that first + count cannot overflow when a caller passes a huge count to
    // mean the rest of the text.
    const std::int64_t first = index - 1;
    if (first >= chars) return "";
    const std::int64_t last = std::min<std::int64_t>(chars, first + count);
    return s.substr(off[first], off[last] - off[first]);
}

// Searches in bytes and answers in characters, from 1, with 0 for not found. An empty sub is not
// found, and offset is a character position too.
int Pos(const std::string& sub, const std::string& s, int offset) {
    if (sub.empty() || offset < 1) return 0;
    std::vector<std::size_t> off = utf8::Offsets(s);
    const int chars = static_cast<int>(off.size()) - 1;
    if (offset > chars) return 0;
    std::size_t from = off[offset - 1];
    for (;;) {
        std::size_t p = s.find(sub, from);
        if (p == std::string::npos) return 0;
        // A hit inside a malformed sequence is not a character position.
        auto it = std::lower_bound(off.begin(), off.end(), p);
        // sub is not empty, so p lies before the end of the text, and the closing entry of off
        // keeps the iterator from reaching the end of the vector.
        if (*it == p) return static_cast<int>(it - off.begin()) + 1;
        from = p + 1;
    }
}

std::string LeftStr(const std::string& s, int count) { return Copy(s, 1, count); }

std::string RightStr(const std::string& s, int count) {
    if (count <= 0) return "";
    int len = Length(s);
    if (count >= len) return s;
    return Copy(s, len - count + 1, count);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string TrimLeft(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return s.substr(i);
}

std::string TrimRight(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return s.substr(0, n);
}

// ASCII letters only: "ção" becomes "çãO". AnsiUpperCase is the one that also changes accented
// letters.
std::string UpperCase(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = UpAscii(c);
    return r;
}

std::string LowerCase(const std::string& s) {
    std::string r = s;
    for (char& c : r) c = LowAscii(c);
    return r;
}

namespace {
// Names and codes are mostly plain ASCII: they fold byte by byte.
bool Ascii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string AnsiUpperCase(const std::string& s) {
    if (Ascii(s)) {
        std::string r = s;
        for (char& c : r) c = UpAscii(c);
        return r;
    }
    return utf8::Encode(FoldLatin(s));
}

std::string AnsiLowerCase(const std::string& s) {
    if (Ascii(s)) {
        std::string r = s;
        for (char& c : r) c = LowAscii(c);
        return r;
    }
    std::u32string u = utf8::Decode(s);
    for (char32_t& c : u) c = utf8::ToLowerLatin(c);
    return utf8::Encode(u);
}

bool SameText(const std::string& a, const std::string& b) { return CompareText(a, b) == 0; }

// Compares byte by byte with a to z folded. The bytes are taken as unsigned, so accented letters
// sort after ASCII ones, and of two texts with the same beginning the shorter comes first.
int CompareText(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(UpAscii(a[i]));
        auto y = static_cast<unsigned char>(UpAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// std::string::compare promises only the sign of its result, which Sign reduces to -1, 0 or 1.
int CompareStr(const std::string& a, const std::string& b) { return Sign(a.compare(b)); }

// Plain ASCII needs no decoding. As soon as one text has an accented letter both are folded as
// code points, so "AÇÃO" can match "ação".
bool AnsiSameText(const std::string& a, const std::string& b) {
    if (Ascii(a) && Ascii(b)) return a.size() == b.size() && CompareText(a, b) == 0;
    return FoldLatin(a) == FoldLatin(b);
}

std::string StringOfChar(const std::string& ch, int count) {
    std::string r;
    if (count <= 0) return r;
    // Widened before multiplying, so the product is not computed in int.
    r.reserve(ch.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) r += ch;
    return r;
}

std::string StringOfChar(char ch, int count) {
    return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), ch);
}

std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          unsigned flags) {
    // An empty from would match at each position without moving forward, and the loop below would
    // not end.
    if (from.empty()) return s;
    const bool all = (flags & rfReplaceAll) != 0;
    std::string out;
    if (!(flags & rfIgnoreCase)) {
        std::size_t start = 0;
        for (;;) {
            std::size_t p = s.find(from, start);
            if (p == std::string::npos) break;
            out.append(s, start, p - start);
            out += to;
            // The search goes on after the piece replaced, and the inserted text is not scanned
            // again. Doubling a quote therefore ends, although to contains from.
            start = p + from.size();
            if (!all) break;
        }
        out.append(s, start, std::string::npos);
        return out;
    }
    // Compare folded code points; the text between hits is copied from the original bytes.
    const std::u32string hay = FoldLatin(s), needle = FoldLatin(from);
    // Maps an index in hay back to a byte in s; it relies on decoding and Offsets counting the
    // characters alike.
    const std::vector<std::size_t> off = utf8::Offsets(s);
    std::size_t startChar = 0;
    for (;;) {
        std::size_t p = hay.find(needle, startChar);
        if (p == std::u32string::npos) break;
        out.append(s, off[startChar], off[p] - off[startChar]);
        out += to;
        startChar = p + needle.size();
        if (!all) break;
    }
    out.append(s, off[startChar], std::string::npos);
    return out;
}

std::string QuotedStr(const std::string& s) { return "'" + StringReplace(s, "'", "''") + "'"; }

// An empty sub matches here and in EndsText, unlike in ContainsText. Lengths are compared after
// folding, in code points.
bool StartsText(const std::string& sub, const std::string& s) {
    const std::u32string a = FoldLatin(sub), b = FoldLatin(s);
    return a.size() <= b.size() && b.compare(0, a.size(), a) == 0;
}

bool EndsText(const std::string& sub, const std::string& s) {
    const std::u32string a = FoldLatin(sub), b = FoldLatin(s);
    return a.size() <= b.size() && b.compare(b.size() - a.size(), a.size(), a) == 0;
}

// As the run-time's AnsiPos, an empty sub is never found.
bool ContainsText(const std::string& s, const std::string& sub) {
    if (sub.empty()) return false;
    return FoldLatin(s).find(FoldLatin(sub)) != std::u32string::npos;
}

// An empty text is not a number and gives false.
bool IsDigitsOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// ---- integers ----

std::string IntToStr(std::int64_t v) { return std::to_string(v); }

// The digits come out lowest first and are reversed at the end. digits is a minimum: 255 with 4
// gives "00FF", and a longer value is not cut. The loop runs at least once, so 0 gives "0".
std::string IntToHex(std::uint64_t v, int digits) {
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
    do {
        r.push_back(hex[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    while (static_cast<int>(r.size()) < digits) r.push_back('0');
    std::reverse(r.begin(), r.end());
    return r;
}

namespace {

// Val's rules: blanks before, a sign, decimal digits or $/0x hex, nothing after.
// Hex takes the whole unsigned width as a bit pattern ($FFFFFFFF is -1), as
// the run-time does; decimal overflow fails.
template <class T>
bool ParseInt(const std::string& s, T& out) {
    using U = std::make_unsigned_t<T>;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    bool hex = false;
    if (i < n && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A sign or a hex prefix with nothing after it is refused here, and so is an empty text.
    if (i >= n) return false;
    const U base = hex ? 16 : 10;
    // The magnitude is built unsigned. A minus allows one more than the largest positive value, so
    // -2147483648 can be read in 32 bits while 2147483648 cannot.
    const U limit = hex ? std::numeric_limits<U>::max()
                        : static_cast<U>(std::numeric_limits<T>::max()) + (neg ? 1 : 0);
    U acc = 0;
    for (; i < n; ++i) {
        char c = s[i];
        U d;
        if (IsDigit(c)) d = static_cast<U>(c - '0');
        else if (hex && c >= 'a' && c <= 'f') d = static_cast<U>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F') d = static_cast<U>(c - 'A' + 10);
        else return false;
        // Tests before multiplying, since acc * base + d could wrap. For 2147483648 the last step
        // has acc 214748364 and d 8: (2147483647 - 8) / 10 is 214748363, so it fails; with a minus
        // the limit is one higher and it passes.
        if (acc > (limit - d) / base) return false;
        acc = acc * base + d;
    }
    // Negated while still unsigned, because the lowest value of T has no positive counterpart to
    // negate.
    out = static_cast<T>(neg ? static_cast<U>(U(0) - acc) : acc);
    return true;
}

}  // namespace

bool TryStrToInt(const std::string& s, int& out) {
    // Read into a separate variable, so out keeps its old value when the text is refused.
    std::int32_t v;
    if (!ParseInt<std::int32_t>(s, v)) return false;
    out = v;
    return true;
}

bool TryStrToInt64(const std::string& s, std::int64_t& out) { return ParseInt<std::int64_t>(s, out); }

// Quotes a value for an error message. Only the first maximo characters are shown, with an
// ellipsis inside the quotes, so a very long text does not flood the message; the cut falls
// between characters.
std::string CitarValor(const std::string& texto, int maximo) {
    if (Length(texto) <= maximo) return "'" + texto + "'";
    return "'" + Copy(texto, 1, maximo) + "…'";
}

int StrToInt(const std::string& s) {
    int v;
    if (!TryStrToInt(s, v)) throw EConvertError(CitarValor(s) + " não é um valor inteiro válido");
    return v;
}

std::int64_t StrToInt64(const std::string& s) {
    std::int64_t v;
    if (!TryStrToInt64(s, v)) throw EConvertError(CitarValor(s) + " não é um valor inteiro válido");
    return v;
}

int StrToIntDef(const std::string& s, int def) {
    int v;
    return TryStrToInt(s, v) ? v : def;
}

std::int64_t StrToInt64Def(const std::string& s, std::int64_t def) {
    std::int64_t v;
    return TryStrToInt64(s, v) ? v : def;
}

// ---- floats ----

bool TryStrToFloat(const std::string& s, double& out) {
    std::size_t i = 0, n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    while (n > i && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
    // The sign is kept apart because from_chars does not accept a leading plus.
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    // Rebuilt in the form from_chars reads, which never looks at the C locale.
    std::string buf;
    int digits = 0, intDigits = 0;
    // Stays -1 when the mantissa has only zeros, which can neither overflow nor underflow.
    int firstSignificant = -1;  // index among the digits, to tell overflow from underflow
    bool point = false;
    for (; i < n; ++i) {
        char c = s[i];
        if (IsDigit(c)) {
            if (firstSignificant < 0 && c != '0') firstSignificant = digits;
            buf.push_back(c);
            ++digits;
            if (!point) ++intDigits;
        } else if (c == DecimalSeparator && !point) {
            point = true;
            buf.push_back('.');
        } else {
            break;
        }
    }
    // One digit is enough, on either side of the separator; a separator alone is refused. A
    // thousands separator stops the loop above and fails later, at the test that the whole text
    // was used.
    if (digits == 0) return false;
    long exp = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        buf.push_back('e');
        ++i;
        bool eneg = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
        if (eneg) buf.push_back('-');
        std::size_t start = i;
        for (; i < n && IsDigit(s[i]); ++i) {
            buf.push_back(s[i]);
            // Capped so that a long run of exponent digits cannot overflow. This copy only decides
            // between too large and too small; buf holds the digits as written.
            exp = std::min(exp * 10 + (s[i] - '0'), 100000L);
        }
        if (i == start) return false;
        if (eneg) exp = -exp;
    }
    if (i != n) return false;
    double v = 0;
    auto r = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general);
    if (r.ptr != buf.data() + buf.size()) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is no number the run-time holds.
        const long lead = firstSignificant < intDigits ? intDigits - 1 - firstSignificant
                                                       : -(firstSignificant - intDigits + 1);
        // from_chars reports both extremes with the same code. 1e400 has lead + exp = 400 and is
        // refused, while 1e-400 has -400 and reads as zero.
        if (firstSignificant >= 0 && lead + exp > 0) return false;
        v = 0;
    } else if (r.ec != std::errc()) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

double StrToFloat(const std::string& s) {
    double v;
    if (!TryStrToFloat(s, v)) throw EConvertError(CitarValor(s) + " não é um valor de ponto flutuante válido");
    return v;
}

double StrToFloatDef(const std::string& s, double def) {
    double v;
    return TryStrToFloat(s, v) ? v : def;
}

namespace {

// A decimal number 0.d1d2d3... x 10^exp, digits without leading or trailing
// zeros (no digits is zero).
struct TDecimal {
    // 12.5 is "125" with exp 2, and 0.05 is "5" with exp -1.
    std::string digits;
    int exp = 0;
    bool zero() const { return digits.empty(); }
};

// Restores the form the other functions count on: no trailing zeros, and exp 0 for zero.
void StripTrailingZeros(TDecimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

// |v| with 15 significant digits: the precision the run-time works with.
TDecimal ToDecimal(double v) {
    TDecimal d;
    v = std::fabs(v);
    // NaN and the infinities come out as zero too, so callers have to deal with them beforehand.
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    // The shortest digits that read back as v are those of the 15-digit
    // rounding when there are at most 15 of them (a normal double lies
    // closer to them than half a step of the fifteenth digit); only longer
    // ones need the rounding itself, which is slow.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const char* e = std::find(buf, r.ptr, 'e');
    // Counts the digits before the e, leaving out the point when there is one. 0.1 + 0.2 needs 17
    // digits, so it is converted again with one digit before the point and 14 after it, and ends
    // as a single 3.
    if (v < std::numeric_limits<double>::min() || (e - buf) - (e - buf > 1 ? 1 : 0) > 15) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        e = std::find(buf, r.ptr, 'e');
    }
    // The digits without the point, in one assignment (a character at a
    // time costs more than the conversion).
    char digitos[64];
    std::size_t n = 0;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.') digitos[n++] = *c;
    d.digits.assign(digitos, n);
    int x = 0;
    // from_chars reads a minus but not a plus, so a plus is skipped.
    std::from_chars(e + 1 + (e[1] == '+'), r.ptr, x);
    // Scientific form has one digit before the point and TDecimal has none, hence one power more:
    // 1.25e+01 becomes 0.125 x 10^2.
    d.exp = x + 1;
    StripTrailingZeros(d);
    return d;
}

// The usual case of rounding |v| to the decimals without its digits: v
// scaled to them gives the whole steps that RoundDecimals keeps when the
// part dropped is plainly under or over one half (the 15-digit decimal of v
// lies within a few units of its 15th digit of v itself, and the product
// within half a step of its own). The steps over the scale read back as
// their digits would.
constexpr double kEscala[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// False means undecided, and the caller must then round through TDecimal. 2.674 with 2 decimals
// scales to about 267.4 and gives 267 steps. 2.675 scales to about 267.5, too close to a half to
// trust the binary value, and is left to the decimal digits, which give 2.68.
bool Passos(double v, int decimals, double& passos) {
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kEscala))) return false;
    const double y = std::fabs(v) * kEscala[decimals];
    // Written as a negation so that NaN is refused along with large values. Under this bound the
    // count of steps is an exact whole number in a double.
    if (!(y < 1e12)) return false;
    const double inteiro = std::floor(y), resto = y - inteiro;
    if (std::fabs(resto - 0.5) <= y * 1e-14 + 1e-300) return false;
    passos = resto > 0.5 ? inteiro + 1 : inteiro;
    return true;
}

// Keeps the first keep digits, rounding half away from zero.
void RoundDigits(TDecimal& d, long keep) {
    if (d.zero() || keep >= static_cast<long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    // Read before the resize below throws the digit away.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
        // The carry ran through all the kept digits: 999 has turned into 000, and a 1 in front
        // with one power more makes it 1000.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

void RoundDecimals(TDecimal& d, int decimals) {
    // exp counts the digits before the point, so 12.345 with 2 decimals keeps 2 + 2 digits.
    // Negative decimals round to the left of the point: 1250 with -2 keeps 2 digits and gives
    // 1300. The clamp keeps the sum within range.
    RoundDigits(d, static_cast<long>(d.exp) + std::clamp(decimals, -1000, 1000));
}

double ToDouble(const TDecimal& d, bool neg) {
    if (d.zero()) return 0.0;
    // The digits are read as a whole number, so the exponent drops by their count: "125" with exp
    // 2 becomes 125e-1.
    const int exp10 = d.exp - static_cast<int>(d.digits.size());
    double v = 0;
    char buf[64];
    if (d.digits.size() + 16 <= sizeof buf) {
        // digits "e" exponent, on the stack: a decimal made by ToDecimal has
        // at most 15 digits, and rounding only takes them away.
        char* p = std::copy(d.digits.begin(), d.digits.end(), buf);
        *p++ = 'e';
        p = std::to_chars(p, buf + sizeof buf, exp10).ptr;
        std::from_chars(buf, p, v);
    } else {
        const std::string t = d.digits + "e" + std::to_string(exp10);
        std::from_chars(t.data(), t.data() + t.size(), v);
    }
    return neg ? -v : v;
}

// Raises the root Exception, not EConvertError, so a handler for conversion errors does not catch
// it.
[[noreturn]] void InvalidFloatOp() { throw Exception("Operação de ponto flutuante inválida"); }

}  // namespace

// Rounds half away from zero, judged on the 15-digit decimal. NaN and the infinities come back as
// they are, and negative decimals take the TDecimal way because Passos refuses them.
double RoundTo(double v, int decimals) {
    if (!std::isfinite(v)) return v;
    double passos;
    if (Passos(v, decimals, passos)) {
        // Returns a plain zero, so that a small negative value does not become a negative zero.
        if (passos == 0) return 0.0;
        return v < 0 ? -(passos / kEscala[decimals]) : passos / kEscala[decimals];
    }
    TDecimal d = ToDecimal(v);
    RoundDecimals(d, decimals);
    return ToDouble(d, v < 0);
}

// Halves go to the even neighbour, unlike in RoundTo: 2.5 gives 2 and 3.5 gives 4. For -2.5 the
// floor is -3 with a fraction of 0.5, and -3 is odd, so the result is -2.
std::int64_t Round(double v) {
    // The bound sits a little under the 64-bit limit, so neither the cast nor the step up can
    // overflow.
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) InvalidFloatOp();
    const double f = std::floor(v);
    const double frac = v - f;  // exact
    auto r = static_cast<std::int64_t>(f);
    if (frac > 0.5 || (frac == 0.5 && r % 2 != 0)) ++r;
    return r;
}

// Cuts toward zero: -2.7 gives -2.
std::int64_t Trunc(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) InvalidFloatOp();
    return static_cast<std::int64_t>(v);
}

std::string FloatToStr(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    TDecimal d = ToDecimal(v);
    if (d.zero()) return "0";
    std::string out = v < 0 ? "-" : "";
    const int len = static_cast<int>(d.digits.size());
    if (d.exp > 15 || d.exp < -4) {
        out += d.digits[0];
        if (len > 1) out += DecimalSeparator + d.digits.substr(1);
        out += "E" + std::to_string(d.exp - 1);
    } else if (d.exp <= 0) {
        out += std::string("0") + DecimalSeparator + std::string(static_cast<std::size_t>(-d.exp), '0') + d.digits;
    } else if (len <= d.exp) {
        // A whole number whose trailing zeros were stripped gets them back: "12" with exp 4 gives
        // 1200.
        out += d.digits + std::string(static_cast<std::size_t>(d.exp - len), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.exp)) + DecimalSeparator +
               d.digits.substr(static_cast<std::size_t>(d.exp));
    }
    return out;
}

// ---- FormatFloat ----

namespace {

struct TFmtToken {
    enum Kind { Digit, Point, Exponent, Literal } kind;
    char ch = 0;       // '0' or '#' for digits, 'E' or 'e' for the exponent
    // A plus after the E in the mask shows the sign of positive exponents as well; a minus is
    // printed either way.
    bool expPlus = false;
    int expDigits = 0;
    std::string text;  // literals
};

struct TFmtSection {
    std::vector<TFmtToken> tokens;
    int intPlaces = 0;   // digit placeholders before the point
    int decPlaces = 0;   // digit placeholders after it
    // "0.0#" gives 1 and "0.#0" gives 2. ApplySection uses it to decide whether the separator is
    // printed when there are no decimals to show.
    int lastZeroDec = 0; // position of the last required decimal ('0'), 0 when none
    // Set by a comma at whatever place in the section outside quotes; its position does not
    // matter.
    bool thousands = false;
    bool scientific = false;
};

// Cuts the mask at semicolons outside quotes and leaves the quotes in the pieces for ParseSection.
// The result has one to three sections, so the first can be read without a test.
std::vector<std::string> SplitSections(const std::string& mask) {
    std::vector<std::string> secs(1);
    char quote = 0;
    for (char c : mask) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            // A third semicolon ends the reading, and the rest of the mask is dropped.
            if (secs.size() == 3) break;
            secs.emplace_back();
            continue;
        }
        secs.back().push_back(c);
    }
    return secs;
}

TFmtSection ParseSection(const std::string& s) {
    TFmtSection sec;
    bool point = false;
    // Neighbouring literal characters are joined into one token.
    auto literal = [&](std::string text) {
        if (!sec.tokens.empty() && sec.tokens.back().kind == TFmtToken::Literal)
            sec.tokens.back().text += text;
        else
            sec.tokens.push_back({TFmtToken::Literal, 0, false, 0, std::move(text)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // After the exponent, 0 and # are no longer placeholders and fall through to the literals.
        if ((c == '0' || c == '#') && !sec.scientific) {
            sec.tokens.push_back({TFmtToken::Digit, c, false, 0, {}});
            if (point) {
                ++sec.decPlaces;
                if (c == '0') sec.lastZeroDec = sec.decPlaces;
            } else {
                ++sec.intPlaces;
            }
        } else if (c == '.') {
            // Only the first point counts; later ones vanish, as in the run-time.
            if (!point && !sec.scientific) {
                point = true;
                sec.tokens.push_back({TFmtToken::Point, c, false, 0, {}});
            }
        } else if (c == ',') {
            sec.thousands = true;
        } else if (c == '"' || c == '\'') {
            std::size_t end = s.find(c, i + 1);
            // A quote left open runs to the end of the section.
            if (end == std::string::npos) end = s.size();
            literal(s.substr(i + 1, end - i - 1));
            i = end;
        } else if ((c == 'E' || c == 'e') && !sec.scientific && i + 1 < s.size() &&
                   (s[i + 1] == '+' || s[i + 1] == '-')) {
            sec.scientific = true;
            TFmtToken t{TFmtToken::Exponent, c, s[i + 1] == '+', 0, {}};
            i += 2;
            while (i < s.size() && s[i] == '0') {
                ++t.expDigits;
                ++i;
            }
            // The loop above stops on the first character after the zeros; one step back lets the
            // increment of the for reach it.
            --i;
            sec.tokens.push_back(t);
        } else {
            literal(std::string(1, c));
        }
    }
    return sec;
}

// Rounds |v| the way sec prints it.
TDecimal RoundFor(const TFmtSection& sec, double v) {
    double passos;
    if (!sec.scientific && Passos(v, sec.decPlaces, passos)) {
        TDecimal d;
        if (passos == 0) return d;
        char buf[24];
        char* fim = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(passos)).ptr;
        d.digits.assign(buf, static_cast<std::size_t>(fim - buf));
        d.exp = static_cast<int>(fim - buf) - sec.decPlaces;
        StripTrailingZeros(d);
        return d;
    }
    TDecimal d = ToDecimal(v);
    if (sec.scientific)
        RoundDigits(d, std::max(1, sec.intPlaces + sec.decPlaces));
    else
        RoundDecimals(d, sec.decPlaces);
    return d;
}

// Splits the rounded digits into an integer and a decimal part, then walks the tokens and fills
// the placeholders. d must already be rounded for this section by RoundFor, because decimals
// beyond the placeholders are simply not printed.
std::string ApplySection(const TFmtSection& sec, const TDecimal& d, bool minus) {
    std::string intDigits, decDigits;
    int exponent = 0;
    if (sec.scientific) {
        std::string all = d.digits;
        // In scientific form the placeholders before the point fix how many digits stand there.
        // 1234 through 0.00E+00 is rounded to "123" with exp 4: "1" goes before the point, "23"
        // after it, and the exponent is 4 - 1 = 3.
        const auto places = static_cast<std::size_t>(std::max(1, sec.intPlaces + sec.decPlaces));
        if (all.size() < places) all.append(places - all.size(), '0');
        const auto ip = static_cast<std::size_t>(sec.intPlaces);
        intDigits = all.substr(0, ip);
        decDigits = all.substr(ip);
        if (d.zero()) intDigits.clear();
        else exponent = d.exp - sec.intPlaces;
    } else if (!d.zero()) {
        if (d.exp > 0) {
            const auto ip = static_cast<std::size_t>(d.exp);
            intDigits = d.digits.substr(0, std::min(ip, d.digits.size()));
            if (intDigits.size() < ip) intDigits.append(ip - intDigits.size(), '0');
            if (d.digits.size() > ip) decDigits = d.digits.substr(ip);
        } else {
            // The zeros between the point and the first digit are not in digits: 0.05 has exp -1
            // and gets one.
            decDigits = std::string(static_cast<std::size_t>(-d.exp), '0') + d.digits;
        }
    }
    while (!decDigits.empty() && decDigits.back() == '0') decDigits.pop_back();
    const int n = static_cast<int>(intDigits.size());
    const int sigDec = static_cast<int>(decDigits.size());

    std::string out = minus ? "-" : "";
    // The integer digit at power p (10^p), with the thousands point after it.
    auto putInt = [&](int p, char c) {
        out.push_back(c);
        if (sec.thousands && p > 0 && p % 3 == 0) out.push_back(ThousandSeparator);
    };
    // Digits are stored from the left and powers count from the right, so p = 0 is the units
    // digit.
    auto digitAt = [&](int p) { return intDigits[static_cast<std::size_t>(n - 1 - p)]; };
    int intSeen = 0, decSeen = 0;
    bool afterPoint = false;
    for (const TFmtToken& t : sec.tokens) {
        switch (t.kind) {
            case TFmtToken::Digit:
                if (!afterPoint) {
                    // The power this placeholder stands for. In "#,##0" the first is 3 and the
                    // last 0. With 1234567 the first one prints the digits at powers 6, 5 and 4
                    // before its own; with 5, the # places print nothing.
                    const int p = sec.intPlaces - 1 - intSeen++;
                    if (intSeen == 1)  // digits the mask has no places for go first
                        for (int q = n - 1; q > p; --q) putInt(q, digitAt(q));
                    if (p < n) putInt(p, digitAt(p));
                    else if (t.ch == '0') putInt(p, '0');
                } else {
                    ++decSeen;
                    if (decSeen <= sigDec) out.push_back(decDigits[static_cast<std::size_t>(decSeen - 1)]);
                    else if (t.ch == '0') out.push_back('0');
                }
                break;
            case TFmtToken::Point:
                // A mask such as ".00" has no integer placeholder to carry the integer digits, so
                // they are written just before the separator.
                if (sec.intPlaces == 0)
                    for (int q = n - 1; q >= 0; --q) putInt(q, digitAt(q));
                afterPoint = true;
                // The separator appears only when a decimal follows: 5 through "0.##" is just "5".
                if (std::min(sigDec, sec.decPlaces) > 0 || sec.lastZeroDec > 0) out.push_back(DecimalSeparator);
                break;
            case TFmtToken::Exponent: {
                out.push_back(t.ch);
                if (exponent < 0) out.push_back('-');
                else if (t.expPlus) out.push_back('+');
                std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
                if (static_cast<int>(e.size()) < t.expDigits)
                    e.insert(0, static_cast<std::size_t>(t.expDigits) - e.size(), '0');
                out += e;
                break;
            }
            case TFmtToken::Literal: out += t.text; break;
        }
    }
    return out;
}

}  // namespace

// A mask's sections read once: the reports format every amount of a book
// through a few masks.
struct TMascara {
    std::vector<std::string> textos;
    // Runs parallel to textos, with an unused default entry for an empty text, so one index serves
    // both.
    std::vector<TFmtSection> secoes;
    // Zero, the amount a book's columns hold most, as the mask prints it.
    std::string zero;
    // The mask of the amounts ("#,##0.00" and the like: one section, the
    // integer digits grouped or not, a fixed number of decimals): its
    // decimals, written without the general walk; -1 for any other mask.
    int casasFixas = -1;
    // Has a meaning only when casasFixas is not -1.
    bool milhares = false;
};

namespace {

// v (finite) through the mask's sections.
std::string Formatar(const TMascara& m, double v) {
    const std::vector<std::string>& secs = m.textos;
    std::size_t idx = 0;
    bool minus = false;
    if (v < 0) {
        // The negative section prints no minus of its own; its literals, such as brackets, mark
        // the sign. Without that section the first is used with a minus in front.
        if (secs.size() >= 2 && !secs[1].empty()) idx = 1;
        else minus = true;
    }
    if (secs[idx].empty()) return FloatToStr(v);
    const TFmtSection* sec = &m.secoes[idx];
    TDecimal d = RoundFor(*sec, v);
    if (d.zero()) {
        // A value that rounds to zero is zero: no sign, and the zero section if there is one.
        minus = false;
        // The choice is made again after rounding: -0.001 through "0.00;(0.00)" rounds to zero and
        // prints through the first section, without the brackets.
        idx = secs.size() >= 3 && !secs[2].empty() ? 2 : 0;
        if (secs[idx].empty()) return FloatToStr(0);
        sec = &m.secoes[idx];
    } else if (!sec->scientific && d.exp > 18) {
        // Beyond 18 integer digits the run-time gives up on the mask.
        return FloatToStr(v);
    }
    return ApplySection(*sec, d, minus);
}

// v (finite, not zero) through a mask of fixed decimals: the digits
// ApplySection would print, written straight into the text.
std::string FormatarFixo(const TMascara& m, double v) {
    TDecimal d = ToDecimal(v);
    RoundDecimals(d, m.casasFixas);
    // Also catches values that only become zero by rounding, which keeps a minus off them.
    if (d.zero()) return m.zero;
    if (d.exp > 18) return FloatToStr(v);
    // Large enough for a sign, 18 integer digits with 5 separators, the decimal separator and the
    // 20 decimals that CasasFixas allows.
    char buf[64];
    char* p = buf;
    if (v < 0) *p++ = '-';
    const std::string& g = d.digits;
    const long tam = static_cast<long>(g.size());
    const int n = d.exp > 0 ? d.exp : 0;
    // Below one there are no integer digits, but both accepted masks end their integer part in 0.
    if (n == 0) *p++ = '0';
    for (int i = 0; i < n; ++i) {
        *p++ = i < tam ? g[static_cast<std::size_t>(i)] : '0';
        const int potencia = n - 1 - i;
        if (m.milhares && potencia > 0 && potencia % 3 == 0) *p++ = ThousandSeparator;
    }
    *p++ = DecimalSeparator;
    for (int k = 0; k < m.casasFixas; ++k) {
        // The index is negative for the zeros after the point: 0.05 has exp -1, so the first
        // decimal is a filled 0 and the second is the digit 5.
        const long i = static_cast<long>(d.exp) + k;
        *p++ = i >= 0 && i < tam ? g[static_cast<std::size_t>(i)] : '0';
    }
    return std::string(buf, p);
}

// The decimals of a mask FormatarFixo can write, -1 otherwise.
int CasasFixas(const std::string& texto, bool& milhares) {
    const std::size_t ponto = texto.find('.');
    if (ponto == std::string::npos || ponto + 1 == texto.size() || ponto + 1 + 20 < texto.size()) return -1;
    const std::string inteira = texto.substr(0, ponto);
    if (inteira != "0" && inteira != "#,##0") return -1;
    for (std::size_t i = ponto + 1; i < texto.size(); ++i)
        if (texto[i] != '0') return -1;
    milhares = inteira == "#,##0";
    return static_cast<int>(texto.size() - ponto - 1);
}

}  // namespace

// Gives the parsed mask from a cache kept per thread, so no lock is needed. The reference stays
// valid until a later call on the same thread empties the cache, so it should not be stored.
const TMascara& Mascara(const std::string& mask) {
    static thread_local std::unordered_map<std::string, TMascara> lidas;
    // A column formats its amounts one after the other through one mask.
    static thread_local const std::pair<const std::string, TMascara>* ultima = nullptr;
    if (ultima && ultima->first == mask) return ultima->second;
    auto it = lidas.find(mask);
    if (it != lidas.end()) {
        ultima = &*it;
        return it->second;
    }
    // Cleared before the map may be emptied, or it would point to a destroyed entry. It also stays
    // null if parsing raises.
    ultima = nullptr;
    // Bounds the memory when masks are built on the fly; the cache simply fills again.
    if (lidas.size() > 256) lidas.clear();
    TMascara m;
    m.textos = SplitSections(mask);
    for (const auto& t : m.textos) m.secoes.push_back(t.empty() ? TFmtSection{} : ParseSection(t));
    // Must follow the parsing of the sections, which Formatar reads.
    m.zero = Formatar(m, 0);
    if (m.textos.size() == 1) m.casasFixas = CasasFixas(m.textos[0], m.milhares);
    // Entries of an unordered_map keep their address when the table grows, so the pointer survives
    // later insertions.
    ultima = &*lidas.emplace(mask, std::move(m)).first;
    return ultima->second;
}

// NaN and the infinities never reach the mask. Zero, negative zero included, returns the text
// prepared with the mask.
std::string FormatFloat(const std::string& mask, double v) {
    if (!std::isfinite(v)) return FloatToStr(v);
    const TMascara& m = Mascara(mask);
    if (v == 0) return m.zero;
    return m.casasFixas >= 0 ? FormatarFixo(m, v) : Formatar(m, v);
}

// Without useBoolStrs, true is "-1" and not "1".
std::string BoolToStr(bool v, bool useBoolStrs) {
    if (useBoolStrs) return v ? "True" : "False";
    return v ? "-1" : "0";
}

}  // namespace rtl

namespace rtl {
// Drops everything but the digits 0 to 9, which turns a formatted code into its bare number; the
// result may be empty. Bytes of multibyte characters lie outside that range, so they are dropped
// whole.
std::string SoDigitos(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}
// Expects an errno value, which the caller must save before another call changes it. The system's
// own text follows in brackets, so a code without a case here can still be identified.
std::string MotivoErroArquivo(int erro) {
    std::string pt;
    switch (erro) {
        case ENOSPC: pt = "o disco está cheio"; break;
#ifdef EDQUOT
        case EDQUOT: pt = "a cota de disco acabou"; break;
#endif
        case ENOENT: pt = "a pasta não existe"; break;
        // Shares the text of the next case.
        case EACCES:
        case EPERM: pt = "sem permissão de gravação"; break;
        case EROFS: pt = "o disco só pode ser lido"; break;
        case EISDIR: pt = "o destino é uma pasta"; break;
        case ENOTDIR: pt = "parte do caminho não é uma pasta"; break;
        case ENAMETOOLONG: pt = "o nome do arquivo é longo demais"; break;
        case EIO: pt = "erro de gravação no disco"; break;
        case EFBIG: pt = "o arquivo passou do tamanho máximo permitido"; break;
        default: pt = "erro do sistema"; break;
    }
    return pt + " (" + std::strerror(erro) + ")";
}

}  // namespace rtl
