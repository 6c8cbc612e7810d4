#pragma once
// The evaluator of the accounting rules of the declarations' lines: a rule
// (TnAvaliadorRegra.h) over the balances of a chart of accounts, each
// account named by its code (ContaCtb):
//   SALDOANTERIOR(c), DEBITO(c), CREDITO(c), SALDO(c)
// the balance before the period, the period's debits and credits, the
// balance at its end ("SALDO(3101) + SALDO(3102) - CREDITO(3108)").
// The fiscal rules name the columns of the datasets registered with
// RegistrarFields, read on their current row ("vlrProduto - vlrDescontoProduto").
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "TObject.h"

class TnClientDataSet;

class TnDMRegraBaseCalculo : public rtl::TComponent {
public:
    explicit TnDMRegraBaseCalculo(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    // Makes the accounting functions known to the rules; before it a rule
    // may use numbers only.
    void RegistrarCTB() { FCTB = true; }
    // The balances the rules read from now on, as the chart stands when
    // given (ContaCtb, SaldoAnterior, Debito, Credito, SaldoAtual; owned by
    // its provider). A chart that lists an account twice raises.
    void SetcdsPlano(TnClientDataSet* plano);
    // The rule's value; an account the chart lacks raises.
    double ExecutarFormulaCTB(const std::string& regra) const;

    // The dataset's columns become the fiscal rules' variables (case
    // ignored; a Null reads as 0), read on its current row when a rule runs;
    // a name two datasets share is the first one's. The dataset stays its
    // owner's.
    void RegistrarFields(TnClientDataSet* ds);
    void UnRegistrarFields(TnClientDataSet* ds);
    // A fiscal rule on the current rows of the registered datasets: over a
    // posting's values (...FIS) or an item's (...FISProd); a name no
    // registered column has raises, quoting the rule.
    double ExecutarFormulaFIS(const std::string& regra) const { return ExecutarFiscal(regra); }
    double ExecutarFormulaFISProd(const std::string& regra) const { return ExecutarFiscal(regra); }

private:
    double ExecutarFiscal(const std::string& regra) const;
    std::vector<TnClientDataSet*> FRegistrados;
    struct TSaldo {
        double Anterior = 0, Debito = 0, Credito = 0, Atual = 0;
    };
    bool FCTB = false;
    bool FComPlano = false;
    std::unordered_map<std::int64_t, TSaldo> FSaldos;
};
