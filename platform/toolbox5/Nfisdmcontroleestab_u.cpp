#include "Nfisdmcontroleestab_u.h"

#include "Nutildb.h"
#include "SysUtils.h"

int TnDMControleEstab::AsInteger(int empresa, int estab, const std::string& nome) {
    auto ds = Nutildb::ExecutarSQL(
        "select VALORCFG from CFGESTABVALOR where CODIGOEMPRESA = :e and CODIGOESTAB = :s and upper(NOMECFG) = upper(:n)",
        {empresa, estab, nome});
    return ds->IsEmpty() ? 0 : rtl::StrToIntDef(rtl::Trim(ds->FieldByName("VALORCFG")->AsString()), 0);
}

namespace Nfisdmcontroleestab_u {
TnDMControleEstab* ControleEstab() {
    static TnDMControleEstab modulo;
    return &modulo;
}
}  // namespace Nfisdmcontroleestab_u
