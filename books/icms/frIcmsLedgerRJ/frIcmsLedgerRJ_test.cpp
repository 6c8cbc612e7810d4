// The ICMS assessment book of RJ on a small RJ establishment: February 2025
// with entries and exits, the RJ assessment with its title rows and the
// manual operations under its lines, and the ICMS to pay; March with an
// assessment without title rows and nothing to pay.
#include <gtest/gtest.h>

#include "../common/testing/IcmsFiscoTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Fixture with one RJ establishment, whose February and March differ in title rows, manual
// operations and debits.
class LivroICMSRJ : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerRJ"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RJ', 'Rio de Janeiro', '1')");
        b.Estab(1, 1, "Filial Rio", "RJ");
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '3110');"
            "INSERT INTO OUTRAOPERACAOICMSRJ (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
            "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
            "(1, 1, 31100, '2025-02-05', 1, 10, 'Crédito A'), (1, 1, 31199, '2025-02-06', 2, 20, 'Crédito B'), "
            "(1, 1, 31150, '2025-02-07', 3, 5, NULL), (1, 1, 31000, '2025-02-08', 4, 7, 'Débito do código'), "
            "(1, 1, 31050, '2025-02-08', 5, 8, 'Débito da faixa'), (1, 1, 31200, '2025-02-08', 6, 9, 'Outra faixa'), "
            "(1, 1, 31100, '2025-03-05', 1, 40, 'Crédito de março');"
            "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
            "DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, 1, '2025-02-28', 1210, 'FI-ICMSRJFIEF', 250, '2025-03-09', 1), "
            "(1, 1, '2025-02-28', 1211, 'FI-OUTRO', 99, '2025-03-09', 0);");
        // The rows of type 0 are titles and have no operation code; the sequence gives the order
        // in which titles and lines should print.
        Linha("2025-02-01", 1, 0, 0, "DÉBITO DO IMPOSTO", 0);
        Linha("2025-02-01", 2, 1, 31000, "Débitos do código", 7);
        Linha("2025-02-01", 3, 1, 31751, "Outros débitos", 8);
        Linha("2025-02-01", 4, 0, 0, "CRÉDITO DO IMPOSTO", 0);
        Linha("2025-02-01", 5, 1, 31752, "Outros créditos", 30);
        // March gets a single line and no title, the case where printing starts straight with a
        // value.
        Linha("2025-03-01", 1, 1, 31752, "Outros créditos", 40);
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 120);
        Lancar("SAI", 2, "2025-02-10", 5102, 2000, 360);
    }

    // Adds one row of the assessment for the period that starts on p. The values are bound in the
    // order of the placeholders.
    void Linha(const std::string& p, int seq, int tipo, int codigo, const std::string& descricao, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRJ (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPOREGISTRO, "
                         "CODIGOOPERACAOFIS, DESCRICAO, VALOR) VALUES (1, 1, :p, :s, :t, :c, :d, :v)",
                         {p, seq, tipo, codigo, descricao, valor});
    }
    // Posts one entry (ENT) or exit (SAI) with its book value and tax, with RJ as the state.
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double imposto) {
        nrwteste::LancarICMS(host.Banco(), t, chave, data, cfop, contabil, imposto, "RJ");
    }

    TResultado Rodar(const std::string& ini, const std::string& fim) {
        return host.Executar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"ReportFor", "1"}, {"pImprimirTermos", "0"},
                              {"pEstado", "RJ"}, {"pImprimirMovimento", "2"}});
    }

};

}  // namespace

// The operation 31000 is expected twice: under its own line, which lists that code alone, and
// under 31751, whose range starts with it.
TEST_F(LivroICMSRJ, TitlesAndLinesFromOneDatasetWithTheManualOperations) {
    auto r = Rodar("01/02/2025", "28/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The 12 after each column heading belongs to the title; the lines get only one more, after
    // the last row of the dataset. In the closing row, "1210 - 1" joins the tax code and its
    // variation.
    EXPECT_EQ(nrwteste::QuadrosICMS(r), (std::vector<std::string>{
                              "10:DÉBITO DO IMPOSTO", "11:Descrição=Valor|", "12",
                              // A line outside the table lists its own code only.
                              "11:Débitos do código=7,00|", "11:    Débito do código=|7,00",
                              "11:Outros débitos=8,00|", "11:    Débito do código=|7,00", "11:    Débito da faixa=|8,00",
                              "10:CRÉDITO DO IMPOSTO", "11:Descrição=Valor|", "12",
                              // 31752 lists 31100 to 31199 with an observation.
                              "11:Outros créditos=30,00|", "11:    Crédito A=|10,00", "11:    Crédito B=|20,00", "12",
                              "19", "20:1210 - 1|09/03/2025|250,00"}));
}

// The period has no title and no debit, so the first band is a line and band 21 stands in place of
// the debits.
TEST_F(LivroICMSRJ, LinesWithoutTitleAndNothingToPay) {
    auto r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(nrwteste::QuadrosICMS(r), (std::vector<std::string>{"11:Outros créditos=40,00|", "11:    Crédito de março=|40,00", "12",
                                                    "21"}));
}

// Runs February and March together to show that neither the movement nor the manual operations of
// one period leak into the other.
TEST_F(LivroICMSRJ, MovementAndBothPeriodsInOneRun) {
    auto r = Rodar("01/02/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Only rows with a real CFOP are collected; those marked *** are skipped.
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 9 && b->Var("pCodigoCFOP") != "***") linhas.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP"));
    EXPECT_EQ(linhas, (std::vector<std::string>{"1102|Compra para comercialização", "5102|Venda de mercadoria"}));
    int marco = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 11 && b->Var("pTexto") == "    Crédito de março") ++marco;
    EXPECT_EQ(marco, 1);
}
