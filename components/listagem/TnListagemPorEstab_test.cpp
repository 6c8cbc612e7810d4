// The listing of one walk per establishment: each establishment's rows from
// the report's own query, and the page header's options the report sets.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NrwTestHost.h"
#include "testing/ListagemTeste.h"

using nrwteste::Listado;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;

namespace {
// Company 1 with its head office and a branch.
TBancoTemporario& MatrizEFilial(THostTeste& host) {
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz");
    b.Estab(1, 2, "Filial");
    return b;
}
}  // namespace

// Two establishments of one company, an exit each in March; the page header
// names the establishment printed only when the report asks for it.
TEST(ListagemPorEstab, EachEstablishmentWalkedUnderTheHeaderTheReportAsks) {
    THostTeste host{"frListagemPorEstabTeste"};
    auto& b = MatrizEFilial(host);
    b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF) VALUES "
          "(1, 1, 1, '2025-03-05', 100), (1, 2, 2, '2025-03-06', 200), (1, 2, 3, '2025-04-01', 300)");
    for (const auto& [individual, cabecalho] : {std::pair{"0", "Estabelecimentos: 1;2"},
                                               std::pair{"1", "Estabelecimento: 0001 - Matriz"}}) {
        const auto r = host.Executar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pIndividual", individual}, {"pCodigoEstab", "1;2"}},
                                     "1", "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Listado(r), (std::vector<std::string>{"8: 100 |", "progresso 1/2", "8: 200 |", "progresso 2/2", "--"}));
        EXPECT_EQ(r.Bandas().front()->Var("cabEstab"), cabecalho);
    }
}

// A listing of no period: its definition has no dates, and its query binds
// the company and the establishment, then its own value; each walk lists
// the establishment's exits of any day, one with none prints nothing.
TEST(ListagemPorEstab, AListingOfNoPeriodBindsTheEstablishmentAndItsOwnValuesOnly) {
    THostTeste host{"frListagemSemPeriodoTeste"};
    auto& b = MatrizEFilial(host);
    b.Estab(1, 3, "Sem saídas");
    b.Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, NUMERONF) VALUES "
          "(1, 1, 1, '2024-12-31', 100), (1, 2, 2, '2025-03-06', 200), (1, 2, 3, '2026-04-01', 300), "
          "(1, 2, 4, '2025-03-07', 50)");
    struct Caso {
        const char* minimo;
        std::vector<std::string> listado;
    };
    const Caso casos[] = {
        {"0", {"8: 100 |", "progresso 1/3", "8: 50 |", "8: 200 |", "8: 300 |", "progresso 2/3", "progresso 3/3", "--"}},
        {"150", {"progresso 1/3", "8: 200 |", "8: 300 |", "progresso 2/3", "progresso 3/3", "--"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.minimo);
        const auto r = host.Executar({{"pNumeroMinimo", c.minimo}, {"pCodigoEstab", "1;2;3"}}, "1", "1;2;3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Listado(r), c.listado);
    }
}
