// The ICMS of 2025 of the RS establishment: the normal regime up to June and
// the Simples regime from July on. The summary of the normal months as the RS
// totals provider serves it (debit and credit from the month's exits and
// entries), the ICMS to pay of those months with a group of tax substitution,
// the RS Simples assessment of the Simples months, and the books of type 6
// and 8 set up.
#include <algorithm>
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 2;

// Adds up the tax of type 1 between two dates, both included. The coalesce turns a month without
// rows into 0 instead of null. A table name can't be a bound parameter, so it is joined into the
// text; the callers here pass fixed names.
double Soma(TnConexaoSQLite& c, const char* tabela, rtl::TDateTime ini, rtl::TDateTime fim) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = 2 and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                {Variant::FromDate(ini), Variant::FromDate(fim)}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

// Sums the book value of the exits from the note table itself rather than from its CFOP rows, so
// no tax type is filtered. MesSimples calls it twice, for one month and for a twelve-month span.
double Receita(TnConexaoSQLite& c, rtl::TDateTime ini, rtl::TDateTime fim) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar("select coalesce(round(sum(VALORCONTABIL), 2), 0) as V from LCTOFISSAI where CODIGOEMPRESA = 1 and "
                "CODIGOESTAB = 2 and DATALCTOFIS between :i and :f",
                {Variant::FromDate(ini), Variant::FromDate(fim)}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

// Assesses one normal month and hands its credit balance to the next through saldoCredor, which is
// read as the previous balance and then overwritten. The months must therefore run in order, each
// once; a skipped or repeated call would shift every later balance.
void MesNormal(TnConexaoSQLite& c, int mes, double& saldoCredor) {
    const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
    const Variant p = Variant::FromDate(ini);
    // Debit and credit are read from entries and exits already in the database, since nothing in
    // this section inserts them. With no rows both are 0 and the month is still written.
    const double credito = Soma(c, "LCTOFISENTCFOP", ini, fim), debito = Soma(c, "LCTOFISSAICFOP", ini, fim);
    // Even months only: 27 in February, 29 in April, 31 in June. In odd months both 1502 lines are
    // written with 0.
    const double presumido = mes % 2 == 0 ? rtl::RoundTo(25.0 + mes, 2) : 0;
    const double creditos = credito + presumido;
    const double anterior = saldoCredor;
    // Debits of 500 against credits of 620 and a previous balance of 40 give -160: nothing to pay,
    // and 160 is carried on. At most one of recolher and saldoCredor is above zero.
    const double saldo = rtl::RoundTo(debito - creditos - anterior, 2);
    const double recolher = std::max(saldo, 0.0);
    saldoCredor = std::max(-saldo, 0.0);
    struct Linha {
        int codigo;
        const char* descricao;
        double valor;
        int classif;
    };
    // Code 1502 appears twice on purpose: the total with classif 0, then its detail with classif
    // 1, so a sum over the code would count the amount double. The value of 1527 already has the
    // previous balance taken off and may be negative; 1528 and 1532 show its two sides.
    const Linha linhas[] = {
        {1501, "(+) Por entradas com crédito do imposto", credito, 0},
        {1502, "(+) Outros créditos", presumido, 0},
        {1502, "Crédito presumido de aquisições de produtor rural", presumido, 1},
        {1507, "(=) Total dos créditos", creditos, 0},
        {1508, "(+) Por saídas com débito do imposto", debito, 0},
        {1514, "(=) Total dos débitos", debito, 0},
        {1520, "Saldo credor do período anterior", anterior, 0},
        {1523, "(+) Débitos do mês", debito, 0},
        {1524, "(-) Créditos do mês", creditos, 0},
        {1527, "(=) Saldo do mês", saldo, 0},
        {1528, "Saldo credor a transportar para o período seguinte", saldoCredor, 0},
        {1532, "(=) ICMS a recolher", recolher, 0},
    };
    int seq = 0;
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
                   "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA) VALUES ('RS', 1, 2, :p, :c, :d, :v, :k, :s)",
                   {p, l.codigo, l.descricao, rtl::RoundTo(l.valor, 2), l.classif, ++seq});
    // Dated the last day of the month, whereas the summary above uses the first. It is written
    // even when there is nothing to pay, and its SEQ 0 keeps it apart from the substitution group,
    // which has SEQ 1.
    c.Executar("INSERT INTO TOTALICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTEXTO, "
               "VALORTOTAL) VALUES (1, 2, :d, 0, 1532, NULL, :v)",
               {Variant::FromDate(fim), rtl::RoundTo(recolher, 2)});
    // Every other month an amount of tax substitution due on the 20th.
    if (mes % 2 == 1) {
        // Adding 1 to the month can't run past December here, as the normal months end in June.
        // January gives 20/02/2025, stored as text because it goes into VALORTEXTO.
        const std::string vencimento = rtl::FormatDateTime("dd/mm/yyyy", rtl::EncodeDate(2025, mes + 1, 20));
        const Variant d = Variant::FromDate(fim);
        // Three rows sharing date and SEQ 1 form one group: due date, amount and CNPJ, told apart
        // by the operation code. The amount is 191 in January, 213 in March and 235 in May.
        c.Executar("INSERT INTO TOTALICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTEXTO, "
                   "VALORTOTAL) VALUES (1, 2, :d, 1, 1571, :t, 0), (1, 2, :d, 1, 1573, NULL, :st), "
                   "(1, 2, :d, 1, 1574, '12.345.678/0002-70', 0)",
                   {d, vencimento, rtl::RoundTo(180.0 + 11 * mes, 2)});
    }
}

