// The PE book: the provider of the establishment's assessment kind, the CFOP
// lines one a row, the summaries with the other operations posted by hand,
// the balances, obligations and state debits, the summary titles, and
// descriptions whole in their column.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "SysUtils.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Written to the CLASSE column of the seeded rows, so they must match the names that
// AntesEstabelecimentoICMS passes to TrocarDMApuracao letter for letter.
const char* const kSefI = "TnFisDPGerarICMSPE";
const char* const kSefII = "TnFisDPGerarICMSPESEFII";

// A CFOP row to seed. Movimento stores contabil both as accounting value and as base, and sets
// exempt and others to 0. A tipoReg of 1 marks an entry that the book passes over.
struct Linha {
    std::string cfop, natureza;
    double contabil, imposto;
    int tipoReg = 0;
};

// Tests seed the provider's tables through the host, run the whole book and compare the bands it
// traced, so they check the printed result and not single methods.
class LivroPE : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerPE"};

    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        // One operation lies in each of the four code ranges of the book, and 14100 lies in none.
        // Only CFOPs 1102 and 5102 of establishment 1 have an account, so lines of other CFOPs are
        // expected with an empty one.
        host.Banco().Sql("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES "
                         "(14003, 'Estorno SEF I'), (14045, 'Crédito SEF I'), (35090, 'Crédito SEF II'), "
                         "(35210, 'Débito SEF II'), (14100, 'Fora das faixas');"
                         "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
                         "(1, 1, 1102, 'Compra', '1150'), (1, 1, 5102, 'Venda', '3110')");
    }

    // An establishment of a PE assessment kind (0: none chosen).
    void Estab(int estab, int tipo) {
        host.Banco().Estab(1, estab, "Estab " + std::to_string(estab), "SP");
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
                         "TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, 0, 1)",
                         {estab});
        // With tipo 0 no option row exists at all, which differs from a stored kind that the book
        // does not know. The option's date lies years before the periods tested, so it is in force
        // for them.
        if (tipo)
            host.Banco().Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES "
                             "(1, :s, '2020-01-01', :t)",
                             {estab, tipo});
    }

    void Periodo(int estab, const std::string& ini, const std::string& fim) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                         "VALUES (1, :s, 1, :i, :f)",
                         {estab, ini, fim});
    }

    // periodo must be the starting date given to Periodo, as the rows are keyed by it. The
    // sequence runs on from entries to exits, so the numbers stay distinct and follow the order of
    // the lists.
    void Movimento(const std::string& classe, int estab, const std::string& periodo, const std::vector<Linha>& entradas,
                   const std::vector<Linha>& saidas) {
        int seq = 0;
        for (const auto* lista : {&entradas, &saidas})
            for (const auto& l : *lista)
                host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                                 "TABELA, SEQ, CFOP, NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS, TIPOREG) "
                                 "VALUES (:c, 1, :s, :p, :t, :q, :o, :n, :v, :v, :i, 0, 0, :r)",
                                 {classe, estab, periodo, lista == &entradas ? "E" : "S", ++seq, l.cfop, l.natureza,
                                  l.contabil, l.imposto, l.tipoReg});
    }

    // tabela is the component name that GetDMs looks up, such as cdsApuracao for the balances. The
    // sequence starts again at 1 on each call, so the lines of one table and period belong in a
    // single call.
    void Quadro(const std::string& classe, int estab, const std::string& periodo, const std::string& tabela,
                const std::vector<std::pair<std::string, double>>& linhas) {
        int seq = 0;
        for (const auto& [d, v] : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPE_QUADRO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, "
                             "SEQ, DESCR, VALOR) VALUES (:c, 1, :s, :p, :t, :q, :d, :v)",
                             {classe, estab, periodo, tabela, ++seq, d, v});
    }

    // Run dates are written dd/mm/yyyy, while the seeded tables use yyyy-mm-dd. Values in extra
    // replace the defaults, which tests with another pDataFinal or pImprimirMovimento rely on.
    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"},
                                                {"pEstado", "PE"}},
                                               extra),
                             "1", estab);
    }

    // The bands after the page header, as short texts.
    static std::vector<std::string> Bandas(const TResultado& r, bool comRegras = true) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            switch (b->banda) {
                case 8: out.push_back("C:" + b->Var("pTipoMovimento") + "|" + b->Var("pTipoOp")); break;
                case 9:
                    out.push_back("L:" + b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") +
                                  "|" + b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
                    break;
                case 10: out.push_back("T:" + b->Var("pTipoResumo")); break;
                case 11: out.push_back("I:" + b->Var("pTexto") + "=" + b->Var("pValor")); break;
                case 12:
                    if (comRegras) out.push_back("R");
                    break;
                case 18: out.push_back("H"); break;
                case 19:
                    out.push_back("D:" + b->Var("pDataInicialImp") + "|" + b->Var("pDataFinalImp") + "|" +
                                  b->Var("pDataVencImp") + "|" + b->Var("pCodImposto") + "|" + b->Var("pValorDeb"));
                    break;
                case 21: out.push_back("O:" + b->Var("pTextoOut") + "=" + b->Var("pValorOut")); break;
                default: break;
            }
        }
        return out;
    }
};

}  // namespace

