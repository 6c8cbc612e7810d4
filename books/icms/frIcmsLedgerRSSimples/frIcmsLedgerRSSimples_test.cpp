// The ICMS book of RS for Simples companies on a small RS establishment:
// January to March 2025, the normal regime in January and a Simples regime
// from February on, with the RS Simples assessment of February.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using Params = nrwteste::TParams;

void Fixture(nrwteste::TBancoTemporario& b, int regimeSimples) {
    b.Empresa(1, "Empresa Um");
    b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('RS', 'Rio Grande do Sul', '1')");
    b.Estab(1, 1, "Filial Porto Alegre", "RS");
    b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
          "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
          "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
          "(1, 1, 1, '2025-01-01', '2025-01-31'), (1, 1, 1, '2025-02-01', '2025-02-28'), "
          "(1, 1, 1, '2025-03-01', '2025-03-31');");
    b.Sql("INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, REGIMEAPURACAO, "
          "TIPOESTABELECIMENTO) VALUES (1, 1, '2024-01-01', '1', 2, 1), (1, 1, '2025-02-15', '1', :r, 2)",
          {regimeSimples});
}

class LivroICMSRSSimples : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerRSSimples"};

    void SetUp() override { Fixture(host.Banco(), 1); }

    void Linha(int classif, int codigo, const std::string& descricao, const std::string& seq, int ano, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRSSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, CLASSIF, CODIGO, "
                         "DESCRICAO, SEQ, ANOREFERENCIA, VALOR) VALUES (1, 1, '2025-02-01', :k, :c, :d, :s, :a, :v)",
                         {classif, codigo, descricao, seq, ano, valor});
    }
    void Resumo(int ano) {
        Linha(1, 1400, "RECEITA BRUTA", "", ano, 0);
        Linha(2, 1401, "(+) Receita do mês", "7", ano, 1234.5);
        Linha(3, 1402, "Receita acumulada", "1234", ano, 9000);
        Linha(4, 1416, "Empregados", "8", ano, 6);
    }

    TResultado Rodar(Params extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "RS"}},
                                               extra));
    }
    static std::vector<std::string> Linhas(const TResultado& r, int banda) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 13) out.push_back("13:" + b->Var("pTipoResumo"));
            else if (b->banda == banda && !b->Var("pTexto").empty() && b->Var("pTexto").find("**") == std::string::npos &&
                     b->Var("pTexto").find("M O V I M E N T O") == std::string::npos)
                out.push_back(b->Var("pTexto") + "=" + b->Var(banda == 14 ? "pValor" : "pValor1") +
                              (banda == 14 ? "" : "|" + b->Var("pValor2")));
        return out;
    }
};

}  // namespace

// One year, two books: the normal months in the RS book, the Simples
// months here, each warning for the other's; regime 3 prints like 1.
TEST(LivrosICMSRS, ARegimeThatChangesMidYearSplitsTheBooks) {
    struct Caso {
        const char* plugin;
        int regime;
        std::vector<std::string> periodos;
        const char* aviso;
    };
    const Caso casos[] = {{"frIcmsLedgerRS", 1, {"01/01/2025"}, " : Regime de apuração diferente de normal."},
                          {"frIcmsLedgerRSSimples", 1, {"01/02/2025", "01/03/2025"}, " : Regime de apuração diferente de SIMPLES."},
                          {"frIcmsLedgerRSSimples", 3, {"01/02/2025", "01/03/2025"}, " : Regime de apuração diferente de SIMPLES."},
                          {"frIcmsLedgerRSSimples", 4, {}, " : Regime de apuração diferente de SIMPLES."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.plugin) + " " + std::to_string(c.regime));
        THostTeste host{c.plugin};
        Fixture(host.Banco(), c.regime);
        nrwteste::TParams p = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"}, {"pEstado", "RS"}};
        // Each side on its own page: a month without movement prints too.
        if (std::string(c.plugin) == "frIcmsLedgerRS") p.push_back({"pImprimirMovimento", "1"});
        auto r = host.Executar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> periodos;
        for (const auto* b : r.Bandas())
            if (b->banda == 1 && (periodos.empty() || periodos.back() != b->Var("pDataPeriodoIni")))
                periodos.push_back(b->Var("pDataPeriodoIni"));
        EXPECT_EQ(periodos, c.periodos);
        int avisos = 0;
        for (const auto& m : r.Mensagens()) avisos += m.Texto.find(c.aviso) != std::string::npos;
        EXPECT_EQ(avisos, 3 - static_cast<int>(c.periodos.size()));
    }
}

