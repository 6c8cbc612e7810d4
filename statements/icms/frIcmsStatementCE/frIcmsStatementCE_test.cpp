// The CE statement: the skeleton's shared behaviour (its establishments run
// on), then its blocks in order, the bold heading lines, the zero omission of
// the summaries by CFOP, the spacer, the lines without a description and the
// column headers repeated on new pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EsqueletoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::TBancoTemporario;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::ImpressoNegrito;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A line by CFOP of March 2025: the ICMS 18% of the base, no exempt or other
// values.
void Mov(TBancoTemporario& b, const char* lado, int ordem, int tipo, const char* cfop, const char* descricao,
         double contabil, double base, int empresa = 1, int estab = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSCE_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, ORDEM, TIPOREG, "
          "CODIGOCFOP, DESCRCFOP, VALORCONTABIL, BASECALCULOICMS, VALORICMS, VALORISENTAS, VALOROUTRAS) VALUES "
          "(:e, :s, '2025-03-01', :l, :o, :t, :c, :d, :v, :b, :b * 0.18, 0, 0)",
          {empresa, estab, lado, ordem, tipo, cfop, descricao, contabil, base});
}

// A line of the tax calculation ("IMPOSTO") or of the tax substitution
// ("SUBSTTRIB").
void Oper(TBancoTemporario& b, const std::string& tabela, int ordem, int tipo, const char* descricao, double valor) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSCE_" + tabela +
              " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, SEQ, TIPOREG, DESCRICAO, VALOR) VALUES "
              "(1, 1, '2025-03-01', :o, :o, :t, :d, :v)",
          {ordem, tipo, descricao, valor});
}

void Debito(TBancoTemporario& b, int ordem, double valor) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, DATAINICIAL, "
          "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-03-01', 'CE', :o, '2025-03-01', "
          "'2025-03-31', '2025-04-20', 1031, :v)",
          {ordem, valor});
}

const TCasoEsqueleto kCE{
    "frIcmsStatementCE",
    "TnFisDPGerarICMSCE",
    "cdsSubstTrib",
    [](TBancoTemporario& b, int empresa, int estab) {
        Mov(b, "E", 1, 0, "1102", "Compra", 10, 10, empresa, estab);
    },
    11,
    // The exits' title always prints; opening the page, under the column
    // header it sets.
    {"10", "16"},
    // A heading line carrying its group's total, a line of zeros, a line with
    // a value.
    [](TBancoTemporario& b) {
        Mov(b, "E", 1, 1, "", "ENTRADAS DO ESTADO", 30, 30);
        Mov(b, "E", 2, 0, "1102", "Zerada", 0, 0);
        Mov(b, "E", 3, 0, "1102", "Compra", 30, 30);
    },
    {"pCFOP", "pNatureza", "pVlrContabil"},
    {"11:|ENTRADAS DO ESTADO|30,00", "11:1102|Zerada|0,00", "11:1102|Compra|30,00"},
    {"11:|ENTRADAS DO ESTADO|30,00", "11:1102|Compra|30,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Mov(b, "E", i, 0, "1102", "Compra", i, i);
    },
    {10, 11, 11},
    true,
    true,  // the establishments run on
};

INSTANTIATE_TEST_SUITE_P(CE, EsqueletoDeclaracao, ::testing::Values(kCE),
                         [](const auto&) { return std::string("CE"); });

class DeclaracaoCE : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementCE"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const char* omitir = "0", const char* data = "01/03/2025") {
        auto r = host.Executar({{"pDataInicial", data}, {"pOmitirValorZerado", omitir}}, "1", "1");
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        auto b = BandasImpressas(r,
                                 {"pTexto", "pCFOP", "pNatureza", "pVlrContabil", "pVlrBsCalculo", "pICMSCreditado",
                                  "pIsentas", "pOutras", "pTexto1", "pValor1", "pDataInicialDebEst", "pDataFinalDebEst",
                                  "pDataVencDebEst", "pCodImpostoDebEst", "pValorDebitoEst"},
                                 comPagina);
        b.erase(std::remove_if(b.begin(), b.end(), [](const std::string& s) { return s == "9" || s.ends_with("/9"); }),
                b.end());
        return b;
    }
    // The line bands of one band number, their variable's texts.
    static std::vector<std::string> Linhas(const TResultado& r, int banda, const char* variavel) {
        std::vector<std::string> out;
        for (const auto* item : r.Bandas())
            if (item->banda == banda) out.push_back(item->Var(variavel));
        return out;
    }
    // Every block with lines: a heading among the entries, kinds 1 and 2
    // among the tax calculation's, a debit, a substitution line.
    void Blocos() {
        auto& b = host.Banco();
        Mov(b, "E", 1, 1, "", "ENTRADAS", 100, 100);
        Mov(b, "E", 2, 0, "1102", "Compra", 100, 100);
        Mov(b, "S", 1, 0, "5102", "Venda", 200, 150);
        Oper(b, "IMPOSTO", 1, 1, "Débito do Imposto", 0);
        Oper(b, "IMPOSTO", 2, 0, "Por saídas", 27);
        Oper(b, "IMPOSTO", 3, 2, "Crédito presumido", 4);
        Debito(b, 1, 9);
        Oper(b, "SUBSTTRIB", 1, 0, "ICMS retido", 12);
    }
};

