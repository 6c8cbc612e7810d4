// The register of entries and exits on a small establishment: January holds
// the cases of the document lines, February has no movement, March the
// documents of the summaries.
#include <gtest/gtest.h>

#include <algorithm>

#include "LancamentosSaida.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;
using Linhas = std::vector<std::string>;

// Each test runs the whole book against a small database and compares what it printed, band by
// band, with expected text. The static helpers flatten the recorded bands into strings joined by
// bars, so one comparison covers both the values and the order of the lines. The fixture's
// postings are shared by all the tests, so a changed value here moves totals in several of them;
// cases needing other postings use April, which the fixture leaves empty.
class LivroEntradasSaidas : public ::testing::Test {
protected:
    // gtest builds a fixture object for each test, so the answers one test sets in Respostas do
    // not reach another test's host.
    THostTeste host{"frEntryExitBook"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Fornecedor Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP'),"
            "(8, 'Cliente Gaúcho Ltda', 2, '22.222.222/0001-22', '222.222.222', 'RS');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
            "(1, 1, 1102, 'Compra para comercialização'), (1, 1, 2102, 'Compra de outro estado'),"
            "(1, 1, 5102, 'Venda de mercadoria'), (1, 1, 6102, 'Venda para outro estado');");
        // January: entries and exits of one day, a cancelled exit and a
        // cancelled entry with values, an exit without ICMS values.
        Entrada(10, "2025-01-10", 500, 1102, 18, 1000, 180, 50, 100);
        // Has a higher key than entry 10 but a lower number on the same date, so the expected
        // order proves that the lines go by number and not by the order of posting. The state RJ
        // overrides the default SP.
        Entrada(13, "2025-01-10", 498, 2102, 12, 200, 24, 0, 0, "RJ");
        Entrada(11, "2025-01-15", 501, 1102, 18, 300, 54, 0, 0);
        // Entrada takes no cancelled flag, so the mark goes on afterwards. The values stay in the
        // tables, and the register still prints and adds the 300,00 of this entry.
        b.Sql("UPDATE LCTOFISENT SET CANCELADA = 1 WHERE CHAVELCTOFISENT = 11");
        nrwteste::TNotaSaida s20(20, "2025-01-10", 900, 2000);
        // Gives the line a number range: 900 to 905 prints as 000000900-000000905, while the other
        // documents repeat their own number.
        s20.numeroFinal = 905;
        Saida(s20, 5102, 18, 2000, 360, 0);
        nrwteste::TNotaSaida s21(21, "2025-01-05", 899, 500);
        // The exit is posted with base 500 and tax 90, yet its line shows zeros and the period's
        // debit total stays at 2.000,00: a cancelled exit, unlike a cancelled entry, adds nothing.
        s21.cancelada = 1;
        Saida(s21, 5102, 18, 500, 90, 0);
        // Has an accounting value of 50 but no base, tax or exempt amount, which is the case that
        // must leave no line in the register.
        Saida({22, "2025-01-20", 910, 50}, 5102, 18, 0, 0, 0);
        // March: one document of each place and side.
        Entrada(30, "2025-03-03", 600, 1102, 18, 100, 18, 0, 0);
        Entrada(31, "2025-03-04", 601, 2102, 12, 200, 24, 0, 0, "RS");
        nrwteste::TNotaSaida s40(40, "2025-03-05", 950, 300);
        // The only document with a history, so the history test can tell exactly where that text
        // was printed.
        s40.historico = "Pedido 77";
        Saida(s40, 5102, 18, 300, 54, 0);
        nrwteste::TNotaSaida s41(41, "2025-03-06", 951, 410);
        s41.uf = "RS";
        // Base 400 plus exempt 10 make the accounting value 410 set above. Saida does not work
        // this sum out, so the two calls must be kept in step.
        Saida(s41, 6102, 12, 400, 48, 10);
    }

    void Entrada(int chave, const std::string& data, int numero, int cfop, double aliquota, double base, double imposto,
                 double isentas, double outras, const std::string& uf = "SP") {
        // The accounting value follows from the other amounts: entry 10 has 1000 + 50 + 100 =
        // 1150. The same figure goes to the document and to its tax row, so the two agree.
        const double contabil = base + isentas + outras;
        nrwteste::LancarNotaEntrada(host.Banco(), {chave, data, numero, contabil});
        // The state is written by an update because the document is posted without one. It has to
        // come after the posting, or there would be no row to change.
        host.Banco().Sql("UPDATE LCTOFISENT SET SIGLAESTADOORIGEM = :u WHERE CHAVELCTOFISENT = :c", {uf, chave});
        nrwteste::LancarImpostoEntrada(host.Banco(),
                                       {chave, data, cfop, 1, aliquota, contabil, base, imposto, isentas, outras, {}});
    }

    // Unlike Entrada, takes the accounting value from the document as given, which allows an exit
    // with a value of 50 and no tax amounts. The other amounts are fixed at zero.
    void Saida(const nrwteste::TNotaSaida& n, int cfop, double aliquota, double base, double imposto, double isentas) {
        nrwteste::LancarNotaSaida(host.Banco(), n);
        nrwteste::LancarImpostoSaida(host.Banco(),
                                     {n.chave, n.data, cfop, 1, aliquota, n.contabil, base, imposto, isentas, 0, {}});
    }

    // Runs the book over January to March without terms unless extra says otherwise. A test names
    // only the parameters it changes, and those replace the defaults of the same name.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    static std::string Juntar(const TnrwTraceItem* b, std::initializer_list<const char*> variaveis) {
        std::string s;
        // The bar is left out before the first name, which is recognised by its pointer and not by
        // its text. The names of one call must therefore differ from each other.
        for (const char* v : variaveis) s += (v == *variaveis.begin() ? "" : "|") + b->Var(v);
        return s;
    }
    // The register lines (band 10).
    static Linhas Registro(const TResultado& r) {
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 10)
                out.push_back(Juntar(b, {"pData", "pNumeroNF", "pSerieNF", "pUF", "pCodigoEmitente", "pBaseCredito",
                                         "pOutrasIsentasEnt", "pAliquotaEnt", "pCreditoFiscal", "pBaseDebito",
                                         "pOutrasIsentasSai", "pAliquotaSai", "pDebitoProprio"}));
        return out;
    }
    // The summary lines (band 18), "19" for a closing line.
    static Linhas Resumo(const TResultado& r) {
        Linhas out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 18)
                out.push_back(Juntar(b, {"pCodigo", "pDescricao", "pImposto", "pValorContabil", "pBaseCalculo",
                                         "pValorImposto", "pIsentas", "pOutras"}));
            // Recorded in place among the summary lines, so the comparison also checks where each
            // summary ends.
            if (b->banda == 19) out.push_back("19");
        }
        return out;
    }
    // The text lines (band 13): "texto|histórico".
    static Linhas Textos(const TResultado& r) {
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 13) out.push_back(b->Var("pTexto") + "|" + b->Var("pComplHist"));
        return out;
    }
};

