// The monthly revenue statement run as the host runs it, over one company's
// assessed totals worked out by hand: the months of the range, the revenue
// kinds, the layouts of the models (goods and services apart, indexed, the
// margin), the TOTAL, the refusals and the form's event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaturamentoTeste.h"
#include "NrwTestHost.h"
#include "TnpqPowerParam.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class Faturamento : public ::testing::Test {
protected:
    THostTeste host{"frRevenue"};
    TFaturamentoTeste fat{host.Banco()};
    void SetUp() override { fat.Estab(1, "Matriz", "SP"); }
    // The month's total (of 2025 unless told) of the operation in the
    // establishment.
    void Total(int mes, int operacao, double valor, int estab = 1, int ano = 2025) {
        fat.TotalCfop(estab, ano, mes, operacao, valor);
    }
    TResultado Rodar(const TParams& p, const std::string& estabs = "1") {
        return host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/03/2025"},
                                      {"pTipoFaturamento", "501"}},
                                     p),
                             "1", estabs);
    }
};

// Revenue 1.000 with 300 of services and purchases 250 in January, only
// purchases 500 in February, nothing in March.
TEST_F(Faturamento, LayoutsDosModelos) {
    Total(1, 501, 1000);
    Total(1, 503, 300);
    Total(1, 504, 250);
    Total(2, 505, 500);
    struct TCaso {
        const char *modelo, *tipo;
        TLinhas linhas;
    };
    const TCaso casos[] = {
        {"1", "501", {"11 JANEIRO 2025 1.000,00", "11 FEVEREIRO 2025 0,00", "11 MARÇO 2025 0,00", "11 TOTAL 1.000,00"}},
        {"3", "501",
         {"11 JANEIRO 2025 1.000,00 250,00", "11 FEVEREIRO 2025 0,00 500,00", "11 MARÇO 2025 0,00 0,00",
          "11 TOTAL 1.000,00 750,00"}},
        {"5", "501",
         {"11 JANEIRO 2025 1.000,00 250,00 750,00 75,00 %", "11 FEVEREIRO 2025 0,00 500,00 (500,00) (100,00 %)",
          "11 MARÇO 2025 0,00 0,00 0,00 0,00 %", "11 TOTAL 1.000,00 750,00 250,00 25,00 %"}},
        // Goods and services apart.
        {"1", "507",
         {"11 JANEIRO 2025 700,00 300,00 1.000,00", "11 FEVEREIRO 2025 0,00 0,00 0,00", "11 MARÇO 2025 0,00 0,00 0,00",
          "11 TOTAL 700,00 300,00 1.000,00"}},
        // Without a currency the indexed column reads zero in four places.
        {"2", "501",
         {"11 JANEIRO 2025 1.000,00 0,0000", "11 FEVEREIRO 2025 0,00 0,0000", "11 MARÇO 2025 0,00 0,0000",
          "11 TOTAL 1.000,00 0,0000"}},
        // Goods and services apart with the indexed column: only that one
        // in four places; with the purchases.
        {"2", "507",
         {"11 JANEIRO 2025 700,00 300,00 1.000,00 0,0000", "11 FEVEREIRO 2025 0,00 0,00 0,00 0,0000",
          "11 MARÇO 2025 0,00 0,00 0,00 0,0000", "11 TOTAL 700,00 300,00 1.000,00 0,0000"}},
        {"3", "507",
         {"11 JANEIRO 2025 700,00 300,00 1.000,00 250,00", "11 FEVEREIRO 2025 0,00 0,00 0,00 500,00",
          "11 MARÇO 2025 0,00 0,00 0,00 0,00", "11 TOTAL 700,00 300,00 1.000,00 750,00"}},
        // Models without the separate layouts: the federal revenue alone,
        // its services part not added again.
        {"4", "507",
         {"11 JANEIRO 2025 1.000,00 250,00 0,0000 0,0000", "11 FEVEREIRO 2025 0,00 500,00 0,0000 0,0000",
          "11 MARÇO 2025 0,00 0,00 0,0000 0,0000", "11 TOTAL 1.000,00 750,00 0,0000 0,0000"}},
        // The services kind reads only its own code.
        {"1", "503",
         {"11 JANEIRO 2025 300,00", "11 FEVEREIRO 2025 0,00", "11 MARÇO 2025 0,00", "11 TOTAL 300,00"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.tipo);
        const TResultado r = Rodar({{"pModelo", c.modelo}, {"pTipoFaturamento", c.tipo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({11}), c.linhas);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
    }
}

// The margin where purchases pass the revenue: the loss and its share in
// parentheses, month by month and in TOTAL; months of purchases alone lose
// all of it.
TEST_F(Faturamento, MargemNegativa) {
    struct TCaso {
        std::vector<std::pair<int, double>> faturado;
        TLinhas linhas;
    };
    const TCaso casos[] = {
        {{{1, 1000}}, {"11 JANEIRO 2025 1.000,00 1.250,00 (250,00) (25,00 %)", "11 FEVEREIRO 2025 0,00 1.250,00 "
                       "(1.250,00) (100,00 %)", "11 TOTAL 1.000,00 2.500,00 (1.500,00) (150,00 %)"}},
        // A revenue below zero has no share in a month; in TOTAL it is the
        // sums' own.
        {{{1, -200}}, {"11 JANEIRO 2025 -200,00 1.250,00 (1.450,00) 0,00 %", "11 FEVEREIRO 2025 0,00 1.250,00 "
                        "(1.250,00) (100,00 %)", "11 TOTAL -200,00 2.500,00 (2.700,00) 1.350,00 %"}},
        {{}, {"11 JANEIRO 2025 0,00 1.250,00 (1.250,00) (100,00 %)", "11 FEVEREIRO 2025 0,00 1.250,00 (1.250,00) "
              "(100,00 %)", "11 TOTAL 0,00 2.500,00 (2.500,00) (100,00 %)"}},
    };
    for (const TCaso& c : casos) {
        THostTeste h{"frRevenue"};
        TFaturamentoTeste f(h.Banco());
        f.Estab(1);
        for (int mes : {1, 2}) f.TotalCfop(1, 2025, mes, 504, 1250);
        for (const auto& [mes, v] : c.faturado) f.TotalCfop(1, 2025, mes, 501, v);
        const TResultado r = h.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"},
                                         {"pTipoFaturamento", "501"}, {"pModelo", "5"}},
                                        "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({11}), c.linhas);
    }
}

// The EFD documents count under every code whose digits their revenue-form
// text holds, in the month of their date and in the establishments chosen:
// a document of "501;503" is revenue and its services part at once.
TEST_F(Faturamento, DocumentosPelaFormaDeFaturamento) {
    fat.Estab(2, "Filial", "RS");
    Total(1, 501, 1000);
    Total(1, 503, 300);
    fat.DemaisDocumentos(1, "2025-01-10", "501", 50)
        .DemaisDocumentos(1, "2025-02-01", "501", 7)
        .DemaisDocumentos(2, "2025-01-10", "501", 900)
        .IncorporacaoRet(1, "2025-01-31", "501;503", 30)
        .UnidadeVendida(1, 1, "2025-01-20", "503", 20)
        .UnidadeVendida(1, 2, "2025-01-21", "502", 400);
    struct TCaso {
        const char *modelo, *tipo, *estabs;
        TLinhas linhas;
    };
    const TCaso casos[] = {
        {"1", "501", "1", {"11 JANEIRO 2025 1.080,00", "11 FEVEREIRO 2025 7,00", "11 TOTAL 1.087,00"}},
        {"1", "507", "1",
         {"11 JANEIRO 2025 730,00 350,00 1.080,00", "11 FEVEREIRO 2025 7,00 0,00 7,00",
          "11 TOTAL 737,00 350,00 1.087,00"}},
        {"1", "502", "1", {"11 JANEIRO 2025 400,00", "11 FEVEREIRO 2025 0,00", "11 TOTAL 400,00"}},
        // Every establishment when none is chosen.
        {"1", "501", "", {"11 JANEIRO 2025 1.980,00", "11 FEVEREIRO 2025 7,00", "11 TOTAL 1.987,00"}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.estabs);
        const TResultado r = Rodar({{"pModelo", c.modelo}, {"pTipoFaturamento", c.tipo}, {"pCompetFinal", "28/02/2025"}},
                                   c.estabs);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({11}), c.linhas);
    }
}

// Across a year end, the months in date order; an end in the middle of a
// month takes the whole month and is shown as its last day.
TEST_F(Faturamento, MesesDoIntervalo) {
    const TResultado r = Rodar({{"pModelo", "1"}, {"pCompetInicial", "01/11/2024"}, {"pCompetFinal", "10/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11}), (TLinhas{"11 NOVEMBRO 2024 0,00", "11 DEZEMBRO 2024 0,00", "11 JANEIRO 2025 0,00",
                                       "11 FEVEREIRO 2025 0,00", "11 TOTAL 0,00"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCompetFinal"), "28/02/2025");
}

// The indexed model: each month at the newest quotation on or before its
// end; a month before the first quotation stays unindexed.
TEST_F(Faturamento, IndexadoPelaCotacaoDoMes) {
    fat.Moeda(9, "US$", "Dólar").Cotacao(9, "2025-01-31", 5).Cotacao(9, "2025-02-15", 4);
    Total(12, 501, 100, 1, 2024);
    Total(1, 501, 1000);
    Total(2, 501, 1000);
    const TResultado r = Rodar({{"pModelo", "2"}, {"pCodigoMoeda", "9"}, {"pCompetInicial", "01/12/2024"},
                                {"pCompetFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11}), (TLinhas{"11 DEZEMBRO 2024 100,00 0,0000", "11 JANEIRO 2025 1.000,00 200,0000",
                                       "11 FEVEREIRO 2025 1.000,00 250,0000", "11 TOTAL 2.100,00 450,0000"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("R3"), "");
}

// Each company its lines and TOTAL, then its signatures side by side in the
// band of the block; what a block lacks is a message and the run goes on.
TEST_F(Faturamento, AssinaturasDeCadaEmpresa) {
    TFaturamentoTeste(host.Banco(), 2).Estab(1, "Sede", "SC");
    fat.Assinantes();
    Total(1, 501, 1000);
    const TResultado r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"},
                                        {"pTipoFaturamento", "501"}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}},
                                       "1;2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11, 12}), (TLinhas{"11 JANEIRO 2025 1.000,00", "11 TOTAL 1.000,00",
                                           "12 Ana Sócia Sócia administradora 123.456.789-09 Carlos Contador "
                                           "CRC 1SP000001 987.654.321-00",
                                           "11 JANEIRO 2025 0,00", "11 TOTAL 0,00"}));
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa: 0002 Comércio 2 - sócio responsável não informado na configuração "
                                      "da empresa; contador responsável não informado");
}

