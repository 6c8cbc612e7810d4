// The PB statement: the skeleton's shared behaviour, then its blocks in
// order, the numbered and grouped line blocks, the zero omission of each
// block, the exits' header over a page, spacers at a page's foot and the
// demo month through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EsqueletoTeste.h"
#include "RegistroApuracaoTeste.h"

using nrwteste::DebitoEstadual;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::LinhaPB;
using nrwteste::MovimentoCFOP;
using nrwteste::ImpressoNegrito;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using rtl::Variant;

namespace {

const TCasoEsqueleto kPB{
    "frIcmsStatementPB",
    "TnFisDPGerarICMSPB",
    "cdsChequeEduc",
    [](TBancoTemporario& b, int empresa, int estab) {
        MovimentoCFOP(b, "PB", "E", 1, "1102", {10}, 0, empresa, estab);
    },
    11,
    // The assessment header, after its spacer.
    {"17", "13"},
    [](TBancoTemporario& b) {
        LinhaPB(b, "C", 1, 1, "Por entradas", 10);
        LinhaPB(b, "C", 2, 2, "Outros créditos", 0);
        LinhaPB(b, "C", 3, 0, "Saldos", Variant());
        LinhaPB(b, "C", 4, 3, "Saldo credor", 5);
    },
    {"pTexto1", "pValor1"},
    {"14:Registro de Apuração - Créditos do Imposto|", "14:01.Por entradas|10,00", "14:02.Outros créditos|0,00",
     "14:Saldos|", "14:03.Saldo credor|5,00"},
    {"14:Registro de Apuração - Créditos do Imposto|", "14:01.Por entradas|10,00", "14:Saldos|",
     "14:03.Saldo credor|5,00"},
    nrwteste::DebitosEstaduais("PB"),
    {18, 19, 19},
    // A new company alone starts no page.
    false,
};

INSTANTIATE_TEST_SUITE_P(PB, EsqueletoDeclaracao, ::testing::Values(kPB),
                         [](const auto&) { return std::string("PB"); });

class DeclaracaoPB : public nrwteste::TDeclaracaoMarco {
protected:
    DeclaracaoPB() : TDeclaracaoMarco("frIcmsStatementPB") {}
    static std::vector<std::string> Bandas(const TResultado& r) {
        return TDeclaracaoMarco::Bandas(
            r, {"pTexto", "pLabelST1", "pLabelST2", "pCFOP", "pTexto1", "pValor1", "pCabecalho", "pValorDebitoEst"});
    }
    // Bands of the given numbers only, with their variables.
    static std::vector<std::string> Linhas(const TResultado& r, std::vector<std::string> de) {
        std::vector<std::string> out;
        for (const auto& s : Bandas(r))
            for (const auto& n : de)
                if (s == n || s.rfind(n + ":", 0) == 0) out.push_back(s);
        return out;
    }
    // One line in each of the thirteen datasets.
    void Blocos() {
        auto& b = host.Banco();
        MovimentoCFOP(b, "PB", "E", 1, "1102", {100, 100, 18});
        MovimentoCFOP(b, "PB", "S", 1, "5102", {200, 200, 36});
        LinhaPB(b, "C", 1, 1, "Por entradas", 18);
        LinhaPB(b, "P", 1, 1, "Presumido", 2);
        LinhaPB(b, "H", 1, 1, "Cheque Moradia", 3);
        LinhaPB(b, "E", 1, 1, "Cheque Educação", 4);
        LinhaPB(b, "D", 1, 1, "Por saídas", 36);
        LinhaPB(b, "I", 1, 1, "Saldo devedor", 9);
        LinhaPB(b, "O", 1, 1, "Interestaduais", 5);
        LinhaPB(b, "A", 1, 0, "Estoque inicial", Variant(), 1);
        LinhaPB(b, "A", 2, 1, "Tributadas", 100);
        LinhaPB(b, "T", 1, 1, "ICMS retido", 6);
        LinhaPB(b, "S", 1, 0, "Receita bruta", Variant(), 1);
        LinhaPB(b, "S", 2, 1, "Receita do mês", 200);
        DebitoEstadual(b, "PB", 1, 11);
    }
};

TEST_F(DeclaracaoPB, BlocksInTheStatesOrderWithTheirTitlesAndSpacers) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "16:Registro de Apuração - Entradas", "17", "10:ST/Fonte|ST/Entradas", "11:1102",
                  "17", "16:Registro de Apuração - Saídas", "17", "10:ST/Estado|ST/Out. UF", "11:5102",
                  "17", "13",
                  "14:Registro de Apuração - Créditos do Imposto|", "14:01.Por entradas|18,00", "17",
                  "14:CRÉDITOS PRESUMIDOS|", "14:01.Presumido|2,00", "17",
                  "14:CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO|", "14:01.Cheque Moradia|3,00", "17",
                  "14:CRÉDITOS PROG. DE GOVERNO - EDUCAÇÃO|", "14:01.Cheque Educação|4,00", "17",
                  "14:Registro de Apuração - Débitos do Imposto|", "14:01.Por saídas|36,00", "17",
                  "14:Registro de Apuração - ICMS do Período|", "14:01.Saldo devedor|9,00", "17",
                  "14:Registro de Apuração - Outras Informações|", "14:01.Interestaduais|5,00", "17",
                  "15:Registro de Apuração - Dados Anuais", "14:Estoque inicial|", "14:01.Tributadas|100,00", "17",
                  "14:Registro de Apuração - Substituição Tributária|", "14:01.ICMS retido|6,00", "17",
                  "15:Registro de Apuração - Simples Nacional", "14:Receita bruta|", "14:01.Receita do mês|200,00", "17",
                  "17", "16:Registro de Apuração - Débitos Estaduais", "17", "18", "19:11,00"}));
}

