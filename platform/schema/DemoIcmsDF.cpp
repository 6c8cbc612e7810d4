// The ICMS assessment of 2025 of the DF branch (Brasília) and of the RJ
// branch (Rio de Janeiro). DF: its purchases and
// sales, the assessed months, the four quadros of the DF assessment with the
// adjustments under their lines (manual operations, other assessment values,
// complements of entries and, from July under regime 2, the DF totals), and
// the state debits of its assessment. RJ: its purchases and sales, the RJ
// assessment with its quadro titles, the RJ manual operations under its
// lines and the ICMS to pay.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Builds a year of notes and adjustments for two branches and derives their assessment from these
// rows instead of from fixed totals. For each branch a script first adds the registration data;
// then, month by month, Notas writes the notes, Imposto sums the tax back from the tables, and the
// adjustments, statement lines and state debit follow. That order matters, since a sum taken
// before the notes are in would be 0. InserirDemoIcmsDF handles DF and ends by calling FilialRJ,
// which repeats the steps with its own tables and adjustments.
constexpr int kEstabDF = 8;
constexpr int kEstabRJ = 9;

// Pattern of a note that Notas repeats each month. tipo is ENT or SAI and also serves as part of
// table and column names; contabil is the value before the monthly rise, and aliquota is a
// percentage.
struct Nota {
    const char* tipo;
    int dia, cfop;
    double contabil, aliquota;
};

// Adds up the tax of one branch from the given CFOP table, both end dates included. tabela becomes
// part of the SQL text, so it must be a fixed table name.
double Imposto(TnConexaoSQLite& c, int estab, const char* tabela, const Variant& i, const Variant& f) {
    auto ds = std::make_unique<TnClientDataSet>();
    // The coalesce turns the null sum of a period without rows into 0, as happens with the
    // purchases of June.
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                {estab, i, f}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

void Notas(TnConexaoSQLite& c, int estab, const char* uf, int mes) {
    // June: the branch bought nothing.
    const Nota notas[] = {{"ENT", 5, 1102, 4200, 12}, {"ENT", 12, 2102, 1800, 7}, {"SAI", 8, 5102, 6900, 18},
                          {"SAI", 19, 6108, 2300, 12}, {"SAI", 25, 5405, 600, 0}};
    // Keys are the branch times a million plus ten per month, which leaves room for the five
    // notes: branch 8 in January uses 8000011 to 8000015. More than nine patterns would run into
    // the next month's keys.
    long long chave = 1000000LL * estab + 10 * mes;
    for (const auto& n : notas) {
        const std::string t = n.tipo;
        // Raised before the June test, so a skipped purchase still uses up its key and the sales
        // keep the same last digits, 3 to 5, in every month.
        ++chave;
        if (mes == 6 && t == "ENT") continue;
        // Values rise by 2 percent per month number: 4200 becomes 4284.00 in January, and its tax
        // at 12 percent is 514.08. The tax is taken from the rounded value, so it can be
        // recomputed from the stored row.
        const double valor = rtl::RoundTo(n.contabil * (1 + 0.02 * mes), 2);
        const double imposto = rtl::RoundTo(valor * n.aliquota / 100, 2);
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, n.dia));
        // The same t completes the table name and its key column. The values are listed in the
        // order in which the parameter names first appear; :d occurs twice but takes one value.
        // The note number is the key without its branch part, 11 for 8000011.
        c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CODIGOPESSOA, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :d, :d, :n, 'NFE', '1', '55', :e, 1, :u, :v)",
                   {estab, chave, data, chave % 1000000, t == "ENT" ? "T" : "P", uf, valor});
        // A note with a zero rate, such as the one under CFOP 5405, keeps its book value but gets
        // a base and tax of 0.
        c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO) VALUES (1, :s, :c, :f, 1, :a, :d, :v, :b, :i)",
                   {estab, chave, n.cfop, n.aliquota, data, valor, n.aliquota > 0 ? valor : 0.0, imposto});
    }
}

