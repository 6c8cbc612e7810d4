// The payroll charges of two Simples Nacional companies: company 2 with a
// head office and a branch that closed in March 2025, company 3 with one
// establishment; the DAS has the CPP of every month but the head office's
// March.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class AnaliseSuperSimples : public ::testing::Test {
protected:
    THostTeste host{"frSuperSimplesAnalysis"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO DP_FPADPANALISESSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPET, SALCONTRIB, VALORINSS, "
              "VALORFGTS, VALORFGTSMULTARESCISAO) VALUES "
              "(2, 1, '2025-01-01', 10000, 1100, 800, 0), (2, 1, '2025-02-01', 10500, 1155, 840, 0), "
              "(2, 1, '2025-03-01', 11000, 1210, 880, 400), "
              "(2, 2, '2025-01-01', 4000, 440, 320, 0), (2, 2, '2025-02-01', 4000, 440, 320, 1600), "
              "(3, 1, '2025-02-01', 3000, 330, 240, 0), (3, 1, '2025-04-01', 9999, 1, 1, 1);"
              "INSERT INTO DP_FPADPANALISESSIMPLES_ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEEMPRESA, APELIDOESTAB, "
              "DATAINICIOATIV, DATAENCERATIV) VALUES (2, 1, 'Empório Tico-Tico', 'MATRIZ', '2019-05-02', '2100-12-31'), "
              "(2, 2, 'Empório Tico-Tico', 'FILIAL RS', '2021-08-16', '2025-03-10'), "
              "(3, 1, 'Papelaria Beija-Flor', 'SEDE', '2020-01-06', '2100-12-31');"
              "INSERT INTO DP_FISDPCALCULADAS (CODIGOEMPRESA, CODIGOESTAB, COMPET, VALORTOTAL) VALUES "
              "(2, 1, '2025-01-01', 350), (2, 1, '2025-02-01', 367.5), (2, 2, '2025-01-01', 140), "
              "(2, 2, '2025-02-01', 140), (3, 1, '2025-02-01', 105)");
    }

    TResultado Rodar(const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"},
                                      {"pCompetFinal", "31/03/2025"},
                                      {"pRegimeSSimples", "1"},
                                      {"pImpostosExibir", "10;20;30;50;40"},
                                      {"pQuebrar", "1"}},
                                     extra),
                             "2", "");
    }
};

const TnrwTraceItem* Banda(const TResultado& r, int numero) {
    for (const auto* b : r.Bandas())
        if (b->banda == numero) return b;
    throw std::runtime_error("banda " + std::to_string(numero) + " não impressa");
}

// "8 company estab | activity", "9 month | R2 .. R6 | R99", "10 R2 .. R6 | R99".
TLinhas Linhas(const TResultado& r) {
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 8) {
            out.push_back("8 " + b->Var("pCodigoEmpresa") + " " + b->Var("pNomeEmpresa") + " " + b->Var("pCodigoEstab") +
                          " " + b->Var("pApelidoEstab") + " | " + b->Var("pAtiv"));
            continue;
        }
        if (b->banda != 9 && b->banda != 10) continue;
        std::string linha = std::to_string(b->banda) + (b->banda == 9 ? " " + b->Var("R1") : "");
        for (const char* v : {"R2", "R3", "R4", "R5", "R6", "R99"}) linha += " | " + b->Var(v);
        out.push_back(linha);
    }
    return out;
}

