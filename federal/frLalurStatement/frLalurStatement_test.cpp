// The LALUR statement on a small fixture: company 1 with establishments 1
// and 2, company 2 with establishment 5; the LALUR option, the periods and
// the provider's result rows written by each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/testing/FichasLALURCasos.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
namespace dacon = nrwteste::dacon;
namespace lalur = nrwteste::lalur;

namespace {

const dacon::TPapeis kPapeis = {
    {10, {"T:", {"R1"}}},
    {11, {"C:", {"C1", "C2", "C3", "C4", "C5"}}},
    {13, {"L:", {"R1", "R2", "R3", "R4", "R5"}}},
    {14, {"-", {}}},
};

class Declaracao : public ::testing::Test {
protected:
    THostTeste host{"frLalurStatement"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SP");
        b.Estab(2, 5, "Unica", "SC");
    }
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& estab = "1",
                     const std::string& empresa = "1") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/03/2025"},
                                                {"pDataFinal", "31/03/2025"},
                                                {"pTipoImposto", "3"}},
                                               extra),
                             empresa, estab);
    }
    static std::vector<std::string> Fichas(const TResultado& r) { return dacon::PorPapel(r, kPapeis); }
    // Each page's period (its header) and subtitle (the header's band 9).
    static std::vector<std::string> Paginas(const TResultado& r) {
        std::vector<std::string> v;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) v.push_back(std::to_string(b->pagina) + ":" + b->Var("pPeriodo"));
            if (b->banda == 9 && !v.empty()) v.back() += "|" + b->Var("pSubTitulo");
        }
        return v;
    }
};

// ---- The behaviours the closing map shares (FichasLALURCasos.h).

class FichasDaDeclaracao : public Declaracao, public ::testing::WithParamInterface<lalur::TCasoFichas> {};

