// The ICMS assessment of 2025 of the PB (João Pessoa), RN (Natal) and CE
// (Fortaleza) branches as their states' providers give it: the movement by
// CFOP with the provider's own rows, the summaries or assessment lines, the
// state debits, PB's other operations, the CFOP register and the assessed
// months.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Creates three branches and fills their 2025 assessment tables, each state having its own set of
// tables. For each branch, Estabelecimento inserts the registration rows first; then, month by
// month, InserirMovimento writes the CFOP rows and returns the debits and credits they add up to.
// Those totals go to the Quadros function of the state, which derives the balance and writes the
// summary. The state text decides which tables are used, with CE as the fallback for whatever is
// neither PB nor RN. No balance is carried from one month to the next.
struct Filial {
    int estab;
    const char *uf, *cidade, *nome, *cnpj, *ie, *cep, *ddd;
    int municipio;
};

// The numbers 21, 22 and 23 are repeated as literals in the SQL of QuadrosPB, QuadrosRN and
// QuadrosCE, so changing one here means changing it there too. Otherwise the summary would land on
// another branch than its movement.
const Filial kFiliais[] = {
    {21, "PB", "João Pessoa", "Filial João Pessoa", "12.345.678/0021-41", "16.123.456-7", "58010-000", "83", 2507507},
    {22, "RN", "Natal", "Filial Natal", "12.345.678/0022-22", "20.123.456-8", "59010-000", "84", 2408102},
    {23, "CE", "Fortaleza", "Filial Fortaleza", "12.345.678/0023-03", "06.123456-9", "60010-000", "85", 2304400}};

// The template of a movement row: contabil is the amount before the monthly growth and aliquota a
// percentage. With isenta set, the whole amount goes to the exempt column and the tax base is 0,
// so the rate has no effect.
struct Linha {
    int cfop;
    const char* descricao;
    const char* conta;
    double contabil, aliquota;
    bool isenta;
};

// Entries stand before exits, which gives them the lower ORDEM numbers. The same list feeds both
// the CFOP register and the movement, so a code added here appears in both.
const Linha kLinhas[] = {{1102, "Compra para comercialização", "1150", 6200, 18, false},
                         {1403, "Compra para comercialização em operação com mercadoria sujeita ao regime de "
                                "substituição tributária",
                          "1150", 800, 0, true},
                         {2102, "Compra para comercialização", "1150", 2700, 12, false},
                         {5102, "Venda de mercadoria adquirida ou recebida de terceiros", "3110", 9400, 18, false},
                         {5405, "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria "
                                "sujeita ao regime de substituição tributária",
                          "3110", 1100, 0, true},
                         {6102, "Venda de mercadoria adquirida ou recebida de terceiros", "3110", 3300, 12, false}};

void Estabelecimento(TnConexaoSQLite& c, const Filial& f) {
    // The list holds one value for each distinct placeholder, in order of first appearance: :uf
    // occurs twice in the statement but is given once. The ESTADO row must exist already, as the
    // subquery gives null for a state it can't find.
    c.Executar("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
               "(:uf, :m, :n, (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = :uf))",
               {f.uf, f.municipio, f.cidade});
    // Some identifiers are derived from the branch number: branch 21 gets the municipal
    // registration 1021 and the registry number 21.2.0012345-1.
    c.Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
               "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, "
               "NUMENDERESTAB, BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, "
               "NUMEROREGIST, DATAREGIST) VALUES (1, :s, :n, :nc, :a, 2, :cnpj, :ie, :im, :uf, :m, 'AV', 'Avenida Central', "
               "'100', 'Centro', :cep, :ddd, '3222-2020', '2023-03-01', NULL, 1, :r, '2023-03-01')",
               {f.estab, std::string("Comercial Andorinha - ") + f.nome, std::string("Comercial Andorinha Ltda - ") + f.nome,
                std::string("FILIAL ") + f.uf, f.cnpj, f.ie, std::to_string(1000 + f.estab), f.uf, f.municipio, f.cep,
                f.ddd, std::to_string(f.estab) + ".2.0012345-1"});
    c.Executar("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, NULL, 0, 1)",
               {f.estab});
    for (const auto& l : kLinhas)
        c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI) "
                   "VALUES (1, :s, :c, :d, :k, 1, 0)",
                   {f.estab, l.cfop, l.descricao, l.conta});
}

// The movement rows of a month, the debits and credits they give.
struct Movimento {
    // Both sums must start at 0, since InserirMovimento adds to them row by row.
    double debito = 0, credito = 0;
};

