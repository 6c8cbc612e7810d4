// The rural produce acquisitions on a fixture of two establishments of a
// company (40 and 41) and a second company: producers in both taxation
// options, a document with two acquisition rows, a supplier without a
// person row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FunRuralTeste.h"
#include "NrwTestHost.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// GoogleTest builds a new fixture object for each test and runs SetUp on it, so the rows a test
// adds for itself, such as companies 2 and 3 below, are added through that test's own host and f.
class FunRural : public ::testing::Test {
protected:
    // The host has to be declared before f: members are built in the order of their declaration,
    // and f takes its database from the host. They are destroyed in reverse, so f goes first.
    THostTeste host{"frRuralProducePurchases"};
    TFunRuralTeste f{host.Banco()};

    // The rows inside January to April add up to the period totals expected below: accounting
    // values 1000 + 500 + 100 + 800 + 400 + 250 = 3.050,00, contribution 21,60, RAT 1,80 and SENAR
    // 6,10. A changed amount here has to be carried into the expected lines of Groupings, where
    // the figures are written out.
    void SetUp() override {
        f.Estab(1, 40, "Filial Santos", "SANTOS").Estab(1, 41, "Filial Passo Fundo", "PASSO FUNDO");
        f.Produtor(1, "Produtor Um").Produtor(2, "Produtor Dois");
        // Producer 1 in option 1; 102 holds two acquisitions (its value
        // counts once). Producer 2 in both options at 41, so that option
        // 2 opens on the key option 1 closed with. 9 has no person row.
        f.Documento(1, 41, 101, 1, "2025-01-10", 11, 1000).Aquisicao(1, 101, 1, 1, 1, 1000, 12, 1, 2);
        // The two rows split the document's 500 into gross values of 300 and 200, under indicators
        // 1 and 4 of the same option. The listing therefore shows 500,00 beside 300,00 and then
        // 0,00 beside 200,00, and the accounting column still adds up to 500.
        f.Documento(1, 41, 102, 1, "2025-02-10", 12, 500)
            .Aquisicao(1, 102, 1, 1, 1, 300, 3.6, 0.3, 0.6)
            .Aquisicao(1, 102, 2, 4, 1, 200, 0, 0, 0.4);
        // Together with 103 this gives supplier 2 at establishment 41 a row in each option: 100 in
        // the first and 800 in the second. A walk that kept the group key from option 1 would not
        // print the supplier's heading again in option 2.
        f.Documento(1, 41, 106, 2, "2025-03-01", 16, 100).Aquisicao(1, 106, 1, 1, 1, 100, 1.2, 0.1, 0.2);
        f.Documento(1, 41, 103, 2, "2025-01-20", 13, 800).Aquisicao(1, 103, 1, 1, 2, 800, 0, 0, 1.6);
        // Supplier 9 is never passed to Produtor, so its headings are expected with the code and
        // an empty name, and its amounts still count in the totals.
        f.Documento(1, 40, 104, 9, "2025-03-05", 14, 400).Aquisicao(1, 104, 1, 1, 1, 400, 4.8, 0.4, 0.8);
        f.Documento(1, 40, 105, 2, "2025-04-01", 15, 250).Aquisicao(1, 105, 1, 2, 2, 250, 0, 0, 0.5);
        // Outside the period.
        f.Documento(1, 41, 107, 1, "2025-05-02", 17, 999).Aquisicao(1, 107, 1, 1, 1, 999, 1, 1, 1);
    }
    // Values in extra replace the defaults of the same name, which is how a case changes only the
    // model, the grouping or a date. The establishments go in twice, as the parameter pCodigoEstab
    // and as the host's own argument, so both agree.
    TResultado Rodar(const TParams& extra, const std::string& estab = "40;41", const std::string& empresa = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "30/04/2025"},
                                      {"pModelo", "1"},
                                      {"pQuebra", "2"},
                                      {"pCodigoEstab", estab}},
                                     extra),
                             empresa, estab);
    }
};

