#pragma once
// The ICMS tax substitution of each establishment state by state, for a range
// of months of one year: each state's lines on pages of their own, the months
// as columns, four values to a printed line.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TnDeclaracaoICMS.h"

class TfrIcmsTaxSubstitution : public TnDeclaracaoRoteiroProprio {
public:
    explicit TfrIcmsTaxSubstitution(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.20.0]"; }
    void ImprimirSubstituicaoTributaria();
    void ImprimeCabecalho();
    void CriarCurEstado();

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarSubTribut"; }
    void LerOpcoes() override;
    TArgsCabecalho ArgumentosCabecalho() const override;
    bool CabecalhoDoEstabelecimento() const override { return true; }
    // The competence months go to the provider once, as dates.
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::UmaVez; }
    void PrepararProvedor(TnDMPowerParam& dm) override;
    void PegarDataSets() override;
    TnModoPeriodo ModoPeriodo() const override { return TnModoPeriodo::MesesEmColunas; }
    void ImprimirBlocos() override { ImprimirSubstituicaoTributaria(); }
    void DepoisCabecalho() override;
    // The month columns, which the page header reads, go with the run.
    void LiberarProprios() override;

private:
    bool PularRegistro() const;
    // The months of the current table on a line: the description in R1 (C1),
    // the values from R2 (C2) on.
    TnMesesBloco MesesDaLinha(bool cabecalho) const;

    // (field name, caption) of the month columns, in column order, and their
    // positions.
    std::vector<std::pair<std::string, std::string>> FPeriodos;
    std::vector<int> FColunasPeriodos;
    rtl::TDateTime FCompetIni = 0, FCompetFim = 0;
    int ixEST_NomeEstado = -1;
    TnClientDataSetPtr curEstado;
    TnClientDataSet* cdsSubstTrib = nullptr;
};
