// The advance ICMS summary on a small company: establishment 1 under the RS
// option, 2 and 3 under the other states' option, February 2025 assessed;
// the provider runs each range asks for (the balance of a partial first
// month, then the range), the blocks and their titles, the run ended by an
// option or a month before the range, and the demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "testing/CaminhoTemporario.h"
#include "DeclaracaoTeste.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnProvedorTabelas.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kRS = "TnFisDPApurarICMSRS2006";
const char* const kOutros = "TnFisDPApurarICMSOutrosEstados2006";

// A run of a provider, as the report set it.
struct TExecucao {
    std::string Classe, Inicio, Fim, Valor, Salvar, Apu;
    bool Filtrado = false;  // cdsTotal filtered as the run began
    bool operator==(const TExecucao&) const = default;
};

void PrintTo(const TExecucao& e, std::ostream* os) {
    *os << e.Classe << " " << e.Inicio << "-" << e.Fim << " valor=" << e.Valor << " salvar=" << e.Salvar
        << " apu=" << e.Apu << (e.Filtrado ? " filtrado" : "");
}

// The stand-ins of both providers, writing down each run before it reads
// its totals; a filter the report left on cdsTotal is seen here, before the
// stand-in's own run would clear it.
class TGravaProvedores {
public:
    TGravaProvedores() {
        for (const char* c : {kRS, kOutros}) {
            Nutilform::TFabrica original = Nutilform::FabricaRegistrada(c);
            FOriginais.emplace_back(c, original);
            Nutilform::RegistrarClasse(c, [this, original](rtl::TComponent* o) -> rtl::TComponent* {
                std::unique_ptr<rtl::TComponent> real(original(nullptr));
                return new TGravador(dynamic_cast<TnProvedorTabelas&>(*real).Declaracao(), o, Execucoes);
            });
        }
    }
    ~TGravaProvedores() {
        for (const auto& [c, f] : FOriginais) Nutilform::RegistrarClasse(c, f);
    }
    TGravaProvedores(const TGravaProvedores&) = delete;
    TGravaProvedores& operator=(const TGravaProvedores&) = delete;
    std::vector<TExecucao> Execucoes;

private:
    class TGravador : public TnProvedorTabelas {
    public:
        TGravador(const TnDeclaracaoProvedor& d, rtl::TComponent* o, std::vector<TExecucao>& e)
            : TnProvedorTabelas(d, o), FExecucoes(e) {}
        void Executar() override {
            auto v = [this](const char* p) { return Params()->GetValues(p); };
            FExecucoes.push_back({Declaracao().Classe, v("pDataInicial"), v("pDataFinal"), v("pValor"), v("pSalvar"),
                                  v("pApu"), Tabela("cdsTotal")->Filtered()});
            TnProvedorTabelas::Executar();
        }

    private:
        std::vector<TExecucao>& FExecucoes;
    };
    std::vector<std::pair<std::string, Nutilform::TFabrica>> FOriginais;
};

