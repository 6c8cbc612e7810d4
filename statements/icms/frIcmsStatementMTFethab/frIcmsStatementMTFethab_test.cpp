// The FETHAB statement on a small MT establishment: January 2025 assessed,
// one entry and two exits of one percentage and UPF value, one exit paid on
// the spot whose stored value differs from the one the conversion computes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

const std::vector<std::string> kVarsSintetico = {"pDescricao", "pQuantidade", "pPercentual", "pValorFETHAB"};

class FethabMT : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementMTFethab"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MT', 'Mato Grosso', '1')");
        b.Estab(1, 6, "Filial Cuiabá", "MT");
        b.Estab(1, 7, "Filial Sinop", "MT");
        b.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 6, 1, '2025-01-01', '2025-01-31');"
              "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT, PERIODOAPUICMSMT, "
              "APURAFETHAB, CODIGOMOEDAFETHAB) VALUES (1, 6, '2024-01-01', 1, 3, '1', 7);"
              "INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, NUMERODECIMAL) VALUES (7, 'UPF/MT', 4);"
              "INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, DESCRPRODUTO) VALUES (1, 801, 'Soja em grão');");
        Lancamento("2025-01-05", 1, 1, 10000, 200, 0);
        Lancamento("2025-01-10", 2, 5, 20000, 401, 1);
        Lancamento("2025-01-20", 3, 6, 5000, 100, 0);
    }

    // A posting of product 801 at 10 % of a UPF value of 200.
    void Lancamento(const std::string& data, int seq, int destinacao, double kg, double valor, int pagoAto,
                    int estab = 6) {
        host.Banco().Sql("INSERT INTO TOTALICMSFETHAB (CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ, NUMERONF, CODIGOPRODUTO, "
                         "DESTINACAO, QUANTIDADE, PERCENTUAL, VALORUPF, VALOR, PAGOATO) "
                         "VALUES (1, :e, :d, :s, :nf, 801, :dest, :q, 10, 200, :v, :p)",
                         {estab, data, seq, 500 + seq, destinacao, kg, valor, pagoAto});
    }

    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "6") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "15/01/2025"}}, extra), "1", estabs);
    }
};

// The variable of the first posting row printed.
std::string PrimeiraLinha(const TResultado& r, const std::string& variavel) {
    for (const auto* b : r.Bandas())
        if (b->banda == 11) return b->Var(variavel);
    return "(nenhuma)";
}

std::vector<std::string> LinhasSintetico(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& s : BandasImpressas(r, kVarsSintetico))
        if (s.rfind("18:", 0) == 0 || s == "17" || s == "19") out.push_back(s);
    return out;
}

