#pragma once
// The ISSQN assessment statement: for each establishment whose company has
// an assessed ISS period in the months asked (one calendar year), the lines
// of the host's ISSQN provider with a value a month, four months to a
// printed line or one sheet a month; each establishment on pages of its own,
// numbered from 1.
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDeclaracaoICMS.h"

// A month column of the provider's result: its field and its heading.
struct TColunaPeriodo {
    std::string ACampo;
    std::string ADisplay;
};

class TfrIssqnStatement : public TnDeclaracaoRoteiroProprio {
public:
    explicit TfrIssqnStatement(TnrwReport* _ARep);
    std::string Versao() override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarISSQN"; }
    // The dates are checked even when no establishment was chosen.
    bool TestarCursorVazio() const override { return false; }
    void LerOpcoes() override;
    TArgsCabecalho ArgumentosCabecalho() const override;
    bool CabecalhoDoEstabelecimento() const override { return true; }
    // The competence months come from the assessed periods, establishment
    // by establishment.
    TnDataProvedor DataProvedor() const override { return TnDataProvedor::Nenhuma; }
    void PrepararProvedor(TnDMPowerParam& dm) override;
    bool ProvedorPrimeiro() const override { return true; }
    void AntesProvedor() override;
    // Without an assessed period the provider does not run.
    TnDMPowerParam* Provedor() override { return FTemPeriodoAp ? DM() : nullptr; }
    void MaisParametros() override;
    bool ImprimeEstabelecimento() override;
    void PegarDataSets() override;
    void AntesEstabelecimento(int anterior) override;
    TnModoPeriodo ModoPeriodo() const override;
    int Fichas() const override { return static_cast<int>(FPeriodos.size()); }
    void ImprimirBlocos() override;
    // The column headers under every page header.
    void DepoisCabecalho() override;

private:
    void BuscarPeriodoApurado(int tipoImposto);
    // SEQ "." DESCRICAO, five blanks before it below the first level; a
    // group title (no SEQ) its description alone.
    std::string TextoLinha() const;
    bool Titulo() const { return fldSeq->AsString().empty(); }
    std::string TextoPeriodo() const;
    // The month columns of a line (values) or of the column headers.
    TnMesesBloco Meses(bool cabecalho) const;

    bool FImpFichaIndiv = false;
    bool FTemPeriodoAp = false;
    bool FDetalhar = false;
    bool FImpressaoIndividual = false;
    // An establishment printed in this run: the next one starts a page.
    bool FImpresso = false;
    TnClientDataSetPtr cdsPeriodoApurado;
    std::vector<TColunaPeriodo> FPeriodos;
    TnClientDataSet* cdsDados = nullptr;  // the provider's
    TField* fldSeq = nullptr;
    TField* fldDescricao = nullptr;
    TField* fldTipo = nullptr;
};