class ResumoAntecipado : public ::testing::Test {
protected:
    THostTeste host{"frAdvanceIcmsSummary"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RS', 'Rio Grande do Sul', '1'), "
              "('AL', 'Alagoas', '1'), ('SC', 'Santa Catarina', '1')");
        b.Estab(1, 1, "Filial RS", "RS");
        b.Estab(1, 2, "Filial Outros", "AL");
        b.Estab(1, 3, "Filial Outros II", "AL");
        b.Sql("INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS) VALUES (1, 1, '2020-01-01', '1');"
              "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) VALUES "
              "(1, 2, '2020-01-01', '1'), (1, 3, '2020-01-01', '1');"
              "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (1501, 'Entradas'), "
              "(1507, 'Total dos créditos'), (1508, 'Saídas'), (1515, 'Débitos do período'), (1520, 'Saldo anterior'), "
              "(1531, 'A transportar'), (1598, 'Saídas'), (1599, 'Outros débitos'), (1603, 'Total dos débitos'), "
              "(1604, 'Entradas'), (1605, 'Outros créditos'), (1608, 'Saldo devedor'), (1609, 'Saldo credor'), "
              "(1610, 'Saldo anterior'), (1613, 'A transportar'), (1700, 'Fora do intervalo');");
        for (int e : {1, 2, 3}) Apurado(e, "2025-02-01", "2025-02-28");
    }
    void Apurado(int estab, const char* de, const char* ate, const char* atualizado = "1") {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                         "ATUALIZADO) VALUES (1, :e, 1, :i, :f, " + std::string(atualizado) + ")",
                         {estab, de, ate});
    }
    // The totals the provider computed for the days.
    void Totais(int estab, const char* de, const char* ate, std::vector<std::pair<int, double>> linhas) {
        const std::string tabela = estab == 1 ? "DP_FISDPAPURARICMSRS2006" : "DP_FISDPAPURARICMSOUTROS2006";
        for (const auto& [codigo, valor] : linhas)
            host.Banco().Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, "
                             "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :e, :i, :f, :c, :v)",
                             {estab, de, ate, codigo, valor});
    }
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& estab = "1") {
        return host.Executar({{"pCompetInicial", ini}, {"pCompetFinal", fim}}, "1", estab);
    }
    static std::vector<std::string> Linhas(const TResultado& r) {
        return BandasImpressas(r, {"pTipoResumo", "pTexto", "pValor"});
    }
    static long Contar(const TResultado& r, int banda) {
        const auto b = r.Bandas();
        return std::count_if(b.begin(), b.end(), [banda](const auto* i) { return i->banda == banda; });
    }
};

const char* const kQuadroA = "10:Q U A D R O  A";
const char* const kQuadroB = "10:Q U A D R O  B";
const char* const kDebito = "10:D É B I T O   D O   I M P O S T O";
const char* const kCredito = "10:C R É D I T O   D O  I M P O S T O";
const char* const kSaldos = "10:A P U R A Ç Ã O   D O S   S A L D O S";

