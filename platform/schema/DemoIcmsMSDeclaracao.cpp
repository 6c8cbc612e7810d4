// The MS statement's figures of February and March 2025 of the Campo Grande
// branch, beside its assessment and ICMS to pay of the ICMS book: initial
// data, entries and exits by state, tax substitution, rate difference, stock,
// assets, liabilities and income statement.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// This section inserts no ESTAB row; its figures hang on the branch that InserirDemoIcmsMS creates
// under the same number.
constexpr int kEstab = 17;

struct Estado {
    const char* uf;
    // The taxable base is not kept here but derived as contabil less isentas; baseST and st are
    // independent amounts, neither computed from the other.
    double contabil, aliquota, isentas, baseST, st;
};

struct Item {
    const char* descricao;
    double valor;
};

void InserirDemoIcmsMSDeclaracao(TnConexaoSQLite& c) {
    for (int mes = 2; mes <= 3; ++mes) {
        const Variant p = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        // February is the reference month with factor 1 and March has 1.05, so a value of 6100
        // becomes 6405. Rates and the taxpayer's text lines are not scaled.
        const double f = 1 + 0.05 * (mes - 2);
        // Serves the tables that share the DESCRICAO and VALOR layout. A table name cannot be a
        // bound parameter, so it is joined into the statement, and callers pass literals. SEQ
        // restarts at 1 on each call.
        const auto linhas = [&](const std::string& tabela, const std::vector<Item>& itens) {
            int seq = 0;
            for (const Item& i : itens)
                c.Executar("INSERT INTO " + tabela +
                               " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, VALOR) VALUES (1, :s, :p, :q, :d, :v)",
                           {kEstab, p, ++seq, i.descricao, rtl::RoundTo(i.valor * f, 2)});
        };
        // VALOR holds text in this table, hence the separate loop instead of linhas, which would
        // scale and round a number.
        const char* contrib[][2] = {{"Inscrição Estadual", "28.345.678-9"},
                                    {"CNAE Fiscal", "4711-3/02"},
                                    {"Regime de Recolhimento", "Normal - Conta Corrente Fiscal"},
                                    {"Número de Empregados", "12"}};
        int seq = 0;
        for (const auto& d : contrib)
            c.Executar("INSERT INTO DP_FISDPGERARICMSMS_CONTRIB (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, "
                       "VALOR) VALUES (1, :s, :p, :q, :d, :v)",
                       {kEstab, p, ++seq, d[0], d[1]});
        const Estado entradas[] = {{"MS", 6100, 17, 800, 0, 0}, {"SP", 2300, 7, 0, 1200, 96}, {"PR", 950, 12, 0, 0, 0}};
        const Estado saidas[] = {{"MS", 9400, 17, 1500, 2100, 84.3}, {"SP", 3100, 12, 0, 640, 51.2}};
        // An array passed as a pointer loses its length, so n must equal the number of elements or
        // rows are dropped or read past the end.
        const auto estados = [&](const char* tabela, const Estado* e, int n) {
            for (int k = 0; k < n; ++k) {
                const double contabil = rtl::RoundTo(e[k].contabil * f, 2), isentas = rtl::RoundTo(e[k].isentas * f, 2);
                // Both operands are rounded first, so base plus exempt gives back the accounting
                // value to the cent. MS entries in March: 6405 - 840 = 5565, and 17% of that is
                // 946.05.
                const double base = rtl::RoundTo(contabil - isentas, 2);
                c.Executar(std::string("INSERT INTO ") + tabela +
                               " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, SIGLAESTADO, VALORCONTABIL, BASECALCULO, "
                               "ALIQIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, BASECALCULOST, VALORIMPOSTOST) "
                               "VALUES (1, :s, :p, :q, :u, :c, :b, :a, :i, :e, 0, :bs, :st)",
                           {kEstab, p, k + 1, e[k].uf, contabil, base, e[k].aliquota,
                            rtl::RoundTo(base * e[k].aliquota / 100, 2), isentas, rtl::RoundTo(e[k].baseST * f, 2),
                            rtl::RoundTo(e[k].st * f, 2)});
            }
        };
        estados("DP_FISDPGERARICMSMS_ENTRADAS", entradas, 3);
        estados("DP_FISDPGERARICMSMS_SAIDAS", saidas, 2);
        // The last line is the sum of the two before it, 84.3 + 51.2 = 135.5, and these are also
        // the st amounts of saidas. It is typed rather than computed, so a change to one figure
        // must be carried to the others.
        linhas("DP_FISDPGERARICMSMS_SUBTRIB", {{"ICMS-ST retido nas saídas internas", 84.3},
                                               {"ICMS-ST retido nas saídas interestaduais", 51.2},
                                               {"ICMS-ST a recolher", 135.5}});
        // The tax amounts are typed as 10% of their bases, 120 on 1200 and 350 on 3500; a new rate
        // or base needs a new amount as well.
        c.Executar("INSERT INTO DP_FISDPGERARICMSMS_DIFALIQ (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, "
                   "VALORBASECALCULO, VALORALIQ, VALORIMPOSTO) VALUES (1, :s, :p, 1, 'Material de uso e consumo', :b, 10, :i), "
                   "(1, :s, :p, 2, 'Ativo imobilizado', :b2, 10, :i2)",
                   {kEstab, p, rtl::RoundTo(1200 * f, 2), rtl::RoundTo(120 * f, 2), rtl::RoundTo(3500 * f, 2),
                    rtl::RoundTo(350 * f, 2)});
        linhas("DP_FISDPGERARICMSMS_ESTOQUES", {{"Estoque inicial de mercadorias", 185400.5},
                                                {"Estoque final de mercadorias", 191250.75}});
        linhas("DP_FISDPGERARICMSMS_ATIVO", {{"Disponível", 48200}, {"Clientes", 72310.4}, {"Imobilizado", 310000}});
        linhas("DP_FISDPGERARICMSMS_PASSIVO",
               {{"Fornecedores", 65400.1}, {"Obrigações fiscais", 8120.35}, {"Patrimônio líquido", 357000}});
        // The gross profit is a typed result: 12500 - 2125.6 - 7300 = 3074.4. Deductions and costs
        // are stored as positive amounts, and the 12500 equals the accounting value of the two
        // exit states, 9400 + 3100.
        linhas("DP_FISDPGERARICMSMS_DRE", {{"Receita bruta de vendas", 12500},
                                           {"Deduções da receita", 2125.6},
                                           {"Custo das mercadorias vendidas", 7300},
                                           {"Lucro bruto", 3074.4}});
    }
}

}  // namespace

NRW_SECAO_DEMO(510, InserirDemoIcmsMSDeclaracao)
