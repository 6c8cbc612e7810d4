// The ICMS books of PB, RN and CE: the CFOP lines from the register with
// bold totals and the look-ahead over the provider's skipped rows, the order
// of the dates, and each state's own quadros.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "NrwTestHost.h"

using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A provider row of the movement.
struct Linha {
    // Goes into TIPOREG. The rows the tests expect to see printed and summed use 0; a row to be
    // skipped takes its kind from LivroNE.
    int tipo;
    std::string cfop;
    // contabil fills both the accounting value and the tax base, so a test cannot tell these two
    // columns apart by their amounts.
    double contabil, imposto;
};

// One parameter set of the suite: the plugin to load, the state that names the test, and what
// differs between the books. The tests read these fields instead of branching on the state.
struct LivroNE {
    std::string plugin, uf;
    // A row of kind tipo that the book skips, and another of them.
    int pulado, outroPulado;
    // Totals are bold in the text model too.
    bool negritoNoTexto;
    // Inserts one movement row into the table of the book's own provider, so that a test body can
    // stay the same although table and column names differ by state. ordem is the caller's running
    // number, and lado is "E" for entries or "S" for exits.
    std::function<void(TBancoTemporario&, const std::string& periodo, const std::string& lado, int ordem, const Linha&)>
        Movimento;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints a
// parameter. Without it a failure message would show the struct as raw bytes.
void PrintTo(const LivroNE& l, std::ostream* os) { *os << l.plugin; }

// PB and RN share a column layout and differ in the table name, which is put together from uf. The
// tax has one column for each side: an exit of 18 stores 0 credited and 18 debited, an entry the
// reverse.
void MovimentoPBRN(const std::string& uf, TBancoTemporario& b, const std::string& periodo, const std::string& lado,
                   int ordem, const Linha& l) {
    const bool saida = lado == "S";
    // The list holds one value for each distinct parameter name, in order of first appearance: :v
    // stands twice in the statement but is given once.
    b.Sql("INSERT INTO DP_FISDPGERARICMS" + uf + "_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, TIPOREG, "
          "CFOP, VALORCONTABIL, BASECALCULO, ICMSCREDITADO, ICMSDEBITADO) VALUES (1, 1, :p, :l, :o, :t, :c, :v, :v, :ic, :id)",
          {periodo, lado, ordem, l.tipo, l.cfop, l.contabil, saida ? 0.0 : l.imposto, saida ? l.imposto : 0.0});
}

// CE keeps the tax of both sides in the single column VALORICMS and calls the code column
// CODIGOCFOP, hence a writer of its own.
void MovimentoCE(TBancoTemporario& b, const std::string& periodo, const std::string& lado, int ordem, const Linha& l) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSCE_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, TIPOREG, "
          "CODIGOCFOP, VALORCONTABIL, BASECALCULOICMS, VALORICMS) VALUES (1, 1, :p, :l, :o, :t, :c, :v, :v, :i)",
          {periodo, lado, ordem, l.tipo, l.cfop, l.contabil, l.imposto});
}

// PB and CE repeat one skipped kind in both fields, while RN has two, 1 and 4, so that the same
// test body covers both of them. The lambdas only bind the state's name; MovimentoCE already has
// the right signature.
const LivroNE kLivros[] = {
    {"frIcmsLedgerPB", "PB", 2, 2, false,
     [](auto& b, auto& p, auto& l, int o, auto& x) { MovimentoPBRN("PB", b, p, l, o, x); }},
    {"frIcmsLedgerRN", "RN", 1, 4, true,
     [](auto& b, auto& p, auto& l, int o, auto& x) { MovimentoPBRN("RN", b, p, l, o, x); }},
    {"frIcmsLedgerCE", "CE", 1, 1, true, MovimentoCE}};

// The fixture: one establishment, its CFOP register and January 2025.
void Preparar(THostTeste& host, const std::vector<std::string>& periodos = {"2025-01-01"}) {
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz");
    // CFOP 6102 is left out of the register on purpose: the first test needs a code without
    // description or account. Adding it here would change that test's expected lines.
    b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
          "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
          "(1, 1, 1102, 'Compra para comercialização', '1150'), "
          "(1, 1, 2102, 'Compra para comercialização em operação interestadual', '1160'), "
          "(1, 1, 5102, 'Venda', '3110')");
    // Each entry must be the first day of a month, since the end is worked out from it: 2025-02-01
    // plus one month is 2025-03-01, less one day 2025-02-28.
    for (const auto& p : periodos)
        b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, :i, date(:i, '+1 month', '-1 day'))",
              {p});
}

