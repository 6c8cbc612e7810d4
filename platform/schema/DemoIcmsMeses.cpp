// The month-by-month ICMS assessment of 2025 of the SC and AL branches (the
// statement of other states) and of the PR branch: each month's debits and
// credits from its postings, the balance carried over.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Turns a branch's tax postings into a monthly debit and credit statement, written as rows of
// DP_FISDPGERARICMS under a class name. Ano runs the months in order, because the credit balance
// left by one month reduces the next, and Imposto gives it the two sums. The postings must already
// be in the tables, or the sums come out as 0 through the coalesce.
double Imposto(TnConexaoSQLite& c, const char* tabela, int estab, rtl::TDateTime ini, rtl::TDateTime fim) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                {estab, Variant::FromDate(ini), Variant::FromDate(fim)}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

void Ano(TnConexaoSQLite& c, const std::string& classe, int estab) {
    double credor = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const double debito = Imposto(c, "LCTOFISSAICFOP", estab, ini, fim);
        const double credito = Imposto(c, "LCTOFISENTCFOP", estab, ini, fim);
        // March, June, September and December get a made-up extra credit: 55 in March, 100 in
        // December.
        const double outros = mes % 3 == 0 ? rtl::RoundTo(40.0 + 5 * mes, 2) : 0;
        const double anterior = credor;
        // With debits of 1000, credits of 1200 and 50 carried in, saldo is -250; credor then
        // becomes 250 and is the next month's anterior.
        const double saldo = rtl::RoundTo(debito - credito - outros - anterior, 2);
        credor = saldo < 0 ? -saldo : 0;
        struct L {
            int codigo;
            const char* descricao;
            double valor;
        };
        const L linhas[] = {{0, "DÉBITO DO IMPOSTO", 0},
                            {100, "Por saídas com débito do imposto", debito},
                            {0, "CRÉDITO DO IMPOSTO", 0},
                            {200, "Por entradas com crédito do imposto", credito},
                            {210, "Outros créditos", outros},
                            {0, "APURAÇÃO DOS SALDOS", 0},
                            {300, "Saldo credor do período anterior", anterior},
                            {310, "Saldo devedor", saldo > 0 ? saldo : 0},
                            {320, "Saldo credor a transportar", credor}};
        int seq = 0;
        // Code 0 marks a heading, stored with a null value so that it differs from a real amount
        // of 0. SEQ keeps the order of the array.
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                       "DESCRICAO, VALOR) VALUES (:k, 1, :s, :p, :q, :c, :d, :v)",
                       {classe, estab, Variant::FromDate(ini), ++seq, l.codigo, l.descricao,
                        l.codigo == 0 ? Variant() : Variant(rtl::RoundTo(l.valor, 2))});
    }
}

void InserirDemoIcmsMeses(TnConexaoSQLite& c) {
    Ano(c, "TnFisDPGerarICMSOutrosEstados", 3);
    Ano(c, "TnFisDPGerarICMSOutrosEstados", 4);
    Ano(c, "TnFisDPGerarICMSPR", 5);
}

}  // namespace

NRW_SECAO_DEMO(460, InserirDemoIcmsMeses)
