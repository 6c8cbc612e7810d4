// The totals by date's own walks: the monthly model, the break by nature of
// operation, their parameter checks, the captions by establishment and the
// parameter form's event. What the family does alike is in
// TnRelTotalChave_test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "AoSair.h"
#include "DateUtils.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnrwBaseDll.h"
#include "TnrwReport.h"
#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

// Google Test builds a new fixture object for each test, so the postings made in one test do not
// reach the next. Class registrations and static switches are not part of the fixture: a test that
// changes one must put it back itself.
class TotaisPorData : public ::testing::Test {
protected:
    THostTeste host{"frTaxByDate"};
    void SetUp() override { Cadastro(host.Banco()); }
    TResultado Rodar(TParams p, const std::string& estab, const std::string& ini, const std::string& fim) {
        // The caller's parameters are merged second and win over these defaults. A case that
        // passes pDataInicial 01/04/2025 with ini 01/03/2025 runs with 01/04/2025, and
        // pTipoMovimento "1" narrows the default "1;2" to entries.
        p = Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"pTipoImposto", "1"}, {"pTipoMovimento", "1;2"}},
                    p);
        return host.Executar(p, "1", estab);
    }
    // Posts one document with a single tax line, where the value is also the base and the tax is
    // 12% of it: 1000 gives 120. The key is reused as an int further on in the header, so it must
    // fit one, and it must differ between the documents of a test.
    void Lancar1(char origem, int estab, long long chave, const std::string& data, int cfop, double valor) {
        Lancar(host.Banco(), {origem, estab, chave, data, static_cast<int>(chave)},
               {{cfop, 1, 12, valor, valor, valor * 0.12}});
    }
};

// Every month of the period gets a line for each establishment, across the
// turn of the year, with zeros where it has no posting.
TEST_F(TotaisPorData, MonthlyModelPrintsEveryMonthOfThePeriodForEachEstablishment) {
    // Two postings in November check that a month is summed: 100 + 50 = 150, with tax 12 + 6 = 18.
    // December is left empty for establishment 1, so its zero line falls between two months with
    // values.
    Lancar1('A', 1, 1001, "2023-11-03", 1102, 100);
    Lancar1('A', 1, 1002, "2023-11-20", 1102, 50);
    Lancar1('A', 1, 1003, "2024-01-31", 1102, 10);
    // Establishment 2 has its one entry in the middle month, so its zero lines come both before
    // and after the value.
    Lancar1('A', 2, 1004, "2023-12-15", 2102, 200);
    // The one exit falls in the last month, so two zero lines come first. Establishment 2 has no
    // exits, and under that movement it gets no group at all rather than a group of zeros.
    Lancar1('B', 1, 2001, "2024-01-10", 5102, 300);
    auto r = Rodar({{"pModelo", "3"}, {"pQuebra", "2"}}, "1;2", "01/11/2023", "31/01/2024");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Zero months add nothing to the totals: establishment 1 has 150 + 0 + 10 = 160, establishment
    // 2 has 200, and the entries of the period come to 360 with tax 19,20 + 24,00 = 43,20.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ",
                             "T:Novembro/2023|150,00|150,00|18,00", "T:Dezembro/2023|0,00|0,00|0,00",
                             "T:Janeiro/2024|10,00|10,00|1,20", "T:Total Filial: 0001  MTZ|160,00|160,00|19,20", "Q:",
                             "Q:Filial: 0002  Filial Sul - SUL",
                             "T:Novembro/2023|0,00|0,00|0,00", "T:Dezembro/2023|200,00|200,00|24,00",
                             "T:Janeiro/2024|0,00|0,00|0,00", "T:Total Filial: 0002  SUL|200,00|200,00|24,00", "Q:",
                             "T:Total de Entradas do Período de 01/11/2023 a 31/01/2024|360,00|360,00|43,20", "Q:",
                             "Q:- Saídas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ",
                             "T:Novembro/2023|0,00|0,00|0,00", "T:Dezembro/2023|0,00|0,00|0,00",
                             "T:Janeiro/2024|300,00|300,00|36,00", "T:Total Filial: 0001  MTZ|300,00|300,00|36,00",
                             "Q:", "T:Total de Saídas do Período de 01/11/2023 a 31/01/2024|300,00|300,00|36,00",
                             "--"}));
}

