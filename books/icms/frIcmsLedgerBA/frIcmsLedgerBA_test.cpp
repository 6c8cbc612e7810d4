// The ICMS assessment book of BA on a small BA establishment: a period
// across two sub-periods of the listing, merged; quadro 14 in its three
// ranges with the manual operations under their lines, and the ICMS to pay;
// the tax-substitution and DIFAL/FCP titles; terms whose module fails.
#include <gtest/gtest.h>

#include "../common/testing/IcmsFiscoTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"
#include "TnrwReport.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Each test runs on its own host, seeded with establishment 1 of company 1 in BA. The fixture
// inserts no assessed period and no posting, so a test adds its own through Periodo and LancarICMS
// before it calls Rodar; the helpers then turn the printed bands into strings that can be compared
// whole.
class LivroICMSBA : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerBA"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // OR IGNORE lets the seed run whether or not the states are already registered. SE is
        // there for the postings and titles of another state; ZZ, which a later test uses, is left
        // out on purpose of this list.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('BA', 'Bahia', '1'), "
              "('SE', 'Sergipe', '1')");
        b.Estab(1, 1, "Filial Salvador", "BA");
        // The CONTROLELIVRO row is the numbering set-up of the book; the test that deletes it gets
        // a warning for each period. The CFOPs 5102 and 5102001 have different descriptions and
        // accounts, so a merged line shows which of the two each column came from.
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
              "(1, 1, 1102, 'Compra', '1150'), (1, 1, 5102, 'Venda', '3110'), (1, 1, 5102001, 'Venda balcão', '3111'), "
              "(1, 1, 6102, 'Venda a outro estado', '3120')");
    }

    // Takes ISO dates, as the table stores them, while the report parameters in Rodar are written
    // dd/mm/yyyy.
    void Periodo(const std::string& ini, const std::string& fim) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                         "VALUES (1, 1, 1, :i, :f)",
                         {ini, fim});
    }

    // The defaults cover February and March 2025 without terms. A test passes in extra just the
    // parameters it changes, and these replace the defaults of the same name.
    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pEstado", "BA"}, {"pImprimirTermos", "0"},
                                                {"pImprimirMovimento", "0"}},
                                               extra));
    }

    // "code|description|account|contábil|imposto" of the movement lines.
    static std::vector<std::string> Movimento(const TResultado& r) {
        // The totals print in the same band 9 as the CFOP lines, with "***" as their code, so the
        // result holds both in printing order.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9)
                out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pContaCtb") + "|" +
                              b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
        return out;
    }
};

}  // namespace

