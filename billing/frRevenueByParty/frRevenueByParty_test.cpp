// The largest customers by revenue, March 2025: company 1 sells on both
// establishments to seven persons (one the register lacks, two of one
// value), company 2 to two, company 3 nothing.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnpqObjetos.h"
#include "testing/LancamentosPessoaTeste.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class MaioresClientes : public ::testing::Test {
protected:
    THostTeste host{"frRevenueByParty"};

    void SetUp() override {
        auto& b = host.Banco();
        EmpresasDoRanking(b);
        PessoaDoRanking(b, 4, "Duda", 1, "11122233396");
        PessoaDoRanking(b, 5, "Eva", 4, "EX-123");
        PessoaDoRanking(b, 7, "Gil", 1, "22233344405");
        // Person 6 is not in the register; 3 buys on both establishments.
        int chave = 0;
        for (auto [estab, pessoa, valor] : std::vector<std::tuple<int, int, double>>{
                 {1, 1, 100}, {1, 2, 700}, {2, 3, 200}, {1, 3, 100}, {1, 4, 300}, {2, 5, 50}, {1, 6, 500}, {1, 7, 10}})
            DocumentoDoRanking(b, "SAI", 1, estab, ++chave, pessoa, "2025-03-10", valor);
        DocumentoDoRanking(b, "SAI", 1, 1, ++chave, 1, "2025-04-01", 9999);
        DocumentoDoRanking(b, "SAI", 2, 1, ++chave, 2, "2025-03-05", 80);
        DocumentoDoRanking(b, "SAI", 2, 1, ++chave, 7, "2025-03-06", 20);
    }

    TResultado Rodar(const TParams& extra, const std::string& empresas = "1;2;3") {
        return host.Executar(
            Mesclar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pNumMaxPessoa", "3"}}, extra),
            empresas, "");
    }
};

const auto Linhas = LinhasDoRanking;

// The first N persons by value of each company, its two establishments at
// once and the ranking once: the person the register lacks takes its place
// unprinted and untotalled, equal values in the provider's order, a negative
// N the first row alone; a company without revenue prints nothing.
TEST_F(MaioresClientes, TheFirstNPersonsOfEachCompanyOnce) {
    const std::string branco = "9  | | ", total = "9 *** Total do Faturamento| |";
    const TLinhas dois = {"9 Bia|123.456.789-09|80,00", "9 Gil|222.333.444-05|20,00", branco, total + "100,00"};
    struct TCaso {
        const char* n;
        TLinhas empresa1;
    };
    for (const auto& c : {TCaso{"3", {"9 Bia|123.456.789-09|700,00", "9 Caio|987.654.321-00|300,00", branco,
                                      total + "1.000,00"}},
                          TCaso{"5", {"9 Bia|123.456.789-09|700,00", "9 Caio|987.654.321-00|300,00",
                                      "9 Duda|111.222.333-96|300,00", "9 Alfa|12.345.678/0001-95|100,00", branco,
                                      total + "1.400,00"}},
                          TCaso{"-2", {"9 Bia|123.456.789-09|700,00", branco, total + "700,00"}}}) {
        SCOPED_TRACE(c.n);
        auto r = Rodar({{"pNumMaxPessoa", c.n}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas esperado = c.empresa1;
        if (std::string(c.n) == "-2")
            esperado.insert(esperado.end(), {"9 Bia|123.456.789-09|80,00", branco, total + "80,00"});
        else
            esperado.insert(esperado.end(), dois.begin(), dois.end());
        EXPECT_EQ(Linhas(r), esperado);
    }
}

// A registration of a kind the register does not format prints as written.
TEST_F(MaioresClientes, AForeignRegistrationAsWritten) {
    auto r = Rodar({{"pNumMaxPessoa", "10"}}, "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas l = Linhas(r);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[4], "9 Eva|EX-123|50,00");
    EXPECT_EQ(l[7], "9 *** Total do Faturamento| |1.460,00");
}

// The signatures once after each company's ranking; what a block lacks is
// a warning naming the company; a company without revenue has none.
TEST_F(MaioresClientes, SignaturesAfterEachCompanyWithRevenue) {
    auto r = Rodar({{"pNumMaxPessoa", "1"}, {"pAssinCont", "1"}, {"pAssinSocio", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"9 Bia|123.456.789-09|700,00", "9  | | ", "9 *** Total do Faturamento| |700,00",
                                  "10 Ana Sócia", "11 Carlos Contador", "9 Bia|123.456.789-09|80,00", "9  | | ",
                                  "9 *** Total do Faturamento| |80,00",
                                  "> Empresa: 0002 Empresa Dois - sócio responsável não informado na configuração da "
                                  "empresa; contador responsável não informado"}));
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_TRUE(r.CortesEEncostos().empty());
}

// The logo's place: the company's name and registration narrower beside it.
TEST_F(MaioresClientes, TheLogoNarrowsTheCompanysLines) {
    for (const char* logo : {"1", "0"}) {
        SCOPED_TRACE(logo);
        auto r = Rodar({{"pIncluirLogo", logo}}, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const bool com = std::string(logo) == "1";
        EXPECT_EQ(r.Rep().ObjectByName("etiLogotipo")->Visible, com);
        for (const char* nome : {"etiNomeEmpresa", "etiInscrFed"}) {
            EXPECT_EQ(r.Rep().ObjectByName(nome)->Width, com ? 420 : 516);
            EXPECT_EQ(r.Rep().ObjectByName(nome)->Left, com ? 126 : 30);
        }
        EXPECT_EQ(r.Bandas().front()->Var("RTipoPessoa"), "Clientes");
    }
}

// The refusals, before anything prints.
TEST_F(MaioresClientes, Refusals) {
    struct TCaso {
        TParams params;
        const char* erro;
    };
    for (const auto& c : {TCaso{{{"pDataInicial", "01/04/2025"}}, "A data inicial deve ser inferior a data final."},
                          TCaso{{{"pNumMaxPessoa", "0"}}, "Informe o número máximo de pessoa."},
                          TCaso{{{"pNumMaxPessoa", ""}}, "Informe o número máximo de pessoa."},
                          TCaso{{{"pAssinSocio", "x"}, {"pAssinCont", "1"}}, "'x' não é um valor inteiro válido"}}) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar(c.params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(Linhas(r).empty());
    }
}

// The accountant is chosen only with the accountant's signature asked.
TEST_F(MaioresClientes, TheAccountantWithItsSignature) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.25.0]");
    TnpqPowerParam* p = rep.GetParams();
    for (const auto& [valor, habilitado] : {std::pair{"1", true}, std::pair{"0", false}, std::pair{"2", false}}) {
        SCOPED_TRACE(valor);
        p->SetValues("pAssinCont", valor);
        inst->DoParamChange(nullptr, p->Param("pAssinCont"));
        EXPECT_EQ(p->Param("pCodigoCont")->Enabled(), habilitado);
    }
}

}  // namespace
}  // namespace nrwteste
