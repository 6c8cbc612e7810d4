// The annexes XIV and XV statement: the lines of both annexes with their
// totals, the totals by supplier, an annex's totals and title kept to its
// own lines (page ends suppressed, a page an annex, one annex asked for),
// totals of zero or below, the kinds of sub-period and their check, and the
// query run again for each establishment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

// Totalizacao compares this notice for equality and the last test builds its expected line from
// it, so the spacing has to match the printed text exactly. Linhas looks for the "S E M" part
// alone.
const char* const kSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";

// Base of all the suites below. A test inserts its entries, runs the statement through Rodar and
// compares what Linhas or Cabecalhos extract from the printed bands, so a failure shows the
// differing lines. GoogleTest builds a new fixture for each test, so entries and report settings
// of one test are not seen through another's host.
class Anexos14e15 : public ::testing::Test {
protected:
    THostTeste host{"frAnnex14And15RS"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Estab 1", "RS", 2, "11.111.111/0001-11");
        b.Estab(1, 2, "Estab 2", "RS", 2, "");
        // Establishment 2 has an empty CNPJ on purpose: its page header must then leave the whole
        // field blank, without a bare "CNPJ:" label. EachEstablishmentPrintsItsOwnLines checks
        // this.
        b.Estab(1, 3, "Estab 3", "RS", 2, "33.333.333/0001-33");
        // Two branches of one supplier share its name.
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
              "(1, 'Alfa Comércio Ltda', 2, '41.000.000/0001-01', '096/0000001', 'RS'), "
              "(2, 'Beta Indústria S.A.', 2, '42.000.000/0001-02', '254.000.002', 'SC'), "
              "(3, 'Gama Serviços ME', 2, '43.000.000/0001-03', '029/0000003', 'RS'), "
              "(4, 'Alfa Comércio Ltda', 2, '41.000.000/0002-84', '096/0000004', 'RS')");
    }
    // An entry of the supplier with one annex record (its accounting value
    // ten times the record's).
    void Lancamento(int nota, int pessoa, int anexo, const char* data, double valor, int estab = 1) {
        // nota serves as both the document's key and its printed number, so the tests give each
        // entry a number of its own. An accounting value unlike the annex value keeps the two
        // columns from being mistaken for each other: 30 in the annex goes with 300,00.
        host.Banco().Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
                         "NUMERONF, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :n, :v)",
                         {estab, nota, pessoa, data, nota, valor * 10});
        // Joined to the entry by company, establishment and key. Both dates of the record take the
        // entry's date, so these tests don't tell which of the two the statement filters on.
        host.Banco().Sql("INSERT INTO LCTOFISENTANEXORS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, TIPOANEXO, "
                         "DATALCTOCREDDEB, DATALCTOFIS, VALORDEBITOCREDITO) VALUES (1, :s, :c, 1, :t, :d, :d, :v)",
                         {estab, nota, anexo, data, valor});
    }
    // Two lines of each annex in March, one record in April.
    void DoisAnexos() {
        // March gives 30 + 12.5 = 42.50 for annex XIV and 8 + 4.25 = 12.25 for annex XV. The April
        // record of 99 is there to spoil the first total if the period filter lets it through.
        Lancamento(101, 1, 14, "2025-03-05", 30);
        Lancamento(102, 2, 14, "2025-03-10", 12.5);
        Lancamento(201, 3, 15, "2025-03-07", 8);
        Lancamento(202, 1, 15, "2025-03-20", 4.25);
        Lancamento(301, 2, 14, "2025-04-02", 99);
    }
    // The defaults are March, both annexes, order 1 and no page break. Values in extra have to
    // replace the defaults of the same name, since tests pass other dates and orders through it.
    // pTotalizacao is left out, so the form's own default applies unless a test gives one.
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"},
                                                {"pDataFinal", "31/03/2025"},
                                                {"pTipoAnexo", "0"},
                                                {"pOrdem", "1"},
                                                {"pQuebrarPag", "0"}},
                                               extra),
                             "1", estab);
    }
    // The bands under the page header: lines by note, supplier and value,
    // totals, titles, and the notice of a page without movement.
    static std::vector<std::string> Linhas(const TResultado& r, bool comPagina = false) {
        // A band comes out as its number, a colon and its values joined by bars, such as
        // "9:101|Alfa Comércio Ltda|30,00", and with comPagina the page goes in front, as in
        // "2/9:...".
        auto b = BandasImpressas(r, {"pNotaFiscal", "pNome", "pDifAliq", "pTotal", "pTotalAliquota", "pAnexo", "pDescricao"},
                                 comPagina);
        std::erase_if(b, [](const std::string& s) {
            // Without a page there is no slash to find, and npos + 1 wraps to 0, so the whole
            // string is kept. Both forms thus pass through the same test.
            const std::string banda = s.substr(s.find('/') + 1);  // without the page
            // Band 8 carries none of the values asked for. Band 12 is kept just when it holds the
            // notice of no movement, because it is printed with other descriptions too.
            return banda == "8" || (banda.rfind("12:", 0) == 0 && banda.find("S E M") == std::string::npos);
        });
        return b;
    }
    // Each page's header: the title, the CNPJ and the sub-period.
    static std::vector<std::string> Cabecalhos(const TResultado& r) {
        // One string for each band 1, in print order, so the size of the result is also the number
        // of page headers. Several tests cut the title out as the text before the first bar.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 1)
                out.push_back(b->Var("pAnexo") + "|" + b->Var("pInscrFed") + "|" + b->Var("pDataPeriodoIni") + "-" +
                              b->Var("pDataPeriodoFim"));
        return out;
    }
};

