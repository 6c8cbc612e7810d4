// The ICMS assessment book of AL on a small AL establishment: February 2025
// with entries and exits, March with exits only, April with entries only and
// May with neither.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// Gives each test a fresh database in which every month exercises a different mix of entries and
// exits. Only February has summary rows, so the summary test narrows the run to that month.
class LivroICMSAL : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerAL"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // PE is registered as well, so the refusal test fails on the book's state and not on an
        // unknown one.
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('AL', 'Alagoas', '1'), "
              "('PE', 'Pernambuco', '1');");
        b.Estab(1, 1, "Filial Maceió", "AL");
        // The two rows of operation 1751 differ on purpose: sequence 1 has a person, a note and a
        // description long enough to wrap, while sequence 2 has no person. Together they cover the
        // hyphen, the supplier line and the absence of both.
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
            "(1, 1, 1, '2025-04-01', '2025-04-30'), (1, 1, 1, '2025-05-01', '2025-05-31');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '3110');"
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Usina Açucareira do Vale Ltda', 2, '11.111.111/0001-11', '24.000.111-1', 'AL');"
            "INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, "
            "DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF) VALUES "
            "('AL', 1, 1, '2025-02-01', 1750, '(=) Débito do imposto', 180, 0, 0, NULL, NULL, NULL), "
            "('AL', 1, 1, '2025-02-01', 1751, 'Crédito presumido de operações com produtos da cesta básica "
            "conforme legislação estadual', 12, 1, 1, 7, '2025-02-10', '1234'), "
            "('AL', 1, 1, '2025-02-01', 1751, 'Estorno de crédito', 3, 1, 2, NULL, NULL, NULL), "
            "('AL', 1, 1, '2025-02-01', 1754, '(+) Crédito do imposto', 90, 0, 0, NULL, NULL, NULL), "
            "('AL', 1, 1, '2025-02-01', 1760, '(=) Saldo devedor', 90, 0, 0, NULL, NULL, NULL);");
        // The tax is 18% of the base, matching the fixed rate in Lancar: 1000 gives 180 and 2000
        // gives 360.
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 1000, 180);
        Lancar("SAI", 1, "2025-02-10", 5102, 2000, 2000, 360);
        // March gets no entry and April no exit, which is what brings out the two notes; May gets
        // no posting at all.
        Lancar("SAI", 2, "2025-03-10", 5102, 100, 100, 18);
        Lancar("ENT", 2, "2025-04-10", 1102, 300, 300, 54);
    }

    // Writes the posting and its CFOP row under the same key. Entries and exits live in separate
    // tables, so key 1 can be used once on each side.
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double base,
                double imposto) {
        // Values are given once per distinct name in order of first appearance, so the repeated :c
        // makes the key serve as note number too, and :d fills both dates.
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                             "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :d, :d, :c, 'NFE', '1', '55', 'P', 'AL', :v)",
                         {chave, data, contabil});
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                             "VALORIMPOSTO) VALUES (1, 1, :c, :f, 1, 18, :d, :v, :b, :i)",
                         {chave, cfop, data, contabil, base, imposto});
    }

    // Entries in extra replace the defaults of the same name; the tests use this to shorten the
    // period or to change the state.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/05/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "AL"}},
                                               extra));
    }
};

}  // namespace

