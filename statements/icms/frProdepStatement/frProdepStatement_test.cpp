// The PRODEPE statement from the product lines: entries then exits, line by
// line or one line a movement, split by incentive and by the Northeast; the
// model read from its parameter, each line's own accounting value, the
// indicators of the synthetic lines, the movements asked for, the page ends
// and two establishments over two months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Runs the statement over postings written to the database and compares the bands it prints.
// Documento turns a list of TLinha into one posting with its product lines and indicators, Rodar
// executes with analytic defaults that a test may override, and Bandas reduces the result to
// texts. SetUp supplies the persons and states that the exits are joined to. Postings must exist
// before Rodar, and keys must differ within a movement even between establishments, since the
// statement joins product lines by company and key alone.
struct TLinha {
    double valor, icms;
    const char* indicador;
};

class Prodep : public ::testing::Test {
protected:
    THostTeste host{"frProdepStatement"};
    // Region 2 is the one the statement takes as the Northeast, so an exit to person 1 (BA) stays
    // inside it and one to person 2 (SP) fills the two outside columns. Establishment 2 is
    // registered by CPF and establishment 1 by CNPJ, which lets the header test see both formats.
    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("UPDATE ESTADO SET REGIAOGEOGR = 3 WHERE SIGLAESTADO = 'SP'; "
              "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD, REGIAOGEOGR) VALUES "
              "('PE', 'Pernambuco', 26, 2), ('BA', 'Bahia', 29, 2)");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Estab Um", "PE", 2, "11222333000181");
        b.Estab(1, 2, "Estab Dois", "PE", 1, "12345678909");
        b.Sql("UPDATE ESTAB SET INSCRESTAD = '0111' WHERE CODIGOESTAB = 1; "
              "UPDATE ESTAB SET INSCRESTAD = '0222' WHERE CODIGOESTAB = 2; "
              "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) VALUES (1, 'Baiana', 'BA'), "
              "(2, 'Paulista', 'SP')");
    }
    // A posting whose accounting value is the sum of its product lines'.
    void Documento(bool entrada, int chave, std::vector<TLinha> linhas, int pessoa = 1, const char* data = "2025-03-10",
                   int estab = 1) {
        const std::string l = entrada ? "ENT" : "SAI";
        // The posting carries the sum while each product line carries its own value. If the
        // statement read the posting's value, a posting of several lines would be counted once for
        // each of them and the totals would show it.
        double total = 0;
        for (const auto& x : linhas) total += x.valor;
        host.Banco().Sql("INSERT INTO LCTOFIS" + l + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + l +
                             ", CODIGOPESSOA, DATALCTOFIS, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :v)",
                         {estab, chave, pessoa, data, total});
        int seq = 0;
        // Each line needs both rows under the same key and SEQ: the statement's joins are inner,
        // so a product line without its indicator row would not print. The first insert advances
        // seq and the second reuses it.
        for (const auto& x : linhas) {
            host.Banco().Sql("INSERT INTO LCTOFIS" + l + "PRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + l +
                                 ", SEQ, DATALCTOFIS, CODIGOCFOP, VALORCONTABIL, VALORICMS) VALUES (1, :s, :c, :q, :d, "
                                 "5102, :v, :i)",
                             {estab, chave, ++seq, data, x.valor, x.icms});
            host.Banco().Sql("INSERT INTO LCTOFIS" + l + "PRODUTOPRODEP (CODIGOEMPRESA, CHAVELCTOFIS" + l +
                                 ", SEQ, INDESPECIAL) VALUES (1, :c, :q, :x)",
                             {chave, seq, x.indicador});
        }
    }
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& estab = "1",
                     const char* fim = "31/03/2025") {
        // A value in extra takes the place of the default of the same name. pMesmaPagina is not
        // among the defaults, so the statement reads 0 and starts no new page for the exits.
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"},
                                                {"pDataFinal", fim},
                                                {"pMovimento", "3"},
                                                {"pModelo", "1"}},
                                               extra),
                             "1", estab);
    }
    // Entries and exits write some amounts under different names, such as pIncentivas and
    // pIncentivadas, so both are listed. pValorICMSInc serves the lines and the totals alike and
    // comes before the total names, which is why a total band opens with the incentivised ICMS, as
    // in 13:84,00|300,00|30,00|700,00.
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        return BandasImpressas(r,
                               {"pMovimento", "pChaveLcto", "pNIncentivadas", "pValorICMSNInc", "pValorICMSNInce",
                                "pIncentivas", "pIncentivadas", "pValorICMSInc", "pIncentForaNE", "pVlrICMS",
                                "pTotalNIncent", "pTotalICMSNIncent", "pTotalIncent", "pTotalIncentForaNE",
                                "pTotalVlrICMS"},
                               comPagina);
    }
};

