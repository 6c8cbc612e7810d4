/*
 * Queries the option with the two codes last set on the shared object, which is built at the first
 * call and kept until exit.
 */
#include "Nutilspedfiscal_u.h"

#include "Nutildb.h"

bool TnUtilSPEDFiscal::GetEhOpetanteSPED() const {
    auto ds = Nutildb::ExecutarSQL(
        "select OPTANTESPED from OPCAOSPEDFISCAL where CODIGOEMPRESA = :e and CODIGOESTAB = :s",
        {FCodigoEmpresa, FCodigoEstab});
    return !ds->IsEmpty() && ds->Fields(0)->AsInteger() == 1;
}

namespace Nutilspedfiscal_u {
TnUtilSPEDFiscal* ControleSPEDFis() {
    static TnUtilSPEDFiscal modulo;
    return &modulo;
}
}  // namespace Nutilspedfiscal_u
