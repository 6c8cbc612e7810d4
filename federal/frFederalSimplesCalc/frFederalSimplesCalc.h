#pragma once
// The federal Simples calculation of a month: for each company of the run,
// as TnFisDPGerarSimplesFederal computes it from the start of the month's
// year, the revenue items of the month (each establishment's CFOP beneath
// its item, with the base-calculation rule configured for it when asked),
// the summary items, and a table of the months from January with the
// month's base, the rates, the tax, the year's bases, the service share and
// the credit carried to the next month.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nfederal.h"
#include "TnClientDataSet.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrFederalSimplesCalc : public TnRelatorio {
public:
    explicit TfrFederalSimplesCalc(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.9.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    // One month of the table.
    struct TTotalMes {
        std::string Mes;
        double BaseCalculoMes = 0, Aliquota15 = 0, Aliquota18 = 0, Aliquota23 = 0, Aliquota26 = 0, Aliquota31 = 0,
               Aliquota34 = 0, Aliquota39 = 0, Aliquota42 = 0, ValorImposto50 = 0, ValorImposto51 = 0,
               BaseCalculoAno = 0, BaseServicoAno = 0, PercFatServico = 0, CreditoProximoMes = 0;
    };

    void Imprimir() override;
    void AposCabecalho() override;
    void ImprimirEmpresa(int empresa);
    void CarregarRegras(int empresa);
    void ImprimirLinhaEmBranco();
    void ImprimirLista(int empresa);
    int ImprimirLinhaLista();
    void ImprimirRegra();
    void ImprimirItem(const std::string& seq, bool linhaEmBranco);
    void ImprimirQuadroMensal();
    void CarregarTotalMes(int codigo, int primeira);
    double Valor() const;

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnProvedor FProvedor{"TnFisDPGerarSimplesFederal"};
    bool FListaImpressa = false;
    bool FImprimirRegras = false;
    int FTipoCabecalho = 9;
    TnClientDataSetPtr curRegra;
    TnClientDataSet* cdsDados = nullptr;
    std::vector<TTotalMes> FTotalMes;
    int ixSeq = -1, ixDescricao = -1, ixValor = -1, ixCodigoEstab = -1;
    int ixCodigoCFOP = -1, ixRegraBaseCalculo = -1;
    rtl::TDateTime FDataIniAno = 0;
    rtl::TDateTime FDataFinal = 0;
};