// The entry total has 500 + 200 = 700,00 incentivised, with ICMS of 60 + 24 = 84,00. For the
// exits, 400 + 750 = 1.150,00 is incentivised. The outside columns repeat amounts already
// classified: 250 + 750 = 1.000,00 and 30 + 90 = 120,00, both kinds of posting 21.
TEST_F(Prodep, AnalyticLinesEntriesThenExitsSplitByIncentiveAndByTheNortheast) {
    // A purchase of three lines: the document's value counts once, through
    // its lines' own values, never once per line.
    Documento(true, 10, {{300, 30, "01"}, {500, 60, "02"}, {200, 24, "02"}});
    Documento(false, 20, {{400, 48, "02"}}, 1);
    Documento(false, 21, {{250, 30, "01"}, {750, 90, "02"}}, 2);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "12:Entradas", "8", "9:10|300,00|30,00|0,00|0,00", "9:10|0,00|0,00|500,00|60,00",
                             "9:10|0,00|0,00|200,00|24,00", "13:84,00|300,00|30,00|700,00", "15", "12:Saídas", "10",
                             "11:20|0,00|0,00|400,00|48,00|0,00|0,00", "11:21|250,00|30,00|0,00|0,00|250,00|30,00",
                             "11:21|0,00|0,00|750,00|90,00|750,00|90,00",
                             "14:138,00|250,00|30,00|1.150,00|1.000,00|120,00"}));
}

// Line by line in the order of the dates, then of the postings, then of
// each posting's lines, whatever order they were recorded in.
TEST_F(Prodep, AnalyticLinesByDatePostingAndLine) {
    // The highest key has the earliest date, and the two postings of the 20th are recorded with
    // the higher key first. Neither recording order nor key order alone would therefore give the
    // expected lines.
    for (bool entrada : {true, false}) {
        const int base = entrada ? 10 : 20;
        Documento(entrada, base + 2, {{100, 10, "01"}}, 1, "2025-03-05");
        Documento(entrada, base + 1, {{200, 20, "02"}}, 1, "2025-03-20");
        Documento(entrada, base, {{300, 30, "01"}, {400, 40, "02"}}, 1, "2025-03-20");
    }
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const std::string& b : Bandas(r))
        if (b.rfind("9:", 0) == 0 || b.rfind("11:", 0) == 0) linhas.push_back(b);
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "9:12|100,00|10,00|0,00|0,00", "9:10|300,00|30,00|0,00|0,00", "9:10|0,00|0,00|400,00|40,00",
                          "9:11|0,00|0,00|200,00|20,00", "11:22|100,00|10,00|0,00|0,00|0,00|0,00",
                          "11:20|300,00|30,00|0,00|0,00|0,00|0,00", "11:20|0,00|0,00|400,00|40,00|0,00|0,00",
                          "11:21|0,00|0,00|200,00|20,00|0,00|0,00"}));
}

// For entries, any indicator other than 01 counts as incentivised: 500 + 200 + 100 = 800,00, with
// ICMS of 60 + 24 + 12 = 96,00. For exits, the 03 lines of 90 and 60 are skipped before they are
// classified, so they stay out of the Northeast columns too. The empty text after the band number
// is the posting key, which a one-line movement does not have.
TEST_F(Prodep, SyntheticModelPrintsOneLineAMovementKeepingEveryIndicator) {
    Documento(true, 10, {{300, 30, "01"}, {500, 60, "02"}, {200, 24, "03"}});
    Documento(true, 11, {{100, 12, "02"}});
    // An exit line of another indicator counts in no column, outside the
    // Northeast as well as inside it.
    Documento(false, 20, {{400, 48, "02"}, {90, 9, "03"}}, 1);
    Documento(false, 21, {{250, 30, "01"}, {750, 90, "02"}, {60, 6, "03"}}, 2);
    auto r = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"12:Entradas", "8", "9:|300,00|30,00|800,00|96,00", "12:Saídas", "10",
                                                   "11:|250,00|30,00|1.150,00|138,00|1.000,00|120,00"}));
}

struct TCasoMovimento {
    const char* Nome;
    const char* Movimento;
    const char* Modelo;
    std::vector<int> Bandas;
};

class Movimentos : public Prodep, public ::testing::WithParamInterface<TCasoMovimento> {};

// The model is the parameter's value: with 1 the lines print.
TEST_P(Movimentos, PrintTheMovementsAndModelAskedFor) {
    Documento(true, 10, {{300, 30, "01"}});
    Documento(false, 20, {{400, 48, "02"}});
    auto r = Rodar({{"pMovimento", GetParam().Movimento}, {"pModelo", GetParam().Modelo}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), GetParam().Bandas);
}