// The page header carries the title of annex XIV, so band 14 is expected for annex XV alone,
// between the two annexes.
TEST_F(Anexos14e15, BothAnnexesOfTheSubPeriodWithTheirTotalsOnOnePage) {
    DoisAnexos();
    Lancamento(401, 3, 14, "2025-03-08", 50, 2);  // another establishment's
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:101|Alfa Comércio Ltda|30,00", "9:102|Beta Indústria S.A.|12,50",
                             "10:Total  Demonstrativo Anexo XIV|42,50", "11", "14:Demonstrativo Anexo XV", "11",
                             "9:201|Gama Serviços ME|8,00", "9:202|Alfa Comércio Ltda|4,25",
                             "10:Total  Demonstrativo Anexo XV|12,25"}));
    EXPECT_EQ(Cabecalhos(r), (std::vector<std::string>{
                                 "Demonstrativo Anexo XIV|CNPJ: 11.111.111/0001-11|01/03/2025-31/03/2025"}));
    // Linhas leaves out the date, CNPJ, state registration, state and accounting value, so they
    // are checked on one line here. The assertion on the band number stops the test if the first
    // entry is no longer the third band.
    const auto* linha = r.Bandas()[2];
    ASSERT_EQ(linha->banda, 9);
    EXPECT_EQ(linha->Var("pData") + " " + linha->Var("pCNPJ") + " " + linha->Var("pInscrEstadual") + " " +
                  linha->Var("pUF") + " " + linha->Var("pValorContabil"),
              "05/03/2025 41.000.000/0001-01 096/0000001 RS 300,00");
}

