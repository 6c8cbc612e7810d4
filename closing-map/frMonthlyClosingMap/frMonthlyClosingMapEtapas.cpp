// The sections of the later subjects: each prints nothing yet.
#include "frMonthlyClosingMap.h"

void TfrMonthlyClosingMap::ImprimirSPEDPadrao() {}
void TfrMonthlyClosingMap::ImprimirICMSMT() {}

// The standard SPED statement is not looked up yet: the step it opens
// prints nothing.
bool TfrMonthlyClosingMap::UsaDemonstrativoSPEDPadrao() { return false; }
