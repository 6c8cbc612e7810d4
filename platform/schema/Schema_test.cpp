/*
 * Runs SQL against the schema and compares what comes back with fixed counts, bounds or joined
 * text, so a change in the DDL, the cursor, the demo rows or the shared fixtures shows up here.
 * Tests of a fixture build a temporary database from Schema::Ddl(), add a few rows and read them
 * back. Tests of the demo work on a file of their own, which they open in an inner block, query
 * and then delete, so that the connection is closed before the removal. Plain lists of demo counts
 * go through ConferirContagensDaDemo. The expected figures mirror the rows of the demo sections,
 * so the two must change together.
 */
#include "Schema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CfopTeste.h"
#include "DateUtils.h"
#include "DocumentosFiscaisTeste.h"
#include "DuplicatasTeste.h"
#include "Exception.h"
#include "FaturamentoTeste.h"
#include "IrregularidadesTeste.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {
// A count of the demo's rows that must stay between two bounds.
struct TContagemDemo {
    // Names the case in a failure's output; it takes no part in the query.
    const char* fato;
    // Must yield a row whose first column is the number to judge, since the helper reads Fields(0)
    // and nothing else.
    std::string sql;
    // Both bounds are inclusive, so equal ones demand an exact number: 4, 4 accepts 4 alone. They
    // are double because one case measures a share, between 0.3 and 0.6, where an integer bound
    // could not express the limits.
    double minimo, maximo;
};

// On a copy of the demo database of its own (nome: its file's name).
void ConferirContagensDaDemo(const std::string& nome, const std::vector<TContagemDemo>& casos) {
    // The callers pass different file names, so two of these tests do not work on one file. A new
    // caller needs a name that no other test here uses.
    auto arquivo = nrwteste::CaminhoTemporario(nome);
    // The copy reports its outcome as text, and an empty text is success. A fatal assertion leaves
    // just this helper, not the test that called it; that is enough here because the callers do
    // nothing after the call.
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        // The connection lives in this inner block so that it is destroyed, and the file closed,
        // before the removal below. On Windows an open database file could not be deleted.
        TnConexaoSQLite c(arquivo);
        for (const auto& k : casos) {
            TnClientDataSet ds;
            c.Consultar(k.sql, {}, ds);
            // The two checks are not fatal, so a case out of its bounds is reported under its
            // label and the remaining cases still run. One run therefore shows the full effect of
            // a change in the demo rows.
            EXPECT_GE(ds.Fields(0)->AsFloat(), k.minimo) << k.fato;
            EXPECT_LE(ds.Fields(0)->AsFloat(), k.maximo) << k.fato;
        }
    }
    std::filesystem::remove(arquivo);
}
}  // namespace

// Builds the demo twice at one path and then reads it through the establishments cursor. It asks
// for at least two establishments in at least two different states, with the name, the
// municipality and the opening date filled in on the rows that come back. The bounds are minimums,
// so adding establishments to the demo does not break it.
TEST(Schema, DemoDatabaseHasACompanyInSeveralStates) {
    auto arquivo = nrwteste::CaminhoTemporario("demo.db");
    // The first call finds no file of a finished demo to replace, while the second has to rename
    // its completed temporary file over the one just made. Were that rename to fail,
    // CriarBancoDemo would throw and the test would fail with it.
    Schema::CriarBancoDemo(arquivo);
    Schema::CriarBancoDemo(arquivo);  // replaces it
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        c.Consultar(Schema::SqlCursorEstab(), {}, ds);
        EXPECT_GE(ds.RecordCount(), 2);
        // A set, because what matters is how many different states occur: three establishments of
        // which two share a state leave a size of 2.
        std::set<std::string> ufs;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ufs.insert(ds.FieldByName("SIGLAESTADO")->AsString());
            EXPECT_FALSE(ds.FieldByName("NOMEESTABCOMPLETO")->AsString().empty());
            EXPECT_FALSE(ds.FieldByName("NOMEMUNIC")->AsString().empty());
            EXPECT_GT(ds.FieldByName("DATAINICIOATIV")->AsDateTime(), 0);
            // Active, or closed after it opened (company 2's branch).
            if (!ds.FieldByName("DATAENCERATIV")->IsNull()) {
                // The comparison is strict, so an establishment closed on its opening day would
                // fail. An empty closing date means still active and is skipped by the condition
                // above.
                EXPECT_GT(ds.FieldByName("DATAENCERATIV")->AsDateTime(), ds.FieldByName("DATAINICIOATIV")->AsDateTime());
            }
        }
        EXPECT_GE(ufs.size(), 2u);
    }
    std::filesystem::remove(arquivo);
}

// The establishments cursor gives the start of the stock control as a date,
// empty where the establishment has none.
TEST(Schema, CursorGivesTheStartOfTheStockControl) {
    // The state's row travels in the same script text as the DDL, after the tables it needs, so it
    // is part of the starting database that the company and the establishments are then added to.
    nrwteste::TBancoTemporario banco{Schema::Ddl() + "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo');"};
    banco.Empresa(1, "Um");
    banco.Estab(1, 1, "Matriz");
    banco.Estab(1, 2, "Filial");
    // The update names establishment 2 alone, which leaves establishment 1 with the empty column
    // that the first half of the test needs. The date goes in as a bound parameter from
    // EncodeDate, not as text, and has to come out of the cursor as the same day.
    banco.Sql("UPDATE ESTAB SET DATAINICIALCONTROLEESTOQUE = :d WHERE CODIGOESTAB = 2", {rtl::EncodeDate(2025, 7, 1)});
    TnClientDataSet ds;
    banco.Conexao().Consultar(Schema::SqlCursorEstab(), {}, ds);
    ASSERT_EQ(ds.RecordCount(), 2);
    // The rows are told apart by position: the cursor gives the establishments of a company in
    // their order, so the first row is establishment 1 and the next one establishment 2.
    ds.First();
    EXPECT_TRUE(ds.FieldByName("DataInicialControleEstoque")->IsNull());
    ds.Next();
    EXPECT_EQ(rtl::DateToISO(ds.FieldByName("DataInicialControleEstoque")->AsDateTime()), "2025-07-01");
}

// The establishments cursor gives the date of the establishment's latest
// history record as a date, empty where it has none.
TEST(Schema, CursorGivesTheLatestHistoryDate) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo');"};
    banco.Empresa(1, "Um");
    banco.Estab(1, 1, "Matriz");
    banco.Estab(1, 2, "Filial");
    // The dates go in out of order on purpose for the check: the latest, 2025-02-15, is neither
    // the first nor the last row inserted. A cursor that took the first record would give
    // 2024-03-10, and one that took the last would give 2019-01-01. Establishment 1 gets no
    // record, so its field must be Null while its row still appears.
    for (const char* d : {"2024-03-10", "2025-02-15", "2019-01-01"})
        banco.Sql("INSERT INTO ESTABHISTORICO (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO) VALUES (1, 2, :d)", {d});
    TnClientDataSet ds;
    banco.Conexao().Consultar(Schema::SqlCursorEstab(), {}, ds);
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    // The establishment without history must still be a row of the cursor, with an empty date;
    // losing it would already have failed the count of 2 above.
    EXPECT_TRUE(ds.FieldByName("DataHistorico")->IsNull());
    ds.Next();
    EXPECT_EQ(rtl::DateToISO(ds.FieldByName("DataHistorico")->AsDateTime()), "2025-02-15");
}

// A bill of each side with its instalments and payments: each instalment
// with its latest payment date, the numbers kept right-aligned, a payable
// bill its person's.
TEST(Schema, TradeBillsWithTheirInstalmentsAndPayments) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TDuplicatasTeste f{banco};
    f.Estab(1).Pessoa(3, "Cliente Três").Pessoa(4, "Fornecedor Quatro", "RS", 7, "Porto Alegre");
    // The fixture hands back the new bill's key, and the instalments and payments are attached
    // through it. The number 123 is what a reader sees on the bill; the key is what the tables
    // join on.
    const long long r = f.Duplicata("SAI", 1, 3, "123", "2025-01-10", "A");
    f.Parcela(r, 1, "2025-02-10", 50, 3).Parcela(r, 2, "2025-03-10", 50, 2);
    // Instalment 1 is paid in two parts, 20 on February 5 and 30 on February 10, so its latest
    // payment is 2025-02-10. Instalment 2 has one payment of 10, on March 1. The situations 3 and
    // 2 were given with the instalments, and the payable one, given none, is expected to come back
    // as 1.
    f.Pagamento(r, 1, "2025-02-05", 20).Pagamento(r, 1, "2025-02-10", 30).Pagamento(r, 2, "2025-03-01", 10);
    const long long p = f.Duplicata("ENT", 1, 4, "77", "2025-01-12", "");
    f.Parcela(p, 1, "2025-02-12", 80).Pagamento(p, 1, "2025-02-12", 75, 5);
    // The receivable and payable tables have the same shape and differ by the suffix SAI or ENT in
    // table and column names, so one query text serves both with lado spliced in. For SAI it reads
    // DUPLICATASAIPARCELA joined to DUPLICATASAI on CHAVEDUPLICATASAI.
    for (const auto& [lado, esperado] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"SAI", {"123|1|50|3|2025-02-10", "123|2|50|2|2025-03-01"}}, {"ENT", {"77|1|80|1|2025-02-12"}}}) {
        TnClientDataSet ds;
        banco.Conexao().Consultar(
            "select D.NUMERODUPLICATA" + lado + ", D.NUMEROPARCELA, D.VALORPARCELA, D.SITUACAO, (select max(G.DATAPGTO) "
            "from DUPLICATA" + lado + "PGTO G where G.CODIGOEMPRESA = D.CODIGOEMPRESA and G.CHAVEDUPLICATA" + lado +
            " = D.CHAVEDUPLICATA" + lado + " and G.NUMEROPARCELA = D.NUMEROPARCELA) as DATAPGTO from DUPLICATA" + lado +
            "PARCELA D join DUPLICATA" + lado + " T on T.CODIGOEMPRESA = D.CODIGOEMPRESA and T.CODIGOESTAB = "
            "D.CODIGOESTAB and T.CHAVEDUPLICATA" + lado + " = D.CHAVEDUPLICATA" + lado +
            " order by D.NUMEROPARCELA",
            {}, ds);
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            // The stored number fills 25 characters whatever its length, so 123 carries 22 blanks.
            // The check looks at the raw field before Trim takes the blanks off for the comparison
            // with the expected text.
            EXPECT_EQ(ds.Fields(0)->AsString().size(), 25u);
            linhas.push_back(rtl::Trim(ds.Fields(0)->AsString()) + "|" + ds.Fields(1)->AsString() + "|" +
                             ds.Fields(2)->AsString() + "|" + ds.Fields(3)->AsString() + "|" +
                             rtl::DateToISO(ds.Fields(4)->AsDateTime()));
        }
        EXPECT_EQ(linhas, esperado) << lado;
    }
}

// A bill's posting, of each side, on the bill's day with the bill's
// person; a bill left without one names none.
TEST(Schema, TradeBillsWithTheirPostings) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TDuplicatasTeste f{banco};
    f.Estab(1).Estab(2, "Filial", "RS").Pessoa(3, "Cliente Três");
    // The inner call makes the bill and returns its key, which the outer call uses to make the
    // posting and link the two. The plain Duplicata call below makes a bill that stays without a
    // posting.
    f.Lancamento(f.Duplicata("SAI", 2, 3, "123", "2025-01-10", "A"), 123, 250, "NFSE", "A");
    f.Duplicata("SAI", 1, 3, "9", "2025-01-13");
    f.Lancamento(f.Duplicata("ENT", 1, 3, "77", "2025-01-12"), 77, 80);
    // The last of the seven fields is the result of comparing the posting's day with the bill's,
    // so 1 means the same day. For the bill without a posting the left join finds nothing: the
    // comparison with Null is Null too, and after establishment 1 come six empty fields, written
    // as six bars. The payable posting was given neither kind nor series, and comes out as NFE and
    // 1.
    for (const auto& [lado, esperado] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"SAI", {"2|123|NFSE|A|250|3|1", "1||||||"}}, {"ENT", {"1|77|NFE|1|80|3|1"}}}) {
        TnClientDataSet ds;
        // The bills come in the order of their keys, which is the order they were made in: the one
        // of establishment 2 first and then the one of establishment 1. Sorting by establishment
        // would turn the expected list round.
        banco.Conexao().Consultar("select D.CODIGOESTAB, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.VALORCONTABIL, "
                                  "L.CODIGOPESSOA, L.DATALCTOFIS = D.DATALCTOFIS from DUPLICATA" + lado +
                                      " D left join LCTOFIS" + lado + " L on L.CODIGOEMPRESA = D.CODIGOEMPRESA and "
                                      "L.CODIGOESTAB = D.CODIGOESTAB and L.CHAVELCTOFIS" + lado + " = D.CHAVELCTOFIS" +
                                      lado + " order by D.CHAVEDUPLICATA" + lado,
                                  {}, ds);
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string linha;
            // The bar goes before each field but the first, so empty fields keep their place and a
            // shifted column cannot pass for a right one.
            for (int i = 0; i < 7; ++i) linha += (i ? "|" : "") + ds.Fields(i)->AsString();
            linhas.push_back(linha);
        }
        EXPECT_EQ(linhas, esperado) << lado;
    }
}

