/*
 * Runs the Firebird connection against a real database file and checks the script splitter alone,
 * without a database. The fixture builds the file and its table through the connection itself, so
 * a fault in opening or in script execution shows up in all the tests that use it. From there each
 * test writes through Executar or ExecutarScript and reads back through a dataset, a row vector or
 * lots. Failures are judged by fragments of their Portuguese messages. Connections must be closed
 * before their file is removed.
 */
#include "TnConexaoFirebird.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "DateUtils.h"
#include "Exception.h"
#include "testing/CaminhoTemporario.h"

using rtl::Variant;

#include "testing/BancoTemporario.h"

using nrwteste::MensagemDoErro;

namespace {
// GoogleTest builds a new fixture object for each TEST_F, so T starts empty every time and no test
// depends on rows another one left.
class ConexaoFirebird : public ::testing::Test {
protected:
    std::string arquivo = nrwteste::CaminhoTemporario("conexao.fdb");
    std::unique_ptr<TnConexaoFirebird> c;
    void SetUp() override {
        // The database is scratch, so it is created here and its writes need not wait for the
        // disk.
        c = std::make_unique<TnConexaoFirebird>(arquivo, true, false);
        // The connection's own objects come first because they hold the table that writers lock.
        // Their text is joined straight to CREATE TABLE, so it has to end with its own ";".
        c->ExecutarScript(
            TnConexaoFirebird::ObjetosProprios() +
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, P SMALLINT, VALOR DOUBLE PRECISION, PRECO NUMERIC(15,2), "
            "NOME VARCHAR(40), UF CHAR(2), DATA DATE, HORA TIMESTAMP, ATIVO BOOLEAN);");
    }
    // The connection goes first, so that the engine has let go of the file when it is removed. The
    // error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        c.reset();
        std::error_code ec;
        std::filesystem::remove(arquivo, ec);
    }
    // Reads through c, so it also sees what an open transaction of c has written. The caller owns
    // the dataset; in a chained call it lives until the end of that full expression.
    std::unique_ptr<TnClientDataSet> Ler(const std::string& sql, const rtl::TVariantArray& v = {}) {
        auto ds = std::make_unique<TnClientDataSet>();
        c->Consultar(sql, v, *ds);
        return ds;
    }
};
}  // namespace

