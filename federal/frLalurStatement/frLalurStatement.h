#pragma once
// The LALUR statement: for each company of the run, month by month, the
// LALUR/DIPJ fichas of the real profit from the provider TnFisDPGerarLADIPJ
// (the IRPJ fichas 04A to 12A, the CSLL fichas 16 and 17, or both), each
// month on a page of its own; under the quarterly regime of the company's
// LALUR option only the quarter-end months print.
#include <memory>
#include <string>

#include "Nfederal.h"
#include "Nutillalur_u.h"
#include "TnClientDataSet.h"
#include "TnFichasLALUR.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrLalurStatement : public TnRelatorio {
public:
    explicit TfrLalurStatement(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.37.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void AposCabecalho() override;
    void CriarCdsPeriodo();
    void ImprimirEmpresa();
    void ListarFichas();
    void LimparParametros();
    Nfederal::TnConfigLALUR Config();

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnImpressorFichasLALUR FFichas;

    int FCodigoEmpresa = 0;
    int FOcultar = 0;
    int FDetalhar = 0;
    int FTipoImposto = 0;
    bool FOcultarRural = false;
    bool FEhTrimestral = false;
    // A month has begun or a page header has just printed: the next ficha
    // starts without its spacing band.
    bool FImpCabecalho = false;
    rtl::TDateTime FDataOpcao = 0;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    rtl::TDateTime FCompetInicial = 0, FCompetFinal = 0;
    TnClientDataSetPtr cdsPeriodo;
    Nfederal::TnProvedor FDMLalur{"TnFisDPGerarLADIPJ"};
    std::unique_ptr<TnUtilLALUR> FUtilLA;
    // The writer asked the run to stop.
    bool FParar = false;
};