TEST_F(FethabMT, SummaryWithAndWithoutTheConversion) {
    struct {
        const char* conv;  // nullptr: the parameter left at its default
        std::vector<std::string> linhas;
    } casos[] = {
        // Tonnes on every line and the FETHAB recomputed on the total; the
        // amount to pay is the total less the paid line, as printed.
        {nullptr,
         {"19", "18:Entrada Total|10,000|10,00|200,00", "18:Entrada/FACS à Recolher|10,000|10,00|200,00", "17",
          "18:Saída Total|25,000|10,00|500,00", "18:Saída/FETHAB Pago no Ato|20,000|10,00|401,00",
          "18:Saída/FETHAB à Recolher|5,000|10,00|99,00"}},
        {"0",
         {"19", "18:Entrada Total|10.000,000|10,00|200,00", "18:Entrada/FACS à Recolher|10.000,000|10,00|200,00", "17",
          "18:Saída Total|25.000,000|10,00|501,00", "18:Saída/FETHAB Pago no Ato|20.000,000|10,00|401,00",
          "18:Saída/FETHAB à Recolher|5.000,000|10,00|100,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conv ? c.conv : "default");
        TResultado r = c.conv ? Rodar({{"pConvUnidadeMedida", c.conv}}) : Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(LinhasSintetico(r), c.linhas);
        // The paid exit shows its stored value in the paid column either way.
        const auto linhas = BandasImpressas(r, {"pNumeroNF", "pQuantidade", "pValorFETHAB", "pPgNoAto", "pValorUPF"});
        const bool conv = c.conv == nullptr;
        EXPECT_NE(std::find(linhas.begin(), linhas.end(),
                            conv ? "11:502|20,000|400,00|401,00|200,0000" : "11:502|20.000,000|401,00|401,00|200,0000"),
                  linhas.end());
        EXPECT_TRUE(r.Mensagens().empty());
    }
}

TEST_F(FethabMT, DecimalsOfTheUPFValue) {
    struct {
        const char* sql;
        const char* upf;
    } casos[] = {
        {"", "200,0000"},
        {"UPDATE MOEDA SET NUMERODECIMAL = 1", "200,0"},
        {"UPDATE MOEDA SET NUMERODECIMAL = -1", "200"},
        // Without the FETHAB option the default two decimals.
        {"UPDATE OPCAOICMSMT SET APURAFETHAB = '0'", "200,00"},
        {"UPDATE OPCAOICMSMT SET APURAICMSMT = 0", "200,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        if (*c.sql) host.Banco().Sql(c.sql);
        TResultado r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(PrimeiraLinha(r, "pValorUPF"), c.upf);
        host.Banco().Sql("UPDATE MOEDA SET NUMERODECIMAL = 4; UPDATE OPCAOICMSMT SET APURAFETHAB = '1', APURAICMSMT = 1");
    }
}

TEST_F(FethabMT, ACurrencyWithoutItsRowEndsTheRun) {
    host.Banco().Sql("DELETE FROM MOEDA");
    TResultado r = Rodar();
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(),
              "A moeda do FETHAB (código 7) não está cadastrada com o número de casas decimais. Cadastre a moeda antes "
              "de gerar o relatório.");
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(FethabMT, OnlyExitsPrintNoEntriesGroup) {
    host.Banco().Sql("DELETE FROM TOTALICMSFETHAB WHERE DESTINACAO < 5");
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto linhas = LinhasSintetico(r);
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas.front(), "17");
    EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "19"), 0);
}

// Postings of one day and of one document, and summary rows of one percentage at
// two UPF values, written in the reverse of their order: the postings print
// by date, document and sequence, the summary by its UPF value.
TEST_F(FethabMT, PostingsAndSummaryRowsInTheirOrderWhateverTheOrderWritten) {
    auto& b = host.Banco();
    b.Sql("DELETE FROM TOTALICMSFETHAB");
    const struct {
        const char* data;
        int seq, nf;
        double kg, upf, valor;
    } linhas[] = {{"2025-01-20", 1, 700, 1000, 200, 20}, {"2025-01-05", 5, 600, 3000, 200, 60},
                  {"2025-01-05", 3, 590, 2000, 210, 42}, {"2025-01-05", 2, 600, 2500, 200, 50}};
    for (const auto& l : linhas)
        b.Sql("INSERT INTO TOTALICMSFETHAB (CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ, NUMERONF, CODIGOPRODUTO, "
              "DESTINACAO, QUANTIDADE, PERCENTUAL, VALORUPF, VALOR, PAGOATO) "
              "VALUES (1, 6, :d, :s, :nf, 801, 5, :q, 10, :u, :v, 0)",
              {l.data, l.seq, l.nf, l.kg, l.upf, l.valor});
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> lancamentos;
    for (const auto& s : BandasImpressas(r, {"pNumeroNF", "pQuantidade", "pValorUPF"}))
        if (s.rfind("11:", 0) == 0) lancamentos.push_back(s);
    EXPECT_EQ(lancamentos, (std::vector<std::string>{"11:590|2,000|210,0000", "11:600|2,500|200,0000",
                                                     "11:600|3,000|200,0000", "11:700|1,000|200,0000"}));
    EXPECT_EQ(LinhasSintetico(r),
              (std::vector<std::string>{"17", "18:Saída Total|6,500|10,00|130,00", "18:Saída/FETHAB Pago no Ato|0,000|10,00|0,00",
                                        "18:Saída/FETHAB à Recolher|6,500|10,00|130,00", "18:Saída Total|2,000|10,00|42,00",
                                        "18:Saída/FETHAB Pago no Ato|0,000|10,00|0,00",
                                        "18:Saída/FETHAB à Recolher|2,000|10,00|42,00"}));
}

