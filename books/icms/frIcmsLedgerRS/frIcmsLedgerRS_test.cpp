// The ICMS assessment book of RS on a small RS establishment: January to
// March 2025, the option under a Simples regime in January and under the
// normal regime from February on; entries and exits in February, the RS
// summary by code range and the ICMS to pay by due date.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

// GoogleTest builds the fixture anew for each test, so SetUp fills the tables every time and a
// test adds only what it examines. The amounts to pay have no rows at first; the tests on them add
// theirs through Total.
class LivroICMSRS : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerRS"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        // The insert tolerates a row for RS that is already there.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RS', 'Rio Grande do Sul', '1')");
        b.Estab(1, 1, "Filial Porto Alegre", "RS");
        // On 31/01 the option of 2024 with regime 1 is in force, so January is refused. On 28/02
        // the option of 10/02 with regime 2 decides, because the one of 20/02 has APURAICMSRS '0'.
        // The due day 12, one month after, gives 12/03/2025 for February.
        b.Sql(
            "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
            "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
            "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
            "(1, 1, 1, '2025-01-01', '2025-01-31'), (1, 1, 1, '2025-02-01', '2025-02-28'), "
            "(1, 1, 1, '2025-03-01', '2025-03-31');"
            "INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO) VALUES (1, 1, '2024-01-01', '1', 1, 221, 1), (1, 1, '2025-02-10', '1', 2, 221, 1), "
            "(1, 1, '2025-02-20', '0', 1, 221, 1);"
            "INSERT INTO VENCIMENTOIMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DIAVENCIMENTO, MESESAPOS) VALUES (221, 1, 12, 1);"
            "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (1532, 'a recolher'), (1570, 'outros'), "
            "(1571, 'vencimento'), (1572, 'próprio'), (1573, 'ST'), (1574, 'CNPJ');"
            "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO) VALUES "
            "(1, 1, 1102, 'Compra para comercialização', '1150'), (1, 1, 5102, 'Venda de mercadoria', '0');");
        // Entry and exit carry the same 10 in other amounts and 5 additional, so a test can tell
        // that only the entry takes the additional value.
        Lancar("ENT", 1, "2025-02-03", 1102, 1000, 180, 10, 5);
        Lancar("SAI", 1, "2025-02-10", 5102, 2000, 360, 10, 5);
        Lancar("SAI", 2, "2025-02-11", 6102, 300, 36, 0, 0);  // a CFOP missing from the table
        // No code from 1508 to 1514 is given, so the debit quadro has nothing to list. 1502 is the
        // only row with a CLASSIF and tests the auxiliary column. The 396 matches the tax of the
        // two exits, 360 + 36, and 216 is what remains after the entry's 180.
        Resumo("2025-02-01", {{1501, "(+) Por entradas com crédito do imposto", 180, 0},
                              {1502, "(+) Crédito presumido", 7, 1},
                              {1520, "Saldo credor do período anterior", 0, 0},
                              {1523, "(-) Débitos do mês", 396, 0},
                              {1528, "Saldo credor a transportar", 0, 0},
                              {1532, "(=) ICMS a recolher", 216, 0}});
    }

    // The suffix "ENT" or "SAI" picks the table pair and its key column, so an entry and an exit
    // may share key 1. The header and its CFOP line are tied by that key and carry the same date.
    // The tax base repeats the book value, and the rate is a fixed 18 whatever tax is passed.
    void Lancar(const std::string& t, int chave, const std::string& data, int cfop, double contabil, double imposto,
                double outras, double adicional) {
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                             "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 1, :c, :d, :d, :c, 'NFE', '1', '55', 'P', 'RS', :v)",
                         {chave, data, contabil});
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                             "VALORIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL) VALUES (1, 1, :c, :f, 1, 18, :d, :v, :v, :i, :o, :a)",
                         {chave, cfop, data, contabil, imposto, outras, adicional});
    }

    struct LinhaResumo {
        int codigo;
        std::string descricao;
        double valor;
        int classif;
    };
    // SEQUENCIA counts from 1 in each call and keeps the order of the list among rows with equal
    // code and CLASSIF. The period is named by its first day.
    void Resumo(const std::string& periodo, const std::vector<LinhaResumo>& linhas) {
        int seq = 0;
        for (const auto& l : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPLISTARTOTALICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                             "CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA) "
                             "VALUES ('RS', 1, 1, :p, :c, :d, :v, :k, :s)",
                             {periodo, l.codigo, l.descricao, l.valor, l.classif, ++seq});
    }
    // The date is fixed at the last day of February, so these rows belong to the one period that
    // has movement. Rows with the same seq form one group; the text carries a due date or a CNPJ,
    // the value an amount.
    void Total(int seq, int codigo, const std::string& texto, double valor) {
        host.Banco().Sql("INSERT INTO TOTALICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATATOTAL, SEQ, CODIGOOPERACAOFIS, VALORTEXTO, "
                         "VALORTOTAL) VALUES (1, 1, '2025-02-28', :s, :c, :t, :v)",
                         {seq, codigo, texto, valor});
    }

    // Values in extra replace the defaults of the same name, which is how the first test stretches
    // the run to 31/03/2025.
    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "28/02/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "RS"}},
                                               extra));
    }

    // The ICMS to pay: "date|own|st|cnpj" per line, then "=total".
    static std::vector<std::string> AnexoX(const TResultado& r) {
        // The bands are read in print order, so the result also checks that the lines are sorted
        // by due date and that the total comes last. It is empty when the quadro was not printed.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 21)
                out.push_back(b->Var("pDataVcto") + "|" + b->Var("pICMSProprio") + "|" + b->Var("pICMSSubTribut") + "|" +
                              b->Var("pCNPJ"));
            if (b->banda == 22) out.push_back("=" + b->Var("pValor"));
        }
        return out;
    }
};

}  // namespace