// Assesses one Simples month from its revenue alone. It neither takes nor leaves a credit balance,
// so these months don't depend on one another.
void MesSimples(TnConexaoSQLite& c, int mes) {
    const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
    const Variant p = Variant::FromDate(ini);
    const double receita = Receita(c, ini, fim);
    // The span ends with the month itself and starts eleven months earlier: for July 2025 it runs
    // from 1 August 2024 to 31 July 2025.
    const double acumulada = Receita(c, rtl::IncMonth(ini, -11), fim);
    const double aliquota = 3.95;
    const double devido = rtl::RoundTo(receita * aliquota / 100, 2);
    struct Linha {
        int codigo;
        const char* descricao;
        const char* seq;
        double valor;
    };
    // Headings have an empty seq and the value 0. The printed numbers 1 to 5 skip them, while
    // CLASSIF below counts all the rows and so fixes their order. The 6 employees are a fixed
    // figure.
    const Linha linhas[] = {
        {1400, "RECEITA BRUTA", "", 0},
        {1401, "Receita bruta do mês", "1", receita},
        {1402, "Receita bruta acumulada nos doze meses anteriores", "2", acumulada},
        {1410, "APURAÇÃO DO ICMS DO SIMPLES NACIONAL", "", 0},
        {1411, "Alíquota efetiva do ICMS (%)", "3", aliquota},
        {1412, "ICMS devido no mês", "4", devido},
        {1416, "Número de empregados no mês", "5", 6},
    };
    int classif = 0;
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, CODIGO, "
                   "DESCRICAO, SEQ, ANOREFERENCIA, VALOR) VALUES (1, 2, :p, :k, :c, :d, :s, 2025, :v)",
                   {p, ++classif, l.codigo, l.descricao, std::string(l.seq), rtl::RoundTo(l.valor, 2)});
    // The due date is the 20th of the next month. The divisions handle the turn of the year: July
    // gives 2025 and month 8, December gives 2025 + 1 and month 1, so 20/01/2026. Substitution
    // appears in September (104) and December (107) only.
    c.Executar("INSERT INTO DP_FISDPGERARICMSRSSIMPLES_ICMS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, DATAVENCIMENTO, "
               "VALORPROPRIO, VALORST) VALUES (1, 2, :p, '1', :d, :v, :st)",
               {p, rtl::FormatDateTime("dd/mm/yyyy", rtl::EncodeDate(2025 + mes / 12, mes % 12 + 1, 20)), devido,
                mes % 3 == 0 ? rtl::RoundTo(95.0 + mes, 2) : 0.0});
    if (mes == 9)
        c.Executar("INSERT INTO DP_FISDPGERARICMSRSSIMPLESFATOR (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, DIAVENCIMENTO, "
                   "VALORPROPRIO) VALUES (1, 2, :p, 15, 212.4)",
                   {p});
}

}  // namespace

namespace {

// Sets up options, due dates, holidays and books, then assesses the year month by month, passing
// months 1 to 6 to MesNormal and the rest to MesSimples.
void InserirDemoIcmsRS(TnConexaoSQLite& c) {
    // The second options row starts on 2025-07-01, the same boundary as the month test in the loop
    // below; moving one without the other would make the option disagree with the assessment. Tax
    // 221, variation 1, links the options to their due-date rule, and the setting CodigoTabFeriado
    // = 1 names the holiday table filled here.
    c.ExecutarScript(
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES "
        "(1532, 'ICMS a recolher'), (1570, 'ICMS a recolher - outros'), (1571, 'Data de vencimento'), "
        "(1572, 'ICMS próprio a recolher'), (1573, 'ICMS de substituição tributária a recolher'), (1574, 'CNPJ');"
        "INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, TIPOESTABELECIMENTO, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 2, '2017-08-14', '1', 2, 1, 221, 1), "
        "(1, 2, '2025-07-01', '1', 1, 1, 221, 1);"
        "INSERT INTO VENCIMENTOIMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DIAVENCIMENTO, MESESAPOS) VALUES (221, 1, 12, 1);"
        "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (1, '2025-04-21', 'Tiradentes'), "
        "(1, '2025-09-20', 'Revolução Farroupilha'), (1, '2025-11-20', 'Consciência Negra');"
        "INSERT INTO CFGESTABVALOR (CODIGOEMPRESA, CODIGOESTAB, NOMECFG, VALORCFG) VALUES (1, 2, 'CodigoTabFeriado', '1');"
        "INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS, VALORTOTAL) "
        "VALUES (1, 2, '2025-01-01', 'RS', 1013, 1450.0);"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 2, 6, 1, 1, NULL, 0, 1), (1, 2, 8, 1, 1, NULL, 0, 1);"
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 2, 6, '2025-03-31', 1, 'Crédito presumido apropriado conforme o regulamento do ICMS do estado, livro I, "
        "artigo 32, documentos arquivados no setor fiscal do estabelecimento.');");
    // Lives outside the loop because it carries the credit balance from one normal month to the
    // next; January starts with none.
    double saldoCredor = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // The fifth day after the month's end at 10:00. From July on both period rows, types 1 and
        // 33, share this stamp.
        const Variant h = Variant::FromDate(rtl::IncDay(fim, 5) + rtl::EncodeTime(10, 0, 0, 0));
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 2, 1, :i, :f, 2, :h, 1)",
                   {i, f, h});
        if (mes <= 6) {
            MesNormal(c, mes, saldoCredor);
        } else {
            // The Simples months are assessed for the Super Simples too.
            c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                       "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 2, 33, :i, :f, 2, :h, 1)",
                       {i, f, h});
            MesSimples(c, mes);
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(220, InserirDemoIcmsRS)