// A person's phone and city (one whose municipality the register lacks), a
// credit title made once, and postings recorded in the accounting under an
// origin key, keyed one after the other.
TEST(Schema, TradeBillPersonsTitlesAndAccountingPostings) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TDuplicatasTeste f{banco};
    f.Estab(1).Pessoa(3, "Cliente Três").Telefone(3, "11", "5555-0001").Cidade(3, "RS", 7, "Porto Alegre");
    // Person 4 gets a city code without a name, so no municipality is registered for PR 99. The
    // left join must then keep the person and leave the name empty, which is the trailing bar in
    // the expected text.
    f.Pessoa(4, "Fornecedor Quatro").Cidade(4, "PR", 99);
    // The second call repeats the code 05 with another description. The first description has to
    // survive, and the table has to hold one row, as the expected list with just Boleto shows.
    f.Titulo("05", "Boleto").Titulo("05", "Outro");
    // The return value is the key of the new posting, 1 and then 2. The first call leaves out the
    // establishment and the value, and the row read back shows what stands in for them:
    // establishment 1 and 100.
    EXPECT_EQ(f.LancamentoCtb("DR000000012301", "2025-02-10"), 1);
    EXPECT_EQ(f.LancamentoCtb("DP000002000000007701", "2025-07-01", 2, 55.5), 2);
    // Each entry pairs a query with its rows in joined form. The value 55.5 is expected as 55,5
    // because these fields go through AsString, which writes a decimal comma, unlike the texts
    // that other tests let the database put together.
    const std::pair<std::string, std::vector<std::string>> casos[] = {
        {"select P.CODIGOPESSOA, P.DDDFONE, P.NUMEROFONE, P.SIGLAESTADO, P.CODIGOMUNIC, M.NOMEMUNIC from PESSOA P "
         "left join MUNICIPIO M on M.SIGLAESTADO = P.SIGLAESTADO and M.CODIGOMUNIC = P.CODIGOMUNIC order by 1",
         {"3|11|5555-0001|RS|7|Porto Alegre", "4|||PR|99|"}},
        {"select INDTITULO, DESCRICAO from DUPLICATAINDTITULO", {"05|Boleto"}},
        {"select CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, VALORLCTOCTB, ORIGEMLCTOCTB, CHAVEORIGEM from LCTOCTB "
         "order by 1",
         {"1|1|2025-02-10|100|FI|DR000000012301", "2|2|2025-07-01|55,5|FI|DP000002000000007701"}},
    };
    for (const auto& [sql, esperado] : casos) {
        TnClientDataSet ds;
        banco.Conexao().Consultar(sql, {}, ds);
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string linha;
            // The number of fields comes from the data set, since the three queries differ in
            // width. Date fields are turned to ISO text separately, so the expected rows do not
            // hang on the way AsString would write a date.
            for (int i = 0; i < ds.FieldCount(); ++i)
                linha += (i ? "|" : "") + (ds.Fields(i)->DataType() == TFieldType::ftDate
                                               ? rtl::DateToISO(ds.Fields(i)->AsDateTime())
                                               : ds.Fields(i)->AsString());
            linhas.push_back(linha);
        }
        EXPECT_EQ(linhas, esperado) << sql;
    }
}

// The irregularities of an entry and an exit of one key, each side's in
// the order listed, with their texts from the register.
TEST(Schema, IrregularitiesOfEachSideInTheirOrder) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TIrregularidadesTeste f{banco};
    // One irregularity, 3, is registered with a text of its own. The codes 1 and 2 are used below
    // without having been registered, and the fixture is expected to supply the rows
    // Irregularidade 1 and Irregularidade 2, without which the join would drop those lines.
    f.Empresa(1).Pessoa(1, "Cliente", 2, "").Irregularidade(3, "Natureza da operação");
    // The entry lists 3 before 1, so a sequence numbered by code instead of by position would come
    // out reversed. Both documents have the key 7 and differ in their numbers, 70 and 71, so a
    // query that mixed up the sides would show the wrong number.
    f.Documento("ENT", 1, 7, 1, 70, "2025-01-10", {3, 1}).Documento("SAI", 1, 7, 1, 71, "2025-01-11", {2});
    for (const auto& [lado, esperado] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"ENT", {"70|1|3|Natureza da operação", "70|2|1|Irregularidade 1"}}, {"SAI", {"71|1|2|Irregularidade 2"}}}) {
        TnClientDataSet ds;
        banco.Conexao().Consultar("select L.NUMERONF, X.SEQ, X.CODIGOIRREGULARIDADE, R.DESCRIRREGULARIDADE from LCTOFIS" +
                                      lado + "IRREGULARIDADE X join LCTOFIS" + lado +
                                      " L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFIS" + lado +
                                      " = X.CHAVELCTOFIS" + lado +
                                      " join IRREGULARIDADE R on R.CODIGOIRREGULARIDADE = X.CODIGOIRREGULARIDADE "
                                      "order by X.SEQ",
                                  {}, ds);
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next())
            linhas.push_back(ds.Fields(0)->AsString() + "|" + ds.Fields(1)->AsString() + "|" +
                             ds.Fields(2)->AsString() + "|" + ds.Fields(3)->AsString());
        EXPECT_EQ(linhas, esperado) << lado;
    }
}

// What the registers of entries print from the demo year: the SP
// establishment's entries fill several pages every month and each closing
// block of a month has rows to show.
TEST(Schema, DemoYearFeedsTheRegistersOfEntries) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-entradas.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        // Wraps a query that gives a date column named D and returns the number of its rows by
        // month number, 1 to 12. The year is not looked at, so rows of the same month in different
        // years add up. A month without rows has no entry in the map, and the reader has to take
        // that as zero.
        auto porMes = [&](const std::string& sql) {
            TnClientDataSet ds;
            c.Consultar("select cast(strftime('%m', D) as integer) M, count(*) N from (" + sql + ") group by 1", {}, ds);
            std::map<int, int> n;
            for (ds.First(); !ds.Eof(); ds.Next()) n[ds.FieldByName("M")->AsInteger()] = ds.FieldByName("N")->AsInteger();
            return n;
        };
        // A block's query with the inclusive bounds for the rows of one month, not of the year.
        // The field bloco goes into the trace, so that a failure names the block as well as the
        // month.
        struct Caso {
            const char* bloco;
            std::string sql;
            int minimo, maximo;
        };
        // The smallest minimum is 1, so no block may be empty in a month. The documents are held
        // between 40 and 60 a month, while blocks with an upper bound of 1000 are in effect
        // checked from below. The anex rows are dated by their own posting date, DATALCTOCREDDEB,
        // which is why that column is given as D instead of the document's date.
        const Caso casos[] = {
            {"documentos SP", "select DATALCTOFIS D from LCTOFISENT where CODIGOESTAB = 1", 40, 60},
            {"ICMS SP", "select DATALCTOFIS D from LCTOFISENTCFOP where CODIGOESTAB = 1 and TIPOIMPOSTO = 1", 40, 1000},
            {"IPI SP", "select DATALCTOFIS D from LCTOFISENTCFOP where CODIGOESTAB = 1 and TIPOIMPOSTO = 10", 40, 1000},
            {"ST SP", "select DATALCTOFIS D from LCTOFISENTCFOP where CODIGOESTAB = 1 and TIPOIMPOSTO = 13 and "
                      "CODIGOOPERACAOFIS in (11401, 11402, 11404, 11413, 11414) and VALORIMPOSTO <> 0", 5, 1000},
            {"ressarcimento SP", "select DATALCTOFIS D from LCTOFISENTCOMPL where CODIGOESTAB = 1 and "
                                 "CODIGOOPERACAOFIS = 11404", 1, 1000},
            {"observações SP", "select DATAOBS D from CONTROLELIVROOBS where CODIGOESTAB = 1 and TIPOLIVRO = 1", 1, 2},
            {"anexo XIV RS", "select DATALCTOCREDDEB D from LCTOFISENTANEXORS A join LCTOFISENT L on L.CODIGOEMPRESA = "
                             "A.CODIGOEMPRESA and L.CHAVELCTOFISENT = A.CHAVELCTOFISENT where A.CODIGOESTAB = 2 and "
                             "A.TIPOANEXO = 14", 1, 2},
        };
        for (const auto& k : casos) {
            SCOPED_TRACE(k.bloco);
            const auto n = porMes(k.sql);
            for (int mes = 1; mes <= 12; ++mes) {
                // The count is tested before at(), which would throw for a month that the query
                // gave no row for. Such a month counts as 0 and fails the minimum with its number
                // in the message.
                EXPECT_GE(n.count(mes) ? n.at(mes) : 0, k.minimo) << mes;
                EXPECT_LE(n.count(mes) ? n.at(mes) : 0, k.maximo) << mes;
            }
        }
        // Every operation code the rows name is registered, and the year
        // holds annex XV, the other-value details of RS and each of the
        // five substitution codes.
        TnClientDataSet ds;
        // Four independent counts come back as one row. The union reduces the operation codes of
        // the two tables to a list without repeats, so SEMCADASTRO is the number of unregistered
        // codes, not of the rows that use them.
        c.Consultar("select (select count(*) from (select CODIGOOPERACAOFIS from LCTOFISENTCFOP union select "
                    "CODIGOOPERACAOFIS from LCTOFISENTCOMPL) U where CODIGOOPERACAOFIS is not null and "
                    "CODIGOOPERACAOFIS not in (select CODIGOOPERACAOFIS from OPERACAOFIS)) SEMCADASTRO, "
                    "(select count(*) from LCTOFISENTANEXORS where CODIGOESTAB = 2 and TIPOANEXO = 15) ANEXO15, "
                    "(select count(*) from LCTOFISENTCFOPDET where CODIGOESTAB = 2) DETALHES, "
                    "(select count(distinct CODIGOOPERACAOFIS) from LCTOFISENTCFOP where CODIGOESTAB = 1 and "
                    "TIPOIMPOSTO = 13 and CODIGOOPERACAOFIS in (11401, 11402, 11404, 11413, 11414)) CODIGOS",
                    {}, ds);
        EXPECT_EQ(ds.FieldByName("SEMCADASTRO")->AsInteger(), 0);
        EXPECT_GT(ds.FieldByName("ANEXO15")->AsInteger(), 0);
        EXPECT_GT(ds.FieldByName("DETALHES")->AsInteger(), 0);
        // The monthly check above is content with five substitution rows of a single code. This
        // one asks for the five different codes over the year, so that a code does not vanish from
        // the demo unnoticed.
        EXPECT_EQ(ds.FieldByName("CODIGOS")->AsInteger(), 5);
    }
    std::filesystem::remove(arquivo);
}

// The demo's trade bills hold what the check of trade bills and the cash
// basis print: bills of several series, bills without a posting, persons
// with bills at both establishments, instalments settled after June,
// receivable ones issued, due and paid in three months, and open ones due
// in December.
TEST(Schema, DemoTradeBillsFeedTheBillCheckAndTheCashBasis) {
    // Ties the payments G to the instalment P they settle. An instalment number repeats from bill
    // to bill, so the bill's key has to be part of the condition. The cases below must use the
    // aliases P and G for the text to fit.
    const std::string pgto = "G.CODIGOEMPRESA = P.CODIGOEMPRESA and G.CODIGOESTAB = P.CODIGOESTAB and "
                             "G.CHAVEDUPLICATASAI = P.CHAVEDUPLICATASAI and G.NUMEROPARCELA = P.NUMEROPARCELA";
    // Dates are compared as ISO text, where the order of the characters is the order of the days.
    // The three-month case asks that the month of issue equal neither the due nor the payment
    // month, and that those two differ: issued in January, due in February and paid in March
    // counts, while due and paid both in February does not. Equal bounds, such as 4, 4 for
    // December, mean that another matching bill breaks the test.
    const std::vector<TContagemDemo> casos = {
        {"séries a receber", "select count(distinct SERIEDUPLICATASAI) from DUPLICATASAI", 4, 100},
        {"séries a pagar", "select count(distinct SERIEDUPLICATAENT) from DUPLICATAENT", 3, 100},
        {"sem lançamento a receber", "select count(*) from DUPLICATASAI where CHAVELCTOFISSAI is null", 2, 2},
        {"sem lançamento a pagar", "select count(*) from DUPLICATAENT where CHAVELCTOFISENT is null", 1, 1},
        {"pessoa nos dois estabs", "select count(*) from (select CODIGOPESSOA from DUPLICATASAI group by 1 having "
                                   "count(distinct CODIGOESTAB) = 2)", 1, 100},
        {"quitadas após junho", "select count(*) from DUPLICATASAIPARCELA P where SITUACAO = 3 and (select "
                                "max(G.DATAPGTO) from DUPLICATASAIPGTO G where " + pgto + ") > '2025-06-30'", 1, 10000},
        {"três meses", "select count(*) from DUPLICATASAIPARCELA P join DUPLICATASAIPGTO G on " + pgto +
                           " where strftime('%m', P.DATALCTOFIS) not in (strftime('%m', P.DATAVENCIMENTO), "
                           "strftime('%m', G.DATAPGTO)) and strftime('%m', P.DATAVENCIMENTO) <> strftime('%m', "
                           "G.DATAPGTO)", 1, 10000},
        {"abertas em dezembro", "select count(*) from DUPLICATASAIPARCELA where DATAVENCIMENTO between "
                                "'2025-12-01' and '2025-12-31' and SITUACAO = 1", 4, 4},
        {"número repetido", "select count(*) from (select CODIGOESTAB, NUMERODUPLICATASAI from DUPLICATASAI group "
                            "by 1, 2 having count(*) > 1)", 0, 0},
    };
    ConferirContagensDaDemo("demo-duplicatas.db", casos);
}

