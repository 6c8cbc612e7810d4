// The ES statement: its blocks in order with their titles, group headings and
// spacer lines, the two blocks that always print, zero lines left to the
// provider, and the column headers under a new page's header.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class DeclaracaoES : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementES"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
    }
    void Linha(const char* dataset, int linha, nrwteste::TCamposBloco campos, int estab = 1) {
        nrwteste::LinhaBloco(host.Banco(), "DP_FISDPGERARICMSES_BLOCO", estab, "2025-03-01", dataset, linha, campos);
    }
    void Recolher(int estab, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSES_RECOLHER (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                         "DATAVENCIMENTO, CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRICAO, VALOR) VALUES (1, :s, '2025-03-01', "
                         "1, '2025-04-10', '121', '1', 'ICMS próprio', :v)",
                         {estab, valor});
    }
    TResultado Rodar(const std::string& estab = "1", std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", "01/03/2025"}};
        p.insert(p.end(), extra.begin(), extra.end());
        auto r = host.Executar(p, "1", estab);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTexto", "pDescricao", "pUF", "pValor", "pValorContabil", "pOutros",
                                     "pTipoCombustivel", "pVolume", "pVolumeFinal", "pICMSST", "pVencimento"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());  // the page header's column band
        return b;
    }
    // Bands of a page, the page header's included.
    static std::vector<int> Pagina(const TResultado& r, int pagina, std::size_t n) {
        std::vector<int> out;
        for (const auto* b : r.Bandas())
            if (b->pagina == pagina && b->passada == r.Bandas().back()->passada && out.size() < n)
                out.push_back(b->banda);
        return out;
    }
};

TEST_F(DeclaracaoES, BlocksInOrderWithGroupHeadingsAndSpacers) {
    Linha("cdsDadosIniciais", 1, {{"Descricao", "Empregados"}, {"Valor", "1234.5"}});
    Linha("cdsCustoseDespesas", 1, {{"Seq", 3}, {"Descricao", "Energia"}, {"Valor", 1500.0}});
    // Starts with a heading: no spacer before it, one before the next heading.
    Linha("cdsQuadroFEntradas", 1, {{"Descricao", "Do estado"}, {"TipoRegistro", "0"}});
    Linha("cdsQuadroFEntradas", 2, {{"Descricao", "Compras"}, {"TipoRegistro", "1"}, {"ValorContabil", 100.0},
                                    {"Outros", 2.0}});
    Linha("cdsQuadroFEntradas", 3, {{"Descricao", "De outros estados"}, {"TipoRegistro", "0"}});
    Linha("cdsQuadroFEntradas", 4, {{"Descricao", "Transferências"}, {"TipoRegistro", "1"}, {"ValorContabil", 0.0}});
    Linha("cdsOutrosCreditos", 1, {{"Seq", 7}, {"Descricao", "Estorno"}, {"Valor", 4.0}});
    Linha("cdsCreditosAcumulados", 1, {{"Seq", 1}, {"Descricao", "Saldo"}, {"TipoRegistro", "1"}, {"Valor", 9.0}});
    Linha("cdsCombustivelTotais", 1, {{"TipoCombustivel", "Diesel"}, {"UF", "ES"}, {"Movimento", "Entrada"},
                                      {"Volume", 1234.5678}, {"Unidade", "L"}});
    Linha("cdsCombustivelEstoque", 1, {{"TipoCombustivel", "Diesel"}, {"Unidade", "L"}, {"VolumeInicial", 1.0},
                                       {"VolumeFinal", 2.5}});
    Linha("cdsServTransportes", 1, {{"Municipio", "Vitória"}, {"Valor", 30.0}});
    Linha("cdsGISaidas", 1, {{"UF", "RJ"}, {"ValorContabil", 50.0}, {"Outras", 1.0}, {"ValorST", 3.0}});
    Linha("cdsSubsTribut", 1, {{"Descricao", "Retido"}, {"Valor", 6.0}});
    Recolher(1, 250);
    auto r = Rodar();
    EXPECT_EQ(Bandas(r),
              (std::vector<std::string>{
                  "10:Dados Iniciais", "11", "12", "13:Empregados|1234.5", "11",
                  "10:Custos e Despesas", "11", "12", "13:3 Energia|1.500,00", "11",
                  "10:Quadro F", "11", "14",
                  "15:Do estado||", "15:Compras|100,00|2,00", "11", "15:De outros estados||", "15:Transferências|0,00|0,00",
                  "11",
                  "10:Apuração e Recolhimento", "11", "12",
                  "13:Outros Créditos|", "13:7 Estorno|4,00", "11", "13:1 Saldo|9,00", "11",
                  "13:Combustível - Totais|", "16", "17:ES|Diesel|1.234,568", "11",
                  "13:Combustível - Estoque|", "18", "19:Diesel|2,500", "11",
                  "10:Serviços", "11", "12", "13:Transportes|", "13:Vitória|30,00", "11",
                  "10:GI / ICMS", "11", "24", "25:Saídas|||", "25:RJ|50,00|1,00|3,00", "11",
                  "10:ICMS Substituição Tributária", "11", "12", "13:Retido|6,00", "11",
                  "10:ICMS a Recolher", "11", "22", "23:ICMS próprio|250,00|10/04/2025", "11"}));
    EXPECT_EQ(r.Bandas().front()->Var("pDataFinal"), "31/03/2025");
}

