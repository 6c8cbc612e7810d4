// The ICMS assessment of 2025 of the AP branch (Macapá) as its DIAP provider
// gives it: the movement by CFOP, the assessment lines, the ICMS to pay by
// kind, and the assessed months; November has no state assessment.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Builds a year of DIAP data for branch 13 in memory and writes it straight to the provider
// tables, with no fiscal documents behind it. For each month the CFOP lines are scaled and stored
// while their tax is added to a debit or a credit; those two totals then feed the assessment lines
// and the ICMS to pay. The steps must keep this order, as the later tables are derived from the
// sums of the first.
constexpr int kEstab = 13;

// A CFOP line before the monthly growth. isentas works as a switch: above zero, the whole scaled
// value counts as exempt and the base is 0. Its own amount is not stored, so the 900 of CFOP 1403
// appears as 918 in January.
struct Linha {
    const char* cfop;
    const char* descricao;
    int conta;
    double contabil, aliquota, isentas;
};

}  // namespace

namespace {

void InserirDemoIcmsAP(TnConexaoSQLite& c) {
    // The branch number is written out in this script, while the inserts below bind kEstab; the
    // two must be changed together.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('AP', 1600303, 'Macapá', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'AP'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 13, 'Comercial Andorinha - Filial Macapá', 'Comercial Andorinha Ltda - Filial Macapá', 'FILIAL AP', "
        "2, '12.345.678/0013-31', '03.012.345-6', '1013', 'AP', 1600303, 'AV', 'Avenida FAB', '210', 'Central', "
        "'68900-073', '96', '3222-1010', '2023-02-01', NULL, 1, '16.2.0012345-1', '2023-02-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 13, 6, 1, 1, NULL, 0, 1);");
    const Linha linhas[] = {{"1102", "Compra para comercialização", 1150, 5400, 18, 0},
                            {"1403", "Compra para comercialização em operação com mercadoria sujeita ao regime de "
                                     "substituição tributária", 1150, 900, 0, 900},
                            {"2102", "Compra para comercialização", 1150, 3100, 7, 0},
                            {"5102", "Venda de mercadoria adquirida ou recebida de terceiros", 3110, 8700, 18, 0},
                            {"6102", "Venda de mercadoria adquirida ou recebida de terceiros", 3110, 2600, 12, 0},
                            {"7102", "Venda de mercadoria adquirida ou recebida de terceiros", 3120, 1200, 0, 1200}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        // The period row above is already written, so November counts as an assessed month but has
        // no row in any of the DIAP tables.
        if (mes == 11) continue;
        c.Executar("INSERT INTO DP_FISDPGERARDIAP_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, :p)",
                   {kEstab, i});
        double debito = 0, credito = 0;
        // Numbers the lines across both values of TABELA: the entries get 1 to 3 and the exits 4
        // to 6.
        int seq = 0;
        for (const auto& l : linhas) {
            const double valor = rtl::RoundTo(l.contabil * (1 + 0.02 * mes), 2);
            const double base = l.isentas > 0 ? 0 : valor;
            const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
            // The first digit of a CFOP gives the direction: 1 to 3 for entries, 5 to 7 for exits.
            // It picks both the total that takes the tax and the value of TABELA.
            const bool saida = l.cfop[0] >= '5';
            (saida ? debito : credito) += imposto;
            c.Executar("INSERT INTO DP_FISDPGERARDIAP_CFOP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CODIGOCFOP, "
                       "DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
                       "OUTRASIMPOSTO) VALUES (1, :s, :p, :t, :q, :c, :d, :k, :v, :b, :i, :e, 0)",
                       {kEstab, i, saida ? "S" : "E", ++seq, l.cfop, l.descricao, l.conta, valor, base, imposto,
                        l.isentas > 0 ? valor : 0.0});
        }
        // Adding cents as doubles can leave a tiny residue, so the totals are rounded before they
        // are compared and stored. In January the debit is 1915.56, the credit 1212.78 and the
        // balance 702.78.
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        const double saldo = rtl::RoundTo(debito - credito, 2);
        struct A {
            const char* descricao;
            int tipo;
            double valor;
        };
        // tipo groups the lines: 1 for the control line, 2 for debits, 3 for credits, 4 for totals
        // and balances. The sign of saldo decides which balance line is filled, and a credit
        // balance is stored as a positive amount.
        const A apuracao[] = {{"Controle interno do cálculo", 1, 0},
                              {"Por saídas com débito do imposto", 2, debito},
                              {"Outros débitos", 2, 0},
                              {"Por entradas com crédito do imposto", 3, credito},
                              {"Outros créditos", 3, 0},
                              {"Saldo credor do período anterior", 3, 0},
                              {"Total dos débitos", 4, debito},
                              {"Total dos créditos", 4, credito},
                              {"Saldo devedor", 4, saldo > 0 ? saldo : 0},
                              {"Saldo credor a transportar", 4, saldo < 0 ? -saldo : 0}};
        // SEQ starts again at 1, as the assessment lines go to a table of their own.
        seq = 0;
        for (const auto& a : apuracao)
            c.Executar("INSERT INTO DP_FISDPGERARDIAP_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, TIPO, "
                       "VALOR) VALUES (1, :s, :p, :q, :d, :t, :v)",
                       {kEstab, i, ++seq, a.descricao, a.tipo, a.valor});
        // A month with a credit balance still gets its row, with 0 in VALNORMAL. The 45.5 falls in
        // March, June, September and December.
        c.Executar("INSERT INTO DP_FISDPGERARDIAP_RECOLHIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCR, "
                   "VALNORMAL, VALIMPORTACAO, VALDIFALIQIMOB, VALDIFALIQMAT, VALSUBSTRIB) VALUES (1, :s, :p, 1, "
                   "'ICMS a recolher no período', :n, 0, :m, 0, :t)",
                   {kEstab, i, saldo > 0 ? saldo : 0.0, mes % 3 == 0 ? 45.5 : 0.0, mes == 6 ? 120.0 : 0.0});
        // The AP row repeats the 120 that the June row above holds in VALSUBSTRIB, so both must
        // change together. The 38.4 of PA is not part of that amount.
        if (mes == 6)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'AP', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 120), "
                       "(1, :s, :p, 'PA', 1, 'ICMS-ST retido nas saídas interestaduais destinadas ao Pará', 38.4)",
                       {kEstab, i});
    }
}

}  // namespace

NRW_SECAO_DEMO(320, InserirDemoIcmsAP)