TEST_F(FethabMT, SeveralEstablishmentsPrintTheFirstAndNameTheOthers) {
    Lancamento("2025-01-07", 9, 5, 3000, 60, 0, 7);
    TResultado r = Rodar({}, "6;7");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    for (const auto* b : r.Bandas())
        if (b->banda == 11) {
            EXPECT_NE(b->Var("pNumeroNF"), "509") << "a posting of establishment 7 printed";
        }
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_EQ(r.Mensagens()[0].Texto,
              "O demonstrativo do FETHAB é de um estabelecimento só (0006 - Filial Cuiabá). Não foram impressos: 0007 - "
              "Filial Sinop.");
}

TEST_F(FethabMT, TheAssessmentCheckedIsThatOfThePeriodPrinted) {
    // Bimonthly: 15/02 prints January and February, assessed together.
    host.Banco().Sql("UPDATE OPCAOICMSMT SET PERIODOAPUICMSMT = 4;"
                     "UPDATE PERIODOAPURADOFIS SET DATAFINAL = '2025-02-28'");
    Lancamento("2025-02-03", 4, 5, 1000, 20, 0);
    TResultado r = Rodar({{"pDataInicial", "15/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(PrimeiraLinha(r, "pNumeroNF"), "501");
    int postings = 0;
    for (const auto* b : r.Bandas()) postings += b->banda == 11;
    EXPECT_EQ(postings, 4);

    // Monthly again, February has no assessment of its own.
    host.Banco().Sql("UPDATE OPCAOICMSMT SET PERIODOAPUICMSMT = 3;"
                     "UPDATE PERIODOAPURADOFIS SET DATAFINAL = '2025-01-31'");
    r = Rodar({{"pDataInicial", "15/02/2025"}});
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(),
              "Não há apuração para o período informado! Execute a apuração no período antes de gerar o relatório.");
    EXPECT_TRUE(r.Bandas().empty());
}

TEST_F(FethabMT, APeriodWithoutPostingsPrintsNothing) {
    host.Banco().Sql("DELETE FROM TOTALICMSFETHAB");
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_TRUE(r.Mensagens().empty());
}

// "page/band" of each band printed.
std::vector<std::string> Sequencia(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) out.push_back(std::to_string(b->pagina) + "/" + std::to_string(b->banda));
    return out;
}

TEST_F(FethabMT, PagesOfTheListAndTheLastPageClose) {
    for (int i = 0; i < 120; ++i) Lancamento("2025-01-25", 10 + i, 5, 1000, 20, 0);
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto seq = Sequencia(r);
    const auto& bandas = r.Bandas();
    ASSERT_GE(bandas.back()->pagina, 2);
    // Each page of the list closes with band 13 after its last row; the next
    // opens with the header, the rule and the column header.
    for (size_t i = 1; i < seq.size(); ++i) {
        if (bandas[i]->pagina == bandas[i - 1]->pagina) continue;
        EXPECT_EQ(bandas[i - 1]->banda, 13) << seq[i - 1];
        EXPECT_EQ(bandas[i - 2]->banda, 11) << seq[i - 2];
        const std::vector<int> abertura = {1, 9, 12, 10, 12, 11};
        for (size_t k = 0; k < abertura.size() && i + k < seq.size(); ++k)
            EXPECT_EQ(bandas[i + k]->banda, abertura[k]) << seq[i + k];
    }
    // The last page: the summary, then blank description lines down to where
    // band 15 no longer fits, then band 13.
    ASSERT_EQ(bandas.back()->banda, 13);
    size_t k = bandas.size() - 2;
    int brancos = 0;
    for (; bandas[k]->banda == 14 && bandas[k]->Var("pDescricao").empty(); --k) ++brancos;
    EXPECT_GT(brancos, 0);
    EXPECT_EQ(bandas[k]->banda, 12);  // after the last summary row
    EXPECT_EQ(bandas[k]->pagina, bandas.back()->pagina);
    // The blanks stop where band 15 no longer fits under them.
    double usado = 0;
    for (size_t i = 0; i + 1 < bandas.size(); ++i)
        if (bandas[i]->pagina == bandas.back()->pagina) usado += r.Rep().AlturaBanda(bandas[i]->banda);
    EXPECT_GT(usado + r.Rep().AlturaBanda(15), r.Rep().AlturaUtil());
    EXPECT_LE(usado - r.Rep().AlturaBanda(14) + r.Rep().AlturaBanda(15), r.Rep().AlturaUtil());
}

}  // namespace
