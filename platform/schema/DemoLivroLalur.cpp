// The LALUR book of company 1 in 2025, under the quarterly regime of its
// LALUR option (OPCAOLALUR since 2020): the totals of every quarter (the
// adjustments of fichas 4 and 5, the demonstration of ficha 9 with general
// and rural activity, the CSLL's ficha 17), the order of the codes in each
// layout version, the accounts of Parte B with their movements, the book's
// observations, its numbering with a sheet limit that splits the year into
// two books, and the partners: the one in office and one that left.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

namespace {

// A code and its text, used both for the table of codes and for the printed lines. Here and in the
// other structs the const char* fields point at string literals, which live for the whole program,
// so nothing owns or frees them.
struct TOperacao {
    int codigo;
    const char* descr;
};

// The codes of the book (descriptions as the fichas write them): the
// adjustments of fichas 4 and 5 (ranges 3000-3098 and 3105-3167), the lines
// of ficha 9 (additions 3301-3352, exclusions 3353-3399 of the 2007 ficha
// 09A lists) and of ficha 17.
const TOperacao kOperacoes[] = {
    {3010, "Multas por infrações fiscais"},
    {3020, "Brindes e doações não dedutíveis"},
    {3085, "Despesas não dedutíveis da atividade rural"},
    {3110, "Provisões não dedutíveis"},
    {3125, "Contribuições e doações indedutíveis"},
    {3150, "Depreciação acelerada incentivada da atividade rural"},
    {3300, "LUCRO Líquido antes do IRPJ"},
    {3301, "Custos, despesas e encargos não dedutíveis"},
    {3310, "Multas e penalidades não dedutíveis"},
    {3318, "Provisões não dedutíveis"},
    {3335, "Total das adições"},
    {3353, "Reversão de provisões não dedutíveis"},
    {3358, "Resultado positivo da equivalência patrimonial"},
    {3361, "Depreciação acelerada incentivada"},
    {3364, "Total das exclusões"},
    {3370, "LUCRO REAL antes da compensação de prejuízos"},
    {3375, "Compensação de prejuízos fiscais de períodos anteriores"},
    {3377, "LUCRO REAL"},
    {3530, "LUCRO líquido antes da CSLL"},
    {3533, "Multas não dedutíveis"},
    {3541, "Provisões não dedutíveis"},
    {3566, "Reversão de provisões não dedutíveis"},
    {3570, "Resultado positivo da equivalência patrimonial"},
    {3590, "BASE DE CÁLCULO antes da compensação"},
    {3595, "Compensação de bases de cálculo negativas"},
    {3600, "BASE DE CÁLCULO da CSLL"},
    {3610, "BASE DE CÁLCULO ajustada"},
};

// A quarter's results: the net profit and the adjustments, general and
// rural activity; the totals lines follow from them.
struct TTrimestre {
    // Starting point of both demonstrations: the same pair is written under 3300 for ficha 9 and
    // under 3530 for ficha 17.
    double lucroGeral, lucroRural;
    double adicoesGeral[3], adicoesRural[3];      // 3301, 3310, 3318
    double exclusoesGeral[3], exclusoesRural[3];  // 3353, 3358, 3361
    // Entered by hand, not calculated: nothing here caps it. In the first quarter 30% of 119500.00
    // is 35850.00, so the 30000.00 entered stays under the limit that the book's observation
    // mentions.
    double compensacao;                            // 3375, general
    double ajustesA[3], ajustesB[3];               // 3010, 3020, 3085; 3110, 3125, 3150
    // The first two are added to the profit and the last two subtracted. There is no rural
    // counterpart, so the rural column of ficha 17 carries the plain rural profit.
    double csll[4];                                // 3533, 3541, 3566, 3570
    double compensacaoCsll;
};

// Filled by position in the order of the fields. A value left out at the end of an inner list
// would silently become zero rather than fail to compile, and one put in the wrong place would
// land under another code.
const TTrimestre kTrimestres[4] = {
    {118450.00, 8200.00, {4200.00, 1350.00, 8000.00}, {600.00, 0, 0}, {0, 12500.00, 0}, {0, 0, 2000.00}, 30000.00,
     {1350.00, 2850.00, 600.00}, {8000.00, 0, 0}, {1350.00, 8000.00, 0, 12500.00}, 20000.00},
    {-22800.00, -3100.00, {2100.00, 0, 0}, {0, 0, 0}, {0, 4300.00, 0}, {0, 0, 0}, 0,
     {0, 2100.00, 0}, {0, 0, 0}, {0, 0, 0, 4300.00}, 0},
    {97300.00, 1800.00, {3800.00, 420.00, 0}, {350.00, 0, 0}, {3000.00, 6200.00, 0}, {0, 0, 1500.00}, 27000.00,
     {420.00, 3380.00, 350.00}, {0, 2500.00, 0}, {420.00, 0, 3000.00, 6200.00}, 10000.00},
    {136900.00, 9400.00, {5100.00, 0, 5500.00}, {800.00, 0, 0}, {0, 9800.00, 0}, {0, 0, 2500.00}, 38000.00,
     {0, 5100.00, 800.00}, {5500.00, 0, 1800.00}, {0, 5500.00, 0, 9800.00}, 15000.00},
};

// Read with the same index as kTrimestres, so both arrays must keep the same order and length. The
// movements and observations below repeat these dates as literals and have to be changed along
// with them.
const char* const kFimTrimestre[4] = {"2025-03-31", "2025-06-30", "2025-09-30", "2025-12-31"};

// An account of Parte B with its opening balance. The pair of imposto and codigo identifies it,
// and TMovimento repeats that pair to point at its account.
struct TConta {
    int imposto, codigo;
    const char* descr;
    // The balance itself is stored as positive and its side is told here. This coding differs from
    // the one in TMovimento, where a credit is 2, so values cannot be copied from one to the
    // other.
    int natureza;  // -1 credit
    const char* data;
    double saldo;
};
// Account 4 has neither an opening balance nor movements, and account 3 opens at zero and lives
// only from its movements, so the empty cases are present next to the ordinary ones.
const TConta kContas[] = {
    {1, 1, "Prejuízos fiscais de períodos anteriores a compensar", -1, "2024-12-31", 86500.00},
    {1, 2, "Depreciação acelerada incentivada - atividade rural", -1, "2024-12-31", 12500.00},
    {1, 3, "Provisão para contingências trabalhistas", -1, "2025-01-01", 0},
    {1, 4, "Juros sobre o capital próprio a deduzir", -1, "2024-12-31", 0},
    {2, 10, "Base de cálculo negativa da CSLL a compensar", -1, "2024-12-31", 52000.00},
};

struct TMovimento {
    int imposto, conta;
    const char* data;
    // Number within the same account and day. It is 1 throughout because no account here moves
    // twice on one date.
    int seq;
    const char* descr;
    double valor;
    int natureza;  // 1 debit, 2 credit
};
// These amounts are typed in, not taken from kTrimestres. The debits of account 1 repeat its
// compensacao and those of account 10 its compensacaoCsll, so a change there must be made here
// too.
const TMovimento kMovimentos[] = {
    {1, 1, "2025-03-31", 1, "Compensação de prejuízo fiscal no 1º trimestre", 30000.00, 1},
    {1, 1, "2025-06-30", 1, "Prejuízo fiscal apurado no 2º trimestre", 21900.00, 2},
    {1, 1, "2025-09-30", 1, "Compensação de prejuízo fiscal no 3º trimestre", 27000.00, 1},
    {1, 1, "2025-12-31", 1, "Compensação de prejuízo fiscal no 4º trimestre", 38000.00, 1},
    {1, 2, "2025-03-31", 1, "Exclusão da depreciação acelerada do trimestre", 2000.00, 2},
    {1, 2, "2025-09-30", 1, "Exclusão da depreciação acelerada do trimestre", 1500.00, 2},
    {1, 2, "2025-12-31", 1, "Exclusão da depreciação acelerada do trimestre", 2500.00, 2},
    {1, 3, "2025-03-31", 1, "Constituição de provisão não dedutível", 8000.00, 2},
    {1, 3, "2025-09-30", 1, "Reversão de provisão adicionada", 3000.00, 1},
    {1, 3, "2025-12-31", 1, "Constituição de provisão não dedutível", 5500.00, 2},
    {2, 10, "2025-03-31", 1, "Compensação de base negativa no 1º trimestre", 20000.00, 1},
    {2, 10, "2025-09-30", 1, "Compensação de base negativa no 3º trimestre", 10000.00, 1},
    {2, 10, "2025-12-31", 1, "Compensação de base negativa no 4º trimestre", 15000.00, 1},
};

const char* const kObservacoes[][2] = {
    {"2025-03-31", "Compensação de prejuízos fiscais limitada a 30% do lucro real antes da compensação."},
    {"2025-06-30", "Prejuízo fiscal do 2º trimestre registrado na Parte B para compensação nos períodos seguintes."},
    {"2025-09-30",
     "Provisão para contingências trabalhistas revertida em parte após acordo homologado em 12/09/2025.\n"
     "O valor revertido foi excluído na Parte A e baixado da conta 3 da Parte B."},
    {"2025-12-31", "Encerramento do exercício de 2025: saldos da Parte B transportados para 2026."},
};

// Writes the codes first, so that the orders, totals and lines that follow refer to codes already
// present. Only that first insert tolerates rows that exist; the others are plain inserts and
// expect to run once on a base without this data.
void InserirDemoLivroLalur(TnConexaoSQLite& c) {
    for (const TOperacao& o : kOperacoes)
        c.Executar("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                   {o.codigo, o.descr});
    // The same order in every layout version of the book.
    const char* const versoes[][2] = {{"DIPJ2008v1.1", "2008-01-01"}, {"DIPJ2009v2.0", "2009-01-01"},
                                      {"DIPJ2010v1.0", "2010-01-01"}, {"DIPJ2011v1.0", "2011-01-01"},
                                      {"DIPJ2012v1.0", "2012-01-01"}};
    for (const auto& v : versoes) {
        // Restarts for each version, so every version numbers the 18 codes below 3500 from 1 in
        // the order of kOperacoes; code 3300 gets 7, after the six adjustments. Inserting a code
        // in the middle of that array shifts all the later ones.
        int ordem = 0;
        for (const TOperacao& o : kOperacoes)
            if (o.codigo < 3500)
                c.Executar("INSERT INTO OPERACAOFISORDEM (CODIGOOPERACAOFIS, VERSAOVALIDADOR, COMPETENCIA, ORDEM) "
                           "VALUES (:c, :v, :d, :o)",
                           {o.codigo, v[0], v[1], ++ordem});
    }
    // Writes one total, general activity in the first value and rural in the second. When both are
    // zero no row is written, so a missing row means zero: the second quarter has none for 3375.
    // One nonzero side is enough to write both.
    auto total = [&c](int codigo, const char* dia, double geral, double rural) {
        if (geral == 0 && rural == 0) return;
        c.Executar("INSERT INTO TOTALLALUR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, CODIGOITEM, DATATOTAL, "
                   "VALORTOTAL1, VALORTOTAL2, VALORTOTAL3) VALUES (1, 1, :c, 0, :d, :g, :r, 0)",
                   {codigo, dia, geral, rural});
    };
    // Each position pairs with the same position in the TTrimestre arrays: adicoes[1] is 3310 and
    // takes adicoesGeral[1]. Reordering one side alone would file amounts under the wrong code
    // with no error.
    const int adicoes[3] = {3301, 3310, 3318}, exclusoes[3] = {3353, 3358, 3361};
    const int faixaA[3] = {3010, 3020, 3085}, faixaB[3] = {3110, 3125, 3150};
    const int csll[4] = {3533, 3541, 3566, 3570};
    for (int q = 0; q < 4; ++q) {
        const TTrimestre& t = kTrimestres[q];
        const char* dia = kFimTrimestre[q];
        double somaAdG = 0, somaAdR = 0, somaExG = 0, somaExR = 0;
        total(3300, dia, t.lucroGeral, t.lucroRural);
        for (int i = 0; i < 3; ++i) {
            total(adicoes[i], dia, t.adicoesGeral[i], t.adicoesRural[i]);
            total(exclusoes[i], dia, t.exclusoesGeral[i], t.exclusoesRural[i]);
            // The sums are kept apart from the writing, so they stay right even where total skips
            // a zero row.
            somaAdG += t.adicoesGeral[i];
            somaAdR += t.adicoesRural[i];
            somaExG += t.exclusoesGeral[i];
            somaExR += t.exclusoesRural[i];
            // The adjustments of fichas 4 and 5 carry their amount in the
            // second value.
            total(faixaA[i], dia, 0, t.ajustesA[i]);
            total(faixaB[i], dia, 0, t.ajustesB[i]);
        }
        total(3335, dia, somaAdG, somaAdR);
        total(3364, dia, somaExG, somaExR);
        // First quarter, general: 118450.00 + 13550.00 - 12500.00 = 119500.00. Rural: 8200.00 +
        // 600.00 - 2000.00 = 6800.00. A loss simply stays negative, as the -25000.00 of the second
        // quarter.
        const double antesG = t.lucroGeral + somaAdG - somaExG, antesR = t.lucroRural + somaAdR - somaExR;
        total(3370, dia, antesG, antesR);
        total(3375, dia, t.compensacao, 0);
        // Only the general side is reduced by the compensation, giving 89500.00 in the first
        // quarter; the rural result passes through unchanged.
        total(3377, dia, antesG - t.compensacao, antesR);
        double adCsll = 0, exCsll = 0;
        total(3530, dia, t.lucroGeral, t.lucroRural);
        for (int i = 0; i < 4; ++i) {
            total(csll[i], dia, t.csll[i], 0);
            (i < 2 ? adCsll : exCsll) += t.csll[i];
        }
        // First quarter: 118450.00 + 9350.00 - 12500.00 = 115300.00, and 95300.00 once the
        // 20000.00 of compensation is taken off for 3600.
        const double base = t.lucroGeral + adCsll - exCsll;
        total(3590, dia, base, t.lucroRural);
        total(3595, dia, t.compensacaoCsll, 0);
        total(3600, dia, base - t.compensacaoCsll, t.lucroRural);
        // No further adjustment enters between 3600 and 3610, so both carry the same values.
        total(3610, dia, base - t.compensacaoCsll, t.lucroRural);
    }
    // The lines of the demonstrations, in the fichas' order.
    int ordem9 = 0, ordem17 = 0;
    for (const TOperacao& o : kOperacoes) {
        if (o.codigo < 3300) continue;
        const bool ficha9 = o.codigo < 3500;
        c.Executar("INSERT INTO DP_FISDPGERARLIVROLALUR_LINHAS (FICHA, ORDEM, CODIGOOPERACAOFIS, HISTORICO) "
                   "VALUES (:f, :o, :c, :h)",
                   {ficha9 ? 9 : 17, ficha9 ? ++ordem9 : ++ordem17, o.codigo, o.descr});
    }
    for (const TConta& k : kContas)
        c.Executar("INSERT INTO DP_FISDPGERARLIVROLALUR_CONTAS (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRAOPELAPB, DESCRICAO, "
                   "NATUREZA, DATALCTO, SALDOIN) VALUES (1, :i, :c, :d, :n, :dt, :s)",
                   {k.imposto, k.codigo, k.descr, k.natureza, k.data, k.saldo});
    for (const TMovimento& m : kMovimentos)
        c.Executar("INSERT INTO DP_FISDPGERARLIVROLALUR_MOV (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRA, DATALCTOFIS, SEQ, "
                   "DESCRLCTO, VALORLCTOLAPB, NATUREZA) VALUES (1, :i, :c, :d, :s, :t, :v, :n)",
                   {m.imposto, m.conta, m.data, m.seq, m.descr, m.valor, m.natureza});
    // Runs on through the year instead of restarting per date, so the four observations are
    // numbered 1 to 4.
    int seq = 0;
    for (const auto& o : kObservacoes)
        c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) "
                   "VALUES (1, 1, 19, :d, :s, :t)",
                   {o[0], ++seq, o[1]});
    // The IRPJ and CSLL books from their first sheet, ten sheets a book.
    c.ExecutarScript(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (1, 1, 19, 1, 1, NULL, 0, 1, 10), (1, 1, 20, 1, 1, NULL, 0, 1, 10);"
        "UPDATE CFGEMPRESAORN SET USALINHAASSINATURA = '1' WHERE CODIGOEMPRESA = 1;"
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO, "
        "DATAFIMSOCIO) VALUES (1, 2, 'Rogério Prado Filho', 'Sócio', 1, '234.567.890-12', '2015-03-02', '2019-12-31');");
}

}  // namespace

// InserirDemoLivroLalur sits in the unnamed namespace and cannot be named from another source
// file, so this line has to stay in the same file as the function.
NRW_SECAO_DEMO(790, InserirDemoLivroLalur)
