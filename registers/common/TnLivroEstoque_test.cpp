// What both models of the production and stock register print alike, each
// case run on each model: its bands by model in the table below.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EstoqueTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutilform.h"

using nrwteste::TEstoqueTeste;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct Modelo {
    const char* plugin;
    int produto;     // the product header, also as continuation header
    int totais;
    const char* diagonal;  // the label of the struck-through page
    bool confirmaNaNuvem;
    int layoutOption;      // of the page headers
    int provedoresFeitos;  // the movement providers made in a run with terms
};
const Modelo kModelos[] = {{"frInventoryBookGraphic", 11, 16, "Etiqueta41", true, 0, 1},
                           {"frInventoryBook", 12, 13, "Etiqueta43", false, 176, 2}};

class LivroEstoque : public ::testing::TestWithParam<Modelo> {
protected:
    THostTeste host{GetParam().plugin};
    TEstoqueTeste estoque{host.Banco()};

    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(nrwteste::Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/03/2025"}}, extra),
                             "1", estab);
    }
    std::vector<std::string> Textos(const TResultado& r, int banda, const std::vector<std::string>& objetos) {
        return r.Textos(banda, objetos);
    }
    // The lines of the struck-through page before and after its legend.
    std::pair<int, int> Diagonal(const TResultado& r) {
        int antes = 0, depois = 0;
        bool legenda = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda != 14) continue;
            const std::string t = b->Var("pNumeroNF");
            if (t.find("**") == std::string::npos) legenda = true;
            else ++(legenda ? depois : antes);
        }
        return {antes, depois};
    }
};

// A product whose movement runs over the page goes on under its header again,
// the previous balance reading "Continuação..." without its caption.
TEST_P(LivroEstoque, AProductContinuedOnTheNextPage) {
    estoque.Estab(1).Produto(1, "Parafuso").Saldo(1, 1, "2025-01-01", 500).Linhas(1, 1, 120);
    const auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_GE(r.Trace().Paginas(), 2);
    std::vector<std::string> cabecalhos;
    for (const auto* b : r.Bandas())
        if (b->banda == GetParam().produto)
            cabecalhos.push_back(b->Texto("etiSaldoAnt") + (b->TemTexto("labelSaldoAnt") ? "+" : "-"));
    ASSERT_GE(cabecalhos.size(), 2u);
    EXPECT_EQ(cabecalhos[0], "500,000+");
    for (std::size_t i = 1; i < cabecalhos.size(); ++i) EXPECT_EQ(cabecalhos[i], "Continuação...-");
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
}

// A product's totals that no longer fit under its last line go on a new
// page under its continuation header: the lines that fill the first page of
// a longer movement, then the totals.
TEST_P(LivroEstoque, TotalsThatDoNotFitGoUnderAContinuationHeader) {
    int linhas = 0;
    {
        THostTeste h{GetParam().plugin};
        TEstoqueTeste e{h.Banco()};
        e.Estab(1).Produto(1, "Parafuso").Linhas(1, 1, 100);
        const auto r = h.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/03/2025"}}, "1", "1");
        for (const auto* b : r.Bandas()) linhas += b->banda == 10 && b->pagina == 1;
    }
    estoque.Estab(1).Produto(1, "Parafuso").Linhas(1, 1, linhas);
    const auto r = Rodar();
    EXPECT_EQ(r.Trace().Paginas(), 2);
    EXPECT_EQ(Textos(r, GetParam().produto, {"etiSaldoAnt"}), (std::vector<std::string>{"0,000", "Continuação..."}));
    ASSERT_EQ(Textos(r, GetParam().totais, {"etiOrigemTotEnt"}).size(), 1u);
    EXPECT_EQ(r.Bandas().back()->pagina, 2);
}

// Serie and sub-serie joined by a slash only when both are there; a CFOP
// printed with its dot; an exit (any origin but "A") as "S".
TEST_P(LivroEstoque, DocumentColumnsOfAMovementLine) {
    estoque.Estab(1).Produto(1, "Parafuso");
    estoque.Linha(1, "A", "2025-01-02", 1, 1, 10, 0, "1", "A");
    estoque.Linha(1, "B", "2025-01-03", 1, 1, 10, 0, "2", "");
    estoque.Linha(1, "A", "2025-01-04", 1, 1, 10, 0, "", "U");
    const auto r = Rodar();
    EXPECT_EQ(Textos(r, 10, {"etiSerieNF", "etiCodigoCFOP", "etiOrigem"}),
              (std::vector<std::string>{"1/A|1.102|E", "2|5.102|S", "U|1.102|E"}));
}

