// The RO statement: the skeleton's shared behaviour, then its blocks in
// order, the bold heading rows of the assessment, the zero omission of each
// block and the month written back.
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

void Mov(TBancoTemporario& b, const char* tabela, int seq, const char* cfop, double contabil, int empresa = 1,
         int estab = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
          "DESCRCFOP, VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (:e, :s, '2025-03-01', :t, :q, "
          ":c, 'Operação ' || :c, :v, :v, 1, 2, 3)",
          {empresa, estab, tabela, seq, cfop, contabil});
}

void Apur(TBancoTemporario& b, int seq, int operacao, const char* descricao, double valor, int tipo = 0) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_APURACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
          "VALOR, TIPOREG) VALUES (1, 1, '2025-03-01', :q, :o, :d, :v, :t)",
          {seq, operacao, descricao, valor, tipo});
}

void Debito(TBancoTemporario& b, int seq, double valor) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINICIAL, "
          "DATAFINAL, DATAVENCIMENTO, CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-03-01', :q, '2025-03-01', "
          "'2025-03-31', '2025-04-15', 1, :v)",
          {seq, valor});
}

void CredFisAnt(TBancoTemporario& b, int seq, int operacao, const char* descricao, double valor) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_CREDFISANT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, "
          "DESCRICAO, DOCUMENTO, PARCELA, VALOR) VALUES (1, 1, '2025-03-01', :q, :o, :d, 'NF 1', '1/2', :v)",
          {seq, operacao, descricao, valor});
}

void InfCompl(TBancoTemporario& b, int seq, const char* descricao, double valor, double incentivo, double debito) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_INFCOMPL (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, OPERACAO, DESCRICAO, "
          "VALOR, INCENTFIS, DEBITOICMS, RECEITA) VALUES (1, 1, '2025-03-01', :q, '290' || :q, :d, :v, :i, :b, '1112')",
          {seq, descricao, valor, incentivo, debito});
}

void Estoque(TBancoTemporario& b) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSRO_ESTOQUE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAINVINICIAL, "
          "VLRINICIALTRIBUTAR, VLRINICIALOUTRASISENTAS, DATAINVFINAL, VLRFINALTRIBUTAR, VLRFINALOUTRASISENTAS) VALUES "
          "(1, 1, '2025-03-01', 1, '31/12/2024', 1000, 0, '31/12/2025', 0, 0)");
}

const TCasoEsqueleto kRO{
    "frIcmsStatementRO",
    "TnFisDPGerarICMSRO",
    "cdsDebitosEst",
    [](TBancoTemporario& b, int empresa, int estab) { Mov(b, "EntEstado", 1, "1.102", 10, empresa, estab); },
    11,
    // The two group headings always print.
    {"17", "18", "16", "17", "18", "16"},
    [](TBancoTemporario& b) {
        Apur(b, 1, 0, "CRÉDITOS", 0, 1);
        Apur(b, 2, 27005, "Outros créditos", 0);
        Apur(b, 3, 27000, "Por entradas", 10);
        Apur(b, 4, 0, "Sem valor", 0);
    },
    {"pDescricao", "pValor"},
    {"13:CRÉDITOS|", "13:Outros créditos|0,00", "13:Por entradas|10,00", "13:Sem valor|0,00"},
    {"13:CRÉDITOS|", "13:Por entradas|10,00", "13:Sem valor|0,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Debito(b, i, i);
    },
    {23, 24, 24},
};

INSTANTIATE_TEST_SUITE_P(RO, EsqueletoDeclaracao, ::testing::Values(kRO),
                         [](const auto&) { return std::string("RO"); });

class DeclaracaoRO : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementRO"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    TResultado Rodar(const char* omitir = "0", const char* data = "01/03/2025") {
        return host.Executar({{"pDataInicial", data}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    // Every block with rows: two CFOP blocks of the six, a heading row among
    // the assessment's, and one row of each other block.
    void Blocos() {
        auto& b = host.Banco();
        Mov(b, "EntOutEstado", 1, "2.102", 100);
        Mov(b, "SaiExterior", 2, "7.102", 200);
        Apur(b, 1, 0, "CRÉDITOS", 0, 1);
        Apur(b, 2, 27000, "Por entradas", 18);
        Estoque(b);
        InfCompl(b, 1, "Redução de base", 50, 0, 5);
        CredFisAnt(b, 1, 28010, "Antecipação", 7);
        Debito(b, 1, 11);
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTitulo", "pCFOP", "pDescricao", "pValorContabil", "pImposto", "pIsentas",
                                     "pOutras", "pBaseCalculo", "pValor", "pOperacao", "pDocumento", "pParcela", "R1",
                                     "R2", "R3", "R4", "R5", "R6"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
};

TEST_F(DeclaracaoRO, BlocksInTheStatesOrderWithTheirTitlesAndColumns) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "17", "18:ENTRADAS", "16", "10:Entradas de Outros Estados",
                  "11:2.102|Operação 2.102|100,00|1,00|2,00|3,00|100,00", "16", "17", "18:SAÍDAS", "16",
                  "10:Saídas para o Exterior", "11:7.102|Operação 7.102|200,00|1,00|2,00|3,00|200,00", "16",
                  // The assessment: a heading row shows no value.
                  "17", "12:APURAÇÃO", "13:CRÉDITOS|", "13:Por entradas|18,00", "16",
                  "17", "18:ESTOQUE/INVENTÁRIO", "16", "21", "22:31/12/2024|1.000,00|0,00|31/12/2025|0,00|0,00", "16",
                  "17", "18:INFORMAÇÕES COMPLEMENTARES", "16", "19", "20:Redução de base|2901|50,00|0,00|5,00|1112",
                  "16", "17", "14:CRÉDITO FISCAL ANTECIPADO", "15:Antecipação|7,00|28010|NF 1|1/2", "16",
                  // The state debits close with no band 16.
                  "17", "18:DÉBITOS ESTADUAIS", "16", "23", "24:01/03/2025|31/03/2025|15/04/2025|1|11,00"}));
}

