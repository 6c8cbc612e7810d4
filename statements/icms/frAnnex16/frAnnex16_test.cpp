// The annex XVI statement: the services of a month by kind with their
// totals, the municipalities of origin, the choice of kind, the sales
// outside with their entries, the special regime, the month loop over the
// establishments with the page without movement, and a CFOP that is not one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Each test gets a new fixture, and with it a new host and a new set of rows, so the keys can
// start again at 1. The helpers write under company 1, and a header and its lines meet by company,
// establishment and key, so these must agree between calls.
class Anexo16 : public ::testing::Test {
protected:
    THostTeste host{"frAnnex16"};
    // Establishment 2 has an empty CNPJ on purpose, for the heading that must show none. Gama lies
    // in SC, so its CODIGOESTAD, 42, tells it apart from the 43 of Alfa and Beta in the printed
    // rows.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Estab 1", "RS", 2, "11.111.111/0001-11");
        b.Estab(1, 2, "Estab 2", "RS", 2, "");
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES ('RS', 100, 'Alfa', 43), "
              "('RS', 200, 'Beta', 43), ('SC', 300, 'Gama', 42)");
    }
    // An exit of the establishment with its ICMS line.
    void Saida(int chave, const char* data, const rtl::Variant& cfop, const char* modelo, double valor, int municipio = 100,
               const char* uf = "RS", int estab = 1) {
        // The municipality given here is what a row falls back on when the exit has no detail of
        // its own.
        host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, CDMODELO, "
                         "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) VALUES (1, :s, :c, :d, :m, :u, :o, :v)",
                         {estab, chave, data, modelo, uf, municipio, valor});
        // The same value goes to the header and to the ICMS line. The CFOP is a Variant so that a
        // test can bind a text such as X353 where the others bind a number.
        host.Banco().Sql("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, "
                         "TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES (1, :s, :c, :f, 1, 0, :d, :v)",
                         {estab, chave, cfop, data, valor});
    }
    // A detail belongs to establishment 1 and to RS whatever the exit says, so it suits exits of
    // that establishment. Its date defaults to 10 March and may differ from the exit's.
    void Detalhe(int chave, int seq, int municipio, double valor, const char* data = "2025-03-10") {
        host.Banco().Sql("INSERT INTO LCTOFISSAIDETMUNICIPIOORIGEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, "
                         "SIGLAESTADO, CODIGOMUNIC, DATALCTOFIS, VALORTOTAL) VALUES (1, 1, :c, :q, 'RS', :m, :d, :v)",
                         {chave, seq, municipio, data, valor});
    }
    // The return (entry 9, of 7,00 in Beta) of goods sent for sale outside.
    void RetornoDeVendaFora() {
        // The value 7 stands in the municipality detail alone; the header and the CFOP line carry
        // none. An expected 7,00 therefore proves that the detail was read.
        host.Banco().Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS) VALUES "
                         "(1, 1, 9, '2025-03-20'); INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, "
                         "CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS) VALUES (1, 1, 9, 1904, 1, 0, '2025-03-20'); "
                         "INSERT INTO LCTOFISENTDETMUNICIPIOORIGEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
                         "SIGLAESTADO, CODIGOMUNIC, DATALCTOFIS, VALORTOTAL) VALUES (1, 1, 9, 1, 'RS', 200, '2025-03-20', 7)");
    }
    // TIPOANEXO 16 and municipality 200 are fixed, so these rows print in band 12 with Beta and
    // its 43.
    void RegimeEspecial(int seq, const char* data, double valor, int estab = 1) {
        host.Banco().Sql("INSERT INTO TOTALICMSRSANEXOS (CODIGOEMPRESA, CODIGOESTAB, DATALCTOFIS, SEQ, TIPOANEXO, "
                         "CODIGONATUREZA, SIGLAESTADO, CODIGOMUNIC, VALORSERVICO) VALUES (1, :s, :d, :q, 16, 9, 'RS', "
                         "200, :v)",
                         {estab, data, seq, valor});
    }
    // The order is fixed at 2 here; a test that varies it has to call the host itself. Several
    // establishments go in one text, as in "1;2".
    TResultado Rodar(const char* servico, const char* inicio = "01/03/2025", const char* fim = "31/03/2025",
                     const std::string& estab = "1", const char* quebra = "0") {
        return host.Executar({{"pDataInicial", inicio}, {"pDataFinal", fim}, {"pTipoServico", servico},
                              {"pOrdem", "2"}, {"pQuebra", quebra}},
                             "1", estab);
    }
    // Turns each band into its number and the listed variables it holds, such as
    // 9:1|100|Alfa|1.000,00, so that a whole print compares as one list.
    static std::vector<std::string> Linhas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTipoNatureza", "pDescricao", "pNotaFiscal", "pCodigoMunic", "pNomeMunicipio",
                                     "pValor", "pTotal", "pMunicipio", "pValorServico"});
        // The match is on the bare number, so bands 8, 11 and 13 drop out when they hold none of
        // the variables above; with one of them they would stay and break the comparison.
        std::erase_if(b, [](const std::string& s) { return s == "8" || s == "11" || s == "13"; });
        return b;
    }
};

