#include "nDMConexao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SqlMarcadores.h"
#include "TnFDTableSQLite.h"
#include "testing/CaminhoTemporario.h"

using rtl::Variant;

TEST(SqlMarcadores, OnePerDistinctNameInOrderOfFirstAppearance) {
    struct Caso {
        const char* sql;
        const char* esperado;
        std::vector<std::string> nomes;
    };
    const Caso casos[] = {
        {"select 1", "select 1", {}},
        {"where A = :pDATAINICIAL and B = :PDATAINICIAL or C = :x", "where A = ?1 and B = ?1 or C = ?2",
         {"pDATAINICIAL", "x"}},
        {"where A = ':naoMarcador' and B = :b -- :comentario\n and C = :c", "where A = ':naoMarcador' and B = ?1 -- :comentario\n and C = ?2",
         {"b", "c"}},
        {"select '10:30', X::int from T /* :y */", "select '10:30', X::int from T /* :y */", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        auto m = PrepararMarcadores(c.sql);
        EXPECT_EQ(m.Sql, c.esperado);
        EXPECT_EQ(m.Nomes, c.nomes);
    }
    // By position: a "?" a marker, and the name each one takes.
    auto m = PrepararMarcadores(casos[1].sql);
    EXPECT_EQ(m.SqlPosicional, "where A = ? and B = ? or C = ?");
    EXPECT_EQ(m.Ocorrencias, (std::vector<std::size_t>{0, 0, 1}));
}

class ConexaoTeste : public ::testing::Test {
protected:
    std::string arquivo = nrwteste::CaminhoTemporario("conexao.db");
    std::unique_ptr<TnConexaoSQLite> c;
    void SetUp() override {
        std::filesystem::remove(arquivo);
        c = std::make_unique<TnConexaoSQLite>(arquivo, true);
        c->ExecutarScript(
            "CREATE TABLE T (ID INTEGER, NOME VARCHAR(20), VALOR NUMERIC(15,2), DATA DATE, MOMENTO TIMESTAMP);"
            "INSERT INTO T VALUES (1, 'um', 1.5, '2020-01-31', '2020-01-31 10:30:00');"
            "INSERT INTO T VALUES (2, 'd''ois', NULL, NULL, NULL);");
    }
    void TearDown() override {
        c.reset();
        std::filesystem::remove(arquivo);
    }
};

TEST_F(ConexaoTeste, ResultsAreTypedFromTheDeclaredColumns) {
    TnClientDataSet ds;
    c->Consultar("select ID, NOME, VALOR, DATA, MOMENTO, ID * 2 AS DOBRO, (select max(DATA) from T) MAIOR, "
                 "(select max(NOME) from T) NOMES from T where ID = :id or ID = :ID", {1}, ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName("ID")->DataType(), TFieldType::ftInteger);
    EXPECT_EQ(ds.FieldByName("NOME")->Size(), 20);
    EXPECT_EQ(ds.FieldByName("VALOR")->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(ds.FieldByName("DATA")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(ds.FieldByName("DATA")->AsDateTime(), rtl::EncodeDate(2020, 1, 31));
    EXPECT_EQ(ds.FieldByName("MOMENTO")->AsString(), "31/01/2020 10:30:00");
    EXPECT_EQ(ds.FieldByName("DOBRO")->AsInteger(), 2);
    // An expression over a date column comes back as a date; over text, as text.
    EXPECT_EQ(ds.FieldByName("MAIOR")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(ds.FieldByName("MAIOR")->AsString(), "31/01/2020");
    EXPECT_EQ(ds.FieldByName("NOMES")->DataType(), TFieldType::ftString);
}

// A column selected twice, or beside a column already named as its second
// would be, gives fields of names of their own, in the select's order.
TEST_F(ConexaoTeste, AColumnSelectedTwiceIsItsNameWithASuffixTheSecondTime) {
    TnClientDataSet ds;
    c->Consultar("select ID, VALOR, VALOR, ID AS VALOR_1, VALOR from T where ID = 1", {}, ds);
    std::vector<std::string> nomes;
    for (int i = 0; i < ds.FieldCount(); ++i) nomes.push_back(ds.Fields(i)->FieldName());
    EXPECT_EQ(nomes, (std::vector<std::string>{"ID", "VALOR", "VALOR_2", "VALOR_1", "VALOR_3"}));
    EXPECT_EQ(ds.FieldByName("VALOR_2")->AsFloat(), 1.5);
    EXPECT_EQ(ds.FieldByName("VALOR_1")->AsInteger(), 1);
}

TEST_F(ConexaoTeste, ValuesAreBoundNeverPasted) {
    TnClientDataSet ds;
    c->Consultar("select ID from T where NOME = :nome", {"d'ois"}, ds);
    EXPECT_EQ(ds.RecordCount(), 1);
    c->Consultar("select ID from T where NOME = :nome", {"x' or '1'='1"}, ds);
    EXPECT_EQ(ds.RecordCount(), 0);
    c->Consultar("select ID from T where DATA <= :d", {Variant::FromDate(rtl::EncodeDate(2020, 2, 1))}, ds);
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_F(ConexaoTeste, FailuresNameTheStatement) {
    TnClientDataSet ds;
    try {
        c->Consultar("select NADA from T", {}, ds);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("\"select NADA from T...\""), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("no such column"), std::string::npos) << e.Message();
    }
    try {
        c->Consultar("select ID from T where ID = :a and NOME = :b", {1}, ds);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("2 marcador(es) (:a, :b) e 1 valor(es)"), std::string::npos) << e.Message();
    }
}

// SUM is the server's: whole while every value is whole, empty without
// values; a text that is no number is refused with the run-time's
// conversion error, as a report reading the column would get it, never
// summed as 0.
TEST_F(ConexaoTeste, SumsRefuseATextThatIsNoNumber) {
    c->ExecutarScript("CREATE TABLE S (G INTEGER, V NUMERIC(15,2))");
    struct Caso {
        const char* valores;  // rows (G, V)
        const char* soma;     // as text, or the error
    };
    const Caso casos[] = {
        {"(1, 1), (2, 2)", "3"},
        {"(1, 1), (2, 2.5)", "3,5"},
        {"(1, NULL)", "(null)"},
        {"(1, 1), (2, 'abc')", "'abc' não é um valor de ponto flutuante válido"},
        {"(1, '1,5'), (2, 1)", "2,5"},
        {"(1, 9223372036854775807), (2, 1)", "integer overflow"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.valores);
        c->ExecutarScript(std::string("DELETE FROM S; INSERT INTO S VALUES ") + k.valores);
        TnClientDataSet ds;
        std::string soma;
        try {
            c->Consultar("select sum(V) as SOMA from S", {}, ds);
            soma = ds.FieldByName("SOMA")->IsNull() ? "(null)" : ds.FieldByName("SOMA")->AsString();
        } catch (const rtl::Exception& e) {
            soma = e.Message();
        }
        EXPECT_NE(soma.find(k.soma), std::string::npos) << soma;
    }
    // The refusal is the conversion error itself, and a later failure names
    // its own cause.
    c->ExecutarScript("DELETE FROM S; INSERT INTO S VALUES (1, 'abc')");
    TnClientDataSet ds;
    EXPECT_THROW(c->Consultar("select G, sum(V) from S group by G", {}, ds), rtl::EConvertError);
    EXPECT_THROW(c->Executar("update S set G = (select sum(V) from S)", {}), rtl::EConvertError);
    try {
        c->Consultar("select NADA from S", {}, ds);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("no such column"), std::string::npos) << e.Message();
    }
    // Also as a window over the rows.
    c->ExecutarScript("DELETE FROM S; INSERT INTO S VALUES (1, 1), (2, 2), (3, 4)");
    c->Consultar("select sum(V) over (order by G rows between 1 preceding and current row) as J from S order by G", {},
                 ds);
    std::vector<std::string> janelas;
    for (ds.First(); !ds.Eof(); ds.Next()) janelas.push_back(ds.FieldByName("J")->AsString());
    EXPECT_EQ(janelas, (std::vector<std::string>{"1", "3", "6"}));
}

TEST_F(ConexaoTeste, RefreshKeepsFieldObjects) {
    TnDMConexao dm(std::move(c));
    nDMConexao = &dm;
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL("select ID, NOME from T where ID >= :id order by ID", {1});
    TField* nome = ds->FieldByName("NOME");
    EXPECT_EQ(ds->RecordCount(), 2);
    Nutildb::RefreshSQL(ds.get(), {2});
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(nome->AsString(), "d'ois");
    Nutildb::DestruirSQL(ds);
    EXPECT_EQ(ds, nullptr);
    Nutildb::DestruirSQL(ds);  // nil allowed
    EXPECT_EQ(Ndmconexao_u::PegarTipoCon(), 1);
    nDMConexao = nullptr;
}

// A lookup of two columns with bound values: the row's two values, its
// Nulls, or nothing when no row matches.
TEST_F(ConexaoTeste, ALookupOfTwoColumnsTellsNoRowFromNulls) {
    TnDMConexao dm(std::move(c));
    nDMConexao = &dm;
    TnDMSQLDataSet sql;
    const auto um = sql.PegarValorCampo("T", "NOME, VALOR", "ID = :id", {1});
    ASSERT_EQ(um.size(), 2u);
    EXPECT_EQ(um[0].AsString(), "um");
    EXPECT_EQ(um[1].AsFloat(), 1.5);
    const auto dois = sql.PegarValorCampo("T", "VALOR, DATA", "ID = :id and NOME = :n", {2, std::string("d'ois")});
    ASSERT_EQ(dois.size(), 2u);
    EXPECT_TRUE(dois[0].IsNull() && dois[1].IsNull());
    EXPECT_TRUE(sql.PegarValorCampo("T", "NOME, VALOR", "ID = :id", {3}).empty());
    nDMConexao = nullptr;
}

// A refresh keeps what the cursor was set to: the new rows come in its
// index's order, through its filter and its range, until the caller lets
// them go.
TEST_F(ConexaoTeste, RefreshKeepsIndexFilterAndRange) {
    c->ExecutarScript("INSERT INTO T (ID, NOME) VALUES (3, 'tres'), (4, 'quatro'), (5, 'cinco')");
    TnDMConexao dm(std::move(c));
    nDMConexao = &dm;
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL("select ID, NOME from T where ID <= :ate", {2});
    auto ids = [&ds] {
        std::string out;
        for (ds->First(); !ds->Eof(); ds->Next()) out += ds->FieldByName("ID")->AsString();
        return out;
    };
    ds->SetIndexFieldNames("NOME");
    ds->SetRange({std::string("d")}, {std::string("u")});
    EXPECT_EQ(ids(), "2");
    Nutildb::RefreshSQL(ds.get(), {5});
    EXPECT_EQ(ds->IndexFieldNames(), "NOME");
    EXPECT_EQ(ids(), "243");
    ds->CancelRange();
    EXPECT_EQ(ids(), "52431");
    ds->SetFilter("ID > 3");
    ds->SetFiltered(true);
    Nutildb::RefreshSQL(ds.get(), {4});
    EXPECT_TRUE(ds->Filtered());
    EXPECT_EQ(ids(), "4");
    ds->SetFiltered(false);
    EXPECT_EQ(ids(), "2431");
    nDMConexao = nullptr;
}

TEST(TnConexaoSQLite, OpeningFailuresAreClear) {
    try {
        TnConexaoSQLite c("/nao/existe/banco.db");
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message().rfind("Não foi possível abrir o banco de dados '/nao/existe/banco.db': ", 0), 0u)
            << e.Message();
    }
}

// The library's reasons come in Portuguese, its own words after them.
TEST_F(ConexaoTeste, FailuresSayInPortugueseWhatWentWrong) {
    auto mensagem = [&](const std::function<void()>& f) {
        try {
            f();
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return std::string();
    };
    TnClientDataSet ds;
    EXPECT_EQ(mensagem([&] { c->Consultar("select * from ESTAB", {}, ds); }),
              "Erro ao executar \"select * from ESTAB...\": a tabela ESTAB não existe no banco de dados (no such table: ESTAB)");
    EXPECT_EQ(mensagem([&] { c->Consultar("select NADA from T", {}, ds); }),
              "Erro ao executar \"select NADA from T...\": a coluna NADA não existe (no such column: NADA)");
    c->ExecutarScript("PRAGMA query_only = 1;");
    EXPECT_EQ(mensagem([&] { c->Executar("delete from T", {}); }),
              "Erro ao executar \"delete from T...\": o banco de dados só pode ser lido (arquivo ou pasta sem permissão de "
              "gravação) (attempt to write a readonly database)");
    c->ExecutarScript("PRAGMA query_only = 0;");
    // Another connection holds the write lock: the wait ends in a clear word.
    TnConexaoSQLite outra(arquivo);
    outra.StartTransaction();
    c->DefinirEspera(50);
    EXPECT_EQ(mensagem([&] { c->StartTransaction(); }),
              "Erro ao executar \"BEGIN...\": o banco de dados está em uso por outro processo; tente novamente em "
              "instantes (database is locked)");
    EXPECT_FALSE(c->InTransaction());
    outra.Rollback();
    EXPECT_NO_THROW(c->StartTransaction());
    c->Rollback();
}

// Read a stretch at a time, whatever the receiver does with each stretch
// (rows copied or moved away, values taken), the rows and their types are those of one
// read: Nulls after values, a column typed only in a later stretch, an
// integer of a decimal column.
TEST_F(ConexaoTeste, StretchesGiveTheRowsOfOneRead) {
    c->Executar("insert into T values (3, 'tres', 7, '2020-02-01', NULL)", {});
    const std::string sql =
        "with recursive k(i) as (select 1 union all select i + 1 from k where i < 10000) "
        "select k.i as N, case when k.i % 3 = 0 then null else k.i end as TALVEZ, "
        "case when k.i % 2 = 0 then null else 'x' || k.i end as TEXTO, "
        "case when k.i > 5000 then '2020-01-31' end as DEPOIS, T.VALOR, T.DATA, T.MOMENTO "
        "from k left join T on T.ID = k.i % 4 order by k.i";
    std::vector<TFieldDef> defsUma, defsLotes;
    std::vector<std::vector<Variant>> uma, lotes;
    c->ConsultarLinhas(sql, {}, defsUma, uma);
    ASSERT_EQ(uma.size(), 10000u);
    int lote = 0;
    c->ConsultarPorLotes(sql, {}, defsLotes, [&](std::vector<std::vector<Variant>>& rows) {
        ++lote;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i % 3 == 0) {
                lotes.push_back(rows[i]);
            } else if (i % 3 == 1) {
                lotes.push_back(std::move(rows[i]));
            } else {
                std::vector<Variant> r;
                for (auto& v : rows[i]) r.push_back(std::move(v));
                lotes.push_back(std::move(r));
            }
        }
    });
    EXPECT_GT(lote, 2);
    ASSERT_EQ(defsLotes.size(), defsUma.size());
    for (std::size_t c = 0; c < defsUma.size(); ++c) EXPECT_EQ(defsLotes[c].DataType, defsUma[c].DataType) << c;
    EXPECT_EQ(defsUma[3].DataType, TFieldType::ftDate);
    EXPECT_EQ(uma[2][4], Variant(7.0));
    ASSERT_EQ(lotes.size(), uma.size());
    for (std::size_t i = 0; i < uma.size(); ++i) ASSERT_EQ(lotes[i], uma[i]) << "linha " << i + 1;
}

