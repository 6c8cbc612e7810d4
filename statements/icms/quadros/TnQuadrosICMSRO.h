#pragma once
// The RO quadros of the provider TnFisDPGerarICMSRO that the RO statement and
// the closing map both print: the assessment, the stock and inventory, the
// complementary information and the anticipated tax credit.
#include <functional>

#include "TnQuadroEstadual.h"

class TnQuadrosICMSRO {
public:
    struct TDados {
        TnClientDataSet *Apuracao = nullptr, *Estoque = nullptr, *InfCompl = nullptr, *CredFisAnt = nullptr;
    };
    // The datasets by their component names: buscar(name, member) fills each.
    static void Buscar(TDados& d, const std::function<void(const char*, TnClientDataSet*&)>& buscar);

    // "cdsApuracao": a row of TIPOREG 1 (or OPERACAO 0) is a heading.
    struct TApuracao {
        explicit TApuracao(TnClientDataSet* ds);
        TField *Descricao, *Valor, *Operacao, *TipoReg;
        bool Cabecalho() const;
    };
    // "cdsInfCompl".
    struct TInfCompl {
        explicit TInfCompl(TnClientDataSet* ds);
        TField *Operacao, *Descricao, *Receita, *Valor, *IncentFis, *DebitoICMS;
    };
    // "cdsCredFisAnt".
    struct TCredFisAnt {
        explicit TCredFisAnt(TnClientDataSet* ds);
        TField *Operacao, *Descricao, *Documento, *Parcela, *Valor;
    };

    TnQuadrosICMSRO(TnImpressorBlocos& blocos, const TDados& dados) : FBlocos(blocos), FDados(dados) {}

    void ImprimirApuracao(TnFormaQuadro<TApuracao> f) const { ImprimirQuadroEstadual(FBlocos, FDados.Apuracao, std::move(f)); }
    // The stock's lines: R1 to R6, its dates as text and its amounts
    // formatted, on the form's BandaLinha.
    void ImprimirEstoque(TnBloco forma) const;
    void ImprimirInfCompl(TnFormaQuadro<TInfCompl> f) const { ImprimirQuadroEstadual(FBlocos, FDados.InfCompl, std::move(f)); }
    void ImprimirCredFisAnt(TnFormaQuadro<TCredFisAnt> f) const {
        ImprimirQuadroEstadual(FBlocos, FDados.CredFisAnt, std::move(f));
    }

    // The zero rules of the state's return: a line of no amount, its
    // headings kept.
    static bool Zerada(const TApuracao& r);
    static bool Zerada(const TInfCompl& r);
    static bool Zerada(const TCredFisAnt& r);

private:
    TnImpressorBlocos& FBlocos;
    TDados FDados;
};
