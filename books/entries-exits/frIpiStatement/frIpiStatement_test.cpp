/*
 * Runs the IPI statement against a small test database and checks the text of the bands it prints.
 * The fixture records assessed periods for one establishment and provider lines for two; a test
 * then picks dates and options through Rodar and reads the bands back as strings with their cells
 * joined by "|". Bands 8 and 9 carry the month columns, 10 and 11 the sheets per month and the
 * bare descriptions. The amounts encode month and establishment, so a value in the wrong column or
 * page shows up.
 */
#include <gtest/gtest.h>

#include "NrwTestHost.h"

using nrwteste::THostTeste;

namespace {

class IpiStatement : public ::testing::Test {
protected:
    THostTeste host{"frIpiStatement"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Indústria Um");
        b.Estab(1, 1, "Fábrica");
        b.Estab(1, 2, "Depósito");
        b.Empresa(2, "Sem IPI");
        b.Estab(2, 1, "Loja");
        // IPI assessed by the first establishment from January to June 2025.
        for (int m = 1; m <= 6; ++m)
            b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                  "VALUES (1, 1, 10, :i, :f)",
                  {"2025-0" + std::to_string(m) + "-01", "2025-0" + std::to_string(m) + "-28"});
        // Both establishments get provider lines, although the periods above belong to the first
        // one. Débitos is 100 times the month plus the establishment, so March of establishment 2
        // holds 302,00.
        for (int estab : {1, 2}) {
            // Month 0 stores a null COMPETENCIA, which makes this a heading without amounts.
            Linha(estab, 1, nullptr, "APURAÇÃO", 1, 0);
            for (int m = 1; m <= 6; ++m) {
                Linha(estab, 2, "1", "Débitos", 1, m, 100.0 * m + estab);
                Linha(estab, 3, "1.1", "Saídas", 0, m, 10.0 * m);
            }
        }
    }
    // A null seq and month 0 both go in as SQL nulls. The month is glued after "2025-0", so it has
    // to stay within 1 to 9.
    void Linha(int estab, int ordem, const char* seq, const char* descr, int tipo, int mes, double valor = 0) {
        host.Banco().Sql(
            "INSERT INTO DP_FISDPGERARIPI (CODIGOEMPRESA, CODIGOESTAB, ORDEM, SEQ, DESCRICAO, TIPO, COMPETENCIA, VALOR) "
            "VALUES (1, :e, :o, :s, :d, :t, :c, :v)",
            {estab, ordem, seq ? rtl::Variant(seq) : rtl::Variant(), descr, tipo,
             mes ? rtl::Variant("2025-0" + std::to_string(mes) + "-01") : rtl::Variant(), valor});
    }
    // An empty estab runs the whole company; the default is establishment 1 alone.
    nrwteste::TResultado Rodar(const std::string& ini, const std::string& fim,
                               std::vector<std::pair<std::string, std::string>> extra = {},
                               const std::string& empresa = "1", const std::string& estab = "1") {
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", ini}, {"pDataFinal", fim}};
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, empresa, estab);
    }
    // Gives one string per printed band, with empty cells kept between the bars, so a shifted
    // column changes the string.
    static std::vector<std::string> Linhas(const nrwteste::TResultado& r, int banda,
                                           std::vector<const char*> objetos) {
        return r.Textos(banda, {objetos.begin(), objetos.end()});
    }
};

}  // namespace

TEST_F(IpiStatement, RangeMustStayInOneYear) {
    struct Caso {
        const char* ini;
        const char* fim;
        bool valido;
    };
    // The refused ranges cross a year, lack a start, run backwards or hold no date; all of them
    // end in the same message.
    const Caso casos[] = {{"01/01/2025", "31/12/2025", true}, {"01/12/2024", "31/01/2025", false},
                          {"", "31/12/2025", false},           {"01/06/2025", "01/05/2025", false},
                          {"abc", "31/01/2025", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ini) + " " + c.fim);
        auto r = Rodar(c.ini, c.fim);
        EXPECT_EQ(!r.Falhou(), c.valido) << r.Erro();
        if (!c.valido) {
            EXPECT_EQ(r.Erro(), "Competência Inválida!");
        }
    }
    // An option that is no number raises a conversion error; it does not count as switched off.
    auto r = Rodar("01/01/2025", "31/12/2025", {{"pImpFichaIndiv", "x"}});
    EXPECT_EQ(r.ClasseErro(), "EConvertError");
}

