// The ICMS book of SP, run as the host runs it: the movement and the three
// quadros of the SP provider, the ST quadros on request, the warnings of the
// periods not assessed, and the terms with the numbering written back.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
using rtl::Variant;

namespace {

// GoogleTest builds a new fixture for each test, so the host and FOrdem start afresh every time.
class LivroICMSSP : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerSP"};

    // Common ground of the tests: February, March and April of 2025 are assessed for establishment
    // 1, and the register knows only the CFOPs 1102 and 5102. The book's numbering starts at page
    // 1, which the test of the terms counts on.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // OR IGNORE lets the insert pass when a state is already in the table.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SP', 'São Paulo', '1'), "
              "('MG', 'Minas Gerais', '1'), ('BA', 'Bahia', '1')");
        b.Estab(1, 1, "Matriz", "SP");
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
              "(1, 1, 1, '2025-04-01', '2025-04-30');"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '3110');");
    }

    // A row of the provider's entries ('E') or exits ('S') of a period.
    void Mov(const std::string& periodo, const char* lado, int tipo, Variant cfop, double contabil, double imposto,
             int estab = 1) {
        // The named parameter :v appears twice but takes one value, so the tax base always equals
        // the accounting value. DEDUZSTEIPI is fixed at 0 here, while Prop lets the test choose
        // it.
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DEDUZSTEIPI, "
                         "LADO, ORDEM, TIPOREGISTRO, CODIGOCFOP, VALORCONTABIL, BASECALCULO, VALORIMPOSTO) VALUES "
                         "(1, :e, :p, 0, :l, :o, :t, :c, :v, :v, :i)",
                         {estab, periodo, lado, ++FOrdem, tipo, cfop, contabil, imposto});
    }
    // A line of the provider's assessment, made with the option deduz.
    void Prop(const std::string& periodo, int codigo, const std::string& descricao, double valor, int deduz = 0) {
        // FOrdem grows with every call, so the lines keep the order in which the test adds them,
        // whatever their codes.
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_PROP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DEDUZSTEIPI, ORDEM, "
                         "TIPOREGISTRO, CODIGOOPERACAO, DESCRICAO, VALOR) VALUES (1, 1, :p, :d, :o, 0, :c, :t, :v)",
                         {periodo, deduz, ++FOrdem, codigo, descricao, valor});
    }

    // Values in extra replace the defaults of the same name, as when a test shortens the run
    // through pDataFinal. By default the run covers the three assessed periods, leaves the terms
    // out and keeps entries and exits in one block.
    TResultado Rodar(nrwteste::TParams extra = {}, const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "30/04/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "SP"},
                                                {"pImprimirMovimento", "2"}},
                                               extra),
                             "1", estab);
    }

    // What the bands showed: "1" page header, "8:title", "14", "9:account|code|description|contábil|imposto",
    // "10:title", "11:text=value", "12", "13:caption" (the caption line only), "16".
    static std::vector<std::string> Impresso(const TResultado& r) {
        // Turns each band into one short string, so that a test can compare the whole book, order
        // included, with a single list. A band without a case of its own shows just its number.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            switch (b->banda) {
                case 1: out.push_back("1"); break;
                case 8: out.push_back("8:" + b->Var("pTipoMovimento")); break;
                case 9:
                    out.push_back("9:" + b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") +
                                  "|" + b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
                    break;
                case 10: out.push_back("10:" + b->Var("pTipoResumo")); break;
                case 11: out.push_back("11:" + b->Var("pTexto") + "=" + b->Var("pValor")); break;
                case 13:
                    // Other bands 13 are dropped, so the result can be shorter than r.Bandas() and
                    // the indexes of the two lists then differ.
                    if (b->Var("pTexto").find("P E R") != std::string::npos) out.push_back("13:" + b->Var("pTexto"));
                    break;
                default: out.push_back(std::to_string(b->banda));
            }
        }
        return out;
    }

    int FOrdem = 0;
};

}  // namespace

