#pragma once
// The ICMS assessment book of CE: the movement by CFOP of the state's
// provider, the assessment lines with their title rows, and the state debits.
#include "TnLivroApuracaoICMSNE.h"

class TfrIcmsLedgerCE : public TnLivroApuracaoICMSNE {
public:
    explicit TfrIcmsLedgerCE(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.88.0]"; }

protected:
    void ImprimirPeriodoNE() override;

private:
    void ImprimirApuracaoCE();
};
