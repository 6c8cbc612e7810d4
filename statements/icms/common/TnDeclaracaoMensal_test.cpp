// The month-by-month statements alike: the months four to a line or a sheet
// a month, for any range within a year; the three messages; an
// establishment without lines; a table without month columns; the column
// captions under every page header.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "DateUtils.h"
#include "Nutilform.h"
#include "TnDMPowerParam.h"

using nrwteste::BandasImpressas;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

// One line of the statement in one month, as an INSERT into the provider's
// result table: seq 0 is a heading.
using TLinha = std::function<std::string(int estab, int mes, int ordem, int seq, const std::string& texto, double valor)>;

// The quotes are part of the result, ready to be joined into SQL: Mes(2) gives '2025-02-01'. The
// year is fixed, so the tests' ranges must stay in 2025 to find rows.
std::string Mes(int mes) { return "'2025-" + std::string(mes < 10 ? "0" : "") + std::to_string(mes) + "-01'"; }

// The class name goes into CLASSE, which tells apart the rows of providers sharing this table. SEQ
// receives ordem, while seq becomes the operation code: 1 gives 101, and a heading gives 0 with a
// NULL value. The lambda captures classe by copy because it outlives the call.
TLinha Assessment(const std::string& classe) {
    return [classe](int estab, int mes, int ordem, int seq, const std::string& texto, double valor) {
        return "INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
               "DESCRICAO, VALOR) VALUES ('" + classe + "', 1, " + std::to_string(estab) + ", " + Mes(mes) + ", " +
               std::to_string(ordem) + ", " + std::to_string(seq ? 100 + seq : 0) + ", '" + texto + "', " +
               (seq ? std::to_string(valor) : "NULL") + ");";
    };
}

// Here ordem goes into CLASSIF and the line number into SEQ as text. Unlike Assessment, a heading
// gets a numeric value too.
std::string SimplesRS(int estab, int mes, int ordem, int seq, const std::string& texto, double valor) {
    return "INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, CODIGO, DESCRICAO, "
           "SEQ, ANOREFERENCIA, VALOR) VALUES (1, " + std::to_string(estab) + ", " + Mes(mes) + ", " +
           std::to_string(ordem) + ", " + std::to_string(1400 + ordem) + ", '" + texto + "', '" +
           (seq ? std::to_string(seq) : std::string()) + "', 2025, " + std::to_string(valor) + ");";
}

// Provedor is the name under which the provider's class is registered, so tests can replace its
// factory.
struct TCasoMensal {
    const char* Plugin;
    const char* Provedor;
    const char* UF;  // of the establishments
    TLinha Linha;
};

// GoogleTest finds this by argument lookup and shows the plugin name for a failing case instead of
// the struct's raw bytes.
void PrintTo(const TCasoMensal& c, std::ostream* os) { *os << c.Plugin; }

const TCasoMensal kCasos[] = {
    {"frIcmsStatementOtherStates", "TnFisDPGerarICMSOutrosEstados", "SC", Assessment("TnFisDPGerarICMSOutrosEstados")},
    {"frIcmsStatementPR", "TnFisDPGerarICMSPR", "PR", Assessment("TnFisDPGerarICMSPR")},
    {"frIcmsStatementByMonth", "TnFisDPGerarICMSMT", "MT", Assessment("TnFisDPGerarICMSMT")},
    {"frIcmsStatementRSSimplified", "TnFisDPGerarICMSRSSimples", "RS", SimplesRS},
};

// A provider that hands a table whose columns name no year.
class TProvedorSemAno : public TnDMPowerParam {
public:
    using TnDMPowerParam::TnDMPowerParam;
    // One provider object serves several establishments, so this can run again on the same object:
    // the datasets are looked up by name and made only when absent, and the provider owns them.
    void Executar() override {
        auto* ds = dynamic_cast<TnClientDataSet*>(rtl::TComponent::FindComponent("cdsDados"));
        if (!ds) {
            ds = new TnClientDataSet(this);
            ds->SetName("cdsDados");
        }
        // The null Seq makes the first row a heading. The second is a numbered line.
        ds->Carregar({{"Seq", TFieldType::ftString, 10}, {"Descricao", TFieldType::ftString, 60}, {"Valor", TFieldType::ftFloat}},
                     {{rtl::Variant(), "TÍTULO", 0.0}, {"1", "Linha", 5.0}});
        // Neither this caption nor the column names hold a year, so PrimeiraColunaMes leaves
        // FIndexInicial at 0.
        ds->Fields(2)->SetDisplayLabel("Total");
        for (const char* t : {"cdsICMS", "cdsFator"})
            if (!rtl::TComponent::FindComponent(t)) {
                auto* v = new TnClientDataSet(this);
                v->SetName(t);
                v->Carregar({{"X", TFieldType::ftInteger}}, {});
            }
    }
};

