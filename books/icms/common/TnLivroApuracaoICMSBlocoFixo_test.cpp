// What the books with the fixed block of subtotals (ES and SE) share, run on
// each built book: what stands between the entries' block and the exits, and
// the pages of a period without movement, by printing mode.
#include <gtest/gtest.h>

#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct Livro {
    std::string plugin, uf;
};

void PrintTo(const Livro& l, std::ostream* os) { *os << l.plugin; }

class LivroBlocoFixo : public ::testing::TestWithParam<Livro> {
protected:
    THostTeste host{GetParam().plugin};

    // February with entries and exits; March without movement.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES (:u, :u, '1')", {GetParam().uf});
        b.Estab(1, 1, "Matriz", GetParam().uf);
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra', '1150'), (1, 1, 5102, 'Venda', '3110')");
        for (int cfop : {1102, 5102})
            b.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
                  "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, 1, '2025-02-01', '2025-02-28', :c, 1, 560, 100)",
                  {cfop});
    }

    TResultado Rodar(const std::string& modo, const std::string& inicio, const std::string& fim) {
        return host.Executar({{"pDataInicial", inicio}, {"pDataFinal", fim}, {"ReportFor", "1"}, {"pImprimirTermos", "0"},
                              {"pEstado", GetParam().uf}, {"pImprimirMovimento", modo}});
    }
};

}  // namespace

// After the entries' block only the exits' header (or their own page) comes:
// no closing band of its own while the exits follow.
TEST_P(LivroBlocoFixo, TheEntriesBlockIsFollowedByTheExitsHeaderAlone) {
    for (const auto& [modo, entre] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"2", {8}}, {"0", {8}}, {"1", {21, 1, 8}}}) {
        SCOPED_TRACE(modo);
        auto r = Rodar(modo, "01/02/2025", "28/02/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> vistos;
        bool depois = false;
        for (const auto* b : r.Bandas()) {
            if (depois && b->banda == 9) break;
            if (depois) vistos.push_back(b->banda);
            if (b->banda == 22 && b->Var("pDescrCFOP") == "TOTAIS") depois = true;
        }
        EXPECT_EQ(vistos, entre);
    }
}

// pImprimirMovimento 2 joins both sides on one page without movement, 1 gives
// each its own, any other value prints none.
TEST_P(LivroBlocoFixo, PeriodWithoutMovementByPrintingMode) {
    for (const auto& [modo, titulos] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"0", {}},
             {"2", {"E N T R A D A S / S A Í D A S"}},
             {"1", {"E N T R A D A S", "S A Í D A S"}}}) {
        SCOPED_TRACE(modo);
        auto r = Rodar(modo, "01/03/2025", "31/03/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> vistos;
        std::string titulo;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) titulo = b->Var("pTipoMovimento");
            if (b->banda == 13 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") vistos.push_back(titulo);
        }
        EXPECT_EQ(vistos, titulos);
    }
}

INSTANTIATE_TEST_SUITE_P(Livros, LivroBlocoFixo,
                         ::testing::Values(Livro{"frIcmsLedgerES", "ES"}, Livro{"frIcmsLedgerSE", "SE"}),
                         [](const auto& info) { return info.param.uf; });
