// The ICMS assessment book of DF on a small DF establishment: February 2025
// with entries and exits, March with exits only and April with entries only;
// regime 1 until February, regime 2 from March; the quadros with the
// adjustments that add up to their lines, and the state debits.
#include <gtest/gtest.h>

#include "../common/testing/IcmsFiscoTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// The months differ on purpose: February has entries and exits, March exits, April entries. All
// rows are inserted in SetUp, so a test chooses its case by the dates it passes to Rodar and,
// where needed, by a parameter or an UPDATE.
class LivroICMSDF : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerDF"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('DF', 'Distrito Federal', '1')");
        b.Estab(1, 1, "Filial Brasília", "DF");
        // Some rows must not show up. Operation 38400 has an adjustment but no totalizing line;
        // 38020 has one of another kind and one valid from 2026 alone; the total of sequence 2 is
        // not the first; the debit of origin FI-OUTRO is not listed with the state debits. The
        // regime changes from 1 to 2 on 01/03/2025.
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
            "(1, 1, 1, '2025-04-01', '2025-04-30');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 2102, 'Compra de outro estado', '1150'), "
            "(1, 1, 5102, 'Venda de mercadoria', '3110');"
            "INSERT INTO OPCAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, REGIMEAPURACAO) VALUES "
            "(1, 1, '2024-01-01', 1), (1, 1, '2025-03-01', 2);"
            "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CLASSIFOPERACAOFIS) VALUES "
            "(38010, 'Outros débitos', 'OD'), (38090, 'Estorno de créditos', 'EC'), (38200, 'Outros créditos', 'OC'), "
            "(38310, 'Estorno de débitos', 'ED'), (38400, 'Sem totalizador', 'ST'), (38520, 'Diferencial', 'DA'), "
            "(38020, 'Sem ajuste', 'SA');"
            "INSERT INTO OPERACAOFISAJUSTE (CODIGOOPERACAOFIS, TIPOAJUSTE, DATAINICIAL, DATAFINAL, CODIGOAJUSTE) VALUES "
            "(38010, 99, '2020-01-01', '2099-12-31', 'A10'), (38090, 99, '2020-01-01', '2099-12-31', 'A90'), "
            "(38200, 99, '2020-01-01', '2099-12-31', 'A200'), (38310, 99, '2020-01-01', '2099-12-31', 'A310'), "
            "(38400, 99, '2020-01-01', '2099-12-31', 'A400'), (38520, 99, '2020-01-01', '2099-12-31', 'A520'), "
            "(38020, 98, '2020-01-01', '2099-12-31', 'X20'), (38020, 99, '2026-01-01', '2099-12-31', 'X21');"
            "INSERT INTO NORMAOPERACAOFISDF (CODIGOOPERACAOFIS, DESCRNORMA) VALUES (38200, 'Art. 1 da norma');"
            // February: two observations of 38010, twice the same one, none, 'vazio'.
            "INSERT INTO OUTRAOPERACAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
            "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
            "(1, 1, 38010, '2025-02-05', 1, 10, 'Obs A'), (1, 1, 38010, '2025-02-06', 2, 20, 'Obs A'), "
            "(1, 1, 38010, '2025-02-07', 3, 5, 'Obs B'), (1, 1, 38010, '2025-02-08', 4, 1, NULL), "
            "(1, 1, 38010, '2025-02-09', 5, 2, 'vazio'), (1, 1, 38400, '2025-02-09', 6, 7, 'Nenhum'), "
            "(1, 1, 38020, '2025-02-09', 7, 8, 'Sem código');"
            "INSERT INTO OUTRAAPURACAOICMSDF (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, VALOROUTRA) "
            "VALUES (1, 1, 38200, '2025-02-10', 1, 30), (1, 1, 38090, '2025-02-10', 2, 4);"
            "INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
            "VALORCOMPL) VALUES (1, 1, 1, 1, '2025-02-03', 38520, 6);"
            "INSERT INTO TOTALICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTOTAL) VALUES "
            "(1, 1, '2025-02-28', 1, 38310, 11), (1, 1, '2025-03-31', 1, 38310, 12), (1, 1, '2025-03-31', 2, 38310, 99);"
            "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
            "DATAVENCIMENTO) VALUES (1, 1, '2025-02-28', 1314, 'FI-ICMSDFFIEF', 250, '2025-03-10'), "
            "(1, 1, '2025-02-28', 1315, 'FI-OUTRO', 99, '2025-03-10');");
        // The same lines in all three months, so differences between periods come from the
        // adjustments. The values are stored as given and the book prints them without adding up
        // what stands below. Quadro 3 gets no rows, which leaves "Apuração dos Saldos" with its
        // title alone.
        for (const char* p : {"2025-02-01", "2025-03-01", "2025-04-01"}) {
            Quadro(p, 1, 1, 38405, "Outros débitos", 45);
            Quadro(p, 1, 2, 38410, "Estorno de créditos", 4);
            Quadro(p, 2, 1, 38430, "Outros créditos", 30);
            Quadro(p, 2, 2, 38435, "Estorno de débitos", 11);
            Quadro(p, 4, 1, 38490, "ICMS a recolher", 250);
        }
        // The postings all pass DF as their state, the 2102 included, and that one is still
        // expected under "Total Outro Estado".
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 120);
        Lancar("ENT", 2, "2025-02-04", 2102, 500, 35);
        // Two postings of one CFOP, to be summed in a single line: 2000 + 100 = 2.100,00 and 360 +
        // 18 = 378,00.
        Lancar("SAI", 3, "2025-02-10", 5102, 2000, 360);
        Lancar("SAI", 4, "2025-02-11", 5102, 100, 18);
        Lancar("SAI", 5, "2025-03-10", 5102, 300, 54);
        Lancar("ENT", 6, "2025-04-10", 1102, 400, 48);
    }

    // Writes one provider line; p is the first day of the period, the date by which the lines of a
    // month are told apart.
    void Quadro(const std::string& p, int quadro, int seq, int codigo, const std::string& descricao, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, SEQ, "
                         "CODIGOOPERACAOFIS, DESCRICAO, VALOR) VALUES (1, 1, :p, :q, :s, :c, :d, :v)",
                         {p, quadro, seq, codigo, descricao, valor});
    }
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double imposto) {
        nrwteste::LancarICMS(host.Banco(), t, chave, data, cfop, contabil, imposto, "DF");
    }

    // The movement is printed in mode 2 unless extra says otherwise; extra is merged over the
    // defaults.
    TResultado Rodar(const std::string& ini, const std::string& fim, nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"ReportFor", "1"},
                                                {"pImprimirTermos", "0"}, {"pEstado", "DF"}, {"pImprimirMovimento", "2"}},
                                               extra));
    }

    // The movement: "8" column headers, "9:code|description|contábil|imposto", "13" no movement, "21".
    static std::vector<std::string> Movimento(const TResultado& r) {
        // Stops at the first title of the assessment, so for a run over several months the list
        // holds the movement of the first month alone.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) out.push_back("8");
            if (b->banda == 13) out.push_back("13");
            if (b->banda == 21) out.push_back("21");
            if (b->banda == 9)
                out.push_back("9:" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" +
                              b->Var("pValorImposto"));
            if (b->banda == 10) break;
        }
        return out;
    }
};

}  // namespace

