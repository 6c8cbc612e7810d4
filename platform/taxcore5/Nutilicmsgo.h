#pragma once
// The GO ICMS assessment period of an establishment (PERIODOAPUICMS of its
// GO ICMS option, OPCAOICMSGO) in force on a date: 3 monthly, any other kind
// by ten-day periods. One shared object serves every report; no report
// frees it.
#include "TObject.h"
#include "Types.h"

class TnUtilICMSGO : public rtl::TObject {
public:
    ~TnUtilICMSGO() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataFinal(rtl::TDateTime data) { FData = data; }
    // The period kind (TnTipoPeriodo) chosen last on or before the final
    // date; monthly without an option.
    int GetPERIODOAPUICMSGO();

private:
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmsgo {
TnUtilICMSGO* ControleICMSGO();
}  // namespace Nutilicmsgo
