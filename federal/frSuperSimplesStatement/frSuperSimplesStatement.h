#pragma once
// The Super Simples statement: for each company of the run, each month of
// its closed Super Simples periods (tax type 33) with the gross revenue and
// the payroll of the twelve months before it, then the lines of the month's
// calculation (base, tax, rate) from the provider
// TnFisDPGerarSSimplesFederal, run once a company; the twelve months are
// carried forward a month at a time in the provider's own table.
#include <string>

#include "Nfederal.h"
#include "TnClientDataSet.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrSuperSimplesStatement : public TnRelatorio {
public:
    explicit TfrSuperSimplesStatement(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.27.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void AposCabecalho() override;
    void ImprimirEmpresa();
    void BuscarPeriodoApurado(int tipoImposto);
    void ImprimirMeses(rtl::TDateTime mes, rtl::TDateTime ultimo);
    void ImprimirMesesAnteriores();
    void ImprimirLinhas(const std::string& prefixo);
    void RolarMesesAnteriores(const std::string& prefixo);

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnProvedor FDMSuperSimples{"TnFisDPGerarSSimplesFederal"};
    // The provider's tables of the company being printed (not owned).
    TnClientDataSet* cdsMesesAnteriores = nullptr;
    TnClientDataSet* cdsDados = nullptr;
    TnClientDataSetPtr cdsPeriodoApurado;
    TnClientDataSetPtr FSocio;
    bool FImpFichaIndiv = false;
    bool FDetalharItems = false;
    bool FTemPeriodoAp = false;
    rtl::TDateTime FCompetIni = 0, FCompetFim = 0;
    int FCodigoEmpresa = 0;
    // The month's gross revenue and payroll, read from its lines.
    double FReceitaMes = 0, FFolhaMes = 0;
    bool FParar = false;
};