// One row of the table: the parameters that differ from Rodar's defaults, the establishments
// chosen and the printed lines in order. An empty list of lines means that none of the three bands
// may print.
struct TCaso {
    const char* nome;
    TParams params;
    const char* estab;
    TLinhas linhas;  // bands 8, 9 and 10
};

// The leading 10 is the band number that Linhas puts before the texts. Each case appends its five
// sums: accounting value, gross value, contribution, RAT and SENAR.
const std::string kPeriodo = "10 Total do Período de 01/01/2025 a 30/04/2025";

// The expected lines can be checked by adding upwards. For establishment 41, documents 101, 102
// and 106 give 1000 + 500 + 100 = 1.600,00 in the first option, 103 gives 800,00 in the second,
// and the period closes with 2.400,00. A lone "8" is a blank line and counts as part of the
// layout.
TEST_F(FunRural, Groupings) {
    const std::vector<TCaso> casos = {
        {"one establishment, model 1",
         {},
         "41",
         {"8 Fornecedor: 1  Produtor Um", "9 101 10/01/2025 11 NFP 1 1.000,00 1.000,00 12,00 1,00 2,00",
          "9 102 10/02/2025 12 NFP 1 500,00 300,00 3,60 0,30 0,60",
          "9 102 10/02/2025 12 NFP 1 0,00 200,00 0,00 0,00 0,40", "8", "8 Fornecedor: 2  Produtor Dois",
          "9 106 01/03/2025 16 NFP 1 100,00 100,00 1,20 0,10 0,20", "8",
          "10 ***Totais Comercialização da Produção  1.600,00 1.600,00 16,80 1,40 3,20", "8",
          "8 Fornecedor: 2  Produtor Dois", "9 103 20/01/2025 13 NFP 1 800,00 800,00 0,00 0,00 1,60", "8",
          "10 ***Totais Folha de Pagamento  800,00 800,00 0,00 0,00 1,60", "8",
          kPeriodo + " 2.400,00 2.400,00 16,80 1,40 4,80"}},
        {"several, by establishment",
         {},
         "40;41",
         {"8 Filial: 0040  Filial Santos - SANTOS",
          "8 9  ",
          "9 104 05/03/2025 14 NFP 1 400,00 400,00 4,80 0,40 0,80",
          "10 Total  400,00 400,00 4,80 0,40 0,80",
          "10 Total Filial: 0040  SANTOS 400,00 400,00 4,80 0,40 0,80",
          "8",
          "8 Filial: 0041  Filial Passo Fundo - PASSO FUNDO",
          "8 1  Produtor Um",
          "9 101 10/01/2025 11 NFP 1 1.000,00 1.000,00 12,00 1,00 2,00",
          "9 102 10/02/2025 12 NFP 1 500,00 300,00 3,60 0,30 0,60",
          "9 102 10/02/2025 12 NFP 1 0,00 200,00 0,00 0,00 0,40",
          "10 Total Produtor Um 1.500,00 1.500,00 15,60 1,30 3,00",
          "8",
          "8 2  Produtor Dois",
          "9 106 01/03/2025 16 NFP 1 100,00 100,00 1,20 0,10 0,20",
          "10 Total Produtor Dois 100,00 100,00 1,20 0,10 0,20",
          "10 Total Filial: 0041  PASSO FUNDO 1.600,00 1.600,00 16,80 1,40 3,20",
          "8",
          "10 ***Totais Comercialização da Produção  2.000,00 2.000,00 21,60 1,80 4,00",
          "8",
          "8 Filial: 0040  Filial Santos - SANTOS",
          "8 2  Produtor Dois",
          "9 105 01/04/2025 15 NFP 1 250,00 250,00 0,00 0,00 0,50",
          "10 Total Produtor Dois 250,00 250,00 0,00 0,00 0,50",
          "10 Total Filial: 0040  SANTOS 250,00 250,00 0,00 0,00 0,50",
          "8",
          "8 Filial: 0041  Filial Passo Fundo - PASSO FUNDO",
          "8 2  Produtor Dois",
          "9 103 20/01/2025 13 NFP 1 800,00 800,00 0,00 0,00 1,60",
          "10 Total Produtor Dois 800,00 800,00 0,00 0,00 1,60",
          "10 Total Filial: 0041  PASSO FUNDO 800,00 800,00 0,00 0,00 1,60",
          "8",
          "10 ***Totais Folha de Pagamento  1.050,00 1.050,00 0,00 0,00 2,10",
          "8",
          kPeriodo + " 3.050,00 3.050,00 21,60 1,80 6,10"}},
        {"several, by supplier",
         {{"pQuebra", "1"}},
         "40;41",
         {"8 Fornecedor: 1  Produtor Um",
          "8 0041  PASSO FUNDO",
          "9 101 10/01/2025 11 NFP 1 1.000,00 1.000,00 12,00 1,00 2,00",
          "9 102 10/02/2025 12 NFP 1 500,00 300,00 3,60 0,30 0,60",
          "9 102 10/02/2025 12 NFP 1 0,00 200,00 0,00 0,00 0,40",
          "10 Total 0041  PASSO FUNDO 1.500,00 1.500,00 15,60 1,30 3,00",
          "8",
          "8 Fornecedor: 2  Produtor Dois",
          "8 0041  PASSO FUNDO",
          "9 106 01/03/2025 16 NFP 1 100,00 100,00 1,20 0,10 0,20",
          "10 Total 0041  PASSO FUNDO 100,00 100,00 1,20 0,10 0,20",
          "8",
          "8 Fornecedor: 9  ",
          "8 0040  SANTOS",
          "9 104 05/03/2025 14 NFP 1 400,00 400,00 4,80 0,40 0,80",
          "10 Total 0040  SANTOS 400,00 400,00 4,80 0,40 0,80",
          "8",
          "10 ***Totais Comercialização da Produção  2.000,00 2.000,00 21,60 1,80 4,00",
          "8",
          "8 Fornecedor: 2  Produtor Dois",
          "8 0040  SANTOS",
          "9 105 01/04/2025 15 NFP 1 250,00 250,00 0,00 0,00 0,50",
          "10 Total 0040  SANTOS 250,00 250,00 0,00 0,00 0,50",
          "8",
          "8 0041  PASSO FUNDO",
          "9 103 20/01/2025 13 NFP 1 800,00 800,00 0,00 0,00 1,60",
          "10 Total 0041  PASSO FUNDO 800,00 800,00 0,00 0,00 1,60",
          "8",
          "10 ***Totais Folha de Pagamento  1.050,00 1.050,00 0,00 0,00 2,10",
          "8",
          kPeriodo + " 3.050,00 3.050,00 21,60 1,80 6,10"}},
        {"indicator detail",
         {{"pDetalharValoresIndicativo", "1"}},
         "41",
         {"8 Fornecedor: 1  Produtor Um",
          "8 1 Aquisição de produtor rural pessoa física ou segurado especial em geral",
          "9 101 10/01/2025 11 NFP 1 1.000,00 1.000,00 12,00 1,00 2,00",
          "9 102 10/02/2025 12 NFP 1 500,00 300,00 3,60 0,30 0,60",
          "10 Total 1.500,00 1.300,00 15,60 1,30 2,60",
          "8 4 Aquisição de produtor rural pessoa física ou segurado especial em geral - Produção isenta (Lei "
          "13.606/2018)",
          "9 102 10/02/2025 12 NFP 1 0,00 200,00 0,00 0,00 0,40",
          "10 Total 0,00 200,00 0,00 0,00 0,40",
          "8",
          "8",
          "8 Fornecedor: 2  Produtor Dois",
          "8 1 Aquisição de produtor rural pessoa física ou segurado especial em geral",
          "9 106 01/03/2025 16 NFP 1 100,00 100,00 1,20 0,10 0,20",
          "10 Total 100,00 100,00 1,20 0,10 0,20",
          "8",
          "8",
          "10 ***Totais Comercialização da Produção  1.600,00 1.600,00 16,80 1,40 3,20",
          "8",
          "8 Fornecedor: 2  Produtor Dois",
          "8 1 Aquisição de produtor rural pessoa física ou segurado especial em geral",
          "9 103 20/01/2025 13 NFP 1 800,00 800,00 0,00 0,00 1,60",
          "10 Total 800,00 800,00 0,00 0,00 1,60",
          "8",
          "8",
          "10 ***Totais Folha de Pagamento  800,00 800,00 0,00 0,00 1,60",
          "8",
          kPeriodo + " 2.400,00 2.400,00 16,80 1,40 4,80"}},
        {"model 2 with additional information",
         {{"pModelo", "2"}, {"pListarInfAdicional", "1"}},
         "40;41",
         {"8 Filial: 0040  Filial Santos - SANTOS",
          "8 9  ",
          "10 400,00 400,00 4,80 0,40 0,80",
          "10 Total Filial: 0040  SANTOS 400,00 400,00 4,80 0,40 0,80",
          "8",
          "8 Filial: 0041  Filial Passo Fundo - PASSO FUNDO",
          "8 1  Produtor Um",
          "10 1.500,00 1.500,00 15,60 1,30 3,00",
          "8 2  Produtor Dois",
          "10 100,00 100,00 1,20 0,10 0,20",
          "10 Total Filial: 0041  PASSO FUNDO 1.600,00 1.600,00 16,80 1,40 3,20",
          "8",
          "8",
          "10 ***Totais Comercialização da Produção  2.000,00 2.000,00 21,60 1,80 4,00",
          "8",
          "8 Filial: 0040  Filial Santos - SANTOS",
          "8 2  Produtor Dois",
          "10 250,00 250,00 0,00 0,00 0,50",
          "10 Total Filial: 0040  SANTOS 250,00 250,00 0,00 0,00 0,50",
          "8",
          "8 Filial: 0041  Filial Passo Fundo - PASSO FUNDO",
          "8 2  Produtor Dois",
          "10 800,00 800,00 0,00 0,00 1,60",
          "10 Total Filial: 0041  PASSO FUNDO 800,00 800,00 0,00 0,00 1,60",
          "8",
          "8",
          "10 ***Totais Folha de Pagamento  1.050,00 1.050,00 0,00 0,00 2,10",
          "8",
          kPeriodo + " 3.050,00 3.050,00 21,60 1,80 6,10"}},
        {"model 2, one establishment, indicator detail",
         {{"pModelo", "2"}, {"pDetalharValoresIndicativo", "1"}},
         "41",
         {"10 1  Produtor Um 1.500,00 1.500,00 15,60 1,30 3,00",
          "10 1 Aquisição de produtor rural pessoa física ou segurado especial em geral 1.500,00 1.300,00 15,60 1,30 "
          "2,60",
          "10 4 Aquisição de produtor rural pessoa física ou segurado especial em geral - Produção isenta (Lei "
          "13.606/2018) 0,00 200,00 0,00 0,00 0,40",
          "8", "10 2  Produtor Dois 100,00 100,00 1,20 0,10 0,20",
          "10 1 Aquisição de produtor rural pessoa física ou segurado especial em geral 100,00 100,00 1,20 0,10 0,20",
          "8", "10 ***Totais Comercialização da Produção  1.600,00 1.600,00 16,80 1,40 3,20", "8",
          "10 2  Produtor Dois 800,00 800,00 0,00 0,00 1,60",
          "10 1 Aquisição de produtor rural pessoa física ou segurado especial em geral 800,00 800,00 0,00 0,00 1,60",
          "8", "10 ***Totais Folha de Pagamento  800,00 800,00 0,00 0,00 1,60", "8", "8",
          kPeriodo + " 2.400,00 2.400,00 16,80 1,40 4,80"}},
        {"an option without rows",
         {{"pCodigoPessoa", "1"}},
         "41",
         {"8 Fornecedor: 1  Produtor Um", "9 101 10/01/2025 11 NFP 1 1.000,00 1.000,00 12,00 1,00 2,00",
          "9 102 10/02/2025 12 NFP 1 500,00 300,00 3,60 0,30 0,60",
          "9 102 10/02/2025 12 NFP 1 0,00 200,00 0,00 0,00 0,40", "8",
          "10 ***Totais Comercialização da Produção  1.500,00 1.500,00 15,60 1,30 3,00", "8",
          "10 ***Totais Folha de Pagamento  0,00 0,00 0,00 0,00 0,00", "8",
          kPeriodo + " 1.500,00 1.500,00 15,60 1,30 3,00"}},
        {"another model", {{"pModelo", "3"}}, "40;41", {}},
    };
    // All the cases run on the same host and the same rows, one after the other, so they also show
    // that a run leaves nothing behind that changes the next one.
    for (const auto& c : casos) {
        // The name is attached to each failure in this turn of the loop; without it a mismatch
        // would not tell which case it came from.
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(c.params, c.estab);
        // A failed run ends the whole test here, since its lines would mean nothing, whereas a
        // mismatch of lines below is reported and the next case still runs.
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Only these bands are compared. Others, such as band 12, are left out, so a change in
        // them does not show in this test.
        const TLinhas l = r.Linhas({8, 9, 10});
        EXPECT_EQ(l, c.linhas);
    }
}

