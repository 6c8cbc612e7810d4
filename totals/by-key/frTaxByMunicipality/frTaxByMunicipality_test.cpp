// The totals by municipality's own behaviour: the municipality captions and
// the code after the name, unknown and empty municipalities, the documents
// under each municipality, and the freight mode (what the provider is
// asked, what it lists, and the selections that have no one state). What
// the family does alike is in TnRelTotalChave_test.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnpqObjetos.h"
#include "TnrwReport.h"
#include "TotaisChaveTeste.h"

namespace nrwteste {
namespace {

class TotaisPorMunicipio : public ::testing::Test {
protected:
    THostTeste host{"frTaxByMunicipality"};
    void SetUp() override {
        auto& b = host.Banco();
        Cadastro(b);
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD, CODIGOFEDERAL, CODIGORAIS, "
              "CODIGOSECUND) VALUES ('SP', 3550308, 'São Paulo', 100, '7107', '355030', 'SP-01'), "
              "('RJ', 3304557, 'Rio de Janeiro', 200, '6001', '330455', 'RJ-01')");
    }
    // An exit of company 1 from a municipality (0: none).
    void Saida(int estab, long long chave, int municipio, double valor, const std::string& data = "2025-03-10") {
        Lancar(host.Banco(), {'B', estab, chave, data, static_cast<int>(chave), 2, "RJ"},
               {{6102, 1, 12, valor, valor, valor * 0.12}});
        if (municipio)
            host.Banco().Sql("UPDATE LCTOFISSAI SET CODIGOMUNICORIGEM = :m WHERE CHAVELCTOFISSAI = :k",
                             {municipio, chave});
    }
    // A freight row of an exit, its carriage starting in the state.
    void Frete(int estab, long long chave, const std::string& uf) {
        host.Banco().Sql("INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, SIGLAESTADO) "
                         "VALUES (1, :e, :k, 1, :uf)",
                         {estab, chave, uf});
    }
    TResultado Rodar(const TParams& p, const std::string& estab, const std::string& empresa = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"},
                                      {"pTipoImposto", "1"}, {"pTipoMovimento", "2"}, {"pOrdenar", "2"}},
                                     p),
                             empresa, estab);
    }
};

const char* const kSaidas = "T:Total de Saídas do Período de 01/03/2025 a 31/03/2025";

// Each code is a group of its own, in code order: an empty municipality
// too (it opens the first group), and two codes the table does not hold
// print alike but stay apart.
TEST_F(TotaisPorMunicipio, MunicipalityFirstGroupsEveryCodeUnknownAndEmptyOnesApart) {
    Saida(1, 1, 0, 5);
    Saida(1, 2, 3304557, 50);
    Saida(1, 3, 3550308, 100);
    Saida(2, 4, 3550308, 80);
    Saida(1, 5, 9999999, 10);
    Saida(2, 6, 9999998, 7);
    auto r = Rodar({{"pModelo", "2"}, {"pQuebra", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:Município Não Identificado", "T:0001  MTZ|5,00|5,00|0,60",
                             "T:Total Município Não Identificado|5,00|5,00|0,60", "Q:",
                             "Q:Rio de Janeiro", "T:0001  MTZ|50,00|50,00|6,00",
                             "T:Total Rio de Janeiro|50,00|50,00|6,00", "Q:",
                             "Q:São Paulo", "T:0001  MTZ|100,00|100,00|12,00", "T:0002  SUL|80,00|80,00|9,60",
                             "T:Total São Paulo|180,00|180,00|21,60", "Q:",
                             "Q:Município Não Identificado", "T:0002  SUL|7,00|7,00|0,84",
                             "T:Total Município Não Identificado|7,00|7,00|0,84", "Q:",
                             "Q:Município Não Identificado", "T:0001  MTZ|10,00|10,00|1,20",
                             "T:Total Município Não Identificado|10,00|10,00|1,20", "Q:",
                             std::string(kSaidas) + "|252,00|252,00|30,24", "--"}));
}