// A query read into a file of the run's own gives its rows back as they
// were read (a text longer than its column, a date), with the columns a
// step adds and the rows it makes of one; a query without rows keeps its
// fields.
TEST_F(ConexaoTeste, QueryInAFileGivesItsRowsBackWhole) {
    const std::string longo = "Compras para comercialização no estado";
    c->Executar("insert into T values (3, :n, 7, '2020-02-01', NULL)", {longo});
    const std::string arquivo2 = nrwteste::CaminhoTemporario("consulta.db");
    Nutildb::TConsultaEmArquivo como;
    como.Extras = {{"COPIA", TFieldType::ftSmallint}};
    std::vector<std::string> campos;
    como.AoLerCampos = [&](const std::vector<TFieldDef>& d) {
        for (const TFieldDef& f : d) campos.push_back(f.Name);
    };
    como.Passo = [](std::vector<Variant>& l, const Nutildb::TConsultaEmArquivo::TGravar& gravar) {
        if (l[0].AsInteger() == 3) {
            std::vector<Variant> copia = l;
            copia.back() = Variant(1LL);
            gravar(std::move(copia));
        }
        gravar(std::move(l));
    };
    auto ds = Nutildb::ConsultarEmArquivo(*c, "select ID, NOME, DATA from T where ID >= :id", {1}, arquivo2, como);
    EXPECT_EQ(campos, (std::vector<std::string>{"ID", "NOME", "DATA"}));
    ds->SetIndexFieldNames("ID;COPIA");
    std::vector<std::string> linhas;
    for (ds->First(); !ds->Eof(); ds->Next())
        linhas.push_back(ds->FieldByName("ID")->AsString() + "|" + ds->FieldByName("NOME")->AsString() + "|" +
                         ds->FieldByName("DATA")->AsString() + "|" + ds->FieldByName("COPIA")->AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"1|um|31/01/2020|0", "2|d'ois||0", "3|" + longo + "|01/02/2020|0",
                                                 "3|" + longo + "|01/02/2020|1"}));
    EXPECT_EQ(ds->FieldByName("DATA")->DataType(), TFieldType::ftDate);
    ds.reset();


    auto vazio = Nutildb::ConsultarEmArquivo(*c, "select ID, NOME from T where ID > 9", {}, arquivo2, como);
    EXPECT_EQ(vazio->RecordCount(), 0);
    EXPECT_EQ(vazio->FieldCount(), 3);
    vazio.reset();
    std::filesystem::remove(arquivo2);
}

