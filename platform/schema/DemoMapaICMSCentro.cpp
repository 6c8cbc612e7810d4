// The GO branch (15) of the closing map's ICMS, January to March 2025: its
// GO option assesses February by ten-day periods (monthly before and after),
// so February is three assessed periods, its movement split among them and
// each period's debits, credits, balances (by operation code) and ICMS to
// pay worked out from its own movement.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The script in InserirDemoMapaICMSCentro has this branch as a literal 15, so both must change
// together.
constexpr int kEstabGO = 15;

// The share of each period after the first; the first keeps the rest.
struct TDecendio {
    // First day of the period, in February 2025.
    int dia;
    double parte;
};
// The first period is left with about 40%. The same shares stand as literals in the update's text,
// and the same days in the loop that assesses the periods; all must agree, or the split no longer
// adds up to the month.
const TDecendio kDecendios[] = {{11, 0.35}, {21, 0.25}};

// Both the copy and the update are built from this list, so an amount column added here is split
// in both.
const char* const kValoresMovimento[] = {"VALORCONTABIL", "BASECALCULO", "ICMS",           "ISENTAS",
                                         "OUTRAS",        "ICMSSUBS",    "ICMSSUBSESTADO", "ICMSSUBSOUTRASUF"};

// Adds up the ICMS of one side ('S' or 'E') in one period, leaving out rows of TIPOREG 1. COALESCE
// turns the Null sum of a period without rows into 0, and the rounding drops what adding doubles
// leaves beyond the cents.
double Soma(TnConexaoSQLite& c, const char* lado, const Variant& periodo) {
    TnClientDataSet ds;
    c.Consultar("SELECT COALESCE(SUM(ICMS), 0) AS TOTAL FROM DP_FISDPGERARICMSGO_MOVIMENTO WHERE CODIGOEMPRESA = 1 AND "
                "CODIGOESTAB = :s AND DATAPERIODO = :p AND LADO = :l AND TIPOREG <> 1",
                {kEstabGO, periodo, lado}, ds);
    return rtl::RoundTo(ds.FieldByName("TOTAL")->AsFloat(), 2);
}

