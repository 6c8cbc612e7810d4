// The listings by description, the fiscal histories and the
// fiscal-accounting table, over their definitions' queries on one fixture:
// which rows print for a filter text, the progress, an empty cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

const char* const kHistoricos = "frFiscalHistories";
const char* const kTabela = "frFiscalAccountingTable";

// The descriptions: "ICMS" inside a text, at its start, in three cases.
const char* const kDescricoes[] = {"Venda de mercadorias", "Crédito de ICMS", "Icms sobre frete", "ICMS a recolher",
                                   "estorno de icms", "Devolução de compras"};

std::string Parametro(const std::string& plugin) { return plugin == kHistoricos ? "pDescrhistfis" : "pDescrHistCtb"; }

class PorDescricao : public ::testing::Test {
protected:
    TResultado Rodar(const std::string& plugin, const std::string& filtro, const std::string& empresa = "1") {
        THostTeste host{plugin};
        TCfopTeste um{host.Banco(), 1}, dois{host.Banco(), 2};
        int codigo = 0;
        for (const char* d : kDescricoes) {
            ++codigo;
            um.Historico(codigo, d).TabelaContabil(codigo, d);
        }
        // Another company's entry: the table lists the run's companies.
        dois.TabelaContabil(1, "ICMS de outra empresa");
        return host.Executar({{Parametro(plugin), filtro}}, empresa, "1");
    }
};

// Every row whose description holds the text in any case (accented letters
// too); a blank text takes every row; the histories search the text
// trimmed, the fiscal-accounting table as typed, blanks around it included.
TEST_F(PorDescricao, TheRowsWhoseDescriptionHoldsTheText) {
    const TLinhas todos = {"1", "2", "3", "4", "5", "6"};
    const struct {
        const char* plugin;
        const char* filtro;
        TLinhas codigos;
    } casos[] = {
        {kHistoricos, "", todos},
        {kHistoricos, "   ", todos},
        {kHistoricos, "ICMS", {"2", "3", "4", "5"}},
        {kHistoricos, "  icms ", {"2", "3", "4", "5"}},
        {kHistoricos, "DEVOLUÇÃO", {"6"}},
        {kHistoricos, "ipi", {}},
        {kTabela, "", todos},
        {kTabela, "   ", todos},
        {kTabela, "iCmS", {"2", "3", "4", "5"}},
        {kTabela, " ICMS", {"2", "5"}},
        {kTabela, "icms ", {"3", "4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.plugin) + " '" + c.filtro + "'");
        const TResultado r = Rodar(c.plugin, c.filtro);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(8, {"etiCodigo"}), c.codigos);
        // Every row counts, printed or not.
        const auto progresso = r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso);
        ASSERT_EQ(progresso.size(), 6u);
        EXPECT_EQ(progresso.back()->valor, 6);
        EXPECT_EQ(progresso.back()->total, 6);
    }
}

// The fiscal-accounting table of the run's companies, each entry with its
// company.
TEST_F(PorDescricao, TheFiscalAccountingTableOfTheRunsCompanies) {
    const TResultado r = Rodar(kTabela, "de ", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(8, {"etiEmpresa", "etiCodigo", "etiDescricao"}),
              (TLinhas{"1|1|Venda de mercadorias", "1|2|Crédito de ICMS", "1|5|estorno de icms",
                       "1|6|Devolução de compras", "2|1|ICMS de outra empresa"}));
    EXPECT_TRUE(r.CortesEEncostos().empty());
}

// No row: nothing at all, not even the page header.
TEST_F(PorDescricao, AnEmptyCursorPrintsNothing) {
    for (const char* plugin : {kHistoricos, kTabela}) {
        SCOPED_TRACE(plugin);
        THostTeste host{plugin};
        TCfopTeste um{host.Banco(), 1};
        const TResultado r = host.Executar({{Parametro(plugin), ""}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).empty());
    }
}

}  // namespace
}  // namespace nrwteste