// Movement 0 prints nothing, not even the header. Model 2 replaces the totals with its single
// line. Model 0 loads the synthetic rows but prints neither analytic lines nor the single line, so
// only headings and totals remain.
INSTANTIATE_TEST_SUITE_P(
    Prodep, Movimentos,
    ::testing::Values(TCasoMovimento{"Entradas", "1", "1", {1, 12, 8, 9, 13, 15}},
                      TCasoMovimento{"Saidas", "2", "1", {1, 12, 10, 11, 14}},
                      TCasoMovimento{"Ambos", "3", "1", {1, 12, 8, 9, 13, 15, 12, 10, 11, 14}},
                      TCasoMovimento{"Nenhum", "0", "1", {}},
                      TCasoMovimento{"SinteticoSemTotais", "3", "2", {1, 12, 8, 9, 12, 10, 11}},
                      TCasoMovimento{"OutroModeloSoTitulosETotais", "3", "0", {1, 12, 8, 13, 15, 12, 10, 14}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// Establishment 1 has pages for March and April, and establishment 2 only for March, hence three
// pages. In April establishment 1 has only an exit, so page 2 opens directly with the exits'
// title: an empty movement returns before printing any band.
TEST_F(Prodep, EachEstablishmentAndMonthHasItsOwnPagesAndABlockWithoutRowsPrintsNothing) {
    Documento(true, 10, {{300, 30, "01"}});
    Documento(false, 20, {{400, 48, "02"}});
    Documento(false, 21, {{50, 6, "02"}}, 2, "2025-04-03");
    Documento(true, 30, {{70, 7, "02"}}, 1, "2025-03-15", 2);
    auto r = Rodar({}, "1;2", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // April of establishment 2 has no movement and opens no page.
    EXPECT_EQ(Bandas(r, true),
              (std::vector<std::string>{"1/12:Entradas", "1/8", "1/9:10|300,00|30,00|0,00|0,00",
                                        "1/13:0,00|300,00|30,00|0,00", "1/15", "1/12:Saídas", "1/10",
                                        "1/11:20|0,00|0,00|400,00|48,00|0,00|0,00",
                                        "1/14:48,00|0,00|0,00|400,00|0,00|0,00", "2/12:Saídas", "2/10",
                                        "2/11:21|0,00|0,00|50,00|6,00|50,00|6,00", "2/14:6,00|0,00|0,00|50,00|50,00|6,00",
                                        "3/12:Entradas", "3/8", "3/9:30|0,00|0,00|70,00|7,00",
                                        "3/13:7,00|0,00|0,00|70,00", "3/15"}));
    std::vector<std::string> cabecalhos;
    // Bandas leaves the header out, so its period and registrations are read from band 1 itself,
    // one for each page.
    for (const auto* b : r.Bandas())
        if (b->banda == 1)
            cabecalhos.push_back(b->Var("pDataPeriodoIni") + " " + b->Var("pDataPeriodoFim") + " " +
                                 b->Var("pInscrFederal") + " " + b->Var("pInscrEstadual"));
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{
                              "01/03/2025 31/03/2025 11.222.333/0001-81 Inscrição Estadual: 0111",
                              "01/04/2025 30/04/2025 11.222.333/0001-81 Inscrição Estadual: 0111",
                              "01/03/2025 31/03/2025 123.456.789-09 Inscrição Estadual: 0222"}));
}

// With pMesmaPagina at 1 the page ends after the entries' band 15, and the exits open page 2 under
// a second header. That gives eleven bands, six on page 1 and five on page 2.
TEST_F(Prodep, ExitsStartANewPageWhenAskedUnlessTheReportSuppressesPageEnds) {
    Documento(true, 10, {{300, 30, "01"}});
    Documento(false, 20, {{400, 48, "02"}});
    auto paginas = [](const TResultado& r) {
        std::vector<int> out;
        for (const auto* b : r.Bandas()) out.push_back(b->pagina);
        return out;
    };
    auto r = Rodar({{"pMesmaPagina", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 12, 8, 9, 13, 15, 1, 12, 10, 11, 14}));
    EXPECT_EQ(paginas(r), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    // Set after the first run, so only the second one is affected. The page end is then not
    // requested, the second header disappears and ten bands remain.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    r = Rodar({{"pMesmaPagina", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The parentheses build ten elements equal to 1, one page number for each band; braces would
    // build the two elements 10 and 1.
    EXPECT_EQ(paginas(r), std::vector<int>(10, 1));
}

}  // namespace
