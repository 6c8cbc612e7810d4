// The register of entries P1-A on a small establishment: entries of January
// and February 2025 (March without movement).
#include <gtest/gtest.h>

#include <set>

#include "LivroTeste.h"
#include "LancamentosEntrada.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// Each test gets a fresh host and the same three documents, then adds its own rows through SQL
// before running the report. The checks read the bands recorded in the result, so expected values
// are the formatted texts of the page, such as "1.100,00", and not numbers.
class LivroEntradas : public ::testing::Test {
protected:
    THostTeste host{"frEntryBook"};

    // Supplier 7 must exist because Documento books its entries on that person. Only CFOPs 1102
    // and 2102 get a description here, so a test that books another CFOP sees a blank one in the
    // summary by CFOP.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Fornecedor Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 2102, 'Compra de outro estado', '1150');");
        // January: a credit line; an exempt and other amounts document.
        Documento(10, "2025-01-10", 500, "1", "2", 1102, 1100, 1000, 180, 0, 0);
        Documento(11, "2025-01-20", 501, "1", "", 1102, 300, 0, 0, 200, 100);
        // February: one document with its base and tax.
        Documento(12, "2025-02-05", 502, "1", "", 2102, 400, 400, 48, 0, 0);
    }

    // Books one entry with a single tax row of type 1 at rate 18. The amounts are stored as given
    // and not derived from the rate: document 502 has base 400 and tax 48, which 18% would not
    // yield, and the book must print the stored 48,00. Callers must pass a new chave per document.
    void Documento(int chave, const std::string& data, int numero, const std::string& serie, const std::string& sub,
                   int cfop, double contabil, double base, double imposto, double isentas, double outras) {
        nrwteste::LancarNotaEntrada(host.Banco(), {chave, data, numero, contabil, 7, serie, sub});
        nrwteste::LancarImpostoEntrada(host.Banco(), {chave, data, cfop, 1, 18, contabil, base, imposto, isentas, outras, {}});
    }

    // Values in extra replace the defaults of the same name, which lets a test shorten the range
    // or blank a date. The default range takes in March, so a run without overrides also meets a
    // month without entries. The terms are off unless a test asks for them.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    // "band:pCodImp|pNumeroNF|pSerieNF|pValorContabil|pCodigoCFOP|pBaseCalculo|pAliquota|pValorImposto" of the document lines.
    static std::vector<std::string> Linhas(const TResultado& r) {
        // Keeps print order and puts the band number first, so an expected list also proves which
        // line opens a document (9) and which continues it (10).
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 || b->banda == 10)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pCodImp") + "|" + b->Var("pNumeroNF") + "|" +
                              b->Var("pSerieNF") + "|" + b->Var("pValorContabil") + "|" + b->Var("pCodigoCFOP") + "|" +
                              b->Var("pBaseCalculo") + "|" + b->Var("pAliquota") + "|" + b->Var("pValorImposto"));
        return out;
    }
    // "caption:contábil|base|imposto|isentas|outras" of the ICMS totals.
    static std::vector<std::string> Totais(const TResultado& r, int banda) {
        // The caption comes from the label's text and the amounts from the report variables. The
        // band is a parameter because the totals move from band 20 to band 28 for an RS
        // establishment.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == banda)
                out.push_back(b->Texto("EtiTituloTotal") + ":" + b->Var("pTotalVlrContabilICMS") + "|" + b->Var("pTotalBsICMS") +
                              "|" + b->Var("pTotalVlrICMS") + "|" + b->Var("pTotalIseICMS") + "|" + b->Var("pTotalOutICMS"));
        return out;
    }
};

}  // namespace

// Document 501 has no base: its 300 splits into 200 exempt and 100 other, so it takes two lines,
// with codes 2 and 3, the amount in the base column and rate and tax blank. The second line leaves
// out the accounting value, or 300 would be read twice. Series "1" with subseries "2" prints as
// "1/2"; with no subseries the slash goes too.
TEST_F(LivroEntradas, PrintsTheDocumentLinesWithTheirValues) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:1|500|1/2|1.100,00|1.102|1.000,00|18,00|180,00",
                             // exempt then other amounts: the exempt line opens the document
                             "9:2|501|1|300,00|1.102|200,00||",
                             "10:3|501|1| | |100,00||",
                             "9:1|502|1|400,00|2.102|400,00|18,00|48,00",
                         }));
}

