#pragma once
// Text, number and conversion routines of the run-time, with the Brazilian
// settings of the host: decimal comma, thousands point, dd/mm/yyyy dates.
//
// Texts are UTF-8. Lengths, positions and case conversions count characters
// (code points), not bytes; positions are 1-based as in the run-time.
#include <cstdint>
#include <string>

#include "Types.h"

namespace rtl {

constexpr char DecimalSeparator = ',';
constexpr char ThousandSeparator = '.';

// ---- characters and substrings (code points) ----
int Length(const std::string& s);
// Count characters from the 1-based position index; out-of-range parts are
// cut off (index < 1 counts as 1).
std::string Copy(const std::string& s, int index, int count);
// 1-based position of the first sub in s, 0 when absent.
int Pos(const std::string& sub, const std::string& s, int offset = 1);
std::string LeftStr(const std::string& s, int count);
std::string RightStr(const std::string& s, int count);
// Removes leading and trailing characters up to the blank (control characters too).
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
// Raises (lowers) only a to z; accented letters stay as they are.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Raises (lowers) accented letters too (the Latin-1 letters).
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
bool SameText(const std::string& a, const std::string& b);  // ASCII case ignored
int CompareText(const std::string& a, const std::string& b);
int CompareStr(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
std::string StringOfChar(const std::string& ch, int count);
std::string StringOfChar(char ch, int count);
enum TReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          unsigned flags = rfReplaceAll);
std::string QuotedStr(const std::string& s);  // 'text' with inner quotes doubled
bool StartsText(const std::string& sub, const std::string& s);
bool EndsText(const std::string& sub, const std::string& s);
bool ContainsText(const std::string& s, const std::string& sub);
bool IsDigitsOnly(const std::string& s);  // non-empty and 0-9 only
std::string SoDigitos(const std::string& s);  // the digits 0-9 of s, in order

// ---- numbers ----
std::string IntToStr(std::int64_t v);
// Hexadecimal in upper case, zero-padded to at least digits.
std::string IntToHex(std::uint64_t v, int digits);
// Text to integer: optional blanks before, optional sign, decimal digits or
// $hex. Anything else raises EConvertError "'x' não é um valor inteiro válido".
int StrToInt(const std::string& s);
std::int64_t StrToInt64(const std::string& s);
int StrToIntDef(const std::string& s, int def);
std::int64_t StrToInt64Def(const std::string& s, std::int64_t def);
bool TryStrToInt(const std::string& s, int& out);
bool TryStrToInt64(const std::string& s, std::int64_t& out);
// Text to float with the decimal comma (an exponent is allowed; no thousands
// separator). Bad text raises EConvertError
// "'x' não é um valor de ponto flutuante válido".
double StrToFloat(const std::string& s);
double StrToFloatDef(const std::string& s, double def);
bool TryStrToFloat(const std::string& s, double& out);
// Shortest form with up to 15 significant digits, decimal comma ("1,5", "100").
std::string FloatToStr(double v);
// Format masks of the run-time: '0' digit, '#' optional digit, '.' decimal
// point, ',' thousands grouping, 'E+'/'E-' exponent, quoted literals ('x' or
// "x"), up to three sections (positive;negative;zero); the output uses the
// Brazilian separators and rounds half away from zero.
std::string FormatFloat(const std::string& mask, double v);
// Rounds half away from zero on the decimal digits (15 significant digits
// first, so 1.005 rounds to 1.01).
double RoundTo(double v, int decimals);
// Banker's rounding of the run-time's Round (x.5 to the even neighbour).
std::int64_t Round(double v);
std::int64_t Trunc(double v);

// ---- Booleans ----
std::string BoolToStr(bool v, bool useBoolStrs = false);  // "-1"/"0" or "True"/"False"

// ---- System errors ----
// The reason of a failed file operation (an errno value), in Portuguese with
// the system's own words after it.
std::string MotivoErroArquivo(int erro);

}  // namespace rtl
