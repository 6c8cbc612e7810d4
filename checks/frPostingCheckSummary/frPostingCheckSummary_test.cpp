// The summary of the fiscal postings for checking, run as the host runs it,
// over the exits of January 2025 of a head office in SP and a branch in RS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnFisDPListarLctoFisTotal.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Exit 20 of the head office: two ICMS lines (two CFOPs), IPI, a complement
// (operation 17105) and the ST pair of operations 11403 and 11407, three
// PIS/COFINS rows of two products (two of one CFOP and rate), its products
// and two transport documents. Exit 21 with an added value; 22 cancelled.
// Exit 30 of the branch to a rural producer without a municipality row,
// with a FunRural line whose values add up to nothing.
const char* const kFixture = R"SQL(
INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo');
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, PRODUTRURAL, INSCRPROD, SIGLAESTADO,
  CODIGOMUNIC) VALUES (2, 'Cliente Paulista', 2, '33333333000133', '110.042', 0, NULL, 'SP', 3550308),
  (3, 'Sítio Gaúcho', 1, '44444444444', NULL, 1, 'PR-77', 'RS', 4314902);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI, FINALIDADE) VALUES
  (1, 1, 5102, 'Venda de mercadoria', 1, 0), (1, 1, 6102, 'Venda para outro estado', 1, 0),
  (1, 2, 5102, 'Venda de mercadoria', 0, 0);
INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (17105, 'Complemento de ICMS'),
  (11403, 'ST nas entradas para uso e consumo'), (11407, 'Diferencial de alíquota da ST');
INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO, CODIGONCM) VALUES (1, 1, 'Parafuso', '7318.15.00'),
  (1, 2, 'Porca', '0000.00.00');
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAHORALCTOFIS,
  DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CANCELADA, CONTRIBUINTE, SIGLAESTADOORIGEM,
  CODIGOMUNICORIGEM, VALORCONTABIL, COMPLHIST, CODIGOTIPODCTOSINTEGRA) VALUES
  (1, 1, 20, 2, '2025-01-15', '2025-01-15 10:30:00', '2025-01-14', 7, 7, 'NFE', '1', 0, 1, 'SP', 3550308, 1500, 'Pedido 55', 55),
  (1, 1, 21, 2, '2025-01-20', '2025-01-20 16:00:00', '2025-01-20', 8, 8, 'NFE', '1', 0, 1, 'SP', 3550308, 300, NULL, 55),
  (1, 1, 22, 2, '2025-01-21', '2025-01-21 09:00:00', '2025-01-21', 9, 9, 'NFE', '1', 1, 1, 'SP', 3550308, 99, NULL, 55),
  (1, 2, 30, 3, '2025-01-22', '2025-01-22 11:00:00', '2025-01-22', 40, 41, 'NFCE', '2', 0, 0, 'RS', 4314902, 200, NULL, 65);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, CODIGOOPERACAOFIS,
  VALOREXVALORADICIONAL) VALUES
  (1, 1, 20, 5102, 1, 18, '2025-01-15', 1000, 1000, 180, 0, 0, NULL, 0),
  (1, 1, 20, 6102, 1, 12, '2025-01-15', 500, 400, 48, 100, 0, NULL, 0),
  (1, 1, 20, 5102, 10, 10, '2025-01-15', 1500, 1000, 100, 0, 500, NULL, 0),
  (1, 1, 20, 5102, 13, 18, '2025-01-15', 0, 200, 36, 0, 0, 11403, 0),
  (1, 1, 20, 5102, 13, 0, '2025-01-15', 0, 200, 36, 0, 0, 11407, 0),
  (1, 1, 21, 5102, 1, 18, '2025-01-20', 300, 300, 54, 0, 0, NULL, 3),
  (1, 1, 22, 5102, 1, 18, '2025-01-21', 99, 99, 17.82, 0, 0, NULL, 0),
  (1, 2, 30, 5102, 1, 17, '2025-01-22', 200, 200, 34, 0, 0, NULL, 0),
  (1, 2, 30, 5102, 11, 2.3, '2025-01-22', 0, 0, 10, 0, -10, NULL, 0);
INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, CODIGOCFOP,
  BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) VALUES (1, 1, 20, 1, '2025-01-15', 17105, 5102, 250, 2, 5);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP,
  QUANTIDADE, VALORUNITARIO, VALORTOTAL, VALORCONTABIL) VALUES
  (1, 1, 20, 1, '2025-01-15', 1, 5102, 60, 10, 600, 600), (1, 1, 20, 2, '2025-01-15', 1, 5102, 40, 10, 400, 400),
  (1, 1, 20, 3, '2025-01-15', 2, 6102, 50, 10, 500, 500);
INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOPRODUTO, CODIGOCFOP,
  BASECALCULOPISCOFINS, ALIQPIS, ALIQCOFINS, VALORPIS, VALORCOFINS) VALUES
  (1, 1, 20, 1, 1, 5102, 600, 1.65, 7.6, 9.9, 45.6), (1, 1, 20, 2, 1, 5102, 400, 1.65, 7.6, 6.6, 30.4),
  (1, 1, 20, 3, 2, 6102, 500, 0.65, 3, 3.25, 15);
INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, NUMERONF, VALORTOTALNF)
  VALUES (1, 1, 20, 1, '2025-01-15', 900, 120), (1, 1, 20, 2, '2025-01-15', 901, 80);
)SQL";

// gtest builds a new object of this class for each TEST_F, so every test fills its own host with
// the same company, establishments and rows. Static state of the provider, such as the SQLite
// switch, is not covered by this and has to be put back by the test that changes it.
class ResumoConferencia : public ::testing::Test {
protected:
    THostTeste host{"frPostingCheckSummary"};
    void SetUp() override {
        // The company and its two establishments go in before the fixture, whose rows all carry
        // company 1 and establishment 1 or 2. Rows for a third establishment would want a b.Estab
        // line here as well.
        auto& b = host.Banco();
        b.Empresa(1, "Comercial Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "RS");
        b.Sql(kFixture);
    }
    // The values in extra win over the defaults: ParameterChecks passes a pDataInicial of
    // 01/02/2025, which then falls after the default pDataFinal of 31/01/2025. The defaults are
    // built again at each call, so no parameter of one run stays for the next. The establishments
    // are a list, "1;2" running both, while the company is fixed at 1.
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "31/01/2025"},
                                      {"pTipoMovimento", "2"},
                                      {"pTipoImposto", "1;10;12;13;15"}},
                                     extra),
                             "1", estab);
    }
};

// A band as its number and the values it showed, blanks left out.
TLinhas Linhas(const TResultado& r, const std::vector<int>& bandas = {12, 13, 14, 16, 17, 18}) {
    // The default list leaves out band 10, which carries the headings of the blocks of totals. A
    // test that needs a heading passes its own list, as SummariesAndBothProviderModes does with
    // {10, 14}.
    return r.Linhas(bandas);
}

