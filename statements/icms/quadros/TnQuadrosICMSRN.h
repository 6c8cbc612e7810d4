#pragma once
// The RN quadros of the provider TnFisDPGerarICMSRN that the RN statement and
// the closing map both print: the assessment of the balances and the ICMS
// to pay, two description/value lists of which every row prints.
#include <functional>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSRN {
public:
    enum class TQuadro { Apuracao, ICMS };
    struct TDados {
        TnClientDataSet *Apuracao = nullptr, *ICMS = nullptr;
    };
    // The datasets by their component names: buscar(name, member) fills each.
    static void Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar);

    // TipoReg 1 a total of the list.
    struct TLinha {
        explicit TLinha(TnClientDataSet* ds);
        TField *Descr, *Valor, *TipoReg;
        bool Total() const;
    };

    TnQuadrosICMSRN(TnImpressorBlocos& blocos, const TDados& dados) : FBlocos(blocos), FDados(dados) {}

    void Imprimir(TQuadro q, TnFormaQuadro<TLinha> f) const {
        ImprimirQuadroEstadual(FBlocos, q == TQuadro::Apuracao ? FDados.Apuracao : FDados.ICMS, std::move(f));
    }

private:
    TnImpressorBlocos& FBlocos;
    TDados FDados;
};