// Suppliers are told apart by code, not by name. By date the lines run 101, 102, 103, 104, yet 102
// and 104 must come together as 5 + 3 = 8 and the second Alfa's 103 must keep its own total of 7.
// The annex total is 8 + 7 + 10 = 25.
TEST_F(Anexos14e15, ByNameEachSupplierHasItsTotalBeforeTheAnnexTotal) {
    Lancamento(101, 2, 14, "2025-03-02", 10);
    Lancamento(102, 1, 14, "2025-03-03", 5);
    Lancamento(103, 4, 14, "2025-03-04", 7);  // the other Alfa, between the first one's lines by date
    Lancamento(104, 1, 14, "2025-03-09", 3);
    Lancamento(201, 3, 15, "2025-03-06", 1);
    Lancamento(202, 1, 15, "2025-03-05", 2);
    auto r = Rodar({{"pOrdem", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:102|Alfa Comércio Ltda|5,00", "9:104|Alfa Comércio Ltda|3,00",
                             "10:Total  Alfa Comércio Ltda|8,00", "11", "9:103|Alfa Comércio Ltda|7,00",
                             "10:Total  Alfa Comércio Ltda|7,00", "11", "9:101|Beta Indústria S.A.|10,00",
                             "10:Total  Beta Indústria S.A.|10,00", "11", "10:Total  Demonstrativo Anexo XIV|25,00",
                             "11", "14:Demonstrativo Anexo XV", "11", "9:202|Alfa Comércio Ltda|2,00",
                             "10:Total  Alfa Comércio Ltda|2,00", "11", "9:201|Gama Serviços ME|1,00",
                             "10:Total  Gama Serviços ME|1,00", "11", "10:Total  Demonstrativo Anexo XV|3,00"}));
}

TEST_F(Anexos14e15, WithPageEndsSuppressedNoTotalRunsIntoTheNextAnnex) {
    // The last supplier of annex XIV is the first of annex XV.
    Lancamento(101, 2, 14, "2025-03-02", 12.5);
    // Gama closes annex XIV and opens annex XV, so its code doesn't change between the two lines.
    // A supplier total that broke on the code alone would run on to 38 instead of printing 30 and
    // then 8.
    Lancamento(102, 3, 14, "2025-03-03", 30);
    Lancamento(201, 3, 15, "2025-03-04", 8);
    // Set on the report before the run. With page ends suppressed the expected bands also differ
    // in one place: no band 11 follows the title of annex XV.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    auto r = Rodar({{"pOrdem", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:101|Beta Indústria S.A.|12,50", "10:Total  Beta Indústria S.A.|12,50", "11",
                             "9:102|Gama Serviços ME|30,00", "10:Total  Gama Serviços ME|30,00", "11",
                             "10:Total  Demonstrativo Anexo XIV|42,50", "11", "14:Demonstrativo Anexo XV",
                             "9:201|Gama Serviços ME|8,00", "10:Total  Gama Serviços ME|8,00", "11",
                             "10:Total  Demonstrativo Anexo XV|8,00"}));
}

