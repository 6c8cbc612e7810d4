#pragma once
// The check of the fixed-asset credit of the CIAP control: per establishment
// the assets the CIAP provider lists for the period, grouped by the
// installments of their rule, with the credit credited, not used and still
// to credit, and totals per group and establishment.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnrwBaseDll.h"

// The figures of an asset, a group or an establishment.
struct TRecTotal {
    double TotalCredito = 0;
    double ParcelasCreditadas = 0;
    double SaldoCreditado = 0;
    double CreditoNaoUsado = 0;
    double ParcelasCreditar = 0;
    double SaldoCreditar = 0;
    double TotalPeriodo = 0;
    void Somar(const TRecTotal& o);
};

class TfrFixedAssetCreditCheck : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() override { return "[versao: 1.1.25.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

private:
    void Carregar();
    int ParcelasAntes(const rtl::Variant& chave) const;
    void Imprimir();
    void ImprimirTotal(const std::string& descricao, const TRecTotal& t, int banda);
    void Liberar();

    std::unique_ptr<TnDMPowerParam> ADM;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSet* curLctoBem = nullptr;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    int FOrdenar = 1;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    std::string FChaveLctoBem;
    bool FMultiplaSelecaoFilial = false;
    bool FGeraCredCiapComp = false;
    TRecTotal FTotalEmpresa;
};
