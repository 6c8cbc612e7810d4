#include "TnDMControleLivro.h"

#include <gtest/gtest.h>

#include <memory>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using rtl::EncodeDate;

namespace {
class ControleLivro : public ::testing::Test {
protected:
    TBancoTemporario banco;
    void SetUp() override {
        Schema::CriarTabelas(banco.Conexao());
        banco.Conexao().ExecutarScript(
            "INSERT INTO EMPRESA VALUES (1, 'Um');"
            "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'PÁGINAS', '3');");
    }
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

TEST_F(ControleLivro, AFailedWriteLeavesNothing) {
    auto m = Modulo(1, 1);
    int livro = 0, folha = 0;
    Paginas(*m, livro, folha, EncodeDate(2025, 1, 31), 2);
    Paginas(*m, livro, folha, EncodeDate(2025, 2, 28), 2);
    // The second row cannot be written: the first goes too.
    banco.Conexao().ExecutarScript(
        "CREATE TRIGGER T_FALHA BEFORE INSERT ON CONTROLELIVROPERIODO WHEN NEW.DATAPERIODO = '2025-02-28' "
        "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;");
    EXPECT_THROW(m->InserirPeriodoBanco(false), rtl::Exception);
    EXPECT_EQ(Linhas("CONTROLELIVROPERIODO"), 0);
    EXPECT_EQ(Linhas("CONTROLELIVRO"), 0);
}