// The merge has three cases to get right: a CFOP of the first sub-period alone (1102), one of both
// (5102) and one of the second alone (6102). Losing a row or adding one twice would also show in
// the totals.
TEST_F(LivroICMSBA, PeriodAcrossSubPeriodsMergesTheListings) {
    // The listing's sub-periods: 16/12 to 31/12/2024 and 01/01 to 15/01/2025.
    Periodo("2024-12-16", "2025-01-15");
    auto& b = host.Banco();
    // An entry in the first sub-period alone: the second one has no entries to add, so the line
    // must come through the merge as it is.
    nrwteste::LancarICMS(b, "ENT", 1, "2024-12-20", 1102, 1000, 120, "BA");
    // Three postings end in one line: 2000 + 300 + 500 = 2.800,00 contábil and 240 + 36 + 60 =
    // 336,00 imposto. With the 400 and 48 of the 6102, the exits total 3.200,00 and 384,00.
    nrwteste::LancarICMS(b, "SAI", 2, "2024-12-18", 5102, 2000, 240, "BA");
    nrwteste::LancarICMS(b, "SAI", 3, "2025-01-05", 5102, 300, 36, "BA");
    nrwteste::LancarICMS(b, "SAI", 4, "2025-01-10", 5102001, 500, 60, "BA");
    nrwteste::LancarICMS(b, "SAI", 5, "2025-01-12", 6102, 400, 48, "SE");
    // The dates asked for are wider than the assessed period, so that the header can prove which
    // of the two the book prints.
    auto r = Rodar({{"pDataInicial", "01/12/2024"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Movimento(r), (std::vector<std::string>{
                                "1102|Compra|1150|1.000,00|120,00",
                                "***|Total No Estado||1.000,00|120,00",
                                "***|Total Geral Entradas||1.000,00|120,00",
                                // Both sub-periods' 5102 and the later 5102001: one line, the later code and account.
                                "5102001|Venda|3111|2.800,00|336,00",
                                "***|Total No Estado||2.800,00|336,00",
                                // A CFOP of the later sub-period only.
                                "6102|Venda a outro estado|3120|400,00|48,00",
                                "***|Total Outro Estado||400,00|48,00",
                                "***|Total Geral Saídas||3.200,00|384,00",
                            }));
    // The first band is the page header; it must show the whole assessed period, not the dates of
    // one sub-period or those of the parameters.
    const auto* cabecalho = r.Bandas().front();
    EXPECT_EQ(cabecalho->Var("pDataPeriodoIni") + "-" + cabecalho->Var("pDataPeriodoFim"), "16/12/2024-15/01/2025");
}

// February fills the three ranges and March one, so the test covers both the order of the titles
// and the titles left out. The lines keep their number within the whole quadro: "Por entradas" is
// 003 although it prints first, because the credits come before the debits.
TEST_F(LivroICMSBA, Quadro14ByRangesWithOtherOperationsAndTheIcmsToPay) {
    Periodo("2025-02-01", "2025-02-28");
    Periodo("2025-03-01", "2025-03-31");
    auto& b = host.Banco();
    // A posting in both months keeps the movement pages out of the case without movement.
    nrwteste::LancarICMS(b, "SAI", 1, "2025-02-10", 5102, 3000, 360, "BA");
    nrwteste::LancarICMS(b, "SAI", 2, "2025-03-10", 5102, 500, 60, "BA");
    // Several rows must leave no trace. Operation 30130 lies outside the three ranges; the manual
    // operation 30065 has no quadro line to stand under; the 30060 of value 4 has no observation
    // and does not print; the 30060 of March finds no such line in its month. The 30060 of value
    // 10 does print, under its February line.
    b.Sql("INSERT INTO DP_FISDPGERARICMSBA_QUADRO14 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, OPERACAO, DESCRICAO, "
          "VALOR) VALUES (1, 1, '2025-02-01', 1, 30050, 'Por saídas', 360), (1, 1, '2025-02-01', 2, 30060, 'Estornos', 10), "
          "(1, 1, '2025-02-01', 3, 30075, 'Por entradas', 120), (1, 1, '2025-02-01', 4, 30100, 'Saldo anterior', 7), "
          "(1, 1, '2025-02-01', 5, 30120, 'Imposto a recolher', 243), (1, 1, '2025-02-01', 6, 30130, 'Fora das faixas', 99), "
          // March: debits only.
          "(1, 1, '2025-03-01', 1, 30050, 'Por saídas', 60);"
          "INSERT INTO OUTRAOPERACAOICMSBA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
          "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, 30100, '2025-02-05', 1, 7, 'Saldo de janeiro'), "
          "(1, 1, 30060, '2025-02-05', 2, 10, 'Estorno de avaria'), (1, 1, 30060, '2025-02-06', 3, 4, NULL), "
          "(1, 1, 30065, '2025-02-07', 4, 3, 'Sem linha no quadro'), (1, 1, 30060, '2025-03-05', 5, 1, 'De março');"
          "INSERT INTO DP_FISDPGERARICMSBA_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, DATAVENCIMENTO, "
          "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALOR) VALUES (1, 1, '2025-02-01', 1, '2025-03-10', 806, 0, 243), "
          "(1, 1, '2025-02-01', 2, '2025-03-25', 1145, 2, 12.5)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // What follows a title in each quadro: the caption line in band 11 and a band 12. The lines
    // and a second band 12 come after it.
    const std::vector<std::string> titulo = {"11:Descrição=Valor|", "12"};
    std::vector<std::string> esperado = {"10:Crédito do Imposto"};
    auto mais = [&](std::vector<std::string> v) { esperado.insert(esperado.end(), v.begin(), v.end()); };
    mais(titulo);
    // A manual operation prints its observation indented and its value after the bar, in the
    // second value column, while the quadro line has its value before the bar. So 30100 gives
    // "7,00|" and its operation "|7,00".
    mais({"11:003 - Por entradas=120,00|", "11:004 - Saldo anterior=7,00|", "11:    Saldo de janeiro=|7,00", "12",
          "10:Débito do Imposto"});
    mais(titulo);
    // Of the two February operations of 30060, the one with an observation is expected and the
    // other is not; the line above them keeps its stored value of 10,00.
    mais({"11:001 - Por saídas=360,00|", "11:002 - Estornos=10,00|", "11:    Estorno de avaria=|10,00", "12",
          "10:Saldos Apurados"});
    mais(titulo);
    // Band 19 opens the ICMS to pay and a band 20 follows for each row, as code, variation, due
    // date and value: 1145 with variation 2 becomes "1145 - 2". A period with such rows has no
    // closing band 21 after them.
    mais({"11:005 - Imposto a recolher=243,00|", "12", "19", "20:806 - 0|10/03/2025|243,00", "20:1145 - 2|25/03/2025|12,50",
          // March: the exits' closing band; no credit or balance title; no ICMS to pay, only the closing band.
          "21", "10:Débito do Imposto"});
    mais(titulo);
    mais({"11:001 - Por saídas=60,00|", "12", "21"});
    // The list begins at the first title, so the movement of February is not in it, while the
    // closing band of March's exits, which comes later, is.
    auto quadros = nrwteste::QuadrosICMS(r, "pValorInf");
    EXPECT_EQ(quadros, esperado);
}

// The titles go state by state, not kind by kind: the tax substitution of SE is followed by the
// DIFAL/FCP of SE, and ZZ comes after both. The establishment's own state has a title of its own
// without a name; the others carry the registered name.
TEST_F(LivroICMSBA, TaxSubstitutionAndDifalTitlesByState) {
    Periodo("2025-02-01", "2025-02-28");
    // Long enough to need two printed lines, which the short texts of the other rows do not.
    const std::string longo = "ICMS-ST retido nas saídas interestaduais destinadas a contribuintes de Sergipe, com a "
                              "margem de valor agregado ajustada do protocolo";
    host.Banco().Sql("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                     "VALOR) VALUES (1, 1, '2025-02-01', 'BA', 1, 'ST retido', 12.5), (1, 1, '2025-02-01', 'SE', 1, :l, 8), "
                     "(1, 1, '2025-02-01', 'ZZ', 1, 'Sem cadastro', 1)",
                     {longo});
    // The header row has SEQ 1 and the value row SEQ 2, yet the value row must print as 01: the
    // number is counted while printing and not read from SEQ.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIFALFCP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, TIPOREGISTRO, "
                     "DESCR, VALOR) VALUES (1, 1, '2025-02-01', 'SE', 1, 1, 'Cabeçalho', 0), "
                     "(1, 1, '2025-02-01', 'SE', 2, 0, 'DIFAL a recolher', 7)");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> quadros;
    // Turns true at the first title that begins with "ICMS - ", which leaves out the quadros
    // before it. The flag is set ahead of the two tests below it, so that this first title is
    // itself collected.
    bool em = false;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10 && b->Var("pTipoResumo").rfind("ICMS - ", 0) == 0) em = true;
        if (em && b->banda == 10) quadros.push_back(b->Var("pTipoResumo"));
        if (em && b->banda == 11) quadros.push_back(b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
    }
    // Four titles and five lines, the long text taking two of them. The assertion stops the test
    // here, because the checks below index the vector up to 8.
    ASSERT_EQ(quadros.size(), 9u) << ::testing::PrintToString(quadros);
    EXPECT_EQ(quadros[0], "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA NO ESTADO");
    EXPECT_EQ(quadros[1], "01 - ST retido=12,50|");
    EXPECT_EQ(quadros[2], "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA OUTROS ESTADOS  -  Sergipe");
    // A text wider than its label goes on: the value stands on the first line only.
    EXPECT_EQ(quadros[3].substr(quadros[3].size() - 6), "=8,00|");
    // The second line of the long text has both value columns empty, hence the bare "=|".
    EXPECT_EQ(quadros[4].substr(quadros[4].size() - 2), "=|");
    // Puts the two halves together again without their endings, six characters for "=8,00|" and
    // two for "=|". The blank between them replaces the one at which the text was broken, so
    // nothing of the text may be lost or repeated.
    EXPECT_EQ(quadros[3].substr(0, quadros[3].size() - 6) + " " + quadros[4].substr(0, quadros[4].size() - 2), "01 - " + longo);
    // The header row of the DIFAL/FCP neither prints nor counts.
    EXPECT_EQ(quadros[5], "ICMS - DIFAL/FCP OUTROS ESTADOS  -  Sergipe");
    EXPECT_EQ(quadros[6], "01 - DIFAL a recolher=7,00|");
    // A state missing from the register: no name.
    EXPECT_EQ(quadros[7], "ICMS - SUBSTITUIÇÃO TRIBUTÁRIA OUTROS ESTADOS");
    // An unregistered state is still printed with its value; just the name after the title is
    // missing.
    EXPECT_EQ(quadros[8], "01 - Sem cadastro=1,00|");
}

