// The provider of the ISS postings' tax-situation codes, obtained and run as
// the Florianópolis book does: a shared instance, prepared before each run,
// typed parameters; its rows per origin and period, and its CST column only
// where the host database records the code.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"
#include "testing/LinhasTabela.h"

namespace {

// One name serves both CriarDM and DestruirDM, so the fixture always takes down the module it
// created.
const char* const kClasse = "TnFisDPListarLctoFisISS";

// Company 1, establishment 1, January unless told. Exits: 20 with ISS and
// product lines of CST 3 and 1; 21 cancelled, ISS without product lines; 22
// with ICMS only; 23 in February; 24 of establishment 2. Entries: 20 (the
// key of an exit too) with ISS, 41 with ICMS only. Withheld entries: 30 with
// ISS, 31 with IRRF only, 32 with an ISS rate alone and no code.
const char* const kFixture = R"SQL(
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF, CANCELADA) VALUES
  (1, 1, 20, '2025-01-10', 7, 0), (1, 1, 21, '2025-01-11', 8, 1), (1, 1, 22, '2025-01-12', 9, 0),
  (1, 1, 23, '2025-02-03', 10, 0), (1, 2, 24, '2025-01-13', 11, 0);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS)
  VALUES (1, 1, 20, 5933, 2, 5, '2025-01-10'), (1, 1, 20, 6933, 2, 2, '2025-01-10'), (1, 1, 21, 5933, 2, 5, '2025-01-11'),
  (1, 1, 22, 5102, 1, 18, '2025-01-12'), (1, 1, 23, 5933, 2, 5, '2025-02-03'), (1, 2, 24, 5933, 2, 5, '2025-01-13');
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOCFOP, CSTISS) VALUES
  (1, 1, 20, 1, '2025-01-10', 5933, 3), (1, 1, 20, 2, '2025-01-10', 6933, 1), (1, 1, 22, 1, '2025-01-12', 5102, 4),
  (1, 1, 23, 1, '2025-02-03', 5933, 6), (1, 2, 24, 1, '2025-01-13', 5933, 5);
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS, NUMERONF) VALUES
  (1, 1, 20, '2025-01-14', 90), (1, 1, 41, '2025-01-15', 91);
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS)
  VALUES (1, 1, 20, 1933, 2, 5, '2025-01-14'), (1, 1, 41, 1102, 1, 18, '2025-01-15');
INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOCFOP, CSTISS) VALUES
  (1, 1, 20, 1, '2025-01-14', 1933, 7);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, BASECALCULOISSQN,
  ALIQISSQN, VALORISSQN, VALORIRRF, CSTISS) VALUES
  (1, 1, 30, '2025-01-15', 95, 300, 5, 15, 0, 2), (1, 1, 31, '2025-01-16', 96, 0, 0, 0, 4.5, 2),
  (1, 1, 32, '2025-01-17', 97, 0, 5, 0, 0, NULL);
)SQL";

// Member order matters: banco is built before dp, so the temporary database exists when the
// provider is created. The destructor body runs before members are destroyed, so the module goes
// while banco is still alive.
class ListarLctoFisISS : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    // The cast gives nullptr if the created module is not a TnDMPowerParam; the first test asserts
    // against that.
    TnDMPowerParam* dp = dynamic_cast<TnDMPowerParam*>(Nutilform::CriarDM(kClasse, nullptr, ""));

    ~ListarLctoFisISS() override { Nutilform::DestruirDM(kClasse, ""); }

    // Typed values, every origin asked, unless told.
    void Rodar(std::map<std::string, long long> p = {}, rtl::TDateTime de = rtl::EncodeDate(2025, 1, 1),
               rtl::TDateTime ate = rtl::EncodeDate(2025, 1, 31)) {
        // These five values and the two dates below cover all seven parameters of the provider, so
        // nothing set by an earlier run on the same instance carries over.
        std::map<std::string, long long> base = {{"pCodigoEmpresa", 1}, {"pCodigoEstab", 1},  {"pListarSaida", 1},
                                                 {"pListarEntrada", 1}, {"pListarEntradaRet", 1}};
        // An override replaces only its own key: {"pListarSaida", 0} leaves company 1,
        // establishment 1 and the two entry origins on.
        for (const auto& [k, v] : p) base[k] = v;
        dp->Preparar();
        for (const auto& [k, v] : base) dp->Params()->Param(k)->SetAsInteger(v);
        dp->Params()->Param("pDataInicial")->SetAsDate(de);
        dp->Params()->Param("pDataFinal")->SetAsDate(ate);
        dp->Executar();
    }

    // One text per row, fields parted by "|". A Null CST leaves an empty last field ("B|21|"),
    // while a table without the CST column has no last bar ("B|21").
    std::vector<std::string> Linhas() { return nrwteste::LinhasTabela(*dp->Tabela("nClientDataSet")); }
};

