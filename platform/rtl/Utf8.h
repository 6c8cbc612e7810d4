#pragma once
// UTF-8 decoding and encoding for the character-counting routines.
#include <cstdint>
#include <string>
#include <vector>

namespace rtl::utf8 {

// Code points of s; an invalid byte counts as one character (its Latin-1 value).
std::u32string Decode(const std::string& s);
// The character at byte i (i < s.size()), moving i past it; decodes as Decode.
char32_t Next(const std::string& s, std::size_t& i);
std::string Encode(const std::u32string& s);
void Append(std::string& out, char32_t c);
// Byte offset of each character start, plus s.size() at the end.
std::vector<std::size_t> Offsets(const std::string& s);
// Upper and lower case of the Latin letters (ASCII and Latin-1 supplement).
char32_t ToUpperLatin(char32_t c);
char32_t ToLowerLatin(char32_t c);

}  // namespace rtl::utf8
