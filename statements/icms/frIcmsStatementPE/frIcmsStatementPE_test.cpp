// The PE statement: the skeleton's shared behaviour, then its four blocks,
// the provider of each establishment's assessment kind, the establishments
// left out, the zero omission of the CFOP blocks and the pairing of two lists
// side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "EsqueletoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TBancoTemporario;
using nrwteste::TCasoEsqueleto;
using nrwteste::TParams;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

const char* const kSefI = "TnFisDPGerarICMSPE";
const char* const kSefII = "TnFisDPGerarICMSPESEFII";

// The establishment's PE option in force since 2020 (kind 1 SEF I, 2 SEF II).
void Opcao(TBancoTemporario& b, int empresa, int estab, int tipo) {
    b.Sql("INSERT OR REPLACE INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES "
          "(:e, :s, '2020-01-01', :t)",
          {empresa, estab, tipo});
}

struct TMov {
    const char* cfop;
    double contabil, base, icms, st1, st2, isentas, outras;
};

// A line by CFOP of March 2025: the entries' (E) substitution at source and
// on entering, or the exits' (S) within the state and to other states.
void Cfop(TBancoTemporario& b, const char* tabela, int seq, const TMov& m, const char* classe = kSefI, int estab = 1,
          int empresa = 1) {
    const std::string st = tabela[0] == 'E' ? "ICMSSTFONTE, ICMSSTENTRADAS" : "ICMSSTESTADO, ICMSSTOUTRASUF";
    b.Sql("INSERT INTO DP_FISDPGERARICMSPE_CFOP (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CFOP, "
          "NATUREZA, VALORCONTABIL, BASECALCULO, ICMS, " + st +
              ", ISENTAS, OUTRAS) VALUES (:c, :e, :s, '2025-03-01', :t, :q, :o, 'Natureza ' || :o, :v, :b, :i, :f, :g, "
              ":x, :y)",
          {classe, empresa, estab, tabela, seq, m.cfop, m.contabil, m.base, m.icms, m.st1, m.st2, m.isentas, m.outras});
}

// A line of one of the four lists (cdsDebitos, cdsCreditos, cdsApuracao,
// cdsObrigacoes).
void Quadro(TBancoTemporario& b, const char* lista, int seq, const char* descr, double valor, const char* classe = kSefI,
            int estab = 1) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSPE_QUADRO (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, DESCR, "
          "VALOR) VALUES (:c, 1, :s, '2025-03-01', :t, :q, :d, :v)",
          {classe, estab, lista, seq, descr, valor});
}

const std::vector<std::string> kVariaveis = {"pTexto",  "pCFOP",   "pNatureza", "pVlrContabil", "pVlrBsCalculo",
                                             "pICMSCreditado", "pFonte", "pEntradas", "pIsentas", "pOutras",
                                             "pDescr1", "pDescr2", "pTexto1", "pValor1",      "pTexto2",
                                             "pValor2"};

const TCasoEsqueleto kPE{
    "frIcmsStatementPE",
    kSefI,
    "cdsObrigacoes",
    [](TBancoTemporario& b, int empresa, int estab) {
        Opcao(b, empresa, estab, 1);
        Cfop(b, "E", 1, {"1102", 10, 10, 1, 0, 0, 0, 0}, kSefI, estab, empresa);
    },
    11,
    // An optant without figures prints nothing at all.
    {},
    [](TBancoTemporario& b) {
        Cfop(b, "E", 1, {"1102", 0, 5, 0, 3, 0, 0, 0});
        Cfop(b, "E", 2, {"2102", 10, 10, 1, 0, 0, 0, 0});
        Quadro(b, "cdsDebitos", 1, "Débito zero", 0);
    },
    {"pCFOP", "pVlrContabil", "pTexto1", "pValor1"},
    {"11:1102|0,00", "11:2102|10,00", "14:Débito zero|0,00"},
    // The two-column lines are never left out.
    {"11:2102|10,00", "14:Débito zero|0,00"},
    [](TBancoTemporario& b, int n) {
        for (int i = 1; i <= n; ++i) Cfop(b, "E", i, {"1102", double(i), 0, 0, 0, 0, 0, 0});
    },
    // No column header repeats: the lines run on.
    {11, 11},
    // A new company starts no page of its own.
    false,
    false,
    [](TBancoTemporario& b) { Opcao(b, 1, 1, 1); },
};

INSTANTIATE_TEST_SUITE_P(PE, EsqueletoDeclaracao, ::testing::Values(kPE),
                         [](const auto&) { return std::string("PE"); });

class DeclaracaoPE : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementPE"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        Opcao(b, 1, 1, 1);
    }
    TResultado Rodar(const std::string& estab = "1", TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"}}, extra), "1", estab);
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, kVariaveis);
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
    // The pages the CFOP lines printed on.
    static std::vector<int> PaginasDasLinhas(const TResultado& r) {
        std::vector<int> p;
        for (const auto* item : r.Bandas())
            if (item->banda == 11) p.push_back(item->pagina);
        return p;
    }
};

