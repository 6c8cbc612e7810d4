// The RN statement: the skeleton's shared behaviour, then its blocks in
// order, the exits' title that always prints, the zero test of the CFOP
// rows and their closing spacer, the lists' bold headings and rows without
// description, and the demo month through the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EsqueletoTeste.h"
#include "RegistroApuracaoTeste.h"

using nrwteste::DebitoEstadual;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::LinhaRN;
using nrwteste::MovimentoCFOP;
using nrwteste::ImpressoNegrito;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const char* const kSaidas = "Registro de Apuração Do ICMS - Notas de Saida/Prestação de Serviço Prestado";

const TCasoEsqueleto kRN{
    "frIcmsStatementRN",
    "TnFisDPGerarICMSRN",
    "cdsApuracao",
    [](TBancoTemporario& b, int empresa, int estab) {
        MovimentoCFOP(b, "RN", "E", 1, "1102", {10}, 0, empresa, estab);
    },
    11,
    // The exits' title, its page opened under the CFOP column header.
    {"10", "16"},
    // The lists leave nothing out; the entries leave out a row whose only
    // amount is its base, heading or not.
    [](TBancoTemporario& b) {
        MovimentoCFOP(b, "RN", "E", 1, "1102", {10, 10});
        MovimentoCFOP(b, "RN", "E", 2, "1403", {0, 5}, 1);
        LinhaRN(b, "D", 1, "DÉBITOS", 0, 1);
        LinhaRN(b, "D", 2, "Outros débitos", 0);
    },
    {"pCFOP", "pVlrBsCalculo", "pTexto1", "pValor1"},
    {"11:1102|10,00", "11:1403|5,00", "14:DÉBITOS|0,00", "14:Outros débitos|0,00"},
    {"11:1102|10,00", "14:DÉBITOS|0,00", "14:Outros débitos|0,00"},
    nrwteste::DebitosEstaduais("RN"),
    {18, 19, 19},
    false,
    // pQuebra changes nothing: every establishment runs on.
    true,
};

INSTANTIATE_TEST_SUITE_P(RN, EsqueletoDeclaracao, ::testing::Values(kRN),
                         [](const auto&) { return std::string("RN"); });

class DeclaracaoRN : public nrwteste::TDeclaracaoMarco {
protected:
    DeclaracaoRN() : TDeclaracaoMarco("frIcmsStatementRN") {}
    static std::vector<std::string> Bandas(const TResultado& r) {
        return TDeclaracaoMarco::Bandas(r, {"pTexto", "pCFOP", "pTexto1", "pValor1", "pValorDebitoEst"});
    }
};

// The column header of a CFOP block prints only under a page header: here,
// the first page's.
TEST_F(DeclaracaoRN, BlocksInTheStatesOrderWithTheirTitles) {
    auto& b = host.Banco();
    MovimentoCFOP(b, "RN", "E", 1, "1102", {100, 100, 18});
    MovimentoCFOP(b, "RN", "S", 1, "5102", {200, 200, 36});
    LinhaRN(b, "D", 1, "Por saídas", 36);
    LinhaRN(b, "C", 1, "Por entradas", 18);
    LinhaRN(b, "A", 1, "Saldo devedor", 18);
    LinhaRN(b, "I", 1, "ICMS a recolher", 18);
    DebitoEstadual(b, "RN", 1, 18);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "10", "16:Registro de Apuração Do ICMS - Notas Fiscais Entradas/Prestação de Serviço Tomados",
                             "11:1102", "17", std::string("16:") + kSaidas, "11:5102", "17", "13",
                             "16:DÉBITO", "14:Por saídas|36,00", "17", "16:CRÉDITO", "14:Por entradas|18,00", "17",
                             "16:APURAÇAO", "14:Saldo devedor|18,00", "17", "16:ICMS", "14:ICMS a recolher|18,00", "17",
                             "16:Registro de Apuração Do ICMS - Débito Estaduais", "18", "19:18,00", "17"}));
}

// Entries by five amounts without base and source tax, exits by five without
// the two substitution amounts; a last row left out takes the block's
// closing spacer with it.
TEST_F(DeclaracaoRN, ZeroOmissionOfTheRowsByCFOPAndTheClosingSpacer) {
    auto& b = host.Banco();
    MovimentoCFOP(b, "RN", "E", 1, "1102", {0, 0, 0, 0, 3});
    MovimentoCFOP(b, "RN", "E", 2, "1403", {0, 5, 0, 6});
    MovimentoCFOP(b, "RN", "S", 1, "5102", {0, 5});
    MovimentoCFOP(b, "RN", "S", 2, "5405", {0, 0, 0, 7, 8});
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r), omitir[0] == '0'
                                 ? (std::vector<std::string>{"10", "16:Registro de Apuração Do ICMS - Notas Fiscais "
                                                                   "Entradas/Prestação de Serviço Tomados",
                                                             "11:1102", "11:1403", "17", std::string("16:") + kSaidas,
                                                             "11:5102", "11:5405", "17"})
                                 : (std::vector<std::string>{"10", "16:Registro de Apuração Do ICMS - Notas Fiscais "
                                                                   "Entradas/Prestação de Serviço Tomados",
                                                             "11:1102", std::string("16:") + kSaidas, "11:5102"}));
    }
}

// A heading row of a list prints bold; one without description shows its
// own value, not the row before it again.
TEST_F(DeclaracaoRN, ListsBoldHeadingsAndRowsWithoutDescription) {
    auto& b = host.Banco();
    LinhaRN(b, "D", 1, "Débitos do período", 36, 1);
    LinhaRN(b, "D", 2, "Por saídas", 30);
    LinhaRN(b, "D", 3, "", 6);
    // The assessment list has no kind of row: all plain.
    LinhaRN(b, "A", 1, "Saldo devedor", 15, 1);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& s : Bandas(r))
        if (s.rfind("14:", 0) == 0) linhas.push_back(s);
    EXPECT_EQ(linhas, (std::vector<std::string>{"14:Débitos do período|36,00", "14:Por saídas|30,00", "14:|6,00",
                                                "14:Saldo devedor|15,00"}));
    EXPECT_TRUE(ImpressoNegrito(r, "Débitos do período"));
    EXPECT_TRUE(ImpressoNegrito(r, "36,00"));
    EXPECT_FALSE(ImpressoNegrito(r, "Por saídas"));
    EXPECT_FALSE(ImpressoNegrito(r, "6,00"));
    EXPECT_FALSE(ImpressoNegrito(r, "Saldo devedor"));
}

// The demo company's RN branch, through the host: every block prints in March.
TEST(DeclaracaoRNDemo, EveryBlockPrintsInMarch) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementRN", "22", "01/03/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t : {"Registro de Apuração Do ICMS - Notas Fiscais Entradas/Prestação de Serviço Tomados",
                          "Registro de Apuração Do ICMS - Notas de Saida/Prestação de Serviço Prestado", "DÉBITO",
                          "CRÉDITO", "APURAÇAO", "ICMS a recolher no período",
                          "Registro de Apuração Do ICMS - Débito Estaduais", "100,32", "677,16"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
}

}  // namespace
