// PIS/COFINS by product on a small company of two branches whose figures are
// known by hand:
//   entries of the head office (1): document 101 of January with product A
//   (1000, PIS 16,50, COFINS 76,00) and B (500, 8,25, 38,00), document 102 of
//   February with A (400, 6,60, 30,40) and a line of A with nothing at all,
//   and document 103 of March, use and consumption (its CFOP keeps it out of
//   the analytic listing), with B (200, CST 21, no type);
//   exits: 201 of the head office with A (600), 202 of the branch (2) with B
//   (300), both CST 01 at 1,65 % and 7,6 %, and 203 of the branch with C, a
//   product taxed per unit (100 units at 0,1 and 0,5: PIS 10, COFINS 50).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "testing/ListagemTeste.h"

using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

struct TLinhaTeste {
    int seq, produto, cfop, cst;
    double qtd, total, receita, base, aliqPIS, aliqCOFINS, pis, cofins;
    const char* tipo;
};

class PisCofinsPorProduto : public ::testing::Test {
protected:
    THostTeste host{"frPisCofinsByProduct"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = 'MATRIZ' WHERE CODIGOESTAB = 1;"
              "UPDATE ESTAB SET APELIDOESTAB = 'FILIAL' WHERE CODIGOESTAB = 2;"
              "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, "
              "DACONTIPORECEITA, DACON) VALUES (1, 1, 'REF-B', 'Produto A', '1111.11.11', 1, '1'), "
              "(1, 2, 'REF-A', 'Produto B', '2222.22.22', 1, '0'), (1, 3, 'REF-C', 'Produto C', '1111.11.11', 10, '1');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, FINALIDADE) VALUES "
              "(1, 1, 1102, 'Compra', 0), (1, 1, 1556, 'Uso e consumo', 3), (1, 1, 5102, 'Venda matriz', 0), "
              "(1, 2, 5102, 'Venda filial', 0);"
              "INSERT INTO TABELASPED (CODIGOTABSPED, DESCRTABSPED) VALUES ('4.3.07.101', 'Crédito básico'), "
              "('4.3.05.01', 'Débito básico');"
              "INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, QTDECASADECIMAL) VALUES (1, 3);");
        Doc(true, 1, 101, "2025-01-10", 1102,
            {{1, 1, 1102, 50, 10, 1000, 0, 1000, 1.65, 7.6, 16.5, 76, "4.3.07.101"},
             {2, 2, 1102, 50, 5, 500, 0, 500, 1.65, 7.6, 8.25, 38, "4.3.07.101"}});
        Doc(true, 1, 102, "2025-02-10", 1102,
            {{1, 1, 1102, 50, 4, 400, 0, 400, 1.65, 7.6, 6.6, 30.4, "4.3.07.101"},
             {2, 1, 1102, 98, 1, 0, 0, 0, 0, 0, 0, 0, nullptr}});
        Doc(true, 1, 103, "2025-03-10", 1556, {{1, 2, 1556, 21, 2, 200, 0, 200, 0, 0, 0, 0, nullptr}});
        Doc(false, 1, 201, "2025-01-20", 5102, {{1, 1, 5102, 1, 3, 600, 600, 600, 1.65, 7.6, 9.9, 45.6, "4.3.05.01"}});
        Doc(false, 2, 202, "2025-02-20", 5102, {{1, 2, 5102, 1, 2, 300, 300, 300, 1.65, 7.6, 4.95, 22.8, "4.3.05.01"}});
        Doc(false, 2, 203, "2025-03-20", 5102, {{1, 3, 5102, 3, 100, 250, 250, 250, 0.1, 0.5, 10, 50, "4.3.05.04"}});
    }

    void Doc(bool entrada, int estab, int chave, const std::string& data, int cfop, const std::vector<TLinhaTeste>& linhas) {
        const std::string es = entrada ? "ENT" : "SAI";
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                  ", CODIGOPESSOA, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF) VALUES (1, :e, :c, 7, :d, :c, 'NF', '1')",
              {estab, chave, data});
        b.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                  ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS) VALUES (1, :e, :c, :f, 1, 0, :d)",
              {estab, chave, cfop, data});
        for (const auto& l : linhas) {
            b.Sql("INSERT INTO LCTOFIS" + es + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                      ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL) "
                      "VALUES (1, :e, :c, :s, :d, :p, :f, :q, :t)",
                  {estab, chave, l.seq, data, l.produto, l.cfop, l.qtd, l.total});
            b.Sql("INSERT INTO LCTOFIS" + es + "PISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                      ", SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, "
                      "RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, ALIQCOFINS, VALORPIS, VALORCOFINS, " +
                      (entrada ? "TIPOCREDITO, TIPOCREDITOPIS" : "TIPODEBITO, TIPODEBITOPIS") +
                      ") VALUES (1, :e, :c, :s, :p, :f, :q, :cst, :cst, :r, :b, :ap, :ac, :vp, :vc, :t, :t)",
                  {estab, chave, l.seq, l.produto, l.cfop, l.qtd, l.cst, l.receita, l.base, l.aliqPIS, l.aliqCOFINS,
                   l.pis, l.cofins, l.tipo ? rtl::Variant(l.tipo) : rtl::Variant()});
        }
    }

    TResultado Rodar(const TParams& extra, const std::string& estabs = "1;2") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"},
                                                {"pTipoMovimento", "1;2"}, {"pOrdenar", "2"}},
                                               extra),
                             "1", estabs);
    }
};