// The Santos branch's services of January to April 2025, 41 a month, with
// taxes withheld and their receipts of every kind; a few of Passo Fundo.
TEST(Schema, DemoWithheldExitsOfTheSantosAndPassoFundoBranches) {
    // The fragment starts at the table's name and already contains the where, so a case puts its
    // select list before it and adds further conditions with and. The range of keys limits it to
    // the rows of this section.
    const std::string pgto = "LCTOFISSAIRETIDOPAGAMENTO P where P.CODIGOEMPRESA = 1 and P.CHAVELCTOFISSAI between "
                             "92106001 and 92106306";
    // The 164 keys from 92106001 to 92106164 are four months of 41 documents, so the first case
    // must find four groups of exactly 41. The last case takes the key modulo 1000000, which turns
    // 92106001 into 106001, and makes sure that no exit outside the section's range ends in the
    // same six digits.
    const std::vector<TContagemDemo> casos = {
        {"meses de 41 saídas de 40", "select count(*) from (select substr(DATALCTOFIS, 1, 7) from LCTOFISSAI where "
                                     "CODIGOEMPRESA = 1 and CODIGOESTAB = 40 and DATALCTOFIS between '2025-01-01' and "
                                     "'2025-04-30' and CHAVELCTOFISSAI between 92106001 and 92106164 group by 1 "
                                     "having count(*) = 41)", 4, 4},
        {"saídas de 41", "select count(*) from LCTOFISSAIRETIDO where CODIGOEMPRESA = 1 and CODIGOESTAB = 41", 6, 6},
        {"previsão em maio", "select count(*) from LCTOFISSAIRETIDO where CODIGOESTAB in (40, 41) and "
                             "(DATAPREVIRRFIRPJ > '2025-04-30' or DATAPREVISSQN > '2025-04-30' or "
                             "DATAPREVPISCOFINSCSLL > '2025-04-30')", 1, 1},
        {"serviço com CFOP", "select count(*) from LCTOFISSAI L where L.CODIGOESTAB in (40, 41) and L.CHAVELCTOFISSAI "
                             "between 92106001 and 92106306 and not exists (select "
                             "1 from LCTOFISSAICFOP C where C.CODIGOEMPRESA = 1 and C.CHAVELCTOFISSAI = "
                             "L.CHAVELCTOFISSAI and C.CODIGOCFOP = 5933 and C.TIPOIMPOSTO = 2)", 0, 0},
        {"dois recebimentos, um antes de fevereiro", "select count(*) from " + pgto + " and P.SEQ = 2 and exists "
                                                     "(select 1 from LCTOFISSAIRETIDOPAGAMENTO Q where Q.CHAVELCTOFISSAI "
                                                     "= P.CHAVELCTOFISSAI and Q.TIPOIMPOSTO = P.TIPOIMPOSTO and Q.SEQ = "
                                                     "1 and Q.DATAPAGAMENTO < '2025-02-01')", 1, 10000},
        {"recebimento zero", "select count(*) from " + pgto + " and P.VALOR = 0 and P.BASECALCULO = 0", 1, 1},
        {"tipos de imposto", "select count(distinct P.TIPOIMPOSTO) from " + pgto, 7, 7},
        {"chave do banco de carga", "select count(*) from LCTOFISSAI where CHAVELCTOFISSAI % 1000000 between 106001 "
                                    "and 106306 and CHAVELCTOFISSAI not between 92106001 and 92106306", 0, 0},
    };
    ConferirContagensDaDemo("demo-retidos-santos.db", casos);
}

// The accounting holds about half of the trade-bill payments of January to
// June, of both sides and both establishments, each under its instalment's
// origin key, one of them posted after June; none shares a key with the
// bills the integration posts. One exit with a bill paid in the period has
// a line whose PIS and COFINS situations differ.
TEST(Schema, DemoTradeBillPaymentsPostedInTheAccounting) {
    // Rebuilds the origin keys from the payments. A payable one is DP, six digits of
    // establishment, ten of bill key and two of instalment: establishment 2, key 77, instalment 1
    // give DP000002000000007701. A receivable one leaves the establishment out: key 123,
    // instalment 1 give DR000000012301. The establishment is therefore selected beside the key and
    // compared separately. The union, unlike union all, leaves one row for an instalment paid
    // several times in the period.
    const std::string chaves =
        "(select 'DP' || printf('%06d%010d%02d', CODIGOESTAB, CHAVEDUPLICATAENT, NUMEROPARCELA) as CHAVE, "
        "CODIGOESTAB from DUPLICATAENTPGTO where DATAPGTO between '2025-01-01' and '2025-06-30' union select 'DR' "
        "|| printf('%010d%02d', CHAVEDUPLICATASAI, NUMEROPARCELA), CODIGOESTAB from DUPLICATASAIPGTO where "
        "DATAPGTO between '2025-01-01' and '2025-06-30')";
    // The pattern takes keys that begin with DP or DR followed by a digit, which separates the
    // postings of trade bills from other origins in the same table.
    const std::string registradas = "(select CHAVEORIGEM, CODIGOESTAB, DATALCTOCTB from LCTOCTB where "
                                    "CODIGOEMPRESA = 1 and CHAVEORIGEM glob 'D[PR][0-9]*')";
    // The share is multiplied by 1.0 first, since a division of two integers would be cut to 0.
    // The case of sides and establishments counts pairs such as DP1 and DR2, so 4 is two sides
    // times two establishments. To find the bill's key inside an origin key, the integration case
    // starts at character 9 after DP and its six-digit establishment, or at character 3 after DR,
    // and takes ten digits.
    const std::vector<TContagemDemo> casos = {
        {"sem parcela paga", "select count(*) from " + registradas + " R where not exists (select 1 from " +
                                 chaves + " K where K.CHAVE = R.CHAVEORIGEM and K.CODIGOESTAB = R.CODIGOESTAB)",
         0, 0},
        {"parte das parcelas pagas", "select 1.0 * (select count(*) from " + registradas + ") / count(*) from " +
                                         chaves,
         0.3, 0.6},
        {"lados e estabs", "select count(distinct substr(CHAVEORIGEM, 1, 2) || CODIGOESTAB) from " + registradas,
         4, 4},
        {"chave repetida", "select count(*) - count(distinct CHAVEORIGEM) from " + registradas, 0, 0},
        {"fora do período", "select count(*) from " + registradas + " where DATALCTOCTB > '2025-06-30'", 1, 1},
        {"chave da integração", "select count(*) from " + registradas + " R join DP_FISDPCONTABILIZACAO D on "
                                "D.ORIGEM = substr(R.CHAVEORIGEM, 1, 2) and D.CHAVELCTOFIS = CAST(substr("
                                "R.CHAVEORIGEM, CASE D.ORIGEM WHEN 'DP' THEN 9 ELSE 3 END, 10) AS INTEGER)",
         0, 0},
        {"PIS e COFINS diferentes", "select count(*) from LCTOFISSAIPISCOFINS P join DUPLICATASAI D on "
                                    "D.CODIGOEMPRESA = P.CODIGOEMPRESA and D.CHAVELCTOFISSAI = P.CHAVELCTOFISSAI "
                                    "where P.CDSITUATRIBUTPIS <> P.CDSITUATRIBUTCOFINS",
         1, 1},
    };
    ConferirContagensDaDemo("demo-pagamentos.db", casos);
}

// What the books of services rendered print from the demo: the service
// invoices of the two service branches by month (33 none in April), the
// withheld ones on both sides, the assessed ISS months (34 only January and
// March), and each assessment's balance from its debit and credit, one
// month of them a credit balance.
TEST(Schema, DemoServiceBranchesFeedTheBooksOfServices) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-servicos.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        // The two establishments are crossed with a literal list of four months, so a month
        // without documents is still a row, with zeros. Grouping the documents by month instead
        // would lose April of establishment 33, the very month that has to be seen as empty.
        c.Consultar(
            "select E.CODIGOESTAB S, M.M, (select count(*) from LCTOFISSAI L where L.CODIGOEMPRESA = 1 and "
            "L.CODIGOESTAB = E.CODIGOESTAB and substr(L.DATALCTOFIS, 6, 2) = M.M) SAIDAS, (select count(*) from "
            "LCTOFISSAIRETIDO R where R.CODIGOESTAB = E.CODIGOESTAB and R.VALORISSQN <> 0 and substr(R.DATALCTOFIS, 6, 2) "
            "= M.M) RETIDAS, (select count(*) from LCTOFISENTRETIDO R join CFOP F on F.CODIGOEMPRESA = R.CODIGOEMPRESA "
            "and F.CODIGOESTAB = R.CODIGOESTAB and F.CODIGOCFOP = R.CODIGOCFOP where R.CODIGOESTAB = E.CODIGOESTAB and "
            "F.FINALIDADE <> 3 and substr(R.DATALCTOFIS, 6, 2) = M.M) ENTRADAS, (select count(*) from PERIODOAPURADOFIS "
            "P where P.CODIGOESTAB = E.CODIGOESTAB and P.TIPOIMPOSTO = 2 and substr(P.DATAINICIAL, 6, 2) = M.M) "
            "APURADO from ESTAB E, (select '01' M union all select '02' union all select '03' union all select '04') M "
            "where E.CODIGOEMPRESA = 1 and E.CODIGOESTAB in (33, 34) order by 1, 2",
            {}, ds);
        // Two establishments times four months. The assertion is fatal because the loop below
        // would otherwise pass quietly over rows that are not there.
        ASSERT_EQ(ds.RecordCount(), 8);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int estab = ds.FieldByName("S")->AsInteger(), mes = ds.FieldByName("M")->AsInteger();
            SCOPED_TRACE(std::to_string(estab) + " " + std::to_string(mes));
            const int saidas = ds.FieldByName("SAIDAS")->AsInteger(), retidas = ds.FieldByName("RETIDAS")->AsInteger();
            if (estab == 33 && mes == 4) {
                EXPECT_EQ(saidas, 0);
            } else {
                EXPECT_GE(saidas, 60);
                EXPECT_LE(saidas, 80);
                // Together with the next line this keeps the withheld invoices between a tenth and
                // a sixth of the exits, in whole numbers so that nothing is rounded. With 60
                // exits, 6 to 10 withheld ones are accepted: 10 times 6 reaches 60, and 6 times 10
                // does not exceed it.
                EXPECT_GE(retidas * 10, saidas);
                EXPECT_LE(retidas * 6, saidas);
            }
            EXPECT_GE(ds.FieldByName("ENTRADAS")->AsInteger(), 5);
            EXPECT_LE(ds.FieldByName("ENTRADAS")->AsInteger(), 16);
            // The conditional takes in the whole of the test before it: 1 for establishment 33 in
            // the four months and for 34 in the odd ones, January and March, and 0 otherwise.
            EXPECT_EQ(ds.FieldByName("APURADO")->AsInteger(), estab == 33 || mes % 2 == 1 ? 1 : 0);
        }
        TnClientDataSet t;
        c.Consultar("select P.CODIGOESTAB S, P.DATAINICIAL D, (select coalesce(sum(case T.CODIGOOPERACAOFIS when 440 "
                    "then T.VALORTOTAL when 445 then -T.VALORTOTAL when 448 then -T.VALORTOTAL when 458 then "
                    "T.VALORTOTAL end), 99) from TOTALISSQN T where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB = "
                    "P.CODIGOESTAB and T.DATATOTAL = P.DATAINICIAL) RESTO, (select count(*) from TOTALISSQN T where "
                    "T.CODIGOESTAB = P.CODIGOESTAB and T.DATATOTAL = P.DATAINICIAL and T.CODIGOOPERACAOFIS in (448, 458) "
                    "and T.VALORTOTAL > 0) SALDOS, (select coalesce(sum(T.VALORTOTAL), 0) from TOTALISSQN T where "
                    "T.CODIGOESTAB = P.CODIGOESTAB and T.DATATOTAL = P.DATAINICIAL and T.CODIGOOPERACAOFIS = 458) CREDOR "
                    "from PERIODOAPURADOFIS P where P.CODIGOEMPRESA = 1 and P.CODIGOESTAB in (33, 34) and "
                    "P.TIPOIMPOSTO = 2 and P.DATAINICIAL < '2025-05-01'",  // the books' months
                    {}, t);
        // Four assessed months of establishment 33 and two of 34. The query starts from the
        // assessed periods, so a month without an assessment gives no row here.
        ASSERT_EQ(t.RecordCount(), 6);
        int credores = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            SCOPED_TRACE(t.FieldByName("S")->AsString() + " " + t.FieldByName("D")->AsString());
            // The sums are floating point, so the remainder is compared within half a cent instead
            // of exactly.
            EXPECT_NEAR(t.FieldByName("RESTO")->AsFloat(), 0, 0.005);
            EXPECT_EQ(t.FieldByName("SALDOS")->AsInteger(), 1);
            credores += t.FieldByName("CREDOR")->AsFloat() > 0;
        }
        EXPECT_GE(credores, 1);
    }
    std::filesystem::remove(arquivo);
}

