// Monthly revenue net of returns, from March to May 2025: the first company
// has two establishments (SP and RS) with exits and entries of a company
// (CNPJ) and of a private person (CPF), the second one exit in April.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FaturamentoTeste.h"
#include "NrwTestHost.h"
#include "testing/CaminhoTemporario.h"

namespace nrwteste {
namespace {

class ReceitaMensal : public ::testing::Test {
protected:
    THostTeste host{"frRevenueTotalsByParty"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "RS");
        b.Empresa(2, "Empresa Dois");
        b.Estab(2, 1, "Sede", "SC");
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR) VALUES (1, 'Cliente PJ', 2), "
              "(2, 'Cliente PF', 1)");
        AssinantesDaEmpresa(b);
        // Exits: a sale with an IPI row beside its ICMS row counts once; a
        // cancelled one and one before the range do not count.
        Lancar("SAI", 1, 1, 1, 1, "2025-03-10", 5102, 1000, false, true);
        Lancar("SAI", 1, 2, 2, 2, "2025-03-20", 5102, 300);
        Lancar("SAI", 1, 1, 3, 1, "2025-03-25", 5102, 500, true);
        Lancar("SAI", 1, 1, 4, 2, "2025-04-05", 5405, 200);
        Lancar("SAI", 1, 1, 5, 1, "2025-02-28", 5102, 9999);
        Lancar("SAI", 2, 1, 6, 1, "2025-04-01", 6102, 80);
        // Entries: returns of the host's lists (1202 with its IPI row, 1411,
        // 2415 of the tax-substitution list); a cancelled return and a
        // purchase do not count.
        Lancar("ENT", 1, 1, 1, 1, "2025-03-15", 1202, 100, false, true);
        Lancar("ENT", 1, 2, 2, 2, "2025-03-18", 1411, 50);
        Lancar("ENT", 1, 1, 3, 1, "2025-03-19", 1202, 70, true);
        Lancar("ENT", 1, 1, 4, 1, "2025-03-22", 1102, 400);
        Lancar("ENT", 1, 1, 5, 2, "2025-04-10", 2415, 20);
    }

    // A document with its ICMS row (and an IPI row of the same accounting
    // value).
    void Lancar(const std::string& es, int empresa, int estab, int chave, int pessoa, const char* data, int cfop,
                double valor, bool cancelada = false, bool ipi = false) {
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                  ", CODIGOPESSOA, DATALCTOFIS, CANCELADA, VALORCONTABIL) VALUES (:e, :s, :c, :p, :d, :x, :v)",
              {empresa, estab, chave, pessoa, data, cancelada ? 1 : 0, valor});
        for (int tipo : ipi ? std::vector<int>{1, 10} : std::vector<int>{1})
            b.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                      ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) "
                      "VALUES (:e, :s, :c, :f, :t, 0, :d, :v)",
                  {empresa, estab, chave, cfop, tipo, data, valor});
    }

    TResultado Rodar(const TParams& extra, const std::string& empresas = "1", const std::string& estab = "") {
        return host.Executar(Mesclar({{"pCompetInicial", "15/03/2025"}, {"pCompetFinal", "10/05/2025"}}, extra),
                             empresas, estab);
    }
};

// The bands after the page header: "11 MÊS ANO VALOR", "12 partner",
// "13 accountant", and the messages "> text".
std::vector<std::string> Linhas(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& it : r.Trace().Itens) {
        if (it.tipo == TnrwTraceItem::Tipo::Mensagem) out.push_back("> " + it.texto);
        if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
        if (it.banda == 11)
            out.push_back("11 " + it.Texto("etdMes") + " " + it.Texto("etdAno") + " " + it.Texto("etdValor"));
        if (it.banda == 12) out.push_back("12 " + it.Texto("EtiAssNomeSocio") + " " + it.Texto("EtiAssInscrSocio"));
        if (it.banda == 13)
            out.push_back("13 " + it.Texto("EtiAssNomeContador") + " " + it.Texto("EtiAssRegistroContador"));
    }
    return out;
}

