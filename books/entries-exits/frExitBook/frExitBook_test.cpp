// The register of exits on a small SP establishment: exits of January and
// February 2025 (March without movement).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"
#include "SysUtils.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;
using Linhas = std::vector<std::string>;

// Fixture for the whole report run: SetUp seeds one SP establishment, Nota and Imposto add
// documents, Rodar executes the register, and the static helpers flatten the traced bands into
// strings that a test compares whole. Expected values are therefore formatted text ("1.100,00"),
// so a change of mask, column order or band number breaks them as much as a wrong sum does.
class LivroSaidas : public ::testing::Test {
protected:
    // A member, so googletest builds a new host for each test together with the fixture; the loops
    // over cases inside one test, however, share it and its data.
    THostTeste host{"frExitBook"};

    // Documents 10 and 11 stay in the database unless a test deletes them, which is why note 500
    // also shows up in expectations of tests that only add their own rows.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Cliente Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP'),"
            "(8, 'Consumidor Final', 1, '', '', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES "
            "(1, 1, 5102, 'Venda de mercadoria', '3110', 1), (1, 1, 6102, 'Venda para outro estado', '3110', 1),"
            "(1, 1, 5405, 'Venda com ST', '3110', 0), (1, 1, 7101, 'Exportação', '3120', 1);"
            "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
            "(11400, 'Substituição tributária retida nas saídas', 11), (11499, 'Controle interno', 24);");
        // January: a sale with ICMS and IPI; February: one without IPI.
        Nota(10, "2025-01-10", 500, "SP");
        // ICMS row (type 1): 18% of 1.000 is 180, and the accounting value 1.100 is the base plus
        // the 100 in other amounts.
        Imposto(10, "2025-01-10", 5102, 1, 18, 1100, 1000, 180, 0, 100);
        // IPI row (type 10) of the same document and CFOP. It repeats the accounting value 1.100,
        // which the printed IPI line leaves blank so that the amount is not shown twice.
        Imposto(10, "2025-01-10", 5102, 10, 10, 1100, 1000, 100, 0, 0);
        Nota(11, "2025-02-05", 501, "RJ");
        // 12% of 400 is 48. With no type 10 row in February, that month is printed in model P2-A.
        Imposto(11, "2025-02-05", 6102, 1, 12, 400, 400, 48, 0, 0);
    }

    // Inserts only the document header, with its own accounting value 0; the amounts the tests
    // expect come from the rows added by Imposto under the same key. The defaults describe an
    // electronic invoice to a contributor, and the coupon test replaces them.
    void Nota(int chave, const std::string& data, int numero, const std::string& uf, int contribuinte = 1,
              const std::string& modelo = "55", const std::string& especie = "NFE", const std::string& serie = "1",
              int pessoa = 7) {
        // Nine values fill eleven places: :d serves both the entry and the issue date, and :n both
        // the first and the final number. The list follows the order in which the names first
        // appear, so keep both in step when adding a column.
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
            "NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, CANCELADA, EMITENTENF, CONTRIBUINTE, "
            "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :p, :d, :d, :n, :n, :e, :s, '', :m, 0, 'P', :k, :uf, 0)",
            {chave, pessoa, data, numero, especie, serie, modelo, contribuinte, uf});
    }
    // Adds one tax row per document, CFOP, tax type and rate; the tests use type 1 for ICMS, 10
    // for IPI and 13 for ST. The date is passed again because the row keeps its own copy, and
    // operacao matters to the rows that should enter the tax-substitution list.
    void Imposto(int chave, const std::string& data, int cfop, int tipo, double aliq, double contabil, double base,
                 double imposto, double isentas, double outras, rtl::Variant operacao = {}) {
        // The value list follows the SQL names, not the parameters of this method: the date comes
        // fifth here but second in the signature.
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
            "OUTRASIMPOSTO, VALOREXVALORADICIONAL, CODIGOOPERACAOFIS) VALUES (1, 1, :c, :f, :t, :a, :d, :v, :b, :i, :e, "
            ":o, 0, :op)",
            {chave, cfop, tipo, aliq, data, contabil, base, imposto, isentas, outras, operacao});
    }

    // The defaults cover January to March 2025 without terms. Entries in extra take precedence, so
    // a test can shorten the period or change ReportFor by naming just that key.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }

    // "band:pNumeroNF-pNumeroNFFinal|pImposto|pValorContabil|pBaseCalculo|pAliquota|pValorImposto|pIsentas|pOutras".
    static Linhas Documentos(const TResultado& r) {
        // Band 9 carries the first line of a document and band 10 a further tax line; keeping the
        // band number in the string lets a test see which of the two was used.
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 || b->banda == 10)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pNumeroNF") + "-" + b->Var("pNumeroNFFinal") + "|" +
                              b->Var("pImposto") + "|" + b->Var("pValorContabil") + "|" + b->Var("pBaseCalculo") + "|" +
                              b->Var("pAliquota") + "|" + b->Var("pValorImposto") + "|" + b->Var("pIsentas") + "|" +
                              b->Var("pOutras"));
        return out;
    }
    // "caption:contábil|base|imposto|isentas|outras" of a tax's totals (ICMS, IPI, SUBS).
    static Linhas Totais(const TResultado& r, const std::string& imp) {
        // Page and period totals share band 20 and differ by the caption, so that is read from the
        // label. Entries keep print order: back() gives the total of the last period printed. The
        // IPI accounting value comes out empty, as in "Total do Período:|1.200,00|...".
        Linhas out;
        for (const auto* b : r.Bandas())
            if (b->banda == 20)
                out.push_back(b->Texto("EtiTituloTotal") + ":" + b->Var("pTotalVlrContabil" + imp) + "|" +
                              b->Var("pTotalBs" + imp) + "|" + b->Var("pTotalVlr" + imp) + "|" + b->Var("pTotalIse" + imp) +
                              "|" + b->Var("pTotalOut" + imp));
        return out;
    }
    // The rows of a query, fields joined by "|", rows ended by ";".
    std::string Consultar(const std::string& sql) {
        // The caller owns the returned data set, hence the unique_ptr. The query runs on the
        // host's own connection, the same database the report wrote to.
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(sql, {}, true, true, -1, "", &host.Banco().Conexao()));
        std::string out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            for (int i = 0; i < ds->FieldCount(); ++i) out += (i ? "|" : "") + ds->Fields(i)->AsString();
            out += ";";
        }
        return out;
    }
    // Turns a printed amount back into a number: thousands points are dropped and the comma
    // becomes a point, so "1.100,00" is read as 1100.00. A blank column counts as 0.
    static double Valor(const std::string& t) {
        std::string s;
        for (char c : t)
            if (c != '.') s += c == ',' ? '.' : c;
        return s.empty() ? 0 : std::atof(s.c_str());
    }
    // "book/sheet" of each numbered page header, "A"/"E" and the module's
    // book type for the terms.
    static Linhas Paginas(const TResultado& r) {
        // Collects terms and page headers in one list, in print order, so that a test checks both
        // the numbers and where the terms fall between the pages.
        Linhas out;
        for (const auto& i : r.Trace().Itens) {
            // The trace holds the items of each pass; without this filter a report that runs in
            // more than one would list its pages repeatedly.
            if (i.passada != r.Trace().UltimaPassada()) continue;
            if (i.tipo == TnrwTraceItem::Tipo::Modulo)
                out.push_back((i.Var("pTermo") == "1" ? "A" : "E") + i.Var("pNumeroLivro") + "/" + i.Var("pNumeroFolha") +
                              "@" + i.Var("pTipoLivro"));
            if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 1 && i.texto.empty()) {
                // The sheet number is read from the label EtqPeriodo, whatever its name suggests,
                // and the book number from EtqLivroFolha.
                const std::string l = i.Texto("EtqLivroFolha"), f = i.Texto("EtqPeriodo");
                // Takes the text after the colon and passes it through stoi, which skips blanks
                // and leading zeros. A label without any number there throws and fails the test.
                auto n = [](const std::string& t) { return std::to_string(std::stoi(t.substr(t.find(':') + 1))); };
                out.push_back(l.empty() ? "-" : n(l) + "/" + n(f));
            }
        }
        return out;
    }
};

}  // namespace