// What the simplified book of services needs besides: in a month of each
// service branch a day whose numbers at one rate run on, a posting covering
// a range and a cancelled document with its line at rate 0; each assessed
// month one due date for the company (the book looks it up by company) and,
// under the fixed estimate (34 from February), the estimate in line 458.
TEST(Schema, DemoServiceBranchesFeedTheSimplifiedBook) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-servicos-simplificado.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        // The tail of a count of exits L that fall inside an assessed ISS period P. It refers to
        // an establishment E that it does not declare, so it works just as a subquery under a
        // select from ESTAB E. An exit in a month that was not assessed does not count.
        const std::string noPeriodo = " from LCTOFISSAI L join PERIODOAPURADOFIS P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and "
                                      "P.CODIGOESTAB = L.CODIGOESTAB and P.TIPOIMPOSTO = 2 and L.DATALCTOFIS between "
                                      "P.DATAINICIAL and P.DATAFINAL where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = E.CODIGOESTAB";
        // Stops right after the equals sign, so the caller appends the document's key and, if need
        // be, more conditions on the line C before closing the parenthesis.
        const std::string linha = "select 1 from LCTOFISSAICFOP C where C.CODIGOEMPRESA = 1 and C.CHAVELCTOFISSAI = ";
        // A document of the same day and rate k numbers on.
        auto seguinte = [](int k) {
            // Refers to L and C from outside, so it has to stand inside the exists of linha,
            // itself under noPeriodo. The offset k is added to the number of L, and the line D of
            // the document found must have the rate of C.
            return "exists (select 1 from LCTOFISSAI M join LCTOFISSAICFOP D on D.CODIGOEMPRESA = 1 and D.CHAVELCTOFISSAI "
                   "= M.CHAVELCTOFISSAI where M.CODIGOEMPRESA = 1 and M.CODIGOESTAB = L.CODIGOESTAB and M.DATALCTOFIS = "
                   "L.DATALCTOFIS and M.NUMERONF = L.NUMERONF + " + std::to_string(k) + " and D.ALIQIMPOSTO = C.ALIQIMPOSTO)";
        };
        struct Caso {
            const char* oQue;
            std::string sql;
        };
        // Numbers that run on need both seguinte(1) and seguinte(2): document 10 counts when 11
        // and 12 exist on the same day with a line at the same rate. The range case leaves out
        // documents whose final number is Null or equals the first. The cancelled case asks for at
        // least one CFOP line and for none with a rate other than 0, so a cancelled document
        // without lines does not qualify.
        const Caso casos[] = {
            {"numbers that run on", "select count(*)" + noPeriodo + " and exists (" + linha + "L.CHAVELCTOFISSAI and " +
                                        seguinte(1) + " and " + seguinte(2) + ")"},
            {"a range", "select count(*)" + noPeriodo + " and L.NUMERONFFINAL > L.NUMERONF"},
            {"cancelled at rate 0", "select count(*)" + noPeriodo + " and L.CANCELADA = 1 and L.CDMODELO <> '98' and exists (" +
                                        linha + "L.CHAVELCTOFISSAI) and not exists (" + linha +
                                        "L.CHAVELCTOFISSAI and C.ALIQIMPOSTO <> 0)"},
        };
        for (const auto& k : casos) {
            SCOPED_TRACE(k.oQue);
            TnClientDataSet ds;
            // The count is a scalar subquery for each of the two establishments, so one that has
            // no such document comes back with 0 and fails under its number, instead of being left
            // out of the result.
            c.Consultar("select E.CODIGOESTAB S, (" + k.sql + ") N from ESTAB E where E.CODIGOEMPRESA = 1 and "
                        "E.CODIGOESTAB in (33, 34)", {}, ds);
            ASSERT_EQ(ds.RecordCount(), 2);
            for (ds.First(); !ds.Eof(); ds.Next())
                EXPECT_GE(ds.FieldByName("N")->AsInteger(), 1) << ds.FieldByName("S")->AsInteger();
        }
        TnClientDataSet p;
        // DATAS looks up the due dates by company and period without the establishment, as the
        // book does, so differing dates at 33 and 34 for one month would give 2. PROPRIAS then
        // counts the rows of the establishment itself. ESTIMATIVA takes the newest option dated on
        // or before the start of the period, so an option that starts in mid-month applies from
        // the next one.
        c.Consultar("select P.CODIGOESTAB S, P.DATAINICIAL D, (select count(distinct V.DATAVENCIMENTO) from DEBITOMUNICIPAL V "
                    "where V.CODIGOEMPRESA = 1 and V.DATALCTOCTR = P.DATAINICIAL and V.DATAFINAL = P.DATAFINAL) DATAS, "
                    "(select count(*) from DEBITOMUNICIPAL V where V.CODIGOEMPRESA = 1 and V.CODIGOESTAB = P.CODIGOESTAB "
                    "and V.DATALCTOCTR = P.DATAINICIAL and V.DATAFINAL = P.DATAFINAL) PROPRIAS, (select O.REGIMEESTIMAFIXA "
                    "from OPCAOISSQN O where O.CODIGOEMPRESA = 1 and O.CODIGOESTAB = P.CODIGOESTAB and O.DATAISSQN <= "
                    "P.DATAINICIAL order by O.DATAISSQN desc limit 1) ESTIMATIVA, (select T.VALORTOTAL from TOTALISSQN T "
                    "where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB = P.CODIGOESTAB and T.DATATOTAL = P.DATAINICIAL and "
                    "T.CODIGOOPERACAOFIS = 458) V458 from PERIODOAPURADOFIS P where P.CODIGOEMPRESA = 1 and "
                    "P.CODIGOESTAB in (33, 34) and P.TIPOIMPOSTO = 2 and P.DATAINICIAL < '2025-05-01'",  // the books' months
                    {}, p);
        ASSERT_EQ(p.RecordCount(), 6);
        for (p.First(); !p.Eof(); p.Next()) {
            const int estab = p.FieldByName("S")->AsInteger();
            SCOPED_TRACE(std::to_string(estab) + " " + p.FieldByName("D")->AsString());
            EXPECT_EQ(p.FieldByName("DATAS")->AsInteger(), 1);
            EXPECT_EQ(p.FieldByName("PROPRIAS")->AsInteger(), 1);
            const bool estimativa = p.FieldByName("ESTIMATIVA")->AsInteger() == 1;
            // Checks both directions: the estimate must be in force for 34 from February on, and
            // must not be for 33 or for 34 in January. As 34 is assessed in January and March
            // among these months, March is the row where it is expected.
            EXPECT_EQ(estimativa, estab == 34 && p.FieldByName("D")->AsDateTime() >= rtl::EncodeDate(2025, 2, 1));
            if (estimativa) {
                EXPECT_GT(p.FieldByName("V458")->AsFloat(), 0);
            }
            if (estab == 33) {
                EXPECT_FALSE(p.FieldByName("V458")->IsNull());
            }
        }
    }
    std::filesystem::remove(arquivo);
}

// What the ISSQN statement prints of the two service branches over January
// to June: the company's ISS assessed up to June, and the provider's
// statement of each assessed month, each month on the same lines as January.
TEST(Schema, DemoServiceBranchesFeedTheIssqnStatement) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-issqn.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        // Counts the lines of an assessed month's statement that have a twin in January of the
        // same establishment, with equal order and description. January is its own twin, so its 13
        // is its full number of lines. A line that moved or was renamed in a later month finds no
        // twin and lowers that month's count.
        c.Consultar("select P.CODIGOESTAB S, substr(P.DATAINICIAL, 6, 2) M, (select count(*) from DP_FISDPGERARISSQN D "
                    "where D.CODIGOEMPRESA = 1 and D.CODIGOESTAB = P.CODIGOESTAB and D.COMPETENCIA = P.DATAINICIAL and "
                    "exists (select 1 from DP_FISDPGERARISSQN J where J.CODIGOEMPRESA = 1 and J.CODIGOESTAB = "
                    "D.CODIGOESTAB and J.COMPETENCIA = '2025-01-01' and J.ORDEM = D.ORDEM and J.DESCRICAO = D.DESCRICAO)) "
                    "LINHAS from PERIODOAPURADOFIS P where P.CODIGOEMPRESA = 1 and P.CODIGOESTAB in (33, 34) and "
                    "P.TIPOIMPOSTO = 2 and P.DATAINICIAL between '2025-01-01' and '2025-06-30' order by 1, 2",
                    {}, ds);
        // Collects the assessed months in the order of the query, and doubles as the message of a
        // failure, whose last entry is then the month at fault.
        std::string meses;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            meses += ds.FieldByName("S")->AsString() + "/" + ds.FieldByName("M")->AsString() + " ";
            EXPECT_EQ(ds.FieldByName("LINHAS")->AsInteger(), 13) << meses;
        }
        // Compares the list as a whole, so a month too many fails just as a month too few does: 33
        // has the six months and 34 January, March and May.
        EXPECT_EQ(meses, "33/01 33/02 33/03 33/04 33/05 33/06 34/01 34/03 34/05 ");
    }
    std::filesystem::remove(arquivo);
}

// What the Florianópolis ISS book and the register of services taken print
// from the demo: each month of branch 35 its ISS exits and entries (more
// than a page of exits in some month), withheld exits paid under its
// receipt control, withheld entries one of which is an entry's document,
// the adjustments of two months of which two are left out, and one month
// whose withheld ISS and adjustments exceed the exits' ISS; branch 33's
// entries in three of the four months.
TEST(Schema, DemoFlorianopolisBranchFeedsTheIssBooks) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-iss-florianopolis.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        // Needs the aliases L, for a table with DATALCTOFIS, and M, for the list of months. That
        // is why the table of other operations is called L in the query as well; the assessed
        // periods have another date column and spell out their condition.
        const std::string doMes = "substr(L.DATALCTOFIS, 6, 2) = M.M";
        TnClientDataSet ds;
        // Gives a row for each of the four literal months, whether or not it has documents. The
        // withheld ISS is taken in the month of its payment, not in that of the document. An
        // adjustment is let in by its number of semicolons, found as the length of the text less
        // its length without them: a;b;c;d;e;f; has 12 characters and 6 without, so it has six and
        // counts.
        c.Consultar(
            "select M.M, (select count(*) from LCTOFISSAI L where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 35 and " +
                doMes + " and exists (select 1 from LCTOFISSAICFOP C where C.CODIGOEMPRESA = 1 and C.CHAVELCTOFISSAI = "
                "L.CHAVELCTOFISSAI and C.TIPOIMPOSTO = 2)) SAIDAS, (select count(*) from LCTOFISSAI L where "
                "L.CODIGOESTAB = 35 and L.CDMODELO <> '98' and " + doMes + ") LIVRO, (select count(*) from LCTOFISENT L "
                "where L.CODIGOESTAB = 35 and " + doMes + " and exists (select 1 from LCTOFISENTCFOP C where "
                "C.CODIGOEMPRESA = 1 and C.CHAVELCTOFISENT = L.CHAVELCTOFISENT and C.TIPOIMPOSTO = 2)) ENTRADAS, "
                "(select count(*) from LCTOFISENT L where L.CODIGOESTAB = 33 and " + doMes + ") ENTRADAS33, "
                "(select count(*) from PERIODOAPURADOFIS L where L.CODIGOESTAB = 35 and L.TIPOIMPOSTO = 2 and "
                "substr(L.DATAINICIAL, 6, 2) = M.M) APURADO, "
                // The exits' ISS less the withheld ISS paid in the month and
                // the adjustments of six fields.
                "(select coalesce(sum(C.VALORIMPOSTO), 0) from LCTOFISSAICFOP C join LCTOFISSAI L on L.CODIGOEMPRESA = "
                "C.CODIGOEMPRESA and L.CHAVELCTOFISSAI = C.CHAVELCTOFISSAI where L.CODIGOESTAB = 35 and "
                "C.TIPOIMPOSTO = 2 and L.CDMODELO <> '98' and " + doMes + ") - (select coalesce(sum(P.VALOR), 0) "
                "from LCTOFISSAIRETIDOPAGAMENTO P join LCTOFISSAIRETIDO R on R.CODIGOEMPRESA = P.CODIGOEMPRESA and "
                "R.CHAVELCTOFISSAI = P.CHAVELCTOFISSAI where R.CODIGOESTAB = 35 and P.TIPOIMPOSTO = 23 and "
                "substr(P.DATAPAGAMENTO, 6, 2) = M.M) - (select coalesce(sum(L.VALOROUTRAOPERACAOFIS), 0) from "
                "OUTRAOPERACAOFIS L where L.CODIGOESTAB = 35 and L.CODIGOOPERACAOFIS = 445 and " + doMes +
                " and length(L.OBSERVOUTRAOPERACAOFIS) - length(replace(L.OBSERVOUTRAOPERACAOFIS, ';', '')) = 6) DEVIDO "
                "from (select '01' M union all select '02' union all select '03' union all select '04') M order by 1",
            {}, ds);
        ASSERT_EQ(ds.RecordCount(), 4);
        int paginas = 0, negativos = 0;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int mes = ds.FieldByName("M")->AsInteger();
            SCOPED_TRACE(mes);
            EXPECT_GE(ds.FieldByName("SAIDAS")->AsInteger(), 40);
            EXPECT_LE(ds.FieldByName("SAIDAS")->AsInteger(), 60);
            EXPECT_GE(ds.FieldByName("ENTRADAS")->AsInteger(), 30);
            EXPECT_LE(ds.FieldByName("ENTRADAS")->AsInteger(), 40);
            // Equates two conditions, so it demands that March has no entries at establishment 33
            // and also that the other three months have some.
            EXPECT_EQ(ds.FieldByName("ENTRADAS33")->AsInteger() == 0, mes == 3);
            EXPECT_EQ(ds.FieldByName("APURADO")->AsInteger(), 1);
            // The comparison adds 1 for a month with more than 40 documents in the book, the
            // measure used here for more than a page. One such month in the four is enough.
            paginas += ds.FieldByName("LIVRO")->AsInteger() > 40;
            negativos += ds.FieldByName("DEVIDO")->AsFloat() < 0;
        }
        EXPECT_GE(paginas, 1);
        // An exact number: one month is to end below zero, where the withheld ISS and the
        // adjustments exceed the exits' ISS. A second one would fail just as none would.
        EXPECT_EQ(negativos, 1);
        TnClientDataSet f;
        // Payments in a later month are found by comparing the first seven characters, year and
        // month, so December to January also counts as later. A withheld entry matches a document
        // when date, person, number, kind and series agree. The adjustments left out of the book
        // are those with a # in their text or with five semicolons instead of six.
        c.Consultar(
            "select (select count(*) from OPCAOISSQN where CODIGOESTAB = 35 and APURAISSQN = 1 and CONTROLARECEBIMENTO "
            "= 1) RECEBIMENTO, (select count(*) from LCTOFISSAIRETIDOPAGAMENTO P join LCTOFISSAIRETIDO R on "
            "R.CODIGOEMPRESA = P.CODIGOEMPRESA and R.CHAVELCTOFISSAI = P.CHAVELCTOFISSAI where R.CODIGOESTAB = 35 and "
            "P.TIPOIMPOSTO = 23 and substr(P.DATAPAGAMENTO, 1, 7) > substr(R.DATALCTOFIS, 1, 7)) NOMESSEGUINTE, "
            "(select count(*) from LCTOFISENTRETIDO R where R.CODIGOESTAB = 35 and R.CSTISS is not null and exists "
            "(select 1 from LCTOFISENT L where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 35 and L.DATALCTOFIS = "
            "R.DATALCTOFIS and L.CODIGOPESSOA = R.CODIGOPESSOA and L.NUMERONF = R.NUMERONF and L.ESPECIENF = "
            "R.ESPECIENF and L.SERIENF = R.SERIENF)) CASADAS, (select count(distinct substr(DATALCTOFIS, 6, 2)) from "
            "OUTRAOPERACAOFIS where CODIGOESTAB = 35 and CODIGOOPERACAOFIS = 445) MESESAJUSTE, (select count(*) from "
            "OUTRAOPERACAOFIS where CODIGOESTAB = 35 and CODIGOOPERACAOFIS = 445 and (OBSERVOUTRAOPERACAOFIS like "
            "'%#%' or length(OBSERVOUTRAOPERACAOFIS) - length(replace(OBSERVOUTRAOPERACAOFIS, ';', '')) = 5)) "
            "FORADOLIVRO",
            {}, f);
        EXPECT_EQ(f.FieldByName("RECEBIMENTO")->AsInteger(), 1);
        EXPECT_GE(f.FieldByName("NOMESSEGUINTE")->AsInteger(), 1);
        EXPECT_GE(f.FieldByName("CASADAS")->AsInteger(), 1);
        EXPECT_EQ(f.FieldByName("MESESAJUSTE")->AsInteger(), 2);
        EXPECT_EQ(f.FieldByName("FORADOLIVRO")->AsInteger(), 2);
    }
    std::filesystem::remove(arquivo);
}

