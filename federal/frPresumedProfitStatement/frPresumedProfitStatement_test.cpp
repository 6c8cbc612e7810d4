// The presumed-profit statement on a small fixture: companies 1 and 2 with
// their periods assessed for presumed profit and the provider's result rows
// written by each case; a spy keeps each run of the provider (its tax and
// range) and may change its table after the run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnProvedorTabelas.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kClasse = "TnFisDPGerarLucroPresumido";

// The provider as it stands, each run told as "tax start end" and handed to
// Depois once its tables are made.
class TEspiao : public TnProvedorTabelas {
public:
    TEspiao(const TnDeclaracaoProvedor& d, rtl::TComponent* o, std::vector<std::string>& execucoes,
            const std::function<void(TnProvedorTabelas&)>& depois)
        : TnProvedorTabelas(d, o), FExecucoes(execucoes), FDepois(depois) {}
    void Executar() override {
        TnpqPowerParam& p = *Params();
        FExecucoes.push_back(p.GetValues("pTipoImposto") + " " + p.GetValues("pCompetenciaIni") + " " +
                             p.GetValues("pCompetenciaFim"));
        TnProvedorTabelas::Executar();
        if (FDepois) FDepois(*this);
    }

private:
    std::vector<std::string>& FExecucoes;
    const std::function<void(TnProvedorTabelas&)>& FDepois;
};

class Demonstrativo : public ::testing::Test {
protected:
    THostTeste host{"frPresumedProfitStatement"};
    std::vector<std::string> execucoes;
    std::function<void(TnProvedorTabelas&)> depois;
    Nutilform::TFabrica original;

    void SetUp() override {
        original = Nutilform::FabricaRegistrada(kClasse);
        std::unique_ptr<rtl::TComponent> modelo(original(nullptr));
        const TnDeclaracaoProvedor& d = dynamic_cast<TnProvedorTabelas&>(*modelo).Declaracao();
        Nutilform::RegistrarClasse(kClasse, [this, &d](rtl::TComponent* o) -> rtl::TComponent* {
            return new TEspiao(d, o, execucoes, depois);
        });
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Empresa(3, "Sem Presumido");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Estab(2, 1, "Unica");
        b.Estab(3, 1, "Loja");
        // Company 1 assessed from January to May (the presumed profit, its
        // PIS/COFINS, its IRPJ/CSLL); company 3 only an IPI month.
        Apurado(1, 31, "2025-01-01", "2025-01-31");
        Apurado(1, 39, "2025-02-01", "2025-02-28");
        Apurado(1, 40, "2025-04-01", "2025-05-31");
        Apurado(2, 31, "2025-01-01", "2025-03-31");
        Apurado(3, 10, "2025-01-01", "2025-01-31");
    }
    void TearDown() override { Nutilform::RegistrarClasse(kClasse, original); }

    void Apurado(int empresa, int tipo, const char* ini, const char* fim) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, "
                         "DATAFINAL) VALUES (:e, 1, :t, :i, :f)",
                         {empresa, tipo, ini, fim});
    }
    // A tax's statement in months primeiro to ultimo: a title, a bold line
    // of the first level and a line of the second.
    void Linhas(int empresa, int imposto, int primeiro, int ultimo) {
        for (int m = primeiro; m <= ultimo; ++m) {
            const std::string mes = "2025-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "-01";
            host.Banco().Sql("INSERT INTO DP_FISDPGERARLUCROPRESUMIDO (CODIGOEMPRESA, TIPOIMPOSTO, COMPETENCIA, ORDEM, "
                             "SEQ, DESCRICAO, TIPO, VALOR) VALUES (:e, :t, :m, 1, NULL, 'Receita bruta', 1, 7), "
                             "(:e, :t, :m, 2, '01', 'Receita', 1, :v), (:e, :t, :m, 3, '01.1', 'Vendas', 0, :w)",
                             {empresa, imposto, mes, 100.0 * imposto + m, 10.0 * m});
        }
    }
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& empresa = "1",
                     const std::string& estab = "1") {
        execucoes.clear();
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"},
                                                {"pDataFinal", "31/12/2025"},
                                                {"pTipoImposto", "1"}},
                                               extra),
                             empresa, estab);
    }
    static std::vector<std::string> Linhas(const TResultado& r, int banda, std::vector<const char*> objetos) {
        return r.Textos(banda, {objetos.begin(), objetos.end()});
    }
    // Each band in order, band 1 as "P<printed page number>", band 14 with
    // its tax.
    static std::vector<std::string> Roteiro(const TResultado& r) {
        std::vector<std::string> v;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1)
                v.push_back("P" + std::to_string(b->numeroPagina));
            else if (b->banda == 14)
                v.push_back("14:" + b->Texto("etiTipoImposto"));
            else if (b->banda == 11 || b->banda == 9)
                continue;
            else
                v.push_back(std::to_string(b->banda));
        }
        return v;
    }
};