// January is 1.100 + 300 = 1.400 accounting value. Each month fits on one page, so its page total
// equals its period total, and February starting again at 400 shows that both accumulators are
// cleared between periods. March adds no total line.
TEST_F(LivroEntradas, PageAndPeriodTotalsAddUp) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Totais(r, 20), (std::vector<std::string>{
                                 "Total da Página:1.400,00|1.000,00|180,00|200,00|100,00",
                                 "Total do Período:1.400,00|1.000,00|180,00|200,00|100,00",
                                 "Total da Página:400,00|400,00|48,00|0,00|0,00",
                                 "Total do Período:400,00|400,00|48,00|0,00|0,00",
                             }));
    // An SP establishment must leave the other total band unused.
    EXPECT_TRUE(Totais(r, 28).empty());
}

// January and February have entries, so a count above one would mean the notice is also printed
// for months with movement.
TEST_F(LivroEntradas, EmptyPeriodPrintsThePageWithoutMovement) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int semMovimento = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 16 && b->Var("pDescricao") == "P E R Í O D O    S E M    M O V I M E N T O") ++semMovimento;
    EXPECT_EQ(semMovimento, 1);  // March
}

// The same data with another state: the two totals of January, page and period, must change band
// and not be printed in both. Ending the range on 31/01 keeps the count at two.
TEST_F(LivroEntradas, AnRsEstablishmentTotalsInBand28) {
    host.Banco().Sql("UPDATE ESTAB SET SIGLAESTADO = 'RS'");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Totais(r, 28).size(), 2u);
    EXPECT_TRUE(Totais(r, 20).empty());
}

// A document of operation 11404 with ICMS, IPI and ST rows, a complement and
// an "IPI não Creditado" note.
namespace {
// Builds the smallest document that mixes all the row kinds. The ICMS and IPI rows hold 500 in
// other amounts, the ST row has 200 at 18% = 36 under operation 11404, and the complement has 100
// at 18% = 18. CFOP 1403 is left without a description.
void DocumentoComComplemento(nrwteste::TBancoTemporario& b) {
    nrwteste::LancarNotaEntrada(b, {20, "2025-01-15", 520, 500});
    nrwteste::LancarImpostoEntrada(b, {20, "2025-01-15", 1403, 1, 18, 500, 0, 0, 0, 500, {}});
    nrwteste::LancarImpostoEntrada(b, {20, "2025-01-15", 1403, 10, 10, 500, 0, 0, 0, 500, {}});
    nrwteste::LancarImpostoEntrada(b, {20, "2025-01-15", 1403, 13, 18, 500, 200, 36, 0, 0, rtl::Variant(11404)});
    // The complement repeats the operation and CFOP of the ST row. The note repeats the document,
    // tax type 10, CFOP 1403 and rate 10 of the IPI row; keep these values equal to those of the
    // rows above when changing either side.
    b.Sql("INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
          "CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 20, 1, '2025-01-15', 11404, "
          "1403, 18, 100, 18, 18);"
          "INSERT INTO LCTOFISENTCFOPDET (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
          "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS) VALUES (1, 1, 20, 10, 1403, 10, 1, '2025-01-15', 25)");
}
}  // namespace