// A document's lines, the ST repeat left out, subtotals, PIS and COFINS by
// CFOP and rate, the person, the observation, the products and the further
// information side by side; then the establishment's totals by tax type.
TEST_F(ResumoConferencia, TheDocumentWalk) {
    // Exit 20 shows when a subtotal appears: its two ICMS lines give a Total of 1.000 + 500 =
    // 1.500 and 180 + 48 = 228, while the single IPI line gets none. PIS rows of the same CFOP and
    // rate are joined first, 9,90 + 6,60 = 16,50, and the subtotal then adds 3,25 to reach 19,75.
    // The Total line of PIS or COFINS still shows the rate of the line before it.
    auto r = Rodar({{"pListarTotalImposto", "1"}, {"pExibirDadosPessoa", "1"}, {"pExibirDadosProduto", "1"},
                    {"pListarOutrasInfo", "1"}});
    // An assertion that ends the test here reports the run's own error message instead of a long
    // comparison against lines that were not printed.
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The band 14 totals take in all three exits: ICMS is 228 + 54 + 17,82 = 299,82, so the
    // cancelled exit 22 is printed and counted here. The ST pair counts once, 36 and not 72,
    // because the 11407 row is left out. Vr Adicional shows the whole ICMS line of exit 21 (300,
    // 300 and 54), not its added value of 3. The code 0000.00.00 of Porca prints as blank, and an
    // exit without products still prints the products heading.
    EXPECT_EQ(Linhas(r),
              (TLinhas{
                  "13 15/01 14/01 20 7-7 1 NFE 2 55 SP 18 5.102 ICMS 1.000,00 1.000,00 180,00 0,00 0,00",
                  "13 55 SP 12 6.102 ICMS 500,00 400,00 48,00 100,00 0,00",
                  "13 Total  1.500,00 1.400,00 228,00 100,00 0,00",
                  "13 5.102 IPI 1.500,00 1.000,00 100,00 0,00 500,00",
                  "13 1,65 5.102 PIS 1.000,00 1.000,00 16,50 0,00 0,00",
                  "13 0,65 6.102 PIS 500,00 500,00 3,25 0,00 0,00",
                  "13 0,65 Total  1.500,00 1.500,00 19,75 0,00 0,00",
                  "13 7,60 5.102 COFINS 1.000,00 1.000,00 76,00 0,00 0,00",
                  "13 3,00 6.102 COFINS 500,00 500,00 15,00 0,00 0,00",
                  "13 3,00 Total  1.500,00 1.500,00 91,00 0,00 0,00",
                  "12 Cliente: Cliente Paulista  |  33333333000133  |  SP  |  São Paulo  |  110.042",
                  "12 Observação: Pedido 55",
                  "17 Seq Produto Classificação Fiscal Qtde Valor Unit. Valor Total Valor PIS Valor COFINS",
                  "17 1 Parafuso 7318.15.00 60,00 10,00 600,00 9,90 45,60",
                  "17 2 Parafuso 7318.15.00 40,00 10,00 400,00 6,60 30,40",
                  "17 3 Porca 50,00 10,00 500,00 3,25 15,00",
                  "16 Valor Total Produtos/Serviços (Qdte 150) 1.500,00 Valor Total Conhecimento Frete (Qdte NFs 2) 200,00",
                  "16 Complemento de ICMS (2%) 5,00 ST nas entradas para uso e consumo (18%) 36,00",
                  "13 20/01 20/01 21 8-8 1 NFE 2 55 SP 18 5.102 ICMS 300,00 300,00 54,00 0,00 0,00",
                  "12 Cliente: Cliente Paulista  |  33333333000133  |  SP  |  São Paulo  |  110.042",
                  "17 Seq Produto Classificação Fiscal Qtde Valor Unit. Valor Total Valor PIS Valor COFINS",
                  "16 Exclusão do Valor Adicional 3,00",
                  "13 21/01 21/01 22 9-9 1 NFE 2 55 SP 18 5.102 ICMS 99,00 99,00 17,82 0,00 0,00",
                  "12 Cliente: Cliente Paulista  |  33333333000133  |  SP  |  São Paulo  |  110.042",
                  "17 Seq Produto Classificação Fiscal Qtde Valor Unit. Valor Total Valor PIS Valor COFINS",
                  "14 ICMS 1.899,00 1.799,00 299,82 100,00 0,00",
                  "14 IPI 1.500,00 1.000,00 100,00 0,00 500,00",
                  "14 17105  Complemento de ICMS Complementar 5,00",
                  "14 Subst. Trib. 36,00",
                  "14 PIS/Outro 1.500,00 1.500,00 19,75 0,00 0,00",
                  "14 COFINS/Outro 1.500,00 1.500,00 91,00 0,00 0,00",
                  "14 Vr Adicional 300,00 300,00 54,00 0,00 0,00",
              }));
    EXPECT_TRUE(r.CortesEEncostos().empty());
}


