// The tax-substitution statement by state: the month columns for short and
// long ranges, the lines left out, a state and an establishment a page, the
// competences refused, a table without month columns, and the demo run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "testing/CaminhoTemporario.h"
#include "DateUtils.h"
#include "DeclaracaoTeste.h"
#include "TnDMPowerParam.h"
#include "TnpqObjetos.h"

using nrwteste::BandasImpressas;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const std::vector<std::string> kVariaveis = {"C1", "C2", "C3", "C4", "C5", "R1", "R2", "R3", "R4", "R5"};

// One line of a state for a month of 2025.
void Linha(TBancoTemporario& b, int estab, int mes, const char* uf, int seq, const char* descr, double valor,
           int tipo = 0) {
    b.Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR, "
          "TIPOREGISTRO) VALUES (1, :s, :p, :u, :q, :d, :v, :t)",
          {estab, rtl::Variant::FromDate(rtl::EncodeDate(2025, mes, 1)), uf, seq, descr, valor, tipo});
}

// A layout variable of the page headers, page by page.
std::vector<std::string> NoCabecalho(const TResultado& r, const std::string& variavel) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas())
        if (b->banda == 1 && b->passada == r.Bandas().back()->passada)
            for (const auto& [nome, valor] : b->variaveis)
                if (nome == variavel) out.push_back(valor);
    return out;
}

class DeclaracaoST : public ::testing::Test {
protected:
    THostTeste host{"frIcmsTaxSubstitution"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
    }
    // Months 1 to 12: the retained tax 100 + month, a working line left out,
    // the balance 10 × month.
    void Ano(int estab, const char* uf) {
        for (int mes = 1; mes <= 12; ++mes) {
            Linha(host.Banco(), estab, mes, uf, 1, "ICMS-ST retido", 100 + mes);
            Linha(host.Banco(), estab, mes, uf, 2, "Base de cálculo", 999, 1);
            Linha(host.Banco(), estab, mes, uf, 3, "Saldo a recolher", 10 * mes);
        }
    }
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& estab = "1") {
        return host.Executar({{"pDataInicial", ini}, {"pDataFinal", fim}}, "1", estab);
    }
};

// The columns for a range of n months from January: the head, the lines, the
// width of the description and the period.
TEST_F(DeclaracaoST, MonthColumnsByLengthOfTheRange) {
    Ano(1, "SP");
    struct Caso {
        const char* fim;
        double largura;
        const char* periodo;
        std::vector<std::string> bandas;
    };
    const std::vector<Caso> casos = {
        {"31/01/2025", 648, "Período de 01/2025",
         {"11:01 - ICMS-ST retido|101,00", "11:02 - Saldo a recolher|10,00"}},
        {"28/02/2025", 540, "Período de 01/2025 a 02/2025",
         {"9:01 - ICMS-ST retido|||101,00|102,00", "9:02 - Saldo a recolher|||10,00|20,00"}},
        {"31/03/2025", 432, "Período de 01/2025 a 03/2025",
         {"9:01 - ICMS-ST retido||101,00|102,00|103,00", "9:02 - Saldo a recolher||10,00|20,00|30,00"}},
        {"30/04/2025", 324, "Período de 01/2025 a 04/2025",
         {"9:01 - ICMS-ST retido|101,00|102,00|103,00|104,00", "9:02 - Saldo a recolher|10,00|20,00|30,00|40,00"}},
        {"31/05/2025", 324, "Período de 01/2025 a 05/2025",
         {"9:01 - ICMS-ST retido|101,00|102,00|103,00|104,00", "9:|105,00|||",
          "9:02 - Saldo a recolher|10,00|20,00|30,00|40,00", "9:|50,00|||"}},
    };
    const std::vector<std::string> cabecalho[] = {
        {"10", "12"},
        {"8:Discriminação|||01/2025|02/2025", "12"},
        {"8:Discriminação||01/2025|02/2025|03/2025", "12"},
        {"8:Discriminação|01/2025|02/2025|03/2025|04/2025", "12"},
        {"8:Discriminação|01/2025|02/2025|03/2025|04/2025", "8:|05/2025|||", "12"}};
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].fim);
        const TResultado r = Rodar("01/01/2025", casos[i].fim);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado = cabecalho[i];
        esperado.insert(esperado.end(), casos[i].bandas.begin(), casos[i].bandas.end());
        EXPECT_EQ(BandasImpressas(r, kVariaveis), esperado);
        EXPECT_EQ(r.Rep().LabelByName("etiDiscriminacao")->Width, casos[i].largura);
        EXPECT_EQ(NoCabecalho(r, "pPeriodo"), std::vector<std::string>{casos[i].periodo});
        EXPECT_EQ(NoCabecalho(r, "CEstado"), std::vector<std::string>{"- São Paulo"});
    }
}