// Follows the postings through the ranges. The five of 38010 go under 38405 as 10 + 20 = 30 for
// "Obs A", 5 for "Obs B" and 1 + 2 = 3 for the two without a usable observation. 38520 joins them
// by its own rule, 38090 goes under 38410 and 38200 under 38430.
TEST_F(LivroICMSDF, AdjustmentsUnderTheirTotalizingLines) {
    auto r = Rodar("01/02/2025", "28/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The whole list is compared, so an adjustment under the wrong line, or one of 38400 or 38020,
    // would fail the test as well.
    EXPECT_EQ(nrwteste::QuadrosICMS(r), (std::vector<std::string>{
                              "10:Débitos do Imposto", "11:Descrição=Valor|", "12",
                              "11:Outros débitos=45,00|",
                              // The observation is the description; the same one sums; none or 'vazio' the operation's.
                              "11:    A10  OD - Obs A=|30,00", "11:    A10  OD - Obs B=|5,00",
                              "11:    A10  OD - Outros débitos=|3,00", "11:    A520  DA - Diferencial=|6,00",
                              "11:Estorno de créditos=4,00|", "11:    A90  EC - Estorno de créditos=|4,00", "12",
                              "10:Créditos dos Imposto", "11:Descrição=Valor|", "12",
                              "11:Outros créditos=30,00|", "11:    A200  OC - Outros créditos=|30,00",
                              // Regime 1: no DF totals.
                              "11:Estorno de débitos=11,00|", "12",
                              "10:Apuração dos Saldos", "11:Descrição=Valor|", "12",
                              "10:Obrigações a Recolher", "11:Descrição=Valor|", "12", "11:ICMS a recolher=250,00|", "12",
                              "19", "20:1314|10/03/2025|250,00"}));
}

// The statement follows each period's regime: March, under regime 2, lists
// its DF totals of the first sequence, February none.
TEST_F(LivroICMSDF, EachPeriodFollowsItsOwnRegime) {
    // The run crosses the change of regime, so the query opened for February cannot serve March.
    // February has a total of 11 that must stay out; March has 12 in sequence 1 and 99 in sequence
    // 2, and 12 is expected.
    auto r = Rodar("01/02/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> totais;
    // A310 is the adjustment of operation 38310, which in this data comes from the DF totals and
    // from no other table.
    for (const auto& l : nrwteste::QuadrosICMS(r))
        if (l.find("A310") != std::string::npos) totais.push_back(l);
    EXPECT_EQ(totais, (std::vector<std::string>{"11:    A310  ED - Estorno de débitos=|12,00"}));
}

TEST_F(LivroICMSDF, RegimeThreeShowsTheNormWhereThereIsOne) {
    // Without a WHERE both options change, so February falls under regime 3 too.
    host.Banco().Sql("UPDATE OPCAOICMSDF SET REGIMEAPURACAO = 3");
    auto r = Rodar("01/02/2025", "28/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto q = nrwteste::QuadrosICMS(r);
    // One line for each path: 38200 has a norm and shows it, 38010 has none and keeps its
    // observation, and 38310 shows that regime 3 lists the DF totals, here the 11 that regime 1
    // leaves out.
    for (const char* l : {"11:    A200  OC - Art. 1 da norma=|30,00", "11:    A10  OD - Obs A=|30,00",
                          "11:    A310  ED - Estorno de débitos=|11,00"})
        EXPECT_NE(std::find(q.begin(), q.end(), l), q.end()) << l;
}

// Checks February in full and then, by a shorter list, that the postings of one month do not reach
// the next.
TEST_F(LivroICMSDF, MovementFromThePostingsOfEachPeriod) {
    auto r = Rodar("01/02/2025", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto m = Movimento(r);
    // The entries add up to 1000 + 500 = 1.500,00 and 120 + 35 = 155,00. Entries and exits each
    // have a column header, but the closing band 21 comes once, after the exits.
    EXPECT_EQ(m, (std::vector<std::string>{"8", "9:1102|Compra para comercialização|1.000,00|120,00",
                                           "9:***|Total No Estado|1.000,00|120,00",
                                           "9:2102|Compra de outro estado|500,00|35,00",
                                           "9:***|Total Outro Estado|500,00|35,00",
                                           "9:***|Total Geral Entradas|1.500,00|155,00", "8",
                                           // Two postings of 5102: one line.
                                           "9:5102|Venda de mercadoria|2.100,00|378,00",
                                           "9:***|Total No Estado|2.100,00|378,00",
                                           "9:***|Total Geral Saídas|2.100,00|378,00", "21"}));
    // March has exits only, April entries only: each lists its own, none is a period without movement.
    std::vector<std::string> resto;
    // Band 12 first appears in the quadros of February, after its movement. From there on, a
    // movement line or a band 13 belongs to March or April.
    bool depois = false;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 12) depois = true;
        if (depois && b->banda == 13) resto.push_back("13");
        // The totals carry "***" and are skipped, which leaves one line for each of the two
        // months.
        if (depois && b->banda == 9 && b->Var("pCodigoCFOP") != "***") resto.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pValorContabil"));
    }
    EXPECT_EQ(resto, (std::vector<std::string>{"5102|300,00", "1102|400,00"}));
}

// April has no exits. With blocks on their own pages, the exits still print their header and their
// closing band, without a line between them.
TEST_F(LivroICMSDF, EntriesAloneInTheirOwnBlockStillEndWithTheExits) {
    auto r = Rodar("01/04/2025", "30/04/2025", {{"pImprimirMovimento", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> m;
    for (const auto* b : r.Bandas()) {
        // The movement ends at the first title of the assessment; closing bands after it are not
        // part of this check.
        if (b->banda == 10) break;
        if (b->banda == 8) m.push_back("8:" + b->Var("pTipoMovimento"));
        if (b->banda == 21) m.push_back("21");
    }
    EXPECT_EQ(m, (std::vector<std::string>{"8:E N T R A D A S", "21", "8:S A Í D A S", "21"}));
}

// The state debits are all dated in February, so March has none. The closing band 21 then stands
// in place of band 19 and its rows, right after the band 12 that ends the last quadro.
TEST_F(LivroICMSDF, NoStateDebitsCloseWithTheLineAlone) {
    auto r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto q = nrwteste::QuadrosICMS(r);
    // Guards the index below: with fewer than two entries, size minus 2 would wrap around, being
    // unsigned.
    ASSERT_GE(q.size(), 2u);
    EXPECT_EQ(q[q.size() - 2], "12");
    EXPECT_EQ(q.back(), "21");
}