TEST_F(DeclaracaoPE, FourBlocksWithDebitsBesideCreditsAndBalancesBesideObligations) {
    auto& b = host.Banco();
    Cfop(b, "E", 1, {"1102", 1000, 900, 180, 12, 13, 40, 60});
    Cfop(b, "E", 2, {"2102", 500, 500, 35, 0, 25, 0, 0});
    Cfop(b, "S", 1, {"5102", 2000, 2000, 360, 20, 30, 0, 0});
    for (auto [seq, d, v] : {std::tuple{1, "Por saídas", 360.0}, {2, "Outros débitos", 0.0}, {3, "Total", 360.0}})
        Quadro(b, "cdsDebitos", seq, d, v);
    for (auto [seq, d, v] : {std::tuple{1, "Por entradas", 215.0}, {2, "Outros créditos", 5.0}, {3, "Estorno", 0.0},
                             {4, "Saldo anterior", 10.0}, {5, "Total", 230.0}})
        Quadro(b, "cdsCreditos", seq, d, v);
    Quadro(b, "cdsApuracao", 1, "Saldo devedor", 130);
    Quadro(b, "cdsApuracao", 2, "Imposto a recolher", 130);
    Quadro(b, "cdsObrigacoes", 1, "ICMS normal", 130);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "10", "17", "16:Registro de Apuração Do ICMS - Das Entradas e Aquisições",
                  "11:1102|Natureza 1102|1.000,00|900,00|180,00|12,00|13,00|40,00|60,00",
                  "11:2102|Natureza 2102|500,00|500,00|35,00|0,00|25,00|0,00|0,00", "17",
                  // The exits open with no band 10.
                  "17", "16:Registro de Apuração Do ICMS - Das Saídas e Prestações",
                  "11:5102|Natureza 5102|2.000,00|2.000,00|360,00|20,00|30,00|0,00|0,00", "17",
                  // Three debits beside five credits: five lines, the last two
                  // with the credit side alone.
                  "13:Débito do Imposto|Crédito do Imposto", "14:Por saídas|360,00|Por entradas|215,00",
                  "14:Outros débitos|0,00|Outros créditos|5,00", "14:Total|360,00|Estorno|0,00",
                  "14:||Saldo anterior|10,00", "14:||Total|230,00", "17",
                  // The balances close with no band.
                  "13:Apuração dos Saldos|Obrigações a Recolher", "14:Saldo devedor|130,00|ICMS normal|130,00",
                  "14:Imposto a recolher|130,00||"}));
    // Nothing is written back but the month's end; no message.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
    EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Mensagem).empty());
}

// A list alone: its side prints, the other stays blank; with both lists
// empty the block prints nothing, not even its header.
TEST_F(DeclaracaoPE, AListWithoutItsPairPrintsOnItsSideAndTwoEmptyListsPrintNothing) {
    auto& b = host.Banco();
    Quadro(b, "cdsCreditos", 1, "Por entradas", 215);
    Quadro(b, "cdsObrigacoes", 1, "ICMS normal", 0);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"13:Débito do Imposto|Crédito do Imposto", "14:||Por entradas|215,00",
                                                   "17", "13:Apuração dos Saldos|Obrigações a Recolher",
                                                   "14:||ICMS normal|0,00"}));
    host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSPE_QUADRO");
    Cfop(b, "S", 1, {"5102", 10, 10, 1, 0, 0, 0, 0});
    auto s = Rodar();
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    for (const auto& banda : Bandas(s)) EXPECT_NE(banda.rfind("13", 0), 0u) << banda;
    EXPECT_FALSE(Bandas(s).empty());
}

// Each establishment is assessed by the provider of its kind, a new one each:
// SEF I, SEF II, then SEF I again, in one run; each prints its own figures.
TEST_F(DeclaracaoPE, EstablishmentsOfBothKindsInOneRunEachByItsProvider) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Caruaru");
    b.Estab(1, 3, "Filial Petrolina");
    Opcao(b, 1, 2, 2);
    Opcao(b, 1, 3, 1);
    for (int estab : {1, 2, 3})
        for (const char* classe : {kSefI, kSefII})
            Cfop(b, "E", 1, {"1102", 100.0 * estab + (classe == kSefI ? 1 : 2), 0, 0, 0, 0, 0, 0}, classe, estab);
    Quadro(b, "cdsApuracao", 1, "Saldo SEF II", 7, kSefII, 2);
    TTrocaProvedor sefI(kSefI), sefII(kSefII);
    auto r = Rodar("1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& s : BandasImpressas(r, {"pVlrContabil", "pTexto1"}))
        if (s.find(':') != std::string::npos) linhas.push_back(s);
    EXPECT_EQ(linhas, (std::vector<std::string>{"11:101,00", "11:202,00", "14:Saldo SEF II", "11:301,00"}));
    EXPECT_EQ(sefI.Criados, 2);
    EXPECT_EQ(sefII.Criados, 1);
}

