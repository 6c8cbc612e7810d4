// The monthly revenue by payment form run as the host runs it, over one
// company's totals of each form and an EFD document, worked out by hand:
// the columns of the forms asked, closed up; the purchases of the second
// model; the documents under the other form; a form's code of another kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FaturamentoTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class FormaPagamento : public ::testing::Test {
protected:
    THostTeste host{"frRevenueByPaymentForm"};
    TFaturamentoTeste fat{host.Banco()};
    void SetUp() override {
        fat.Estab(1, "Matriz", "SP");
        // January: cash 600, term 300 and other 100 of revenue; purchases 200
        // at term; a state total (502) that the federal kind leaves out; an
        // EFD document of 50 counted as revenue.
        Total(0, 501, 600);
        Total(1, 501, 300);
        Total(2, 501, 100);
        Total(1, 504, 200);
        Total(0, 502, 999);
        fat.DemaisDocumentos(1, "2025-01-15", "501", 50);
    }
    void Total(int forma, int operacao, double valor) { fat.TotalPorForma(1, 2025, 1, forma, operacao, valor); }
    TResultado Rodar(const TParams& p) {
        return host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"},
                                      {"pTipoFaturamento", "501"}, {"pModelo", "1"}},
                                     p),
                             "1", "1");
    }
    // Each column label's position, visible ones only.
    static TLinhas Colunas(const TResultado& r) {
        TLinhas out;
        for (const char* g : {"Faturado", "Compras"})
            for (const char* f : {"AVista", "APrazo", "Outros"}) {
                const TnpqLabel* l = r.Rep().LabelByName(std::string("etiTotal") + g + f);
                if (l->Visible) out.push_back(std::string(g) + f + " " + std::to_string(static_cast<int>(l->Left)));
            }
        return out;
    }
};

TEST_F(FormaPagamento, ColunasDasFormas) {
    struct TCaso {
        const char *modelo, *formas;
        TLinhas linhas, colunas;
    };
    const TCaso casos[] = {
        {"1", "0;1;2", {"11 JANEIRO 2025 1.050,00 600,00 300,00 150,00", "11 FEVEREIRO 2025 0,00 0,00 0,00 0,00",
                        "11 TOTAL 1.050,00 600,00 300,00 150,00"},
         {"FaturadoAVista 216", "FaturadoAPrazo 298", "FaturadoOutros 380"}},
        // Term alone takes the first place; the documents still count.
        // (the hidden columns print nothing; the documents stay in the total)
        {"2", "1", {"11 JANEIRO 2025 350,00 300,00 200,00 200,00", "11 FEVEREIRO 2025 0,00 0,00 0,00 0,00",
                    "11 TOTAL 350,00 300,00 200,00 200,00"},
         {"FaturadoAPrazo 216", "ComprasAPrazo 544"}},
        // No form: the documents alone, every form's column hidden.
        {"1", "", {"11 JANEIRO 2025 50,00", "11 FEVEREIRO 2025 0,00", "11 TOTAL 50,00"},
         {}},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.formas);
        const TResultado r = Rodar({{"pModelo", c.modelo}, {"pFormaPGTO", c.formas}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({11}), c.linhas);
        EXPECT_EQ(Colunas(r), c.colunas);
    }
}

// Two establishments of the company make one statement over the months,
// one without movement, with cash and the other form only; the partner's
// and the accountant's signatures in their bands after its TOTAL; the next
// company without signers says so and the run goes on.
TEST_F(FormaPagamento, DuasFiliaisUmDemonstrativoEAssinaturas) {
    fat.Estab(2, "Filial", "RS").TotalPorForma(2, 2025, 1, 2, 501, 40).TotalPorForma(2, 2025, 1, 0, 505, 10);
    fat.Assinantes();
    TFaturamentoTeste(host.Banco(), 2).Estab(1, "Sede", "SC");
    const TResultado r = host.Executar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"},
                                        {"pTipoFaturamento", "501"}, {"pModelo", "2"}, {"pFormaPGTO", "0;2"},
                                        {"pAssinCont", "1"}, {"pAssinSocio", "1"}},
                                       "1;2", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Linhas({11, 12, 13}),
              (TLinhas{"11 JANEIRO 2025 790,00 600,00 190,00 10,00 10,00 0,00",
                       "11 FEVEREIRO 2025 0,00 0,00 0,00 0,00 0,00 0,00", "11 TOTAL 790,00 600,00 190,00 10,00 10,00 0,00",
                       "12 Ana Sócia Sócia administradora 123.456.789-09",
                       "13 Carlos Contador CRC 1SP000001 987.654.321-00", "11 JANEIRO 2025 0,00 0,00 0,00 0,00 0,00 0,00",
                       "11 FEVEREIRO 2025 0,00 0,00 0,00 0,00 0,00 0,00", "11 TOTAL 0,00 0,00 0,00 0,00 0,00 0,00"}));
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_EQ(r.Mensagens()[0].Texto, "Empresa: 0002 Comércio 2 - sócio responsável não informado na configuração "
                                      "da empresa; contador responsável não informado");
}

}  // namespace
}  // namespace nrwteste