// Five periods side by side: each line on two bands, four amounts and then
// one under an empty text; the header split alike with "Discriminação" on its
// first line only; a title line without amounts; bold where TIPO is 1. The
// provider runs to the last assessed end (May), so June's line is not read.
TEST_F(Demonstrativo, LadoALadoQuatroPorLinha) {
    Linhas(1, 1, 1, 6);
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(execucoes, (std::vector<std::string>{"1 01/01/2025 31/05/2025"}));
    EXPECT_EQ(Linhas(r, 8, {"etiC1", "etiC2", "etiC3", "etiC4", "etiC5"}),
              (std::vector<std::string>{"Discriminação|01/2025|02/2025|03/2025|04/2025", "|05/2025|||"}));
    EXPECT_EQ(Linhas(r, 9, {"R1", "R2", "R3", "R4", "R5"}),
              (std::vector<std::string>{"Receita bruta||||", "01.Receita|101,00|102,00|103,00|104,00", "|105,00|||",
                                        "     01.1.Vendas|10,00|20,00|30,00|40,00", "|50,00|||"}));
    EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 8, 8, 12, 9, 9, 9, 9, 9}));
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de 01/2025 a 05/2025");
    EXPECT_EQ(r.Bandas()[0]->Texto("etiImposto"), "PIS/Pasep");
    for (const auto& it : r.Rep().Documento().paginas.at(0).itens) {
        if (it.texto == "01.Receita" || it.texto == "101,00" || it.texto == "105,00") {
            EXPECT_TRUE(it.fonte.Bold) << it.texto;
        }
        if (it.texto == "     01.1.Vendas" || it.texto == "10,00") {
            EXPECT_FALSE(it.fonte.Bold) << it.texto;
        }
    }
}

