/*
 * Runs Firebird forms through a SQLite connection and compares the values that come back, then
 * checks the rewriting and the order list as plain strings. The fixture builds a small table in a
 * temporary file for each of its tests; the other tests need no database.
 */
#include "SqlDialeto.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "nDMConexao.h"
#include "testing/CaminhoTemporario.h"

class Dialeto : public ::testing::Test {
protected:
    std::string arquivo = nrwteste::CaminhoTemporario("dialeto.db");
    std::unique_ptr<TnConexaoSQLite> c;
    void SetUp() override {
        // A file left by an interrupted run would already hold table T and make the CREATE TABLE
        // fail.
        std::filesystem::remove(arquivo);
        c = std::make_unique<TnConexaoSQLite>(arquivo, true);
        c->ExecutarScript(
            "CREATE TABLE T (CODIGOCFOP INTEGER, NOME VARCHAR(30), VALOR NUMERIC(15,2), DATAINICIAL DATE);"
            "INSERT INTO T VALUES (5102, 'São Paulo', 10.005, '2020-03-15');"
            "INSERT INTO T VALUES (1234567, 'Açúcar', 2.5, '2021-12-01');");
    }
    void TearDown() override {
        // The connection goes first, because some systems, Windows among them, do not normally
        // delete a file that is still open.
        c.reset();
        std::filesystem::remove(arquivo);
    }
    // Returns the first column only, with the rows joined by "|": months 3 and 12 give "3|12".
    std::string Um(const std::string& sql, const rtl::TVariantArray& v = {}) {
        TnClientDataSet ds;
        c->Consultar(sql, v, ds);
        std::string out;
        for (ds.First(); !ds.Eof(); ds.Next()) out += (out.empty() ? "" : "|") + ds.Fields(0)->AsString();
        return out;
    }
};

TEST_F(Dialeto, FirebirdFormsRunOnSQLite) {
    struct Caso {
        const char* sql;
        const char* resultado;
    };
    // The expected values are the text AsString gives, hence the comma in "10,01". The case with
    // 'STRLEN(x) {fn a}' shows that a literal passes through unchanged.
    const Caso casos[] = {
        {"select CODIGOCFOP from T where {CHARACTER_LENGTH(cast(CODIGOCFOP as varchar(10)))} = 4", "5102"},
        {"select CODIGOCFOP from T where {fn CHARACTER_LENGTH(cast(CODIGOCFOP as varchar(10)))} = 7", "1234567"},
        {"select CODIGOCFOP from T where STRLEN(trim(NOME)) = 6", "1234567"},
        {"select EXTRACT(MONTH FROM DATAINICIAL) from T order by 1", "3|12"},
        {"select CODIGOCFOP from T where EXTRACT(YEAR FROM DATAINICIAL) = 2021", "1234567"},
        {"select SUBSTRING(NOME FROM 1 FOR 3) from T where CODIGOCFOP = 5102", "São"},
        {"select cast(sum(VALOR) as numeric(14,2)) from T where CODIGOCFOP = 5102", "10,01"},
        {"select CODIGOCFOP from T where cast(DATAINICIAL as date) < cast('2021-01-01' as date)", "5102"},
        {"select CODIGOCFOP from T where NOME containing 'açú'", "1234567"},
        {"select CODIGOCFOP from T where NOME starting with 'São'", "5102"},
        {"select CODIGOCFOP from T where upper(NOME) = 'SÃO PAULO'", "5102"},
        {"select 'STRLEN(x) {fn a}' from T where CODIGOCFOP = 5102", "STRLEN(x) {fn a}"},
        {"select CODIGOCFOP from T where NOME containing :texto", "5102"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.sql);
        rtl::TVariantArray v;
        // Only the statement with the marker gets a value. "PAU" finds "São Paulo" because both
        // sides are raised to upper case.
        if (std::string(k.sql).find(":texto") != std::string::npos) v.push_back("PAU");
        EXPECT_EQ(Um(k.sql, v), k.resultado);
    }
    // A literal glued to the next keyword, as some texts have it.
    EXPECT_EQ(Um("select CODIGOCFOP from T where CODIGOCFOP <> 99and VALOR > 5"), "5102");
}

TEST(SqlDialeto, RewritesLeaveQuotedTextAlone) {
    // The first two cases go together: digits are parted from a keyword, but not from an exponent
    // or inside a name.
    EXPECT_EQ(AdaptarParaSQLite("select 99WHERE x"), "select 99 WHERE x");
    EXPECT_EQ(AdaptarParaSQLite("select 1E5, A1B from T"), "select 1E5, A1B from T");
    EXPECT_EQ(AdaptarParaSQLite("where X = 'a containing b'"), "where X = 'a containing b'");
    EXPECT_EQ(AdaptarParaSQLite("STRLEN(:p1)"), "LENGTH(:p1)");
}

TEST(SqlDialeto, OrderOfTheSelect) {
    // These names serve the positions: "order by 2" gives the second, DESCRCFOP.
    std::vector<std::string> cols = {"CODIGOCFOP", "DESCRCFOP"};
    EXPECT_EQ(OrdemDoSelect("select a from T order by T.CODIGOCFOP, DESCRCFOP", cols), "CODIGOCFOP;DESCRCFOP");
    EXPECT_EQ(OrdemDoSelect("select a from T order by 2", cols), "DESCRCFOP");
    // The inner order is in parentheses and does not count, and the outer one is descending, so
    // nothing is returned.
    EXPECT_EQ(OrdemDoSelect("select a from (select b from X order by b) order by 1 desc", cols), "");
    EXPECT_EQ(OrdemDoSelect("select a from T", cols), "");
}
