// The ICMS assessment of 2025 of the MS branch (Campo Grande): the totals by
// CFOP of each month in two fortnights (so one CFOP and operation code has
// two rows inside a period), the assessment lines of the state's provider with
// the manual other operations under them, the ICMS to pay, and the assessed
// months.
#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The branch script below writes this number as a literal 17, in the ESTAB, CONTROLELIVRO and CFOP
// statements, so the constant and the script must change together.
constexpr int kEstab = 17;

struct Linha {
    int cfop;
    double contabil, aliquota;
    // Decides where the whole value goes: into the tax base when false, into the exempt column
    // when true.
    bool isenta;
};

}  // namespace

namespace {

// Writes the branch first, then twelve months in which the CFOP amounts are summed while they are
// inserted, and the assessment lines are derived from those sums. The state row and the CFOPs of
// establishment 1 must already be there: without them the state subquery yields null and the CFOP
// copy yields no rows.
void InserirDemoIcmsMS(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('MS', 5002704, 'Campo Grande', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MS'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 17, 'Comercial Andorinha - Filial Campo Grande', 'Comercial Andorinha Ltda - Filial Campo Grande', "
        "'FILIAL MS', 2, '12.345.678/0017-85', '28.345.678-9', '1017', 'MS', 5002704, 'AV', 'Avenida Afonso Pena', "
        "'2440', 'Centro', '79002-074', '67', '3321-1717', '2022-03-01', NULL, 1, '54.2.0017171-7', '2022-03-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 17, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
        "FINALIDADE) SELECT CODIGOEMPRESA, 17, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOESTAB = 1;");
    // Rates are percentages. CFOPs from 5000 up count as debits and the lower ones as credits, so
    // the code alone decides the side of the assessment a row lands on.
    const Linha linhas[] = {{1102, 6100, 17, false}, {2102, 2300, 7, false}, {1403, 800, 0, true},
                            {5102, 9400, 17, false}, {6102, 3100, 12, false}, {7102, 1500, 0, true}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // The user's time stamp is four days after the month's end at 11:00, the time being added
        // as a fraction of a day: January gives 4 February, 11:00.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        // The month's totals in two fortnights: the book adds them up.
        const rtl::TDateTime meio = rtl::IncDay(ini, 14);
        // The first half ends on the 15th and the second starts on the 16th, so no day is counted
        // in both; in February the second half ends on the 28th.
        const std::pair<rtl::TDateTime, rtl::TDateTime> quinzenas[] = {{ini, meio}, {rtl::IncDay(meio, 1), fim}};
        double debito = 0, credito = 0;
        for (const auto& l : linhas) {
            for (int q = 0; q < 2; ++q) {
                // Values grow by 2% of the table's figure a month and split 40/60. CFOP 1102 in
                // January is 6100 * 1.02 = 6222, stored as 2488.80 and 3733.20.
                const double valor = rtl::RoundTo(l.contabil * (1 + 0.02 * mes) * (q == 0 ? 0.4 : 0.6), 2);
                const double base = l.isenta ? 0 : valor;
                // Tax is rounded per fortnight and the rounded amounts are summed, so the
                // assessment matches the stored rows to the cent: 423.10 + 634.64 = 1057.74 for
                // CFOP 1102 in January.
                const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
                (l.cfop >= 5000 ? debito : credito) += imposto;
                // The order matters: index k is stored under operation code 560 + k, so moving an
                // element files its amount under another code.
                const double colunas[5] = {valor, base, imposto, l.isenta ? valor : 0.0, 0};
                for (int k = 0; k < 5; ++k)
                    c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                               "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :i, :f, :c, 1, :o, :v)",
                               {kEstab, Variant::FromDate(quinzenas[q].first), Variant::FromDate(quinzenas[q].second),
                                l.cfop, 560 + k, colunas[k]});
            }
        }
        // The addends are already rounded to cents; this removes the binary residue left by adding
        // them up.
        debito = rtl::RoundTo(debito, 2);
        credito = rtl::RoundTo(credito, 2);
        const double estorno = mes % 2 == 0 ? 35.0 : 0.0;
        // The reversal raises the debit side. February: 2048.80 + 35.00 - 1245.92 = 837.88 to pay.
        const double saldo = rtl::RoundTo(debito + estorno - credito, 2);
        struct A {
            int codigo;
            const char* descricao;
            double valor;
        };
        const A apuracao[] = {{50700, "001 - Por saídas/prestações com débito do imposto", debito},
                              {50705, "002 - Outros débitos", estorno},
                              {50010, "Estorno de crédito de mercadoria extraviada", estorno},
                              {50710, "003 - Estornos de créditos", 0},
                              {50720, "004 - Total", rtl::RoundTo(debito + estorno, 2)},
                              {50730, "005 - Por entradas/aquisições com crédito do imposto", credito},
                              {50740, "006 - Outros créditos", 0},
                              {50750, "008 - Total", credito},
                              {50760, "009 - Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0},
                              {50775, "011 - Imposto a recolher", saldo > 0 ? saldo : 0},
                              {50785, "014 - Saldo credor a transportar", saldo < 0 ? -saldo : 0}};
        int seq = 0;
        for (const auto& a : apuracao)
            c.Executar("INSERT INTO DP_FISDPGERARICMSMS_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                       "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (1, :s, :p, :q, :c, :d, :v)",
                       {kEstab, i, ++seq, a.codigo, a.descricao, a.valor});
        if (estorno > 0)
            c.Executar("INSERT INTO OUTRAOPERACAOICMSMS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 50010, :d, 1, :v, "
                       "'Estorno de crédito - mercadoria extraviada (BO 1234/2025)')",
                       {kEstab, Variant::FromDate(rtl::IncDay(ini, 19)), estorno});
        // A zero or credit balance leaves nothing to pay and gets no row. The due date is ten days
        // after the month's end, so January falls due on 10 February.
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSMS_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                       "DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, :p, 1, :v, 1, :d)",
                       {kEstab, i, Variant::FromDate(rtl::IncDay(fim, 10)), saldo});
        // The names :s and :p stand in both rows but are bound once, since SQLite treats a
        // repeated name as one parameter.
        if (mes == 3)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'MS', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 84.3), "
                       "(1, :s, :p, 'SP', 1, 'ICMS-ST retido nas saídas interestaduais destinadas a São Paulo', 51.2)",
                       {kEstab, i});
    }
}

}  // namespace

NRW_SECAO_DEMO(390, InserirDemoIcmsMS)