// The rows of operation 11404 are listed among their document's lines: a
// complement prints under its own caption, as an ICMS credit, and enters the
// ICMS totals; the document's "IPI não Creditado" note stays, also behind the
// complement and the ST row that follow its IPI row.
TEST_F(LivroEntradas, AComplementLineHasItsOwnCaptionAndTotalAndTheNotesStay) {
    DocumentoComComplemento(host.Banco());
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    // Band 10 lines carry no number to filter by, so the flag set at the last band 9 decides
    // whether a continuation line belongs to document 520.
    bool documento = false;
    for (const auto* x : r.Bandas()) {
        if (x->banda == 9) documento = x->Var("pNumeroNF") == "520";
        if (documento && (x->banda == 9 || x->banda == 10))
            l.push_back(x->Var("pImposto") + "|" + x->Var("pCodImp") + "|" + x->Var("pBaseCalculo") + "|" +
                        x->Var("pAliquota") + "|" + x->Var("pValorImposto") + "|" + x->Var("pDetalhe"));
    }
    // The note comes last although its IPI row is second: it waits until the document's remaining
    // rows are out.
    EXPECT_EQ(l, (std::vector<std::string>{"ICMS|3|500,00|||", "IPI|3|500,00|||", "ICMS|1|100,00|18,00|18,00|",
                                           "ST|1|200,00|18,00|36,00|", "|||||IPI não Creditado: 25,00"}));
    // January's 1.400 + 500 = 1.900; base 1.000 + 100 and tax 180 + 18 come from the complement;
    // other amounts are 100 + 500 = 600. The complement adds nothing to the accounting value, and
    // the 200 and 36 of the ST row stay out of the ICMS totals.
    EXPECT_EQ(Totais(r, 20).back(), "Total do Período:1.900,00|1.100,00|198,00|200,00|600,00");
}

// Two notes of one document, CFOP and rate print in the order of their
// sequence, whatever the order they were written in.
TEST_F(LivroEntradas, TheNotesOfOneCfopAndRatePrintInTheOrderOfTheirSequence) {
    // The fixture has already written the note with SEQ 1 and value 25. The one added here has SEQ
    // 0 and is written later, so printing 40,00 first can only come from ordering by sequence, not
    // from insertion order.
    DocumentoComComplemento(host.Banco());
    host.Banco().Sql("INSERT INTO LCTOFISENTCFOPDET (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
                     "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS) VALUES (1, 1, 20, 10, 1403, 10, 0, '2025-01-15', 40)");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> notas;
    // rfind with position 0 matches at the start of the text only, which makes it a prefix test.
    for (const auto* x : r.Bandas())
        if (x->banda == 10 && x->Var("pDetalhe").rfind("IPI não", 0) == 0) notas.push_back(x->Var("pDetalhe"));
    EXPECT_EQ(notas, (std::vector<std::string>{"IPI não Creditado: 40,00", "IPI não Creditado: 25,00"}));
}

// The summaries by state and by CFOP count the complement with the ICMS of
// its state and CFOP, as the lines do: one ICMS row each, and their period
// totals are the lines' own, in either print model.
TEST_F(LivroEntradas, TheSummariesCountTheComplementAsTheLinesDo) {
    // Compares three views of the same January: the period total of the lines, the summary by
    // state and the summary by CFOP. The database is filled once, since the two runs differ only
    // in the print model.
    DocumentoComComplemento(host.Banco());
    for (const char* modelo : {"0", "1"}) {
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"ReportFor", modelo}, {"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string periodo = Totais(r, 20).back();
        // Built in the same format as Totais, so the period line of the book can be compared
        // directly with the closing lines of the summaries.
        std::vector<std::string> resumos;
        for (const auto* b : r.Bandas())
            if (b->banda == 12 && b->Texto("etiTotImposto") == "ICMS" &&
                (b->Texto("etiTotCod") == "1.403" || b->Texto("etiTotDescricao") == "Total do Período"))
                resumos.push_back(b->Texto("etiTotDescricao") + ":" + b->Texto("etiTotContabil") + "|" +
                                  b->Texto("etiTotBase") + "|" + b->Texto("etiTotImp") + "|" +
                                  b->Texto("etiTotIsentas") + "|" + b->Texto("etiTotOutras"));
        EXPECT_EQ(periodo, "Total do Período:1.900,00|1.100,00|198,00|200,00|600,00") << modelo;
        // In order: the total of the state summary, the row of CFOP 1403, the total of the CFOP
        // summary. The middle row proves the merge: 500 accounting value from the ICMS row and 100
        // and 18 from the complement stand in one row. Its description is blank because that CFOP
        // is not registered.
        EXPECT_EQ(resumos, (std::vector<std::string>{periodo, " :500,00|100,00|18,00|0,00|500,00", periodo})) << modelo;
    }
}

