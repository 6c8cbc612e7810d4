/*
 * Turns UTF-8 text into code points and back, one character at a time. Decode and Offsets both
 * step through Next, so they agree on where each character starts, and Encode builds its result
 * through Append. Malformed input raises no error: a byte that cannot be decoded becomes a
 * character of its own.
 */
#include "Utf8.h"

namespace rtl::utf8 {

namespace {
// Length of the sequence starting with b, 0 when b cannot start one.
int SeqLen(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 0;
}
}  // namespace

char32_t Next(const std::string& s, std::size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    int n = SeqLen(b);
    // One branch serves ASCII, a byte that cannot start a sequence, and a sequence cut short by
    // the end of s. Moving on by one byte keeps the callers' loops advancing.
    if (n <= 1 || i + n > s.size()) {
        ++i;
        return b;
    }
    // Keeps the payload bits of the lead byte; for n = 2 the mask is 0x1F. "é" is C3 A9, so c
    // starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    char32_t c = b & (0xFF >> (n + 1));
    for (int k = 1; k < n; ++k) {
        unsigned char cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    i += n;
    return c;
}

std::u32string Decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) out.push_back(Next(s, i));
    return out;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) Append(out, c);
    return out;
}

std::vector<std::size_t> Offsets(const std::string& s) {
    std::vector<std::size_t> out;
    out.reserve(s.size() + 1);
    std::size_t i = 0;
    while (i < s.size()) {
        out.push_back(i);
        Next(s, i);
    }
    out.push_back(s.size());
    return out;
}

char32_t ToUpperLatin(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    return c;
}

char32_t ToLowerLatin(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    return c;
}

}  // namespace rtl::utf8