// A blank summary line as Resumo joins it: eight variables and seven bars. Seven of them hold one
// space, while the description, second in the list, is empty, hence the two bars side by side.
const std::string kBranco = " || | | | | | ";

}  // namespace

// The entry totals are 200 + 1.000 + 300 = 1.500,00 of credit base and 24 + 180 + 54 = 258,00 of
// tax, the cancelled entry included. The exit side holds document 900 alone.
TEST_F(LivroEntradasSaidas, EntriesAndExitsInterleavedByDateWithTheirTotal) {
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Registro(r), (Linhas{
                               // a cancelled exit: its number and zeros
                               "05/01|000000899-000000899|1|SP|12.345.678/0001-90|||||0,00|0,00|18|0,00",
                               // on one date the entries first, by number
                               "10/01|000000498-000000498|1|RJ|11.111.111/0001-11|200,00|0,00|12|24,00||||",
                               "10/01|000000500-000000500|1|SP|11.111.111/0001-11|1.000,00|150,00|18|180,00||||",
                               "10/01|000000900-000000905|1|SP|12.345.678/0001-90|||||2.000,00|0,00|18|360,00",
                               // a cancelled entry keeps its values; the exit without values is left out
                               "15/01|000000501-000000501|1|SP|11.111.111/0001-11|300,00|0,00|18|54,00||||",
                               "||||||||||||",
                               "||||*** Total|1.500,00|150,00||258,00|2.000,00|0,00||360,00",
                           }));
    // The total closes the table.
    const auto bandas = r.NumerosDasBandas();
    // Searches from the end, so it finds the last register line, which is the total.
    const auto total = std::find(bandas.rbegin(), bandas.rend(), 10);
    ASSERT_NE(total, bandas.rend());
    // On a reverse iterator minus one moves towards the end of the report, so this reads the band
    // printed right after the total.
    EXPECT_EQ(*(total - 1), 11);
}

