/*
 * Runs table providers against throwaway databases and compares the rows they serve with
 * hand-picked values. The two declarations here are registered under their class names; a test
 * creates the provider by that name, sets parameters, calls Executar and reads the client datasets
 * it got from Tabela. Parameters keep their values from one run to the next, so a step that wants
 * a filter gone has to clear it. The later tests turn result declarations into DDL, and check the
 * registered providers' declared columns against the schema.
 */
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

#include <gtest/gtest.h>

#include "Exception.h"
#include "Nutilform.h"
#include "Schema.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"

namespace {
// Three parameters filter the same DATA column, so one left set still narrows a run meant for
// another. pDetalhar has no column and filters nothing. The totals table has neither CODIGOESTAB
// nor DATA, so the runs below that set those parameters work only because their filters are kept
// off a table without the column.
const TnDeclaracaoProvedor kTeste{
    "TnFisDPTesteTabelas",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "DATA", TnFiltroParam::APartirDe},
     {"pDataFinal", TnpqTipoParam::Data, "DATA", TnFiltroParam::Ate},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pMesReferencia", TnpqTipoParam::Data, "DATA", TnFiltroParam::DozeMesesAntes}},
    {{"cdsDados", "DP_TESTE_DADOS",
      {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger}, {"DATA", TFieldType::ftDate},
       {"VALOR", TFieldType::ftFloat}},
      "CODIGOESTAB, DATA",
      {}},
     {"cdsTotais", "DP_TESTE_TOTAIS", {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"TOTAL", TFieldType::ftFloat}}, "", {}}}};
}  // namespace

// From here on the provider can be created by class name. It also turns up among the registered
// classes, which is why the schema test has to skip it: its tables exist only in the test's own
// database.
NRW_REGISTRAR_PROVEDOR(kTeste)

namespace {
// A year and a level that the caller may leave at its default (0).
const TnDeclaracaoProvedor kTesteAno{
    "TnFisDPTesteAno",
    {{"pAno", TnpqTipoParam::Texto, "DATA", TnFiltroParam::Ano},
     {"pNivel", TnpqTipoParam::Inteiro, "NIVEL", TnFiltroParam::Ate, false, "0"}},
    {{"cdsDados", "DP_TESTE_ANO", {{"VALOR", TFieldType::ftFloat}}, "VALOR", {"pAno", "pNivel"}}}};
}  // namespace

NRW_REGISTRAR_PROVEDOR(kTesteAno)

// The year of the value's date, its first and last days included; a text
// that is no date lists nothing; the level left unset takes its default.
TEST(TnProvedorTabelas, YearAndDefaultValue) {
    // VALOR tells the rows apart: 1 and 5 lie one day outside 2020 on either side, 2 and 3 on its
    // first and last days, and 4 inside the year but on level 1.
    nrwteste::TBancoTemporario banco{
        "CREATE TABLE DP_TESTE_ANO (DATA DATE, NIVEL INTEGER, VALOR DOUBLE PRECISION);"
        "INSERT INTO DP_TESTE_ANO VALUES ('2019-12-31', 0, 1), ('2020-01-01', 0, 2), ('2020-12-31', 0, 3),"
        " ('2020-06-01', 1, 4), ('2021-01-01', 0, 5);"};
    struct Caso {
        const char* ano;
        const char* nivel;  // nullptr: left unset
        std::vector<double> esperado;
    };
    // 15/06/2020 stands for the whole of 2020, so rows 2 and 3 come out and the default level 0
    // drops 4; level "1" is an upper bound and lets it in. An empty year lifts the year filter,
    // yet the default level still drops 4, hence 1, 2, 3, 5.
    const Caso casos[] = {
        {"15/06/2020", nullptr, {2, 3}},
        {"15/06/2020", "1", {2, 3, 4}},
        {"31/12/2019", "0", {1}},
        {"2020", nullptr, {}},
        {"", nullptr, {1, 2, 3, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ano) + "/" + (c.nivel ? c.nivel : "-"));
        std::unique_ptr<TnDMPowerParam> p(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPTesteAno"));
        p->Params()->Param("pAno")->SetValue(c.ano);
        // A null level must not be written as an empty text: the case is about a parameter nobody
        // touched.
        if (c.nivel) p->Params()->Param("pNivel")->SetValue(c.nivel);
        p->Executar();
        TnClientDataSet* dados = p->Tabela("cdsDados");
        std::vector<double> valores;
        // The declaration orders this table by VALOR, so the list can be compared as it comes,
        // without sorting.
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, c.esperado);
    }
}