// The CIAP control of the SP establishment: assets of several years, at
// most 48 installments each, none after an asset was sold or lost, and a
// credit in every month of 2025.
TEST(Schema, DemoCiapControlOfTheSPEstablishment) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-ciap.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        // For the credits after a sale, the first eight characters of the sale date with 01 added
        // give the first day of its month: 2025-06-17 becomes 2025-06-01. A credit in the month of
        // the sale itself therefore already counts as too late. The other figures are also single
        // counts, so the query gives one row.
        c.Consultar("select (select count(distinct substr(DATALCTOFIS, 1, 4)) from LCTOBEM where CODIGOESTAB = 1) ANOS, "
                    "(select max(N) from (select count(*) N from LCTOBEMCREDITO group by CHAVELCTOBEM)) PARCELAS, "
                    "(select count(*) from LCTOBEM where CODIGOESTAB = 1 and DATAVENDA between '2025-01-01' and '2025-12-31') BAIXAS, "
                    "(select count(*) from LCTOBEMCREDITO C join LCTOBEM B on B.CHAVELCTOBEM = C.CHAVELCTOBEM where "
                    "B.DATAVENDA is not null and C.DATAAPURACAO >= substr(B.DATAVENDA, 1, 8) || '01') APOSBAIXA, "
                    "(select count(distinct DATAAPURACAO) from LCTOBEMCREDITO where DATAAPURACAO like '2025-%') MESES",
                    {}, ds);
        EXPECT_GE(ds.FieldByName("ANOS")->AsInteger(), 5);
        // The greatest number of credits of one asset must be exactly 48: no asset exceeds it, and
        // at least one has run its full course.
        EXPECT_EQ(ds.FieldByName("PARCELAS")->AsInteger(), 48);
        EXPECT_EQ(ds.FieldByName("BAIXAS")->AsInteger(), 2);
        EXPECT_EQ(ds.FieldByName("APOSBAIXA")->AsInteger(), 0);
        EXPECT_EQ(ds.FieldByName("MESES")->AsInteger(), 12);
    }
    std::filesystem::remove(arquivo);
}

// The rural produce bought by the branches of Passo Fundo (41: four
// producers and one without a person row, both taxation options, one
// invoice of two acquisitions) and Santos (40: two producers), each
// document in the entries book under CFOP 1102 for its whole value.
TEST(Schema, DemoRuralProduceOfTheBranches) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-funrural.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        TnClientDataSet ds;
        // The condition on the rural producer stands in the join and not in the where, so a
        // purchase from someone without such a person row stays in the count and lowers
        // CADASTRADAS alone. DUPLAS is the number of acquisitions less the number of documents, so
        // an invoice of two acquisitions adds 1.
        c.Consultar("select R.CODIGOESTAB E, count(distinct L.CODIGOPESSOA) PESSOAS, count(distinct P.CODIGOPESSOA) "
                    "CADASTRADAS, count(distinct R.OPCAOTRIBPRODUTORRURAL) OPCOES, count(*) - count(distinct "
                    "R.CHAVELCTOFISENT) DUPLAS, count(distinct R.INDAQUISICAO) INDICADORES, sum(case when L.DATALCTOFIS "
                    "between '2025-01-01' and '2025-04-30' then 0 else 1 end) FORA from LCTOFISENTFUNRURAL R join "
                    "LCTOFISENTFUNRURALAQUISICAO A on A.CHAVELCTOFISENT = R.CHAVELCTOFISENT and A.SEQ = R.SEQ join "
                    "LCTOFISENT L on L.CHAVELCTOFISENT = R.CHAVELCTOFISENT left join PESSOA P on P.CODIGOPESSOA = "
                    "L.CODIGOPESSOA and P.PRODUTRURAL = 1 where R.CODIGOEMPRESA = 1 group by R.CODIGOESTAB order by 1",
                    {}, ds);
        std::vector<std::string> linhas;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string l;
            for (int i = 0; i < ds.FieldCount(); ++i) l += (i ? " " : "") + ds.Fields(i)->AsString();
            linhas.push_back(l);
        }
        // Read in the order of the columns, the row of 41 says: five producers, four of them
        // registered, two taxation options, one acquisition beyond the first of its invoice, four
        // acquisition indicators and none dated outside January to April.
        EXPECT_EQ(linhas, (std::vector<std::string>{"40 2 2 2 0 2 0", "41 5 4 2 1 4 0"}));
        c.Consultar("select count(*) N from LCTOFISENT L where L.CODIGOESTAB in (40, 41) and L.VALORCONTABIL <> "
                    "(select sum(C.VALORCONTABILIMPOSTO) from LCTOFISENTCFOP C where C.CODIGOEMPRESA = L.CODIGOEMPRESA "
                    "and C.CHAVELCTOFISENT = L.CHAVELCTOFISENT and C.CODIGOCFOP = 1102 and C.TIPOIMPOSTO = 1)",
                    {}, ds);
        EXPECT_EQ(ds.FieldByName("N")->AsInteger(), 0);
    }
    std::filesystem::remove(arquivo);
}

// The sections run by their keys whatever order they registered in; the
// postings come before the sections that sum them; two sections on one key
// are refused by name.
TEST(Schema, DemoSectionsRunByTheirKeys) {
    // Captures nothing, so it converts to the plain function pointer that a section holds. It is
    // there to fill the field; the ordering is judged by keys and names.
    auto nada = [](TnConexaoSQLite&) {};
    // The sections go in as C, A, B with the keys 30, 10 and 20, so the order of arrival, CAB,
    // differs from the order of the keys, ABC.
    const auto ordenadas = Schema::OrdenarSecoesDemo({{30, "C", nada}, {10, "A", nada}, {20, "B", nada}});
    std::string nomes;
    for (const auto& s : ordenadas) nomes += s.Nome;
    EXPECT_EQ(nomes, "ABC");
    try {
        // The two sections on key 10 are not neighbours in the list, so comparing entries as they
        // arrive would miss them. The expected message names A before C, the order they were given
        // in.
        Schema::OrdenarSecoesDemo({{10, "A", nada}, {20, "B", nada}, {10, "C", nada}});
        // Reached when no exception came, and turns that into a failure. An exception of another
        // type is not caught below and fails the test as well.
        ADD_FAILURE() << "duas seções na mesma chave";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "As seções A e C do banco de demonstração têm a mesma chave 10.");
    }
    std::map<std::string, int> posicao;
    const auto registradas = Schema::SecoesDemo();
    // Turns the list into positions by name, so that the checks below speak of the order of the
    // sections and not of their keys, which can then be renumbered freely as long as the order
    // holds.
    for (std::size_t i = 0; i < registradas.size(); ++i) posicao[registradas[i].Nome] = static_cast<int>(i);
    // The names are those the functions registered under. The check comes before the map is read
    // with [], which would create an absent name at position 0 and make it look like the first
    // section.
    ASSERT_TRUE(posicao.count("InserirDemoLancamentos") && posicao.count("InserirDemoIcms"));
    // Empresas before the postings, and the postings before the ICMS rows: a section that reads
    // rows of another must run after it.
    EXPECT_LT(posicao["Empresas"], posicao["InserirDemoLancamentos"]);
    EXPECT_LT(posicao["InserirDemoLancamentos"], posicao["InserirDemoIcms"]);
}

