// The IPI assessment book on a small establishment: two assessed months
// (February and March 2025) inside a run from January to April.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::PaginasDoLivro;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// Fixture that seeds one company with one establishment and lets a test change the tables before
// it runs the book through Rodar. The report comes back as a trace of printed bands with their
// variables, and Linhas and Textos flatten that trace into strings, so a test compares order and
// amounts in one list. The seeded amounts are tied to the expected texts of several tests: a
// changed posting has to be followed through the CFOP totals here and the last line of the
// provider test.
class LivroIPI : public ::testing::Test {
protected:
    // gtest constructs a new fixture for each test, so the host is new each time and the rows a
    // test deletes do not have to be put back.
    THostTeste host{"frIpiLedger"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        // Two details of these rows carry the tests. The January period has TIPOIMPOSTO 1 while
        // February and March have 10, so January has to be reported as not assessed. TIPOAPURACAO
        // 1 selects the totals by product; the provider test sets it to 0.
        b.Sql(
            "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOAPURACAO) VALUES (1, 1, '2025-01-01', 1, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 10, '2025-02-01', '2025-02-28'), (1, 1, 10, '2025-03-01', '2025-03-31'), "
            "(1, 1, 1, '2025-01-01', '2025-01-31');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI) VALUES "
            "(1, 1, 1101, 'Compra para industrialização', 1), (1, 1, 5101, 'Venda de produção', 1), "
            "(1, 1, 5101001, 'Venda de produção - filial', 1), (1, 1, 5102, 'Venda de mercadoria', 0), "
            "(1, 1, 6101, 'Venda de produção fora do estado', 1);"
            "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
            "(420, 'Por saídas com débito do imposto', 7), (421, 'Outros débitos', 7), (422, 'Estorno de créditos', 7), "
            "(423, '(=) Total', 7), (424, 'Por entradas com crédito do imposto', 7), (425, 'Outros créditos', 7), "
            "(426, 'Estorno de débitos', 7), (427, '(=) Subtotal', 7), (428, '(=) Saldo devedor', 7), "
            "(8202, 'Crédito presumido', 7), (8210, 'Ressarcimento', 7), (8211, 'Crédito extemporâneo', 7), "
            "(8212, 'Crédito de devolução', 7), (8213, 'Crédito judicial', 7), (8219, 'Outros créditos compl.', 7), "
            "(8298, 'Demais créditos', 7), (8302, 'Débito de ressarcimento', 7), (8303, 'Demais débitos', 7), "
            "(500, 'Fora do IPI', 8);");
        // February: entries of 1101; exits of 5101 split over two codes,
        // 5102 outside the assessment and 6101.
        Entrada(1, "2025-02-10", 1101, 1000, 100);
        Saida(1, "2025-02-12", 5101, 2000, 200);
        // Seven digits whose first four are 5101, so it joins the line of the posting above: 2000
        // + 500 = 2.500,00 of base, 200 + 50 = 250,00 of tax and 2200 + 550 = 2.750,00 of valor
        // contábil.
        Saida(2, "2025-02-13", 5101001, 500, 50);
        // With no IPI, Lancamento stores a base of zero and puts the whole 300 in OUTRASIMPOSTO.
        Saida(3, "2025-02-14", 5102, 300, 0);
        Saida(4, "2025-02-15", 6101, 400, 40);
        // March: entries only.
        Entrada(2, "2025-03-05", 1101, 600, 60);
        // TOTALIPI feeds the assessment lines, the other tables the observations: code 421 has 10
        // in both, yet the assessment shows 10,00 and the observations total 12,50 because the
        // complement adds 2,50. The -5 of code 428 tests a negative balance, the March row with
        // nulls tests a line without document or text, and the observation of TIPOLIVRO 1 must
        // stay out of this book.
        b.Sql(
            "INSERT INTO TOTALIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
            "(1, 1, 420, '2025-02-01', 290), (1, 1, 421, '2025-02-01', 10), (1, 1, 424, '2025-02-01', 100), "
            "(1, 1, 428, '2025-02-01', -5), (1, 1, 8302, '2025-02-01', 1);"
            "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
            "VALOROUTRAOPERACAOFIS, TIPODOCUMENTO, NUMERODOCUMENTO, OBSERVOUTRAOPERACAOFIS) VALUES "
            "(1, 1, 421, '2025-02-20', 1, 10, 0, '123/2025', 'Ajuste de débito'), "
            "(1, 1, 425, '2025-03-20', 1, 7.5, NULL, NULL, NULL);"
            "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
            "CODIGOOPERACAOFIS, VALORCOMPL) VALUES (1, 1, 1, 1, '2025-02-12', 421, 2.5);"
            "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
            "(1, 1, 5, '2025-02-27', 1, 'Observação de fevereiro'), (1, 1, 1, '2025-02-27', 1, 'De outro livro');");
    }