// Whole months: one run of the range, nothing carried, nothing saved; every
// code of the option in order, those without a total at zero, the titles
// where their codes stand.
TEST_F(ResumoAntecipado, WholeMonthsListEveryCodeOfTheOption) {
    Totais(1, "2025-03-01", "2025-05-31", {{1501, 100}, {1507, 100}, {1508, 250.5}, {1515, 250.5}, {1700, 9}});
    Totais(2, "2025-03-01", "2025-05-31", {{1599, 40}, {1603, 40}, {1605, 10}, {1608, 30}});
    const TGravaProvedores gravados;
    struct Caso {
        const char* estab;
        TExecucao execucao;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"1",
         {kRS, "01/03/2025", "31/05/2025", "0", "0", "0"},
         {"11", "11", kQuadroA, "11", "11", kCredito, "9:- Entradas|100,00", "9:- Total dos créditos|100,00", "11", "11",
          kDebito, "9:- Saídas|250,50", "11", "11", kQuadroB, "9:- Débitos do período|250,50",
          "9:- Saldo anterior|0,00", "9:- A transportar|0,00", "11"}},
        // Codes the totals lack still open the debit, credit and balance
        // blocks, each once.
        {"2",
         {kOutros, "01/03/2025", "31/05/2025", "0", "0", "0"},
         {"11", kDebito, "9:- Saídas|0,00", "9:- Outros débitos|40,00", "9:- Total dos débitos|40,00", "11", "11",
          kCredito, "9:- Entradas|0,00", "9:- Outros créditos|10,00", "11", "11", kSaldos, "9:- Saldo devedor|30,00",
          "9:- Saldo credor|0,00", "9:- Saldo anterior|0,00", "9:- A transportar|0,00", "11"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        const auto antes = gravados.Execucoes.size();
        const TResultado r = Rodar("01/03/2025", "31/05/2025", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(std::vector<TExecucao>(gravados.Execucoes.begin() + antes, gravados.Execucoes.end()),
                  std::vector<TExecucao>{c.execucao});
        EXPECT_EQ(Linhas(r), c.linhas);
    }
}

// A range that is not whole months: the provider first runs the days of
// the first month before it (the 1st alone when the range starts on the
// 1st) and the balance of the option's code goes into the range's run,
// written as the run-time writes numbers; the filter that found it is off
// again, and the range's lines all print.
TEST_F(ResumoAntecipado, PartialRangeCarriesTheBalanceOfTheDaysBefore) {
    for (int e : {1, 2}) {
        Totais(e, "2025-03-01", "2025-03-09", {{1501, 1}, {1520, 11.11}, {1531, 1234.5}, {1610, 22.22}, {1613, 4321.5}});
        Totais(e, "2025-03-01", "2025-03-01", {{1501, 1}, {1520, 77.7}, {1531, 999}, {1610, -0.25}, {1613, 888}});
    }
    Totais(1, "2025-03-10", "2025-05-31", {{1501, 5}, {1508, 6}});
    Totais(2, "2025-03-10", "2025-05-31", {{1598, 7}, {1604, 8}});
    TGravaProvedores gravados;
    struct Caso {
        const char* estab;
        const char* ini;
        const char* fim;
        std::vector<TExecucao> execucoes;
    };
    const Caso casos[] = {
        {"1", "10/03/2025", "31/05/2025",
         {{kRS, "01/03/2025", "09/03/2025", "", "0", "0"}, {kRS, "10/03/2025", "31/05/2025", "1234,5", "0", "1"}}},
        {"2", "10/03/2025", "31/05/2025",
         {{kOutros, "01/03/2025", "09/03/2025", "", "0", "0"},
          {kOutros, "10/03/2025", "31/05/2025", "4321,5", "0", "1"}}},
        // From the 1st to inside a month: the 1st alone, and the balance the
        // month opens with.
        {"1", "01/03/2025", "15/03/2025",
         {{kRS, "01/03/2025", "01/03/2025", "", "0", "0"}, {kRS, "01/03/2025", "15/03/2025", "77,7", "0", "1"}}},
        {"2", "01/03/2025", "15/03/2025",
         {{kOutros, "01/03/2025", "01/03/2025", "", "0", "0"},
          {kOutros, "01/03/2025", "15/03/2025", "-0,25", "0", "1"}}},
        // From the 2nd: the day before is the 1st alone, not the 1st and the 2nd.
        {"1", "02/03/2025", "31/03/2025",
         {{kRS, "01/03/2025", "01/03/2025", "", "0", "0"}, {kRS, "02/03/2025", "31/03/2025", "999", "0", "1"}}},
        // A whole first month and a last one cut short.
        {"1", "01/03/2025", "29/04/2025",
         {{kRS, "01/03/2025", "01/03/2025", "", "0", "0"}, {kRS, "01/03/2025", "29/04/2025", "77,7", "0", "1"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.estab) + " " + c.ini + " " + c.fim);
        gravados.Execucoes.clear();
        const TResultado r = Rodar(c.ini, c.fim, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(gravados.Execucoes, c.execucoes);
    }
    gravados.Execucoes.clear();
    const TResultado r = Rodar("10/03/2025", "31/05/2025", "1");
    const auto linhas = Linhas(r);
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "9:- Entradas|5,00"), linhas.end());
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "9:- Saídas|6,00"), linhas.end());
}

