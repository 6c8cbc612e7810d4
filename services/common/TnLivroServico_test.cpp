// What every numbered service book does on the book protocol, run on each
// book: the assessed ISS periods and the warnings of the stretches without
// one, the period without movement, the terms with their sheet counts, the
// sheet limit, the month break, the blank back page, two establishments,
// the write-back and the confirmation.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "LivroTeste.h"
#include "Nutildb.h"
#include "ServicoTeste.h"

using nrwteste::PaginasDoLivro;
using nrwteste::TResultado;
using nrwteste::TServicos;

namespace {

class LivroServico : public ::testing::TestWithParam<std::string> {
protected:
    nrwteste::THostTeste host{GetParam()};
    TServicos s{host.Banco()};
    const bool simplificado = GetParam() == "frServiceBookSimplified";
    // The Florianópolis book: two parts a period, its diagonal on band 20,
    // books broken at the sheet limit only, terms with the run's dates.
    const bool florianopolis = GetParam() == "frIssBookFlorianopolis";
    // The register of services taken lists entries: the fixture's documents are services taken.
    const bool tomados = GetParam() == "frServicesTakenBook";
    void SetUp() override {
        s.TipoLivro = simplificado ? 9 : florianopolis ? 21 : tomados ? 22 : 3;
        s.Tomados = tomados;
    }
    int BandaTexto() const { return florianopolis ? 20 : 12; }

    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        nrwteste::TParams base = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/04/2025"}, {"ReportFor", "1"},
                                  {"pImprimirTermos", "1"}};
        if (!florianopolis) base.push_back({"pListarRetidos", "1"});
        return host.Executar(nrwteste::Mesclar(base, extra), "1", estab);
    }

    // The numbered sheets of each period of the last pass, by its start.
    static std::map<std::string, int> FolhasPorPeriodo(const TResultado& r) {
        std::map<std::string, int> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 1 && b->texto.empty() && !b->Texto("etiNumFolha").empty()) ++out[b->Texto("etiPeriodoIni")];
        return out;
    }

    // The second pass's books as the protocol makes them.
    static std::string ConferirLivros(const TResultado& r, int limite) {
        EXPECT_EQ(r.Trace().UltimaPassada(), 2);
        return nrwteste::ConferirLivros(PaginasDoLivro(r, 2), limite);
    }
};

}  // namespace

