#pragma once
// The LALUR option of a company (table OPCAOLALUR): the option in force on a
// day, its assessment regime and its form of determination. One shared
// object serves a run, given the company and the period before it is asked;
// the run that made it frees it.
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
};

namespace Nutillalur_u {
// The shared control, made on first use.
TnUtilLALUR& ControleLALUR();
// Frees it; a later ControleLALUR makes a new one.
void ControleLALURDestroy();
}  // namespace Nutillalur_u
