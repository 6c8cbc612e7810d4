// The MA statement: the skeleton's shared behaviour, then its blocks in
// order, the assessment's heading rows, the zero omission of each block and
// the demo month through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EsqueletoTeste.h"
#include "testing/CaminhoTemporario.h"

using nrwteste::BandasImpressas;
using nrwteste::TBancoTemporario;
using nrwteste::EsqueletoDeclaracao;
using nrwteste::TCasoEsqueleto;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// A row of the movement by CFOP: TABELA 'Entrada', 'Saida', 'FreteEnt' or 'FreteSai'.
void Mov(TBancoTemporario& b, const char* tabela, int seq, const char* cfop, double contabil, int empresa = 1,
         int estab = 1) {
    // The accounting value is bound once but fills two columns, the base included, while tax,
    // exempt and other are fixed at 1, 2 and 3. A call with 100 therefore prints as
    // 100,00|100,00|1,00|2,00|3,00, and one with 0 still carries the three fixed amounts.
    b.Sql("INSERT INTO DP_FISDPGERARICMSMA_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, CODIGOCFOP, "
          "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (:e, :s, '2025-03-01', :t, :q, :c, :v, :v, "
          "1, 2, 3)",
          {empresa, estab, tabela, seq, cfop, contabil});
}

void Apur(TBancoTemporario& b, int seq, int operacao, const char* descricao, double valor) {
    // This table has a CLASSE column, so the row must carry the MA provider's class name. An
    // operacao of 0 makes the row a heading, whose value the statement leaves blank.
    b.Sql("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
          "DESCRICAO, VALOR) VALUES ('TnFisDPGerarICMSMA', 1, 1, '2025-03-01', :q, :o, :d, :v)",
          {seq, operacao, descricao, valor});
}

void Pagamento(TBancoTemporario& b, int seq, const char* descricao, double valor) {
    b.Sql("INSERT INTO DP_FISDPGERARICMSMA_PAGAMENTOS (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DESCRICAO, VALOR) "
          "VALUES (1, 1, '2025-03-01', :q, :d, :v)",
          {seq, descricao, valor});
}

void Talao(TBancoTemporario& b, int seq, const char* numero, double contabil) {
    // Model 02 and series D-1 are fixed, and tax, exempt and other are 4, 5 and 6 rather than the
    // 1, 2 and 3 of Mov, so a pad row cannot be mistaken for a movement row in the expected
    // output.
    b.Sql("INSERT INTO DP_FISDPGERARICMSMA_TALAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, MODELO, SERIE, NUMERO, "
          "VALORCONTABIL, BASECALCULO, IMPOSTO, ISENTAS, OUTRAS) VALUES (1, 1, '2025-03-01', :q, '02', 'D-1', :n, :v, :v, "
          "4, 5, 6)",
          {seq, numero, contabil});
}

// The values MA gives to the shared skeleton tests: its names, a minimal row and the band it
// prints on, the rows for zero omission with the output expected without and with it, and a filler
// for long runs.
const TCasoEsqueleto kMA{
    "frIcmsStatementMA",
    "TnFisDPGerarICMSMA",
    "MemConFreteSai",
    [](TBancoTemporario& b, int empresa, int estab) { Mov(b, "Entrada", 1, "1102", 10, empresa, estab); },
    11,
    // No block prints without rows.
    {},
    [](TBancoTemporario& b) {
        // The four rows cross heading or not with zero or not. Only the second, zero with a real
        // operation code, disappears under omission; "Subtotal" holds 25 but has code 0, so it
        // prints with an empty value both times.
        Apur(b, 1, 0, "CRÉDITOS", 0);
        Apur(b, 2, 27005, "Outros créditos", 0);
        Apur(b, 3, 27000, "Por entradas", 10);
        Apur(b, 4, 0, "Subtotal", 25);
    },
    {"pDescricao", "pValor"},
    {"13:CRÉDITOS|", "13:Outros créditos|0,00", "13:Por entradas|10,00", "13:Subtotal|"},
    {"13:CRÉDITOS|", "13:Por entradas|10,00", "13:Subtotal|"},
    [](TBancoTemporario& b, int n) {
        // Values run from 1 to n, so no row is zero and the number of printed rows is n whatever
        // the omission setting.
        for (int i = 1; i <= n; ++i) Pagamento(b, i, "Receita", i);
    },
    // Nothing repeats under the new page header: the rows run on.
    {13, 13, 13},
};

INSTANTIATE_TEST_SUITE_P(MA, EsqueletoDeclaracao, ::testing::Values(kMA),
                         [](const auto&) { return std::string("MA"); });