// Runs the book for January with neither terms nor a special movement mode. Entries in extra
// replace the defaults of the same name, so a test names only what it changes; dates go in as
// day/month/year.
TResultado Rodar(THostTeste& host, nrwteste::TParams extra = {}) {
    return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"},
                                            {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}},
                                           extra));
}

// Whether a text was drawn bold (the first time it shows).
bool Negrito(const TResultado& r, const std::string& texto) {
    // The comparison is on the whole text of an item, so a description that wraps over several
    // lines would not be found by its full wording.
    for (const auto& pagina : r.Rep().Documento().paginas)
        for (const auto& it : pagina.itens)
            if (it.texto == texto) return it.fonte.Bold;
    // A missing text is recorded as a failure of its own. Returning false alone would let an
    // EXPECT_FALSE on a text that was not printed pass unnoticed.
    ADD_FAILURE() << "não impresso: " << texto;
    return false;
}

// The bands of the quadros: "T:title", "L:text=value|aux", "R" a rule,
// "X:text" a text line, "D" the state debits' columns, "d:…" a state debit,
// "H" the complementary information's header, "I:…" its line, "F" band 21.
std::vector<std::string> Quadros(const TResultado& r) {
    // Each band becomes one short string in print order, so a single comparison checks contents,
    // sequence and absence together.
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) {
        switch (b->banda) {
            case 10: out.push_back("T:" + b->Var("pTipoResumo")); break;
            // The auxiliary column is kept apart from the value: the operations listed under a PB
            // summary line have their amount there, as in "L:    A=|20,00", while the summary line
            // itself reads "L:001 - Outros débitos=35,00|".
            case 11: out.push_back("L:" + b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar")); break;
            case 12: out.push_back("R"); break;
            case 13: out.push_back("X:" + b->Var("pTexto")); break;
            case 15: out.push_back("D"); break;
            case 16:
                out.push_back("d:" + b->Var("pDataInicialImp") + "|" + b->Var("pDataFinalImp") + "|" + b->Var("pDataVencImp") +
                              "|" + b->Var("pCodigoImposto") + "|" + b->Var("pValor"));
                break;
            case 19: out.push_back("H"); break;
            case 20:
                out.push_back("I:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValorInf") + "|" +
                              b->Var("pOrigem"));
                break;
            case 21: out.push_back("F"); break;
            // Other bands, such as page headers and the CFOP lines of band 9, are dropped, so
            // tests of the quadros do not depend on them.
            default: break;
        }
    }
    return out;
}

// GoogleTest creates a new fixture object for each test and parameter, so the host is built again
// and SetUp fills it before the test body adds its movement.
class LivroICMSNE : public ::testing::TestWithParam<LivroNE> {
protected:
    THostTeste host{GetParam().plugin};
    void SetUp() override { Preparar(host); }
};

}  // namespace

