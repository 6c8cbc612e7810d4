/*
 * Builds the origin key of a bill's instalment from fixed-width numbers behind a two-letter
 * prefix. Type E, establishment 2, key 1234 and instalment 1 give DP, 000002, 0000001234 and 01.
 */
#include "TnFisFuncoes.h"

#include "Exception.h"
#include "SysUtils.h"

namespace {
// At least n digits, zeros on the left; a longer number as it is.
std::string Digitos(long long v, std::size_t n) {
    std::string s = std::to_string(v);
    return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}
}  // namespace

std::string TnFisFuncoes::PegarChaveOrigemDup(const std::string& tipo, long long chave, const std::string& parcela,
                                              int /*seq*/, int estab, int /*pessoa*/) {
    // The instalment is checked before the type and rebuilt from its number, so "3" and "03" give
    // the same key; 0 is accepted.
    int numero = 0;
    if (!rtl::TryStrToInt(rtl::Trim(parcela), numero) || numero < 0)
        throw rtl::Exception("Parcela inválida para a chave de origem da duplicata: '" + parcela + "'");
    if (rtl::SameText(tipo, "E")) return "DP" + Digitos(estab, 6) + Digitos(chave, 10) + Digitos(numero, 2);
    if (rtl::SameText(tipo, "F")) return "DR" + Digitos(chave, 10) + Digitos(numero, 2);
    throw rtl::Exception("Tipo de duplicata inválido para a chave de origem: '" + tipo + "' (E a pagar, F a receber)");
}
