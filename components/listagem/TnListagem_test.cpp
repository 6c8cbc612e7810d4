// The listing base and the break engine, on a small listing whose pages hold
// thirteen lines: the main cursor holds the establishments with their exits
// of the period (the definition's SQL); pFonte 1 walks each establishment's
// exit items from a query of the listing's own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "testing/ListagemTeste.h"

using nrwteste::Listado;
using nrwteste::THostTeste;

namespace {

// One item of an exit: chave joins the items of the same exit and seq numbers them within it, so
// the listing shows the first item of note 100 as "NF 100/1".
struct TItem {
    int empresa, estab, chave, nf;
    const char* data;
    int seq, cfop, produto;
    double qtd, valor;
};

// March 2025 of the Matriz: two exits, three items of nature 5102 (products
// 2 and 10) and one of 5405.
const std::vector<TItem> kMatriz = {
    {1, 1, 1, 100, "2025-03-05", 1, 5102, 2, 1, 100},
    {1, 1, 1, 100, "2025-03-05", 2, 5102, 10, 2, 50},
    {1, 1, 2, 101, "2025-03-20", 1, 5405, 2, 3, 30},
    {1, 1, 2, 101, "2025-03-20", 2, 5102, 2, 1, 20},
};
const TItem kFilial = {1, 2, 3, 200, "2025-03-10", 1, 5102, 10, 1, 70};
// Dated 2 April, outside the March period that Rodar sets, so its 999 must reach no total: the
// first case expects 0 exits and 0,00 for the Loja.
const TItem kLojaEmAbril = {1, 3, 4, 300, "2025-04-02", 1, 5102, 2, 9, 999};
// Used only in the case that walks the main cursor: the constructor gives natures and products to
// company 1 alone.
const TItem kSede = {2, 1, 1, 400, "2025-03-15", 1, 5102, 2, 4, 40};

// Takes a by value, so the shared constants stay as they are and several cases can build on
// kMatriz.
std::vector<TItem> Juntar(std::vector<TItem> a, const std::vector<TItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Two companies: the Filial (SC), the Matriz and the Loja (SP) of the first,
// the Sede (RS) of the second; the main cursor lists them in that order.
class TListagem {
public:
    // Public so that a test can change the database between building the listing and running it,
    // as the empty-cursor test does.
    THostTeste host{"frListagemTeste"};
    explicit TListagem(const std::vector<TItem>& itens) {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SC");
        b.Estab(1, 3, "Loja", "SP");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Sede", "RS");
        // Natures are stored by establishment, so each of the three needs its own pair of rows;
        // the products below are stored by company and go in once.
        for (int estab : {1, 2, 3})
            b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
                  "(1, :e, 5102, 'Venda'), (1, :e, 5405, 'Venda ST')",
                  {estab});
        // Product 2 comes after 10 when compared as text, and Parafuso after Arruela by name. The
        // expected lists put 2 before 10, so neither of those orders would pass.
        b.Sql("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO) VALUES "
              "(1, 2, 'Parafuso'), (1, 10, 'Arruela')");
        Lancar(itens);
    }
    // Each call is a run of its own over the same database, so a test can loop over parameters on
    // one TListagem.
    nrwteste::TResultado Rodar(const nrwteste::TParams& extra) {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}, extra));
    }

private:
    // The exits of the items, each with the sum of its items, and the items.
    void Lancar(const std::vector<TItem>& itens) {
        // Both maps are keyed by company and chave, without the establishment, so a chave must not
        // repeat within a company: two exits sharing one would merge into a single row.
        std::map<std::pair<int, int>, const TItem*> notas;
        std::map<std::pair<int, int>, double> valores;
        for (const auto& i : itens) {
            // emplace ignores a key already there, so an exit keeps its first item for the number
            // and the date. The pointer is into itens, which outlives the maps.
            notas.emplace(std::make_pair(i.empresa, i.chave), &i);
            valores[{i.empresa, i.chave}] += i.valor;
            host.Banco().Sql(
                "INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
                "CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORTOTAL) VALUES (:a, :b, :c, :d, :e, :f, :g, :h, :i)",
                {i.empresa, i.estab, i.chave, i.seq, i.data, i.produto, i.cfop, i.qtd, i.valor});
        }
        // The exits go in after all the items, since only then are the sums complete: exit 1 of
        // the Matriz has two items and gets one row with 100 + 50 = 150.
        for (const auto& [chave, i] : notas)
            host.Banco().Sql(
                "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, NUMERONF, DATALCTOFIS, "
                "VALORCONTABIL) VALUES (:a, :b, :c, :d, :e, :f)",
                {i->empresa, i->estab, i->chave, i->nf, i->data, valores[chave]});
    }
};

}  // namespace