    void Entrada(int chave, const std::string& data, int cfop, double total, double ipi) {
        Lancamento("ENT", chave, data, cfop, total, ipi);
    }
    void Saida(int chave, const std::string& data, int cfop, double total, double ipi) {
        Lancamento("SAI", chave, data, cfop, total, ipi);
    }
    // Writes one document as three rows: a tax type 1 row without amounts, the tax type 10 row and
    // a product row. The letters in t complete both the table and the key column, so "ENT" gives
    // LCTOFISENTCFOP and CHAVELCTOFISENT. The total excludes the IPI: 1000 with 100 of tax is
    // stored as a valor contábil of 1100 and a base of 1000.
    void Lancamento(const std::string& t, int chave, const std::string& data, int cfop, double total, double ipi) {
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS) VALUES (1, 1, :c, :f, 1, 18, :d)",
                         {chave, cfop, data});
        // The IPI row of the document, read by the postings provider.
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                             "VALORIMPOSTO, OUTRASIMPOSTO) VALUES (1, 1, :c, :f, 10, 10, :d, :v, :b, :i, :o)",
                         {chave, cfop, data, total + ipi, ipi > 0 ? total : 0.0, ipi, ipi > 0 ? 0.0 : total});
        // The bound values follow the order of the names in the statement, and here the date comes
        // before the CFOP, unlike in the two inserts above.
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", SEQ, DATALCTOFIS, CODIGOCFOP, VALORTOTAL, ALIQICMS, BASECALCULOIPI, VALORIPI) VALUES "
                             "(1, 1, :c, 1, :d, :f, :t, 18, :b, :i)",
                         {chave, data, cfop, total, ipi > 0 ? total : 0.0, ipi});
    }

    // Runs the book from January to April without terms or detail. An entry in extra takes the
    // place of the default with the same name, so a test passes just what it changes.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/04/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pDetalharIPI", "0"}},
                                               extra));
    }

    // "code|description|contábil|base|imposto|isentas|outras" of the band 10 rows.
    static std::vector<std::string> Linhas(const TResultado& r) {
        // Band 10 also prints the group totals, with *** in place of a code, and the blank spacer
        // rows, which come out here as six bars.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 10)
                out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil") + "|" +
                              b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto") + "|" + b->Var("pIsentas") + "|" +
                              b->Var("pOutras"));
        return out;
    }
    // "band:pTexto=pValor" of the assessment and observation bands 12-14.
    static std::vector<std::string> Textos(const TResultado& r) {
        // Bands 12 without text are left out, and the closing band 15 is not collected, so a test
        // that cares about closing lines has to gather the bands itself.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 13) out.push_back("13:" + b->Var("pTipoResumo"));
            if (b->banda == 14) out.push_back("14:" + b->Var("pTexto") + "=" + b->Var("pValor"));
            if (b->banda == 12 && !b->Var("pTexto").empty()) out.push_back("12:" + b->Var("pTexto"));
        }
        return out;
    }
};

}  // namespace

