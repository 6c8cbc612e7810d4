// The LALUR book provider: a ficha's totals (the quarters that the range
// touches, the establishments summed) and lines; the accounts of Parte B with the
// balance at the run's start and their movements; tables freed by a report
// are made again by the next run.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Nutillalur_u.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnProvedorTabelas.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {

using Provedor = std::unique_ptr<TnProvedorTabelas>;

// The fixture is built anew for each test, so each one runs on its own seeded database and rows
// that one test inserts don't reach the next.
class LivroLalur : public ::testing::Test {
protected:
    // Much of the seed is there to be left out. Operation 3310 has totals at 2024-12-31 and
    // 2025-10-31, just outside the quarters asked for, and a row of company 2; account 30 opens in
    // 2026. Operation 3399 has a total but no row in OPERACAOFIS, so its description must come out
    // null without the line being lost. Changing a row here can shift the expected text of several
    // tests.
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (3010, 'Adição A'), (3120, 'Adição B'),"
        " (3310, 'Despesas indedutíveis'), (3540, 'Adição CSLL');"
        "INSERT INTO TOTALLALUR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, CODIGOITEM, DATATOTAL, VALORTOTAL1, "
        "VALORTOTAL2) VALUES"
        " (1, 1, 3010, 0, '2025-03-31', 0, 150), (1, 2, 3010, 0, '2025-03-31', 0, 50), (1, 1, 3120, 0, '2025-03-31', 0, 9),"
        " (1, 1, 3310, 0, '2025-03-31', 1000, 20), (1, 1, 3310, 1, '2025-03-31', 5, 0), (1, 1, 3310, 0, '2025-06-30', 800, 0),"
        " (1, 1, 3310, 0, '2025-09-30', 70, 0), (1, 1, 3310, 0, '2024-12-31', 9, 9), (1, 1, 3310, 0, '2025-10-31', 8, 8),"
        " (1, 1, 3399, 0, '2025-03-31', 3, 0), (2, 1, 3310, 0, '2025-03-31', 7, 7), (1, 1, 3540, 0, '2025-03-31', 30, 0);"
        "INSERT INTO DP_FISDPGERARLIVROLALUR_LINHAS (FICHA, ORDEM, CODIGOOPERACAOFIS, HISTORICO) VALUES"
        " (9, 2, 3310, 'Despesas indedutíveis'), (9, 1, 3300, 'LUCRO Líquido antes do IRPJ'), (17, 1, 3530, 'LUCRO líquido');"
        // Company 1, IRPJ: account 10 (credit 1000 at the end of 2024), 20
        // (opened in May, debit 200), 30 (opened after the range); CSLL 40.
        "INSERT INTO DP_FISDPGERARLIVROLALUR_CONTAS (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRAOPELAPB, DESCRICAO, NATUREZA, "
        "DATALCTO, SALDOIN) VALUES (1, 1, 10, 'Prejuízo fiscal', -1, '2024-12-31', 1000),"
        " (1, 1, 20, 'Depreciação acelerada', 1, '2025-05-01', 200), (1, 1, 30, 'Conta nova', -1, '2026-02-01', 5),"
        " (1, 2, 40, 'Base negativa', -1, '2024-12-31', 400), (2, 1, 10, 'Outra empresa', -1, '2024-12-31', 1);"
        "INSERT INTO DP_FISDPGERARLIVROLALUR_MOV (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRA, DATALCTOFIS, SEQ, DESCRLCTO, "
        "VALORLCTOLAPB, NATUREZA) VALUES (1, 1, 10, '2025-03-10', 1, 'Compensação', 300, 1),"
        " (1, 1, 10, '2025-07-15', 1, 'Constituição', 100, 2), (1, 1, 10, '2025-11-20', 1, 'Compensação', 50, 1),"
        " (1, 1, 20, '2025-06-01', 1, 'Reversão', 500, 2), (1, 2, 40, '2025-07-15', 1, 'CSLL', 60, 1);"};

    // Makes a new provider by its registered class name, sets the given parameters as text and
    // runs it. Parameters left out keep what the declaration gives them. The datasets belong to
    // the returned provider, so the caller must hold it for as long as it reads them.
    Provedor Rodar(std::initializer_list<std::pair<const char*, const char*>> params) {
        Provedor p = Nutilform::CriarDMNovoComo<TnProvedorTabelas>("TnFisDpGerarLivroLalur");
        for (auto [nome, valor] : params) p->Params()->Param(nome)->SetValue(valor);
        p->Executar();
        return p;
    }
    // Flattens a dataset to one text a row, its fields in dataset order joined by "|" and a null
    // shown as "-". Comparing these texts therefore checks values, column order, row order and
    // nulls at once; a new or moved field breaks the expectations. The cursor is left at the end.
    static std::vector<std::string> Linhas(TnClientDataSet& ds) {
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string l;
            for (int i = 0; i < ds.FieldCount(); ++i)
                l += (i ? "|" : "") + (ds.Fields(i)->IsNull() ? std::string("-") : ds.Fields(i)->AsString());
            linhas.push_back(l);
        }
        return linhas;
    }
};

