// What both registers of entries share: the book breaks, the blank back
// page, the sort orders and the composite print, run on each model.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LivroTeste.h"
#include "LancamentosEntrada.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// Runs each test once per register model, named by the test parameter. Each test has its own host,
// but several runs inside one test share its database, so rows from an earlier run stay unless the
// test removes them.
class RegistroEntradas : public ::testing::TestWithParam<const char*> {
protected:
    THostTeste host{GetParam()};
    // The two models differ in band numbers, number format and blank-page drawing, so expected
    // values branch on this.
    bool ModeloA() const { return std::string(GetParam()) == "frEntryBook"; }

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        // Person 7 is inserted before person 3, and most notes use 7. An expected order of 3
        // before 7 therefore shows real sorting, not insertion order.
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Fornecedor Sete', 2, '11.111.111/0001-11', '111.111.111.111', 'SP'), "
            "(3, 'Fornecedor Tres', 2, '22.222.222/0001-22', '222.222.222.222', 'SP');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150', 1);");
    }
    // Writes a note of 100 and its tax detail under CFOP 1102, with 18 percent on 100 giving 18.
    // The detail has tax type 1, one of the two types the issuers query asks for.
    void Nota(int chave, int pessoa, const std::string& data, int numero) {
        nrwteste::LancarNotaEntrada(host.Banco(), {chave, data, numero, 100, pessoa});
        nrwteste::LancarImpostoEntrada(host.Banco(), {chave, data, 1102, 1, 18, 100, 100, 18, 0, 0, {}});
    }
    // Sets the control row for book type 1 at book 2, page 1, which is why the expected page
    // labels start with 2/1. A null meses means that no month is set to start a new book.
    void Controle(const rtl::Variant& meses, int frenteVerso) {
        host.Banco().Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
            "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, 1, 2, 1, :m, :f, 1)",
            {meses, frenteVerso});
    }
    // The defaults cover January 2025 without terms; a test's own parameters replace those of the
    // same name, so only the differences are passed.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar(
            {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"ReportFor", "1"}, {"pImprimirTermos", "0"}},
            extra));
    }
    int Registrados() {
        // Queries through the host's own connection, so it counts the rows in the database the run
        // used.
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) N from CONTROLELIVROPERIODO", {}, true,
                                                                 true, -1, "", &host.Banco().Conexao()));
        return ds->FieldByName("N")->AsInteger();
    }
    // The band-16 lines: the diagonals of the pages without movement or blank.
    static std::vector<std::string> Diagonal(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 16) out.push_back(b->Var("pDescricao"));
        return out;
    }
    static int EmBranco(const TResultado& r) {
        const auto l = Diagonal(r);
        // Counts only the caption line. A blank page also yields many rows of asterisks on the
        // same band, but one caption, so the result is a number of pages.
        return int(std::count_if(l.begin(), l.end(), [](const std::string& t) {
            return t.find("E M     B R A N C O") != std::string::npos;
        }));
    }
    static std::vector<std::string> Notas(const TResultado& r) {
        std::vector<std::string> out;
        // Band 9 is the document line, so this gives the note numbers in printed order.
        for (const auto* b : r.Bandas())
            if (b->banda == 9) out.push_back(b->Var("pNumeroNF"));
        return out;
    }
};

}  // namespace

TEST_P(RegistroEntradas, MonthListedInTheControlStartsANewBook) {
    Nota(10, 7, "2025-06-10", 500);
    Nota(11, 7, "2025-07-10", 501);
    Controle(rtl::Variant("1;7"), 0);
    auto r = Rodar({{"pDataInicial", "01/06/2025"}, {"pDataFinal", "31/07/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // July is in the list "1;7", so it opens book 3; January is in the list too but outside the
    // range. The labels with A and E are the terms, and both carry the number after the book's
    // last page: one page, 2/1, gives A2/2 and E2/2.
    EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"A2/2", "2/1", "E2/2", "A3/2", "3/1", "E3/2"}));
}

