// The ES book: the fixed block of subtotals, the assessment titles by the
// ranges of the codes with the ES manual operations and the ICMS to pay from
// the provider.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// SetUp fills the database before each test with one ES establishment whose February has entries,
// manual operations, assessment rows and a tax to pay. Bandas then reduces the printed report to
// short strings that can be compared in one go.
class LivroES : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerES"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // OR IGNORE lets the insert pass when the state is already there.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('ES', 'Espírito Santo', '1')");
        b.Estab(1, 1, "Matriz", "ES");
        // Of the three manual operations only 'Estorno A' can print: the second has the same code
        // but a NULL observation, and 47072 lies outside the ranges the book lists. March is an
        // assessed period with no movement, and CFOP 5102 is registered but never moved, which
        // leaves the exits empty.
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra', '1150'), (1, 1, 5102, 'Venda', '3110');"
              "INSERT INTO OUTRAOPERACAOICMSES (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
              "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 47015, '2025-02-10', 1, 30, 'Estorno A'), "
              "(1, 1, 47015, '2025-02-11', 2, 99, NULL), (1, 1, 47072, '2025-02-11', 1, 5, 'Fora da faixa');"
              "INSERT INTO DP_FISDPGERARICMSES_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
              "CODIGOIMPOSTO, VALOR) VALUES (1, 1, '2025-02-01', 1, '2025-03-10', '121-0', 250);");
        // Five operations of the same CFOP and period: 560 and 561 get 1000, 562 gets 120, 563 and
        // 564 get 0. They must come out as a single band 9 line for 1102, not five.
        for (int k = 0; k < 5; ++k)
            b.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
                  "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, '2025-02-01', '2025-02-28', 1102, 1, :o, :v)",
                  {560 + k, k == 2 ? 120.0 : k < 2 ? 1000.0 : 0.0});
        int seq = 0;
        // The rows are deliberately not in code order, and seq numbers them 1 to 6 as listed.
        // 47072 falls in the gap between the credit and balance ranges. 47675 is outside the title
        // ranges too but uses the auxiliary column, and it stands before 47075 so that it prints
        // while the credit title is still the current one.
        for (const auto& [codigo, descricao, valor] : std::vector<std::tuple<int, std::string, double>>{
                 {47000, "Por saídas", 0}, {47015, "Outros débitos", 30}, {47030, "Por entradas", 120},
                 {47072, "Fora das faixas", 7}, {47675, "Auxiliar", 8}, {47075, "Saldo devedor", 0}})
            b.Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                  "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSES', 1, 1, '2025-02-01', :s, :c, :d, :v)",
                  {++seq, codigo, descricao, valor});
    }

    // The defaults cover February and March; a test passes a key again in extra to replace its
    // value, as the one below does with pDataFinal.
    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "ES"},
                                                {"pImprimirMovimento", "2"}},
                                               extra),
                             "1");
    }

    // "band:code|description|contábil" of the movement, "13:text" and the quadros.
    static std::vector<std::string> Bandas(const TResultado& r) {
        // Bands not picked here are dropped, so the comparison checks the order of the chosen ones
        // but says nothing about rules or page headers between them.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 9 || b->banda == 22)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" +
                              b->Var("pValorContabil"));
            // Texts of band 13 that contain an asterisk are left out of the comparison.
            if (b->banda == 13 && b->Var("pTexto").find('*') == std::string::npos) out.push_back("13:" + b->Var("pTexto"));
            if (b->banda == 10) out.push_back("10:" + b->Var("pTipoResumo"));
            // Both value columns are written out, so the empty side of the bar shows which one the
            // row used: "=30,00|" is auxiliary, "=|7,00" is the sums.
            if (b->banda == 11) out.push_back("11:" + b->Var("pTexto") + "=" + b->Var("pAuxiliar") + "|" + b->Var("pValor"));
            if (b->banda == 19) out.push_back("19");
            if (b->banda == 20) out.push_back("20:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValorInf"));
        }
        return out;
    }
};

}  // namespace

TEST_F(LivroES, SubtotalBlockTitlesByRangeManualOperationsAndIcmsToPay) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The whole list must match in content and order. The manual operation of 5 on 47072 must be
    // absent even though the assessment row of that code prints with its 7,00, and each title is
    // followed by its column captions before the first row.
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "9:1102| |1.000,00", "22:    |SUB TOTAIS|", "22:1.00|DO ESTADO|1.000,00",
                  // Every line of the block prints, also without values.
                  "22:2.00|DE OUTROS ESTADOS|0,00", "22:3.00|DO EXTERIOR|0,00", "22:    |TOTAIS|1.000,00",
                  "13:Saídas Sem Movimento", "10:DÉBITO DO IMPOSTO", "11:=COLUNA AUXILIAR|SOMAS", "11:Por saídas=0,00|",
                  "11:Outros débitos=30,00|",
                  // Only a manual operation with an observation, indented by four.
                  "11:    Estorno A=30,00|", "10:CRÉDITO DO IMPOSTO", "11:=COLUNA AUXILIAR|SOMAS",
                  "11:Por entradas=120,00|",
                  // Out of the ranges: under the last title, in the sums.
                  "11:Fora das faixas=|7,00", "11:Auxiliar=8,00|", "10:APURAÇÃO DO SALDO", "11:=COLUNA AUXILIAR|SOMAS",
                  "11:Saldo devedor=|0,00", "19", "20:121-0|10/03/2025|250,00"}));
}