// Each expected line reads code, description, first total, second total, item and quarter date.
// Rows come by code, then date, then item: 3310 of 30/06 follows both 3310 items of 31/03, and
// 3399 of 31/03 comes last.
TEST_F(LivroLalur, TotalsOfTheFichaInTheQuartersOfTheRange) {
    struct Caso {
        const char* empresa;
        const char* ficha;
        const char* inicio;
        const char* fim;
        std::vector<std::string> total;
    };
    // February to August widens to 1 January to 30 September, so the total of 30/09 is in, while
    // those of 31/12/2024 and 31/10/2025 stay out. For ficha 4, operation 3010 has 150 in
    // establishment 1 and 50 in establishment 2, which gives a single row of 200.
    const Caso casos[] = {
        // February to August: the first and third quarters whole.
        {"1", "9", "01/02/2025", "31/08/2025",
         {"3310|Despesas indedutíveis|1000|20|0|31/03/2025", "3310|Despesas indedutíveis|5|0|1|31/03/2025",
          "3310|Despesas indedutíveis|800|0|0|30/06/2025", "3310|Despesas indedutíveis|70|0|0|30/09/2025",
          "3399|-|3|0|0|31/03/2025"}},
        // The establishments summed.
        {"1", "4", "01/01/2025", "31/03/2025", {"3010|Adição A|0|200|0|31/03/2025"}},
        {"1", "5", "01/01/2025", "31/03/2025", {"3120|Adição B|0|9|0|31/03/2025"}},
        {"1", "17", "01/01/2025", "31/12/2025", {"3540|Adição CSLL|30|0|0|31/03/2025"}},
        {"2", "9", "01/01/2025", "31/12/2025", {"3310|Despesas indedutíveis|7|7|0|31/03/2025"}},
        {"1", "9", "01/01/2026", "31/12/2026", {}},
    };
    for (const Caso& c : casos) {
        // Names the company, ficha and start date in a failure, since all the cases share the same
        // assertion.
        SCOPED_TRACE(std::string(c.empresa) + " ficha " + c.ficha + " " + c.inicio);
        auto p = Rodar({{"pCodigoEmpresa", c.empresa}, {"pFicha", c.ficha}, {"pDataInicial", c.inicio},
                        {"pDataFinal", c.fim}, {"pTipoImposto", "1"}});
        EXPECT_EQ(Linhas(*p->Tabela("cdsTotal")), c.total);
    }
}

TEST_F(LivroLalur, LinesOfTheFichaInLineOrder) {
    auto p = Rodar({{"pCodigoEmpresa", "1"}, {"pFicha", "9"}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}});
    EXPECT_EQ(Linhas(*p->Tabela("cdsLivro")),
              (std::vector<std::string>{"9|1|3300|LUCRO Líquido antes do IRPJ", "9|2|3310|Despesas indedutíveis"}));
    // Only the ficha changes; the company and dates set before still hold. The second run must
    // replace the rows of ficha 9, not add to them.
    p->Params()->Param("pFicha")->SetValue("17");
    p->Executar();
    EXPECT_EQ(Linhas(*p->Tabela("cdsLivro")), (std::vector<std::string>{"17|1|3530|LUCRO líquido"}));
}