// Both break options must give the same pages when the order is by note.
class QuebraPorAnexo : public Anexos14e15, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuebraPorAnexo, EachAnnexHasItsPageUnderItsOwnTitle) {
    DoisAnexos();
    auto r = Rodar({{"pQuebrarPag", GetParam()}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The title of annex XV moves from band 14 to the header of page 2, so no band 14 is expected.
    // The band 11 that follows the first annex's total already falls on the second page.
    EXPECT_EQ(Linhas(r, true), (std::vector<std::string>{
                                   "1/9:101|Alfa Comércio Ltda|30,00", "1/9:102|Beta Indústria S.A.|12,50",
                                   "1/10:Total  Demonstrativo Anexo XIV|42,50", "2/11",
                                   "2/9:201|Gama Serviços ME|8,00", "2/9:202|Alfa Comércio Ltda|4,25",
                                   "2/10:Total  Demonstrativo Anexo XV|12,25"}));
    const auto cabecalhos = Cabecalhos(r);
    ASSERT_EQ(cabecalhos.size(), 2u);
    EXPECT_EQ(cabecalhos[1].substr(0, cabecalhos[1].find('|')), "Demonstrativo Anexo XV");
}

INSTANTIATE_TEST_SUITE_P(Anexos14e15, QuebraPorAnexo, ::testing::Values("1", "2"));

// One choice of annex with the lines and the page title it must give. Nome also becomes part of
// the test's name, where GoogleTest accepts just letters, digits and underscores, and it has to be
// unique within the suite.
struct TCasoTitulo {
    const char* Nome;
    const char* TipoAnexo;
    bool SoAnexo14;  // the database holds no annex XV line
    std::vector<std::string> Linhas;
    std::string Titulo;  // of the page
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name on a failure.
// Without it the structure would be printed as raw bytes.
void PrintTo(const TCasoTitulo& c, std::ostream* os) { *os << c.Nome; }

class SoUmAnexo : public Anexos14e15, public ::testing::WithParamInterface<TCasoTitulo> {};

// Asking for one annex must hide the other's line, which is in the database. Asking for both when
// annex XV has no line must title the page with annex XIV alone and print no empty section or
// total for the other.
TEST_P(SoUmAnexo, PrintsNoTitleOfAnAnnexWithoutLines) {
    Lancamento(101, 1, 14, "2025-03-05", 30);
    if (!GetParam().SoAnexo14) Lancamento(201, 3, 15, "2025-03-07", 8);
    auto r = Rodar({{"pTipoAnexo", GetParam().TipoAnexo}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), GetParam().Linhas);
    const auto cabecalhos = Cabecalhos(r);
    ASSERT_EQ(cabecalhos.size(), 1u);
    EXPECT_EQ(cabecalhos[0].substr(0, cabecalhos[0].find('|')), GetParam().Titulo);
}

INSTANTIATE_TEST_SUITE_P(
    Anexos14e15, SoUmAnexo,
    ::testing::Values(TCasoTitulo{"Anexo14",
                                  "14",
                                  false,
                                  {"9:101|Alfa Comércio Ltda|30,00", "10:Total  Demonstrativo Anexo XIV|30,00"},
                                  "Demonstrativo Anexo XIV"},
                      TCasoTitulo{"Anexo15",
                                  "15",
                                  false,
                                  {"9:201|Gama Serviços ME|8,00", "10:Total  Demonstrativo Anexo XV|8,00"},
                                  "Demonstrativo Anexo XV"},
                      TCasoTitulo{"AmbosSemLinhasDoXV",
                                  "0",
                                  true,
                                  {"9:101|Alfa Comércio Ltda|30,00", "10:Total  Demonstrativo Anexo XIV|30,00"},
                                  "Demonstrativo Anexo XIV"}),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(Anexos14e15, TotalsOfZeroOrBelowPrintAndTheNextAnnexStartsFromZero) {
    // A credit and its reversal, and a debit below zero.
    Lancamento(101, 1, 14, "2025-03-05", 10);
    // The supplier and the annex both come to 10 - 10 = 0, and their totals must print all the
    // same, so a zero total can't be taken for a group without lines. Annex XV then gives -3 + 2 =
    // -1, which shows that nothing was carried over.
    Lancamento(102, 1, 14, "2025-03-06", -10);
    Lancamento(201, 2, 15, "2025-03-07", -3);
    Lancamento(202, 3, 15, "2025-03-08", 2);
    auto r = Rodar({{"pOrdem", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "9:101|Alfa Comércio Ltda|10,00", "9:102|Alfa Comércio Ltda|-10,00",
                             "10:Total  Alfa Comércio Ltda|0,00", "11", "10:Total  Demonstrativo Anexo XIV|0,00", "11",
                             "14:Demonstrativo Anexo XV", "11", "9:201|Beta Indústria S.A.|-3,00",
                             "10:Total  Beta Indústria S.A.|-3,00", "11", "9:202|Gama Serviços ME|2,00",
                             "10:Total  Gama Serviços ME|2,00", "11", "10:Total  Demonstrativo Anexo XV|-1,00"}));
}

// A kind of sub-period, the range asked for and one string a page, such as "01/02/2025-28/02/2025
// 101": the sub-period followed by the notes on it or by "sem movimento".
struct TCasoTotalizacao {
    const char* Nome;
    const char* Totalizacao;  // "": the form's default
    const char* Inicio;
    const char* Fim;
    std::vector<std::string> Paginas;  // the sub-period, and what its page holds
};
void PrintTo(const TCasoTotalizacao& c, std::ostream* os) { *os << c.Nome; }

class Totalizacao : public Anexos14e15, public ::testing::WithParamInterface<TCasoTotalizacao> {};

TEST_P(Totalizacao, GivesTheSubPeriodsOfItsKind) {
    Lancamento(101, 1, 14, "2025-02-10", 30);
    Lancamento(102, 2, 15, "2025-03-25", 5);
    auto r = Rodar({{"pTotalizacao", GetParam().Totalizacao}, {"pDataInicial", GetParam().Inicio},
                    {"pDataFinal", GetParam().Fim}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> paginas;
    for (const auto* b : r.Bandas()) {
        // Band 1 opens a page's string and the later bands append to the last one, so this relies
        // on the header being printed before any line of its page.
        if (b->banda == 1) paginas.push_back(b->Var("pDataPeriodoIni") + "-" + b->Var("pDataPeriodoFim"));
        else if (b->banda == 9) paginas.back() += " " + b->Var("pNotaFiscal");
        else if (b->banda == 12 && b->Var("pDescricao") == kSemMovimento) paginas.back() += " sem movimento";
    }
    EXPECT_EQ(paginas, GetParam().Paginas);
}

INSTANTIATE_TEST_SUITE_P(
    Anexos14e15, Totalizacao,
    ::testing::Values(TCasoTotalizacao{"Decendios",
                                       "1",
                                       "11/03/2025",
                                       "31/03/2025",
                                       {"11/03/2025-20/03/2025 sem movimento", "21/03/2025-31/03/2025 102"}},
                      TCasoTotalizacao{"MesesPorPadrao",
                                       "",
                                       "01/01/2025",
                                       "31/03/2025",
                                       {"01/01/2025-31/01/2025 sem movimento", "01/02/2025-28/02/2025 101",
                                        "01/03/2025-31/03/2025 102"}},
                      TCasoTotalizacao{"Bimestre",
                                       "4",
                                       "01/01/2025",
                                       "28/02/2025",
                                       {"01/01/2025-28/02/2025 101"}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The first case starts on the 5th while the default kind wants whole months; the second ends on
// the 20th, which doesn't suit kind 2.
TEST_F(Anexos14e15, DatesThatDoNotSuitTheKindEndTheRunBeforeAnythingPrints) {
    DoisAnexos();
    for (const TParams& p : {TParams{{"pDataInicial", "05/03/2025"}}, TParams{{"pTotalizacao", "2"},
                                                                               {"pDataFinal", "20/03/2025"}}}) {
        auto r = Rodar(p);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Data Inicial ou Final inválida para esta Totalização!");
        EXPECT_TRUE(r.Bandas().empty());
        // The failed run must not leave its section handler set on the report.
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

TEST_F(Anexos14e15, EachEstablishmentPrintsItsOwnLines) {
    DoisAnexos();
    Lancamento(401, 3, 14, "2025-03-08", 50, 2);
    // An empty pTipoAnexo must act as "0", both annexes. Establishment 1 has lines in both, 2 has
    // a single annex XIV entry and 3 has none, so results kept from the previous establishment
    // would show up on pages 2 and 3, as would a title left unreset.
    auto r = Rodar({{"pTipoAnexo", ""}}, "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Cabecalhos(r), (std::vector<std::string>{
                                 "Demonstrativo Anexo XIV|CNPJ: 11.111.111/0001-11|01/03/2025-31/03/2025",
                                 "Demonstrativo Anexo XIV||01/03/2025-31/03/2025",
                                 "Demonstrativo Anexos XIV e XV|CNPJ: 33.333.333/0001-33|01/03/2025-31/03/2025"}));
    const auto linhas = Linhas(r, true);
    // Skips the nine bands of establishment 1, the same ones the first test spells out, and
    // compares the pages of the other two.
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 9, linhas.end()),
              (std::vector<std::string>{"2/9:401|Gama Serviços ME|50,00", "2/10:Total  Demonstrativo Anexo XIV|50,00",
                                        std::string("3/12:") + kSemMovimento}));
}

}  // namespace