class DeclaracaoMensal : public ::testing::TestWithParam<TCasoMensal> {
protected:
    // GoogleTest builds a new fixture for each test and parameter, so a test starts with its own
    // host.
    THostTeste host{GetParam().Plugin};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // The state may be there already, and the NOT EXISTS condition then keeps the insert from
        // adding it twice.
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) SELECT :u, :u WHERE NOT EXISTS "
              "(SELECT 1 FROM ESTADO WHERE SIGLAESTADO = :u)",
              {GetParam().UF});
        for (int e = 1; e <= 3; ++e) b.Estab(1, e, "Filial " + std::to_string(e), GetParam().UF);
    }
    // Two headings and two lines a month, from February to June; the line's
    // values tell its month.
    void Linhas(int estab, int n = 1) {
        std::string script;
        for (int mes = 2; mes <= 6; ++mes) {
            int ordem = 0, seq = 0;
            script += GetParam().Linha(estab, mes, ++ordem, 0, "DÉBITOS", 0);
            for (int i = 0; i < n; ++i) script += GetParam().Linha(estab, mes, ++ordem, ++seq, "Saídas", 10 * mes);
            script += GetParam().Linha(estab, mes, ++ordem, 0, "CRÉDITOS", 0);
            script += GetParam().Linha(estab, mes, ++ordem, ++seq, "Entradas", mes);
        }
        host.Banco().Sql(script);
    }
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& estab = "1",
                     nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pCompetInicial", ini}, {"pCompetFinal", fim}}, extra), "1", estab);
    }
    // Reads the period from the first band 1. The "?" equals no expected period, so a run without
    // that band fails the comparison.
    static std::string Periodo(const TResultado& r) {
        for (const auto* b : r.Bandas())
            if (b->banda == 1) return b->Var("pPeriodo");
        return "?";
    }
};

// The order matters: the expected strings give the band number, then the variables the band shows
// in this order, parted by bars.
const std::vector<std::string> kVars = {"CTexto", "CValor1", "CValor2", "CValor3", "CValor4",
                                        "RTexto", "RValor1", "RValor2", "RValor3", "RValor4"};

TEST_P(DeclaracaoMensal, MonthsRunFourToALineForAnyRangeWithinTheYear) {
    Linhas(1);
    struct {
        const char *ini, *fim, *periodo;
        std::vector<std::string> bandas;
    } casos[] = {
        // Five months from February: a second line with the fifth alone.
        {"01/02/2025", "30/06/2025", "02/2025 a 06/2025",
         {"9:Discriminação|02/2025|03/2025|04/2025|05/2025", "9:|06/2025|||", "13", "12:DÉBITOS",
          "10:1.Saídas|20,00|30,00|40,00|50,00", "10:|60,00|||", "12:", "12:CRÉDITOS", "10:2.Entradas|2,00|3,00|4,00|5,00",
          "10:|6,00|||"}},
        // One month alone, whatever days name it.
        {"01/03/2025", "31/03/2025", "03/2025",
         {"9:Discriminação|03/2025|||", "13", "12:DÉBITOS", "10:1.Saídas|30,00|||", "12:", "12:CRÉDITOS",
          "10:2.Entradas|3,00|||"}},
        {"15/03/2025", "01/03/2025", "03/2025", {}},
        // Four months: one line each.
        {"01/03/2025", "30/06/2025", "03/2025 a 06/2025",
         {"9:Discriminação|03/2025|04/2025|05/2025|06/2025", "13", "12:DÉBITOS", "10:1.Saídas|30,00|40,00|50,00|60,00",
          "12:", "12:CRÉDITOS", "10:2.Entradas|3,00|4,00|5,00|6,00"}},
    };
    // February to June needs a second line for June, whose text is left blank, while March to June
    // fills exactly one.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " a " + c.fim);
        auto r = Rodar(c.ini, c.fim);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Periodo(r), c.periodo);
        // An empty list means that the case checks the period and page count alone, as for the
        // range whose days run backwards within March.
        if (!c.bandas.empty()) {
            EXPECT_EQ(BandasImpressas(r, kVars), c.bandas);
        }
        EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
    }
}

