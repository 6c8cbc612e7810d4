// What the second-generation ICMS books share, run on each built book: the
// movement from the totals by CFOP, the state's assessment quadros, the
// state debits of the book's origin key, and the terms of each
// establishment.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// One built book as a test parameter. The plugin is what the host loads, and the state fills the
// establishments and pEstado. The class and the key must be those the book itself reads: Quadro
// stores its lines under the class, and SetUp stores the listed debit under the key. The flag
// tells whether manual operations are expected under their assessment lines.
struct Livro {
    std::string plugin, uf, classe, chave;
    bool operacoesManuais;
};

// OR IGNORE lets this run on a database that already holds either state, without a key error.
void Estados(nrwteste::TBancoTemporario& b) {
    b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MT', 'Mato Grosso', '1'), "
          "('MA', 'Maranhão', '1')");
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Livro.
// Failures then name the plugin instead of dumping the struct's bytes.
void PrintTo(const Livro& l, std::ostream* os) { *os << l.plugin; }

// Each test gets its own host, with a database filled by SetUp and then altered by the test before
// it calls Rodar. Linhas and Quadros flatten the traced bands into strings, so one vector
// comparison checks texts, values and print order together.
class LivroICMS2 : public ::testing::TestWithParam<Livro> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam is already valid
    // in this initialiser.
    THostTeste host{GetParam().plugin};

    // The common data is one establishment with two assessed periods: February has movement,
    // assessment lines and debits, while March has only a title line and so exercises the page
    // without movement. The expected values of the tests below are worked out from these rows, so
    // a change here shifts several of them.
    void SetUp() override {
        const Livro& l = GetParam();
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        Estados(b);
        b.Estab(1, 1, "Matriz", l.uf);
        // The option row is stored for both books, though only the MT book checks it. The
        // numbering row is for book type 6, starting at book 1, page 1; the numbering test deletes
        // it to provoke the warnings.
        b.Sql("INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT) VALUES (1, 1, '2024-01-01', 1);"
              "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '3110');");
        // February: 1102 and, not in the register, 1949; exits of 5102.
        Total("2025-02-01", "2025-02-28", 1102, {1000, 1000, 120, 0, 0});
        // 1949 comes right after a registered CFOP, so a description or account left over from
        // 1102 would show in its line.
        Total("2025-02-01", "2025-02-28", 1949, {50, 0, 0, 0, 50});
        // The values go to operation codes 560 to 564 in order. The expected lines show 560 as the
        // book value and 562 as the tax, here 2000 and 340.
        Total("2025-02-01", "2025-02-28", 5102, {2000, 2000, 340, 0, 0});
        Quadro("2025-02-01", {{0, "DÉBITO DO IMPOSTO", -1},
                              {29705, "Outros débitos", 30},
                              {23290, "Total dos débitos", 370},
                              {23331, "Saldo devedor", 250}});
        // March has a title with no lines under it, which is the case where no closing rule is
        // expected.
        Quadro("2025-03-01", {{0, "DÉBITO DO IMPOSTO", -1}});
        b.Sql("INSERT INTO OUTRAOPERACAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
              "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 29705, '2025-02-10', 1, 10, 'Estorno A'), "
              "(1, 1, 29705, '2025-02-11', 2, 20, 'Estorno B'), (1, 1, 29700, '2025-02-11', 1, 5, 'Outro código');"
              "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
              "DATAVENCIMENTO) VALUES (1, 1, '2025-02-28', 1112, '" + l.chave + "', 250, '2025-03-10'), "
              "(1, 1, '2025-02-28', 1113, 'FI-OUTRO', 99, '2025-03-10');");
    }

    // Adds five rows for one CFOP and period, one for each operation code from 560 to 564. The
    // list must hold at least five values, because the index is not checked; a zero is stored as a
    // row like any other.
    void Total(const std::string& ini, const std::string& fim, int cfop, std::vector<double> valores) {
        for (int k = 0; k < 5; ++k)
            host.Banco().Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                             "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, :i, :f, :c, 1, :o, :v)",
                             {ini, fim, cfop, 560 + k, valores[static_cast<std::size_t>(k)]});
    }
    // One assessment line as the state's provider would give it.
    struct Q {
        int codigo;
        std::string descricao;
        double valor;  // negative: a title
    };
    // Stores the lines under the class of the tested book. The sequence restarts at 1 in each
    // call, so a second call for the same period would repeat its numbers. A negative value is
    // stored as null, while zero stays a value.
    void Quadro(const std::string& periodo, const std::vector<Q>& linhas) {
        int seq = 0;
        for (const auto& q : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                             "CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (:k, 1, 1, :p, :s, :c, :d, :v)",
                             {GetParam().classe, periodo, ++seq, q.codigo, q.descricao,
                              q.valor < 0 ? rtl::Variant() : rtl::Variant(q.valor)});
    }

    // Runs company 1 over February and March, without terms and with entries and exits joined
    // (pImprimirMovimento 2). A test passes only the parameters it changes. With estab empty both
    // establishments of the terms test are printed; "1" limits the run to the first.
    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", GetParam().uf},
                                                {"pImprimirMovimento", "2"}},
                                               extra),
                             "1", estab);
    }

    // "account|code|description|contábil|imposto" of the movement lines.
    static std::vector<std::string> Linhas(const TResultado& r) {
        // Band 9 carries the CFOP lines as well as the subtotals and totals, so the totals appear
        // here in their printed place, with *** as their code.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9)
                out.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                              b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
        return out;
    }
    // The quadros: "10:title", "11:text=value|aux", "12", "19", "20:code|date|value".
    static std::vector<std::string> Quadros(const TResultado& r) {
        // Other bands are skipped, so page headers and movement lines between two quadros do not
        // disturb the comparison.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 10) out.push_back("10:" + b->Var("pTipoResumo"));
            if (b->banda == 11) out.push_back("11:" + b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
            // The rule has no text of its own to compare; only its place in the sequence matters.
            if (b->banda == 12) out.push_back("12");
            if (b->banda == 19) out.push_back("19");
            if (b->banda == 20) out.push_back("20:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValor"));
        }
        return out;
    }
};

}  // namespace

