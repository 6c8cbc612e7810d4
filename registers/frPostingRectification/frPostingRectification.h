#pragma once
// The rectification letters: one letter a fiscal document of the host's
// main cursor (one row an irregularity of the document, the rows of one
// document together, entries or exits as pOrigem says), each on a page of
// its own: the document, whose it is, the addressee's registration, and its
// irregularities. A letter is a group of the walk keyed on the company and
// the document's key; its header prints the letter's head, each row one
// irregularity, its footer the closing part and the page end.
#include <string>

#include "TnListagem.h"

class TField;

class TfrPostingRectification : public TnListagem {
public:
    using TnListagem::TnListagem;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    // The movement of pOrigem and the ours/yours boxes.
    void VerificaEntradaouSaida();
    // The blank line under the letter's head, when it still fits.
    void linhaBranco();

protected:
    void Iniciar() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    bool ContaNoProgresso() const override { return false; }

private:
    bool Entradas() const { return FOrigem == "A"; }
    // The letter's head, its first row current.
    void AbrirCarta();
    // The closing part, and the page ends after it.
    void FecharCarta();
    void ConferirCadastro();

    std::string FOrigem;
    TField *FCodigoIrregularidade = nullptr, *FIrregularidade = nullptr, *FNumeroNF = nullptr, *FSerieNF = nullptr,
           *FDataLcto = nullptr, *FEspecieNF = nullptr, *FCodigoEmpresa = nullptr, *FInscrFederal = nullptr,
           *FTipoInscr = nullptr, *FChave = nullptr;
};
