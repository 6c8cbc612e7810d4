// The ISSQN statement: the provider's lines four months to a printed line or
// a sheet a month, each establishment on pages of its own numbered anew, the
// provider asked for the company's assessed months, and what the run refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"
#include "Exception.h"
#include "Nutilform.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"

using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

// The same name that ClasseProvedor returns in the report. TProvedorFixo swaps the factory
// registered under it, so a spelling that differed here would leave the real provider running in
// the tests that fix the result.
const char* const kClasse = "TnFisDPGerarISSQN";

// Company 1 assessed the ISS from January to May 2025 at its head office
// (1); the provider's statement of 1 and 3 has a group title, a bold line
// and a line of the second level; 2 has none. Company 2 assessed nothing.
class IssqnStatement : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each test also gets its own host
    // before SetUp fills it.
    nrwteste::THostTeste host{"frIssqnStatement"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        for (int e : {1, 2, 3}) b.Estab(1, e, "Estab " + std::to_string(e));
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Loja");
        for (int m = 1; m <= 5; ++m) {
            // DATAFINAL is the 28th in each of the five months, which is why the provider is later
            // seen to receive 28/05/2025 as its last competence. Only establishment 1 has assessed
            // periods, and establishment 3 prints on the strength of them.
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (1, 1, 2, :i, :f)",
                  {Mes(m), "2025-0" + std::to_string(m) + "-28"});
            for (int e : {1, 3}) {
                // A null SEQ makes the line a group title, and its null VALOR leaves the month
                // cells empty.
                Linha(e, m, 1, nullptr, "APURAÇÃO", 1, rtl::Variant());
                // The value carries both month and establishment: month 5 of establishment 3 is
                // 1000 * 5 + 3 = 5003, printed "5.003,00". A value under the wrong month or
                // establishment therefore shows at once.
                Linha(e, m, 2, "1", "Serviços", 1, 1000.0 * m + e);
                // These amounts are the same for establishments 1 and 3, so a search for one of
                // them finds two cells. TIPO 0 makes this the line that is not bold.
                Linha(e, m, 3, "1.1", "Retido", 0, 10.0 * m);
            }
        }
    }
    // The zero is written in front of the month, so this holds for months 1 to 9 only; 10 would
    // give "2025-010-01".
    static std::string Mes(int m) { return "2025-0" + std::to_string(m) + "-01"; }
    // A null seq pointer is stored as a database null and not as an empty text. The test rows use
    // it for the group title.
    void Linha(int estab, int mes, int ordem, const char* seq, const char* descr, int tipo, const rtl::Variant& valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, "
                         "DESCRICAO, TIPO, VALOR) VALUES (1, :e, :c, :o, :s, :d, :t, :v)",
                         {estab, Mes(mes), ordem, seq ? rtl::Variant(seq) : rtl::Variant(), descr, tipo, valor});
    }
    // The dates go in as the text a user would type, so invalid ones can be passed too. Parameters
    // in extra are merged over the two dates.
    TResultado Rodar(const std::string& ini, const std::string& fim, const TParams& extra = {},
                     const std::string& estab = "1;2;3", const std::string& empresa = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}}, extra), empresa, estab);
    }
    // Each page header: "page of the pass/number printed establishment".
    static std::vector<std::string> Paginas(const TResultado& r) {
        // The headers stay in printing order, so a comparison checks the sequence of
        // establishments as well as the two numbers. "2/1" is the second page of the pass, printed
        // as page 1.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 1)
                out.push_back(std::to_string(b->pagina) + "/" + std::to_string(b->numeroPagina) + " " +
                              b->Var("cabEstab"));
        return out;
    }
};

// The first name is the description cell and the other four are the month cells. Textos joins the
// cells of a band with "|", so an empty month still leaves its bar in the expected text.
const std::vector<std::string> kColunas = {"etiC1", "etiC2", "etiC3", "etiC4", "etiC5"};
const std::vector<std::string> kLinha = {"R1", "R2", "R3", "R4", "R5"};

