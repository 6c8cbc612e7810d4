#pragma once
// The ICMS assessment book of ES: the second-generation book whose entries and
// exits end with a fixed block of subtotals, whose assessment titles come from
// the ranges of the operation codes, with the ES manual operations and the
// ICMS to pay given by the ES provider.
#include "TnLivroApuracaoICMSBlocoFixo.h"

class TfrIcmsLedgerES : public TnLivroApuracaoICMSBlocoFixo {
public:
    explicit TfrIcmsLedgerES(TnrwReport* _ARep);
    ~TfrIcmsLedgerES() override;
    std::string Versao() override { return "[versao: 1.1.118.0]"; }

protected:
    std::string SQLMovimento(const std::string& digitos) const override;
    void CriarCurOutraOperacao() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void PrepararPeriodo() override;
    void ImprimirQuadrosApuracao() override;
    void ImprimirRecolher() override;
    void FimPassada() override;
    void LiberarModulos() override;

private:
    TnClientDataSet* cdsICMSRecolher = nullptr;  // the provider's
};