// The checks of the parameters, in their order, before anything is read.
TEST_F(ResumoConferencia, ParameterChecks) {
    // Each row changes only what its check needs and leaves the rest to the defaults of Rodar. The
    // rows with hours also set pDataFinal to 01/01/2025, making the period a single day. "15" and
    // "10" alone lack a main tax, whereas "2;10" has one but lacks the ICMS that IPI asks for, so
    // it meets a different message.
    const struct {
        TParams params;
        // The text is compared whole with what Erro() returns, so rewording a message in the
        // report means changing it here too.
        const char* erro;
    } casos[] = {
        {{{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pDataFinal", "01/01/2025"}, {"pTipoPeriodo", "2"}, {"pHoraInicial", "600"}, {"pHoraFinal", "540"}},
         "Hora inicial deve ser menor que hora final."},
        {{{"pChaveInicial", "30"}, {"pChaveFinal", "20"}},
         "Número de lançamento inicial deve ser inferior ao número de lançamento final."},
        {{{"pTipoMovimento", "0"}}, "Tipo do movimento não definido para este relatório."},
        {{{"pTipoImposto", "15"}}, "Selecione ICMS, ISS ou FunRural para listar os demais tipos de impostos."},
        {{{"pTipoImposto", "10"}}, "Selecione ICMS, ISS ou FunRural para listar os demais tipos de impostos."},
        {{{"pTipoImposto", "2;10"}}, "Tipo de imposto ICMS deve ser selecionado junto com o tipo de imposto IPI"},
        {{{"pChaveInicial", "30"}, {"pChaveFinal", "0"}}, ""},
        {{{"pDataFinal", "01/01/2025"}, {"pTipoPeriodo", "2"}, {"pHoraInicial", "600"}, {"pHoraFinal", "600"}}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        // There is no check of Falhou() before the comparison, because a refused run is the result
        // that most rows want.
        auto r = Rodar(c.params);
        EXPECT_EQ(r.Erro(), c.erro);
    }
}

// The summary by CFOP and by day after the totals by type; the provider's
// tables in memory or on SQLite print the same.
TEST_F(ResumoConferencia, SummariesAndBothProviderModes) {
    // The value 4 asks for the summary by CFOP and 7 for the one by day, as the headings expected
    // below show.
    auto cfop = Rodar({{"pTotalizar", "4"}});
    ASSERT_FALSE(cfop.Falhou()) << cfop.Erro();
    auto dia = Rodar({{"pTotalizar", "7"}});
    ASSERT_FALSE(dia.Falhou()) << dia.Erro();
    // Every row of a key and tax the provider gives, its operations' rows
    // being parts of it.
    auto resumo = [](const TResultado& r) {
        // The totals by type and the summary both print on band 14, so the band number cannot tell
        // them apart. The heading on band 10 marks where the summary begins.
        TLinhas l = Linhas(r, {10, 14});
        auto titulo = std::find_if(l.begin(), l.end(), [](const std::string& t) {
            // rfind with position 0 tests only the start of the text, which makes it a prefix test
            // that ignores the column captions after the title.
            return t.rfind("10 Total Natureza", 0) == 0 || t.rfind("10 Total Diário", 0) == 0;
        });
        // Everything from the heading to the end is kept, dropping the totals by type before it.
        // If no heading was printed, titulo is the end iterator and the list comes back empty, so
        // the comparison fails cleanly.
        return TLinhas(titulo, l.end());
    };
    // Here the cancelled exit 22 stays out, unlike in the totals by type: ICMS of 5.102 is 1.000 +
    // 300 = 1.300, without the 99. The ST row holds both operations, with a base of 200 + 200 =
    // 400 and a tax of 36 + 36 = 72.
    EXPECT_EQ(resumo(cfop), (TLinhas{
                                "10 Total Natureza Imposto Valor contábil Base de cálculo Imposto Isentas Outras",
                                "14 5.102  Venda de mercadoria ICMS 1.300,00 1.300,00 234,00 0,00 0,00",
                                "14 5.102  Venda de mercadoria IPI 1.500,00 1.000,00 100,00 0,00 500,00",
                                "14 5.102  Venda de mercadoria Complementar 0,00 250,00 5,00 0,00 0,00",
                                "14 5.102  Venda de mercadoria Subst. Trib. 0,00 400,00 72,00 0,00 0,00",
                                "14 6.102  Venda para outro estado ICMS 500,00 400,00 48,00 100,00 0,00",
                            }));
    // Exit 20 alone makes up 15/01, its two CFOPs joined into one ICMS row: 1.000 + 500 = 1.500
    // and 180 + 48 = 228. There is no row for 21/01, whose only exit is the cancelled one.
    EXPECT_EQ(resumo(dia), (TLinhas{
                               "10 Total Diário Imposto Valor contábil Base de cálculo Imposto Isentas Outras",
                               "14 15/01/2025 ICMS 1.500,00 1.400,00 228,00 100,00 0,00",
                               "14 15/01/2025 IPI 1.500,00 1.000,00 100,00 0,00 500,00",
                               "14 15/01/2025 Complementar 0,00 250,00 5,00 0,00 0,00",
                               "14 15/01/2025 Subst. Trib. 0,00 400,00 72,00 0,00 0,00",
                               "14 20/01/2025 ICMS 300,00 300,00 54,00 0,00 0,00",
                           }));
    // The switch belongs to the provider's class and not to a run, so it stays on for whatever
    // runs next in the process.
    TnFisDPListarLctoFisTotal::DefinirUsarSQLite(true);
    auto sqlite = Rodar({{"pTotalizar", "4"}, {"pListarTotalImposto", "1"}, {"pExibirDadosProduto", "1"}});
    // Switched back before the in-memory run, which needs it off, and before the assertion below,
    // which would leave the test early and carry SQLite mode into later tests.
    TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false);
    auto memoria = Rodar({{"pTotalizar", "4"}, {"pListarTotalImposto", "1"}, {"pExibirDadosProduto", "1"}});
    ASSERT_FALSE(sqlite.Falhou()) << sqlite.Erro();
    // The two runs are compared with each other, not with fixed lines, so new fixture rows need no
    // change here.
    EXPECT_EQ(Linhas(sqlite), Linhas(memoria));
}

// Each establishment on pages of its own; a total printed when any of its
// values is there, though they add up to nothing; a month without postings
// prints no line and no total.
TEST_F(ResumoConferencia, EstablishmentsAndAPeriodWithoutPostings) {
    // Only ICMS and FunRural are asked for, the two taxes that exit 30 of the branch has.
    auto r = Rodar({{"pTipoImposto", "1;11"}, {"pExibirDadosPessoa", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas filial;
    // The head office fills page 1 alone, so page 2 picks out the branch. Text bands give RTexto
    // and the others RTipo, each followed by RValor, which is blank on a text band and leaves the
    // trailing space after PR-77.
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && (b->banda == 12 || b->banda == 13 || b->banda == 14))
            filial.push_back(std::to_string(b->banda) + " " + b->Var(b->banda == 12 ? "RTexto" : "RTipo") + " " +
                             b->Var("RValor"));
    // The FunRural line holds a tax of 10 and others of -10, which add up to 0, yet both the line
    // and its total are printed. The missing municipality leaves its place between the bars blank,
    // and the rural producer shows INSCRPROD where the other person shows INSCRESTAD.
    EXPECT_EQ(filial, (TLinhas{"13 ICMS 34,00", "13 FunRural 10,00",
                               "12 Cliente: Sítio Gaúcho  |  44444444444  |  RS  |    |  PR-77 ", "14 ICMS 34,00",
                               "14 FunRural 10,00"}));
    auto vazio = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}}, "1;2");
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    // Bands below 12, such as page headers, may still appear. From 12 up come the texts, lines and
    // totals that a month without postings must not have.
    for (const auto* b : vazio.Bandas()) EXPECT_LT(b->banda, 12) << b->banda;
}

// The print models that stripe the lines do so, the others do not; the
// progress display tells each step and is hidden at the end.
TEST_F(ResumoConferencia, StripesAndProgress) {
    // Model 1 is the striped one and model 2 the plain one.
    for (const char* modelo : {"1", "2"}) {
        SCOPED_TRACE(modelo);
        auto r = Rodar({{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        int cinza = 0, linhas = 0;
        for (const auto* b : r.Bandas())
            if (b->banda == 13) {
                ++linhas;
                cinza += b->zebrada;
            }
        if (std::string(modelo) == "1") {
            // Stripes alternate, so some lines must be striped but not all. The upper limit would
            // also catch a report that shades every line.
            EXPECT_GT(cinza, 0);
            EXPECT_LT(cinza, linhas);
        } else {
            EXPECT_EQ(cinza, 0);
        }
    }
    auto r = Rodar();
    // The steps are compared in order and in full, including the count of 7 tax rows, so a change
    // to the exits of the fixture can alter this list.
    TLinhas etapas;
    for (const auto* e : r.Trace().DoTipo(TnrwTraceItem::Tipo::Etapa)) etapas.push_back(e->texto);
    EXPECT_EQ(etapas, (TLinhas{"Iniciar Parametros", "Preparar TnFisDPListarLctoFisTotal", "Preparado TnFisDPListarLctoFisTotal",
                               "Executar TnFisDPListarLctoFisTotal Empresa: 1 Filial: 1", "Processar dados",
                               "Imprimir Conferencia", "Imposto Total Reg: 7", "Concluido"}));
    std::vector<int> visivel;
    for (const auto* e : r.Trace().DoTipo(TnrwTraceItem::Tipo::EtapaVisivel)) visivel.push_back(e->valor);
    // Only the first and last states are fixed; the report may change the display in between.
    EXPECT_EQ(visivel.front(), 2);
    EXPECT_EQ(visivel.back(), 0);
}
}  // namespace
}  // namespace nrwteste