// One establishment whose entries end in the month its exits begin: the
// month's line of the entries holds only entries, the exits follow under
// their own header.
TEST_F(TotaisPorData, MonthlyModelKeepsTheMovementsApartInAMonthThatHasBoth) {
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    Lancar1('B', 1, 2001, "2025-03-10", 5102, 500);
    auto r = Rodar({{"pModelo", "3"}, {"pQuebra", "2"}}, "1", "01/02/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // With one establishment selected there is no "Filial" header or total, just the months. March
    // appears under both movements, with 1.000,00 for the entries and 500,00 for the exits, never
    // with their sum of 1.500,00.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "T:Fevereiro/2025|0,00|0,00|0,00", "T:Março/2025|1.000,00|1.000,00|120,00", "Q:",
                             "T:Total de Entradas do Período de 01/02/2025 a 31/03/2025|1.000,00|1.000,00|120,00", "Q:",
                             "Q:- Saídas", "Q:",
                             "T:Fevereiro/2025|0,00|0,00|0,00", "T:Março/2025|500,00|500,00|60,00", "Q:",
                             "T:Total de Saídas do Período de 01/02/2025 a 31/03/2025|500,00|500,00|60,00", "--"}));
}

// A totals row dated outside every month of the period would open its group
// again and again: the run stops with the row named, and frees what it made.
TEST_F(TotaisPorData, MonthlyModelStopsOnATotalsRowOutsideThePeriod) {
    // Stands in for the provider: it lets the real one do its work, then moves one totals row to
    // the date in Data. Ordinary postings are not enough here, as the row must lie outside the
    // period that was asked for.
    struct TProvedorForaDoPeriodo : TnFisDPListarLctoFisTotal {
        using TnFisDPListarLctoFisTotal::TnFisDPListarLctoFisTotal;
        std::string Data;
        void Executar() override {
            // The base run must come first, since the rows that the loop looks for are its result.
            TnFisDPListarLctoFisTotal::Executar();
            auto* t = dynamic_cast<TnClientDataSet*>(FindComponent("cdsTotal"));
            for (t->First(); !t->Eof(); t->Next())
                if (t->FieldByName("CODIGOESTAB")->AsInteger() == 2) {
                    t->Edit();
                    t->FieldByName("DATALCTOFIS")->SetAsDateTime(rtl::StrToDate(Data));
                    t->Post();
                    // One moved row is enough. Leaving right after the Post also keeps the loop
                    // from walking on through a table whose order the new date may have changed.
                    break;
                }
        }
    };
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    Lancar1('A', 2, 1002, "2025-03-06", 2102, 300);
    // The factory is registered under a name for the whole program, so the original is fetched
    // before the loop replaces it. The guard on the next line puts it back on leaving the test,
    // even when an ASSERT returns early.
    const auto original = Nutilform::FabricaRegistrada("TnFisDPListarLctoFisTotal");
    auto restaurar = rtl::AoSair([&] { Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", original); });
    // One date after the period's last month and one before its first, so both ends of the range
    // are tried.
    for (const std::string data : {"15/04/2025", "20/02/2025"}) {
        SCOPED_TRACE(data);
        // The date is captured by value because the factory is called later, while the report
        // runs.
        Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", [data](rtl::TComponent* o) {
            auto* p = new TProvedorForaDoPeriodo(o);
            p->Data = data;
            return p;
        });
        auto r = Rodar({{"pModelo", "3"}, {"pQuebra", "2"}}, "1;2", "01/03/2025", "31/03/2025");
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "O total da filial 0002 com data " + data +
                                " está fora do período de 01/03/2025 a 31/03/2025. O relatório mensal não pode ser "
                                "emitido.");
        // The report outlives the failed run, so no section handler may stay set on it.
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

TEST_F(TotaisPorData, ModelAndBreakChecksComeAfterTheDatesAndBeforeTheTax) {
    struct TCaso {
        TParams p;
        const char* erro;
        std::string estab = "1;2";
    };
    const char* const mensal = "O modelo mensal somente pode usar a quebra por filial.";
    const char* const natureza = "Quando a quebra é pela natureza, o modelo deve ser sintético!";
    // With a posting in the period, a failure cannot be put down to an empty selection.
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    // Several cases break two rules at once to fix which message wins. Model 3 with break 4 breaks
    // both choices and gets the nature message; tax "0" still gets the monthly message; a start of
    // 01/04/2025 after the end of 31/03/2025 is reported before the monthly choice.
    for (const auto& k : std::vector<TCaso>{
             {{{"pModelo", "3"}, {"pQuebra", "1"}}, mensal},
             {{{"pModelo", "1"}, {"pQuebra", "4"}}, natureza},
             {{{"pModelo", "3"}, {"pQuebra", "4"}}, natureza},
             // One establishment does not mend the choice.
             {{{"pModelo", "3"}, {"pQuebra", "1"}}, mensal, "1"},
             {{{"pModelo", "3"}, {"pQuebra", "1"}, {"pTipoImposto", "0"}}, mensal},
             {{{"pModelo", "3"}, {"pQuebra", "1"}, {"pDataInicial", "01/04/2025"}},
              "Data inicial deve ser inferior a data final."}}) {
        SCOPED_TRACE(k.erro);
        auto r = Rodar(k.p, k.estab, "01/03/2025", "31/03/2025");
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), k.erro);
        // The checks must stop the run before the first band is printed, so no partial report is
        // left.
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The break by nature with one establishment: no group header or total; per
// day a line with the day's totals, then one per CFOP of that day in CFOP
// order, from the day's documents only.
TEST_F(TotaisPorData, NatureBreakListsEachDayByCfop) {
    auto& b = host.Banco();
    // CFOP 1403 is posted before 1102, so the expected order comes from sorting and not from the
    // order of posting.
    Lancar(b, {'A', 1, 1001, "2025-03-05", 11}, {{1403, 1, 12, 200, 200, 24}, {1102, 1, 12, 1000, 1000, 120}});
    // A second document on the same day and CFOP: 1102 adds up to 1000 + 50 = 1.050,00 with tax
    // 126,00. With the 200,00 of 1403 the day's line shows 1.250,00 and 150,00. The last two
    // values, 5 and 7, fill the exempt and other columns.
    Lancar(b, {'A', 1, 1002, "2025-03-05", 12}, {{1102, 1, 12, 50, 50, 6, 5, 7}});
    Lancar(b, {'A', 1, 1003, "2025-03-07", 13}, {{1102, 1, 12, 80, 80, 9.6}});
    Lancar(b, {'B', 1, 2001, "2025-03-10", 21}, {{5102, 1, 12, 500, 500, 60}});
    // The same from the provider's memory tables and from its SQLite ones.
    auto restaurar = rtl::AoSair([] { TnFisDPListarLctoFisTotal::DefinirUsarSQLite(false); });
    for (bool sqlite : {false, true}) {
        SCOPED_TRACE(sqlite);
        // The switch is static and would carry over to later tests; the guard declared above the
        // loop sets it back to false.
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(sqlite);
        auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "4"}}, "1", "01/03/2025", "31/03/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r, {"RValorContabil", "RValorImposto", "RIsentasImposto", "ROutrasImposto"}),
                  (std::vector<std::string>{
                      "Q:- Entradas", "Q:",
                      "N:Dia: 05/03/2025||1.250,00|150,00|5,00|7,00",
                      "N:|1.102|1.050,00|126,00|5,00|7,00",
                      "N:|1.403|200,00|24,00|0,00|0,00", "Q:",
                      "N:Dia: 07/03/2025||80,00|9,60|0,00|0,00",
                      "N:|1.102|80,00|9,60|0,00|0,00", "Q:",
                      "Q:",
                      "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.330,00|159,60|5,00|7,00", "Q:",
                      "Q:- Saídas", "Q:",
                      "N:Dia: 10/03/2025||500,00|60,00|0,00|0,00",
                      "N:|5.102|500,00|60,00|0,00|0,00", "Q:",
                      "Q:",
                      "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025|500,00|60,00|0,00|0,00", "--"}));
    }
}

