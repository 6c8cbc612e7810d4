#pragma once
// The MT ICMS option of an establishment (table OPCAOICMSMT) in force on a
// date. One shared object serves every report; no report frees it.
#include <string>

#include "TObject.h"
#include "Types.h"
#include "Variant.h"

class TnUtilICMSMT : public rtl::TObject {
public:
    ~TnUtilICMSMT() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataFinal(rtl::TDateTime data) { FData = data; }
    // The establishment assesses the ICMS of MT on the final date.
    bool EhOptanteICMSMT();
    // The option in force on the final date: its assessment period kind
    // (TnTipoPeriodo; monthly without an option), whether it assesses the
    // FETHAB ("1") and the FETHAB's currency code ("" without an option).
    int GetPERIODOAPUICMSMT();
    std::string GetAPURAFETHAB();
    std::string GetCODIGOMOEDAFETHAB();

private:
    // The option row in force on the final date (empty without one).
    rtl::Variant Opcao(const std::string& coluna);

    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmsmt {
TnUtilICMSMT* ControleICMSMT();
}  // namespace Nutilicmsmt
