// The ICMS assessment of 2025 of the RO branch (Porto Velho) as its provider
// gives it: the movement by CFOP in its six datasets (one CFOP in two rows of
// different rates), the 27xxx assessment lines with the manual other
// operations under them, the state debits to pay, and the assessed months.
// March and April also carry what the monthly statement prints besides: the
// provider's heading rows of the assessment, the anticipated tax credit, the
// complementary information and the stock.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The same number 18 stands literally in the set-up script (ESTAB, CONTROLELIVRO, CFOP), so a
// change here alone would leave the branch's records under one number and its movement under
// another.
constexpr int kEstab = 18;

// One movement row before the monthly increase. The aliquota is a percentage (17.5, not 0.175),
// and the first letter of tabela decides the side of the assessment: 'S' adds the tax to the
// debits, anything else to the credits.
struct Linha {
    const char* tabela;
    const char *cfop, *descricao;
    double contabil, aliquota;
    bool isenta;
};

}  // namespace

namespace {

// What the monthly statement prints beyond the book's figures, for one month.
void InserirDemonstrativoRO(TnConexaoSQLite& c, const Variant& i, int mes) {
    // Heading rows (operation 0) above the credits, the debits and the balances.
    c.Executar("INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, "
               "DESCRICAO, VALOR, TIPOREG, ORDEM) VALUES (1, :s, :p, 101, 0, 'CRÉDITO DO IMPOSTO', 0, 1, 5), "
               "(1, :s, :p, 102, 0, 'DÉBITO DO IMPOSTO', 0, 1, 45), (1, :s, :p, 103, 0, 'SALDOS APURADOS', 0, 1, 85)",
               {kEstab, i});
    // Only March has an amount. April still gets the row with 0, so both months have the same
    // three lines.
    const double parcela = mes == 3 ? 318.75 : 0.0;
    c.Executar("INSERT INTO DP_FISDPGERARICMSRO_CREDFISANT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, "
               "DESCRICAO, DOCUMENTO, PARCELA, VALOR) VALUES "
               "(1, :s, :p, 1, 0, 'ICMS pago antecipadamente na entrada', NULL, NULL, 0), "
               "(1, :s, :p, 2, 28010, 'Antecipação tributária - aquisição interestadual', 'NF 4.518', '1/2', :v), "
               "(1, :s, :p, 3, 28020, 'Diferencial de alíquota - uso e consumo', 'NF 4.602', '1/1', 0)",
               {kEstab, i, parcela});
    // The bound values follow the first appearance of each name, :a, :b, :c, :d, so their order
    // must change with the SQL text. March gives 3750 and 450 on the first row, April 5000 and
    // 600; the 800 and 96 of the third row are the same in both.
    c.Executar("INSERT INTO DP_FISDPGERARICMSRO_INFCOMPL (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, "
               "DESCRICAO, VALOR, INCENTFIS, DEBITOICMS, RECEITA) VALUES "
               "(1, :s, :p, 1, '29010', 'Saídas com redução de base de cálculo', :a, 0, :b, '1112'), "
               "(1, :s, :p, 2, '29020', 'Saídas com crédito presumido', 0, 0, 0, '1112'), "
               "(1, :s, :p, 3, '29030', 'Incentivo fiscal - PROIND', :c, :d, 0, '1120')",
               {kEstab, i, 1250.0 * mes, 150.0 * mes, 800.0, 96.0});
    // The inventory dates are bound to no parameter: they are written as dd/mm/yyyy text, unlike
    // DATAPERIODO, which is a date value. Both months receive the same stock.
    c.Executar("INSERT INTO DP_FISDPGERARICMSRO_ESTOQUE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINVINICIAL, "
               "VLRINICIALTRIBUTAR, VLRINICIALOUTRASISENTAS, DATAINVFINAL, VLRFINALTRIBUTAR, VLRFINALOUTRASISENTAS) "
               "VALUES (1, :s, :p, 1, '31/12/2024', 48250.4, 6120, '31/12/2025', 0, 0)",
               {kEstab, i});
}

// Creates the branch first, then walks the twelve months. Each month computes its movement rows,
// adds their tax into a debit and a credit, and derives the assessment lines, the debit to pay and
// the extra statement rows from those two sums, so the movement loop has to finish before anything
// below it is written.
void InserirDemoIcmsRO(TnConexaoSQLite& c) {
    // The municipality comes before the branch that refers to it by 1100205. The branch's CFOP
    // list is copied from establishment 1, so those rows must already exist; with none there the
    // SELECT copies nothing and raises no error.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('RO', 1100205, 'Porto Velho', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RO'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 18, 'Comercial Andorinha - Filial Porto Velho', 'Comercial Andorinha Ltda - Filial Porto Velho', "
        "'FILIAL RO', 2, '12.345.678/0018-66', '00000001234567', '1018', 'RO', 1100205, 'AV', 'Avenida Sete de "
        "Setembro', '1180', 'Centro', '76801-096', '69', '3224-1818', '2021-08-01', NULL, 1, '11.2.0018181-8', "
        "'2021-08-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 18, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
        "FINALIDADE) SELECT CODIGOEMPRESA, 18, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOESTAB = 1;");
    // The two 5.102 rows differ in rate and value and stay separate in the movement, told apart by
    // SEQ. Exempt rows carry rate 0 and add nothing to either sum.
    const Linha linhas[] = {
        {"EntEstado", "1.102", "Compra para comercialização", 4800, 17.5, false},
        {"EntOutEstado", "2.102", "Compra para comercialização", 2700, 7, false},
        {"EntExterior", "3.102", "Compra para comercialização", 900, 0, true},
        {"SaiEstado", "5.102", "Venda de mercadoria adquirida de terceiros", 6200, 17.5, false},
        {"SaiEstado", "5.102", "Venda de mercadoria adquirida de terceiros", 1400, 12, false},
        {"SaiEstado", "5.405", "Venda de mercadoria sujeita a ST, como substituído", 700, 0, true},
        {"SaiOutEstado", "6.102", "Venda de mercadoria adquirida de terceiros", 3300, 12, false},
        {"SaiExterior", "7.102", "Venda de mercadoria adquirida de terceiros", 1100, 0, true}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // The assessment is stamped on the fourth day after the month's end at 11:00; February's
        // is 4 March. The time is a fraction of a day, which is why it can be added to the date.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        // Sums and row number belong to one month; declared outside the loop they would carry
        // January into February.
        double debito = 0, credito = 0;
        int seq = 0;
        for (const auto& l : linhas) {
            // The increase is counted from the base value, not from the month before: 4800 becomes
            // 4872.00 in January (1.5%) and 5664.00 in December (18%).
            const double valor = rtl::RoundTo(l.contabil * (1 + 0.015 * mes), 2);
            const double base = l.isenta ? 0 : valor;
            // The tax is taken on the value already rounded, so each stored row can be recomputed
            // from its own columns: 4872.00 at 17.5% is 852.60.
            const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
            (l.tabela[0] == 'S' ? debito : credito) += imposto;
            // SEQ starts at 1 each month. The full value goes either to BASECALCULO or to ISENTAS,
            // never to both.
            c.Executar("INSERT INTO DP_FISDPGERARICMSRO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                       "CFOP, DESCRCFOP, VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :t, :q, "
                       ":c, :n, :v, :b, :i, :e, 0)",
                       {kEstab, i, l.tabela, ++seq, l.cfop, l.descricao, valor, base, imposto, l.isenta ? valor : 0.0});
        }
        // Adding doubles leaves tiny binary remainders; rounding both sums here keeps them out of
        // the balance and of the stored totals.
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        const double outros = mes % 3 == 0 ? 62.4 : 0.0;
        // Positive means tax to pay, negative a credit to carry. February: 1698.47 of debits less
        // 1059.87 of credits and no other credits leaves 638.60.
        const double saldo = rtl::RoundTo(debito - credito - outros, 2);
        struct A {
            int seq, codigo;
            const char* descricao;
            double valor;
        };
        const A apuracao[] = {{1, 27000, "Por entradas com crédito do imposto", credito},
                              {2, 27005, "Outros créditos", outros},
                              {4, 27025, "Total", rtl::RoundTo(credito + outros, 2)},
                              {5, 27030, "Por saídas com débito do imposto", debito},
                              {6, 27035, "Outros débitos", 0},
                              {8, 27045, "Total", debito},
                              {9, 27050, "Saldo devedor", saldo > 0 ? saldo : 0},
                              {11, 27060, "Imposto a recolher", saldo > 0 ? saldo : 0},
                              {13, 27070, "Saldo credor a transportar", saldo < 0 ? -saldo : 0}};
        for (const auto& a : apuracao)
            c.Executar("INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, "
                       "DESCRICAO, VALOR, ORDEM) VALUES (1, :s, :p, :q, :c, :d, :v, :o)",
                       {kEstab, i, a.seq, a.codigo, a.descricao, a.valor, a.seq * 10});
        // Dated the 25th of the month, 24 days after its first day.
        if (outros > 0)
            c.Executar("INSERT INTO OUTRAOPERACAOICMSRO (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 27100, :d, 1, :v, "
                       "'Crédito de ICMS de ativo imobilizado - CIAP, parcela do trimestre')",
                       {kEstab, Variant::FromDate(rtl::IncDay(ini, 24)), outros});
        // A month without a positive balance gets no debit row at all. Fifteen days past the
        // month's end is the 15th of the next month, and for December that is 15 January 2026.
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSRO_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                       "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, :p, 1, :p, :f, :v, "
                       "1, :d)",
                       {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 15)), saldo});
        // These heading rows go into the same assessment table, with SEQ 101 to 103 so that they
        // don't meet the numbers 1 to 13 used above.
        if (mes == 3 || mes == 4) InserirDemonstrativoRO(c, i, mes);
        // Both rows have SEQ 1; the state, RO or AM, tells them apart.
        if (mes == 5)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'RO', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 96.7), "
                       "(1, :s, :p, 'AM', 1, 'ICMS-ST retido nas saídas interestaduais destinadas ao Amazonas', 44.1)",
                       {kEstab, i});
    }
}

}  // namespace

NRW_SECAO_DEMO(400, InserirDemoIcmsRO)
