#pragma once
// The DF ICMS option of an establishment (table OPCAOICMSDF) in force on a
// date: its assessment regime, and the legal norms of the operation codes.
// One shared object serves every report; no report frees it.
#include <string>

#include "TObject.h"
#include "Types.h"

class TnUtilICMSDF : public rtl::TObject {
public:
    ~TnUtilICMSDF() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    void SetCodigoEstab(int codigo) { FEstab = codigo; }
    void SetDataOpcao(rtl::TDateTime data) { FData = data; }
    // The regime of the option in force (0: no option).
    int GetRegimeApuracao();
    // The description of the operation's legal norm (empty: none).
    std::string GetDescricaoNormaOpeFis(int codigo);

private:
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

namespace Nutilicmsdf {
TnUtilICMSDF* ControleICMSDF();
}  // namespace Nutilicmsdf