// Each kind reads its own provider and lists its own other operations, one
// line per code and posting date up to the period's end.
TEST_F(LivroPE, TheAssessmentKindChoosesTheProviderAndTheOtherOperations) {
    // The two texts are whole printed lines, with code, separator and description joined as
    // ListarOutrosCreditosDebitos does it.
    struct Caso {
        int tipo;
        std::string classe, outroCredito, outroDebito;
    };
    const Caso casos[] = {{1, kSefI, "14045 - Crédito SEF I", "14003 - Estorno SEF I"},
                          {2, kSefII, "35090 - Crédito SEF II", "35210 - Débito SEF II"}};
    // No kind yet: the second loop stores the one under test before each run.
    Estab(1, 0);
    // A half-month period: a posting after its end stays out.
    Periodo(1, "2025-01-01", "2025-01-15");
    host.Banco().Sql("INSERT INTO OUTRAOPERACAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                     "VALOROUTRAOPERACAOFIS) VALUES (1, 1, 14045, '2025-01-05', 1, 10), (1, 1, 14045, '2025-01-05', 2, 5), "
                     "(1, 1, 14045, '2025-01-09', 1, 7), (1, 1, 14045, '2025-01-20', 1, 99), (1, 1, 14003, '2025-01-02', 1, 3), "
                     "(1, 1, 35090, '2025-01-03', 1, 11), (1, 1, 35090, '2025-01-21', 1, 99), (1, 1, 35210, '2025-01-04', 1, 4), "
                     "(1, 1, 14100, '2025-01-04', 1, 1)");
    // Both providers are filled before the first run, and the entry's description carries the
    // class name, so reading the wrong provider shows up in the CFOP line.
    for (const auto& c : casos) {
        Movimento(c.classe, 1, "2025-01-01", {{"1102", "Compra " + c.classe, 100, 18}}, {{"5102", "Venda", 200, 36}});
        Quadro(c.classe, 1, "2025-01-01", "cdsCreditos", {{"Por entradas", 18}, {"Outros Créditos", 22}});
        Quadro(c.classe, 1, "2025-01-01", "cdsDebitos", {{"Outros Débitos", 3}});
        Quadro(c.classe, 1, "2025-01-01", "cdsApuracao", {{"Saldo devedor", 15}});
        Quadro(c.classe, 1, "2025-01-01", "cdsObrigacoes", {{"ICMS a recolher", 15}});
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSPE_DEBITOEST (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                         "DATAINICIAL, DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (:c, 1, 1, '2025-01-01', "
                         "1, '2025-01-01', '2025-01-15', '2025-02-15', 2, 1234.5)",
                         {c.classe});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        // The option is replaced, not added to, so the second run differs from the first in its
        // kind alone.
        host.Banco().Sql("DELETE FROM OPCAOICMSPE");
        host.Banco().Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES "
                         "(1, 1, '2024-01-01', :t)",
                         {c.tipo});
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const bool sefI = c.tipo == 1;
        std::vector<std::string> esperado{
                                 "C:|Crédito",
                                 "R",
                                 "L:1150|1102|Compra " + c.classe + "|100,00|18,00",
                                 "L:|***|Total No Estado|100,00|18,00",
                                 "L:|***|Total Geral Entradas|100,00|18,00",
                                 "T:Crédito do Imposto",
                                 "R",
                                 "I:Por entradas=18,00",
                                 "I:Outros Créditos=22,00",
                                 sefI ? "O:" + c.outroCredito + "=15,00" : "O:" + c.outroCredito + "=11,00",
                                 sefI ? "O:" + c.outroCredito + "=7,00" : "",
                                 "C:|Débito",
                                 "R",
                                 "L:3110|5102|Venda|200,00|36,00",
                                 "L:|***|Total No Estado|200,00|36,00",
                                 "L:|***|Total Geral Saídas|200,00|36,00",
                                 "T:Débito do Imposto",
                                 "R",
                                 "I:Outros Débitos=3,00",
                                 "O:" + c.outroDebito + (sefI ? "=3,00" : "=4,00"),
                                 "T:Apuração dos Saldos",
                                 "R",
                                 "I:Descrição=Valor",
                                 "I:Saldo devedor=15,00",
                                 "R",
                                 "T:Obrigações",
                                 "R",
                                 "I:Descrição=Valor",
                                 "I:ICMS a recolher=15,00",
                                 "R",
                                 "T:Débitos Estaduais",
                                 "R",
                                 "H",
                                 "D:01/01/2025|15/01/2025|15/02/2025|2|1.234,50",
                                 "R",
                             };
        // SEF II has one credit line fewer than SEF I. Its place in the list is an empty string,
        // which has to go before the comparison.
        std::erase(esperado, "");
        EXPECT_EQ(Bandas(r), esperado);
    }
}

