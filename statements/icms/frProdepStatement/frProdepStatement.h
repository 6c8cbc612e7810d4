#pragma once
// The PRODEPE incentive of PE from the product lines of the postings: for
// each establishment and month the entry and exit lines that carry a
// PRODEPE indicator, their accounting value and ICMS split into products
// without and with incentive (and, for exits, the sales to states outside
// the Northeast), line by line (analytic model) or one line a movement
// (synthetic model), with the movement's totals.
#include <string>

#include "TnClientDataSet.h"
#include "TnDemonstrativoProdepe.h"
#include "TnQuebra.h"

class TnTotalizador;

class TfrProdepStatement : public TnDemonstrativoProdepe {
public:
    explicit TfrProdepStatement(TnrwReport* _ARep) : TnDemonstrativoProdepe(_ARep) { Passada().Possuir(curDados); }
    std::string Versao() override { return "[versao: 1.1.2.0]"; }

protected:
    void LerParametros() override;
    void ImprimirPeriodo() override;

private:
    // movimento: 1 entries, 2 exits.
    void CarregarDadosAnalitico(int movimento);
    void CarregarDadosSintetico(int movimento);
    void Carregar(const std::string& sql);
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirTotalEntrada(const TnTotalizador& total);
    void ImprimirTotalSaida(const TnTotalizador& total);
    // The first n values in money format into the variables named, in
    // order; or empty texts.
    void Escrever(const char* const* nomes, int n, const TnDoubleArray& valores);
    void Limpar(const char* const* nomes, int n);
    // The analytic line printed on banda with its posting's key.
    void ImprimirLinha(const char* const* nomes, int n, const TnDoubleArray& linha, const TField* chave, int banda);

    int FMovimento = 0, FAgruparMovimento = 0, FModelo = 0;
    TnClientDataSetPtr curDados;
};
