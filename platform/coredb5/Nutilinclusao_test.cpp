/*
 * Checks the numeric list reader against a table of accepted texts and a row of refused ones, and
 * the membership test on lists it has read.
 */
#include "Nutilinclusao.h"

#include <gtest/gtest.h>

#include "Exception.h"

using Nutilinclusao::LerLista;

TEST(Nutilinclusao, ListSyntax) {
    struct Caso {
        const char* texto;
        std::vector<std::pair<long, long>> esperado;
    };
    const Caso casos[] = {
        {"", {}},
        {"0", {}},
        {" 5 ", {{5, 5}}},
        {"1;3;5", {{1, 1}, {3, 3}, {5, 5}}},
        {"1..5", {{1, 5}}},
        {"2-4;9", {{2, 4}, {9, 9}}},
        {"(502;504;505)", {{502, 502}, {504, 504}, {505, 505}}},
        {"1;\r\n2;", {{1, 1}, {2, 2}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        auto l = LerLista(c.texto);
        // A wrong size ends the test here, so the indexes below stay within both lists.
        ASSERT_EQ(l.size(), c.esperado.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].Inicio, c.esperado[i].first);
            EXPECT_EQ(l[i].Fim, c.esperado[i].second);
        }
    }
    EXPECT_TRUE(Nutilinclusao::EstaNaLista(3, LerLista("1..5")));
    EXPECT_FALSE(Nutilinclusao::EstaNaLista(6, LerLista("1..5")));
    // An empty list restricts nothing, so any value belongs to it.
    EXPECT_TRUE(Nutilinclusao::EstaNaLista(6, LerLista("")));
}

TEST(Nutilinclusao, AnythingButNumbersIsRefused) {
    // Among these, "1;;2" has an empty item in the middle, "5..1" runs backwards and "(1;2" is
    // never closed.
    for (const char* t : {"1;2) or 1=1 --", "a", "1;;2", "5..1", "1.5", "(1;2", "-3", "1e3", "1 2"}) {
        SCOPED_TRACE(t);
        try {
            LerLista(t);
            FAIL();
        } catch (const rtl::Exception& e) {
            EXPECT_NE(e.Message().find("Lista de códigos inválida: '"), std::string::npos);
        }
    }
}
