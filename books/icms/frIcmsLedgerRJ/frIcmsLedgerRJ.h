#pragma once
// The ICMS assessment book of RJ: the entries and exits of the postings
// provider, the RJ assessment (one dataset with its quadro titles) with the
// RJ manual operations under its lines, and the ICMS to pay.
#include <string>

#include "TnLivroApuracaoICMSFisco.h"

class TfrIcmsLedgerRJ : public TnLivroApuracaoICMSFisco {
public:
    explicit TfrIcmsLedgerRJ(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

protected:
    std::string ClasseEstado() const override { return "TnFisDPGerarICMSRJ"; }
    void DadosEstado() override;
    void ImprimirQuadrosEstado() override;
    void ImprimirInfoComplEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;

private:
    void CriarCurOutraOperacao() override;

    // The provider's datasets of the period: they stay its own.
    TnClientDataSet* cdsOperacoesProprias = nullptr;
    TnClientDataSet* cdsICMSRecolher = nullptr;
};