// Writes the month's CFOP rows into the state's own table, then the provider's total or heading
// rows, which have a TIPOREG other than 0. CE's total is a SELECT over the entry rows just
// inserted, so it has to come after the loop. It filters by side but not by TIPOREG, so a second
// run for the same month would add the earlier total into the new one.
Movimento InserirMovimento(TnConexaoSQLite& c, const Filial& f, const Variant& periodo, int mes) {
    Movimento m;
    const std::string uf = f.uf;
    int ordem = 0;
    for (const auto& l : kLinhas) {
        // Amounts grow by 1.5% of the template per month, so that the months differ. In January
        // the 5102 line gives 9400 * 1.015 = 9541.00 and, at 18%, a tax of 1717.38.
        const double valor = rtl::RoundTo(l.contabil * (1 + 0.015 * mes), 2);
        const double base = l.isenta ? 0 : valor;
        const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
        // CFOP codes from 5000 up are exits and add to the debits; the lower ones are entries and
        // add to the credits.
        const bool saida = l.cfop >= 5000;
        (saida ? m.debito : m.credito) += imposto;
        const std::string lado = saida ? "S" : "E";
        const std::string cfop = std::to_string(l.cfop);
        const Variant isentas = l.isenta ? valor : 0.0;
        // The count runs on across both sides, giving entries 1 to 3 and exits 4 to 6. The
        // provider's extra rows take 0 or 99 and so sort before or after them.
        ++ordem;
        // PB and RN keep credited and debited tax in separate columns, so the tax goes to one of
        // them and 0 to the other. CE has a single tax column, where LADO alone tells a credit
        // from a debit.
        if (uf == "PB")
            c.Executar("INSERT INTO DP_FISDPGERARICMSPB_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                       "TIPOREG, CFOP, DESCRCFOP, VALORCONTABIL, BASECALCULO, ICMSCREDITADO, ICMSDEBITADO, ISENTAS, OUTRAS) "
                       "VALUES (1, :s, :p, :l, :o, 0, :c, :d, :v, :b, :ic, :id, :e, 0)",
                       {f.estab, periodo, lado, ordem, cfop, l.descricao, valor, base, saida ? 0.0 : imposto,
                        saida ? imposto : 0.0, isentas});
        else if (uf == "RN")
            c.Executar("INSERT INTO DP_FISDPGERARICMSRN_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                       "TIPOREG, CFOP, NATUREZA, VALORCONTABIL, BASECALCULO, ICMSCREDITADO, ICMSDEBITADO, ISENTAS, OUTRAS) "
                       "VALUES (1, :s, :p, :l, :o, 0, :c, :d, :v, :b, :ic, :id, :e, 0)",
                       {f.estab, periodo, lado, ordem, cfop, l.descricao, valor, base, saida ? 0.0 : imposto,
                        saida ? imposto : 0.0, isentas});
        else
            c.Executar("INSERT INTO DP_FISDPGERARICMSCE_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                       "TIPOREG, CODIGOCFOP, DESCRCFOP, VALORCONTABIL, BASECALCULOICMS, VALORICMS, VALORISENTAS, "
                       "VALOROUTRAS) VALUES (1, :s, :p, :l, :o, 0, :c, :d, :v, :b, :i, :e, 0)",
                       {f.estab, periodo, lado, ordem, cfop, l.descricao, valor, base, imposto, isentas});
    }
    // The providers' own total rows of a side, which the books skip.
    if (uf == "PB")
        c.Executar("INSERT INTO DP_FISDPGERARICMSPB_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                   "TIPOREG, CFOP, VALORCONTABIL) VALUES (1, :s, :p, 'S', 99, 2, '', 0)",
                   {f.estab, periodo});
    else if (uf == "RN")
        c.Executar("INSERT INTO DP_FISDPGERARICMSRN_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                   "TIPOREG, CFOP, NATUREZA) VALUES (1, :s, :p, 'E', 0, 1, '', 'ENTRADAS'), "
                   "(1, :s, :p, 'S', 0, 1, '', 'SAÍDAS'), (1, :s, :p, 'S', 99, 4, '', 'TOTAL')",
                   {f.estab, periodo});
    else
        c.Executar("INSERT INTO DP_FISDPGERARICMSCE_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, "
                   "TIPOREG, CODIGOCFOP, DESCRCFOP, VALORCONTABIL, BASECALCULOICMS, VALORICMS, VALORISENTAS, VALOROUTRAS) "
                   "SELECT 1, :s, :p, 'E', 99, 1, '', 'TOTAL', SUM(VALORCONTABIL), SUM(BASECALCULOICMS), SUM(VALORICMS), "
                   "SUM(VALORISENTAS), SUM(VALOROUTRAS) FROM DP_FISDPGERARICMSCE_MOVIMENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOESTAB = :s AND DATAPERIODO = :p AND LADO = 'E'",
                   {f.estab, periodo});
    // Adding rounded doubles can still leave a tiny binary remainder, so the totals are rounded
    // once more before balances are taken from them. January gives debits of 2119.32 and credits
    // of 1461.60.
    m.debito = rtl::RoundTo(m.debito, 2);
    m.credito = rtl::RoundTo(m.credito, 2);
    return m;
}

