// The monthly revenue by payment form run as the host runs it, over one
// company's totals of each form and an EFD document, worked out by hand:
// the columns of the forms asked, closed up; the purchases of the second
// model; the documents under the other form; a form's code of another kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class FormaPagamento : public ::testing::Test {
protected:
    THostTeste host{"frRevenueByPaymentForm"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql("INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (501, 'F'), (502, 'E'), "
              "(503, 'S'), (504, 'C'), (505, 'C')");
        // January: cash 600, term 300 and other 100 of revenue; purchases 200
        // at term; a state total (502) that the federal kind leaves out; an
        // EFD document of 50 counted as revenue.
        Total(0, 501, 600);
        Total(1, 501, 300);
        Total(2, 501, 100);
        Total(1, 504, 200);
        Total(0, 502, 999);
        b.Sql("INSERT INTO EFDF100DEMAISDOC (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, FORMAFATURAMENTO, VALOROPER) "
              "VALUES (1, 1, 1, '2025-01-15', '501', 50)");
    }
    void Total(int forma, int operacao, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARTOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, INDPAGTO, "
                         "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, '2025-01-01', :f, :o, :v)",
                         {forma, operacao, valor});
    }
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

}  // namespace
}  // namespace nrwteste
