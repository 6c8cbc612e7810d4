// The ICMS assessment of 2025 of the SC branch (Joinville) and of a PR
// branch (Curitiba): their purchases and sales, the assessed months and the
// summary each state's provider serves; for SC also the complementary
// information of its totals, its ICMS options under the special regimes 1, 3
// and 7 with the totals of their statements, and quadro 11 of the DIME; for
// PR the state debits its assessment posted.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The scripts and several inserts below write 3 and 5 literally, and Notas derives its key range
// from the number, so changing a constant alone would separate a branch's notes from its other
// records.
constexpr int kEstabSC = 3;
constexpr int kEstabPR = 5;

// A model note repeated in each month. The tipo, ENT or SAI, becomes part of table and column
// names, so no other text will do. The dia has to exist in February too, and the aliquota is a
// percentage.
struct Nota {
    const char* tipo;
    int dia, cfop;
    double contabil, aliquota;
    int pessoa;
};

// A year of a branch's notes, each month's values a little above the last;
// sem(mes, nota) leaves a note out.
template <class Sem>
void Notas(TnConexaoSQLite& c, int estab, const char* uf, const std::vector<Nota>& notas, Sem sem) {
    // Each branch gets its own key range: SC starts at 300001 and PR at 500001. Entries and exits
    // draw from the same counter, and the remainder of the key by 100000 gives the note number, 1
    // upwards. A branch with 100000 notes or more would run into the next range and repeat
    // numbers.
    long long chave = 100000LL * estab;
    for (int mes = 1; mes <= 12; ++mes) {
        for (const auto& n : notas) {
            // Tested before the key advances, so a note left out leaves no gap in the numbering.
            if (sem(mes, n)) continue;
            ++chave;
            // The increase is 3% of the base for each month number, not compounded: 3800 is
            // 3914.00 in January and 5168.00 in December. The tax is taken on the rounded value,
            // 665.38 for January at 17%.
            const double valor = rtl::RoundTo(n.contabil * (1 + 0.03 * mes), 2);
            const double imposto = rtl::RoundTo(valor * n.aliquota / 100, 2);
            const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, n.dia));
            const std::string t = n.tipo;
            // Table and key column differ by type and can't be bound, so t is joined into the
            // text; every value goes in as a parameter. Entries are marked with the issuer 'T',
            // exits with 'P'.
            c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                           ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CODIGOPESSOA, "
                           "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :d, :d, :n, 'NFE', '1', '55', :e, :p, :u, :v)",
                       {estab, chave, data, chave % 100000, t == "ENT" ? "T" : "P", n.pessoa, uf, valor});
            // Every note has a single CFOP row that carries its full value as the tax base. It
            // repeats the key and the date of the note, and these rows, not the note itself, are
            // what Imposto adds up.
            c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                           ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                           "VALORIMPOSTO) VALUES (1, :s, :c, :f, 1, :a, :d, :v, :v, :i)",
                       {estab, chave, n.cfop, n.aliquota, data, valor, imposto});
        }
    }
}

// Reads the month's tax back from the rows Notas wrote, so Notas has to run first. A month without
// rows gives 0 rather than null, as with the entries of SC in November.
double Imposto(TnConexaoSQLite& c, const char* tabela, int estab, const Variant& i, const Variant& f) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(std::string("select coalesce(round(sum(VALORIMPOSTO), 2), 0) as V from ") + tabela +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and DATALCTOFIS between :i and :f",
                {estab, i, f}, *ds);
    return ds->FieldByName("V")->AsFloat();
}

// One line of a state's summary. The nota counts only when pessoa is not 0; otherwise Resumo drops
// it.
struct LinhaResumo {
    int codigo;
    std::string descricao;
    double valor;
    int classif, sequencia;
    int pessoa;  // 0: none
    int nota;
};

