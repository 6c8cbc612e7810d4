// The book-numbering and terms protocol, on a small book whose pages hold
// ten lines; each month prints as many lines as pLinhas says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"
#include "TnLivro.h"

using nrwteste::PaginasDoLivro;
using nrwteste::THostTeste;

namespace {

class Livro : public ::testing::Test {
protected:
    THostTeste host{"frLivroTeste"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'FOLHAS', '3')");
    }
    void Controle(const std::string& meses = "", int frenteVerso = 0, int todas = 1) {
        host.Banco().Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
            "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, 1, 1, 1, :m, :f, :t)",
            {meses.empty() ? rtl::Variant() : rtl::Variant(meses), frenteVerso, todas});
    }
    nrwteste::TResultado Rodar(const std::string& linhas, const std::string& fim, bool termos,
                               std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> p = {
            {"pDataInicial", "01/01/2025"}, {"pDataFinal", fim}, {"pLinhas", linhas},
            {"pImprimirTermos", termos ? "1" : "0"}};
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p);
    }
    int Registrados() {
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) N from CONTROLELIVROPERIODO", {}, true,
                                                                 true, -1, "", &host.Banco().Conexao()));
        return ds->FieldByName("N")->AsInteger();
    }
};

// The texts of one label in a band of the book's own (not the terms'), in a pass (0: the last).
std::vector<std::string> TextosDaBanda(const nrwteste::TResultado& r, int banda, const std::string& objeto, int passada = 0) {
    std::vector<std::string> out;
    for (const auto* b : r.Trace().Bandas(passada))
        if (b->banda == banda && b->texto.empty()) out.push_back(b->Texto(objeto));
    return out;
}

}  // namespace

TEST_F(Livro, WithoutTermsOnePassAndNumbersOnEveryPage) {
    Controle();
    auto r = Rodar("12;3", "28/02/2025", false);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Trace().UltimaPassada(), 1);
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"1/1", "1/2", "1/3"}));
    EXPECT_EQ(r.Bandas()[0]->Texto("etiNumFolha"), "Folha: 0001");
    EXPECT_EQ(r.Rep().LabelByName("etiDuasPassagens")->Caption(), "");
}

TEST_F(Livro, SheetLimitClosesTheBookAndSecondPassOpensWithTheCounts) {
    Controle();
    auto r = Rodar("25;12", "28/02/2025", true);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    // First pass: opening terms without counts; each closing term records the
    // last sheet + 1.
    EXPECT_EQ(PaginasDoLivro(r, 1), (std::vector<std::string>{"A0/0", "1/1", "1/2", "1/3", "E1/4", "A0/0", "2/1", "2/2", "E2/3"}));
    EXPECT_EQ(PaginasDoLivro(r, 2), (std::vector<std::string>{"A1/4", "1/1", "1/2", "1/3", "E1/4", "A2/3", "2/1", "2/2", "E2/3"}));
    EXPECT_EQ(r.Trace().Paginas(1), r.Trace().Paginas(2));
}

