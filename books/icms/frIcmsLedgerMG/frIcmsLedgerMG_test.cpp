// The ICMS assessment book of MG on a small MG establishment: February 2025
// with entries and exits (a subdivided CFOP, a CFOP without account, one
// missing from the register, a cancelled sale), March with exits only and
// April with entries only; the MG assessment with the manual operations
// that each line lists, and the ICMS to pay.
#include <gtest/gtest.h>

#include <set>

#include "../common/testing/IcmsFiscoTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Seeds one establishment whose amounts can be told apart in the printed bands, then offers
// helpers to add postings and assessment lines, run the report and flatten its bands to strings.
// SetUp runs anew before each test, so rows a test adds do not reach the others.
class LivroICMSMG : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerMG"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // The state may already be in the test database, so the insert tolerates a duplicate.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MG', 'Minas Gerais', '1')");
        b.Estab(1, 1, "Filial Belo Horizonte", "MG");
        // The CFOP rows cover three cases: a normal account, the account '0' of 1556, and 5102001,
        // whose account 3111 differs from the 3110 of 5102 so that the chosen register row shows.
        // The manual operations sit on and just outside the range ends (23150 and 23151, 23165 and
        // 23166), and each has its own amount, so a wrongly listed row can be recognised. Of the
        // two debts, just the one with origin FI-ICMSMGFIEF is expected in print.
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31'), "
            "(1, 1, 1, '2025-04-01', '2025-04-30');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra', '1150'), (1, 1, 1556, 'Uso e consumo', '0'), (1, 1, 5102, 'Venda', '3110'), "
            "(1, 1, 5102001, 'Venda balcão', '3111');"
            "INSERT INTO OUTRAOPERACAOICMSMG (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
            "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
            "(1, 1, 23230, '2025-02-05', 1, 7, 'Débito próprio'), (1, 1, 23120, '2025-02-05', 2, 1, 'Estorno início'), "
            "(1, 1, 23150, '2025-02-05', 3, 2, 'Estorno fim'), (1, 1, 23130, '2025-02-05', 4, 50, NULL), "
            "(1, 1, 23151, '2025-02-05', 5, 60, 'Fora das faixas'), (1, 1, 23155, '2025-02-05', 6, 3, 'Crédito início'), "
            "(1, 1, 23165, '2025-02-05', 7, 4, 'Crédito fim'), (1, 1, 23166, '2025-02-05', 8, 70, 'Depois da faixa'), "
            "(1, 1, 23245, '2025-02-05', 9, 5, 'Obs 23245'), (1, 1, 23250, '2025-02-05', 10, 6, 'Obs 23250'), "
            "(1, 1, 23275, '2025-02-05', 11, 8, 'Obs 23275'), (1, 1, 23450, '2025-02-05', 12, 9, 'Nunca listada'), "
            "(1, 1, 23240, '2025-02-05', 13, 80, 'Código da linha'), (1, 1, 23125, '2025-03-05', 1, 11, 'Estorno de março');"
            "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
            "DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, 1, '2025-02-28', 1206, 'FI-ICMSMGFIEF', 250, '2025-03-10', 0), "
            "(1, 1, '2025-02-28', 1211, 'FI-OUTRO', 99, '2025-03-10', 0);");
        // The amounts of 23240 and 23270 equal the sums of their listed operations: 1 + 2 = 3 and
        // 3 + 4 = 7. The order here is the printing order, so 23200 stays after 23275 despite its
        // lower code.
        Linhas("2025-02-01", {{0, "DÉBITO DO IMPOSTO", -1},
                              {23230, "Outros débitos", 7},
                              {23240, "Estorno de créditos", 3},
                              {23245, "Subtotal", 10},
                              {23250, "Linha 23250", 6},
                              {23270, "Outros créditos", 7},
                              {23275, "Estorno de débitos", 8},
                              {23200, "Por saídas", 360},
                              {23450, "Deduções", 9},
                              {23300, "Saldo", 250}});
        // March has one line and one operation of 11, code 23125, which lies inside the range of
        // 23240.
        Linhas("2025-03-01", {{23240, "Estorno de créditos", 11}});
        Linhas("2025-04-01", {{23350, "Saldo credor", 48}});
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 120);
        Lancar("ENT", 2, "2025-02-04", 1556, 200, 0);
        Lancar("SAI", 3, "2025-02-10", 5102, 2000, 360);
        Lancar("SAI", 4, "2025-02-11", 5102001, 500, 90);
        // 5929 has no row in the CFOP register, so its line must still print, with description and
        // account blank.
        Lancar("SAI", 5, "2025-02-12", 5929, 100, 0);
        Lancar("SAI", 6, "2025-02-13", 5102, 999, 180);
        // Situation 2 is among those the book ignores. Were the sale counted, the 5102 line would
        // show 3.499,00 and 630,00 instead of 2.500,00 and 450,00.
        b.Sql("UPDATE LCTOFISSAI SET CDSITUACAO = 2 WHERE CHAVELCTOFISSAI = 6");
        // March gets no entries and April no exits, which gives the tests a period for each
        // one-sided case.
        Lancar("SAI", 7, "2025-03-10", 5102, 300, 54);
        Lancar("ENT", 8, "2025-04-10", 1102, 400, 48);
    }

    // One row of the assessment as the provider would deliver it.
    struct L {
        int codigo;
        std::string descricao;
        double valor;  // negative: a title
    };
    // Writes the rows of one period, numbered from 1 in the order given. A negative value stores
    // both code and amount as NULL, which makes the row a title; zero is therefore still a real
    // amount.
    void Linhas(const std::string& periodo, const std::vector<L>& linhas) {
        int seq = 0;
        for (const auto& l : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSMG (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                             "CODIGOOPERACAOFIS, DESCRICAO, VALORTOTAL) VALUES (1, 1, :p, :s, :c, :d, :v)",
                             {periodo, ++seq, l.valor < 0 ? rtl::Variant() : rtl::Variant(l.codigo), l.descricao,
                              l.valor < 0 ? rtl::Variant() : rtl::Variant(l.valor)});
    }
    // The state is fixed to MG, so the postings fall under "Total No Estado".
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double imposto) {
        nrwteste::LancarICMS(host.Banco(), t, chave, data, cfop, contabil, imposto, "MG");
    }

    // Dates are given as dd/mm/yyyy here, unlike the ISO dates of the seed. Entries in extra
    // replace the defaults of the same name, which is how a test turns on the terms or changes the
    // print mode.
    TResultado Rodar(const std::string& ini, const std::string& fim, nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", ini}, {"pDataFinal", fim}, {"ReportFor", "1"},
                                                {"pImprimirTermos", "0"}, {"pEstado", "MG"}, {"pImprimirMovimento", "2"}},
                                               extra));
    }

    // The movement, up to the assessment: "8:title", "9:code|description|account|contábil|imposto", "13", "21".
    static std::vector<std::string> Movimento(const TResultado& r) {
        // Bands are read in printing order and reading stops at the first band 10 or 11, where the
        // assessment begins. Over several periods this therefore returns the movement of the first
        // one alone.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 10 || b->banda == 11) break;
            if (b->banda == 8) out.push_back("8:" + b->Var("pTipoMovimento"));
            if (b->banda == 13) out.push_back("13");
            if (b->banda == 21) out.push_back("21");
            if (b->banda == 9)
                out.push_back("9:" + b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pContaCtb") + "|" +
                              b->Var("pValorContabil") + "|" + b->Var("pValorImposto"));
        }
        return out;
    }
};

}  // namespace