// Limited to February. The entries add up to 1000 + 50 = 1050 and their tax to 120 + 0 = 120. Each
// side has a single group, so its subtotal equals its general total.
TEST_P(LivroICMS2, MovementByCfopWithAMissingCfopLeftBlank) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "1150|1102|Compra para comercialização|1.000,00|120,00",
                             // Not in the register: no description or account of another row.
                             "|1949||50,00|0,00",
                             "|***|Total No Estado|1.050,00|120,00",
                             "|***|Total Geral Entradas|1.050,00|120,00",
                             "3110|5102|Venda de mercadoria|2.000,00|340,00",
                             "|***|Total No Estado|2.000,00|340,00",
                             "|***|Total Geral Saídas|2.000,00|340,00",
                         }));
}

// Follows the quadros over both months. The first four entries are the title, the column heading,
// the rule under it and the line of 30.
TEST_P(LivroICMS2, QuadrosManualOperationsAndStateDebits) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> esperado = {"10:DÉBITO DO IMPOSTO", "11:Descrição=Valor|", "12", "11:Outros débitos=30,00|"};
    // Each operation is indented by eight spaces and has its value in the auxiliary column, apart
    // from the main column that holds their sum of 30.
    if (GetParam().operacoesManuais) {
        esperado.push_back("11:        Estorno A=|10,00");
        esperado.push_back("11:        Estorno B=|20,00");
    }
    // The total goes to the auxiliary column and the balance to the main one. The February debit
    // is listed again under March, because the debits are taken by the dates of the run and not by
    // those of the period.
    for (const char* s : {"11:Total dos débitos=|370,00", "11:Saldo devedor=250,00|", "12", "19", "20:1112|10/03/2025|250,00",
                          // March: a title only, without closing rule; the debits are the run's.
                          "10:DÉBITO DO IMPOSTO", "11:Descrição=Valor|", "12", "19", "20:1112|10/03/2025|250,00"})
        esperado.push_back(s);
    EXPECT_EQ(Quadros(r), esperado);
    // March has no movement: one page under the joined title, its diagonal
    // from the second row (23 bands before the caption, the first empty).
    int semMovimento = 0, antes = 0;
    // Holds the last movement title seen before the caption, which is the title of the page
    // without movement. Band 8 rows that carry a pTexto are passed over.
    std::string titulo;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 8 && b->Var("pTexto").empty()) titulo = b->Var("pTipoMovimento");
        // Counts the rows of the diagonal up to the caption. The loop stops there, so rows printed
        // below the caption do not enter the count.
        if (b->banda != 13) continue;
        if (b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") {
            ++semMovimento;
            break;
        }
        ++antes;
    }
    EXPECT_EQ(semMovimento, 1);
    EXPECT_EQ(antes, 24);
    EXPECT_EQ(titulo, "E N T R A D A S / S A Í D A S");
}

