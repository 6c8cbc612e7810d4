/*
 * Checks the text formatters of Nrwutilapp against tables of input and expected output. Each loop
 * names its case with SCOPED_TRACE, so that a failure shows which input gave it. The functions
 * called take plain values, and no database or report is set up.
 */
#include "Nrwutilapp.h"

#include <gtest/gtest.h>

namespace {
struct CasoTexto {
    std::string texto, esperado;
};
}  // namespace

TEST(Nrwutilapp, QtdNiveis) {
    // The last two cases fix the rule for empty segments: a doubled or trailing dot opens no
    // level, and a lone dot has none.
    const std::pair<std::string, int> casos[] = {
        {"", 0}, {"  ", 0}, {"1", 1}, {"1.2", 2}, {"1.2.3", 3}, {"01.02", 2}, {" 1.2 ", 2}, {"1..2.", 2}, {".", 0},
    };
    for (const auto& [seq, n] : casos) {
        SCOPED_TRACE(seq);
        EXPECT_EQ(Nrwutilapp::QtdNiveis(seq), n);
    }
}

TEST(Nrwutilapp, PorEspacosEntrePalavras) {
    // The third case mixes spaces with a tab in one run; the last shows that accented letters pass
    // unchanged.
    const CasoTexto casos[] = {
        {"", ""},
        {"   ", ""},
        {"  LIVRO   DE\t REGISTRO  ", "LIVRO DE REGISTRO"},
        {"AÇÃO  É", "AÇÃO É"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Nrwutilapp::PorEspacosEntrePalavras(c.texto), c.esperado);
    }
}

TEST(Nrwutilapp, PorEspacosEntreLetrasCountsCharacters) {
    // A lone hyphen is a word of its own, with three blanks on each side however many the input
    // had. In the last case the escape ends before 'O' because that is no hex digit; a letter from
    // A to F there would be read as part of it.
    const CasoTexto casos[] = {
        {"", ""},
        {"A", "A"},
        {"OBSERVAÇÕES", "O B S E R V A Ç Õ E S"},
        {"REGISTRO DE ENTRADAS", "R E G I S T R O   D E   E N T R A D A S"},
        {"  EPP  -   RS ", "E P P   -   R S"},
        {"SÃO PAULO", "S Ã O   P A U L O"},
        // A decomposed accent (A + combining tilde) stays on its letter.
        {"A\xCC\x83O", "A\xCC\x83 O"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Nrwutilapp::PorEspacosEntreLetras(c.texto), c.esperado);
    }
}

TEST(Nrwutilapp, FormatarDddFone) {
    struct Caso {
        std::string ddd, numero;
        bool parenteses;
        std::string esperado;
    };
    // Only punctuation is stripped from the area code before the brackets are added, so "(011)"
    // keeps its zero. Three digits fit no phone shape and get no hyphen.
    const Caso casos[] = {
        {"11", "33334444", true, "(11) 3333-4444"},
        {"11", "33334444", false, "11 3333-4444"},
        {"(011)", "9 8765-4321", true, "(011) 98765-4321"},
        {"", "3333.4444", true, "3333-4444"},
        {"51", "123", false, "51 123"},
        {"51", "", true, ""},
        {"", "", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ddd + "|" + c.numero);
        EXPECT_EQ(Nrwutilapp::FormatarDddFone(c.ddd, c.numero, c.parenteses), c.esperado);
    }
}

TEST(Nrwutilapp, FormatarInscrByKind) {
    struct Caso {
        TnTipoInscrFederal tipo;
        std::string texto, esperado;
    };
    // Punctuated and bare input must give the same text when the count fits. When it does not, "
    // 123.456.789-09" as a CNPJ loses its outer blank only.
    const Caso casos[] = {
        {tifCPF, "12345678909", "123.456.789-09"},
        {tifCPF, " 123.456.789-09 ", "123.456.789-09"},
        {tifCNPJ, "12345678000190", "12.345.678/0001-90"},
        {tifCNPJ, "12.345.678/0001-90", "12.345.678/0001-90"},
        {tifCEI, "123456789012", "12.345.67890/12"},
        // Digit count of another kind: shown as stored.
        {tifCPF, "12345678000190", "12345678000190"},
        {tifCNPJ, " 123.456.789-09", "123.456.789-09"},
        {tifCEI, "12345678909", "12345678909"},
        {tifCNPJ, "123", "123"},
        {tifCPF, "", ""},
        {tifCNPJ, "ISENTO", "ISENTO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.texto);
        EXPECT_EQ(Nrwutilapp::FormatarInscr(c.tipo, c.texto), c.esperado);
    }
}

TEST(Nrwutilapp, FormatarInscrFedCountsKindsFromOne) {
    // The same 11 digits go through each code: 1 masks them, 2 and 3 refuse the length, 0 and 4
    // are not known codes.
    const std::pair<int, std::string> casos[] = {
        {1, "123.456.789-09"}, {2, "12345678909"}, {3, "12345678909"}, {0, "12345678909"}, {4, "12345678909"},
    };
    for (const auto& [tipo, esperado] : casos) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(Nrwutilapp::FormatarInscrFed(tipo, " 12345678909 ", true), esperado);
    }
    // With lengths that fit, codes 2 and 3 show which kind they map to, and false still gives the
    // mask.
    EXPECT_EQ(Nrwutilapp::FormatarInscrFed(2, "12345678000190", false), "12.345.678/0001-90");
    EXPECT_EQ(Nrwutilapp::FormatarInscrFed(3, "123456789012", true), "12.345.67890/12");
}
