#pragma once
// The CIAP option of an establishment (table OPCAOCIAP) in force on a date:
// whether it keeps the CIAP control of ICMS credit on fixed assets, and
// whether components of assets (IDENTIFICACAOMERCADORIA 2) take credit too.
// One shared object serves every report; no report frees it.
#include <string>

#include "TObject.h"
#include "Types.h"

class TnUtilCIAP : public rtl::TObject {
public:
    // The kind of goods of a component of an asset.
    static constexpr int kComponente = 2;

    ~TnUtilCIAP() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    // The day the option must be in force on (the start of the period).
    void SetDataInicial(rtl::TDateTime data) { FData = data; }
    // The establishment keeps the CIAP control on the date.
    bool EhOptanteCIAP();
    // The option in force credits components of assets (false without one).
    bool GetGeraCredCiapComp();
    // Components take no credit: the establishment keeps the control and its
    // option leaves them out. The listings of the control then leave them out.
    bool ExcluirComponentes();
    // Components take credit: the establishment keeps the control and its
    // option admits them.
    bool CreditarComponentes();

private:
    void Ler();
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
    bool FOptante = false;
    bool FComponentes = false;
};

namespace Nutilciap {
// The shared helper; made again on demand should anyone have freed it.
TnUtilCIAP* ControleCIAP();
// The SQL condition that leaves components out of a query on LCTOBEM under
// the alias given (" and ..."); an asset without a kind stays.
std::string CondicaoSemComponentes(const std::string& alias);
}  // namespace Nutilciap
