// The federal Simples calculation on a small fixture of the provider's rows
// (January to March 2025): the month's items with their CFOPs and rules, the
// list ending at the first item above 06, the summary items, the months from
// January with their rates joined, and the companies of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/testing/SimplesFederalCasos.h"
#include "NrwTestHost.h"
#include "SysUtils.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// A line of the provider's table, its values of January to March.
struct TLinhaFixture {
    const char* seq;  // nullptr: a heading
    const char* descricao;
    std::vector<double> meses;
    int estab = 0;  // a CFOP sub-item's establishment
};

const std::vector<TLinhaFixture> kCalculo = {
    {nullptr, "Receita", {}},
    {"01", "Receita do mês", {100, 200, 300}},
    {"01.1", "0001 Matriz - 5.102 Venda de mercadoria", {90, 180, 250}, 1},
    {"01.2", "0001 Matriz - 6.102 Venda interestadual", {10, 20, 0}, 1},
    {"02", "Devoluções", {0, 0, -5}},
    {"03", "Serviços", {0, 0, 50}},
    {"03.1", "0002 Filial - 5.933 Serviço prestado", {0, 0, 50}, 2},
    {"07", "Receitas isentas", {0, 0, 80}},
    {"05", "Depois da lista", {0, 0, 10}},
    {"09", "BASE DO MÊS", {100, 200, 300}},
    {"10", "Base no ano", {100, 300, 600}},
    {"11", "Serviços no ano", {0, 0, 50}},
    {"12", "Percentual de serviços", {0, 0, 8.33}},
    {"15", "Alíquota ME", {4, 4, 0}},
    {"18", "Alíquota EPP", {5.4, 5.4, 5.4}},
    {"46", "SIMPLES FEDERAL", {4, 8, 16.2}},
    {"47", "IPI", {0, 0, 0}},
    {"48", "ISS CONVENIADO", {1, 2, 1}},
    {"49", "TOTAL DO DARF", {5, 10, 17.2}},
    {"50", "Sobre vendas", {4, 8, 12}},
    {"51", "Sobre serviços", {1, 2, 3.2}},
    {"52", "Crédito", {0, 3, 0}},
};

class CalculoSimples : public ::testing::Test {
protected:
    THostTeste host{"frFederalSimplesCalc"};

    void SetUp() override {
        simplesfederal::Empresas(host.Banco());
        host.Banco().Sql(
            "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES "
            "(6106, 1, 'Simples Federal', '1.91'), (1010, 0, 'IPI', '1.01');"
            "INSERT INTO CFOPIMPOSTO (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
            "REGRABASECALCULO) VALUES (1, 1, 5102, 6106, 1, 'Valor contábil'), (1, 1, 5102, 1010, 0, 'Do IPI'), "
            "(1, 2, 5102, 6106, 1, 'Da filial'), (3, 1, 5102, 6106, 1, 'Da empresa 3')");
    }
    void Inserir(int empresa, const std::vector<TLinhaFixture>& linhas) {
        int ordem = 0;
        for (const TLinhaFixture& l : linhas) {
            ++ordem;
            for (int m = 0; m < (l.seq ? static_cast<int>(l.meses.size()) : 1); ++m)
                host.Banco().Sql(
                    "INSERT INTO DP_FISDPGERARSIMPLESFEDERAL (CODIGOEMPRESA, COMPETENCIA, ORDEM, SEQ, DESCRICAO, VALOR, "
                    "DETALHADO, CODIGOESTAB) VALUES (:e, :m, :o, :s, :d, :v, :det, :estab)",
                    {empresa, "2025-" + rtl::FormatFloat("00", m + 1) + "-01", ordem,
                     l.seq ? rtl::Variant(l.seq) : rtl::Variant(), l.descricao,
                     l.seq ? rtl::Variant(l.meses[static_cast<std::size_t>(m)]) : rtl::Variant(), l.estab ? 1 : 0,
                     l.estab ? rtl::Variant(l.estab) : rtl::Variant()});
        }
    }
};

// "band variables" (and the page ends and progress).
TLinhas Impresso(const TResultado& r) {
    return simplesfederal::Impresso(r, [](const TnrwTraceItem& i) {
        std::string s = std::to_string(i.banda);
        const auto vars = [&](std::initializer_list<const char*> nomes) {
            const char* sep = " ";
            for (const char* n : nomes) {
                s += sep + i.Var(n);
                sep = "|";
            }
        };
        switch (i.banda) {
            case 1: vars({"cabEmpresa", "pCompetFinal"}); break;
            case 9: vars({"CValor"}); break;
            case 10: vars({"RTexto", "RValor1"}); break;
            case 11: vars({"RFilial", "RCFOP", "RTexto", "RValor1"}); break;
            case 13: vars({"RTexto", "RValor1", "RValor2", "RValor3", "RValor4", "RValor5", "RValor6", "RValor7"}); break;
        }
        return s;
    });
}

const TLinhas kMeses = {"12",
                        "13 01/2025|100,00|4,0/5,4|5,00|100,00|0,00|0,00|0,00",
                        "13 02/2025|200,00|4,0/5,4|10,00|300,00|0,00|0,00|3,00",
                        "13 03/2025|300,00|/5,4|15,20|600,00|50,00|8,33|0,00"};

