#pragma once
// A provider's parameters as its run reads them: the text given, trimmed,
// as an integer or as a date (dd/mm/yyyy or ISO); anything else raises,
// naming the provider and the parameter.
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Citacao.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"

namespace provedores {

inline int InteiroParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome) {
    const std::string t = rtl::Trim(params.GetValues(nome));
    int v = 0;
    if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(provedor + ": " + nome + " inválido: " + rtl::CitarValor(t));
    return v;
}

inline rtl::TDateTime DataParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome) {
    const std::string t = rtl::Trim(params.GetValues(nome));
    rtl::TDateTime d;
    if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
    throw rtl::Exception(provedor + ": " + nome + " inválido: " + rtl::CitarValor(t));
}

// Empty gives padrao; any other text must be a whole number.
inline int InteiroParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome, int padrao) {
    if (rtl::Trim(params.GetValues(nome)).empty()) return padrao;
    return InteiroParam(params, provedor, nome);
}

// A switch: a number other than 0, or "true".
inline bool OpcaoParam(const TnpqPowerParam& params, const std::string& nome) {
    const std::string t = rtl::Trim(params.GetValues(nome));
    std::int64_t n;
    if (rtl::TryStrToInt64(t, n)) return n != 0;
    return rtl::SameText(t, "true");
}

// A decimal number with a comma or a point ("4,5", "12").
inline bool LerDecimal(std::string t, double& v) {
    t = rtl::Trim(t);
    for (char& c : t)
        if (c == ',') c = '.';
    auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && erro == std::errc() && fim == t.data() + t.size();
}

inline std::string MensagemDecimal(const std::string& provedor, const std::string& nome, const std::string& texto) {
    return provedor + ": " + nome + " inválido: " + rtl::CitarValor(rtl::Trim(texto)) + " não é um número (use, por exemplo, 12 ou 4,5)";
}

// Empty: none.
inline std::optional<double> DecimalParam(const TnpqPowerParam& params, const std::string& provedor,
                                          const std::string& nome) {
    const std::string t = params.GetValues(nome);
    if (rtl::Trim(t).empty()) return std::nullopt;
    double v = 0;
    if (!LerDecimal(t, v)) throw rtl::Exception(MensagemDecimal(provedor, nome, t));
    return v;
}

// Decimal numbers separated by ";" (empty: all).
inline std::vector<double> DecimaisParam(const TnpqPowerParam& params, const std::string& provedor,
                                         const std::string& nome) {
    std::vector<double> out;
    const std::string t = params.GetValues(nome);
    std::size_t de = 0;
    while (de <= t.size()) {
        std::size_t ate = t.find(';', de);
        const std::string item = t.substr(de, ate == std::string::npos ? std::string::npos : ate - de);
        if (!rtl::Trim(item).empty()) {
            double v = 0;
            if (!LerDecimal(item, v)) throw rtl::Exception(MensagemDecimal(provedor, nome, t));
            out.push_back(v);
        }
        if (ate == std::string::npos) break;
        de = ate + 1;
    }
    return out;
}

// A list or interval of codes; the message of a bad one names the parameter.
inline std::vector<Nutilinclusao::TIntervalo> ListaParam(const TnpqPowerParam& params, const std::string& provedor,
                                                         const std::string& nome) {
    try {
        return Nutilinclusao::LerLista(params.GetValues(nome));
    } catch (const rtl::Exception& e) {
        throw rtl::Exception(provedor + ": " + nome + ": " + e.Message());
    }
}

// A state's two letters ("EX" abroad), in upper case; empty: none. Anything
// else could match nothing and raises.
inline std::string SiglaEstadoParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome) {
    const std::string t = rtl::UpperCase(rtl::Trim(params.GetValues(nome)));
    if (!t.empty() && (t.size() != 2 || !std::isalpha(static_cast<unsigned char>(t[0])) ||
                       !std::isalpha(static_cast<unsigned char>(t[1]))))
        throw rtl::Exception(provedor + ": " + nome + " inválido: " +
                             rtl::CitarValor(rtl::Trim(params.GetValues(nome))) + " não é a sigla de um estado");
    return t;
}

}  // namespace provedores