// One period a sheet: each month the provider shows on a page of its own
// under its caption, a title line without amount.
TEST_F(Demonstrativo, UmPeriodoPorFolha) {
    Linhas(1, 1, 1, 3);
    // A month the provider does not show prints no sheet.
    depois = [](TnProvedorTabelas& p) {
        TnClientDataSet& ds = *p.Tabela("cdsDados");
        for (const char* m : {"Abr2025", "Mai2025"}) ds.FieldByName(m)->SetVisible(false);
    };
    const TResultado r = Rodar({{"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, 10, {"etiC1Unico"}), (std::vector<std::string>{"01/2025", "02/2025", "03/2025"}));
    EXPECT_EQ(r.Trace().Paginas(), 3);
    EXPECT_EQ(Linhas(r, 11, {"R11", "R21"}),
              (std::vector<std::string>{"Receita bruta|", "01.Receita|101,00", "     01.1.Vendas|10,00",
                                        "Receita bruta|", "01.Receita|102,00", "     01.1.Vendas|20,00",
                                        "Receita bruta|", "01.Receita|103,00", "     01.1.Vendas|30,00"}));
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de 01/2025 a 03/2025");
    depois = [](TnProvedorTabelas& p) {
        TnClientDataSet& ds = *p.Tabela("cdsDados");
        for (const char* m : {"Jan2025", "Fev2025", "Abr2025", "Mai2025"}) ds.FieldByName(m)->SetVisible(false);
    };
    const TResultado um = Rodar({{"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(um.Falhou()) << um.Erro();
    EXPECT_EQ(Linhas(um, 10, {"etiC1Unico"}), (std::vector<std::string>{"03/2025"}));
    EXPECT_EQ(um.Bandas()[0]->Texto("etiPeriodo"), "Período de 03/2025");
}

// No month column of the start year to print: the descriptions alone under
// the plain header, the period from the range.
TEST_F(Demonstrativo, SemPeriodoSoAsDescricoes) {
    Linhas(1, 1, 1, 2);
    depois = [](TnProvedorTabelas& p) {
        TnClientDataSet& ds = *p.Tabela("cdsDados");
        for (int i = 3; i < ds.FieldCount(); ++i) ds.Fields(i)->SetVisible(false);
    };
    for (const char* ficha : {"0", "1"}) {
        SCOPED_TRACE(ficha);
        const TResultado r = Rodar({{"pImpFichaIndiv", ficha}, {"pDataFinal", "30/04/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.NumerosDasBandas(), (std::vector<int>{1, 10, 12, 11, 11, 11}));
        EXPECT_EQ(Linhas(r, 11, {"R11", "R21"}),
                  (std::vector<std::string>{"Receita bruta|", "01.Receita|", "     01.1.Vendas|"}));
        EXPECT_EQ(Linhas(r, 10, {"etiC1Unico"}), (std::vector<std::string>{""}));
        EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de 01/2025 a 04/2025");
    }
}

// The taxes of each choice in their order, each named on its separator; a
// value outside the table goes to the provider alone, with no name. A tax
// without lines prints nothing.
TEST_F(Demonstrativo, ImpostosDaEscolha) {
    for (int t = 1; t <= 4; ++t) Linhas(1, t, 3, 3);
    struct Caso {
        const char* escolha;
        std::vector<std::string> execucoes;
        std::vector<std::string> separadores;
    };
    const auto ex = [](std::initializer_list<const char*> t) {
        std::vector<std::string> v;
        for (const char* i : t) v.push_back(std::string(i) + " 01/01/2025 31/05/2025");
        return v;
    };
    const Caso casos[] = {
        {"0", ex({"1", "2", "3", "4"}), {"PIS/Pasep", "COFINS", "IRPJ", "CSLL"}},
        {"5", ex({"1", "2"}), {"PIS/Pasep", "COFINS"}},
        {"6", ex({"3", "4"}), {"IRPJ", "CSLL"}},
        {"3", ex({"3"}), {}},
        {"7", ex({"7"}), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        const TResultado r = Rodar({{"pTipoImposto", c.escolha}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(execucoes, c.execucoes);
        EXPECT_EQ(Linhas(r, 14, {"etiTipoImposto"}), c.separadores);
    }
    const TResultado irpj = Rodar({{"pTipoImposto", "3"}});
    EXPECT_EQ(irpj.Bandas()[0]->Texto("etiImposto"), "IRPJ");
    // A month without the tax's line shows 0,00.
    EXPECT_EQ(Linhas(irpj, 9, {"R1", "R2", "R3", "R4", "R5"})[1], "01.Receita|0,00|0,00|303,00|0,00");
}

// The page ends: a combined choice without the break puts each tax under
// its separator (13, 14, 13) with no tax in the header, and a new company on
// a new page, numbered on; with the break each tax ends its page, and from
// the second company on each tax starts again at page 1. Two rows of one
// company print it twice with no page end between them. Each company's
// months run to its own last assessed end (company 2: March, one header line).
TEST_F(Demonstrativo, QuebrasDePagina) {
    Linhas(1, 1, 1, 1);
    Linhas(1, 2, 1, 1);
    Linhas(2, 1, 1, 1);
    Linhas(2, 2, 1, 1);
    const TResultado junto = Rodar({{"pTipoImposto", "5"}}, "1;2", "");
    ASSERT_FALSE(junto.Falhou()) << junto.Erro();
    EXPECT_EQ(Roteiro(junto),
              (std::vector<std::string>{"P1", "8", "8", "12", "13", "14:PIS/Pasep", "13", "13", "14:COFINS", "13", "13",
                                        "14:PIS/Pasep", "13", "13", "14:COFINS", "13", "P2", "8", "12", "13",
                                        "14:PIS/Pasep", "13", "13", "14:COFINS", "13"}));
    EXPECT_EQ(junto.Bandas()[0]->Texto("etiImposto"), "");
    const TResultado quebra = Rodar({{"pTipoImposto", "5"}, {"pQuebra", "1"}}, "1;2", "1");
    ASSERT_FALSE(quebra.Falhou()) << quebra.Erro();
    EXPECT_EQ(Roteiro(quebra),
              (std::vector<std::string>{"P1", "8", "8", "12", "P2", "8", "8", "12", "P1", "8", "12", "P1", "8", "12"}));
    std::vector<std::string> impostos;
    for (const auto* b : quebra.Bandas())
        if (b->banda == 1) impostos.push_back(b->Texto("etiImposto"));
    EXPECT_EQ(impostos, (std::vector<std::string>{"PIS/Pasep", "COFINS", "PIS/Pasep", "COFINS"}));
    // A company without an assessed period prints nothing and is not counted.
    const TResultado so = Rodar({}, "3", "");
    ASSERT_FALSE(so.Falhou()) << so.Erro();
    EXPECT_TRUE(so.Bandas().empty());
    EXPECT_TRUE(execucoes.empty());
}

// The range stays within one year, the end month not before the start's:
// refused before anything prints or the provider is made.
TEST_F(Demonstrativo, CompetenciaInvalida) {
    struct Caso {
        const char* ini;
        const char* fim;
    };
    for (const Caso& c : {Caso{"01/01/2015", "31/03/2016"}, Caso{"01/06/2025", "31/05/2025"}, Caso{"", "31/12/2025"},
                          Caso{"01/01/2025", ""}}) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim);
        const TResultado r = Rodar({{"pDataInicial", c.ini}, {"pDataFinal", c.fim}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Competência Inválida!");
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_TRUE(execucoes.empty());
    }
    // The end month is taken to its last day: a range within one month holds.
    Linhas(1, 1, 1, 1);
    EXPECT_FALSE(Rodar({{"pDataInicial", "15/01/2025"}, {"pDataFinal", "01/01/2025"}}).Falhou());
    EXPECT_EQ(Rodar({{"pImpFichaIndiv", "x"}}).ClasseErro(), "EConvertError");
}

// The break by tax is asked for only with a combined choice; another
// parameter changes nothing.
TEST_F(Demonstrativo, QuebraSoComImpostosCombinados) {
    TnrwReport rep(host.Plugin().Definicao());
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.1.6.0]");
    TnpqPowerParam* p = rep.GetParams();
    struct TCaso {
        const char* imposto;
        const char* alterado;
        bool habilitado;
    };
    for (const auto& c : {TCaso{"3", "pTipoImposto", false}, TCaso{"0", "PTIPOIMPOSTO", true},
                          TCaso{"5", "ptipoimposto", true}, TCaso{"1", "pQuebra", true},
                          TCaso{"6", "pTipoImposto", true}, TCaso{"7", "pTipoImposto", false}}) {
        SCOPED_TRACE(std::string(c.imposto) + c.alterado);
        p->SetValues("pTipoImposto", c.imposto);
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pQuebra")->Enabled(), c.habilitado);
        EXPECT_EQ(p->Param("pQuebra")->Required(), c.habilitado);
    }
}

}  // namespace