// The tax options as the monthly closing map reads them: a select of the
// option's columns, the latest row of the company (and establishment) dated
// before the month's end first. Every state's ICMS table holds the common
// columns and its own.
TEST(Schema, OptionTablesHoldTheColumnsTheirReadersSelect) {
    const std::string comuns =
        "PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS, "
        "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT, CODIGOIMPOSTODIFA, VARIACAOIMPOSTODIFA";
    // One option table: its date column, the select list of its reader and whether its rows belong
    // to an establishment or to the company as a whole. The date is the second column in each
    // colunas, and the test relies on it both for sorting and for reading the result.
    struct Caso {
        std::string tabela, data, colunas;
        bool estab;
        std::string outraData = "";  // of the table's other readers, in its key
    };
    std::vector<Caso> casos = {
        {"OPCAOSSIMPLESFEDERAL", "DATASSIMPLESFEDERAL",
         "APURASSIMPLESFEDERAL,DATASSIMPLESFEDERAL,TIPOEMPRESA,ICMSFIXO,ISSQNFIXO,VALORICMS,VALORISSQN,REGIMEAPURACAO",
         false},
        {"OPCAOSIMPLESFEDERAL", "DATASIMPLESFEDERAL",
         "APURASIMPLESFEDERAL,DATASIMPLESFEDERAL,TIPOEMPRESA,CONTRIBIPI,CONTRIBISS,CONTRIBALIQDIFERENCIADA", false},
        {"OPCAOLUCROPRESUMIDO", "DATALUCROPRESUMIDO",
         "APURALUCROPRESUMIDO, DATALUCROPRESUMIDO, TIPOEMPRESA, PERIODOAPUIRPJCSLL, CODIGOIMPOSTOPISFAT, "
         "VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCSLL, "
         "VARIACAOIMPOSTOCSLL, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ",
         false},
        {"OPCAOLUCROREAL", "DATALUCROREAL",
         "APURALUCROREAL, DATALUCROREAL, REGIMEAPUPISCOFINS, APURAPISFAT, CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, "
         "CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, APURACOFINSFAT, CODIGOIMPOSTOCOFINSFAT, "
         "VARIACAOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCOFINSCUM, VARIACAOIMPOSTOCOFINSCUM",
         false},
        {"OPCAOLALUR", "DATALALUR",
         "APURALALUR, DATALALUR, REGIMEAPURACAO, APURAIRPJ, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ, APURACSLL, "
         "CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL, FORMADETERMINACAO",
         false},
        {"OPCAOIPI", "DATAIPI", "APURAIPI,DATAIPI,TIPOESTABELECIMENTO,PERIODOAPUIPI,CODIGOIMPOSTO,VARIACAOIMPOSTO", true},
        {"OPCAOCONTPATRONAL", "DATACONTPATRONAL",
         "APURACONTPATRONAL,DATACONTPATRONAL,CODIGOIMPOSTOTIC,VARIACAOIMPOSTOTIC,CODIGOIMPOSTOOUTROS,"
         "VARIACAOIMPOSTOOUTROS,OBSERVACAO",
         false},
        {"OPCAOISSQN", "DATAISSQN", "APURAISSQN,DATAISSQN,PERIODOAPUISSQN,REGIMEESTIMAFIXA,CODIGOIMPOSTO,VARIACAOIMPOSTO",
         true},
        {"OPCAOEFD", "DATAEFD",
         "APURAEFD, DATAEFD, INCIDENCIATRIBUTARIA, CODIGOIMPOSTOPISNCUM, VARIACAOIMPOSTOPISNCUM, CODIGOIMPOSTOPISCUM, "
         "VARIACAOIMPOSTOPISCUM, CODIGOIMPOSTOCOFINSNCUM, VARIACAOIMPOSTOCOFINSNCUM, CODIGOIMPOSTOCOFINSCUM, "
         "VARIACAOIMPOSTOCOFINSCUM",
         false},
        {"OPCAOECF", "DATAECF",
         "APURAECF, DATAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO, CODIGOIMPOSTOIRPJLR, VARIACAOIMPOSTOIRPJLR, "
         "CODIGOIMPOSTOIRPJANUALLR, VARIACAOIMPOSTOIRPJANUALLR, CODIGOIMPOSTOCSLLLR, VARIACAOIMPOSTOCSLLLR, "
         "CODIGOIMPOSTOCSLLANUALLR, VARIACAOIMPOSTOCSLLANUALLR, CODIGOIMPOSTOIRPJLP, VARIACAOIMPOSTOIRPJLP, "
         "CODIGOIMPOSTOIRPJLMELP, VARIACAOIMPOSTOIRPJLMELP, CODIGOIMPOSTOCSLLLP, VARIACAOIMPOSTOCSLLLP",
         false},
    };
    // The columns that a state's table has beyond the common ones. Each text begins with a comma
    // because it is appended to a finished list.
    const std::map<std::string, std::string> proprias = {
        {"SC", ", CODIGOIMPOSTOPRODEC, VARIACAOIMPOSTOPRODEC"}, {"PE", ", CODIGOIMPOSTOFECEP, VARIACAOIMPOSTOFECEP"},
        {"BA", ", CODIGOIMPOSTOFUNDOPOB, VARIACAOIMPOSTOFUNDOPOB"}, {"RJ", ", CODIGOIMPOSTOFECP, VARIACAOIMPOSTOFECP"},
        {"MG", ", ESCRITCENTRALIZADA"}};
    for (std::string uf : {"SC", "RS", "PR", "AL", "PE", "SP", "RN", "CE", "MG", "MA", "RO", "MT", "BA", "RJ", "GO",
                           "DF", "ES", "MS", "SE", "PA", "OUTROS"}) {
        const auto p = proprias.find(uf);
        // The tables of these four states have a second date column, DATAOPCAO, in their key. The
        // inserts below have to fill it too, with the same date, although the select does not read
        // it.
        const bool datada = uf == "SP" || uf == "PE" || uf == "MT" || uf == "DF";
        casos.push_back({"OPCAOICMS" + uf, "DATAICMS" + uf,
                         "APURAICMS" + uf + ", DATAICMS" + uf + ", " + comuns + (p == proprias.end() ? "" : p->second),
                         true, datada ? "DATAOPCAO" : ""});
    }
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        std::string chave = c.estab ? "CODIGOEMPRESA, CODIGOESTAB, " : "CODIGOEMPRESA, ";
        std::string valores = c.estab ? "1, 1, " : "1, ";
        // An older option, a newer one and one from the month's last day on.
        for (const std::string data : {"2024-01-01", "2025-01-10", "2025-01-31"}) {
            const std::string d = "'" + data + "'";
            // Fills the key and nothing else, so the insert also shows that the other columns of
            // the table can be left out.
            banco.Sql("INSERT INTO " + c.tabela + " (" + chave + c.data + (c.outraData.empty() ? "" : ", " + c.outraData) +
                      ") VALUES (" + valores + d + (c.outraData.empty() ? "" : ", " + d) + ")");
        }
        TnClientDataSet ds;
        // Of the three dates, 2025-01-31 falls out because the comparison is strict, which leaves
        // two rows. The sort is by the second column, the date, with the newest first, so
        // 2025-01-10 comes before 2024-01-01. A column that the table lacks would make the query
        // itself fail.
        banco.Conexao().Consultar("select " + c.colunas + " from " + c.tabela + " where CodigoEmpresa = 1 and " + c.data +
                                      " < '2025-01-31'" + (c.estab ? " and CODIGOESTAB = 1" : "") + " order by 2 desc",
                                  {}, ds);
        ASSERT_EQ(ds.RecordCount(), 2);
        EXPECT_EQ(rtl::DateToISO(ds.Fields(1)->AsDateTime()), "2025-01-10");
    }
}

// The demo's tax options in force at a month's end, as the closing map looks
// them up: every establishment of company 1 but its service branches
// (33, 34 and 35, ISS only) and the branches of Santos and Passo Fundo
// (40 and 41, their withheld taxes and rural purchases only) has its
// state's ICMS option (the AL one its AL
// option of January to March 2025 beside the other states' option, the PA
// one its own table), and the companies of the federal regimes theirs.
TEST(Schema, DemoTaxOptionsInForce) {
    auto arquivo = nrwteste::CaminhoTemporario("demo-opcoes.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnConexaoSQLite c(arquivo);
        // Looks up the newest option dated before fim and says whether it is in force: there must
        // be a row, and its APURA column must not be 0. A newer row with 0 therefore ends an older
        // option. The suffix builds the names of the APURA and DATA columns. Establishment 0
        // stands for a table kept by company, and then neither the condition nor its parameter is
        // added; the two must go together.
        auto emVigor = [&](const std::string& tabela, const std::string& sufixo, int empresa, int estab,
                           const char* fim) {
            TnClientDataSet ds;
            c.Consultar("select APURA" + sufixo + " A from " + tabela + " where CODIGOEMPRESA = :e and DATA" + sufixo +
                            " < :f" + (estab ? " and CODIGOESTAB = :s" : "") + " order by DATA" + sufixo + " desc",
                        estab ? rtl::TVariantArray{empresa, fim, estab} : rtl::TVariantArray{empresa, fim}, ds);
            return !ds.IsEmpty() && ds.FieldByName("A")->AsString() != "0";
        };
        // The states whose own ICMS table is looked up; for the others the test reads
        // OPCAOICMSOUTROS. PA is not in the list, so an option kept in its own table is not seen
        // by this lookup.
        const std::set<std::string> proprios = {"SC", "RS", "PR", "AL", "PE", "SP", "RN", "CE", "MG", "MA",
                                                "RO", "MT", "BA", "RJ", "GO", "DF", "ES", "MS", "SE"};
        TnClientDataSet estabs;
        c.Consultar("select CODIGOESTAB, SIGLAESTADO from ESTAB where CODIGOEMPRESA = 1 order by 1", {}, estabs);
        std::set<int> sem;
        for (estabs.First(); !estabs.Eof(); estabs.Next()) {
            const std::string uf = estabs.FieldByName("SIGLAESTADO")->AsString();
            const std::string sufixo = "ICMS" + (proprios.count(uf) ? uf : std::string("OUTROS"));
            if (!emVigor("OPCAO" + sufixo, sufixo, 1, estabs.FieldByName("CODIGOESTAB")->AsInteger(), "2025-01-31"))
                sem.insert(estabs.FieldByName("CODIGOESTAB")->AsInteger());
        }
        // The whole set is compared, so the test fails when one of these establishments gains an
        // option in the table looked up, and also when another one loses its own.
        EXPECT_EQ(sem, (std::set<int>{14, 33, 34, 35, 36, 40, 41}));
        struct Caso {
            std::string tabela, sufixo;
            int empresa, estab;
            const char* fim;
            bool emVigor;
        };
        // Several cases come in pairs around a change. Company 3 enters the Simples between the
        // ends of February and March 2025. Company 4 is under presumed profit in June 2025 and
        // under real profit in January 2026. Where a case in force turns false at a later date, as
        // ICMSAL does from March to April, the older row is still there, so it takes a newer row
        // with 0 to end it.
        const Caso casos[] = {
            {"OPCAOLUCROREAL", "LUCROREAL", 1, 0, "2025-01-31", true},
            {"OPCAOLALUR", "LALUR", 1, 0, "2025-01-31", true},
            {"OPCAOEFD", "EFD", 1, 0, "2025-01-31", true},
            {"OPCAOECF", "ECF", 1, 0, "2025-01-31", true},
            {"OPCAOCONTPATRONAL", "CONTPATRONAL", 1, 0, "2025-01-31", true},
            {"OPCAOISSQN", "ISSQN", 1, 1, "2025-01-31", true},
            {"OPCAOISSQN", "ISSQN", 1, 33, "2025-01-31", true},
            {"OPCAOISSQN", "ISSQN", 1, 34, "2025-01-31", true},
            {"OPCAOIPI", "IPI", 1, 1, "2025-01-31", true},
            {"OPCAOIPI", "IPI", 1, 30, "2025-01-31", true},
            {"OPCAOSIMPLESFEDERAL", "SIMPLESFEDERAL", 3, 0, "2025-02-28", false},
            {"OPCAOSIMPLESFEDERAL", "SIMPLESFEDERAL", 3, 0, "2025-03-31", true},
            {"OPCAOLUCROPRESUMIDO", "LUCROPRESUMIDO", 4, 0, "2025-06-30", true},
            {"OPCAOLUCROPRESUMIDO", "LUCROPRESUMIDO", 4, 0, "2026-01-31", false},
            {"OPCAOLUCROREAL", "LUCROREAL", 4, 0, "2025-06-30", false},
            {"OPCAOLUCROREAL", "LUCROREAL", 4, 0, "2026-01-31", true},
            {"OPCAOLUCROPRESUMIDO", "LUCROPRESUMIDO", 1, 0, "2025-06-30", false},
            {"OPCAOICMSAL", "ICMSAL", 1, 4, "2025-03-31", true},
            {"OPCAOICMSAL", "ICMSAL", 1, 4, "2025-04-30", false},
        };
        for (const auto& k : casos) {
            SCOPED_TRACE(k.tabela + " " + std::to_string(k.empresa) + " " + k.fim);
            EXPECT_EQ(emVigor(k.tabela, k.sufixo, k.empresa, k.estab, k.fim), k.emVigor);
        }
    }
    std::filesystem::remove(arquivo);
}

// The revenue months of a fixture: the operation codes made once for two
// companies, a month total over the whole month, the EFD documents in
// sequence by establishment under their revenue-form text, a currency's
// caption and quotations.
TEST(Schema, RevenueMonthsWithTheirFormsDocumentsAndQuotations) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TFaturamentoTeste f{banco};
    // A second fixture on the same database, for company 2, lives just for this line. The
    // operation codes do not belong to a company, so the count below shows that they were not
    // written a second time.
    nrwteste::TFaturamentoTeste{banco, 2}.Estab(1);
    // The month is given as year and number, and the fixture works out its limits: 2025 and 2 must
    // come back as 2025-02-01 and 2025-02-28.
    f.Estab(1).Estab(2, "Filial", "RS").TotalCfop(1, 2025, 2, 501, 1000).TotalPorForma(2, 2025, 2, 1, 504, 250);
    f.DemaisDocumentos(1, "2025-02-10", "501", 40).DemaisDocumentos(1, "2025-02-11", "501;503", 30);
    f.DemaisDocumentos(2, "2025-02-12", "504", 20).IncorporacaoRet(1, "2025-02-28", "503", 15);
    f.UnidadeVendida(2, 201, "2025-02-01", "501", 700).Moeda(220, "US$", "Dólar").Cotacao(220, "2025-02-14", 5.7718);
    // Each query joins its fields inside the database and gives a single text. Numbers appear as
    // the database writes them, so 1000 is expected as 1000.0 with a point, not in the form of
    // AsString. The documents show the sequence starting again by establishment: 1.1 and 1.2, then
    // 2.1. The form 501;503 stays one text and is not split into two rows.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"select count(*) || '|' || min(CODIGOOPERACAOFIS) || '|' || max(CODIGOOPERACAOFIS) from OPERACAOFIS",
         "6|501|507"},
        {"select CODIGOESTAB || '|' || DATAINICIAL || '|' || DATAFINAL || '|' || VALORTOTAL from TOTALCFOP",
         "1|2025-02-01|2025-02-28|1000.0"},
        {"select CODIGOESTAB || '|' || INDPAGTO || '|' || CODIGOOPERACAOFIS || '|' || VALORTOTAL from "
         "DP_FISDPGERARTOTALCFOP",
         "2|1|504|250.0"},
        {"select group_concat(CODIGOESTAB || '.' || SEQ || ' ' || FORMAFATURAMENTO || ' ' || VALOROPER, ', ') from "
         "(select * from EFDF100DEMAISDOC order by CODIGOESTAB, SEQ)",
         "1.1 501 40.0, 1.2 501;503 30.0, 2.1 504 20.0"},
        {"select SEQ || ' ' || FORMAFATURAMENTO || ' ' || RECRECEBRET from EFDINCORPIMOBRET", "1 503 15.0"},
        {"select COMPRECEB || ' ' || FORMAFATURAMENTO || ' ' || VLTOTREC from EFDUNIDIMOBVENDIDA",
         "2025-02-01 501 700.0"},
        {"select NOMEMOEDA || ' ' || DESCRMOEDA || ' ' || DATACOTACAO || ' ' || VALORCOTACAO from MOEDA M join "
         "COTACAO C on C.CODIGOMOEDA = M.CODIGOMOEDA",
         "US$ Dólar 2025-02-14 5.7718"},
    };
    for (const auto& [sql, esperado] : casos) {
        TnClientDataSet ds;
        banco.Conexao().Consultar(sql, {}, ds);
        EXPECT_EQ(ds.Fields(0)->AsString(), esperado) << sql;
    }
}

