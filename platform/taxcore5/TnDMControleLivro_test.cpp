#include "TnDMControleLivro.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using rtl::EncodeDate;

namespace {
class ControleLivro : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO EMPRESA VALUES (1, 'Um');"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'PÁGINAS', '3');"};
    std::unique_ptr<TnDMControleLivro> Modulo(int estab, int tipo) {
        std::unique_ptr<TnDMControleLivro> m(CriarControleLivro());
        m->SetCodigoEmpresa(1);
        m->SetCodigoEstab(estab);
        m->SetDataInicial(EncodeDate(2025, 1, 1));
        m->SetDataFinal(EncodeDate(2025, 12, 31));
        m->SetTipoLivro(tipo);
        return m;
    }
    // Numbers of n pages of the period ending on the date, from (livro, folha).
    static std::vector<std::string> Paginas(TnDMControleLivro& m, int& livro, int& folha, rtl::TDateTime data, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            m.PegarLivroFolha(livro, folha, data);
            out.push_back(std::to_string(livro) + "/" + std::to_string(folha));
        }
        return out;
    }
    int Linhas(const std::string& tabela) {
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) N from " + tabela));
        return ds->FieldByName("N")->AsInteger();
    }
};
}  // namespace

TEST_F(ControleLivro, WithoutSetUpNumbersFromOneAndRecordsTheDefaults) {
    auto m = Modulo(1, 1);
    EXPECT_FALSE(m->GetExisteNumeracaoLivro());
    EXPECT_TRUE(m->GetImpressaoTodasPaginas());
    EXPECT_FALSE(m->GetFrenteVerso());
    EXPECT_EQ(m->LimiteFolhaLivro, 3);
    EXPECT_EQ(m->DescrFolhaLivro, "Página");
    int livro = 0, folha = 0;
    // The limit of 3 sheets rolls over to the next book.
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 4), (std::vector<std::string>{"1/1", "1/2", "1/3", "2/1"}));
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 2, 28), 1), (std::vector<std::string>{"2/2"}));
    m->InserirPeriodoBanco(false);
    EXPECT_EQ(Linhas("CONTROLELIVRO"), 1);
    std::unique_ptr<TnClientDataSet> p(Nutildb::ExecutarSQL(
        "select DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL, CODIGOUSUARIO "
        "from CONTROLELIVROPERIODO order by DATAPERIODO"));
    ASSERT_EQ(p->RecordCount(), 2);
    EXPECT_EQ(p->FieldByName("NUMPAGINAINICIAL")->AsInteger(), 1);
    EXPECT_EQ(p->FieldByName("NUMLIVROFINAL")->AsInteger(), 2);
    EXPECT_EQ(p->FieldByName("NUMPAGINAFINAL")->AsInteger(), 1);
    EXPECT_EQ(p->FieldByName("CODIGOUSUARIO")->AsInteger(), 1);
    // A second print continues where the first stopped.
    auto m2 = Modulo(1, 1);
    EXPECT_TRUE(m2->GetExisteNumeracaoLivro());
    livro = folha = 0;
    EXPECT_EQ(Paginas(*m2, livro, folha, EncodeDate(2025, 3, 31), 3), (std::vector<std::string>{"2/3", "3/1", "3/2"}));
}

TEST_F(ControleLivro, SetUpGivesTheFirstNumbersThePagesAndTheMonths) {
    banco.Conexao().ExecutarScript(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 2, 7, 2, '1;7; 11', 1, 0)");
    auto m = Modulo(1, 2);
    EXPECT_TRUE(m->GetExisteNumeracaoLivro());
    EXPECT_FALSE(m->GetImpressaoTodasPaginas());
    EXPECT_TRUE(m->GetFrenteVerso());
    EXPECT_EQ(m->MesesNovoLivro(), (std::vector<int>{1, 7, 11}));
    int livro = 0, folha = 0;
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 6, 30), 1), (std::vector<std::string>{"7/2"}));
    // July is listed: a new book with the period that ends in it.
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 7, 31), 2), (std::vector<std::string>{"8/1", "8/2"}));
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 8, 31), 1), (std::vector<std::string>{"8/3"}));
    auto sem = Modulo(1, 2);
    sem->QuebrarNoMesListado = false;
    livro = folha = 0;
    Paginas(*sem, livro, folha, EncodeDate(2025, 6, 30), 1);
    EXPECT_EQ(Paginas(*sem, livro, folha, EncodeDate(2025, 7, 31), 1), (std::vector<std::string>{"7/3"}));
}

