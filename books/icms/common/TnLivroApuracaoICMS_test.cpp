// What the first-generation ICMS books share, run on each built book: the
// numbering with its terms in two passes, the month break by the book's own
// rule, the reserved page of front-and-back printing.
#include <gtest/gtest.h>

#include <algorithm>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct TLivro {
    const char* plugin;
    const char* uf;
    // The month break waits for a period that ends on the last day of the
    // run's last month.
    bool quebraNoFimDoMesFinal;
    // Blank back pages after a month without movement.
    int reservadas;
};

class LivrosICMS : public ::testing::TestWithParam<TLivro> {
protected:
    THostTeste host{GetParam().plugin};

    void SetUp() override {
        auto& b = host.Banco();
        const std::string uf = GetParam().uf;
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('AL', 'Alagoas', '1'), "
              "('SC', 'Santa Catarina', '1'), ('PR', 'Paraná', '1')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", uf);
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
              "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, '3', 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');");
    }

    TResultado Rodar(nrwteste::TParams extra) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "1"}, {"pEstado", GetParam().uf}},
                                               extra));
    }
};

}  // namespace

TEST_P(LivrosICMS, MonthBreakByTheBooksRule) {
    // A period without movement is a page: each month prints one.
    struct Caso {
        const char* fim;
        bool quebra;
    };
    const Caso casos[] = {{"31/03/2025", true}, {"15/04/2025", !GetParam().quebraNoFimDoMesFinal}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("run to ") + c.fim);
        auto r = Rodar({{"pDataFinal", c.fim}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(r.Trace().UltimaPassada(), 2);
        const auto paginas = nrwteste::PaginasDoLivro(r);
        if (c.quebra) {
            // March opens book 2; the closing terms count the sheet they take.
            ASSERT_GE(paginas.size(), 4u);
            EXPECT_EQ(paginas.front().substr(0, 2), "A1");
            EXPECT_NE(std::find_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p.rfind("A2", 0) == 0; }),
                      paginas.end());
        } else {
            EXPECT_EQ(std::count_if(paginas.begin(), paginas.end(), [](const std::string& p) { return p[0] == 'A'; }), 1);
        }
    }
}

TEST_P(LivrosICMS, FrontAndBackReservesABlankBackPage) {
    host.Banco().Sql("UPDATE CONTROLELIVRO SET FRENTEVERSO = 1, INCLIVROMES = NULL");
    // A month without movement: the template prints a page for each list,
    // AL one for its listing and then the blank back page.
    auto r = Rodar({{"pImprimirTermos", "0"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int reservadas = 0, paginas = r.Trace().Paginas();
    for (const auto* b : r.Bandas())
        if (b->banda == 12 && b->Var("pTexto") == "            E M     B R A N C O            ") ++reservadas;
    EXPECT_EQ(paginas, 2) << "the book ends on a back page";
    EXPECT_EQ(reservadas, GetParam().reservadas);
}

// Without numbering set up, every establishment is told so; the default
// set-up is said to be added only for the one whose sheets the write-back
// recorded, not for one that printed nothing.
TEST_P(LivrosICMS, TheDefaultNumberingIsSaidAddedOnlyWhereItWas) {
    host.Banco().Estab(1, 2, "Filial", GetParam().uf);
    host.Banco().Sql("DELETE FROM CONTROLELIVRO");
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "0"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> numeracao;
    for (const auto& m : r.Mensagens())
        if (const auto p = m.Texto.find(" : "); m.Texto.find("implantação") != std::string::npos)
            numeracao.push_back(m.Texto.substr(m.Texto.find("estabelecimento ") + 16, 4) + " " +
                                m.Texto.substr(p + 3, m.Texto.find(' ', p + 3) - p - 3));
    EXPECT_EQ(numeracao, (std::vector<std::string>{"0001 Não", "0002 Não", "0001 Adicionada"}));
}

// A period that ends before the activity starts prints nothing; the one the
// activity starts in prints from that day.
TEST_P(LivrosICMS, APeriodBeforeTheActivityPrintsNothing) {
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2025-03-10'");
    auto r = Rodar({{"pImprimirTermos", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> periodos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) {
            const std::string p = b->Var("pDataPeriodoIni") + "-" + b->Var("pDataPeriodoFim");
            if (periodos.empty() || periodos.back() != p) periodos.push_back(p);
        }
    EXPECT_EQ(periodos, (std::vector<std::string>{"10/03/2025-31/03/2025"}));
}

INSTANTIATE_TEST_SUITE_P(Livros, LivrosICMS,
                         ::testing::Values(TLivro{"frIcmsLedgerOtherStates", "SP", true, 0},
                                           TLivro{"frIcmsLedgerAL", "AL", false, 1},
                                           TLivro{"frIcmsLedgerSC", "SC", false, 0},
                                           TLivro{"frIcmsLedgerPR", "PR", false, 0}),
                         [](const auto& i) { return std::string(i.param.plugin); });
