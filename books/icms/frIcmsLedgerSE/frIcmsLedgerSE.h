#pragma once
// The ICMS assessment book of SE: the second-generation book with the fixed
// block of subtotals, the three quadros of the SE provider (summary lines with
// their detail rows) and the ICMS to pay from the state debits.
#include "TnLivroApuracaoICMSBlocoFixo.h"

class TfrIcmsLedgerSE : public TnLivroApuracaoICMSBlocoFixo {
public:
    explicit TfrIcmsLedgerSE(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.141.0]"; }

    // The tax code filled with zeros on the left to its width.
    static std::string FormatarCodigoImposto(const std::string& codigo);

protected:
    void NomesProprios(TnrwNomesUsados& n) const override;
    bool ComSubstTribEDifal() const override { return false; }
    std::string TituloRegistro() const override;
    TnCodigosBlocoFixo CodigosBloco() const override {
        return {"     ", {"1.000", "2.000", "3.000"}, {"5.000", "6.000", "7.000"}};
    }
    void DepoisDoPeriodo() override;
    void ImprimirQuadrosApuracao() override;
    void ImprimirRecolher() override;

    void ImprimirQuadroApuracao(TnClientDataSet* resumo, TnClientDataSet* detalhe, const std::string& titulo);
    void ImprimirDetalheApuracao(TnClientDataSet* detalhe, double codigo);

private:
    void CriarCurDebitosEstaduais();

    // The provider's.
    TnClientDataSet *cdsCreditosImposto = nullptr, *cdsCreditosImpostoDet = nullptr, *cdsDebitosImposto = nullptr,
                    *cdsDebitosImpostoDet = nullptr, *cdsSaldo = nullptr, *cdsSaldoDet = nullptr;
    TnClientDataSetPtr cdsDebitosEstaduais;
};
