#pragma once
// The PRODEPE incentive of PE from the product lines of the postings: for
// each establishment and month the entry and exit lines that carry a
// PRODEPE indicator, their accounting value and ICMS split into products
// without and with incentive (and, for exits, the sales to states outside
// the Northeast), line by line (analytic model) or one line a movement
// (synthetic model), with the movement's totals.
#include <array>
#include <string>

#include "TnClientDataSet.h"
#include "TnDemonstrativoProdepe.h"

class TfrProdepStatement : public TnDemonstrativoProdepe {
public:
    explicit TfrProdepStatement(TnrwReport* _ARep) : TnDemonstrativoProdepe(_ARep) { Passada().Possuir(curDados); }
    std::string Versao() override { return "[versao: 1.1.2.0]"; }

protected:
    void LerParametros() override;
    void ImprimirPeriodo() override;

private:
    struct TRecTotal {
        double NIncentivadas = 0, ICMSNIncentivadas = 0, Incentivas = 0, ICMSIncentivadas = 0, IncentivadaForaNO = 0,
               ICMSForaNO = 0;
        std::array<double, 6> Valores() const {
            return {NIncentivadas, ICMSNIncentivadas, Incentivas, ICMSIncentivadas, IncentivadaForaNO, ICMSForaNO};
        }
    };
    // movimento: 1 entries, 2 exits.
    void CarregarDadosAnalitico(int movimento);
    void CarregarDadosSintetico(int movimento);
    void Carregar(const std::string& sql);
    void ImprimirEntradas();
    void ImprimirSaidas();
    void ImprimirTotalEntrada();
    void ImprimirTotalSaida();
    void Totalizar(const TRecTotal& r);
    // The first n members of r in money format into the variables named,
    // in order; or empty texts.
    void Escrever(const char* const* nomes, int n, const TRecTotal& r);
    void Limpar(const char* const* nomes, int n);
    // The line's amounts into FDetalhe, by kind.
    void Classificar(bool naoIncentivada, double valor, double icms);
    // The analytic line printed on banda with its posting's key; the line
    // added to the totals.
    void FecharLinha(const char* const* nomes, int n, const TField* chave, int banda);
    void IniciarTotal() { FTotal = {}; }
    static void LimparDetalhe(TRecTotal& r) { r = {}; }

    int FMovimento = 0, FAgruparMovimento = 0, FModelo = 0;
    TnClientDataSetPtr curDados;
    TRecTotal FTotal, FDetalhe;
};