// A regime that turns normal mid-year: the months before are warned and
// leave nothing in the book; a later option that does not assess ICMS
// does not count.
TEST_F(LivroICMSRS, OnlyThePeriodsUnderTheNormalRegimePrint) {
    // The run goes on to March and prints the terms, so the list of pages also includes the
    // opening and closing ones.
    auto r = Rodar({{"pDataFinal", "31/03/2025"}, {"pImprimirTermos", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int avisos = 0;
    for (const auto& m : r.Mensagens())
        if (m.Texto.find(" : Regime de apuração diferente de normal.") != std::string::npos) ++avisos;
    // Only January is refused. March is still under the normal regime and gets no warning, even
    // though it leaves no page.
    EXPECT_EQ(avisos, 1);
    std::vector<std::string> periodos;
    for (const auto* b : r.Bandas())
        if (b->banda == 1 && b->texto.empty()) periodos.push_back(b->Var("pDataPeriodoIni"));
    ASSERT_FALSE(periodos.empty());
    EXPECT_EQ(periodos.front(), "01/02/2025");
    EXPECT_EQ(periodos.back(), "01/02/2025");  // March has nothing to print
    // The book opens with February and closes after March, which printed no page.
    const auto paginas = nrwteste::PaginasDoLivro(r);
    EXPECT_EQ(paginas.front().substr(0, 2), "A1");
    EXPECT_EQ(paginas.back()[0], 'E');
}

TEST_F(LivroICMSRS, TheThreeLayoutsOfEntriesAndExits) {
    struct Caso {
        const char* movimento;
        std::vector<std::string> esperado;
    };
    const std::string juntas = "9:E N T R A D A S / S A Í D A S";
    // The entries exist here, so the credit quadro stands between the two listings in all three
    // layouts. What differs is the start of the exits: no header in 0, a new page with its own
    // header in 1, and the combined header once more in 2.
    const Caso casos[] = {
        {"0", {"1", "9:E N T R A D A S ", "10:Total Geral Entradas", "13:C R É D I T O   D O   I M P O S T O",
               "10:Total Geral Saídas"}},
        {"1", {"1", "9:E N T R A D A S ", "10:Total Geral Entradas", "13:C R É D I T O   D O   I M P O S T O", "1",
               "9:S A Í D A S", "10:Total Geral Saídas"}},
        {"2", {"1", juntas, "10:Total Geral Entradas", "13:C R É D I T O   D O   I M P O S T O", juntas,
               "10:Total Geral Saídas"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.movimento);
        auto r = Rodar({{"pImprimirMovimento", c.movimento}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Only the bands that tell the layouts apart are kept: page starts, movement headers,
        // grand totals and the credit title.
        std::vector<std::string> l;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) l.push_back("1");
            if (b->banda == 9) l.push_back("9:" + b->Var("pTipoMovimento"));
            if (b->banda == 10 && b->Var("pDescrCFOP").rfind("Total Geral", 0) == 0) l.push_back("10:" + b->Var("pDescrCFOP"));
            if (b->banda == 13 && b->Var("pTipoResumo").rfind("C R", 0) == 0) l.push_back("13:" + b->Var("pTipoResumo"));
        }
        // What follows the exits' total is cut off, as it is the same subject for every layout. A
        // list that is too short is not padded, so a missing band still fails the comparison.
        l.resize(std::min(l.size(), c.esperado.size()));
        EXPECT_EQ(l, c.esperado);
    }
}

// The entries' "Outras" count the additional value unless asked not to; the
// account comes from the CFOP table, "0" and a missing CFOP print none.
TEST_F(LivroICMSRS, OtherAmountsAndAccountsOfTheLines) {
    // An empty first value stands for a parameter that is not passed, where the default adds the
    // additional value: 10 + 5 = 15,00. With "0" the entry keeps its 10,00.
    for (const auto& [adicional, outras] : {std::pair{"", "15,00"}, std::pair{"0", "10,00"}}) {
        SCOPED_TRACE(adicional);
        Params p;
        if (*adicional) p.push_back({"pConsiderarVlrAdicionado", adicional});
        auto r = Rodar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> l;
        // Total lines are left out by their "***" code and lines without amounts by the blank book
        // value, so the three CFOP lines remain.
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && !b->Var("pValorContabil").empty() && b->Var("pCodigoCFOP") != "***")
                l.push_back(b->Var("pContaCtb") + "|" + b->Var("pCodigoCFOP") + "|" + b->Var("pOutras"));
        EXPECT_EQ(l, (std::vector<std::string>{"1150|1.102|" + std::string(outras), "|5.102|10,00", "|6.102|0,00"}));
    }
}

TEST_F(LivroICMSRS, TheSummaryByCodeRanges) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The text shows that the signs in brackets are removed from the descriptions. The bar
    // separates the main column from the auxiliary one, so "|7,00" places the presumed credit in
    // the latter.
    std::vector<std::string> l;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 13) l.push_back("13:" + b->Var("pTipoResumo"));
        if (b->banda == 14) l.push_back(b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pAuxiliar"));
    }
    // No debit code in the period: no debit quadro.
    EXPECT_EQ(l, (std::vector<std::string>{"13:C R É D I T O   D O   I M P O S T O", "Por entradas com crédito do imposto=180,00|",
                                           "- Crédito presumido=|7,00", "13:A P U R A Ç Ã O   D O S   S A L D O S",
                                           "13:TRANSPORTE DE VALORES DE PERÍODOS  ANTERIORES",
                                           "Saldo credor do período anterior=0,00|", "13:APURAÇÃO DO ICMS NO MÊS DE REFERÊCIA",
                                           "Débitos do mês=396,00|", "13:VALORES A TRANSPORTAR",
                                           "Saldo credor a transportar=0,00|", "ICMS a recolher=216,00|"}));
}

// Groups of two sequences sharing a due date make one line; the own amounts
// fall due on the computed date with the period's ICMS to pay; a negative
// column shows 0,00.
TEST_F(LivroICMSRS, TheIcmsToPayByDueDate) {
    // Only 1013 has a total at this point, which is the condition for the substitution rows to
    // count.
    host.Banco().Sql("INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS, "
                     "VALORTOTAL) VALUES (1, 1, '2025-02-01', 'RS', 1013, 50)");
    // This amount falls due on the computed 12/03/2025. The own 30 of group 2 lands on the same
    // line, which makes 246,00, and the CNPJ read in group 1 is printed there.
    Total(0, 1532, "", 216);
    Total(1, 1571, "20/03/2025", 0);
    Total(1, 1573, "", 40);
    Total(1, 1574, "11.111.111/0001-11", 0);
    // Groups 1 and 2 name the same due date, so their 40 and 25 become one line of 65,00.
    Total(2, 1571, "20/03/2025", 0);
    Total(2, 1573, "", 25);
    Total(2, 1572, "", 30);
    // The own amount of this group is negative, so it makes no line for 25/03 and leaves the total
    // alone: 216 + 40 + 25 + 30 = 311,00.
    Total(3, 1571, "25/03/2025", 0);
    Total(3, 1572, "", -12);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // 12/03/2025 is a Wednesday.
    EXPECT_EQ(AnexoX(r), (std::vector<std::string>{"12/03/2025|246,00|0,00|11.111.111/0001-11", "20/03/2025|0,00|65,00|",
                                                   "=311,00"}));
    // Both substitution totals of the run set: no substitution counts.
    host.Banco().Sql("INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS, "
                     "VALORTOTAL) VALUES (1, 1, '2025-02-01', 'RS', 1014, 9)");
    // With a total under 1014 as well, the 1573 rows are skipped. The line of 20/03 disappears and
    // the total falls by 65 to 246,00.
    r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(AnexoX(r), (std::vector<std::string>{"12/03/2025|246,00|0,00|11.111.111/0001-11", "=246,00"}));
}

TEST_F(LivroICMSRS, TheIcmsToPayEdges) {
    // A case with an error text expects the run to stop with it; the other cases compare the lines
    // of the quadro.
    struct Caso {
        std::string nome;
        std::vector<std::tuple<int, int, std::string, double>> linhas;
        std::vector<std::string> esperado;
        std::string erro;
    };
    // In the first case the -5 still makes a line, shown as 0,00, because a 1532 row is filed
    // whatever its sign. In the second the due date is not a date and the run stops. The last has
    // no rows and so no quadro.
    const Caso casos[] = {
        // A period whose amounts sum to nothing shows a total of 0,00.
        {"zero", {{0, 1532, "", -5}}, {"12/03/2025|0,00|0,00|", "=0,00"}, ""},
        {"data", {{1, 1571, "março", 0}, {1, 1573, "", 40}}, {}, "não tem uma data de vencimento válida ('março')"},
        {"nada", {}, {}, ""},
    };
    // Without this total the 1573 row of the second case would be skipped, and its bad due date
    // would never be read.
    host.Banco().Sql("INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, CODIGOOPERACAOFIS, "
                     "VALORTOTAL) VALUES (1, 1, '2025-02-01', 'RS', 1013, 50)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the rows of the case before must go first.
        host.Banco().Sql("DELETE FROM TOTALICMSRS");
        for (const auto& [seq, codigo, texto, valor] : c.linhas) Total(seq, codigo, texto, valor);
        auto r = Rodar();
        if (!c.erro.empty()) {
            EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
            // A run that is meant to fail has no lines or headers to compare.
            continue;
        }
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(AnexoX(r), c.esperado);
        int cabecalhos = 0;
        for (const auto* b : r.Bandas())
            if (b->banda == 20) {
                ++cabecalhos;
                // The label joins the day of the first date to the whole last date.
                EXPECT_EQ(b->Var("pPeriodo"), "01-28/02/2025");
            }
        // The header must appear once when there are rows and not at all when there are none.
        EXPECT_EQ(cabecalhos, c.linhas.empty() ? 0 : 1);
    }
}
