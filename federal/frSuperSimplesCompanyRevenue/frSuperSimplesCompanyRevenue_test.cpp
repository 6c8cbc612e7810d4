// The Super Simples revenue by company on a small fixture: the provider's
// rows of 2025 for companies 1 (three rows: the company, then two states)
// and 2 (one row), and a 2024 row of company 1 the year leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class Faturamento : public ::testing::Test {
protected:
    THostTeste host{"frSuperSimplesCompanyRevenue"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(2, 1, "Unica", "RS");
        Linha("2025-01-01", 1, 1, "1", "Empresa Um", "1", "SP", 1000, "1", "NULL");
        Linha("2025-01-01", 1, 2, "NULL", "Empresa Um", "1", "RS", 600, "NULL", "1");
        Linha("2025-01-01", 1, 3, "NULL", "Empresa Um", "1", "SC", 400, "NULL", "0");
        Linha("2025-01-01", 2, 1, "2", "Empresa Dois", "2", "RS", 50, "0", "NULL");
        Linha("2024-01-01", 1, 1, "1", "Antiga", "1", "SP", 9, "0", "NULL");
    }
    // A row: annex I the value, annex II twice it ... annex V five times,
    // the total fifteen times; the limits 3.600.000 and 4.800.000.
    void Linha(const char* ano, int empresa, int ordem, const char* display, const char* nome, const char* meEpp,
               const char* uf, double valor, const char* fed, const char* est) {
        host.Banco().Sql(std::string("INSERT INTO DP_FISDPDEMOFATEMPRESASSIMPLES (ANOBASE, CODIGOEMPRESA, ORDEM, "
                                     "CODIGOEMPRESADISPLAY, NOMEEMPRESA, MEEPP, SIGLAESTADO, ANEXOI, ANEXOII, ANEXOIII, "
                                     "ANEXOIV, ANEXOV, TOTALFATURADO, LIMITEINTERNO, LIMITEEXTERNO, LIMITEFED, LIMITEEST) "
                                     "VALUES ('") +
                         ano + "', " + std::to_string(empresa) + ", " + std::to_string(ordem) + ", " + display +
                         ", '" + nome + "', " + meEpp + ", '" + uf + "', " + std::to_string(valor) + ", " +
                         std::to_string(2 * valor) + ", " + std::to_string(3 * valor) + ", " +
                         std::to_string(4 * valor) + ", " + std::to_string(5 * valor) + ", " +
                         std::to_string(15 * valor) + ", 3600000, 4800000, " + fed + ", " + est + ")");
    }
    TResultado Rodar(const std::string& empresas, const std::string& ano = "01/06/2025") {
        return host.Executar({{"pAnoBase", ano}}, empresas);
    }
    // Band 8 as "empresa|ME/EPP|UF|I|V|total|int|ext|fed|est", band 9 "-".
    static std::vector<std::string> Impresso(const TResultado& r) {
        std::vector<std::string> v;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 9) v.push_back("-");
            if (b->banda != 8) continue;
            std::string s;
            for (const char* n : {"pEmpresa", "pMEPP", "pUF", "pAnexoI", "pAnexoV", "pTotalFat", "pLimInt", "pLimExt",
                                  "pLimFed", "pLimEst"})
                s += (s.empty() ? "" : "|") + b->Var(n);
            v.push_back(s);
        }
        return v;
    }
};

// A company of three rows: its code, size and federal-limit answer on the
// first only, the state sublimit's on the others; band 9 before the next
// company, none after the last; the progress a row out of the rows.
TEST_F(Faturamento, LinhasDasEmpresas) {
    const TResultado r = Rodar("1-2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Impresso(r),
              (std::vector<std::string>{
                  "0001 Empresa Um|ME|SP|1.000,00|5.000,00|15.000,00|3.600.000,00|4.800.000,00|Sim|",
                  "     Empresa Um||RS|600,00|3.000,00|9.000,00|3.600.000,00|4.800.000,00||Sim",
                  "     Empresa Um||SC|400,00|2.000,00|6.000,00|3.600.000,00|4.800.000,00||Não", "-",
                  "0002 Empresa Dois|EPP|RS|50,00|250,00|750,00|3.600.000,00|4.800.000,00|Não|"}));
    std::vector<std::string> progresso;
    for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso))
        progresso.push_back(std::to_string(p->valor) + "/" + std::to_string(p->total));
    EXPECT_EQ(progresso, (std::vector<std::string>{"1/4", "2/4", "3/4", "4/4"}));
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pAnoBase"), "2025");
    // One company alone: no band 9.
    const TResultado um = Rodar("2");
    EXPECT_EQ(Impresso(um), (std::vector<std::string>{
                                "0002 Empresa Dois|EPP|RS|50,00|250,00|750,00|3.600.000,00|4.800.000,00|Não|"}));
}

// A size or yes/no code outside the fixed tables prints an empty text; the
// codes in them their texts.
TEST_F(Faturamento, CodigosForaDasTabelas) {
    struct Caso {
        const char* meEpp;
        const char* fed;
        const char* est;
        std::string esperado;  // ME/EPP|fed of the first row, est of the second
    };
    const Caso casos[] = {
        {"1", "0", "1", "ME|Não|Sim"}, {"2", "1", "0", "EPP|Sim|Não"}, {"0", "2", "-1", "||"},
        {"3", "-1", "2", "||"},        {"NULL", "NULL", "NULL", "||"}, {"-2147483648", "2147483647", "9", "||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado + " " + c.meEpp);
        host.Banco().Sql("DELETE FROM DP_FISDPDEMOFATEMPRESASSIMPLES");
        Linha("2025-01-01", 1, 1, "1", "Empresa Um", c.meEpp, "SP", 1, c.fed, "NULL");
        Linha("2025-01-01", 1, 2, "NULL", "Empresa Um", c.meEpp, "RS", 1, "NULL", c.est);
        const TResultado r = Rodar("1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        std::vector<std::string> t;
        for (const auto* b : bandas)
            if (b->banda == 8) t.push_back(b->Var("pMEPP") + "|" + b->Var("pLimFed") + "|" + b->Var("pLimEst"));
        ASSERT_EQ(t.size(), 2u);
        const std::string primeira = t[0].substr(0, t[0].rfind('|'));
        const std::string est = t[1].substr(t[1].rfind('|') + 1);
        EXPECT_EQ(primeira + "|" + est, c.esperado);
    }
}

// A base year that is no date: the layout's year 1899 and, for the
// provider, no year to list.
TEST_F(Faturamento, AnoBaseQueNaoEData) {
    host.Preparar = [](TnrwReport& rep) { rep.GetParams()->SetValues("pAnoBase", "2025"); };
    const TResultado r = Rodar("1-2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(Impresso(r).empty());
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pAnoBase"), "1899");
}

}  // namespace
