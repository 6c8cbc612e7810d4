// The PIS/COFINS credit balances of company 1 on a small fixture: credit
// lines of January to March 2025 in the real-profit credit totals (and some
// in the EFD balances), printed by month and tax with their totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "Nutildb.h"
#include "SysUtils.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

struct TCredito {
    const char* dia;
    int imposto;
    int codigo = 101;
    int origem = 1;
    const char* cnpj = "";
    double apurado = 100;
    const char* periodo = "2024-12-01";
};

class SaldoCreditos : public ::testing::Test {
protected:
    THostTeste host{"frPisCofinsCreditBalance"};

    void SetUp() override {
        host.Banco().Empresa(1, "Empresa Um");
        host.Banco().Estab(1, 1, "Matriz");
    }
    // The line's amounts follow from the credit assessed: each use a part
    // of it, so that every column has its own sum.
    void Inserir(const TCredito& c, const std::string& tabela = "TOTALLUCROREALCREDSPED",
                 const std::string& data = "DATALCTOFIS") {
        const double a = c.apurado;
        host.Banco().Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, " + data +
                             ", CODCRED, PERAPUCRED, ORIGCRED, CNPJSUC, VLCREDAPU, VLCREDEXTAPU, VLTOTCREDAPU, "
                             "VLCREDDESCPAANT, VLCREDPERPAANT, VLCREDDCOMPPAANT, SDCREDDISPEFD, VLCREDDESCEFD, "
                             "VLCREDPEREFD, VLCREDDCOMPEFD, VLCREDTRANS, VLCREDOUT, SLDCREDFIM, IMPOSTO) VALUES "
                             "(1, :d, :c, :p, :o, :s, :a1, :a2, :a3, :a4, :a5, :a6, :a7, 9999, :a8, :a9, :a10, :a11, "
                             ":a12, :i)",
                         {c.dia, c.codigo, c.periodo, c.origem, c.cnpj, a, a / 2, a * 1.5, a / 4, a / 5, a / 8, a,
                          a / 10, a / 16, a / 20, a / 25, a / 32, c.imposto});
    }
    TResultado Rodar(const TParams& extra = {}) {
        auto r = host.Executar(Mesclar({{"pCompetInicial", "01/01/2025"},
                                        {"pCompetFinal", "31/03/2025"},
                                        {"pImposto", "3"},
                                        {"pOrigem", "3"},
                                        {"pOrigemDados", "0"}},
                                       extra),
                               "1", "1");
        return r;
    }
};

// "12 tax", "13 month", "15 period|type|origin|CNPJ|first amount|balance",
// "11" and "fim" for a page end, in the order printed.
TLinhas Impresso(const TResultado& r) {
    TLinhas out;
    for (const auto& i : r.Trace().Itens) {
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("fim");
        if (i.tipo != TnrwTraceItem::Tipo::Banda) continue;
        switch (i.banda) {
            case 12: out.push_back("12 " + i.Var("pTIPOIMPOSTO")); break;
            case 13: out.push_back("13 " + i.Var("pDescMes")); break;
            case 11: out.push_back("11"); break;
            case 15:
                out.push_back("15 " + i.Var("pPeriodo") + "|" + i.Var("pTipoCredito") + "|" + i.Var("pOrigemRel") + "|" +
                              i.Var("pCNPJ") + "|" + i.Var("pCrOriginal") + "|" + i.Var("pSaldoCr"));
                break;
        }
    }
    return out;
}

