#pragma once
// The presumed-profit option of a company (table OPCAOLUCROPRESUMIDO):
// whether it assesses the presumed profit in a period or on a day. One
// shared object serves every report; no report frees it.
#include "TnUtilOpcaoEmpresa.h"

class TnUtilLucroPresumido : public TnUtilOpcaoEmpresa {
public:
    TnUtilLucroPresumido();
    ~TnUtilLucroPresumido() override;
    // On some day of the period set.
    bool ApuraLucroPresumido() { return EmVigorNoPeriodo(); }
    // On the day; false for 0.
    bool ApuraLucroPresumido(rtl::TDateTime dia) { return EmVigor(dia); }
};

namespace Nutillucropresumido_u {
// The shared control, made on first use.
TnUtilLucroPresumido& ControleLucroPresumido();
// Frees it; a later ControleLucroPresumido makes a new one.
void ControleLucroPresumidoDestroy();
}  // namespace Nutillucropresumido_u
