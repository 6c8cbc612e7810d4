#pragma once
// The federal Simples option of a company (table OPCAOSIMPLESFEDERAL) and
// the gross revenue limits of its micro (ME) and small (EPP) enterprises.
#include "TnUtilOpcaoEmpresa.h"

class TnUtilSimplesFederal : public TnUtilOpcaoEmpresa {
public:
    TnUtilSimplesFederal();
};

// The Simples Nacional option of a company (table OPCAOSSIMPLESFEDERAL) in
// a span of days set by SetDataInicial and SetDataFinal.
class TnUtilSSimplesFederal : public TnUtilOpcaoEmpresa {
public:
    TnUtilSSimplesFederal();
    // The date of the option when it is in force on some day of the span
    // (the latest on or before its end); 0 when it is not.
    rtl::TDateTime PegarDataOpcaoFinal();
};

namespace Nutilsimplesfederal_u {

// Kinds of company of the option (TIPOEMPRESA).
constexpr int kTipoME = 1;
constexpr int kTipoEPP = 2;

// The revenue limit of a base year for a company of the kind under the
// option for that many months of the year: the annual limit for 12 months
// (or more), the months times the monthly one for fewer. 0 for another kind,
// which has no limit (see TemLimite).
double LimiteReceita(int anoBase, int meses, int tipoEmpresa);
bool TemLimite(int tipoEmpresa);

}  // namespace Nutilsimplesfederal_u
