// The rule engine's posting line: the values of one CFOP of a document (its
// tax rows, of one rate or all, and its products), and a document's rows
// kept for its next lines only while a report asks for it.
#include "Nfisdmcontroleregra_u.h"

#include <gtest/gtest.h>

#include "Schema.h"
#include "testing/BancoTemporario.h"

namespace {

class ControleRegra : public ::testing::Test {
protected:
    void SetUp() override {
        // Entry 7: CFOP 1102 with its ICMS and IPI rows, CFOP 2102 with an
        // ICMS row; a product of each.
        for (const char* linha : {"1102, 1, 18, 100, 100, 18, 5", "1102, 2, 10, 100, 100, 10, 1",
                                  "2102, 1, 12, 40, 40, 4.8, 0"})
            b.Sql(std::string("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS, "
                              "CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                              "VALORIMPOSTO, VALOREXVALORADICIONAL) VALUES (1, 1, 7, '2025-03-01', ") +
                  linha + ")");
        for (const char* linha : {"1, 1102, 10, 3", "2, 2102, 0, 2"})
            b.Sql(std::string("INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, "
                              "DATALCTOFIS, SEQ, CODIGOCFOP, VALORIPI, VALORSUBTRIBUT) VALUES (1, 1, 7, '2025-03-01', ") +
                  linha + ")");
    }
    double Valor(int cfop, const char* formula, double aliquota = -1) {
        regra.CarregarLctoBDEntradaCompleto(1, 7, 0, cfop, aliquota, true);
        return regra.ExecutarFormula(formula);
    }
    nrwteste::TBancoTemporario b{Schema::Ddl()};
    TnFisDMControleRegra regra;
};

TEST_F(ControleRegra, TheLineOfACfop) {
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrContabil"), 100);  // the ICMS rows alone
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrICMS"), 18);
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrExValorAdicional"), 6);  // every row
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrIPI + vlrSubTribut"), 13);
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrExValorAdicional", 10), 1);  // the rows of that rate
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrICMS", 10), 0);
    EXPECT_DOUBLE_EQ(Valor(1102, "vlrIPI", 10), 10);  // products of every rate
    EXPECT_DOUBLE_EQ(Valor(2102, "vlrICMS + vlrSubTribut"), 6.8);
    EXPECT_DOUBLE_EQ(Valor(5102, "vlrContabil + vlrIPI"), 0);  // no such line
}

TEST_F(ControleRegra, TheDocumentKeptOnlyWhileAsked) {
    {
        TnFisDMControleRegra::TGuardarDocumento guardar(&regra);
        EXPECT_DOUBLE_EQ(Valor(1102, "vlrICMS"), 18);
        EXPECT_DOUBLE_EQ(Valor(2102, "vlrICMS"), 4.8);  // the other line of the same rows
        regra.CarregarLctoBDSaidaCompleto(1, 7, 0, 2102, -1, true);  // an exit of the same key has none
        EXPECT_DOUBLE_EQ(regra.ExecutarFormula("vlrICMS"), 0);
        EXPECT_DOUBLE_EQ(Valor(2102, "vlrICMS"), 4.8);
    }
    b.Sql("UPDATE LCTOFISENTCFOP SET VALORIMPOSTO = 5 WHERE CODIGOCFOP = 2102");
    EXPECT_DOUBLE_EQ(Valor(2102, "vlrICMS"), 5);
    TnFisDMControleRegra::TGuardarDocumento guardar(&regra);
    EXPECT_DOUBLE_EQ(Valor(2102, "vlrICMS"), 5);
}

}  // namespace
