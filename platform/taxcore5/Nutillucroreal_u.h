#pragma once
// The real-profit option of a company (table OPCAOLUCROREAL): its option
// date in a period and whether it assesses the real profit. One shared
// object serves a run (ControleLucroReal); a report may also make its own.
#include "TnUtilOpcaoEmpresa.h"

class TnUtilLucroReal : public TnUtilOpcaoEmpresa {
public:
    TnUtilLucroReal();
    ~TnUtilLucroReal() override;
    // Forgets the company and the period of an earlier question.
    void LimparDados() { Limpar(); }
    // The company assesses the real profit on the day (an option date found
    // by ProcurarDataOpcao, say); false for 0.
    bool ApuraLucroReal(rtl::TDateTime dia) { return EmVigor(dia); }
};

namespace Nutillucroreal_u {
// The shared control, made on first use.
TnUtilLucroReal& ControleLucroReal();
// Frees it; a later ControleLucroReal makes a new one.
void ControleLucroRealDestroy();
}  // namespace Nutillucroreal_u