// With several establishments a day opens a group of its own; its CFOP
// lines hold only that establishment's documents of the day.
TEST_F(TotaisPorData, NatureBreakKeepsEachEstablishmentsDocumentsApart) {
    // Both establishments post on the same day with the same CFOP, so day and CFOP cannot tell the
    // documents apart. If the establishment were left out of the filter, each 1.102 line would
    // show 1.300,00 instead of 1.000,00 and 300,00.
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    Lancar1('A', 2, 1002, "2025-03-05", 1102, 300);
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "4"}}, "1;2", "01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:Dia: 05/03/2025",
                             "N:Dia: 05/03/2025||1.000,00|1.000,00|120,00", "N:|1.102|1.000,00|1.000,00|120,00", "Q:",
                             "N:Dia: 05/03/2025||300,00|300,00|36,00", "N:|1.102|300,00|300,00|36,00",
                             "T:Total Dia: 05/03/2025|1.300,00|1.300,00|156,00", "Q:",
                             "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.300,00|1.300,00|156,00",
                             "--"}));
}

// Analytic by establishment: the day is the second level, as header and
// as the caption of the totals row's line.
TEST_F(TotaisPorData, AnalyticByEstablishmentCaptionsTheDay) {
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    Lancar1('A', 1, 1002, "2025-03-07", 1102, 100);
    // Establishment 2 shares the day 05/03 with establishment 1, so the day must open again under
    // the new establishment: its total is 300,00, not 1.300,00.
    Lancar1('A', 2, 1003, "2025-03-05", 2102, 300);
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "2"}, {"pOrdenar", "2"}, {"pTipoMovimento", "1"}}, "1;2",
                   "01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Entradas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ",
                             "Q:Dia: 05/03/2025", "D:1001 12,00|1.000,00|1.000,00|120,00",
                             "T:Total Dia: 05/03/2025|1.000,00|1.000,00|120,00", "Q:",
                             "Q:Dia: 07/03/2025", "D:1002 12,00|100,00|100,00|12,00",
                             "T:Total Dia: 07/03/2025|100,00|100,00|12,00",
                             "T:Total Filial: 0001  MTZ|1.100,00|1.100,00|132,00", "Q:",
                             "Q:Filial: 0002  Filial Sul - SUL",
                             "Q:Dia: 05/03/2025", "D:1003 12,00|300,00|300,00|36,00",
                             "T:Total Dia: 05/03/2025|300,00|300,00|36,00",
                             "T:Total Filial: 0002  SUL|300,00|300,00|36,00", "Q:",
                             "T:Total de Entradas do Período de 01/03/2025 a 31/03/2025|1.400,00|1.400,00|168,00",
                             "--"}));
}

