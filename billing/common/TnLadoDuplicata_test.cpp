// The side of the trade bills from the user's text, and the list of bill
// numbers made to match the stored ones.
#include "TnLadoDuplicata.h"

#include <gtest/gtest.h>

#include <string>

#include "Exception.h"

TEST(LadoDuplicata, EachSideInAnyCaseAndNothingElse) {
    for (const char* t : {"Ent", "ent", "ENT", " eNt "}) {
        const TnLadoDuplicata l(t);
        EXPECT_EQ(l.Texto(), "Ent");
        EXPECT_TRUE(l.Pagar());
        EXPECT_EQ(l.Tabela("PARCELA"), "DUPLICATAENTPARCELA");
        EXPECT_EQ(l.Coluna("NUMERODUPLICATA"), "NUMERODUPLICATAENT");
        EXPECT_EQ(l.Parametro("pNumeroDuplicata"), "pNumeroDuplicataEnt");
    }
    const TnLadoDuplicata sai("sai");
    EXPECT_EQ(sai.Tabela(), "DUPLICATASAI");
    EXPECT_FALSE(sai.Pagar());
    // "Entrada" shows that the whole text must match, not just its first three letters, and ""
    // that no side is taken by default.
    for (const char* t : {"", "X", "Sai; drop table PESSOA", "Entrada"}) {
        try {
            TnLadoDuplicata l(t);
            ADD_FAILURE() << t;
        } catch (const rtl::Exception& e) {
            // A find from position 0 accepts the message only when it starts this way; the quoted
            // text and the advice after it are left unchecked.
            EXPECT_EQ(e.Message().rfind("Tipo de duplicata inválido: '", 0), 0u) << e.Message();
        }
    }
}

TEST(LadoDuplicata, BillNumbersPaddedAndQuotedOnce) {
    // 23 blanks and two digits make the stored width of 25.
    const std::string doze = "'" + std::string(23, ' ') + "12'", trinta = "'" + std::string(23, ' ') + "34'";
    EXPECT_EQ(NormalizarNumerosDuplicata(""), "");
    EXPECT_EQ(NormalizarNumerosDuplicata("  "), "");
    EXPECT_EQ(NormalizarNumerosDuplicata("12;'34'"), doze + ";" + trinta);
    // The apostrophe inside 3'4 is dropped and its digits close up to 34.
    EXPECT_EQ(NormalizarNumerosDuplicata(" 12 ; 3'4 "), doze + ";" + trinta);
    // The second pass receives pieces already quoted and padded.
    EXPECT_EQ(NormalizarNumerosDuplicata(NormalizarNumerosDuplicata("12;34")), doze + ";" + trinta);
}
