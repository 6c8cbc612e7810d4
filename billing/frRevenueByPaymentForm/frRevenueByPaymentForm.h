#pragma once
// The monthly revenue of each company split by payment form (cash, term,
// other), and in its second model the purchases split the same way: the
// assessed totals of each form from the totals-by-operation provider, the
// EFD documents under the other form; TOTAL; the signatures.
#include <string>

#include "TnDemonstrativoFaturamento.h"

class TfrRevenueByPaymentForm : public TnDemonstrativoFaturamento {
public:
    using TnDemonstrativoFaturamento::TnDemonstrativoFaturamento;
    std::string Versao() override { return "[versao: 1.1.135.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarDemonstrativo() override;
    std::vector<TFieldDef> CamposDoMes() const override;
    void CarregarMes(std::vector<rtl::Variant>& linha) override;
    const TLayout* Layout() override;
    void ImprimirAssinaturas() override;

private:
    // The provider's totals of the month for the payment form.
    void CarregarTotalCFOP(std::vector<rtl::Variant>& linha, int forma);
    void HabilitaEtiquetas();
    std::string FFormas;
    TLayout FFaturamento, FFaturamentoCompras;
};