// The range ends on 15/05, yet May prints with its full value: months are taken whole. Five months
// are one more than a printed line holds, so headings and valued lines spill onto a second band.
TEST_F(IssqnStatement, FiveMonthsFourToALineEachEstablishmentOnItsOwnPages) {
    auto r = Rodar("01/01/2025", "15/05/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // 2 has no lines and is passed over; 3 starts a page numbered 1.
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"1/1 Estabelecimento: 0001 - Estab 1",
                                                    "2/1 Estabelecimento: 0003 - Estab 3"}));
    // The fifth month stands alone on the second heading band. Its description cell is empty, and
    // the three unused month cells are cleared and do not repeat months 2 to 4.
    const std::vector<std::string> cabecalho = {"Discriminação|01/2025|02/2025|03/2025|04/2025", "|05/2025|||"};
    const std::vector<std::string> linhas1 = {"APURAÇÃO||||",
                                              "1.Serviços|1.001,00|2.001,00|3.001,00|4.001,00",
                                              "|5.001,00|||",
                                              "     1.1.Retido|10,00|20,00|30,00|40,00",
                                              "|50,00|||"};
    // Establishment 3 repeats the headings and differs from establishment 1 just in the "Serviços"
    // amounts, which end in 3 instead of 1.
    std::vector<std::string> colunas = cabecalho, linhas = linhas1;
    colunas.insert(colunas.end(), cabecalho.begin(), cabecalho.end());
    linhas.insert(linhas.end(), {"APURAÇÃO||||", "1.Serviços|1.003,00|2.003,00|3.003,00|4.003,00", "|5.003,00|||",
                                 "     1.1.Retido|10,00|20,00|30,00|40,00", "|50,00|||"});
    EXPECT_EQ(r.Textos(8, kColunas), colunas);
    EXPECT_EQ(r.Textos(9, kLinha), linhas);
    // For each establishment: page header 1, two heading bands 8, band 12, then five bands 9. The
    // five are one for the title, which has no values to continue, plus two for each of the two
    // valued lines.
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 8, 12, 9, 9, 9, 9, 9, 1, 8, 8, 12, 9, 9, 9, 9, 9}));
    // The period of the months printed, on every page.
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) {
            EXPECT_EQ(b->Texto("etiPeriodo"), "Período de 01/2025 a 05/2025");
        }
    }
    // Bold and indent by line: every cell of a TIPO 1 line is bold.
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "APURAÇÃO"), (std::vector<bool>{true, true}));
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "1.Serviços"), (std::vector<bool>{true, true}));
    // The amount belongs to establishment 1 alone, so one entry is expected, while the texts
    // shared by both establishments give two.
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "1.001,00"), (std::vector<bool>{true}));
    // May sits on the continuation band, so this shows that the bold of a line carries over to its
    // second band.
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "5.003,00"), (std::vector<bool>{true}));
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "     1.1.Retido"), (std::vector<bool>{false, false}));
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "10,00"), (std::vector<bool>{false, false}));
    // The report object outlives the run, so a handler left on it would still point at the
    // finished service. The failing runs below are held to the same rule.
    EXPECT_FALSE(r.Rep().AfterSection);
}

// The same data with pImpFichaIndiv on: bands 10 and 11 replace 8 and 9, and five months of two
// establishments make ten sheets.
TEST_F(IssqnStatement, ASheetAMonthEachHeadedByItsMonth) {
    auto r = Rodar("01/01/2025", "31/05/2025", {{"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> meses = {"01/2025", "02/2025", "03/2025", "04/2025", "05/2025"};
    std::vector<std::string> cabecalhos = meses;
    cabecalhos.insert(cabecalhos.end(), meses.begin(), meses.end());
    EXPECT_EQ(r.Textos(10, {"etiC1Mes"}), cabecalhos);
    std::vector<std::string> paginas;
    // The printed number starts again after five sheets: for p = 7, (7 - 1) % 5 + 1 = 2, so the
    // header reads "7/2" and belongs to establishment 3.
    for (int p = 1; p <= 10; ++p)
        paginas.push_back(std::to_string(p) + "/" + std::to_string((p - 1) % 5 + 1) + " Estabelecimento: 000" +
                          (p <= 5 ? "1 - Estab 1" : "3 - Estab 3"));
    EXPECT_EQ(Paginas(r), paginas);
    const auto linhas = r.Textos(11, {"R11", "R21"});
    // Two establishments, five months and three lines make 30. The ASSERT stops the test before
    // the iterators below could run past a shorter result.
    ASSERT_EQ(linhas.size(), 30u);
    // Entries 3 to 5 are the second sheet, February of establishment 1. The title prints again on
    // that sheet, since each month repeats the full set of lines.
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 3, linhas.begin() + 6),
              (std::vector<std::string>{"APURAÇÃO|", "1.Serviços|2.001,00", "     1.1.Retido|20,00"}));
    EXPECT_EQ(linhas.back(), "     1.1.Retido|50,00");
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "2.001,00"), (std::vector<bool>{true}));
    EXPECT_EQ(nrwteste::NegritoCadaVez(r, "20,00"), (std::vector<bool>(2, false)));
    // One month: one sheet, headed by it.
    auto um = Rodar("01/02/2025", "28/02/2025", {{"pImpFichaIndiv", "1"}}, "1");
    EXPECT_EQ(Paginas(um), (std::vector<std::string>{"1/1 Estabelecimento: 0001 - Estab 1"}));
    // With a single month the text names it once, without the "a" that joins the first and last
    // months of a longer range.
    EXPECT_EQ(um.Bandas()[0]->Texto("etiPeriodo"), "Período de 02/2025");
}

