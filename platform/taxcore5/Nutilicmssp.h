#pragma once
// The ICMS options of SP (table OPCAOICMSSP) in force on a date. One shared
// object serves every report; no report frees it.
#include "TObject.h"
#include "Types.h"

class TnUtilICMSSP : public rtl::TObject {
public:
    ~TnUtilICMSSP() override;
    void SetCodigoEmpresa(int codigo);
    void SetCodigoEstab(int codigo);
    // Reads the options in force on the date.
    void SetDataOpcao(rtl::TDateTime data);
    // ST and IPI are deducted (read after the setters).
    bool DeduzSTeIPI = false;

private:
    void Ler();
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmssp {
// The shared helper; made again on demand should anyone have freed it.
TnUtilICMSSP* ControleICMSSP();
}  // namespace Nutilicmssp
