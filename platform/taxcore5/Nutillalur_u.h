#pragma once
// The LALUR option of a company (table OPCAOLALUR): the option in force on a
// day, its assessment regime and its form of determination. One shared
// object serves a run, given the company and the period before it is asked;
// the run that made it frees it.
#include <string>
#include <vector>

#include "TnUtilOpcaoEmpresa.h"

class TnUtilLALUR : public TnUtilOpcaoEmpresa {
public:
    TnUtilLALUR();
    ~TnUtilLALUR() override;
    // The assessment regime of the company's option of that date (2
    // quarterly); 0 when there is no such option.
    int GetRegimeApuracao(rtl::TDateTime dataOpcao) { return DaOpcao("REGIMEAPURACAO", dataOpcao); }
    // The form of determination of the option of that date (2 monthly
    // determination); 0 when there is no such option.
    int GetFormaDeterminacao(rtl::TDateTime dataOpcao) { return DaOpcao("FORMADETERMINACAO", dataOpcao); }
    // Every lookup reads OPCAOLALUR afresh, so there is nothing to refresh:
    // kept for the callers that ask for it.
    void SetForcaRefresh(bool) {}
};

namespace Nutillalur_u {
// The shared control, made on first use.
TnUtilLALUR& ControleLALUR();
// Frees it; a later ControleLALUR makes a new one.
void ControleLALURDestroy();

// The operation codes of the 2007 ficha 09A layout (demonstration of the
// real profit) that are additions to the net income (51 codes: 3301 to 3352
// but the net profit line 3308) and those that are exclusions (43 codes:
// 3353 to 3399 but the real profit lines 3370, 3377, 3390 and 3395).
const std::vector<std::string>& AdicoesFicha09A2007();
const std::vector<std::string>& ExclusoesFicha09A2007();
// The code, trimmed and compared as text without case, is in the list.
bool EhAdicaoFicha09A2007(const std::string& codigo);
bool EhExclusaoFicha09A2007(const std::string& codigo);

// The operation codes of each LALUR/DIPJ ficha, a range a ficha: those of
// 04A, 05A, 09A and 17 the ones the LALUR book's totals fall in, those of
// 06A, 11, 12A and 16 between 09A's and 17's. (The accounting rules of every
// ficha read 3000 to 3669, so codes 3670 to 3699 list only under 17.)
struct TFaixaFicha {
    int Ficha, Primeiro, Ultimo;
};
const std::vector<TFaixaFicha>& FaixasFichas();
// The first (primeiro) or the last operation code of the ficha; 0 for a
// ficha that has no codes.
int RetornaCodOpeFisConst(int ficha, bool primeiro);

// The month column of the LALUR/DIPJ fichas ("Mar2025"): the providers'
// name of a month, the one the closing map reads too.
std::string NomeMesField(rtl::TDateTime data);
// The dataset of an establishment's IPI ficha (21 or 22) as the LALUR/DIPJ
// provider names it: "cdsFicha21" and the short name without its blanks
// ("LOJA 2": cdsFicha21LOJA2).
std::string NomeFichaIPI(int ficha, const std::string& apelidoEstab);
}  // namespace Nutillalur_u
