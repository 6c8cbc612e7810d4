// The accounting rules over a chart's balances: the arithmetic, the four
// functions, and the rules refused with the reason.
#include "TnDMRegraBaseCalculo.h"

#include <gtest/gtest.h>

#include <string>

#include "Exception.h"
#include "TnClientDataSet.h"
#include "testing/BancoTemporario.h"

namespace {

// Gives each test a chart of three accounts and an evaluator that already knows the functions and
// the balances.
class RegraBaseCalculo : public ::testing::Test {
protected:
    void SetUp() override {
        auto& d = plano.FieldDefs();
        d.Add("ContaCtb", TFieldType::ftInteger, 0);
        d.Add("SaldoAnterior", TFieldType::ftFloat, 0);
        d.Add("Debito", TFieldType::ftFloat, 0);
        d.Add("Credito", TFieldType::ftFloat, 0);
        d.Add("SaldoAtual", TFieldType::ftFloat, 0);
        plano.CreateDataSet();
        // Ends at 0 + 1200 - 0 = 1200. The zero opening balance also serves as the divisor in the
        // division by zero case.
        Conta(3101, 0, 1200, 0);
        // Ends at 10 + 350.5 - 20.25 = 340.25, the figure the cases on 3102 build on.
        Conta(3102, 10, 350.5, 20.25);
        Conta(1102, 5000, 100, 1550.5);
        regra.RegistrarCTB();
        // The balances are copied at this call, so the chart has to be filled before it.
        regra.SetcdsPlano(&plano);
    }
    // Derives the closing balance from the other three figures, so SALDO equals SALDOANTERIOR +
    // DEBITO - CREDITO for each account added here.
    void Conta(int conta, double anterior, double debito, double credito) {
        plano.Append();
        plano.FieldByName("ContaCtb")->SetAsInteger(conta);
        plano.FieldByName("SaldoAnterior")->SetAsFloat(anterior);
        plano.FieldByName("Debito")->SetAsFloat(debito);
        plano.FieldByName("Credito")->SetAsFloat(credito);
        plano.FieldByName("SaldoAtual")->SetAsFloat(anterior + debito - credito);
        plano.Post();
    }
    TnClientDataSet plano;
    TnDMRegraBaseCalculo regra;
};

// Blank rules give 0, function names ignore case, and a decimal may be written with a comma or a
// dot. Precedence shows in the pair 1200 + 340.25 * 2 = 1880.5 and (1200 + 340.25) * 2 = 3080.5.
TEST_F(RegraBaseCalculo, RulesOverTheBalances) {
    const struct {
        const char* regra;
        double valor;
    } casos[] = {
        {"", 0},
        {"   ", 0},
        {"SALDO(3101)", 1200},
        {"saldo( 3102 )", 340.25},
        {"SaldoAnterior(3102) + Debito(3102) - Credito(3102)", 340.25},
        {"SALDO(3101) + SALDO(3102) * 2", 1880.5},
        {"(SALDO(3101) + SALDO(3102)) * 2", 3080.5},
        {"-CREDITO(1102) / 2", -775.25},
        {"DEBITO(3101) * 0,5 + 1.5", 601.5},
        {"SALDOANTERIOR(3101)", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        EXPECT_DOUBLE_EQ(regra.ExecutarFormulaCTB(c.regra), c.valor);
    }
}

// The reasons for 9999 and 31.01 are thrown by the accounting callback; the others come from the
// evaluator. Both kinds end up in the same frame, with the rule quoted first and a full stop last.
TEST_F(RegraBaseCalculo, RefusedRulesSayWhy) {
    const struct {
        const char* regra;
        const char* mensagem;
    } casos[] = {
        {"SALDO(9999)", "Regra 'SALDO(9999)' inválida: a conta 9999 não consta do plano de contas."},
        {"SALDO(31.01)", "Regra 'SALDO(31.01)' inválida: conta '31.01' não é um código."},
        {"MEDIA(3101)", "Regra 'MEDIA(3101)' inválida: função 'MEDIA' desconhecida."},
        {"FpaQtdFunAtu", "Regra 'FpaQtdFunAtu' inválida: variável 'FpaQtdFunAtu' desconhecida."},
        {"SALDO(3101) +", "Regra 'SALDO(3101) +' inválida: termina antes do fim da expressão."},
        {"(SALDO(3101)", "Regra '(SALDO(3101)' inválida: falta ')'."},
        {"SALDO(3101) 2", "Regra 'SALDO(3101) 2' inválida: '2' inesperado."},
        {"SALDO(3101) / SALDOANTERIOR(3101)", "Regra 'SALDO(3101) / SALDOANTERIOR(3101)' inválida: divisão por zero."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        // The whole text is compared, so rewording a message in the callback or the evaluator
        // breaks these cases.
        EXPECT_EQ(nrwteste::MensagemDoErro([&] { regra.ExecutarFormulaCTB(c.regra); }), c.mensagem);
    }
}

TEST_F(RegraBaseCalculo, WithoutRegistrationOrChartOnlyNumbers) {
    TnDMRegraBaseCalculo semRegistro;
    // A chart alone does not make the functions known: without RegistrarCTB the resolver gets no
    // function callback, and SALDO counts as unknown.
    semRegistro.SetcdsPlano(&plano);
    EXPECT_DOUBLE_EQ(semRegistro.ExecutarFormulaCTB("2 * 3"), 6);
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { semRegistro.ExecutarFormulaCTB("SALDO(3101)"); }),
              "Regra 'SALDO(3101)' inválida: função 'SALDO' desconhecida.");
    // The reverse case: SALDO is known, but no chart was given, so the reason is the missing chart
    // and not the account.
    TnDMRegraBaseCalculo semPlano;
    semPlano.RegistrarCTB();
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { semPlano.ExecutarFormulaCTB("SALDO(3101)"); }),
              "Regra 'SALDO(3101)' inválida: não há plano de contas com saldos.");
    // A chart that lists an account twice is refused.
    Conta(3101, 1, 1, 0);
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { regra.SetcdsPlano(&plano); }),
              "O plano de contas traz a conta 3101 mais de uma vez.");
}