TEST_F(Anexo16, ServicesOfTheMonthByKindWithTheirMunicipalitiesAndTotals) {
    Saida(1, "2025-03-04", 5353, "57", 3000);  // transport, split in two municipalities
    Detalhe(1, 1, 100, 1000);
    Detalhe(1, 2, 200, 0);                      // a detail without value takes the exit's
    Saida(2, "2025-03-05", 5303, "21", 500, 300, "SC");  // communication, no detail
    Saida(3, "2025-03-06", 5102, "29", 40);     // water by its model
    Saida(4, "2025-03-07", 5353, "29", 70);     // a transport CFOP over the water model
    Saida(5, "2025-03-08", 5102, "55", 999);    // no service
    auto r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The transport total is 1.000 + 3.000 + 70 = 4.070: the empty detail of exit 1 takes the full
    // 3.000 and not the 2.000 left over. A row from a detail shows the municipality's code (100,
    // 200), a row without one shows its CODIGOESTAD (43, 42). Exit 5 is absent.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "15:Transporte", "9:1|100|Alfa|1.000,00", "9:1|200|Beta|3.000,00", "9:4|43|Alfa|70,00",
                             "10:4.070,00", "15:Comunicação", "9:2|42|Gama|500,00", "10:500,00", "15:Água",
                             "9:3|43|Alfa|40,00", "10:40,00"}));
}

struct TCasoServico {
    const char* Nome;
    const char* Servico;
    std::vector<std::string> Naturezas;  // the kind titles printed
};

// The cases share the same rows and differ in pTipoServico alone, so a change in the titles comes
// from the choice of kind.
class TipoServico : public Anexo16, public ::testing::WithParamInterface<TCasoServico> {};

TEST_P(TipoServico, ChoosesTheKindsListed) {
    // One exit for each way of reaching a kind: by CFOP for transport, communication and sales
    // outside, by model 29 for water, and exit 4 where both apply.
    Saida(1, "2025-03-04", 5353, "57", 10);
    Saida(2, "2025-03-05", 5303, "21", 20);
    Saida(3, "2025-03-06", 5102, "29", 30);
    Saida(4, "2025-03-07", 5353, "29", 40);
    Saida(5, "2025-03-08", 5103, "55", 50);
    RetornoDeVendaFora();
    RegimeEspecial(1, "2025-03-15", 12.5);
    auto r = Rodar(GetParam().Servico);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> naturezas;
    // Bands 15 and 14 carry the titles; both prefixes are three characters long, which is what
    // substr(3) cuts.
    for (const auto& l : Linhas(r))
        if (l.rfind("15:", 0) == 0 || l.rfind("14:", 0) == 0) naturezas.push_back(l.substr(3));
    EXPECT_EQ(naturezas, GetParam().Naturezas);
}