using V = std::vector<std::string>;

}  // namespace

// Exit 20 has two ISS CFOP lines but gives one row, since the provider tests them with exists; its
// CST is 1, the smaller of 3 and 1. Withheld entry 31 is left out although it has a CST, because
// its ISS base, rate and value are all 0; entry 32 gets in by its rate of 5 alone.
TEST_F(ListarLctoFisISS, ListsTheIssPostingsOfTheOriginsAndPeriodAsked) {
    ASSERT_NE(dp, nullptr);
    struct Caso {
        const char* nome;
        std::map<std::string, long long> params;
        rtl::TDateTime de, ate;
        V linhas;
    };
    const rtl::TDateTime jan = rtl::EncodeDate(2025, 1, 1), fimJan = rtl::EncodeDate(2025, 1, 31);
    // Rows are expected in the order A, B, C and by key within each. With no origin asked the
    // provider builds no statement, and the table must come out empty.
    const Caso casos[] = {
        {"every origin", {}, jan, fimJan, {"A|20|7", "B|20|1", "B|21|", "C|30|2", "C|32|"}},
        {"entries", {{"pListarSaida", 0}, {"pListarEntradaRet", 0}}, jan, fimJan, {"A|20|7"}},
        {"exits", {{"pListarEntrada", 0}, {"pListarEntradaRet", 0}}, jan, fimJan, {"B|20|1", "B|21|"}},
        {"withheld entries", {{"pListarEntrada", 0}, {"pListarSaida", 0}}, jan, fimJan, {"C|30|2", "C|32|"}},
        {"nothing asked", {{"pListarEntrada", 0}, {"pListarSaida", 0}, {"pListarEntradaRet", 0}}, jan, fimJan, {}},
        {"february", {}, rtl::EncodeDate(2025, 2, 1), rtl::EncodeDate(2025, 2, 28), {"B|23|6"}},
        {"other establishment", {{"pCodigoEstab", 2}}, jan, fimJan, {"B|24|5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodar(c.params, c.de, c.ate);
        EXPECT_EQ(Linhas(), c.linhas);
    }
}

TEST_F(ListarLctoFisISS, EachRunRefillsTheTableTheBookIndexedAndSearched) {
    Rodar();
    TnClientDataSet* ds = dp->Tabela("nClientDataSet");
    ds->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS");
    // The origin has to be part of the key: 20 is both an entry with CST 7 and an exit with CST 1.
    ASSERT_TRUE(ds->FindKey({rtl::Variant("B"), rtl::Variant(20LL)}));
    EXPECT_EQ(ds->FieldByName("CST")->AsInteger(), 1);
    // The filter is left on for the next run. February holds only a B row, so a filter on C that
    // outlived the refill would hide it.
    ds->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(rtl::Variant("C")));
    ds->SetFiltered(true);
    Rodar({}, rtl::EncodeDate(2025, 2, 1), rtl::EncodeDate(2025, 2, 28));
    // The book may keep its table pointer between runs, so the refill must reuse the same object.
    EXPECT_EQ(dp->Tabela("nClientDataSet"), ds);
    EXPECT_EQ(Linhas(), V{"B|23|6"});
}

// The provider looks for CSTISS on each run, in the tables of the origins asked, and one table
// without it removes the column for all. Entry 20 and exit 20 therefore lose their codes too,
// though their own tables still record them.
TEST_F(ListarLctoFisISS, WithoutTheCodeInATableItReadsTheTableHasNoCstColumn) {
    banco.Sql(nrwteste::TBancoTemporario::Firebird() ? "ALTER TABLE LCTOFISENTRETIDO DROP CSTISS"
                                                     : "ALTER TABLE LCTOFISENTRETIDO DROP COLUMN CSTISS");
    Rodar();
    EXPECT_EQ(dp->Tabela("nClientDataSet")->FindField("CST"), nullptr);
    EXPECT_EQ(Linhas(), (V{"A|20", "B|20", "B|21", "C|30", "C|32"}));
    // The exits alone read no table without it.
    Rodar({{"pListarEntrada", 0}, {"pListarEntradaRet", 0}});
    EXPECT_EQ(Linhas(), (V{"B|20|1", "B|21|"}));
}
