#pragma once
// TnListagem: the run of a listing (totals, statements' sheets, checks,
// register listings): a new report that walks rows, groups and sums them
// takes it for the walk, and declares its groups and summed columns on the
// walk's listing engine (TnTotalizador, DefinirTotais). The rows of the host's main cursor, which the host fills from
// the definition's SQL, or those of a query of the report's own (its values
// bound to markers, never written into the text), or a table the report fills
// itself. It walks them once for the run, or once for each row of the main
// cursor (one establishment or company at a time) with a new engine each
// walk. A cursor row may take several walks (MaisUmaPassagem: one for each
// run of a provider), and an engine over the cursor itself
// (DefinirTotaisDoCursor) sums what several walks print: its groups open at
// a cursor row before its walks and close after the move to the next one.
//
// The run: ConferirAntesDoCursor; then nothing at all when the main cursor is empty; otherwise Iniciar,
// the walks, Finalizar; Liberar runs after it also when it fails. One walk:
// IniciarPassagem, Linhas, DefinirQuebras and DefinirTotais (the engine's
// groups and sums, the rows' order), then for each row AntesDaLinha, the groups that
// open (ImprimirCabecalho), ImprimirLinha, the groups that close
// (ImprimirTotal), the move to the next row and DepoisDaLinha; FimDaPassagem
// after the last row, also when there were none. The query and the engine of
// a walk go at its end. Progress goes after each row of a walk made once for
// the run (out of its rows), or after each walk of a main-cursor row (out of
// the cursor's rows), as far as ContaNoProgresso says that it counts; the
// writer asking to stop ends the run there. Where each company has pages of
// its own, the page ends before the walk of a cursor row of another company
// than the walk before it, or, walking the main cursor itself, at the move
// to a row of another company. A group level the report declares to go on
// (TnTotalizador::Continuar) goes on from the walk before: its first group
// of a walk prints no header when it has the key the last group had.
//
// What the report makes for a run it gives once to Passada() (in its
// constructor): it goes after Liberar, also when the run fails, and what a
// run before left goes before the next one starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnEscopoPassada.h"
#include "TnQuebra.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"
#include "Variant.h"

class TnListagem : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    void ImprimirInterno() final;