// Every column: each establishment's heading with its activity (the closed
// branch's two labels two blanks apart), its months with their line total,
// and its totals; a month the DAS lacks has no CPP; the rows after the range
// don't print.
TEST_F(AnaliseSuperSimples, EachEstablishmentMonthByMonthWithItsTotals) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r),
              (TLinhas{"8 2 Empório Tico-Tico 1 MATRIZ | Iníc.Ativ: 02/05/2019",
                       "9 01/2025 | 10.000,00 | 1.100,00 | 800,00 | 350,00 | 0,00 | 12.250,00",
                       "9 02/2025 | 10.500,00 | 1.155,00 | 840,00 | 367,50 | 0,00 | 12.862,50",
                       "9 03/2025 | 11.000,00 | 1.210,00 | 880,00 | 0,00 | 400,00 | 13.490,00",
                       "10 | 31.500,00 | 3.465,00 | 2.520,00 | 717,50 | 400,00 | 38.602,50",
                       "8 2 Empório Tico-Tico 2 FILIAL RS | Iníc.Ativ: 16/08/2021 -  Encer.Ativ: 10/03/2025",
                       "9 01/2025 | 4.000,00 | 440,00 | 320,00 | 140,00 | 0,00 | 4.900,00",
                       "9 02/2025 | 4.000,00 | 440,00 | 320,00 | 140,00 | 1.600,00 | 6.500,00",
                       "10 | 8.000,00 | 880,00 | 640,00 | 280,00 | 1.600,00 | 11.400,00"}));
    const auto* cabecalho = Banda(r, 8);
    EXPECT_EQ(cabecalho->Var("pImpR2"), "Salário Contribuição");
    EXPECT_EQ(cabecalho->Var("pImpR6"), "FGTS S/Multa Rescisória");
    EXPECT_EQ(r.Trace().Paginas(), 1);
}

// Only the contribution salary and the CPP: the other columns have neither
// heading nor values, and the line totals add those two.
TEST_F(AnaliseSuperSimples, OnlyTheChosenColumnsShowAndAddUp) {
    auto r = Rodar({{"pImpostosExibir", "10;50"}, {"pCodigoEstab", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"8 2 Empório Tico-Tico 2 FILIAL RS | Iníc.Ativ: 16/08/2021 -  Encer.Ativ: 10/03/2025",
                                  "9 01/2025 | 4.000,00 |  |  | 140,00 |  | 4.140,00",
                                  "9 02/2025 | 4.000,00 |  |  | 140,00 |  | 4.140,00",
                                  "10 | 8.000,00 |  |  | 280,00 |  | 8.280,00"}));
    const auto* primeira = Banda(r, 8);
    EXPECT_EQ(primeira->Var("pImpR2"), "Salário Contribuição");
    EXPECT_EQ(primeira->Var("pImpR3"), "");
    EXPECT_EQ(primeira->Var("pImpR5"), "CPP (DAS)");
}

// Without the CPP column the DAS is not calculated at all (its table gone,
// the run still prints).
TEST_F(AnaliseSuperSimples, WithoutTheCppColumnTheDasIsNotCalculated) {
    host.Banco().Sql("DROP TABLE DP_FISDPCALCULADAS");
    auto r = Rodar({{"pImpostosExibir", "10;20"}, {"pCodigoEstab", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r).at(1), "9 01/2025 | 10.000,00 | 1.100,00 |  |  |  | 11.100,00");
}

// The page ends between groups: 3 after every establishment but the last,
// 2 after every company but the last, 1 never.
TEST_F(AnaliseSuperSimples, PageEndsBetweenGroupsByTheChosenBreak) {
    struct {
        const char* Quebrar;
        int Paginas;
        const char* Controle;
    } casos[] = {{"1", 1, ""}, {"2", 2, "3"}, {"3", 3, "3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Quebrar);
        auto r = host.Executar({{"pCompetInicial", "01/01/2025"},
                                {"pCompetFinal", "28/02/2025"},
                                {"pRegimeSSimples", "1"},
                                {"pImpostosExibir", "10"},
                                {"pQuebrar", c.Quebrar},
                                {"pCodigoEmpresa", "2;3"}},
                               "2", "");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Trace().Paginas(), c.Paginas);
        EXPECT_EQ(r.Bandas().back()->Var("pControleCustoEmpresa"), c.Controle);
        std::vector<int> bandas;
        for (int n : r.NumerosDasBandas())
            if (n != 1) bandas.push_back(n);
        EXPECT_EQ(bandas, (std::vector<int>{8, 9, 9, 10, 8, 9, 9, 10, 8, 9, 10}));
    }
}

// Nothing prints without payroll rows, nor when a competence or the regime
// is not what it must be (the conversion error ends the run).
TEST_F(AnaliseSuperSimples, NothingPrintsWithoutRowsOrWithBadParameters) {
    auto vazio = Rodar({{"pCompetInicial", "01/06/2025"}, {"pCompetFinal", "30/06/2025"}});
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    for (const TParams& p : {TParams{{"pCompetInicial", "32/01/2025"}}, TParams{{"pRegimeSSimples", "um"}}}) {
        auto r = Rodar(p);
        EXPECT_TRUE(r.Falhou());
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
