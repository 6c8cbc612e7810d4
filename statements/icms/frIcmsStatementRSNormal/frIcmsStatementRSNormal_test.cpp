// The RS normal-regime statement where it departs from the frame: the
// quadros' own lines, annex VIII by kind of assessment, annex XII's countries,
// and the page end only after an establishment that printed.
#include <gtest/gtest.h>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Every test starts from company 1 with two RS establishments, writes provider rows with Linha,
// runs the statement through Rodar and compares the printed bands as text from Bandas.
class DeclaracaoRS : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementRSNormal"};
    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Porto Alegre", "RS");
        host.Banco().Estab(1, 2, "Canoas", "RS");
    }
    // Stores one row of the named dataset under April 2025, the month that Rodar asks for.
    void Linha(const char* dataset, int linha, nrwteste::TCamposBloco campos, int estab = 1) {
        nrwteste::LinhaBloco(host.Banco(), "DP_FISDPGERARICMSRS_BLOCO", estab, "2025-04-01", dataset, linha, campos);
    }
    // A failed run is recorded by EXPECT and still returned, so the test goes on to its own
    // comparison.
    TResultado Rodar(const std::string& estab = "1") {
        auto r = host.Executar({{"pDataInicial", "01/04/2025"}}, "1", estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"RData1", "RData2", "RData3", "R1", "RTexto", "RValor1", "RValor2", "R2", "R3"});
        // Band 9 is dropped only where it comes out as the bare number, with none of the listed
        // variables; an empty "11:" stays.
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
};

TEST_F(DeclaracaoRS, QuadroLinesSubHeadingsAndTheYesNoLine) {
    Linha("cdsQuadroE", 1, {{"Descr", "Operações próprias"}, {"Valor", 1.0}});
    // For Seq 15 the amount is an answer: 1 prints Sim and 2, in the next row, Não. Seq 7 prints a
    // plain amount.
    Linha("cdsQuadroE", 2, {{"Seq", 15}, {"Descr", "Houve antecipação"}, {"Valor", 1.0}});
    Linha("cdsQuadroE", 3, {{"Seq", 15}, {"Descr", "Houve diferimento"}, {"Valor", 2.0}});
    Linha("cdsQuadroE", 4, {{"Seq", 7}, {"Descr", "Saldo"}, {"Valor", 1234.5}});
    EXPECT_EQ(Bandas(Rodar()), (std::vector<std::string>{
                                   "10:Quadro E|", "12:Seq.|Descrição|Valor",
                                   // A line without Seq is a sub-heading under a blank line.
                                   "11:", "11:Operações próprias", "12:15|Houve antecipação|Sim",
                                   "12:15|Houve diferimento|Não", "12:7|Saldo|1.234,50"}));
}

TEST_F(DeclaracaoRS, AnnexVIIIByKindWithSubtotalsAndTotal) {
    // Kind 2 is written first and the kind 1 periods latest first, so the expected order cannot
    // come from the order of writing. The heading numbers run the other way: kind 1 prints under
    // "2)" and kind 2 under "1)".
    Linha("cdsAnexoVIII", 1, {{"TipoApuracao", 2}, {"DataInicial", "2025-04-01"}, {"PgtoFatoGeradorICMS", 10.0},
                              {"PgtoFatoGeradorSubTribut", 1.0}});
    Linha("cdsAnexoVIII", 2, {{"TipoApuracao", 1}, {"DataInicial", "2025-03-16"}, {"DataFinal", "2025-03-31"},
                              {"DataVencimento", "2025-04-09"}, {"ICMSProprio", 200.0}, {"ICMSSubTribut", 20.0},
                              {"InscrEstad", "096/1"}});
    Linha("cdsAnexoVIII", 3, {{"TipoApuracao", 1}, {"DataInicial", "2025-03-01"}, {"DataFinal", "2025-03-15"},
                              {"DataVencimento", "2025-03-25"}, {"ICMSProprio", 100.0}, {"ICMSSubTribut", 0.0},
                              {"InscrEstad", "096/1"}});
    // Kind 1 sums to 200 + 100 = 300 and 20 + 0 = 20, kind 2 to 10 and 1, hence 310 and 21. The
    // second subtotal has to start again from zero.
    EXPECT_EQ(Bandas(Rodar()),
              (std::vector<std::string>{
                  "10:Anexo VIII|Pagamentos de ICMS Efetuadas no Mês, Relativo a este Período",
                  "11:2) Pagamentos nos Prazos",
                  "16:Período Apuração|Vencimento||ICMS Próprio|ICMS Sub Tribut|Inscrição Estadual",
                  // Ordered by kind and start date.
                  "16:1-15/03/2025|25/03/2025||100,00|0,00|096/1", "16:16-31/03/2025|09/04/2025||200,00|20,00|096/1",
                  "17:Subtotal:|300,00|20,00|", "11:",
                  "11:1) Pagamento na Ocorrência de Fato Gerador e Pagamentos Antecipados",
                  "17:||ICMS Próprio|ICMS Sub Tribut Exceto Diferimento", "17:||10,00|1,00",
                  "17:Subtotal:|10,00|1,00|", "17:TOTAL:|310,00|21,00|"}));
}

TEST_F(DeclaracaoRS, AnnexXIIJoinsCodeAndNameOfEachCountry) {
    Linha("cdsAnexoXII", 1, {{"CodigoPais", "1058"}, {"DescrPais", "Brasil"}, {"Entradas", 5.0}, {"Saidas", 0.0}});
    // The lower code is written second and prints second, so the countries keep their row order.
    // The totals are 5 + 1 = 6 and 0 + 2 = 2.
    Linha("cdsAnexoXII", 2, {{"CodigoPais", "0132"}, {"DescrPais", "Argentina"}, {"Entradas", 1.0}, {"Saidas", 2.0}});
    EXPECT_EQ(Bandas(Rodar()), (std::vector<std::string>{
                                   "10:Anexo XII|Operações e Prestações Internacionais - Detalhamento por País",
                                   "14:País - Nome|Entradas|Saídas", "14:1058 - Brasil|5,00|0,00",
                                   "14:0132 - Argentina|1,00|2,00", "14:TOTAL:|6,00|2,00"}));
}

TEST_F(DeclaracaoRS, AnEstablishmentWithoutLinesEndsNoPage) {
    // Only establishment 2 has a row. A page end after establishment 1, which prints nothing,
    // would push this annex off page 1.
    Linha("cdsAnexoXI", 1, {{"SiglaEstado", "SC"}, {"Entradas", 1.0}, {"Saidas", 2.0}}, 2);
    auto r = Rodar("1;2");
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
    EXPECT_EQ(r.Trace().Bandas().back()->pagina, 1);
}

}  // namespace