// Choices 0 and 8 differ at the end of the list: 0 stops after the exits of the sales outside,
// while 8 goes on to the entries and the special regime. The last argument names each case, and
// the names must be unique and without blanks or signs.
INSTANTIATE_TEST_SUITE_P(
    Anexo16, TipoServico,
    ::testing::Values(TCasoServico{"Transporte", "1", {"Transporte"}},
                      // The water model, and the model's transport exit under transport.
                      TCasoServico{"Agua", "4", {"Transporte", "Água"}},
                      TCasoServico{"VendasFora", "5",
                                   {"Vendas fora do Estabelecimento", "Movimento Saídas", "Movimento Entradas"}},
                      TCasoServico{"SoRegimeEspecial", "7", {"Regime Especial"}},
                      TCasoServico{"Todos", "8",
                                   {"Transporte", "Comunicação", "Água", "Vendas fora do Estabelecimento",
                                    "Movimento Saídas", "Movimento Entradas", "Regime Especial"}},
                      TCasoServico{"TodosOsServicos", "0",
                                   {"Transporte", "Comunicação", "Água", "Vendas fora do Estabelecimento",
                                    "Movimento Saídas"}}),
    [](const auto& i) { return std::string(i.param.Nome); });

TEST_F(Anexo16, SalesOutsideCloseTheExitsTotalBeforeTheEntries) {
    Saida(1, "2025-03-04", 5353, "57", 10);
    Saida(5, "2025-03-08", 5103, "55", 50);
    RetornoDeVendaFora();
    // The last argument asks for the page break by kind; the other tests that use this helper
    // leave it at 0.
    auto r = Rodar("8", "01/03/2025", "31/03/2025", "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"15:Transporte", "9:1|43|Alfa|10,00", "10:10,00",
                                                   "15:Vendas fora do Estabelecimento", "14:Movimento Saídas",
                                                   "9:5|43|Alfa|50,00", "10:50,00", "14:Movimento Entradas",
                                                   "9:9|200|Beta|7,00", "10:7,00"}));
    // With a page a kind, each kind's total ends its page.
    std::vector<int> paginas;
    // Band 10 is the total, so its page tells where a kind closed.
    for (const auto* b : r.Bandas())
        if (b->banda == 10) paginas.push_back(b->pagina);
    // Transport closes on page 1. Exits and entries are two movements of one kind, so both their
    // totals, 50 and 7, fall on page 2.
    EXPECT_EQ(paginas, (std::vector<int>{1, 2, 2}));
}

struct TCasoOrdem {
    const char* Ordem;
    std::vector<std::string> Linhas;  // the service and special-regime rows
};

class OrdemDasLinhas : public Anexo16, public ::testing::WithParamInterface<TCasoOrdem> {};

// Rows equal in the order asked, written in the reverse of their order: two
// exits of one day and municipality by their key, an exit's two details of
// one municipality by their sequence, two special-regime rows of one day by
// their sequence.
TEST_P(OrdemDasLinhas, RowsEqualInTheOrderAskedPrintByDocumentAndSequence) {
    // The 99 of exit 1 must not print: its details of 10 and 20 take its place. Exits 2 and 3
    // agree in day and municipality, which leaves the key to decide between them.
    Saida(3, "2025-03-05", 5353, "57", 40);
    Saida(2, "2025-03-05", 5353, "57", 30);
    Saida(1, "2025-03-04", 5353, "57", 99);
    Detalhe(1, 2, 100, 20, "2025-03-04");
    Detalhe(1, 1, 100, 10, "2025-03-04");
    RegimeEspecial(2, "2025-03-15", 5);
    RegimeEspecial(1, "2025-03-15", 4);
    // Calls the host directly because Rodar fixes the order at 2.
    auto r = host.Executar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pTipoServico", "8"},
                            {"pOrdem", GetParam().Ordem}},
                           "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    // Keeps the service and special-regime rows and leaves out titles and totals, which would only
    // blur the order under test.
    for (const auto& l : Linhas(r))
        if (l.rfind("9:", 0) == 0 || l.rfind("12:", 0) == 0) linhas.push_back(l);
    EXPECT_EQ(linhas, GetParam().Linhas);
}

