#pragma once
// The run the checks of the fixed-asset credit (plain and indexed) share: per
// establishment the page header, the CIAP option, the CIAP provider's assets
// of the period in the order asked, and the establishment's lines with its
// title when the run is over several; a new company starts a new page. Each
// check holds its parameters, its page header, its option and its lines.
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnRelatorio.h"
#include "Variant.h"

class TnUtilCIAP;

// What a check reads of its parameters for the provider.
struct TnPeriodoConferencia {
    rtl::TDateTime DataInicial = 0;
    rtl::TDateTime DataFinal = 0;
    int Ordenar = 1;
    rtl::Variant ChaveLctoBem;  // Null: every asset
};

class TnConferenciaCreditoCiap : public TnRelatorio {
public:
    explicit TnConferenciaCreditoCiap(TnrwReport* _ARep);

    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    void Imprimir() final;

    // The band of the establishment's title and of the blank lines.
    static constexpr int kBandaTexto = 10;

    // Reads (and checks) the parameters, before anything is made.
    virtual TnPeriodoConferencia LerParametros() = 0;
    // The page header's options, for the run's establishments.
    virtual TnOpcoesCabecalho OpcoesCabecalho(const std::string& estabs) = 0;
    // Takes what the check needs of the establishment's CIAP option, set on
    // the helper for the establishment and the period's start.
    virtual void OpcaoCiap(TnUtilCIAP& ciap) = 0;
    // The establishment's assets as the provider gave them, before printing.
    virtual void Carregar(TnClientDataSet& ds) {}
    // The establishment's lines, under its title; never called without rows.
    virtual void ImprimirBens(TnClientDataSet& ds) = 0;

    rtl::TDateTime DataInicial() const { return FPeriodo.DataInicial; }
    rtl::TDateTime DataFinal() const { return FPeriodo.DataFinal; }

private:
    void ImprimirEstabelecimento(const TField* apelido);

    std::unique_ptr<TnDMPowerParam> ADM;
    TnClientDataSet* curLctoBem = nullptr;
    TnPeriodoConferencia FPeriodo;
    bool FMultiplaSelecaoFilial = false;
};