// Kind 3, or no kind at all: no provider, a warning, nothing of the
// establishment printed; the next establishment prints with its own.
TEST_F(LivroPE, AnEstablishmentOfNoKnownKindIsWarnedAndLeftOut) {
    // A stored kind 3 and a missing option both end in the book's branch without a provider;
    // establishment 3 shows that the run goes on after them.
    Estab(1, 3);
    Estab(2, 0);
    Estab(3, 1);
    // All three get a period and an exit row, so nothing printed for 1 and 2 can only come from
    // their kind and not from a lack of data.
    for (int s : {1, 2, 3}) {
        Periodo(s, "2025-01-01", "2025-01-31");
        Movimento(kSefI, s, "2025-01-01", {}, {{"5102", "Venda", 100, 18}});
    }
    // Run with and without the terms, since they are traced as modules apart from the book's bands
    // and must also leave out the first two establishments.
    for (const std::string termos : {"0", "1"}) {
        SCOPED_TRACE(termos);
        auto r = Rodar({{"pImprimirTermos", termos}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> avisos;
        // Keeps the message type and the text from the separator on, dropping the part that
        // identifies the establishment. Both warnings can then be compared with one text.
        for (const auto& m : r.Mensagens()) avisos.push_back(std::to_string(m.Tipo) + m.Texto.substr(m.Texto.find(" : ")));
        const std::string aviso = "1 : O tipo de apuração do ICMS de PE do estabelecimento não é SEF I nem SEF II: o livro do "
                                  "estabelecimento não foi impresso.";
        ASSERT_GE(avisos.size(), 2u);
        EXPECT_EQ(avisos[0], aviso);
        EXPECT_EQ(avisos[1], aviso);
        // The whole texts must differ, which shows that each warning identifies its own
        // establishment.
        EXPECT_NE(r.Mensagens()[0].Texto, r.Mensagens()[1].Texto);
        std::set<std::string> estabs;
        // Band 1 is the page header; those without an establishment name are passed over, so the
        // set holds just the establishments that got pages.
        for (const auto* b : r.Bandas())
            if (b->banda == 1 && !b->Var("pNomeEstab").empty()) estabs.insert(b->Var("pNomeEstab"));
        EXPECT_EQ(estabs, (std::set<std::string>{"Estab 3"}));
        std::set<std::string> termosDe;
        for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo)) termosDe.insert(t->Var("pCodigoEstab"));
        // The modules of the terms may name establishment 3 only, and without terms there must be
        // no module at all.
        EXPECT_EQ(termosDe, termos == "1" ? std::set<std::string>{"3"} : std::set<std::string>{});
    }
}