// A debit without its dates prints them empty, not as the day zero.
TEST_F(DeclaracaoRO, ADebitWithoutDatesPrintsThemEmpty) {
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRO_DEBITOSEST (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                     "CODIGOIMPOSTO, VALORDEBITO) VALUES (1, 1, '2025-03-01', 1, 1, 9)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto b = Bandas(r);
    EXPECT_NE(std::find(b.begin(), b.end(), "24:|||1|9,00"), b.end()) << ::testing::PrintToString(b);
}

TEST_F(DeclaracaoRO, AHeadingRowPrintsBoldAndTheNextRowPlain) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(ImpressoNegrito(r, "CRÉDITOS"));
    EXPECT_FALSE(ImpressoNegrito(r, "Por entradas"));
    EXPECT_FALSE(ImpressoNegrito(r, "18,00"));
}

// Each block's own zero test: the complementary information by its three
// values, the anticipated credit by its value unless a heading.
TEST_F(DeclaracaoRO, ZeroOmissionByBlock) {
    auto& b = host.Banco();
    InfCompl(b, 1, "Só incentivo", 0, 3, 0);
    InfCompl(b, 2, "Zerada", 0, 0, 0);
    CredFisAnt(b, 1, 0, "Título", 0);
    CredFisAnt(b, 2, 28010, "Parcela zero", 0);
    Estoque(b);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        for (const auto* item : r.Bandas())
            if (item->banda == 20 || item->banda == 15 || item->banda == 22) linhas.push_back(item->Var("pDescricao"));
        EXPECT_EQ(linhas, omitir[0] == '0' ? (std::vector<std::string>{"", "Só incentivo", "Zerada", "Título",
                                                                       "Parcela zero"})
                                           : (std::vector<std::string>{"", "Só incentivo", "Título"}));
    }
}

// The assessment's opening (space, title and header, first row) never parts
// at a page end: as the CFOP rows above it grow, it moves whole to the next
// page once it no longer fits.
TEST_F(DeclaracaoRO, TheAssessmentsOpeningMovesWholeToTheNextPage) {
    auto& b = host.Banco();
    Apur(b, 1, 27000, "Por entradas", 18);
    Apur(b, 2, 27030, "Por saídas", 20);
    int movidos = 0;
    for (int i = 1; i < 60; ++i) Mov(b, "EntEstado", i, "1.102", i);
    for (int n = 60; n <= 85; ++n) {
        SCOPED_TRACE(n);
        Mov(b, "EntEstado", n, "1.102", n);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        const auto titulo = std::find_if(bandas.begin(), bandas.end(), [](const auto* x) { return x->banda == 12; });
        ASSERT_TRUE(titulo != bandas.end() && titulo != bandas.begin() && titulo + 1 != bandas.end());
        EXPECT_EQ((*(titulo - 1))->banda, 17);
        EXPECT_EQ((*(titulo - 1))->pagina, (*titulo)->pagina);
        EXPECT_EQ((*(titulo + 1))->pagina, (*titulo)->pagina);
        // The block's space opened the page: the group's end stayed behind.
        auto antes = titulo - 2;
        while (antes != bandas.begin() && ((*antes)->banda == 1 || (*antes)->banda == 9)) --antes;
        if ((*antes)->pagina != (*titulo)->pagina) ++movidos;
    }
    EXPECT_GT(movidos, 0);
}

// The month's end goes back to the layout; a date that is none asks the
// provider for the month of 30/12/1899 and the run goes on.
TEST_F(DeclaracaoRO, TheMonthsEndIsWrittenBackEvenForNoDate) {
    for (auto [data, fim] : {std::pair{"15/03/2025", "31/03/2025"}, {"", "31/12/1899"}, {"xx", "31/12/1899"}}) {
        SCOPED_TRACE(data);
        auto r = Rodar("0", data);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_FALSE(r.Bandas().empty());
        EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), fim);
    }
}

// The demo company's RO establishment, through the host: every block prints
// in March.
TEST(DeclaracaoRODemo, EveryBlockPrintsInMarch) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementRO", "18", "01/03/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t : {"ENTRADAS", "Entradas do Estado", "Entradas de Outros Estados", "Entradas do Exterior", "SAÍDAS",
                          "Saídas para o Estado", "Saídas para Outros Estados", "Saídas para o Exterior", "APURAÇÃO",
                          "CRÉDITO DO IMPOSTO", "ESTOQUE/INVENTÁRIO", "INFORMAÇÕES COMPLEMENTARES",
                          "CRÉDITO FISCAL ANTECIPADO", "DÉBITOS ESTADUAIS", "585,50"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
}

// The provider takes the month of the day the user gives, not that day alone.
TEST(DeclaracaoRODemo, ADayInsideTheMonthPrintsTheWholeMonth) {
    const std::string inicio = nrwteste::TextoDemo("frIcmsStatementRO", "18", "01/03/2025");
    const std::string meio = nrwteste::TextoDemo("frIcmsStatementRO", "18", "15/03/2025");
    ASSERT_NE(inicio.find("585,50"), std::string::npos);
    EXPECT_EQ(meio, inicio);
}

}  // namespace