using TLinhas = std::vector<std::string>;

// Each company once, however many establishments the cursor holds, its
// months from the first of the start's month to the end of the last's, then
// its signature block; what a block lacks is a warning and the run goes on.
TEST_F(ReceitaMensal, EachCompanysMonthsNetOfReturnsThenItsSignatures) {
    auto r = Rodar({{"pAssinCont", "1"}, {"pAssinSocio", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (TLinhas{"11 MARÇO 2025 1.150,00", "11 ABRIL 2025 180,00", "11 MAIO 2025 0,00",
                                  "12 Ana Sócia 123.456.789-09", "13 Carlos Contador CRC 1SP000001",
                                  "11 MARÇO 2025 0,00", "11 ABRIL 2025 80,00", "11 MAIO 2025 0,00",
                                  "> Empresa: 0002 Empresa Dois - sócio responsável não informado na configuração da "
                                  "empresa; contador responsável não informado"}));
    const auto& m = r.Mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Tipo, 1);
    // The column header under the page header, on the page.
    const auto bandas = r.NumerosDasBandas();
    ASSERT_GE(bandas.size(), 2u);
    EXPECT_EQ(bandas[0], 1);
    EXPECT_EQ(bandas[1], 10);
}

// Each company starts a page of its own, under its own page header, its
// signature block on its last page.
TEST_F(ReceitaMensal, EachCompanyOnPagesOfItsOwn) {
    host.Banco().Sql("UPDATE ESTAB SET INSCRFEDERAL = '98.765.432/0001-10' WHERE CODIGOEMPRESA = 2");
    auto r = Rodar({{"pAssinSocio", "1"}, {"pCompetFinal", "30/04/2025"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas paginas;
    for (const auto* b : r.Bandas()) {
        const std::string pagina = std::to_string(b->pagina) + " ";
        if (b->banda == 1) paginas.push_back(pagina + b->Var("cabEmpresa") + " " + b->Var("cabInscricao"));
        if (b->banda == 11) paginas.push_back(pagina + b->Texto("etdMes"));
        if (b->banda == 12) paginas.push_back(pagina + b->Texto("EtiAssNomeSocio"));
    }
    EXPECT_EQ(paginas, (TLinhas{"1 Empresa Um CNPJ: 12.345.678/0001-90", "1 MARÇO", "1 ABRIL", "1 Ana Sócia",
                                "2 Empresa Dois CNPJ: 98.765.432/0001-10", "2 MARÇO", "2 ABRIL"}));
}

// Persons of one registration kind, the establishments chosen (one form for
// the billing and the returns) and the user's own CFOP lists.
TEST_F(ReceitaMensal, PersonKindEstablishmentsAndCfopListsRestrictRevenueAndReturnsAlike) {
    struct TCaso {
        const char* nome;
        TParams params;
        std::string estab;
        TLinhas linhas;
    };
    const std::vector<TCaso> casos = {
        {"private persons", {{"pTipoPessoa", "1"}}, "", {"11 MARÇO 2025 250,00", "11 ABRIL 2025 180,00", "11 MAIO 2025 0,00"}},
        {"companies", {{"pTipoPessoa", "2"}}, "", {"11 MARÇO 2025 900,00", "11 ABRIL 2025 0,00", "11 MAIO 2025 0,00"}},
        {"another kind is every person", {{"pTipoPessoa", "3"}}, "",
         {"11 MARÇO 2025 1.150,00", "11 ABRIL 2025 180,00", "11 MAIO 2025 0,00"}},
        {"the RS establishment", {}, "2", {"11 MARÇO 2025 250,00", "11 ABRIL 2025 0,00", "11 MAIO 2025 0,00"}},
        {"the user's CFOPs",
         {{"pConfigFaturamento", "1"}, {"pFatCFOPReceita", "5102"}, {"pFatCFOPDeducao", "1411"}},
         "",
         {"11 MARÇO 2025 1.250,00", "11 ABRIL 2025 0,00", "11 MAIO 2025 0,00"}},
        {"the user's CFOPs without returns listed: every entry counts",
         {{"pConfigFaturamento", "1"}, {"pFatCFOPReceita", "5102..5405"}},
         "",
         {"11 MARÇO 2025 750,00", "11 ABRIL 2025 180,00", "11 MAIO 2025 0,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = Rodar(c.params, "1", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.linhas);
    }
}

// Failures before anything prints: the range, a partner that is not a
// number when a block is due, a selection that is not a list.
TEST_F(ReceitaMensal, BadParametersFailBeforeAnythingPrints) {
    struct TCaso {
        TParams params;
        std::string estab;
        std::string erro;
    };
    const std::vector<TCaso> casos = {
        {{{"pCompetInicial", "01/06/2025"}, {"pCompetFinal", "31/05/2025"}},
         "",
         "A Data Inicial deve ser menor que a Data Final!"},
        {{{"pAssinCont", "1"}, {"pAssinSocio", "x"}}, "", "'x' não é um valor inteiro válido"},
        {{}, "1 or 1=1", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar(c.params, "1", c.estab);
        ASSERT_TRUE(r.Falhou());
        if (!c.erro.empty()) {
            EXPECT_EQ(r.Erro(), c.erro);
        }
        EXPECT_TRUE(r.Bandas().empty());
    }
    // Within one month the start may come after the end; with no block due
    // the partner is not read.
    auto r = Rodar({{"pCompetInicial", "20/03/2025"}, {"pCompetFinal", "10/03/2025"}, {"pAssinSocio", "x"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), TLinhas{"11 MARÇO 2025 1.150,00"});
}

TEST_F(ReceitaMensal, TheFormRequiresTheCfopListsWhenTheUserGivesThem) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), "TfrFederalRevenue");
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* valor;
        const char* alterado;
        bool ligado;
    };
    for (const auto& c : {TCaso{"1", "PCONFIGFATURAMENTO", true}, TCaso{"0", "pTipoPessoa", true},
                          TCaso{"0", "pConfigFaturamento", false}}) {
        SCOPED_TRACE(std::string(c.valor) + c.alterado);
        p->SetValues("pConfigFaturamento", c.valor);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        for (const char* n : {"pFatCFOPReceita", "pFatCFOPDeducao"}) {
            EXPECT_EQ(p->Param(n)->Enabled(), c.ligado) << n;
            EXPECT_EQ(p->Param(n)->Required(), c.ligado) << n;
        }
    }
}

// Through nrwhost on the demo database: the year of 2025 of the SP and RS
// establishments to PDF and to text, signed.
TEST(ReceitaMensalDemo, TheDemoCompanysYearSigned) {
    TPastaTemporaria pasta("receita-mensal");
    const std::string banco = pasta.Caminho() + "/demo.db";
    ASSERT_EQ(BancoDemo(banco), "");
    const std::string args = "run frRevenueTotalsByParty --db \"" + banco + "\" --empresa 1 --estab \"1;2\" "
                             "-p pCompetInicial=01/01/2025 -p pCompetFinal=31/12/2025 -p pAssinCont=1 -p pAssinSocio=1 ";
    auto r = RodarHost(args + "-o \"" + pasta.Caminho() + "/receita.pdf\"");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("(1 página(s))"), std::string::npos) << r.texto;
    r = RodarHost(args + "-o \"" + pasta.Caminho() + "/receita.txt\"");
    ASSERT_EQ(r.codigo, 0) << r.texto;
    const std::string texto = LerArquivo(pasta.Caminho() + "/receita.txt");
    for (const char* e : {"JANEIRO", "162.864,97", "DEZEMBRO", "Helena Andorinha Prado", "Marcos Tavares Lima"})
        EXPECT_NE(texto.find(e), std::string::npos) << e << "\n" << texto;
}

}  // namespace
}  // namespace nrwteste
