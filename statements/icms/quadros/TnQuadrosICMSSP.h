#pragma once
// The SP quadros of the provider TnFisDPGerarICMSSP that the SP statement and
// the closing map both print: the own operations (and the statement's tax
// substitution, of the same shape), each row's kind telling a heading from
// a line.
#include <functional>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSSP {
public:
    enum class TQuadro { Proprias, SubstTribut };
    struct TDados {
        TnClientDataSet *Prop = nullptr, *SubstTribut = nullptr;
    };
    // The datasets by their component names: buscar(name, member) fills each.
    static void Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar);

    // TipoRegistro 1 a heading; 2 and 3 lines of value.
    struct TOperacao {
        explicit TOperacao(TnClientDataSet* ds);
        TField *TipoRegistro, *CodigoOperacao, *Classif, *Descricao, *Valor;
        bool Cabecalho() const;
    };

    TnQuadrosICMSSP(TnImpressorBlocos& blocos, const TDados& dados) : FBlocos(blocos), FDados(dados) {}

    void ImprimirOperacoes(TQuadro q, TnFormaQuadro<TOperacao> f) const {
        ImprimirQuadroEstadual(FBlocos, q == TQuadro::Proprias ? FDados.Prop : FDados.SubstTribut, std::move(f));
    }
    // A line of no value.
    static bool Zerada(const TOperacao& r) { return r.Valor->AsFloat() == 0; }

private:
    TnImpressorBlocos& FBlocos;
    TDados FDados;
};