// The terms of each establishment are cut to its own activity: the first starts during February
// and the second closes during March. The second has only March assessed, yet its term still
// begins with the run in February, so the dates do not come from the assessed periods.
TEST_P(LivroICMS2, EachEstablishmentsTermsCarryItsOwnDatesAndNumberingGoesOn) {
    host.Banco().Estab(1, 2, "Filial", GetParam().uf);
    host.Banco().Sql(
        "UPDATE ESTAB SET DATAENCERATIV = '2025-03-20' WHERE CODIGOESTAB = 2;"
        "UPDATE ESTAB SET DATAINICIOATIV = '2025-02-10' WHERE CODIGOESTAB = 1;"
        "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT) VALUES (1, 2, '2024-01-01', 1);"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 2, 6, 1, 1, 0, 1);"
        "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
        "(1, 2, 1, '2025-03-01', '2025-03-31');");
    // Set again before each run that passes pAtualizarControleLivro.
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    std::vector<std::string> termos;
    // The book runs in two passes, so only the modules of the second are taken; otherwise the
    // terms traced in the first could be counted as well. Each establishment gives two equal
    // entries, one for the opening and one for the closing term.
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
        if (t->passada == 2) termos.push_back(t->Var("pCodigoEstab") + ":" + t->Var("pDataInicial") + "-" + t->Var("pDataFinal"));
    EXPECT_EQ(termos, (std::vector<std::string>{"1:10/02/2025-31/03/2025", "1:10/02/2025-31/03/2025",
                                                "2:01/02/2025-20/03/2025", "2:01/02/2025-20/03/2025"}));
    const auto paginas = nrwteste::PaginasDoLivro(r);
    ASSERT_FALSE(paginas.empty());
    // A marks the sheet of an opening term and E that of a closing one, followed by the book
    // number.
    EXPECT_EQ(paginas.front().substr(0, 2), "A1");
    EXPECT_EQ(paginas.back().substr(0, 2), "E1");

    // The numbering written back goes on in the next run.
    host.Respostas = {0};
    // Only the first establishment and without terms, so the first sheet is already an ordinary
    // page of book 1.
    auto r2 = Rodar({{"pAtualizarControleLivro", "1"}}, "1");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    const auto seguintes = nrwteste::PaginasDoLivro(r2);
    ASSERT_FALSE(seguintes.empty());
    // The book of the first establishment closed on its closing term's sheet.
    std::string encerramento;
    // The first E1 entry belongs to the first establishment, which is printed first. Dropping the
    // three characters of "E1/" leaves the page number.
    for (const auto& p : paginas)
        if (p.rfind("E1/", 0) == 0 && encerramento.empty()) encerramento = p.substr(3);
    ASSERT_FALSE(encerramento.empty());
    // If the closing term stood on "E1/8", the next run would have to begin at "1/9".
    EXPECT_EQ(seguintes.front(), "1/" + std::to_string(std::stoi(encerramento) + 1));
}

// Checks that the print model changes the module of the terms but not the movement listed.
TEST_P(LivroICMS2, PrintModelsZeroOneAndTwo) {
    // 2 has no meaning of its own: the text terms, as 0.
    for (const auto& [modelo, termo] : std::vector<std::pair<std::string, std::string>>{
             {"0", "rpOpeningClosingTerms"}, {"1", "rpOpeningClosingTermsGrafico"}, {"2", "rpOpeningClosingTerms"}}) {
        SCOPED_TRACE("ReportFor " + modelo);
        auto r = Rodar({{"ReportFor", modelo}, {"pImprimirTermos", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto modulos = r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo);
        ASSERT_FALSE(modulos.empty());
        EXPECT_EQ(modulos.front()->texto, termo);
        // Three CFOP lines, two subtotals and two general totals; March adds none, though the run
        // covers it.
        EXPECT_EQ(Linhas(r).size(), 7u);
    }
}

// The short line stays within the default limit of 60 characters and keeps one band, while the
// long one must be split. The numbers 01 and 02 in front of the texts come from the sequence of
// the rows.
TEST_P(LivroICMS2, StateQuadrosWrapTheirLongLines) {
    const std::string curta(53, 'x');  // "01 - " and 53: 58 characters
    const std::string longa = "ICMS retido por substituição tributária nas saídas destinadas a contribuintes de outros "
                              "estados com inscrição de substituto tributário";
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                     "VALOR) VALUES (1, 1, '2025-02-01', :uf, 1, :c, 10), (1, 1, '2025-02-01', :uf, 2, :l, 20)",
                     {GetParam().uf, curta, longa});
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    // Each title switches this on or off, so lines of the quadros before and after the
    // tax-substitution one are left out.
    bool quadro = false;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10) quadro = b->Var("pTipoResumo") == "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA NO ESTADO";
        if (quadro && b->banda == 11) linhas.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
    }
    // One band for the short line and at least two for the long one. The assertion also guards the
    // indexing below.
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], "01 - " + curta + "=10,00");
    // The value on the first band of a wrapped line, the rest of its text below.
    EXPECT_EQ(linhas[1].substr(0, 9), "02 - ICMS");
    EXPECT_EQ(linhas[1].substr(linhas[1].size() - 6), "=20,00");
    // An ending "=" means an empty value, so the last band of the wrapped text does not repeat the
    // 20,00.
    EXPECT_EQ(linhas.back().back(), '=');
}

