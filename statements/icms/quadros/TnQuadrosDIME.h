#pragma once
// The SC quadros of the provider TnFisDPGerarDIME that the DIME statement and
// the closing map both print: the quadros of sequence, description and value
// (the map those of the regime, 4 to 10) and quadro 12, the payments of the
// tax and of the specific debits.
#include <functional>
#include <string>

#include "TnQuadroEstadual.h"

class TnQuadrosDIME {
public:
    // The quadro's dataset by its number (the provider's "cdsQuadro" + number).
    using TQuadros = std::function<TnClientDataSet*(int numero)>;
    static std::string Componente(int numero);

    // A quadro of Seq, Descr and Valor.
    using TLinha = TnLinhaQuadro;
    // Quadro 12.
    struct TPagamento {
        explicit TPagamento(TnClientDataSet* ds);
        TField *Origem, *CodigoReceita, *ClasseVencimento, *DataVencimento, *Valor, *NumeroAcordo;
    };

    TnQuadrosDIME(TnImpressorBlocos& blocos, TQuadros quadros) : FBlocos(blocos), FQuadros(std::move(quadros)) {}

    void ImprimirQuadro(int numero, TnFormaQuadro<TLinha> f) const {
        ImprimirQuadroEstadual(FBlocos, FQuadros(numero), std::move(f));
    }
    void ImprimirQuadro12(TnFormaQuadro<TPagamento> f) const { ImprimirQuadroEstadual(FBlocos, FQuadros(12), std::move(f)); }

private:
    TnImpressorBlocos& FBlocos;
    TQuadros FQuadros;
};