// The period total against the fixture's own sums: each document's
// accounting value once, whatever acquisition rows it holds.
TEST_F(FunRural, PeriodTotalIsTheSumOfTheDocuments) {
    // Two queries are needed because a join repeats a document for each of its acquisition rows:
    // summed that way, the 500 of document 102 would count twice and give 3.550 instead of 3.050.
    TnClientDataSet documentos, aquisicoes;
    // The statement has only an upper date and no company. That is enough while the fixture holds
    // company 1 alone and nothing before January; document 107, of 2 May, is what the date keeps
    // out.
    host.Banco().Conexao().Consultar("SELECT sum(VALORCONTABIL) FROM LCTOFISENT WHERE DATALCTOFIS <= '2025-04-30'", {},
                                     documentos);
    // The join goes by the document key alone, which again relies on there being one company in
    // this test. A second company reusing a key, as the next test has, would multiply rows here.
    host.Banco().Conexao().Consultar(
        "SELECT sum(VALORBRUTO), sum(CONTRIBPREVID), sum(RAT), sum(SENAR) FROM LCTOFISENTFUNRURALAQUISICAO A JOIN "
        "LCTOFISENT L ON L.CHAVELCTOFISENT = A.CHAVELCTOFISENT WHERE L.DATALCTOFIS <= '2025-04-30'",
        {}, aquisicoes);
    // The sums are formatted with the same mask the listing shows, so the comparison is between
    // texts: the line ends up as 3.050,00 3.050,00 21,60 1,80 6,10.
    std::string esperado = kPeriodo + " " + rtl::FormatFloat("#,##0.00", documentos.Fields(0)->AsFloat());
    // The order of the sums in the statement is the order of the listing's columns after the
    // accounting value, so the index of the field is enough to build the text.
    for (int i = 0; i < 4; ++i) esperado += " " + rtl::FormatFloat("#,##0.00", aquisicoes.Fields(i)->AsFloat());
    // Model 1 reaches the total through document lines and model 2 through one line per
    // establishment and supplier; both have to arrive at the same figures.
    for (const char* modelo : {"1", "2"}) {
        SCOPED_TRACE(modelo);
        const TResultado r = Rodar({{"pModelo", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The period total is the last line printed in band 10, after the totals of the groups and
        // options, hence the last element.
        EXPECT_EQ(r.Linhas({10}).back(), esperado);
    }
}

// One listing a company, each ending its page (also where the writer holds
// page ends back), however many of its establishments the run chose; a
// company without acquisitions prints nothing; both models.
TEST_F(FunRural, EachCompanyEndsItsPage) {
    // Company 3 gets an establishment and no documents, so it is the one that must print nothing
    // and take no page.
    f.Estab(2, 1, "Matriz Dois", "MATRIZ").Estab(3, 1, "Matriz Tres", "TRES");
    // The document key 101 also exists in company 1, with a value of 1000. The 70,00 expected at
    // the end holds only if keys are matched within their company.
    f.Documento(2, 1, 101, 1, "2025-02-01", 21, 70).Aquisicao(2, 101, 1, 1, 1, 70, 0.84, 0.07, 0.14);
    for (const char* modelo : {"1", "2"})
        for (bool suprimir : {false, true}) {
            SCOPED_TRACE(std::string(modelo) + (suprimir ? " suppressed" : ""));
            // The flag is captured by value because the lambda is stored in the host and outlives
            // this turn of the loop. Each turn replaces it before the run, so no setting carries
            // over from the turn before.
            host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
            const TResultado r = host.Executar(
                {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/04/2025"}, {"pModelo", modelo}, {"pQuebra", "2"}},
                "1;2;3", "");
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            // The pages are gathered in print order, so one comparison checks how many times a
            // band was printed and on which page.
            std::vector<int> periodos, colunas;
            for (const auto* b : r.Bandas()) {
                // A result of 0 from rfind with position 0 means that the text starts with these
                // words. It picks out the period totals and passes over the totals of options and
                // groups, which share band 10.
                if (b->banda == 10 && b->Texto("etiTotal").rfind("Total do Período", 0) == 0)
                    periodos.push_back(b->pagina);
                if (b->banda == 12) colunas.push_back(b->pagina);
            }
            // One total on page 1 for company 1 and one on page 2 for company 2. A third entry
            // would mean that company 3 printed, and a repeated page that a company did not end
            // its own.
            EXPECT_EQ(periodos, (std::vector<int>{1, 2}));
            EXPECT_EQ(colunas, (std::vector<int>{1, 2}));
            // The last band of the run is still on page 2, so neither the end of company 2 nor the
            // empty company 3 opened another page.
            EXPECT_EQ(r.Bandas().back()->pagina, 2);
            EXPECT_EQ(r.Textos(10, {"etiTotal", "etiTotRValorContabil"}).back(),
                      "Total do Período de 01/01/2025 a 30/04/2025|70,00");
        }
}

// The start of 1 May lies one day after the default end of 30 April. The run must fail with the
// exact message and without a single band, so the dates have to be checked before anything prints.
TEST_F(FunRural, StartAfterEndIsRefused) {
    const TResultado r = Rodar({{"pDataInicial", "01/05/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "Data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Bandas().empty());
}

// The model enables the additional information only for model 2.
TEST_F(FunRural, ModelEnablesTheAdditionalInformation) {
    // The report is declared before the instance that receives its address, so it is still alive
    // when the instance is destroyed.
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 21.4.0.0]");
    TnpqPowerParam* p = rep.GetParams();
    // antes is the state the parameter is given before the change is announced, and depois the
    // state expected afterwards.
    struct TCasoForm {
        const char* modelo;
        const char* alterado;
        bool antes, depois;
    };
    // The first two cases start from the opposite of what they expect, so a handler that did
    // nothing would fail them. The first also names the parameter in capitals, so the match must
    // ignore case. In the third, model 2 is set but another parameter changed, and the state has
    // to stay as it was.
    for (const TCasoForm& c : {TCasoForm{"2", "PMODELO", false, true}, TCasoForm{"1", "pModelo", true, false},
                               TCasoForm{"2", "pQuebra", false, false}}) {
        SCOPED_TRACE(std::string(c.modelo) + c.alterado);
        // The model is set before the handler is called, because the handler is told only which
        // parameter changed and has to find the new value in the report.
        p->SetValues("pModelo", c.modelo);
        p->Param("pListarInfAdicional")->SetEnabled(c.antes);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pListarInfAdicional")->Enabled(), c.depois);
    }
}

}  // namespace
}  // namespace nrwteste
