// The GARE forms of the state debits of the main dataset: the copies two to
// a page with the separator, a page for each debit, the tax code's text, the
// interest and fine computed for the payment date or taken from the debit,
// the copies refused below one, and the debits of the run's companies and
// establishments in SP; the address whole in its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "NrwTestHost.h"

using nrwteste::SequenciaDePaginas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

class GareSP : public ::testing::Test {
protected:
    THostTeste host{"frGareStatementSP"};

    void SetUp() override {
        auto& b = host.Banco();
        nrwteste::EmpresasSP(b);
        b.Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO) VALUES "
              "(46, 2, 'ICMS - Regime periódico'), (63, 2, 'ICMS - ST por operação');");
    }
    void Debito(int empresa, int estab, const char* data, int codigo, int variacao, double valor,
                const char* vencimento, double juros = 0, double multa = 0) {
        host.Banco().Sql("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, "
                         "VARIACAOIMPOSTO, VALORDEBITO, DATAVENCIMENTO, PREVVALORJUROS, PREVVALORMULTA, OBSERVDEBITO) "
                         "VALUES (:e, :s, :d, :c, :v, :x, :venc, :j, :m, 'Débito')",
                         {empresa, estab, data, codigo, variacao, valor,
                          vencimento ? rtl::Variant(vencimento) : rtl::Variant(), juros, multa});
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresa = "1", const std::string& estab = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2026"}, {"pDataFinal", "28/02/2026"},
                                                {"pQtdeVia", "1"}},
                                               extra),
                             empresa, estab);
    }
};

// Of each form (band 8): the tax code, the debit's value, interest, fine and total.
std::vector<std::string> Formularios(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas())
        if (b->banda == 8)
            out.push_back(b->Var("pImpostoCompleto") + "|" + b->Texto("etiGareValorReceita") + "|" +
                          b->Var("pValorJuros") + "|" + b->Var("pValorMulta") + "|" + b->Texto("etiGareValorTotal"));
    return out;
}

