#pragma once
// The month-by-month ICMS statement: for each establishment and the months of
// a range within one year, the provider's statement lines (cdsDados) with a
// value column a month, four months to a printed line or one sheet a month
// (pFichaIndividual 1). A statement names its provider and adds its blocks.
#include <memory>
#include <string>

#include "TnDeclaracaoICMS.h"

class TnDeclaracaoMensal : public TnDeclaracaoRoteiroProprio {
public:
    using TnDeclaracaoRoteiroProprio::TnDeclaracaoRoteiroProprio;

protected:
    void LerParametros() override;
    std::unique_ptr<TnDMPowerParam> CriarProvedor() override;
    bool EscreverInscricaoEstadual() const override { return true; }
    void CarregarDM() override;
    void PegarDataSets() override;
    TnModoPeriodo ModoPeriodo() const override;
    int Fichas() const override;
    void ImprimirBlocos() override;
    void DepoisCabecalho() override;
    void DepoisEstabelecimento(bool haMais) override;

    // The provider of the current establishment: the run's.
    virtual TnDMPowerParam* Provedor() { return DM(); }
    // The period parameters of a provider, once after it is made.
    void ParametrosPeriodo(TnDMPowerParam& dm) const;
    // Whether what the establishment printed asks the next one onto a new
    // page: its month table had rows.
    virtual bool PaginaPropria() const;
    TnClientDataSet* Dados() const { return cdsDados; }
    // A bold heading line (band 12).
    void ImprimirTituloGrupo(const std::string& texto);
    // A blank line (band 12), left out at the foot of a page.
    void ImprimirLinhaEmBranco();

private:
    void LimparVariaveis();
    void ImprimirDescricao(const std::string& texto);
    TnMesesBloco MesesDaLinha(bool cabecalho) const;

    TnClientDataSet* cdsDados = nullptr;
    // The first month column of cdsDados (0: none found).
    int FIndexInicial = 0;
    // The month column of the sheet being printed, or printed last.
    int FColunaFicha = 0;
    rtl::TDateTime FCompetIni = 0, FCompetFim = 0;
    bool FFichaIndividual = false;
};