TEST_F(DeclaracaoES, EmptyEstablishmentPrintsTheTwoFixedBlocksAndZeroLinesAreLeftToTheProvider) {
    auto vazio = Rodar();
    EXPECT_EQ(Bandas(vazio), (std::vector<std::string>{"10:Quadro F", "11", "10:Apuração e Recolhimento", "11"}));
    // Zero omission only reaches the provider: the report drops no row.
    Linha("cdsEstoque", 1, {{"Descricao", "Inicial"}, {"Valor", 0.0}});
    auto r = Rodar("1", {{"pOmitirValorZerado", "1"}});
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"10:Estoque", "11", "12", "13:Inicial|0,00", "11", "10:Quadro F",
                                                   "11", "10:Apuração e Recolhimento", "11"}));
}

TEST_F(DeclaracaoES, HeadersRepeatUnderANewPageButNotIntoTheNextEstablishment) {
    // A fuel sub-block that runs on repeats its caption row under the page header.
    for (int i = 1; i <= 90; ++i)
        Linha("cdsCombustivelTotais", i, {{"TipoCombustivel", "Diesel " + std::to_string(i)}, {"Volume", 1.0}});
    Recolher(1, 10);
    Recolher(2, 20);
    auto r = Rodar("1;2", {{"pQuebra", "1"}});
    ASSERT_GE(r.Rep().PaginasImpressas(), 3);
    EXPECT_EQ(Pagina(r, 2, 4), (std::vector<int>{1, 9, 13, 17}));
    // The second establishment starts a page without the first one's ICMS to pay headers.
    const int ultima = r.Rep().PaginasImpressas();
    EXPECT_EQ(Pagina(r, ultima, 3), (std::vector<int>{1, 9, 10}));
}

// A block that starts a page, by its fit test or by its own column headers,
// has under the page header no columns of the block before it.
TEST_F(DeclaracaoES, ANewBlockOnANewPageRepeatsNoEarlierColumns) {
    struct Caso {
        const char* dataset;  // its lines fill the first page
        bool quadroF;
        int linhas;
        std::vector<int> pagina2;
        int colunas;  // printed once
    };
    const Caso casos[] = {
        // Quadro F up to where the assessment block no longer fits under it.
        {"cdsQuadroFEntradas", true, 63, {1, 9, 10, 11}, 14},
        // GI entries up to where the exits' column headers go to the next page.
        {"cdsGIEntradas", false, 55, {1, 9, 24, 25}, 24},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dataset);
        host.Banco().Sql("DELETE FROM DP_FISDPGERARICMSES_BLOCO");
        for (int i = 1; i <= c.linhas; ++i) {
            if (c.quadroF)
                Linha(c.dataset, i, {{"Descricao", "Linha " + std::to_string(i)}, {"TipoRegistro", "1"}, {"ValorContabil", 1.0}});
            else
                Linha(c.dataset, i, {{"UF", "U" + std::to_string(i)}, {"ValorContabil", 1.0}});
        }
        Linha("cdsRecolhimento", 1, {{"Seq", 1}, {"Descricao", "Recolhido"}, {"Valor", 1.0}});
        Linha("cdsGISaidas", 1, {{"UF", "RJ"}, {"ValorContabil", 1.0}});
        auto r = Rodar();
        EXPECT_EQ(Pagina(r, 2, 4), c.pagina2);
        const auto b = Bandas(r);
        EXPECT_EQ(std::count(b.begin(), b.end(), std::to_string(c.colunas)), 1);
    }
}

}  // namespace
