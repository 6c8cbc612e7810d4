#pragma once
// The ICMS assessment book of RJ: the entries and exits of the postings
// provider, the RJ assessment (one dataset with its quadro titles) with the
// RJ manual operations under its lines, and the ICMS to pay.
#include <string>

#include "TnLivroApuracaoICMSFisco.h"

class TfrIcmsLedgerRJ : public TnLivroApuracaoICMSFisco {
public:
    explicit TfrIcmsLedgerRJ(TnrwReport* _ARep);
    ~TfrIcmsLedgerRJ() override;
    std::string Versao() override { return "[versao: 1.1.99.0]"; }

protected:
    void AntesProvedores() override;
    void DadosEstado() override;
    void ImprimirQuadrosEstado() override;
    void ImprimirInfoComplEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void FimPassada() override;
    void LiberarModulos() override;

private:
    void CriarCurOutraOperacao() override;
    void Limpar();

    TnClientDataSetPtr curOutraOper;
    // The provider's datasets: they stay its own.
    TnClientDataSet* cdsOperacoesProprias = nullptr;
    TnClientDataSet* cdsICMSRecolher = nullptr;
};