TEST(DividirScript, StatementsEndAtTheirSemicolonOnly) {
    struct Caso {
        const char* script;
        std::vector<std::string> esperado;
    };
    // The cases cover a last statement with no ";", a ";" inside quotes and comments, and empty
    // pieces, which give no statement. In the trigger, two BEGIN and one CASE are closed by three
    // END, and the ";" after the first END is still inside the body. The function repeats this in
    // lower case.
    const Caso casos[] = {
        {"a; b;\n c", {"a", "b", "c"}},
        {"insert into T values ('x;y'); -- fim; de linha\n select \"a;b\" from T", {"insert into T values ('x;y')", "select \"a;b\" from T"}},
        {"/* ; */ ; ;", {}},
        {"CREATE TRIGGER X FOR T BEFORE INSERT AS BEGIN IF (NEW.ID = 1) THEN BEGIN NEW.P = CASE WHEN 1 = 1 THEN 2 END; "
         "END END; select 1 from T",
         {"CREATE TRIGGER X FOR T BEFORE INSERT AS BEGIN IF (NEW.ID = 1) THEN BEGIN NEW.P = CASE WHEN 1 = 1 THEN 2 END; "
          "END END",
          "select 1 from T"}},
        {"create or alter function F (S VARCHAR(10)) returns integer as begin return char_length(s); end; x",
         {"create or alter function F (S VARCHAR(10)) returns integer as begin return char_length(s); end", "x"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(DividirScript(c.script), c.esperado);
    }
}

TEST_F(ConexaoFirebird, ValuesAreBoundByMarkerAndReadAsTheColumnsHoldThem) {
    EXPECT_EQ(c->PegarTipoCon(), TIPOCON_FIREBIRD);
    const auto dia = rtl::EncodeDate(2025, 2, 28);
    const auto hora = dia + rtl::EncodeTime(13, 45, 30, 0);
    // :id twice, bound by name; the row list of a script runs row by row.
    EXPECT_EQ(c->Executar("insert into T (ID, P, VALOR, PRECO, NOME, UF, DATA, HORA, ATIVO) "
                          "values (:id, :id + 1, :v, :v, :n, :uf, :d, :h, :a)",
                          {7, 1234.5678, "Ação; 'x'", "SP", Variant::FromDate(dia), Variant::FromDate(hora), true}),
              1);
    // This goes through the script call because the engine's INSERT takes a single row; Executar
    // with two rows is a syntax error, as the failures test shows.
    c->ExecutarScript("insert into T (ID, NOME, DATA) values (8, 'oito', '2025-03-01'), (9, NULL, NULL)");
    // The null test keeps row 9, which the date comparison alone would drop, so the rows come as
    // 7, 8, 9.
    auto pds = Ler("select ID, P, VALOR, PRECO, NOME, UF, DATA, HORA, ATIVO, count(*) over () N from T "
                             "where DATA >= :d or DATA is null order by ID",
                             {Variant::FromDate(dia)});
    TnClientDataSet& ds = *pds;
    ASSERT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("id")->DataType(), TFieldType::ftInteger);
    // The one value 7 fills both uses of :id, so P is 7 + 1 = 8.
    EXPECT_EQ(ds.FieldByName("P")->AsInteger(), 8);
    EXPECT_DOUBLE_EQ(ds.FieldByName("VALOR")->AsFloat(), 1234.5678);
    EXPECT_EQ(ds.FieldByName("PRECO")->DataType(), TFieldType::ftFloat);
    // The same 1234.5678 that VALOR keeps whole is rounded to the two decimals of NUMERIC(15,2).
    EXPECT_DOUBLE_EQ(ds.FieldByName("PRECO")->AsFloat(), 1234.57);
    EXPECT_EQ(ds.FieldByName("NOME")->AsString(), "Ação; 'x'");
    // The size counts characters, not the bytes that UTF8 may need for them.
    EXPECT_EQ(ds.FieldByName("NOME")->Size(), 40);
    EXPECT_EQ(ds.FieldByName("UF")->AsString(), "SP");
    EXPECT_EQ(ds.FieldByName("DATA")->DataType(), TFieldType::ftDate);
    EXPECT_EQ(ds.FieldByName("DATA")->AsDateTime(), dia);
    EXPECT_EQ(ds.FieldByName("HORA")->DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(rtl::DateTimeToISO(ds.FieldByName("HORA")->AsDateTime()), "2025-02-28 13:45:30");
    EXPECT_TRUE(ds.FieldByName("ATIVO")->AsBoolean());
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 3);
    ds.Next();
    EXPECT_EQ(ds.FieldByName("DATA")->AsDateTime(), rtl::EncodeDate(2025, 3, 1));
    ds.Next();
    EXPECT_TRUE(ds.FieldByName("NOME")->IsNull());
    EXPECT_TRUE(ds.FieldByName("DATA")->IsNull());
    // The last instant of a day stays in that day.
    EXPECT_EQ(Ler("select ID from T where DATA <= :f", {Variant::FromDate(rtl::EndOfTheMonth(dia))})->RecordCount(), 1);
    // A text that looks like SQL stays a value.
    EXPECT_EQ(Ler("select ID from T where NOME = :n", {"x' or '1' = '1"})->RecordCount(), 0);
    // Rows 8 and 9 match and 7 does not, so the count returned is 2.
    EXPECT_EQ(c->Executar("update T set P = 0 where ID > :a", {7}), 2);
}

TEST_F(ConexaoFirebird, FailuresSayInPortugueseWhatWentWrong) {
    struct Caso {
        std::function<void()> f;
        const char* trecho;
    };
    // All the cases but the last share c, so each also shows that the failure before it left the
    // connection usable. The values sit just past a limit: a repeated key, three characters for
    // CHAR(2), 100000 where SMALLINT ends at 32767, one value for two markers. The last opens a
    // missing file without asking for its creation.
    const Caso casos[] = {
        {[&] { Ler("select X from NAOEXISTE"); }, "a tabela NAOEXISTE não existe no banco de dados"},
        {[&] { Ler("select NAOHA from T"); }, "a coluna NAOHA não existe"},
        {[&] { Ler("selec ID from T"); }, "erro de sintaxe no comando SQL"},
        {[&] { c->Executar("insert into T (ID) values (1), (2)", {}); }, "erro de sintaxe no comando SQL"},
        {[&] { c->ExecutarScript("insert into T (ID) values (1); insert into T (ID) values (1)"); },
         "o registro viola uma restrição do banco de dados"},
        {[&] { c->Executar("insert into T (ID, UF) values (5, :u)", {"SPX"}); },
         "um texto é mais longo do que a sua coluna admite"},
        {[&] { c->Executar("insert into T (ID, P) values (6, :p)", {100000}); },
         "um número está fora do que a sua coluna admite"},
        {[&] { Ler("select ID from T where ID = :a and P = :b", {1}); }, "2 marcador(es) (:a, :b) e 1 valor(es)"},
        {[&] { TnConexaoFirebird x(arquivo + ".nao"); }, "o arquivo do banco de dados não existe"},
    };
    for (const auto& k : casos) {
        const std::string m = MensagemDoErro(k.f);
        EXPECT_NE(m.find(k.trecho), std::string::npos) << m;
    }
    // The file exists and has the right extension, so only its content can be refused. The stream
    // is a temporary, closed and flushed before the connection tries to open it.
    const std::string texto = nrwteste::CaminhoTemporario("texto.fdb");
    { std::ofstream(texto) << std::string(65536, 'x'); }
    const std::string naoBanco = MensagemDoErro([&] { TnConexaoFirebird x(texto); });
    EXPECT_NE(naoBanco.find("o arquivo não é um banco de dados"), std::string::npos) << naoBanco;
    // The teardown removes only the fixture's own file.
    std::filesystem::remove(texto);
}

// A writer holds the write lock from its start to its end: another writer
// waits, then fails in Portuguese; readers see only what was committed.
TEST_F(ConexaoFirebird, WritersTakeTurnsAndReadersSeeOnlyWhatWasCommitted) {
    // A second connection to the same file plays the other writer. Being local, it closes before
    // the teardown removes the file.
    TnConexaoFirebird outra(arquivo);
    // One millisecond makes the expected lock failures come at once.
    outra.DefinirEspera(1);
    c->StartTransaction();
    c->Executar("insert into T (ID) values (1)", {});
    TnClientDataSet ds;
    outra.Consultar("select count(*) N from T", {}, ds);
    // The read neither waits for the open writer nor sees its row.
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 0);
    const std::string m = MensagemDoErro([&] { outra.Executar("insert into T (ID) values (2)", {}); });
    EXPECT_NE(m.find("o banco de dados está em uso por outro processo"), std::string::npos) << m;
    EXPECT_NE(MensagemDoErro([&] { outra.StartTransaction(); }).find("em uso"), std::string::npos);
    // A refused start must leave no transaction behind, or the later StartTransaction on this
    // connection could not work.
    EXPECT_FALSE(outra.InTransaction());
    c->Commit();
    outra.Consultar("select count(*) N from T", {}, ds);
    EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 1);
    outra.StartTransaction();
    outra.Executar("insert into T (ID) values (2)", {});
    outra.Rollback();
    EXPECT_EQ(Ler("select count(*) N from T")->FieldByName("N")->AsInteger(), 1);
}

