#pragma once
// The list of issuers, annex 1 of the register of entries (book type 1):
// every person that issued an entry document of the establishment in the
// range, with code, name, state and registrations, numbered as the annex's
// sheets in one pass and without terms.
#include <string>
#include <vector>

#include "TnLivro.h"

class TfrIssuerList : public TnLivro {
public:
    explicit TfrIssuerList(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.4.0]"; }

protected:
    bool TemTermos() const override { return false; }
    int LivroAnexo() const override { return 1; }
    bool NumeraPaginaDoEscritor() const override { return false; }
    bool ConfirmaNaNuvem() const override { return true; }
    bool LegendaEmBrancoDestacada() const override { return false; }
    std::string TextoConfirmacao() const override;
    std::string TextoCancelamento() const override { return "Processo cancelado pelo usuário."; }
    // Only an establishment that listed someone is warned of its numbering.
    bool AvisaNumeracao() const override { return FTeveEmitentes; }
    void NomesDoLivro(TnrwNomesUsados& n) const override;
    // One period, the run's range as asked: the list is not cut to the activity.
    std::vector<TnPeriodoLivro> Periodos() override { return {{DataInicial(), DataFinal()}}; }
    TnPeriodoLivro LimitarPeriodo(const TnPeriodoLivro& p) const override { return p; }
    void AntesEstabelecimento() override;
    void ImprimirPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void ImprimirPeriodoSemMovimentacao(bool branco) override;

private:
    bool Grafico() const { return ModeloImpressao() == 1; }
    void LerEmitentes();
    void EscreverEmitente();
    // Graphic layout: the table closes and the page ends before a row that
    // would leave no room for the closing band.
    void QuebrarAntesDoEmitente();

    TnClientDataSetPtr curLctoPessoa;
    TField* fldPes_CodigoPessoa = nullptr;
    TField* fldPes_NomePessoa = nullptr;
    TField* fldPes_SiglaEstado = nullptr;
    TField* fldPes_InscrFederal = nullptr;
    TField* fldPes_InscrEstad = nullptr;
    TField* fldPes_TipoInscr = nullptr;
    TField* fldPes_InscrProd = nullptr;
    TField* fldPes_ProdutRural = nullptr;
    bool FTeveEmitentes = false;
};
