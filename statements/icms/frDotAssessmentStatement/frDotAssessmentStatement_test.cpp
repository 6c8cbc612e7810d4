// The ES DOT statement: the operation codes of the year under the titles of
// quadros A, B and C, zero rows left out before a title is considered, and
// on request the detail by municipality, each detailed code with a non-zero
// total ending its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// One establishment in ES with its operation codes registered; each test adds its own operation
// and detail rows, and Rodar runs the statement for company 1, establishment 10.
class DemonstrativoDOT : public ::testing::Test {
protected:
    THostTeste host{"frDotAssessmentStatement"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('ES', 'Espírito Santo')");
        b.Estab(1, 10, "Filial Vitória", "ES");
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('ES', 3205309, 'Vitória'), "
              "('ES', 3205200, 'Vila Velha')");
        // The description carries the code, so a printed "Operação 47605" tells which row it came
        // from.
        for (int c : {47600, 47605, 47610, 47640, 47645, 47670, 47700})
            b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)",
                  {c, "Operação " + std::to_string(c)});
    }
    // SEQ keeps apart rows that share a code, as the two of 47670 below; the default date is the
    // last day of the year the run covers.
    void Operacao(int seq, int codigo, double valor, const char* data = "2025-12-31") {
        host.Banco().Sql("INSERT INTO DP_ESDOT_OPERACOES (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, "
                         "VALORTOTAL) VALUES (1, 10, :d, :s, :c, :v)",
                         {data, seq, codigo, valor});
    }
    // One detail row of a municipality of ES. Rows that differ only in the date are added together
    // by the statement over the year.
    void Detalhe(int codigo, int municipio, double valor, const char* data = "2025-06-30") {
        host.Banco().Sql("INSERT INTO DP_ESDOT_DETALHE (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, CODIGOOPERACAOFIS, "
                         "SIGLAESTADO, CODIGOMUNIC, VALORTOTAL) VALUES (1, 10, :d, :c, 'ES', :m, :v)",
                         {data, codigo, municipio, valor});
    }
    // The competence is a day in May, yet rows of June, September and December 2025 count: its
    // year selects them.
    TResultado Rodar(const char* detalhe, const char* zerado = "0") {
        return host.Executar({{"pCompetencia", "15/05/2025"}, {"pValorZerado", zerado}, {"pDetalhamento", detalhe}}, "1",
                             "10");
    }
    // Each text is page/band, then the printed variables joined by |; band 13 has none of them and
    // shows as a bare "1/13".
    static std::vector<std::string> Bandas(const TResultado& r) {
        return BandasImpressas(r, {"pTitulo", "pDescricao", "pDescricaoDetalhe", "pMunicipio", "pValor", "pDescrTotal",
                                   "pValorTotal"},
                               true);
    }
};

TEST_F(DemonstrativoDOT, QuadroTitlesPrintOncePerRangeAndBeforeEveryOtherCode) {
    Operacao(1, 47700, 3);  // outside the quadros: no title
    Operacao(2, 47600, 100);
    Operacao(3, 47605, 0);
    Operacao(4, 47640, 0);  // range B all zero
    // 47670 comes twice in a row: title C prints again before the second, unlike title A, which is
    // not repeated for 47605 after 47600.
    Operacao(5, 47670, 5);
    Operacao(6, 47670, 6);
    Operacao(7, 47600, 9, "2024-12-31");  // another year
    struct Caso {
        const char* zerado;
        std::vector<std::string> bandas;
    };
    // With zeros kept, 47640 prints under title B; with them omitted the title goes too, as no row
    // of that range is left. The lines follow the sequence given, not the code: 47700 is first.
    const Caso casos[] = {
        {"0",
         {"1/10:Operação 47700|3,00", "1/9:A). Entradas e Saídas de Mercadorias", "1/13", "1/10:Operação 47600|100,00",
          "1/10:Operação 47605|0,00", "1/9:B). Valores a serem detalhados não inclusos no Quadro A", "1/13",
          "1/10:Operação 47640|0,00", "1/9:C). Outros", "1/13", "1/10:Operação 47670|5,00", "1/9:C). Outros", "1/13",
          "1/10:Operação 47670|6,00"}},
        {"1",
         {"1/10:Operação 47700|3,00", "1/9:A). Entradas e Saídas de Mercadorias", "1/13", "1/10:Operação 47600|100,00",
          "1/9:C). Outros", "1/13", "1/10:Operação 47670|5,00", "1/9:C). Outros", "1/13", "1/10:Operação 47670|6,00"}},
    };
    for (const auto& c : casos) {
        auto r = Rodar("0", c.zerado);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r), c.bandas) << "pValorZerado=" << c.zerado;
    }
}

TEST_F(DemonstrativoDOT, TheDetailByMunicipalityTotalsEachCodeAndEndsItsPage) {
    Operacao(1, 47605, 30);
    // Vitória gets 20 + 4 = 24 and Vila Velha 6, so the code's total is 30.
    Detalhe(47605, 3205309, 20);
    Detalhe(47605, 3205309, 4, "2025-09-30");  // the year's months add up
    Detalhe(47605, 3205200, 6);
    // 5 and -5 cancel: both lines still print under their caption, but no total or page end
    // follows, so 47670 continues on the same page 2.
    Detalhe(47610, 3205309, 5);  // sums to zero: no total, no page end
    Detalhe(47610, 3205200, -5);
    Detalhe(47640, 3205309, 0);  // all zero: nothing with the omission on
    // With no caption, its line follows those of 47610 directly and its total reads " Total " with
    // no name after it.
    Detalhe(47670, 3205309, 7);  // no caption
    Detalhe(47645, 3205309, 8, "2026-01-31");  // another year
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "1/9:A). Entradas e Saídas de Mercadorias", "1/13", "1/10:Operação 47605|30,00",
                             "1/11:Detalhamento Produção Rural Própria", "1/12:Vila Velha|6,00", "1/12:Vitória|24,00",
                             "1/13", "1/14: Total Detalhamento Produção Rural Própria|30,00", "1/13",
                             "2/11:Detalhamento Pessoa Física", "2/12:Vila Velha|-5,00", "2/12:Vitória|5,00",
                             "2/12:Vitória|7,00", "2/13", "2/14: Total |7,00", "2/13"}));

    // Without the detail only the operations print, on one page.
    r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"1/9:A). Entradas e Saídas de Mercadorias", "1/13",
                                                   "1/10:Operação 47605|30,00"}));
}

}  // namespace