// Writes the lines as given, rounding each value only here. Person, date and note number are set
// together or all left null, depending on pessoa. The date is inicio plus four days, hence the
// 5th, provided inicio is the first of the month.
void Resumo(TnConexaoSQLite& c, const char* classe, int estab, const Variant& inicio, const std::vector<LinhaResumo>& linhas) {
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
                   "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF) "
                   "VALUES (:k, 1, :s, :p, :c, :d, :v, :cl, :q, :pes, :dl, :nf)",
                   {classe, estab, inicio, l.codigo, l.descricao, rtl::RoundTo(l.valor, 2), l.classif, l.sequencia,
                    l.pessoa ? Variant(l.pessoa) : Variant(),
                    l.pessoa ? Variant::FromDate(rtl::IncDay(inicio.AsDate(), 4)) : Variant(),
                    l.pessoa ? Variant(std::to_string(l.nota)) : Variant()});
}

// A month of a branch: its assessed period, and its summary from its notes.
void Periodo(TnConexaoSQLite& c, int estab, int mes, rtl::TDateTime& ini, rtl::TDateTime& fim, double& debito,
             double& credito) {
    // Both dates are handed back to the caller, which leaves them unset until this call.
    ini = rtl::EncodeDate(2025, mes, 1);
    fim = rtl::LastDayOfMonth(ini);
    const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
    // Stamped on the fifth day after the month's end at 10:45.
    c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
               "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
               {estab, i, f, Variant::FromDate(rtl::IncDay(fim, 5) + rtl::EncodeTime(10, 45, 0, 0))});
    // Sales make the debit and purchases the credit. The adjustments of each state are added later
    // by the caller.
    debito = Imposto(c, "LCTOFISSAICFOP", estab, i, f);
    credito = Imposto(c, "LCTOFISENTCFOP", estab, i, f);
}

// Names the operations used by the SC totals. It has to run before FilialSC, whose totals look up
// their description by code in this table and would otherwise store null. An operation that
// already exists keeps the name it has.
void Operacoes(TnConexaoSQLite& c) {
    struct Op {
        int codigo;
        const char* descr;
    };
    static const Op ops[] = {
        {571, "Estorno de crédito de entradas com saídas isentas ou não tributadas"},
        {572, "Estorno de crédito de saídas com base de cálculo reduzida"},
        {573, "Estorno de crédito de bens do ativo permanente"},
        {600, "Receita bruta do mês - Simples"}, {601, "Receita bruta acumulada no ano - Simples"},
        {602, "ICMS devido no regime Simples"},
        {610, "Receita bruta do mês - bares e restaurantes"}, {611, "Base de cálculo reduzida - bares e restaurantes"},
        {612, "ICMS devido - bares e restaurantes"},
        {620, "Valor estimado das operações do mês"}, {621, "ICMS estimado do mês"}, {622, "Ajuste da estimativa fiscal"},
        {690, "Informação complementar - origem"}, {691, "Informação complementar - número"},
        {692, "Informação complementar - tipo"}, {693, "Informação complementar - data"},
        {694, "Informação complementar - valor"}, {695, "Informação complementar - observação"},
    };
    // Other books may have named some of these operations already.
    for (const auto& o : ops)
        c.Executar("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
                   "VALUES (:c, :d, 1)",
                   {o.codigo, o.descr});
}

