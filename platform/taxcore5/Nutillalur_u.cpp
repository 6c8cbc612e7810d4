#include "Nutillalur_u.h"

#include <algorithm>

#include "Nfissfuncoes_u.h"
#include "SysUtils.h"
#include "TnControleCompartilhado.h"

TnUtilLALUR::TnUtilLALUR() : TnUtilOpcaoEmpresa("OPCAOLALUR", "DATALALUR", "APURALALUR") {}

NRW_CONTROLE_COMPARTILHADO(TnUtilLALUR, Nutillalur_u, ControleLALUR)

namespace Nutillalur_u {
namespace {
std::vector<std::string> Codigos(int de, int ate, std::initializer_list<int> fora) {
    std::vector<std::string> v;
    for (int c = de; c <= ate; ++c)
        if (std::find(fora.begin(), fora.end(), c) == fora.end()) v.push_back(std::to_string(c));
    return v;
}
bool Contem(const std::vector<std::string>& lista, const std::string& codigo) {
    const std::string c = rtl::Trim(codigo);
    return std::any_of(lista.begin(), lista.end(), [&c](const std::string& i) { return rtl::SameText(i, c); });
}
}  // namespace

const std::vector<std::string>& AdicoesFicha09A2007() {
    static const std::vector<std::string> v = Codigos(3301, 3352, {3308});
    return v;
}
const std::vector<std::string>& ExclusoesFicha09A2007() {
    static const std::vector<std::string> v = Codigos(3353, 3399, {3370, 3377, 3390, 3395});
    return v;
}
bool EhAdicaoFicha09A2007(const std::string& codigo) { return Contem(AdicoesFicha09A2007(), codigo); }
bool EhExclusaoFicha09A2007(const std::string& codigo) { return Contem(ExclusoesFicha09A2007(), codigo); }

const std::vector<TFaixaFicha>& FaixasFichas() {
    static const std::vector<TFaixaFicha> v = {{4, 3000, 3099},  {5, 3100, 3299},  {9, 3300, 3399},
                                               {6, 3400, 3439},  {11, 3440, 3459}, {12, 3460, 3479},
                                               {16, 3480, 3499}, {17, 3500, 3699}};
    return v;
}

int RetornaCodOpeFisConst(int ficha, bool primeiro) {
    for (const TFaixaFicha& f : FaixasFichas())
        if (f.Ficha == ficha) return primeiro ? f.Primeiro : f.Ultimo;
    return 0;
}

std::string NomeMesField(rtl::TDateTime data) { return Nfissfuncoes_u::NomeFieldMesAno(data); }

std::string NomeFichaIPI(int ficha, const std::string& apelidoEstab) {
    return "cdsFicha" + rtl::IntToStr(ficha) + rtl::StringReplace(apelidoEstab, " ", "");
}
}  // namespace Nutillalur_u