// Gives each test a host whose database holds one company with one establishment; the tests add
// their own rows before calling Rodar.
class DeclaracaoMA : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMA"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    // The date is the 15th while the helpers store their rows under 2025-03-01, so each run also
    // depends on the given day being taken back to its month.
    TResultado Rodar(const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "15/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTitulo", "pCFOP", "pModelo", "pSerie", "pNumero", "pDescricao", "pValorContabil",
                                     "pBaseCalculo", "pImposto", "pIsentas", "pOutras", "pValor"});
        // Entries that are exactly "9", a band with none of the listed variables, are dropped so
        // the expected lists hold only the statement's own bands.
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());
        return b;
    }
};

// Every block but the freight of exits has rows: that one prints nothing.
TEST_F(DeclaracaoMA, BlocksInTheStatesOrderWithTheirTitlesAndColumns) {
    auto& b = host.Banco();
    // The sequence runs on across the movement rows, while the TABELA value decides which block a
    // row lands in. No 'FreteSai' row is added, so the list below goes from the entries' freight
    // straight to the pad.
    Mov(b, "Entrada", 1, "1102", 100);
    Mov(b, "Saida", 2, "5102", 200);
    Mov(b, "FreteEnt", 3, "1353", 30);
    Talao(b, 1, "000101 a 000150", 50);
    Apur(b, 1, 0, "DÉBITOS", 0);
    Apur(b, 2, 27000, "Por saídas", 24);
    Pagamento(b, 1, "ICMS normal", 24);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "17", "10:Entradas", "16", "11:1102|100,00|100,00|1,00|2,00|3,00",
                  "17", "10:Saídas", "16", "11:5102|200,00|200,00|1,00|2,00|3,00",
                  "17", "10:Conhecimento de Transportes(CTRC) - Entradas", "16", "11:1353|30,00|30,00|1,00|2,00|3,00",
                  "17", "14:Saídas Talão", "16", "15:02|D-1|000101 a 000150|50,00|50,00|4,00|5,00|6,00",
                  "17", "12:Apuração do Imposto", "16", "13:DÉBITOS|", "13:Por saídas|24,00",
                  "17", "12:Recolhimentos", "16", "13:ICMS normal|24,00"}));
    // The month's end of the day given goes back to the layout.
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

// With omission on, the payments leave out every zero row and the movement
// and pad blocks none; with it off nothing is left out.
TEST_F(DeclaracaoMA, ZeroOmissionByBlock) {
    // Each block without headings gets a zero accounting value or payment; the second payment, of
    // 8, keeps the payments block present in both runs.
    auto& b = host.Banco();
    Mov(b, "Saida", 1, "5102", 0);
    Talao(b, 1, "000001 a 000020", 0);
    Pagamento(b, 1, "ICMS normal", 0);
    Pagamento(b, 2, "ICMS ST", 8);
    // Both runs read the same rows, so the omission parameter alone accounts for any difference
    // between them.
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> linhas;
        // Finding the prefix at position 0 means "starts with": only the row bands 11, 13 and 15
        // are kept, and titles, headers and spacers play no part in the comparison.
        for (const auto& s : Bandas(r))
            if (s.rfind("11:", 0) == 0 || s.rfind("15:", 0) == 0 || s.rfind("13:", 0) == 0) linhas.push_back(s);
        std::vector<std::string> esperado{"11:5102|0,00|0,00|1,00|2,00|3,00",
                                          "15:02|D-1|000001 a 000020|0,00|0,00|4,00|5,00|6,00"};
        // The zero payment has to be pushed before "ICMS ST", because the comparison is by order
        // and the payments print by their sequence.
        if (omitir[0] == '0') esperado.push_back("13:ICMS normal|0,00");
        esperado.push_back("13:ICMS ST|8,00");
        EXPECT_EQ(linhas, esperado);
    }
}

// The demo company's MA establishment, through the host: every block prints
// in February.
TEST(DeclaracaoMADemo, EveryBlockPrintsInFebruary) {
    namespace fs = std::filesystem;
    const fs::path dir = nrwteste::CaminhoTemporario("icms-ma-demo");
    // Clearing the directory first matters because a failed ASSERT leaves the test before the
    // removal at its end, and an old database or text could then be read by the next run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string db = (dir / "demo.db").string(), txt = (dir / "ma.txt").string();
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    // The paths are quoted so that a temporary directory with spaces in its name still reaches the
    // host as one argument.
    const auto run = nrwteste::RodarHost("run frIcmsStatementMA --db \"" + db +
                                         "\" --empresa 1 --estab 7 -p pDataInicial=01/02/2025 -o \"" + txt + "\"");
    ASSERT_EQ(run.codigo, 0) << run.texto;
    const std::string texto = nrwteste::LerArquivo(txt);
    // EXPECT rather than ASSERT lets the loop go on after a missing text, so one run names all
    // that are absent.
    for (const char* t : {"Entradas", "Saídas", "Conhecimento de Transportes(CTRC) - Entradas",
                          "Conhecimento de Transportes(CTRC) - Saídas", "Saídas Talão", "000151 a 000200",
                          "Apuração do Imposto", "Recolhimentos", "ICMS diferencial de alíquota - receita 112", "67,20"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    fs::remove_all(dir);
}

}  // namespace
