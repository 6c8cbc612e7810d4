#pragma once
// TnRelatorioProduto: the run of the by-product totals that list a company
// at a time from their own loads (a new totals-by-product report takes it
// for that run). It answers the by-product form events (the report gives
// its differences), prints the report's page header after band 1, lists
// each company of the establishments cursor once (however many of its
// establishments the cursor holds), and keeps the look-ups of
// TnConsultasProduto, the indentation of the levels and the blank line. A
// listing walks its rows with the listing engine (Percorrer, or
// PercorrerListadas where it leaves some rows out) and declares its groups
// and summed columns on it.
//
// The run: nothing when the cursor is empty; otherwise Iniciar, then
// ListarEmpresa for each company; what the report gave to Passada() (in its
// constructor) and the look-ups go at its end, also when it fails.
#include <functional>
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnEscopoPassada.h"
#include "TnFormProduto.h"
#include "TnTotalizador.h"
#include "TnrwBaseDll.h"

class TnRelatorioProduto : public TnrwBaseDll {
public:
    explicit TnRelatorioProduto(TnrwReport* _ARep);

    void DepoisConfigurar(rtl::TWinControl* _AParent) final;
    void ImprimirInterno() final;

protected:
    // The report's differences in the form events.
    virtual TnFormProduto::TDiferencas DiferencasDoForm() const = 0;
    // Parameters, their checks, the layout and the page header.
    virtual void Iniciar() = 0;
    // The page header printed after band 1 (none yet: nullptr).
    virtual TnCabecalhoRelatorio* Cabecalho() const = 0;
    // A company's listing, the cursor on its first row.
    virtual void ListarEmpresa(int codigoEmpresa) = 0;
    // The run's scope: what the report makes for the run it gives here.
    TnEscopoPassada& Passada() { return FPassada; }

    // ---- Steps for the hooks.
    // Walks the engine's rows from the first: for each, what comes before
    // its groups (antes: a line that is no group of theirs), the groups that
    // open, the row (linha), the groups that close with it still current.
    void Percorrer(TnTotalizador& totais, TnClientDataSet& linhas, const std::function<void()>& linha,
                   const std::function<void()>& antes = {});
    // Walks only the rows the report lists (listar): a row left out neither
    // opens nor closes a group. At a listed row the groups it does not
    // continue close (their footers with it current), those it opens open,
    // its values are summed and the row (linha) prints; all close at the end.
    void PercorrerListadas(TnTotalizador& totais, TnClientDataSet& linhas, const std::function<bool()>& listar,
                           const std::function<void()>& linha);
    // Whether the establishment parameter chooses more than one branch (the
    // branch lines and the indentation depend on it).
    bool MultiplaSelecaoFilial() const { return FMultiplaSelecaoFilial; }
    void SetMultiplaSelecaoFilial(bool multipla) { FMultiplaSelecaoFilial = multipla; }
    // Left of a level's caption: 30, then 18 a level (one level less
    // without branches from the second on).
    int RetornaTabulacao(int nivel) const;
    // An empty line of band 10, when it fits.
    void LinhaEmBranco();

    // ---- The look-ups (TnConsultasProduto), for the company in hand.
    void CarregarFiliais(int codigoEmpresa);
    std::string DescricaoFilial(int codigoEstab) const;
    bool UsaReferenciaProduto(int codigoEmpresa);
    void CarregarCFOP(int codigoEmpresa, const std::string& codigoEstab);
    std::string DescricaoCFOP(int codigoEstab, int codigoCFOP) const;
    void CarregarTabelaSped();
    std::string DescricaoTabelaSped(const std::string& codigo) const;

private:
    void DoAfterSection(rtl::TObject* Sender, int Section);

    TnEscopoPassada FPassada;
    TnClientDataSetPtr cdsCFOP, cdsTabelaSped, curFilial, cdsUsarReferencia;
    bool FMultiplaSelecaoFilial = false;
    std::unique_ptr<TnFormProduto> FForm;
};
