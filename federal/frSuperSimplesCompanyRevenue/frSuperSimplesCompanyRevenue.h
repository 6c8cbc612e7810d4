#pragma once
// The Super Simples revenue by company of a base year: each company's
// revenue by annex (I to V), the total billed, the internal and external
// limits and whether the federal limit and the state sublimit were exceeded,
// the provider TnFisDPDemoFatEmpresaSSimplesFederal's rows laid out as they
// come, a band between two companies.
#include <string>

#include "Nfederal.h"
#include "TnListagem.h"

class TfrSuperSimplesCompanyRevenue : public TnListagem {
public:
    using TnListagem::TnListagem;

    std::string Versao() override { return "[versao: 1.1.39.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;

private:
    Nfederal::TnProvedor FDMFaturamento{"TnFisDPDemoFatEmpresaSSimplesFederal"};
};