// The items of March with a positive value and their CFOPs, up to the first
// item above 06 (the 05 after it is not listed); each CFOP's rule of the
// federal Simples on its establishment, an empty line without one; the
// summary items capitalised, the zero one left out; the three months.
TEST_F(CalculoSimples, ItensRegrasResumoEMeses) {
    Inserir(1, kCalculo);
    const TLinhas lista = {"1 Empresa 1|03/2025", "9 03/2025", "10 |", "10 Receita do mês|300,00",
                           "11 0001 Matriz |5.102|Venda de mercadoria|250,00"};
    const TLinhas resumo = {"10 |", "10 Base Do Mês|300,00", "10 |", "10 Simples Federal|16,20",
                            "10 Iss Conveniado|1,00", "10 Total Do Darf|17,20"};
    struct Caso {
        const char* nome;
        const char* regra;
        TLinhas linhas;
    };
    auto juntar = [](std::vector<TLinhas> partes) {
        TLinhas out;
        for (auto& p : partes) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Caso casos[] = {
        {"com regras", "1",
         juntar({lista, {"10 Regra: Valor contábil|", "10 |", "10 |", "10 Serviços|50,00",
                         "11 0002 Filial |5.933|Serviço prestado|50,00", "10 |", "10 |"},
                 resumo, kMeses})},
        {"sem regras", "0",
         juntar({lista, {"10 |", "10 Serviços|50,00", "11 0002 Filial |5.933|Serviço prestado|50,00"}, resumo, kMeses})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Without the rules their query never runs: its table may be missing.
        if (std::string(c.regra) == "0") host.Banco().Sql("DROP TABLE CFOPIMPOSTO");
        const auto r = host.Executar({{"pCompetFinal", "31/03/2025"}, {"pImprimirRegra", c.regra}}, "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // The progress as the company begins.
        EXPECT_EQ(Impresso(r), juntar({{"progresso 1/1"}, c.linhas}));
    }
}

// A company without rows prints nothing; two companies each on pages of
// their own (the rules of each its own), unless the report object holds
// page ends back. A company with nothing listed has the months' columns
// under its page header.
TEST_F(CalculoSimples, EmpresasDaExecucao) {
    Inserir(1, {{"01", "Receita do mês", {0, 0, 300}}, {"01.1", "0001 Matriz - 5.102 Venda", {0, 0, 300}, 1}});
    Inserir(3, {{"01", "Receita do mês", {0, 0, 300}}, {"01.1", "0001 Matriz - 5.102 Venda", {0, 0, 300}, 1}});
    const auto empresa = [](int e, const char* regra) {
        return TLinhas{"1 Empresa " + std::to_string(e) + "|03/2025", "9 03/2025", "10 |", "10 Receita do mês|300,00",
                       "11 0001 Matriz |5.102|Venda|300,00", std::string("10 Regra: ") + regra + "|", "10 |",
                       // Without the item 09 the months have no label.
                       "12", "13 |0,00||0,00|0,00|0,00|0,00|0,00", "13 |0,00||0,00|0,00|0,00|0,00|0,00",
                       "13 |0,00||0,00|0,00|0,00|0,00|0,00"};
    };
    for (const bool suprimir : {false, true}) {
        SCOPED_TRACE(suprimir);
        host.Preparar = [suprimir](TnrwReport& rep) { rep.SuppressPageEnd = suprimir; };
        const auto r = host.Executar({{"pCompetFinal", "31/03/2025"}, {"pImprimirRegra", "1"}}, "1-3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas esperado = {"progresso 1/3"};
        for (const auto& l : empresa(1, "Valor contábil")) esperado.push_back(l);
        // The page ends as the next company begins.
        esperado.push_back("progresso 2/3");
        if (!suprimir) esperado.push_back("fim");
        esperado.push_back("progresso 3/3");
        TLinhas terceira = empresa(3, "Da empresa 3");
        if (suprimir) terceira.erase(terceira.begin(), terceira.begin() + 2);  // no new page
        esperado.insert(esperado.end(), terceira.begin(), terceira.end());
        EXPECT_EQ(Impresso(r), esperado);
    }
    host.Preparar = nullptr;
    // Nothing listed: band 12 under the header in place of the list's columns.
    Inserir(2, {{"09", "Base do mês", {100, 0, 0}}});
    const auto r = host.Executar({{"pCompetFinal", "28/02/2025"}}, "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r),
              (TLinhas{"progresso 1/1", "1 Empresa 2|02/2025", "12", "13 01/2025|100,00||0,00|0,00|0,00|0,00|0,00",
                       "13 02/2025|0,00||0,00|0,00|0,00|0,00|0,00"}));
}

TEST_F(CalculoSimples, APaginaDaEmpresaSeguinteComOsTitulosDaLista) {
    // A company that lists nothing leaves the months' headings under its page
    // header; the next one's page opens with the list's.
    Inserir(2, {{"09", "Base do mês", {100, 0, 0}}});
    Inserir(3, {{"01", "Receita do mês", {0, 0, 300}}});
    const auto r = host.Executar({{"pCompetFinal", "31/03/2025"}}, "2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas linhas = Impresso(r);
    const auto terceira = std::find(linhas.begin(), linhas.end(), "1 Empresa 3|03/2025");
    ASSERT_NE(terceira, linhas.end());
    ASSERT_NE(terceira + 1, linhas.end());
    EXPECT_EQ(*(terceira + 1), "9 03/2025");
    EXPECT_EQ(std::count(terceira, linhas.end(), "12"), 1);
}

// Empty, or a text that is not a date.
TEST_F(CalculoSimples, CompetenciaRecusada) {
    Inserir(1, kCalculo);
    for (const char* competencia : {"", "março"}) {
        SCOPED_TRACE(competencia);
        const auto r = host.Executar({{"pCompetFinal", competencia}}, "1");
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "Competência inicial Inválida!");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
}  // namespace nrwteste