TEST_F(LivroICMSMG, ManualOperationsByTheLineCodeRule) {
    auto r = Rodar("01/02/2025", "28/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(nrwteste::QuadrosICMS(r),
              (std::vector<std::string>{"10:DÉBITO DO IMPOSTO", "11:Descrição=Valor|", "12",
                                        // Its own code; 23240 the range 23120..23150, never its own code.
                                        "11:Outros débitos=7,00|", "11:    Débito próprio=|7,00",
                                        "11:Estorno de créditos=3,00|", "11:    Estorno início=|1,00",
                                        "11:    Estorno fim=|2,00", "11:Subtotal=10,00|", "11:    Obs 23245=|5,00",
                                        "11:Linha 23250=6,00|", "11:    Obs 23250=|6,00",
                                        // 23270 the range 23155..23165.
                                        "11:Outros créditos=7,00|", "11:    Crédito início=|3,00",
                                        "11:    Crédito fim=|4,00", "11:Estorno de débitos=8,00|", "11:    Obs 23275=|8,00",
                                        // Other codes list nothing, 23450 neither; 23290..23330 in the auxiliary column.
                                        "11:Por saídas=360,00|", "11:Deduções=9,00|", "11:Saldo=|250,00", "12",
                                        // The ICMS to pay of the provider.
                                        "19", "20:1206|10/03/2025|250,00"}));
}