// The failure must come before the first band and before the control table is written, otherwise a
// book without its terms would count as printed.
TEST_F(LivroICMSBA, TermsWhoseModuleFailsEndTheRunBeforeAnythingPrints) {
    Periodo("2025-02-01", "2025-02-28");
    nrwteste::LancarICMS(host.Banco(), "SAI", 1, "2025-02-10", 5102, 3000, 360, "BA");
    // The object lives until the end of the test, so the later run without terms takes place with
    // the same failure still set up.
    const nrwteste::TTermosQueFalham termos("rpOpeningClosingTermsGrafico", "Definição do termo não encontrada");
    // The answer for the confirmation that pAtualizarControleLivro brings with it.
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_TRUE(r.Falhou());
    // The message names the module and passes on its own text, then says that nothing was printed.
    EXPECT_EQ(r.Erro(), "Não foi possível preparar os termos de abertura e encerramento (rpOpeningClosingTermsGrafico): "
                        "Definição do termo não encontrada. O livro não foi impresso.");
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_TRUE(r.Avisos().empty());
    // Read straight from the table on the host's connection: the run asked for the control to be
    // updated, and still no period may be recorded.
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) N from CONTROLELIVROPERIODO", {}, true, true,
                                                             -1, "", &host.Banco().Conexao()));
    EXPECT_EQ(ds->FieldByName("N")->AsInteger(), 0);
    // Without terms the book does not need the module.
    auto semTermos = Rodar();
    EXPECT_FALSE(semTermos.Falhou()) << semTermos.Erro();
    EXPECT_FALSE(semTermos.Bandas().empty());
}

