// The sections of the later subjects: each prints nothing yet.
#include "frMonthlyClosingMap.h"

void TfrMonthlyClosingMap::ImprimirTotaisNatureza() {}
void TfrMonthlyClosingMap::ImprimirIPI() {}
void TfrMonthlyClosingMap::ImprimirEntradasRetidasNaoApuradas() {}
void TfrMonthlyClosingMap::ImprimirRetencoesEntradas() {}
void TfrMonthlyClosingMap::ImprimirSaidasRetidasNaoCreditadas() {}
void TfrMonthlyClosingMap::ImprimirRefisPaes() {}
void TfrMonthlyClosingMap::ImprimirSPEDPadrao() {}
void TfrMonthlyClosingMap::ImprimirICMSRSNormal() {}
void TfrMonthlyClosingMap::ImprimirICMSRSSimples() {}
void TfrMonthlyClosingMap::ImprimirICMSSC() {}
void TfrMonthlyClosingMap::ImprimirICMSPR() {}
void TfrMonthlyClosingMap::ImprimirICMSPA() {}
void TfrMonthlyClosingMap::ImprimirICMSAP() {}
void TfrMonthlyClosingMap::ImprimirICMSAL() {}
void TfrMonthlyClosingMap::ImprimirICMSPE() {}
void TfrMonthlyClosingMap::ImprimirICMSSP() {}
void TfrMonthlyClosingMap::ImprimirICMSRN() {}
void TfrMonthlyClosingMap::ImprimirICMSCE() {}
void TfrMonthlyClosingMap::ImprimirICMSPB() {}
void TfrMonthlyClosingMap::ImprimirICMSMG() {}
void TfrMonthlyClosingMap::ImprimirICMSMA() {}
void TfrMonthlyClosingMap::ImprimirICMSMT() {}
void TfrMonthlyClosingMap::ImprimirICMSRO() {}
void TfrMonthlyClosingMap::ImprimirICMSBA() {}
void TfrMonthlyClosingMap::ImprimirICMSRJ() {}
void TfrMonthlyClosingMap::ImprimirICMSGO() {}
void TfrMonthlyClosingMap::ImprimirICMSDF() {}
void TfrMonthlyClosingMap::ImprimirICMSES() {}
void TfrMonthlyClosingMap::ImprimirICMSMS() {}
void TfrMonthlyClosingMap::ImprimirICMSSE() {}
void TfrMonthlyClosingMap::ImprimirICMSOutrosEstados() {}
void TfrMonthlyClosingMap::ImprimirICMSSubstituicaoTributaria() {}

// The standard SPED statement is not looked up yet: the step it opens
// prints nothing.
bool TfrMonthlyClosingMap::UsaDemonstrativoSPEDPadrao() { return false; }