// Writes PB's summary, the hand-posted operations behind its other debits and, in every third
// month, the state debit. The three parts share one balance, so an amount changed in one of them
// has to be changed in the others.
void QuadrosPB(TnConexaoSQLite& c, const Variant& periodo, rtl::TDateTime ini, const Movimento& m, int mes) {
    // The 35 is the sum of the two operations posted below, 20 and 15, and is also the "Outros
    // débitos" line. In January the balance is 2119.32 - 1461.60 + 35 = 692.72.
    const double saldo = rtl::RoundTo(m.debito - m.credito + 35, 2);
    struct R {
        const char* quadro;
        int seq, codigo;
        const char* descricao;
        double valor;
    };
    // SEQ starts again in each quadro, while ORDEM counts through the whole list. The amounts due
    // are held at 0 when the credits exceed the debits.
    const R resumo[] = {{"D", 1, 22500, "Por saídas com débito do imposto", m.debito},
                        {"D", 2, 22610, "Outros débitos", 35},
                        {"D", 3, 22615, "Estorno de créditos", 0},
                        {"C", 1, 22520, "Por entradas com crédito do imposto", m.credito},
                        {"C", 2, 22547, "Outros créditos", 0},
                        {"C", 3, 22630, "Saldo credor do período anterior", 0},
                        {"I", 1, 22650, "Saldo devedor", saldo > 0 ? saldo : 0},
                        {"I", 2, 22660, "ICMS a recolher", saldo > 0 ? saldo : 0}};
    int ordem = 0;
    for (const auto& r : resumo)
        c.Executar("INSERT INTO DP_FISDPGERARICMSPB_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, SEQ, "
                   "CODOPERFIS, DESCR, VALOR) VALUES (1, 21, :p, :q, :o, :s, :c, :d, :v)",
                   {periodo, r.quadro, ++ordem, r.seq, r.codigo, r.descricao, r.valor});
    // The three rows can all have SEQ 1 because their operation codes differ. They are dated the
    // 10th of the month, ini plus nine days, and the one for 22615 has the same 0 as its summary
    // line.
    c.Executar("INSERT INTO OUTRAOPERACAOICMSPB (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
               "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 21, 22560, :d, 1, 20, "
               "'Diferencial de alíquota do ativo imobilizado'), (1, 21, 22590, :d, 1, 15, "
               "'Débito de transferência de saldo credor'), (1, 21, 22615, :d, 1, 0, NULL)",
               {Variant::FromDate(rtl::IncDay(ini, 9))});
    // March, June, September and December get a state debit. It falls due 15 days after the
    // month's last day, so March's is due on 15 April. The placeholder :p serves as both the
    // period and the initial date.
    if (mes % 3 == 0)
        c.Executar("INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, "
                   "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 21, :p, 'PB', 1, :p, "
                   ":f, :v, 1120, :x)",
                   {periodo, Variant::FromDate(rtl::LastDayOfMonth(ini)),
                    Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 15)), saldo > 0 ? saldo : 0.0});
}