TEST(TnProvedorTabelas, ServesItsTablesFilteredByTheParameters) {
    nrwteste::TBancoTemporario banco{
        "CREATE TABLE DP_TESTE_DADOS (CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, DATA DATE, VALOR DOUBLE PRECISION);"
        "INSERT INTO DP_TESTE_DADOS VALUES (1, 2, '2020-02-10', 5), (1, 1, '2020-01-10', 1), (1, 1, '2020-03-10', 3),"
        " (1, 3, '2020-01-15', 7), (2, 1, '2020-01-10', 99);"
        "CREATE TABLE DP_TESTE_TOTAIS (CODIGOEMPRESA INTEGER, TOTAL DOUBLE PRECISION);"
        "INSERT INTO DP_TESTE_TOTAIS VALUES (1, 16), (2, 99);"};
    {
        // The name is in capitals on purpose: finding a registered class ignores case.
        std::unique_ptr<TnDMPowerParam> p(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TNFISDPTESTETABELAS"));
        // This pointer is used after each later run, so Executar has to refill the same dataset
        // object and not replace it.
        TnClientDataSet* dados = p->Tabela("cdsDados");
        EXPECT_TRUE(dados->IsEmpty());  // before the run: the declared fields, no rows
        EXPECT_NE(dados->FindField("VALOR"), nullptr);
        EXPECT_THROW(p->Executar(), rtl::Exception);  // the company is required
        p->Params()->Param("pCodigoEmpresa")->SetAsInteger(1);
        // The semicolon separates list items: establishments 1 and 3. That drops VALOR 5 of
        // establishment 2, and the dates drop 3 of March, leaving 1 and then 7 in the declared
        // order by CODIGOESTAB.
        p->Params()->Param("pCodigoEstab")->SetValue("1;3");
        p->Params()->Param("pDataInicial")->SetValue("01/01/2020");
        p->Params()->Param("pDataFinal")->SetValue("29/02/2020");
        p->Executar();
        std::vector<double> valores;
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, (std::vector<double>{1, 7}));
        TnClientDataSet* tot = p->Tabela("cdsTotais");
        EXPECT_EQ(tot->RecordCount(), 1);
        EXPECT_EQ(tot->FieldByName("TOTAL")->AsFloat(), 16);
        // A run gives fresh rows: what a report changed does not stay.
        dados->First();
        dados->Delete();
        // An empty text lifts the list filter, while the company and the dates still hold: rows 1,
        // 7 and 5 make three, the deleted one among them.
        p->Params()->Param("pCodigoEstab")->SetValue("");
        p->Executar();
        EXPECT_EQ(dados->RecordCount(), 3);
        // Nor a filter, a range or an edit of the rows.
        dados->SetIndexFieldNames("CODIGOESTAB");
        // The range works on the index field set just before it. It leaves the row with VALOR 1,
        // which the edit turns into -1 and the filter then hides, so any of the three surviving
        // the next run would change the list.
        dados->SetRange({1}, {1});
        dados->Edit();
        dados->FieldByName("VALOR")->SetAsFloat(-1);
        dados->Post();
        dados->SetFilter("VALOR > 2");
        dados->SetFiltered(true);
        p->Executar();
        // Ordering by DATA gives 10 January, 15 January and 10 February, that is 1, 7, 5.
        dados->SetIndexFieldNames("DATA");
        valores.clear();
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, (std::vector<double>{1, 7, 5}));
        // This is no list of establishment numbers, so the run must throw and not let the text
        // widen the condition.
        p->Params()->Param("pCodigoEstab")->SetValue("1) or 1=1 --");
        EXPECT_THROW(p->Executar(), rtl::Exception);
        // The twelve months before the reference month's, whatever day it names.
        p->Params()->Param("pCodigoEstab")->SetValue("");
        // Left set, the two dates would cut the twelve months down to January and February 2020.
        p->Params()->Param("pDataInicial")->SetValue("");
        p->Params()->Param("pDataFinal")->SetValue("");
        p->Params()->Param("pMesReferencia")->SetValue("15/02/2021");
        // Reference 15/02/2021 covers 2020-02-01 to 2021-01-31. Rows 20 and 30 sit on those two
        // days, 19 and 31 one day outside them.
        banco.Sql("INSERT INTO DP_TESTE_DADOS VALUES (1, 1, '2021-01-31', 30), (1, 1, '2021-02-01', 31), "
                  "(1, 1, '2020-02-01', 20), (1, 1, '2020-01-31', 19)");
        p->Executar();
        dados->SetIndexFieldNames("DATA");
        valores.clear();
        for (dados->First(); !dados->Eof(); dados->Next()) valores.push_back(dados->FieldByName("VALOR")->AsFloat());
        EXPECT_EQ(valores, (std::vector<double>{20, 5, 3, 30}));
        // A value the filter can't read names the provider and the parameter.
        p->Params()->Param("pCodigoEmpresa")->SetValue("1;2");
        // Caught by hand because the whole message is compared. The company filter is an equality,
        // so "1;2" is not split as a list would be.
        try {
            p->Executar();
            ADD_FAILURE() << "sem erro";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), "TnFisDPTesteTabelas: parâmetro 'pCodigoEmpresa': '1;2' não é um valor inteiro válido");
        }
    }
}

