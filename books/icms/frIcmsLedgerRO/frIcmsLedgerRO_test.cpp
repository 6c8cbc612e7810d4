// The RO book: the provider's six movement datasets grouped by the first five
// characters of the CFOP with the register's texts, the totals by origin; the
// 27xxx assessment with the other operations under its lines and the ICMS to pay.
#include <gtest/gtest.h>

#include "../common/testing/IcmsFiscoTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// GoogleTest builds this fixture anew for each test, so the rows a test adds and the sequence
// counter start from the same state every time. A test adds its own movement or assessment rows,
// calls Rodar and compares the bands the report sent.
class LivroRO : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerRO"};

    // The register holds 1949, 5102 and 5405 with a description and an account. 6108 is left out
    // on purpose, since the grouping test needs a code with no register texts.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Porto Velho", "SP");
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1949, 'Outra entrada', '1190'), (1, 1, 5102, 'Venda', '3110'), (1, 1, 5405, 'Venda ST', '3120')");
    }

    // The tax base repeats the book value, and the exempt and other amounts stay zero. The growing
    // SEQ records the order of the calls, which matters because rows of one CFOP are joined only
    // when they are neighbours.
    void Linha(const std::string& tabela, const std::string& cfop, double contabil, double imposto) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                         "CFOP, VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, 1, '2025-01-01', :t, "
                         ":q, :c, :v, :v, :i, 0, 0)",
                         {tabela, ++FSeq, cfop, contabil, imposto});
    }

    // The dates cover January 2025, the same period that the rows of both tests carry in
    // DATAPERIODO.
    TResultado Rodar() {
        return host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"ReportFor", "1"},
                              {"pImprimirTermos", "0"}, {"pImprimirMovimento", "0"}, {"pEstado", "RO"}});
    }

    int FSeq = 0;
};

}  // namespace

// The first two 5.102 rows join into 150,00 and 27,00. The last one comes after 5.405 and so makes
// a line of its own with 5,00. The state total is 150 + 10 + 5 = 165,00, and the other state's 20
// brings the exits to 185,00.
TEST_F(LivroRO, RowsGroupByFiveCharactersWithTheRegisterTextsAndTotalsByOrigin) {
    Linha("EntEstado", "1.949", 0, 0);
    Linha("SaiEstado", "5.102", 100, 18);
    Linha("SaiEstado", "5.102", 50, 9);
    Linha("SaiEstado", "5.405", 10, 0);
    Linha("SaiEstado", "5.102", 5, 1);
    // Five characters group it; the register does not have it.
    Linha("SaiOutEstado", "6.1089", 20, 2);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> out;
    // Bands 8 and 21 go in as bare numbers among the lines of band 9, so the comparison also
    // checks where they fall between the CFOP lines.
    for (const auto* b : r.Bandas()) {
        if (b->banda == 9)
            out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pContaCtb") + "|" + b->Var("pDescrCFOP") + "|" +
                          b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
        else if (b->banda == 8 || b->banda == 21)
            out.push_back(std::to_string(b->banda));
        // The exits' closing band ends the movement.
        if (b->banda == 21) break;
    }
    EXPECT_EQ(out, (std::vector<std::string>{
                       "8",
                       // Amounts adding up to zero: the line, no total.
                       "1.949|1190|Outra entrada|0,00|0,00",
                       // The exits follow on the entries' page.
                       "8",
                       "5.102|3110|Venda|150,00|27,00",
                       "5.405|3120|Venda ST|10,00|0,00",
                       "5.102|3110|Venda|5,00|1,00",
                       "***||Total No Estado|165,00|28,00",
                       "6.108|||20,00|2,00",
                       "***||Total Outro Estado|20,00|2,00",
                       "***||Total Geral Saídas|185,00|30,00",
                       "21",
                   }));
}

// The debit group is expected first although its row has SEQ 5, after the credits' 1 to 3. The
// number before a description is the SEQ padded to three digits, as in "005 - Débitos".
TEST_F(LivroRO, AssessmentDebitsFirstWithOtherOperationsAndIcmsToPay) {
    auto& b = host.Banco();
    Linha("SaiEstado", "5.102", 100, 18);
    // Code 27080 belongs to none of the printed groups, so its 7 must not appear in the expected
    // list.
    for (const auto& [seq, codigo, descricao, valor] : std::vector<std::tuple<int, int, std::string, double>>{
             {1, 27000, "Créditos", 5}, {2, 27005, "Outros créditos", 4}, {3, 27010, "Ajustes", 2},
             {5, 27030, "Débitos", 9}, {9, 27050, "Saldo", 1}, {20, 27080, "Fora dos grupos", 7}})
        b.Sql("INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
              "VALOR) VALUES (1, 1, '2025-01-01', :q, :c, :d, :v)",
              {seq, codigo, descricao, valor});
    // The manual operation 27100 shows as "CIAP" under the line of 27005, and 27010 shows under
    // its own code's line. 27040 has no assessment line to stand under and stays out, and 27105,
    // which has no note, does not show either.
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
          "CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-01-01', 1, '2025-02-15', 1, 1);"
          "INSERT INTO OUTRAOPERACAOICMSRO (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 27100, '2025-01-05', 1, 4, 'CIAP'), "
          "(1, 1, 27105, '2025-01-06', 1, 8, NULL), (1, 1, 27010, '2025-01-07', 1, 2, 'Ajuste do mês'), "
          "(1, 1, 27040, '2025-01-08', 1, 3, 'Sem linha')");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The column titles are expected after each group's title, so they are written once here.
    // Before the bar stands the line's own amount, after it the amount of an operation listed
    // under the line.
    const std::string cab = "11:Descrição=Valor|";
    EXPECT_EQ(nrwteste::QuadrosICMS(r, "pValorInf"), (std::vector<std::string>{
                       "10:Débito do Imposto", cab, "12", "11:005 - Débitos=9,00|", "12",
                       "10:Crédito do Imposto", cab, "12",
                       "11:001 - Créditos=5,00|",
                       "11:002 - Outros créditos=4,00|",
                       "11:    CIAP=|4,00",
                       "11:003 - Ajustes=2,00|",
                       "11:    Ajuste do mês=|2,00",
                       "12",
                       "10:Saldos Apurados", cab, "12", "11:009 - Saldo=1,00|", "12",
                       "19",
                       "20:1|15/02/2025|1,00",
                   }));
}