// Sets up the SC branch and then, month by month, builds the summary, the totals of the special
// regimes, the complementary information and quadro 11. The notes are written for the whole year
// first, since debit and credit are read back from them.
void FilialSC(TnConexaoSQLite& c) {
    // Each options row counts from its date. The last, from November, returns to regime 2 and sets
    // APURAICMSSC to '0'. The loop below doesn't consult these rows: it writes the same kinds of
    // data whatever the regime of the month.
    c.ExecutarScript(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 3, 6, 1, 1, NULL, 0, 1);"
        // Normal regime since the opening; Simples from March, estimativa
        // fiscal from June, bares e restaurantes from September.
        "INSERT INTO OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC, REGIMEAPURACAO) VALUES "
        "(1, 3, '2019-02-01', '1', 2), (1, 3, '2025-03-01', '1', 1), (1, 3, '2025-06-01', '1', 3), "
        "(1, 3, '2025-09-01', '1', 7), (1, 3, '2025-11-01', '0', 2);"
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 3, 6, '2025-04-30', 1, 'Estorno de crédito das entradas com saídas de base reduzida conforme o "
        "regulamento do ICMS de Santa Catarina, apurado sobre as notas fiscais do mês e lançado no quadro de estornos.');");
    // November: the branch bought nothing.
    Notas(c, kEstabSC, "SC",
          {{"ENT", 4, 1102, 3800, 17, 5}, {"ENT", 14, 2102, 2100, 12, 1}, {"SAI", 9, 5102, 4600, 17, 6},
           {"SAI", 22, 6102, 1900, 12, 3}},
          [](int mes, const Nota& n) { return mes == 11 && std::string(n.tipo) == "ENT"; });
    for (int mes = 1; mes <= 12; ++mes) {
        rtl::TDateTime ini, fim;
        double debito, credito;
        // Fills all four variables declared above; none may be read before this call.
        Periodo(c, kEstabSC, mes, ini, fim, debito, credito);
        const Variant i = Variant::FromDate(ini);
        // A reversed credit raises the debit side, so it is added to the debits below: 13.50 in
        // January, 24.50 in December.
        const double estorno = rtl::RoundTo(12.5 + mes, 2);
        // Zero in November to match the month without purchases, which leaves that month with no
        // credit at all. In the others it grows by 2 a month from 32 in January.
        const double presumido = mes == 11 ? 0 : rtl::RoundTo(30.0 + 2 * mes, 2);
        const double debitos = debito + estorno, creditos = credito + presumido;
        Resumo(c, "SC", kEstabSC, i,
               {{1750, "(=) Débito do imposto - saídas com débito do imposto", debitos, 0, 0, 0, 0},
                {1751, "Estorno de crédito", estorno, 572, 1, 0, 0},
                {1754, "(+) Crédito do imposto - entradas com crédito do imposto", creditos, 0, 0, 0, 0},
                {1755, "Crédito presumido de aquisição de embalagens de fornecedor catarinense", presumido, 1, 1,
                 presumido > 0 ? 5 : 0, 3000 + mes},
                {1760, debitos > creditos ? "(=) Saldo devedor" : "(=) Saldo credor a transportar",
                 std::abs(debitos - creditos), 0, 0, 0, 0}});
        // The totals of the special regimes' statements, every month.
        struct Total {
            int codigo;
            const char* classif;
            double valor;
        };
        // All figures are scaled from the month's debit, so they follow the notes. The accumulated
        // revenue of 601 is the month's revenue times the month number, not a sum of the earlier
        // months: for March it is 15 times the debit of March.
        const Total totais[] = {{600, "SC.SIM.001", debito * 5}, {601, "SC.SIM.002", debito * 5 * mes},
                                {602, "SC.SIM.005", debito * 0.4}, {610, "SC.BAR.001", debito * 5},
                                {611, "SC.BAR.002", debito * 3}, {612, "SC.BAR.003", debito * 0.51},
                                {620, "SC.EST.001", debito * 5.5}, {621, "SC.EST.002", debito * 0.9},
                                {622, "SC.EST.004", 0}};
        // The code parameter is used twice, for the column and for the description lookup.
        for (const auto& t : totais)
            c.Executar("INSERT INTO DP_FISDPLISTARTOTALICMS_TOTAL (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                       "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS) "
                       "VALUES ('SC', 1, 3, :p, :c, (SELECT DESCROPERACAOFIS FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = :c), :v, :k)",
                       {i, t.codigo, rtl::RoundTo(t.valor, 2), t.classif});
        // Complementary information every quarter's second month: a credit
        // certificate in full, and a line that names no number.
        if (mes % 3 == 2) {
            // The 15th of February, May, August and November. Both items of a month share this
            // date and are told apart by SEQ.
            const Variant dia = Variant::FromDate(rtl::IncDay(ini, 14));
            // One field of an item: the rows with the same seq make up one item, and the code says
            // which field each row holds.
            struct Info {
                int seq, codigo;
                std::string texto;
                double valor;
            };
            // February gives the certificate 2025/102 dated the 10th with 270, and a second item
            // dated the 20th with 82. The second has no rows for 691 and 692, so a reader of these
            // rows has to cope with missing fields.
            const Info infos[] = {{1000, 690, "DCIP", 0},
                                  {1000, 691, "2025/" + std::to_string(100 + mes), 0},
                                  {1000, 692, "Crédito", 0},
                                  {1000, 693, rtl::DateToStr(rtl::IncDay(ini, 9)), 0},
                                  {1000, 694, "", 250.0 + 10 * mes},
                                  {1001, 690, "TTD", 0},
                                  {1001, 693, rtl::DateToStr(rtl::IncDay(ini, 19)), 0},
                                  {1001, 694, "", 80.0 + mes}};
            // Empty text and a value of 0 are stored as null, so each row holds either a text or a
            // value. A real amount of 0 could not be told from an absent one.
            for (const auto& n : infos)
                c.Executar("INSERT INTO TOTALICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                           "VALORTEXTO, VALORTOTAL) VALUES (1, 3, :d, :s, :c, :t, :v)",
                           {dia, n.seq, n.codigo, n.texto.empty() ? Variant() : Variant(n.texto),
                            n.valor ? Variant(n.valor) : Variant()});
        }
        // Quadro 11 of the DIME at each quarter's end; December's has no value.
        if (mes % 3 == 0) {
            struct Linha {
                const char* seq;
                const char* descr;
                double valor;
            };
            // 700 in March, 760 in June, 820 in September and 0 in December. The quadro splits it
            // into 5% of credits and 95% to pay: March gives 35.00 and 665.00.
            const double st = mes == 12 ? 0 : 640.0 + 20 * mes;
            // An empty seq marks a heading, and the insert gives headings a null value. December's
            // numbered lines are therefore stored as 0, not as null.
            const Linha linhas[] = {{"", "Substituição tributária nas saídas para o estado", 0},
                                    {"1", "Valor do ICMS retido por substituição tributária", st},
                                    {"2", "Créditos por devoluções e ressarcimentos", rtl::RoundTo(st * 0.05, 2)},
                                    {"", "Apuração do saldo", 0},
                                    {"3", "Saldo devedor do ICMS-ST a recolher", rtl::RoundTo(st * 0.95, 2)}};
            // Counts headings as well, so it gives the printing order where SEQ can't; it starts
            // again at 1 each quarter.
            int ordem = 0;
            for (const auto& l : linhas)
                c.Executar("INSERT INTO DP_FISDPGERARDIME_QUADRO11 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, "
                           "DESCR, VALOR) VALUES (1, 3, :p, :o, :s, :d, :v)",
                           {i, ++ordem, l.seq, l.descr, *l.seq ? Variant(l.valor) : Variant()});
            // The substitution of SC by the ST provider is not the book's; PR's is.
            for (const char* uf : {"SC", "PR"})
                c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, "
                           "DESCR, VALOR) VALUES (1, 3, :p, :u, 1, 'Valor do ICMS-ST retido nas saídas', :v)",
                           {i, uf, rtl::RoundTo(310.0 + 5 * mes, 2)});
        }
    }
}