TEST_F(LivroEntradasSaidas, APeriodOfEntriesOnlyLeavesTheExitTotalsEmpty) {
    // Stops on 4 March, one day before the first exit, leaving the entries of 100 and 200 with
    // taxes of 18 and 24. The exit columns must then be empty and not 0,00.
    auto r = Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "04/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Registro(r).back(), "||||*** Total|300,00|0,00||42,00||||");
}

TEST_F(LivroEntradasSaidas, SummariesByCfopAndByState) {
    // The final date stays at the default 31 March, so the four March documents take part. They
    // add up to 100 + 200 + 300 + 410 = 1.010,00 of accounting value and 18 + 24 + 54 + 48 =
    // 144,00 of tax.
    auto r = Rodar({{"pDataInicial", "01/03/2025"}, {"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Resumo(r), (Linhas{
                             // by CFOP, a subtotal for each place and side
                             "1.102|Compra para comercialização|ICMS|100,00|100,00|18,00|0,00|0,00",
                             kBranco,
                             " |*** Subtotal de Entradas no Estado|ICMS|100,00|100,00|18,00|0,00|0,00",
                             kBranco,
                             "2.102|Compra de outro estado|ICMS|200,00|200,00|24,00|0,00|0,00",
                             kBranco,
                             " |*** Subtotal de Entradas nos Outros Estados|ICMS|200,00|200,00|24,00|0,00|0,00",
                             kBranco,
                             "5.102|Venda de mercadoria|ICMS|300,00|300,00|54,00|0,00|0,00",
                             kBranco,
                             " |*** Subtotal de Saídas no Estado|ICMS|300,00|300,00|54,00|0,00|0,00",
                             kBranco,
                             "6.102|Venda para outro estado|ICMS|410,00|400,00|48,00|10,00|0,00",
                             kBranco,
                             " |*** Subtotal de Saídas nos Outros Estados|ICMS|410,00|400,00|48,00|10,00|0,00",
                             kBranco,
                             kBranco,
                             " |Total do Período de Entradas e Saídas|ICMS|1.010,00|1.000,00|144,00|10,00|0,00",
                             "19",
                             // by state, entries then exits, without totals
                             " |ENTRADAS| | | | | | ",
                             "RS|Rio Grande do Sul|ICMS|200,00|200,00|24,00|0,00|0,00",
                             "SP|São Paulo|ICMS|100,00|100,00|18,00|0,00|0,00",
                             kBranco,
                             " |SAÍDAS| | | | | | ",
                             "RS|Rio Grande do Sul|ICMS|410,00|400,00|48,00|10,00|0,00",
                             "SP|São Paulo|ICMS|300,00|300,00|54,00|0,00|0,00",
                             "19",
                         }));
    // Each summary on a page of its own, under the summaries' column header.
    std::vector<int> cabecalhos;
    for (const auto* b : r.Bandas())
        if (b->banda == 9 || b->banda == 17) cabecalhos.push_back(b->banda);
    // One register header, then one header for each of the two summaries; a third 17 would mean
    // that a summary ran over to another page.
    EXPECT_EQ(cabecalhos, (std::vector<int>{9, 17, 17}));
}

TEST_F(LivroEntradasSaidas, SummaryValuesAboveAHundredMillionPrintWithoutSeparators) {
    // The base lies above the limit and the tax of 22.222.222,02 below it, so a single line shows
    // both formats. April has no other posting, which makes this the first summary line.
    Saida({50, "2025-04-02", 960, 123456789}, 5102, 18, 123456789, 22222222.02, 0);
    auto r = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "30/04/2025"}, {"pTotaisNatureza", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Resumo(r).front(), "5.102|Venda de mercadoria|ICMS|123456789,00|123456789,00|22.222.222,02|0,00|0,00");
}