TEST_F(LivroICMSRSSimples, TheSummaryOfTheSimplesAssessment) {
    struct Caso {
        int ano;
        const char* receita;
        const char* acumulada;
    };
    // A value column named for another year prints 0,00, but the count of
    // code 1416.
    for (const auto& c : {Caso{2025, "1.234,50", "9.000,00"}, Caso{2024, "0,00", "0,00"}}) {
        SCOPED_TRACE(c.ano);
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSRSSIMPLES");
        Resumo(c.ano);
        auto r = Rodar({{"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r, 14), (std::vector<std::string>{"13:RECEITA BRUTA", "7.   Receita do mês=" + std::string(c.receita),
                                                            "XX.  Tipo Estabelecimento: Centralizado=",
                                                            "1234.Receita acumulada=" + std::string(c.acumulada),
                                                            "8.   Empregados=6"}));
        // No quadro of its own without rows, and the labels stay for one value.
        EXPECT_FALSE(r.Rep().LabelByName("etiValor1")->Visible);
    }
}

TEST_F(LivroICMSRSSimples, TheIcmsToPayAndTheOverdueDebts) {
    host.Banco().Sql(
        "INSERT INTO DP_FISDPGERARICMSRSSIMPLES_ICMS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, DATAVENCIMENTO, "
        "VALORPROPRIO, VALORST) VALUES (1, 1, '2025-02-01', '1', '20/03/2025', 942.72, 10);"
        "INSERT INTO DP_FISDPGERARICMSRSSIMPLESFATOR (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, DIAVENCIMENTO, "
        "VALORPROPRIO) VALUES (1, 1, '2025-02-01', 5, 212.4);");
    auto r = Rodar({{"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, 12), (std::vector<std::string>{"13:ICMS A RECOLHER", "Data=ICMS próprio|ICMS ST",
                                                        "1º:  20/03/2025=942,72|10,00",
                                                        "13:DÉBITOS PRÓPRIOS VENCIDOS NA OCORRÊNCIA DO FATO GERADOR E NÃO PAGOS",
                                                        "Dia do vencimento=Valor|", "05=212,40|"}));
    EXPECT_FALSE(r.Rep().LabelByName("etiValor1")->Visible);
    EXPECT_EQ(r.Rep().LabelByName("etiTexto")->Width, 750);
}

// A month listed for a new book that falls on a refused period still closes
// the book before it when printed periods follow it; refused periods at the
// end leave the book to close once after the last printed one. January and
// March under a Simples regime, February under the normal regime.
TEST(LivrosICMSRS, AListedMonthOnARefusedPeriodStillStartsANewBook) {
    struct Caso {
        const char* plugin;
        const char* meses;
        std::vector<std::string> termos;
    };
    const Caso casos[] = {
        {"frIcmsLedgerRSSimples", "2", {"A1/3", "E1/3", "A2/3", "E2/3"}},
        // Listed on the printed period that follows a refused one.
        {"frIcmsLedgerRSSimples", "3", {"A1/3", "E1/3", "A2/3", "E2/3"}},
        {"frIcmsLedgerRSSimples", "", {"A1/5", "E1/5"}},
        {"frIcmsLedgerRS", "3", {"A1/3", "E1/3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.plugin) + " " + c.meses);
        THostTeste host{c.plugin};
        auto& b = host.Banco();
        Fixture(b, 1);
        b.Sql("UPDATE CONTROLELIVRO SET INCLIVROMES = :m", {c.meses});
        b.Sql("DELETE FROM OPCAOICMSRS; INSERT INTO OPCAOICMSRS (CODIGOEMPRESA, CODIGOESTAB, DATAICMSRS, APURAICMSRS, "
              "REGIMEAPURACAO, TIPOESTABELECIMENTO) VALUES (1, 1, '2024-01-01', '1', 1, 1), (1, 1, '2025-02-15', '1', 2, 1), "
              "(1, 1, '2025-03-15', '1', 1, 1)");
        nrwteste::TParams p = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"}, {"ReportFor", "1"},
                               {"pEstado", "RS"}, {"pImprimirTermos", "1"}};
        // Each side on its own page: a month without movement prints too.
        if (std::string(c.plugin) == "frIcmsLedgerRS") p.push_back({"pImprimirMovimento", "1"});
        auto r = host.Executar(p);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto paginas = nrwteste::PaginasDoLivro(r);
        std::vector<std::string> termos;
        for (const auto& p : paginas)
            if (p[0] == 'A' || p[0] == 'E') termos.push_back(p);
        EXPECT_EQ(termos, c.termos) << ::testing::PrintToString(paginas);
        EXPECT_TRUE(paginas.back()[0] == 'E') << ::testing::PrintToString(paginas);
    }
}