// A declared result table comes out as the DDL says: types, defaults,
// required columns, key, and its views; the declarations go by group and
// order whatever order they came in, and one name declared twice is refused.
TEST(TnTabelasResultado, DdlFromTheDeclaration) {
    const TnResultadosProvedor decl{
        "teste",
        1,
        {{"DP_TESTE_RESULTADO",
          {{"CODIGOEMPRESA", "INTEGER", true}, {"LADO", "CHAR(1)", true}, {"VALOR", "DOUBLE PRECISION", false, "0"},
           {"DESCR", "VARCHAR(40)"}},
          {"CODIGOEMPRESA", "LADO"},
          {{"DP_TESTE_ENTRADAS", "SELECT * FROM DP_TESTE_RESULTADO WHERE LADO = 'E'"}}}}};
    // The INSERT is glued straight onto the generated DDL, so that text has to end its last
    // statement. VALOR and DESCR are left out to let the default act.
    nrwteste::TBancoTemporario banco{Providers::DdlResultados(decl) +
                                     "INSERT INTO DP_TESTE_RESULTADO (CODIGOEMPRESA, LADO) VALUES (1, 'E'), (1, 'S');"};
    TnClientDataSet ds;
    // Each line reads name, type, required flag, default and place in the key, with 0 for a column
    // outside it: "LADO CHAR(1) 1 - 2" is required, has no default and is the key's second column.
    banco.Conexao().Consultar("select name || ' ' || type || ' ' || \"notnull\" || ' ' || coalesce(dflt_value, '-') || ' ' || pk "
                              "as C from pragma_table_info('DP_TESTE_RESULTADO') order by cid",
                              {}, ds);
    std::vector<std::string> colunas;
    for (ds.First(); !ds.Eof(); ds.Next()) colunas.push_back(ds.FieldByName("C")->AsString());
    EXPECT_EQ(colunas, (std::vector<std::string>{"CODIGOEMPRESA INTEGER 1 - 1", "LADO CHAR(1) 1 - 2",
                                                 "VALOR DOUBLE PRECISION 0 0 0", "DESCR VARCHAR(40) 0 - 0"}));
    banco.Conexao().Consultar("select count(*) N, sum(VALOR) V from DP_TESTE_ENTRADAS", {}, ds);
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 1);
    EXPECT_EQ(ds.FieldByName("V")->AsFloat(), 0.0);
    // The pair (1, 'E') is already there, so the declared key must refuse it.
    EXPECT_THROW(banco.Sql("INSERT INTO DP_TESTE_RESULTADO (CODIGOEMPRESA, LADO) VALUES (1, 'E')"), rtl::Exception);

    auto com = [](std::string grupo, int ordem, std::string tabela) {
        return TnResultadosProvedor{grupo, ordem, {{tabela, {{"A", "INTEGER"}}, {}, {}}}};
    };
    std::string ordem;
    // Given as b1, a2, a1, the declarations must come back as a1, a2, b1.
    for (const auto& r : Providers::OrdenarResultados({com("b", 1, "T3"), com("a", 2, "T2"), com("a", 1, "T1")}))
        ordem += r.Tabelas[0].Nome;
    EXPECT_EQ(ordem, "T1T2T3");
    // The same group and order twice is refused even with different tables; below, T1 and t1 clash
    // across groups because case is ignored.
    EXPECT_THROW(Providers::OrdenarResultados({com("a", 1, "T1"), com("a", 1, "T2")}), rtl::Exception);
    EXPECT_THROW(Providers::OrdenarResultados({com("a", 1, "T1"), com("b", 1, "t1")}), rtl::Exception);
}

// Every table provider reads, from a new host database, the columns its
// datasets declare: the result tables made from their declarations hold them.
TEST(TnTabelasResultado, EveryTableProviderFindsItsColumnsInTheSchema) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    int provedores = 0;
    for (const auto& classe : Nutilform::ClassesRegistradas()) {
        std::unique_ptr<rtl::TComponent> m(Nutilform::CriarDMNovo(classe));
        const auto* p = dynamic_cast<const TnProvedorTabelas*>(m.get());
        // Registered classes that are no table provider give a null pointer here and are passed
        // over.
        if (!p || p->Declaracao().Classe == kTeste.Classe || p->Declaracao().Classe == kTesteAno.Classe) continue;
        ++provedores;
        for (const auto& t : p->Declaracao().Tabelas) {
            SCOPED_TRACE(classe + " " + t.TabelaBanco);
            std::string colunas;
            // Under the field's name, as the provider reads it: two fields may share a column.
            for (const auto& c : t.Campos)
                colunas += (colunas.empty() ? "" : ", ") + (c.Coluna.empty() ? c.Nome : c.Coluna + " AS \"" + c.Nome + "\"");
            TnClientDataSet ds;
            // The condition lets no row through, but the statement must still be prepared, so a
            // missing table, column or order field makes it throw.
            EXPECT_NO_THROW(banco.Conexao().Consultar("select " + colunas + " from " + t.TabelaBanco + " where 1 = 0" +
                                                      (t.Ordem.empty() ? "" : " order by " + t.Ordem),
                                                      {}, ds));
        }
    }
    // Guards against a loop that skipped everything and so proved nothing.
    EXPECT_GT(provedores, 10);
}