TEST_F(LivroEntradasSaidas, ACfopNotBeginningWithADigitEndsTheRunWithTheConversionError) {
    // The negative code puts a minus sign where the summary by CFOP expects the digit that tells
    // place and side. The message quotes that one character, not the whole code.
    Saida({50, "2025-04-02", 960, 100}, -5102, 18, 100, 18, 0);
    auto r = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "30/04/2025"}, {"pTotaisNatureza", "1"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "'-' não é um valor inteiro válido");
}

TEST_F(LivroEntradasSaidas, APeriodWithoutMovementPrintsTheDiagonalPageAndItsClosingLine) {
    // February has no posting in the fixture, so the date range alone brings about the empty
    // period.
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}, {"ReportFor", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = r.Bandas();
    auto legenda = std::find_if(bandas.begin(), bandas.end(), [](const TnrwTraceItem* b) {
        return b->banda == 13 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O";
    });
    ASSERT_NE(legenda, bandas.end());
    // The text line just before the legend belongs to the diagonal: its stars stand after 72
    // blanks.
    EXPECT_EQ((*std::prev(legenda))->Var("pTexto"), std::string(72, ' ') + "**");
    // Skips the rest of the diagonal, which is printed on the same text band, to reach the first
    // band of another kind. That one must be the closing line.
    auto depois = std::find_if(legenda, bandas.end(), [](const TnrwTraceItem* b) { return b->banda != 13; });
    ASSERT_NE(depois, bandas.end());
    EXPECT_EQ((*depois)->banda, 15);
    EXPECT_EQ(bandas.front()->banda, 1);
    EXPECT_EQ(bandas[1]->banda, 9);  // the register's column header
}

TEST_F(LivroEntradasSaidas, TheHistoryGoesToItsColumnInLandscapeAndToTheTextLineInPortrait) {
    // Both runs share these parameters and differ only in orientation, so any difference in the
    // output comes from it.
    const Params marco = {{"pDataInicial", "01/03/2025"}, {"pExibirDadosEmitente", "1"}, {"pImprimirTermos", "1"}};
    auto retrato = Rodar(marco);
    ASSERT_FALSE(retrato.Falhou()) << retrato.Erro();
    EXPECT_EQ(Textos(retrato), (Linhas{"Fornecedor: 7 - Fornecedor Paulista Ltda - SP|",
                                       "Fornecedor: 7 - Fornecedor Paulista Ltda - SP|",
                                       "Cliente: 8 - Cliente Gaúcho Ltda - RS      OBS: Pedido 77|",
                                       "Cliente: 8 - Cliente Gaúcho Ltda - RS|"}));
    auto paisagem = Rodar(nrwteste::Mesclar(marco, {{"pOrientacao", "1"}}));
    ASSERT_FALSE(paisagem.Falhou()) << paisagem.Erro();
    EXPECT_EQ(Textos(paisagem), (Linhas{"Fornecedor: 7 - Fornecedor Paulista Ltda - SP|",
                                        "Fornecedor: 7 - Fornecedor Paulista Ltda - SP|",
                                        "Cliente: 8 - Cliente Gaúcho Ltda - RS|",
                                        "Cliente: 8 - Cliente Gaúcho Ltda - RS|"}));
    Linhas historicos;
    for (const auto* b : paisagem.Bandas())
        if (b->banda == 10 && !b->Var("pComplHist").empty()) historicos.push_back(b->Var("pNumeroNF") + "|" + b->Var("pComplHist"));
    // The history must appear once, on the line of its own document; a value left over from an
    // earlier line would add entries here.
    EXPECT_EQ(historicos, (Linhas{"000000950-000000950|Pedido 77"}));
    auto primeiraLinha = [](const TResultado& r) {
        for (const auto* b : r.Bandas())
            if (b->banda == 10) return b;
        // The cast is needed because both returns of a lambda without a declared return type must
        // have the same type, and a bare nullptr has another one.
        return static_cast<const TnrwTraceItem*>(nullptr);
    };
    ASSERT_NE(primeiraLinha(paisagem), nullptr);
    EXPECT_TRUE(primeiraLinha(paisagem)->TemTexto("EtqComplHist"));
    EXPECT_FALSE(primeiraLinha(retrato)->TemTexto("EtqComplHist"));
    EXPECT_EQ(paisagem.Rep().PaperWidth(), 11);
    // The landscape terms of the graphic model.
    for (const auto& [r, modulo] : {std::pair{&retrato, "rpOpeningClosingTermsGrafico"},
                                    std::pair{&paisagem, "rpOpeningClosingTermsGraficoPaisagem"}}) {
        const auto termos = r->Trace().DoTipo(TnrwTraceItem::Tipo::Modulo);
        // Two modules, the opening and the closing term. The assertion stops the test here, as the
        // loop below would pass without checking anything on an empty list.
        ASSERT_EQ(termos.size(), 2u);
        for (const auto* t : termos) {
            EXPECT_EQ(t->texto, modulo);
            EXPECT_EQ(t->Var("pTipoLivro"), "10");
        }
    }
}