// A table written on a thread of its own holds its rows at once; what
// touches its file next (a copy, reopening it) finds every row, changes
// written back included; a write that failed raises when it is waited for.
TEST(TnFDTableSQLite, WrittenBehindIsInTheFileWhenTheFileIsNextTouched) {
    namespace fs = std::filesystem;
    const std::vector<TFieldDef> defs = {{"ID", TFieldType::ftInteger, 0}, {"NOME", TFieldType::ftString, 20}};
    std::vector<std::vector<Variant>> linhas;
    for (long long i = 1; i <= 5000; ++i) linhas.push_back({Variant(i), Variant("linha " + std::to_string(i))});
    const std::string arquivo = nrwteste::CaminhoTemporario("atras.db");
    std::string arquivoDaCopia;
    {
        TnFDTableSQLite t;
        t.SetDatabase(arquivo);
        t.SetTableName("LINHAS");
        t.CriarAoFundo(defs, linhas);
        EXPECT_EQ(t.RecordCount(), 5000);
        t.SetIndexFieldNames("ID");
        ASSERT_TRUE(t.FindKey({1}));
        t.Delete();
        auto copia = Nutildb::CopiarTabelaSQLite(t, "AtrasCopia");
        arquivoDaCopia = copia->Database();
        EXPECT_EQ(copia->RecordCount(), 4999);
        copia->Open();
        EXPECT_EQ(copia->RecordCount(), 4999);
        EXPECT_FALSE(copia->FindKey({1}));
        EXPECT_TRUE(copia->FindKey({5000}));
        t.Open();
        EXPECT_EQ(t.RecordCount(), 4999);
        // A new table in the same file waits for the one under way.
        t.CriarAoFundo(defs, {linhas.begin(), linhas.begin() + 3});
        t.Open();
        EXPECT_EQ(t.RecordCount(), 3);
    }
    EXPECT_FALSE(fs::exists(arquivoDaCopia));
    fs::remove(arquivo);

    TnFDTableSQLite falha;
    falha.SetDatabase((fs::path(nrwteste::CaminhoTemporario("sem-pasta")) / "t.db").string());
    falha.SetTableName("LINHAS");
    falha.CriarAoFundo(defs, linhas);
    EXPECT_EQ(falha.RecordCount(), 5000);
    try {
        falha.Concluir();
        ADD_FAILURE() << "a write into a missing folder went through";
    } catch (const rtl::Exception& e) {
        EXPECT_NE(e.Message().find("Erro ao gravar em"), std::string::npos) << e.Message();
    }
}