// In the accounts the nature is 1 for debit and -1 for credit; in the movements it is 1 for debit
// and 2 for credit. The balance is given without sign, its side told by the nature alone.
TEST_F(LivroLalur, AccountsOfFutureAdjustmentsOpenWithTheirBalanceAtTheStartOfTheRun) {
    struct Caso {
        const char* imposto;
        const char* inicio;
        std::vector<std::string> contas, movimentos;
    };
    // From July, account 10 holds 1000 credit less the 300 debit of March, so 700 credit. Account
    // 20 opened with 200 debit and took 500 credit in June, so it turns to 300 with nature -1. An
    // account opened inside the range keeps its own opening date (01/05/2025 in the run of the
    // year); one opened earlier shows the first day of the run. Account 30 opens after the range
    // and is not listed.
    const Caso casos[] = {
        // The year: the balances as stored (from the last day of 2024).
        {"1", "01/01/2025",
         {"10|Prejuízo fiscal|-1|01/01/2025|1000", "20|Depreciação acelerada|1|01/05/2025|200"},
         {"10|10/03/2025|1|Compensação|300|1", "10|15/07/2025|1|Constituição|100|2", "10|20/11/2025|1|Compensação|50|1",
          "20|01/06/2025|1|Reversão|500|2"}},
        // From July: account 10 moved on by March's debit, account 20 turned
        // credit by June's credit.
        {"1", "01/07/2025",
         {"10|Prejuízo fiscal|-1|01/07/2025|700", "20|Depreciação acelerada|-1|01/07/2025|300"},
         {"10|15/07/2025|1|Constituição|100|2", "10|20/11/2025|1|Compensação|50|1"}},
        // Mid-May: account 20 still its opening debit.
        {"1", "15/05/2025",
         {"10|Prejuízo fiscal|-1|15/05/2025|700", "20|Depreciação acelerada|1|15/05/2025|200"},
         {"10|15/07/2025|1|Constituição|100|2", "10|20/11/2025|1|Compensação|50|1", "20|01/06/2025|1|Reversão|500|2"}},
        {"2", "01/01/2025", {"40|Base negativa|-1|01/01/2025|400"}, {"40|15/07/2025|1|CSLL|60|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.imposto) + " " + c.inicio);
        auto p = Rodar({{"pCodigoEmpresa", "1"}, {"pDataInicial", c.inicio}, {"pDataFinal", "31/12/2025"},
                        {"pTipoImposto", c.imposto}, {"pTipoLivro", "2"}});
        EXPECT_EQ(Linhas(*p->Tabela("cdsCab")), c.contas);
        // Movements before the start are in the opening balance already, so they must not be
        // listed again: March's 300 is missing from the run of July.
        EXPECT_EQ(Linhas(*p->Tabela("cdsMov")), c.movimentos);
    }
}

// A report frees the datasets it took; the same provider runs again for the
// next company and hands them anew.
TEST_F(LivroLalur, FreedTablesAreMadeAgainByTheNextRun) {
    auto p = Rodar({{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"},
                    {"pTipoImposto", "1"}, {"pTipoLivro", "2"}});
    // Deleting a dataset also takes it out of its owner's components, which is how the next run
    // finds it gone. Pointers taken before this are dead, so the test asks the provider for the
    // tables again after the run.
    delete p->Tabela("cdsCab");
    delete p->Tabela("cdsMov");
    p->Params()->Param("pCodigoEmpresa")->SetValue("2");
    p->Executar();
    EXPECT_EQ(Linhas(*p->Tabela("cdsCab")), (std::vector<std::string>{"10|Outra empresa|-1|01/01/2025|1"}));
    // Company 2 has no movements, yet its table must exist again, only without rows.
    EXPECT_TRUE(p->Tabela("cdsMov")->IsEmpty());
}

// The book's observations: type 19 of the company in the range, whatever the
// establishment; the dataset released after each company comes back.
TEST_F(LivroLalur, ObservationsOfTheLalurBook) {
    // The December row goes in first and the two of March in reverse sequence, so the expected
    // list proves an order by date and then by sequence. The rows of 2024, of types 20 and 2 and
    // of the other company must be filtered out.
    banco.Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES"
              " (1, 1, 19, '2025-12-31', 1, 'Dezembro'), (1, 1, 19, '2025-03-31', 2, 'Março, segunda'),"
              " (1, 1, 19, '2025-03-31', 1, 'Março'), (1, 1, 19, '2024-12-31', 1, 'Antes'), (1, 1, 20, '2025-06-30', 1, 'CSLL'),"
              " (1, 1, 2, '2025-06-30', 1, 'Saídas'), (2, 1, 19, '2025-06-30', 1, 'Outra empresa')");
    auto obs = Nutilform::CriarDMNovoComo<TnProvedorTabelas>("TnOrnDPListarControleLivroObs");
    // Set once: the book type holds over both runs below, while the lambda sets the company and
    // the dates each time.
    obs->Params()->Param("pTipoLivro")->SetValue("19");
    auto textos = [&](const char* empresa) {
        obs->Params()->Param("pCodigoEmpresa")->SetValue(empresa);
        obs->Params()->Param("pDataInicial")->SetValue("01/01/2025");
        obs->Params()->Param("pDataFinal")->SetValue("31/12/2025");
        obs->Executar();
        std::vector<std::string> t;
        TnClientDataSet& ds = *obs->Tabela("nClientDataSet");
        for (ds.First(); !ds.Eof(); ds.Next()) t.push_back(ds.FieldByName("Texto")->AsString());
        // Frees the dataset as a report would, after its texts were copied out. The second call
        // works only if the run makes the table again.
        delete &ds;
        return t;
    };
    EXPECT_EQ(textos("1"), (std::vector<std::string>{"Março", "Março, segunda", "Dezembro"}));
    EXPECT_EQ(textos("2"), (std::vector<std::string>{"Outra empresa"}));
}

// The demo's IRPJ book of 2025: every quarter has its demonstration, with
// each addition and exclusion line of ficha 9 in its list and the profit
// lines in neither; the accounts of Parte B move in the year; the book
// breaks at ten sheets.
TEST(LivroLalurDemo, TheDemoYearOfCompanyOne) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-livro-lalur.db");
    // The test works on a copy of the demo database, so nothing it does changes the shared one.
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    TnDMConexao dm(std::make_unique<TnConexaoSQLite>(arquivo));
    TnDMConexao* anterior = nDMConexao;
    nDMConexao = &dm;
    auto p = Nutilform::CriarDMNovoComo<TnProvedorTabelas>("TnFisDpGerarLivroLalur");
    auto rodar = [&](const char* ficha, const char* imposto, const char* tipoLivro) {
        // The first element spells out std::pair because the type of the list is deduced from it;
        // the bare braces after it take that type.
        for (auto [nome, valor] : {std::pair{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/01/2025"},
                                   {"pDataFinal", "31/12/2025"}, {"pFicha", ficha}, {"pTipoImposto", imposto},
                                   {"pTipoLivro", tipoLivro}})
            p->Params()->Param(nome)->SetValue(valor);
        p->Executar();
    };
    rodar("9", "1", "");
    // A set, since a quarter has many rows and only the distinct dates matter.
    std::set<std::string> trimestres;
    TnClientDataSet& total = *p->Tabela("cdsTotal");
    for (total.First(); !total.Eof(); total.Next()) trimestres.insert(total.FieldByName("DATATOTAL")->AsString());
    EXPECT_EQ(trimestres, (std::set<std::string>{"31/03/2025", "30/06/2025", "30/09/2025", "31/12/2025"}));
    const std::set<int> linhasDoLucro = {3300, 3370, 3377};
    TnClientDataSet& linhas = *p->Tabela("cdsLivro");
    EXPECT_GT(linhas.RecordCount(), 10);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const int codigo = linhas.FieldByName("CODIGOOPERACAOFIS")->AsInteger();
        const std::string t = std::to_string(codigo);
        // Both sides are booleans: a line must be an addition or exclusion exactly when it isn't a
        // profit line. For 3300 both sides are false; for an addition both are true. A profit line
        // taken for an addition fails, and so does an ordinary line that neither function knows.
        EXPECT_EQ(Nutillalur_u::EhAdicaoFicha09A2007(t) || Nutillalur_u::EhExclusaoFicha09A2007(t), !linhasDoLucro.count(codigo))
            << codigo;
    }
    rodar("", "1", "2");
    std::set<std::string> meses;
    TnClientDataSet& mov = *p->Tabela("cdsMov");
    // Cutting the first three characters leaves month and year, "15/07/2025" giving "07/2025", so
    // movements on different days of a month count once.
    for (mov.First(); !mov.Eof(); mov.Next()) meses.insert(mov.FieldByName("DATALCTOFIS")->AsString().substr(3));
    EXPECT_EQ(meses.size(), 4u);
    EXPECT_GE(p->Tabela("cdsCab")->RecordCount(), 3);
    auto limite = Nutildb::ExecutarSQL("select LIMITEFOLHALIVRO from CONTROLELIVRO where CODIGOEMPRESA = 1 and CODIGOESTAB = 1 "
                                       "and TIPOLIVRO = 19");
    ASSERT_FALSE(limite->IsEmpty());
    EXPECT_EQ(limite->FieldByName("LIMITEFOLHALIVRO")->AsInteger(), 10);
    p.reset();
    nDMConexao = anterior;
}

}  // namespace
