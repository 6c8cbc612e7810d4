#include "Nfisdmcontroleestab_u.h"

#include "Nutildb.h"
#include "SysUtils.h"

namespace {
// The company's decimals of quantities (CFGEMPRESAFIS, 2 to 6), else the
// platform's.
int QtdeCasaDecimalDaEmpresa(int empresa) {
    auto ds = Nutildb::ExecutarSQL("select QTDECASADECIMAL from CFGEMPRESAFIS where CODIGOEMPRESA = :e", {empresa});
    const int casas = ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsInteger();
    return casas >= 2 && casas <= 6 ? casas : Nfisdmcontroleestab_u::kQtdeCasaDecimalPadrao;
}
}  // namespace

int TnDMControleEstab::AsInteger(int empresa, int estab, const std::string& nome) {
    auto ds = Nutildb::ExecutarSQL(
        "select VALORCFG from CFGESTABVALOR where CODIGOEMPRESA = :e and CODIGOESTAB = :s and upper(NOMECFG) = upper(:n)",
        {empresa, estab, nome});
    int valor = 0;
    if (!ds->IsEmpty() && rtl::TryStrToInt(rtl::Trim(ds->FieldByName("VALORCFG")->AsString()), valor)) return valor;
    // With no decimals of its own, an establishment's quantities would be
    // rounded to whole units.
    if (rtl::SameText(nome, "QtdeCasaDecimal")) return QtdeCasaDecimalDaEmpresa(empresa);
    return 0;
}

namespace Nfisdmcontroleestab_u {
TnDMControleEstab* ControleEstab() {
    static TnDMControleEstab modulo;
    return &modulo;
}
}  // namespace Nfisdmcontroleestab_u