// A missing numbering is a warning and not an error: the run goes on and prints both periods, with
// one message for each.
TEST_F(LivroICMSBA, NumberingNotSetUpIsWarnedForEachPrintedPeriod) {
    host.Banco().Sql("DELETE FROM CONTROLELIVRO");
    Periodo("2025-02-01", "2025-02-28");
    Periodo("2025-03-01", "2025-03-31");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Adds 1 for a message that contains the text, so other messages of the run do not disturb the
    // count.
    int avisos = 0;
    for (const auto& m : r.Mensagens())
        avisos += m.Texto.find("Não foi encontrada a implantação da numeração") != std::string::npos;
    EXPECT_EQ(avisos, 2);
    // Checks as well that the module hands out the class of this book.
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), "TfrIcmsLedgerBA");
}

TEST_F(LivroICMSBA, PeriodWithoutMovementByPrintingMode) {
    Periodo("2025-02-01", "2025-02-28");
    // A debit line of value 0: it gives the assessment a title, and that band 10 is where the loop
    // below stops reading.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSBA_QUADRO14 (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, OPERACAO, "
                     "DESCRICAO, VALOR) VALUES (1, 1, '2025-02-01', 1, 30050, 'Por saídas', 0)");
    // The titles as they are printed, with a blank between the letters.
    const std::string es = "E N T R A D A S / S A Í D A S", e = "E N T R A D A S", s = "S A Í D A S";
    // Up to the assessment: "1" a page header, "8:title", "13" the caption
    // of the page without movement, "21" a closing band. The blocks without
    // rows still close (the exits always, the entries on their own pages),
    // on a page of their own under the repeated column header; the
    // assessment starts a page.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"0", {"1", "8:" + es, "13", "21", "1", "8:" + es, "21", "1"}},
        {"1", {"1", "8:" + e, "13", "21", "1", "8:" + s, "13", "21", "1", "8:" + e, "21", "1", "8:" + s, "21", "1"}}};
    // Mode 0 puts entries and exits under one column header, mode 1 gives them pages of their own.
    // So mode 1 repeats each step, once for the entries and once for the exits.
    for (const auto& [modo, esperado] : casos) {
        auto r = Rodar({{"pDataFinal", "28/02/2025"}, {"pImprimirMovimento", modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> bandas;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 10) break;
            if (b->banda == 8) bandas.push_back("8:" + b->Var("pTipoMovimento"));
            // Band 13 counts just with this caption, since it can carry other texts.
            if (b->banda == 13 && b->Var("pTexto") == "P E R Í O D O    S E M    M O V I M E N T O") bandas.push_back("13");
            // Band 9 is recorded although no case expects one: a movement line printed by mistake
            // would then make the lists differ.
            if (b->banda == 1 || b->banda == 21 || b->banda == 9) bandas.push_back(std::to_string(b->banda));
        }
        EXPECT_EQ(bandas, esperado) << modo;
    }
}