// An optant whose kind has no provider ends the run naming the
// establishment and the kind; nothing is left hooked.
TEST_F(DeclaracaoPE, AKindNeitherSefINorSefIIEndsTheRunNamingTheEstablishmentAndTheKind) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Caruaru");
    Cfop(b, "E", 1, {"1102", 10, 10, 1, 0, 0, 0, 0});
    for (int tipo : {0, 3}) {
        SCOPED_TRACE(tipo);
        Opcao(b, 1, 2, tipo);
        auto r = Rodar("1;2");
        ASSERT_TRUE(r.Falhou());
        EXPECT_NE(r.Erro().find("estabelecimento 0002"), std::string::npos) << r.Erro();
        EXPECT_NE(r.Erro().find("é " + std::to_string(tipo) + ", que não é SEF I (1) nem SEF II (2)"),
                  std::string::npos)
            << r.Erro();
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

// One that did not opt into the regime (no option, or an option only from a
// later date) prints nothing and ends no page, yet counts in the progress;
// with pQuebra 1 the page still ends after the one before it.
TEST_F(DeclaracaoPE, AnEstablishmentThatIsNotAnOptantIsSkippedButCounted) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Sem Opção");
    b.Estab(1, 3, "Filial Futura");
    b.Estab(1, 4, "Filial Três");
    b.Sql("INSERT INTO OPCAOICMSPE (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, TIPOAPURACAO) VALUES (1, 3, '2025-04-01', 1)");
    Opcao(b, 1, 4, 1);
    for (int estab : {1, 2, 3, 4}) Cfop(b, "E", 1, {"1102", 10.0 * estab, 0, 0, 0, 0, 0, 0}, kSefI, estab);
    TTrocaProvedor sefI(kSefI);
    for (auto [quebra, paginas] : {std::pair{"0", std::vector<int>{1, 1}}, {"1", std::vector<int>{1, 2}}}) {
        SCOPED_TRACE(quebra);
        auto r = Rodar("1;2;3;4", {{"pQuebra", quebra}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PaginasDasLinhas(r), paginas);
        EXPECT_EQ(r.Rep().PaginasImpressas(), paginas.back());
        std::vector<std::pair<int, int>> progresso;
        for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso)) progresso.emplace_back(p->valor, p->total);
        EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Mensagem).empty());
    }
    // Only the optants' providers were made.
    EXPECT_EQ(sefI.Criados, 4);
    // A last establishment left out adds no page.
    auto r = Rodar("1;2", {{"pQuebra", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
}

// Each CFOP block leaves out a line by its own five values: the entries
// whatever their base and substitution at source, the exits whatever their
// substitution; a last line left out takes the block's closing band with it.
TEST_F(DeclaracaoPE, ZeroOmissionByTheBlocksOwnValues) {
    auto& b = host.Banco();
    Cfop(b, "E", 1, {"1102", 0, 50, 0, 5, 0, 0, 0});
    Cfop(b, "E", 2, {"1152", 0, 0, 0, 0, 0, 0, 0});
    Cfop(b, "E", 3, {"1202", 0, 0, 0, 0, 0, 0, 1});
    Cfop(b, "E", 4, {"1403", 0, 0, 0, 0, 2, 0, 0});
    Cfop(b, "S", 1, {"5102", 0, 0, 0, 8, 9, 0, 0});
    Cfop(b, "S", 2, {"5405", 0, 3, 0, 0, 0, 0, 0});
    Cfop(b, "S", 3, {"5949", 0, 0, 0, 0, 0, 0, 0});
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar("1", {{"pOmitirValorZerado", omitir}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> bandas;
        for (const auto& s : BandasImpressas(r, {"pCFOP"}))
            if (s != "9") bandas.push_back(s);
        EXPECT_EQ(bandas, omitir[0] == '0'
                              ? (std::vector<std::string>{"10", "17", "16", "11:1102", "11:1152", "11:1202", "11:1403",
                                                          "17", "17", "16", "11:5102", "11:5405", "11:5949", "17"})
                              : (std::vector<std::string>{"10", "17", "16", "11:1202", "11:1403", "17", "17", "16",
                                                          "11:5405"}));
    }
}

// The demo company's two PE branches, SEF I and SEF II, in March: every
// block prints for both.
TEST(DeclaracaoPEDemo, EveryBlockPrintsForBothKinds) {
    const std::string texto = nrwteste::TextoDemo("frIcmsStatementPE", "\"19;20\"", "01/03/2025");
    ASSERT_FALSE(texto.empty());
    for (const char* t : {"Das Entradas e Aquisições", "Das Saídas e Prestações", "Débito do Imposto",
                          "Crédito do Imposto", "Apuração dos Saldos", "Obrigações a Recolher"}) {
        std::size_t n = 0;
        for (auto p = texto.find(t); p != std::string::npos; p = texto.find(t, p + 1)) ++n;
        EXPECT_EQ(n, 2u) << t;
    }
    // Recife's and Caruaru's balances, and a substitution at source of each.
    for (const char* t : {"974,74", "544,86", "236,53", "141,92"}) EXPECT_NE(texto.find(t), std::string::npos) << t;
}

}  // namespace
