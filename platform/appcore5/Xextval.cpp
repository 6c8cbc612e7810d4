/*
 * Writes an amount in Portuguese words by turning it into a whole number of cents and splitting
 * that into units and cents. Inteiro cuts the units into groups of three digits, Grupo words each
 * group, and ValorPorExtenso adds the currency, the cents and the sign. The helpers leave range
 * checks to ValorPorExtenso, which makes them before calling.
 */
#include "Xextval.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Exception.h"
#include "SysUtils.h"

namespace {

// The index is the number itself, up to 19; from 20 on, Grupo joins a ten and a unit.
const char* const kUnidades[] = {
    "",     "UM",   "DOIS", "TRÊS", "QUATRO", "CINCO",    "SEIS",   "SETE",      "OITO",      "NOVE",
    "DEZ",  "ONZE", "DOZE", "TREZE", "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE",
};
const char* const kDezenas[] = {
    "", "", "VINTE", "TRINTA", "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA",
};
const char* const kCentenas[] = {
    "", "CENTO", "DUZENTOS", "TREZENTOS", "QUATROCENTOS", "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS",
    "NOVECENTOS",
};

// 1 to 999.
std::string Grupo(int n) {
    // Only the exact hundred is "CEM"; 101 goes on to kCentenas and gives "CENTO E UM".
    if (n == 100) return "CEM";
    std::string out;
    auto juntar = [&out](const std::string& s) { out += (out.empty() ? "" : " E ") + s; };
    if (n >= 100) juntar(kCentenas[n / 100]);
    int resto = n % 100;
    if (resto >= 20) {
        juntar(kDezenas[resto / 10]);
        if (resto % 10) juntar(kUnidades[resto % 10]);
    } else if (resto > 0) {
        juntar(kUnidades[resto]);
    }
    return out;
}

// Whole amount (1 to 999.999.999.999) in words, without the currency.
std::string Inteiro(std::int64_t v) {
    struct Escala {
        std::int64_t fator;
        const char *singular, *plural;
    };
    static const Escala escalas[] = {
        {1000000000, "BILHÃO", "BILHÕES"}, {1000000, "MILHÃO", "MILHÕES"}, {1000, "MIL", "MIL"}, {1, "", ""}};
    struct Ordem {
        int valor;
        std::string texto;
    };
    std::vector<Ordem> ordens;
    for (const auto& e : escalas) {
        // Picks the three digits of this scale: for 1234567 and a factor of 1000, 1234 % 1000
        // gives 234.
        int g = static_cast<int>(v / e.fator % 1000);
        // Empty groups are left out, so the last entry of ordens is the last non-zero group: in
        // 1001000 it is the thousand, joined by " E ".
        if (g == 0) continue;
        std::string t;
        if (e.fator == 1)
            t = Grupo(g);
        else if (e.fator == 1000)
            t = g == 1 ? "MIL" : Grupo(g) + " MIL";
        else
            t = Grupo(g) + " " + (g == 1 ? e.singular : e.plural);
        ordens.push_back({g, t});
    }
    std::string out;
    for (std::size_t i = 0; i < ordens.size(); ++i) {
        if (i > 0) {
            bool ultima = i + 1 == ordens.size();
            int g = ordens[i].valor;
            out += (ultima && (g < 100 || g % 100 == 0)) ? " E " : ", ";
        }
        out += ordens[i].texto;
    }
    return out;
}

}  // namespace

namespace Xextval {

std::string ValorPorExtenso(double valor, const std::string& moedaSingular, const std::string& moedaPlural) {
    // Tested first because NaN compares false with the limit below and would pass it.
    if (!std::isfinite(valor)) throw rtl::Exception("Valor inválido para escrever por extenso");
    // Rounding comes before the limit and zero tests, so both judge the amount that will be
    // written.
    double absoluto = rtl::RoundTo(std::fabs(valor), 2);
    if (absoluto > ValorMaximoExtenso)
        throw rtl::Exception("Valor acima do limite do extenso: " + rtl::FormatFloat("#,##0.00", valor));
    // Exact after the decimal rounding: at most 14 significant digits.
    auto total = static_cast<std::int64_t>(std::llround(absoluto * 100));
    std::int64_t reais = total / 100;
    int centavos = static_cast<int>(total % 100);

    std::string singular = moedaSingular.empty() ? "REAL" : moedaSingular;
    std::string plural = moedaPlural.empty() ? "REAIS" : moedaPlural;
    // Returning before the sign is added keeps -0.004 from becoming "MENOS ZERO REAIS".
    if (total == 0) return rtl::AnsiUpperCase("ZERO " + plural);

    std::string out;
    if (reais > 0) {
        out = Inteiro(reais);
        // True for 21000000 but not for 1000001, whose words end in a unit and take the currency
        // directly.
        if (reais % 1000000 == 0) out += " DE";
        out += " " + (reais == 1 ? singular : plural);
    }
    if (centavos > 0) {
        if (!out.empty()) out += " E ";
        out += Grupo(centavos) + (centavos == 1 ? " CENTAVO" : " CENTAVOS");
    }
    if (valor < 0) out = "MENOS " + out;
    // The fixed words are already upper case; this raises the currency names given by the caller,
    // such as "dólar".
    return rtl::AnsiUpperCase(out);
}

}  // namespace Xextval