// Runs the seeded data with the default parameters: each month is a sub-period with its own model,
// pages and totals.
TEST_F(LivroSaidas, LinesModelsAndTotalsOfTheSubPeriods) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The tax name is printed only in the model that has the column: ICMS and IPI in January,
    // nothing between the bars for note 501. The rate of the IPI line is a single blank, not an
    // empty string.
    EXPECT_EQ(Documentos(r), (Linhas{
                                 "9:500-500|ICMS|1.100,00|1.000,00|18,00|180,00|0,00|100,00",
                                 "10:500-500|IPI||1.000,00| |100,00|0,00|0,00",
                                 // February has no IPI: model P2-A without the tax column
                                 "9:501-501||400,00|400,00|12,00|48,00|0,00|0,00",
                             }));
    // One page header per month is expected, so this list also proves that each month starts a new
    // page. March has no rows at all and takes P2-A, like a month without IPI.
    Linhas modelos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) modelos.push_back(b->Var("pModelo") + "|" + b->Var("pDataPeriodoIni"));
    EXPECT_EQ(modelos, (Linhas{"Modelo P2|01/01/2025", "Modelo P2-A|01/02/2025", "Modelo P2-A|01/03/2025"}));
    // Each month with movement gives a page total followed by its period total, and the period
    // starts again from zero: February shows 400, not 1.500. March adds no entry, since its page
    // prints no totals.
    EXPECT_EQ(Totais(r, "ICMS"), (Linhas{"Total da Página:1.100,00|1.000,00|180,00|0,00|100,00",
                                         "Total do Período:1.100,00|1.000,00|180,00|0,00|100,00",
                                         "Total da Página:400,00|400,00|48,00|0,00|0,00",
                                         "Total do Período:400,00|400,00|48,00|0,00|0,00"}));
    // March: the page without movement.
    int semMovimento = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 16 && b->Var("pDescricao") == "P E R Í O D O    S E M    M O V I M E N T O") ++semMovimento;
    // Exactly one: January and February must not print the notice, and March must not repeat it.
    EXPECT_EQ(semMovimento, 1);
}