// Compares the complete output of three periods, so an extra, missing or misplaced band anywhere
// makes it fail.
TEST_F(LivroICMSSP, MovementRowByRowAndTheQuadrosAfterEachSide) {
    // February: both sides. Two rows of one CFOP, a CFOP not in the register,
    // the provider's rows of kinds 1 and 4 (one closing the first group).
    Mov("2025-02-01", "E", 1, Variant(), 999, 99);
    // The two rows of 1102 must stay separate lines. Together they give the group total of 150,00
    // and 18,00; with the 30,00 of 2949 the general total is 180,00 and 18,00. The 999 of the
    // skipped kinds would show at once in any of these sums.
    Mov("2025-02-01", "E", 2, 1102, 100, 12);
    Mov("2025-02-01", "E", 2, 1102, 50, 6);
    // Its code starts with 1 like the row before it. If the look at the next row did not pass over
    // it, the group of 1102 would seem to go on and its total would not print before 2949.
    Mov("2025-02-01", "E", 4, 1999, 999, 99);
    // Not in the register, so account and description come out empty, yet the row still counts in
    // the total of its own group.
    Mov("2025-02-01", "E", 2, 2949, 30, 0);
    Mov("2025-02-01", "S", 2, 5102, 1000, 180);
    // In the provider's order; a code of no quadro prints in none.
    Prop("2025-02-01", 17005, "001 - Por saídas", 180);
    // Added before 17025 although its code is higher: the quadro has to keep the provider's order
    // and not sort by code.
    Prop("2025-02-01", 17230, "Crédito de ativo - CIAP", 5);
    Prop("2025-02-01", 17025, "005 - Por entradas", 18);
    Prop("2025-02-01", 99999, "Fora dos quadros", 1);
    Prop("2025-02-01", 17550, "Saldo do período", 157);
    Prop("2025-02-01", 17055, "011 - Saldo devedor", 157);
    // March: exits only; April: no movement and no assessment lines.
    Mov("2025-03-01", "S", 2, 5102, 200, 36);
    // The only line is a balance. The debit quadro still prints its heading, because March has
    // exits, and stays without lines; the credit quadro is absent, because there are no entries.
    Prop("2025-03-01", 17055, "011 - Saldo devedor", 36);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string es = "8:E N T R A D A S / S A Í D A S";
    EXPECT_EQ(Impresso(r), (std::vector<std::string>{
                               "1", es, "14",
                               "9:1150|1102|Compra para comercialização|100,00|12,00",
                               "9:1150|1102|Compra para comercialização|50,00|6,00",
                               "9:|***|Total No Estado|150,00|18,00",
                               "9:|2949||30,00|0,00",
                               "9:|***|Total Outro Estado|30,00|0,00",
                               "9:|***|Total Geral Entradas|180,00|18,00",
                               "10:Crédito do Imposto", "11:Descrição=Valor", "12",
                               "11:Crédito de ativo - CIAP=5,00", "11:005 - Por entradas=18,00",
                               // The exits go on under their own heading.
                               es, "14",
                               "9:3110|5102|Venda de mercadoria|1.000,00|180,00",
                               "9:|***|Total No Estado|1.000,00|180,00",
                               "9:|***|Total Geral Saídas|1.000,00|180,00",
                               "10:Débito do Imposto", "11:Descrição=Valor", "12", "11:001 - Por saídas=180,00",
                               "10:Apuração dos Saldos", "11:Descrição=Valor", "12",
                               "11:Saldo do período=157,00", "11:011 - Saldo devedor=157,00",
                               // March: the heading of the exits once, from the page header.
                               "1", es, "14",
                               "9:3110|5102|Venda de mercadoria|200,00|36,00",
                               "9:|***|Total No Estado|200,00|36,00",
                               "9:|***|Total Geral Saídas|200,00|36,00",
                               "10:Débito do Imposto", "11:Descrição=Valor", "12",
                               "10:Apuração dos Saldos", "11:Descrição=Valor", "12", "11:011 - Saldo devedor=36,00",
                               // April: its page without movement, with no heading of March's quadros.
                               "1", es, "13:P E R Í O D O    S E M    M O V I M E N T O", "12"}));
}