// Inserts one line of the DF statement, dated by the first day of the month. The caller chooses
// seq, which must not repeat within a quadro and month; rounding here removes the binary residue
// of sums made by the caller.
void Quadro(TnConexaoSQLite& c, const Variant& i, int quadro, int seq, int codigo, const char* descricao, double valor) {
    c.Executar("INSERT INTO DP_FISDPGERARICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, SEQ, CODIGOOPERACAOFIS, "
               "DESCRICAO, VALOR) VALUES (1, :s, :p, :q, :n, :c, :d, :v)",
               {kEstabDF, i, quadro, seq, codigo, descricao, rtl::RoundTo(valor, 2)});
}

}  // namespace

namespace {

// Declared ahead because InserirDemoIcmsDF calls it, while its body comes after that function.
static void FilialRJ(TnConexaoSQLite& c);

void InserirDemoIcmsDF(TnConexaoSQLite& c) {
    // Relies on rows that must already exist: the state code is looked up in ESTADO, and the CFOP
    // list is copied from branch 1, so without those there is no state code and no CFOP for the
    // branch. INSERT OR IGNORE leaves operation codes that are already registered as they are.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('DF', 5300108, 'Brasília', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'DF'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 8, 'Comercial Andorinha - Filial Brasília', 'Comercial Andorinha Ltda - Filial Brasília', 'FILIAL DF', "
        "2, '12.345.678/0008-74', '07.123.456/001-89', '1008', 'DF', 5300108, 'SCS', 'Setor Comercial Sul Quadra 2', "
        "'40', 'Asa Sul', '70302-905', '61', '3322-4455', '2020-05-04', NULL, 1, '53.2.0077889-0', '2020-05-04');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 8, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, FINALIDADE) "
        "SELECT CODIGOEMPRESA, 8, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP WHERE CODIGOESTAB = 1;"
        // Regime 1 until June; from July regime 2 adds the DF totals to the adjustments.
        "INSERT INTO OPCAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, REGIMEAPURACAO) VALUES "
        "(1, 8, '2020-05-04', 1), (1, 8, '2025-07-01', 2);"
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS, CLASSIFOPERACAOFIS) "
        "VALUES (38010, 'Outros débitos', 24, 'Outros débitos'), "
        "(38090, 'Estorno de créditos', 24, 'Estorno de créditos'), "
        "(38200, 'Outros créditos', 24, 'Outros créditos'), "
        "(38310, 'Estorno de débitos', 24, 'Estorno de débitos'), "
        "(38520, 'Diferencial de alíquota', 24, 'Débito especial');"
        "INSERT INTO OPERACAOFISAJUSTE (CODIGOOPERACAOFIS, TIPOAJUSTE, DATAINICIAL, DATAFINAL, CODIGOAJUSTE) VALUES "
        "(38010, 99, '2020-01-01', '2099-12-31', 'DF000101'), (38090, 99, '2020-01-01', '2099-12-31', 'DF000201'), "
        "(38200, 99, '2020-01-01', '2099-12-31', 'DF020001'), (38310, 99, '2020-01-01', '2099-12-31', 'DF030001'), "
        "(38520, 99, '2020-01-01', '2099-12-31', 'DF000901');");
    for (int mes = 1; mes <= 12; ++mes) {
        Notas(c, kEstabDF, "DF", mes);
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        // Marks the month as assessed, with a time stamp three days after its end: January is
        // stamped 3 February at 9:30.
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabDF, i, f, Variant::FromDate(rtl::IncDay(fim, 3) + rtl::EncodeTime(9, 30, 0, 0))});
        // Must come after Notas has written this month. In January the sales give 1266.84 + 281.52
        // = 1548.36 and the purchases 514.08 + 128.52 = 642.60.
        const double debito = Imposto(c, kEstabDF, "LCTOFISSAICFOP", i, f),
                     credito = Imposto(c, kEstabDF, "LCTOFISENTCFOP", i, f);
        // The 15th of the month, the date shared by the adjustments below except the DF total,
        // which takes the last day.
        const Variant d = Variant::FromDate(rtl::IncDay(ini, 14));
        // Adjustments: a manual debit with its observation, one without, a
        // credit of the other assessment values and a complement of an entry.
        const double outrosDeb = rtl::RoundTo(40.0 + 5 * mes, 2), semObs = 12.5, outrosCred = rtl::RoundTo(25.0 + mes, 2);
        // estorno is 18 in March, June, September and December and 0 otherwise.
        const double estorno = mes % 3 == 0 ? 18.0 : 0.0, difal = rtl::RoundTo(9.0 + mes, 2);
        c.Executar("INSERT INTO OUTRAOPERACAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 38010, :d, 1, :v, "
                   "'Débito de mercadoria extraviada'), (1, :s, 38010, :d, 2, :w, NULL)",
                   {kEstabDF, d, outrosDeb, semObs});
        c.Executar("INSERT INTO OUTRAAPURACAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRA) VALUES (1, :s, 38200, :d, 1, :v)",
                   {kEstabDF, d, outrosCred});
        // A zero reversal gets no adjustment row, though its line in quadro 1 is still written
        // with 0. It takes SEQ 2, after the credit above.
        if (estorno > 0)
            c.Executar("INSERT INTO OUTRAAPURACAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRA) VALUES (1, :s, 38090, :d, 2, :v)",
                       {kEstabDF, d, estorno});
        // Rebuilds the key that Notas gives to the second purchase, 8000012 in January. A change
        // to the key scheme or to the order of the patterns there must be carried over here.
        c.Executar("INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                   "CODIGOOPERACAOFIS, VALORCOMPL) VALUES (1, :s, :c, 1, :d, 38520, :v)",
                   {kEstabDF, 1000000LL * kEstabDF + 10 * mes + 2, d, difal});
        const double totalDF = rtl::RoundTo(14.0 + mes, 2);
        // Written in every month, but counted as a credit only under regime 2, so the rows up to
        // June have no effect on the balance.
        c.Executar("INSERT INTO TOTALICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTOTAL) "
                   "VALUES (1, :s, :f, 1, 38310, :v)",
                   {kEstabDF, f, totalDF});
        // Has to match the start date of regime 2 in OPCAOICMSDF, 1 July 2025, set by the script
        // above.
        const bool regime2 = mes >= 7;
        const double debitos = debito + outrosDeb + semObs + difal + estorno;
        const double creditos = credito + outrosCred + (regime2 ? totalDF : 0);
        // For January: debits 1548.36 + 45 + 12.50 + 10 = 1615.86, credits 642.60 + 26 = 668.60,
        // balance 947.26.
        const double saldo = rtl::RoundTo(debitos - creditos, 2);
        Quadro(c, i, 1, 1, 38400, "Por saídas com débito do imposto", debito);
        // Brings three adjustments together, 45 + 12.50 + 10 = 67.50 in January. The reversal has
        // its own line, so quadro 1 adds up to debitos.
        Quadro(c, i, 1, 2, 38405, "Outros débitos", outrosDeb + semObs + difal);
        Quadro(c, i, 2, 1, 38425, "Por entradas com crédito do imposto", credito);
        Quadro(c, i, 2, 2, 38430, "Outros créditos", outrosCred);
        // Written after quadro 2, which does no harm because QUADRO and SEQ carry the position,
        // not the order of insertion.
        Quadro(c, i, 1, 3, 38410, "Estorno de créditos", estorno);
        // Left out before July rather than written as 0, so that quadro 2 then has two lines.
        if (regime2) Quadro(c, i, 2, 3, 38435, "Estorno de débitos", totalDF);
        // Both balance lines are always written, and at most one is above zero; a credit balance
        // is stored without its sign. With the present figures the balance is positive in all
        // twelve months.
        Quadro(c, i, 3, 1, 38470, "Saldo devedor", saldo > 0 ? saldo : 0);
        Quadro(c, i, 3, 2, 38475, "Saldo credor a transportar", saldo < 0 ? -saldo : 0);
        Quadro(c, i, 4, 1, 38490, "ICMS a recolher", saldo > 0 ? saldo : 0);
        // No debit is created for a zero or credit balance. It is dated the last day of the month
        // and falls due ten days later, 10 February for January.
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, :s, :f, 1314, 'FI-ICMSDFFIEF', :v, :d, 0)",
                       {kEstabDF, f, saldo, Variant::FromDate(rtl::IncDay(fim, 10))});
    }
    FilialRJ(c);
}

