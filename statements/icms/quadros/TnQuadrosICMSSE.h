#pragma once
// The SE quadros of the provider TnFisDPGerarICMSSE that the SE statement and
// the closing map both print: the tax debits, the tax credits and the
// balance, each a list of operations (the statement follows each summary
// line with its detail lines).
#include <functional>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSSE {
public:
    enum class TQuadro { Debitos, Creditos, Saldo };
    struct TDados {
        TnClientDataSet *CreditosImposto = nullptr, *CreditosImpostoDet = nullptr, *DebitosImposto = nullptr,
                        *DebitosImpostoDet = nullptr, *Saldo = nullptr, *SaldoDet = nullptr;
    };
    // The datasets by their component names: buscar(name, member) fills each.
    static void Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar);

    // A line of operation, of a quadro's details.
    struct TOperacao {
        explicit TOperacao(TnClientDataSet* ds);
        TField *Seq, *Descricao, *Valor, *CodigoOperacao;
    };
    // A line of the quadro itself; TIPOREG 1 a heading.
    struct TResumo : TOperacao {
        explicit TResumo(TnClientDataSet* ds);
        TField* TipoReg;
        bool Cabecalho() const;
    };

    TnQuadrosICMSSE(TnImpressorBlocos& blocos, const TDados& dados) : FBlocos(blocos), FDados(dados) {}

    void ImprimirOperacoes(TQuadro q, TnFormaQuadro<TResumo> f) const;
    // The detail lines of the summary line r of q (its operation's); the
    // details keep that filter after.
    void ImprimirDetalhes(TQuadro q, const TResumo& r, const std::function<void(const TOperacao&)>& linha) const;

private:
    TnClientDataSet* Resumo(TQuadro q) const;
    TnClientDataSet* Detalhe(TQuadro q) const;

    TnImpressorBlocos& FBlocos;
    TDados FDados;
};