// The chapters' titles bold, the sub-lists' titles and every line plain.
TEST_F(DeclaracaoPB, MainTitlesBoldSubordinateTitlesAndLinesPlain) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    for (const char* t : {"Registro de Apuração - Créditos do Imposto", "Registro de Apuração - Débitos do Imposto",
                          "Registro de Apuração - Substituição Tributária"})
        EXPECT_TRUE(ImpressoNegrito(r, t)) << t;
    for (const char* t : {"CRÉDITOS PRESUMIDOS", "CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO",
                          "CRÉDITOS PROG. DE GOVERNO - EDUCAÇÃO", "01.Por entradas", "01.Presumido", "9,00"})
        EXPECT_FALSE(ImpressoNegrito(r, t)) << t;
}

// Headings wait for a line of their group that prints; of two in a row only
// the second prints, one that ends the list never does, and each group after
// the first is set apart.
TEST_F(DeclaracaoPB, GroupedBlockHoldsEachHeadingForItsFirstPrintedLine) {
    auto& b = host.Banco();
    LinhaPB(b, "A", 1, 0, "A", Variant(), 1);
    LinhaPB(b, "A", 2, 1, "um", 1);
    LinhaPB(b, "A", 3, 2, "dois", 2);
    LinhaPB(b, "A", 4, 0, "B", Variant(), 1);
    LinhaPB(b, "A", 5, 3, "três", 3);
    LinhaPB(b, "S", 1, 0, "H1", Variant(), 1);
    LinhaPB(b, "S", 2, 0, "H2", Variant(), 1);
    LinhaPB(b, "S", 3, 1, "d1", 5);
    LinhaPB(b, "S", 4, 0, "H3", Variant(), 1);
    LinhaPB(b, "S", 5, 2, "d2", 0);
    LinhaPB(b, "S", 6, 0, "H4", Variant(), 1);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> esperado{"15:Registro de Apuração - Dados Anuais",
                                          "14:A|", "14:01.um|1,00", "14:02.dois|2,00", "17", "14:B|", "14:03.três|3,00",
                                          "17", "15:Registro de Apuração - Simples Nacional", "14:H2|", "14:01.d1|5,00",
                                          "17"};
        if (omitir[0] == '0') esperado.insert(esperado.end(), {"14:H3|", "14:02.d2|0,00", "17"});
        auto linhas = Linhas(r, {"14", "15", "17"});
        // From the first grouped block on.
        linhas.erase(linhas.begin(), std::find(linhas.begin(), linhas.end(), esperado.front()));
        EXPECT_EQ(linhas, esperado);
    }
}