// With pImprimirMovimento at 1 each side has its own title and page. The page number is put before
// the title, so the list proves both the order and the page break.
TEST_F(LivroICMSSP, SeparateBlocksStartTheExitsOnANewPage) {
    Mov("2025-02-01", "E", 2, 1102, 100, 12);
    Mov("2025-02-01", "S", 2, 5102, 1000, 180);
    auto r = Rodar({{"pImprimirMovimento", "1"}, {"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> titulos;
    for (const auto* b : r.Bandas())
        if (b->banda == 8) titulos.push_back(std::to_string(b->pagina) + ":" + b->Var("pTipoMovimento"));
    // March has no movement: a page for each side.
    EXPECT_EQ(titulos, (std::vector<std::string>{"1:Entradas", "2:Saídas", "3:E N T R A D A S", "4:S A Í D A S"}));
}

// Seventy entries and ninety credit lines are meant to overflow a page each, so that one break
// falls inside the movement and another inside the quadro.
TEST_F(LivroICMSSP, APageBreakRepeatsTheHeadingOfTheMovementOrOfTheQuadro) {
    for (int i = 0; i < 70; ++i) Mov("2025-02-01", "E", 2, 1102, 10 + i, 1);
    for (int i = 0; i < 90; ++i) Prop("2025-02-01", 17025, "Crédito " + std::to_string(i), i);
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Each page's first bands after the page header, and the band that follows them.
    std::map<int, std::vector<std::string>> inicio;
    const auto impresso = Impresso(r);
    const auto bandas = r.Bandas();
    // The bound leaves out a page header with fewer than three bands after it. Using i in both
    // lists requires that Impresso dropped no band 13 in this run.
    for (std::size_t i = 0; i < bandas.size(); ++i)
        if (bandas[i]->banda == 1 && i + 3 < bandas.size())
            inicio[bandas[i]->pagina] = {impresso[i + 1], impresso[i + 2], impresso[i + 3].substr(0, 3)};
    ASSERT_GE(inicio.size(), 3u);
    EXPECT_EQ(inicio[2], (std::vector<std::string>{"8:E N T R A D A S / S A Í D A S", "14", "9:1"}));
    // The quadro's continuation shows its title, then band 12, then a line: the row with Descrição
    // and Valor is not repeated. Only the first three characters of the third band are kept, so
    // the test does not depend on which line the break falls at.
    EXPECT_EQ(inicio.rbegin()->second, (std::vector<std::string>{"10:Crédito do Imposto", "12", "11:"}));
}

TEST_F(LivroICMSSP, TheOptionOfThePeriodsEndChoosesTheProvidersFigures) {
    host.Banco().Sql("INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEDUZSTEIPI) VALUES "
                     "(1, 1, '2024-01-01', 0), (1, 1, '2025-03-15', 1)");
    // Both variants of the line exist for both periods, so the printed one reveals which option
    // the book passed to the provider. Code 17065 lies between 17055 and 17070, in the balances,
    // which print without any movement.
    for (const char* p : {"2025-02-01", "2025-03-01"})
        for (int deduz : {0, 1}) Prop(p, 17065, std::string("013 - Imposto a recolher, deduzindo ") + (deduz ? "sim" : "não"), 1, deduz);
    auto r = Rodar({{"pDataFinal", "31/03/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& l : Impresso(r))
        if (l.rfind("11:013", 0) == 0) linhas.push_back(l);
    // February's end has no deduction yet; March's end has it.
    EXPECT_EQ(linhas, (std::vector<std::string>{"11:013 - Imposto a recolher, deduzindo não=1,00",
                                                "11:013 - Imposto a recolher, deduzindo sim=1,00"}));
}

// Runs the book twice on the same host, so the second run must continue the numbering that the
// first one recorded.
TEST_F(LivroICMSSP, TermsCountTheSheetsAndTheNumberingIsWrittenBackWithOrWithoutST) {
    Mov("2025-02-01", "E", 2, 1102, 100, 12);
    Prop("2025-02-01", 17055, "011 - Saldo devedor", 157);
    auto& b = host.Banco();
    // SP is the establishment's own state and gets the in-state title; MG and BA are other states.
    // The Bahia row with TIPOREGISTRO 1 is not expected in print, only the one with 0.
    b.Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, VALOR) "
          "VALUES (1, 1, '2025-02-01', 'SP', 1, 'ICMS-ST retido', 40), (1, 1, '2025-02-01', 'MG', 1, 'ICMS-ST retido', 30);"
          "INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
          "DESCR, VALOR) VALUES (1, 1, '2025-02-01', 'BA', 1, 1, 'Controle', 1), (1, 1, '2025-02-01', 'BA', 2, 0, "
          "'DIFAL devido', 25);");
    struct Caso {
        const char* st;
        std::vector<std::string> quadros;  // titles of band 10 that are not the assessment's
        std::vector<std::string> linhas;   // their lines
    };
    // The order is part of the expectation: the own state first, then Bahia, then Minas Gerais.
    // The second case shows that the DIFAL quadro does not depend on pImprimirApuracaoST.
    const Caso casos[] = {
        {"1",
         {"I C M S  -  S U B S T I T U I Ç Ã O   T R I B U T Á R I A   N O   E S T A D O",
          "I C M S  -   D I F A L / F C P   O U T R O S   E S T A D O S  -  Bahia",
          "I C M S  -   S U B S T I T U I Ç Ã O   T R I B U T Á R I A   O U T R O S   E S T A D O S  -  Minas Gerais"},
         {"11:01 - ICMS-ST retido=40,00", "11:01 - DIFAL devido=25,00", "11:01 - ICMS-ST retido=30,00"}},
        // Without ST the states of ST only get a page end and no quadro.
        {"0", {"I C M S  -   D I F A L / F C P   O U T R O S   E S T A D O S  -  Bahia"}, {"11:01 - DIFAL devido=25,00"}},
    };
    // First page number the coming run should use; it starts at the NUMPAGINA of 1 stored in
    // SetUp.
    int proxima = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pImprimirApuracaoST ") + c.st);
        // The answer 0 accepts the one question about the numbering; it is given again for each
        // run.
        host.Respostas = {0};
        auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pImprimirApuracaoST", c.st},
                        {"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(r.Trace().UltimaPassada(), 2);
        EXPECT_EQ(r.Perguntas().size(), 1u);
        std::vector<std::string> quadros, linhas;
        bool st = false;
        for (const auto& l : Impresso(r)) {
            if (l.rfind("10:I C M S", 0) == 0) {
                quadros.push_back(l.substr(3));
                st = true;
            } else if (l.rfind("10:", 0) == 0) {
                st = false;
            } else if (st && l.rfind("11:", 0) == 0) {
                linhas.push_back(l);
            }
        }
        EXPECT_EQ(quadros, c.quadros);
        EXPECT_EQ(linhas, c.linhas);
        // The opening term counts the book's sheets: its pages and the closing term's.
        const auto paginas = nrwteste::PaginasDoLivro(r);
        ASSERT_GE(paginas.size(), 3u);
        // The opening and closing terms are taken off, leaving the pages between them. If k were 2
        // in the first run, the pages would be 1 and 2, the closing term 3, and the next run would
        // start at 4.
        const int k = static_cast<int>(paginas.size()) - 2;
        const std::string folhas = std::to_string(proxima + k);
        EXPECT_EQ(paginas.front(), "A1/" + folhas);
        EXPECT_EQ(paginas[1], "1/" + std::to_string(proxima));
        EXPECT_EQ(paginas.back(), "E1/" + folhas);
        // Recorded once, in the pass that prints: the next run goes on after the closing term.
        auto ds = std::make_unique<TnClientDataSet>();
        host.Banco().Conexao().Consultar("select count(*) as N, max(NUMPAGINAFINAL) as F from CONTROLELIVROPERIODO where "
                                         "TIPOLIVRO = 6", {}, *ds);
        // One row per run: a write in both passes would give 2 after the first run already. The
        // highest final page is the latest run's, because the numbers only grow.
        EXPECT_EQ(ds->FieldByName("N")->AsInteger(), proxima == 1 ? 1 : 2);
        EXPECT_EQ(ds->FieldByName("F")->AsString(), folhas);
        proxima += k + 1;
    }
}

// Rodar gets no establishment here, so all three are run. May lies outside every assessed period,
// which gives the Matriz its one warning, while the Filial has a gap on each side of March.
TEST_F(LivroICMSSP, WarningsOfTheDaysNotAssessedAndTheRefusedNumbering) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial", "SP");
    b.Estab(1, 3, "Depósito", "SP");
    b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 2, 1, '2025-03-01', '2025-03-31')");
    auto r = Rodar({{"pDataFinal", "31/05/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> avisos;
    // Cut from the first parenthesis on, so only the interval of days is compared and not the
    // wording before it.
    for (const auto& m : r.Mensagens())
        if (m.Texto.find("Não foi efetuada") != std::string::npos) avisos.push_back(m.Texto.substr(m.Texto.find('(')));
    EXPECT_EQ(avisos, (std::vector<std::string>{// The Matriz after April; the Filial before and after March; the
                                                // Depósito the whole run.
                                                "(01/05/2025 a 31/05/2025)", "(01/02/2025 a 28/02/2025)",
                                                "(01/04/2025 a 31/05/2025)", "(01/02/2025 a 31/05/2025)"}));

    // The answer 1 refuses the numbering. The Filial and the Depósito still have days not
    // assessed, so a single message shows that the run stops before those warnings, and no band
    // prints.
    host.Respostas = {1};
    auto nao = Rodar({{"pAtualizarControleLivro", "1"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(nao.Falhou()) << nao.Erro();
    EXPECT_TRUE(nao.Bandas().empty());
    ASSERT_EQ(nao.Mensagens().size(), 1u);
    EXPECT_EQ(nao.Mensagens()[0].Texto, "A impressão foi cancelada pelo usuário.");
}