// Compares the whole list of bands, progress and page ends, so their order counts as much as the
// sums. The number before the colon is the band, and "--" marks a page end.
TEST(Listagem, WalksGroupsAndTotalsAsItsBreaksSay) {
    struct TCaso {
        const char* nome;
        std::vector<TItem> itens;
        nrwteste::TParams params;
        std::vector<std::string> listado;
    };
    // The last amount of a band 9 is a running sum that starts again with the innermost group:
    // 100, then 120, then 50 under the next product. The closing tables add across groups instead:
    // Parafuso has 120 under 5102 and 30 under 5405, 150 in all. In the second case the first "--"
    // falls after the thirteenth band, where the page is full; in the third the page ends follow
    // the totals of the breaks ticked in pQuebraPagina.
    const std::vector<TCaso> casos = {
        {"the main cursor by company and state, a page each company; the rows' exits of the period only",
         Juntar(kMatriz, {kFilial, kLojaEmAbril, kSede}),
         {{"pAgrupar", "1"}, {"pQuebraPagina", "0"}},
         {"8: Empresa 0001 |", "8:  Estado: SC |", "9: Filial |  | 1 | 70,00 | 70,00 |",
          "10: Total do Estado | 1 | 70,00 |", "progresso 1/4", "8:  Estado: SP |",
          "9: Matriz |  | 2 | 200,00 | 200,00 |", "progresso 2/4", "9: Loja |  | 0 | 0,00 | 200,00 |",
          "10: Total do Estado | 2 | 200,00 |", "10: Total da Empresa | 3 | 270,00 |", "--", "progresso 3/4",
          "8: Empresa 0002 |", "8:  Estado: RS |",
          "9: Sede |  | 1 | 40,00 | 40,00 |", "10: Total do Estado | 1 | 40,00 |",
          "10: Total da Empresa | 1 | 40,00 |", "--", "progresso 4/4"}},
        {"a query of its own for each row: nature and product nested inside the establishment, running sums, "
         "closing tables in key order; walks without rows print and count nothing",
         Juntar(kMatriz, {kLojaEmAbril}),
         {{"pFonte", "1"}, {"pAgrupar", "2;1"}, {"pTotalizar", "1;2"}},
         {"8:  Natureza: 5102 - Venda |", "8:   Produto: 2 - Parafuso |",
          "9: Matriz | NF 100/1 | 1,00 | 100,00 | 100,00 |", "9: Matriz | NF 101/2 | 1,00 | 20,00 | 120,00 |",
          "10: Total do Produto | 2,00 | 120,00 |", "8:   Produto: 10 - Arruela |",
          "9: Matriz | NF 100/2 | 2,00 | 50,00 | 50,00 |", "10: Total do Produto | 2,00 | 50,00 |",
          "10: Total da Natureza | 4,00 | 170,00 |", "8:  Natureza: 5405 - Venda ST |", "8:   Produto: 2 - Parafuso |",
          "9: Matriz | NF 101/1 | 3,00 | 30,00 | 30,00 |", "10: Total do Produto | 3,00 | 30,00 |", "--",
          "10: Total da Natureza | 3,00 | 30,00 |", "10: Total do Estabelecimento | 7,00 | 200,00 |",
          "11: Totais por Natureza |", "12: 5102 - Venda | 4,00 | 170,00 |", "12: 5405 - Venda ST | 3,00 | 30,00 |",
          "13: TOTAL | 7,00 | 200,00 |", "11: Totais por Produto |", "12: Parafuso | 5,00 | 150,00 |",
          "12: Arruela | 2,00 | 50,00 |", "13: TOTAL | 7,00 | 200,00 |", "progresso 1/4", "--"}},
        {"page ends after the groups of the ticked breaks, the outer one between walks",
         Juntar(kMatriz, {kFilial}),
         {{"pFonte", "1"}, {"pAgrupar", "1"}, {"pQuebraPagina", "0;1"}},
         {"8:  Natureza: 5102 - Venda |", "9: Filial | NF 200/1 | 1,00 | 70,00 | 70,00 |",
          "10: Total da Natureza | 1,00 | 70,00 |", "--", "10: Total do Estabelecimento | 1,00 | 70,00 |", "--",
          "progresso 1/4", "8:  Natureza: 5102 - Venda |", "9: Matriz | NF 100/1 | 1,00 | 100,00 | 100,00 |",
          "9: Matriz | NF 100/2 | 2,00 | 50,00 | 150,00 |", "9: Matriz | NF 101/2 | 1,00 | 20,00 | 170,00 |",
          "10: Total da Natureza | 4,00 | 170,00 |", "--", "8:  Natureza: 5405 - Venda ST |",
          "9: Matriz | NF 101/1 | 3,00 | 30,00 | 30,00 |", "10: Total da Natureza | 3,00 | 30,00 |", "--",
          "10: Total do Estabelecimento | 7,00 | 200,00 |", "--", "progresso 2/4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for each case, because the constructor posts the items and those of an
        // earlier case would add to the totals.
        TListagem l(c.itens);
        auto r = l.Rodar(c.params);
        // A failed run ends the whole test here, while a wrong list only marks its case and lets
        // the others go on.
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Listado(r), c.listado);
    }
}

TEST(Listagem, StepsRunAroundTheEngineAndTheEndRunsAfterAFailureToo) {
    // Two items of one exit with different natures: one walk with two rows and two groups, which
    // shows the steps both between groups and at the end.
    TListagem l({{1, 2, 3, 200, "2025-03-10", 1, 5102, 10, 1, 70}, {1, 2, 3, 200, "2025-03-10", 2, 5405, 2, 1, 5}});
    auto r = l.Rodar({{"pFonte", "1"}, {"pAgrupar", "1"}, {"pRastrear", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // A group's total comes before DepoisDaLinha, and after the last row that hook still sees NF
    // 200/2. The three establishments without exits get IniciarPassagem, FimDaPassagem and
    // DepoisDasPassagens, but no row steps and no progress.
    EXPECT_EQ(Listado(r),
              (std::vector<std::string>{
                  "> Iniciar", "> IniciarPassagem Filial", "> AntesDaPrimeiraLinha NF 200/1", "> AntesDaLinha NF 200/1",
                  "8:  Natureza: 5102 - Venda |", "9: Filial | NF 200/1 | 1,00 | 70,00 | 70,00 |",
                  "10: Total da Natureza | 1,00 | 70,00 |", "> DepoisDaLinha NF 200/2", "> AntesDaLinha NF 200/2",
                  "8:  Natureza: 5405 - Venda ST |", "9: Filial | NF 200/2 | 1,00 | 5,00 | 5,00 |",
                  "10: Total da Natureza | 1,00 | 5,00 |", "10: Total do Estabelecimento | 2,00 | 75,00 |",
                  "> DepoisDaLinha NF 200/2 (fim)", "> FimDaPassagem", "> DepoisDasPassagens Filial", "progresso 1/4",
                  "> IniciarPassagem Matriz", "> FimDaPassagem", "> DepoisDasPassagens Matriz",
                  "> IniciarPassagem Loja", "> FimDaPassagem", "> DepoisDasPassagens Loja",
                  "> IniciarPassagem Sede", "> FimDaPassagem", "> DepoisDasPassagens Sede", "> Finalizar", "> Liberar",
                  "--"}));

    auto f = l.Rodar({{"pFonte", "1"}, {"pRastrear", "1"}, {"pFalharNaLinha", "2"}});
    EXPECT_TRUE(f.Falhou());
    EXPECT_EQ(f.Erro(), "Falha na linha 2");
    ASSERT_FALSE(f.Mensagens().empty());
    EXPECT_EQ(f.Mensagens().back().Texto, "Liberar");
}

// What the run gave its scope goes after Liberar, the borrowed table let go
// before the guard given first, whether the walks end or one fails.
TEST(Listagem, RunScopeResetsItsSlotsAfterLiberarAlsoWhenAWalkFails) {
    TListagem l({kFilial});
    // The single row of kFilial is enough for "1" to fail, while "0" matches no line and the run
    // goes to its end.
    for (const char* falhar : {"0", "1"}) {
        SCOPED_TRACE(std::string("pFalharNaLinha ") + falhar);
        auto r = l.Rodar({{"pFonte", "1"}, {"pRastrear", "1"}, {"pEscopo", "1"}, {"pFalharNaLinha", falhar}});
        EXPECT_EQ(r.Falhou(), std::string(falhar) != "0");
        // Keeps the index m.size() - 2 below in range: the size is unsigned and would wrap round
        // on a shorter list.
        ASSERT_GE(r.Mensagens().size(), 2u);
        const auto& m = r.Mensagens();
        EXPECT_EQ(m[m.size() - 2].Texto, "Liberar");
        EXPECT_EQ(m.back().Texto, "Guarda liberada, tabela solta");
    }
}

TEST(Listagem, EmptyMainCursorPrintsNothing) {
    TListagem l(kMatriz);
    // The main cursor lists the establishments, so this leaves it without rows for every run
    // below.
    l.host.Banco().Sql("DELETE FROM ESTAB");
    // A parameter checked before the cursor is refused all the same.
    auto recusa = l.Rodar({{"pFonte", "2"}});
    ASSERT_TRUE(recusa.Falhou());
    EXPECT_EQ(recusa.Erro(), "Fonte inválida: 2");
    for (const char* fonte : {"0", "1"}) {
        // With pRastrear on, a step such as Iniciar would leave its line in the list, so the empty
        // list shows that no traced step ran, beyond the lack of printed bands.
        auto r = l.Rodar({{"pFonte", fonte}, {"pRastrear", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Trace().Paginas(), 0) << fonte;
        EXPECT_EQ(Listado(r), std::vector<std::string>{}) << fonte;
    }
}

// Walking the main cursor itself, each company starts on a page of its own
// once the groups its last row closes printed; numbered by company, its
// pages count from 1 again.
TEST(Listagem, EachCompanyOnPagesOfItsOwnWalkingTheCursor) {
    TListagem l(kMatriz);
    // Mode 0 keeps both companies on one page; 1 gives each a page, numbered 1 and 2; 2 does the
    // same with the number starting again at 1.
    for (const auto& [modo, numeros] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"0", {1}}, {"1", {1, 2}}, {"2", {1, 1}}}) {
        SCOPED_TRACE(modo);
        auto r = l.Rodar({{"pPaginaEmpresa", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> paginas;
        for (const auto& p : r.Rep().Documento().paginas) paginas.push_back(p.numero);
        EXPECT_EQ(paginas, numeros);
        const auto linhas = Listado(r);
        const auto fim = std::find(linhas.begin(), linhas.end(), "--");
        // With both companies on one page there is no page end between them to look around.
        if (modo == "0") continue;
        ASSERT_NE(fim, linhas.end());
        // The first company's total closes before its page ends. Its 2 exits and 200,00 are all
        // the Matriz's, 150 and 50; the Filial and the Loja are walked but add nothing.
        EXPECT_EQ(*(fim - 1), "10: Total da Empresa | 2 | 200,00 |");
        // Progress is told after the move to the next row, and the page ends at that move, so 3/4
        // comes after the mark.
        EXPECT_EQ(*(fim + 1), "progresso 3/4");  // the last row of the first company
        EXPECT_EQ(*(fim + 2), "8: Empresa 0002 |");  // the next company opens its group there
    }
}