// The demo's revenue year of company 1's establishments 1 to 3: every code
// from April (the first quarter is the closing map's), 507 every month, a
// month of purchases above the revenue, the provider's forms adding up to
// the month totals of January to June, the EFD documents and the dollar.
TEST(Schema, DemoRevenueYearOfTheThreeEstablishments) {
    // Ends in and, so each case has to continue it with a condition of its own. It is limited to
    // the totals with CFOP 0 and tax type 1, which keeps totals by CFOP or of other taxes out of
    // the counts.
    const std::string total = "select count(*) from TOTALCFOP where CODIGOEMPRESA = 1 and CODIGOESTAB between 1 "
                              "and 3 and DATAINICIAL like '2025-%' and CODIGOCFOP = 0 and TIPOIMPOSTO = 1 and ";
    // The exact counts are products: 3 establishments, 5 codes and 9 months from April to December
    // make 135, and 3 establishments with 12 months of code 507 make 36. In the case of purchases,
    // codes 504 and 505 add and 501 to 503 subtract, so a sum above zero is a month where
    // purchases win. A month total without any form counts as a difference, because its absent sum
    // is taken as 0.
    ConferirContagensDaDemo(
        "demo-faturamento.db",
        {{"códigos 501 a 505 de abril a dezembro", total + "CODIGOOPERACAOFIS between 501 and 505 and DATAINICIAL "
                                                          ">= '2025-04-01'", 135, 135},
         {"507 todo mês", total + "CODIGOOPERACAOFIS = 507", 36, 36},
         {"mês de compras acima do faturamento",
          "select count(*) from (select CODIGOESTAB, DATAINICIAL, sum(case when CODIGOOPERACAOFIS in (504, 505) then "
          "VALORTOTAL else -VALORTOTAL end) S from TOTALCFOP where CODIGOEMPRESA = 1 and CODIGOESTAB between 1 and 3 "
          "and CODIGOOPERACAOFIS between 501 and 505 and DATAINICIAL like '2025-%' group by CODIGOESTAB, DATAINICIAL) "
          "where S > 0", 1, 1},
         {"formas que não somam o total do mês",
          "select count(*) from TOTALCFOP T where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB between 1 and 3 and "
          "T.CODIGOOPERACAOFIS between 501 and 505 and T.DATAINICIAL between '2025-01-01' and '2025-06-01' and "
          "abs(T.VALORTOTAL - (select coalesce(sum(P.VALORTOTAL), 0) from DP_FISDPGERARTOTALCFOP P where "
          "P.CODIGOEMPRESA = 1 and P.CODIGOESTAB = T.CODIGOESTAB and P.DATAINICIAL = T.DATAINICIAL and "
          "P.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS)) > 0.001", 0, 0},
         {"linhas por forma", "select count(*) from DP_FISDPGERARTOTALCFOP", 3 * 79, 3 * 79},
         {"documentos EFD", "select (select count(*) from EFDF100DEMAISDOC) + (select count(*) from EFDINCORPIMOBRET) "
                            "+ (select count(*) from EFDUNIDIMOBVENDIDA where FORMAFATURAMENTO = '501')", 10, 40},
         {"cotações do dólar", "select count(*) from COTACAO C join MOEDA M on M.CODIGOMOEDA = C.CODIGOMOEDA where "
                               "M.NOMEMOEDA = 'US$'", 8, 8}});
}

// The Santos branch's numbering of 2025 (section 1460): its series and
// their holes, the cancelled coupons of a range, the situations on both
// sides and their CFOP lines, a supplier without a person row.
TEST(Schema, DemoNumberingAndSituationsOfTheSantosBranch) {
    // Puts exits, marked B, and entries, marked A, under common column names and keeps the
    // documents of establishment 40 whose key modulo 1000000 lies in the section's class. The text
    // already has its where, so the cases go on with and, through the alias D.
    const std::string docs = "(select 'B' L, CHAVELCTOFISSAI K, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
                             "NUMERONFFINAL, ESPECIENF, SERIENF, CDSITUACAO, EMITENTENF from LCTOFISSAI union all select "
                             "'A', CHAVELCTOFISENT, CODIGOESTAB, CODIGOPESSOA, DATALCTOFIS, NUMERONF, NUMERONFFINAL, "
                             "ESPECIENF, SERIENF, CDSITUACAO, EMITENTENF from LCTOFISENT) D where D.CODIGOESTAB = 40 and "
                             "D.K % 1000000 between 970000 and 979999";
    // The recursive query lists the 35 numbers from 17001 to 17035 and keeps those inside the
    // range of some document; four holes leave 31. A document without a final number covers its
    // first number alone. Trim lets both spellings of series 7 count there, while other cases
    // compare the series untrimmed to tell them apart. The NFC-e case finds 19 when the next
    // number after 900102 is 900122: 900122 - 900102 - 1.
    const std::vector<TContagemDemo> casos = {
        {"documents, all from January to April 2025",
         "select count(*) from " + docs + " and D.DATALCTOFIS between '2025-01-01' and '2025-04-30'", 31, 31},
        {"no other key of the company in the section's class",
         "select count(*) from (select CHAVELCTOFISSAI K, CODIGOESTAB from LCTOFISSAI where CODIGOEMPRESA = 1 union all "
         "select CHAVELCTOFISENT, CODIGOESTAB from LCTOFISENT where CODIGOEMPRESA = 1) where K % 1000000 between "
         "970000 and 979999 and CODIGOESTAB <> 40",
         0, 0},
        {"the series 7 and '7 ' its own, by number",
         "select count(*) from LCTOFISSAI where ESPECIENF = 'NFE' and SERIENF in ('7', '7 ') and CODIGOESTAB <> 40", 0, 0},
        {"numbers of NF-e 7 covered by exits and own entries (17001 to 17035 less 17004, 17010, 17012, 17033)",
         "with recursive N(I) as (select 17001 union all select I + 1 from N where I < 17035) select count(*) from N "
         "where exists (select 1 from " + docs + " and D.ESPECIENF = 'NFE' and trim(D.SERIENF) = '7' and (D.L = 'B' or "
         "D.EMITENTENF = 'P') and N.I between D.NUMERONF and coalesce(D.NUMERONFFINAL, D.NUMERONF))",
         31, 31},
        {"series '7 ' after the plain series'",
         "select (select min(NUMERONF) from LCTOFISSAI where SERIENF = '7 ') > (select max(NUMERONFFINAL) from "
         "LCTOFISSAI where SERIENF = '7' and CODIGOESTAB = 40)",
         1, 1},
        {"NFC-e 9: 19 numbers missing in a row after 900102",
         "select min(NUMERONF) - 900102 - 1 from LCTOFISSAI where CODIGOESTAB = 40 and ESPECIENF = 'NFCE' and "
         "NUMERONF > 900102",
         19, 19},
        {"NFC-e without a final number", "select count(*) from " + docs + " and D.NUMERONFFINAL is null", 2, 2},
        {"cancelled coupons of the CF-e ranges, one inside another",
         "select count(*) from LCTOFISSAICFECANC A join LCTOFISSAICFECANC B on B.CHAVELCTOFISSAI = A.CHAVELCTOFISSAI "
         "and B.SEQ <> A.SEQ and B.NUMERONF >= A.NUMERONF and B.NUMERONFFINAL <= A.NUMERONFFINAL where "
         "A.CHAVELCTOFISSAI % 1000000 between 970000 and 979999",
         1, 1},
        {"exits cancelled, denied and voided",
         "select count(distinct CDSITUACAO) from " + docs + " and D.L = 'B' and D.CDSITUACAO in (2, 4, 5)", 3, 3},
        {"entries cancelled, denied and voided",
         "select count(distinct CDSITUACAO) from " + docs + " and D.L = 'A' and D.CDSITUACAO in (2, 4, 5)", 3, 3},
        {"every document with its CFOP lines",
         "select count(*) from " + docs + " and not exists (select 1 from LCTOFISSAICFOP C where C.CODIGOEMPRESA = 1 "
         "and C.CHAVELCTOFISSAI = D.K and D.L = 'B' union all select 1 from LCTOFISENTCFOP C where C.CODIGOEMPRESA = 1 "
         "and C.CHAVELCTOFISENT = D.K and D.L = 'A')",
         0, 0},
        {"ICMS and IPI under one CFOP, on each side",
         "select count(*) from (select CHAVELCTOFISSAI, CODIGOCFOP from LCTOFISSAICFOP where CODIGOESTAB = 40 and "
         "CHAVELCTOFISSAI % 1000000 between 970000 and 979999 group by 1, 2 having count(distinct TIPOIMPOSTO) = 2 "
         "union all select CHAVELCTOFISENT, CODIGOCFOP from LCTOFISENTCFOP where CODIGOESTAB = 40 and "
         "CHAVELCTOFISENT % 1000000 between 970000 and 979999 group by 1, 2 having count(distinct TIPOIMPOSTO) = 2)",
         2, 2},
        {"a supplier without a person row",
         "select count(*) from " + docs + " and D.CODIGOPESSOA is not null and D.CODIGOPESSOA not in (select "
         "CODIGOPESSOA from PESSOA)",
         1, 1},
    };
    ConferirContagensDaDemo("demo-documentos.db", casos);
}

// The fixture of the listings of documents: the parts left out are Null,
// the CFOPs made once in the establishment.
TEST(Schema, DocumentsFixtureLeavesOutPartsAsNull) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    nrwteste::TDocumentosFiscaisTeste f(banco);
    // Parts that a call does not name keep their defaults, and the test is about those reaching
    // the tables as Null and not as empty text or zero. Document 1 has lines but no value of its
    // own, so its value must stay Null instead of being summed from them. Document 2 is given
    // situation 2, which the fixture has to turn into the cancelled flag.
    f.Municipio("SP", 3548500, "Santos")
        .Estab(1, "Loja Santos", "SANTOS", {.Logradouro = "R", .Endereco = "Rua X", .Cep = "11000-000", .Municipio = 3548500})
        .Pessoa({.Codigo = 5, .Nome = "Cliente", .TipoInscr = std::nullopt, .Endereco = {.Ddd = "13", .Fone = "32221111"}})
        .Documento({.Chave = 1, .Pessoa = 5, .Data = "2025-01-10", .Numero = 7, .Linhas = {{5102, 1, 10}, {5102, 10, 1}}})
        .Documento({.Lado = 'A', .Chave = 2, .Data = "2025-01-11", .Numero = 8, .NumeroFinal = 9, .Situacao = 2,
                    .Valor = 50, .Linhas = {{1102, 1, 50}}})
        .CfeCancelado(1, 1, 20, 25);
    TnClientDataSet ds;
    // Joins seven counts into one text, a digit for each, so a wrong digit points to its table by
    // position.
    banco.Conexao().Consultar(
        "select (select count(*) from ESTAB where NUMENDERESTAB is null and COMPLENDERESTAB is null and BAIRROESTAB "
        "is null and DDDFONE is null and CODIGOMUNIC = 3548500) || (select count(*) from PESSOA where TIPOINSCR is null "
        "and DDDFONE = '13' and CODIGOMUNIC is null) || (select count(*) from LCTOFISSAI where NUMERONFFINAL is null and "
        "VALORCONTABIL is null and CANCELADA = 0) || (select count(*) from LCTOFISENT where CANCELADA = 1 and "
        "NUMERONFFINAL = 9 and CODIGOPESSOA is null) || (select count(*) from LCTOFISSAICFOP) || (select count(*) from "
        "CFOP) || (select count(*) from LCTOFISSAICFECANC where NUMERONFFINAL = 25)",
        {}, ds);
    // The fifth digit is the two lines of the exit, 5102 under tax types 1 and 10. The sixth is
    // the two CFOPs, 5102 and 1102: 5102 occurs in two lines but must have been made once. The
    // other digits stand for one row each.
    EXPECT_EQ(ds.Fields(0)->AsString(), "1111221");
}

