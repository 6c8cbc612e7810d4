#pragma once
// The PE ICMS assessment kind of an establishment (table OPCAOICMSPE) in
// force on a date: 1 SEF I, 2 SEF II. One shared object serves every
// report; no report frees it.
#include <cstdint>

#include "TObject.h"
#include "Types.h"

class TnUtilICMSPE : public rtl::TObject {
public:
    ~TnUtilICMSPE() override;
    // Forgets the establishment and date of the last query.
    void LimparChave() {
        FEmpresa = 0;
        FEstab = 0;
        FData = 0;
    }
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataOpcao(rtl::TDateTime data) { FData = data; }
    // The kind chosen last on or before the option date; 0 when none was.
    std::int16_t GetTipoApuracao();
    // Whether an option of the establishment is in force on the option date
    // (whatever its kind).
    bool EhOptanteICMSPE();

private:
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmspe {
TnUtilICMSPE* ControleICMSPE();
}  // namespace Nutilicmspe