// What each band said, one text a band (the page header and the column
// headers left out, a blank line as "-").
std::vector<std::string> Linhas(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) {
        auto v = [b](const char* n) { return b->Var(n); };
        switch (b->banda) {
            case 10: out.push_back(v("RQuebra").empty() ? "-" : "Q " + v("RQuebra")); break;
            case 24: out.push_back("P " + v("RDescProduto")); break;
            case 12: out.push_back("L " + v("RNrLcto") + " " + v("RBaseCalculo") + " " + v("RValorPIS") + " " + v("RValorCOFINS")); break;
            case 15:
            case 23:
                out.push_back("T " + v("RDescricao") + "| " + v("RQuantidade") + " " + v("RReceita") + " " +
                              v("RBaseCalculo") + " " + v("RValorPIS") + " " + v("RValorCOFINS"));
                break;
            case 17: out.push_back("H " + v("pTotalizacao")); break;
            case 18:
                out.push_back("R " + v("pTotalizacaoDscIt") + "| " + v("pTotalizacaoRec") + " " + v("pTotalizacaoBas") +
                              " " + v("pTotalizacaoImp") + " " + v("pTotalizacaoCof"));
                break;
            case 20: out.push_back("G " + v("pAgrupar")); break;
            case 22:
                out.push_back("A " + v("pAgruparProduto") + "| " + v("pAgruparBase") + " " + v("pAgruparPisValor") + " " +
                              v("pAgruparCofinsValor"));
                break;
            default: break;
        }
    }
    return out;
}

std::vector<std::string> Trecho(const std::vector<std::string>& l, const std::string& de, const std::string& ate) {
    auto a = std::find(l.begin(), l.end(), de);
    auto b = std::find(a, l.end(), ate);
    return std::vector<std::string>(a, b);
}

const std::string kCst50 = "50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno";