// Two periods in one run: February's operations must not appear again under the March line, nor
// March's under February.
TEST_F(LivroICMSMG, EachPeriodListsItsOwnManualOperations) {
    auto r = Rodar("01/02/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> estornos;
    // The four spaces in the prefix select the listed operations and skip the assessment line
    // "Estorno de créditos", which has none.
    for (const auto& l : nrwteste::QuadrosICMS(r))
        if (l.rfind("11:    Estorno", 0) == 0) estornos.push_back(l);
    EXPECT_EQ(estornos, (std::vector<std::string>{"11:    Estorno início=|1,00", "11:    Estorno fim=|2,00",
                                                  "11:    Estorno de março=|11,00"}));
}

// Both sale codes begin with 5102, so they add up to 2000 + 500 = 2500 and 360 + 90 = 450, with
// the description and account of the four-digit register row. The 100 of 5929 then brings the
// exits to 2600.
TEST_F(LivroICMSMG, MovementLinesByTheFirstFourCharacters) {
    auto r = Rodar("01/02/2025", "28/02/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Movimento(r),
              (std::vector<std::string>{
                  "8:E N T R A D A S / S A Í D A S", "9:1102|Compra|1150|1.000,00|120,00",
                  // The register's account 0 prints none.
                  "9:1556|Uso e consumo||200,00|0,00", "9:***|Total No Estado||1.200,00|120,00",
                  "9:***|Total Geral Entradas||1.200,00|120,00",
                  // The exits' column header under the entries.
                  "8:E N T R A D A S / S A Í D A S",
                  // 5102 and 5102001 are one line of 5102; the cancelled sale is left out; 5929 has no register row.
                  "9:5102|Venda|3110|2.500,00|450,00", "9:5929|||100,00|0,00", "9:***|Total No Estado||2.600,00|450,00",
                  "9:***|Total Geral Saídas||2.600,00|450,00", "21"}));
}

// Runs the one-sided months and checks which headings and totals remain when the other origin has
// no postings.
TEST_F(LivroICMSMG, OneOriginAloneByPrintMode) {
    // One run and its expected movement; modo is the value passed as pImprimirMovimento, "2" for a
    // joined block and "1" for separate ones.
    struct Caso {
        std::string ini, fim, modo;
        std::vector<std::string> esperado;
    };
    const std::vector<Caso> casos = {
        // Exits only, one block: no column header of their own, only the page header's.
        {"01/03/2025", "31/03/2025", "2",
         {"8:E N T R A D A S / S A Í D A S", "9:5102|Venda|3110|300,00|54,00", "9:***|Total No Estado||300,00|54,00",
          "9:***|Total Geral Saídas||300,00|54,00", "21"}},
        // Entries only, one block: the exits close it.
        {"01/04/2025", "30/04/2025", "2",
         {"8:E N T R A D A S / S A Í D A S", "9:1102|Compra|1150|400,00|48,00", "9:***|Total No Estado||400,00|48,00",
          "9:***|Total Geral Entradas||400,00|48,00", "21"}},
        // Entries only, blocks of their own: the exits print nothing.
        {"01/04/2025", "30/04/2025", "1",
         {"8:E N T R A D A S", "9:1102|Compra|1150|400,00|48,00", "9:***|Total No Estado||400,00|48,00",
          "9:***|Total Geral Entradas||400,00|48,00", "21"}},
    };
    // The failure message carries the start date and mode, since April appears twice in the table.
    // A failed run ends the whole test, so later cases are not tried.
    for (const auto& c : casos) {
        auto r = Rodar(c.ini, c.fim, {{"pImprimirMovimento", c.modo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Movimento(r), c.esperado) << c.ini << " modo " << c.modo;
    }
}

// Adds 200 debts to April, enough to fill several pages, and checks on which of them the title
// band 19 appears.
TEST_F(LivroICMSMG, TheIcmsToPayRepeatsItsTitleOnTheNextPageOnly) {
    // Each debt gets its own tax code, 2000 to 2199. The seeded debts are dated in February, so
    // they stay out of this run.
    for (int k = 0; k < 200; ++k)
        host.Banco().Sql("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                         "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, 1, '2025-04-30', :c, 'FI-ICMSMGFIEF', "
                         "1, '2025-05-10', 0)",
                         {2000 + k});
    auto r = Rodar("01/04/2025", "30/04/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // A set, because many debt rows share a page and what matters is how many pages they span.
    std::set<int> paginas;
    std::vector<int> titulos;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 20) paginas.insert(b->pagina);
        if (b->banda == 19) titulos.push_back(b->pagina);
    }
    // Three pages are the least that can tell a title repeated once from one repeated on every
    // page: with two pages both would give two titles.
    ASSERT_GE(paginas.size(), 3u);
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[1], titulos[0] + 1);
}

// The first run prints the terms and writes the page count back; the second, for the following
// month, must start on the page after the closing term.
TEST_F(LivroICMSMG, TermsWriteBackAndTheNextRunGoesOn) {
    host.Respostas = {0};
    auto r = Rodar("01/02/2025", "31/03/2025", {{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    const auto paginas = nrwteste::PaginasDoLivro(r);
    ASSERT_FALSE(paginas.empty());
    // Page labels start with "A1" for the opening term of book 1, "E1/" for its closing term and
    // "1/" for its ordinary pages.
    EXPECT_EQ(paginas.front().substr(0, 2), "A1");
    // Keeps the number of the first closing page, cut after the three characters of "E1/": from
    // "E1/7" comes "7", and the next run would have to begin at "1/8".
    std::string encerramento;
    for (const auto& p : paginas)
        if (p.rfind("E1/", 0) == 0 && encerramento.empty()) encerramento = p.substr(3);
    // Stops here when no closing term was found, as std::stoi further down throws on an empty
    // string.
    ASSERT_FALSE(encerramento.empty()) << ::testing::PrintToString(paginas);

    host.Respostas = {0};
    // The terms are off in this run, so its first page is an ordinary one and can be compared
    // directly.
    auto r2 = Rodar("01/04/2025", "30/04/2025", {{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r2.Falhou()) << r2.Erro();
    const auto seguintes = nrwteste::PaginasDoLivro(r2);
    ASSERT_FALSE(seguintes.empty());
    EXPECT_EQ(seguintes.front(), "1/" + std::to_string(std::stoi(encerramento) + 1));
}

// Each establishment's terms carry its own activity dates, never those of
// the row the establishments cursor stood on when the run began.
TEST_F(LivroICMSMG, EachEstablishmentsTermsCarryItsOwnDates) {
    // A second establishment in the same state, so that one run prints terms for both.
    host.Banco().Estab(1, 2, "Filial Contagem", "MG");
    // The dates cut the run from opposite sides: establishment 1 starts on 10 February, after the
    // run's first day, and establishment 2 ends on 20 March, before its last. Dates taken from the
    // wrong establishment would thus show at either end. The second also needs its own book
    // control and assessed period.
    host.Banco().Sql(
        "UPDATE ESTAB SET DATAENCERATIV = '2025-03-20' WHERE CODIGOESTAB = 2;"
        "UPDATE ESTAB SET DATAINICIOATIV = '2025-02-10' WHERE CODIGOESTAB = 1;"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 2, 6, 1, 1, 0, 1);"
        "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
        "(1, 2, 1, '2025-03-01', '2025-03-31');");
    auto r = host.Executar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"},
                            {"pImprimirTermos", "1"}, {"pEstado", "MG"}, {"pImprimirMovimento", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Collects the period stated by each term. Items of other passes are skipped, otherwise the
    // same term could be counted more than once.
    std::vector<std::string> termos;
    for (const auto* t : r.Trace().DoTipo(TnrwTraceItem::Tipo::Modulo))
        if (t->passada == 2) termos.push_back(t->Var("pCodigoEstab") + ":" + t->Var("pDataInicial") + "-" + t->Var("pDataFinal"));
    // Two terms per establishment, opening and closing, both with the same dates. The side without
    // an activity date keeps the limit of the run: 31/03 for the first, 01/02 for the second.
    EXPECT_EQ(termos, (std::vector<std::string>{"1:10/02/2025-31/03/2025", "1:10/02/2025-31/03/2025",
                                                "2:01/02/2025-20/03/2025", "2:01/02/2025-20/03/2025"}));
}