// Every row a line of its own, the account from the CFOP register; the
// entries' rows of TipoReg 1 and the exits of CFOP 0 neither print nor
// count, and the look-ahead of a group passes over them.
TEST_F(LivroPE, CfopLinesOneARowAndTheLookAheadOverSkippedRows) {
    // Each expected line is account, CFOP, description and accounting value, for detail lines and
    // totals alike.
    struct Caso {
        std::string nome;
        std::vector<Linha> entradas, saidas;
        std::vector<std::string> linhas;
    };
    // Case one ends in a skipped row, so group 2 must close at 20 although a row is left. In case
    // two the skipped 3949 must not split group 1, which totals 10 + 5 = 15. In case three the two
    // 5102 rows stay apart but total 150, the 70 of CFOP 0 is filtered out, and 4101 has no group
    // total yet counts in 100 + 50 + 30 + 5 = 185. In case four the sums are zero, so neither
    // total prints.
    const Caso casos[] = {
        {"última linha pulada",
         {{"1102", "A", 10, 1}, {"2102", "B", 20, 2}, {"2949", "Pulada", 50, 5, 1}},
         {},
         {"1150|1102|A|10,00", "|***|Total No Estado|10,00", "|2102|B|20,00", "|***|Total Outro Estado|20,00",
          "|***|Total Geral Entradas|30,00"}},
        {"pulada no meio do grupo",
         {{"1102", "A", 10, 1}, {"3949", "Pulada", 50, 5, 1}, {"1403", "C", 5, 0}},
         {},
         {"1150|1102|A|10,00", "|1403|C|5,00", "|***|Total No Estado|15,00", "|***|Total Geral Entradas|15,00"}},
        {"saídas sem fusão nem CFOP 0",
         {},
         {{"5102", "V1", 100, 18}, {"5102", "V2", 50, 9}, {"0", "Sem CFOP", 70, 7}, {"6101", "V3", 30, 3},
          {"4101", "Outra", 5, 0}},
         {"3110|5102|V1|100,00", "3110|5102|V2|50,00", "|***|Total No Estado|150,00", "|6101|V3|30,00",
          "|***|Total Outro Estado|30,00", "|4101|Outra|5,00", "|***|Total Geral Saídas|185,00"}},
        {"grupo sem valor",
         {{"1949", "Zero", 0, 0}},
         {},
         {"|1949|Zero|0,00"}},
    };
    Estab(1, 1);
    int dia = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets a month of its own, so the rows of earlier cases fall outside its run.
        // The counter is the month number and is written after a fixed zero, which holds up to
        // nine cases; day 28 exists in every month.
        const std::string periodo = "2025-0" + std::to_string(++dia) + "-01";
        Periodo(1, periodo, "2025-0" + std::to_string(dia) + "-28");
        Movimento(kSefI, 1, periodo, c.entradas, c.saidas);
        auto r = Rodar({{"pDataInicial", "01/0" + std::to_string(dia) + "/2025"},
                        {"pDataFinal", "28/0" + std::to_string(dia) + "/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        for (const auto* b : r.Bandas())
            if (b->banda == 9)
                linhas.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                                 b->Var("pValorContabil"));
        EXPECT_EQ(linhas, c.linhas);
    }
}

// A summary's title prints when it fits on the page and is left out when it
// does not; it never opens a page of its own. One daily period for each
// count of lines around a page's end, each on pages of its own.
TEST_F(LivroPE, SummaryTitlesPrintWhenTheyFit) {
    Estab(1, 1);
    const int dias = 8;
    for (int dia = 1; dia <= dias; ++dia) {
        // Room for the ten characters of the date and the terminating zero.
        char data[11];
        std::snprintf(data, sizeof data, "2025-01-%02d", dia);
        Periodo(1, data, data);
        // The recursive query counts from 1 up to :n and gives one entry row per number. The bound
        // value is 61 + dia, so the first day has 62 rows and the eighth 69, which moves the end
        // of the block line by line past the bottom of a page.
        host.Banco().Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :n) INSERT INTO "
                         "DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
                         "NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS) SELECT :c, 1, 1, :p, 'E', i, '1102', "
                         "'Compra', 1, 1, 0, 0, 0 FROM n",
                         {61 + dia, kSefI, data});
        // One line is enough, but needed: with an empty table ImprimirResumo returns before its
        // title, and every period would count as one without a title.
        Quadro(kSefI, 1, data, "cdsCreditos", {{"Por entradas", 1}});
    }
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // pagTotal is the page of an entries total still waiting for its summary title, or 0 when none
    // is. A title clears it; a new total that finds it set means the previous title was left out.
    int semTitulo = 0, comTitulo = 0, pagTotal = 0;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 9 && b->Var("pDescrCFOP") == "Total Geral Entradas") {
            // The title of the last period did not print.
            if (pagTotal) ++semTitulo;
            pagTotal = b->pagina;
        }
        if (b->banda == 10 && b->Var("pTipoResumo") == "Crédito do Imposto") {
            ++comTitulo;
            // A title on a later page than the total would mean that it had opened a page for
            // itself.
            EXPECT_EQ(b->pagina, pagTotal);
            pagTotal = 0;
        }
    }
    // The last period has no following total to reveal a missing title, so it is checked here.
    if (pagTotal) ++semTitulo;
    // Each of the eight periods must be counted exactly once. At least one title has to be
    // missing, or the row counts would no longer reach the page's end and the test would prove
    // nothing; a change in band heights may call for other counts.
    EXPECT_EQ(semTitulo + comTitulo, dias);
    EXPECT_GT(semTitulo, 0);
    EXPECT_GT(comTitulo, semTitulo);
}