TEST_F(ControleLivro, ABooksOwnSheetLimitBeforeTheCompanys) {
    banco.Conexao().ExecutarScript(
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, LIMITEFOLHALIVRO) VALUES "
        "(1, 1, 19, 1, 1, 2), (1, 1, 20, 1, 1, NULL), (1, 1, 2, 1, 1, 0), (1, 2, 19, 1, 1, 5)");
    struct Caso {
        int estab, tipo, limite;
    };
    // The company's limit is 3: a book without a limit of its own (none,
    // NULL, 0, no set-up) keeps it.
    const Caso casos[] = {{1, 19, 2}, {1, 20, 3}, {1, 2, 3}, {2, 19, 5}, {1, 1, 3}, {3, 19, 3}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.estab) + "/" + std::to_string(c.tipo));
        auto m = Modulo(c.estab, c.tipo);
        EXPECT_EQ(m->LimiteFolhaLivro, c.limite);
        int livro = 0, folha = 0;
        auto paginas = Paginas(*m, livro, folha, EncodeDate(2025, 3, 31), c.limite + 1);
        EXPECT_EQ(paginas.back(), "2/1");
    }
    // One module set again from book to book follows each one's limit.
    auto m = Modulo(1, 19);
    m->SetTipoLivro(20);
    EXPECT_EQ(m->LimiteFolhaLivro, 3);
    m->SetTipoLivro(19);
    EXPECT_EQ(m->LimiteFolhaLivro, 2);
    m->SetCodigoEstab(2);
    EXPECT_EQ(m->LimiteFolhaLivro, 5);
}

TEST_F(ControleLivro, AFailedWriteLeavesNothing) {
    auto m = Modulo(1, 1);
    int livro = 0, folha = 0;
    Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 2);
    Paginas(*m, livro, folha, EncodeDate(2025, 2, 28), 2);
    // The second row cannot be written: the first goes too.
    banco.Conexao().ExecutarScript(
        nrwteste::TBancoTemporario::Firebird()
            ? "CREATE EXCEPTION E_FALHA 'disco cheio'; CREATE TRIGGER T_FALHA FOR CONTROLELIVROPERIODO BEFORE INSERT AS "
              "BEGIN IF (NEW.DATAPERIODO = '2025-02-28') THEN EXCEPTION E_FALHA; END;"
            : "CREATE TRIGGER T_FALHA BEFORE INSERT ON CONTROLELIVROPERIODO WHEN NEW.DATAPERIODO = '2025-02-28' "
              "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;");
    EXPECT_THROW(m->InserirPeriodoBanco(false), rtl::Exception);
    EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), 0);
    EXPECT_EQ(Linhas("CONTROLELIVRO"), 0);
}

namespace {
// Another process's connection to the same database, made the default while
// a step of that process runs.
class OutraConexao {
public:
    explicit OutraConexao(const nrwteste::TBancoTemporario& banco)
        : FDm(banco.OutraConexao()), FConexao(FDm.Conexao()) {}
    TnConexao& Conexao() { return FConexao; }
    template <class F>
    void Rodar(F passo) {
        TnDMConexao* anterior = nDMConexao;
        nDMConexao = &FDm;
        try {
            passo();
        } catch (...) {
            nDMConexao = anterior;
            throw;
        }
        nDMConexao = anterior;
    }

private:
    TnDMConexao FDm;
    TnConexao& FConexao;
};

std::string Mensagem(const std::function<void()>& f) { return nrwteste::MensagemDoErro(f); }
}  // namespace

// Two prints of one book at once, interleaved by hand: both read the same
// next sheet; the one that records second must fail and record nothing.
TEST_F(ControleLivro, TwoPrintsOfOneBookNeverRecordTheSameSheets) {
    OutraConexao outra(banco);
    auto a = Modulo(1, 5);
    int la = 0, fa = 0;
    EXPECT_EQ(Paginas(*a, la, fa, EncodeDate(2025, 1, 31), 2), (std::vector<std::string>{"1/1", "1/2"}));
    outra.Rodar([&] {
        auto b = Modulo(1, 5);
        auto c = Modulo(1, 6);  // another book of the same establishment
        int lb = 0, fb = 0, lc = 0, fc = 0;
        EXPECT_EQ(Paginas(*b, lb, fb, EncodeDate(2025, 1, 31), 2), (std::vector<std::string>{"1/1", "1/2"}));
        Paginas(*c, lc, fc, EncodeDate(2025, 1, 31), 1);
        b->InserirPeriodoBanco(false);
        c->InserirPeriodoBanco(false);
    });
    EXPECT_EQ(Mensagem([&] { a->InserirPeriodoBanco(false); }),
              "Outra impressão gravou a numeração do livro \"Apuração do IPI\" (empresa 1, estabelecimento 1) enquanto "
              "este era impresso. A numeração desta impressão não foi gravada; imprima o livro novamente.");
    EXPECT_FALSE(banco.Conexao().InTransaction());
    EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), 2);  // the other print's two books only
    // A print that starts now continues after the recorded sheets.
    auto d = Modulo(1, 5);
    la = fa = 0;
    EXPECT_EQ(Paginas(*d, la, fa, EncodeDate(2025, 2, 28), 1), (std::vector<std::string>{"1/3"}));
    d->InserirPeriodoBanco(false);
    EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), 3);
}