TEST_P(FichasDaDeclaracao, ImprimeAsFichas) {
    const lalur::TCasoFichas& c = GetParam();
    host.Banco().Sql(lalur::Opcao(c.Regime) + c.Linhas);
    const std::string ini = "01/" + std::string(c.Mes);
    const TResultado r = Rodar({{"pDataInicial", ini}, {"pDataFinal", ini}, {"pTipoImposto", std::to_string(c.TipoImposto)}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Fichas(r), c.Declaracao);
}

INSTANTIATE_TEST_SUITE_P(Casos, FichasDaDeclaracao, ::testing::ValuesIn(lalur::CasosFichas()),
                         [](const auto& i) { return std::string(i.param.Nome); });

// ---- The statement's own behaviours.

// A ficha line of each month of the year so far, under the option in force
// on each month's first day.
std::string LinhasDosMeses(int ate) {
    std::string s;
    for (int mes = 1; mes <= ate; ++mes) {
        const std::string d = std::string("2025-") + (mes < 10 ? "0" : "") + std::to_string(mes) + "-01";
        s += lalur::Mes("cdsFicha11", 1, "Mes " + std::to_string(mes), "", std::to_string(mes).c_str(), d.c_str());
    }
    return s;
}

// The months of the range: each on a page of its own, the quarter-end ones
// alone under the quarterly regime (the other months keep the quarter's
// period); a regime change is taken month by month; a range across a year
// end; the subtitle of each tax kind, none for another kind.
TEST_F(Declaracao, MesesEPeriodos) {
    host.Banco().Sql(LinhasDosMeses(6) +
                     "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO) VALUES "
                     "(1, '2020-01-01', 1, 1), (1, '2025-04-01', 1, 2);");
    const TResultado r = Rodar({{"pDataInicial", "15/01/2025"}, {"pDataFinal", "10/06/2025"}, {"pTipoImposto", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Paginas(r), (std::vector<std::string>{"1:01/2025|Lucro Real - IRPJ", "2:02/2025|Lucro Real - IRPJ",
                                                    "3:03/2025|Lucro Real - IRPJ", "4:2ºTri.2025|Lucro Real - IRPJ"}));
    std::vector<std::string> linhas;
    for (const std::string& s : Fichas(r))
        if (s.rfind("L:", 0) == 0) linhas.push_back(s);
    EXPECT_EQ(linhas, (std::vector<std::string>{"L:01|Mes 1|||1,00", "L:01|Mes 2|||2,00", "L:01|Mes 3|||3,00",
                                                "L:01|Mes 6|||6,00"}));

    host.Banco().Sql("DELETE FROM OPCAOLALUR; INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, "
                     "REGIMEAPURACAO) VALUES (1, '2020-01-01', 1, 2);" +
                     lalur::Mes("cdsFicha11", 1, "Dez", "", "12", "2024-12-01"));
    EXPECT_EQ(Paginas(Rodar({{"pDataInicial", "01/11/2024"}, {"pDataFinal", "28/02/2025"}, {"pTipoImposto", "2"}})),
              (std::vector<std::string>{}));  // ficha 11 is of the IRPJ
    EXPECT_EQ(Paginas(Rodar({{"pDataInicial", "01/11/2024"}, {"pDataFinal", "28/03/2025"}, {"pTipoImposto", "3"}})),
              (std::vector<std::string>{"1:4ºTri.2024|Lucro Real - IRPJ/CSLL", "2:1ºTri.2025|Lucro Real - IRPJ/CSLL"}));
    // Another kind: no subtitle, no ficha; each month only ends its page.
    const TResultado outro = Rodar({{"pTipoImposto", "4"}});
    EXPECT_FALSE(outro.Falhou()) << outro.Erro();
    EXPECT_TRUE(outro.Bandas().empty());
}

// Start after end: the message, nothing printed; no establishment: nothing.
TEST_F(Declaracao, DataInicialAposAFinal) {
    host.Banco().Sql(lalur::Opcao(1) + LinhasDosMeses(3));
    const TResultado r = Rodar({{"pDataInicial", "01/04/2025"}, {"pDataFinal", "31/03/2025"}});
    EXPECT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "A data inicial deve ser inferior a data final.");
    EXPECT_TRUE(r.Bandas().empty());
    // The end is taken at the end of its month.
    EXPECT_FALSE(Rodar({{"pDataInicial", "20/03/2025"}, {"pDataFinal", "01/03/2025"}}).Falhou());
}

// Consecutive establishments of one company print it once; each company
// its own months.
TEST_F(Declaracao, EmpresaUmaVez) {
    host.Banco().Sql(lalur::Opcao(1) + LinhasDosMeses(3) +
                     "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO) VALUES "
                     "(2, '2020-01-01', 1, 1);" +
                     "INSERT INTO DP_FISDPGERARLADIPJ (CODIGOEMPRESA, TABELA, ORDEM, DISCRIMINACAO, SEQUENCIA, "
                     "COMPETENCIA, SUBCOLUNA, VALOR) VALUES (2, 'cdsFicha11', 1, 'Outra', '01', '2025-03-01', '', 8);");
    const TResultado r = Rodar({}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> v = Fichas(r);
    EXPECT_EQ(std::count(v.begin(), v.end(), "L:01|Mes 3|||3,00"), 1);
    EXPECT_EQ(Paginas(r).size(), 1u);
    const TResultado duas = Rodar({}, "1;2;5", "1;2");
    ASSERT_FALSE(duas.Falhou()) << duas.Erro();
    std::vector<std::string> linhas;
    for (const std::string& s : Fichas(duas))
        if (s.rfind("L:", 0) == 0) linhas.push_back(s);
    EXPECT_EQ(linhas, (std::vector<std::string>{"L:01|Mes 3|||3,00", "L:01|Outra|||8,00"}));
}

// pOcultarRural: fichas 06A, 09A and 17 print the general activity alone,
// in the fifth column; 04A keeps its two.
TEST_F(Declaracao, OcultarRural) {
    std::string sql = lalur::Opcao(1);
    for (const char* t : {"cdsFicha04A", "cdsFicha06A"})
        sql += lalur::Mes(t, 1, "Linha", "VALORTOTAL1", "10") + lalur::Mes(t, 1, "Linha", "VALORTOTAL2", "2");
    host.Banco().Sql(sql);
    const TResultado r = Rodar({{"pOcultarRural", "1"}, {"pTipoImposto", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Fichas(r), (std::vector<std::string>{"T:" + std::string(lalur::k04A),
                                                   "C:Seq|Discriminação||Total|Parc. Não Dedutíveis",
                                                   "L:01|Linha||10,00|2,00", "-",
                                                   "T:Ficha 06A - Demonstração do Resultado",
                                                   "C:Seq|Discriminação|||Ativ. em Geral", "L:01|Linha|||10,00"}));
}

// A ficha head that no longer fits with its first lines (band 15) starts
// the next page, without the spacing band; a spacing band never opens a
// page.
TEST_F(Declaracao, CabecalhoDaFichaNaProximaPagina) {
    host.Banco().Sql(lalur::Opcao(1) + lalur::Mes("cdsFicha05A", 1, "Despesa", "VALORTOTAL1", "1"));
    bool quebrou = false;
    for (int n = 70; n <= 100 && !quebrou; ++n) {
        SCOPED_TRACE(n);
        host.Banco().Sql("DELETE FROM DP_FISDPGERARLADIPJ WHERE TABELA = 'cdsFicha04A'");
        std::string sql;
        for (int i = 1; i <= n; ++i) sql += lalur::Mes("cdsFicha04A", i, "Item", "VALORTOTAL1", "1");
        host.Banco().Sql(sql);
        const std::vector<std::string> v = Fichas(Rodar({{"pTipoImposto", "1"}}));
        auto p = std::find(v.begin(), v.end(), "P");
        if (p == v.end()) continue;
        ASSERT_NE(p + 1, v.end());
        EXPECT_NE(*(p + 1), "-");
        quebrou = p[-1].rfind("L:", 0) == 0 && p[1] == "T:Ficha 05A - Despesas Operacionais";
    }
    EXPECT_TRUE(quebrou);
}

}  // namespace
