#pragma once
// The federal Simples statement: for each company of the run, the lines of
// the federal Simples that TnFisDPGerarSimplesFederal computes for a range of
// months of one year, as an annual grid (the months side by side, four to a
// band) or as monthly sheets (a month a page). A group whose first item has
// no value in the months printed is left out, up to the next title or the
// item 60.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nfederal.h"
#include "TnClientDataSet.h"
#include "TnImpressorBlocos.h"
#include "TnRelatorio.h"

class TfrFederalSimplesStatement : public TnRelatorio {
public:
    explicit TfrFederalSimplesStatement(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.19.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    void Imprimir() override;
    void AposCabecalho() override;
    void LerCompetencias();
    void ImprimirEmpresa();
    TnBloco Bloco();
    void ImprimirCabecalhoMeses();
    // At a title: whether its group is left out (its first item without a
    // value in the months printed).
    bool PularGrupoZerado();
    void ImprimirTitulo();
    int ImprimirItem();
    bool MostrarZeros();
    bool EhLinhaDestaque() const;
    bool Detalhado() const;
    std::string TextoItem() const;
    void Negrito(std::initializer_list<const char*> etiquetas, bool negrito);
    void LimparLinha(char prefixo);
    // The value column of the month (from 0 in the range).
    std::string ColunaMes(int mes) const;
    bool Ficha() const { return FImpFichaIndiv; }

    TnImpressorBlocos FBlocos{*Rep()};
    Nfederal::TnProvedor FProvedor{"TnFisDPGerarSimplesFederal"};
    TnClientDataSet* cdsDados = nullptr;
    TnClientDataSetPtr cdsCopia;  // to look ahead of the line printed

    int FIntervalo = 0;
    std::vector<std::string> FIntervaloDatas;
    bool FImpFichaIndiv = false;
    bool FDetalharItems = false;
    rtl::TDateTime FCompetIni = 0;
    rtl::TDateTime FCompetFim = 0;
    // Zeros show as 0,00 on the line printed last (carried on).
    bool FMostrarZeros = true;
    // The rows of a group left out, from its title to the next title, the
    // item 60 or the end.
    bool FPulando = false;
    // The title waiting for its first item.
    std::string FTitulo;
    double FValorTitulo = 0;
};
