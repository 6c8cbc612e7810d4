// The federal Simples statement on small fixtures of the provider's rows:
// the grid four months to a band, the monthly sheets, the groups left out
// when their first item has no value, the zeros shown or left blank, the
// companies of the run and the competences refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/testing/SimplesFederalCasos.h"
#include "NrwTestHost.h"
#include "SysUtils.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// A line of the provider's table: its values from January on (a heading
// has none).
struct TLinhaFixture {
    int ordem;
    const char* seq;  // nullptr: a heading
    int codigo;
    const char* descricao;
    std::vector<double> meses;
    int detalhado = 0;
};

class DemonstrativoSimples : public ::testing::Test {
protected:
    THostTeste host{"frFederalSimplesStatement"};

    void SetUp() override { simplesfederal::Empresas(host.Banco()); }
    void Inserir(int empresa, const std::vector<TLinhaFixture>& linhas) {
        for (const TLinhaFixture& l : linhas)
            for (int m = 0; m < 12; ++m) {
                if (l.seq && m >= static_cast<int>(l.meses.size())) break;
                if (!l.seq && m > 0) break;
                host.Banco().Sql(
                    "INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR, "
                    "DETALHADO, CODIGO) VALUES (:e, :m, :o, :s, :d, :v, :det, :c)",
                    {empresa, "2025-" + rtl::FormatFloat("00", m + 1) + "-01", l.ordem,
                     l.seq ? rtl::Variant(l.seq) : rtl::Variant(), l.descricao,
                     l.seq ? rtl::Variant(l.meses[static_cast<std::size_t>(m)]) : rtl::Variant(), l.detalhado,
                     l.codigo});
            }
    }
    TResultado Rodar(const TParams& params, const std::string& empresas = "1") {
        return host.Executar(params, empresas);
    }
};

// Each band as "band text|values" (and the page ends and progress).
TLinhas Impresso(const TResultado& r) {
    return simplesfederal::Impresso(r, [](const TnrwTraceItem& i) -> std::string {
        const auto vars = [&](char p, int ate) {
            std::string s = i.Var(std::string(1, p) + "1");
            for (int k = 2; k <= ate; ++k) s += "|" + i.Var(std::string(1, p) + std::to_string(k));
            return s;
        };
        const std::string b = std::to_string(i.banda) + " ";
        switch (i.banda) {
            case 1: return b + i.Var("cabEmpresa");
            case 8: case 9: return b + vars('R', 2);
            case 10: return b + i.Var("pNomeMes");
            case 11: return "11";
            case 12: case 13: return b + vars('R', 5);
            case 14: return b + vars('C', 5);
            case 15: return b + i.Var("R1");
        }
        return "";
    });
}

// The revenue and its CFOP, a group whose first item is empty (ended by the
// next title), another whose first item is empty ended by the item 60.
const std::vector<TLinhaFixture> kGrupos = {
    {1, nullptr, 0, "Receita", {}},
    {2, "01", 1, "Receita do mês", {100, 200, 300, 400, 500}},
    {3, "01.1", 1, "Vendas", {10, 20, 30, 40, 50}, 1},
    {4, nullptr, 0, "Grupo sem valor", {}},
    {5, "15", 15, "Alíquota", {0, 0, 0, 0, 0}},
    {6, "16", 16, "Imposto", {0, 0, 7, 0, 0}},
    {7, nullptr, 0, "Outro sem valor", {}},
    {8, "35", 35, "IPI", {0, 0, 0, 0, 0}},
    {9, "36", 36, "IPI anterior", {5, 0, 0, 0, 0}},
    {10, "60", 60, "Total", {1, 2, 3, 4, 5}},
};

