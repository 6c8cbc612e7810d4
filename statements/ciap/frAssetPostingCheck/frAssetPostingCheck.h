#pragma once
// The check of the asset postings of the CIAP control: per establishment the
// assets the CIAP provider lists for the month of a date, with each one's
// ICMS credit and the credit still to appropriate, and their totals.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnrwBaseDll.h"

class TfrAssetPostingCheck : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;

    std::string Versao() override { return "[versao: 1.1.36.0]"; }
    void ImprimirInterno() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);

private:
    void Carregar();
    void Imprimir();
    void Liberar();

    int FTipoOrdem = 1;
    int FTipoSituacao = 0;
    std::string FChaveBem;
    std::string FIdentMercadoria;
    rtl::TDateTime FDataFinal = 0;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    TnClientDataSet* curDados = nullptr;
    std::unique_ptr<TnDMPowerParam> ADM;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
};