// Uses the same note patterns as DF, so debito and credito are equal in both branches for the same
// month; the balances differ through the adjustments.
static void FilialRJ(TnConexaoSQLite& c) {
    // Needs the same existing rows as the DF script: the RJ state in ESTADO and the CFOP list of
    // branch 1.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('RJ', 3304557, 'Rio de Janeiro', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RJ'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 9, 'Comercial Andorinha - Filial Rio de Janeiro', 'Comercial Andorinha Ltda - Filial Rio de Janeiro', "
        "'FILIAL RJ', 2, '12.345.678/0009-55', '86.123.456', '1009', 'RJ', 3304557, 'AV', 'Avenida Rio Branco', '156', "
        "'Centro', '20040-901', '21', '2233-4455', '2021-09-01', NULL, 1, '33.2.0099001-2', '2021-09-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 9, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, FINALIDADE) "
        "SELECT CODIGOEMPRESA, 9, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP WHERE CODIGOESTAB = 1;");
    for (int mes = 1; mes <= 12; ++mes) {
        Notas(c, kEstabRJ, "RJ", mes);
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1), fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {kEstabRJ, i, f, Variant::FromDate(rtl::IncDay(fim, 3) + rtl::EncodeTime(9, 30, 0, 0))});
        const double debito = Imposto(c, kEstabRJ, "LCTOFISSAICFOP", i, f),
                     credito = Imposto(c, kEstabRJ, "LCTOFISENTCFOP", i, f);
        // The 18th of the month, for all three manual operations.
        const Variant d = Variant::FromDate(rtl::IncDay(ini, 17));
        const double outrosDeb = rtl::RoundTo(30.0 + 4 * mes, 2), outrosCred = rtl::RoundTo(20.0 + mes, 2);
        // Manual operations: a debit and a credit with their observations, one without (never listed).
        c.Executar("INSERT INTO OUTRAOPERACAOICMSRJ (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 31010, :d, 1, :v, "
                   "'Débito por saída de bem do ativo'), (1, :s, 31120, :d, 2, :w, 'Crédito de ICMS sobre energia "
                   "elétrica consumida no estabelecimento'), (1, :s, 31010, :d, 3, 5, NULL)",
                   {kEstabRJ, d, outrosDeb, outrosCred});
        // The manual operation of 5 without an observation enters neither sum. January gives
        // 1548.36 + 34 = 1582.36 against 642.60 + 21 = 663.60, a balance of 918.76.
        const double debitos = debito + outrosDeb, creditos = credito + outrosCred;
        const double saldo = rtl::RoundTo(debitos - creditos, 2);
        // Here tipo 0 is a heading and 1 a line with an amount, the reverse of the BA lists.
        // Headings carry code 0 and a stored value of 0.
        struct L {
            int tipo, codigo;
            const char* descricao;
            double valor;
        };
        // The order of the array is the order of the statement, since SEQ is counted from it; the
        // codes do not ascend, with 31753 placed before 31752.
        const L linhas[] = {{0, 0, "DÉBITO DO IMPOSTO", 0},
                            {1, 31750, "Por saídas com débito do imposto", debito},
                            {1, 31751, "Outros débitos", outrosDeb},
                            {0, 0, "CRÉDITO DO IMPOSTO", 0},
                            {1, 31753, "Por entradas com crédito do imposto", credito},
                            {1, 31752, "Outros créditos", outrosCred},
                            {0, 0, "APURAÇÃO DOS SALDOS", 0},
                            {1, 31770, "Saldo devedor", saldo > 0 ? saldo : 0},
                            {1, 31775, "Saldo credor a transportar", saldo < 0 ? -saldo : 0}};
        int seq = 0;
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSRJ (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPOREGISTRO, "
                       "CODIGOOPERACAOFIS, DESCRICAO, VALOR) VALUES (1, :s, :p, :n, :t, :c, :d, :v)",
                       {kEstabRJ, i, ++seq, l.tipo, l.codigo, l.descricao, rtl::RoundTo(l.valor, 2)});
        // As in DF, only a positive balance creates a debit, but it falls due nine days after the
        // end of the month, 9 February for January.
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, :s, :f, 1210, 'FI-ICMSRJFIEF', :v, :d, 1)",
                       {kEstabRJ, f, saldo, Variant::FromDate(rtl::IncDay(fim, 9))});
    }
}

}  // namespace

// FilialRJ is not named here: the RJ data is inserted through the last call in InserirDemoIcmsDF.
NRW_SECAO_DEMO(260, InserirDemoIcmsDF)