// The fiscal rules read the registered datasets' columns on their current
// rows: the item's values first, then the posting's.
TEST(RegraBaseCalculoFiscal, RulesOverTheRegisteredRows) {
    TnClientDataSet item, lcto;
    item.FieldDefs().Add("vlrProduto", TFieldType::ftFloat, 0);
    item.FieldDefs().Add("vlrDescontoProduto", TFieldType::ftFloat, 0);
    item.CreateDataSet();
    item.AppendRecord({100.0, 10.0});
    // The Null discount on this second row has to count as 0 in the subtraction.
    item.AppendRecord({50.0, rtl::Variant()});
    lcto.FieldDefs().Add("vlrProduto", TFieldType::ftFloat, 0);
    lcto.FieldDefs().Add("vlrISS", TFieldType::ftFloat, 0);
    lcto.CreateDataSet();
    // vlrProduto is in both datasets with far apart values, so the result tells which one
    // answered.
    lcto.AppendRecord({999.0, 7.0});
    TnDMRegraBaseCalculo regra;
    // The order matters: item is searched before lcto.
    regra.RegistrarFields(&item);
    regra.RegistrarFields(&lcto);
    item.First();
    // 100 - 10 + 7 = 97: the first two values come from item, while vlrISS is found only in lcto.
    EXPECT_DOUBLE_EQ(regra.ExecutarFormulaFISProd("VLRPRODUTO - vlrDescontoProduto + vlrISS"), 97);
    // Moving the dataset is enough to change the result; it is not registered again.
    item.Next();
    EXPECT_DOUBLE_EQ(regra.ExecutarFormulaFISProd("vlrProduto - vlrDescontoProduto"), 50);
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { regra.ExecutarFormulaFIS("vlrFrete"); }),
              "Regra 'vlrFrete' inválida: variável 'vlrFrete' desconhecida.");
    // With item gone the same name falls through to lcto, hence 999.
    regra.UnRegistrarFields(&item);
    EXPECT_DOUBLE_EQ(regra.ExecutarFormulaFIS("vlrProduto"), 999);
}

}  // namespace