// The code after the name, as the table holds it; the filter by
// municipality reaches the provider.
TEST_F(TotaisPorMunicipio, TheCodeChosenFollowsTheName) {
    Saida(1, 1, 3550308, 100);
    Saida(1, 2, 3304557, 50);
    const std::map<std::string, std::string> casos = {
        {"0", "São Paulo"},         {"1", "São Paulo (7107)"},   {"2", "São Paulo (100)"},
        {"3", "São Paulo"},         {"4", "São Paulo (355030)"}, {"5", "São Paulo (SP-01)"}};
    for (const auto& [opcao, legenda] : casos) {
        SCOPED_TRACE(opcao);
        auto r = Rodar({{"pModelo", "2"}, {"pIncluirCodigoMunicipio", opcao}, {"pCodigoMunic", "3550308"}}, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), (std::vector<std::string>{"Q:- Saídas", "Q:", "T:" + legenda + "|100,00|100,00|12,00", "Q:",
                                                       std::string(kSaidas) + "|100,00|100,00|12,00", "--"}));
    }
    // The key column of the establishment-first listing is named.
    auto r = Rodar({{"pModelo", "2"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().LabelByName("etiNrLcto")->Caption(), "Município");
}

// Under each establishment, each municipality lists only its own documents,
// those without a municipality included, and its total is captioned.
TEST_F(TotaisPorMunicipio, AnalyticListsEachMunicipalitysOwnDocuments) {
    Saida(1, 1, 3550308, 100);
    Saida(1, 2, 3304557, 50);
    Saida(1, 3, 0, 5);
    Saida(2, 4, 3550308, 80);
    Saida(1, 5, 3550308, 20);
    auto r = Rodar({{"pModelo", "1"}, {"pQuebra", "2"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{
                             "Q:- Saídas", "Q:",
                             "Q:Filial: 0001  Matriz - MTZ",
                             "Q:Município Não Identificado", "D:3 12,00|5,00|5,00|0,60",
                             "T:Total Município Não Identificado|5,00|5,00|0,60", "Q:",
                             "Q:Rio de Janeiro", "D:2 12,00|50,00|50,00|6,00",
                             "T:Total Rio de Janeiro|50,00|50,00|6,00", "Q:",
                             "Q:São Paulo", "D:1 12,00|100,00|100,00|12,00", "D:5 12,00|20,00|20,00|2,40",
                             "T:Total São Paulo|120,00|120,00|14,40",
                             "T:Total Filial: 0001  MTZ|175,00|175,00|21,00", "Q:",
                             "Q:Filial: 0002  Filial Sul - SUL",
                             "Q:São Paulo", "D:4 12,00|80,00|80,00|9,60", "T:Total São Paulo|80,00|80,00|9,60",
                             "T:Total Filial: 0002  SUL|80,00|80,00|9,60", "Q:",
                             std::string(kSaidas) + "|255,00|255,00|30,60", "--"}));
}

// What each run of the provider was asked.
class TotaisPorMunicipioProvedor : public TotaisPorMunicipio {
protected:
    struct TProvedorAnotado : TnFisDPListarLctoFisTotal {
        using TnFisDPListarLctoFisTotal::TnFisDPListarLctoFisTotal;
        std::vector<std::map<std::string, std::string>>* Execucoes = nullptr;
        void Executar() override {
            std::map<std::string, std::string> p;
            for (const char* n : {"pTipoTotal", "pCodigoEmpresa", "pSaida", "pEntrada", "pSiglaEstado",
                                  "pUsaEstadoOrigemSaida", "pSomenteFrete", "pCodigoMunic", "pCampoAdicional",
                                  "pListarAgropecuario", "pAliquota", "pControleDados"})
                p[n] = Params()->GetValues(n);
            Execucoes->push_back(p);
            TnFisDPListarLctoFisTotal::Executar();
        }
    };
    std::vector<std::map<std::string, std::string>> execucoes;
    Nutilform::TFabrica original;
    void SetUp() override {
        TotaisPorMunicipio::SetUp();
        original = Nutilform::FabricaRegistrada("TnFisDPListarLctoFisTotal");
        Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", [this](rtl::TComponent* o) -> rtl::TComponent* {
            auto* p = new TProvedorAnotado(o);
            p->Execucoes = &execucoes;
            return p;
        });
    }
    void TearDown() override { Nutilform::RegistrarClasse("TnFisDPListarLctoFisTotal", original); }
};