// The totals of a product: entries and exits apart, each addition rounded
// (quantities to the establishment's places, values to cents), so three
// lines of 0,0004 make 0,000 and three of 0,004 make 0,00.
TEST_P(LivroEstoque, TotalsRoundedAfterEveryAddition) {
    estoque.Estab(1).Produto(1, "Parafuso");
    for (int i = 1; i <= 3; ++i) estoque.Linha(1, "A", "2025-01-0" + std::to_string(i), 1, 0.0004, 0.004, 0.004);
    estoque.Linha(1, "B", "2025-01-05", 1, 2.5, 30.5, 1.25);
    estoque.Linha(1, "B", "2025-01-06", 1, 1234.5, 1000, 0);
    const auto r = Rodar();
    EXPECT_EQ(Textos(r, GetParam().totais,
                     {"etiOrigemTotEnt", "etiQuantidadeTotEnt", "etiValorTotEnt", "etiValorIPITotEnt", "etiOrigemTotSai",
                      "etiQuantidadeTotSai", "etiValorTotSai", "etiValorIPITotSai"}),
              (std::vector<std::string>{"E|0,000|0,00|0,00|S|1.237,000|1.030,50|1,25"}));
}

// An establishment without movement: its product headers, then the diagonal
// with (48 - products) div 2 lines each side of the legend (24 without
// products, 1 with 50).
TEST_P(LivroEstoque, ThePageWithoutMovement) {
    struct Caso {
        int produtos;
        std::pair<int, int> linhas;
    };
    for (const Caso& c : {Caso{0, {24, 24}}, Caso{50, {1, 1}}, Caso{4, {22, 22}}}) {
        SCOPED_TRACE(c.produtos);
        THostTeste h{GetParam().plugin};
        TEstoqueTeste e{h.Banco()};
        e.Estab(1);
        for (int p = 1; p <= c.produtos; ++p) e.Produto(p, "Produto " + std::to_string(p)).Saldo(1, p, "2025-01-01", p);
        const auto r = h.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/03/2025"}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Diagonal(r), c.linhas);
        EXPECT_EQ(r.Textos(GetParam().produto, {"etiProduto"}).size(), static_cast<std::size_t>(c.produtos));
        const auto legenda = r.Textos(14, {GetParam().diagonal});
        EXPECT_NE(std::find(legenda.begin(), legenda.end(), "P E R Í O D O    S E M    M O V I M E N T O"), legenda.end());
    }
}

// An establishment whose stock control starts after the range's start is
// warned of and passed over: no page, no term, no numbering warning; the
// next one prints.
TEST_P(LivroEstoque, TheStockControlStartsLater) {
    estoque.Estab(1).Estab(2, "Filial").Produto(1, "Parafuso").Linhas(1, 1, 2).Linhas(2, 1, 2);
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIALCONTROLEESTOQUE = '2025-01-02' WHERE CODIGOESTAB = 1");
    const auto r = Rodar({{"pImprimirTermos", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> msgs;
    for (const auto& m : r.Mensagens())
        if (m.Passada == r.Trace().UltimaPassada()) msgs.push_back(std::to_string(m.Tipo) + " " + m.Texto);
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_NE(msgs[0].find("0 "), std::string::npos);
    EXPECT_NE(msgs[0].find(" : A data de início do controle da produção e estoque é posterior ao período informado."),
              std::string::npos);
    EXPECT_EQ(msgs[0].find("Fábrica"), std::string::npos);
    EXPECT_NE(msgs[1].find("Não foi encontrada a implantação"), std::string::npos);
    EXPECT_EQ(nrwteste::PaginasDoLivro(r), (std::vector<std::string>{"A1/2", "1/1", "E1/2"}));
}

// Each establishment's range is its own months cut by its own activity; an
// empty closing date leaves the range open to the run's end. The terms carry
// that range too.
TEST_P(LivroEstoque, EachEstablishmentsRangeByItsActivity) {
    estoque.Estab(1).Estab(2, "Filial").Produto(1, "Parafuso").Linhas(1, 1, 2).Linhas(2, 1, 2);
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = NULL, DATAENCERATIV = NULL WHERE CODIGOESTAB = 1");
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-01-10', DATAENCERATIV = '2025-02-15' WHERE CODIGOESTAB = 2");
    const auto r = Rodar({{"pImprimirTermos", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> periodos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1 && !b->Var("pDataPerIni").empty()) periodos.push_back(b->Var("pDataPerIni") + "-" + b->Var("pDataPerFim"));
    periodos.erase(std::unique(periodos.begin(), periodos.end()), periodos.end());
    EXPECT_EQ(periodos, (std::vector<std::string>{"01/01/2025-31/03/2025", "10/01/2025-15/02/2025"}));
    std::vector<std::string> termos;
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo)) {
        std::string i, f, k;
        for (const auto& [n, v] : t->variaveis) {
            if (n == "pDataInicial") i = v;
            if (n == "pDataFinal") f = v;
            if (n == "pTermo") k = v;
        }
        termos.push_back(k + ":" + i + "-" + f);
    }
    EXPECT_EQ(termos, (std::vector<std::string>{"1:01/01/2025-31/03/2025", "2:01/01/2025-31/03/2025",
                                                "1:10/01/2025-15/02/2025", "2:10/01/2025-15/02/2025"}));
}

// One closing term per establishment, after its last page: the observation
// pages and the page without movement get none of their own.
TEST_P(LivroEstoque, OneClosingTermPerEstablishment) {
    estoque.Estab(1).Estab(2, "Filial").Produto(1, "Parafuso").Linhas(1, 1, 3).Numeracao(1).Numeracao(2);
    estoque.Saldo(2, 1, "2025-01-01", 5);
    for (int i = 0; i < 90; ++i) estoque.Observacao(1, "2025-02-01", "Observação " + std::to_string(i) + ".");
    estoque.Observacao(2, "2025-02-01", "Sem movimento no trimestre.");
    const auto r = Rodar({{"pImprimirTermos", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto paginas = nrwteste::PaginasDoLivro(r);
    EXPECT_EQ(std::count_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p[0] == 'E'; }), 2);
    EXPECT_EQ(std::count_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p[0] == 'A'; }), 2);
    EXPECT_EQ(paginas.back()[0], 'E');
    EXPECT_GE(std::count_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p.rfind("1/", 0) == 0; }), 3);
}