protected:
    // The checks of parameters that hold whatever the main cursor holds (an
    // empty cursor included): before anything else of the run.
    virtual void ConferirAntesDoCursor() {}
    // Parameters, their checks, the page header and the writer's events,
    // once the main cursor is known to hold rows.
    virtual void Iniciar() {}
    // Whether the run needs rows in the main cursor: a listing whose
    // companies and rows all come from its own parameters and queries runs
    // whatever the cursor holds.
    virtual bool LeCursorPrincipal() const { return true; }
    // One walk for each row of the main cursor (that row current) rather
    // than one for the run.
    virtual bool UmaPassagemPorLinha() const { return false; }
    // Each company starts on a page of its own, under its own page header:
    // one walk a cursor row, before the walk of a row of another company; a
    // walk over the main cursor itself, after the move to a row of another
    // company (the groups the move closed printed).
    virtual bool PaginaPorEmpresa() const { return false; }
    // With PaginaPorEmpresa: each company's pages numbered from 1.
    virtual bool NumeracaoPorEmpresa() const { return false; }
    // One walk a cursor row: only the first row of each company is walked
    // (a listing of the company's own rows, however many of its
    // establishments the run chose); the others count in the progress.
    virtual bool UmaPassagemPorEmpresa() const { return false; }
    // One walk a cursor row: the row current, before its walks.
    virtual void AntesDasPassagens() {}
    // One walk a cursor row: whether the row takes one more walk after the
    // ones it had (feitas); one by default.
    virtual bool MaisUmaPassagem(int feitas) { return feitas == 0; }
    // One walk a cursor row: after the row's walks, the row still current
    // (what closes the row over all its walks).
    virtual void DepoisDasPassagens() {}
    // One walk a cursor row: the groups and summed columns of an engine over
    // the cursor (a company's total over its establishments' walks). Its
    // footers print after the move to the next cursor row (the end reached
    // after the last), that row current.
    virtual void DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) {}
    // Before a walk's rows are fetched (the page header's company, a
    // provider's run).
    virtual void IniciarPassagem() {}
    // The rows of a walk: the main cursor, unless the report gives its own
    // (Consultar, or a table it made).
    virtual TnClientDataSet* Linhas() { return CursorPrincipal(); }
    // The engine's totalizers, breaks and page-break fields, on the fields
    // of the walk's rows, and the rows' order.
    virtual void DefinirQuebras(TnQuebra& quebra, TnClientDataSet& linhas) {}
    // The engine's groups (with their header and footer hooks) and summed
    // columns, on the walk's rows.
    virtual void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {}
    // The first row current, before anything of it.
    virtual void AntesDaPrimeiraLinha() {}
    // A row current, before the engine opens its groups.
    virtual void AntesDaLinha() {}
    virtual void ImprimirLinha() = 0;
    // After the move: the next row current, or the end reached (the last
    // row still answers its values).
    virtual void DepoisDaLinha() {}
    // A group opens: the text of its break's description.
    virtual void ImprimirCabecalho(const std::string& texto) {}
    // A group closes, its last row still current: the caption of its break,
    // whether the break ends the page, its sums by totalizer.
    virtual void ImprimirTotal(const std::string& legenda, bool fimDePagina, const TnDoubleArray& totais) {}
    virtual void FimDaPassagem() {}
    // Whether the row just walked (or, one walk a cursor row, the walk just
    // made) counts in the progress.
    virtual bool ContaNoProgresso() const { return true; }
    // After the last walk (not after a stop asked through the progress).
    virtual void Finalizar() {}
    // What the report made goes, also when the run fails.
    virtual void Liberar() {}

    // ---- Steps for the hooks.
    TnClientDataSet* CursorPrincipal() const { return CdsEstab(); }
    // Runs a query of the report's own: one value per distinct marker, in
    // order of first appearance. Its rows belong to the walk in course and go
    // at its end (to the run, outside a walk).
    TnClientDataSet* Consultar(const std::string& sql, const rtl::TVariantArray& valores);
    // The engine of the walk in course (nullptr outside a walk).
    TnTotalizador* Totais() const { return FTotais.get(); }
    // The engine over the cursor (nullptr outside a run of one walk a row).
    TnTotalizador* TotaisDoCursor() const { return FTotaisDoCursor.get(); }
    TnQuebra* Quebra() const { return FTotais ? &FTotais->Quebra() : nullptr; }
    // The rows of another table that belong to the current row: a range on
    // the leading fields of that table's index from the key, each of its
    // rows current in turn for the step, antes (a heading printed only over
    // rows) before the first of them; the range goes after, also when a
    // step fails. The rows walked.
    static int PercorrerFaixa(TnClientDataSet& tabela, const rtl::TVariantArray& chave,
                              const std::function<void()>& passo, const std::function<void()>& antes = {});
    // The same walk with the range left on: a walk over a large table key
    // after key, each range taking the place of the one before (cancelling
    // each would set the whole table out again every time). The rows walked.
    static int PercorrerNaFaixa(TnClientDataSet& tabela, const rtl::TVariantArray& chave,
                                const std::function<void()>& passo);
    // The rows of the walk in course (nullptr outside a walk).
    TnClientDataSet* LinhasDaPassagem() const { return FLinhas; }
    // Where each company has pages or a walk of its own: whether the walk in
    // course is the first of its company (the cursor row before it of
    // another one).
    bool EmpresaNova() const { return FEmpresaNova; }
    // The run's scope.
    TnEscopoPassada& Passada() { return FPassada; }
    // A blank line: the variable emptied and the band printed only when it
    // still fits on the page.
    void LinhaEmBranco(int banda, const std::string& variavel);

private:
    // One walk; false when the writer asked the run to stop.
    bool Passagem();
    bool Progresso(int total);
    // The page ends before a company's pages (and their numbers start again).
    void NovaPaginaDeEmpresa();
    TnEscopoPassada FPassada;
    std::vector<TnClientDataSetPtr> FConsultasDoRun, FConsultasDaPassagem;
    bool FEmPassagem = false;
    std::unique_ptr<TnTotalizador> FTotais, FTotaisDoCursor;
    TnClientDataSet* FLinhas = nullptr;
    int FProgresso = 0;
    bool FEmpresaNova = false;
    // The keys the last walk's engine hands on to the next (TnTotalizador::Continuar).
    std::vector<rtl::Variant> FContinuacao;
};