// The refusal covers a range across two years, a reversed one, and a date that is blank or not a
// date. Option parameters must be numeric; an empty text fails as "x" does.
TEST_F(IssqnStatement, TheMonthsMustLieInOneYear) {
    // erro holds either the expected message or the exception class name "EConvertError", and the
    // check below picks which of the two to compare.
    struct Caso {
        const char *ini, *fim;
        TParams extra;
        const char* erro;  // "" when it prints
        // The default lets most rows leave the company out; the row that names "9" uses a company
        // that SetUp does not insert.
        std::string empresa = "1";
    };
    // The first row asks for a full year although only January to May are assessed, and it prints:
    // months without an assessed period inside the range are no error.
    const Caso casos[] = {
        {"01/01/2025", "31/12/2025", {}, ""},
        {"01/12/2024", "31/01/2025", {}, "Competência Inválida!"},
        {"01/06/2025", "01/05/2025", {}, "Competência Inválida!"},
        {"", "31/05/2025", {}, "Competência Inválida!"},
        {"01/01/2025", "abc", {}, "Competência Inválida!"},
        // Also a company without establishments is refused.
        {"01/12/2024", "31/01/2025", {}, "Competência Inválida!", "9"},
        {"01/01/2025", "31/05/2025", {{"pImpFichaIndiv", "x"}}, "EConvertError"},
        {"01/01/2025", "31/05/2025", {{"pDetalhar", ""}}, "EConvertError"},
        {"01/01/2025", "31/05/2025", {{"pImpressaoIndividual", "sim"}}, "EConvertError"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim + " " + (c.extra.empty() ? "" : c.extra[0].first));
        auto r = Rodar(c.ini, c.fim, c.extra, "1", c.empresa);
        if (*c.erro == 0) {
            EXPECT_FALSE(r.Falhou()) << r.Erro();
            continue;
        }
        ASSERT_TRUE(r.Falhou());
        // A conversion error is compared by its class, so the test does not depend on the wording
        // of its message; the report's own refusal is compared by its text.
        EXPECT_EQ(std::string(c.erro) == "EConvertError" ? r.ClasseErro() : r.Erro(), c.erro);
        // No band at all may have printed, so the parameters have to be checked before the first
        // page header.
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

// Three separate reasons for an empty report: company 2 has no assessed period, establishment 2
// has no provider lines though its company is assessed, and from June on company 1 has no assessed
// period in the range.
TEST_F(IssqnStatement, WithoutAssessedPeriodOrLinesNothingPrints) {
    for (const auto& [empresa, estab, ini] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"2", "", "01/01/2025"}, {"1", "2", "01/01/2025"}, {"1", "1;3", "01/06/2025"}}) {
        SCOPED_TRACE(empresa + " " + estab + " " + ini);
        auto r = Rodar(ini, "31/12/2025", {}, estab, empresa);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
        // An empty result is silent: neither an error nor a message to the user.
        EXPECT_TRUE(r.Mensagens().empty());
    }
}

