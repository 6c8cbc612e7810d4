// The DECLAN-IPM statement: its six quadros with their headings and values
// written through the report's parameters, an establishment without data,
// the page per establishment (of any company), the base year and the page
// header of the first page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TCamposBloco;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

// The fixture enters establishments 1 and 2 of company 1 and an establishment 1 of company 2. The
// repeated code lets a test tell a change of company from a change of establishment.
class DeclaracaoDECLAN : public ::testing::Test {
protected:
    THostTeste host{"frDeclanIpmStatementRJ"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Empresa(2, "Empresa Dois");
        for (int e : {1, 2}) b.Estab(1, e, "Estab " + std::to_string(e));
        b.Estab(2, 1, "Outra 1");
    }
    // Enters one row of a quadro, stored as one record per field under the same line number. The
    // helper LinhaBloco takes no company, so rows of another company are inserted here directly
    // with their company code.
    void Linha(const char* dataset, int linha, TCamposBloco campos, int estab = 1, int empresa = 1) {
        if (empresa == 1) {
            LinhaBloco(host.Banco(), "DP_FISDPGERARICMSRJDECLAN_BLOCO", estab, "2026-03-01", dataset, linha, campos);
            return;
        }
        for (const auto& [campo, valor] : campos)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSRJDECLAN_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                             "DATASET, LINHA, CAMPO, VALOR) VALUES (:e, :s, '2026-03-01', :d, :l, :c, :v)",
                             {empresa, estab, dataset, linha, campo, valor});
    }
    // The default day is the 15th although the rows are stored under the 1st: the report is
    // expected to look them up by the month.
    TResultado Rodar(const std::string& empresa = "1", const std::string& estab = "1",
                     const char* data = "15/03/2026") {
        return host.Executar({{"pDataInicial", data}}, empresa, estab);
    }
};

