#pragma once
// TnListagemFiliais: a company's listing walked establishment by
// establishment, on the listing base, for any listing: the page header
// object on every page and, when the run chose several establishments
// (pCodigoEstab blank, 0, a list or an interval), the "Filial:" heading of
// each.
#include <functional>
#include <memory>
#include <string>

#include "TnCabecalhoRelatorio.h"
#include "TnListagem.h"

class TnListagemFiliais : public TnListagem {
public:
    explicit TnListagemFiliais(TnrwReport* _ARep);
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    // Whether a selection of establishments is other than one single
    // non-zero code.
    static bool MultiplaSelecao(const std::string& codigoEstab);
    // The rule read from pCodigoEstab (set by LerSelecaoFilial).
    bool MultiplaSelecaoFilial() const { return FMultiplaSelecaoFilial; }
    void LerSelecaoFilial();
    // The page header object with the establishments of pCodigoEstab
    // (trimmed), its after-section handler hooked for the run.
    void CriarCabecalho(TnOpcoesCabecalho opcoes);
    // The after-section handler hooked for the run without a page header
    // object (a model whose pages the report heads itself).
    void LigarPaginas();
    TnCabecalhoRelatorio* Cabecalho() const { return FCabecalho.get(); }
    // On each page header: the page header object's by default.
    virtual void CabecalhoDaPagina(rtl::TObject* Sender);
    // The establishment heading of the cursor's current row, only with
    // several establishments: "Filial: " and the establishment's text in the
    // variable, the band, then a blank line (the band with the variable
    // emptied, when it fits; linhaEmBranco in its place when given).
    bool ImprimirFilial(TnClientDataSet& estab, int banda, const std::string& variavel,
                        const std::function<void()>& linhaEmBranco = {});
    // What the report made goes, also when the run fails.
    virtual void LiberarListagem() {}

private:
    void Liberar() final;
    bool FMultiplaSelecaoFilial = false;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
};