// A lot at a time, the rows, their order, fields and values are those of one
// read, a text column read as a memo included; a receiver that fails halfway
// leaves the cursor closed and the transaction as it was.
TEST_F(ConexaoFirebird, LotsGiveTheRowsOfOneReadAndAFailingReceiverClosesTheCursor) {
    c->ExecutarScript(
        "insert into T (ID, P, VALOR, PRECO, NOME, UF, DATA, HORA, ATIVO) values "
        "(1, 2, 0.5, 10.25, 'um', 'SP', '2025-01-31', '2025-01-31 23:59:59', true), (3, NULL, 7, NULL, 'três', "
        "NULL, NULL, NULL, false)");
    // k counts from 0 to 99, so the cross join gives 10000 rows and N equals the row's index. Rows
    // whose b.i leaves 1 or 3 when divided by 4 find a row in T; the others get nulls in its
    // columns.
    const std::string sql =
        "with recursive k (i) as (select 0 from RDB$DATABASE union all select i + 1 from k where i < 99) "
        "select a.i * 100 + b.i as N, case when mod(b.i, 3) = 0 then null else 'x' || a.i end as TEXTO, "
        "case when mod(b.i, 40) = 0 then cast('memo ' || a.i as blob sub_type text) end as MEMO, "
        "T.P, T.VALOR, T.PRECO, T.NOME, T.UF, T.DATA, T.HORA, T.ATIVO "
        "from k a cross join k b left join T on T.ID = mod(b.i, 4) order by 1";
    std::vector<TFieldDef> defsUma, defsLotes;
    std::vector<std::vector<Variant>> uma, lotes;
    c->ConsultarLinhas(sql, {}, defsUma, uma);
    // Stops here on a wrong count, since fixed indexes are read below.
    ASSERT_EQ(uma.size(), 10000u);
    std::vector<std::size_t> tamanhos;
    // Keeps each lot's size and moves its rows out. depois runs after the lot is stored, so a lot
    // whose receiver throws is still counted.
    auto ler = [&](const std::string& s, const std::function<void()>& depois = {}) {
        tamanhos.clear();
        lotes.clear();
        c->ConsultarPorLotes(s, {}, defsLotes, [&](std::vector<std::vector<Variant>>& rows) {
            tamanhos.push_back(rows.size());
            for (auto& r : rows) lotes.push_back(std::move(r));
            if (depois) depois();
        });
    };
    ler(sql);
    // 4096 + 4096 + 1808 = 10000: full lots, then the remainder.
    EXPECT_EQ(tamanhos, (std::vector<std::size_t>{4096, 4096, 1808}));
    ASSERT_EQ(defsLotes.size(), defsUma.size());
    for (std::size_t k = 0; k < defsUma.size(); ++k) {
        EXPECT_EQ(defsLotes[k].Name, defsUma[k].Name);
        EXPECT_EQ(defsLotes[k].DataType, defsUma[k].DataType) << defsUma[k].Name;
        EXPECT_EQ(defsLotes[k].Size, defsUma[k].Size) << defsUma[k].Name;
    }
    EXPECT_EQ(defsUma[2].DataType, TFieldType::ftMemo);
    // Row 8040 has a.i = 80 and b.i = 40, a multiple of 40, so its memo is filled.
    EXPECT_EQ(uma[8040][2], Variant("memo 80"));
    // Row 9001 has b.i = 1, which joins the row of T with ID 1.
    EXPECT_EQ(uma[9001][6], Variant("um"));
    ASSERT_EQ(lotes.size(), uma.size());
    for (std::size_t i = 0; i < uma.size(); ++i) ASSERT_EQ(lotes[i], uma[i]) << "linha " << i + 1;
    // An empty result still calls the receiver once, with no rows.
    ler("select ID from T where ID < 0");
    EXPECT_EQ(tamanhos, std::vector<std::size_t>{0});

    // Outside and inside a transaction of the caller's.
    for (bool aberta : {false, true}) {
        SCOPED_TRACE(aberta);
        // U is made anew each round and dropped at its end; the drop would fail if the interrupted
        // cursor still held the table.
        c->ExecutarScript("create table U (ID integer); insert into U values (5)");
        if (aberta) {
            c->StartTransaction();
            c->Executar("insert into T (ID) values (4)", {});
        }
        // Keeps the text of sql up to the parenthesis that closes k, then crosses U's single row
        // with k twice. The 10000 rows need several lots, so a throw in the first one leaves the
        // cursor halfway.
        const std::string deU = sql.substr(0, sql.find(") select") + 1) + " select U.ID from U, k a, k b";
        const std::string m = MensagemDoErro([&] { ler(deU, [] { throw rtl::Exception("recusado"); }); });
        EXPECT_EQ(m, "recusado");
        // No lot follows the one whose receiver threw.
        EXPECT_EQ(tamanhos.size(), 1u);
        // The failure neither ends the caller's transaction nor leaves one open.
        EXPECT_EQ(c->InTransaction(), aberta);
        // The caller's transaction reads what it wrote.
        ler("select ID from T order by ID");
        std::vector<std::vector<Variant>> ids{{Variant(1)}, {Variant(3)}};
        if (aberta) ids.push_back({Variant(4)});
        EXPECT_EQ(lotes, ids);
        if (aberta) c->Commit();
        // No statement left on U.
        c->ExecutarScript("drop table U");
    }
}
