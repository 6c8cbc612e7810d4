/*
 * Checks the provider created under the name TnFisDPListarLctoFisFisco against rows and totals
 * worked out from a small set of postings, and once against a copy of the demo database. A test
 * hands parameters to Rodar, which executes the provider, and then reads the filled tables by name
 * through T. Parameters stay set between runs of one instance, so a test either replaces dp or
 * names the options it wants changed. Several tests alter the database between a run and a read,
 * because what they check is the moment at which rows, numbers and totals are taken from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutilform.h"
#include "Schema.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "TnDMPowerParam.h"
#include "TnrwDefinicao.h"
#include "TnrwReport.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {

using TParams = std::map<std::string, std::string>;

// January 2025 of company 1: an entry with ICMS and IPI; an exit to a
// non-contributor in RS at two ICMS rates with tax substitution and a
// complement; a cancelled coupon; an exit of establishment 2; an exit of
// February; an entry with ISS withheld and an exit whose ISS the taker
// withheld.
const char* const kFixture = R"SQL(
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), ('RS', 'Rio Grande do Sul'), ('SC', 'Santa Catarina');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) VALUES
  (1, 'Fornecedor Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP', 3550308),
  (2, 'Cliente Gaúcho', 1, '222.222.222-22', '', 'RS', 4314902);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES
  (1, 1, 1102, 'Compra para comercialização', '1150', 1), (1, 1, 5102, 'Venda de mercadoria', '3110', 1),
  (1, 1, 5405, 'Venda com ST', '3110', 0), (1, 2, 5102, 'Venda de mercadoria', '3120', 0),
  (1, 1, 1933, 'Serviço tomado', NULL, 0);
INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES
  (421, 'Outros débitos', 7), (11400, 'ST retida nas saídas', 11), (11401, 'ST nas entradas', 11);
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL,
  COMPLHIST) VALUES (1, 1, 10, 1, '2025-01-10', '2025-01-08', 500, 'NFE', '1', '', '55', 'T', 1, 'SP', 3550308, 1100,
  'Pedido 7' || char(13) || char(10) || 'Segunda linha');
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES
  (1, 1, 10, 1102, 1, 18, '2025-01-10', 1100, 1000, 180, 0, 100),
  (1, 1, 10, 1102, 10, 10, '2025-01-10', 1100, 1000, 100, 0, 0);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, CDSITUACAO, CANCELADA, EMITENTENF, CONTRIBUINTE,
  SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) VALUES
  (1, 1, 20, 2, '2025-01-15', '2025-01-15', 7, 7, 'NFE', '1', '', '55', 0, 0, 'P', 0, 'RS', 4314902, 1020),
  (1, 1, 21, 1, '2025-01-20', '2025-01-20', 31, 31, 'CF', 'ECF', '', '2D', 2, 1, 'P', 0, 'SP', 3550308, 0),
  (1, 2, 22, 1, '2025-01-18', '2025-01-18', 3, 3, 'NFE', '1', '', '55', 0, 0, 'P', 1, 'SP', 3550308, 200),
  (1, 1, 23, 1, '2025-02-05', '2025-02-05', 8, 8, 'NFE', '1', '', '55', 0, 0, 'P', 1, 'SP', 3550308, 50);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL,
  CODIGOOPERACAOFIS) VALUES
  (1, 1, 20, 5102, 1, 18, '2025-01-15', 612, 600, 108, 0, 12, 1.5, NULL),
  (1, 1, 20, 5102, 1, 7, '2025-01-15', 408, 400, 28, 0, 8, 0, NULL),
  (1, 1, 20, 5102, 13, 17, '2025-01-15', 1020, 500, 20, 0, 0, 0, 11400),
  (1, 1, 21, 5102, 1, 0, '2025-01-20', 0, 0, 0, 0, 0, 0, NULL),
  (1, 2, 22, 5102, 1, 17, '2025-01-18', 200, 200, 34, 0, 0, 0, NULL),
  (1, 1, 23, 5102, 1, 18, '2025-02-05', 50, 50, 9, 0, 0, 0, NULL);
INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, CODIGOCFOP,
  ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 20, 1, '2025-01-15', 421, 5102, 18, 100, 10, 10);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  VALORTOTAL) VALUES (1, 1, 20, 1, '2025-01-15', 5, 5102, 1000);
INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, CODIGOCFOP,
  CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, ALIQCOFINS, VALORPIS, VALORCOFINS)
  VALUES (1, 1, 20, 1, 5, 5102, 1, 1, 1000, 1000, 1.65, 7.6, 16.5, 76);
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF,
  CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES
  (1, 1, 30, '2025-01-12', 90, 'NFS', 'A', 1933, 1, 300, 300, 5, 15),
  (1, 1, 31, '2025-01-13', 91, 'NFS', 'A', 1933, 1, 100, 0, 0, 0);
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, ALIQISSQN, VALORISSQN)
  VALUES (1, 2, 22, '2025-01-18', 200, 2, 4);
)SQL";

// GoogleTest builds one object of this class per test, so each TEST_F starts from the schema and
// the fixture rows, whatever another test inserted or updated. Expected figures are worked out
// from those rows, so a change to them has to be carried into the tests. No day of January holds
// two documents, and the totals test relies on that for unique keys.
class ListarLctoFisFisco : public ::testing::Test {
protected:
    // Declared before dp because members are destroyed in reverse order: the provider goes first
    // and does not outlive the database it reads.
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    // Owns the provider under test. Some tests assign a new one, which frees the old instance, so
    // table pointers taken through T must be fetched again after that.
    std::unique_ptr<TnDMPowerParam> dp;

    void SetUp() override {
        dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
    }

    // Runs for January 2025 of company 1 with the options given.
    void Rodar(TParams p) {
        // The parameter p comes by value, so the defaults land in a copy and a caller can pass the
        // same map again to get an identical run.
        TParams base = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", ""}, {"pDataInicial", "01/01/2025"},
                        {"pDataFinal", "31/01/2025"}};
        // A default is added only when the key is absent, not when its value is empty, so a test
        // can really run with a blank pCodigoEmpresa. Since pCodigoEstab is among the defaults, a
        // run that does not name it goes back to all establishments even if the run before had
        // picked one.
        for (auto& [k, v] : base)
            if (!p.count(k)) p[k] = v;
        // Only the keys in p are written. An option such as pListarICMS keeps its value from the
        // previous run of the same instance, which is why later runs turn unwanted options off
        // with "0".
        for (const auto& [k, v] : p) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
    }

    // Looks the table up by name at each call, so it also finds a table that was freed and made
    // again between runs. The caller does not own the result.
    TnClientDataSet* T(const char* nome) { return dp->Tabela(nome); }

    // "A10/1/18": origin, posting key, tax type and rate of each row.
    std::vector<std::string> Linhas() {
        // Reads the rows in the table's current order and under its current filter, so comparing
        // the result checks the sorting as well as the selection. The cursor is left at the end of
        // the table.
        std::vector<std::string> out;
        TnClientDataSet* ds = T("nClientDataSet");
        for (ds->First(); !ds->Eof(); ds->Next())
            out.push_back(ds->FieldByName("Origem")->AsString() + ds->FieldByName("ChaveLcto")->AsString() + "/" +
                          ds->FieldByName("TipoImposto")->AsString() + "/" +
                          rtl::FloatToStr(ds->FieldByName("AliqImposto")->AsFloat()));
        return out;
    }
};

using V = std::vector<std::string>;

}  // namespace

// Goes through the options that choose rows: origins, taxes, establishments, situations and dates.
// Each case also checks that the tables have their columns even when the run fills none of them.
TEST_F(ListarLctoFisFisco, ListsTheRowsOfTheOriginsTaxesAndEstablishmentsAsked) {
    struct Caso {
        const char* nome;
        TParams params;
        // The order counts. Exit 20 has its 18 percent line inserted before the 7 percent one, yet
        // 7 is expected first; its complement, tax type 12, follows both, and only then comes
        // document 21.
        V linhas;
        // Tells whether the origins asked for hold IPI, not whether IPI was listed: the first case
        // lists ICMS only and still expects "1", because entry 10 has a line of tax type 10. The
        // exits have none, and a run without an origin gives "0".
        const char* temIPI;
    };
    // Origins are A for entries, B for exits, C for entries with withheld ISS and D for exits with
    // it. In the ISS case entry 31 is missing because its ISS is zero, while entry 30 appears at 5
    // percent. The list "2;5" names an establishment without postings, which adds nothing, and
    // "2;3;5" as situations to ignore drops only coupon 21, whose situation is 2.
    const Caso casos[] = {
        {"entries, ICMS", {{"pEntrada", "1"}, {"pListarICMS", "1"}}, {"A10/1/18"}, "1"},
        {"entries, ICMS and IPI", {{"pEntrada", "1"}, {"pListarICMS", "1"}, {"pListarIPI", "1"}}, {"A10/1/18", "A10/10/10"}, "1"},
        {"exits of establishment 1, ICMS",
         {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pCodigoEstab", "1"}},
         {"B20/1/7", "B20/1/18", "B21/1/0"},
         "0"},
        {"exits, ST only (names without regard to case)",
         {{"pSaida", "1"}, {"pListarSUBTRIBUT", "1"}},
         {"B20/13/17"},
         "0"},
        {"exits, complements after the document's tax rows",
         {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pListarCompl", "1"}, {"pCodigoEstab", "1"}},
         {"B20/1/7", "B20/1/18", "B20/12/10", "B21/1/0"},
         "0"},
        {"both origins, every establishment",
         {{"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"}},
         {"A10/1/18", "B20/1/7", "B20/1/18", "B21/1/0", "B22/1/17"},
         "1"},
        {"a list of establishments", {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pCodigoEstab", "2;5"}}, {"B22/1/17"}, "0"},
        {"an interval of establishments",
         {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pCodigoEstab", "1..2"}},
         {"B20/1/7", "B20/1/18", "B21/1/0", "B22/1/17"},
         "0"},
        {"situations left out", {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pCDSituacaoIgnorar", "2;3;5"}},
         {"B20/1/7", "B20/1/18", "B22/1/17"}, "0"},
        {"ISO dates, February", {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pDataInicial", "2025-02-01"}, {"pDataFinal", "2025-02-28"}},
         {"B23/1/18"}, "0"},
        {"a range without postings",
         {{"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"}, {"pListarIPI", "1"}, {"pTotalCFOP", "1"},
          {"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}},
         {},
         "0"},
        {"no origin asked", {{"pListarICMS", "1"}, {"pListarIPI", "1"}}, {}, "0"},
        {"withheld ISS of entries and exits",
         {{"pEntradaRet", "1"}, {"pSaidaRet", "1"}, {"pListarISS", "1"}},
         {"C30/2/5", "D22/2/2"},
         "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new instance for each case, since options left over from the case before would
        // otherwise add origins or taxes to this one.
        dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");
        Rodar(c.params);
        EXPECT_EQ(Linhas(), c.linhas);
        // The provider hands this answer back through its own parameters, so it is read only after
        // the run.
        EXPECT_EQ(dp->Params()->GetValues("pResultTemIPI"), c.temIPI);
        // Every table keeps its whole column set, whatever was asked.
        for (const char* col : {"SEQ", "Origem", "CodigoEstab", "CodigoPessoa", "SiglaEstado", "CodigoMunic", "DataLctoFis",
                                "DataEmissao", "NumeroNF", "NumeroNFFinal", "EspecieNF", "SerieNF", "SubSerieNF",
                                "CodigoCFOP", "ValorContabil", "ValorContabilCFOP", "BaseImposto", "AliqImposto",
                                "ValorImposto", "IsentasImposto", "OutrasImposto", "TipoImposto", "ComplHist",
                                "Contribuinte", "ContaCtbLivro", "ChaveLcto", "CHAVELCTO", "Cancelada", "EmitenteNF",
                                "CDModelo", "CodigoOperacaoFis", "NomePessoa", "TipoInscr", "InscrFederal", "InscrEstad",
                                "SiglaEstadoPessoa", "CodigoMunicPessoa", "VALOREXVALORADICIONAL"})
            EXPECT_NE(T("nClientDataSet")->FindField(col), nullptr) << col;
        // The map is keyed by pointer and is only walked, never searched by text, so its order has
        // no meaning.
        const std::map<const char*, std::vector<const char*>> outras = {
            {"cdsCFOP", {"CodigoEstab", "CodigoCFOP", "DescrCFOP", "ContaCtbLivro"}},
            {"cdsOperacaoFis", {"CodigoOperacaoFis", "CodigoGruOperacaoFis", "DescrOperacaoFis"}},
            {"cdsEstado", {"SiglaEstado", "NomeEstado"}},
            {"cdsSeq", {"SEQ", "ChaveLctoFis"}},
            {"cdsPISCOFINS", {"CodigoEstab", "CodigoPessoa", "SiglaEstado", "CodigoMunic", "DataLctoFis", "DataEmissao",
                              "NumeroNF", "EspecieNF", "SerieNF", "SubSerieNF", "CodigoCFOP", "ValorContabil", "ValorPIS",
                              "ValorCOFINS", "TipoImposto", "ComplHist", "ContaCtbLivro", "NomePessoa", "TipoInscr",
                              "InscrFederal", "InscrEstad", "SiglaEstadoPessoa"}},
            {"cdsTotalEstado", {"DataLctoFis", "Origem", "Contribuinte", "SiglaEstado", "TipoImposto", "ValorContabil",
                                "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto", "ExVlrAdicional"}},
            {"cdsTotalCFOP", {"DataLctoFis", "Origem", "CodigoCFOP", "TipoImposto", "ValorContabil", "BaseImposto",
                              "ValorImposto", "IsentasImposto", "OutrasImposto", "VlrExAdicional", "ContaCtbLivro"}},
        };
        for (const auto& [tabela, cols] : outras)
            for (const char* col : cols) EXPECT_NE(T(tabela)->FindField(col), nullptr) << tabela << "." << col;
        // No case sets pListarPISCOFINS or pTotalEstado, so these two tables must have columns but
        // no rows.
        EXPECT_TRUE(T("cdsPISCOFINS")->IsEmpty());
        EXPECT_TRUE(T("cdsTotalEstado")->IsEmpty());
        EXPECT_EQ(T("cdsTotalCFOP")->IsEmpty(), c.params.count("pTotalCFOP") == 0 || c.linhas.empty());
        // One numbering record per listed line, not per document: the two ICMS lines of exit 20
        // count twice.
        EXPECT_EQ(T("cdsSeq")->RecordCount(), static_cast<int>(c.linhas.size()));
    }
}

// Follows exit 20 and coupon 21 of establishment 1 from the posting tables to the listed columns,
// then checks the side tables that go with the same run.
TEST_F(ListarLctoFisFisco, RowsCarryThePostingTablesValues) {
    Rodar({{"pSaida", "1"}, {"pListarICMS", "1"}, {"pListarSubTribut", "1"}, {"pListarCompl", "1"}, {"pCodigoEstab", "1"},
           {"pListarDadosPessoa", "1"}, {"pListarPISCOFINS", "1"}});
    TnClientDataSet* ds = T("nClientDataSet");
    // The rate is part of the search because exit 20 has two ICMS lines; key and tax type alone
    // would match both. This one is the 7 percent line.
    ASSERT_TRUE(ds->Locate("ChaveLcto;TipoImposto;AliqImposto", {20, 1, 7.0}));
    // The line's own share, against the 1020 below, which is 612 of the 18 percent line plus 408
    // of this one. Adding up ValorContabil over the lines would therefore count the document more
    // than once.
    EXPECT_EQ(ds->FieldByName("ValorContabilCFOP")->AsFloat(), 408);
    EXPECT_EQ(ds->FieldByName("ValorContabil")->AsFloat(), 1020);  // the CFOP's rows of the tax together
    EXPECT_EQ(ds->FieldByName("BaseImposto")->AsFloat(), 400);
    EXPECT_EQ(ds->FieldByName("ValorImposto")->AsFloat(), 28);
    EXPECT_EQ(ds->FieldByName("OutrasImposto")->AsFloat(), 8);
    EXPECT_EQ(ds->FieldByName("CodigoCFOP")->AsInteger(), 5102);
    EXPECT_EQ(ds->FieldByName("ContaCtbLivro")->AsString(), "3110");
    EXPECT_EQ(ds->FieldByName("SiglaEstado")->AsString(), "RS");
    EXPECT_EQ(ds->FieldByName("CodigoMunic")->AsString(), "4314902");
    EXPECT_EQ(ds->FieldByName("Contribuinte")->AsString(), "0");
    EXPECT_EQ(ds->FieldByName("DataLctoFis")->AsDateTime(), rtl::EncodeDate(2025, 1, 15));
    EXPECT_EQ(ds->FieldByName("NumeroNFFinal")->AsInteger(), 7);
    EXPECT_EQ(ds->FieldByName("CDModelo")->AsString(), "55");
    // The ICMS lines were posted without an operation, and the column stays null instead of
    // turning into zero.
    EXPECT_TRUE(ds->FieldByName("CodigoOperacaoFis")->IsNull());
    EXPECT_EQ(ds->FieldByName("NomePessoa")->AsString(), "Cliente Gaúcho");
    EXPECT_EQ(ds->FieldByName("TipoInscr")->AsString(), "1");
    EXPECT_EQ(ds->FieldByName("SiglaEstadoPessoa")->AsString(), "RS");
    // The tax substitution line carries the operation of its own posting, 11400, and the
    // complement below carries 421 from the complement table.
    ASSERT_TRUE(ds->Locate("ChaveLcto;TipoImposto", {20, 13}));
    EXPECT_EQ(ds->FieldByName("CodigoOperacaoFis")->AsInteger(), 11400);
    EXPECT_EQ(ds->FieldByName("BaseImposto")->AsFloat(), 500);
    ASSERT_TRUE(ds->Locate("ChaveLcto;TipoImposto", {20, 12}));
    EXPECT_EQ(ds->FieldByName("CodigoOperacaoFis")->AsInteger(), 421);
    EXPECT_EQ(ds->FieldByName("ValorImposto")->AsFloat(), 10);
    // A complement brings a base and a tax but no accounting value, so it adds nothing to the
    // document's 1020.
    EXPECT_EQ(ds->FieldByName("ValorContabil")->AsFloat(), 0);
    // The cancelled coupon is listed with zero values and not skipped; the Cancelada flag is what
    // tells it apart.
    ASSERT_TRUE(ds->Locate("ChaveLcto", {21}));
    EXPECT_EQ(ds->FieldByName("Cancelada")->AsInteger(), 1);
    EXPECT_EQ(ds->FieldByName("CDModelo")->AsString(), "2D");
    // Numbered in order; cdsSeq gives each row's posting key.
    TnClientDataSet* seq = T("cdsSeq");
    // FindKey searches by the current index, so the index on SEQ has to be set before the loop.
    seq->SetIndexFieldNames("SEQ");
    for (ds->First(); !ds->Eof(); ds->Next()) {
        ASSERT_TRUE(seq->FindKey({ds->FieldByName("SEQ")->Value()}));
        EXPECT_EQ(seq->FieldByName("ChaveLctoFis")->AsInteger(), ds->FieldByName("ChaveLcto")->AsInteger());
    }
    // Four lines of exit 20 (two ICMS rates, the substitution and the complement) and one of
    // coupon 21.
    EXPECT_EQ(ds->RecordCount(), 5);

    // The registers the rows name, and nothing else.
    TnClientDataSet* cfop = T("cdsCFOP");
    // Establishment 1 also registers 1102, 5405 and 1933, but no listed line uses them. The 5102
    // of establishment 2 is a separate record and stays out too.
    ASSERT_EQ(cfop->RecordCount(), 1);
    EXPECT_EQ(cfop->FieldByName("CodigoCFOP")->AsInteger(), 5102);
    EXPECT_EQ(cfop->FieldByName("DescrCFOP")->AsString(), "Venda de mercadoria");
    std::vector<int> ops;
    // The loop does not call First, so it also relies on the run leaving the cursor on the first
    // record. Operation 11401 exists in the register but is used by no line, hence only 421 and
    // 11400, in ascending order.
    for (TnClientDataSet* o = T("cdsOperacaoFis"); !o->Eof(); o->Next()) ops.push_back(o->FieldByName("CodigoOperacaoFis")->AsInteger());
    EXPECT_EQ(ops, (std::vector<int>{421, 11400}));
    V ufs;
    // RS comes from exit 20 and SP from coupon 21, whose zero values do not keep its state out.
    // Santa Catarina is registered but unused.
    for (TnClientDataSet* e = T("cdsEstado"); !e->Eof(); e->Next()) ufs.push_back(e->FieldByName("NomeEstado")->AsString());
    EXPECT_EQ(ufs, (V{"Rio Grande do Sul", "São Paulo"}));
    TnClientDataSet* pc = T("cdsPISCOFINS");
    ASSERT_EQ(pc->RecordCount(), 1);
    EXPECT_EQ(pc->FieldByName("ValorPIS")->AsFloat(), 16.5);
    EXPECT_EQ(pc->FieldByName("ValorCOFINS")->AsFloat(), 76);
    // The value of the product line, 1000, and not the document's 1020.
    EXPECT_EQ(pc->FieldByName("ValorContabil")->AsFloat(), 1000);
    EXPECT_EQ(pc->FieldByName("ContaCtbLivro")->AsString(), "3110");
    EXPECT_EQ(pc->FieldByName("NomePessoa")->AsString(), "Cliente Gaúcho");

    // Person columns stay empty unless asked for.
    Rodar({{"pListarDadosPessoa", "0"}});
    // The table pointer taken before the second run is still good, as runs refill the same object.
    for (ds->First(); !ds->Eof(); ds->Next())
        for (const char* col : {"NomePessoa", "TipoInscr", "InscrFederal", "InscrEstad", "SiglaEstadoPessoa", "CodigoMunicPessoa"})
            EXPECT_TRUE(ds->FieldByName(col)->IsNull()) << col;
    // The origin and tax options of the first run still hold, so there are rows; without this
    // check the loop above could pass on an empty table.
    EXPECT_FALSE(ds->IsEmpty());
}

// Reads both totals tables into maps and compares them whole, so a missing or an extra total fails
// as well as a wrong figure. A second run on the same instance then narrows the listing to IPI.
TEST_F(ListarLctoFisFisco, TotalsPerDayByStateAndByCfop) {
    Rodar({{"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"}, {"pListarSubTribut", "1"}, {"pListarCompl", "1"},
           {"pTotalEstado", "1"}, {"pTotalCFOP", "1"}});
    // origin, date, CFOP or state, tax type: accounting value, base, tax, other, value-added exclusion
    auto ler = [](TnClientDataSet* t, const char* chave) {
        // A repeated key would overwrite the earlier total unnoticed. The key leaves out the
        // establishment and Contribuinte, so it is unique only because the fixture has no two
        // documents on one day.
        std::map<std::string, V> out;
        for (t->First(); !t->Eof(); t->Next())
            out[t->FieldByName("Origem")->AsString() + " " + rtl::FormatDateTime("dd", t->FieldByName("DataLctoFis")->AsDateTime()) +
                " " + t->FieldByName(chave)->AsString() + " " + t->FieldByName("TipoImposto")->AsString()] = {
                // Only four values are compared here; the value-added exclusion is checked on its
                // own for the state total further down.
                rtl::FloatToStr(t->FieldByName("ValorContabil")->AsFloat()),
                rtl::FloatToStr(t->FieldByName("BaseImposto")->AsFloat()),
                rtl::FloatToStr(t->FieldByName("ValorImposto")->AsFloat()),
                rtl::FloatToStr(t->FieldByName("OutrasImposto")->AsFloat())};
        return out;
    };
    // The listed complement under its own tax type.
    const std::map<std::string, V> porCFOP = {
        {"A 10 1102 1", {"1100", "1000", "180", "100"}}, {"B 15 5102 1", {"1020", "1000", "136", "20"}},
        {"B 15 5102 12", {"0", "100", "10", "0"}},       {"B 15 5102 13", {"1020", "500", "20", "0"}},
        {"B 20 5102 1", {"0", "0", "0", "0"}},           {"B 18 5102 1", {"200", "200", "34", "0"}},
    };
    // The line "B 15 5102 1" joins both ICMS rates of exit 20: 612 + 408 = 1020, base 600 + 400 =
    // 1000, tax 108 + 28 = 136 and other 12 + 8 = 20. The cancelled coupon keeps a line of zeros
    // on day 20.
    EXPECT_EQ(ler(T("cdsTotalCFOP"), "CodigoCFOP"), porCFOP);
    const std::map<std::string, V> porEstado = {
        {"A 10 SP 1", {"1100", "1000", "180", "100"}}, {"B 15 RS 1", {"1020", "1000", "136", "20"}},
        {"B 15 RS 12", {"0", "100", "10", "0"}},       {"B 15 RS 13", {"1020", "500", "20", "0"}},
        {"B 20 SP 1", {"0", "0", "0", "0"}},           {"B 18 SP 1", {"200", "200", "34", "0"}},
    };
    EXPECT_EQ(ler(T("cdsTotalEstado"), "SiglaEstado"), porEstado);
    TnClientDataSet* est = T("cdsTotalEstado");
    // The RS total for ICMS has the 1.5 posted on the 18 percent line plus 0 on the other one.
    ASSERT_TRUE(est->Locate("SiglaEstado;TipoImposto", {"RS", 1}));
    EXPECT_EQ(est->FieldByName("Contribuinte")->AsInteger(), 0);
    EXPECT_EQ(est->FieldByName("ExVlrAdicional")->AsFloat(), 1.5);
    TnClientDataSet* cfop = T("cdsTotalCFOP");
    ASSERT_TRUE(cfop->Locate("Origem;CodigoCFOP", {"A", "1102"}));
    EXPECT_EQ(cfop->FieldByName("ContaCtbLivro")->AsString(), "1150");

    // The IPI movement as the IPI book asks for it: IPI rows only, totals by CFOP.
    dp->Preparar();
    // Preparar alone empties the totals and clears the IPI answer, so a caller cannot read the
    // previous run's results before the next Executar.
    EXPECT_TRUE(T("cdsTotalCFOP")->IsEmpty());
    EXPECT_EQ(dp->Params()->GetValues("pResultTemIPI"), "");
    // States each option outright, since the first run of this test left ICMS, substitution,
    // complements and the state totals switched on.
    Rodar({{"pListarICMS", "0"}, {"pListarIPI", "1"}, {"pListarSubTribut", "0"}, {"pListarPISCOFINS", "0"},
           {"pListarCompl", "0"}, {"pTotalEstado", "0"}, {"pTotalCFOP", "1"}, {"pListarDadosPessoa", "0"},
           {"pEntrada", "1"}, {"pSaida", "1"}, {"pEntradaRet", "0"}, {"pSaidaRet", "0"}, {"pListarISS", "0"},
           {"pDetalharIPI", "1"}, {"pCodigoEstab", "1"}});
    // Only the IPI line of entry 10 is left, although exits are asked for too, because no exit has
    // tax type 10.
    EXPECT_EQ(ler(T("cdsTotalCFOP"), "CodigoCFOP"), (std::map<std::string, V>{{"A 10 1102 10", {"1100", "1000", "100", "0"}}}));
    EXPECT_TRUE(T("cdsTotalEstado")->IsEmpty());
    // The CFOP register shrinks with the listing: 1102 is the only code still used, where the run
    // before also had exits under 5102.
    EXPECT_EQ(T("cdsCFOP")->RecordCount(), 1);
    EXPECT_EQ(dp->Params()->GetValues("pResultTemIPI"), "1");
}

// Callers may hold on to a table and its fields across runs, so a run has to refill the same
// objects and undo whatever was done to them in between.
TEST_F(ListarLctoFisFisco, EveryRunGivesFreshRowsInTheSameFields) {
    const TParams p = {{"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"}, {"pTotalCFOP", "1"}};
    Rodar(p);
    TnClientDataSet* ds = T("nClientDataSet");
    // Kept to compare the address after the second run; a field made anew would leave such a
    // pointer dangling.
    TField* valor = ds->FieldByName("ValorContabil");
    const int linhas = ds->RecordCount();
    // What a report does to the tables between runs.
    ds->SetIndexFieldNames("TIPOIMPOSTO;CHAVELCTO");
    ds->First();
    // With the index just set, the first record is entry 10, the lowest key of the only tax type
    // listed. It is gone until the next run, and the check on "A10/1/18" below proves that it came
    // back.
    ds->Delete();
    ds->SetFilter("Origem = 'B'");
    ds->SetFiltered(true);
    T("cdsCFOP")->EmptyDataSet();
    delete T("cdsTotalCFOP");  // a report may free a provider's table
    Rodar(p);
    // Compares addresses, not contents: the table must be the very same object.
    EXPECT_EQ(T("nClientDataSet"), ds);
    EXPECT_EQ(ds->FieldByName("ValorContabil"), valor);
    // A filter left on would hide the entries of origin A, and an index left on would change the
    // order that reports expect.
    EXPECT_FALSE(ds->Filtered());
    EXPECT_EQ(ds->IndexFieldNames(), "");
    EXPECT_EQ(ds->RecordCount(), linhas);
    EXPECT_EQ(Linhas().front(), "A10/1/18");
    EXPECT_FALSE(T("cdsCFOP")->IsEmpty());
    // This table was deleted above, so the run must have made a new one and filled it.
    EXPECT_FALSE(T("cdsTotalCFOP")->IsEmpty());
}

// Within one print an identical run, of any instance, answers its IPI test and
// totals from the first; its documents, and any run of the next print or
// outside a print, are read anew.
TEST_F(ListarLctoFisFisco, APrintKeepsTheTotalsOfItsIdenticalRuns) {
    const TParams p = {{"pSaida", "1"}, {"pListarICMS", "1"}, {"pTotalCFOP", "1"}, {"pCodigoEstab", "1"}};
    // Adds up the tax of a table. For the totals and for the documents the sum is the same as long
    // as both come from the same state of the database.
    auto soma = [&](const char* tabela) {
        double s = 0;
        TnClientDataSet* t = T(tabela);
        for (t->First(); !t->Eof(); t->Next()) s += t->FieldByName("ValorImposto")->AsFloat();
        return s;
    };
    std::vector<double> totais, documentos;
    // Takes both sums after one run, totals first, so that each position in the two vectors
    // belongs to the same run.
    auto ler = [&] {
        Rodar(p);
        totais.push_back(soma("cdsTotalCFOP"));
        documentos.push_back(soma("nClientDataSet"));
    };
    auto imprimir = [&] {
        TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frTeste", "bands": []})", "frTeste.report.json"));
        // Both runs take place inside this callback and thus within one print; the print is over
        // when Executar returns.
        rep.Executar([&] {
            ler();
            // Adds 1 to each ICMS line of the exits. Three of those lines fall within the run's
            // establishment and month, two of exit 20 and one of coupon 21, so a fresh reading
            // grows by 3.
            ConexaoPadrao().Executar("update LCTOFISSAICFOP set VALORIMPOSTO = VALORIMPOSTO + 1 where TIPOIMPOSTO = 1", {});
            dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco");  // the next pass's own
            ler();
        });
    };
    imprimir();
    // The second run has the same parameters, so its totals stay at 108 + 28 = 136 although it ran
    // on another instance.
    EXPECT_EQ(totais, (std::vector<double>{136, 136}));
    // The documents are not kept: the second run reads 136 + 3 = 139.
    EXPECT_EQ(documentos, (std::vector<double>{136, 139}));
    imprimir();
    ler();
    // The second print starts from 139 and holds it through its own update, which shows that
    // nothing carries over from the first. The last run stands outside a print and sees both
    // updates, 142.
    EXPECT_EQ(totais, (std::vector<double>{136, 136, 139, 139, 142}));
}

// Each bad value must end in an rtl::Exception whose message tells the user what to correct.
TEST_F(ListarLctoFisFisco, BadParametersStopTheRun) {
    struct Caso {
        TParams params;
        // Text the message must contain: the parameter's name, or for the establishments the
        // rejected value itself.
        const char* trecho;
    };
    // Covers a blank value, text where a number or a list of numbers belongs, and 31 February,
    // which is well formed but not a day of the calendar. Rodar fills in the parameters a case
    // does not name, so only one is bad at a time.
    const Caso casos[] = {
        {{{"pCodigoEmpresa", ""}}, "pCodigoEmpresa"},
        {{{"pCodigoEmpresa", "1 or 1=1"}}, "pCodigoEmpresa"},
        {{{"pCodigoEstab", "1) or (1=1"}}, "1) or (1=1"},
        {{{"pDataInicial", "31/02/2025"}}, "pDataInicial"},
        {{{"pDataFinal", ""}}, "pDataFinal"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.trecho);
        TParams p = c.params;
        // An origin and a tax are asked for so that the run would have something to list if the
        // bad value got through.
        p["pSaida"] = "1";
        p["pListarICMS"] = "1";
        try {
            Rodar(p);
            // Reached only if Rodar returned normally. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no exception";
        } catch (const rtl::Exception& e) {
            EXPECT_NE(std::string(e.Message()).find(c.trecho), std::string::npos) << e.Message();
        }
    }
}

// The demo database holds a year that the provider lists whole: IPI, tax
// substitution, cancelled exits, coupons, 7-digit CFOPs and complements, and
// totals that add up to the posting tables.
TEST(ListarLctoFisFiscoDemo, TheDemoYearListsWhole) {
    // A plain TEST without the fixture class: it works on its own copy of the demo file and sets
    // up the connection by hand.
    auto arquivo = nrwteste::CaminhoTemporario("demo-lctofis.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        // The inner block makes sure that the provider and the connection are destroyed before the
        // file is removed. The connection comes first in the block, so it is the last to go.
        TnDMConexao dm(std::make_unique<TnConexaoSQLite>(arquivo));
        // The global points to a local object and is cleared at the end of the block. Use EXPECT
        // and not ASSERT in between, since a failed ASSERT returns at once and would leave the
        // global pointing to a destroyed connection.
        nDMConexao = &dm;
        std::unique_ptr<TnDMPowerParam> dp(Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisFisco"));
        for (const char* p : {"pEntrada", "pSaida", "pListarICMS", "pListarIPI", "pListarSubTribut", "pListarCompl",
                              "pTotalCFOP", "pTotalEstado", "pListarDadosPessoa"})
            dp->Params()->Param(p)->SetValue("1");
        dp->Params()->Param("pCodigoEmpresa")->SetValue("1");
        dp->Params()->Param("pCodigoEstab")->SetValue("1");
        dp->Params()->Param("pDataInicial")->SetValue("01/01/2025");
        dp->Params()->Param("pDataFinal")->SetValue("31/12/2025");
        dp->Executar();
        TnClientDataSet* ds = dp->Tabela("nClientDataSet");
        // Counts how often each kind of line turns up. The demo data may grow freely, as the test
        // asks only that no kind is missing.
        std::map<std::string, int> visto;
        double icmsSaidas = 0;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            visto["tipo" + ds->FieldByName("TipoImposto")->AsString()]++;
            if (ds->FieldByName("Cancelada")->AsInteger() == 1) visto["cancelada"]++;
            if (ds->FieldByName("CDModelo")->AsString() == "2D") visto["cupom"]++;
            if (ds->FieldByName("CodigoCFOP")->AsInteger() > 9999) visto["cfop7"]++;
            if (ds->FieldByName("SiglaEstadoPessoa")->AsString() == "EX") visto["exterior"]++;
            // Only ICMS of exits is summed, to match the query below, which reads the exit table
            // alone.
            if (ds->FieldByName("Origem")->AsString() == "B" && ds->FieldByName("TipoImposto")->AsInteger() == 1)
                icmsSaidas += ds->FieldByName("ValorImposto")->AsFloat();
        }
        // Looking up a kind that never occurred creates it with 0, so the check fails and prints
        // its name.
        for (const char* k : {"tipo1", "tipo10", "tipo12", "tipo13", "cancelada", "cupom", "cfop7", "exterior"})
            EXPECT_GT(visto[k], 0) << k;
        EXPECT_EQ(dp->Params()->GetValues("pResultTemIPI"), "1");
        double totalCFOP = 0;
        TnClientDataSet* tot = dp->Tabela("cdsTotalCFOP");
        for (tot->First(); !tot->Eof(); tot->Next())
            if (tot->FieldByName("Origem")->AsString() == "B" && tot->FieldByName("TipoImposto")->AsInteger() == 1)
                totalCFOP += tot->FieldByName("ValorImposto")->AsFloat();
        // The query filters by establishment and tax type but not by company or date, so it
        // matches the listing only while the demo's exits of establishment 1 belong to company 1
        // and fall within 2025.
        std::unique_ptr<TnClientDataSet> soma(dm.ExecuteQuery(
            "select sum(VALORIMPOSTO) S from LCTOFISSAICFOP where CODIGOESTAB = 1 and TIPOIMPOSTO = 1"));
        // The sums are floating point and may differ in the last digits, so half a cent is
        // allowed.
        EXPECT_NEAR(icmsSaidas, soma->FieldByName("S")->AsFloat(), 0.005);
        EXPECT_NEAR(totalCFOP, icmsSaidas, 0.005);
        nDMConexao = nullptr;
    }
    std::filesystem::remove(arquivo);
}

// A book reading a period at a time gets, period by period, the rows of the
// whole range's listing: the same values and numbers.
TEST_F(ListarLctoFisFisco, APeriodAtATimeGivesTheRowsOfTheWholeListing) {
    // The range runs to the end of February to bring in exit 23, without which the second period
    // would be empty.
    const TParams p = {{"pEntrada", "1"},      {"pSaida", "1"},     {"pEntradaRet", "1"}, {"pSaidaRet", "1"},
                       {"pListarICMS", "1"},   {"pListarIPI", "1"}, {"pListarSubTribut", "1"},
                       {"pListarISS", "1"},    {"pListarCompl", "1"}, {"pDataFinal", "28/02/2025"}};
    auto linha = [](TnClientDataSet* ds) {
        std::string l;
        // SEQ comes first in the text because the sorting below reads the number from its start.
        for (const char* c : {"SEQ", "Origem", "ChaveLcto", "TipoImposto", "AliqImposto", "ValorContabil", "ContaCtbLivro"})
            l += ds->FieldByName(c)->AsString() + "|";
        return l;
    };
    Rodar(p);
    TnClientDataSet* ds = T("nClientDataSet");
    std::vector<std::string> inteiro;
    for (ds->First(); !ds->Eof(); ds->Next()) inteiro.push_back(linha(ds));
    // Two lines of entry 10, four of exit 20, one each of exits 21, 22 and 23, and the withheld
    // ISS of entry 30 and exit 22 make eleven.
    ASSERT_EQ(inteiro.size(), 11u);

    // Runs again so that the first read of the documents is the filtered one and not a second look
    // at rows already read whole.
    Rodar(p);
    std::vector<std::string> porMes;
    for (const char* f : {"DataLctoFis >= '2025-01-01' and DataLctoFis <= '2025-01-31'",
                          "DataLctoFis >= '2025-02-01' and DataLctoFis <= '2025-02-28'"}) {
        ds->SetFilter(f);
        ds->SetFiltered(true);
        for (ds->First(); !ds->Eof(); ds->Next()) porMes.push_back(linha(ds));
    }
    // The function std::stoi stops at the first character that is not a digit, so it takes the SEQ
    // before the "|" and compares numbers: 10 comes after 9, which a text comparison would get
    // wrong.
    auto seq = [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); };
    // Reading by month can hand over the lines in another order than their numbers. The whole
    // listing is left unsorted, so the comparison also proves that it comes in ascending SEQ.
    std::sort(porMes.begin(), porMes.end(), seq);
    EXPECT_EQ(porMes, inteiro);
    // One origin and establishment, its months read in order and backwards:
    // the numbers go on from the rows of the days before.
    for (bool emOrdem : {true, false}) {
        // ICMS, IPI and substitution are not named and stay on from the run before. What remains
        // is four lines of exit 20, one of coupon 21 and one of exit 23, six in all.
        const TParams um = {{"pEntrada", "0"},    {"pEntradaRet", "0"},  {"pSaidaRet", "0"},
                            {"pListarISS", "0"},  {"pSaida", "1"},       {"pListarCompl", "1"},
                            {"pCodigoEstab", "1"}, {"pDataFinal", "28/02/2025"}};
        Rodar(um);
        std::vector<std::string> todo, meses;
        for (ds->First(); !ds->Eof(); ds->Next()) todo.push_back(linha(ds));
        Rodar(um);
        std::vector<const char*> filtros = {"DataLctoFis >= '2025-01-01' and DataLctoFis <= '2025-01-31'",
                                            "DataLctoFis >= '2025-02-01' and DataLctoFis <= '2025-02-28'"};
        // Read backwards, February comes before January has been seen, yet exit 23 must already
        // have the number that follows January's five lines.
        if (!emOrdem) std::reverse(filtros.begin(), filtros.end());
        for (const char* f : filtros) {
            ds->SetFilter(f);
            ds->SetFiltered(true);
            for (ds->First(); !ds->Eof(); ds->Next()) meses.push_back(linha(ds));
        }
        ds->SetFiltered(false);
        std::sort(meses.begin(), meses.end(), seq);
        // Guards against two short or empty listings that would agree without proving anything.
        EXPECT_GT(todo.size(), 1u);
        EXPECT_EQ(meses, todo) << emOrdem;
    }
    Rodar(p);
    // A read of the whole bounded by the tax type gives that type's rows.
    ds->SetFiltered(false);
    // SetRange works on the fields of the current index, so the index has to be set first.
    ds->SetIndexFieldNames("TipoImposto");
    ds->SetRange({13}, {13});
    // The only line of type 13 is the tax substitution of exit 20.
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->CancelRange();
    // Once the range is lifted all eleven lines must be there; a read narrowed to one tax type
    // must not leave the table cut down to it.
    EXPECT_EQ(ds->RecordCount(), 11);
}

// The documents and cdsSeq of a run are one listing whichever a book reads
// first: a book that opens the documents, reads cdsSeq and then walks the
// documents finds each line's document under its number, though a posting
// came in between. A first read of a stretch of days lists that stretch.
TEST_F(ListarLctoFisFisco, TheDocumentsAndTheirNumbersAreOneListing) {
    struct Caso {
        const char* filtro;
        // Without a filter the line inserted after the run must not show, so exit 20 appears
        // twice. The stretch from 15 to 18 January is first read after the insert, so exit 20
        // appears three times; coupon 21 of day 20 falls outside it.
        V chaves;
    };
    const Caso casos[] = {
        {"", {"20", "20", "21", "22"}},
        {"DataLctoFis >= '2025-01-15' and DataLctoFis <= '2025-01-18'", {"20", "20", "20", "22"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        Rodar({{"pSaida", "1"}, {"pListarICMS", "1"}});
        TnClientDataSet* docs = T("nClientDataSet");
        docs->SetIndexFieldNames("SEQ");
        TnClientDataSet* seq = T("cdsSeq");
        // Setting up cdsSeq before the insert is part of the scenario, and moving it below the
        // insert would change what is tested.
        seq->SetIndexFieldNames("SEQ");
        // A rate of exit 20 that sorts before its others: listed anew, the
        // numbers after it move.
        ConexaoPadrao().Executar(
            "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES (1, 1, 20, 5102, "
            "1, 4, '2025-01-15', 100, 100, 4)",
            {});
        docs->SetFilter(c.filtro);
        // An empty filter text means no filter, so filtering is switched on only when there is a
        // text.
        docs->SetFiltered(*c.filtro != 0);
        V chaves;
        for (docs->First(); !docs->Eof(); docs->Next()) {
            chaves.push_back(docs->FieldByName("ChaveLcto")->AsString());
            // The numbers are matched against cdsSeq only for the whole listing. The stretch is
            // read after the insert, whose extra line moves the numbers that follow it.
            if (*c.filtro) continue;
            ASSERT_TRUE(seq->FindKey({docs->FieldByName("SEQ")->Value()}));
            EXPECT_EQ(seq->FieldByName("ChaveLctoFis")->AsString(), chaves.back());
        }
        EXPECT_EQ(chaves, c.chaves);
        // Both cases share one database, so the added line is removed again before the next case.
        // No fixture line of that table has a rate of 4, so nothing else goes with it.
        ConexaoPadrao().Executar("DELETE FROM LCTOFISSAICFOP WHERE ALIQIMPOSTO = 4", {});
    }
}
