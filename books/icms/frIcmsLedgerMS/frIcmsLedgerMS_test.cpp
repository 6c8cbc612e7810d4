// The MS book: the movement of the totals by CFOP added up by CFOP and
// operation code inside a period, with its fixed block and the lines of a
// side without movement; the assessment under the titles of its code ranges
// with the other operations and the ICMS to pay.
#include <gtest/gtest.h>

#include "../common/testing/IcmsFiscoTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Googletest builds a new fixture object for each TEST_F, so a test can add totals or change the
// establishment without touching the data that the next test starts from.
class LivroMS : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerMS"};

    // Only 1102 and 5102 enter the register, with accounts 1150 and 3110. A test that uses another
    // CFOP, such as 2102, therefore expects an empty account and a blank description. January and
    // February are both assessed periods, which lets a row run across their border.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Campo Grande", "SP");
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31'), (1, 1, 1, '2025-02-01', '2025-02-28');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra', '1150'), (1, 1, 5102, 'Venda', '3110')");
    }

    // One call stores one amount under one operation code, so a full book line takes several
    // calls: 560 fills the accounting value, 562 the tax and 564 the other amounts. The values are
    // bound in the order of the placeholders, with the tax type before the code, unlike the order
    // of the parameters.
    void Total(const std::string& ini, const std::string& fim, int cfop, int codigo, double valor, int imposto = 1) {
        host.Banco().Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                         "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, :i, :f, :c, :t, :o, :v)",
                         {ini, fim, cfop, imposto, codigo, valor});
    }

    // The run covers January unless the test gives another end date. The mode decides the movement
    // pages: "0" prints none, "1" gives entries and exits a page title each and "2" puts both
    // under one title.
    TResultado Rodar(const std::string& modo, const std::string& fim = "31/01/2025") {
        return host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", fim}, {"ReportFor", "1"},
                              {"pImprimirTermos", "0"}, {"pImprimirMovimento", modo}, {"pEstado", "MS"}});
    }

    // The movement's bands: "code|account|description|contábil|base|imposto|isentas|outras"
    // of bands 9 and 22, "21" the closing band, "13:text".
    static std::vector<std::string> Movimento(const TResultado& r) {
        std::vector<std::string> out;
        // Collection ends at the first band 10 or 12, where the assessment begins, because its
        // bands 11 to 13 would mix with the movement. With several periods in a run, only the
        // movement ahead of that first band is returned.
        for (const auto* b : r.Bandas()) {
            if (b->banda == 9 || b->banda == 22)
                out.push_back(std::to_string(b->banda) + ":" + b->Var("pCodigoCFOP") + "|" + b->Var("pContaCtb") + "|" +
                              b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" + b->Var("pBaseCalculo") +
                              "|" + b->Var("pValorImposto") + "|" + b->Var("pIsentas") + "|" + b->Var("pOutras"));
            else if (b->banda == 21)
                out.push_back("21");
            else if (b->banda == 13)
                out.push_back("13:" + b->Var("pTexto"));
            else if (b->banda == 10 || b->banda == 12)
                break;
        }
        return out;
    }
};

}  // namespace

// The expected sums for 1102 are 100 + 50 = 150,00 and 17 + 8,5 = 25,50. With 2102 added, the
// closing totals are 150 + 30 = 180,00 and 25,50 + 2,10 = 27,60.
TEST_F(LivroMS, RowsOfOneCfopAndCodeAddUpAndTheFixedBlockCloses) {
    // Two fortnights of 1102; a code the book does not read; 2102 with two
    // columns only and missing from the register; a row across two periods;
    // tax type 3 counts with ICMS.
    Total("2025-01-01", "2025-01-15", 1102, 560, 100);
    Total("2025-01-01", "2025-01-15", 1102, 562, 17);
    Total("2025-01-16", "2025-01-31", 1102, 560, 50);
    Total("2025-01-16", "2025-01-31", 1102, 562, 8.5);
    // Code 565 lies just past the last code of the book, so its 999 must not show up in a column
    // or a total.
    Total("2025-01-16", "2025-01-31", 1102, 565, 999);
    // The sixth argument replaces the default tax type 1. The 2,00 expected in the last column of
    // 1102 comes from this row alone.
    Total("2025-01-16", "2025-01-31", 1102, 564, 2, 3);
    Total("2025-01-01", "2025-01-31", 2102, 560, 30);
    Total("2025-01-01", "2025-01-31", 2102, 562, 2.1);
    // This row starts inside January but ends in February, so neither period holds it whole. If it
    // were counted, the accounting value of 1102 would be 5.150,00 instead of 150,00.
    Total("2025-01-20", "2025-02-10", 1102, 560, 5000);
    auto r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Movimento(r), (std::vector<std::string>{
                                "9:1102|1150| |150,00|0,00|25,50|0,00|2,00",
                                "9:2102|| |30,00|0,00|2,10|0,00|0,00",
                                "21",
                                // "SUB TOTAIS" carries no amounts; zero subtotals print.
                                "22:    ||SUB TOTAIS|||||",
                                "22:1.00||DO ESTADO|150,00|0,00|25,50|0,00|2,00",
                                "22:2.00||DE OUTROS ESTADOS|30,00|0,00|2,10|0,00|0,00",
                                "22:3.00||DO EXTERIOR|0,00|0,00|0,00|0,00|0,00",
                                "22:    ||TOTAIS|180,00|0,00|27,60|0,00|2,00",
                                "21",
                                "13:Saídas Sem Movimento",
                                "21",
                            }));
    // Activity from the 10th: only the rows that start on or after it.
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-01-10' WHERE CODIGOESTAB = 1");
    // The same host is run again, so the rows above are still there. The two rows of 1102 that
    // start on January 1st and both rows of 2102 drop out, leaving 50, 8,50 and 2,00.
    auto r2 = Rodar("2");
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    auto m = Movimento(r2);
    // Calling front() on an empty vector is undefined, so an empty movement has to end the test
    // here.
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m.front(), "9:1102|1150| |50,00|0,00|8,50|0,00|2,00");
    // The closing band directly after 1102 shows that 2102 has left the list.
    EXPECT_EQ(m[1], "21");
}