TEST_F(IpiStatement, SixMonthColumnsGoFourToALine) {
    auto r = Rodar("01/01/2025", "15/06/2025");  // June counts to its end
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, 8, {"etiC1", "etiC2", "etiC3", "etiC4", "etiC5"}),
              (std::vector<std::string>{"Discriminação|Jan/2025|Fev/2025|Mar/2025|Abr/2025", "|Mai/2025|Jun/2025||"}));
    // The fifth and sixth month continue on a second line with an empty first cell. The heading
    // has no amounts and takes a single line.
    EXPECT_EQ(Linhas(r, 9, {"R1", "R2", "R3", "R4", "R5"}),
              (std::vector<std::string>{"APURAÇÃO||||", "1.Débitos|101,00|201,00|301,00|401,00", "|501,00|601,00||",
                                        "     1.1.Saídas|10,00|20,00|30,00|40,00", "|50,00|60,00||"}));
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de Jan/2025 a Jun/2025");
    // The bold line is bold in every cell; the next is plain.
    const auto& itens = r.Rep().Documento().paginas.at(0).itens;
    // The type given to Linha decides the font: 1 for Débitos is bold, 0 for Saídas is plain.
    for (const auto& it : itens) {
        if (it.texto == "1.Débitos" || it.texto == "101,00") {
            EXPECT_TRUE(it.fonte.Bold) << it.texto;
        }
        if (it.texto == "     1.1.Saídas" || it.texto == "10,00") {
            EXPECT_FALSE(it.fonte.Bold) << it.texto;
        }
    }
}

TEST_F(IpiStatement, EachEstablishmentOnItsOwnPageNumberedAnew) {
    // The periods are the company's: both establishments print.
    auto r = Rodar("01/01/2025", "31/03/2025", {}, "1", "");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto fins = r.Trace().DoTipo(TnrwTraceItem::Tipo::FimPagina);
    ASSERT_EQ(fins.size(), 2u);
    EXPECT_EQ(fins[0]->numeroPagina, 1);
    EXPECT_EQ(fins[1]->numeroPagina, 1);
    // Three months fit on one line, so an establishment prints three rows. Index 1 and 4 are the
    // two Débitos rows, with January as 100 + 1 and 100 + 2.
    auto linhas = Linhas(r, 9, {"R2"});
    EXPECT_EQ(linhas[1], "101,00");
    EXPECT_EQ(linhas[4], "102,00");
    // A company without assessed periods, and below a range without any, print nothing and do not
    // fail.
    auto nada = Rodar("01/01/2025", "31/03/2025", {}, "2", "");
    EXPECT_FALSE(nada.Falhou()) << nada.Erro();
    EXPECT_TRUE(nada.Bandas().empty());
    auto fora = Rodar("01/07/2025", "31/12/2025", {}, "1", "");
    EXPECT_TRUE(fora.Bandas().empty());
}

TEST_F(IpiStatement, OneSheetPerMonth) {
    auto r = Rodar("01/01/2025", "31/03/2025", {{"pImpFichaIndiv", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, 10, {"etiC1Unico"}), (std::vector<std::string>{"Jan/2025", "Fev/2025", "Mar/2025"}));
    EXPECT_EQ(r.Trace().Paginas(), 3);
    // A sheet has three rows, so index 4 is the second row of February: 100 * 2 + 1 = 201.
    EXPECT_EQ(Linhas(r, 11, {"R11", "R21"})[4], "1.Débitos|201,00");
    auto um = Rodar("01/02/2025", "28/02/2025", {{"pImpFichaIndiv", "1"}});
    EXPECT_EQ(um.Trace().Paginas(), 1);
    EXPECT_EQ(Linhas(um, 10, {"etiC1Unico"}), (std::vector<std::string>{"Fev/2025"}));
}

TEST_F(IpiStatement, WithoutMonthColumnsOnlyTheDescriptions) {
    // Just the headings without a month survive the delete. The row inserted next adds a numbered
    // description, also without month or amount.
    host.Banco().Sql("DELETE FROM DP_FISDPGERARIPI WHERE COMPETENCIA IS NOT NULL");
    host.Banco().Sql("INSERT INTO DP_FISDPGERARIPI (CODIGOEMPRESA, CODIGOESTAB, ORDEM, SEQ, DESCRICAO, TIPO) "
                     "VALUES (1, 1, 2, '1', 'Débitos', 1)");
    auto r = Rodar("01/01/2025", "31/03/2025");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, 11, {"R11", "R21"}), (std::vector<std::string>{"APURAÇÃO|", "1.Débitos|"}));
    // In this layout the months of the period are written as numbers, not as names.
    EXPECT_EQ(r.Bandas()[0]->Texto("etiPeriodo"), "Período de 01/2025 a 03/2025");
    EXPECT_EQ(r.NumerosDasBandas()[1], 10);  // the plain column header
}