TEST_P(LivroICMSNE, CfopLinesFromTheRegisterWithBoldTotalsAndTheLookAheadOverSkippedRows) {
    const LivroNE& l = GetParam();
    const std::string p = "2025-01-01";
    // Numbers the rows across both sides: the entries take 1 to 4 and the exits go on from 5 to
    // 10.
    int o = 0;
    // Skipped rows inside a group, between two groups and after the last row.
    for (const Linha& x : {Linha{0, "1102", 10, 1}, Linha{l.pulado, "1999", 900, 90}, Linha{0, "2102", 20, 2},
                           Linha{l.outroPulado, "2999", 800, 80}})
        l.Movimento(host.Banco(), p, "E", ++o, x);
    // The skipped 5999 stands between two rows of 5102 and must neither split their group nor
    // enter its total: 100 + 50 gives 150, where counting it would give 650. The skipped 6999 rows
    // test the change of group and the end of the block in the same way.
    for (const Linha& x : {Linha{0, "5102", 100, 18}, Linha{l.outroPulado, "5999", 500, 50}, Linha{0, "5102", 50, 9},
                           Linha{l.pulado, "6999", 700, 70}, Linha{0, "6102", 30, 3}, Linha{l.pulado, "6999", 700, 70}})
        l.Movimento(host.Banco(), p, "S", ++o, x);
    auto r = Rodar(host);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 9)
            linhas.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                             b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
    // A long description wraps: code and account on the first band, the amounts on the last.
    ASSERT_GE(linhas.size(), 4u);
    // Indexes 0 and 1 are the line of 1102 and its in-state total, so the wrapped line of 2102
    // takes indexes 2 and 3.
    const std::string d2102 = "Compra para comercialização em operação interestadual";
    EXPECT_EQ(linhas[2].substr(0, 10), "1160|2102|");
    // Two trailing separators mean that both amounts are empty on the first band of the wrapped
    // line.
    EXPECT_EQ(linhas[2].substr(linhas[2].size() - 2), "||");
    EXPECT_EQ(linhas[3].substr(linhas[3].size() - 11), "|20,00|2,00");
    EXPECT_EQ(linhas[3].substr(0, 2), "||");
    // Cuts the description out of both bands. The first loses 10 characters in front
    // ("1160|2102|") and 2 behind, 12 in all; the second loses 2 in front and the 11 of
    // "|20,00|2,00", 13 in all. The space put between them is the one where the text was broken.
    EXPECT_EQ(linhas[2].substr(10, linhas[2].size() - 12) + " " + linhas[3].substr(2, linhas[3].size() - 13), d2102);
    // The wrapped pair is already checked, so it is taken out; what is left has one band for each
    // line and can be compared as a whole.
    linhas.erase(linhas.begin() + 2, linhas.begin() + 4);
    // The totals leave out the skipped rows. For the exits the tax adds up as 18 + 9 = 27 in the
    // state, plus 3 from outside, 30 overall.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "1150|1102|Compra para comercialização|10,00|1,00",
                          "|***|Total No Estado|10,00|1,00",
                          "|***|Total Outro Estado|20,00|2,00",
                          "|***|Total Geral Entradas|30,00|3,00",
                          // Rows are not merged by CFOP.
                          "3110|5102|Venda|100,00|18,00",
                          "3110|5102|Venda|50,00|9,00",
                          "|***|Total No Estado|150,00|27,00",
                          // A CFOP the register lacks prints empty texts.
                          "|6102||30,00|3,00",
                          "|***|Total Outro Estado|30,00|3,00",
                          "|***|Total Geral Saídas|180,00|30,00",
                      }));
    EXPECT_TRUE(Negrito(r, "Total Geral Saídas"));
    EXPECT_FALSE(Negrito(r, "Venda"));
    // Runs again on the same rows with the text model, where the books part: the total is expected
    // bold for RN and CE but plain for PB.
    auto texto = Rodar(host, {{"ReportFor", "0"}});
    ASSERT_FALSE(texto.Falhou()) << texto.Erro();
    EXPECT_EQ(Negrito(texto, "Total Geral Saídas"), l.negritoNoTexto);
}

