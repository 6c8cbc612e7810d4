#pragma once
// The LALUR accounting rules: for every company of the run, the rules it gave
// the operation codes of the LALUR and DIPJ fichas (LALURREGRACTB), ficha by
// ficha in the order of the tax layout version, each operation with its
// order number, description, kind of amount and rule. One walk a company
// over a query of its own; a ficha's title prints where the ficha changes
// through the whole run, so a company that starts on the ficha the one
// before ended on goes on under that title.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnListagem.h"

class TfrLalurAccountingRules : public TnListagem {
public:
    explicit TfrLalurAccountingRules(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.37.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    bool UmaPassagemPorEmpresa() const override { return true; }
    TnClientDataSet* Linhas() override;
    void AntesDaPrimeiraLinha() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void Liberar() override;

private:
    void ImprimirTituloFicha(int ficha);
    void LimparColunas();
    // The ficha of the current operation, by its classification.
    int Ficha() const;

    // A page header or a company has just printed: the next ficha title goes
    // without its spacing band.
    bool FImpCabecalho = false;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    rtl::TDateTime FAnoCalendario = 0;
    std::string FVersaoValidador;
    std::string FSql;
    rtl::TVariantArray FValores;  // the markers after the company, the version and its date
    TnClientDataSetPtr cdsRegras;
};