// Runs over four months of which two are assessed, and checks the CFOP lines, the warnings for the
// rest, the notice for a half without movement and the first page header.
TEST_F(LivroIPI, MovementByCfopWithGroupTotals) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> linhas = Linhas(r);
    // February entries, February exits, March entries (March exits: no movement).
    const std::vector<std::string> esperadas = {
        "1.101|Compra para industrialização|1.100,00|1.000,00|100,00|0,00|1.000,00",
        "***|Total No Estado|1.100,00|1.000,00|100,00|0,00|1.000,00",
        "||||||",
        "***|Total Geral|1.100,00|1.000,00|100,00|0,00|1.000,00",
        // 5101 and 5101001 add up in one line; 5102 is outside the
        // assessment: its amounts are only contábil and outras.
        "5.101|Venda de produção|2.750,00|2.500,00|250,00|0,00|2.500,00",
        "5.102|Venda de mercadoria|300,00|0,00|0,00|0,00|300,00",
        "***|Total No Estado|3.050,00|2.500,00|250,00|0,00|2.800,00",
        "||||||",
        "6.101|Venda de produção fora do estado|440,00|400,00|40,00|0,00|400,00",
        "***|Total Outro Estado|440,00|400,00|40,00|0,00|400,00",
        "||||||",
        "***|Total Geral|3.490,00|2.900,00|290,00|0,00|3.200,00",
        "1.101|Compra para industrialização|660,00|600,00|60,00|0,00|600,00",
        "***|Total No Estado|660,00|600,00|60,00|0,00|600,00",
        "||||||",
        "***|Total Geral|660,00|600,00|60,00|0,00|600,00",
    };
    // The comparison covers the whole list, so it also fixes the order: entries before exits,
    // February before March. The February exits add up as 2.750,00 + 300,00 = 3.050,00 in the
    // state, plus 440,00 from outside it = 3.490,00. The 5102 line leaves the base and the tax
    // alone and raises outras from 2.500,00 to 2.800,00.
    EXPECT_EQ(linhas, esperadas);

    // The unassessed stretches before and after, one warning each.
    std::vector<std::string> avisos;
    // The run may send other messages too, so the warnings are picked out by their text.
    for (const auto& m : r.Mensagens())
        if (m.Texto.find("apuração do IPI") != std::string::npos) avisos.push_back(m.Texto);
    // January is listed although it has a row in PERIODOAPURADOFIS, because that row belongs to
    // another tax type. The assessed months between the two stretches split them into two
    // warnings.
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : Não foi efetuada a apuração do IPI "
                          "no período (01/01/2025 a 31/01/2025)",
                          "Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : Não foi efetuada a apuração do IPI "
                          "no período (01/04/2025 a 30/04/2025)"}));

    // March has entries but no exits, so its exit half has to print the notice instead of CFOP
    // lines.
    bool semMovimento = false;
    for (const auto* b : r.Bandas())
        if (b->banda == 12 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") semMovimento = true;
    EXPECT_TRUE(semMovimento);
    // The page header of each period.
    const auto* cab = r.Bandas()[0];
    // The first band belongs to the first assessed period, so it shows 1 February and not the
    // start of the run, 1 January.
    EXPECT_EQ(cab->Texto("etiPeriodoIni"), "01/02/2025");
    // rfind with position 0 tests for a prefix; the registration number after it is not checked.
    EXPECT_EQ(cab->Texto("etiInscrEstad").rfind("Inscrição Estadual: ", 0), 0u);
}

// Checks the lines after the CFOP totals: debits, credits, balance, other operations and free
// observations. The run stops at the end of March, so the last entries of the list belong to
// March.
TEST_F(LivroIPI, AssessmentOtherOperationsAndObservations) {
    auto r = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> t = Textos(r);
    // The debit total is 290 + 10 + 0 + 1 + 0 = 301,00. Codes without a TOTALIPI row, such as 422,
    // still get a line with 0,00. The observation lines follow the dates, so the complement of
    // 12/02 takes number 0001 ahead of the operation of 20/02.
    const std::vector<std::string> fevereiro = {
        "13:D É B I T O   D O   I M P O S T O",
        "14:Por saídas com débito do imposto=290,00",
        "14:Outros débitos=10,00",
        "14:Estorno de créditos=0,00",
        "14:Débito de ressarcimento=1,00",
        "14:Demais débitos=0,00",
        "14:Total=301,00",  // the debits, signs removed from the caption
        "13:C R É D I T O   D O  I M P O S T O",
        "14:Por entradas com crédito do imposto=100,00",
        "14:Outros créditos=0,00",
        "14:Estorno de débitos=0,00",
        "14:Crédito presumido=0,00",
        "14:Ressarcimento=0,00",
        "14:Crédito extemporâneo=0,00",
        "14:Crédito de devolução=0,00",
        "14:Crédito judicial=0,00",
        "14:Outros créditos compl.=0,00",
        "14:Demais créditos=0,00",
        "14:Subtotal=100,00",
        "13:A P U R A Ç Ã O   D O S   S A L D O S",
        "14:Saldo devedor=0,00",  // negative
        "13:O B S E R V A Ç Õ E S",
        "12:IPI - Outros débitos",
        "14:12/02/2025 - 0001 - Outros débitos=2,50",  // the complement, without a text
        "14:20/02/2025 - 0002 - Ajuste de débito - Processo Judicial  - 123/2025=10,00",
        "14:Total=12,50",  // after the complements of the debits; no credits, no credit total
        "12:Observação de fevereiro",
    };
    // This has to stop the test, since the slices below would run past the end of a shorter list.
    ASSERT_GE(t.size(), fevereiro.size());
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + fevereiro.size()), fevereiro);
    // March: the numbering of the other operations goes on.
    const std::vector<std::string> marco(t.begin() + fevereiro.size(), t.end());
    // The same guard for stepping four entries back from the end.
    ASSERT_GE(marco.size(), 4u);
    // Just the tail of March is compared. Its number is 0003 because February used 0001 and 0002,
    // and the line without an observation text falls back on the description of the operation.
    EXPECT_EQ(std::vector<std::string>(marco.end() - 4, marco.end()),
              (std::vector<std::string>{"13:O B S E R V A Ç Õ E S", "12:IPI - Outros créditos",
                                        "14:20/03/2025 - 0003 - Outros créditos=7,50", "14:Total=7,50"}));
}

