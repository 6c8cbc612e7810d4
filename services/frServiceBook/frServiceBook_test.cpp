// The register of services rendered: its exits, the rate break of an RS
// establishment of municipality 148, the ISS withheld at source as each
// value of pListarRetidos lists it, the customer's lines, the assessment
// block, and a run stopped by the user.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "ServicoTeste.h"

using nrwteste::TResultado;
using nrwteste::TServicos;

namespace {

class LivroServicos : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frServiceBook"};
    TServicos s{host.Banco()};

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pListarRetidos", "0"}},
                                               extra));
    }
    // "page|pData|pTexto|pValorContabil|pBaseCalculo|pValorImposto|R1" of band 10.
    static std::vector<std::string> LinhasComPagina(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 10)
                out.push_back(std::to_string(b->pagina) + "|" + b->Var("pData") + "|" + b->Var("pTexto") + "|" +
                              b->Var("pValorContabil") + "|" + b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto") +
                              "|" + b->Var("R1"));
        return out;
    }
};

}  // namespace

// A document of two rates prints two lines; the first shows the accounting
// value, which the total adds once; the second shows the first description
// line in place of the document columns (each line's description follows
// it). Cancelled documents stay out.
TEST_F(LivroServicos, ExitsOneLineARateAndTheTotal) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01"});
    s.Saida(1, "2025-01-05", 1, {2, 5}, {100, 300}, "Serviço de manutenção\nContrato 12/2024");
    s.Saida(1, "2025-01-06", 2, {5}, {50});
    s.Saida(1, "2025-01-07", 3, {5}, {999}, "", "98");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(nrwteste::LinhasServico(r), (std::vector<std::string>{
                                              "05/01|000000001  000000001|400,00|100,00|2,00|",
                                              "|||||Serviço de manutenção",
                                              "|||||Contrato 12/2024",
                                              "05/01|000000001  000000001||300,00|15,00|Serviço de manutenção",
                                              "|||||Contrato 12/2024",
                                              "06/01|000000002  000000002|50,00|50,00|2,50|",
                                              "***|Total Geral|450,00|450,00|19,50|",
                                          }));
    EXPECT_EQ(r.Textos(10, {"etiContaCtbLivro", "etiDoc3", "etiDoc4"}).front(), "3.1.1|NFSE|1");
    // The total line has no document columns to hide; a description line
    // shows in place of them.
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && !b->Var("R1").empty()) {
            EXPECT_EQ(b->Texto("etiDoc1"), "");
        }
}

// RS, municipality 148: the exits by rate, each rate with its total and a
// page of its own, with each line's own accounting value.
TEST_F(LivroServicos, RateBreakOfRsMunicipality148) {
    s.Estab(1, "Caxias", "RS", 148);
    s.Periodos(1, {"2025-01"});
    s.Saida(1, "2025-01-05", 1, {2, 5}, {100, 300});
    s.Saida(1, "2025-01-06", 2, {5}, {50});
    s.Saida(1, "2025-01-07", 3, {2}, {70});
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(LinhasComPagina(r), (std::vector<std::string>{
                                      "1|05/01|000000001  000000001|100,00|100,00|2,00|",
                                      "1|07/01|000000003  000000003|70,00|70,00|1,40|",
                                      "1|***|Total Geral|170,00|170,00|3,40|",
                                      "2|05/01|000000001  000000001|300,00|300,00|15,00|",
                                      "2|06/01|000000002  000000002|50,00|50,00|2,50|",
                                      "2|***|Total Geral|350,00|350,00|17,50|",
                                  }));
    // Each rate's total carries no document's columns.
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && b->Var("pTexto") == "Total Geral") {
            EXPECT_EQ(b->Var("pEspecieNF") + b->Var("pSerieNF") + b->Var("pContaCtbLivro") + b->Var("pAliqImposto"), "");
        }
    // The same establishment elsewhere in RS lists by document.
    host.Banco().Sql("UPDATE ESTAB SET CODIGOMUNIC = 149");
    auto o = Rodar({{"pDataFinal", "31/01/2025"}});
    const auto linhas = nrwteste::LinhasServico(o);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.back(), "***|Total Geral|520,00|520,00|20,90|");
}

// What each value of pListarRetidos lists: the no-movement pages of a
// period without exits (February: the exits, the withheld exits, the
// withheld entries without ISS), the "* ISS retido " line, the withheld
// exits after the exits, the withheld entries.
struct TCasoRetidos {
    int valor;
    int semMovimento;
    bool linhaRetido;
    bool saidasRetidas;
    bool entradasRetidas;
};

class RetidosServicos : public LivroServicos, public ::testing::WithParamInterface<TCasoRetidos> {};