// Several establishments of both options: each its own provider, balance
// and page, named in its page header; a provider of one is not seen by the
// next.
TEST_F(ResumoAntecipado, EachEstablishmentItsOwnRunsAndPage) {
    Totais(1, "2025-03-01", "2025-03-09", {{1531, 10}});
    Totais(2, "2025-03-01", "2025-03-09", {{1613, 20}});
    Totais(1, "2025-03-10", "2025-03-31", {{1501, 1}});
    Totais(2, "2025-03-10", "2025-03-31", {{1598, 2}});
    Totais(3, "2025-03-10", "2025-03-31", {{1598, 3}});
    const TGravaProvedores gravados;
    const TResultado r = Rodar("10/03/2025", "31/03/2025", "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(gravados.Execucoes, (std::vector<TExecucao>{
                                      {kRS, "01/03/2025", "09/03/2025", "", "0", "0"},
                                      {kRS, "10/03/2025", "31/03/2025", "10", "0", "1"},
                                      {kOutros, "01/03/2025", "09/03/2025", "", "0", "0"},
                                      {kOutros, "10/03/2025", "31/03/2025", "20", "0", "1"},
                                      // Nothing carried from the one before.
                                      {kOutros, "01/03/2025", "09/03/2025", "", "0", "0"},
                                      {kOutros, "10/03/2025", "31/03/2025", "0", "0", "1"},
                                  }));
    std::vector<std::string> cabecalhos, valores;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) cabecalhos.push_back(std::to_string(b->pagina) + ":" + b->Var("pNomeEstab") + "|" +
                                                b->Var("pPeriodo") + "|" + b->Var("pDataPeriodoIni") + "|" +
                                                b->Var("pDataPeriodoFim"));
        if (b->banda == 9 && b->Var("pValor") != "0,00")
            valores.push_back(std::to_string(b->pagina) + ":" + b->Var("pTexto") + "|" + b->Var("pValor"));
    }
    EXPECT_EQ(cabecalhos, (std::vector<std::string>{"1:Filial RS|03/2025 a 03/2025|10/03/2025|31/03/2025",
                                                    "2:Filial Outros|03/2025 a 03/2025|10/03/2025|31/03/2025",
                                                    "3:Filial Outros II|03/2025 a 03/2025|10/03/2025|31/03/2025"}));
    EXPECT_EQ(valores, (std::vector<std::string>{"1:- Entradas|1,00", "2:- Saídas|2,00", "3:- Saídas|3,00"}));
    EXPECT_EQ(r.Rep().PaginasImpressas(), 3);
}

