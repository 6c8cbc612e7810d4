#pragma once
// The monthly revenue statement of each company: a line a month of the range
// with the revenue of one kind (federal together or with goods and services
// apart, state, services), the purchases, their figures in a currency at the
// month's quotation or the gross profit, as the print model lays them out;
// TOTAL; the accountant's and a partner's signatures.
#include <memory>
#include <string>

#include "TnControleAssinaturas.h"
#include "TnDemonstrativoFaturamento.h"

class TfrRevenue : public TnDemonstrativoFaturamento {
public:
    explicit TfrRevenue(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.23.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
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
    // The newest quotation on or before the month's end (0: none).
    double Cotacao();
    int FCodigoMoeda = 0;
    bool FIndexarMoeda = false;
    std::string FDescrMoedaInx = " ";
    TnClientDataSetPtr curMoeda;
    std::unique_ptr<TnControleAssinaturas> FControleAssinatura;
    std::vector<TLayout> FLayouts;
};
