#pragma once
// The LALUR option of a company (table OPCAOLALUR): the option in force on a
// day and its assessment regime. One shared object serves a run, given the
// company and the period before it is asked; the run that made it frees it.
#include "TObject.h"
#include "Types.h"

class TnUtilLALUR : public rtl::TObject {
public:
    ~TnUtilLALUR() override;
    void SetCodigoEmpresa(int codigo) { FEmpresa = codigo; }
    // The option in force in a period may be dated before its start: the
    // start bounds no lookup.
    void SetDataInicial(rtl::TDateTime) {}
    void SetDataFinal(rtl::TDateTime data) { FDataFinal = data; }
    // The date of the company's latest option on or before the day, and not
    // after the end of the period set; 0 when there is none.
    rtl::TDateTime ProcurarDataOpcao(rtl::TDateTime dia);
    // The assessment regime of the company's option of that date (2
    // quarterly); 0 when there is no such option.
    int GetRegimeApuracao(rtl::TDateTime dataOpcao);

private:
    int FEmpresa = 0;
    rtl::TDateTime FDataFinal = 0;
};

namespace Nutillalur_u {
// The shared control, made on first use.
TnUtilLALUR& ControleLALUR();
// Frees it; a later ControleLALUR makes a new one.
void ControleLALURDestroy();
}  // namespace Nutillalur_u
