#pragma once
// Back cover of a bound book, one per establishment: title, number, year or
// years, optionally the fiscal year, and the establishment's name and
// federal registration.
#include "TnrwListagem.h"

class TfrBookBackCover : public TnrwListagem {
public:
    using TnrwListagem::TnrwListagem;
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    void Iniciar() override;
    void ImprimirEstabelecimento() override;
};
