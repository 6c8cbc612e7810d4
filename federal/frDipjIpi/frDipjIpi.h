#pragma once
// The DIPJ IPI statement: the fichas 19 to 26 of a company and establishment
// over a range, as the provider TnFisDPGerarDIPJIPI computes them, printed
// one after the other, each a head, a line a row and a closing band. The
// layout alone gives the page's head.
#include <string>

#include "TnRelatorio.h"

class TfrDipjIpi : public TnRelatorio {
public:
    using TnRelatorio::TnRelatorio;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

private:
    // One provider run, then the eight fichas; everything the run makes is
    // its own and goes at its end, also when it fails.
    void Imprimir() override;
};