// One month within a longer range: the value is the month's own, not the
// period's in the last column.
TEST_F(DeclaracaoST, OneMonthReadsItsOwnColumn) {
    Ano(1, "SP");
    const TResultado r = Rodar("01/03/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasImpressas(r, {"R1", "R2"}),
              (std::vector<std::string>{"10", "12", "11:01 - ICMS-ST retido|103,00", "11:02 - Saldo a recolher|30,00"}));
}

// A range that starts inside a month still shows that month's figures.
TEST_F(DeclaracaoST, ARangeStartingInsideAMonthShowsThatMonth) {
    Ano(1, "SP");
    const auto doPrimeiroDia = BandasImpressas(Rodar("01/03/2025", "30/04/2025"), kVariaveis);
    const TResultado r = Rodar("15/03/2025", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasImpressas(r, kVariaveis), doPrimeiroDia);
}

// Each state after the first and each establishment start a page of their
// own; one without lines prints nothing and ends no page. A state not in the
// register of Brazil's states heads its page without a name.
TEST_F(DeclaracaoST, AStateAndAnEstablishmentAPage) {
    host.Banco().Estab(1, 3, "Sem movimento");
    host.Banco().Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MG', 'Minas Gerais', '1')");
    host.Banco().Sql("DELETE FROM ESTADO WHERE SIGLAESTADO = 'RJ'");
    Ano(1, "SP");
    Linha(host.Banco(), 1, 2, "MG", 1, "ICMS-ST retido MG", 7);
    Linha(host.Banco(), 2, 1, "RJ", 1, "ICMS-ST retido RJ", 5);
    const TResultado r = Rodar("01/01/2025", "28/02/2025", "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasImpressas(r, {"R1"}, true),
              (std::vector<std::string>{"1/8", "1/12", "1/9:01 - ICMS-ST retido MG", "2/8", "2/12",
                                        "2/9:01 - ICMS-ST retido", "2/9:02 - Saldo a recolher", "3/8", "3/12",
                                        "3/9:01 - ICMS-ST retido RJ"}));
    EXPECT_EQ(NoCabecalho(r, "CEstado"),
              (std::vector<std::string>{"- Minas Gerais", "- São Paulo", ""}));
    EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 3u);
}

// While the report object holds page ends back, the states and
// establishments run on.
TEST_F(DeclaracaoST, SuppressedPageEndsRunOn) {
    Linha(host.Banco(), 1, 1, "MG", 1, "ICMS-ST retido MG", 7);
    Linha(host.Banco(), 1, 1, "SP", 1, "ICMS-ST retido SP", 8);
    Linha(host.Banco(), 2, 1, "SP", 1, "ICMS-ST retido filial", 9);
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    const TResultado r = Rodar("01/01/2025", "31/01/2025", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasImpressas(r, {"R1", "R2"}, true),
              (std::vector<std::string>{"1/10", "1/12", "1/11:01 - ICMS-ST retido MG|7,00", "1/11:01 - ICMS-ST retido SP|8,00",
                                        "1/11:01 - ICMS-ST retido filial|9,00"}));
}