TEST_P(LivroServico, AssessedPeriodsWarningsAndThePeriodWithoutMovement) {
    s.Estab(1, "Matriz");
    // February and April assessed in a run from January to May; March is a
    // gap between assessed periods, April has no exits.
    s.Periodos(1, {"2025-02", "2025-04"});
    s.Saida(1, "2025-02-10", 10, {5}, {200});
    s.Saida(1, "2025-03-10", 11, {5}, {300});
    auto r = Rodar({{"pDataFinal", "31/05/2025"}, {"pImprimirTermos", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string empresa = "Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : ";
    EXPECT_EQ(nrwteste::Mensagens(r),
              (std::vector<std::string>{
                  empresa + "Não foi efetuada a apuração do ISSQN no período (01/01/2025 a 31/01/2025)",
                  empresa + "Não foi efetuada a apuração do ISSQN no período (01/05/2025 a 31/05/2025)",
                  empresa + "Não foi encontrada a implantação da numeração das páginas para este livro."}));
    // The March exit belongs to no assessed period.
    for (const auto* b : r.Bandas())
        for (const auto& [nome, valor] : b->variaveis) EXPECT_EQ(valor.find("000000011"), std::string::npos) << valor;
    EXPECT_EQ(FolhasPorPeriodo(r).count("01/03/2025"), 0u);
    // The simplified book gives the page without movement only to an
    // establishment that printed nothing: April, without exits, prints none.
    // The Florianópolis book gives one to each part without documents: the
    // services taken of February, both parts of April.
    EXPECT_EQ(FolhasPorPeriodo(r).count("01/04/2025"), simplificado ? 0u : 1u);
    const auto textos = nrwteste::TextosDaBanda(r, BandaTexto());
    EXPECT_EQ(std::count(textos.begin(), textos.end(), "P E R Í O D O    S E M    M O V I M E N T O"),
              simplificado ? 0 : florianopolis ? 3 : 1);
    // The page header of the establishment.
    const auto* cab = r.Bandas()[0];
    EXPECT_EQ(cab->Texto("etiInscrMunic"), "Inscrição Municipal: IM-1");
    EXPECT_EQ(cab->Texto("etiAtivMunic"), "Atividade Municipal: 7.01");
    EXPECT_EQ(cab->Texto("etiPeriodoIni"), "01/02/2025");
}

TEST_P(LivroServico, WithoutAssessedPeriodsOneWarningAndNothingPrinted) {
    s.Estab(1, "Matriz");
    s.Saida(1, "2025-02-10", 10, {5}, {200});
    s.Controle(1);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    if (simplificado) {
        // The simplified book's establishment gets its page without
        // movement, the only sheet of its book.
        const auto textos = nrwteste::TextosDaBanda12(r);
        EXPECT_EQ(textos, (std::vector<std::string>{"P E R Í O D O    S E M    M O V I M E N T O"}));
        EXPECT_EQ(PaginasDoLivro(r, 2), (std::vector<std::string>{"A1/2", "1/1", "E1/2"}));
    } else {
        EXPECT_TRUE(r.Bandas().empty());
    }
    EXPECT_EQ(nrwteste::Mensagens(r),
              (std::vector<std::string>{"Empresa 0001 - Empresa Um, estabelecimento 0001 - Matriz : Não foi efetuada a "
                                        "apuração do ISSQN no período (01/01/2025 a 30/04/2025)"}));
}

// The sheet limit on the last sheet of a period, in the middle of the run
// and at its end: the book closes once and the next one opens once.
TEST_P(LivroServico, SheetLimitOnThePeriodsLastSheet) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01", "2025-02", "2025-03"});
    s.SaidasDoMes(1, "2025-01", 70, 100);
    s.SaidasDoMes(1, "2025-02", 10, 200);
    s.SaidasDoMes(1, "2025-03", 70, 300);
    // The simplified book prints a page a rate: two in each month.
    if (simplificado)
        for (const char* m : {"2025-01", "2025-02", "2025-03"}) s.Saida(1, std::string(m) + "-20", 900, {2}, {10});
    auto livre = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(livre.Falhou()) << livre.Erro();
    const auto folhas = FolhasPorPeriodo(livre);
    ASSERT_GE(folhas.at("01/01/2025"), 2);
    for (int limite : {folhas.at("01/01/2025"), folhas.at("01/01/2025") + folhas.at("01/02/2025"),
                       folhas.at("01/01/2025") + folhas.at("01/02/2025") + folhas.at("01/03/2025")}) {
        SCOPED_TRACE("limite " + std::to_string(limite));
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        s.Controle(1, "", 0, limite);
        auto r = Rodar({{"pDataFinal", "31/03/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ConferirLivros(r, limite);
    }
}

// INCLIVROMES "3" closes the book before March; front and back printing
// gives a period that ends on a front its blank back page, and the closing
// term waits for it.
TEST_P(LivroServico, MonthBreakAndBlankBackPage) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01", "2025-02", "2025-03", "2025-04"});
    for (const char* m : {"2025-01", "2025-02", "2025-03", "2025-04"}) s.SaidasDoMes(1, m, 3, 100);
    s.Controle(1, "3", 1);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ConferirLivros(r, 500);
    // Each period fits a page. January ends on a front: its blank back
    // page; February too, but the book closes after it; March and April in
    // the second book, whose closing term waits for April's back page.
    const auto textos = nrwteste::TextosDaBanda12(r);
    const int brancos = std::count(textos.begin(), textos.end(), "            E M     B R A N C O            ");
    if (simplificado) {
        // The simplified book has no blank back pages.
        EXPECT_EQ(PaginasDoLivro(r, 2),
                  (std::vector<std::string>{"A1/3", "1/1", "1/2", "E1/3", "A2/3", "2/1", "2/2", "E2/3"}));
        EXPECT_EQ(brancos, 0);
        return;
    }
    if (florianopolis) {
        // No month break, no blank back page: one book of two pages a period
        // (its services rendered, its services taken).
        EXPECT_EQ(PaginasDoLivro(r, 2), (std::vector<std::string>{"A1/9", "1/1", "1/2", "1/3", "1/4", "1/5", "1/6",
                                                                  "1/7", "1/8", "E1/9"}));
        EXPECT_EQ(brancos, 0);
        return;
    }
    EXPECT_EQ(PaginasDoLivro(r, 2), (std::vector<std::string>{"A1/4", "1/1", "1/2", "1/3", "E1/4", "A2/5", "2/1",
                                                              "2/2", "2/3", "2/4", "E2/5"}));
    EXPECT_EQ(brancos, 3);
}

// Each establishment is a book of its own, whose terms give its own range
// bounded by its activity.
TEST_P(LivroServico, TwoEstablishmentsEachWithItsOwnBookAndTermRange) {
    s.Estab(1, "Matriz");
    s.Estab(2, "Filial", "SP", 100, "2025-02-15");
    for (int e : {1, 2}) {
        s.Periodos(e, {"2025-01", "2025-02", "2025-03"});
        s.SaidasDoMes(e, "2025-02", 3, 100 * e);
        s.SaidasDoMes(e, "2025-03", 3, 100 * e + 50);
    }
    auto r = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ConferirLivros(r, 500);
    std::vector<std::string> termos;
    for (const auto& i : r.Trace().Itens)
        if (i.passada == 2 && i.tipo == TnrwTraceItem::Tipo::Modulo)
            termos.push_back(i.Var("pTermo") + ":" + i.Var("pCodigoEstab") + ":" + i.Var("pDataInicial") + "-" +
                             i.Var("pDataFinal"));
    // The Florianópolis book's terms carry the run's dates.
    const std::string filial = florianopolis ? "01/01/2025" : "15/02/2025";
    EXPECT_EQ(termos, (std::vector<std::string>{"1:1:01/01/2025-31/03/2025", "2:1:01/01/2025-31/03/2025",
                                                "1:2:" + filial + "-31/03/2025", "2:2:" + filial + "-31/03/2025"}));
    // The branch's first period starts with its activity.
    EXPECT_EQ(FolhasPorPeriodo(r).count("15/02/2025"), 1u);
}

// The recorded range ends on the closing term's sheet of each book, and a
// refused confirmation prints and records nothing.
TEST_P(LivroServico, WriteBackMatchesTheTermsAndRefusalRecordsNothing) {
    s.Estab(1, "Matriz");
    s.Periodos(1, {"2025-01", "2025-02"});
    s.SaidasDoMes(1, "2025-01", 70, 100);
    s.SaidasDoMes(1, "2025-02", 70, 200);
    s.Controle(1, "", 0, 2);
    host.Respostas = {1};  // "Não"
    auto n = Rodar({{"pDataFinal", "28/02/2025"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(n.Falhou()) << n.Erro();
    EXPECT_TRUE(n.Bandas().empty());
    EXPECT_EQ(nrwteste::Mensagens(n), (std::vector<std::string>{"A impressão foi cancelada pelo usuário."}));
    EXPECT_EQ(s.Registrados(), 0);

    host.Respostas = {0};  // "Sim"
    auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string ultimo = ConferirLivros(r, 2);
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select max(NUMLIVROFINAL * 1000 + NUMPAGINAFINAL) U, min(NUMLIVROINICIAL * 1000 + NUMPAGINAINICIAL) I from "
        "CONTROLELIVROPERIODO where TIPOLIVRO = " + std::to_string(s.TipoLivro),
        {}, true, true, -1, "", &host.Banco().Conexao()));
    const std::size_t barra = ultimo.find('/');
    ASSERT_NE(barra, std::string::npos);
    EXPECT_EQ(ds->FieldByName("U")->AsInteger(), std::stoi(ultimo.substr(0, barra)) * 1000 + std::stoi(ultimo.substr(barra + 1)));
    EXPECT_EQ(ds->FieldByName("I")->AsInteger(), 1001);
}

INSTANTIATE_TEST_SUITE_P(Livros, LivroServico,
                         ::testing::Values("frServiceBook", "frIssServiceBook", "frServiceBookSimplified",
                                           "frIssBookFlorianopolis", "frServicesTakenBook"),
                         [](const auto& info) { return info.param; });
