/*
 * Names the option tables of the two Simples regimes for their base class and computes the revenue
 * limit of a company. The limit comes from the kLimites row of the base year, as the annual amount
 * or as months times the monthly one.
 */
#include "Nutilsimplesfederal_u.h"

#include <iterator>

TnUtilSimplesFederal::TnUtilSimplesFederal()
    : TnUtilOpcaoEmpresa("OPCAOSIMPLESFEDERAL", "DATASIMPLESFEDERAL", "APURASIMPLESFEDERAL") {}

TnUtilSSimplesFederal::TnUtilSSimplesFederal()
    : TnUtilOpcaoEmpresa("OPCAOSSIMPLESFEDERAL", "DATASSIMPLESFEDERAL", "APURASSIMPLESFEDERAL") {}

rtl::TDateTime TnUtilSSimplesFederal::PegarDataOpcaoFinal() {
    // ProcurarDataOpcao can return the date of a row whose flag is 0, so the span is tested first.
    if (!EmVigorNoPeriodo()) return 0;
    return ProcurarDataOpcao(DataFinal());
}

namespace Nutilsimplesfederal_u {

namespace {

// The limits by base year: the annual one (12 months) and the one of each
// month of an option taken during the year.
struct TLimites {
    int AteAno;
    double AnualME, MensalME, AnualEPP, MensalEPP;
};
// Must stay in ascending AteAno: 2006 passes the 2005 row and stops at 2011.
constexpr TLimites kLimites[] = {
    {2005, 120000.00, 10000.00, 1200000.00, 100000.00},
    {2011, 240000.00, 20000.00, 2400000.00, 200000.00},
    {9999, 360000.00, 30000.00, 3600000.00, 300000.00},
};

}  // namespace

bool TemLimite(int tipoEmpresa) { return tipoEmpresa == kTipoME || tipoEmpresa == kTipoEPP; }

double LimiteReceita(int anoBase, int meses, int tipoEmpresa) {
    if (!TemLimite(tipoEmpresa)) return 0;
    const TLimites* l = std::begin(kLimites);
    while (l->AteAno < anoBase && l + 1 != std::end(kLimites)) ++l;
    const bool me = tipoEmpresa == kTipoME;
    if (meses >= 12) return me ? l->AnualME : l->AnualEPP;
    // Nine months of 2010 for an EPP give 9 x 200000 = 1800000.
    return meses * (me ? l->MensalME : l->MensalEPP);
}

}  // namespace Nutilsimplesfederal_u