// A range across two years, a final month before the initial one or a
// missing date ends the run before the provider is made.
TEST_F(DeclaracaoST, CompetencesRefused) {
    Ano(1, "SP");
    nrwteste::TTrocaProvedor troca("TnFisDPGerarSubTribut");
    for (const auto& [ini, fim] : std::vector<std::pair<std::string, std::string>>{
             {"01/12/2024", "31/01/2025"}, {"01/03/2025", "28/02/2025"}, {"", "28/02/2025"}, {"01/01/2025", "x"}}) {
        SCOPED_TRACE(ini + " - " + fim);
        const TResultado r = Rodar(ini, fim);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Competência Inválida!");
        EXPECT_TRUE(r.Bandas().empty());
    }
    EXPECT_EQ(troca.Criados, 0);
    // March alone is a valid range.
    EXPECT_FALSE(Rodar("01/03/2025", "01/03/2025").Falhou());
    EXPECT_EQ(troca.Criados, 1);
}

TEST_F(DeclaracaoST, NoEstablishmentNothingHappens) {
    nrwteste::TTrocaProvedor troca("TnFisDPGerarSubTribut");
    const TResultado r = host.Executar({{"pDataInicial", "x"}, {"pDataFinal", "x"}}, "1", "99");
    EXPECT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
    EXPECT_EQ(troca.Criados, 0);
}

// A provider whose table has lines but no visible month column of the year.
class TSemMeses : public TnDMPowerParam {
public:
    explicit TSemMeses(rtl::TComponent* o) : TnDMPowerParam(o) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal"}) FParams.Param(p);
        FDados = new TnClientDataSet(this);
        FDados->SetName("cdsDados");
    }
    void Executar() override {
        FDados->Carregar({{"SiglaEstado", TFieldType::ftString, 2},
                          {"ORDEM", TFieldType::ftInteger},
                          {"Descr", TFieldType::ftString, 50},
                          {"TipoRegistro", TFieldType::ftInteger},
                          {"VALOR202501", TFieldType::ftFloat},
                          {"VALOR", TFieldType::ftFloat}},
                         {{rtl::Variant("SP"), rtl::Variant(1), rtl::Variant("Linha"), rtl::Variant(0), rtl::Variant(1.0),
                           rtl::Variant(1.0)}});
        FDados->FieldByName("VALOR202501")->SetVisible(false);
    }

private:
    TnClientDataSet* FDados;
};

TEST_F(DeclaracaoST, NoVisibleMonthColumnEndsWithAMessage) {
    const auto original = Nutilform::FabricaRegistrada("TnFisDPGerarSubTribut");
    Nutilform::RegistrarClasse("TnFisDPGerarSubTribut", [](rtl::TComponent* o) -> rtl::TComponent* { return new TSemMeses(o); });
    const TResultado r = Rodar("01/01/2025", "31/01/2025");
    Nutilform::RegistrarClasse("TnFisDPGerarSubTribut", original);
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A substituição tributária do estabelecimento 1 não tem coluna de mês de 2025 a imprimir.");
    EXPECT_TRUE(r.Bandas().empty());
}

// The demo company's establishments through the host: each state's lines of
// 2025, the working lines left out.
TEST(DeclaracaoSTDemo, EveryStatePrintsItsMonths) {
    namespace fs = std::filesystem;
    const fs::path dir = nrwteste::CaminhoTemporario("icms-st-demo");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string(), txt = (dir / "st.txt").string();
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    const auto run = nrwteste::RodarHost("run frIcmsTaxSubstitution --db \"" + db + "\" --empresa 1 --estab \"1;6;11\" " +
                                         "-p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 -o \"" + txt + "\"");
    ASSERT_EQ(run.codigo, 0) << run.texto;
    const std::string texto = nrwteste::LerArquivo(txt);
    for (const char* t : {"Período de 01/2025 a 12/2025", "- São Paulo", "- Minas Gerais", "- Mato Grosso", "- Goiás",
                          "- Sergipe", "- Bahia", "- Alagoas", "03 - Saldo devedor do ICMS-ST a recolher", "1.305,00"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    EXPECT_EQ(texto.find("Base de cálculo do ICMS-ST"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