// A new page repeats the header of the block in progress: the CFOP columns,
// or the title of the balances; with separate blocks the exits start a page
// of their own under their own title, and a side without rows prints nothing.
TEST_F(LivroPE, APageBreakRepeatsTheHeaderOfTheBlockInProgress) {
    Estab(1, 1);
    Periodo(1, "2025-01-01", "2025-01-31");
    Periodo(1, "2025-02-01", "2025-02-28");
    // Ninety rows do not fit on one page, so January breaks inside the CFOP block. The ninety
    // balance lines seeded further down do the same for the balances of February.
    host.Banco().Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 90) INSERT INTO "
                     "DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, NATUREZA, "
                     "VALORCONTABIL, BASECALCULO, ICMS, ISENTAS, OUTRAS) SELECT :c, 1, 1, '2025-01-01', 'E', i, '1102', "
                     "'Compra', 1, 1, 0, 0, 0 FROM n",
                     {kSefI});
    Movimento(kSefI, 1, "2025-02-01", {{"1102", "Compra", 10, 1}}, {{"5102", "Venda", 20, 2}});
    host.Banco().Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 90) INSERT INTO "
                     "DP_FISDPGERARICMSPE_QUADRO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, DESCR, VALOR) "
                     "SELECT :c, 1, 1, '2025-02-01', 'cdsApuracao', i, 'Saldo', i FROM n",
                     {kSefI});
    // Mode 2 prints entries and exits under one joint caption, mode 1 in separate blocks.
    for (const std::string modo : {"2", "1"}) {
        SCOPED_TRACE(modo);
        auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // What follows each page header: the first two bands.
        std::vector<std::string> inicios;
        const auto bandas = r.Bandas();
        // The bound leaves room to read two bands after the header, so a page header with fewer
        // than two bands behind it is not looked at.
        for (std::size_t i = 0; i + 2 < bandas.size(); ++i)
            if (bandas[i]->banda == 1) {
                std::string t = std::to_string(bandas[i + 1]->banda) + ":" + bandas[i + 1]->Var("pTipoMovimento");
                // The balances blank pTipoMovimento, so a page that starts with a title is told by
                // its pTipoResumo instead.
                if (bandas[i + 1]->banda == 10) t = "10:" + bandas[i + 1]->Var("pTipoResumo");
                inicios.push_back(t + "," + std::to_string(bandas[i + 2]->banda));
            }
        const std::string entradas = modo == "1" ? "8:Entradas,12" : "8:E N T R A D A S / S A Í D A S,12";
        // Pages one and two are January's ninety entries and page three starts February. Mode 1
        // adds a page for February's exits, while mode 2 prints their header on page three. The
        // last page is the one on which the balances continue, with their title repeated.
        std::vector<std::string> esperado = {entradas, entradas, entradas};
        if (modo == "1") esperado.push_back("8:Saídas,12");
        esperado.push_back("10:Apuração dos Saldos,12");
        EXPECT_EQ(inicios, esperado);
        // January has entries only: no exits block, no debit summary.
        int saidas = 0;
        // February's single exit row cannot break a page, so one header of the exits means one
        // block, and January added none.
        for (const auto* b : bandas) saidas += b->banda == 8 && b->Var("pTipoOp") == "Débito";
        EXPECT_EQ(saidas, 1);
    }
}