TEST_P(RegistroEntradas, SheetLimitInsideTheRunClosesAndOpensAtOnce) {
    Nota(10, 7, "2025-01-10", 500);
    Nota(11, 7, "2025-02-10", 501);
    Nota(12, 7, "2025-03-10", 502);
    Controle(rtl::Variant(), 0);
    // With a limit of 2 sheets and one page per month, January and February fill book 2, and March
    // has to open book 3 at page 1.
    host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'FOLHAS', '2')");
    auto r = Rodar({{"pDataFinal", "31/03/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(nrwteste::PaginasDoLivro(r),
              (std::vector<std::string>{"A2/3", "2/1", "2/2", "E2/3", "A3/2", "3/1", "E3/2"}));
}

TEST_P(RegistroEntradas, FrontAndBackAddsTheBlankBackPage) {
    Nota(10, 7, "2025-01-10", 500);
    Controle(rtl::Variant(), 1);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // A: 24 rows of step 3, the caption, 24 rows of step 3 past it; P1: 15 rows
    // of step 6, the caption, 18 rows of step 4 past it.
    const std::string legenda = ModeloA() ? "            E M     B R A N C O            "
                                          : "           E M     B R A N C O             ";
    // The expected diagonal is built by formula: model A has 24 + 1 + 24 = 49 rows, the other 15 +
    // 1 + 18 = 34. In model A the indents before the caption run from 3 to 72 spaces, in the other
    // from 6 to 90.
    const int linhas = ModeloA() ? 24 : 15, passo = ModeloA() ? 3 : 6;
    const int depois = ModeloA() ? 24 : 18, passoDepois = ModeloA() ? 3 : 4, recuo = ModeloA() ? 15 : 10;
    std::vector<std::string> esperado;
    for (int i = 1; i <= linhas; ++i) esperado.push_back(std::string(i * passo, ' ') + "**");
    esperado.push_back(legenda);
    for (int j = 1; j <= depois; ++j)
        esperado.push_back(std::string((j + int(legenda.size()) + recuo) * passoDepois, ' ') + "**");
    EXPECT_EQ(Diagonal(r), esperado);
    // and nothing of it without front-and-back printing
    host.Banco().Sql("UPDATE CONTROLELIVRO SET FRENTEVERSO = 0");
    auto simples = Rodar();
    ASSERT_FALSE(simples.Falhou()) << simples.Erro();
    EXPECT_TRUE(Diagonal(simples).empty());
}

// With terms, an odd page count after a period gets the blank page unless a
// new book follows; the last period's still gets one.
TEST_P(RegistroEntradas, NoBlankPageBeforeANewBook) {
    Nota(10, 7, "2025-01-10", 500);
    Nota(11, 7, "2025-02-10", 501);
    struct Caso {
        const char* meses;
        std::vector<std::string> paginas;  // the blank pages are 2/2 and 2/4, then 3/2
        int emBranco;
    };
    const Caso casos[] = {
        {"", {"A2/5", "2/1", "2/2", "2/3", "2/4", "E2/5"}, 2},
        {"2", {"A2/2", "2/1", "E2/2", "A3/3", "3/1", "3/2", "E3/3"}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meses);
        // The control row of the previous case has to go first, since Controle inserts a new one
        // each time.
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        // An empty text is turned into a null value, so the first case stores no month list at
        // all.
        Controle(*c.meses ? rtl::Variant(c.meses) : rtl::Variant(), 1);
        auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pImprimirTermos", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(nrwteste::PaginasDoLivro(r), c.paginas);
        EXPECT_EQ(EmBranco(r), c.emBranco);
    }
}

TEST_P(RegistroEntradas, SortByPersonOrByPostingKey) {
    // Both notes have the same date, so only the second sort field decides. The lower key belongs
    // to the higher person code, which makes the two orders opposite. An empty pOrdenar is
    // expected to act like 1.
    Nota(20, 7, "2025-01-10", 600);
    Nota(21, 3, "2025-01-10", 601);
    struct Caso {
        const char* ordem;
        std::vector<std::string> notas;
    };
    const std::string n600 = ModeloA() ? "600" : "000000600", n601 = ModeloA() ? "601" : "000000601";
    // P1 prints its documents by person whatever the option.
    const std::vector<std::string> porChave = ModeloA() ? std::vector<std::string>{n600, n601}
                                                        : std::vector<std::string>{n601, n600};
    for (const Caso& c : {Caso{"1", {n601, n600}}, Caso{"2", porChave}, Caso{"", {n601, n600}}}) {
        SCOPED_TRACE(c.ordem);
        auto r = Rodar({{"pOrdenar", c.ordem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Notas(r), c.notas);
    }
}

TEST_P(RegistroEntradas, CompositePrintChecksNothingAndWritesNothingBack) {
    Nota(10, 7, "2025-01-10", 500);
    // The control row is for type 2 at book 4. The label 4/1 can then only come from the type
    // passed in pTipoLivro, not from the register's own type 1.
    host.Banco().Sql(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 2, 4, 1, 0, 1)");
    struct Caso {
        const char* inicial;
        std::vector<std::string> paginas;
    };
    // The start after the end is not checked inside another book: no period, no page.
    for (const Caso& c : {Caso{"01/01/2025", {"4/1"}}, Caso{"01/02/2025", {}}}) {
        SCOPED_TRACE(c.inicial);
        // An answer is queued so that an unexpected question would not stop the run; the test then
        // checks that none was asked.
        host.Respostas = {0};
        auto r = Rodar({{"pRelatorioComposto", "1"}, {"pTipoLivro", "2"}, {"pAtualizarControleLivro", "1"},
                        {"pDataInicial", c.inicial}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Perguntas().empty());
        EXPECT_EQ(nrwteste::PaginasDoLivro(r), c.paginas);  // numbered in the book of type 2
        // Nothing is recorded even though pAtualizarControleLivro is 1: inside a composite print
        // that request is ignored.
        EXPECT_EQ(Registrados(), 0);
        // The composite flag is expected back at 0 after the run, while the caller's book type
        // stays and the title is left empty.
        EXPECT_EQ(r.Rep().GetParams()->GetValues("pRelatorioComposto"), "0");
        EXPECT_EQ(r.Rep().GetParams()->GetValues("pTipoLivro"), "2");
        EXPECT_EQ(r.Rep().GetParams()->GetValues("pTitulo"), "");
    }
}

// P1-A numbers the pages of its undrawn first pass without writing them.
TEST_P(RegistroEntradas, TheUndrawnFirstPass) {
    Nota(10, 7, "2025-01-10", 500);
    Controle(rtl::Variant(), 0);
    auto r = Rodar({{"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    std::vector<std::string> cabecalhos;
    // The terms are filtered out, leaving the labels of the ordinary pages of pass 1. Model A
    // shows "-" there instead of a number, yet the second pass must be the same in both models.
    for (const auto& p : nrwteste::PaginasDoLivro(r, 1))
        if (p[0] != 'A' && p[0] != 'E') cabecalhos.push_back(p);
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{ModeloA() ? "-" : "2/1"}));
    EXPECT_EQ(nrwteste::PaginasDoLivro(r, 2), (std::vector<std::string>{"A2/2", "2/1", "E2/2"}));
}

namespace {
// The bands of a list in a print model of the register.
struct TBandasLista {
    int cabecalho, linha, fechamento;
};
// Whether one of the band's objects shows the text.
bool Mostra(const TnrwTraceItem* b, const std::string& texto) {
    // Compares with the whole text of an object, not a part of it. The list tests need this
    // because a band number alone does not tell which heading was printed.
    return std::any_of(b->textos.begin(), b->textos.end(), [&](const auto& t) { return t.second == texto; });
}
}  // namespace

TEST_P(RegistroEntradas, TheIssuersListInEachModel) {
    Nota(10, 7, "2025-01-10", 500);
    Nota(11, 3, "2025-01-12", 501);
    struct Caso {
        const char* modelo;
        TBandasLista a, p1;  // column heading, issuer, closing band
    };
    // Band numbers depend on both the register model and ReportFor, so each case holds a set for
    // either register. Number 17, for instance, is a heading in one set and the closing band in
    // another.
    const Caso casos[] = {{"1", {25, 26, 27}, {17, 18, 26}}, {"0", {17, 18, 15}, {18, 21, 17}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const TBandasLista& b = ModeloA() ? c.a : c.p1;
        auto r = Rodar({{"ReportFor", c.modelo}, {"pListarEmitentes", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> l;
        int cabecalhos = 0;
        for (const auto* x : r.Bandas()) {
            if (x->banda == b.cabecalho && Mostra(x, "Emitente")) ++cabecalhos;
            if (x->banda == b.linha) l.push_back(x->Var("pCodigo") + "|" + x->Var("pEmitente") + "|" + x->Var("pUF"));
        }
        EXPECT_EQ(cabecalhos, 1);
        // The notes were posted for person 7 first, yet the list runs by person code.
        EXPECT_EQ(l, (std::vector<std::string>{"3|Fornecedor Tres|SP", "7|Fornecedor Sete|SP"}));
        // The closing band has to be the last one of the whole run, which shows that the list
        // comes after everything else.
        EXPECT_EQ(r.NumerosDasBandas().back(), b.fechamento);
    }
}

// Every period of an establishment of GO lists its other operations, on a
// page of their own with the list's header on each page.
TEST_P(RegistroEntradas, OtherOperationsOfGoInEachModel) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('GO', 'Goiás', 52)");
    // The fixture's establishment is in SP; without this change the list would not be printed at
    // all.
    b.Sql("UPDATE ESTAB SET SIGLAESTADO = 'GO'");
    // The row under 39802 must not appear, as the list takes 39801 only. The March row falls in a
    // month without notes, which shows that the list does not depend on documents.
    b.Sql("INSERT INTO OUTRAOPERACAOICMSGO (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 39801, '2025-01-12', 1, 150, 'Estorno de crédito'), "
          "(1, 1, 39801, '2025-03-20', 1, 50, 'Sem movimento no mês'), (1, 1, 39802, '2025-01-13', 1, 9, 'Outro código')");
    Nota(10, 7, "2025-01-10", 500);
    // The list's header after each page header, its heading, its line band.
    struct TBandasGO {
        int cabecalho, titulo, linha;
    };
    struct Caso {
        const char* modelo;
        TBandasGO a, p1;
    };
    const Caso casos[] = {{"1", {31, 29, 30}, {29, 27, 28}}, {"0", {25, 23, 24}, {15, 23, 24}}};
    const std::string titulo = ModeloA() ? "Outras operações - GO" : "Outras operações";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const TBandasGO& bandas = ModeloA() ? c.a : c.p1;
        auto r = Rodar({{"ReportFor", c.modelo}, {"pDataFinal", "31/03/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> l;
        int cabecalhos = 0, colunas = 0;
        for (const auto* x : r.Bandas()) {
            if (x->banda == bandas.cabecalho && Mostra(x, titulo)) ++cabecalhos;
            if (x->banda == bandas.titulo && Mostra(x, "Observação")) ++colunas;
            if (x->banda == bandas.linha) l.push_back(x->Var("pData") + "|" + x->Var("pNumeroCheque") + "|" + x->Var("pValor"));
        }
        // Each listed period has its own total: January 150 and March 50, not 200 at the end. The
        // observation column of a total line is empty.
        EXPECT_EQ(l, (std::vector<std::string>{"12/01/2025|Estorno de crédito|150,00", "Total ||150,00",
                                               "20/03/2025|Sem movimento no mês|50,00", "Total ||50,00"}));
        EXPECT_EQ(cabecalhos, 2);  // January and March; February has none
        EXPECT_EQ(colunas, 2);
    }
}

// The parameter doubles as the test name suffix, so a model added here needs a unique name of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Modelos, RegistroEntradas, ::testing::Values("frEntryBook", "frEntryBookModelP1"),
                         [](const auto& i) { return std::string(i.param); });