TEST_F(DeclaracaoCE, BlocksInTheStatesOrderWithTheirTitlesAndColumns) {
    Blocos();
    auto r = Rodar();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  // The entries' column header stands under the page header.
                  "10", "16:Registro de Apuração do ICMS - Resumo de Entradas",
                  "11:|ENTRADAS|100,00|100,00|18,00|0,00|0,00", "11:1102|Compra|100,00|100,00|18,00|0,00|0,00", "17",
                  "16:Registro de Apuração Do ICMS - Resumo de Saídas", "11:5102|Venda|200,00|150,00|27,00|0,00|0,00",
                  "17",
                  // A heading shows no value; a detail line is indented.
                  "16:Cálculo do Imposto", "12", "14:Débito do Imposto|", "14:Por saídas|27,00",
                  "14:    Crédito presumido|4,00", "17", "16:Registro de Apuração Do ICMS - Débito Estaduais", "18",
                  "19:01/03/2025|31/03/2025|20/04/2025|1031|9,00", "17", "16:Substituição Tributária", "12",
                  "14:ICMS retido|12,00", "17"}));
}

TEST_F(DeclaracaoCE, HeadingLinesPrintBoldAndTheNextLinePlain) {
    Blocos();
    auto r = Rodar();
    for (const char* t : {"ENTRADAS", "100,00", "Débito do Imposto"}) EXPECT_TRUE(ImpressoNegrito(r, t)) << t;
    for (const char* t : {"1102", "Compra", "Por saídas", "27,00", "ICMS retido"}) EXPECT_FALSE(ImpressoNegrito(r, t)) << t;
}

// The entries leave out a line whose only value is its base, the exits
// print it; a left-out last line takes the block's spacer with it; the
// operation blocks leave nothing out.
TEST_F(DeclaracaoCE, ZeroOmissionOfTheSummariesByCFOP) {
    auto& b = host.Banco();
    Mov(b, "E", 1, 0, "1102", "Compra", 10, 10);
    Mov(b, "E", 2, 0, "1949", "Só base", 0, 5);
    b.Sql("UPDATE DP_FISDPGERARICMSCE_MOVIMENTO SET VALORICMS = 0 WHERE ORDEM = 2");
    Mov(b, "S", 1, 0, "5949", "Só base", 0, 0);
    b.Sql("UPDATE DP_FISDPGERARICMSCE_MOVIMENTO SET BASECALCULOICMS = 5 WHERE LADO = 'S'");
    Oper(b, "IMPOSTO", 1, 0, "Outros débitos", 0);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        const auto bandas = Bandas(r);
        const auto linhas = Linhas(r, 11, "pNatureza");
        if (omitir[0] == '0') {
            EXPECT_EQ(linhas, (std::vector<std::string>{"Compra", "Só base", "Só base"}));
        } else {
            EXPECT_EQ(linhas, (std::vector<std::string>{"Compra", "Só base"}));
            EXPECT_EQ(bandas[3], "16:Registro de Apuração Do ICMS - Resumo de Saídas") << ::testing::PrintToString(bandas);
        }
        EXPECT_EQ(Linhas(r, 14, "pTexto1"), (std::vector<std::string>{"Outros débitos"}));
    }
}

// A line the provider gives without a description prints its own value,
// not the previous line's again.
TEST_F(DeclaracaoCE, ALineWithoutDescriptionPrintsItsOwnValues) {
    auto& b = host.Banco();
    for (const char* tabela : {"IMPOSTO", "SUBSTTRIB"}) {
        Oper(b, tabela, 1, 0, "Retido", 12);
        Oper(b, tabela, 2, 0, "", 7);
        Oper(b, tabela, 3, 1, "", 0);
    }
    auto r = Rodar();
    const std::vector<std::string> esperado{"Retido|12,00", "|7,00", "|"};
    std::vector<std::string> linhas;
    for (const auto* item : r.Bandas())
        if (item->banda == 14) linhas.push_back(item->Var("pTexto1") + "|" + item->Var("pValor1"));
    std::vector<std::string> duas = esperado;
    duas.insert(duas.end(), esperado.begin(), esperado.end());
    EXPECT_EQ(linhas, duas);
}

