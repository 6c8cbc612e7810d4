// The ICMS assessment of 2025 of the PA branch (Belém) as its DIEF provider
// gives it: quadro 11 by CFOP, quadros 18 to 20, Anexo III, the manual
// operations of some months, and the assessed months; July has no state
// assessment.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Registers one branch and fills its DIEF tables for 2025. Each month with an assessment goes
// through the same steps: the CFOP lines are written to the entry or exit table of quadro 11 while
// their tax is added up, the totals become the lines of quadros 18 to 20, and the resulting
// balance goes to Anexo III. Each month stands alone, with a previous balance of 0. The branch
// number is also written as a literal in the SQL scripts, so it can't be changed here alone.
constexpr int kEstab = 14;

// In this template isentas works only as a switch: above 0 it makes the line exempt, but the
// amount stored is the month's grown value. The 1403 line with 1100 thus stores 1116.50 in
// January.
struct Linha {
    const char* cfop;
    const char* descricao;
    int conta;
    double contabil, aliquota, isentas;
};

// The quadro number becomes the end of the table name in the INSERT, so a value is valid only if a
// DP_FISDPGERARDIEF_Q table with that number exists.
struct LinhaQuadro {
    int quadro, codigo, tipo;
    const char* descricao;
    double valor;
};

}  // namespace

