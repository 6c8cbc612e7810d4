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
    void LerOpcoes() override;
    // The competence months go to the provider once; pDataInicial not at all.
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::Nenhuma; }
    void PrepararProvedor(TnDMPowerParam& dm) override { ParametrosPeriodo(dm); }
    bool EscreverInscricaoEstadual() const override { return true; }
    // The month table, then the statement's own datasets.
    void PegarDataSets() final;
    virtual void PegarProprios() {}
    TnModoPeriodo ModoPeriodo() const override;
    int Fichas() const override;
    void ImprimirBlocos() override;
    void DepoisCabecalho() override;
    void DepoisEstabelecimento(bool haMais) override;

    // The period parameters of a provider, once after it is made.
    void ParametrosPeriodo(TnDMPowerParam& dm) const;
    // Whether what the establishment printed asks the next one onto a new
    // page: its month table, or the statement's own datasets, had rows.
    bool PaginaPropria() const;
    virtual bool PropriosComLinhas() const { return false; }
    TnClientDataSet* Dados() const { return cdsDados; }
    // A bold heading line (band 12).
    void ImprimirTituloGrupo(const std::string& texto);
    // A blank line (band 12), left out at the foot of a page.
    void ImprimirLinhaEmBranco();

private:
    void LimparVariaveis();
    void PrimeiraColunaMes();
    // One past the last month column.
    int FimColunasMes() const;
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