TEST_F(DeclaracaoCE, ADebitWithoutDatesPrintsThemEmpty) {
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSNE_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, UF, ORDEM, "
                     "CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-03-01', 'CE', 1, 1031, 9)");
    auto r = Rodar();
    const auto b = Bandas(r);
    EXPECT_NE(std::find(b.begin(), b.end(), "19:|||1031|9,00"), b.end()) << ::testing::PrintToString(b);
}

// The debits' column header stands under each new page header while the
// block lasts, once also where the block's title opens the page; the
// substitution lines after it repeat no header.
TEST_F(DeclaracaoCE, TheDebitsHeaderRepeatsOnNewPagesAndNeverTwice) {
    auto& b = host.Banco();
    for (int i = 1; i <= 70; ++i) Debito(b, i, i);
    for (int i = 1; i <= 70; ++i) Oper(b, "SUBSTTRIB", i, 0, "Retido", i);
    int titulosNoTopo = 0;
    for (int n = 0; n < 100; ++n) {
        SCOPED_TRACE(n);
        if (n > 0) Mov(b, "E", n, 0, "1102", "Compra", n, n);
        auto r = Rodar();
        std::vector<const TnrwTraceItem*> bandas;
        for (const auto* x : r.Bandas())
            if (x->banda != 1 && x->banda != 9) bandas.push_back(x);
        int pagina = 1;
        bool noDebito = false, noST = false;
        for (std::size_t i = 0; i + 1 < bandas.size(); ++i) {
            const auto* x = bandas[i];
            if (x->banda == 16) {
                noDebito = x->Var("pTexto").find("Débito") != std::string::npos;
                noST = x->Var("pTexto") == "Substituição Tributária";
            }
            // The header is followed by a debit, or by itself again on a new
            // page when the first debit opens one.
            const auto* y = bandas[i + 1];
            if (x->banda == 18) {
                EXPECT_TRUE(y->banda == 19 || (y->banda == 18 && y->pagina > x->pagina)) << "page " << x->pagina;
            }
            if (x->pagina == pagina) continue;
            // The first band under a new page header.
            pagina = x->pagina;
            if (noDebito && x->banda == 16) ++titulosNoTopo;
            if (noDebito && x->banda != 16) {
                EXPECT_EQ(x->banda, 18) << "page " << pagina;
            }
            if (noST) {
                EXPECT_NE(x->banda, 18) << "page " << pagina;
            }
        }
    }
    EXPECT_GT(titulosNoTopo, 0);
}

// The spacer prints only while two of it fit: as the entries grow, their
// last line reaches the page's foot, and no spacer follows it there.
TEST_F(DeclaracaoCE, TheSpacerPrintsOnlyWhileTwoFit) {
    auto& b = host.Banco();
    int com = 0, sem = 0;
    for (int n = 1; n <= 130; ++n) {
        Mov(b, "E", n, 0, "1102", "Compra", n, n);
        if (n < 50) continue;
        auto r = Rodar();
        const auto bandas = r.Bandas();
        const auto ultima = std::find_if(bandas.rbegin(), bandas.rend(), [](const auto* x) { return x->banda == 11; });
        ASSERT_NE(ultima, bandas.rend());
        const auto depois = ultima.base();
        ASSERT_NE(depois, bandas.end());
        if ((*depois)->banda == 17) {
            ++com;
            EXPECT_EQ((*depois)->pagina, (*ultima)->pagina);
        } else {
            ++sem;
        }
    }
    EXPECT_GT(com, 0);
    EXPECT_GT(sem, 0);
}

// The demo company's Fortaleza branch: every block prints in March; February
// has no state debits.
TEST(DeclaracaoCEDemo, EveryBlockPrintsInMarch) {
    const std::string marco = nrwteste::TextoDemo("frIcmsStatementCE", "23", "01/03/2025");
    for (const char* t : {"Resumo de Entradas", "Resumo de Saídas", "Cálculo do Imposto", "Débito Estaduais",
                          "Substituição Tributária", "1102", "5102", "Imposto a recolher", "20/04/2025", "468,75",
                          "    Combustíveis e lubrificantes"})
        EXPECT_NE(marco.find(t), std::string::npos) << t;
    const std::string fevereiro = nrwteste::TextoDemo("frIcmsStatementCE", "23", "01/02/2025");
    EXPECT_NE(fevereiro.find("412,30"), std::string::npos);
    EXPECT_EQ(fevereiro.find("Débito Estaduais"), std::string::npos);
}

// The provider takes the month of the day the user gives, not that day alone.
TEST(DeclaracaoCEDemo, ADayInsideTheMonthPrintsTheWholeMonth) {
    const std::string inicio = nrwteste::TextoDemo("frIcmsStatementCE", "23", "01/03/2025");
    const std::string meio = nrwteste::TextoDemo("frIcmsStatementCE", "23", "15/03/2025");
    ASSERT_NE(inicio.find("468,75"), std::string::npos);
    EXPECT_EQ(meio, inicio);
}

}  // namespace