// The second pass plays the first one's pages back: what it prints is what
// running every part again prints, continuation headers included.
TEST_P(LivroEstoque, TheSecondPassPlaysTheFirstBack) {
    estoque.Estab(1).Estab(2, "Filial").Produto(1, "Parafuso").Produto(2, "Porca").Numeracao(1, 2, true);
    estoque.Linhas(1, 1, 100).Linhas(1, 2, 7).Saldo(2, 2, "2025-01-01", 3).Observacao(1, "2025-01-20", "Uma\nDuas");
    const auto rodar = [&](bool reaproveitar) {
        host.Preparar = [reaproveitar](TnrwReport& rep) { rep.ReaproveitarPassada = reaproveitar; };
        const auto r = Rodar({{"pImprimirTermos", "1"}}, "1;2");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            std::string l = std::to_string(b->pagina) + ":" + std::to_string(b->banda);
            for (const auto& [o, t] : b->textos) l += "|" + o + "=" + t;
            out.push_back(l);
        }
        return std::make_pair(out, r.Rep().PartesReproduzidas());
    };
    const auto [reproduzida, partes] = rodar(true);
    const auto [de_novo, nenhuma] = rodar(false);
    EXPECT_GT(partes, 0);
    EXPECT_EQ(nenhuma, 0);
    EXPECT_EQ(reproduzida, de_novo);
}

// The product's key is its reference (15 characters) when the company shows
// products by reference, else its code.
TEST_P(LivroEstoque, TheProductsKey) {
    estoque.Estab(1).Produto(7, "Parafuso", "REF-0123456789-XYZ").Linhas(1, 7, 1);
    EXPECT_EQ(Rodar().Textos(GetParam().produto, {"etiProduto", "etiUnidadeMedida", "etiClassifFiscal"}),
              (std::vector<std::string>{"7 Parafuso|UN|7318.15.00"}));
    host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, USAREFERENCIAPROD) VALUES (1, '1')");
    EXPECT_EQ(Rodar().Textos(GetParam().produto, {"etiProduto"}), (std::vector<std::string>{"REF-0123456789- Parafuso"}));
}

// A write-back refused prints nothing and says so.
TEST_P(LivroEstoque, TheRefusalText) {
    estoque.Estab(1).Produto(1, "Parafuso").Linhas(1, 1, 1);
    host.Respostas = {1};
    const auto r = Rodar({{"pAtualizarControleLivro", "1"}});
    EXPECT_TRUE(r.Bandas().empty());
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Processo cancelado pelo usuário.");
}

// What the models do differently around the run: the write-back asked also
// in the cloud, the page header's layout option, the providers made in
// every pass or once for both.
TEST_P(LivroEstoque, TheModelsDifferencesAroundTheRun) {
    estoque.Estab(1).Produto(1, "Parafuso").Linhas(1, 1, 2);
    host.Cloud = true;
    host.Respostas = {0};
    const std::string classe = "TnFisDPListarMovimentoItem";
    const Nutilform::TFabrica original = Nutilform::FabricaRegistrada(classe);
    int feitos = 0;
    Nutilform::RegistrarClasse(classe, [&](rtl::TComponent* o) {
        ++feitos;
        return original(o);
    });
    const auto r = Rodar({{"pAtualizarControleLivro", "1"}, {"pImprimirTermos", "1"}});
    Nutilform::RegistrarClasse(classe, original);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(!r.Perguntas().empty(), GetParam().confirmaNaNuvem);
    EXPECT_EQ(r.Rep().LayoutOptionCode, GetParam().layoutOption);
    EXPECT_EQ(feitos, GetParam().provedoresFeitos);
    EXPECT_FALSE(r.Bandas().empty());
}

INSTANTIATE_TEST_SUITE_P(Modelos, LivroEstoque, ::testing::ValuesIn(kModelos),
                         [](const auto& i) { return std::string(i.param.plugin); });

}  // namespace