TEST_F(LivroEntradasSaidas, ObservationsOfOtherCompaniesAndEstablishmentsStayOut) {
    // The first row is the one that belongs to the book. Each of the others differs from it in a
    // single key, company, establishment or book type, so a condition dropped from the selection
    // lets exactly one foreign text through.
    host.Banco().Sql(
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 1, 10, '2025-01-31', 1, 'Da matriz'), (2, 1, 10, '2025-01-31', 1, 'De outra empresa'),"
        "(1, 2, 10, '2025-01-31', 1, 'Da filial'), (1, 1, 1, '2025-01-31', 1, 'Do registro de entradas')");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Textos(r), (Linhas{"Observações|", "Da matriz|"}));
    // The closing line still comes after the observations and ends the report.
    EXPECT_EQ(r.NumerosDasBandas().back(), 15);
}

TEST_F(LivroEntradasSaidas, TermsInTwoPassesAndTheWriteBackGoesOnInTheNextRun) {
    // Starts the control record at book 2, page 1, so the numbers expected below come from this
    // row and not from a default.
    host.Banco().Sql(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 10, 2, 1, 0, 1)");
    auto paginas = [](const TResultado& r) { return nrwteste::PaginasDoLivro(r, 0, "EtqLivroFolha", "EtqPeriodo"); };
    // The answer to the question that the update of the book control raises. It is set again
    // before the second run, which asks as well.
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(r.Perguntas().size(), 1u);
    // The opening term already carries the 3 that is only known once the pages are laid out, which
    // is why two passes are needed.
    EXPECT_EQ(paginas(r), (Linhas{"A2/3", "2/1", "2/2", "E2/3"}));
    host.Respostas = {0};
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/03/2025"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    // Nothing but the control record links the two runs: the first one closes at 3 and the second,
    // given no page number, goes on at 4.
    EXPECT_EQ(paginas(r2), (Linhas{"2/4"}));
}

TEST_F(LivroEntradasSaidas, DateChecksComeBeforeTheConfirmation) {
    struct Caso {
        Params p;
        const char* erro;
    };
    const Caso casos[] = {
        {{{"pDataInicial", ""}}, "Data inicial inválida."},
        {{{"pDataFinal", ""}}, "Data final inválida."},
        {{{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/01/2025"}}, "A Data Inicial deve ser menor que a Data Final!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        // An answer is ready although none should be used. Without it, a question asked too early
        // might end the run for another reason than the date.
        host.Respostas = {0};
        auto r = Rodar(nrwteste::Mesclar(c.p, {{"pAtualizarControleLivro", "1"}}));
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        // Proves the order: the update was requested, so a question would have been recorded had
        // it come before the check.
        EXPECT_TRUE(r.Perguntas().empty());
    }
    // Equal dates are accepted, although the message speaks of a smaller initial date; a book of
    // one day is valid.
    auto r = Rodar({{"pDataInicial", "10/01/2025"}, {"pDataFinal", "10/01/2025"}});
    EXPECT_FALSE(r.Falhou()) << r.Erro();
}
