#pragma once
// The check of the CIAP block G: per establishment and apportionment period
// the period's sales and credit factor, then each asset's installment,
// initial balance, monthly credit with its appropriated and not appropriated
// parts and the balance, as the CIAP provider gives them, and the period's
// total.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"

class TnTotalizador;

class TfrCiapBlockGCheck : public TnRelatorio {
public:
    explicit TfrCiapBlockGCheck(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.0.0.1]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void ImprimirEstab(int empresa, int estab);
    void CabecalhoPeriodo();
    // The period's totals, then a new page for the next period's assets.
    void TotalPeriodo(const TnTotalizador& t);

    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    int FPeriodoApurado = 3;
    TnClientDataSetPtr FCdsBens;
    TnClientDataSet* FCdsDadosBens = nullptr;
    std::unique_ptr<TnDMPowerParam> FDMTotalCredito;
};
