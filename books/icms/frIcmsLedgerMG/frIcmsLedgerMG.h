#pragma once
// The ICMS assessment book of MG: the entries and exits of the postings
// provider, the MG assessment (one dataset with its quadro titles) with the
// MG manual operations under its lines, and the ICMS to pay of the provider.
#include <string>

#include "TnLivroApuracaoICMSFisco.h"

class TfrIcmsLedgerMG : public TnLivroApuracaoICMSFisco {
public:
    explicit TfrIcmsLedgerMG(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.140.0]"; }

protected:
    bool TituloDebitosUmaVez() const override { return true; }
    bool OrigemVaziaEncerra() const override { return true; }
    std::string CampoValorApuracao() const override { return "ValorTotal"; }
    std::string CampoCodigoApuracao() const override { return "CodigoOperacaoFis"; }
    bool AjustarCFOPcom7para4() const override { return false; }
    std::string SituacoesIgnorarFisco() const override { return "2;3;5"; }
    void DadosEstado() override;
    void ImprimirQuadrosEstado() override;
    void ImprimirInfoComplEstado() override;
    void ImprimirOutrasOperacoes(double codigo) override;

private:
    void CriarCurOutraOperacao() override;
    static std::string SQLOutraOperacao();

    // The provider's datasets of the period: they stay its own.
    TnClientDataSet* cdsApuracao = nullptr;
    TnClientDataSet* cdsICMSRecolher = nullptr;
};