// Writes RN's summary from the movement's totals, with no operations posted by hand, so the
// balance is simply debits less credits: 657.72 in January.
void QuadrosRN(TnConexaoSQLite& c, const Variant& periodo, const Movimento& m) {
    const double saldo = rtl::RoundTo(m.debito - m.credito, 2);
    struct R {
        const char* quadro;
        int tipo;
        const char* descricao;
        double valor;
    };
    // Type 1 is the total of a side and comes before its type 0 detail lines. The details must add
    // up to it: an amount put into "Outros créditos" would have to be added to "Créditos do
    // período" and to the balance too.
    const R resumo[] = {{"C", 1, "Créditos do período", m.credito},
                        {"C", 0, "Por entradas com crédito do imposto", m.credito},
                        {"C", 0, "Outros créditos", 0},
                        {"D", 1, "Débitos do período", m.debito},
                        {"D", 0, "Por saídas com débito do imposto", m.debito},
                        {"D", 0, "Outros débitos", 0},
                        {"A", 0, "Saldo credor do período anterior", 0},
                        {"A", 0, "Saldo devedor", saldo > 0 ? saldo : 0},
                        {"I", 0, "ICMS a recolher no período", saldo > 0 ? saldo : 0}};
    int ordem = 0;
    for (const auto& r : resumo)
        c.Executar("INSERT INTO DP_FISDPGERARICMSRN_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, "
                   "TIPOREG, DESCR, VALOR) VALUES (1, 22, :p, :q, :o, :t, :d, :v)",
                   {periodo, r.quadro, ++ordem, r.tipo, r.descricao, r.valor});
}

// Writes CE's assessment as one running list instead of separate quadros. Headings are told from
// amounts by their type, not by their value, since they are stored with 0 and not null.
void QuadrosCE(TnConexaoSQLite& c, const Variant& periodo, const Movimento& m) {
    const double saldo = rtl::RoundTo(m.debito - m.credito, 2);
    struct R {
        int seq, tipo;
        const char* descricao;
        double valor;
    };
    // Headings have SEQ 0 and type 1 or 2; the lines with amounts are numbered 1 to 5 with type 0.
    // As SEQ 0 repeats, ORDEM is what keeps the sequence of the lines.
    const R linhas[] = {{0, 1, "Débito do Imposto", 0},
                        {1, 0, "Por saídas com débito do imposto", m.debito},
                        {2, 0, "Outros débitos", 0},
                        {0, 1, "Crédito do Imposto", 0},
                        {3, 0, "Por entradas com crédito do imposto", m.credito},
                        {0, 2, "Crédito presumido", 0},
                        {0, 1, "Apuração dos Saldos", 0},
                        {4, 0, "Saldo devedor", saldo > 0 ? saldo : 0},
                        {5, 0, "Imposto a recolher", saldo > 0 ? saldo : 0}};
    int ordem = 0;
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPGERARICMSCE_IMPOSTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, TIPOREG, "
                   "DESCRICAO, VALOR) VALUES (1, 23, :p, :o, :s, :t, :d, :v)",
                   {periodo, ++ordem, l.seq, l.tipo, l.descricao, l.valor});
}

}  // namespace

namespace {

// Runs the branches one after the other, registering each before its months.
void InserirDemoIcmsNE(TnConexaoSQLite& c) {
    for (const auto& f : kFiliais) {
        Estabelecimento(c, f);
        const std::string uf = f.uf;
        for (int mes = 1; mes <= 12; ++mes) {
            const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
            const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
            const Variant i = Variant::FromDate(ini);
            // This row is written before the August test, so August counts as an assessed month
            // although it has no movement or summary. The time of the assessment is 11:00 on the
            // fourth day after the month's end, 4 February for January.
            c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                       "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                       {f.estab, i, Variant::FromDate(fim), Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
            // August has no movement.
            if (mes == 8) continue;
            // The movement comes first because the summaries take their debits and credits from
            // its result and don't read them back from the table.
            const Movimento m = InserirMovimento(c, f, i, mes);
            if (uf == "PB") QuadrosPB(c, i, ini, m, mes);
            else if (uf == "RN") QuadrosRN(c, i, m);
            else QuadrosCE(c, i, m);
            // PB is left out because QuadrosPB writes its own state debit, with another tax code
            // and the 35 included. Here the due date is 20 days after the month's end, 20 April
            // for March. The template's debits exceed its credits, so the balance stored is
            // positive.
            if (uf != "PB" && mes % 3 == 0)
                c.Executar("INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, "
                           "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, :s, :p, :u, 1, :p, "
                           ":f, :v, 1031, :x)",
                           {f.estab, i, f.uf, Variant::FromDate(fim), Variant::FromDate(rtl::IncDay(fim, 20)),
                            rtl::RoundTo(m.debito - m.credito, 2)});
        }
    }
}

}  // namespace

// InserirDemoIcmsPBRN updates the February and March movement rows inserted here, so this section
// has to run before it; an UPDATE that finds no rows changes nothing and raises no error.
NRW_SECAO_DEMO(380, InserirDemoIcmsNE)
