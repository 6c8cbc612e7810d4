#pragma once
// A provider's parameters as its run reads them: the text given, trimmed,
// as an integer or as a date (dd/mm/yyyy or ISO); anything else raises,
// naming the provider and the parameter.
#include <string>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"

namespace provedores {

inline int InteiroParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome) {
    const std::string t = rtl::Trim(params.GetValues(nome));
    int v = 0;
    if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(provedor + ": " + nome + " inválido: '" + t + "'");
    return v;
}

inline rtl::TDateTime DataParam(const TnpqPowerParam& params, const std::string& provedor, const std::string& nome) {
    const std::string t = rtl::Trim(params.GetValues(nome));
    rtl::TDateTime d;
    if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
    throw rtl::Exception(provedor + ": " + nome + " inválido: '" + t + "'");
}

}  // namespace provedores
