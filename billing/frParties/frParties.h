#pragma once
// frParties: the listing of the persons register over the host's main
// cursor. It chooses the persons of the kind asked, fills their state
// registration ("ISENTO" where it is zeros) and, in the complete layout,
// the formatted postal code and telephone; the bands print the columns.
#include <string>

#include "TnListagem.h"

class TField;

class TfrParties : public TnListagem {
public:
    using TnListagem::TnListagem;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    void ImprimirLinha() override;
    // Only the persons printed count.
    bool ContaNoProgresso() const override { return FImpressa; }

private:
    void PreencherInscrEstadual();
    bool Selecionada() const;

    int FTipoRel = 0;
    std::string FTipoPessoa;
    bool FPularLinha = false;
    bool FImpressa = false;
    TField *FTipoInscr = nullptr, *FProdutRural = nullptr, *FCep = nullptr, *FDdd = nullptr, *FFone = nullptr,
           *FInscrProd = nullptr, *FInscrEstad = nullptr;
};