// A provider whose result is given by the test: month columns of any name,
// label and visibility, the same lines for every establishment; it records
// the parameters of each run.
class TProvedorFixo {
public:
    struct TColuna {
        std::string Nome, Rotulo;
        bool Visivel = true;
    };
    struct TLinhaFixa {
        rtl::Variant Seq;
        std::string Descricao;
        int Tipo = 0;
    };
    // The factory in force is fetched in the initializer list, before the body registers the
    // replacement; the other way round the fake would save itself as the original. The new factory
    // captures this, so the object must stay alive while reports run.
    TProvedorFixo(std::vector<TColuna> colunas, std::vector<TLinhaFixa> linhas)
        : FColunas(std::move(colunas)), FLinhas(std::move(linhas)), FOriginal(Nutilform::FabricaRegistrada(kClasse)) {
        Nutilform::RegistrarClasse(kClasse, [this](rtl::TComponent* o) -> rtl::TComponent* { return new TModulo(o, *this); });
    }
    // Putting the saved factory back lets later tests in the same process use the real provider
    // again.
    ~TProvedorFixo() { Nutilform::RegistrarClasse(kClasse, FOriginal); }
    // A copy would restore the factory a second time, while the registered lambda would still
    // point at the first object.
    TProvedorFixo(const TProvedorFixo&) = delete;
    TProvedorFixo& operator=(const TProvedorFixo&) = delete;
    // "estab: pCompetenciaIni a pCompetenciaFim, pDetalhar" of each run.
    std::vector<std::string> Execucoes;
    // When set, a run is still recorded in Execucoes before it throws, so a test can count the
    // attempts.
    bool Falhar = false;

private:
    class TModulo : public TnDMPowerParam {
    public:
        TModulo(rtl::TComponent* o, TProvedorFixo& p) : TnDMPowerParam(o), FP(p) {}
        std::string ClassName() const override { return kClasse; }
        void Executar() override {
            auto v = [this](const char* n) { return Params()->Param(n)->GetValue(); };
            FP.Execucoes.push_back(v("pCodigoEstab") + ": " + v("pCompetenciaIni") + " a " + v("pCompetenciaFim") +
                                   ", " + v("pDetalhar"));
            if (FP.Falhar) throw rtl::Exception("O provedor falhou.");
            // Executar runs again for the next establishment, so the dataset of the run before has
            // to go before another takes the same name. On the first run there is none, and
            // deleting a null pointer does nothing.
            delete rtl::TComponent::FindComponent("cdsDados");  // the last run's
            auto* ds = new TnClientDataSet(this);
            ds->SetName("cdsDados");
            // SEQ, DESCRICAO and TIPO take field positions 0 to 2, so the month columns begin at
            // 3. The offset used below for labels and visibility depends on this.
            ds->FieldDefs().Add("SEQ", TFieldType::ftString, 10);
            ds->FieldDefs().Add("DESCRICAO", TFieldType::ftString, 100);
            ds->FieldDefs().Add("TIPO", TFieldType::ftInteger);
            for (const TColuna& c : FP.FColunas) ds->FieldDefs().Add(c.Nome, TFieldType::ftFloat);
            ds->CreateDataSet();
            for (std::size_t i = 0; i < FP.FColunas.size(); ++i) {
                ds->Fields(static_cast<int>(i) + 3)->SetDisplayLabel(FP.FColunas[i].Rotulo);
                ds->Fields(static_cast<int>(i) + 3)->SetVisible(FP.FColunas[i].Visivel);
            }
            // The line number counts the title too. With the title first, the next line has n = 2,
            // and its third month column (i = 2) holds 2 * 100 + 2 + 1 = 203.
            int n = 0;
            for (const TLinhaFixa& l : FP.FLinhas) {
                rtl::TVariantArray valores{l.Seq, l.Descricao, l.Tipo};
                ++n;
                for (std::size_t i = 0; i < FP.FColunas.size(); ++i)
                    valores.push_back(l.Seq.IsNull() ? rtl::Variant() : rtl::Variant(n * 100.0 + i + 1));
                ds->AppendRecord(valores);
            }
        }

    private:
        TProvedorFixo& FP;
    };
    std::vector<TColuna> FColunas;
    std::vector<TLinhaFixa> FLinhas;
    Nutilform::TFabrica FOriginal;
};

// TIPO does not follow the level here: the first-level line is plain and the second-level one
// bold, so a report that took bold from the indent would fail. The leading zero in "01" must also
// survive into the printed text.
const std::vector<TProvedorFixo::TLinhaFixa> kLinhasFixas = {
    {rtl::Variant(), "DÉBITOS", 1}, {rtl::Variant("01"), "Serviços", 0}, {rtl::Variant("01.1"), "Obras", 1}};