// The IPI column is captioned when the range has tax-substitution rows, with
// the summaries or without them.
TEST_F(LivroEntradas, TaxSubstitutionRowsCaptionTheIpiColumnWithOrWithoutSummaries) {
    // True when at least one band shows the caption, wherever it stands in the run. It uses print
    // model 0.
    auto legendas = [&](const Params& p) {
        auto r = Rodar(nrwteste::Mesclar({{"ReportFor", "0"}}, p));
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::set<std::string> out;
        for (const auto* b : r.Bandas()) out.insert(b->Texto("etiIPI"));
        return out.count("IPI") > 0;
    };
    const std::vector<Params> resumos = {
        {}, {{"pTotaisEstado", "1"}}, {{"pTotaisNatureza", "1"}}, {{"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}}};
    // These runs must come before the insert below: with ICMS rows alone the caption has to be
    // absent, otherwise the second loop would prove nothing.
    for (const auto& p : resumos) EXPECT_FALSE(legendas(p)) << p.size();
    // A single row of type 13 is enough; the data still has no IPI row when the caption appears.
    nrwteste::LancarImpostoEntrada(host.Banco(), {12, "2025-02-05", 2102, 13, 18, 400, 100, 18, 0, 0, {}});
    for (const auto& p : resumos) EXPECT_TRUE(legendas(p)) << p.size();
}

TEST_F(LivroEntradas, DateChecksAndConfirmation) {
    struct Caso {
        Params p;
        const char* erro;
    };
    // The first case blanks both dates and expects the message about the initial one, which fixes
    // the order of the checks. The third has both dates valid but the final one a day earlier.
    const Caso casos[] = {
        {{{"pDataInicial", ""}, {"pDataFinal", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/01/2025"}}, "A Data Inicial deve ser menor que a Data Final!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar(c.p);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
    }
    // Equal dates pass.
    auto r = Rodar({{"pDataInicial", "10/01/2025"}, {"pDataFinal", "10/01/2025"}});
    // The message asks for an earlier initial date, yet a range of one day is accepted, so the
    // comparison must refuse only a final date before the initial one.
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}

TEST_F(LivroEntradas, TermsInTwoPassesAndTheWriteBackGoesOnInTheNextRun) {
    auto& b = host.Banco();
    // The book starts at number 2, page 1. The second run reads what the first one left in this
    // row, as the test does not touch it in between.
    b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 1, 2, 1, 0, 1)");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    // The two months take pages 1 and 2, and both terms show 3. The opening term is printed first
    // and already carries that number, which is known only once the months have been laid out,
    // hence the two passes asserted above.
    EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"A2/3", "2/1", "2/2", "E2/3"}));
    // The answers are set again before the second run so that it does not depend on what the first
    // one used up.
    host.Respostas = {0};
    auto r2 = Rodar({{"pImprimirTermos", "0"}, {"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/03/2025"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    // March continues at page 4, after the 3 of the closing term; a start at 1 would mean the
    // control row was not updated.
    EXPECT_EQ(nrwteste::PaginasDoLivro(r2), (std::vector<std::string>{"2/4"}));
}

// ---- the closing blocks of a period ----

namespace {

// "band:pDetalhe|pBaseCalculo|pValorImposto" (band 9 with pNumeroNF first) of
// the lines printed after the last period total.
std::vector<std::string> LinhasAposTotal(const TResultado& r) {
    // Walks back from the end to just behind the last total band, 20 or 28, so it serves both SP
    // and RS establishments. With no total band the index reaches 0 and all lines are returned.
    const auto bandas = r.Bandas();
    std::size_t i = bandas.size();
    while (i > 0 && bandas[i - 1]->banda != 20 && bandas[i - 1]->banda != 28) --i;
    std::vector<std::string> out;
    for (; i < bandas.size(); ++i) {
        const auto* b = bandas[i];
        if (b->banda == 9)
            out.push_back("9:" + b->Var("pNumeroNF") + "|" + b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto"));
        else if (b->banda == 10)
            out.push_back("10:" + b->Var("pDetalhe") + "|" + b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto"));
        else if (b->banda == 27)
            out.push_back("27");
    }
    return out;
}

}  // namespace

// Adding document 503 gives 1.400 + 400 = 1.800, and both summaries must close with that same
// period total. The February document, also of CFOP 2102, lies outside the range.
TEST_F(LivroEntradas, StateAndCfopSummariesAddUpToThePeriodsLines) {
    // A January document from RJ, a state the states table lacks.
    Documento(13, "2025-01-25", 503, "1", "", 2102, 400, 400, 48, 0, 0);
    // The supplier stays in SP; only the state of origin on the entry changes. The RJ row in the
    // summary therefore shows that grouping follows the entry and not the person's record.
    host.Banco().Sql("UPDATE LCTOFISENT SET SIGLAESTADOORIGEM = 'RJ' WHERE CHAVELCTOFISENT = 13");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 12)
            linhas.push_back(b->Var("pCod") + "|" + b->Var("pDescricao") + "|" + b->Var("pTotalVlrContabil") + "|" +
                             b->Var("pTotalBsCalculo") + "|" + b->Var("pTotalVlrImposto") + "|" + b->Var("pTotalIsentas") +
                             "|" + b->Var("pTotalOutras"));
    const std::string periodo = "1.800,00|1.400,00|228,00|200,00|100,00";
    ASSERT_EQ(Totais(r, 20).back(), "Total do Período:" + periodo);
    // RJ keeps its row with a blank name, so a state missing from the table must not drop amounts.
    // In the CFOP part, 1102 closes under the subtotal of the own state and 2102 under that of the
    // other states: 1.400 + 400 again.
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          // by state
                          "RJ| |400,00|400,00|48,00|0,00|0,00",
                          "SP|São Paulo|1.400,00|1.000,00|180,00|200,00|100,00",
                          " |Total do Período|" + periodo,
                          // by CFOP
                          "1.102|Compra para comercialização|1.400,00|1.000,00|180,00|200,00|100,00",
                          " |*** Subtotal no Estado|1.400,00|1.000,00|180,00|200,00|100,00",
                          "2.102|Compra de outro estado|400,00|400,00|48,00|0,00|0,00",
                          " |*** Subtotal nos Outros Estados|400,00|400,00|48,00|0,00|0,00",
                          " |Total do Período|" + periodo,
                      }));
    std::vector<std::string> titulos;
    for (const auto* b : r.Bandas())
        if (b->banda == 11) titulos.push_back(b->Var("pDescrDados"));
    EXPECT_EQ(titulos, (std::vector<std::string>{"RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR ESTADO",
                                                 "RESUMO MENSAL DE OPERAÇÕES E PRESTAÇÕES POR CFOP"}));
}

// Checks which rows the complementary listing picks. The choice follows the operation and not the
// tax type, leaves out operations of group 24 and skips rows with neither base nor tax.
TEST_F(LivroEntradas, TaxSubstitutionOperationsOfAnSpEstablishment) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
          "(11401, 'ST nas entradas', 1), (11402, 'ST outras', 1), (11410, 'Fora da lista', 24)");
    struct Linha {
        int chave, tipo, operacao;
        double aliquota, base, imposto;
    };
    // The rates differ so that no two rows of document 12 share CFOP, type and rate; the type 1
    // row uses 12 because the fixture already has one at 18.
    const Linha linhas[] = {
        {12, 13, 11401, 0, 500, 90},
        {12, 13, 11402, 1, 0, 0},    // neither base nor tax: not listed
        {12, 1, 11402, 12, 100, 18}, // not ST, yet the filter lists it
        {12, 13, 11410, 2, 70, 7},   // an operation of group 24
    };
    for (const auto& l : linhas)
        b.Sql("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
              "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
              "OUTRASIMPOSTO, CODIGOOPERACAOFIS) VALUES (1, 1, :c, 2102, :t, :a, '2025-02-05', 0, :b, :v, 0, 0, :o)",
              {l.chave, l.tipo, l.aliquota, l.base, l.imposto, l.operacao});
    // A second document on the next day brings operation 11402 back after 11401, which exercises
    // the breaks.
    Documento(14, "2025-02-06", 504, "1", "", 2102, 300, 0, 0, 0, 0);
    b.Sql("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
          "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
          "OUTRASIMPOSTO, CODIGOOPERACAOFIS) VALUES (1, 1, 14, 2102, 13, 0, '2025-02-06', 0, 300, 54, 0, 0, 11402)");
    struct Caso {
        const char* complementar;
        std::vector<std::string> esperado;
    };
    // Operation 11402 heads two blocks, 100 with 18 and 300 with 54, and is not summed to 400,
    // because 11401 stands between them and the totals close at a change of operation. The 70 and
    // 7 of operation 11410 appear nowhere. Without the parameter nothing follows the period total.
    const Caso casos[] = {
        {"0", {}},
        {"1",
         {"10:11402 ST outras||", "10: ||", "9:502|100,00|18,00", "10:*** Total Operação 11402|100,00|18,00", "10:||",
          "10:11401 ST nas entradas||", "10: ||", "9:502|500,00|90,00", "10:*** Total Estado SP|500,00|90,00", "10:||",
          "10:*** Total Operação 11401|500,00|90,00", "10:||",
          "10:11402 ST outras||", "10: ||", "9:504|300,00|54,00", "10:*** Total Estado SP|300,00|54,00", "10:||",
          "10:*** Total Operação 11402|300,00|54,00", "10:||", "27",
          // the annexes, without entries: their closing band only
          "27"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.complementar);
        auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}, {"pImprimirComplementar", c.complementar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(LinhasAposTotal(r), c.esperado);
    }
}

// For an RS establishment the complementary part lists the credit and debit entries by annex, with
// a total per state and per annex. The state shown is SP, that of the supplier, not RS.
TEST_F(LivroEntradas, AnnexesOfAnRsEstablishment) {
    auto& b = host.Banco();
    b.Sql("UPDATE ESTAB SET SIGLAESTADO = 'RS'");
    // The credit and debit dates, 15 and 22 January, differ on purpose from the entry dates, 10
    // and 20, so the date check at the end can tell which of the two is printed.
    b.Sql("INSERT INTO LCTOFISENTANEXORS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, TIPOANEXO, DATALCTOCREDDEB, "
          "DATALCTOFIS, VALORDEBITOCREDITO) VALUES (1, 1, 10, 1, 14, '2025-01-15', '2025-01-10', 25.5), "
          "(1, 1, 11, 1, 15, '2025-01-22', '2025-01-20', 12)");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pImprimirComplementar", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(LinhasAposTotal(r), (std::vector<std::string>{
                                      "10:||", "10: Anexo XIV - Outros Créditos||", "10:||",
                                      "9:000000500|1.100,00|25,50",
                                      "10:***Total Estado SP|1.100,00|25,50", "10:||",
                                      "10:***Total Anexo XIV|1.100,00|25,50",
                                      "10:||", "10: Anexo XV - Outros Débitos||", "10:||",
                                      "9:000000501|300,00|12,00",
                                      "10:***Total Estado SP|300,00|12,00", "10:||",
                                      "10:***Total Anexo XV|300,00|12,00",
                                      "27",
                                  }));
    std::vector<std::string> datas;
    for (const auto* x : r.Bandas()) {
        // Annex lines pad the document number to nine digits, "000000500", while the book's own
        // lines print "500". The length of 9 thus picks out the annex lines.
        if (x->banda == 9 && x->Var("pNumeroNF").size() == 9) datas.push_back(x->Var("pDataEntrada"));
        // A total line carries none of the last entry's document columns.
        if (x->banda == 10 && x->Var("pDetalhe").rfind("***Total", 0) == 0) {
            // The columns are joined so that one comparison covers them all; a value left over
            // from the entry printed before would show up here, even a blank space.
            std::string documento;
            for (const char* v : {"pNumeroNF", "pEspecieNF", "pSerieNF", "pDataEmissao", "pCodigoPessoa", "pSiglaEstado",
                                  "pDataEntrada"})
                documento += x->Var(v);
            EXPECT_EQ(documento, "") << x->Var("pDetalhe");
        }
    }
    EXPECT_EQ(datas, (std::vector<std::string>{"15 / 01", "22 / 01"}));
}