TEST_F(Livro, WriteBackOnceAfterThePassThatPrintedAndAskedOnce) {
    host.Respostas = {0};  // "Sim"
    auto r = Rodar("3;3", "28/02/2025", true, {{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Perguntas(), (std::vector<std::string>{
                                 "Deseja realmente atualizar a numeração dos livros e páginas no controle dos livros?"}));
    EXPECT_EQ(Registrados(), 2);  // one row a period, written once
    // Numbering not set up: the warnings, and the default set-up added.
    ASSERT_EQ(r.Mensagens().size(), 2u);
    EXPECT_EQ(r.Mensagens()[0].Texto,
              "Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : Não foi encontrada a implantação da numeração "
              "das páginas para este livro.");
    EXPECT_NE(r.Mensagens()[1].Texto.find("Adicionada implantação"), std::string::npos);
    // The next print continues the numbering after the closing term's sheet
    // (E1/3, the last of the book: the next book); without terms it goes on
    // from its own last page.
    host.Respostas = {0};
    auto s = Rodar("3", "31/01/2025", false, {{"pAtualizarControleLivro", "1"}});
    EXPECT_EQ(PaginasDoLivro(s), (std::vector<std::string>{"2/1"}));
    host.Respostas = {0};
    auto t = Rodar("3", "31/01/2025", false, {{"pAtualizarControleLivro", "1"}});
    EXPECT_EQ(PaginasDoLivro(t), (std::vector<std::string>{"2/2"}));
    EXPECT_TRUE(s.Mensagens().empty());
}

TEST_F(Livro, RefusedOrFailedRunWritesNothing) {
    host.Respostas = {1};  // "Não"
    auto r = Rodar("3;3", "28/02/2025", true, {{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Perguntas().size(), 1u);  // not asked again in the second pass
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "A impressão foi cancelada pelo usuário.");
    EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
    EXPECT_EQ(Registrados(), 0);

    host.Respostas = {0};
    auto f = Rodar("3;-1", "28/02/2025", false, {{"pAtualizarControleLivro", "1"}});
    EXPECT_TRUE(f.Falhou());
    EXPECT_EQ(f.Erro(), "Falha na impressão do período 28/02/2025");
    EXPECT_EQ(Registrados(), 0);
    EXPECT_EQ(f.Rep().AfterPage.Data(), nullptr);  // the events are unhooked after a failure too

    host.Cloud = true;  // no one is asked in the cloud
    auto c = Rodar("3", "31/01/2025", false, {{"pAtualizarControleLivro", "1"}});
    EXPECT_TRUE(c.Perguntas().empty());
    EXPECT_EQ(Registrados(), 1);
}

TEST_F(Livro, DatesInTheWrongOrderStopTheRun) {
    auto r = Rodar("3", "01/12/2024", false);
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser menor que a data final!");
}

TEST_F(Livro, ListedMonthsStartANewBook) {
    Controle("1;7");
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    struct Caso {
        const char* quebra;  // the book's month test
        std::vector<std::string> paginas;
    };
    const std::vector<std::string> semQuebra = {"A1/8", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "1/7", "E1/8"};
    const std::vector<std::string> comQuebra = {"A1/7", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6", "E1/7", "A2/2", "2/1", "E2/2"};
    const Caso casos[] = {{"0", semQuebra}, {"1", comQuebra}, {"2", comQuebra}, {"4", comQuebra}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quebra);
        auto r = Rodar("1;1;1;1;1;1;1", "31/07/2025", true, {{"pQuebraMes", c.quebra}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PaginasDoLivro(r), c.paginas);
    }
    // A period that ends mid-month is not a month's end.
    auto meio = Rodar("1;1;1;1;1;1;1", "15/07/2025", true, {{"pQuebraMes", "1"}});
    EXPECT_EQ(PaginasDoLivro(meio), semQuebra);
}

TEST_F(Livro, FrontAndBackAndFrontsOnly) {
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    Controle("", 1, 1);
    // January ends on a front page: its back stays blank.
    auto r = Rodar("1;12", "28/02/2025", false);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"1/1", "1/2", "1/3", "1/4"}));
    std::string legenda;
    for (const auto* b : r.Bandas())
        if (b->banda == 12 && b->Texto("etiTexto").find("B R A N C O") != std::string::npos) legenda = b->Texto("etiTexto");
    EXPECT_EQ(legenda, "            E M     B R A N C O            ");
    EXPECT_EQ(r.Bandas()[4]->pagina, 2);  // on the second page
    // An even page count needs no blank page.
    auto par = Rodar("12", "31/01/2025", false);
    EXPECT_EQ(PaginasDoLivro(par), (std::vector<std::string>{"1/1", "1/2"}));

    host.Banco().Sql("UPDATE CONTROLELIVRO SET FRENTEVERSO = 0, TIPOIMPNUMERACAO = 0");
    auto frentes = Rodar("25;12", "28/02/2025", false);
    EXPECT_EQ(PaginasDoLivro(frentes), (std::vector<std::string>{"1/1", "-", "1/2", "1/3", "-"}));
}

TEST_F(Livro, PeriodWithoutMovement) {
    auto r = Rodar("0", "31/01/2025", false);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> textos;
    for (const auto* b : r.Bandas())
        if (b->banda == 12) textos.push_back(b->Texto("etiTexto"));
    ASSERT_EQ(textos.size(), 49u);
    EXPECT_EQ(textos[0], "   **");
    EXPECT_EQ(textos[24], "P E R Í O D O    S E M    M O V I M E N T O");
    EXPECT_EQ(textos[25], std::string(3 * (1 + 43 + 15), ' ') + "**");
    EXPECT_EQ(r.Rep().LabelByName("etiTexto")->Alignment, 0);  // restored
}

// A book that ends on a front page gets its blank back page and then its
// closing term, on the next sheet; the count and the write-back include it.
TEST_F(Livro, FrontAndBackBookEndingOnAFrontPageStillCloses) {
    struct Caso {
        const char* nome;
        int todas;        // every page numbered
        const char* limite;
        const char* linhas;
        std::vector<std::string> paginas;
        const char* proxima;  // where the next print starts
    };
    const Caso casos[] = {
        {"every page numbered", 1, "50", "1", {"A1/3", "1/1", "1/2", "E1/3"}, "1/4"},
        {"fronts only", 0, "50", "1", {"A1/2", "1/1", "-", "E1/2"}, "1/3"},
        {"sheet limit on a front page", 0, "1", "1;1", {"A1/2", "1/1", "-", "E1/2", "A2/2", "2/1", "-", "E2/2"}, "3/1"},
        // Every page taking a sheet, a full book has none left for the back.
        {"every page numbered, sheet limit on a front page", 1, "3", "1;1;1",
         {"A1/4", "1/1", "1/2", "1/3", "E1/4", "A2/3", "2/1", "2/2", "E2/3"}, "3/1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM CONTROLELIVRO; DELETE FROM CONTROLELIVROPERIODO");
        host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = :l", {c.limite});
        Controle("", 1, c.todas);
        host.Respostas = {0};
        const std::string fim = std::string(c.linhas) == "1" ? "31/01/2025" : std::string(c.linhas) == "1;1" ? "28/02/2025" : "31/03/2025";
        auto r = Rodar(c.linhas, fim, true, {{"pAtualizarControleLivro", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PaginasDoLivro(r), c.paginas);
        EXPECT_EQ(PaginasDoLivro(r, 1).size(), c.paginas.size());
        // The blank back page comes before the closing term.
        std::vector<int> bandas = r.NumerosDasBandas();
        EXPECT_NE(std::find(bandas.begin(), bandas.end(), 12), bandas.end());
        host.Respostas = {0};
        auto s = Rodar("1", "31/01/2025", false, {{"pAtualizarControleLivro", "1"}});
        ASSERT_FALSE(PaginasDoLivro(s).empty());
        EXPECT_EQ(PaginasDoLivro(s)[0], c.proxima);
    }
}

// A book printed inside another asks nothing, checks no date and records
// nothing; a list after the last period prints before the closing term,
// which then counts its pages.
TEST_F(Livro, InsideAnotherBookAndAListAfterTheLastPeriod) {
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    host.Respostas = {0};
    auto composto = Rodar("3", "01/12/2024", false, {{"pAtualizarControleLivro", "1"}, {"pComposto", "1"}});
    ASSERT_FALSE(composto.Falhou()) << composto.Erro();
    EXPECT_TRUE(composto.Perguntas().empty());
    EXPECT_EQ(Registrados(), 0);

    auto r = Rodar("3", "31/01/2025", true, {{"pEmitentes", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // 3 lines, then the 12 of the list: two pages, the closing term on the third sheet.
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3"}));
    std::vector<std::string> ordem;
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != r.Trace().UltimaPassada()) continue;
        if (i.tipo == TnrwTraceItem::Tipo::Modulo) ordem.push_back(i.Var("pTermo") == "1" ? "abertura" : "encerramento");
        if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 8 && i.Texto("etiLinha").rfind("emitente", 0) == 0)
            if (ordem.empty() || ordem.back() != "lista") ordem.push_back("lista");
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"abertura", "lista", "encerramento"}));
}

// A period that lies wholly outside the establishment's activity prints
// nothing (no page of an inverted range); the one the activity starts or
// ends in prints its own days; the book still closes after its last printed
// period.
TEST_F(Livro, PeriodsOutsideTheActivityPrintNothing) {
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    Controle();
    struct Caso {
        const char* inicio;
        const char* fim;
        std::vector<std::string> linhas;  // the first line of each page
    };
    const Caso casos[] = {
        {nullptr, "2025-02-15", {"31/01/2025 linha 1", "15/02/2025 linha 1"}},
        {"2025-02-15", nullptr, {"28/02/2025 linha 1", "31/03/2025 linha 1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicio ? c.inicio : c.fim);
        host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = :i, DATAENCERATIV = :f",
                         {c.inicio ? rtl::Variant(c.inicio) : rtl::Variant(), c.fim ? rtl::Variant(c.fim) : rtl::Variant()});
        auto r = Rodar("3;3;3", "31/03/2025", true);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        int pagina = 0;
        for (const auto* b : r.Bandas())
            if (b->banda == 8 && b->pagina != pagina) {
                pagina = b->pagina;
                linhas.push_back(b->Texto("etiLinha"));
            }
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3"}));
    }
}

// A book that fills up on the establishment's last page, ended inside the
// period, closes once: no book is opened after it that would hold no sheet.
// A book closed inside the run is recorded up to the sheet its closing term
// carries.
TEST_F(Livro, ABookFullOnTheLastPageClosesOnceAndEachBookIsRecordedToItsTerm) {
    Controle("2");
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '2'");
    auto r = Rodar("3;3", "28/02/2025", true, {{"pFimDePagina", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3"}));
    EXPECT_EQ(PaginasDoLivro(r, 1), (std::vector<std::string>{"A0/0", "1/1", "1/2", "E1/3", "A0/0"}));

    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    host.Respostas = {0};
    auto m = Rodar("3;3", "28/02/2025", true, {{"pQuebraMes", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(m.Falhou()) << m.Erro();
    EXPECT_EQ(PaginasDoLivro(m), (std::vector<std::string>{"A1/2", "1/1", "E1/2", "A2/2", "2/1", "E2/2"}));
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO order by DATAPERIODO",
        {}, true, true, -1, "", &host.Banco().Conexao()));
    std::vector<std::string> gravado;
    for (ds->First(); !ds->Eof(); ds->Next())
        gravado.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "-" + ds->Fields(2)->AsString() + "/" +
                          ds->Fields(3)->AsString());
    EXPECT_EQ(gravado, (std::vector<std::string>{"1/1-1/2", "2/1-2/2"}));
}

// A book whose periods write their dates into the variables named as the
// range's parameters: the second pass prints, terms and records the range
// the first pass read.
TEST_F(Livro, SecondPassKeepsTheFirstPassRange) {
    Controle();
    host.Respostas = {0};
    auto r = Rodar("12;12;12", "31/03/2025", true, {{"pEscreverDatas", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    EXPECT_EQ(PaginasDoLivro(r, 1), (std::vector<std::string>{"A0/0", "1/1", "1/2", "1/3", "E1/4", "A0/0", "2/1", "2/2", "2/3", "E2/4"}));
    EXPECT_EQ(PaginasDoLivro(r, 2), (std::vector<std::string>{"A1/4", "1/1", "1/2", "1/3", "E1/4", "A2/4", "2/1", "2/2", "2/3", "E2/4"}));
    std::vector<std::string> termos, primeiras;
    int linhas = 0;
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != 2) continue;
        if (i.tipo == TnrwTraceItem::Tipo::Modulo) termos.push_back(i.Var("pDataInicial") + "-" + i.Var("pDataFinal"));
        if (i.tipo == TnrwTraceItem::Tipo::Banda && i.banda == 8) {
            if (linhas++ % 12 == 0) primeiras.push_back(i.Texto("etiLinha"));
        }
    }
    EXPECT_EQ(termos, std::vector<std::string>(4, "01/01/2025-31/03/2025"));
    EXPECT_EQ(primeiras, (std::vector<std::string>{"31/01/2025 linha 1", "28/02/2025 linha 1", "31/03/2025 linha 1"}));
    EXPECT_EQ(linhas, 36);
    EXPECT_EQ(Registrados(), 3);  // one row a period
}

// The terms get the accountant's code unless the book's profile keeps it
// out; its definition then needs no such parameter.
TEST_F(Livro, TermsWithoutTheAccountantsCodeWhenTheBookSaysSo) {
    for (const bool sem : {false, true}) {
        SCOPED_TRACE(sem);
        auto r = Rodar("1", "31/01/2025", true, {{"pSemCodigoCont", sem ? "1" : "0"}, {"pAssinCont", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto termos = r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo);
        ASSERT_EQ(termos.size(), 2u);
        for (const auto* t : termos) {
            const bool temCodigo = std::any_of(t->variaveis.begin(), t->variaveis.end(),
                                               [](const auto& v) { return v.first == "pCodigoCont"; });
            EXPECT_EQ(temCodigo, !sem);
            EXPECT_EQ(t->Var("pAssinCont"), "1");
        }

        TnrwReport rep(host.Plugin().Definicao());
        rep.GetParams()->SetValues("pSemCodigoCont", sem ? "1" : "0");
        std::unique_ptr<TnrwBaseDll> livro(host.Plugin().ClassDll()->Create(&rep));
        const auto parametros = livro->NomesDaDefinicao().Parametros;
        EXPECT_EQ(std::count(parametros.begin(), parametros.end(), "pCodigoCont"), sem ? 0 : 1);
        EXPECT_EQ(std::count(parametros.begin(), parametros.end(), "pAssinCont"), 1);
    }
}

// A book that asks it writes the diagonal's and the legend's texts only in
// the drawn pass; the measuring pass prints the same bands, blank. By
// default both passes write them.
TEST_F(Livro, DiagonalTextsOnlyInTheDrawnPassWhenTheBookSaysSo) {
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    struct Caso {
        const char* nome;
        const char* linhas;  // "0": the page without movement; "1" front and back: the blank back page
        int frenteVerso;
        const char* legenda;
    };
    const Caso casos[] = {
        {"page without movement", "0", 0, "P E R Í O D O    S E M    M O V I M E N T O"},
        {"blank back page", "1", 1, "            E M     B R A N C O            "},
    };
    for (const auto& c : casos)
        for (const bool soAoDesenhar : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (soAoDesenhar ? ", only when drawing" : ", both passes"));
            host.Banco().Sql("DELETE FROM CONTROLELIVRO");
            Controle("", c.frenteVerso, 1);
            auto r = Rodar(c.linhas, "31/01/2025", true, {{"pDiagonalAoDesenhar", soAoDesenhar ? "1" : "0"}});
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            ASSERT_EQ(r.Trace().UltimaPassada(), 2);
            const auto primeira = TextosDaBanda(r, 12, "etiTexto", 1), segunda = TextosDaBanda(r, 12, "etiTexto", 2);
            ASSERT_EQ(segunda.size(), 49u);
            EXPECT_EQ(segunda[0], "   **");
            EXPECT_EQ(segunda[24], c.legenda);
            EXPECT_EQ(primeira.size(), segunda.size());
            EXPECT_EQ(primeira, soAoDesenhar ? std::vector<std::string>(49, "") : segunda);
            EXPECT_EQ(r.Trace().Paginas(1), r.Trace().Paginas(2));
            EXPECT_EQ(r.Rep().LabelByName("etiTexto")->Alignment, 0);
            EXPECT_EQ(r.Rep().LabelByName("etiTexto")->Font.Size, 8);
        }
}

// The terms print the title the book sends, in place of its type's; a book
// that sends none keeps its type's.
TEST_F(Livro, TermsPrintTheTitleTheBookSends) {
    struct Caso {
        const char* enviado;
        const char* titulo;
    };
    const Caso casos[] = {
        {"", "R E G I S T R O   D E   E N T R A D A S"},
        {"Registro Duplictas a Pagar", "R E G I S T R O   D U P L I C T A S   A   P A G A R"},
    };
    for (const auto& c : casos)
        for (const char* modelo : {"0", "1"}) {
            SCOPED_TRACE(std::string(c.enviado) + " / ReportFor " + modelo);
            auto r = Rodar("1", "31/01/2025", true, {{"pTituloDoLivro", c.enviado}, {"ReportFor", modelo}});
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            std::vector<std::string> titulos;
            for (const auto* b : r.Bandas())
                if (!b->texto.empty()) titulos.push_back(b->Texto("etiTitulo"));
            EXPECT_EQ(titulos, std::vector<std::string>(2, c.titulo));
            for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo)) {
                EXPECT_EQ(t->Var("pTipoLivro"), "1");
                EXPECT_EQ(t->Var("pTituloLivro"), c.enviado);
            }
        }
}

// Values as the books' columns show them: thousands separators up to
// 99.999.999,99, none above; a zero as "0,00" only when asked; nothing in
// the measuring pass.
TEST_F(Livro, ValuesAsTheBooksColumnsShowThem) {
    struct Caso {
        const char* mostrarZero;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"0", {"123456789,50", "99.999.999,00", "1.234,50", "-1.234,50", ""}},
        {"1", {"123456789,50", "99.999.999,00", "1.234,50", "-1.234,50", "0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mostrarZero);
        auto r = Rodar("1", "31/01/2025", true,
                       {{"pValores", "12345678950;9999999900;123450;-123450;0"}, {"pMostrarZero", c.mostrarZero}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(TextosDaBanda(r, 8, "etiLinha", 2), c.linhas);
        EXPECT_EQ(TextosDaBanda(r, 8, "etiLinha", 1), std::vector<std::string>(5, ""));
    }
}

// The page header's establishment: its name from the column the book names
// (NomeEstab by default), the registration of the cursor's kind, a kind the
// book does not know taking the book's own.
TEST_F(Livro, EstablishmentHeaderFromTheNamedColumnAndTheCursorsKind) {
    struct Caso {
        int tipoInscr;
        const char* outro;
        const char* inscricao;
        const char* coluna;
        const char* nome;
        const char* formatada;
    };
    const Caso casos[] = {
        {1, "1", "12345678909", "NomeEstab", "Matriz", "123.456.789-09"},
        {2, "0", "12345678000190", "NomeEmpresa", "Empresa Um", "12.345.678/0001-90"},
        {3, "1", "123456789012", "NomeEmpresa", "Empresa Um", "12.345.67890/12"},
        {4, "1", "12345678000190", "NomeEstab", "Matriz", "12.345.678/0001-90"},
        {0, "0", "12345678909", "NomeEstab", "Matriz", "123.456.789-09"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoInscr);
        host.Banco().Sql("UPDATE ESTAB SET TIPOINSCR = :t, INSCRFEDERAL = :i, INSCRESTAD = ' 123.456 '",
                         {c.tipoInscr, c.inscricao});
        auto r = Rodar("1", "31/01/2025", false, {{"pNomeColuna", c.coluna}, {"pOutroTipo", c.outro}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TnpqPowerParam* p = r.Rep().GetParams();
        EXPECT_EQ(p->GetValues("pNomeEstab"), c.nome);
        EXPECT_EQ(p->GetValues("pInscrFed"), c.formatada);
        EXPECT_EQ(p->GetValues("pInscrEstad"), "Inscrição Estadual: 123.456");
    }
}

// Start only: every period's start is cut to the cursor column the book
// names, the periods that end before it are left out and the end is never
// cut; without a date nothing is cut.
TEST_F(Livro, StartOnlyActivityCutAtTheColumnTheBookNames) {
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    Controle();
    struct Caso {
        const char* nome;
        const char* coluna;
        const char* historico;
        const char* inicio;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"latest history date", "DataHistorico", "2025-02-15", "2024-06-01",
         {"15/02/2025 a 28/02/2025 linha 1", "01/03/2025 a 31/03/2025 linha 1"}},
        {"activity start", "DataInicioAtiv", nullptr, "2025-02-15",
         {"15/02/2025 a 28/02/2025 linha 1", "01/03/2025 a 31/03/2025 linha 1"}},
        {"no history", "DataHistorico", nullptr, "2025-02-15",
         {"01/01/2025 a 31/01/2025 linha 1", "01/02/2025 a 28/02/2025 linha 1", "01/03/2025 a 31/03/2025 linha 1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Banco().Sql("DELETE FROM ESTABHISTORICO");
        if (c.historico)
            host.Banco().Sql("INSERT INTO ESTABHISTORICO (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO) VALUES "
                             "(1, 1, '2020-01-01'), (1, 1, :h)",
                             {c.historico});
        // The activity's end, before the run's, is not the book's.
        host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = :i, DATAENCERATIV = '2025-03-10'", {c.inicio});
        auto r = Rodar("1;1;1", "31/03/2025", true, {{"pInicioCorte", c.coluna}, {"pLinhaComInicio", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(TextosDaBanda(r, 8, "etiLinha"), c.linhas);
        EXPECT_EQ(PaginasDoLivro(r).size(), c.linhas.size() + 2);  // a page a period, and the terms
    }
}

// A blank text of the book type (the terms get it as it is) still finds
// the listed months by the book's type.
TEST_F(Livro, BlankBookTypeTextStillBreaksAtTheListedMonths) {
    Controle("2");
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '50'");
    for (const char* branco : {"0", "1"}) {
        SCOPED_TRACE(branco);
        auto r = Rodar("1;1;1", "31/03/2025", true, {{"pQuebraMes", "2"}, {"pTipoEmBranco", branco}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A1/2", "1/1", "E1/2", "A2/3", "2/1", "2/2", "E2/3"}));
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo)[0]->Var("pTipoLivro"), std::string(branco) == "1" ? "" : "1");
    }
}

// What a pass is given goes at its end, the last given first; a slot its
// owner freed early, or filled again, is reset all the same, and a second end
// finds nothing left.
TEST(EscopoPassada, ResetsWhatItWasGivenLastFirst) {
    std::vector<int> ordem;
    struct Anotar {
        std::vector<int>* ordem;
        void operator()(int* p) const {
            ordem->push_back(*p);
            delete p;
        }
    };
    using TAnotado = std::unique_ptr<int, Anotar>;
    TnEscopoPassada escopo;
    TAnotado primeiro(new int(1), Anotar{&ordem});
    auto cursor = std::make_unique<TnClientDataSet>();
    TnClientDataSet* tabela = cursor.get();
    TAnotado ultimo(new int(3), Anotar{&ordem});
    escopo.Possuir(primeiro);
    escopo.Possuir(cursor);
    escopo.Emprestar(tabela);
    escopo.Possuir(ultimo);
    cursor.reset();
    cursor = std::make_unique<TnClientDataSet>();
    escopo.Encerrar();
    EXPECT_EQ(cursor, nullptr);
    EXPECT_EQ(tabela, nullptr);
    EXPECT_EQ(primeiro, nullptr);
    EXPECT_EQ(ordem, (std::vector<int>{3, 1}));
    escopo.Encerrar();
    EXPECT_EQ(ordem, (std::vector<int>{3, 1}));
}
