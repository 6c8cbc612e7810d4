#pragma once
// The check of the fixed-asset credit held in an indexing currency: per
// establishment each asset the CIAP provider lists for a month, with its
// monthly credit in the currency and the variation of its balance to credit
// between the quotations of two months, and the establishment's total.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnrwBaseDll.h"

class TfrFixedAssetCreditCheckInd : public TnrwBaseDll {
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
    void Imprimir();
    void Liberar();

    std::unique_ptr<TnDMPowerParam> ADM;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSet* curLctoBem = nullptr;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    int FOrdenar = 1;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    rtl::TDateTime FDataInicialAnt = 0;
    int FChaveLctoBem = 0;
    bool FMultiplaSelecaoFilial = false;
    bool FIgnoraRegistro = false;
    bool FConsiderarBaixados = false;
};
