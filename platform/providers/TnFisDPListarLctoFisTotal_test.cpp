/*
 * Seeds a temporary database with a handful of postings, runs the totals provider on it and
 * compares the resulting tables, turned into text lines, with figures worked out by hand.
 * Parameters go in by name, one run fills the provider's tables, and helpers read them back row by
 * row. A run replaces the tables, so pointers to them are fetched again after it, while parameters
 * given earlier are not cleared by the helpers. The choice between memory and SQLite tables is a
 * static setting that outlives a provider, so whoever turns it on must turn it off. The last test
 * uses a copy of the demo database instead and checks the totals against an SQL query of the
 * posting tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnFDTableSQLite.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"
#include "testing/LinhasTabela.h"

namespace {

using TParams = std::map<std::string, std::string>;
using rtl::Variant;

// January 2025 of company 1, establishments 1 (SP) and 2 (RS). Entries: 10
// in establishment 1 with ICMS at 18% and an ST pair of operations 11403
// and 11407 (same CFOP and tax); 11 in establishment 2 from a rural
// producer at 12%; 12 cancelled. Exits: 20 to a contributor in RS at 12%
// with a complement (operation 421); 21 to a non-contributor in SP at 18%;
// 22 of establishment 2 to a non-contributor in RS at 12%; 23 in February.
const char* const kFixture = R"SQL(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa');
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), ('RS', 'Rio Grande do Sul');
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD, CODIGOFEDERAL) VALUES
  ('SP', 3550308, 'São Paulo', 100, '3550308'), ('RS', 4314902, 'Porto Alegre', 200, '4314902');
INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO,
  CODIGOMUNIC, ENDERECOESTAB, BAIRROESTAB, CEPESTAB) VALUES
  (1, 1, 'Matriz Ltda', 'Matriz', 2, '11111111000111', 'SP', 3550308, 'Rua A', 'Centro', '01000-000'),
  (1, 2, 'Filial Sul', 'Sul', 2, '11111111000222', 'RS', 4314902, 'Rua B', 'Bom Fim', '90000-000');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, PRODUTRURAL, SIGLAESTADO, CODIGOMUNIC)
  VALUES (1, 'Fornecedor Paulista', 2, '22222222000122', '111', 0, 'SP', 3550308),
  (2, 'Cliente Gaúcho', 2, '33333333000133', '222', 0, 'RS', 4314902),
  (3, 'Produtor Rural', 1, '44444444444', '', 1, 'SP', 3550308);
INSERT INTO HISTFIS (CODIGOHISTFIS, DESCRHISTFIS) VALUES (1, 'Compras'), (2, 'Vendas');
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI, FINALIDADE) VALUES
  (1, 1, 1102, 'Compra', 1, 0), (1, 1, 5102, 'Venda', 1, 0), (1, 2, 1102, 'Compra', 0, 0), (1, 2, 5102, 'Venda', 0, 0);
INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (421, 'Outros débitos'),
  (11403, 'ST nas entradas'), (11407, 'ST nas entradas, devolução');
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, CANCELADA, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL, CODIGOHISTFIS) VALUES
  (1, 1, 10, 1, '2025-01-10', 500, 'NFE', '1', 0, 1, 'SP', 3550308, 1000, 1),
  (1, 2, 11, 3, '2025-01-12', 600, 'NFP', '1', 0, 0, 'SP', 3550308, 500, 1),
  (1, 1, 12, 1, '2025-01-13', 501, 'NFE', '1', 1, 1, 'SP', 3550308, 999, 1);
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, CODIGOOPERACAOFIS, VALORFCPST,
  VALORSTDEDUZIDO, SIGLAESTADOSUBST) VALUES
  (1, 1, 10, 1102, 1, 18, '2025-01-10', 1000, 1000, 180, 0, 0, NULL, 0, 0, NULL),
  (1, 1, 10, 1102, 13, 18, '2025-01-10', 0, 500, 50, 0, 0, 11403, 5, 2, 'SP'),
  (1, 1, 10, 1102, 13, 0, '2025-01-10', 0, 500, 50, 0, 0, 11407, 0, 0, 'SP'),
  (1, 2, 11, 1102, 1, 12, '2025-01-12', 500, 500, 60, 0, 0, NULL, 0, 0, NULL),
  (1, 1, 12, 1102, 1, 18, '2025-01-13', 999, 999, 179.82, 0, 0, NULL, 0, 0, NULL);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, CANCELADA, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL, CODIGOHISTFIS) VALUES
  (1, 1, 20, 2, '2025-01-15', 7, 'NFE', '1', 0, 1, 'RS', 4314902, 800, 2),
  (1, 1, 21, 1, '2025-01-20', 8, 'NFE', '1', 0, 0, 'SP', 3550308, 300, 2),
  (1, 2, 22, 2, '2025-01-21', 9, 'NFE', '1', 0, 0, 'RS', 4314902, 200, 2),
  (1, 1, 23, 2, '2025-02-03', 10, 'NFE', '1', 0, 1, 'RS', 4314902, 100, 2);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL) VALUES
  (1, 1, 20, 5102, 1, 12, '2025-01-15', 800, 800, 96, 0, 0, 3),
  (1, 1, 21, 5102, 1, 18, '2025-01-20', 300, 300, 54, 0, 0, 0),
  (1, 2, 22, 5102, 1, 12, '2025-01-21', 200, 200, 24, 0, 0, 0),
  (1, 1, 23, 5102, 1, 18, '2025-02-03', 100, 100, 18, 0, 0, 0);
INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, CODIGOCFOP,
  BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 20, 1, '2025-01-15', 421, 5102, 100, 10, 10);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  VALORTOTAL) VALUES (1, 1, 20, 1, '2025-01-15', 5, 5102, 800);
INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, CODIGOCFOP,
  BASECALCULOPISCOFINS, ALIQPIS, ALIQCOFINS, VALORPIS, VALORCOFINS) VALUES (1, 1, 20, 1, 5, 5102, 800, 1.65, 7.6, 13.2, 60.8);
)SQL";

// Every test gets its own database, with the schema and the fixture rows loaded, and its own
// provider, so rows inserted or updated by one test are not seen by the next.
class ListarLctoFisTotal : public ::testing::Test {
protected:
    // Declared before dp because members are destroyed in reverse order: the provider and its
    // tables go first, while the database still exists.
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnFisDPListarLctoFisTotal> dp;

    void SetUp() override { dp = Novo(); }
    // Runs even when an ASSERT ends the test early, so a test that turned SQLite on cannot leave
    // it on for the providers of later tests.
    void TearDown() override { TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false); }

    // Makes the provider by its registered name, as the host would, and so also checks that the
    // name yields this class. The factory hands back a pointer to the base type; release() gives
    // up that ownership before the result is wrapped again, otherwise two smart pointers would
    // delete the same object.
    static std::unique_ptr<TnFisDPListarLctoFisTotal> Novo() {
        auto m = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisTotal");
        auto* t = dynamic_cast<TnFisDPListarLctoFisTotal*>(m.get());
        EXPECT_NE(t, nullptr);
        m.release();
        return std::unique_ptr<TnFisDPListarLctoFisTotal>(t);
    }

    // Runs for January 2025 of company 1, both movements, ICMS, with the
    // options given.
    void Rodar(TParams p, TnFisDPListarLctoFisTotal* m = nullptr) {
        // Null means the fixture's own provider. A test that needs a second one passes it here,
        // but T() and Totais() go on reading dp, so the tables of the other must be read through
        // its own pointer.
        m = m ? m : dp.get();
        TParams base = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "0"}, {"pDataInicial", "01/01/2025"},
                        {"pDataFinal", "31/01/2025"}, {"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"}};
        // Defaults fill only the names the caller left out, so a test can override the period or
        // switch off a movement. p is taken by value, which leaves the caller's map as it was.
        for (auto& [k, v] : base)
            if (!p.count(k)) p[k] = v;
        // Only the names in p are set. On a provider that has already run, an option of the
        // earlier run is not reset here; a test that wants it off has to pass "0" or take a new
        // provider.
        for (const auto& [k, v] : p) m->Params()->Param(k)->SetValue(v);
        m->Executar();
    }

    // Looks the table up by name at each call, because a run makes the tables anew and a pointer
    // kept from before it would be out of date.
    TnClientDataSet* T(const char* nome) { return dp->Tabela(nome); }

    // Null becomes "-", so it can be told from an empty text. The joined rows of Linhas show a
    // Null as nothing between two bars, which is why expected values look different in the two
    // styles.
    static std::string V(TnClientDataSet* ds, const char* campo) {
        TField* f = ds->FieldByName(campo);
        return f->IsNull() ? "-" : f->AsString();
    }

    // "B/1/5102/1/op/reg: 1100 150": the rows of cdsTotal by their key.
    std::vector<std::string> Totais(const std::vector<const char*>& chave, bool todas = false) {
        // Reads the table in its present order and under whatever filter or range it has, so the
        // expected lists check the order of the rows as well as their amounts. The cursor is left
        // at the end.
        std::vector<std::string> out;
        TnClientDataSet* ds = T("cdsTotal");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            // Without todas only the main rows pass: no operation code and TIPOREGISTRO 0. The
            // other rows repeat amounts already in the main row, so adding them up with it would
            // count the same lines twice.
            if (!todas && (!ds->FieldByName("CODIGOOPERACAOFIS")->IsNull() || ds->FieldByName("TIPOREGISTRO")->AsInteger()))
                continue;
            std::string s = V(ds, "ORIGEM") + "/" + V(ds, "CODIGOESTAB");
            for (const char* c : chave) s += "/" + V(ds, c);
            s += "/" + V(ds, "TIPOIMPOSTO");
            // Operation and contributor kind close the key. For example "A/1/1102/13/11403/0" is
            // an entry of establishment 1, CFOP 1102, tax 13, operation 11403, kind 0; a main row
            // has "-" in place of the operation.
            if (todas) s += "/" + V(ds, "CODIGOOPERACAOFIS") + "/" + V(ds, "TIPOREGISTRO");
            s += ": " + V(ds, "VALORCONTABIL") + " " + V(ds, "BASEIMPOSTO") + " " + V(ds, "VALORIMPOSTO");
            out.push_back(s);
        }
        return out;
    }

    // Every row of a table, its columns joined.
    static std::vector<std::string> Linhas(TnClientDataSet* ds) { return nrwteste::LinhasTabela(*ds); }
};

using L = std::vector<std::string>;

// Each key once; the cancelled entry and the February exit are in none.
TEST_F(ListarLctoFisTotal, TotalsByEachKey) {
    // One kind of key: the value of pTipoTotal, the cdsTotal columns it fills, and the rows
    // expected, in order.
    struct Caso {
        const char* tipo;
        std::vector<const char*> chave;
        L esperado;
    };
    // The amounts are sums of the fixture's ICMS lines. By CFOP, exits 20 and 21 of establishment
    // 1 share 5102 and become one row, 800 + 300 = 1100 with tax 96 + 54 = 150; by state or rate
    // they stay apart. Entry 11 belongs to establishment 2, which is in RS, but is keyed under SP
    // because the state is that of the document's origin. Type "0" gives no total rows at all.
    const Caso casos[] = {
        {"1", {"SIGLAESTADOORIGEM"},
         {"A/1/SP/1: 1000 1000 180", "A/2/SP/1: 500 500 60", "B/1/RS/1: 800 800 96", "B/1/SP/1: 300 300 54",
          "B/2/RS/1: 200 200 24"}},
        {"2", {"CODIGOMUNICORIGEM"},
         {"A/1/3550308/1: 1000 1000 180", "A/2/3550308/1: 500 500 60", "B/1/3550308/1: 300 300 54",
          "B/1/4314902/1: 800 800 96", "B/2/4314902/1: 200 200 24"}},
        {"3", {"ALIQIMPOSTO"},
         {"A/1/18/1: 1000 1000 180", "A/2/12/1: 500 500 60", "B/1/12/1: 800 800 96", "B/1/18/1: 300 300 54",
          "B/2/12/1: 200 200 24"}},
        {"4", {"CODIGOCFOP"},
         {"A/1/1102/1: 1000 1000 180", "A/2/1102/1: 500 500 60", "B/1/5102/1: 1100 1100 150", "B/2/5102/1: 200 200 24"}},
        {"5", {"CODIGOPESSOA", "NOMEPESSOA"},
         {"A/1/1/Fornecedor Paulista/1: 1000 1000 180", "A/2/3/Produtor Rural/1: 500 500 60",
          "B/1/1/Fornecedor Paulista/1: 300 300 54", "B/1/2/Cliente Gaúcho/1: 800 800 96",
          "B/2/2/Cliente Gaúcho/1: 200 200 24"}},
        {"6", {"CODIGOHISTFIS"},
         {"A/1/1/1: 1000 1000 180", "A/2/1/1: 500 500 60", "B/1/2/1: 1100 1100 150", "B/2/2/1: 200 200 24"}},
        {"7", {"DATALCTOFIS"},
         {"A/1/10/01/2025/1: 1000 1000 180", "A/2/12/01/2025/1: 500 500 60", "B/1/15/01/2025/1: 800 800 96",
          "B/1/20/01/2025/1: 300 300 54", "B/2/21/01/2025/1: 200 200 24"}},
        {"9", {"CODIGOCFOP", "SIGLAESTADOORIGEM", "ALIQIMPOSTO"},
         {"A/1/1102/SP/18/1: 1000 1000 180", "A/2/1102/SP/12/1: 500 500 60", "B/1/5102/RS/12/1: 800 800 96",
          "B/1/5102/SP/18/1: 300 300 54", "B/2/5102/RS/12/1: 200 200 24"}},
        {"0", {}, {}},
    };
    // The same provider serves all the kinds in turn, so a key column left over from the previous
    // kind would show up as a value that is not Null.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Rodar({{"pTipoTotal", c.tipo}});
        EXPECT_EQ(Totais(c.chave), c.esperado);
        // The key columns not chosen stay Null.
        TnClientDataSet* ds = T("cdsTotal");
        // For type "0" the table is empty and this loop checks nothing; the comparison with the
        // empty list above is the whole check there.
        for (ds->First(); !ds->Eof(); ds->Next()) {
            for (const char* k : {"SIGLAESTADOORIGEM", "CODIGOMUNICORIGEM", "ALIQIMPOSTO", "CODIGOCFOP", "CODIGOPESSOA",
                                  "CODIGOHISTFIS", "DATALCTOFIS"}) {
                // The names are compared as std::string, since comparing two const char* would
                // compare addresses and not text.
                if (std::find_if(c.chave.begin(), c.chave.end(), [&](const char* x) { return std::string(x) == k; }) ==
                    c.chave.end()) {
                    EXPECT_TRUE(ds->FieldByName(k)->IsNull()) << k;
                }
            }
        }
    }
}

// Keys by state, CFOP and history also total the lines of each operation
// code apart; the ST pair stays as posted (the reports remove it).
TEST_F(ListarLctoFisTotal, OperationRowsSubstitutionAndComplement) {
    // Only these taxes are asked for besides the ICMS that Rodar adds, so tax types 1, 12 and 13
    // are the ones to expect.
    Rodar({{"pTipoTotal", "4"}, {"pListarSubTribut", "1"}, {"pListarComplementar", "1"}, {"pCampoAdicional", "2"}});
    // The two ST lines of entry 10 add up in the main row of tax 13, base 500 + 500 = 1000 and tax
    // 50 + 50 = 100, and each also has a row of its own under 11403 and 11407. The complement of
    // exit 20 comes as tax 12 with accounting value 0, base 100 and tax 10, once in the main row
    // and once under 421.
    EXPECT_EQ(Totais({"CODIGOCFOP"}, true),
              (L{"A/1/1102/1/-/0: 1000 1000 180", "A/1/1102/13/-/0: 0 1000 100", "A/1/1102/13/11403/0: 0 500 50",
                 "A/1/1102/13/11407/0: 0 500 50", "A/2/1102/1/-/0: 500 500 60", "B/1/5102/1/-/0: 1100 1100 150",
                 "B/1/5102/12/-/0: 0 100 10", "B/1/5102/12/421/0: 0 100 10", "B/2/5102/1/-/0: 200 200 24"}));
    TnClientDataSet* t = T("cdsTotal");
    t->SetIndexFieldNames("TIPOIMPOSTO;CODIGOOPERACAOFIS");
    // FindKey takes its values in the order of the index columns. An empty Variant stands for
    // Null, so this finds the main row of tax 13 and not a row of one operation.
    ASSERT_TRUE(t->FindKey({13, Variant()}));
    // 5 from the 11403 line plus 0 from the 11407 line; the deducted amount below is likewise 2 +
    // 0.
    EXPECT_EQ(t->FieldByName("VALORFCPST")->AsFloat(), 5);
    EXPECT_EQ(t->FieldByName("VALORSTDEDUZIDO")->AsFloat(), 2);
    ASSERT_TRUE(t->FindKey({1, Variant()}));
    t->SetIndexFieldNames("ORIGEM;TIPOIMPOSTO");
    // Both establishments have an exit row of tax 1, equal under this index. The additional value
    // of 3 belongs to exit 20, so the row expected here is the one of establishment 1, which comes
    // first; establishment 2 has 0.
    ASSERT_TRUE(t->FindKey({"B", 1}));
    EXPECT_EQ(t->FieldByName("VALOREXVALORADICIONAL")->AsFloat(), 3);

    // The tax lines, one per line, with no establishment of their own, and
    // the person's name asked by pCampoAdicional 2.
    EXPECT_EQ(dp->TabelaImposto->FindField("CODIGOESTAB"), nullptr);
    TnFisDPListarLctoFisTotal::AtualizarIndice(dp->TabelaImposto, "CHAVELCTOFIS;TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO");
    // With the index just set, the 11407 line (rate 0) comes before the 11403 line (rate 18),
    // though they were posted the other way round. The complement of document 20 takes its rate,
    // base and tax from its own row (10, 100 and 10). The last column is the document's state of
    // origin; the one after the operation code is the substitution's state, blank on lines that
    // have none.
    EXPECT_EQ(Linhas(dp->TabelaImposto),
              (L{"10|A|1102|18|10/01/2025|500|Fornecedor Paulista|1|||1000|1000|180|0|0|0|0|0|SP",
                 "10|A|1102|0|10/01/2025|500|Fornecedor Paulista|13|11407|SP|0|500|50|0|0|0|0|0|SP",
                 "10|A|1102|18|10/01/2025|500|Fornecedor Paulista|13|11403|SP|0|500|50|0|0|5|2|0|SP",
                 "11|A|1102|12|12/01/2025|600|Produtor Rural|1|||500|500|60|0|0|0|0|0|SP",
                 "20|B|5102|12|15/01/2025|7|Cliente Gaúcho|1|||800|800|96|0|0|0|0|3|RS",
                 "20|B|5102|10|15/01/2025|7|Cliente Gaúcho|12|421||0|100|10|0|0|0|0|0|RS",
                 "21|B|5102|18|20/01/2025|8|Fornecedor Paulista|1|||300|300|54|0|0|0|0|0|SP",
                 "22|B|5102|12|21/01/2025|9|Cliente Gaúcho|1|||200|200|24|0|0|0|0|0|RS"}));

    // By rate there are no operation rows.
    Rodar({{"pTipoTotal", "3"}, {"pListarSubTribut", "1"}});
    // The ST lines of this run do carry codes 11403 and 11407, so the key by rate had operations
    // it could have split off. IsEmpty answers for the filtered view, which makes an empty result
    // mean that no such row was written.
    T("cdsTotal")->SetFilter("CODIGOOPERACAOFIS is not null");
    T("cdsTotal")->SetFiltered(true);
    EXPECT_TRUE(T("cdsTotal")->IsEmpty());
}

// The complements of a movement come by establishment and date, those of
// one day as the table holds them, whatever order they were posted in.
TEST_F(ListarLctoFisTotal, ComplementsInTheOrderOfEstablishmentAndDate) {
    // Posted in the reverse of the order expected: document 22 of establishment 2, then 21, then a
    // second complement of document 20. Together with the one already in the fixture, that makes
    // two on the same day for document 20.
    banco.Conexao().ExecutarScript(
        "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 2, 22, 1, '2025-01-21', 421, 5102, 40, 10, 4);"
        "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 21, 1, '2025-01-20', 421, 5102, 30, 10, 3);"
        "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 20, 2, '2025-01-15', 421, 5102, 20, 10, 2);");
    Rodar({{"pTipoTotal", "4"}, {"pListarComplementar", "1"}});
    std::vector<std::string> complementos;
    TnClientDataSet* t = dp->TabelaImposto;
    // No index is set on the table, so what is read is the order in which the provider filled it.
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName("TIPOIMPOSTO")->AsInteger() == 12)
            complementos.push_back(V(t, "CHAVELCTOFIS") + ":" + V(t, "VALORIMPOSTO"));
    // Establishment 1 comes first, by date (20 on the 15th, 21 on the 20th), then establishment 2.
    // The two complements of document 20 keep sequence 1 (10) before sequence 2 (2).
    EXPECT_EQ(complementos, (L{"20:10", "20:2", "21:3", "22:4"}));
}

// Lines written in many lots, read a group at a time as the by-key
// reports read them: each group's documents and lines are those of the
// whole tables, in the same order, with keys that change across lots, an
// empty key and two establishments; the totals are the sums of the lines.
TEST_F(ListarLctoFisTotal, LinesOfManyLotsReadByGroupAsTheWholeTables) {
    // Built as one script and executed once, after the loop, instead of a call to the database for
    // each of the thousands of rows.
    std::string script;
    for (int i = 1; i <= 2600; ++i) {
        // Odd numbers go to establishment 2 and even ones to 1. Keys start at 1001, clear of the
        // fixture's 10 to 12, which would otherwise collide.
        const std::string n = std::to_string(i), estab = std::to_string(1 + i % 2), chave = std::to_string(1000 + i);
        // Days run from 1 to 28 and the zero is added below 10: i = 8 gives day 09, i = 9 gives
        // day 10. ISO text needs both digits to compare correctly as a date.
        const std::string data = "'2025-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28) + "'";
        // Each fifth document has no person. The others change person every 1024 documents: 1 up
        // to number 1023, 2 up to 2047, 3 from there to 2600, so a person's rows lie in long runs
        // and the change falls in the middle of the postings.
        const std::string pessoa = i % 5 == 0 ? "NULL" : std::to_string(1 + (i / 1024) % 3);
        script += "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
                  "NUMERONF, ESPECIENF, SERIENF, CANCELADA, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, "
                  "VALORCONTABIL, CODIGOHISTFIS) VALUES (1, " + estab + ", " + chave + ", " + pessoa + ", " + data +
                  ", " + n + ", 'NFE', '1', 0, 1, 'SP', 3550308, " + n + ", 1);";
        const std::string linha = "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, "
                                  "TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                                  "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES (1, " + estab + ", " + chave +
                                  ", 1102, 1, ";
        // Every document has a line at 18% and every third also one at 7%, so a group's lines are
        // not simply one per document. That is 2600 + 866 = 3466 lines, and with the ICMS lines of
        // the fixture's entries 10 and 11 it is 3468.
        script += linha + "18, " + data + ", " + n + ", " + n + ", " + std::to_string(i * 0.18) + ", 0, 0);";
        if (i % 3 == 0) script += linha + "7, " + data + ", 1, 1, 0.07, 0, 0);";
    }
    banco.Conexao().ExecutarScript(script);
    // Held in memory up to its limit, the same rows as those that pass it
    // and go to the file, the rows read before then first.
    Rodar({{"pTipoTotal", "5"}, {"pSaida", "0"}});
    // Some 6000 documents and lines together stay well below the default limit of 100000, so this
    // run keeps its tables in memory.
    EXPECT_FALSE(dp->TabelaImposto->ListadaPorConsulta());
    // Taken as text now, because the next run replaces these tables and the test needs their rows
    // once more at its end.
    const L docsEmMemoria = Linhas(dp->TabelaDocFiscal), impsEmMemoria = Linhas(dp->TabelaImposto);
    // Low enough for the same postings to pass it partway through, so some rows have already been
    // gathered in memory when the provider turns to its file.
    dp->LinhasEmMemoria = 1000;
    Rodar({{"pTipoTotal", "5"}, {"pSaida", "0"}});
    TnClientDataSet* docs = dp->TabelaDocFiscal;
    TnClientDataSet* imps = dp->TabelaImposto;
    ASSERT_TRUE(imps->ListadaPorConsulta());
    ASSERT_GT(imps->RecordCount(), 3000);  // counted, not listed
    // The whole tables (read through copies: the tables themselves then
    // hold nothing yet), and each document's establishment and person.
    std::map<std::string, std::string> doDocumento;
    // Copies serve as the reference for the whole tables, so that docs and imps have read no rows
    // when the first group is asked for.
    TnClientDataSet todosDocs, todasLinhas;
    todosDocs.CopiarDe(*docs);
    todasLinhas.CopiarDe(*imps);
    // Maps each document key to "establishment/person". Both this text and the group's name below
    // are made with V, so a document without a person reads "2/-" in both and the two can be
    // compared.
    for (todosDocs.First(); !todosDocs.Eof(); todosDocs.Next())
        doDocumento[V(&todosDocs, "CHAVELCTOFIS")] = V(&todosDocs, "CODIGOESTAB") + "/" + V(&todosDocs, "CODIGOPESSOA");
    // The documents need this index for the FindKey in the loop below. The tax lines and their
    // reference copy get the same index, so that each group can be compared in order as well as in
    // content: the 7% line comes before the 18% line of the same document.
    docs->SetIndexFieldNames("CHAVELCTOFIS");
    imps->SetIndexFieldNames("CHAVELCTOFIS;ALIQIMPOSTO");
    todasLinhas.SetIndexFieldNames("CHAVELCTOFIS;ALIQIMPOSTO");
    const L todas = Linhas(&todasLinhas);
    int grupos = 0;
    TnClientDataSet* total = T("cdsTotal");
    // One turn per row of cdsTotal. With only entries and ICMS listed and the key by person, each
    // row is one pair of establishment and person.
    for (total->First(); !total->Eof(); total->Next()) {
        const std::string grupo = V(total, "CODIGOESTAB") + "/" + V(total, "CODIGOPESSOA");
        SCOPED_TRACE(grupo);
        // The person may be Null, and that group has to be matched too: its documents are those of
        // every fifth number in the establishment.
        docs->SetFilter("ORIGEM = 'A' and " + Nutil::ValorParaFiltro(total->FieldByName("CODIGOPESSOA"), "=", true) +
                        " and " + Nutil::ValorParaFiltro(total->FieldByName("CODIGOESTAB"), "=", true));
        docs->SetFiltered(true);
        imps->SetFilter("ORIGEM = 'A'");
        imps->SetFiltered(true);
        // The tax lines have no establishment column, so their own filter can only name the
        // movement. The equalities of the documents' filter are passed on to narrow what is read
        // from the file; this must come after that filter is set, as it is where they are taken
        // from.
        imps->RestringirLeitura(docs->IgualdadesDoFiltro());
        L esperadas, lidas;
        // The first column of a joined line is the document key, so the text up to the first bar
        // finds the group. Walking the full list in order keeps the expected lines in index order.
        for (const std::string& l : todas)
            if (doDocumento[l.substr(0, l.find('|'))] == grupo) esperadas.push_back(l);
        double soma = 0;
        for (imps->First(); !imps->Eof(); imps->Next()) {
            // Looks only among the documents the filter lets through, so a line whose document is
            // outside the group is dropped. The narrowing above limits the reading; this lookup
            // decides which lines belong.
            if (!docs->FindKey({imps->FieldByName("CHAVELCTOFIS")->AsFloat()})) continue;
            std::string s;
            // Joins the columns of the current row in the form Linhas gives. Linhas itself would
            // walk the whole table and include the lines that the lookup has just ruled out.
            for (int i = 0; i < imps->FieldCount(); ++i) s += (i ? "|" : "") + imps->Fields(i)->AsString();
            lidas.push_back(s);
            soma += imps->FieldByName("VALORCONTABIL")->AsFloat();
        }
        EXPECT_EQ(lidas, esperadas);
        EXPECT_LT(imps->RecordCount(), 1500);  // the group's lines, not the movement's
        // The lines are added as floating point and the total comes from the provider, so they are
        // compared to within half a cent.
        EXPECT_NEAR(soma, total->FieldByName("VALORCONTABIL")->AsFloat(), 0.005);
        ++grupos;
    }
    // Counts the groups as well, since the checks inside the loop would say nothing if cdsTotal
    // came back empty or lacked a group.
    EXPECT_EQ(grupos, 2 * 4);  // persons 1, 2, 3 and none in each establishment
    // The filter and the index are taken off so that the tables are read whole and in the
    // provider's own order, the order in which the rows of the memory run were saved.
    for (TnClientDataSet* t : {docs, imps}) {
        t->SetFiltered(false);
        t->SetIndexFieldNames("");
    }
    EXPECT_EQ(Linhas(docs), docsEmMemoria);
    EXPECT_EQ(Linhas(imps), impsEmMemoria);
}

// pDetalharOrigem 3: an exit key also by contributor kind; entries never.
TEST_F(ListarLctoFisTotal, ContributorRowsOfExits) {
    Rodar({{"pTipoTotal", "1"}, {"pDetalharOrigem", "3"}});
    // Document 20 went to a contributor and gives a row of kind 1; 21 and 22 did not and give kind
    // 2. Each of these repeats its main row, so only kind 0 may be added up. Entry 10 also has a
    // contributor and still shows just its main row.
    EXPECT_EQ(Totais({"SIGLAESTADOORIGEM"}, true),
              (L{"A/1/SP/1/-/0: 1000 1000 180", "A/2/SP/1/-/0: 500 500 60", "B/1/RS/1/-/0: 800 800 96",
                 "B/1/RS/1/-/1: 800 800 96", "B/1/SP/1/-/0: 300 300 54", "B/1/SP/1/-/2: 300 300 54",
                 "B/2/RS/1/-/0: 200 200 24", "B/2/RS/1/-/2: 200 200 24"}));
}

TEST_F(ListarLctoFisTotal, FiltersAreBoundAndChecked) {
    struct Caso {
        TParams p;
        L esperado;
    };
    // Each case leaves only what its filter names. The interval "1..2" covers both establishments
    // and "12,0" matches the rate 12; "sp" in small letters finds SP, while CFOP 1102 keeps the
    // entries alone; the list "(1;3)" takes two persons; the rural option keeps entry 11, from
    // person 3, who is marked as a producer.
    const Caso casos[] = {
        {{{"pCodigoEstab", "2"}}, {"A/2/12/1: 500 500 60", "B/2/12/1: 200 200 24"}},
        {{{"pCodigoEstab", "1..2"}, {"pAliquota", "12,0"}},
         {"A/2/12/1: 500 500 60", "B/1/12/1: 800 800 96", "B/2/12/1: 200 200 24"}},
        {{{"pCodigoCFOP", "1102"}, {"pSiglaEstado", "sp"}}, {"A/1/18/1: 1000 1000 180", "A/2/12/1: 500 500 60"}},
        {{{"pCodigoPessoa", "(1;3)"}, {"pSaida", "0"}}, {"A/1/18/1: 1000 1000 180", "A/2/12/1: 500 500 60"}},
        {{{"pCodigoMunic", "4314902"}}, {"B/1/12/1: 800 800 96", "B/2/12/1: 200 200 24"}},
        {{{"pListarAgropecuario", "1"}}, {"A/2/12/1: 500 500 60"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.p.begin()->second);
        TParams p = c.p;
        p["pTipoTotal"] = "3";
        // A new provider per case, so that a filter of one case, such as establishment 2, is not
        // still set when the next one runs.
        auto m = Novo();
        dp = std::move(m);
        Rodar(p);
        EXPECT_EQ(Totais({"ALIQIMPOSTO"}), c.esperado);
    }
    // Texts that are not a code, list, interval, rate or state: words after a code, a letter in a
    // number, a percent sign, two decimal commas, a quote. The run has to stop with an error for
    // each of them instead of leaving the filter out.
    const std::pair<const char*, const char*> ruins[] = {
        {"pCodigoEstab", "1; drop table ESTAB"}, {"pCodigoCFOP", "5102a"}, {"pAliquota", "12%"}, {"pAliquota", "4,5,1"},
        {"pSiglaEstado", "SP' or '1'='1"}};
    for (const auto& [nome, valor] : ruins) {
        SCOPED_TRACE(valor);
        dp = Novo();
        try {
            Rodar({{"pTipoTotal", "3"}, {nome, valor}});
            // Reached only when the run accepted the value, so a missing error counts as a
            // failure.
            ADD_FAILURE() << "sem erro";
        } catch (const rtl::Exception& e) {
            // The message must name the parameter and repeat the value, which lets a user see
            // which field of the form to correct.
            EXPECT_NE(e.Message().find(nome), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(valor), std::string::npos) << e.Message();
        }
    }
}

// The totals alone of one establishment, read from its tax rows, are those
// its documents give (the same establishment named twice reads them from
// the documents): every filter of the document and of the line, postings
// on the period's first and last days, the cancelled entry in none.
TEST_F(ListarLctoFisTotal, TotalsOfOneEstablishmentFromItsTaxRows) {
    // The two cases with dates put postings right on the limits: the 10th and 15th are the days of
    // documents 10 and 20, the 12th and 21st those of 11 and 22. A period that left out its first
    // or last day would lose one of them.
    const TParams casos[] = {
        {{"pCodigoEstab", "1"}},
        {{"pCodigoEstab", "2"}},
        {{"pCodigoEstab", "1"}, {"pListarIPI", "1"}, {"pListarSubTribut", "0"}},
        {{"pCodigoEstab", "1"}, {"pAliquota", "12,0"}},
        {{"pCodigoEstab", "1"}, {"pCodigoCFOP", "5102"}, {"pSiglaEstado", "rs"}},
        {{"pCodigoEstab", "1"}, {"pCodigoPessoa", "(1;3)"}, {"pSaida", "0"}},
        {{"pCodigoEstab", "1"}, {"pCodigoMunic", "4314902"}},
        {{"pCodigoEstab", "2"}, {"pListarAgropecuario", "1"}},
        {{"pCodigoEstab", "1"}, {"pDataInicial", "10/01/2025"}, {"pDataFinal", "15/01/2025"}},
        {{"pCodigoEstab", "2"}, {"pDataInicial", "12/01/2025"}, {"pDataFinal", "21/01/2025"}},
    };
    for (const TParams& c : casos) {
        SCOPED_TRACE(c.begin()->second + " " + std::to_string(c.size()));
        // Entry 0 holds the totals for the establishment given as one code, entry 1 those for the
        // same code given as a list. The two readings have to agree row by row, operation rows
        // included.
        L totais[2];
        for (int i = 0; i < 2; ++i) {
            TParams p = c;
            p["pTipoTotal"] = "4";
            p["pControleDados"] = "1";
            // "1" becomes "1;1": the same establishment, so the same postings, but no longer a
            // single code.
            if (i == 1) p["pCodigoEstab"] = p["pCodigoEstab"] + ";" + p["pCodigoEstab"];
            dp = Novo();
            Rodar(p);
            totais[i] = Totais({"CODIGOCFOP"}, true);
        }
        // Two empty lists would be equal too, so the first one must have rows for the comparison
        // to mean anything.
        EXPECT_FALSE(totais[0].empty());
        EXPECT_EQ(totais[0], totais[1]);
    }
}

// The documents, tax lines and PIS/COFINS lines come with pControleDados
// "0" (or not given); otherwise the same columns, empty, but for the
// documents and tax lines when the substitution is listed.
TEST_F(ListarLctoFisTotal, ControleDadosAndTheRegisters) {
    Rodar({{"pTipoTotal", "3"}, {"pListarPISCOFINS", "1"}, {"pListarDadosPessoa", "1"}, {"pListarHistorico", "1"}});
    TnClientDataSet* docs = dp->TabelaDocFiscal;
    ASSERT_EQ(docs, T("cdsDocFiscal"));
    L chaves;
    for (docs->First(); !docs->Eof(); docs->Next()) chaves.push_back(V(docs, "ORIGEM") + V(docs, "CHAVELCTOFIS"));
    // Entry 12 is cancelled and exit 23 is dated in February, so neither is listed. The entries
    // come before the exits.
    EXPECT_EQ(chaves, (L{"A10", "A11", "B20", "B21", "B22"}));
    docs->SetIndexFieldNames("CHAVELCTOFIS");
    // The key is a floating column, hence 20.0.
    ASSERT_TRUE(docs->FindKey({20.0}));
    EXPECT_EQ(V(docs, "CODIGOHISTFIS"), "2");
    EXPECT_EQ(V(docs, "VALORCONTABIL"), "800");
    // One ICMS line for each of the five documents. The ST lines and the complement are in the
    // database but were not asked for.
    EXPECT_EQ(dp->TabelaImposto->RecordCount(), 5);
    // The single line of exit 20, with a decimal comma as AsString writes it: 1,65% of 800 is 13,2
    // and 7,6% of 800 is 60,8.
    EXPECT_EQ(Linhas(dp->TabelaPisCofins), (L{"B|20|1|5|5102|800|800|1,65|13,2|7,6|60,8"}));
    EXPECT_EQ(Linhas(T("cdsPessoa")).size(), 3u);
    EXPECT_EQ(Linhas(T("cdsHistoricoFis")), (L{"1|Compras", "2|Vendas"}));
    EXPECT_EQ(Linhas(T("cdsFilial")),
              (L{"1|Matriz|Matriz Ltda||2|11111111000111||SP|3550308||Rua A|||Centro|01000-000||",
                 "2|Sul|Filial Sul||2|11111111000222||RS|4314902||Rua B|||Bom Fim|90000-000||"}));
    EXPECT_EQ(Linhas(T("cdsMunicipio")).size(), 2u);
    // The same two CFOPs are registered for each of the two establishments, hence four rows.
    EXPECT_EQ(T("cdsCFOP")->RecordCount(), 4);

    // Persons and histories are switched off by name because the run before set them to "1" on
    // this same provider. The PIS/COFINS option is not touched, so its table must be empty on
    // account of pControleDados.
    Rodar({{"pTipoTotal", "3"}, {"pControleDados", "1"}, {"pListarDadosPessoa", "0"}, {"pListarHistorico", "0"}});
    for (TnClientDataSet* t : {dp->TabelaDocFiscal, dp->TabelaImposto, dp->TabelaPisCofins}) {
        EXPECT_TRUE(t->IsEmpty());
        // An empty table still has its columns, so a report can set an index or look for a field
        // without first asking whether anything was listed.
        EXPECT_NE(t->FindField("CHAVELCTOFIS"), nullptr);
    }
    EXPECT_EQ(T("cdsTotal")->RecordCount(), 5);
    EXPECT_TRUE(T("cdsPessoa")->IsEmpty());
    EXPECT_TRUE(T("cdsHistoricoFis")->IsEmpty());

    Rodar({{"pTipoTotal", "3"}, {"pControleDados", "1"}, {"pListarSubTribut", "1"}});
    // Taken again because the run has replaced the table that docs pointed to.
    docs = dp->TabelaDocFiscal;
    L chavesST;
    for (docs->First(); !docs->Eof(); docs->Next())
        chavesST.push_back(V(docs, "ORIGEM") + V(docs, "CHAVELCTOFIS"));
    // Listing the substitution brings all the documents of the first run, not just entry 10, the
    // one that has ST lines.
    EXPECT_EQ(chavesST, chaves);
    EXPECT_FALSE(dp->TabelaImposto->IsEmpty());
    EXPECT_TRUE(dp->TabelaPisCofins->IsEmpty());
}

// The protocol's use: every document of one establishment (the cancelled
// one too) by cdsDados, ordered by origin and date, with the establishment's
// address, the persons and the municipalities beside it; cdsDados follows
// the table of each run.
TEST_F(ListarLctoFisTotal, ProtocolReadsTheDocumentsAsCdsDados) {
    // The fixture leaves these address columns Null. They are filled before the run because
    // cdsFilial holds what the run read from the database.
    banco.Sql("UPDATE ESTAB SET CODIGOTIPOLOGRAD = 'R', NUMENDERESTAB = '100', DDDFONE = '11', "
              "NUMEROFONE = '33334444' WHERE CODIGOESTAB = 1");
    Rodar({{"pTipoTotal", "0"}, {"pCodigoEstab", "1"}, {"pListarDadosPessoa", "1"}, {"pListarIPI", "1"},
           {"pListarISS", "1"}});
    ASSERT_EQ(dp->cdsDados, dp->TabelaDocFiscal);
    TnClientDataSet* docs = dp->cdsDados;
    // Date comes before number, so exit 20 (the 15th, number 7) precedes 21 (the 20th, number 8),
    // and entries precede exits by the movement's letter.
    TnFisDPListarLctoFisTotal::AtualizarIndice(docs, "CODIGOESTAB;ORIGEM;DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF");
    L lidos;
    for (docs->First(); !docs->Eof(); docs->Next())
        lidos.push_back(V(docs, "ORIGEM") + V(docs, "CHAVELCTOFIS") + " " + V(docs, "DATALCTOFIS") + " " +
                        V(docs, "NUMERONF") + " " + V(docs, "CODIGOPESSOA") + " " + V(docs, "VALORCONTABIL"));
    // Entry 12 is cancelled and would be missing under any other key; with type "0" it is listed
    // with its 999.
    EXPECT_EQ(lidos, (L{"A10 10/01/2025 500 1 1000", "A12 13/01/2025 501 1 999", "B20 15/01/2025 7 2 800",
                        "B21 20/01/2025 8 1 300"}));
    TnClientDataSet* filial = T("cdsFilial");
    filial->SetIndexFieldNames("CODIGOESTAB");
    ASSERT_TRUE(filial->FindKey({1}));
    L endereco;
    // Some columns have other names here than in the ESTAB table: LOGRADESTAB holds
    // CODIGOTIPOLOGRAD ("R"), and the district and postal code come from BAIRROESTAB and CEPESTAB.
    // The complement was never filled and shows as "-".
    for (const char* c : {"NOMEESTAB", "TIPOINSCR", "INSCRFEDERAL", "LOGRADESTAB", "ENDERECOESTAB", "NUMENDERESTAB",
                          "COMPLENDERESTAB", "BAIRROENDERESTAB", "CODIGOMUNIC", "SIGLAESTADO", "CEPENDERESTAB",
                          "DDDFONE", "NUMEROFONE"})
        endereco.push_back(V(filial, c));
    EXPECT_EQ(endereco, (L{"Matriz Ltda", "2", "11111111000111", "R", "Rua A", "100", "-", "Centro", "3550308", "SP",
                           "01000-000", "11", "33334444"}));
    TnClientDataSet* pessoas = T("cdsPessoa");
    pessoas->SetIndexFieldNames("CODIGOPESSOA");
    ASSERT_TRUE(pessoas->FindKey({1}));
    EXPECT_EQ(V(pessoas, "INSCRFEDERAL"), "22222222000122");
    TnClientDataSet* municipios = T("cdsMunicipio");
    municipios->SetIndexFieldNames("CODIGOMUNIC");
    ASSERT_TRUE(municipios->FindKey({3550308}));
    EXPECT_EQ(V(municipios, "NOMEMUNIC"), "São Paulo");

    Rodar({{"pTipoTotal", "0"}, {"pCodigoEstab", "2"}, {"pListarDadosPessoa", "1"}});
    // cdsDados is a reference to the TabelaDocFiscal pointer, so after a second run it already
    // leads to the new table without being assigned.
    ASSERT_EQ(dp->cdsDados, T("cdsDocFiscal"));
    // Documents 11 and 22, the two of establishment 2.
    EXPECT_EQ(Linhas(dp->cdsDados).size(), 2u);
}

// A value the database holds outside its column's size still takes the
// column's type in the documents, as every other value of the run does.
TEST_F(ListarLctoFisTotal, ValuesTakeTheirColumnsTypes) {
    // SQLite does not enforce a declared text length, which is what lets this test store an
    // overlong value. Firebird refuses it, so there is nothing to test there.
    if (nrwteste::TBancoTemporario::Firebird()) GTEST_SKIP() << "o Firebird não guarda um texto maior que a coluna";
    banco.Sql("UPDATE LCTOFISENT SET ESPECIENF = 'NFE-ESPECIE-MUITO-LONGA' WHERE CHAVELCTOFISENT = 10");
    Rodar({{"pTipoTotal", "3"}});
    TnClientDataSet* docs = dp->TabelaDocFiscal;
    docs->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS");
    ASSERT_TRUE(docs->FindKey({"A", 10.0}));
    // The stored text has 23 characters and is cut to the 20 of the column.
    EXPECT_EQ(V(docs, "ESPECIENF"), "NFE-ESPECIE-MUITO-LO");
    // SQLite holds the date as ISO text; the column must give it back as a date value and not as
    // that text.
    EXPECT_EQ(docs->FieldByName("DATALCTOFIS")->AsDateTime(), rtl::EncodeDate(2025, 1, 10));
    ASSERT_TRUE(docs->FindKey({"B", 20.0}));
    EXPECT_EQ(V(docs, "ESPECIENF"), "NFE");
    TnClientDataSet* imp = dp->TabelaImposto;
    imp->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS");
    ASSERT_TRUE(imp->FindKey({"A", 10.0}));
    EXPECT_EQ(imp->FieldByName("ALIQIMPOSTO")->Value(), rtl::Variant(18.0));
}

// What a report leaves on the tables (filter, range, index, deleted rows,
// a table freed) is gone after the next run.
TEST_F(ListarLctoFisTotal, EachRunGivesFreshTables) {
    Rodar({{"pTipoTotal", "3"}});
    TnClientDataSet* t = T("cdsTotal");
    t->SetIndexFieldNames("ALIQIMPOSTO");
    // Leaves an index, a range and a missing row behind on cdsTotal: the range shows only the rows
    // at 12% and the first of them is deleted.
    t->SetRange({12.0}, {12.0});
    t->First();
    t->Delete();
    TnClientDataSet* imp = dp->TabelaImposto;
    imp->SetFilter("ORIGEM = 'A'");
    imp->SetFiltered(true);
    // A report may free a table itself. The next run then has to notice that the table is gone,
    // neither reading it nor deleting it a second time.
    delete dp->TabelaDocFiscal;
    Rodar({{"pTipoTotal", "3"}});
    // All five rows are back, including the deleted one, with no index and no range that would
    // hide the 18% rows.
    EXPECT_EQ(T("cdsTotal")->RecordCount(), 5);
    EXPECT_EQ(T("cdsTotal")->IndexFieldNames(), "");
    EXPECT_FALSE(dp->TabelaImposto->Filtered());
    EXPECT_EQ(dp->TabelaImposto->RecordCount(), 5);
    EXPECT_EQ(dp->TabelaDocFiscal, T("cdsDocFiscal"));
    EXPECT_EQ(dp->TabelaDocFiscal->RecordCount(), 5);
}

// SQLite mode: the same rows in tables of a file of the provider's own;
// copies are files of their own, deleted with the copy; a deletion written
// back reaches a copy taken later.
TEST_F(ListarLctoFisTotal, SQLiteModeAndCopies) {
    const TParams p = {{"pTipoTotal", "4"}, {"pListarSubTribut", "1"}, {"pListarPISCOFINS", "1"}};
    Rodar(p);
    // Kept as text from the memory tables, to be compared with the rows of the SQLite tables
    // further down.
    const L docs = Linhas(dp->TabelaDocFiscal), imps = Linhas(dp->TabelaImposto), pcs = Linhas(dp->TabelaPisCofins);
    EXPECT_FALSE(dp->UsarFDTableSQLite);
    // The helper refuses a memory table with an exception, so code that needs the SQLite kind
    // finds out at once.
    EXPECT_THROW(Nutildb::FDTSQLite(dp->TabelaImposto), rtl::Exception);

    // The setting is read when a provider is made, so it has to be turned on before Novo; dp was
    // made earlier and stays with memory tables.
    TnFisDPListarLctoFisTotal::DefinirUsarSQLite(true);
    auto s = Novo();
    ASSERT_TRUE(s->UsarFDTableSQLite);
    Rodar(p, s.get());
    TnFDTableSQLite* imp = Nutildb::FDTSQLite(s->TabelaImposto);
    EXPECT_EQ(Linhas(Nutildb::FDTSQLite(s->TabelaDocFiscal)), docs);
    EXPECT_EQ(Linhas(imp), imps);
    EXPECT_EQ(Linhas(Nutildb::FDTSQLite(s->TabelaPisCofins)), pcs);
    // The totals remain a memory table in either mode. Only the documents, tax lines and
    // PIS/COFINS lines move to SQLite.
    EXPECT_NO_THROW(Nutildb::CDSM(s->FindComponent("cdsTotal")));
    EXPECT_THROW(Nutildb::FDTSQLite(s->FindComponent("cdsTotal")), rtl::Exception);
    // Kept by value, as the path is still needed after the provider and its table are gone.
    const std::string arquivo = imp->Database();
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::path(arquivo).parent_path(), fs::temp_directory_path());

    // The report removes the 11407 line of the pair, then copies the lines.
    TnFisDPListarLctoFisTotal::AtualizarIndice(imp, "CHAVELCTOFIS;CODIGOCFOP;TIPOIMPOSTO;VALORIMPOSTO;CODIGOOPERACAOFIS");
    // The two ST lines agree in document, CFOP, tax and value (50 each). Only the last column of
    // the index, the operation code, tells 11407 from 11403.
    ASSERT_TRUE(imp->FindKey({10.0, 1102, 13, 50.0, 11407}));
    imp->Delete();
    std::string copiaArquivo;
    {
        // Lives only inside this block, so that the check after it can see whether the file went
        // away with the copy.
        auto copia = Nutildb::CopiarTabelaSQLite(*imp, "ImpICMS");
        copiaArquivo = copia->Database();
        EXPECT_NE(copiaArquivo, arquivo);
        EXPECT_EQ(fs::path(copiaArquivo).parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(fs::exists(copiaArquivo));
        // The copy keeps the table's name and index, so code written for the original reads it
        // unchanged; only the file differs.
        EXPECT_EQ(copia->TableName(), imp->TableName());
        EXPECT_EQ(copia->IndexFieldNames(), imp->IndexFieldNames());
        // Seven lines were listed: three of entry 10 and one each of 11, 20, 21 and 22. One was
        // deleted before the copy, which proves the deletion had reached the file being copied.
        EXPECT_EQ(copia->RecordCount(), 6);
        EXPECT_FALSE(copia->FindKey({10.0, 1102, 13, 50.0, 11407}));
        EXPECT_TRUE(copia->FindKey({10.0, 1102, 13, 50.0, 11403}));
        // Two copies never share a file.
        auto outra = Nutildb::CopiarTabelaSQLite(*imp, "ImpICMS");
        EXPECT_NE(outra->Database(), copiaArquivo);
    }
    EXPECT_FALSE(fs::exists(copiaArquivo));

    // A second run writes fresh tables into the same file.
    Rodar(p, s.get());
    // The line deleted above is back, since the run read the postings again. The table is fetched
    // anew from the provider because imp belongs to the run before.
    EXPECT_EQ(Linhas(Nutildb::FDTSQLite(s->TabelaImposto)), imps);
    // The provider is destroyed here on purpose: its file must last as long as it does and no
    // longer.
    s.reset();
    EXPECT_FALSE(fs::exists(arquivo));
}

}  // namespace

namespace {

// The demo year of company 1, every establishment and month: the main rows
// of the totals add up to what the posting tables hold (cancelled
// documents aside), the operation rows to the lines posted under a code,
// and the SQLite tables hold the memory tables' rows.
TEST(ListarLctoFisTotalDemo, TheDemoYearAddsUp) {
    // CopiarBancoDemo returns an empty text on success and otherwise the reason. Working on a copy
    // leaves the demo database itself unchanged.
    auto arquivo = nrwteste::CaminhoTemporario("demo-totais.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        TnDMConexao dm(std::make_unique<TnConexaoSQLite>(arquivo));
        // Providers take no connection as an argument; they work on this global one, so it has to
        // be set before any of them runs.
        nDMConexao = &dm;
        // Both providers are run with the same options through this one function, so a difference
        // between them can only come from where their tables are kept.
        auto rodar = [](TnFisDPListarLctoFisTotal& m) {
            for (const char* p : {"pEntrada", "pSaida", "pListarICMS", "pListarSubTribut", "pListarComplementar"})
                m.Params()->Param(p)->SetValue("1");
            m.Params()->Param("pTipoTotal")->SetValue("4");
            m.Params()->Param("pCodigoEmpresa")->SetValue("1");
            m.Params()->Param("pCodigoEstab")->SetValue("0");
            m.Params()->Param("pDataInicial")->SetValue("01/01/2025");
            m.Params()->Param("pDataFinal")->SetValue("31/12/2025");
            m.Executar();
        };
        TnFisDPListarLctoFisTotal dp;
        rodar(dp);
        // Two sums per movement, establishment and tax. The rows without an operation code give
        // the full amount, the rows with one give the part posted under a code; in a single map
        // those lines would count twice.
        std::map<std::string, double> total, operacoes;
        TnClientDataSet* t = dp.Tabela("cdsTotal");
        for (t->First(); !t->Eof(); t->Next()) {
            const std::string k = t->FieldByName("ORIGEM")->AsString() + "/" + t->FieldByName("CODIGOESTAB")->AsString() +
                                  "/" + t->FieldByName("TIPOIMPOSTO")->AsString();
            (t->FieldByName("CODIGOOPERACAOFIS")->IsNull() ? total : operacoes)[k] +=
                t->FieldByName("VALORIMPOSTO")->AsFloat();
        }
        TnClientDataSet esperado;
        // The same figures computed by the database alone: tax lines of types 1 and 13, and
        // complements counted as type 12, for entries and exits. V adds every line, VOP only those
        // with an operation code, and N counts the lines. The coalesce keeps documents whose
        // cancelled mark is Null, which a plain comparison with 1 would drop.
        dm.Conexao().Consultar(
            "select O, E, T, round(sum(V), 2) as V, round(sum(case when OP is null then 0 else V end), 2) as VOP, "
            "count(*) as N from (select 'A' as O, C.CODIGOESTAB as E, C.TIPOIMPOSTO as T, C.VALORIMPOSTO as V, "
            "C.CODIGOOPERACAOFIS as OP from LCTOFISENTCFOP C join LCTOFISENT L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and "
            "L.CHAVELCTOFISENT = C.CHAVELCTOFISENT where C.CODIGOEMPRESA = 1 and C.TIPOIMPOSTO in (1, 13) and "
            "L.DATALCTOFIS between '2025-01-01' and '2025-12-31' and coalesce(L.CANCELADA, 0) <> 1 "
            "union all select 'B', C.CODIGOESTAB, C.TIPOIMPOSTO, C.VALORIMPOSTO, C.CODIGOOPERACAOFIS from "
            "LCTOFISSAICFOP C join LCTOFISSAI L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
            "C.CHAVELCTOFISSAI where C.CODIGOEMPRESA = 1 and C.TIPOIMPOSTO in (1, 13) and L.DATALCTOFIS between "
            "'2025-01-01' and '2025-12-31' and coalesce(L.CANCELADA, 0) <> 1 "
            "union all select 'A', K.CODIGOESTAB, 12, K.VALORCOMPL, K.CODIGOOPERACAOFIS from LCTOFISENTCOMPL K join "
            "LCTOFISENT L on L.CODIGOEMPRESA = K.CODIGOEMPRESA and L.CHAVELCTOFISENT = K.CHAVELCTOFISENT where "
            "K.CODIGOEMPRESA = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31' and "
            "coalesce(L.CANCELADA, 0) <> 1 "
            "union all select 'B', K.CODIGOESTAB, 12, K.VALORCOMPL, K.CODIGOOPERACAOFIS from LCTOFISSAICOMPL K join "
            "LCTOFISSAI L on L.CODIGOEMPRESA = K.CODIGOEMPRESA and L.CHAVELCTOFISSAI = K.CHAVELCTOFISSAI where "
            "K.CODIGOEMPRESA = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31' and "
            "coalesce(L.CANCELADA, 0) <> 1) group by O, E, T",
            {}, esperado);
        // Makes sure the query found several groups, as the loop below would pass without checking
        // anything on an empty result.
        ASSERT_GT(esperado.RecordCount(), 4);
        std::set<std::string> estabs;
        int linhas = 0;
        for (esperado.First(); !esperado.Eof(); esperado.Next()) {
            const std::string k = esperado.FieldByName("O")->AsString() + "/" + esperado.FieldByName("E")->AsString() +
                                  "/" + esperado.FieldByName("T")->AsString();
            SCOPED_TRACE(k);
            estabs.insert(esperado.FieldByName("E")->AsString());
            linhas += esperado.FieldByName("N")->AsInteger();
            EXPECT_NEAR(total[k], esperado.FieldByName("V")->AsFloat(), 0.005);
            // A group without any coded line is not in the map; reading it gives 0, which is also
            // what the query returns for it.
            EXPECT_NEAR(operacoes[k], esperado.FieldByName("VOP")->AsFloat(), 0.005);
        }
        EXPECT_GE(estabs.size(), 2u);
        // One row per posted line: the counts of all groups together must equal the rows listed,
        // so none is lost or repeated by a join.
        EXPECT_EQ(dp.TabelaImposto->RecordCount(), linhas);

        // This test has no fixture to put the setting back, so it is on just while s is made. The
        // provider keeps the choice it was made with, and the run below still writes SQLite
        // tables.
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(true);
        TnFisDPListarLctoFisTotal s;
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
        rodar(s);
        EXPECT_EQ(Nutildb::FDTSQLite(s.TabelaImposto)->RecordCount(), linhas);
        EXPECT_EQ(Nutildb::FDTSQLite(s.TabelaDocFiscal)->RecordCount(), dp.TabelaDocFiscal->RecordCount());
        // dm ends with this block, so the global pointer is cleared first and does not stay behind
        // pointing at a destroyed object.
        nDMConexao = nullptr;
    }
    // Outside the block, once the providers and the connection that used the file have been
    // destroyed.
    std::filesystem::remove(arquivo);
}

}  // namespace