TEST_F(ControleLivro, OddNumbersInTheBookControlAreRefused) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* valor;  // quoted in the message
    };
    const Caso casos[] = {
        {"negative sheet limit", "UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '-5'", "-5 de CFGEMPRESAORN.LIMITEFOLHALIVRO"},
        {"sheet limit not a number", "UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = 'abc'", "abc de CFGEMPRESAORN.LIMITEFOLHALIVRO"},
        {"negative first sheet",
         "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA) VALUES (1, 1, 5, 1, -3)",
         "-3 de CONTROLELIVRO.NUMPAGINA"},
        {"negative first book",
         "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA) VALUES (1, 1, 5, -1, 1)",
         "-1 de CONTROLELIVRO.NUMLIVRO"},
        {"negative sheet limit of the book",
         "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, LIMITEFOLHALIVRO) "
         "VALUES (1, 1, 5, 1, 1, -4)",
         "-4 de CONTROLELIVRO.LIMITEFOLHALIVRO"},
        {"recorded sheet at the integer's end",
         "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, "
         "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL) VALUES (1, 1, 5, '2024-12-31', 1, 1, 1, 2147483647)",
         "2147483647 de CONTROLELIVROPERIODO.NUMPAGINAFINAL"},
        {"recorded negative book",
         "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, "
         "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL) VALUES (1, 1, 5, '2024-12-31', 1, 1, -2, 7)",
         "-2 de CONTROLELIVROPERIODO.NUMLIVROFINAL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.Conexao().ExecutarScript("DELETE FROM CONTROLELIVRO; DELETE FROM CONTROLELIVROPERIODO; "
                                       "UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '3';");
        banco.Conexao().ExecutarScript(c.sql);
        const std::string msg = Mensagem([&] {
            auto m = Modulo(1, 5);
            int livro = 0, folha = 0;
            Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 1);
        });
        const std::string onde = std::string(c.valor).find("CFGEMPRESAORN") != std::string::npos
                                     ? "da empresa 1"
                                     : "do livro \"Apuração do IPI\" (empresa 1, estabelecimento 1)";
        EXPECT_EQ(msg, "Controle de livros " + onde + ": o valor " +
                           c.valor + " é inválido (use de " + (std::string(c.valor).find("NUMLIVROFINAL") != std::string::npos ? "1" : "0") +
                           " a 999999). Corrija o controle de livros.");
        EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), std::string(c.sql).find("CONTROLELIVROPERIODO") != std::string::npos ? 1 : 0);
    }
    // The largest sheet still numbers on, into the next book.
    banco.Conexao().ExecutarScript(
        "DELETE FROM CONTROLELIVROPERIODO; UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = '999999';"
        "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, "
        "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL) VALUES (1, 1, 5, '2024-12-31', 1, 1, 4, 999999)");
    auto m = Modulo(1, 5);
    int livro = 0, folha = 0;
    EXPECT_EQ(Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 1), (std::vector<std::string>{"5/1"}));
}

// The host holds the commit until the output is delivered; a reader that
// keeps the database makes the commit wait, then fail in Portuguese.
TEST_F(ControleLivro, HeldCommitAndABusyDatabase) {
    OutraConexao outra(banco);
    auto contar = [&] {
        TnClientDataSet ds;
        outra.Conexao().Consultar("select count(*) N from CONTROLELIVROPERIODO", {}, ds);
        return ds.FieldByName("N")->AsInteger();
    };
    auto numerar = [&] {
        auto m = Modulo(1, 5);
        int livro = 0, folha = 0;
        Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 1);
        m->InserirPeriodoBanco(false);
    };
    TnConexao& c = banco.Conexao();
    c.ReterCommit(true);
    numerar();
    EXPECT_TRUE(c.CommitPendente());
    EXPECT_EQ(contar(), 0);  // nobody sees it before the output is there
    c.Rollback();
    EXPECT_EQ(contar(), 0);
    numerar();
    c.ConfirmarPendente();
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(contar(), 1);
    if (nrwteste::TBancoTemporario::Firebird()) {
        // Readers never hold a commit back there; another print's writing
        // waits for the pending one, then gives up.
        numerar();
        outra.Conexao().DefinirEspera(1);
        const std::string msg = Mensagem([&] { outra.Conexao().StartTransaction(); });
        EXPECT_NE(msg.find("o banco de dados está em uso por outro processo"), std::string::npos) << msg;
        c.ConfirmarPendente();
        c.ReterCommit(false);
        EXPECT_EQ(contar(), 2);
        return;
    }

    // A reader holds a transaction: the commit waits for it, then gives up.
    c.DefinirEspera(100);
    outra.Conexao().ExecutarScript("BEGIN; SELECT count(*) FROM CONTROLELIVROPERIODO;");
    numerar();
    const std::string msg = Mensagem([&] { c.ConfirmarPendente(); });
    EXPECT_NE(msg.find("o banco de dados está em uso por outro processo"), std::string::npos) << msg;
    c.Rollback();
    outra.Conexao().ExecutarScript("COMMIT;");
    EXPECT_EQ(contar(), 1);
    // A reader that ends while the commit waits lets it through.
    c.DefinirEspera(20000);
    numerar();
    outra.Conexao().ExecutarScript("BEGIN; SELECT count(*) FROM CONTROLELIVROPERIODO;");
    std::thread leitor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        outra.Conexao().ExecutarScript("COMMIT;");
    });
    EXPECT_NO_THROW(c.ConfirmarPendente());
    leitor.join();
    c.ReterCommit(false);
    EXPECT_EQ(contar(), 2);
}

