#pragma once
// The ICMS assessment book of ES: the second-generation book whose entries and
// exits end with a fixed block of subtotals, whose assessment titles come from
// the ranges of the operation codes, with the ES manual operations and the
// ICMS to pay given by the ES provider.
#include "TnLivroApuracaoICMSBlocoFixo.h"

class TfrIcmsLedgerES : public TnLivroApuracaoICMSBlocoFixo {
public:
    explicit TfrIcmsLedgerES(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.118.0]"; }

protected:
    TnCodigosBlocoFixo CodigosBloco() const override {
        return {"    ", {"1.00", "2.00", "3.00"}, {"5.00", "6.00", "7.00"}};
    }
    std::string SQLMovimento(const std::string& digitos) const override;
    void CriarCurOutraOperacao() override;
    void ImprimirOutrasOperacoes(double codigo) override;
    void DepoisDoPeriodo() override;
    void ImprimirQuadrosApuracao() override;
    void ImprimirRecolher() override;

private:
    TnClientDataSet* cdsICMSRecolher = nullptr;  // the provider's
};