// One listing a period: the exits under the entries with their own header,
// a note for the side without movement, the page without movement once.
TEST_F(LivroICMSAL, EntriesAndExitsInOneListing) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    // Reduces the bands to the ones that show the order of the listing. Ordinary CFOP rows are
    // dropped: band 10 counts only when its code is "***", the mark of a total.
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) l.push_back("1");
        if (b->banda == 9) l.push_back("9:" + b->Var("pTipoMovimento"));
        if (b->banda == 10 && b->Var("pCodigoCFOP") == "***") l.push_back("10:" + b->Var("pDescrCFOP"));
        if (b->banda == 23) l.push_back("23:" + b->Var("pSemMov"));
        if (b->banda == 12 && b->Var("pTexto").find("M O V I M E N T O") != std::string::npos) l.push_back("12:sem movimento");
        if (b->banda == 13) l.push_back("13");
    }
    // The header names both sides whichever one follows, so the total lines are what tell entries
    // from exits.
    const std::string cab = "9:E N T R A D A S / S A Í D A S";
    // The single "1" before February's two blocks is the proof that the exits did not start a new
    // page; the second "1" belongs to the summary.
    const std::vector<std::string> esperado = {
        // February: entries, then the exits on the same page under their header.
        "1", cab, "10:Total No Estado", "10:Total Geral Entradas", cab, "10:Total No Estado", "10:Total Geral Saídas",
        "1", "13", "13", "13",  // the summary
        // March: exits only, then the note.
        "1", cab, "10:Total No Estado", "10:Total Geral Saídas", "23:Entradas Sem Movimento",
        // April: entries only, then the note.
        "1", cab, "10:Total No Estado", "10:Total Geral Entradas", "23:Saídas Sem Movimento",
        // May: neither, the page without movement once.
        "1", cab, "12:sem movimento"};
    EXPECT_EQ(l, esperado);
    // No complementary information in this book.
    for (const auto* b : r.Bandas()) EXPECT_NE(b->banda, 21);
}

TEST_F(LivroICMSAL, SummaryWithDetailAndSupplierLinesWrapped) {
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> l;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 13) l.push_back("13:" + b->Var("pTipoResumo"));
        if (b->banda == 14) l.push_back(b->Var("pTextoM") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
    }
    // Stops here when rows are missing, before the fixed positions below are compared.
    ASSERT_GE(l.size(), 9u);
    EXPECT_EQ(l[0], "13:D É B I T O   D O   I M P O S T O");
    // The leading "(=) " of the stored description is gone, and a row of CLASSIF 0 carries its
    // amount in pValor with pAuxiliar empty.
    EXPECT_EQ(l[1], "Débito do imposto=180,00|");
    // The detail of sequence 1 with its hyphen, wrapped: the value on the first line only.
    EXPECT_EQ(l[2].rfind("- Crédito presumido", 0), 0u) << l[2];
    // A detail row has its amount in the other column: pValor is empty and pAuxiliar holds 12,00.
    EXPECT_NE(l[2].find("=|12,00"), std::string::npos) << l[2];
    std::size_t i = 3;
    // Skips the continuation lines, whose two values are both blank. The supplier line ends in
    // "=|" as well, so its name is needed to stop the loop there; how many lines the wrap takes is
    // left open.
    for (; i < l.size() && l[i].find("=|") == l[i].size() - 2 && l[i].find("Usina") == std::string::npos; ++i) {
    }
    ASSERT_GT(i, 3u) << "the long detail takes more than one line";
    // Its supplier: name, state registration, note and date.
    EXPECT_EQ(l[i], "Usina Açucareira do Vale Ltda  24.000.111-1 pela NF Nr. 1234  10/02/2025=|");
    EXPECT_EQ(l[i + 1], "Estorno de crédito=|3,00");  // another sequence: no hyphen
    // From here each position is counted from the supplier line, so the checks hold for any number
    // of wrapped lines.
    EXPECT_EQ(l[i + 2], "13:C R É D I T O   D O  I M P O S T O");
    EXPECT_EQ(l[i + 3], "Crédito do imposto=90,00|");
    EXPECT_EQ(l[i + 4], "13:A P U R A Ç Ã O   D O S   S A L D O S");
    EXPECT_EQ(l[i + 5], "Saldo devedor=90,00|");
}

TEST_F(LivroICMSAL, TheSummarysProviderIsTheStatesOwn) {
    // A state without an AL-form summary is refused before anything runs.
    auto r = Rodar({{"pEstado", "PE"}});
    // The whole message is compared because it must name the state that was asked for; the empty
    // band list then shows that no page was begun.
    EXPECT_EQ(r.Erro(), "O estado 'PE' não tem a apuração do ICMS deste livro: informe o estado do livro.");
    EXPECT_TRUE(r.Bandas().empty());
}