// The caption of the key's column on the first page, by model and break.
TEST_F(TotaisPorData, TheKeysColumnIsCaptionedByModel) {
    Lancar1('A', 1, 1001, "2025-03-05", 1102, 1000);
    struct TCaso {
        TParams p;
        std::string estab, legenda;  // "": hidden
    };
    // Break 1 is captioned "Filial" with two establishments but "Data" with one. Model 0 hides the
    // caption, which the empty string stands for.
    for (const auto& k : std::vector<TCaso>{{{{"pModelo", "2"}, {"pQuebra", "2"}}, "1;2", "Data"},
                                            {{{"pModelo", "2"}, {"pQuebra", "1"}}, "1;2", "Filial"},
                                            {{{"pModelo", "2"}, {"pQuebra", "1"}}, "1", "Data"},
                                            {{{"pModelo", "2"}, {"pQuebra", "4"}}, "1;2", "Data"},
                                            {{{"pModelo", "1"}, {"pQuebra", "2"}}, "1;2", "Nr Lcto"},
                                            {{{"pModelo", "3"}, {"pQuebra", "2"}}, "1", "Mês"},
                                            {{{"pModelo", "0"}, {"pQuebra", "2"}}, "1;2", ""}}) {
        SCOPED_TRACE(k.p[0].second + "/" + k.p[1].second + "/" + k.estab);
        auto r = Rodar(k.p, k.estab, "01/03/2025", "31/03/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const TnrwTraceItem* colunas = nullptr;
        // Keeps the first band 12 of the run, as later pages may repeat it.
        for (const auto* b : r.Bandas())
            if (!colunas && b->banda == 12) colunas = b;
        ASSERT_TRUE(colunas);
        EXPECT_EQ(colunas->TemTexto("etiNrLcto"), !k.legenda.empty());
        EXPECT_EQ(colunas->Texto("etiNrLcto"), k.legenda);
        // The key is the date: no date column of the documents.
        EXPECT_FALSE(colunas->TemTexto("etiDataLctoFis"));
        // Reads the parameters by position, so a case must list pModelo first and pQuebra second.
        EXPECT_EQ(colunas->TemTexto("etiCodigoCFOP"), k.p[0].second == "1" || k.p[1].second == "4");
        EXPECT_EQ(colunas->TemTexto("etiPessoa"), k.p[0].second == "1");
    }
}

// The order of the lines is chosen unless the break is by nature.
TEST_F(TotaisPorData, ChoosingTheNatureBreakDisablesTheOrder) {
    TnrwReport rep(host.Plugin().Definicao());
    // Declared after the report it is created with, so it is destroyed before it.
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.22.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* quebra;
        const char* alterado;
        bool ordenar;
    };
    // The cases build on each other, as the state of pOrdenar carries over. In the fourth the
    // break becomes 1 but the event names pModelo, so the order stays disabled; the fifth names
    // the break and enables it. PQUEBRA and pquebra must work like pQuebra.
    for (const auto& c : {TCaso{"4", "pQuebra", false}, TCaso{"2", "PQUEBRA", true}, TCaso{"4", "pQuebra", false},
                          TCaso{"1", "pModelo", false}, TCaso{"1", "pquebra", true}}) {
        SCOPED_TRACE(std::string(c.quebra) + c.alterado);
        // Setting the value alone does not change pOrdenar; the event sent on the next line does.
        p->SetValues("pQuebra", c.quebra);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pOrdenar")->Enabled(), c.ordenar);
    }
}

}  // namespace
}  // namespace nrwteste
