/*
 * Runs the provider of totals by product on a temporary database and checks its three result
 * tables against rows worked out from a small fixture, against sums queried straight from the
 * posting tables, and against its own second run. Rodar sets the parameters by name and executes,
 * T fetches a result table, and the helpers turn its rows into text, so that a whole table is
 * compared as one list of strings. A run sets just the parameters it is given, so cases that must
 * not inherit a switch begin with a provider made by Novo. The helpers move the table's cursor,
 * and Linhas and Chaves also change its index, which the calls after them then see. LinhasEmLotes
 * repeats the checks with more lines than a lot holds, and the last test does so on a year of demo
 * data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "TnFisDPListarLctoFisProdutoTotal.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace {

using TParams = std::map<std::string, std::string>;
using L = std::vector<std::string>;

// January 2025 of company 1, establishments 1 and 2. Products: 1 (NCM
// 7318.15.00, for the DACON), 2 (a service, no NCM), 3 (7318.16.00).
// Entries: 10 in establishment 1, product 1 with ICMS at 18%, IPI and PIS/
// COFINS, and product 3 exempt, without PIS/COFINS; 11 in establishment 2,
// product 1 at 12% with ST due to MG; 12 cancelled; 13 in February.
// Exits of establishment 1: 20, product 1 at 18% with IPI and product 2,
// a service with ISS; 21, a return of product 3 (negative values). Exit
// 22 of establishment 2: a PIS/COFINS line of product 3 with no product
// line.
const char* const kFixture = R"SQL(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa');
INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo'), ('RS', 'Rio Grande do Sul');
INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB, TIPOINSCR, SIGLAESTADO) VALUES
  (1, 1, 'Matriz Ltda', 'Matriz', 2, 'SP'), (1, 2, 'Filial Sul', 'Sul', 2, 'RS');
INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, DACON, DACONCODIGOESPEC) VALUES
  (1, 1, 'R-1', 'Parafuso', '7318.15.00', '1', 'E1'), (1, 2, 'S-2', 'Manutenção', NULL, '0', NULL),
  (1, 3, 'R-3', 'Porca', '7318.16.00', '0', NULL);
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, SUBSERIENF, CANCELADA, SIGLAESTADOORIGEM) VALUES
  (1, 1, 10, 1, '2025-01-10', 100, 'NFE', '1', NULL, 0, 'SP'),
  (1, 2, 11, 1, '2025-01-12', 101, 'NFE', '2', 'A', 0, 'MG'),
  (1, 1, 12, 1, '2025-01-13', 102, 'NFE', '1', NULL, 1, 'SP'),
  (1, 1, 13, 1, '2025-02-05', 103, 'NFE', '1', NULL, 0, 'SP');
INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  QUANTIDADE, VALORTOTAL, ALIQICMS, CODIGOSITUACAOTRIBUT, BASECALCULOICMS, VALORICMS, ISENTASICMS, CSTIPI, ALIQIPI,
  BASECALCULOIPI, VALORIPI, CSTSTICMS, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT) VALUES
  (1, 1, 10, 1, '2025-01-10', 1, 1102, 10, 1000, 18, 0, 1000, 180, 0, 0, 10, 1000, 100, NULL, 0, 0),
  (1, 1, 10, 2, '2025-01-10', 3, 1102, 5, 200, 18, 40, 0, 0, 200, NULL, 0, 0, 0, NULL, 0, 0),
  (1, 2, 11, 1, '2025-01-12', 1, 1403, 2, 300, 12, 10, 300, 36, 0, NULL, 0, 0, 0, 10, 450, 18),
  (1, 1, 12, 1, '2025-01-13', 1, 1102, 9, 999, 18, 0, 999, 179.82, 0, 0, 10, 999, 99.9, NULL, 0, 0),
  (1, 1, 13, 1, '2025-02-05', 1, 1102, 1, 50, 18, 0, 50, 9, 0, 0, 10, 50, 5, NULL, 0, 0);
INSERT INTO LCTOFISENTPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE,
  CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, VALORPIS, ALIQCOFINS,
  VALORCOFINS, TIPOCREDITO, TIPOCREDITOPIS) VALUES
  (1, 1, 10, 1, 1, 1102, 10, 50, 50, 0, 1000, 1.65, 16.5, 7.6, 76, '101', '101'),
  (1, 2, 11, 1, 1, 1403, 2, 70, 70, 0, 0, 0, 0, 0, 0, NULL, NULL),
  (1, 1, 12, 1, 1, 1102, 9, 50, 50, 0, 999, 1.65, 16.48, 7.6, 75.92, '101', '101');
INSERT INTO LCTOFISENTSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOCFOP, CODIGOPRODUTO,
  SIGLAESTADO, BASECALCULOSUBTRIBUT, VALORSUBTRIBUT) VALUES (1, 2, 11, 1, '2025-01-12', 1403, 1, 'MG', 450, 18);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF,
  SERIENF, CANCELADA, SIGLAESTADOORIGEM) VALUES
  (1, 1, 20, 2, '2025-01-15', 7, 'NFE', '1', 0, 'RS'),
  (1, 1, 21, 2, '2025-01-20', 8, 'NFE', '1', 0, 'RS'),
  (1, 2, 22, 3, '2025-01-21', 9, 'NFCE', '3', 0, 'SP');
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  QUANTIDADE, VALORTOTAL, ALIQICMS, CODIGOSITUACAOTRIBUT, BASECALCULOICMS, VALORICMS, CSTIPI, ALIQIPI, BASECALCULOIPI,
  VALORIPI, CSTISS, CODLST, ALIQISS, BASECALCULOISS, VALORISS) VALUES
  (1, 1, 20, 1, '2025-01-15', 1, 5102, 4, 800, 18, 0, 800, 144, 50, 10, 800, 80, NULL, NULL, 0, 0, 0),
  (1, 1, 20, 2, '2025-01-15', 2, 5933, 1, 500, 0, 41, 0, 0, NULL, 0, 0, 0, 1, 1401, 5, 500, 25),
  (1, 1, 21, 1, '2025-01-20', 3, 5202, -1, -100, 18, 0, -100, -18, NULL, 0, 0, 0, NULL, NULL, 0, 0, 0);
INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE,
  CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, VALORPIS, ALIQCOFINS,
  VALORCOFINS, TIPODEBITO, TIPODEBITOPIS) VALUES
  (1, 1, 20, 1, 1, 5102, 4, 1, 1, 800, 800, 1.65, 13.2, 7.6, 60.8, '201', '201'),
  (1, 1, 20, 2, 2, 5933, 1, 1, 1, 500, 500, 0.65, 3.25, 3, 15, '202', '203'),
  (1, 1, 21, 1, 3, 5202, -1, 1, 1, -100, -100, 1.65, -1.65, 7.6, -7.6, '201', '201'),
  (1, 2, 22, 1, 3, 5102, 3, 1, 1, 100, 100, 1.65, 1.65, 7.6, 7.6, '201', '201');
)SQL";

// The five tax switches. Rodar turns them all on when a test names none of them, and other tests
// walk the list to switch all of them on or off before setting their own.
const char* const kTodos[] = {"pListarICMS", "pListarISS", "pListarIPI", "pListarSubTribut", "pListarPISCOFINS"};

// Every row of a table, every column exactly: its text, or its number to
// the last bit.
L Exato(TnClientDataSet* ds) {
    // The rows are taken under whatever index and filter the table has at the time, so comparing
    // two results compares the order of their rows as well. The cursor is left at the end.
    L out;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        std::string s;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            TField* f = ds->Fields(i);
            char b[40] = "-";
            // The hexadecimal form "%a" writes a double without rounding, so two sums that differ
            // only in their last bit give different texts. A decimal text of a few digits would
            // hide a change in the order of adding.
            if (f->DataType() == TFieldType::ftFloat && !f->IsNull()) std::snprintf(b, sizeof b, "%a", f->AsFloat());
            // Null becomes "-", which keeps it apart from a zero: a tax that was not read and a
            // tax that adds up to 0 must not compare equal.
            s += "|" + (f->IsNull() ? std::string("-") : f->DataType() == TFieldType::ftFloat ? b : f->AsString());
        }
        out.push_back(s);
    }
    return out;
}

// The totals and the totals by rate, run without the lines and with them.
std::pair<L, L> ComESemLinhas(TnDMPowerParam& dp, TParams p) {
    // Index 0 holds the run without the lines and index 1 the run with them, and the pair is
    // returned in that order. The parameters come by value because both runs change them.
    L out[2];
    for (int com = 0; com < 2; ++com) {
        p["pDetalharLancamentos"] = com ? "1" : "0";
        // The two switches are set against each other, since "0" in pSomenteTotais is enough to
        // ask for the lines even when pDetalharLancamentos is "0".
        p["pSomenteTotais"] = com ? "0" : "1";
        p["pTotalizaAliqPC"] = "1";
        for (const auto& [k, v] : p) dp.Params()->Param(k)->SetValue(v);
        dp.Executar();
        out[com] = Exato(dp.Tabela("nClientDataSetTotal"));
        const L a = Exato(dp.Tabela("nClientDataSetTotalAliq"));
        // The rows by rate are put after the totals, so one comparison of the two lists covers
        // both tables.
        out[com].insert(out[com].end(), a.begin(), a.end());
    }
    return {out[0], out[1]};
}

// The test framework makes a new object of this class for each test, so each starts with a newly
// filled database and a provider that has not run.
class ListarLctoFisProdutoTotal : public ::testing::Test {
protected:
    // Declared before the provider because members are built in this order: the schema and the
    // fixture are in place when the provider is made, and the provider is destroyed before the
    // database.
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnDMPowerParam> dp = Novo();

    static std::unique_ptr<TnDMPowerParam> Novo() {
        // The provider is made by its class name and held as its base class, so the tests work
        // through Params, Executar and Tabela, as a caller that knows just the name would.
        return Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisProdutoTotal");
    }

    // January 2025 of company 1, both movements, with the options given
    // (the taxes: all five unless one is given).
    void Rodar(TParams p) {
        // The defaults of a run. Code "0" stands for all establishments, and the lines and the
        // state of the tax substitution are asked for, so a test that wants them left out has to
        // say so.
        TParams base = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "0"}, {"pDataInicial", "01/01/2025"},
                        {"pDataFinal", "31/01/2025"}, {"pEntrada", "1"}, {"pSaida", "1"}, {"pDetalharLancamentos", "1"},
                        {"pListarSiglaEstado", "1"}};
        // What counts is whether a tax is named, not its value: a test that passes a single tax,
        // even as "0", gets none of the other four added.
        bool imposto = false;
        for (const char* t : kTodos) imposto |= p.count(t) > 0;
        if (!imposto)
            for (const char* t : kTodos) base[t] = "1";
        // A default is taken only where the test gave no value of its own, so what the test says
        // wins.
        for (auto& [k, v] : base)
            if (!p.count(k)) p[k] = v;
        // Parameters not in p are not touched here. A provider run first with all five taxes and
        // then with PIS/COFINS alone gets no new value for the other four, which is why cases that
        // narrow the taxes take a new provider.
        for (const auto& [k, v] : p) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
    }

    // Looked up by name at each use, because the tables are made anew by a run: a pointer taken
    // before Rodar must be fetched again after it.
    TnClientDataSet* T(const char* nome) { return dp->Tabela(nome); }

    static std::string Num(double v) {
        char b[32];
        // Rounds to cents and prints without trailing zeros, so 180.0 gives "180" and 16.45 stays
        // "16.45". Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0, which
        // would otherwise print as "-0".
        std::snprintf(b, sizeof b, "%.10g", std::round(v * 100) / 100 + 0.0);
        return b;
    }
    static std::string V(TnClientDataSet* ds, const std::string& campo) {
        TField* f = ds->FieldByName(campo);
        // Numbers and dates come out in the table's own text form, so the expected values carry a
        // decimal comma ("1,65") and the day first ("12/01/2025").
        return f->IsNull() ? "-" : f->AsString();
    }

    // "A/1/3: 5 200 ...": each row, its key columns then its values.
    static L Linhas(TnClientDataSet* ds, const L& chave, const L& valores, const std::string& indice = "") {
        // With no index given this clears the one in force, so the rows come in the table's own
        // order and the expected list checks that order too.
        ds->SetIndexFieldNames(indice);
        L out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string s;
            for (const auto& c : chave) s += (s.empty() ? "" : "/") + V(ds, c);
            s += ":";
            // A Null value is written "-" and not 0. Entry 10's product 3 has no PIS/COFINS line
            // and ends in "- - -", while entry 11 has one full of zeros and ends in "0 0 0".
            for (const auto& c : valores) s += " " + (ds->FieldByName(c)->IsNull() ? "-" : Num(ds->FieldByName(c)->AsFloat()));
            out.push_back(s);
        }
        return out;
    }

    // The lines summed by movement and the key column: "B/5102: 7 800".
    static L Somas(TnClientDataSet* ds, const std::string& chave, const L& valores) {
        // The map orders the groups by their key as text, whatever the order of the lines: "A/-"
        // comes before "A/0", and "A/12" before "A/18". The expected lists are written in that
        // order.
        std::map<std::string, std::vector<double>> somas;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            auto& s = somas[V(ds, "ORIGEM") + "/" + V(ds, chave)];
            // On the first line of a group this makes one zero per column; on later lines the size
            // is already right and the sums are kept.
            s.resize(valores.size());
            // A Null value adds 0, so exit 22, which has no product line, still counts its
            // quantity: grouped by ICMS rate it gives "B/-: 3 0 0 0 0 0".
            for (std::size_t i = 0; i < valores.size(); ++i) s[i] += ds->FieldByName(valores[i])->AsFloat();
        }
        L out;
        for (const auto& [k, s] : somas) {
            std::string l = k + ":";
            for (double v : s) l += " " + Num(v);
            out.push_back(l);
        }
        return out;
    }

    // The lines by movement, key and SEQ ("A10.1").
    L Chaves() {
        L out;
        TnClientDataSet* ds = T("nClientDataSet");
        // Entry and exit keys are separate series, so the movement leads the index. It stays on
        // the table after the call, and code that needs another order has to set its own.
        ds->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS;SEQ");
        for (ds->First(); !ds->Eof(); ds->Next()) out.push_back(V(ds, "ORIGEM") + V(ds, "CHAVELCTOFIS") + "." + V(ds, "SEQ"));
        return out;
    }
};

// The order of the names is the order of the numbers in the expected texts, so moving a column
// here changes the meaning of every list checked with it.
const L kValoresICMS = {"QUANTIDADE", "VALORTOTAL", "BASECALCULOICMS", "VALORICMS", "ISENTASICMS", "OUTRASICMS"};
// Read in the expected texts as revenue, base, PIS and COFINS: "0 1000 16.5 76" is entry 10's
// first line, with a base of 1000 at 1.65% and 7.6%.
const L kValoresPIS = {"RECEITAPISCOFINS", "BASECALCULOPISCOFINS", "VALORPIS", "VALORCOFINS"};

// One row per movement, establishment and product, in that order; the
// cancelled entry and the February one are in none; the returned product
// is totalled with its negative values.
TEST_F(ListarLctoFisProdutoTotal, TotalsByProductForEachChoiceOfTaxes) {
    struct Caso {
        TParams p;
        L esperado;
    };
    // The NCM follows the product in the key so that both groupings share one form: by product the
    // service reads "B/1/2/-" because it has no NCM, and by NCM the product's place is "-"
    // instead.
    const L chave = {"ORIGEM", "CODIGOESTAB", "CODIGOPRODUTO", "CODIGONCM"};
    // The last three columns belong to PIS/COFINS, so they are the ones that turn to "-" when that
    // tax is not listed.
    const L valores = {"QUANTIDADE", "VALORTOTAL", "BASECALCULOICMS", "VALORICMS", "ISENTASICMS", "VALORIPI",
                       "VALORISS",   "BASECALCULOSUBTRIBUT", "VALORSUBTRIBUT", "RECEITAPISCOFINS", "VALORPIS",
                       "VALORCOFINS"};
    // Exit 22 shows the two kinds of line apart. It has only a PIS/COFINS line, so it is absent
    // with ICMS alone. With PIS/COFINS it gives "3", eight Nulls for the values of the product
    // line, then 100, 1.65 and 7.6. Entry 10's product 3 is the opposite case: present with ICMS,
    // gone with PIS/COFINS alone.
    const Caso casos[] = {
        // ICMS: the product lines; no PIS/COFINS is read.
        {{{"pListarICMS", "1"}},
         {"A/1/1/7318.15.00: 10 1000 1000 180 0 100 0 0 0 - - -", "A/1/3/7318.16.00: 5 200 0 0 200 0 0 0 0 - - -",
          "A/2/1/7318.15.00: 2 300 300 36 0 0 0 450 18 - - -", "B/1/1/7318.15.00: 4 800 800 144 0 80 0 0 0 - - -",
          "B/1/2/-: 1 500 0 0 0 0 25 0 0 - - -", "B/1/3/7318.16.00: -1 -100 -100 -18 0 0 0 0 0 - - -"}},
        // ICMS and PIS/COFINS: also the PIS/COFINS line without a product
        // line (exit 22).
        {{{"pListarICMS", "1"}, {"pListarPISCOFINS", "1"}},
         {"A/1/1/7318.15.00: 10 1000 1000 180 0 100 0 0 0 0 16.5 76", "A/1/3/7318.16.00: 5 200 0 0 200 0 0 0 0 - - -",
          "A/2/1/7318.15.00: 2 300 300 36 0 0 0 450 18 0 0 0", "B/1/1/7318.15.00: 4 800 800 144 0 80 0 0 0 800 13.2 60.8",
          "B/1/2/-: 1 500 0 0 0 0 25 0 0 500 3.25 15", "B/1/3/7318.16.00: -1 -100 -100 -18 0 0 0 0 0 -100 -1.65 -7.6",
          "B/2/3/7318.16.00: 3 - - - - - - - - 100 1.65 7.6"}},
        // PIS/COFINS alone: only the lines with PIS/COFINS.
        {{{"pListarPISCOFINS", "1"}},
         {"A/1/1/7318.15.00: 10 1000 1000 180 0 100 0 0 0 0 16.5 76", "A/2/1/7318.15.00: 2 300 300 36 0 0 0 450 18 0 0 0",
          "B/1/1/7318.15.00: 4 800 800 144 0 80 0 0 0 800 13.2 60.8", "B/1/2/-: 1 500 0 0 0 0 25 0 0 500 3.25 15",
          "B/1/3/7318.16.00: -1 -100 -100 -18 0 0 0 0 0 -100 -1.65 -7.6",
          "B/2/3/7318.16.00: 3 - - - - - - - - 100 1.65 7.6"}},
        // By NCM: the products of one NCM together, their own columns Null.
        {{{"pListarICMS", "1"}, {"pAgruparPorCodigoNCM", "1"}},
         {"A/1/-/7318.15.00: 10 1000 1000 180 0 100 0 0 0 - - -", "A/1/-/7318.16.00: 5 200 0 0 200 0 0 0 0 - - -",
          "A/2/-/7318.15.00: 2 300 300 36 0 0 0 450 18 - - -", "B/1/-/-: 1 500 0 0 0 0 25 0 0 - - -",
          "B/1/-/7318.15.00: 4 800 800 144 0 80 0 0 0 - - -", "B/1/-/7318.16.00: -1 -100 -100 -18 0 0 0 0 0 - - -"}},
        // Exits only.
        {{{"pListarIPI", "1"}, {"pEntrada", "0"}},
         {"B/1/1/7318.15.00: 4 800 800 144 0 80 0 0 0 - - -", "B/1/2/-: 1 500 0 0 0 0 25 0 0 - - -",
          "B/1/3/7318.16.00: -1 -100 -100 -18 0 0 0 0 0 - - -"}},
    };
    for (const auto& c : casos) {
        // The label is the number of rows expected; 7 is the case of ICMS with PIS/COFINS and 3
        // the exits alone.
        SCOPED_TRACE(c.esperado.size());
        // A new provider for each case, since the tax switches of the case before would otherwise
        // stay on and bring in lines this case must not have.
        dp = Novo();
        Rodar(c.p);
        EXPECT_EQ(Linhas(T("nClientDataSetTotal"), chave, valores), c.esperado);
    }
    // The product's own columns.
    dp = Novo();
    Rodar({{"pListarPISCOFINS", "1"}});
    TnClientDataSet* t = T("nClientDataSetTotal");
    // FindKey matches its values against the columns of the index in their order, so the index has
    // to be set first.
    t->SetIndexFieldNames("ORIGEM;CODIGOESTAB;CODIGOPRODUTO");
    // Stops the test when the row is not found, because the next check would then read whichever
    // row the cursor is on.
    ASSERT_TRUE(t->FindKey({"A", 1, 1}));
    EXPECT_EQ(V(t, "REFERENPRODUTO") + "|" + V(t, "DESCRPRODUTO") + "|" + V(t, "DACONCODIGOESPEC"), "R-1|Parafuso|E1");
}

// The lines behind the totals: one per product line (and PIS/COFINS line
// without one), each product's adding up to its total.
TEST_F(ListarLctoFisProdutoTotal, TheLinesAddUpToTheTotals) {
    Rodar({});
    // The extra parentheses keep the macro from splitting the braced list at its commas. Entry 12
    // is cancelled and entry 13 lies in February, so neither shows among the seven lines.
    EXPECT_EQ(Chaves(), (L{"A10.1", "A10.2", "A11.1", "B20.1", "B20.2", "B21.1", "B22.1"}));
    TnClientDataSet* d = T("nClientDataSet");
    d->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS;SEQ");
    ASSERT_TRUE(d->FindKey({"A", 11, 1}));
    // Entry 11 is the line with most columns filled: series and subseries, the state MG of its tax
    // substitution, CST 10 and PIS situation 70. The reference is Null although product 1 has one,
    // because the descriptions were not asked for.
    EXPECT_EQ(V(d, "DATALCTOFIS") + "|" + V(d, "CODIGOPESSOA") + "|" + V(d, "NUMERONF") + "|" + V(d, "ESPECIENF") + "|" +
                  V(d, "SERIENF") + "|" + V(d, "SUBSERIENF") + "|" + V(d, "CODIGOCFOP") + "|" + V(d, "SIGLAESTADO") + "|" +
                  V(d, "CSTSTICMS") + "|" + V(d, "CDSITUATRIBUTPIS") + "|" + V(d, "REFERENPRODUTO"),
              "12/01/2025|1|101|NFE|2|A|1403|MG|10|70|-");
    ASSERT_TRUE(d->FindKey({"B", 22, 1}));
    // The line made from PIS/COFINS alone still gets its product's NCM, its VALORTOTAL is Null
    // rather than 0, and TABELASPED holds the debit type 201.
    EXPECT_EQ(V(d, "CODIGOPRODUTO") + "|" + V(d, "CODIGONCM") + "|" + V(d, "VALORTOTAL") + "|" + V(d, "TABELASPED"),
              "3|7318.16.00|-|201");

    // Keyed by movement, establishment and product, the same grouping as the totals table, so each
    // sum has one row to be compared with.
    std::map<std::string, std::vector<double>> somas;
    const L valores = {"QUANTIDADE", "VALORTOTAL", "BASECALCULOICMS", "VALORICMS", "ISENTASICMS", "OUTRASICMS",
                       "BASECALCULOISS", "VALORISS", "BASECALCULOIPI", "VALORIPI", "BASECALCULOSUBTRIBUT",
                       "VALORSUBTRIBUT", "BASECALCULOPISCOFINS", "RECEITAPISCOFINS", "VALORPIS", "VALORCOFINS"};
    for (d->First(); !d->Eof(); d->Next()) {
        auto& s = somas[V(d, "ORIGEM") + "/" + V(d, "CODIGOESTAB") + "/" + V(d, "CODIGOPRODUTO")];
        s.resize(valores.size());
        for (std::size_t i = 0; i < valores.size(); ++i) s[i] += d->FieldByName(valores[i])->AsFloat();
    }
    TnClientDataSet* t = T("nClientDataSetTotal");
    // The loop below starts from the totals and would not notice lines whose product has no total.
    // Equal counts together with the key check in the loop show that both sides hold the same
    // groups.
    EXPECT_EQ(static_cast<std::size_t>(t->RecordCount()), somas.size());
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string k = V(t, "ORIGEM") + "/" + V(t, "CODIGOESTAB") + "/" + V(t, "CODIGOPRODUTO");
        SCOPED_TRACE(k);
        // Has to come before the sums are read, because indexing the map with an unknown key would
        // add an empty group and then read beyond its end.
        ASSERT_TRUE(somas.count(k));
        for (std::size_t i = 0; i < valores.size(); ++i)
            EXPECT_NEAR(t->FieldByName(valores[i])->AsFloat(), somas[k][i], 0.005) << valores[i];
    }

    // Only the totals: the lines' table empty, in its columns.
    Rodar({{"pDetalharLancamentos", "0"}, {"pSomenteTotais", "1"}});
    EXPECT_TRUE(T("nClientDataSet")->IsEmpty());
    // An empty table must still have its columns, so that code which looks up a field finds it
    // after a run without lines.
    EXPECT_NE(T("nClientDataSet")->FindField("VALORCOFINS"), nullptr);
    // Seven totals as well as seven lines, because in the fixture no product comes twice in the
    // same movement and establishment.
    EXPECT_EQ(T("nClientDataSetTotal")->RecordCount(), 7);
    // pSomenteTotais "0" asks for the lines as well.
    Rodar({{"pDetalharLancamentos", "0"}, {"pSomenteTotais", "0"}});
    EXPECT_EQ(T("nClientDataSet")->RecordCount(), 7);
}

// Every closing table and grouping of the report keys the lines by one
// column and sums one group of values: each key column is on every line,
// with every tax listed.
TEST_F(ListarLctoFisProdutoTotal, TheKeyOfEachClosingTable) {
    const L iss = {"QUANTIDADE", "VALORTOTAL", "BASECALCULOISS", "VALORISS", "ISENTASISS", "OUTRASISS"};
    const L ipi = {"QUANTIDADE", "VALORTOTAL", "BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"};
    const L st = {"QUANTIDADE", "BASECALCULOSUBTRIBUT", "VALORSUBTRIBUT"};
    struct Caso {
        // Used only as the label of a failing case.
        int codigo;
        const char* chave;
        // Points to lists declared before the table of cases, which therefore outlive it.
        const L* valores;
        L esperado;
    };
    // Two cases worth tracing. By TABELASPED the service of exit 20 falls under 202, its COFINS
    // type, though its PIS type is 203. By CDSITUATRIBUTPIS the exits give 800 + 500 - 100 + 100 =
    // 1300 of revenue and 13.2 + 3.25 - 1.65 + 1.65 = 16.45 of PIS: the return is subtracted and
    // exit 22 is included.
    const Caso casos[] = {
        {1, "CDSITUATRIBUTPIS", &kValoresPIS, {"A/-: 0 0 0 0", "A/50: 0 1000 16.5 76", "A/70: 0 0 0 0", "B/1: 1300 1300 16.45 75.8"}},
        {2, "CODIGOCFOP", &kValoresPIS,
         {"A/1102: 0 1000 16.5 76", "A/1403: 0 0 0 0", "B/5102: 900 900 14.85 68.4", "B/5202: -100 -100 -1.65 -7.6",
          "B/5933: 500 500 3.25 15"}},
        {3, "TABELASPED", &kValoresPIS, {"A/-: 0 0 0 0", "A/101: 0 1000 16.5 76", "B/201: 800 800 13.2 60.8", "B/202: 500 500 3.25 15"}},
        {4, "ALIQPIS", &kValoresPIS,
         {"A/-: 0 0 0 0", "A/0: 0 0 0 0", "A/1,65: 0 1000 16.5 76", "B/0,65: 500 500 3.25 15", "B/1,65: 800 800 13.2 60.8"}},
        {5, "CODIGOSITUACAOTRIBUT", &kValoresICMS,
         {"A/0: 10 1000 1000 180 0 0", "A/10: 2 300 300 36 0 0", "A/40: 5 200 0 0 200 0", "B/-: 3 0 0 0 0 0",
          "B/0: 3 700 700 126 0 0", "B/41: 1 500 0 0 0 0"}},
        {6, "CODIGOCFOP", &kValoresICMS,
         {"A/1102: 15 1200 1000 180 200 0", "A/1403: 2 300 300 36 0 0", "B/5102: 7 800 800 144 0 0",
          "B/5202: -1 -100 -100 -18 0 0", "B/5933: 1 500 0 0 0 0"}},
        {7, "ALIQICMS", &kValoresICMS,
         {"A/12: 2 300 300 36 0 0", "A/18: 15 1200 1000 180 200 0", "B/-: 3 0 0 0 0 0", "B/0: 1 500 0 0 0 0",
          "B/18: 3 700 700 126 0 0"}},
        {8, "CODIGOCFOP", &iss,
         {"A/1102: 15 1200 0 0 0 0", "A/1403: 2 300 0 0 0 0", "B/5102: 7 800 0 0 0 0", "B/5202: -1 -100 0 0 0 0",
          "B/5933: 1 500 500 25 0 0"}},
        {9, "CSTISS", &iss, {"A/-: 17 1500 0 0 0 0", "B/-: 6 700 0 0 0 0", "B/1: 1 500 500 25 0 0"}},
        {10, "CODIGOCFOP", &st, {"A/1102: 15 0 0", "A/1403: 2 450 18", "B/5102: 7 0 0", "B/5202: -1 0 0", "B/5933: 1 0 0"}},
        {11, "CSTSTICMS", &st, {"A/-: 15 0 0", "A/10: 2 450 18", "B/-: 7 0 0"}},
        {12, "CSTIPI", &ipi, {"A/-: 7 500 0 0 0 0", "A/0: 10 1000 1000 100 0 0", "B/-: 3 400 0 0 0 0", "B/50: 4 800 800 80 0 0"}},
        {13, "CODIGOCFOP", &ipi,
         {"A/1102: 15 1200 1000 100 0 0", "A/1403: 2 300 0 0 0 0", "B/5102: 7 800 800 80 0 0", "B/5202: -1 -100 0 0 0 0",
          "B/5933: 1 500 0 0 0 0"}},
        {16, "SIGLAESTADO", &st, {"A/-: 15 0 0", "A/MG: 2 450 18", "B/-: 7 0 0"}},
        {17, "CODLST", &iss, {"A/-: 17 1500 0 0 0 0", "B/-: 6 700 0 0 0 0", "B/1401: 1 500 500 25 0 0"}},
        {18, "CODIGONCM", &kValoresICMS,
         {"A/7318.15.00: 12 1300 1300 216 0 0", "A/7318.16.00: 5 200 0 0 200 0", "B/-: 1 500 0 0 0 0",
          "B/7318.15.00: 4 800 800 144 0 0", "B/7318.16.00: 2 -100 -100 -18 0 0"}},
    };
    // One run serves all the cases, since they only read the lines and group them in different
    // ways.
    Rodar({{"pListarDescrProduto", "1"}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(Somas(T("nClientDataSet"), c.chave, *c.valores), c.esperado);
    }
    // The COFINS rate beside the PIS rate (the second column of code 4).
    EXPECT_EQ(Somas(T("nClientDataSet"), "ALIQCOFINS", kValoresPIS),
              (L{"A/-: 0 0 0 0", "A/0: 0 0 0 0", "A/7,6: 0 1000 16.5 76", "B/3: 500 500 3.25 15", "B/7,6: 800 800 13.2 60.8"}));
}

// The PIS/COFINS totals by rate: the lines with PIS/COFINS of each
// movement, by the PIS rate (15) and by the COFINS rate (16).
TEST_F(ListarLctoFisProdutoTotal, TotalsByRateOfPisAndCofins) {
    // The lines are switched off, so the totals by rate are shown not to depend on them being
    // asked for.
    Rodar({{"pListarPISCOFINS", "1"}, {"pTotalizaAliqPC", "1"}, {"pDetalharLancamentos", "0"}});
    // A line counts once under its PIS rate and once under its COFINS rate, so the exits add up to
    // 1300 for tax 15 (500 + 800) and again for tax 16. Entry 11 gives the rows at rate 0. Entry
    // 12 is cancelled; with it the base of the entries at 1,65 would be 1999 instead of 1000.
    const L esperado = {"0/A/15/0: 0 0",       "0/A/15/1,65: 0 1000", "0/A/16/0: 0 0",       "0/A/16/7,6: 0 1000",
                        "0/B/15/0,65: 500 500", "0/B/15/1,65: 800 800", "0/B/16/3: 500 500", "0/B/16/7,6: 800 800"};
    EXPECT_EQ(Linhas(T("nClientDataSetTotalAliq"), {"CODIGOESTABSCP", "ORIGEM", "IMPOSTO", "ALIQUOTA"},
                     {"RECEITA", "BASECALCULO"}, "CODIGOESTABSCP;ORIGEM;IMPOSTO;ALIQUOTA"),
              esperado);
    // The same lines as the totals: with ICMS too, and a filter.
    Rodar({{"pListarICMS", "1"}, {"pListarPISCOFINS", "1"}, {"pTotalizaAliqPC", "1"}, {"pCodigoEstab", "2"}});
    // In establishment 2 there remain entry 11, with its zero rates, and exit 22, whose line has
    // no product line but still counts with its 100.
    EXPECT_EQ(Linhas(T("nClientDataSetTotalAliq"), {"ORIGEM", "IMPOSTO", "ALIQUOTA"}, {"RECEITA", "BASECALCULO"}),
              (L{"A/15/0: 0 0", "A/16/0: 0 0", "B/15/1,65: 100 100", "B/16/7,6: 100 100"}));
    // The switch is given as "0" because the runs before it on this provider set it to "1";
    // leaving it out would not turn it off.
    Rodar({{"pListarPISCOFINS", "1"}, {"pTotalizaAliqPC", "0"}});
    EXPECT_TRUE(T("nClientDataSetTotalAliq")->IsEmpty());
}

// With the lines the totals are summed from them: the same rows, to the
// last bit, as the database's sums without them, whatever the taxes, the
// grouping and the filters.
TEST_F(ListarLctoFisProdutoTotal, TotalsWithTheLinesAreTheTotalsWithout) {
    // The empty case stands for all five taxes. The others name the taxes they want, and the loop
    // below switches the rest off.
    const TParams casos[] = {
        {},
        {{"pListarICMS", "1"}},
        {{"pListarPISCOFINS", "1"}},
        {{"pListarICMS", "1"}, {"pListarPISCOFINS", "1"}, {"pListarDescrProduto", "1"}},
        {{"pListarIPI", "1"}, {"pAgruparPorCodigoNCM", "1"}},
        {{"pListarPISCOFINS", "1"}, {"pClassifFiscal", "7318.16.00"}},
        {{"pListarICMS", "1"}, {"pCodigoCST", "1"}},
        {{"pListarICMS", "1"}, {"pCodigoCSTICMS", "0"}, {"pListarSomenteDACON", "1"}},
    };
    TParams base = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "0"}, {"pDataInicial", "01/01/2025"},
                    {"pDataFinal", "31/01/2025"}, {"pEntrada", "1"}, {"pSaida", "1"}};
    for (const char* t : kTodos) base[t] = "1";
    for (const auto& c : casos) {
        TParams p = base;
        // Sets the five taxes to "0" first and lets the case put its own back on, so a tax the
        // case doesn't name is off by value and not by default.
        if (!c.empty())
            for (const char* t : kTodos) p[t] = "0";
        for (const auto& [k, v] : c) p[k] = v;
        SCOPED_TRACE(c.size());
        dp = Novo();
        const auto [sem, com] = ComESemLinhas(*dp, p);
        // Two empty results would also be equal, so this makes sure that there is something to
        // compare.
        EXPECT_FALSE(sem.empty());
        // Compares the rows, their order and the exact bits of the numbers. Adding the same values
        // in another order may change the last bit, so the way the lines are read and summed is
        // held to the database's result.
        EXPECT_EQ(com, sem);
    }
}

TEST_F(ListarLctoFisProdutoTotal, FiltersAreBoundAndChecked) {
    struct Caso {
        TParams p;
        L esperado;
    };
    // A filter on a column that is Null leaves the line out. The credit type 101 therefore drops
    // A10.2, which has no PIS/COFINS line, but leaves the exits alone. The debit type 203 leaves
    // the entries alone and keeps B20.2, whose PIS type is 203 and COFINS type 202. The ICMS rates
    // "12,0;0" take A11.1 at 12 and B20.2 at 0, but not B22.1, whose rate is Null rather than 0.
    // The state "rs" in small letters matches RS.
    const Caso casos[] = {
        {{{"pCodigoEstab", "2"}}, {"A11.1", "B22.1"}},
        {{{"pCodigoProduto", "2..3"}}, {"A10.2", "B20.2", "B21.1", "B22.1"}},
        {{{"pCFOP", "5102;1403"}}, {"A11.1", "B20.1", "B22.1"}},
        {{{"pClassifFiscal", "7318.16.00"}}, {"A10.2", "B21.1", "B22.1"}},
        {{{"pReferenciaProduto", "S-2"}}, {"B20.2"}},
        {{{"pListarSomenteDACON", "1"}}, {"A10.1", "A11.1", "B20.1"}},
        {{{"pEspecie", "NFCE"}}, {"B22.1"}},
        {{{"pSerie", "1"}}, {"A10.1", "A10.2", "B20.1", "B20.2", "B21.1"}},
        {{{"pSiglaEstado", "rs"}}, {"B20.1", "B20.2", "B21.1"}},
        {{{"pLancamentoIni", "11"}, {"pLancamentoFim", "21"}}, {"A11.1", "B20.1", "B20.2", "B21.1"}},
        // Both CSTs of the PIS/COFINS line; the types by the COFINS or the
        // PIS, credits in the entries and debits in the exits.
        {{{"pCodigoCST", "50;70"}}, {"A10.1", "A11.1"}},
        {{{"pTipoCredito", "101"}}, {"A10.1", "B20.1", "B20.2", "B21.1", "B22.1"}},
        {{{"pTipoDebito", "203"}}, {"A10.1", "A10.2", "A11.1", "B20.2"}},
        // The product line's own columns: never a line without one.
        {{{"pCodigoCSTICMS", "40"}}, {"A10.2"}},
        {{{"pAliquotaICMS", "12,0;0"}}, {"A11.1", "B20.2"}},
        {{{"pCodigoCSTISS", "1"}}, {"B20.2"}},
        {{{"pCodigoServico", "1401"}}, {"B20.2"}},
        {{{"pCodigoSubTribut", "10"}}, {"A11.1"}},
        {{{"pCodigoCSTIpi", "50"}}, {"B20.1"}},
    };
    for (const auto& c : casos) {
        // The label is the first parameter name in alphabetical order, so the case with two limits
        // shows as pLancamentoFim.
        SCOPED_TRACE(c.p.begin()->first);
        // A filter set by one case would still be in force in the next, so each takes a new
        // provider.
        dp = Novo();
        Rodar(c.p);
        EXPECT_EQ(Chaves(), c.esperado);
    }
    // Each value does not fit its parameter: a code, a list of codes, a rate, a state, a posting
    // key, and a company that must be given. The run has to refuse it instead of ignoring it and
    // returning unfiltered rows.
    const std::pair<const char*, const char*> ruins[] = {
        {"pCodigoEstab", "1; drop table ESTAB"}, {"pCFOP", "5102a"}, {"pAliquotaICMS", "12%"},
        {"pSiglaEstado", "SP' or '1'='1"},       {"pLancamentoIni", "x"}, {"pCodigoEmpresa", ""}};
    for (const auto& [nome, valor] : ruins) {
        SCOPED_TRACE(nome);
        dp = Novo();
        try {
            Rodar({{nome, valor}});
            // Reached when the run accepts the value; without it a case that raises no error would
            // pass unnoticed.
            ADD_FAILURE() << "sem erro";
        } catch (const rtl::Exception& e) {
            // The message has to name the parameter, so that a user with many filters set can tell
            // which one to correct.
            EXPECT_NE(e.Message().find(nome), std::string::npos) << e.Message();
        }
    }
    // A text is bound, never part of the statement.
    dp = Novo();
    // Free texts have no form to be checked against, so this value raises no error. It is compared
    // whole, quotes included, with the document's kind and matches none, hence no lines.
    Rodar({{"pEspecie", "NFE' or '1'='1"}});
    EXPECT_TRUE(Chaves().empty());
}

// The tables are there before the first run, and what a report leaves on
// them (index, filter, deleted rows, a table freed) is gone after the next
// run. The descriptions and the ST state come only when asked.
TEST_F(ListarLctoFisProdutoTotal, EachRunGivesFreshTables) {
    for (const char* t : {"nClientDataSetTotal", "nClientDataSet", "nClientDataSetTotalAliq"}) {
        ASSERT_NE(T(t), nullptr);
        EXPECT_TRUE(T(t)->IsEmpty());
    }
    Rodar({});
    TnClientDataSet* t = T("nClientDataSetTotal");
    // From here on the table is left as a report might leave it: sorted by another column,
    // filtered to the entries, and with one row gone.
    t->SetIndexFieldNames("DESCRPRODUTO");
    t->SetFilter("ORIGEM = 'A'");
    t->SetFiltered(true);
    // With the filter on, the first row is an entry, and that is the one deleted. The count of 7
    // after the next run shows that it came back.
    t->First();
    t->Delete();
    // A caller may free a result table. The next run has to supply a live one under the same name
    // and must not touch the old object.
    delete T("nClientDataSet");
    // The state is refused by value because Rodar asks for it by default.
    Rodar({{"pListarSiglaEstado", "0"}});
    // The tables are looked up again by name; the pointer taken before this run is no longer used.
    EXPECT_EQ(T("nClientDataSetTotal")->RecordCount(), 7);
    EXPECT_EQ(T("nClientDataSetTotal")->IndexFieldNames(), "");
    EXPECT_FALSE(T("nClientDataSetTotal")->Filtered());
    TnClientDataSet* d = T("nClientDataSet");
    EXPECT_EQ(d->RecordCount(), 7);
    L vazios;
    for (d->First(); !d->Eof(); d->Next())
        vazios.push_back(V(d, "REFERENPRODUTO") + V(d, "DESCRPRODUTO") + V(d, "SIGLAESTADO"));
    // Seven lines, each with the reference, the description and the state all Null. Entry 11 has
    // the state MG in the database, so its "-" shows that the switch is obeyed.
    EXPECT_EQ(vazios, L(7, "---"));
}

// More lines than a walk's lot holds: product 4 in both establishments,
// on equal dates, two lines of one product in a document, both movements,
// among lines of products 1 and 3 read between them.
class LinhasEmLotes : public ListarLctoFisProdutoTotal {
protected:
    void SetUp() override {
        // A lot of 3 is smaller than a single product's lines, so a walk has to cross from one lot
        // to the next. The setting is static and applies to all providers until it is changed.
        TnFisDPListarLctoFisProdutoTotal::DefinirLote(3);
        banco.Sql("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM) VALUES "
                  "(1, 4, 'R-4', 'Motor', '8501.10.00')");
        // Twelve documents per movement with three lines each give 12 x 2 x 3 = 72 lines. Entries
        // get the keys 30 to 41 and exits 60 to 71.
        for (int k = 0; k < 12; ++k)
            for (const std::string es : {"ENT", "SAI"}) {
                // Even k goes to establishment 1 and odd k to establishment 2, while the date
                // below repeats every three documents. So k = 0 and k = 6 share establishment and
                // date, and only the posting key puts them in order.
                const int chave = (es == "ENT" ? 30 : 60) + k, estab = 1 + k % 2;
                const std::string data = "2025-01-2" + std::to_string(k % 3);
                // A name used twice in the statement takes a single value: ":c" fills both the
                // posting key and the document number, and the list holds three values in the
                // order in which the names first appear.
                banco.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                              ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, CANCELADA) "
                              "VALUES (1, :e, :c, 1, :d, :c, 'NFE', '1', 0)",
                          {estab, chave, data});
                // An even document has product 4 twice and then product 3; an odd one has 4, 1 and
                // 3. Product 4 thus has 6 x 2 = 12 lines in establishment 1 and 6 in establishment
                // 2 for each movement, more than one lot in both.
                const int produtos[] = {4, k % 2 ? 1 : 4, 3};
                for (int seq = 1; seq <= 3; ++seq) {
                    const double v = 10.1 + k * 0.07 + seq * 0.01;
                    banco.Sql("INSERT INTO LCTOFIS" + es + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                                  ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL, ALIQICMS, "
                                  "CODIGOSITUACAOTRIBUT, BASECALCULOICMS, VALORICMS) VALUES "
                                  "(1, :e, :c, :s, :d, :p, :f, 1.1, :v, 18, 0, :v, :i)",
                              {estab, chave, seq, data, produtos[seq - 1], es == "ENT" ? 1102 : 5102, v, v * 0.18});
                    // Documents 0, 3, 6 and 9 get no PIS/COFINS, so totals mix lines that have it
                    // with lines that do not.
                    if (k % 3 == 0) continue;
                    const bool basica = seq % 2;
                    banco.Sql("INSERT INTO LCTOFIS" + es + "PISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                                  ", SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, "
                                  "RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, VALORPIS, ALIQCOFINS, VALORCOFINS) "
                                  "VALUES (1, :e, :c, :s, :p, :f, 1.1, 1, 1, :v, :v, :ap, :vp, :ac, :vc)",
                              {estab, chave, seq, produtos[seq - 1], es == "ENT" ? 1102 : 5102, v,
                               basica ? 1.65 : 0.65, v * (basica ? 0.0165 : 0.0065), basica ? 7.6 : 3.0,
                               v * (basica ? 0.076 : 0.03)});
                }
            }
    }
    // Puts the dataset's own lot size back; being static, the small lot would otherwise carry over
    // to the tests that run later.
    void TearDown() override { TnFisDPListarLctoFisProdutoTotal::DefinirLote(0); }

    // The lines by movement, key and SEQ ("A30.2") as the database orders
    // them by the report's index, the lines of a key by SEQ.
    L PorProdutoNoBanco() {
        // Builds one query of four parts: for each movement the product lines, then the PIS/COFINS
        // lines for which no product line has the same posting key and SEQ. These are the lines
        // the provider gives when all taxes are listed.
        std::string sql;
        for (const std::string es : {"ENT", "SAI"}) {
            const std::string o = es == "ENT" ? "'A'" : "'B'", j = " L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and "
                                                                  "L.CHAVELCTOFIS" + es + " = X.CHAVELCTOFIS" + es;
            // A document whose CANCELADA is Null counts as not cancelled; comparing the bare
            // column with 1 would leave it out.
            const std::string onde = " where L.CODIGOEMPRESA = 1 and L.DATALCTOFIS between '2025-01-01' and "
                                     "'2025-01-31' and coalesce(L.CANCELADA, 0) <> 1";
            sql += (sql.empty() ? "" : " union all ") + std::string("select ") + o +
                   " as O, X.CODIGOPRODUTO as P, L.CODIGOESTAB as E, L.DATALCTOFIS as D, X.CHAVELCTOFIS" + es +
                   " as C, X.SEQ as S from LCTOFIS" + es + "PRODUTO X join LCTOFIS" + es + j + onde +
                   " union all select " + o + ", X.CODIGOPRODUTO, L.CODIGOESTAB, L.DATALCTOFIS, X.CHAVELCTOFIS" + es +
                   ", X.SEQ from LCTOFIS" + es + "PISCOFINS X join LCTOFIS" + es + j + onde +
                   " and not exists (select 1 from LCTOFIS" + es + "PRODUTO LP where LP.CODIGOEMPRESA = X.CODIGOEMPRESA "
                   "and LP.CHAVELCTOFIS" + es + " = X.CHAVELCTOFIS" + es + " and LP.SEQ = X.SEQ)";
        }
        std::vector<TFieldDef> defs;
        std::vector<std::vector<rtl::Variant>> linhas;
        // The columns are ordered by position because the parts are joined by a union. The first
        // five are the report's index and the sixth, SEQ, settles the order of lines within one
        // posting.
        ConexaoPadrao().ConsultarLinhas(sql + " order by 1, 2, 3, 4, 5, 6", {}, defs, linhas);
        L out;
        // Columns 0, 4 and 5 are movement, posting key and SEQ, which gives the same text as Walk.
        for (const auto& l : linhas) out.push_back(l[0].AsString() + l[4].AsString() + "." + l[5].AsString());
        return out;
    }
    // Unlike Chaves it leaves index and filter as the caller set them, since they are what the lot
    // tests are checking.
    static L Walk(TnClientDataSet* ds) {
        L out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out.push_back(V(ds, "ORIGEM") + V(ds, "CHAVELCTOFIS") + "." + V(ds, "SEQ"));
        return out;
    }
};

// Walked in lots, the lines come in the order the whole table gave them:
// by the report's index, a key's lines as read; each product's lines read
// alone by the filter on its key are those lines, and the totals summed
// while reading are the database's to the last bit.
TEST_F(LinhasEmLotes, TheLinesWalkedInLotsAreTheWholeTablesAndAddUpToTheTotals) {
    Rodar({});
    TnClientDataSet* d = T("nClientDataSet");
    // SEQ is not part of this index, so the lines of one posting and product tie and have to come
    // out in the order in which they were read.
    d->SetIndexFieldNames("ORIGEM;CODIGOPRODUTO;CODIGOESTAB;DATALCTOFIS;CHAVELCTOFIS");
    const L esperado = PorProdutoNoBanco();
    // The 7 lines of the common fixture and the 72 added here. It stops the test if the query
    // itself does not find them all.
    ASSERT_EQ(esperado.size(), 7u + 72u);
    EXPECT_EQ(Walk(d), esperado);
    // Product by product, as the analytic listing reads them.
    L porProduto;
    TnClientDataSet* t = T("nClientDataSetTotal");
    // The totals come by establishment before product, while the lines are walked by product
    // first. With the same leading columns here, the separate walks put end to end must give the
    // whole list.
    t->SetIndexFieldNames("ORIGEM;CODIGOPRODUTO;CODIGOESTAB");
    int produtos4 = 0;
    for (t->First(); !t->Eof(); t->Next()) {
        // The lines keep their index while the filter changes from one total to the next, so each
        // walk yields one stretch of the full order.
        d->SetFilter("ORIGEM = '" + V(t, "ORIGEM") + "' and CODIGOPRODUTO = " + V(t, "CODIGOPRODUTO") +
                     " and CODIGOESTAB = " + V(t, "CODIGOESTAB"));
        d->SetFiltered(true);
        const L l = Walk(d);
        porProduto.insert(porProduto.end(), l.begin(), l.end());
        produtos4 += V(t, "CODIGOPRODUTO") == "4";
        if (V(t, "CODIGOPRODUTO") == "4") {
            // More rows than a lot, so the filtered reading also has to cross from one lot to
            // another instead of fitting in one.
            EXPECT_GT(l.size(), 3u);
        }
    }
    // Two movements in two establishments. Without this count the check on the sizes could be
    // skipped unnoticed if product 4 had no totals.
    EXPECT_EQ(produtos4, 4);
    EXPECT_EQ(porProduto, esperado);
    // Otherwise the search below would see only the lines of the last total.
    d->SetFiltered(false);
    // The filled product columns.
    d->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS;SEQ");
    ASSERT_TRUE(d->FindKey({"B", 61, 1}));
    EXPECT_EQ(V(d, "CODIGOPRODUTO") + "|" + V(d, "CODIGONCM") + "|" + V(d, "REFERENPRODUTO"), "4|8501.10.00|-");

    // With the descriptions (the grouped listings) under an index of their
    // own: the order a table of every line in the order read gives.
    Rodar({{"pListarDescrProduto", "1"}});
    d = T("nClientDataSet");
    // Holds all the lines in memory, as a plain table to compare the lot-wise one with.
    TnClientDataSet inteira;
    {
        std::vector<TFieldDef> defs;
        for (int i = 0; i < d->FieldCount(); ++i) defs.push_back(d->Fields(i)->Def());
        std::vector<std::vector<rtl::Variant>> linhas;
        // The table comes fresh from the run, with no index, so the rows are copied in the order
        // they were read. That order decides how equal keys fall when the copy is sorted.
        for (d->First(); !d->Eof(); d->Next()) {
            linhas.emplace_back();
            for (int i = 0; i < d->FieldCount(); ++i) linhas.back().push_back(d->Fields(i)->Value());
        }
        inteira.Carregar(defs, std::move(linhas));
    }
    EXPECT_EQ(inteira.RecordCount(), 79);
    // Many lines share the same CFOP and reference, or the same NCM and description, so most of
    // the order rests on how ties are kept.
    for (const char* indice : {"ORIGEM;CODIGOESTAB;CODIGOCFOP;REFERENPRODUTO", "ORIGEM;CODIGOESTAB;CODIGONCM;DESCRPRODUTO"}) {
        SCOPED_TRACE(indice);
        d->SetIndexFieldNames(indice);
        inteira.SetIndexFieldNames(indice);
        // All columns are compared, so a row that was sorted to the right place but filled from
        // another line would also show.
        EXPECT_EQ(Exato(d), Exato(&inteira));
    }
    // Locate names its own columns, so it works while the table is still indexed by description.
    ASSERT_TRUE(d->Locate("CHAVELCTOFIS;SEQ", {61, 1}));
    EXPECT_EQ(V(d, "REFERENPRODUTO") + "|" + V(d, "DESCRPRODUTO"), "R-4|Motor");

    // The totals and the totals by rate summed from the lines read in lots.
    TParams base = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "0"}, {"pDataInicial", "01/01/2025"},
                    {"pDataFinal", "31/01/2025"}, {"pEntrada", "1"}, {"pSaida", "1"}};
    // Three ways of choosing the lines: product lines with PIS/COFINS added, only those with
    // PIS/COFINS, and product lines grouped by NCM.
    for (const TParams& c : {TParams{{"pListarICMS", "1"}, {"pListarPISCOFINS", "1"}},
                             TParams{{"pListarPISCOFINS", "1"}},
                             TParams{{"pListarICMS", "1"}, {"pAgruparPorCodigoNCM", "1"}}}) {
        TParams p = base;
        for (const auto& [k, v] : c) p[k] = v;
        SCOPED_TRACE(c.size());
        // A new provider, because the cases do not name all the taxes and would otherwise keep
        // those of the case before.
        dp = Novo();
        const auto [sem, com] = ComESemLinhas(*dp, p);
        EXPECT_GT(sem.size(), 8u);
        EXPECT_EQ(com, sem);
    }
}

}  // namespace

namespace {

// The demo year of company 1, every establishment: the totals are the
// lines' sums, and the lines are the product lines the posting tables hold
// (cancelled documents aside).
TEST(ListarLctoFisProdutoTotalDemo, TheDemoYearAddsUp) {
    // The test works on a copy of the demo database in a temporary file, which it removes at the
    // end.
    auto arquivo = nrwteste::CaminhoTemporario("demo-produtos.db");
    ASSERT_EQ(nrwteste::CopiarBancoDemo(arquivo), "");
    {
        // The inner block ends the life of the provider and the connection before the file is
        // removed; some systems refuse to delete a file that is still open.
        TnDMConexao dm(std::make_unique<TnConexaoSQLite>(arquivo));
        nDMConexao = &dm;
        auto dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisProdutoTotal");
        const TParams p = {{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "0"}, {"pDataInicial", "01/01/2025"},
                           {"pDataFinal", "31/12/2025"}, {"pEntrada", "1"}, {"pSaida", "1"}, {"pListarICMS", "1"},
                           {"pListarPISCOFINS", "1"}, {"pDetalharLancamentos", "1"}, {"pTotalizaAliqPC", "1"}};
        for (const auto& [k, v] : p) dp->Params()->Param(k)->SetValue(v);
        dp->Executar();
        TnClientDataSet esperado;
        // An independent count: the product lines of both movements read straight from the posting
        // tables, without the provider, with the same company, period and rule for cancelled
        // documents.
        dm.Conexao().Consultar(
            "select count(*) as N, sum(V) as V, sum(I) as I from (select LP.VALORTOTAL as V, LP.VALORICMS as I from "
            "LCTOFISENTPRODUTO LP join LCTOFISENT L on L.CODIGOEMPRESA = LP.CODIGOEMPRESA and L.CHAVELCTOFISENT = "
            "LP.CHAVELCTOFISENT where L.CODIGOEMPRESA = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31' and "
            "coalesce(L.CANCELADA, 0) <> 1 union all select LP.VALORTOTAL, LP.VALORICMS from LCTOFISSAIPRODUTO LP join "
            "LCTOFISSAI L on L.CODIGOEMPRESA = LP.CODIGOEMPRESA and L.CHAVELCTOFISSAI = LP.CHAVELCTOFISSAI where "
            "L.CODIGOEMPRESA = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31' and "
            "coalesce(L.CANCELADA, 0) <> 1)",
            {}, esperado);
        TnClientDataSet* d = dp->Tabela("nClientDataSet");
        TnClientDataSet* t = dp->Tabela("nClientDataSetTotal");
        double v = 0, icms = 0, pis = 0, base = 0;
        int comProduto = 0;
        for (d->First(); !d->Eof(); d->Next()) {
            // Lines made from PIS/COFINS alone have a Null VALORTOTAL and are not counted, because
            // the query above reads just the product lines.
            comProduto += !d->FieldByName("VALORTOTAL")->IsNull();
            v += d->FieldByName("VALORTOTAL")->AsFloat();
            icms += d->FieldByName("VALORICMS")->AsFloat();
            pis += d->FieldByName("VALORPIS")->AsFloat();
        }
        // Keeps the sums below from agreeing merely because the demo year gave no lines.
        ASSERT_GT(comProduto, 100);
        EXPECT_EQ(comProduto, esperado.FieldByName("N")->AsInteger());
        EXPECT_NEAR(v, esperado.FieldByName("V")->AsFloat(), 0.01);
        EXPECT_NEAR(icms, esperado.FieldByName("I")->AsFloat(), 0.01);
        double tv = 0, ti = 0, tp = 0;
        for (t->First(); !t->Eof(); t->Next()) {
            tv += t->FieldByName("VALORTOTAL")->AsFloat();
            ti += t->FieldByName("VALORICMS")->AsFloat();
            tp += t->FieldByName("VALORPIS")->AsFloat();
            if (t->FieldByName("ORIGEM")->AsString() == "B") base += t->FieldByName("BASECALCULOPISCOFINS")->AsFloat();
        }
        // The allowance grows with the number of totals, one cent for each row, since small
        // differences per row can add up over a year.
        EXPECT_NEAR(tv, v, 0.01 * t->RecordCount());
        EXPECT_NEAR(ti, icms, 0.01 * t->RecordCount());
        EXPECT_NEAR(tp, pis, 0.01 * t->RecordCount());
        // The exits' base by PIS rate is the exits' base.
        TnClientDataSet* a = dp->Tabela("nClientDataSetTotalAliq");
        double porAliq = 0;
        // Takes the PIS rows alone. The same base also stands under the COFINS rate (tax 16), so
        // adding both would give twice the exits' base.
        for (a->First(); !a->Eof(); a->Next())
            if (a->FieldByName("ORIGEM")->AsString() == "B" && a->FieldByName("IMPOSTO")->AsInteger() == 15)
                porAliq += a->FieldByName("BASECALCULO")->AsFloat();
        EXPECT_NEAR(porAliq, base, 0.01 * a->RecordCount() + 0.01 * t->RecordCount());
        // The year's sums from the lines are the database's, to the last bit.
        for (const char* imposto : {"pListarICMS", "pListarPISCOFINS"}) {
            TParams q = p;
            // The parameters copied from the first run have both taxes on, so both are switched
            // off before one is chosen.
            q["pListarICMS"] = "0";
            q["pListarPISCOFINS"] = "0";
            q[imposto] = "1";
            for (const char* ncm : {"0", "1"}) {
                q["pAgruparPorCodigoNCM"] = ncm;
                SCOPED_TRACE(std::string(imposto) + ncm);
                // The same provider can be used again here because q gives a value to each switch
                // that changes between the runs.
                const auto [sem, com] = ComESemLinhas(*dp, q);
                EXPECT_GT(sem.size(), 10u);
                EXPECT_EQ(com, sem);
            }
        }
        // The global points to a local connection, so it is cleared before the block ends and that
        // object is destroyed.
        nDMConexao = nullptr;
    }
    std::filesystem::remove(arquivo);
}

}  // namespace
