#pragma once
// The ICMS assessment book of AP: the movement and the assessment of the
// state's DIAP provider, its assessment quadro by debits, credits and
// balances, and the ICMS to pay by kind.
#include "TnLivroApuracaoICMS5.h"

class TfrIcmsLedgerAP : public TnLivroApuracaoICMS5 {
public:
    explicit TfrIcmsLedgerAP(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    void NomesProprios(TnrwNomesUsados& n) const override;
    void GetDMs() override;
    void ImprimirApuracaoEstado() override;

private:
    void ImprimirApuracaoAP();
    void ImprimirTituloApuracaoAP(int tipo);
    void ImprimirInfoComplAP();

    TnClientDataSet* cdsApuracaoAP = nullptr;  // the provider's
    TnClientDataSet* cdsRecolhimento = nullptr;
};