// The observation falls in March, which has no entries, so it must not depend on movement. The
// second row belongs to book type 2 and has to stay out.
TEST_F(LivroEntradas, ObservationsOfTheBookPrintAlsoWithoutMovement) {
    host.Banco().Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
                     "(1, 1, 1, '2025-03-10', 1, 'Livro escriturado por processamento de dados'), "
                     "(1, 1, 2, '2025-03-10', 1, 'De outro livro')");
    struct Caso {
        const char* modelo;
        int cabecalho;
        std::vector<std::string> esperado;
    };
    // The model decides both the heading band and the band of the text. Model 1 also prints two
    // empty lines behind the observation, and they are part of the expected result.
    const Caso casos[] = {
        {"1", 23, {"24:Livro escriturado por processamento de dados", "24:", "14:"}},
        {"0", 13, {"14:Livro escriturado por processamento de dados"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        auto r = Rodar({{"ReportFor", c.modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> l;
        // Band 14 lines before the heading are not observations of the book, so collecting starts
        // only once the heading has been seen.
        bool depois = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == c.cabecalho) depois = true;
            else if (depois && (b->banda == 24 || b->banda == 14))
                l.push_back(std::to_string(b->banda) + ":" + b->Var("pDescricao"));
        }
        EXPECT_EQ(l, c.esperado);
    }
}

// The page and the placing of the layout for the orientation, by model.
TEST_F(LivroEntradas, LandscapeTurnsThePageAndPlacesTheLayout) {
    // A largura or altura of 0 means that the paper must keep the size it had before the print.
    struct Caso {
        const char* orientacao;
        const char* modelo;
        bool papelDeitado;  // the paper set to 11 x 8.5 before the print
        int orientation;
        double largura, altura;
        double livroFolha, valores, titulo, semMovimento;
        bool complemento;
    };
    // Within a model, landscape moves or widens the four measures by the same 240: 786 - 546 for
    // model 1, 780 - 540 for model 2. Portrait turns a paper of 11 x 8.5 back to 8.5 x 11 but
    // leaves other sizes alone, which the last case covers.
    const Caso casos[] = {
        {"1", "1", false, 1, 11, 8.5, 786, 712, 669, 987, true},
        {"0", "1", true, 0, 8.5, 11, 546, 472, 429, 747, false},
        {"1", "2", false, 1, 11, 8.5, 780, 660, 630, 996, true},
        {"0", "2", false, 0, 0, 0, 540, 420, 390, 756, false},  // another paper stays
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orientacao) + "/" + c.modelo);
        double larguraAntes = 0, alturaAntes = 0;
        // Sets the paper first and then notes its size, so the noted values are those the report
        // starts from. The lambda holds references to locals of this iteration; it must be
        // assigned again before each run, as happens here.
        host.Preparar = [&](TnrwReport& rep) {
            if (c.papelDeitado) {
                rep.SetPaperWidth(11);
                rep.SetPaperHeight(8.5);
            }
            larguraAntes = rep.PaperWidth();
            alturaAntes = rep.PaperHeight();
        };
        auto r = Rodar({{"pOrientacao", c.orientacao}, {"ReportFor", c.modelo}, {"pDataFinal", "31/01/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TnrwReport& rep = r.Rep();
        EXPECT_EQ(rep.Orientation(), c.orientation);
        EXPECT_EQ(rep.PaperWidth(), c.largura ? c.largura : larguraAntes);
        EXPECT_EQ(rep.PaperHeight(), c.altura ? c.altura : alturaAntes);
        EXPECT_EQ(rep.ObjectByName("EtqLivroFolha")->Left, c.livroFolha);
        // The period label shares its left edge with the book and sheet label, so both have to be
        // moved together.
        EXPECT_EQ(rep.ObjectByName("EtqPeriodo")->Left, c.livroFolha);
        EXPECT_EQ(rep.ObjectByName("EtqOperacoesSemCreditoImpostoOutras")->Left, c.valores);
        EXPECT_EQ(rep.ObjectByName("EtqTitulo")->Width, c.titulo);
        EXPECT_EQ(rep.ObjectByName("EtiSemMovimento")->Width, c.semMovimento);
        // The label of the history complement shows in landscape only, in both models.
        EXPECT_EQ(rep.ObjectByName("EtqComplHist")->Visible, c.complemento);
    }
}
