#pragma once
// The employer contribution statement: for each company of the run, each
// period assessed for the tax type asked (pTipoImposto) on a page of its
// own, the contribution on revenue by operation (revenue, base, tax, the
// other values and the additions), the proceedings that suspend it and,
// from August 2012, the percentages of revenue and the balances, from the
// provider TnFisDPGerarContPatronal run once a company for the whole range.
#include <memory>
#include <string>

#include "Nfederal.h"
#include "TnClientDataSet.h"
#include "TnContribuicaoPatronal.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrEmployerContribution : public TnRelatorio {
public:
    explicit TfrEmployerContribution(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void CriarCdsPeriodo();
    void CriarDMContribPatronal();
    void ImprimirPeriodo();
    void LimparParametros();
    void ImprimirLinhaEmBranco();
    void ListarContribPatronal();
    void ListarProcessos();
    void ListarPercentuais();
    void ListarSaldos();
    // A block after the contribution: its title
    // after a blank line and its column heads, on the page only together
    // with its first line.
    void ImprimirBloco(TnBloco& b, const std::string& titulo, int bandaColunas, int bandaLinha);
    // The month column of the period being printed.
    std::string Coluna(const std::string& base) const;
    Nfederal::TnConfigContPatronal Config();

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnContribuicaoPatronal FContribuicao;
    std::unique_ptr<Nfederal::TnProvedor> FDMContribPatronal;
    int FDetalhar = 0;
    int FOcultar = 0;
    int FCodigoEmpresa = 0;
    int FTipoImposto = 0;
    std::string FCampoOutras;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    rtl::TDateTime FCompetInicial = 0, FCompetFinal = 0;
    TnClientDataSetPtr cdsPeriodo;
    // The provider's tables.
    TnClientDataSet* cdsContribPatronal = nullptr;
    TnClientDataSet* cdsSaldos = nullptr;
    TnClientDataSet* cdsPercentuais = nullptr;
    TnClientDataSet* cdsProcessos = nullptr;
    // The contribution table's head of the period (EFD-Reinf or not).
    int FBandaColunas = 0;
};
