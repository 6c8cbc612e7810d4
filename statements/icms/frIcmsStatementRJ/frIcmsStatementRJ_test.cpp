// The RJ statement where it departs from the frame: the month's end written
// for the layout, the section headings only over sections with lines, the
// free-trade zone's lines of kind 1, and the ICMS to pay.
#include <gtest/gtest.h>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Company 1 has the single establishment 1 in RJ, and each test adds its own provider lines before
// it runs the statement.
class DeclaracaoRJ : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementRJ"};
    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        // OR IGNORE keeps a state row that is already there instead of failing on a duplicate key.
        host.Banco().Sql(
            "INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RJ', 'Rio de Janeiro', '1')");
        host.Banco().Estab(1, 1, "Rio", "RJ");
    }
    // Every line is stored for company 1 under 2025-03-01, the month that holds Rodar's default
    // day.
    void Linha(const char* dataset, int linha, nrwteste::TCamposBloco campos) {
        nrwteste::LinhaBloco(host.Banco(), "DP_FISDPGERARICMSRJ_BLOCO", 1, "2025-03-01", dataset, linha, campos);
    }
    // EXPECT is used because ASSERT needs a void function; a failed run is reported and its result
    // is still returned.
    TResultado Rodar(const std::string& dia = "15/03/2025") {
        auto r = host.Executar({{"pDataInicial", dia}}, "1", "1");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    // Turns each band into its number and values, as in "23:SP|0,00|5,00". Band 10 serves twice:
    // with text it is a block's title, and as "10:" a spacer or an untitled block.
    static std::vector<std::string> Bandas(const TResultado& r) {
        return BandasImpressas(r, {"pTitulo", "pValor1", "pValor2", "pValor3", "pValor4", "pValor5", "pValor6",
                                   "pValor7", "pValor8", "pValor9"});
    }
};

TEST_F(DeclaracaoRJ, FreeTradeZoneLinesOfKindOneAndTheIcmsToPay) {
    // Kind 2 must not print: CFOP 6109 is absent from the expected bands, while the kind 1 line
    // below gives "6.110", with series 1 and subseries 0 joined as "1/0".
    Linha("cdsZonaFranca", 1, {{"TipoRegistro", 2}, {"CodigoCFOP", 6109}, {"Valor", 9.0}});
    Linha("cdsZonaFranca", 2, {{"TipoRegistro", 1}, {"CodigoCFOP", 6110}, {"NomeMunicipio", "Manaus"},
                               {"NrSuframaDestino", "200"}, {"InscrFederal", "04.321"}, {"DataEmissao", "2025-03-11"},
                               {"NumeroNF", "77"}, {"Serie", "1"}, {"SubSerie", "0"}, {"ValorICMSAbatido", 12.0},
                               {"Valor", 100.0}});
    // The ICMS to pay comes from the debit table, not from a stored block line; tax 1210 with
    // variation 1 prints as "1210/1".
    host.Banco().Sql(
        "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
        "DATAVENCIMENTO, VARIACAOIMPOSTO, OBSERVDEBITO) VALUES (1, 1, '2025-03-31', 1210, 'FI-ICMSRJFIEF', 250, "
        "'2025-04-09', 1, 'ICMS próprio')");
    // A day inside the month asks for the whole month.
    auto r = Rodar();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "10:", "9:ZONA FRANCA E ALC", "15", "10:", "24",
                             "25:6.110|Manaus|200|04.321|11/03/2025|77|1/0|12,00|100,00", "10:",
                             "10:", "9:ICMS A RECOLHER", "15", "10:", "34", "35:1210/1|ICMS próprio|09/04/2025|250,00",
                             "10:"}));
    // The run asked for 15/03/2025, so this date shows the period stretched to the last day of
    // March.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
    // The registration goes in the header helper's own line only.
    EXPECT_EQ(r.Bandas().front()->Var("pInscrEstadual"), "");
}

TEST_F(DeclaracaoRJ, SectionHeadingOnlyOverSectionsWithLines) {
    Linha("cdsSTDeducao", 1, {{"Descricao", "Dedução"}, {"Dado1", "A"}, {"Dado2", "B"}, {"Valor", 3.0},
                              {"DescrComplementar", "C"}});
    // Only the accounting value is given, so 5,00 lands in the second amount column and the absent
    // amounts print as 0,00.
    Linha("cdsOperInterEstaduaisSaida", 1, {{"SiglaEstado", "SP"}, {"ValorContabil", 5.0}});
    EXPECT_EQ(Bandas(Rodar()),
              (std::vector<std::string>{"10:", "9:SUBSTITUIÇÃO TRIBUTÁRIA INTERNAS", "15", "10:Deduções", "13",
                                        "14:Dedução|A|B|3,00|C", "10:", "10:", "9:OPERAÇÕES INTERESTADUAIS", "15",
                                        "10:Saída", "22", "23:SP|0,00|5,00|0,00|0,00|0,00|0,00|0,00", "10:"}));
}

}  // namespace