// The registers of the CFOP listings: the head office's and the RS branch's
// CFOPs with their flags, rates and exclusions, each regime's taxes, the
// supplements (none at the SC branch) with their tables, and the persons,
// products and histories the listings' cases need.
TEST(Schema, DemoCfopRegistersOfTheHeadOfficeAndTheRSBranch) {
    // Counts the rows of a table for establishments 1 and 2 of company 1. The condition is
    // appended as it stands, so it has to begin with and; it may also carry a group by, as the
    // case of supplements under one CFOP does.
    const auto contar = [](const std::string& tabela, const std::string& condicao = "") {
        return "select count(*) from " + tabela + " T where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB in (1, 2)" + condicao;
    };
    // Every configuration's CFOP, operation and tax exist (the listings join them).
    const auto orfaos = [](const std::string& tabela, bool imposto) {
        // Counts configurations that lack a partner: their CFOP in the same establishment, their
        // operation or, where imposto is set, their tax with its variation. The flag is false for
        // tables whose rows name no tax, where the extra condition would refer to columns that the
        // query cannot find. An inner join in a listing would drop such rows without a word.
        return "select count(*) from " + tabela + " T where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB in (1, 2) and (not "
               "exists (select 1 from CFOP C where C.CODIGOEMPRESA = T.CODIGOEMPRESA and C.CODIGOESTAB = T.CODIGOESTAB "
               "and C.CODIGOCFOP = T.CODIGOCFOP) or not exists (select 1 from OPERACAOFIS O where O.CODIGOOPERACAOFIS = "
               "T.CODIGOOPERACAOFIS)" +
               std::string(imposto ? " or not exists (select 1 from IMPOSTO I where I.CODIGOIMPOSTO = T.CODIGOIMPOSTO "
                                     "and I.VARIACAOIMPOSTO = T.VARIACAOIMPOSTO)"
                                   : "") +
               ")";
    };
    // Some cases pack several counts into one number by decimal places. For LALUR 252 is 2
    // establishments, 5 kinds and 2 operations; for real profit 23 is 2 establishments and 3
    // kinds, with those other than 1 and 4 taken together as 0. In the case of supplements and
    // rules, 22 is two establishments in each table, and a supplement at establishment 3 would add
    // 100. The sum of six flag maximums reaches 6 when each flag is set somewhere.
    const std::vector<TContagemDemo> casos = {
        {"a CFOP with ICMS and IRRF withheld at 1.5, nothing else on its first line",
         contar("CFOP", " and APURAICMS = 1 and APURAFUNRURAL = 0 and APURAIRRFRET = 1 and ALIQIRRFRET = 1.5 and "
                        "APURAISSQNRET = 0"),
         1, 1},
        {"ISSQN withheld with its rate", contar("CFOP", " and APURAISSQNRET = 1 and ALIQISSQNRET > 0"), 2, 2},
        {"PIS, COFINS and CSLL withheld with their rates",
         contar("CFOP", " and APURAPISCOFINSCSLLRET = 1 and ALIQPISRET > 0 and ALIQCOFINSRET > 0 and ALIQCSLLRET > 0"),
         2, 2},
        {"each other flag somewhere",
         "select max(APURAFUNRURAL) + max(APURAISS) + max(APURASUBTRIBUT) + max(APURAIRPJRET) + "
         "max(APURAPISCOFINSOUTROS) + max(APURAINSSRET) from CFOP where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)",
         6, 6},
        {"exclusion 3 with its rule", contar("CFOP", " and EXVALORADICIONAL = 3 and REGRABASEEXVALORADICIONAL <> ''"), 1,
         1},
        {"exclusion 13", contar("CFOP", " and EXVALORADICIONAL = 13"), 1, 1},
        {"no exclusion code", contar("CFOP", " and EXVALORADICIONAL is null"), 1, 1},
        {"exclusion codes only where no posting reads them (3 and null)",
         "select count(*) from CFOP C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 2 and (C.EXVALORADICIONAL = 3 or "
         "C.EXVALORADICIONAL is null) and (exists (select 1 from LCTOFISENTCFOP L where L.CODIGOEMPRESA = 1 and "
         "L.CODIGOESTAB = 2 and L.CODIGOCFOP = C.CODIGOCFOP) or exists (select 1 from LCTOFISSAICFOP L where "
         "L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 2 and L.CODIGOCFOP = C.CODIGOCFOP))",
         0, 0},
        {"real profit of both, kinds 1, 4 and another",
         "select count(distinct CODIGOESTAB) * 10 + count(distinct case when TIPO in (1, 4) then TIPO else 0 end) from "
         "CFOPIMPOSTOLR where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)",
         23, 23},
        {"Super Simples of both, kinds 1 and 2",
         "select count(distinct CODIGOESTAB) * 10 + count(distinct TIPO) from CFOPIMPOSTOSSIMPLES where CODIGOEMPRESA "
         "= 1 and CODIGOESTAB in (1, 2)",
         22, 22},
        {"LALUR of both, kinds 1 to 5, subtracting and adding",
         "select count(distinct CODIGOESTAB) * 100 + count(distinct TIPO) * 10 + count(distinct OPERACAO) from "
         "CFOPIMPOSTOLA where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)",
         252, 252},
        {"employer contribution of both, kinds 1 and 2",
         "select count(distinct CODIGOESTAB) * 10 + count(distinct TIPO) from CFOPIMPOSTOCONTPATRONAL where "
         "CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)",
         22, 22},
        {"the contribution's rows outside the operations its statement configures",
         contar("CFOPIMPOSTOCONTPATRONAL", " and T.CODIGOOPERACAOFIS in (select CODIGOOPERACAOFIS from "
                                           "CFGOPERACAOCONTRIBUICAOPREV)"),
         0, 0},
        {"the Simples (6106) and other taxes of both, with their revenue rule",
         "select count(distinct CODIGOESTAB) * 10 + count(distinct CODIGOIMPOSTO = 6106) from CFOPIMPOSTO where "
         "CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2) and REGRARECEITA <> ''",
         22, 22},
        {"configurations without their CFOP, operation or tax",
         "select (" + orfaos("CFOPIMPOSTO", true) + ") + (" + orfaos("CFOPIMPOSTOLR", true) + ") + (" +
             orfaos("CFOPIMPOSTOSSIMPLES", true) + ") + (" + orfaos("CFOPIMPOSTOLA", false) + ") + (" +
             orfaos("CFOPIMPOSTOCONTPATRONAL", true) + ") + (" + orfaos("CFOPCOMPL", false) + ") + (" +
             orfaos("CFOPREGRA", false) + ")",
         0, 0},
        {"supplements 501 and 507 under one CFOP",
         "select count(*) from (" +
             contar("CFOPCOMPL", " and T.CODIGOOPERACAOFIS in (501, 507) group by T.CODIGOESTAB, T.CODIGOCFOP having "
                                 "count(*) = 2") +
             ")",
         1, 1},
        {"a supplement's table the company lacks, and one without a table",
         "select sum(CODIGOTABCTBFIS is null) * 10 + sum(CODIGOTABCTBFIS is not null and not exists (select 1 from "
         "TABELACTBFIS T where T.CODIGOEMPRESA = C.CODIGOEMPRESA and T.CODIGOTABCTBFIS = C.CODIGOTABCTBFIS)) from "
         "CFOPCOMPL C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 1",
         11, 11},
        {"supplements and rules of both, none at the SC branch",
         "select (select count(distinct CODIGOESTAB) from CFOPCOMPL where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)) "
         "* 10 + (select count(distinct CODIGOESTAB) from CFOPREGRA where CODIGOEMPRESA = 1 and CODIGOESTAB in (1, 2)) "
         "+ (select count(*) from CFOPCOMPL where CODIGOEMPRESA = 1 and CODIGOESTAB = 3) * 100",
         22, 22},
        {"fiscal-accounting tables of companies 1 and 2",
         "select count(distinct CODIGOEMPRESA) from TABELACTBFIS where CODIGOEMPRESA in (1, 2)", 2, 2},
        {"a legal person exempt as \"000.000.000\"",
         "select count(*) from PESSOA where TIPOINSCR = 2 and INSCRESTAD = '000.000.000'", 1, 1},
        {"phones of 7, 8, 9, 10 and 11 digits",
         "select count(distinct length(NUMEROFONE)) from PESSOA where length(NUMEROFONE) between 7 and 11 and "
         "NUMEROFONE not like '%-%'",
         5, 5},
        {"more than one rural producer", "select count(*) from PESSOA where PRODUTRURAL = 1 and INSCRPROD <> ''", 2,
         1000},
        {"products of company 2", "select count(*) from PRODUTO where CODIGOEMPRESA = 2", 1, 10},
        {"histories with ICMS in three cases",
         "select count(distinct case when instr(DESCRHISTFIS, 'ICMS') then 1 when instr(DESCRHISTFIS, 'Icms') then 2 "
         "when instr(DESCRHISTFIS, 'icms') then 3 end) from HISTFIS",
         3, 3},
    };
    ConferirContagensDaDemo("demo-cfop.db", casos);
}

// The fixture of the CFOP listings writes each table its listings read:
// the flags and exclusion code as given, the rules and tables left out as
// Null, a configuration's CFOP made where missing.
TEST(Schema, CfopFixtureWritesEachTable) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    using nrwteste::TTabelaCfopImposto;
    nrwteste::TCfopTeste f(banco);
    // The chain repeats and omits on purpose for the checks below: operation 501 is named twice
    // and must keep its first description, and CFOP 6102 is used by a configuration without having
    // been made, so the fixture has to create it with its code as description. ExValorAdicional is
    // given an empty Variant, which must be stored as Null.
    f.Estab(1, "Matriz")
        .Cfop({.Cfop = 5102, .Descricao = "Venda", .ApuraIrrfRet = 1, .AliqIrrfRet = 1.5, .ExValorAdicional = rtl::Variant()})
        .Operacao(501, "Federal - Junto")
        .Operacao(501, "outra")
        .Imposto(6106, 1, "Simples Federal", "1.91")
        .Configuracao(TTabelaCfopImposto::Impostos, {.Cfop = 5102, .Imposto = 6106, .Variacao = 1, .Operacao = 501,
                                                     .RegraReceita = "vlrContabil"})
        .Configuracao(TTabelaCfopImposto::LucroReal, {.Cfop = 5102, .Imposto = 6106, .Operacao = 501, .Tipo = 4})
        .Configuracao(TTabelaCfopImposto::SuperSimples, {.Cfop = 5102, .Imposto = 6106, .Operacao = 501, .Tipo = 2})
        .Configuracao(TTabelaCfopImposto::ContribPatronal,
                      {.Cfop = 6102, .Imposto = 6106, .Operacao = 501, .Tipo = 2, .Regra = "vlrContabil"})
        .Lalur({.Cfop = 5102, .OperacaoFis = 501, .Tipo = 5, .Operacao = 0})
        .Complemento(1, 5102, 501, 7)
        .Complemento(1, 5102, 507, std::nullopt)
        .Regra(1, 5102, 501, "vlrContabil")
        .TabelaContabil(7, "Vendas")
        .Pessoa({.Codigo = 9, .Nome = "Produtor", .TipoInscr = 1, .Endereco = {.Ddd = "51", .Fone = "3221100"},
                 .InscrProd = "0291", .ProdutRural = 1})
        .Produto({.Codigo = 3, .Descricao = "Café", .AliqIcms = 18})
        .Historico(5, "Vendas com ICMS");
    // One count a table, each on its own (the test runs on Firebird too).
    const char* const contagens[] = {
        "select count(*) from CFOP where CODIGOCFOP = 5102 and APURAIRRFRET = 1 and ALIQIRRFRET = 1.5 and APURAISS = 0 "
        "and EXVALORADICIONAL is null and REGRABASEEXVALORADICIONAL is null",
        "select count(*) from CFOP where CODIGOCFOP = 6102 and DESCRCFOP = '6102'",
        "select count(*) from OPERACAOFIS where DESCROPERACAOFIS = 'Federal - Junto'",
        "select count(*) from CFOPIMPOSTO where REGRABASECALCULO is null and REGRARECEITA = 'vlrContabil'",
        "select count(*) from CFOPIMPOSTOLR where TIPO = 4",
        "select count(*) from CFOPIMPOSTOSSIMPLES where TIPO = 2",
        "select count(*) from CFOPIMPOSTOCONTPATRONAL where TIPO = 2 and REGRARECEITA is null",
        "select count(*) from CFOPIMPOSTOLA where TIPO = 5 and OPERACAO = 0",
        "select count(*) from CFOPCOMPL where CODIGOTABCTBFIS is null",
        "select count(*) from CFOPREGRA",
        "select count(*) from TABELACTBFIS",
        "select count(*) from PESSOA where PRODUTRURAL = 1 and INSCRPROD = '0291' and NUMEROFONE = '3221100'",
        "select count(*) from PRODUTO where CODIGOEMPRESA = 1 and REFERENPRODUTO is null",
        "select count(*) from HISTFIS",
    };
    // Gathers the results in the order of the list, so the place of a digit other than 1 tells
    // which select failed.
    std::string achado;
    for (const char* sql : contagens) {
        TnClientDataSet ds;
        banco.Conexao().Consultar(sql, {}, ds);
        achado += ds.Fields(0)->AsString();
    }
    // Fourteen selects, each expected to count exactly one row. A 0 means that the row was not
    // written or a column has another value, and a 2 that it was written twice.
    EXPECT_EQ(achado, "11111111111111");
}