TEST_P(RetidosServicos, WhatEachValueLists) {
    const TCasoRetidos c = GetParam();
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01", "2025-02"});
    const int duas = s.Saida(1, "2025-01-05", 1, {2, 5}, {100, 300});
    s.Saida(1, "2025-01-06", 2, {5}, {50});
    s.SaidaRetida(duas, 400, 20);
    s.EntradaRetida(1, "2025-01-10", 77, 500, 25);
    s.EntradaRetida(1, "2025-02-10", 78, 0, 0);  // nothing withheld: not listed
    auto r = Rodar({{"pListarRetidos", std::to_string(c.valor)}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
    const auto textos = nrwteste::TextosDaBanda12(r);
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "P E R Í O D O    S E M    M O V I M E N T O"), c.semMovimento);
    // The line, wrapped to the description's width, under each line of the
    // document.
    std::string descricao;
    for (const auto* b : r.Bandas())
        if (b->banda == 10) descricao += b->Var("R1") + " ";
    const std::string retido = "* ISS retido Cliente Um Ltda - 11.111.111/0001-11 de Campinas/SP - 20,00";
    EXPECT_EQ(descricao.find(retido) != std::string::npos, c.linhaRetido) << descricao;
    // The withheld lists: one row a document, then the total.
    EXPECT_EQ(r.Textos(21, {"etiRetNumero", "etiRetPessoa", "etiRetBase", "etiRetValor"}),
              ([&] {
                  std::vector<std::string> v;
                  if (c.saidasRetidas) v.push_back("000000001|Cliente Um Ltda|400,00|20,00");
                  if (c.entradasRetidas) v.push_back("000000077|Prestador Dois ME|500,00|25,00");
                  return v;
              }()));
    std::vector<std::string> totais;
    if (c.saidasRetidas) totais.push_back(" Total das Retenções de Saídas|400,00|20,00");
    if (c.entradasRetidas) totais.push_back(" Total das Retenções de Entradas|500,00|25,00");
    EXPECT_EQ(r.Textos(24, {"etiTotal", "etiTotalBs", "etiTotalVr"}), totais);
}

INSTANTIATE_TEST_SUITE_P(Valores, RetidosServicos,
                         ::testing::Values(TCasoRetidos{0, 0, false, false, false}, TCasoRetidos{1, 1, false, false, false},
                                           TCasoRetidos{2, 1, true, false, false}, TCasoRetidos{3, 3, false, true, true},
                                           TCasoRetidos{4, 2, false, false, true}, TCasoRetidos{5, 2, false, true, false},
                                           TCasoRetidos{6, 3, true, true, true}, TCasoRetidos{9, 0, false, false, false}),
                         [](const auto& info) { return "Valor" + std::to_string(info.param.valor); });

TEST_F(LivroServicos, NotANumberInPListarRetidosEndsTheRun) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01"});
    auto r = Rodar({{"pListarRetidos", "x"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("'x'"), std::string::npos) << r.Erro();
}

// The customer's lines under each line, by the kind of registration.
TEST_F(LivroServicos, CustomerLinesByModel) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01"});
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    for (const auto& [modelo, segunda] : std::vector<std::pair<std::string, std::string>>{
             {"1", "CNPJ: 11.111.111/0001-11    111   SP"}, {"0", "11.111.111/0001-11  111 SP"}}) {
        auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pImprimirDadosPessoa", "1"}, {"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(25, {"etiDadosCliente"}), (std::vector<std::string>{"Cliente Um Ltda", segunda}));
    }
}

// The ISSQN assessment of the period as stored, headings before 440, 445
// and 448, an operation without a total as 0; then the observations.
TEST_F(LivroServicos, AssessmentBlockAndObservations) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01"});
    s.Saida(1, "2025-01-05", 1, {5}, {100});
    host.Banco().Sql("INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
                     "(1, 1, 440, '2025-01-01', 5), (1, 1, 448, '2025-01-01', 5), (1, 1, 445, '2025-02-01', 9)");
    s.Observacao(1, "2025-01-20", std::string(300, 'x'));
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pListarApuracaoISSQN", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(nrwteste::BlocoApuracao(r), (std::vector<std::string>{"D É B I T O   D O   I M P O S T O", "Por saídas de serviços=5,00",
                                               "Outros débitos=0,00", "C R É D I T O   D O  I M P O S T O",
                                               "Por entradas com crédito=0,00", "Outros créditos=0,00",
                                               "A P U R A Ç Ã O   D O S   S A L D O S", "Saldo devedor=5,00",
                                               "Saldo credor=0,00"}));
    // The observation wrapped to the label in the graphic model.
    std::string observacao;
    int linhas = 0;
    for (const auto& t : nrwteste::TextosDaBanda12(r))
        if (t.find('x') != std::string::npos) {
            observacao += t;
            ++linhas;
        }
    EXPECT_EQ(observacao, std::string(300, 'x'));
    EXPECT_GE(linhas, 2);
}

// A stop asked through the progress ends the run: nothing more prints and
// the numbering is not recorded.
TEST_F(LivroServicos, StopThroughTheProgressRecordsNothing) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01", "2025-02"});
    s.SaidasDoMes(1, "2025-01", 5, 100);
    s.SaidasDoMes(1, "2025-02", 5, 200);
    s.Controle(1);
    host.Respostas = {0};
    host.Preparar = [](TnrwReport& rep) { rep.OnProgress = [](int atual, int) { return atual == 3; }; };
    auto r = Rodar({{"pAtualizarControleLivro", "1"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(s.Registrados(), 0);
    for (const auto& p : nrwteste::PaginasDoLivro(r)) {
        EXPECT_NE(p[0], 'E') << p;
    }
    for (const auto& l : nrwteste::LinhasServico(r)) {
        EXPECT_EQ(l.find("Total Geral"), std::string::npos) << l;
    }
}