// Orders 1 and 2 put exit 1 first and order 3 puts it last, but in all three the tied rows stay as
// 10 before 20, 30 before 40 and 4 before 5.
INSTANTIATE_TEST_SUITE_P(
    Anexo16, OrdemDasLinhas,
    ::testing::Values(
        TCasoOrdem{"1",
                   {"9:1|100|Alfa|10,00", "9:1|100|Alfa|20,00", "9:2|43|Alfa|30,00", "9:3|43|Alfa|40,00",
                    "12:43|Beta|4,00", "12:43|Beta|5,00"}},
        TCasoOrdem{"2",
                   {"9:1|100|Alfa|10,00", "9:1|100|Alfa|20,00", "9:2|43|Alfa|30,00", "9:3|43|Alfa|40,00",
                    "12:43|Beta|4,00", "12:43|Beta|5,00"}},
        TCasoOrdem{"3",
                   {"9:2|43|Alfa|30,00", "9:3|43|Alfa|40,00", "9:1|100|Alfa|10,00", "9:1|100|Alfa|20,00",
                    "12:43|Beta|4,00", "12:43|Beta|5,00"}}),
    [](const auto& i) { return std::string("Ordem") + i.param.Ordem; });

// Two establishments by three months give six pages, with the months running inside the
// establishment. The rows are placed so that each establishment has both months with and months
// without movement.
TEST_F(Anexo16, EveryEstablishmentWalksEveryMonthEachOnItsPage) {
    Saida(1, "2025-01-04", 5353, "57", 10);
    Saida(2, "2025-03-04", 5353, "57", 30, 100, "RS", 2);
    RegimeEspecial(1, "2025-02-15", 12.5, 2);
    auto r = Rodar("8", "01/01/2025", "31/03/2025", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().PaginasImpressas(), 6);
    std::vector<std::string> paginas;
    for (const auto* b : r.Bandas()) {
        // Band 1 opens a new entry and the later bands add to the last one, so a page heading has
        // to come before any row. With no CNPJ two blanks meet, as in "01/02/2025  linha".
        if (b->banda == 1)
            paginas.push_back(b->Var("pDataPeriodoIni") + " " + b->Var("pInscrFed"));
        else if (b->banda == 9 || b->banda == 12)
            paginas.back() += " linha";
        else if (b->banda == 14 && b->Var("pDescricao").find("S E M") != std::string::npos)
            paginas.back() += " sem movimento";
    }
    // An establishment without a CNPJ shows none; a month with only the
    // special regime prints no page without movement.
    EXPECT_EQ(paginas, (std::vector<std::string>{"01/01/2025 CNPJ: 11.111.111/0001-11 linha",
                                                 "01/02/2025 CNPJ: 11.111.111/0001-11 sem movimento",
                                                 "01/03/2025 CNPJ: 11.111.111/0001-11 sem movimento",
                                                 "01/01/2025  sem movimento", "01/02/2025  linha",
                                                 "01/03/2025  linha"}));
}

// Í takes two bytes in UTF-8, so a count in bytes would give 44 for the notice and 3 x (1 + 44 +
// 15) = 180 blanks in place of 177.
TEST_F(Anexo16, ThePageWithoutMovementCountsItsNoticeInCharacters) {
    auto r = Rodar("0");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : r.Bandas())
        if (b->banda == 14) linhas.push_back(b->Var("pDescricao"));
    // An ASSERT, so that the test ends here before entries 24 and 25 are read from a shorter list.
    ASSERT_GT(linhas.size(), 25u);
    EXPECT_EQ(linhas[0], "   **");
    EXPECT_EQ(linhas[24], "P E R Í O D O    S E M    M O V I M E N T O");
    // 3 x (1 + 43 + 15) blanks: the notice is 43 characters long.
    EXPECT_EQ(linhas[25], std::string(177, ' ') + "**");
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
}

// The letter in first place fails the four-digit rule. The message must carry both the CFOP as
// written and the exit's key, 7, and AfterSection must test false once the run has failed.
TEST_F(Anexo16, ACfopThatIsNotOneEndsTheRunNamingIt) {
    Saida(7, "2025-03-04", "X353", "57", 10);
    auto r = Rodar("0");
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Anexo XVI: o CFOP 'X353' da saída 7 não começa por quatro algarismos.");
    EXPECT_FALSE(r.Rep().AfterSection);
}

// Establishment 99 is not among those SetUp creates, so there is not even a page without movement:
// that page needs an establishment to belong to.
TEST_F(Anexo16, NoEstablishmentPrintsNothing) {
    auto r = Rodar("8", "01/03/2025", "31/03/2025", "99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

}  // namespace