// Entries by seven amounts, assessment lines by value unless headings; a
// list whose lines are all left out leaves its spacer alone.
TEST_F(DeclaracaoPB, ZeroOmissionByBlock) {
    auto& b = host.Banco();
    MovimentoCFOP(b, "PB", "E", 1, "1101", {});
    MovimentoCFOP(b, "PB", "E", 2, "1102", {0, 5});
    MovimentoCFOP(b, "PB", "E", 3, "1403", {0, 0, 0, 0, 4});
    LinhaPB(b, "P", 1, 1, "Zero", 0);
    LinhaPB(b, "H", 1, 0, "Sem valor", Variant());
    LinhaPB(b, "H", 2, 1, "Zero", 0);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto linhas = Linhas(r, {"11", "13", "14", "17"});
        if (omitir[0] == '0')
            EXPECT_EQ(linhas, (std::vector<std::string>{"17", "11:1101", "11:1102", "11:1403", "17", "13",
                                                        "14:CRÉDITOS PRESUMIDOS|", "14:01.Zero|0,00", "17",
                                                        "14:CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO|", "14:Sem valor|",
                                                        "14:01.Zero|0,00", "17"}));
        else
            EXPECT_EQ(linhas, (std::vector<std::string>{"17", "11:1102", "11:1403", "17", "13", "17",
                                                        "14:CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO|", "14:Sem valor|",
                                                        "17"}));
    }
}

// Under a new page header the CFOP header shows the captions of the side
// under way: the entries' over their page, the exits' own over theirs, also
// when there are no entries.
TEST_F(DeclaracaoPB, EachSideOverAPageRepeatsTheHeaderWithItsCaptions) {
    struct Caso {
        int entradas, saidas;
        std::vector<std::string> rotulos;  // page and first caption of each band 10
    };
    const Caso casos[] = {{0, 120, {"1:ST/Estado", "2:ST/Estado"}},
                          {1, 120, {"1:ST/Fonte", "1:ST/Estado", "2:ST/Estado"}},
                          {120, 1, {"1:ST/Fonte", "2:ST/Fonte", "2:ST/Estado"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entradas);
        THostTeste h{"frIcmsStatementPB"};
        auto& b = h.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        for (int i = 1; i <= c.entradas; ++i) MovimentoCFOP(b, "PB", "E", i, "1102", {double(i)});
        for (int i = 1; i <= c.saidas; ++i) MovimentoCFOP(b, "PB", "S", i, "5102", {double(i)});
        auto r = h.Executar({{"pDataInicial", "01/03/2025"}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> rotulos;
        for (const auto* item : r.Bandas())
            if (item->banda == 10) rotulos.push_back(std::to_string(item->pagina) + ":" + item->Var("pLabelST1"));
        EXPECT_EQ(rotulos, c.rotulos);
    }
}

// A spacer that no longer fits at a page's foot is left out: no page begins
// with one, however the page fills.
TEST_F(DeclaracaoPB, ASpacerNeverOpensAPage) {
    auto& b = host.Banco();
    LinhaPB(b, "C", 1, 1, "Por entradas", 18);
    LinhaPB(b, "D", 1, 1, "Por saídas", 36);
    DebitoEstadual(b, "PB", 1, 11);
    int quebradas = 0;
    for (int n = 1; n <= 95; ++n) {
        MovimentoCFOP(b, "PB", "E", n, "1102", {double(n)});
        if (n < 60) continue;
        SCOPED_TRACE(n);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        if (r.Rep().PaginasImpressas() > 1) ++quebradas;
        int pagina = 1;
        for (const auto* item : r.Bandas()) {
            if (item->banda == 1 || item->banda == 9 || item->pagina == pagina) continue;
            pagina = item->pagina;
            EXPECT_NE(item->banda, 17) << "página " << pagina;
        }
    }
    // The page's end fell between every pair of blocks on the way.
    EXPECT_GT(quebradas, 10);
}

// The demo company's PB branch, through the host: every block prints in March.
TEST(DeclaracaoPBDemo, EveryBlockPrintsInMarch) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementPB", "21", "01/03/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t : {"Registro de Apuração - Entradas", "ST/Fonte", "Registro de Apuração - Saídas", "ST/Estado",
                          "TOTAL DAS SAÍDAS", "Registro de Apuração - Créditos do Imposto", "CRÉDITOS PRESUMIDOS",
                          "CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO", "CRÉDITOS PROG. DE GOVERNO - EDUCAÇÃO",
                          "Registro de Apuração - Débitos do Imposto", "Registro de Apuração - ICMS do Período",
                          "Registro de Apuração - Outras Informações", "Registro de Apuração - Dados Anuais",
                          "Estoque inicial", "Registro de Apuração - Substituição Tributária",
                          "Registro de Apuração - Simples Nacional", "Registro de Apuração - Débitos Estaduais",
                          "01.Por entradas com crédito do imposto", "712,16"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
}

}  // namespace