// Quadros C and D are given no rows on purpose and print their titles alone, between quadros that
// have data. In B, types 1 and 2 both print as value lines and only type 0 as a heading.
TEST_F(DeclaracaoDECLAN, SixQuadrosWithTheirHeadingsAndValues) {
    Linha("cdsDeclanQuadroA", 1, {{"Descricao", "Ano-base"}, {"Valor", "2025"}});
    Linha("cdsDeclanQuadroB", 1, {{"TipoRegistro", 0}, {"Descricao", "Entradas"}});
    Linha("cdsDeclanQuadroB", 2, {{"TipoRegistro", 1}, {"Descricao", "Do estado"}, {"Valor", 1234.5}});
    Linha("cdsDeclanQuadroB", 3, {{"TipoRegistro", 2}, {"Descricao", "De fora"}, {"Valor", -10.0}});
    Linha("cdsDeclanQuadroE", 1,
          {{"SiglaEstado", "RJ"}, {"NomeMunic", "Niterói"}, {"Descricao", "Serviço"}, {"Valor", 99.9}});
    // The total comes after the month and has type 0, which in this quadro selects band 16 in
    // place of 14.
    Linha("cdsDeclanQuadroF", 1,
          {{"TipoRegistro", 1}, {"Descricao", "Janeiro"}, {"ReceitaBrutaEstab", 10.0}, {"ReceitaBrutaEmpresa", 20.0}});
    Linha("cdsDeclanQuadroF", 2,
          {{"TipoRegistro", 0}, {"Descricao", "Total"}, {"ReceitaBrutaEstab", 10.0}, {"ReceitaBrutaEmpresa", 20.0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Each quadro clears the values of the one before, but not the heading.
    EXPECT_EQ(BandasImpressas(r, {"pTitulo", "pSubTitulo", "pDescricao", "pValor", "pUF", "pMunicipio", "pMes",
                                  "pReceitaEstab", "pReceitaEmp"}),
              (std::vector<std::string>{
                  "9", "11:Quadro A - Identificação da Declaração", "10", "12:Ano-base|2025",
                  "10", "11:Quadro B - Resumo Geral das Operações e Prestações", "10", "15:Entradas",
                  "12:Do estado|1.234,50", "12:De fora|-10,00",
                  "10", "11:Quadro C - Resumo Específico das Operações com Mercadorias",
                  "10", "11:Quadro D - Ajuste do Valor Adicionado",
                  "10", "11:Quadro E - Distribuição do Valor Adicionado por Municípios", "10",
                  "13:Serviço|99,90|RJ|Niterói",
                  "10", "11:Quadro F - Receita Bruta Mensal", "10", "14:Janeiro|10,00|20,00", "16:Total|10,00|20,00"}));
    // The heading set by quadro B is still there after F, since clearing a quadro's values leaves
    // it alone.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pSubTitulo"), "Entradas");
    // The month's end and the year before, whatever the day given.
    const auto* cabecalho = r.Bandas().front();
    EXPECT_EQ(cabecalho->banda, 1);
    EXPECT_EQ(cabecalho->Var("pDataFinal"), "31/03/2026");
    // Entry 0 is the page header, so entry 1 is band 9, the first band of the statement itself.
    EXPECT_EQ(r.Bandas()[1]->Var("pAnoBase"), "2025");
}

// Two runs cover the two ways an establishment can change: first the company alone, with the same
// establishment code, then the establishment within one company.
TEST_F(DeclaracaoDECLAN, EachEstablishmentOfAnyCompanyStartsAPageUnderItsOwnHeader) {
    Linha("cdsDeclanQuadroA", 1, {{"Descricao", "Um"}, {"Valor", "1"}});
    Linha("cdsDeclanQuadroA", 1, {{"Descricao", "Dois"}, {"Valor", "2"}}, 2);
    Linha("cdsDeclanQuadroA", 1, {{"Descricao", "Outra"}, {"Valor", "3"}}, 1, 2);
    // Establishment 1 of company 2 follows establishment 1 of company 1 when
    // only establishment 1 is chosen.
    auto r = Rodar("1;2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas, empresas;
    for (const auto* b : r.Bandas()) {
        // The page number is put before each description, so the list shows both the order of the
        // rows and the page each fell on.
        if (b->banda == 12) linhas.push_back(std::to_string(b->pagina) + ":" + b->Var("pDescricao"));
        if (b->banda == 1) empresas.push_back(b->Var("cabEmpresa"));
    }
    EXPECT_EQ(linhas, (std::vector<std::string>{"1:Um", "2:Outra"}));
    // The first page's header names its company too.
    EXPECT_EQ(empresas, (std::vector<std::string>{"Empresa Um", "Empresa Dois"}));
    r = Rodar("1", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The list is used again for the second run and would otherwise still hold the rows of the
    // first.
    linhas.clear();
    for (const auto* b : r.Bandas())
        if (b->banda == 12) linhas.push_back(std::to_string(b->pagina) + ":" + b->Var("pDescricao"));
    EXPECT_EQ(linhas, (std::vector<std::string>{"1:Um", "2:Dois"}));
    // Exactly two pages: no blank one before the first establishment or after the last.
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
}

// Band 9 opens the page, quadro A gives its title alone, and each of the other five a spacer and a
// title: 1 + 1 + 5 x 2 = 12 bands.
TEST_F(DeclaracaoDECLAN, AnEstablishmentWithoutDataPrintsTheSixTitles) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<int> bandas;
    for (const auto* b : r.Bandas())
        if (b->banda != 1) bandas.push_back(b->banda);
    EXPECT_EQ(bandas, (std::vector<int>{9, 11, 10, 11, 10, 11, 10, 11, 10, 11, 10, 11}));
}

// Establishment 99 was never entered, so the selection is empty. The run must end without an
// error, before the provider's computation is set up, and with no page header either.
TEST_F(DeclaracaoDECLAN, NoEstablishmentCreatesNoProvider) {
    // Stands in for the provider class during the test and counts how many are made, so it has to
    // be in place before the run.
    TTrocaProvedor troca("TnFisDPGerarICMSRJDECLAN");
    auto r = Rodar("1", "99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(troca.Criados, 0);
    EXPECT_TRUE(r.Bandas().empty());
}

}  // namespace