TEST_F(ResumoAntecipado, PeriodTextFromTheParameters) {
    for (const char* fim : {"2025-03-01", "2025-03-31", "2025-05-31"}) Totais(1, "2025-03-01", fim, {{1501, 1}});
    struct {
        const char *ini, *fim, *periodo;
    } casos[] = {{"01/03/2025", "01/03/2025", "03/2025"},
                 {"01/03/2025", "31/03/2025", "03/2025 a 03/2025"},
                 {"01/03/2025", "31/05/2025", "03/2025 a 05/2025"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        const TResultado r = Rodar(c.ini, c.fim);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_FALSE(r.Bandas().empty());
        EXPECT_EQ(r.Bandas().front()->Var("pPeriodo"), c.periodo);
    }
}

// Totals without any row print nothing of the establishment.
TEST_F(ResumoAntecipado, NoTotalsPrintNothing) {
    const TResultado r = Rodar("01/03/2025", "31/03/2025", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

// The run's ends: the competences refused before anything prints; an
// option of neither form, or a month before the range not assessed, end the
// run as a failure after the pages of the establishments before, with every
// handler taken off.
TEST_F(ResumoAntecipado, RunsEndedWithTheirMessages) {
    Totais(1, "2025-03-01", "2025-03-31", {{1501, 1}});
    host.Banco().Estab(1, 4, "Filial SC", "SC");
    host.Banco().Estab(1, 5, "Filial sem apuração", "AL");
    host.Banco().Estab(1, 6, "Filial desatualizada", "AL");
    Apurado(4, "2025-02-01", "2025-02-28");
    Apurado(6, "2025-02-01", "2025-02-28", "NULL");
    host.Banco().Sql("INSERT INTO OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC) VALUES (1, 4, '2020-01-01', '1');"
                     "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) VALUES "
                     "(1, 5, '2020-01-01', '1'), (1, 6, '2020-01-01', '1');");
    const char* const opcao = "Relatório válido somente para optantes do ICMS Rio Grande do Sul e Demais Estados";
    const char* const anterior = "Mês anterior não apurado";
    struct {
        const char *ini, *fim, *estab, *erro;
        bool paginaAntes;
    } casos[] = {
        {"", "31/03/2025", "1", "Competência não informada!", false},
        {"01/03/2025", "31/13/2025", "1", "Competência não informada!", false},
        {"01/04/2025", "31/03/2025", "1", "Competência final menor que inicial!", false},
        {"01/03/2025", "31/03/2025", "1;4", opcao, true},
        {"01/03/2025", "31/03/2025", "1;5", anterior, true},
        {"01/03/2025", "31/03/2025", "1;6", anterior, true},
        // January's month before was never assessed.
        {"01/01/2025", "31/01/2025", "1", anterior, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.estab) + " " + c.ini + "-" + c.fim);
        const TResultado r = Rodar(c.ini, c.fim, c.estab);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        // The RS establishment's six codes, when it came first.
        EXPECT_EQ(Contar(r, 9), c.paginaAntes ? 6 : 0);
        EXPECT_FALSE(r.Rep().AfterSection);
        EXPECT_FALSE(r.Rep().BeforeSection);
        EXPECT_FALSE(r.Rep().AfterPage);
    }
}

// The option in force on the range's first day: the newest row of each
// form up to that day, and only when it assesses.
TEST_F(ResumoAntecipado, TheOptionInForceOnTheFirstDay) {
    host.Banco().Estab(1, 7, "Filial que mudou", "RS");
    Apurado(7, "2025-02-01", "2025-02-28");
    host.Banco().Sql(
        "INSERT INTO OPCAOICMSSC (CODIGOEMPRESA, CODIGOESTAB, DATAICMSSC, APURAICMSSC) VALUES (1, 7, '2019-01-01', '1'), "
        "(1, 7, '2024-01-01', '0');"
        "INSERT INTO OPCAOICMSOUTROS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSOUTROS, APURAICMSOUTROS) VALUES "
        "(1, 7, '2024-01-01', '1'), (1, 7, '2025-04-01', '0');"
        "INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS) VALUES (1, 7, '2025-04-01', '1');");
    Apurado(7, "2025-03-01", "2025-03-31");
    TGravaProvedores gravados;
    struct {
        const char* ini;
        const char* classe;
    } casos[] = {{"01/03/2025", kOutros}, {"01/04/2025", kRS}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ini);
        gravados.Execucoes.clear();
        const TResultado r = Rodar(c.ini, c.ini, "7");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_FALSE(gravados.Execucoes.empty());
        EXPECT_EQ(gravados.Execucoes.back().Classe, c.classe);
    }
}

// The demo company through the host: the RS branch from 10 March with the
// balance of the days before, and the SC and AL branches in the other
// states' form.
TEST(ResumoAntecipadoDemo, PrintsBothOptions) {
    namespace fs = std::filesystem;
    const fs::path dir = nrwteste::CaminhoTemporario("resumo-antecipado-demo");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string();
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    struct {
        const char *estab, *ini, *fim;
        std::vector<const char*> textos;
    } casos[] = {
        {"2", "10/03/2025", "31/05/2025",
         {"Q U A D R O  A", "Q U A D R O  B", "Saldo credor do período anterior", "672,77", "10/03/2025"}},
        {"3;4", "01/11/2025", "31/12/2025",
         {"Filial Joinville", "Filial Maceió", "A P U R A Ç Ã O   D O S   S A L D O S", "Imposto a recolher"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        const std::string txt = (dir / "resumo.txt").string();
        const auto run = nrwteste::RodarHost(std::string("run frAdvanceIcmsSummary --db \"") + db + "\" --empresa 1 --estab \"" +
                                             c.estab + "\" -p pCompetInicial=" + c.ini + " -p pCompetFinal=" + c.fim +
                                             " -o \"" + txt + "\"");
        ASSERT_EQ(run.codigo, 0) << run.texto;
        const std::string texto = nrwteste::LerArquivo(txt);
        for (const char* t : c.textos) EXPECT_NE(texto.find(t), std::string::npos) << t;
    }
    fs::remove_all(dir);
}

}  // namespace