TEST_P(DeclaracaoMensal, ASheetAMonthEachOnItsPageWithItsCaption) {
    Linhas(1);
    auto r = Rodar("01/02/2025", "30/04/2025", "1", {{"pFichaIndividual", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> esperado;
    for (int mes = 2; mes <= 4; ++mes) {
        // February is the first sheet, so month 2 is expected on page 1 and month 4 on page 3.
        const std::string p = std::to_string(mes - 1) + "/", m = "0" + std::to_string(mes);
        esperado.insert(esperado.end(), {p + "9:Discriminação|" + m + "/2025", p + "13", p + "12:DÉBITOS",
                                         p + "11:1.Saídas|" + std::to_string(10 * mes) + ",00", p + "12:", p + "12:CRÉDITOS",
                                         p + "11:2.Entradas|" + std::to_string(mes) + ",00"});
    }
    // The caption is read from CValor4 and the amount from RValor1, the variables a sheet uses.
    // The last argument puts the page number before each band.
    EXPECT_EQ(BandasImpressas(r, {"CTexto", "CValor4", "RTexto", "RValor1"}, true), esperado);
    EXPECT_EQ(r.Rep().PaginasImpressas(), 3);  // no page after the last month
}

TEST_P(DeclaracaoMensal, TheThreeMessagesEndTheRunBeforeAnythingIsMade) {
    Linhas(1);
    struct {
        const char *ini, *fim, *mensagem;
    } casos[] = {
        {"", "31/03/2025", "Competência não informada!"},
        {"01/03/2025", "março", "Competência não informada!"},
        {"01/05/2025", "30/04/2025", "Competência final menor que inicial!"},
        {"01/12/2024", "31/01/2025", "A Competência inicial e final devem estar no mesmo Ano!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Made anew for each case, so its count covers one run. Zero providers created shows that
        // the checks in LerOpcoes come before the provider is made.
        TTrocaProvedor troca(GetParam().Provedor);
        auto r = Rodar(c.ini, c.fim);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.mensagem);
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_EQ(troca.Criados, 0);
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

// Each establishment with lines starts a page; one without lines prints
// nothing and lets the next run on; progress after each.
TEST_P(DeclaracaoMensal, AnEstablishmentWithoutLinesPrintsNothingAndEndsNoPage) {
    Linhas(1);
    Linhas(3);
    // Establishment 2 has no rows. In "1;2;3" it lies between two that print, which must take
    // pages 1 and 2. In "2;1" it comes first, and establishment 1 must still start on page 1.
    for (const char* estab : {"1;2;3", "2;1"}) {
        SCOPED_TRACE(estab);
        TTrocaProvedor troca(GetParam().Provedor);
        auto r = Rodar("01/02/2025", "31/03/2025", estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<int> paginas;
        for (const auto* b : r.Bandas())
            if (b->banda == 1) paginas.push_back(b->pagina);
        EXPECT_EQ(paginas, estab[0] == '1' ? (std::vector<int>{1, 2}) : (std::vector<int>{1}));
        // Progress counts the establishments visited, the empty one included, unlike the page list
        // above.
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), estab[0] == '1' ? 3u : 2u);
        EXPECT_EQ(troca.Criados, 1);
    }
}

TEST_P(DeclaracaoMensal, ATableWithoutMonthColumnsPrintsItsLinesAsText) {
    Linhas(1);
    // The registered factory outlives the test, so it is kept here and put back at the end. The
    // checks in between are EXPECT, since a failing ASSERT would return before the restoration and
    // leave the replacement to later tests.
    const Nutilform::TFabrica original = Nutilform::FabricaRegistrada(GetParam().Provedor);
    Nutilform::RegistrarClasse(GetParam().Provedor, [](rtl::TComponent* o) { return new TProvedorSemAno(o); });
    for (const char* ficha : {"0", "1"}) {
        SCOPED_TRACE(std::string("pFichaIndividual ") + ficha);
        auto r = Rodar("01/02/2025", "31/03/2025", "1", {{"pFichaIndividual", ficha}});
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        // Both options give the same bands, as a sheet a month needs month columns. The line goes
        // out in band 12 by its text alone, without the 5.0 of its row.
        EXPECT_EQ(BandasImpressas(r, kVars),
                  (std::vector<std::string>{"9:Discriminação||||", "13", "12:TÍTULO", "12:1.Linha"}));
    }
    Nutilform::RegistrarClasse(GetParam().Provedor, original);
}

// A table longer than a page: the captions stand under each page header,
// and a heading at the foot of a page has no blank line before it.
TEST_P(DeclaracaoMensal, EveryPageOpensWithTheColumnCaptions) {
    // The lines the first page holds, then tables that end it around the
    // heading.
    Linhas(1, 100);
    // February to May is four months, so a numbered line takes one band 10 and counting those
    // bands counts lines. The count is measured rather than fixed because it depends on the page's
    // layout.
    int cabem = 0;
    {
        auto r = Rodar("01/02/2025", "31/05/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        for (const auto* b : r.Bandas()) cabem += b->pagina == 1 && b->banda == 10;
    }
    bool tituloAbriuPagina = false;
    // From three lines short of a full page up to a full one, the CRÉDITOS heading moves across
    // the foot of the page. With n equal to cabem, the first page has no room left for it.
    for (int n = cabem - 3; n <= cabem; ++n) {
        SCOPED_TRACE(n);
        // The parameter decides which of the two tables holds the rows, so both are emptied before
        // the next size is inserted.
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMS; DELETE FROM DP_FISDPGERARICMSRSSIMPLES");
        Linhas(1, n);
        auto r = Rodar("01/02/2025", "31/05/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        for (int pagina = 1; pagina <= r.Rep().PaginasImpressas(); ++pagina) {
            std::vector<std::string> inicio;
            // The slash is part of the prefix, so page 1 does not also match "10/". The prefix is
            // then cut off, leaving the first three bands of the page as plain text.
            for (const auto& b : BandasImpressas(r, {"RTexto"}, true))
                if (b.rfind(std::to_string(pagina) + "/", 0) == 0 && inicio.size() < 3) inicio.push_back(b.substr(b.find('/') + 1));
            // This one must stop the test, because the checks below index the first three entries.
            ASSERT_GE(inicio.size(), 3u);
            EXPECT_EQ(inicio[0], "9") << "página " << pagina;
            EXPECT_EQ(inicio[1], "13") << "página " << pagina;
            EXPECT_NE(inicio[2], "12:") << "página " << pagina;
            tituloAbriuPagina = tituloAbriuPagina || (pagina > 1 && inicio[2] == "12:CRÉDITOS");
        }
    }
    // Proves that some size did push the heading to the top of a page. Without it the loop could
    // pass without meeting that case.
    EXPECT_TRUE(tituloAbriuPagina);
}

// A month assessed in ten days gives the provider's table hidden columns
// after the months: the statement prints as it did, four to a line or a
// sheet a month.
TEST_P(DeclaracaoMensal, AssessedSubPeriodsAddNoMonth) {
    Linhas(1);
    // The lambda returns a value, so it has to use EXPECT: ASSERT expands to a plain return, which
    // would not compile here.
    const auto rodar = [&](const char* ficha) {
        auto r = Rodar("01/02/2025", "31/03/2025", "1", {{"pFichaIndividual", ficha}});
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return std::make_pair(BandasImpressas(r, kVars, true), r.Rep().PaginasImpressas());
    };
    // Both layouts are taken before the sub-periods exist, as the reference for the runs after the
    // insert.
    const auto colunas = rodar("0"), fichas = rodar("1");
    // March is split into three assessed periods, and the second gets a value of 7 for operation
    // 101, the code Assessment gives the Saídas line.
    host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                     "VALUES (1, 1, 1, '2025-03-01', '2025-03-10'), (1, 1, 1, '2025-03-11', '2025-03-20'), "
                     "(1, 1, 1, '2025-03-21', '2025-03-31');"
                     "INSERT INTO DP_FISDPGERARICMS_PERIODO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, "
                     "CODIGOOPERACAO, VALOR) VALUES ('" + std::string(GetParam().Provedor) +
                     "', 1, 1, '2025-03-11', 101, 7)");
    EXPECT_EQ(rodar("0"), colunas);
    EXPECT_EQ(rodar("1"), fichas);
    // Two months must make two sheets. The equality above would also hold if both runs had the
    // same wrong count.
    EXPECT_EQ(fichas.second, 2);
}

// The plugin name becomes the test's suffix. GoogleTest wants such names unique and made of
// letters, digits or underscores, which a new entry in kCasos has to respect.
INSTANTIATE_TEST_SUITE_P(Declaracoes, DeclaracaoMensal, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.Plugin); });

}  // namespace
