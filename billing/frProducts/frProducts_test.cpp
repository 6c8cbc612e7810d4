// The products register over the definition's query: each company's
// products under each chosen establishment of it, the establishment's
// heading under every page header, a page a company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class Produtos : public ::testing::Test {
protected:
    THostTeste host{"frProducts"};
    TCfopTeste um{host.Banco(), 1};
    TCfopTeste dois{host.Banco(), 2};

    void SetUp() override {
        um.Estab(1, "Matriz São Paulo").Estab(2, "Filial Porto Alegre", "RS").Estab(3, "Filial Florianópolis", "SC");
        dois.Estab(1, "Loja Campinas");
        // Out of order: each establishment lists them by code.
        um.Produto({.Codigo = 20, .Descricao = "Parafuso sextavado", .Referencia = "PAR-20", .Ncm = "7318.15.00",
                    .AliqIcms = 18});
        um.Produto({.Codigo = 10, .Descricao = "Arruela lisa", .Ncm = "7318.22.00", .Unidade = "CX"});
        dois.Produto({.Codigo = 5, .Descricao = "Cimento", .Unidade = "SC", .AliqIcms = 12});
    }
};

// Two establishments of a company, then another company: headings 8 and 9
// between the establishments, a new page before the company; under
// SuppressPageEnd the company runs on the same page under its column
// heading alone.
TEST_F(Produtos, HeadingsPerEstablishmentAndAPageACompany) {
    const struct {
        bool suprimir;
        std::vector<int> bandas;  // each page from its header, band 1
        TLinhas empresas;  // band 1 of each page
        TLinhas estabs;    // each band 8
    } casos[] = {
        {false, {1, 8, 9, 10, 10, 8, 9, 10, 10, 1, 8, 9, 10}, {"Comércio 1", "Comércio 2"},
         {"1|Matriz São Paulo", "2|Filial Porto Alegre", "1|Loja Campinas"}},
        {true, {1, 8, 9, 10, 10, 8, 9, 10, 10, 9, 10}, {"Comércio 1"}, {"1|Matriz São Paulo", "2|Filial Porto Alegre"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.suprimir);
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const TResultado r = host.Executar({}, "1;2", "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.NumerosDasBandas(), c.bandas);
        EXPECT_EQ(r.Trace().Paginas(), static_cast<int>(c.empresas.size()));
        EXPECT_EQ(r.Textos(1, {"etiEmpresa"}), c.empresas);
        EXPECT_EQ(r.Textos(8, {"etiCodigoEstab", "etiNomeEstab"}), c.estabs);
        EXPECT_EQ(r.Textos(10, {"etiCodigo", "etiReferencia", "etiDescricao", "etiNcm", "etiUnidade", "etiAliqIcms"}),
                  (TLinhas{"10||Arruela lisa|7318.22.00|CX|", "20|PAR-20|Parafuso sextavado|7318.15.00|UN|18,00",
                           "10||Arruela lisa|7318.22.00|CX|", "20|PAR-20|Parafuso sextavado|7318.15.00|UN|18,00",
                           "5||Cimento||SC|12,00"}));
        const auto progresso = r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso);
        ASSERT_EQ(progresso.size(), 5u);
        EXPECT_EQ(progresso.back()->valor, 5);
        EXPECT_EQ(progresso.back()->total, 5);
        EXPECT_TRUE(r.CortesEEncostos().empty());
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

// An establishment's products that fill a page go on under the page header
// and the establishment's heading, without the column heading.
TEST_F(Produtos, TheEstablishmentHeadingUnderEveryPageHeader) {
    for (int p = 30; p < 33; ++p) um.Produto({.Codigo = p, .Descricao = "Produto " + std::to_string(p)});
    host.Preparar = [](TnrwReport& rep) {
        const TnrwDefinicao& d = rep.Definicao();
        const double folha = rep.AlturaBanda(1) + rep.AlturaBanda(8) + rep.AlturaBanda(9) + 3.5 * rep.AlturaBanda(10);
        rep.SetPaperHeight(folha / 96 + d.Page.MarginTop + d.Page.MarginBottom);
    };
    const TResultado r = host.Executar({}, "1", "3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 9, 10, 10, 10, 1, 8, 10, 10}));
    EXPECT_EQ(r.Textos(8, {"etiNomeEstab"}), (TLinhas{"Filial Florianópolis", "Filial Florianópolis"}));
}

// No product for the run: the page header, its heading and the column
// heading all the same, no line.
TEST_F(Produtos, AnEmptyCursorPrintsTheColumnHeading) {
    TCfopTeste tres{host.Banco(), 3};
    tres.Estab(1, "Sem Produtos");
    const TResultado r = host.Executar({}, "3", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 9}));
    EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).empty());
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
}  // namespace nrwteste