TEST_F(PisCofinsPorProduto, AnalyticListsEveryLineUnderItsProductWithTotalsAndTables) {
    TResultado r = Rodar({{"pModelo", "1"}, {"pGerarTotalizacao", "1;4"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    // The empty line and the use-and-consumption document are left out and
    // do not split product A's run; references order the products.
    EXPECT_EQ(Trecho(l, "Q - Entradas", "H Totalização por Código da Situação Tributária PIS"),
              (std::vector<std::string>{"Q - Entradas", "P 2 - Produto B", "L 101 500,00 8,25 38,00",
                                        "T *** Total Produto| 5,000 0,00 500,00 8,25 38,00", "-", "P 1 - Produto A",
                                        "L 101 1.000,00 16,50 76,00", "L 102 400,00 6,60 30,40",
                                        "T *** Total Produto| 14,000 0,00 1.400,00 23,10 106,40", "-",
                                        "T Total de Entradas| 19,000 0,00 1.900,00 31,35 144,40", "-"}));
    EXPECT_EQ(Trecho(l, "H Totalização por Alíquota de Pis/Cofins", "Q - Saídas"),
              (std::vector<std::string>{"H Totalização por Alíquota de Pis/Cofins",
                                        "R Alíquota de 1,6500 % PIS| 0,00 1.900,00  31,35",
                                        "R Alíquota de 7,6000 % COFINS| 0,00 1.900,00  144,40"}));
    EXPECT_NE(std::find(l.begin(), l.end(), "R " + kCst50 + "| 0,00 1.900,00 31,35 "), l.end());
    // Exits: a run a product and branch; the rate table of the product taxed
    // per unit takes its quantity as the base (keys in text order).
    const auto saidas = Trecho(l, "Q - Saídas", "H Totalização por Código da Situação Tributária PIS");
    EXPECT_EQ(std::count_if(saidas.begin(), saidas.end(), [](const std::string& s) { return s.starts_with("P "); }), 3);
    EXPECT_EQ(saidas.back(), "-");
    EXPECT_NE(std::find(l.begin(), l.end(), "T Total de Saídas| 105,000 1.150,00 1.150,00 24,85 118,40"), l.end());
    const auto aliq = Trecho(std::vector<std::string>(std::find(l.begin(), l.end(), "Q - Saídas"), l.end()),
                             "H Totalização por Alíquota de Pis/Cofins", "fim");
    EXPECT_EQ(aliq, (std::vector<std::string>{"H Totalização por Alíquota de Pis/Cofins",
                                              "R Alíquota de 0,1000 % PIS| 250,00 100,00  10,00",
                                              "R Alíquota de 1,6500 % PIS| 900,00 900,00  14,85",
                                              "R Alíquota de 0,5000 % COFINS| 250,00 100,00  50,00",
                                              "R Alíquota de 7,6000 % COFINS| 900,00 900,00  68,40"}));
}

TEST_F(PisCofinsPorProduto, AnalyticLinesBeyondSeveralLotsComeOnceInTheQuerysOrder) {
    // 2100 April documents of product C with two lines each (equal keys of
    // the order): more lines than a lot of the read holds.
    const int de = 10001, ate = 12100;
    host.Banco().Sql(
        "WITH RECURSIVE n(k) AS (SELECT " + std::to_string(de) + " UNION ALL SELECT k + 1 FROM n WHERE k < " +
        std::to_string(ate) +
        ") INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
        "ESPECIENF, SERIENF) SELECT 1, 1, k, 7, '2025-04-10', k, 'NF', '1' FROM n;"
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS) SELECT 1, 1, CHAVELCTOFISENT, 1102, 1, 0, DATALCTOFIS FROM LCTOFISENT WHERE CHAVELCTOFISENT >= " +
        std::to_string(de) +
        ";"
        "WITH s(s) AS (VALUES (1), (2)) INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
        "DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL) SELECT 1, 1, CHAVELCTOFISENT, s, DATALCTOFIS, "
        "3, 1102, s, s FROM LCTOFISENT, s WHERE CHAVELCTOFISENT >= " +
        std::to_string(de) +
        ";"
        "INSERT INTO LCTOFISENTPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, CODIGOPRODUTO, CODIGOCFOP, "
        "QUANTIDADE, CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, "
        "ALIQCOFINS, VALORPIS, VALORCOFINS, TIPOCREDITO, TIPOCREDITOPIS) SELECT 1, 1, CHAVELCTOFISENT, SEQ, 3, 1102, "
        "SEQ, 50, 50, 0, SEQ, 1, 5, 0.01 * SEQ, 0.05 * SEQ, '4.3.07.101', '4.3.07.101' FROM LCTOFISENTPRODUTO "
        "WHERE CHAVELCTOFISENT >= " +
        std::to_string(de) + ";");
    TResultado r = Rodar({{"pModelo", "1"}, {"pTipoMovimento", "1"}, {"pGerarTotalizacao", "4"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    // One run of the product, its lines in document order, a document's
    // lines as the query gives them; the totals take every line once.
    std::vector<std::string> esperado = {"P 3 - Produto C"};
    for (int k = de; k <= ate; ++k) {
        esperado.push_back("L " + std::to_string(k) + " 1,00 0,01 0,05");
        esperado.push_back("L " + std::to_string(k) + " 2,00 0,02 0,10");
    }
    esperado.insert(esperado.end(), {"T *** Total Produto| 6.300,000 0,00 6.300,00 63,00 315,00", "-",
                                     "T Total de Entradas| 6.319,000 0,00 8.200,00 94,35 459,40", "-"});
    EXPECT_EQ(Trecho(l, "P 3 - Produto C", "H Totalização por Alíquota de Pis/Cofins"), esperado);
    EXPECT_EQ(std::count(l.begin(), l.end(), "P 1 - Produto A"), 1);
}

TEST_F(PisCofinsPorProduto, AnalyticWithoutTablesPrintsNoMovementTotal) {
    TResultado r = Rodar({{"pModelo", "1"}, {"pTipoMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("T Total de"); }), 0);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Q - Saídas"), 0);
}

TEST_F(PisCofinsPorProduto, SyntheticOneLinePerProductEachMovementAnnouncingItsBranch) {
    TResultado r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The company's two establishments in the cursor list it once; the
    // exits announce the head office again; use and consumption counts here.
    EXPECT_EQ(Linhas(r),
              (std::vector<std::string>{
                  "Q - Entradas", "-", "Q Filial: 0001  Matriz - MATRIZ", "-",
                  "T REF-B   1111.11.11   Produto A | 15,0000 0,00 1.400,00 23,10 106,40",
                  "T REF-A   2222.22.22   Produto B | 7,0000 0,00 700,00 8,25 38,00", "-",
                  "T Total Produto| 22,0000 0,00 2.100,00 31,35 144,40", "-", "Q - Saídas", "-",
                  "Q Filial: 0001  Matriz - MATRIZ", "-", "T REF-B   1111.11.11   Produto A | 3,0000 600,00 600,00 9,90 45,60",
                  "-", "Q Filial: 0002  Filial - FILIAL", "-",
                  "T REF-A   2222.22.22   Produto B | 2,0000 300,00 300,00 4,95 22,80",
                  "T REF-C   1111.11.11   Produto C | 100,0000 250,00 250,00 10,00 50,00", "-",
                  "T Total Produto| 105,0000 1.150,00 1.150,00 24,85 118,40", "-"}));
}

TEST_F(PisCofinsPorProduto, SyntheticByClassificationAnnouncesNoBranch) {
    TResultado r = Rodar({{"pModelo", "3"}, {"pOrdenar", "3"}, {"pTipoMovimento", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("Q Filial"); }), 0);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("T REF"); }), 3);
}

std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST_F(PisCofinsPorProduto, GroupsNestOpenAgainUnderANewOuterGroupAndCloseWithSubtotals) {
    // Exits by CST, type and rate: the two lines of CST 01 make a rate
    // subtotal (a type group wants three lines); the branch does not reopen
    // the groups. Type and rate stand at levels 2 and 3.
    TResultado r = Rodar({{"pModelo", "2"}, {"pAgrupar", "1;3;4"}, {"pTipoMovimento", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q - Saídas", "-", "Q Filial: 0001  Matriz - MATRIZ", "-",
                             "G 01 - Operação Tributável com Alíquota Básica", "G " + B(6) + "4.3.05.01 - Débito básico",
                             "G " + B(9) + "Alíquota de 1,6500% PIS e 7,6000% COFINS",
                             "A " + B(12) + "REF-B  1111.11.11  Produto A| 600,00 9,90 45,60", "-",
                             "Q Filial: 0002  Filial - FILIAL", "-",
                             "A " + B(12) + "REF-A  2222.22.22  Produto B| 300,00 4,95 22,80",
                             "A " + B(13) + "**** Totalização| 900,00 14,85 68,40",
                             "G 03 - Operação Tributável com Alíquota por Unidade de Medida de Produto",
                             "G " + B(6) + "4.3.05.04", "G " + B(9) + "Alíquota de 0,1000% PIS e 0,5000% COFINS",
                             "A " + B(12) + "REF-C  1111.11.11  Produto C| 250,00 10,00 50,00"}));
}

TEST_F(PisCofinsPorProduto, TypeAndCstGroupsOfThreeLinesCloseWithTheirSubtotal) {
    // Entries by type alone: the three lines of 4.3.07.101; by CST alone: the
    // three lines of CST 50 (no prefix), and CST 21, which the list lacks,
    // by its bare code.
    TResultado t = Rodar({{"pModelo", "2"}, {"pAgrupar", "3"}, {"pTipoMovimento", "1"}}, "1");
    ASSERT_FALSE(t.Falhou()) << t.Erro();
    const auto lt = Linhas(t);
    ASSERT_GE(lt.size(), 3u);
    EXPECT_EQ(lt[lt.size() - 2], "A " + B(6) + "REF-A  2222.22.22  Produto B| 500,00 8,25 38,00");
    EXPECT_EQ(lt.back(), "A " + B(7) + "**** Totalização| 1.900,00 31,35 144,40");
    EXPECT_EQ(std::count_if(lt.begin(), lt.end(), [](const std::string& s) { return s.find("****") != s.npos; }), 1);

    TResultado c = Rodar({{"pModelo", "3"}, {"pAgrupar", "1"}, {"pTipoMovimento", "1"}, {"pGerarTotalizacao", "1"}}, "1");
    ASSERT_FALSE(c.Falhou()) << c.Erro();
    const auto lc = Linhas(c);
    ASSERT_GE(lc.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(lc.begin(), lc.begin() + 4),
              (std::vector<std::string>{"Q - Entradas", "G 21", "A    2222.22.22| 200,00 0,00 0,00", "G " + kCst50}));
    // Two rows of one NCM, CST and rates that differ in quantity alone: in
    // the order of the rest of their grouping, whatever the database.
    EXPECT_EQ(std::vector<std::string>(lc.begin() + 4, lc.begin() + 6),
              (std::vector<std::string>{"A    1111.11.11| 400,00 6,60 30,40", "A    1111.11.11| 1.000,00 16,50 76,00"}));
    EXPECT_EQ(lc[6], "A    2222.22.22| 500,00 8,25 38,00");
    EXPECT_EQ(lc[7], "A     **** Totalização| 1.900,00 31,35 144,40");
    EXPECT_NE(std::find(lc.begin(), lc.end(), "R 21| 0,00 200,00 0,00 "), lc.end());
}

TEST_F(PisCofinsPorProduto, FourGroupingsPrintTheIndentedCfopWhole) {
    // The line's CFOP follows the indent of the fourth level: twelve blanks.
    TResultado r = Rodar({{"pModelo", "2"}, {"pAgrupar", "1;2;3;4"}, {"pTipoMovimento", "1;2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::set<std::string> cfops;
    for (const auto* b : r.Bandas())
        if (b->banda == 22 && !b->Var("pAgruparCFOP").empty()) cfops.insert(b->Var("pAgruparCFOP"));
    const std::string recuo(12, ' ');
    EXPECT_EQ(cfops, (std::set<std::string>{recuo + "1102", recuo + "1556", recuo + "5102"}));
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
}

TEST_F(PisCofinsPorProduto, CfopCaptionsAreTheEstablishmentsOwn) {
    TResultado r = Rodar({{"pModelo", "2"}, {"pAgrupar", "2"}, {"pTipoMovimento", "2"}, {"pGerarTotalizacao", "2"}}, "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    EXPECT_NE(std::find(l.begin(), l.end(), "G    5.102 - Venda filial"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "R 5.102 - Venda filial| 550,00 550,00 14,95 72,80"), l.end());
}

TEST_F(PisCofinsPorProduto, ParameterTextsAreValuesNotSql) {
    // A "%" or a quote in a list is a value like any other.
    TResultado r = Rodar({{"pModelo", "2"}, {"pClassifFiscal", "1111.11.11;%'x"}, {"pTipoDebito", "4.3.05.01;50%s"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.starts_with("T REF"); }), 2);
    EXPECT_NE(std::find(l.begin(), l.end(), "T REF-B   1111.11.11   Produto A | 3,0000 600,00 600,00 9,90 45,60"), l.end());
    TResultado ruim = Rodar({{"pModelo", "2"}, {"pCFOP", "5102; drop table CFOP"}});
    EXPECT_TRUE(ruim.Falhou());
}

TEST_F(PisCofinsPorProduto, OptionalColumnsPackUpToTheirWidthLimit) {
    // Number, freight, expenses, discount, IPI and ST measure exactly 413.
    TResultado r = Rodar({{"pModelo", "1"}, {"pGerarDados", "2;9;10;11;12;13"}, {"pTipoMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto left = [&r](const char* n) { return r.Rep().LabelByName(n)->Left; };
    EXPECT_EQ(left("EtqNumLcto"), 30);
    EXPECT_EQ(left("EtqDataLcto"), 84);
    EXPECT_EQ(left("EtqNumNF"), 144);
    EXPECT_EQ(left("EtqDetNumNF"), 144);
    EXPECT_EQ(left("EtqReceita"), 197);
    EXPECT_EQ(left("EtqTotReceita"), 197);
    EXPECT_FALSE(r.Rep().LabelByName("EtqCliFor")->Visible);
    EXPECT_TRUE(r.Rep().LabelByName("EtqIPITitulo")->Visible);
    // The series as well: 446, refused before anything is printed.
    TResultado demais = Rodar({{"pModelo", "1"}, {"pGerarDados", "2;4;9;10;11;12;13"}});
    EXPECT_TRUE(demais.Falhou());
    EXPECT_EQ(demais.Erro(),
              "Espaço insuficiente para geração dos dados. Selecione menos opções no parâmetro \"Gerar Dados\".");
    EXPECT_TRUE(demais.Bandas().empty());
    // The synthetic models neither test nor count the columns.
    EXPECT_FALSE(Rodar({{"pModelo", "2"}, {"pGerarDados", "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15"}}).Falhou());
}

}  // namespace

namespace {

// The parameter form: the model, the groupings, the movements and the
// look-ups of the credit and debit types.
class FormularioPisCofins : public ::testing::Test {
protected:
    THostTeste host{"frPisCofinsByProduct"};
    nrwteste::TFormularioTeste form{host.Plugin()};
    TnpqPowerParam& p = *form.Rep().GetParams();

    void Digitar(const std::string& nome, const std::string& valor) {
        p.Param(nome)->SetValue(valor);
        p.ValorDigitado(nome);
    }
    bool Ligado(const char* nome) { return p.Param(nome)->Enabled(); }
};

TEST_F(FormularioPisCofins, TheModelSwitchesGroupingsColumnsAndTables) {
    // Opened on model 1: no groupings.
    EXPECT_FALSE(Ligado("pAgrupar"));
    EXPECT_TRUE(Ligado("pGerarDados"));
    EXPECT_TRUE(Ligado("pGerarTotalizacao"));
    Digitar("pGerarTotalizacao", "1;2");
    // Model 2 without a grouping: no tables, and the ones chosen unmarked.
    Digitar("pModelo", "2");
    EXPECT_TRUE(Ligado("pAgrupar"));
    EXPECT_FALSE(Ligado("pGerarDados"));
    EXPECT_FALSE(Ligado("pGerarTotalizacao"));
    EXPECT_EQ(p.GetValues("pGerarTotalizacao"), "");
    Digitar("pAgrupar", "3");
    EXPECT_TRUE(Ligado("pGerarTotalizacao"));
    Digitar("pAgrupar", "");
    EXPECT_FALSE(Ligado("pGerarTotalizacao"));
    // Back to model 1: the groupings go, columns and tables come back.
    Digitar("pAgrupar", "1;4");
    Digitar("pModelo", "1");
    EXPECT_FALSE(Ligado("pAgrupar"));
    EXPECT_EQ(p.GetValues("pAgrupar"), "");
    EXPECT_TRUE(Ligado("pGerarDados"));
    EXPECT_TRUE(Ligado("pGerarTotalizacao"));
}

TEST_F(FormularioPisCofins, MovementsEnableTheirTypesAndLookupsOfferTheirTables) {
    EXPECT_TRUE(Ligado("pTipoCredito"));
    EXPECT_TRUE(Ligado("pTipoDebito"));
    EXPECT_EQ(p.EdFindFieldControl("pTipoDebito")->InicialWidth(), 190);
    Digitar("pTipoDebito", "4.3.05.01");
    Digitar("pTipoMovimento", "1");
    EXPECT_FALSE(Ligado("pTipoDebito"));
    EXPECT_EQ(p.GetValues("pTipoDebito"), "");
    Digitar("pTipoMovimento", "1;2");
    EXPECT_TRUE(Ligado("pTipoDebito"));
    EXPECT_EQ(p.GetValues("pTipoDebito"), "");

    auto* credito = dynamic_cast<TnFraCtrlNDLink*>(p.EdFindFieldControl("pTipoCredito"));
    auto* debito = dynamic_cast<TnFraCtrlNDLink*>(p.EdFindFieldControl("pTipoDebito"));
    ASSERT_TRUE(credito && debito);
    EXPECT_EQ(credito->Filtro(), " CODIGOTABSPED like '4.3.07%'");
    const std::string nove = debito->Filtro();
    EXPECT_TRUE(nove.starts_with(" (CODIGOTABSPED like '4.3.05%') or  (CODIGOTABSPED like '4.3.10%') or ")) << nove;
    EXPECT_TRUE(nove.ends_with(" (CODIGOTABSPED like '4.3.17%')")) << nove;
    // A condition already there holds for every table.
    std::string f = "ATIVO = 1";
    debito->OnFiltrar(debito, f);
    EXPECT_EQ(f, "ATIVO = 1 and (" + nove + ")");
    // The form's instance gone, its handlers go with it.
    form.LiberarInstancia();
    Digitar("pTipoMovimento", "2");
    EXPECT_EQ(credito->Filtro(), "");
}

}  // namespace