// Five months print each item on two bands, months 1-4 with the text, then
// the fifth; the headings likewise. A suppressed group goes from its title
// to the next title, or to the item 60, whatever values its other items
// hold; the detailed item prints on band 13 only when asked.
TEST_F(DemonstrativoSimples, GradeDeCincoMesesComGruposSuprimidos) {
    Inserir(1, kGrupos);
    struct Caso {
        const char* detalhar;
        TLinhas detalhe;  // the CFOP line, only when asked
        const char* progresso;
    };
    const Caso casos[] = {{"0", {}, "progresso 1/9"},
                          {"1", {"13 01.1.Vendas|10,00|20,00|30,00|40,00", "13 |50,00|||"}, "progresso 1/10"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.detalhar);
        const auto r = Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/05/2025"}, {"pDetalhar", c.detalhar}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas esperado = {"1 Empresa 1", "14 Discriminação|Jan|Fev|Mar|Abr", "14 |Mai|||", "11", "15 Receita",
                            "12 01.Receita do mês|100,00|200,00|300,00|400,00", "12 |500,00|||"};
        esperado.insert(esperado.end(), c.detalhe.begin(), c.detalhe.end());
        esperado.insert(esperado.end(), {"12 60.Total|1,00|2,00|3,00|4,00", "12 |5,00|||", c.progresso});
        EXPECT_EQ(Impresso(r), esperado);
    }
}

// A group is left out by the months printed: in the grid one value of the
// range keeps it; a sheet leaves it out in the month without one only (the
// revenue and the rates in February).
// Zeros under a head without a value show blank, under one with a value
// 0,00; a title and an item up to 13 or from 60 decide for themselves.
TEST_F(DemonstrativoSimples, FichasMensaisSuprimemPorMes) {
    Inserir(1, {{1, nullptr, 0, "Receita", {}},
                {2, "01", 1, "Receita do mês", {100, 0}},
                {3, nullptr, 0, "Alíquotas", {}},
                {4, "15", 15, "Alíquota ME", {4, 0}},
                {5, "16", 16, "Imposto ME", {0, 0}},
                {6, nullptr, 0, "Tributos", {}},
                {7, "45", 45, "Devido", {0, 9}},
                {8, "46", 46, "Simples", {0, 0}},
                {9, "60", 60, "Total", {0, 0}}});
    const auto grade = Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"}});
    ASSERT_FALSE(grade.Falhou()) << grade.Erro();
    EXPECT_EQ(Impresso(grade), (TLinhas{"1 Empresa 1", "14 Discriminação|Jan|Fev||", "11", "15 Receita",
                                        "12 01.Receita do mês|100,00|0,00||", "15 Alíquotas",
                                        "12 15.Alíquota ME|4,00|0,00||", "12 16.Imposto ME|0,00|0,00||",
                                        "15 Tributos", "12 45.Devido|0,00|9,00||", "12 46.Simples|0,00|0,00||",
                                        "12 60.Total|0,00|0,00||", "progresso 1/9"}));
    const auto fichas =
        Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"}, {"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(fichas.Falhou()) << fichas.Erro();
    EXPECT_EQ(Impresso(fichas),
              (TLinhas{"1 Empresa 1", "10 Janeiro", "11", "8 Receita|", "8 01.Receita do mês|100,00", "8 Alíquotas|",
                       "8 15.Alíquota ME|4,00", "8 16.Imposto ME|0,00", "8 60.Total|0,00", "fim",
                       "1 Empresa 1", "10 Fevereiro", "11", "8 Tributos|", "8 45.Devido|9,00", "8 46.Simples|0,00",
                       "8 60.Total|0,00", "fim", "progresso 1/9"}));
}

// A month whose sheet ends inside a group left out leaves nothing out of the
// next month's sheet: its items before the first title print.
TEST_F(DemonstrativoSimples, CadaFichaPesaSeusGrupos) {
    Inserir(1, {{1, "01", 1, "Receita do mês", {100, 200}},
                {2, nullptr, 0, "Outros", {}},
                {3, "70", 70, "Outros valores", {0, 0}}});
    const auto r = Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"}, {"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (TLinhas{"1 Empresa 1", "10 Janeiro", "11", "8 01.Receita do mês|100,00", "fim",
                                    "1 Empresa 1", "10 Fevereiro", "11", "8 01.Receita do mês|200,00", "fim",
                                    "progresso 1/3"}));
}

// A zero under a head whose month has no value shows blank; the item after a
// title keeps the title's blank.
TEST_F(DemonstrativoSimples, ZerosSobCabecaSemValorEmBranco) {
    Inserir(1, {{1, nullptr, 0, "Alíquotas", {}},
                {2, "14", 14, "Faixa", {3}},
                {3, "15", 15, "Alíquota ME", {0}},
                {4, "16", 16, "Imposto ME", {0}},
                {5, "35", 35, "IPI", {2}},
                {6, "36", 36, "IPI anterior", {0}}});
    const auto r = Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "31/01/2025"}, {"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r), (TLinhas{"1 Empresa 1", "10 Janeiro", "11", "8 Alíquotas|", "8 14.Faixa|3",
                                    "8 15.Alíquota ME|", "8 16.Imposto ME|", "8 35.IPI|2,00", "8 36.IPI anterior|0,00",
                                    "fim", "progresso 1/6"}));
}