// Terms are asked for, yet nothing is printed, not even an opening term, and the run still ends
// without an error.
TEST_P(LivroICMS2, AnEstablishmentWithoutAssessedPeriodsGetsOnlyAMessage) {
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS");
    auto r = Rodar({{"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_NE(r.Mensagens()[0].Texto.find("Não foi efetuada a apuração dos impostos estaduais no período (01/02/2025 a "
                                          "31/03/2025)"),
              std::string::npos);
}

// Looked at in each printed period; an establishment that prints no period
// is told only that it has none, and the default set-up is said to be added
// only where the write-back added it.
TEST_P(LivroICMS2, TheMissingNumberingIsWarnedInEachPrintedPeriod) {
    // The second establishment has no assessed period, and the numbering of both is deleted. It
    // should therefore be told only that it has no period.
    host.Banco().Estab(1, 2, "Filial", GetParam().uf);
    host.Banco().Sql("DELETE FROM CONTROLELIVRO; INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, "
                     "APURAICMSMT) VALUES (1, 2, '2024-01-01', 1)");
    host.Respostas = {0};
    auto r = Rodar({{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> avisos;
    // Reduces a message to its establishment and its text. The 16 skips "estabelecimento " to
    // reach the four-digit code, and the 2 skips the space and colon of " : " but keeps the space
    // after them, giving for example "0001 Não foi".
    for (const auto& m : r.Mensagens())
        avisos.push_back(m.Texto.substr(m.Texto.find("estabelecimento ") + 16, 4) + m.Texto.substr(m.Texto.find(" : ") + 2));
    // The first establishment is warned twice, for February and for March. The notice that the
    // default was added comes last, after the second establishment has been handled.
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "0001 Não foi encontrada a implantação da numeração das páginas para este livro.",
                          "0001 Não foi encontrada a implantação da numeração das páginas para este livro.",
                          "0002 Não foi efetuada a apuração dos impostos estaduais no período (01/02/2025 a 31/03/2025)",
                          "0001 Adicionada implantação da numeração das páginas para este livro (valores padrão)."}));
    // The returned cursor is owned here and freed by the unique_ptr. It reads the table from the
    // host's own database, to see what the run wrote back.
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select CODIGOESTAB from CONTROLELIVRO", {}, true, true, -1,
                                                             "", &host.Banco().Conexao()));
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 1);
}