// A description prints whole in lines of its column: the two 5102 lines of
// one start tell apart, the register's longest text reaches its end, and
// nothing is cut or runs into the amounts, in either model.
TEST_F(LivroPE, DescriptionsPrintWholeAndApartFromTheAmounts) {
    const std::string venda = "Venda de mercadoria adquirida ou recebida de terceiros";
    const std::string longa = venda + " em operação com mercadoria sujeita ao regime de substituição tributária, na "
                                      "condição de contribuinte substituído";
    Estab(1, 1);
    Periodo(1, "2025-01-01", "2025-01-31");
    // The first two descriptions differ only at their end, so cutting them would make the lines
    // look the same. The third is long enough to need several lines in its column.
    Movimento(kSefI, 1, "2025-01-01", {},
              {{"5102", venda, 9682, 1742.76}, {"5102", venda + " - NFC-e", 1339, 241.02}, {"5405", longa, 1319.5, 0}});
    for (const std::string modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // An empty list means that no text was cut and none touches its neighbour.
        EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
        // What the page shows of each description, its lines joined.
        std::vector<std::string> vistas;
        // Items are picked by their full value but compared by the text shown, so a shortened
        // description is still collected and fails the comparison. The line breaks of the layout
        // become blanks to match the seeded text; totals start with another word and stay out.
        for (const auto& pagina : r.Rep().Documento().paginas)
            for (const auto& it : pagina.itens)
                if (it.valor.starts_with("Venda")) vistas.push_back(rtl::StringReplace(it.texto, "\n", " "));
        EXPECT_EQ(vistas, (std::vector<std::string>{venda, venda + " - NFC-e", longa}));
    }
}