// Builds on the branch's option and movement already in the tables; without them the copies insert
// nothing. The steps depend on their order: clear the month's results, copy the later periods'
// shares, reduce the first, then sum each period.
void InserirDemoMapaICMSCentro(TnConexaoSQLite& c) {
    // The option is crossed with two dates, so each existing option row of the branch yields two
    // more, for February and March. The month's period has to go because the first ten-day period
    // begins on the same day; the movement is kept, as it is the source of the split.
    c.ExecutarScript(
        // The option of 2024 again, by ten-day periods in February only.
        "INSERT INTO OPCAOICMSGO (CODIGOEMPRESA, CODIGOESTAB, DATAICMSGO, APURAICMSGO, PORTEEMPRESA, "
        "TIPOESTABELECIMENTO, REGIMEAPURACAO, PERIODOAPUICMS, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS, "
        "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT) SELECT CODIGOEMPRESA, CODIGOESTAB, D.DIA, APURAICMSGO, "
        "PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, D.PERIODO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS, "
        "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT FROM OPCAOICMSGO, (SELECT '2025-02-01' AS DIA, 1 AS PERIODO "
        "UNION ALL SELECT '2025-03-01', 3) D WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 15;"
        "DELETE FROM PERIODOAPURADOFIS WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 15 AND TIPOIMPOSTO = 1 AND "
        "DATAINICIAL = '2025-02-01';"
        // The month's debits, credits and balances give way to each period's.
        "DELETE FROM DP_FISDPGERARICMSGO_QUADRO WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 15 AND "
        "DATAPERIODO = '2025-02-01' AND TABELA IN ('D', 'C', 'A', 'T');"
        "DELETE FROM DP_FISDPGERARICMSGO_RECOLHER WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 15 AND "
        "DATAPERIODO = '2025-02-01';");
    // Key of the whole month's movement before the split and of the first ten-day period after it.
    const Variant inicio = Variant::FromDate(rtl::EncodeDate(2025, 2, 1));
    // The movement of February by ten-day period: each later period takes
    // its share of every amount, the first what is left.
    std::string primeira, copia;
    // For ICMS the update reads ICMS = ICMS - ROUND(ICMS * 0.35, 2) - ROUND(ICMS * 0.25, 2). With
    // 100.01 the later periods take 35.00 and 25.00 and the first keeps 40.01, so no cent is lost.
    for (const char* v : kValoresMovimento) {
        const std::string partes = std::string("ROUND(") + v + " * 0.35, 2) - ROUND(" + v + " * 0.25, 2)";
        primeira += std::string(primeira.empty() ? "" : ", ") + v + " = " + v + " - " + partes;
        copia += std::string(", ROUND(") + v + " * :k, 2)";
    }
    std::string colunas;
    for (const char* v : kValoresMovimento) colunas += std::string(", ") + v;
    // Must run before the update: taken from the reduced 40.00 instead of 100.00, the second share
    // would be 14.00 and not 35.00. The marker :k appears once per amount but is one parameter,
    // hence four values. Filtering on the first day keeps the second pass from copying the rows of
    // the first.
    for (const TDecendio& d : kDecendios)
        c.Executar("INSERT INTO DP_FISDPGERARICMSGO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, TIPOREG, "
                   "CFOP, NATUREZA" + colunas + ") SELECT CODIGOEMPRESA, CODIGOESTAB, :d, LADO, SEQ, TIPOREG, CFOP, "
                   "NATUREZA" + copia + " FROM DP_FISDPGERARICMSGO_MOVIMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s "
                   "AND DATAPERIODO = :i",
                   {Variant::FromDate(rtl::EncodeDate(2025, 2, d.dia)), d.parte, kEstabGO, inicio});
    c.Executar("UPDATE DP_FISDPGERARICMSGO_MOVIMENTO SET " + primeira +
                   " WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :i",
               {kEstabGO, inicio});
    for (int dia : {1, 11, 21}) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, 2, dia);
        // Ten days counting the first, so 1 to 10 and 11 to 20; the last period takes the
        // remaining eight days, to the 28th.
        const rtl::TDateTime fim = dia == 21 ? rtl::EncodeDate(2025, 2, 28) : rtl::IncDay(ini, 9);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // Stamped at 11:00 two days after the period ends, such as 12 February for the first.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabGO, i, f, Variant::FromDate(rtl::IncDay(fim, 2) + rtl::EncodeTime(11, 0, 0, 0))});
        // Reads the movement already split. A credit balance of one period is not added to the
        // credits of the next.
        const double debito = Soma(c, "S", i), credito = Soma(c, "E", i);
        const double saldo = rtl::RoundTo(debito - credito, 2);
        struct Q {
            const char* tabela;
            int operacao;
            const char* descricao;
            double valor;
        };
        // Rows 33 and 34 share the balance by its sign, both as positive amounts: debits of 500
        // and credits of 620 give 0 and 120. A zero balance leaves both at 0.
        const Q quadros[] = {{"D", 11, "Por saídas com débito do imposto", debito},
                             {"C", 21, "Por entradas com crédito do imposto", credito},
                             {"A", 31, "Total dos débitos", debito},
                             {"A", 32, "Total dos créditos", credito},
                             {"A", 33, "Saldo devedor", saldo > 0 ? saldo : 0},
                             {"A", 34, "Saldo credor a transportar", saldo < 0 ? -saldo : 0},
                             {"T", 41, "Contribuinte do regime normal", 0}};
        // Numbers the rows 1 to 7 through all four tables of a period, and starts again in the
        // next.
        int seq = 0;
        for (const Q& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                       "DESCRICAO, VALOR, CODIGOOPERACAO) VALUES (1, :s, :p, :t, :q, :d, :v, :o)",
                       {kEstabGO, i, q.tabela, ++seq, q.descricao, q.valor, q.operacao});
        // A period with a credit or nil balance gets no row to pay. Otherwise it falls due five
        // days after its end: 15 February, 25 February and 5 March.
        if (saldo > 0)
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINICIAL, "
                       "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, :p, 1, :i, :f, :v, '108', :d)",
                       {kEstabGO, i, i, f, Variant::FromDate(rtl::IncDay(fim, 5)), saldo});
    }
}

}  // namespace

NRW_SECAO_DEMO(880, InserirDemoMapaICMSCentro)