// With pImprimirMovimento 1, entries and exits no longer share a title.
TEST_P(LivroICMS2, SeparateBlocksOfEntriesAndExits) {
    auto r = Rodar({{"pImprimirMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // February: each block under its own title, the exits on a new page;
    // March: a page without movement for each side.
    std::vector<std::string> titulos;
    // The page number is kept with the title, so a missing page break fails the test even when the
    // titles are right. Page 3 has no movement title, which is why the list goes from 2 to 4.
    for (const auto* b : r.Bandas())
        if (b->banda == 8) titulos.push_back(std::to_string(b->pagina) + ":" + b->Var("pTipoMovimento"));
    EXPECT_EQ(titulos, (std::vector<std::string>{"1:E N T R A D A S", "2:S A Í D A S", "4:E N T R A D A S",
                                                 "5:S A Í D A S"}));
}

// April, without movement, assessment lines or state debits, with a
// tax-substitution quadro: the closing rule of the empty debits has no page
// left to close after the page without movement, and opens no sheet that
// would hold only its page header.
TEST_P(LivroICMS2, APeriodWithoutMovementLeavesNoSheetWithItsHeaderAlone) {
    // SetUp knows nothing of April, so the period is assessed here and the only content it gets is
    // the tax-substitution row below.
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
                     "(1, 1, 1, '2025-04-01', '2025-04-30')");
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                     "VALOR) VALUES (1, 1, '2025-04-01', :uf, 1, 'ST retido', 10)",
                     {GetParam().uf});
    // Only mode 1 prints entries and exits apart, so it alone expects two pages without movement;
    // modes 2 and 0 expect one.
    for (const auto& [modo, semMovimento] : std::vector<std::pair<std::string, std::size_t>>{{"2", 1}, {"1", 2}, {"0", 1}}) {
        auto r = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "30/04/2025"}, {"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperadas(semMovimento, "sem movimento");
        // The whole list is compared, so the quadro must be on the sheet right after the pages
        // without movement, with nothing between or after them.
        esperadas.push_back("ST");
        EXPECT_EQ(nrwteste::ConteudoDasFolhas(r, {{"sem movimento", "S E M    M O V I M E N T O"}, {"ST", "01 - ST retido"}}),
                  esperadas)
            << modo;
    }
}

// Every TEST_P above runs once for each book listed here. GoogleTest uses the plugin name in the
// test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Livros, LivroICMS2,
                         ::testing::Values(Livro{"frIcmsLedgerMT", "MT", "TnFisDPGerarICMSMT", "FI-ICMSMTFIEF", true},
                                           Livro{"frIcmsLedgerMA", "MA", "TnFisDPGerarICMSMA", "FI-ICMSMAFIEF", false}),
                         [](const auto& i) { return i.param.plugin; });

// MT checks every establishment's option before printing; MA checks none.
TEST(LivroICMSMT, AnEstablishmentWithoutTheOptionStopsTheRun) {
    // An empty error means that the run must succeed.
    struct Caso {
        const char* nome;
        const char* opcoes;  // rows of OPCAOICMSMT
        std::string erro;
    };
    // The first establishment has the option in each case, so the outcome depends on the second
    // alone. A later row with 0 cancels an earlier 1, and an option that starts after the period
    // of the run does not count yet.
    const Caso casos[] = {
        {"the last without option", "(1, 1, '2024-01-01', 1)", "Estabelecimento Filial, não está configurada para apurar ICMS/MT!"},
        {"an option given up", "(1, 1, '2024-01-01', 1), (1, 2, '2024-01-01', 1), (1, 2, '2025-01-01', 0)",
         "Estabelecimento Filial, não está configurada para apurar ICMS/MT!"},
        {"an option later than the run", "(1, 1, '2024-01-01', 1), (1, 2, '2025-06-01', 1)",
         "Estabelecimento Filial, não está configurada para apurar ICMS/MT!"},
        {"both with option", "(1, 1, '2024-01-01', 1), (1, 2, '2024-01-01', 1)", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new host for each case, so that option rows of the previous one do not carry over.
        THostTeste host{"frIcmsLedgerMT"};
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        Estados(b);
        b.Estab(1, 1, "Matriz", "MT");
        b.Estab(1, 2, "Filial", "MT");
        // Only the first establishment gets an assessed period. The second must stop the run even
        // though it would have no period to print.
        b.Sql(std::string("INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT) VALUES ") + c.opcoes +
              ";INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28');");
        auto r = host.Executar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}, {"pEstado", "MT"}});
        if (c.erro.empty()) {
            EXPECT_FALSE(r.Falhou()) << r.Erro();
            continue;
        }
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        // The check comes before any printing, so even the establishment that has the option
        // leaves no band.
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// No option row is stored at all, and both establishments have an assessed period, so both must be
// printed.
TEST(LivroICMSMA, PrintsEveryEstablishmentWithoutAnOptionCheck) {
    THostTeste host{"frIcmsLedgerMA"};
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    Estados(b);
    b.Estab(1, 1, "Matriz", "MA");
    b.Estab(1, 2, "Filial", "MA");
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 2, 1, '2025-02-01', '2025-02-28');");
    auto r = host.Executar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}, {"pEstado", "MA"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Band 1 can repeat for the same establishment, so consecutive equal names are kept once. A
    // return to an earlier establishment would still show as a further entry.
    std::vector<std::string> estabs;
    for (const auto* c : r.Bandas())
        if (c->banda == 1 && (estabs.empty() || estabs.back() != c->Var("pNomeEstab"))) estabs.push_back(c->Var("pNomeEstab"));
    EXPECT_EQ(estabs, (std::vector<std::string>{"Matriz", "Filial"}));
}