TEST_F(TotaisPorMunicipioProvedor, TheFreightModeChoosesTheMovementsAndTheState) {
    auto& b = host.Banco();
    b.Empresa(2, "Empresa Dois");
    b.Estab(2, 1, "Matriz Rio", "RJ");
    struct TCaso {
        const char* nome;
        TParams p;
        std::string estab, empresa;
        // per run: company, pSaida, pEntrada, pSiglaEstado, pUsaEstadoOrigemSaida, pSomenteFrete
        std::vector<std::vector<std::string>> esperado;
    };
    const std::vector<TCaso> casos = {
        // The establishment's state of each company, exits only whatever
        // was chosen; the state parameter is not read.
        {"frete do estado",
         {{"pSomenteFrete", "1"}, {"pTipoMovimento", "1"}, {"pSiglaEstado", "RS"}},
         "1",
         "1;2",
         {{"1", "1", "0", "SP", "1", "1"}, {"2", "1", "0", "RJ", "1", "1"}}},
        {"frete do estado, filial 2",
         {{"pSomenteFrete", "1"}, {"pFreteOutroEstado", "0"}, {"pTipoMovimento", "1;2"}},
         "2",
         "1",
         {{"1", "1", "0", "RS", "1", "1"}}},
        // Other states: the movements and the state chosen.
        {"fretes de outros estados",
         {{"pSomenteFrete", "1"}, {"pFreteOutroEstado", "1"}, {"pTipoMovimento", "1"}, {"pSiglaEstado", "RJ"}},
         "1;2",
         "1",
         {{"1", "0", "1", "RJ", "1", "1"}}},
        // Without freight the freight options are not given at all.
        {"sem frete",
         {{"pFreteOutroEstado", "1"}, {"pTipoMovimento", "1;2"}, {"pSiglaEstado", "SP"}},
         "1",
         "1",
         {{"1", "1", "1", "SP", "", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        execucoes.clear();
        auto r = Rodar(Mesclar({{"pModelo", "2"}, {"pCodigoMunic", "3550308;3304557"}, {"pListarAgropecuario", "1"}},
                               c.p),
                       c.estab, c.empresa);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(execucoes.size(), c.esperado.size());
        for (std::size_t i = 0; i < execucoes.size(); ++i) {
            auto& e = execucoes[i];
            EXPECT_EQ((std::vector<std::string>{e["pCodigoEmpresa"], e["pSaida"], e["pEntrada"], e["pSiglaEstado"],
                                                e["pUsaEstadoOrigemSaida"], e["pSomenteFrete"]}),
                      c.esperado[i]);
            EXPECT_EQ(e["pTipoTotal"], "2");
            EXPECT_EQ(e["pCodigoMunic"], "3550308;3304557");
            EXPECT_EQ(e["pCampoAdicional"], "1");
            EXPECT_EQ(e["pListarAgropecuario"], "1");
            EXPECT_EQ(e["pControleDados"], "1");
            EXPECT_EQ(e["pAliquota"], "");
        }
    }
}

// The freight of the establishment's state lists the exits whose carriage
// starts there; the freight of other states those of the state chosen, or
// of every state.
TEST_F(TotaisPorMunicipio, FreightListsOnlyTheFreightOfTheStateAsked) {
    Saida(1, 1, 3550308, 100);
    Frete(1, 1, "SP");
    Saida(1, 2, 3550308, 40);
    Frete(1, 2, "RJ");
    Saida(1, 3, 3550308, 900);  // no freight
    Lancar(host.Banco(), {'A', 1, 4, "2025-03-05", 4}, {{1102, 1, 12, 300, 300, 36}});
    struct TCaso {
        TParams p;
        std::string valores;
    };
    for (const auto& c : std::vector<TCaso>{
             {{{"pFreteOutroEstado", "0"}}, "100,00|100,00|12,00"},
             {{{"pFreteOutroEstado", "1"}, {"pSiglaEstado", "RJ"}}, "40,00|40,00|4,80"},
             {{{"pFreteOutroEstado", "1"}}, "140,00|140,00|16,80"}}) {
        SCOPED_TRACE(c.valores);
        auto r = Rodar(Mesclar({{"pModelo", "2"}, {"pSomenteFrete", "1"}, {"pTipoMovimento", "2"}}, c.p), "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), (std::vector<std::string>{"Q:- Saídas", "Q:", "T:São Paulo|" + c.valores, "Q:",
                                                       std::string(kSaidas) + "|" + c.valores, "--"}));
    }
}

// With no one state for the establishment, the freight of its state would
// be that of every state: the run stops before it lists anything.
TEST_F(TotaisPorMunicipio, FreightOfTheEstablishmentsStateNeedsOneEstablishmentWithAState) {
    Saida(1, 1, 3550308, 100);
    Frete(1, 1, "SP");
    Saida(2, 2, 3550308, 80);
    Frete(2, 2, "RS");
    host.Banco().Estab(1, 3, "Depósito", "SP");
    host.Banco().Sql("UPDATE ESTAB SET SIGLAESTADO = NULL WHERE CODIGOESTAB = 3");
    const std::string varias =
        "Os fretes do estado da filial são totalizados para uma única filial, pois cada filial tem o seu estado: "
        "informe uma só filial ou marque a opção de fretes de outros estados.";
    struct TCaso {
        std::string estab, erro;
    };
    for (const auto& c : std::vector<TCaso>{
             {"1;2", varias},
             {"1..2", varias},
             {"0", varias},
             {"", varias},
             {"3", "A filial 0003 da empresa 1 não tem estado cadastrado: os fretes do estado da filial não podem ser "
                   "totalizados."}}) {
        SCOPED_TRACE(c.estab);
        auto r = Rodar({{"pModelo", "2"}, {"pSomenteFrete", "1"}}, c.estab);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_FALSE(r.Rep().AfterSection);
    }
    // The freight of other states takes the selection as it is.
    auto r = Rodar({{"pModelo", "2"}, {"pSomenteFrete", "1"}, {"pFreteOutroEstado", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r).back(), "--");
    EXPECT_EQ(Linhas(r)[Linhas(r).size() - 2], std::string(kSaidas) + "|180,00|180,00|21,60");
}

}  // namespace
}  // namespace nrwteste
