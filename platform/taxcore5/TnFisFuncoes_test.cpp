/*
 * Checks the exact keys built for payable and receivable instalments, and the messages for refused
 * input.
 */
#include "TnFisFuncoes.h"

#include <gtest/gtest.h>

#include "testing/BancoTemporario.h"

// The keys the accounting records a bill's instalment under: the sequence
// and the person never change them.
TEST(ChaveOrigemDup, TheFormOfEachSide) {
    // The first two cases differ only in sequence and person and expect the same key. The third
    // gives numbers wider than their places, which are kept whole: 1234567 has seven digits where
    // six are the minimum.
    struct Caso {
        const char* tipo;
        long long chave;
        const char* parcela;
        int seq, estab, pessoa;
        const char* esperada;
    } casos[] = {
        {"E", 1234, "1", 1, 2, 77, "DP0000020000001234" "01"},
        {"E", 1234, "1", 9, 2, 5, "DP0000020000001234" "01"},
        {"e", 12345678901, " 12 ", 1, 1234567, 5, "DP1234567" "12345678901" "12"},
        {"F", 1234, "3", 2, 2, -1, "DR0000001234" "03"},
        {"F", 960001, "0", 1, 9, 8, "DR0000960001" "00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TnFisFuncoes::PegarChaveOrigemDup(c.tipo, c.chave, c.parcela, c.seq, c.estab, c.pessoa), c.esperada)
            << c.tipo << " " << c.chave << " " << c.parcela;
}

// Each call has a single bad argument, so the message shows which check refused it.
TEST(ChaveOrigemDup, AnotherKindOrAnInstalmentThatIsNoNumberIsRefused) {
    EXPECT_EQ(nrwteste::MensagemDoErro([] { TnFisFuncoes::PegarChaveOrigemDup("S", 1, "1", 1, 1, -1); }),
              "Tipo de duplicata inválido para a chave de origem: 'S' (E a pagar, F a receber)");
    EXPECT_EQ(nrwteste::MensagemDoErro([] { TnFisFuncoes::PegarChaveOrigemDup("E", 1, "A", 1, 1, 3); }),
              "Parcela inválida para a chave de origem da duplicata: 'A'");
}
