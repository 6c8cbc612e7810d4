#pragma once
// The ICMS option of RS (table OPCAOICMSRS) in force on a date: the tax code
// and variation of the ICMS to pay. One shared object serves the reports
// until ControleICMSRSDestroy releases it.
#include "TObject.h"
#include "Types.h"

class TnUtilICMSRS : public rtl::TObject {
public:
    ~TnUtilICMSRS() override;
    void SetCodigoEmpresa(int codigo);
    void SetCodigoEstab(int codigo);
    // Reads the option in force on the date (the latest dated on or before it).
    void SetDataOpcao(rtl::TDateTime data);
    // 0 when no option is in force.
    int GetCodigoImposto() const { return FCodigoImposto; }
    int GetVariacaoImposto() const { return FVariacaoImposto; }

private:
    void Ler();
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
    int FCodigoImposto = 0;
    int FVariacaoImposto = 0;
};

namespace Nutilicmsrs_u {
// The shared option object, made on demand.
TnUtilICMSRS* ControleICMSRS();
// Releases it; the next ControleICMSRS makes a new one.
void ControleICMSRSDestroy();
}  // namespace Nutilicmsrs_u