// A book printed inside another numbers through the container's module while
// the share lives: its pages continue the container's sheets, cross the
// sheet limit in the container's numbering and are recorded by it alone.
TEST_F(ControleLivro, ABookPrintedInsideAnotherTakesTheContainersSheets) {
    auto container = Modulo(1, 8);
    int livro = 0, folha = 0;
    EXPECT_EQ(Paginas(*container, livro, folha, EncodeDate(2025, 1, 31), 1), (std::vector<std::string>{"1/1"}));
    {
        TnDMControleLivro::TNumeracaoCompartilhada compartilhada(*container);
        auto outroLivro = Modulo(1, 6);  // another book type keeps its own numbering
        auto embutido = Modulo(1, 8);
        int l = 0, f = 0, lo = 0, fo = 0;
        EXPECT_EQ(Paginas(*embutido, l, f, EncodeDate(2025, 1, 31), 3), (std::vector<std::string>{"1/2", "1/3", "2/1"}));
        EXPECT_EQ(Paginas(*outroLivro, lo, fo, EncodeDate(2025, 1, 31), 1), (std::vector<std::string>{"1/1"}));
        embutido->InserirPeriodoBanco(false);
        EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), 0);
    }
    int ultimoLivro = 0, ultimaFolha = 0;
    ASSERT_TRUE(container->UltimaLivroFolha(ultimoLivro, ultimaFolha));
    EXPECT_EQ(std::to_string(ultimoLivro) + "/" + std::to_string(ultimaFolha), "2/1");
    // The container's own next page comes after the embedded ones.
    EXPECT_EQ(Paginas(*container, livro, folha, EncodeDate(2025, 2, 28), 1), (std::vector<std::string>{"2/2"}));
    container->InserirPeriodoBanco(false);
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO order by DATAPERIODO"));
    std::vector<std::string> faixas;
    for (ds->First(); !ds->Eof(); ds->Next())
        faixas.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "-" + ds->Fields(2)->AsString() + "/" +
                         ds->Fields(3)->AsString());
    EXPECT_EQ(faixas, (std::vector<std::string>{"1/1-2/1", "2/2-2/2"}));
}

// A period end handed out again after another (pages dated back to an
// earlier period) records a range of its own: no recorded range covers the
// sheets of another.
TEST_F(ControleLivro, ADateHandedOutAgainRecordsARangeOfItsOwn) {
    auto m = Modulo(1, 1);
    int livro = 0, folha = 0;
    Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 1);
    Paginas(*m, livro, folha, EncodeDate(2025, 4, 30), 2);
    Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 2);
    m->InserirPeriodoBanco(false);
    std::unique_ptr<TnClientDataSet> p(Nutildb::ExecutarSQL(
        "select DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO "
        "order by NUMLIVROINICIAL, NUMPAGINAINICIAL"));
    std::vector<std::string> faixas;
    for (p->First(); !p->Eof(); p->Next())
        faixas.push_back(rtl::FormatDateTime("dd/mm", p->FieldByName("DATAPERIODO")->AsDateTime()) + " " +
                         p->FieldByName("NUMLIVROINICIAL")->AsString() + "/" + p->FieldByName("NUMPAGINAINICIAL")->AsString() +
                         "-" + p->FieldByName("NUMLIVROFINAL")->AsString() + "/" + p->FieldByName("NUMPAGINAFINAL")->AsString());
    EXPECT_EQ(faixas, (std::vector<std::string>{"31/01 1/1-1/1", "30/04 1/2-1/3", "31/01 2/1-2/2"}));
}