// What every statement of the run shares: a company without rows prints
// nothing (its progress only), two companies each on pages of their own,
// and the report object's SuppressPageEnd keeps the sheets and companies on
// one page.
TEST_F(DemonstrativoSimples, EmpresasDaExecucao) {
    const std::vector<TLinhaFixture> linhas = {{1, nullptr, 0, "Receita", {}}, {2, "01", 1, "Receita do mês", {1, 2}}};
    Inserir(1, linhas);
    Inserir(3, linhas);
    const TLinhas empresa1 = {"15 Receita", "12 01.Receita do mês|1,00|2,00||"};
    const TLinhas ficha1 = {"8 Receita|", "8 01.Receita do mês|1,00"};
    const TLinhas ficha2 = {"8 Receita|", "8 01.Receita do mês|2,00"};
    struct Caso {
        const char* nome;
        const char* ficha;
        bool suprimir;
        TLinhas linhas;
    };
    const auto grade = [](int e) {
        return TLinhas{"1 Empresa " + std::to_string(e), "14 Discriminação|Jan|Fev||", "11"};
    };
    const auto cabecalhoFicha = [](int e, const char* mes) {
        return TLinhas{"1 Empresa " + std::to_string(e), std::string("10 ") + mes, "11"};
    };
    const auto juntar = [](std::vector<TLinhas> partes) {
        TLinhas out;
        for (auto& p : partes) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Caso casos[] = {
        {"grade", "0", false,
         juntar({grade(1), empresa1, {"progresso 1/2", "fim", "progresso 1/0"}, grade(3), empresa1,
                 {"progresso 1/2"}})},
        {"grade sem fim de página", "0", true,
         juntar({grade(1), empresa1, {"progresso 1/2", "progresso 1/0"}, empresa1, {"progresso 1/2"}})},
        {"fichas", "1", false,
         juntar({cabecalhoFicha(1, "Janeiro"), ficha1, {"fim"}, cabecalhoFicha(1, "Fevereiro"), ficha2,
                 {"fim", "progresso 1/2", "progresso 1/0"}, cabecalhoFicha(3, "Janeiro"), ficha1, {"fim"},
                 cabecalhoFicha(3, "Fevereiro"), ficha2, {"fim", "progresso 1/2"}})},
        {"fichas sem fim de página", "1", true,
         juntar({cabecalhoFicha(1, "Janeiro"), ficha1, ficha2, {"progresso 1/2", "progresso 1/0"}, ficha1, ficha2,
                 {"progresso 1/2"}})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const auto r = Rodar({{"pCompetInicial", "01/01/2025"}, {"pCompetFinal", "28/02/2025"}, {"pImpFichaIndiv", c.ficha}},
                             "1-3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Impresso(r), c.linhas);
    }
}

// Competences that are no dates, out of order or of two years end the run
// before anything prints.
TEST_F(DemonstrativoSimples, CompetenciasRecusadas) {
    Inserir(1, kGrupos);
    struct Caso {
        const char* ini;
        const char* fim;
        const char* erro;
    };
    const Caso casos[] = {
        {"", "31/01/2025", "Competência Inválida!"},
        {"01/01/2025", "", "Competência Inválida!"},
        {"01/03/2025", "28/02/2025", "Competência Inválida!"},
        {"janeiro", "31/01/2025", "Competência Inválida!"},
        {"01/12/2024", "31/01/2025", "A Competência Inicial e Final devem estar no mesmo Ano!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " a " + c.fim);
        const auto r = Rodar({{"pCompetInicial", c.ini}, {"pCompetFinal", c.fim}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    // A day inside the month stands for the month.
    const auto r = Rodar({{"pCompetInicial", "15/03/2025"}, {"pCompetFinal", "03/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r)[1], "14 Discriminação|Mar|||");
}

}  // namespace
}  // namespace nrwteste
