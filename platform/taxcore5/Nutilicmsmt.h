#pragma once
// The MT ICMS option of an establishment (table OPCAOICMSMT) in force on a
// date. One shared object serves every report; no report frees it.
#include "TObject.h"
#include "Types.h"

class TnUtilICMSMT : public rtl::TObject {
public:
    ~TnUtilICMSMT() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataFinal(rtl::TDateTime data) { FData = data; }
    // The establishment assesses the ICMS of MT on the final date.
    bool EhOptanteICMSMT();

private:
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmsmt {
TnUtilICMSMT* ControleICMSMT();
}  // namespace Nutilicmsmt