// With ReportFor 1 both tax names share one caption, separated by a line break; with 0 each has
// its own label and the separator is the character "|". The second name is IPI in P2 and ST in
// P2-A.
TEST_F(LivroSaidas, TheTaxColumnCaptionsFollowTheModel) {
    // February: ST without IPI.
    host.Banco().Sql("DELETE FROM LCTOFISSAICFOP WHERE CHAVELCTOFISSAI = 11");
    // The only tax row left for document 11, of type 13, so the month has ST but no IPI and must
    // still be P2-A.
    Imposto(11, "2025-02-05", 6102, 13, 18, 400, 500, 30, 0, 0, 11400);
    struct Caso {
        const char* modelo;
        Linhas esperado;  // pModelo;pSep1;etiImposto;etiIPI of each sub-period's first page
    };
    const Caso casos[] = {
        {"1", {"Modelo P2;;ICMS\r\nIPI;", "Modelo P2-A;;ICMS\r\nST;"}},
        {"0", {"Modelo P2;|;ICMS;IPI", "Modelo P2-A;|;ICMS;ST"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        // Ending in February keeps the empty March page out of the expected captions.
        auto r = Rodar({{"ReportFor", c.modelo}, {"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        Linhas vistos;
        // The caption band does not say which model it belongs to, so the model of the latest page
        // header is remembered and put in front of it.
        std::string modelo;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) modelo = b->Var("pModelo");
            if (b->banda == 8)
                vistos.push_back(modelo + ";" + b->Var("pSep1") + ";" + b->Texto("etiImposto") + ";" + b->Texto("etiIPI"));
        }
        EXPECT_EQ(vistos, c.esperado);
    }
}

// Merging is by day, CFOP, rate and tax type together: the IPI row added below has the same day,
// CFOP and rate as the ICMS rows, and only its type keeps it from being added to them.
TEST_F(LivroSaidas, CouponsOfADayMergeKeepingTheirTaxTypesApart) {
    // Three coupons on the 15th (one of another CFOP), one with an IPI row of
    // the ICMS rate; one on the 16th.
    int chave = 20;
    // The amounts derive from the number: 31 gives 100 with tax 18 and 32 gives 200 with tax 36,
    // merged into 300 and 54. Coupon 33, of CFOP 5405, has no base and puts its whole 300 in other
    // amounts.
    for (auto [numero, cfop] : std::vector<std::pair<int, int>>{{31, 5102}, {32, 5102}, {33, 5405}}) {
        Nota(chave, "2025-01-15", numero, "SP", 0, "2D", "CF", "ECF", 8);
        Imposto(chave, "2025-01-15", cfop, 1, 18, 100 * (numero - 30), cfop == 5102 ? 100 * (numero - 30) : 0,
                cfop == 5102 ? 18 * (numero - 30) : 0, 0, cfop == 5102 ? 0 : 300);
        ++chave;
    }
    // Key 21 is coupon 32, as the keys start at 20 with coupon 31.
    Imposto(21, "2025-01-15", 5102, 10, 18, 200, 200, 20, 0, 0);
    // Same CFOP and rate as the coupons of the day before; it has to stay a line of its own,
    // numbered 34-34.
    Nota(30, "2025-01-16", 34, "SP", 0, "2D", "CF", "ECF", 8);
    Imposto(30, "2025-01-16", 5102, 1, 18, 50, 50, 9, 0, 0);
    auto r = Rodar({{"pListarCFAgrupado", "1"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The 5405 line shows 31-33 although only coupon 33 has that CFOP, because the range belongs
    // to the day and not to the group.
    EXPECT_EQ(Documentos(r), (Linhas{
                                 "9:500-500|ICMS|1.100,00|1.000,00|18,00|180,00|0,00|100,00",
                                 "10:500-500|IPI||1.000,00| |100,00|0,00|0,00",
                                 // the day's range over all its coupons; the IPI row stays an IPI row
                                 "9:31-33|ICMS|300,00|300,00|18,00|54,00|0,00|0,00",
                                 // the merged IPI row's accounting value is the ICMS line's: blank
                                 "10:31-33|IPI||200,00| |20,00|0,00|0,00",
                                 "9:31-33|ICMS|300,00|0,00|18,00|0,00|0,00|300,00",
                                 "9:34-34|ICMS|50,00|50,00|18,00|9,00|0,00|0,00",
                             }));
    // The merge must not change the sums: 1.100 + 300 + 300 + 50 is 1.750, the tax 180 + 54 + 9 is
    // 243, and the other amounts 100 + 300 are 400.
    EXPECT_EQ(Totais(r, "ICMS").back(), "Total do Período:1.750,00|1.350,00|243,00|0,00|400,00");
    EXPECT_EQ(Totais(r, "IPI").back(), "Total do Período:|1.200,00|120,00|0,00|0,00");
}

// Both book types have control rows, so a place that still used type 2 would show book 1 or the
// other observation. For note 500 the base 1.000 joins the other 100 to make 1.100, the accounting
// value; the tax of 180 is cleared, not added.
TEST_F(LivroSaidas, TheSimplifiedFormIsBookType23Everywhere) {
    auto& b = host.Banco();
    // Type 23 has its own numbering, a month break in February and an
    // observation; type 2's observation stays out.
    b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 23, 5, 1, '2', 0, 1), (1, 1, 2, 1, 1, NULL, 0, 1);"
          "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
          "(1, 1, 23, '2025-01-20', 1, 'Forma simplificada'), (1, 1, 2, '2025-01-20', 1, 'Do livro comum');");
    host.Respostas = {0};
    auto r = Rodar({{"pSimplificado", "1"}, {"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"},
                    {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Read from the parameters after the run, to check that the type the report settled on is the
    // one its parts are given.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pTipoLivro"), "23");
    // A new book at February, the terms of type 23.
    EXPECT_EQ(Paginas(r), (Linhas{"A5/2@23", "5/1", "E5/2@23", "A6/2@23", "6/1", "E6/2@23"}));
    // Base, rate and tax move into the other amounts.
    EXPECT_EQ(Documentos(r).front(), "9:500-500|ICMS|1.100,00|0,00|0,00|0,00|0,00|1.100,00");
    // One observation band per month is expected. The January text is found by its date, and
    // February, having none, prints an empty one.
    Linhas obs;
    for (const auto* x : r.Bandas())
        if (x->banda == 25) obs.push_back(x->Var("pDescricao"));
    EXPECT_EQ(obs, (Linhas{"Forma simplificada", ""}));
    // The written control rows must be of type 23 as well, with book 5 for January and 6 for
    // February after the monthly break.
    EXPECT_EQ(Consultar("select TIPOLIVRO, NUMLIVROINICIAL, NUMLIVROFINAL from CONTROLELIVROPERIODO order by DATAPERIODO"),
              "23|5|5;23|6|6;");
}

// The same document is printed with the deduction off and on, so the two cases differ by the
// option alone. The period totals and the CFOP summary are checked with the lines, as all three
// must take out the same parts.
TEST_F(LivroSaidas, IpiDetailByProductDeductsAndTotalsEqualTheLines) {
    auto& b = host.Banco();
    // A sale whose ICMS row has other 100 and exempt 50, and whose products
    // carry IPI and ST of 130; its IPI row has exempt 80 above its other 30.
    b.Sql("DELETE FROM LCTOFISSAICFOP; DELETE FROM LCTOFISSAI;");
    Nota(40, "2025-01-10", 600, "SP");
    Imposto(40, "2025-01-10", 5102, 1, 18, 1150, 1000, 180, 50, 100);
    Imposto(40, "2025-01-10", 5102, 10, 10, 1150, 1000, 100, 80, 30);
    // The 130 to deduct is the sum of this product's IPI of 100 and ST of 30. The product's CFOP
    // and ICMS rate match those of the document's ICMS row.
    b.Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, "
          "CODIGOCFOP, VALORTOTAL, ALIQICMS, VALORIPI, VALORSUBTRIBUT) VALUES (1, 1, 40, 1, '2025-01-10', 1, 5102, 1000, "
          "18, 100, 30)");
    struct Caso {
        const char* opcao;  // the SP option that deducts ST and IPI
        Linhas linhas;
        std::string icms, ipi;
    };
    const Caso casos[] = {
        {"0",
         {"9:600-600|ICMS|1.150,00|1.000,00|18,00|180,00|50,00|100,00", "10:600-600|IPI||1.000,00| |100,00|80,00|30,00"},
         "Total do Período:1.150,00|1.000,00|180,00|50,00|100,00",
         // the other amounts of the IPI total grow without the detail too
         "Total do Período:|1.000,00|100,00|80,00|30,00"},
        {"1",
         // 130 comes off the ICMS other amounts (100) and then the exempt
         // ones (30); the IPI row's exempt amount comes off its other amounts
         // down to zero, never below
         {"9:600-600|ICMS|1.150,00|1.000,00|18,00|180,00|20,00|0,00", "10:600-600|IPI||1.000,00| |100,00|80,00|0,00"},
         "Total do Período:1.150,00|1.000,00|180,00|20,00|0,00",
         "Total do Período:|1.000,00|100,00|80,00|0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        // Both cases use the same database, so the option row of the previous case has to go
        // before the new one is inserted.
        b.Sql("DELETE FROM OPCAOICMSSP");
        b.Sql("INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEDUZSTEIPI) VALUES (1, 1, '2020-01-01', :o)",
              {std::string(c.opcao) == "1" ? 1 : 0});
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pTotaisNatureza", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Documentos(r), c.linhas);
        EXPECT_EQ(Totais(r, "ICMS").back(), c.icms);
        EXPECT_EQ(Totais(r, "IPI").back(), c.ipi);
        // The CFOP summary's ICMS row less the same parts.
        std::string resumo;
        // The summary prints the CFOP with its point, so the filter compares with "5.102" and not
        // with the stored 5102.
        for (const auto* x : r.Bandas())
            if (x->banda == 12 && x->Var("pCod") == "5.102" && x->Var("pImposto") == "ICMS")
                resumo = x->Var("pTotalIsentas") + "|" + x->Var("pTotalOutras");
        EXPECT_EQ(resumo, std::string(c.opcao) == "1" ? "20,00|0,00" : "50,00|100,00");
    }
}

// With the IPI detailed by product, the summaries take out of each group the
// parts its own lines left out: a state's parts once, in the contributor kind
// of their lines, the IPI rows' as their lines did; their totals are the
// period total.
TEST_F(LivroSaidas, IpiDetailInTheSummariesDeductsEachLinesPartOnce) {
    auto& b = host.Banco();
    b.Sql("DELETE FROM LCTOFISSAICFOP; DELETE FROM LCTOFISSAI;");
    b.Sql("INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEDUZSTEIPI) VALUES (1, 1, '2020-01-01', 1)");
    // To a contributor: products' IPI and ST of 130 against ICMS other 100 and
    // exempt 50; the IPI row's exempt 80 above its other 30.
    Nota(40, "2025-01-10", 600, "SP", 1);
    // The 130 takes all of the other 100 and 30 of the exempt 50, leaving 0 and 20.
    Imposto(40, "2025-01-10", 5102, 1, 18, 1150, 1000, 180, 50, 100);
    Imposto(40, "2025-01-10", 5102, 10, 10, 1150, 1000, 100, 80, 30);
    // To a non-contributor of the same state: IPI of 50 against ICMS other 60.
    Nota(41, "2025-01-11", 601, "SP", 0);
    // The 50 fits in the other amounts, which go from 60 to 10, and the exempt amount is not
    // touched.
    Imposto(41, "2025-01-11", 5102, 1, 18, 575, 500, 90, 0, 60);
    // No exempt amount here, so nothing comes off the other 20.
    Imposto(41, "2025-01-11", 5102, 10, 10, 575, 500, 50, 0, 20);
    b.Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, "
          "CODIGOCFOP, VALORTOTAL, ALIQICMS, VALORIPI, VALORSUBTRIBUT) VALUES (1, 1, 40, 1, '2025-01-10', 1, 5102, 1000, "
          "18, 100, 30), (1, 1, 41, 1, '2025-01-11', 1, 5102, 500, 18, 50, 0)");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Sum of the two lines after their own deductions: exempt 20 + 0 and other 0 + 10. Deducting
    // from the sums instead would give 160 - 180, hence 0 other and 30 exempt.
    EXPECT_EQ(Totais(r, "ICMS").back(), "Total do Período:1.725,00|1.500,00|270,00|20,00|10,00");
    EXPECT_EQ(Totais(r, "IPI").back(), "Total do Período:|1.500,00|150,00|80,00|20,00");
    Linhas resumos;
    for (const auto* x : r.Bandas())
        if (x->banda == 12)
            resumos.push_back(x->Var("pCod") + "|" + x->Var("pDescricao") + "|" + x->Var("pImposto") + "|" +
                              x->Var("pTotalIsentas") + "|" + x->Var("pTotalOutras"));
    // Both documents are from SP, so the state appears under each contributor kind with just its
    // own document's deduction. The CFOP rows, the subtotal and the period total then join the two
    // and must match the totals above.
    EXPECT_EQ(resumos, (Linhas{
                           "|** Operações com contribuintes|||",
                           "SP|São Paulo|ICMS|20,00|0,00",
                           " | |IPI|80,00|0,00",
                           "|** Operações com não contribuintes|||",
                           "SP|São Paulo|ICMS|0,00|10,00",
                           " | |IPI|0,00|20,00",
                           "5.102|Venda de mercadoria|ICMS|20,00|10,00",
                           " | |IPI|80,00|20,00",
                           " |*** Subtotal no Estado|ICMS|20,00|10,00",
                           " | |IPI|80,00|20,00",
                           " |Total do Período|ICMS|20,00|10,00",
                           " | |IPI|80,00|20,00",
                       }));
}

// Covers the whole cycle of the numbering: start from the control row, write back the sheets used
// per period, and let a second run go on from there.
TEST_F(LivroSaidas, NumberingWrittenBackAndContinuedByTheNextRun) {
    host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
                     "TIPOIMPNUMERACAO) VALUES (1, 1, 2, 3, 1, 0, 1)");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Checked first because the page list below reads the last pass only. The opening term already
    // shows sheet 3, a number that depends on how many pages follow it.
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(Paginas(r), (Linhas{"A3/3@2", "3/1", "3/2", "E3/3@2"}));
    // January used sheet 1. February's page is sheet 2, and its range runs to 3.
    EXPECT_EQ(Consultar("select TIPOLIVRO, NUMPAGINAINICIAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO order by DATAPERIODO"),
              "2|1|1;2|2|3;");  // the closing term takes the last sheet
    host.Respostas = {0};
    // Starts in March and takes its end from the defaults. It prints no terms, and its single page
    // is sheet 4 of book 3, right after the closing term.
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}, {"pDataInicial", "01/03/2025"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    EXPECT_EQ(Paginas(r2), (Linhas{"3/4"}));
}

// Checks that orientation and model choose the terms module and the position of the header labels
// together. Only ReportFor 1 uses the Grafico modules, and the history complement column is
// visible in landscape only.
TEST_F(LivroSaidas, LandscapeTermsAndLayout) {
    struct Caso {
        const char* orientacao;
        const char* modelo;
        const char* termo;
        double livroFolha, titulo;
        bool complemento;
    };
    const Caso casos[] = {
        {"1", "1", "rpOpeningClosingTermsGraficoPaisagem", 786, 990, true},
        {"1", "0", "rpOpeningClosingTermsPaisagem", 786, 990, true},
        {"0", "1", "rpOpeningClosingTermsGrafico", 546, 750, false},
        {"0", "0", "rpOpeningClosingTerms", 546, 750, false},
        {"1", "2", "rpOpeningClosingTermsPaisagem", 780, 996, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.orientacao) + "/" + c.modelo);
        auto r = Rodar({{"pOrientacao", c.orientacao}, {"ReportFor", c.modelo}, {"pImprimirTermos", "1"},
                        {"pDataFinal", "31/01/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        Linhas termos;
        // The opening and closing terms run the same module, so two equal names are expected from
        // the last pass.
        for (const auto& i : r.Trace().Itens)
            if (i.tipo == TnrwTraceItem::Tipo::Modulo && i.passada == r.Trace().UltimaPassada()) termos.push_back(i.texto);
        EXPECT_EQ(termos, (Linhas{c.termo, c.termo}));
        TnrwReport& rep = r.Rep();
        EXPECT_EQ(rep.Orientation(), std::string(c.orientacao) == "1" ? 1 : 0);
        EXPECT_EQ(rep.ObjectByName("EtqLivroFolha")->Left, c.livroFolha);
        EXPECT_EQ(rep.ObjectByName("EtqTitulo")->Width, c.titulo);
        EXPECT_EQ(rep.ObjectByName("EtqComplHist")->Visible, c.complemento);
    }
}

// The list is grouped by operation, state and contributor kind, with a total at each level. The
// rows are inserted in another order on purpose of the check: RJ must come out before SP, and SP's
// two contributors together.
TEST_F(LivroSaidas, TaxSubstitutionOperationsByStateAndContributor) {
    // ST rows of 11400: SP contributor and non-contributor, then RJ; a row of
    // group 24 and one without base or tax take no part.
    int chave = 50;
    struct St {
        const char* uf;
        int contribuinte;
        double base, imposto;
        int operacao;
    };
    for (const St& s : {St{"SP", 1, 100, 10, 11400}, St{"SP", 0, 200, 20, 11400}, St{"SP", 1, 50, 5, 11400},
                        St{"RJ", 1, 300, 30, 11400}, St{"RJ", 1, 0, 0, 11400}, St{"SP", 1, 70, 7, 11499}}) {
        Nota(chave, "2025-01-20", chave, s.uf, s.contribuinte);
        // The ICMS row has no base, its whole value being in other amounts, so the base and tax in
        // the expected list can come only from the type 13 row.
        Imposto(chave, "2025-01-20", 5405, 1, 18, s.base, 0, 0, 0, s.base);
        Imposto(chave, "2025-01-20", 5405, 13, 18, s.base, s.base, s.imposto, 0, 0, s.operacao);
        ++chave;
    }
    auto r = Rodar({{"pImprimirComplementar", "1"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    Linhas l;
    // Ordinary document lines use bands 9 and 10 too. Collecting starts at the band 23 whose
    // detail begins with the operation code, which leaves the register's own lines out.
    bool lista = false;
    for (const auto* x : r.Bandas()) {
        if (x->banda == 23 && x->Var("pDetalhe").rfind("11400", 0) == 0) lista = true;
        if (!lista) continue;
        if (x->banda == 9) l.push_back("9:" + x->Var("pSiglaEstado") + "|" + x->Var("pBaseCalculo") + "|" + x->Var("pValorImposto"));
        if (x->banda == 10 && !x->Var("pDetalhe").empty())
            l.push_back(x->Var("pDetalhe") + "|" + x->Var("pBaseCalculo") + "|" + x->Var("pValorImposto"));
    }
    // SP adds 100 + 50 = 150 for contributors and 200 for the others, 350 in all; with RJ's 300
    // the operation reaches 650. Both the empty RJ row and the 70 of operation 11499 would show up
    // in these sums or as extra lines.
    EXPECT_EQ(l, (Linhas{
                     "9:RJ|300,00|30,00",
                     "*** Total Contribuintes do Estado RJ|300,00|30,00",
                     "*** Total do Estado RJ|300,00|30,00",
                     "9:SP|100,00|10,00",
                     "9:SP|50,00|5,00",
                     "*** Total Contribuintes do Estado SP|150,00|15,00",
                     "9:SP|200,00|20,00",
                     "*** Total não Contribuintes do Estado SP|200,00|20,00",
                     "*** Total do Estado SP|350,00|35,00",
                     "*** Total da Operação 11400|650,00|65,00",
                 }));
    // Not in the simplified form.
    auto s = Rodar({{"pImprimirComplementar", "1"}, {"pSimplificado", "1"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    for (const auto* x : s.Bandas()) EXPECT_NE(x->banda, 23);
}

// Checks sums against each other rather than against fixed texts, so it holds however many
// documents fit on a page, as long as there are at least two pages.
TEST_F(LivroSaidas, PageTotalsAddUpToThePeriodAndTheSummariesToTheLines) {
    // Enough documents for several pages in January, to three states.
    const char* ufs[] = {"SP", "RJ", "MG"};
    for (int i = 0; i < 90; ++i) {
        const int chave = 100 + i;
        const std::string uf = ufs[i % 3];
        const int cfop = uf == "SP" ? 5102 : 6102;
        // Days run from 1 to 28 and start over, with a zero put before 1 to 9. Each fourth
        // document, starting with the first, goes to a non-contributor.
        Nota(chave, "2025-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28), 1000 + i, uf, i % 4 ? 1 : 0);
        // Base 80 + i, exempt 5 and other 15 add up to the accounting value 100 + i. The date is
        // provisional and is aligned with the header's after the loop.
        Imposto(chave, "2025-01-02", cfop, 1, 18, 100 + i, 80 + i, 0.18 * (80 + i), 5, 15);
        Imposto(chave, "2025-01-02", cfop, 10, 10, 100 + i, 80 + i, 8 + 0.1 * i, 0, 0);
    }
    // Gives each tax row the date of its document, found by the key alone, which is enough with a
    // single establishment.
    host.Banco().Sql("UPDATE LCTOFISSAICFOP SET DATALCTOFIS = (SELECT DATALCTOFIS FROM LCTOFISSAI L WHERE "
                     "L.CHAVELCTOFISSAI = LCTOFISSAICFOP.CHAVELCTOFISSAI)");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pTotaisEstado", "1"}, {"pTotaisNatureza", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    for (const char* imp : {"ICMS", "IPI"}) {
        SCOPED_TRACE(imp);
        const Linhas t = Totais(r, imp);
        // Two page totals and one period total at least; with a single page the comparison below
        // would prove nothing about carrying sums across pages.
        ASSERT_GE(t.size(), 3u);  // pages, then the period
        double paginas[5] = {0, 0, 0, 0, 0}, periodo[5] = {0, 0, 0, 0, 0};
        for (const auto& linha : t) {
            const bool dePeriodo = linha.rfind("Total do Período", 0) == 0;
            std::vector<std::string> campos(1);
            // Splits by hand so that empty columns keep their place: the blank IPI accounting
            // value remains column 0 and is read as 0.
            for (char ch : linha.substr(linha.find(':') + 1)) {
                if (ch == '|') campos.emplace_back();
                else campos.back() += ch;
            }
            for (int k = 0; k < 5; ++k) (dePeriodo ? periodo : paginas)[k] += Valor(campos[static_cast<std::size_t>(k)]);
        }
        // Half a cent of tolerance absorbs the binary rounding of the sums but still catches a
        // difference of one cent.
        for (int k = 0; k < 5; ++k) EXPECT_NEAR(paginas[k], periodo[k], 0.005) << k;
    }
    // The CFOP summary's period total equals the lines' period total.
    std::string total, linhas;
    // The IPI row under the period total has a blank description, so this condition picks the ICMS
    // row only.
    for (const auto* x : r.Bandas())
        if (x->banda == 12 && x->Var("pDescricao") == "Total do Período")
            total = x->Var("pTotalVlrContabil") + "|" + x->Var("pTotalBsCalculo") + "|" + x->Var("pTotalVlrImposto") + "|" +
                    x->Var("pTotalIsentas") + "|" + x->Var("pTotalOutras");
    const std::string periodoICMS = Totais(r, "ICMS").back();
    EXPECT_EQ("Total do Período:" + total, periodoICMS);
    // The state summary's ICMS rows add up to the same accounting value.
    double estados = 0;
    // State codes have two characters, unlike CFOP codes such as "5.102" or the blank code of
    // totals. A state listed under both contributor kinds is added twice, once for each part.
    for (const auto* x : r.Bandas())
        if (x->banda == 12 && x->Var("pImposto") == "ICMS" && x->Var("pCod").size() == 2) estados += Valor(x->Var("pTotalVlrContabil"));
    EXPECT_NEAR(estados, Valor(total.substr(0, total.find('|'))), 0.005);
}
