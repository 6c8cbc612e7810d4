#pragma once
// The check of the asset postings of the CIAP control: per establishment the
// assets the CIAP provider lists for the month of a date, with each one's
// ICMS credit and the credit still to appropriate, and their totals.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"

class TfrAssetPostingCheck : public TnRelatorio {
public:
    explicit TfrAssetPostingCheck(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.36.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void Carregar();
    void ImprimirEstab();

    int FTipoOrdem = 1;
    int FTipoSituacao = 0;
    std::string FChaveBem;
    std::string FIdentMercadoria;
    rtl::TDateTime FDataFinal = 0;
    TnClientDataSet* curDados = nullptr;
    std::unique_ptr<TnDMPowerParam> ADM;
};