// The revenue kinds the form offers follow the model: the federal one with
// goods and services apart only where it has its layouts.
TEST_F(Faturamento, TiposDeFaturamentoDoModelo) {
    for (const auto& [modelo, tipos] : {std::pair<std::string, TLinhas>{"2", {"501", "507", "502", "503"}},
                                        {"4", {"501", "502", "503"}}}) {
        const TResultado r = Rodar({{"pModelo", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Rep().GetParams()->FindParam("pTipoFaturamento")->Itens(), tipos);
    }
}

// A model that is none prints no lines, and the signatures still follow.
TEST_F(Faturamento, ModeloSemLinhasAindaAssina) {
    fat.Assinantes();
    const TResultado r = Rodar({{"pModelo", "6"}, {"pAssinCont", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11, 12}), (TLinhas{"12 Carlos Contador CRC 1SP000001 987.654.321-00"}));
}

TEST_F(Faturamento, RecusasDasDatas) {
    struct TCaso {
        const char *inicio, *fim, *erro;
    };
    for (const TCaso& c : {TCaso{"", "31/03/2025", "Data inicial inválida."}, TCaso{"01/01/2025", "x", "Data final inválida."},
                           TCaso{"01/04/2025", "31/03/2025", "Data inicial deve ser inferior a data final."},
                           TCaso{"01/01/2025", "31/03/2025", "Tipo de faturamento inválido: '504'."}}) {
        const TResultado r = Rodar({{"pCompetInicial", c.inicio}, {"pCompetFinal", c.fim},
                                    {"pTipoFaturamento", c.erro[0] == 'T' ? "504" : "501"}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
    }
}

}  // namespace
}  // namespace nrwteste