// January PIS; February PIS and COFINS; March opens with COFINS, the tax
// February ended with, and has PIS on its last day.
TEST_F(SaldoCreditos, MesesEImpostos) {
    Inserir({"2025-01-15", 15, 101, 1, "", 100});
    Inserir({"2025-02-10", 15, 101, 1, "", 200});
    Inserir({"2025-02-10", 16, 101, 1, "", 320});
    Inserir({"2025-02-20", 16, 201, 1, "", 32});
    Inserir({"2025-03-10", 16, 101, 1, "", 64});
    Inserir({"2025-03-31", 15, 101, 1, "", 160});
    const std::string jan = "15 Dez/2024|101|Própria||";
    struct Caso {
        const char* nome;
        const char* quebra;
        TLinhas linhas;
    };
    // Each month opens with its heads and closes with its total; a tax that
    // ends inside the month closes with its own (a page after it with
    // pQuebra); no total of zeros ever prints.
    const Caso casos[] = {
        {"sem quebra", "0",
         {"12 PIS", "13 Janeiro/2025", jan + "100,00|3,13", "15 *** Total||||100,00|3,13", "11", "fim",
          "12 PIS", "13 Fevereiro/2025", jan + "200,00|6,25", "15 *** Total||||200,00|6,25", "11",
          "12 COFINS", "13 Fevereiro/2025", jan + "320,00|10,00", "15 Dez/2024|201|Própria||32,00|1,00",
          "15 *** Total||||352,00|11,00", "11", "fim",
          "12 COFINS", "13 Março/2025", jan + "64,00|2,00", "15 *** Total||||64,00|2,00", "11",
          "12 PIS", "13 Março/2025", jan + "160,00|5,00", "15 *** Total||||160,00|5,00", "11", "fim"}},
        {"com quebra", "1",
         {"12 PIS", "13 Janeiro/2025", jan + "100,00|3,13", "15 *** Total||||100,00|3,13", "11", "fim",
          "12 PIS", "13 Fevereiro/2025", jan + "200,00|6,25", "15 *** Total||||200,00|6,25", "11", "fim",
          "12 COFINS", "13 Fevereiro/2025", jan + "320,00|10,00", "15 Dez/2024|201|Própria||32,00|1,00",
          "15 *** Total||||352,00|11,00", "11", "fim",
          "12 COFINS", "13 Março/2025", jan + "64,00|2,00", "15 *** Total||||64,00|2,00", "11", "fim",
          "12 PIS", "13 Março/2025", jan + "160,00|5,00", "15 *** Total||||160,00|5,00", "11", "fim"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = Rodar({{"pQuebra", c.quebra}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), c.linhas);
        EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos().front();
    }

    // Without page ends: both heads before every line, and the month's
    // lines of both taxes in one total at its end.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = true; };
    const auto r = Rodar({{"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r),
              (TLinhas{"12 PIS", "13 Janeiro/2025", jan + "100,00|3,13", "15 *** Total||||100,00|3,13", "11", "fim",
                       "12 PIS", "13 Fevereiro/2025", jan + "200,00|6,25", "12 COFINS", "13 Fevereiro/2025",
                       jan + "320,00|10,00", "12 COFINS", "13 Fevereiro/2025", "15 Dez/2024|201|Própria||32,00|1,00",
                       "15 *** Total||||552,00|17,25", "11", "fim", "12 COFINS", "13 Março/2025", jan + "64,00|2,00",
                       "12 PIS", "13 Março/2025", jan + "160,00|5,00", "15 *** Total||||224,00|7,00", "11", "fim"}));
}

// The line's columns: the period assessed, the credit type, the origin and
// the successor's registration (empty when it has no digit other than 0);
// 15 is PIS, any other tax COFINS; each filter keeps its lines only.
TEST_F(SaldoCreditos, ColunasEFiltros) {
    Inserir({"2025-01-15", 15, 101, 1, "", 100, "2024-11-05"});
    Inserir({"2025-01-15", 16, 201, 2, "00000000000000", 200, "2024-10-01"});
    Inserir({"2025-01-15", 16, 202, 2, "11222333000181", 300});
    Inserir({"2025-01-15", 17, 301, 1, "", 400});
    struct Caso {
        const char* imposto;
        const char* origem;
        TLinhas linhas;
    };
    const Caso casos[] = {
        {"3", "3",
         {"12 PIS", "13 Janeiro/2025", "15 Nov/2024|101|Própria||100,00|3,13", "15 *** Total||||100,00|3,13", "11",
          "12 COFINS", "13 Janeiro/2025", "15 Out/2024|201|Sucedida||200,00|6,25",
          "15 Dez/2024|202|Sucedida|11.222.333/0001-81|300,00|9,38", "15 *** Total||||500,00|15,63", "11",
          "12 COFINS", "13 Janeiro/2025", "15 Dez/2024|301|Própria||400,00|12,50", "15 *** Total||||400,00|12,50",
          "11", "fim"}},
        {"3", "2",
         {"12 COFINS", "13 Janeiro/2025", "15 Out/2024|201|Sucedida||200,00|6,25",
          "15 Dez/2024|202|Sucedida|11.222.333/0001-81|300,00|9,38", "15 *** Total||||500,00|15,63", "11", "fim"}},
        {"15", "3",
         {"12 PIS", "13 Janeiro/2025", "15 Nov/2024|101|Própria||100,00|3,13", "15 *** Total||||100,00|3,13", "11",
          "fim"}},
        {"17", "1",
         {"12 COFINS", "13 Janeiro/2025", "15 Dez/2024|301|Própria||400,00|12,50", "15 *** Total||||400,00|12,50",
          "11", "fim"}},
        {"16", "1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.imposto) + "/" + c.origem);
        const auto r = Rodar({{"pImposto", c.imposto}, {"pOrigem", c.origem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), c.linhas);
    }
}

// Each source reads its own table on its own date column: lines of one
// table dated outside the range of the other do not cross over, and a
// line on a month's last day belongs to it.
TEST_F(SaldoCreditos, OrigemDosDados) {
    Inserir({"2025-02-28", 15, 101, 1, "", 100});
    Inserir({"2025-02-01", 16, 501, 1, "", 800}, "EFDSALDOCOMPCRED", "DATATOTAL");
    Inserir({"2025-04-01", 15, 502, 1, "", 900}, "EFDSALDOCOMPCRED", "DATATOTAL");
    const TLinhas lucroReal = {"12 PIS", "13 Fevereiro/2025", "15 Dez/2024|101|Própria||100,00|3,13",
                               "15 *** Total||||100,00|3,13", "11", "fim"};
    const TLinhas efd = {"12 COFINS", "13 Fevereiro/2025", "15 Dez/2024|501|Própria||800,00|25,00",
                         "15 *** Total||||800,00|25,00", "11", "fim"};
    for (const auto& [origem, linhas] : {std::pair{"0", lucroReal}, std::pair{"1", efd}, std::pair{"7", lucroReal}}) {
        SCOPED_TRACE(origem);
        const auto r = Rodar({{"pOrigemDados", origem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), linhas);
        // Only its company's header and page: a month without lines asks no
        // page end.
        EXPECT_EQ(r.Trace().Paginas(), 1);
    }
}

// Every total shows the sums of the lines it closes, column by column, as
// the table adds them up.
TEST_F(SaldoCreditos, TotaisSomamAsLinhas) {
    Inserir({"2025-01-15", 15, 101, 1, "", 123.45});
    Inserir({"2025-01-20", 15, 102, 1, "", 678.90});
    Inserir({"2025-01-20", 16, 103, 2, "11222333000181", 1000.01});
    Inserir({"2025-03-02", 16, 104, 1, "", 55.55});
    Inserir({"2025-03-03", 16, 105, 1, "", 44.44});
    const auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto somas = Nutildb::ExecutarSQL(
        "SELECT SUBSTR(DATALCTOFIS, 1, 7) AS MES, IMPOSTO, SUM(VLCREDAPU), SUM(VLCREDEXTAPU), SUM(VLTOTCREDAPU), "
        "SUM(VLCREDDESCPAANT), SUM(VLCREDPERPAANT), SUM(VLCREDDCOMPPAANT), SUM(SDCREDDISPEFD), SUM(VLCREDPEREFD), "
        "SUM(VLCREDDCOMPEFD), SUM(VLCREDTRANS), SUM(VLCREDOUT), SUM(SLDCREDFIM) FROM TOTALLUCROREALCREDSPED "
        "GROUP BY 1, 2 ORDER BY 1, 2");
    const char* const variaveis[] = {"pCrOriginal",    "pCrExtenso",        "pCrApurado",     "pCrDescontado",
                                     "pCrRessarc",     "pCrComp",           "pCrDispPeriodo", "pCrRessarcPeriodo",
                                     "pCrCompPeriodo", "pCreTransfPeriodo", "pCrOutras",      "pSaldoCr"};
    std::vector<std::string> esperados, impressos;
    for (somas->First(); !somas->Eof(); somas->Next()) {
        std::string t;
        for (int i = 2; i < 14; ++i) t += rtl::FormatFloat("#,##0.00", somas->Fields(i)->AsFloat()) + "|";
        esperados.push_back(t);
    }
    for (const auto* b : r.Bandas()) {
        if (b->banda != 15 || b->Var("pPeriodo") != "*** Total") continue;
        std::string t;
        for (const char* v : variaveis) t += b->Var(v) + "|";
        impressos.push_back(t);
        EXPECT_EQ(b->Var("pTipoCredito") + b->Var("pOrigemRel") + b->Var("pCNPJ"), "");
    }
    EXPECT_EQ(esperados.size(), 3u);
    EXPECT_EQ(impressos, esperados);
}

// An invalid start fails the run with the conversion error before a band.
TEST_F(SaldoCreditos, CompetenciaInvalida) {
    Inserir({"2025-01-15", 15});
    for (const char* valor : {"32/01/2025", ""}) {
        SCOPED_TRACE(valor);
        const auto r = Rodar({{"pCompetInicial", valor}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'" + std::string(valor) + "' não é uma data válida");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
