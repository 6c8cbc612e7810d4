// The closing tables' own rules: a description looked up only when its key
// first comes, and a value whose sums are rounded at each value, in its
// rows and in their sum.
#include "TnTotaisPorChave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "SysUtils.h"

namespace {
double Arredondar(double soma, double v) { return std::round((soma + v) * 100.0) / 100.0; }
}  // namespace

TEST(TnTotaisPorChave, ADescriptionReadOnceAndAValuesOwnRuleOfSumming) {
    struct TCaso {
        std::vector<std::pair<std::string, double>> somas;  // key, value
        std::vector<std::string> linhas;                    // description: plain, rounded
        std::string soma;
        int consultas;
    };
    const TCaso casos[] = {
        {{{"b", 0.004}, {"a", 0.006}, {"b", 0.004}}, {"a1: 0.006 0.01", "b0: 0.008 0"}, "0.014 0.01", 2},
        {{{"a", 1.25}, {"a", -0.5}}, {"a0: 0.75 0.75"}, "0.75 0.75", 1},
        {{}, {}, "0 0", 0},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.soma);
        TnTotaisPorChave t(2);
        t.Acumular(1, Arredondar);
        int consultas = 0;
        for (const auto& [chave, v] : c.somas)
            t.Somar({1, chave}, [&, chave = chave] { return chave + std::to_string(consultas++); }, {v, v});
        auto texto = [](const TnDoubleArray& v) {
            char b[64];
            std::snprintf(b, sizeof b, "%g %g", v[0], v[1]);
            return std::string(b);
        };
        std::vector<std::string> linhas;
        for (const auto* l : t.Linhas({1})) linhas.push_back(l->Descricao + ": " + texto(l->Valores));
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(texto(t.Soma()), c.soma);
        EXPECT_EQ(consultas, c.consultas);
        EXPECT_TRUE(t.Linhas({2}).empty());
    }
}

// In the order the keys first came, whatever their order, a key taken out
// and come again counting as new.
TEST(TnTotaisPorChave, RowsInTheOrderTheirKeysCame) {
    TnTotaisPorChave t(1);
    for (int codigo : {11407, 11403, 11407, 11300}) t.Somar({1, codigo}, "", {1});
    t.Somar({2, 1}, "", {1});
    t.Limpar({1, 11403});
    t.Somar({1, 11403}, "", {5});
    std::vector<std::string> linhas;
    for (const auto* l : t.LinhasPorChegada({1}))
        linhas.push_back(rtl::IntToStr(l->Chave[1].AsInteger()) + "=" + std::to_string(static_cast<int>(l->Valores[0])));
    EXPECT_EQ(linhas, (std::vector<std::string>{"11407=2", "11300=1", "11403=5"}));
}
