#pragma once
// The ICMS assessment book of PB, RN and CE: the book of the states'
// providers with its own CFOP blocks (one line a provider row, the
// description and account from the establishment's CFOP register, bold
// totals without a blank band after them), the page without movement in its
// graphic form on band 13, and no tax-substitution or DIFAL/FCP quadros. A
// state's book gives its provider's fields, its period steps and the headers
// repeated on a new page.
#include <array>
#include <string>
#include <vector>

#include "TnLivroApuracaoICMS5.h"

// What a state's book of PB, RN or CE sets.
struct TnPerfilICMSNE {
    // The kinds of row neither printed nor summed.
    std::vector<int> TiposPulados;
    // The exits' tax field in place of the entries' (CamposValores[2]).
    std::string CampoImpostoSaidas;
};

class TnLivroApuracaoICMSNE : public TnLivroApuracaoICMS5 {
public:
    explicit TnLivroApuracaoICMSNE(TnrwReport* _ARep);

protected:
    // ---- the variations of one book ----
    // The provider's field of a row's kind.
    virtual std::string CampoTipoReg() const { return "TIPOREG"; }
    // The page without movement: band 8 before its text band (false: the
    // page's header brings it), and the header repeated under it.
    virtual bool SemMovimentoComBanda8() const { return true; }
    virtual int TipoCabecalhoSemMovimento() const { return 0; }
    // The titles of the blocks with pImprimirMovimento 1.
    virtual std::string TituloEntradas() const { return "Entradas"; }
    virtual std::string TituloSaidas() const { return "Saídas"; }
    // The header repeated from the start of a pass.
    virtual int TipoCabecalhoInicial() const { return 1; }

    bool ComQuadrosSTEDifal() const override { return false; }
    bool SemMovimentoGrafico() const override { return true; }
    void NomesDaGeracao(TnrwNomesUsados& n) const override;
    void InicioPassada5() final;
    // The state's datasets once its provider ran.
    void DepoisDoPeriodo() final;
    void ImprimirPeriodo() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;
    // The kinds of row the profile skips.
    bool PularLinhaCFOP(TnClientDataSet* cds) override;

    // ---- the state's steps ----
    // The period's steps after its opening term.
    virtual void ImprimirPeriodoNE() = 0;
    // The exits' header when entries and exits share the pages.
    virtual void CabecalhoSaidas();
    // After a CFOP block (default: nothing).
    virtual void FimBloco(bool /*entradas*/) {}
    // The headers of a new page: 1 the CFOP columns, 5 a quadro's title, 6
    // the state debits' columns.
    void RepetirCabecalho(int tipo) override;

    // ---- what the states' steps use ----
    // The CFOP block of the entries or of the exits.
    void ImprimirBloco(bool entradas);
    // The page without movement of PB and CE: one or two pages when both
    // blocks are empty, then the joined title for pImprimirMovimento 2.
    void PaginasSemMovimento();
    void ImprimirSemMovimentoNE(const std::string& titulo);
    // A quadro's title with the column header, the header then repeated.
    void ImprimirCabecalhoResumo(const std::string& titulo, int tipoDepois);
    // The state debits of RN and CE.
    void ImprimirDebitosEstaduais(TnClientDataSet* cds);
    // The dataset has a row with a VALOR other than 0.
    static bool TemValor(TnClientDataSet* cds);
    // Bold or plain quadro labels.
    void NegritoResumo(bool negrito);
    // The dataset of the provider's component name.
    TnClientDataSet* Tabela(const std::string& nome) const;
    // The fit of the band pairs (band, times ...).
    bool Cabe(const std::vector<int>& pares) const;

    // Filled in by the constructors; read-only once the book runs.
    TnPerfilICMSNE& PerfilNE() { return FPerfilNE; }
    const TnPerfilICMSNE& PerfilNE() const { return FPerfilNE; }

private:
    TnPerfilICMSNE FPerfilNE;
};
