#pragma once
// The real-profit PIS/COFINS statement: for each company of the run, each
// month assessed for tax type 32 on a page of its own, the DACON fichas of
// the PIS/PASEP and of the COFINS (one tax or both, with or without a page
// end between them) from the provider TnFisDPGerarLRDACON, run once a month
// and tax; then the withheld amounts, the credits available and the credit
// proportions.
#include <memory>
#include <string>

#include "Nfederal.h"
#include "Nutillucroreal_u.h"
#include "TnClientDataSet.h"
#include "TnFichasDACON.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrRealProfitStatement : public TnRelatorio {
public:
    explicit TfrRealProfitStatement(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void AposCabecalho() override;
    void ImprimirEmpresa();
    void CriarCdsPeriodo();
    void ImprimirFichas();
    void ImprimirRetidos();
    void ImprimirSubTituloImposto();
    void ImprimirCabecalhoSecao();
    void LimparParametros();
    Nfederal::TnRegimeDACON Regime();
    Nfederal::TnConfigDACON Config();

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnImpressorFichasDACON FFichas;
    Nfederal::TnProvedor FDMLucroReal{"TnFisDPGerarLRDACON"};
    std::unique_ptr<TnUtilLucroReal> FUtilLucroReal;
    TnClientDataSetPtr cdsPeriodo, cdsPeriodoApurado;

    int FDetalheCabecalho = 14;
    int FTipoImposto = 0;
    int FDetalhar = 0;
    int FOcultar = 0;
    int FCodigoEmpresa = -1;
    int FImposto = 0;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FCabecalhoImpresso = false;
    bool FQuebra = false;
    bool FDetalhaRetencao = false;
    // The month's subtitle has printed.
    bool FSubTituloMes = false;
    // The writer asked the run to stop.
    bool FParar = false;
};
