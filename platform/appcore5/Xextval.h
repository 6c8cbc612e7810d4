#pragma once
// Amounts in words, in Portuguese, for cheques, receipts and terms.
//
// Format (ours): upper case; cents rounded half away from zero; groups joined
// by ", " except the last non-zero group, joined by " E " when it is below 100
// or a whole hundred ("MIL E QUINHENTOS", "MIL, DUZENTOS E TRINTA E QUATRO");
// "MIL", never "UM MIL"; "DE" before the currency after whole millions and
// billions ("UM MILHÃO DE REAIS"); cents alone without "DE REAL"
// ("UM CENTAVO"); 14 is "QUATORZE"; negative amounts start with "MENOS ".
#include <string>

namespace Xextval {

// Largest amount written: 999.999.999.999,99; above it raises rtl::Exception.
constexpr double ValorMaximoExtenso = 999999999999.99;

// The currency names default to "REAL" and "REAIS" when empty.
std::string ValorPorExtenso(double valor, const std::string& moedaSingular = "", const std::string& moedaPlural = "");

}  // namespace Xextval