// Goes through the combinations of debits, credits and their complements, and checks which
// headings, totals and closing lines come out. The free observations are deleted as well, since
// they would add band 12 texts at the end of the lists.
TEST_F(LivroIPI, EachHalfOfTheOtherOperationsTotalsTheLinesItPrinted) {
    // February alone, its other operations given by each case.
    host.Banco().Sql("DELETE FROM OUTRAOPERACAOFIS; DELETE FROM LCTOFISSAICOMPL; DELETE FROM CONTROLELIVROOBS");
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, double>> operacoes;  // code, value
        std::vector<std::string> esperado;              // from the caption on; "15" a closing line
    };
    // Codes 421 and 425 bring a band 12 heading, while the complement codes 8202, 8219 and 8302
    // print their lines without one. A complement joins the total of its half: 10,00 + 1,00 =
    // 11,00 for the debits and 7,50 + 2,00 = 9,50 for the credits. Debits without credits end in
    // two closing lines, credits without debits in one.
    const Caso casos[] = {
        {"credit complements only",
         {{8202, 2}, {8219, 3}},
         {"13:O B S E R V A Ç Õ E S", "14:20/02/2025 - 0001 - Crédito presumido=2,00",
          "14:20/02/2025 - 0002 - Outros créditos compl.=3,00", "14:Total=5,00", "15"}},
        {"debit complements only",
         {{8302, 1.25}},
         {"13:O B S E R V A Ç Õ E S", "14:20/02/2025 - 0001 - Débito de ressarcimento=1,25", "14:Total=1,25", "15",
          "15"}},
        {"debits and credit complements",
         {{421, 10}, {8202, 2}},
         {"13:O B S E R V A Ç Õ E S", "12:IPI - Outros débitos", "15", "14:20/02/2025 - 0001 - Outros débitos=10,00",
          "14:Total=10,00", "15", "14:20/02/2025 - 0002 - Crédito presumido=2,00", "14:Total=2,00", "15"}},
        {"both halves with their complements",
         {{421, 10}, {8302, 1}, {425, 7.5}, {8202, 2}},
         {"13:O B S E R V A Ç Õ E S", "12:IPI - Outros débitos", "15", "14:20/02/2025 - 0001 - Outros débitos=10,00",
          "14:20/02/2025 - 0002 - Débito de ressarcimento=1,00", "14:Total=11,00", "15", "12:IPI - Outros créditos",
          "15", "14:20/02/2025 - 0003 - Outros créditos=7,50", "14:20/02/2025 - 0004 - Crédito presumido=2,00",
          "14:Total=9,50", "15"}},
        // A half without lines has no total of nothing.
        {"debits only",
         {{421, 10}},
         {"13:O B S E R V A Ç Õ E S", "12:IPI - Outros débitos", "15", "14:20/02/2025 - 0001 - Outros débitos=10,00",
          "14:Total=10,00", "15", "15"}},
        {"neither half", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one fixture and therefore one database, so the rows of the case before
        // have to go first.
        host.Banco().Sql("DELETE FROM OUTRAOPERACAOFIS");
        // SEQ restarts with each case, and so do the printed numbers, since each case is a run of
        // its own.
        int seq = 0;
        for (const auto& [codigo, valor] : c.operacoes)
            host.Banco().Sql("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                             "VALOROUTRAOPERACAOFIS) VALUES (1, 1, :c, '2025-02-20', :s, :v)",
                             {codigo, ++seq, valor});
        auto r = Rodar({{"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> obs;
        bool depois = false;
        for (const auto* b : r.Bandas()) {
            // The flag is set before it is tested, so the caption itself is collected, and it
            // stays set for the bands that follow. The assessment also uses bands 13 and 14, and
            // those lines come before the caption and are skipped.
            depois = depois || (b->banda == 13 && b->Var("pTipoResumo") == "O B S E R V A Ç Õ E S");
            if (!depois) continue;
            if (b->banda == 13) obs.push_back("13:" + b->Var("pTipoResumo"));
            if (b->banda == 14) obs.push_back("14:" + b->Var("pTexto") + "=" + b->Var("pValor"));
            if (b->banda == 12 && !b->Var("pTexto").empty()) obs.push_back("12:" + b->Var("pTexto"));
            if (b->banda == 15) obs.push_back("15");
        }
        // With neither half the caption is not printed, the flag stays false and the empty list
        // matches the empty expectation.
        EXPECT_EQ(obs, c.esperado);
    }
}

// Without assessed periods the whole run is one stretch: a single warning from January to April,
// not one for each month, and no band at all.
TEST_F(LivroIPI, EstablishmentWithoutAssessmentOnlyWarns) {
    host.Banco().Sql("DELETE FROM PERIODOAPURADOFIS");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    std::vector<std::string> avisos;
    for (const auto& m : r.Mensagens())
        if (m.Texto.find("apuração do IPI") != std::string::npos) avisos.push_back(m.Texto.substr(m.Texto.find('(')));
    // The texts were cut at the opening parenthesis, so this compares the dates alone.
    EXPECT_EQ(avisos, (std::vector<std::string>{"(01/01/2025 a 30/04/2025)"}));
}

// The final date lies a month before the default initial date, 01/01/2025. The message is compared
// in full, so a change of its wording has to be made here too.
TEST_F(LivroIPI, DatesInTheWrongOrder) {
    auto r = Rodar({{"pDataFinal", "01/12/2024"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser menor que a data final!");
}

TEST_F(LivroIPI, TotalsFromTheFiscalPostingsProvider) {
    // Without the per-product assessment the totals by CFOP come from the
    // host's provider; the book prints them the same way.
    host.Banco().Sql("UPDATE OPCAOIPI SET TIPOAPURACAO = 0");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> l = Linhas(r);
    ASSERT_FALSE(l.empty());
    // Valor contábil, base and tax equal those of the product totals, but outras is 0,00 here
    // instead of 1.000,00: the provider reads the posted IPI row, where OUTRASIMPOSTO is zero
    // whenever there is tax.
    EXPECT_EQ(l.front(), "1.101|Compra para industrialização|1.100,00|1.000,00|100,00|0,00|0,00");
    // The 300,00 of outras comes from 5102 alone, the one February exit without tax.
    EXPECT_EQ(l.back(), "***|Total Geral|3.490,00|2.900,00|290,00|0,00|300,00");
}

// Gives book 3 a limit of four sheets, so that the book changes inside March, and checks both the
// printed sequence and the page ranges stored for each period.
TEST_F(LivroIPI, SheetLimitInsideTheSecondPeriodStartsTheNextBook) {
    auto& b = host.Banco();
    b.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'FOLHAS', '4');"
          "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 5, 3, 1, 0, 1)");
    // The answer has to be queued before the run that asks for it.
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The sequence below is that of a run that ended on its second pass. The opening term A3/5
    // already carries the sheet of the closing term E3/5: four pages up to the limit and the term
    // after them.
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    // Book 3 reaches its limit on March's first page; book 4 goes on.
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A3/5", "3/1", "3/2", "3/3", "3/4", "E3/5", "A4/3", "4/1",
                                                           "4/2", "E4/3"}));
    // The unique_ptr takes over the data set that ExecutarSQL returns. Ordering by period puts
    // February before March in the list below.
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO where "
        "TIPOLIVRO = 5 order by DATAPERIODO",
        {}, true, true, -1, "", &b.Conexao()));
    // One text for each period, as first book/page to last book/page. February fills 3/1 to 3/3,
    // and March starts on 3/4 and runs over into book 4.
    std::vector<std::string> faixas;
    for (ds->First(); !ds->Eof(); ds->Next())
        faixas.push_back(ds->FieldByName("NUMLIVROINICIAL")->AsString() + "/" + ds->FieldByName("NUMPAGINAINICIAL")->AsString() +
                         "-" + ds->FieldByName("NUMLIVROFINAL")->AsString() + "/" + ds->FieldByName("NUMPAGINAFINAL")->AsString());
    // The last range ends on the closing term's sheet.
    EXPECT_EQ(faixas, (std::vector<std::string>{"3/1-3/3", "3/4-4/3"}));
}