TEST_P(LivroICMSNE, DatesOutOfOrderStopTheRunBeforeTheConfirmationAndTheTextModel) {
    // Only the start is moved, to a day after the default end of 31/01/2025. Asking for the
    // control update as well gives the run a question to put, so the empty list of questions below
    // shows that the date check comes first.
    auto r = Rodar(host, {{"pDataInicial", "01/02/2025"}, {"pAtualizarControleLivro", "1"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Perguntas().empty());
    EXPECT_TRUE(r.Bandas().empty());
    // Start and end on the same day are accepted, although the message speaks of a start lower
    // than the end: only a start after the end stops the run.
    auto igual = Rodar(host, {{"pDataFinal", "01/01/2025"}, {"ReportFor", "0"}});
    EXPECT_FALSE(igual.Falhou()) << igual.Erro();
    // The text model's page header keeps its value.
    EXPECT_EQ(igual.Rep().PageHeaderValue, 0);
}

// A page without movement is titled by band 8 on that page: the joined title
// in one page, or each side's in its own.
TEST_P(LivroICMSNE, PagesWithoutMovementCarryTheirTitle) {
    // SetUp adds a period but no movement rows, so both blocks are empty in each mode. Modes 0 and
    // 2 join them on one page; mode 1 gives each side its own.
    for (const auto& [modo, titulos] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"0", {"E N T R A D A S / S A Í D A S"}},
             {"2", {"E N T R A D A S / S A Í D A S"}},
             {"1", {"E N T R A D A S", "S A Í D A S"}}}) {
        SCOPED_TRACE(modo);
        auto r = Rodar(host, {{"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> vistos;
        std::string titulo;
        for (const auto* b : r.Bandas()) {
            // The title is reset at each page header, so one left over from the page before cannot
            // hide a page that lacks its own band 8; such a page would be listed as "(sem
            // título)".
            if (b->banda == 1) titulo = "(sem título)";
            if (b->banda == 8) titulo = b->Var("pTipoMovimento");
            // Band 13 carries other texts too, so the caption is matched in full to count each
            // page once.
            if (b->banda == 13 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") vistos.push_back(titulo);
        }
        EXPECT_EQ(vistos, titulos);
    }
}

// The register's longest description wraps into lines of its column, and
// one of 36 characters, the longest a book keeps on one line, fits it:
// nothing cut or run into the amounts, in either model.
TEST_P(LivroICMSNE, CfopDescriptionsPrintWholeInTheirColumn) {
    const LivroNE& l = GetParam();
    const std::string umaLinha = "Venda de produção do estabelecimento";
    const std::string longa = "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita "
                              "ao regime de substituição tributária, na condição de contribuinte substituído";
    // Adds to the codes SetUp registered; 5101 and 5405 are not among them, so no row is
    // registered twice.
    host.Banco().Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
                     "(1, 1, 5101, :a, '3110'), (1, 1, 5405, :b, '3110')",
                     {umaLinha, longa});
    l.Movimento(host.Banco(), "2025-01-01", "S", 1, {0, "5101", 9682, 1742.76});
    l.Movimento(host.Banco(), "2025-01-01", "S", 2, {0, "5405", 1319.5, 0});
    for (const std::string modelo : {"0", "1"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar(host, {{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Looks for text that is cut off or touches its neighbour; the list must be empty in both
        // models.
        EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
        // Each CFOP's lines joined; the code stands on the first.
        std::vector<std::string> descricoes;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 && b->Var("pCodigoCFOP") != "***") {
                // A band with a code starts a description, and one without a code continues the
                // last. The test for an empty list keeps back() from being called before any
                // description has begun.
                if (!b->Var("pCodigoCFOP").empty()) descricoes.push_back(b->Texto("pDescrCFOP"));
                else if (!descricoes.empty()) descricoes.back() += " " + b->Texto("pDescrCFOP");
            }
        EXPECT_EQ(descricoes, (std::vector<std::string>{umaLinha, longa}));
    }
}

// The state's abbreviation becomes the test name's suffix, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMSNE, ::testing::ValuesIn(kLivros),
                         [](const auto& info) { return info.param.uf; });

TEST(LivroICMSPB, SummariesListTheOtherOperationsOfTheirCodesAndTheComplementaryInformation) {
    THostTeste host{"frIcmsLedgerPB"};
    // Two periods in one run show that the operations and state debits are taken for each month
    // separately.
    Preparar(host, {"2025-01-01", "2025-02-01"});
    auto& b = host.Banco();
    for (const std::string p : {"2025-01-01", "2025-02-01"}) {
        MovimentoPBRN("PB", b, p, "S", 1, {0, "5102", 100, 18});
        // Both months get the same summary rows, so any difference between their quadros comes
        // from the operations and state debits added below.
        b.Sql("INSERT INTO DP_FISDPGERARICMSPB_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, SEQ, "
              "CODOPERFIS, DESCR, VALOR) VALUES (1, 1, :p, 'D', 1, 1, 22610, 'Outros débitos', 35), "
              "(1, 1, :p, 'D', 2, 2, 22547, 'Outros créditos', 5), (1, 1, :p, 'D', 3, 3, 22645, 'Estorno', 7), "
              "(1, 1, :p, 'I', 1, 1, 22615, 'Saldo devedor', 1234.5)",
              {p});
    }
    // The rows are inserted in another order than they print: 22590 (B) comes first here but is
    // listed after 22560 (A). Code 22578 falls between the two ranges of 22610, and the second row
    // of 22615 has no observation, so neither prints.
    b.Sql("INSERT INTO OUTRAOPERACAOICMSPB (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
          "(1, 1, 22590, '2025-01-10', 1, 15, 'B'), (1, 1, 22560, '2025-01-10', 1, 20, 'A'), "
          "(1, 1, 22578, '2025-01-10', 1, 1, 'fora das faixas da linha'), (1, 1, 22535, '2025-01-10', 1, 5, 'C'), "
          "(1, 1, 22615, '2025-01-10', 1, 7, 'D'), (1, 1, 22615, '2025-01-10', 2, 9, NULL), "
          "(1, 1, 22645, '2025-01-10', 1, 3, 'fora da consulta'), (1, 1, 22560, '2025-02-10', 1, 4, 'de fevereiro');"
          "INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, DATAINICIAL, "
          "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES "
          "(1, 1, '2025-01-01', 'PB', 1, '2025-01-01', '2025-01-31', '2025-02-15', 1120, 50)");
    auto r = Rodar(host, {{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The exits' block ends with band 21.
    const std::vector<std::string> debitos = {"F", "T:Débito do Imposto", "L:Descrição=Valor|", "R",
                                              "L:001 - Outros débitos=35,00|"};
    // This copy can be changed, while debitos stays as it is to open February's part as well.
    auto esperado = debitos;
    // 22610 lists 22550..22575 and 22580..22605, 22547 lists 22530..22545, another
    // code its own; none without observation or outside the query's ranges.
    esperado.insert(esperado.end(), {"L:    A=|20,00", "L:    B=|15,00", "L:002 - Outros créditos=5,00|", "L:    C=|5,00",
                                     "L:003 - Estorno=7,00|", "R", "T:ICMS no Período", "L:Descrição=Valor|", "R",
                                     "L:001 - Saldo devedor=1.234,50|", "L:    D=|7,00", "R", "H",
                                     "I:1120|15/02/2025|50,00|"});
    // February: its own operations; no state debits, only band 21.
    esperado.insert(esperado.end(), debitos.begin(), debitos.end());
    // February's only operation has code 22560, within the first range of 22610, so it is the one
    // detail line. Without state debits the month closes with "F" where January has "H" and its
    // line.
    esperado.insert(esperado.end(), {"L:    de fevereiro=|4,00", "L:002 - Outros créditos=5,00|", "L:003 - Estorno=7,00|",
                                     "R", "T:ICMS no Período", "L:Descrição=Valor|", "R",
                                     "L:001 - Saldo devedor=1.234,50|", "R", "F"});
    EXPECT_EQ(Quadros(r), esperado);
}

TEST(LivroICMSRN, MovementChecksSummariesByKindAndStateDebits) {
    THostTeste host{"frIcmsLedgerRN"};
    Preparar(host, {"2025-01-01", "2025-02-01"});
    auto& b = host.Banco();
    // January: no entries and credits of 0; February: no entries, a credit.
    for (const std::string p : {"2025-01-01", "2025-02-01"}) {
        MovimentoPBRN("RN", b, p, "S", 1, {0, "5102", 100, 18});
        // Kind 1 is the heading row and kind 0 its detail. The balance of 0 in QUADRO 'A' is there
        // to show that a quadro without any amount is left out, title included.
        b.Sql("INSERT INTO DP_FISDPGERARICMSRN_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, TIPOREG, "
              "DESCR, VALOR) VALUES (1, 1, :p, 'D', 1, 1, 'Débitos do período', 18), "
              "(1, 1, :p, 'D', 2, 0, 'Por saídas', 18), (1, 1, :p, 'A', 1, 0, 'Saldo', 0), "
              "(1, 1, :p, 'I', 1, 0, 'ICMS a recolher', 18)",
              {p});
    }
    // Only the credits differ between the months: 0 in January and 5 in February. That decides how
    // the missing entries are shown, as a full page without movement or as the line "Entradas Sem
    // Movimento" followed by the credit quadro.
    b.Sql("INSERT INTO DP_FISDPGERARICMSRN_RESUMO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, TIPOREG, "
          "DESCR, VALOR) VALUES (1, 1, '2025-01-01', 'C', 1, 1, 'Créditos', 0), "
          "(1, 1, '2025-02-01', 'C', 1, 1, 'Créditos do período', 5), (1, 1, '2025-02-01', 'C', 2, 0, 'Por entradas', 5);"
          "INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, DATAINICIAL, "
          "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES "
          "(1, 1, '2025-02-01', 'RN', 1, '2025-02-01', '2025-02-28', '2025-03-20', 1031, 13)");
    auto r = Rodar(host, {{"pDataFinal", "28/02/2025"}, {"pImprimirMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto q = Quadros(r);
    // January's page without movement of the entries: its diagonal and caption.
    const auto legenda = std::find(q.begin(), q.end(), "X:P E R Í O D O    S E M    M O V I M E N T O");
    // Stops here if the caption is missing; the count that follows then makes sure that only one
    // month printed it.
    ASSERT_NE(legenda, q.end());
    EXPECT_EQ(std::count(q.begin(), q.end(), "X:P E R Í O D O    S E M    M O V I M E N T O"), 1);
    // Drops the pieces of the diagonal, recognised by two asterisks in a row, so the expected list
    // need not depend on how it is drawn. The erase invalidates legenda, which must not be used
    // after it.
    q.erase(std::remove_if(q.begin(), q.end(), [](const std::string& s) { return s.find("**") != std::string::npos; }),
            q.end());
    // What follows the entries is the same in both months, so it is written once and added twice.
    const std::vector<std::string> saidas = {"T:Débito do Imposto", "L:Descrição=Valor|", "R", "L:Débitos do período=18,00|",
                                             "L:Por saídas=18,00|", "T:ICMS do Período", "L:Descrição=Valor|", "R",
                                             "L:ICMS a recolher=18,00|"};
    std::vector<std::string> esperado = {"X:", "X:P E R Í O D O    S E M    M O V I M E N T O", "R"};
    // No balances quadro: its values are all 0.
    esperado.insert(esperado.end(), saidas.begin(), saidas.end());
    esperado.insert(esperado.end(), {"X:Entradas Sem Movimento", "T:Crédito do Imposto", "L:Descrição=Valor|", "R",
                                     "L:Créditos do período=5,00|", "L:Por entradas=5,00|"});
    esperado.insert(esperado.end(), saidas.begin(), saidas.end());
    // The state debit belongs to February alone, so its title and columns appear once, at the very
    // end.
    esperado.insert(esperado.end(), {"T:Débitos Estaduais", "D", "d:01/02/2025|28/02/2025|20/03/2025|1031|13,00"});
    EXPECT_EQ(q, esperado);
    // The summary rows of kind 1 print bold.
    EXPECT_TRUE(Negrito(r, "Créditos do período"));
    EXPECT_FALSE(Negrito(r, "Por entradas"));
}

TEST(LivroICMSCE, AssessmentTitleRowsIndentedRowsAndStateDebits) {
    THostTeste host{"frIcmsLedgerCE"};
    Preparar(host);
    auto& b = host.Banco();
    MovimentoCE(b, "2025-01-01", "S", 1, {0, "5102", 100, 18});
    // TIPOREG decides the form of a row: 1 opens a quadro with its title and column header, 0
    // prints SEQ in three digits before the text (12 becomes "012 - "), and 2 is indented without
    // a number. The 0 stored in a title row is not printed.
    b.Sql("INSERT INTO DP_FISDPGERARICMSCE_IMPOSTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, TIPOREG, "
          "DESCRICAO, VALOR) VALUES (1, 1, '2025-01-01', 1, 0, 1, 'Débito do Imposto', 0), "
          "(1, 1, '2025-01-01', 2, 1, 0, 'Por saídas', 18), (1, 1, '2025-01-01', 3, 0, 2, 'Detalhe', 2), "
          "(1, 1, '2025-01-01', 4, 0, 1, 'Apuração dos Saldos', 0), (1, 1, '2025-01-01', 5, 12, 0, 'Saldo devedor', 18);"
          "INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, DATAINICIAL, "
          "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES "
          "(1, 1, '2025-01-01', 'CE', 1, '2025-01-01', '2025-01-31', '2025-02-20', 1031, 18)");
    auto r = Rodar(host);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The second title row opens a new quadro directly after the indented row, with no rule
    // between them, and the state debits follow the last quadro.
    EXPECT_EQ(Quadros(r), (std::vector<std::string>{
                              "T:Débito do Imposto", "L:Descrição=Valor|", "R", "L:001 - Por saídas=18,00|",
                              "L:              Detalhe=2,00|", "T:Apuração dos Saldos", "L:Descrição=Valor|", "R",
                              "L:012 - Saldo devedor=18,00|", "T:Débitos Estaduais", "D",
                              "d:01/01/2025|31/01/2025|20/02/2025|1031|18,00"}));
}
