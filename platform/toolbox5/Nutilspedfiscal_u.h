#pragma once
// The establishment's digital fiscal bookkeeping option (table
// OPCAOSPEDFISCAL, undated): OPTANTESPED 1 when it keeps the SPED fiscal
// file (EFD ICMS/IPI); no row, 0 or empty when it does not. The caller gives
// the company and the establishment, then asks; the table is read at each
// question, as the codes change between them. One shared object serves
// every report; no report frees it.
#include "TObject.h"

class TnUtilSPEDFiscal : public rtl::TComponent {
public:
    void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FCodigoEstab = codigo; }
    bool GetEhOpetanteSPED() const;

private:
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
};

namespace Nutilspedfiscal_u {
TnUtilSPEDFiscal* ControleSPEDFis();
}  // namespace Nutilspedfiscal_u