// Counting the questions proves the order: with wrong dates the run must end before the user is
// asked anything.
TEST_F(LivroICMSBA, DatesAreCheckedBeforeTheConfirmation) {
    Periodo("2025-02-01", "2025-02-28");
    struct Caso {
        std::string ini, fim, erro;
    };
    // A text that is no date reads as 30/12/1899, without a message.
    const Caso casos[] = {{"01/03/2025", "28/02/2025", "A data inicial deve ser inferior a data final."},
                          {"", "28/02/2025", ""},
                          {"01/02/2025", "01/02/2025", ""}};
    // An empty start date reads as 1899, earlier than any period here, so the February book
    // prints. Equal dates pass too: the check refuses a start after the end, not the same day.
    for (const auto& c : casos) {
        host.Respostas = {0};
        auto r = Rodar({{"pDataInicial", c.ini}, {"pDataFinal", c.fim}, {"pAtualizarControleLivro", "1"}});
        EXPECT_EQ(r.Erro(), c.erro) << c.ini;
        // One question when the dates pass, none when they do not.
        EXPECT_EQ(r.Perguntas().size(), c.erro.empty() ? 1u : 0u) << c.ini;
        EXPECT_EQ(r.Bandas().empty(), !c.erro.empty()) << c.ini;
    }
}