// Thirteen columns exceed the months of a year, so the report has to follow the columns it is
// given. At four to a band they need four bands, the last with one month.
TEST_F(IssqnStatement, ThirteenMonthColumnsMakeFourHeadingBandsAndFourBandsALine) {
    std::vector<TProvedorFixo::TColuna> meses;
    // The field name carries the year, which makes it a month column, and the label is something
    // else entirely. What prints must therefore come from the label.
    for (int i = 1; i <= 13; ++i) meses.push_back({"M" + std::to_string(i) + "_2025", "C" + std::to_string(i)});
    TProvedorFixo p(meses, kLinhasFixas);
    auto r = Rodar("01/01/2025", "31/12/2025", {{"pDetalhar", "1"}}, "1;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The provider gets the company's assessed months, whatever the range.
    EXPECT_EQ(p.Execucoes, (std::vector<std::string>{"1: 01/01/2025 a 28/05/2025, 1", "3: 01/01/2025 a 28/05/2025, 1"}));
    const std::vector<std::string> cabecalho = {"Discriminação|C1|C2|C3|C4", "|C5|C6|C7|C8", "|C9|C10|C11|C12",
                                                "|C13|||"};
    const auto colunas = r.Textos(8, kColunas);
    ASSERT_EQ(colunas.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(colunas.begin(), colunas.begin() + 4), cabecalho);
    EXPECT_EQ(std::vector<std::string>(colunas.begin() + 4, colunas.end()), cabecalho);
    const auto linhas = r.Textos(9, kLinha);
    // For each of two establishments, one band for the title and four for each of the two valued
    // lines: 18 in all.
    ASSERT_EQ(linhas.size(), 2u * (1 + 4 + 4));
    EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + 9),
              (std::vector<std::string>{"DÉBITOS||||", "01.Serviços|201,00|202,00|203,00|204,00",
                                        "|205,00|206,00|207,00|208,00", "|209,00|210,00|211,00|212,00", "|213,00|||",
                                        "     01.1.Obras|301,00|302,00|303,00|304,00", "|305,00|306,00|307,00|308,00",
                                        "|309,00|310,00|311,00|312,00", "|313,00|||"}));
    // The period is worded from the labels of the first and last month columns, not from the dates
    // asked.
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de C1 a C13");
}

// A column counts as a month only if its name holds the year and it is visible. With none left,
// the report still prints its lines once, on the bands of the single sheet, whichever way
// pImpFichaIndiv is set.
TEST_F(IssqnStatement, MonthColumnsWithoutTheYearOrHiddenLeaveTheLinesWithoutValues) {
    for (const bool escondidas : {false, true}) {
        SCOPED_TRACE(escondidas);
        // Each variant breaks one condition alone: "Jan2025" has the year but is hidden, while
        // "Jan" and "Fev" are visible but have no year.
        TProvedorFixo p(escondidas ? std::vector<TProvedorFixo::TColuna>{{"Jan2025", "01/2025", false}}
                                   : std::vector<TProvedorFixo::TColuna>{{"Jan", "01/2025"}, {"Fev", "02/2025"}},
                        kLinhasFixas);
        for (const char* ficha : {"0", "1"}) {
            auto r = Rodar("01/02/2025", "30/04/2025", {{"pImpFichaIndiv", ficha}}, "1;3");
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            // One sheet for each establishment: page header, an empty month heading, band 12 and
            // three lines. The same sequence is expected for both values of ficha.
            EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 10, 12, 11, 11, 11, 1, 10, 12, 11, 11, 11}));
            EXPECT_EQ(r.Textos(10, {"etiC1Mes"}), (std::vector<std::string>{"", ""}));
            const auto linhas = r.Textos(11, {"R11", "R21"});
            EXPECT_EQ(std::vector<std::string>(linhas.begin(), linhas.begin() + 3),
                      (std::vector<std::string>{"DÉBITOS|", "01.Serviços|", "     01.1.Obras|"}));
            EXPECT_EQ(nrwteste::NegritoCadaVez(r, "     01.1.Obras"), (std::vector<bool>{true, true}));
            EXPECT_EQ(nrwteste::NegritoCadaVez(r, "01.Serviços"), (std::vector<bool>{false, false}));
            // Without month columns there are no labels to take, so the text falls back on the
            // months of the dates asked.
            EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de 02/2025 a 04/2025");
        }
    }
}

// An exception from the provider reaches the caller with its own message, and the handler on the
// report is still removed.
TEST_F(IssqnStatement, AProviderFailureEndsTheRunAndCleansUp) {
    TProvedorFixo p({{"Jan2025", "01/2025"}}, kLinhasFixas);
    p.Falhar = true;
    auto r = Rodar("01/01/2025", "31/05/2025", {}, "1;3");
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "O provedor falhou.");
    // Two establishments were asked for, so a count of one shows that the run stopped at the first
    // failure and did not try establishment 3.
    EXPECT_EQ(p.Execucoes.size(), 1u);
    EXPECT_FALSE(r.Rep().AfterSection);
}

}  // namespace