namespace {

void InserirDemoIcmsPA(TnConexaoSQLite& c) {
    // The municipality goes in first, then the branch that refers to its code, then the branch's
    // book control. The state PA must already be in ESTADO, or the subquery stores a null state
    // code.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('PA', 1501402, 'Belém', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PA'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 14, 'Comercial Andorinha - Filial Belém', 'Comercial Andorinha Ltda - Filial Belém', 'FILIAL PA', "
        "2, '12.345.678/0014-12', '15.123.456-7', '1014', 'PA', 1501402, 'AV', 'Avenida Presidente Vargas', '640', "
        "'Campina', '66017-000', '91', '3241-2020', '2023-03-01', NULL, 1, '15.2.0023456-2', '2023-03-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 14, 6, 1, 1, NULL, 0, 1);");
    const Linha linhas[] = {{"1102", "Compra para comercialização", 1150, 6200, 17, 0},
                            {"1403", "Compra para comercialização em operação com mercadoria sujeita ao regime de "
                                     "substituição tributária", 1150, 1100, 0, 1100},
                            {"2102", "Compra para comercialização", 1150, 2800, 7, 0},
                            {"5102", "Venda de mercadoria adquirida ou recebida de terceiros", 3110, 9400, 19, 0},
                            {"5405", "Venda de mercadoria adquirida ou recebida de terceiros em operação com "
                                     "mercadoria sujeita ao regime de substituição tributária", 3110, 1300, 0, 1300},
                            {"6102", "Venda de mercadoria adquirida ou recebida de terceiros", 3110, 2100, 12, 0}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // Written ahead of the July test, so July is listed as assessed too. The assessment is
        // stamped 10:00 on the fifth day after the month's end, 5 February for January.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 5) + rtl::EncodeTime(10, 0, 0, 0))});
        // From here on July gets no rows in the loop, not even the DIEF period row that follows.
        if (mes == 7) continue;
        c.Executar("INSERT INTO DP_FISDPGERARDIEF_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, :p)",
                   {kEstab, i});
        double debito = 0, credito = 0;
        int seq = 0;
        for (const auto& l : linhas) {
            // The template grows by 1.5% a month. January's 5102 line is 9400 * 1.015 = 9541.00,
            // with 19% tax of 1812.79; an exempt line has base 0 and therefore no tax.
            const double valor = rtl::RoundTo(l.contabil * (1 + 0.015 * mes), 2);
            const double base = l.isentas > 0 ? 0 : valor;
            const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
            // The CFOP is text here, so its first digit decides the side: from '5' up it is an
            // exit, which selects both the table and the sum. SEQ isn't restarted between the
            // tables, so entries have 1 to 3 and exits 4 to 6.
            const bool saida = l.cfop[0] >= '5';
            (saida ? debito : credito) += imposto;
            c.Executar(std::string("INSERT INTO ") + (saida ? "DP_FISDPGERARDIEF_Q11SAI" : "DP_FISDPGERARDIEF_Q11ENT") +
                           " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPO, CODIGOCFOP, DESCRCFOP, CODCONTABIL, "
                           "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, :q, 0, :c, :d, "
                           ":k, :v, :b, :i, :e, 0)",
                       {kEstab, i, ++seq, l.cfop, l.descricao, l.conta, valor, base, imposto, l.isentas > 0 ? valor : 0.0});
        }
        // The DIEF's own total row of each side, which the book leaves out.
        for (const char* tabela : {"DP_FISDPGERARDIEF_Q11ENT", "DP_FISDPGERARDIEF_Q11SAI"})
            c.Executar(std::string("INSERT INTO ") + tabela +
                           " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPO, CODIGOCFOP, DESCRCFOP, CODCONTABIL, "
                           "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, :s, :p, 99, 1, '', "
                           "'Total', 0, 0, 0, 0, 0, 0)",
                       {kEstab, i});
        // Rounding the sums again removes the binary remainder of adding doubles, so that the
        // lines and totals of the quadros agree to the cent.
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        // Every third month reverses 85.40 of credit, which counts as a debit. March gives 2129.71
        // + 85.40 - 1306.25 = 908.86.
        const double estorno = mes % 3 == 0 ? 85.4 : 0;
        const double saldo = rtl::RoundTo(debito + estorno - credito, 2);
        // The totals are computed here and not summed from the lines, so an amount given to a line
        // that is now 0 must also go into its total and into saldo. One balance feeds both
        // outcomes: a positive one is payable, a negative one is carried forward with its sign
        // turned.
        const LinhaQuadro quadros[] = {
            {18, 4325, 1, "Por saídas com débito do imposto", debito},
            {18, 4330, 2, "Outros débitos", 0},
            {18, 4340, 2, "Estorno de créditos", estorno},
            {18, 4365, 1, "Total dos débitos", rtl::RoundTo(debito + estorno, 2)},
            {19, 4375, 1, "Por entradas com crédito do imposto", credito},
            {19, 4380, 2, "Outros créditos", 0},
            {19, 4400, 2, "Saldo credor do período anterior", 0},
            {19, 4455, 1, "Total dos créditos", credito},
            {20, 4460, 1, "Saldo devedor (débitos menos créditos)", saldo > 0 ? saldo : 0},
            {20, 4470, 2, "Deduções", 0},
            {20, 4480, 1, "Imposto a recolher", saldo > 0 ? saldo : 0},
            {20, 4490, 1, "Saldo credor a transportar para o período seguinte", saldo < 0 ? -saldo : 0}};
        // Restarted once for the three quadros together, so quadro 18 has SEQ 1 to 4, quadro 19
        // has 5 to 8 and quadro 20 has 9 to 12.
        seq = 0;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARDIEF_Q" + std::to_string(q.quadro) +
                           " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, SEQ, TIPO, DESCR, VALOR) VALUES (1, :s, :p, "
                           ":c, :q, :t, :d, :v)",
                       {kEstab, i, q.codigo, ++seq, q.tipo, q.descricao, q.valor});
        // Repeats the "Imposto a recolher" amount of quadro 20, with the same floor of 0.
        c.Executar("INSERT INTO DP_FISDPGERARDIEF_ANEXOIII (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOIMPOSTO, "
                   "DESCRIMPOSTO, VALORICMS) VALUES (1, :s, :p, 1, '1113', 'ICMS normal - comércio', :v)",
                   {kEstab, i, saldo > 0 ? saldo : 0.0});
        // The literal 85.4 in this row equals estorno and falls in the same months; the two have
        // to be kept alike by hand.
        if (mes % 3 == 0)
            c.Executar("INSERT INTO DP_FISDPGERARDIEF_ANEXOIII (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOIMPOSTO, "
                       "DESCRIMPOSTO, VALORICMS) VALUES (1, :s, :p, 2, '1120', 'ICMS diferencial de alíquota', 85.4)",
                       {kEstab, i});
    }
    // Manual operations of the assessment, each under its DIEF line.
    c.ExecutarScript(
        "INSERT INTO OUTRAOPERACAOICMSPA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS, CODIGOTABCTBFIS) VALUES "
        "(1, 14, 4330, '2025-03-20', 1, 85.4, 'Diferencial de alíquota de material de uso e consumo adquirido de outro "
        "estado', NULL), "
        "(1, 14, 4380, '2025-05-12', 1, 42.75, 'Crédito extemporâneo', NULL), "
        "(1, 14, 4470, '2025-09-30', 1, 120, 'Dedução de incentivo cultural', NULL);"
        "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
        "VALUES (1, 14, '2025-06-01', 'PA', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 96.2), "
        "(1, 14, '2025-06-01', 'AP', 1, 'ICMS-ST retido nas saídas interestaduais destinadas ao Amapá', 31.5);");
}

}  // namespace

NRW_SECAO_DEMO(360, InserirDemoIcmsPA)
