// The quadro printers, run on each declaration printed quadro by quadro: a
// quadro of description and value with values, one whose values are all
// zero, the zero omission, and a quadro that runs onto a new page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct TCaso {
    const char* Plugin;
    // Makes establishment 1 of company 1 print in March 2025 (its assessment).
    std::function<void(TBancoTemporario&)> Apurar;
    // Row i of a quadro of description and value (Seq i).
    std::function<void(TBancoTemporario&, int i, const char* descr, double valor)> Linha;
    std::vector<std::string> Vars;  // the title's, then the line's
    // The rows (1, "Mais", 5), (2, "Zero", 0), (3, "Menos", -2) without and
    // with zero omission.
    std::vector<std::string> ComValores, Omitidos;
    // The rows (1, "Zero", 0), (2, "Zero", 0) without omission.
    std::vector<std::string> Zerados;
    // The first bands of the page a quadro of many rows runs onto.
    std::vector<int> NovaPagina;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Plugin; }

const TCaso kCasos[] = {
    {"frDief2009",
     [](TBancoTemporario& b) {
         b.Sql("INSERT INTO DP_FISDPGERARDIEF_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) "
               "VALUES (1, 1, '2025-03-01')");
     },
     [](TBancoTemporario& b, int i, const char* descr, double valor) {
         LinhaBloco(b, "DP_FISDPGERARDIEF_BLOCO", 1, "2025-03-01", "cdsQ12", i,
                    {{"Seq", std::to_string(i)}, {"Descr", descr}, {"Valor", valor}});
     },
     {"pQuadro", "pDescrQuadro", "pSequencia", "pDescricao", "pValor"},
     {"10:Quadro 12|Outras Informações do Mês", "11", "12:1|Mais|5,00", "12:2|Zero|0,00", "12:3|Menos|-2,00"},
     {"10:Quadro 12|Outras Informações do Mês", "11", "12:1|Mais|5,00", "12:3|Menos|-2,00"},
     // A quadro without values is left out, title included.
     {},
     // The page header, its column band, then the title and column header again.
     {1, 9, 10, 11, 12}},
    {"frDime2006",
     // Every establishment prints: the DIME has no assessment test.
     [](TBancoTemporario&) {},
     [](TBancoTemporario& b, int i, const char* descr, double valor) {
         LinhaBloco(b, "DP_FISDPGERARDIME_BLOCO", 1, "2025-03-01", "cdsQuadro3", i,
                    {{"Seq", std::to_string(i)}, {"Descr", descr}, {"Valor", valor}});
     },
     {"pQuadro", "pDescQuadro", "pSequencia", "pDescricao", "pValor"},
     {"10:Quadro 03|Resumo dos Valores Fiscais", "11", "12:1|Mais|5,00", "12:2|Zero|0,00", "12:3|Menos|-2,00"},
     // A negative figure is one of the declaration's: only the zero goes.
     {"10:Quadro 03|Resumo dos Valores Fiscais", "11", "12:1|Mais|5,00", "12:3|Menos|-2,00"},
     // A quadro without values is left out, title included.
     {},
     {1, 9, 10, 11, 12}},
    // The DAC tests no room: the writer alone ends its pages, and no title
    // stands again over the lines that run on. Its values are the
    // declaration's texts, and no row of such a quadro is left out.
    {"frDac2008", [](TBancoTemporario&) {},
     [](TBancoTemporario& b, int i, const char* descr, double valor) {
         std::string texto = std::to_string(valor);
         texto = texto.substr(0, texto.find('.') + 3);
         texto[texto.find('.')] = ',';
         LinhaBloco(b, "DP_FISDPGERARDACAL_BLOCO", 1, "2025-03-01", "cdsQVIPI", i,
                    {{"INDICE", i}, {"Seq", std::to_string(i)}, {"Descr", descr}, {"Valor", texto}});
     },
     {"RNomeQuadro", "RDescQuadro", "RSequencia", "RDescricao", "RValor"},
     {"10:Quadro VI PI|Débitos do Imposto", "11", "12:1|Mais|5,00", "12:2|Zero|0,00", "12:3|Menos|-2,00"},
     {"10:Quadro VI PI|Débitos do Imposto", "11", "12:1|Mais|5,00", "12:2|Zero|0,00", "12:3|Menos|-2,00"},
     {"10:Quadro VI PI|Débitos do Imposto", "11", "12:1|Zero|0,00", "12:2|Zero|0,00"},
     // The page header, and the lines run on.
     {1, 12, 12, 12}},
};

class Quadros : public ::testing::TestWithParam<TCaso> {
protected:
    THostTeste host{GetParam().Plugin};
    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Estab 1");
        GetParam().Apurar(host.Banco());
    }
    TResultado Rodar(const char* omitir) {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, GetParam().Vars);
        std::erase(b, "9");
        return b;
    }
};

TEST_P(Quadros, AQuadroWithValuesPrintsUnderItsTitleAndOmissionLeavesOutItsZeroRows) {
    GetParam().Linha(host.Banco(), 1, "Mais", 5);
    GetParam().Linha(host.Banco(), 2, "Zero", 0);
    GetParam().Linha(host.Banco(), 3, "Menos", -2);
    auto r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), GetParam().ComValores);
    r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), GetParam().Omitidos);
}

TEST_P(Quadros, AQuadroOfZeroValues) {
    GetParam().Linha(host.Banco(), 1, "Zero", 0);
    GetParam().Linha(host.Banco(), 2, "Zero", 0);
    auto r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), GetParam().Zerados);
}

TEST_P(Quadros, AQuadroRunsOntoANewPageAndLosesNoRow) {
    for (int i = 1; i <= 150; ++i) GetParam().Linha(host.Banco(), i, "Linha", i);
    auto r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    std::vector<int> novaPagina;
    int linhas = 0;
    const int bandaLinha = std::stoi(GetParam().ComValores.back().substr(0, GetParam().ComValores.back().find(':')));
    for (const auto* b : r.Bandas()) {
        if (b->pagina == 2 && novaPagina.size() < GetParam().NovaPagina.size()) novaPagina.push_back(b->banda);
        linhas += b->banda == bandaLinha;
    }
    EXPECT_EQ(novaPagina, GetParam().NovaPagina);
    EXPECT_EQ(linhas, 150);
}

INSTANTIATE_TEST_SUITE_P(Declaracoes, Quadros, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.Plugin); });

}  // namespace
