#pragma once
// The register of services taken (book type 22): for each assessed ISS
// period the entry documents with their taxes other than ICMS, one line a
// CFOP and tax row, then the entries with ISS withheld, each list closed by
// its "Total Geral" line and, on request, the issuer's name and registration
// under each document; the period's observations once the establishment has
// printed a document.
#include <string>

#include "TnLivroServico.h"

class TfrServicesTakenBook : public TnLivroServico {
public:
    explicit TfrServicesTakenBook(TnrwReport* _ARep);
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    void NomesDoServico(TnrwNomesUsados& n) const override;
    bool ListaDadosPessoa() const override { return false; }
    bool UsaListagemFisco() const override { return false; }
    bool TemApuracaoISSQN() const override { return false; }
    int BandaObservacaoInteira() const override { return 12; }
    // The page header shows no day after the run's end.
    rtl::TDateTime FimNoCabecalho() const override;
    void LerParametros() override;
    void AntesEstabelecimento() override;
    void ImprimirConteudoPeriodo() override;
    void ImprimirCabecalhoColunas() override { RepPrintSection(9); }
    void CabecalhoObservacoes() override;
    void AntesDaLegenda() override { RepParam("pTipoMovimento", ""); }

private:
    // The entries of list 0 (every tax row but ICMS) or 1 (ISS withheld) of
    // the run's dates, filtered to the period.
    TnClientDataSet* CarregarEntradas(int lista);
    void IniciarObservacao();
    void ImprimirMovimento(int lista, TnClientDataSet* t);
    void Limpar();

    TnClientDataSetPtr curEntradas[2];
    // The list's cursor holds the current establishment's entries.
    bool FEntradasLidas[2] = {false, false};
    // A document line of the establishment has printed.
    bool FTemValor = false;
    bool FImprimirDadosEmitente = false;
};