TEST_F(LivroMS, PagesWithoutMovementByPrintingMode) {
    // No totals exist yet, so each mode is seen with both sides empty: the number of titles must
    // equal the number of "no movement" legends, which is 0, 2 and 1 for the three modes.
    for (const auto& [modo, titulos] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"0", {}}, {"1", {"E N T R A D A S", "S A Í D A S"}}, {"2", {"E N T R A D A S / S A Í D A S"}}}) {
        auto r = Rodar(modo);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> vistos;
        int legendas = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) vistos.push_back(b->Var("pTipoMovimento"));
            if (b->banda == 13 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") ++legendas;
        }
        EXPECT_EQ(vistos, titulos) << modo;
        EXPECT_EQ(legendas, static_cast<int>(titulos.size())) << modo;
    }
    // Exits only, together: the exits block ends with the entries' line.
    Total("2025-01-01", "2025-01-31", 5102, 560, 80);
    auto r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto m = Movimento(r);
    // Stepping back three elements from end() is valid only when the vector holds at least three.
    ASSERT_GE(m.size(), 3u);
    // Comparing just the tail keeps this check on the line for the empty side, whatever the exits
    // print before it.
    EXPECT_EQ(std::vector<std::string>(m.end() - 3, m.end()), (std::vector<std::string>{"21", "13:Entradas Sem Movimento", "21"}));
}

TEST_F(LivroMS, AssessmentByCodeRangesWithOtherOperationsAndIcmsToPay) {
    Total("2025-01-01", "2025-01-31", 5102, 560, 80);
    auto& b = host.Banco();
    // The counter gives the eight rows the sequence 1 to 8. The book follows this order within a
    // block and not the code: 50710 is expected ahead of 50702.
    int seq = 0;
    for (const auto& [codigo, descricao, valor] : std::vector<std::tuple<int, std::string, double>>{
             {50710, "Débito A", 10}, {50702, "Débito B", 1}, {50705, "Outros débitos", 5}, {50010, "Detalhe", 5},
             {50735, "Crédito A", 3}, {50740, "Outros créditos", 7}, {50715, "Estorno", 0}, {50760, "Saldo", 8}})
        b.Sql("INSERT INTO DP_FISDPGERARICMSMS_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
              "DESCRICAO, VALOR) VALUES (1, 1, '2025-01-01', :q, :c, :d, :v)",
              {++seq, codigo, descricao, valor});
    // The assessment row without a code belongs to no range, so "Sem código" must be absent from
    // the expected blocks. The row in the second table supplies the line of the ICMS to pay at the
    // end.
    b.Sql("INSERT INTO DP_FISDPGERARICMSMS_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
          "DESCRICAO, VALOR) VALUES (1, 1, '2025-01-01', 99, NULL, 'Sem código', 1);"
          "INSERT INTO DP_FISDPGERARICMSMS_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
          "CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-01-01', 1, '2025-02-10', 46, 8);"
          // Read and listed; without observation; read and never listed; not read.
          "INSERT INTO OUTRAOPERACAOICMSMS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 50010, '2025-01-05', 1, 5, 'Estorno do mês'), "
          "(1, 1, 50100, '2025-01-06', 1, 7, 'Crédito presumido'), (1, 1, 50100, '2025-01-07', 2, 9, NULL), "
          "(1, 1, 50030, '2025-01-08', 1, 4, 'Nunca listada'), (1, 1, 50715, '2025-01-09', 1, 6, 'Fora das faixas'), "
          "(1, 1, 50010, '2025-02-05', 1, 3, 'Outro período')");
    auto r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Each of the three block titles is followed by this same column header, so it is written once
    // here.
    const std::string cab = "11:=SOMAS|COLUNA AUXILIAR";
    // Lines read "band:text=sum|auxiliary". The manual operations print below the "Outros" line of
    // their side, with 50010 after 50705 and 50100 after 50740, and their amounts go to the
    // auxiliary column. "Estorno" shows that a zero amount still prints its line, as 0,00.
    EXPECT_EQ(nrwteste::QuadrosICMS(r, "pValorInf"), (std::vector<std::string>{
                       "10:DÉBITO DO IMPOSTO", cab, "12",
                       "11:Débito A=10,00|",
                       "11:Débito B=1,00|",
                       "11:Outros débitos=5,00|",
                       "11:    Estorno do mês=|5,00",
                       "11:Detalhe=|5,00",
                       "10:CRÉDITO DO IMPOSTO", cab, "12",
                       "11:Crédito A=3,00|",
                       "11:Outros créditos=7,00|",
                       "11:    Crédito presumido=|7,00",
                       "11:Estorno=0,00|",
                       "10:APURAÇÃO DO SALDO", cab, "12",
                       "11:Saldo=8,00|",
                       "12",
                       "19",
                       "20:46|10/02/2025|8,00",
                   }));
}
