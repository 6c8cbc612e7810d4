#pragma once
// The RJ quadros that the RJ statement and the closing map both print: the
// own operations, the internal tax substitution and the assessment of the
// balances, description/value lists. The statement has them from the
// provider TnFisDPGerarICMSRJ, the map from the RJ totals table; a line reads
// the columns of either.
#include <functional>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSRJ {
public:
    enum class TQuadro { OperacoesProprias, OperacoesST, ApuracaoSaldos };
    struct TDados {
        TnClientDataSet *OperacoesProprias = nullptr, *OperacoesST = nullptr, *ApuracaoSaldos = nullptr;
    };
    // The provider's datasets by their component names: buscar(name, member) fills each.
    static void Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar);

    // Descricao and Valor of the provider, or DescrOperacaoFis and
    // ValorTotal of the totals (a missing total reads as 0).
    struct TOperacao {
        explicit TOperacao(TnClientDataSet* ds);
        TField *Descricao, *Valor;
    };

    TnQuadrosICMSRJ(TnImpressorBlocos& blocos, const TDados& dados) : FBlocos(blocos), FDados(dados) {}

    void Imprimir(TQuadro q, TnFormaQuadro<TOperacao> f) const { Imprimir(Dados(q), std::move(f)); }
    // A quadro of the same shape from elsewhere (the totals' query).
    void Imprimir(TnClientDataSet* ds, TnFormaQuadro<TOperacao> f) const {
        ImprimirQuadroEstadual(FBlocos, ds, std::move(f));
    }
    TnClientDataSet* Dados(TQuadro q) const;
    static bool Zerada(const TOperacao& r) { return r.Valor->AsFloat() == 0; }

private:
    TnImpressorBlocos& FBlocos;
    TDados FDados;
};
