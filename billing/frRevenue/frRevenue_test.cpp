// The monthly revenue statement run as the host runs it, over one company's
// assessed totals worked out by hand: the months of the range, the revenue
// kinds, the layouts of the models (goods and services apart, indexed, the
// margin), the TOTAL, the refusals and the form's event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnpqPowerParam.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class Faturamento : public ::testing::Test {
protected:
    THostTeste host{"frRevenue"};
    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Matriz", "SP");
        host.Banco().Sql("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (501, 'F'), "
                         "(502, 'E'), (503, 'S'), (504, 'C'), (505, 'C'), (507, 'FS')");
    }
    // The month's total of the operation in the establishment.
    void Total(const std::string& mes, int operacao, double valor, int estab = 1) {
        host.Banco().Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                         "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :e, :i, :f, 0, 1, :o, :v)",
                         {estab, mes + "-01", mes + "-28", operacao, valor});
    }
    TResultado Rodar(const TParams& p) {
        return host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/03/2025"},
                                      {"pTipoFaturamento", "501"}},
                                     p),
                             "1", "1");
    }
};

// Revenue 1.000 with 300 of services and purchases 250 in January, only
// purchases 500 in February, nothing in March.
TEST_F(Faturamento, LayoutsDosModelos) {
    Total("2025-01", 501, 1000);
    Total("2025-01", 503, 300);
    Total("2025-01", 504, 250);
    Total("2025-02", 505, 500);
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
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.tipo);
        const TResultado r = Rodar({{"pModelo", c.modelo}, {"pTipoFaturamento", c.tipo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({11}), c.linhas);
        EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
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
    host.Banco().Sql("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, NOMEMOEDA) VALUES (9, 'Dólar', 'US$')");
    host.Banco().Sql("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (9, '2025-01-31', 5), "
                     "(9, '2025-02-15', 4)");
    Total("2024-12", 501, 100);
    Total("2025-01", 501, 1000);
    Total("2025-02", 501, 1000);
    const TResultado r = Rodar({{"pModelo", "2"}, {"pCodigoMoeda", "9"}, {"pCompetInicial", "01/12/2024"},
                                {"pCompetFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11}), (TLinhas{"11 DEZEMBRO 2024 100,00 0,0000", "11 JANEIRO 2025 1.000,00 200,0000",
                                       "11 FEVEREIRO 2025 1.000,00 250,0000", "11 TOTAL 2.100,00 450,0000"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("R3"), "");
}

// Each company its lines and TOTAL, then its signatures in the band of the
// block (the partner's, then the accountant's, each alone); what a block
// lacks is a message and the run goes on.
TEST_F(Faturamento, AssinaturasDeCadaEmpresa) {
    auto& b = host.Banco();
    b.Empresa(2, "Empresa Dois");
    b.Estab(2, 1, "Sede", "SC");
    b.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ, CONTADORRESPCNPJ) VALUES (1, 1, 1)");
    b.Sql("INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, "
          "DATAINICIOSOCIO) VALUES (1, 1, 'Ana Sócia', 'Sócia administradora', 1, '12345678909', '2020-01-01')");
    b.Sql("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, TIPOINSCR, INSCRFEDERAL) VALUES "
          "(1, 'Carlos Contador', 'CRC 1SP000001', 1, '98765432100')");
    Total("2025-01", 501, 1000);
    const TResultado r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"},
                                        {"pTipoFaturamento", "501"}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}},
                                       "1;2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11, 12}), (TLinhas{"11 JANEIRO 2025 1.000,00", "11 TOTAL 1.000,00",
                                           "12 Ana Sócia Sócia administradora 123.456.789-09",
                                           "12 Carlos Contador CRC 1SP000001 987.654.321-00",
                                           "11 JANEIRO 2025 0,00", "11 TOTAL 0,00"}));
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa: 0002 Empresa Dois - sócio responsável não informado na configuração "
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
    host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ, CONTADORRESPCNPJ) VALUES (1, 1, 1)");
    host.Banco().Sql("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, TIPOINSCR, INSCRFEDERAL) VALUES "
                     "(1, 'Carlos Contador', 'CRC 1SP000001', 1, '98765432100')");
    const TResultado r = Rodar({{"pModelo", "6"}, {"pAssinCont", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11, 12}), (TLinhas{"12 Carlos Contador CRC 1SP000001 987.654.321-00"}));
}

TEST_F(Faturamento, RecusasDasDatas) {
    struct TCaso {
        const char *inicio, *fim, *erro;
    };
    for (const TCaso& c : {TCaso{"", "31/03/2025", "Data inicial inválida."}, TCaso{"01/01/2025", "x", "Data final inválida."},
                           TCaso{"01/04/2025", "31/03/2025", "Data inicial deve ser inferior a data final."}}) {
        const TResultado r = Rodar({{"pCompetInicial", c.inicio}, {"pCompetFinal", c.fim}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
    }
}

}  // namespace
}  // namespace nrwteste