// Creates the PR branch, writes its notes and then assesses each month, posting the balance to pay
// as a state debit. It shares no totals with the SC branch.
void FilialPR(TnConexaoSQLite& c) {
    // The municipality comes before the branch that refers to it by 4106902. The CFOP rows are
    // copied from those of establishment 1, which must exist beforehand, with APURAIPI set to 0.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('PR', 4106902, 'Curitiba', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PR'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 5, 'Comercial Andorinha - Filial Curitiba', 'Comercial Andorinha Ltda - Filial Curitiba', 'FILIAL PR', "
        "2, '12.345.678/0005-13', '90.123.456-70', '1005', 'PR', 4106902, 'R', 'Rua Marechal Deodoro', '500', 'Centro', "
        "'80010-010', '41', '3222-1100', '2021-03-01', NULL, 1, '41.2.0033445-6', '2021-03-01');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 5, 6, 1, 1, NULL, 0, 1);"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
        "FINALIDADE) SELECT CODIGOEMPRESA, 5, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
        "WHERE CODIGOESTAB = 1;");
    // The test is false for every note, so all four are written in all twelve months, 48 in total.
    Notas(c, kEstabPR, "PR",
          {{"ENT", 5, 1102, 3100, 19.5, 1}, {"ENT", 16, 2102, 1700, 12, 3}, {"SAI", 11, 5102, 4400, 19.5, 9},
           {"SAI", 24, 6102, 2300, 12, 5}},
          [](int, const Nota&) { return false; });
    for (int mes = 1; mes <= 12; ++mes) {
        rtl::TDateTime ini, fim;
        double debito, credito;
        Periodo(c, kEstabPR, mes, ini, fim, debito, credito);
        const Variant i = Variant::FromDate(ini);
        // Even months only, 24 in February up to 34 in December.
        const double outros = mes % 2 == 0 ? rtl::RoundTo(22.0 + mes, 2) : 0;
        // February: 1202.04 of debits plus 24.00 less 857.01 of credits leaves 369.03 to pay.
        const double saldo = debito + outros - credito;
        std::vector<LinhaResumo> linhas = {{1750, "(=) Débito do imposto", debito + outros, 0, 0, 0, 0},
                                           {1754, "(+) Crédito do imposto", credito, 0, 0, 0, 0},
                                           {1760, saldo > 0 ? "(=) Saldo devedor" : "(=) Saldo credor a transportar",
                                            std::abs(saldo), 0, 0, 0, 0}};
        // Placed right after 1750, as the detail of that line, and only when there is an amount;
        // odd months have three lines. It must happen before the summary is written.
        if (outros > 0) linhas.insert(linhas.begin() + 1, {1751, "Outros débitos - diferencial de alíquota", outros, 1, 1, 0, 0});
        Resumo(c, "PR", kEstabPR, i, linhas);
        // The ICMS to pay posted by the assessment, due on the 12th; a fine
        // posted by hand in June is not the book's.
        c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, ORIGEMDADO, "
                   "CHAVEORIGEM, VALORDEBITO, OBSERVDEBITO, DATAVENCIMENTO) VALUES (1, 5, :d, 1015, 'APURACAO', "
                   "'FI-ICMSPR2006', :v, 'ICMS próprio do período', :venc)",
                   {Variant::FromDate(fim), rtl::RoundTo(std::max(saldo, 0.0), 2),
                    Variant::FromDate(rtl::IncDay(fim, 12))});
        // The row has no parameters, hence the empty list; its dates are fixed, and origin and key
        // differ from those of the assessed debit.
        if (mes == 6)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, ORIGEMDADO, "
                       "CHAVEORIGEM, VALORDEBITO, OBSERVDEBITO, DATAVENCIMENTO) VALUES (1, 5, '2025-06-18', 1899, 'AUTO', "
                       "'MANUAL', 145.3, 'Multa por atraso', '2025-06-30')",
                       {});
        // April, August and December only, with 236, 252 and 268.
        if (mes % 4 == 0)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, "
                       "DESCR, VALOR) VALUES (1, 5, :p, 'PR', 1, 'Valor do ICMS-ST retido nas saídas', :v)",
                       {i, rtl::RoundTo(220.0 + 4 * mes, 2)});
    }
}

}  // namespace

namespace {

// The operations go first because the SC totals look up their names; the two branches don't read
// each other's rows.
void InserirDemoIcmsSC(TnConexaoSQLite& c) {
    Operacoes(c);
    FilialSC(c);
    FilialPR(c);
}

}  // namespace

NRW_SECAO_DEMO(210, InserirDemoIcmsSC)