TEST_F(GareSP, CopiesGoTwoToAPageAndEachDebitStartsAPage) {
    Debito(1, 1, "2026-02-10", 46, 2, 1234.5, "2026-02-20", 12.35, 40.74);
    Debito(1, 1, "2026-02-28", 63, 2, 500, "2026-03-20");
    TResultado r = Rodar({{"pQtdeVia", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(SequenciaDePaginas(r),
              (std::vector<std::string>{"8@1", "9@1", "8@1", "fim", "8@2", "fim", "8@3", "9@3", "8@3",
                                        "fim", "8@4", "fim"}));
    // Without the calculation, the interest and fine the debit foresees.
    EXPECT_EQ(Formularios(r)[0], "046 - 2|1.234,50|12,35|40,74|1.287,59");
    EXPECT_EQ(Formularios(r)[3], "063 - 2|500,00|0,00|0,00|500,00");
    const TnrwTraceItem& forma = *r.Bandas()[0];
    EXPECT_EQ(forma.Texto("etiGareVencimento"), "20/02/2026");
    EXPECT_EQ(forma.Texto("etiGareReferencia"), "02/2026");
    EXPECT_EQ(forma.Texto("etiGareNome"), "Empresa Um");
    EXPECT_EQ(forma.Texto("MemoGareObservacao"), "Débito");
    EXPECT_EQ(forma.Texto("etiGareImposto"), "ICMS - Regime periódico");
    // The page event is the run's only.
    EXPECT_FALSE(r.Rep().AfterPage);

    TResultado uma = Rodar();
    ASSERT_FALSE(uma.Falhou()) << uma.Erro();
    EXPECT_EQ(SequenciaDePaginas(uma), (std::vector<std::string>{"8@1", "fim", "8@2", "fim"}));
}

// The tax code without its last three characters when it has more, padded
// to three.
TEST_F(GareSP, TaxCodeText) {
    Debito(1, 2, "2026-02-01", 5, 0, 1, "2026-02-20");
    Debito(1, 2, "2026-02-02", 999, 1, 1, "2026-02-21");
    Debito(1, 2, "2026-02-03", 1325, 0, 1, "2026-02-22");
    Debito(1, 2, "2026-02-04", 46002, 2, 1, "2026-02-23");
    TResultado r = Rodar({}, "1", "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> codigos;
    for (const auto* b : r.Bandas()) codigos.push_back(b->Var("pImpostoCompleto"));
    EXPECT_EQ(codigos, (std::vector<std::string>{"005 - 0", "999 - 1", "001 - 0", "046 - 2"}));
}

TEST_F(GareSP, InterestAndFineForThePaymentDate) {
    Debito(1, 1, "2026-02-10", 46, 2, 1000, "2026-02-20", 1, 2);
    Debito(1, 1, "2026-02-28", 63, 2, 500, "2026-03-20", 3, 4);
    // Ten days late: 1% a month begun and 0,33% a day; the other not late.
    TResultado r = Rodar({{"pCalcularMultaJuros", "1"}, {"pDataPagamento", "02/03/2026"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Formularios(r), (std::vector<std::string>{"046 - 2|1.000,00|10,00|33,00|1.043,00",
                                                        "063 - 2|500,00|0,00|0,00|500,00"}));
    EXPECT_TRUE(r.Perguntas().empty());
    // Not asked for: the payment date is not used.
    TResultado previstos = Rodar({{"pCalcularMultaJuros", "0"}, {"pDataPagamento", "02/03/2026"}});
    EXPECT_EQ(Formularios(previstos), (std::vector<std::string>{"046 - 2|1.000,00|1,00|2,00|1.003,00",
                                                                "063 - 2|500,00|3,00|4,00|507,00"}));
}

// A debit the calculator cannot compute is told once; it and every later
// debit take the interest and fine foreseen.
TEST_F(GareSP, ACalculatorErrorIsShownOnceAndTheDebitsValuesTakeOver) {
    Debito(1, 1, "2026-02-01", 46, 2, 1000, "2026-02-20", 1, 2);
    Debito(1, 2, "2026-02-02", 46, 2, 700, nullptr, 5, 6);  // first of its establishment
    Debito(1, 2, "2026-02-03", 63, 2, 500, "2026-02-20", 3, 4);
    TResultado r = Rodar({{"pCalcularMultaJuros", "1"}, {"pDataPagamento", "02/03/2026"}}, "1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Perguntas().size(), 1u);
    EXPECT_EQ(r.Perguntas()[0], "O débito não tem data de vencimento: os juros e a multa não podem ser calculados.\r\n"
                                "Juros e Multas serão carregados do lançamento de débito.");
    EXPECT_EQ(Formularios(r), (std::vector<std::string>{"046 - 2|1.000,00|10,00|33,00|1.043,00",
                                                        "046 - 2|700,00|5,00|6,00|711,00",
                                                        "063 - 2|500,00|3,00|4,00|507,00"}));
    // Without a payment date, from the first debit on.
    TResultado semData = Rodar({{"pCalcularMultaJuros", "1"}}, "1", "1;2");
    ASSERT_FALSE(semData.Falhou()) << semData.Erro();
    ASSERT_EQ(semData.Perguntas().size(), 1u);
    EXPECT_EQ(semData.Perguntas()[0], "Informe a data de pagamento para calcular os juros e a multa.\r\n"
                                      "Juros e Multas serão carregados do lançamento de débito.");
    EXPECT_EQ(Formularios(semData)[0], "046 - 2|1.000,00|1,00|2,00|1.003,00");
}

// The payment date is asked for only with the calculation.
TEST_F(GareSP, ThePaymentDateFollowsTheCalculationInTheForm) {
    for (const char* calcular : {"1", "0"}) {
        SCOPED_TRACE(calcular);
        TResultado r = Rodar({{"pCalcularMultaJuros", calcular}, {"pDataPagamento", "02/03/2026"}});
        const TnpqParamItem* data = r.Rep().GetParams()->FindParam("pDataPagamento");
        EXPECT_EQ(data->Enabled(), calcular[0] == '1');
        EXPECT_EQ(data->Required(), calcular[0] == '1');
    }
}

// Fewer than one copy would print no form and end as if it had: zero and
// negative counts are refused, before anything prints.
TEST_F(GareSP, CopiesBelowOneAreRefused) {
    Debito(1, 1, "2026-02-10", 46, 2, 100, "2026-02-20");
    for (const char* vias : {"0", "-2", ""}) {
        SCOPED_TRACE(vias);
        TResultado r = Rodar({{"pQtdeVia", vias}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "A quantidade de Vias Informada deverá ser maior que zero");
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_FALSE(r.Rep().AfterPage);
    }
    // Nothing to print asks nothing of the copies.
    TResultado vazio = Rodar({{"pQtdeVia", "0"}, {"pDataInicial", "01/01/2026"}, {"pDataFinal", "31/01/2026"}});
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}

// The main dataset holds the debits of the run's companies and
// establishments that are in SP, in the period.
TEST_F(GareSP, TheDebitsOfTheRunsEstablishmentsInSP) {
    Debito(1, 1, "2026-02-10", 46, 2, 11, "2026-02-20");
    Debito(1, 1, "2026-03-01", 46, 2, 12, "2026-03-20");  // after the period
    Debito(1, 2, "2026-02-10", 46, 2, 21, "2026-02-20");
    Debito(1, 3, "2026-02-10", 46, 2, 31, "2026-02-20");  // RS
    Debito(2, 1, "2026-02-10", 46, 2, 41, "2026-02-20");
    struct Caso {
        const char *empresa, *estab;
        std::vector<std::string> valores;
    };
    const Caso casos[] = {
        {"1", "1", {"11,00"}},
        {"1", "", {"11,00", "21,00"}},
        {"1", "0", {"11,00", "21,00"}},
        {"1", "2..3", {"21,00"}},
        {"1;2", "1", {"11,00", "41,00"}},
        {"2", "", {"41,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " / " + c.estab);
        TResultado r = Rodar({}, c.empresa, c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> valores;
        for (const auto* b : r.Bandas()) valores.push_back(b->Texto("etiGareValorReceita"));
        EXPECT_EQ(valores, c.valores);
    }
    // A list the syntax does not take never reaches the query.
    TResultado r = Rodar({}, "1", "1 or 1=1");
    EXPECT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("1 or 1=1"), std::string::npos) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
}

// The Campinas branch's address, the neighbourhood whole on its line of the
// box: nothing of the form is cut or runs into its neighbour.
TEST_F(GareSP, TheAddressPrintsWholeInItsBox) {
    host.Banco().Sql("UPDATE ESTAB SET ENDERECOESTAB = 'Rodovia Anhanguera km 98', NUMENDERESTAB = 's/n', "
                     "BAIRROESTAB = 'Jardim Santa Lúcia', CEPESTAB = '13065-900' WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESTAB = 1");
    Debito(1, 1, "2026-02-10", 46, 2, 1234.5, "2026-02-20", 12.35, 40.74);
    TResultado r = Rodar({{"pQtdeVia", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
    EXPECT_EQ(r.Mostrados({"Jardim Santa Lúcia"}), (std::vector<std::string>{"Jardim Santa Lúcia", "Jardim Santa Lúcia"}));
}

}  // namespace
