// The frame's conventions, run on each built statement: the empty run, the
// page end between establishments, the total line after a block's last line,
// a block that runs onto a new page, and the statement's rule on zero values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::LinhaBloco;
using nrwteste::TBancoTemporario;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

struct TCaso {
    const char* Plugin;
    const char* Tabela;  // the provider's result table
    // Fills one table block of the establishment with n lines (amounts i * 10).
    std::function<void(TBancoTemporario&, int estab, int n)> Bloco;
    int BandaLinha;
    std::vector<std::string> Vars;  // of the line band
    std::string Total;              // the total line of two lines
    // The first bands of the page a long block runs onto.
    std::vector<int> NovaPagina;
    // A line whose amounts are all zero, and what of it prints.
    std::function<void(TBancoTemporario&)> Zerada;
    std::vector<std::string> ZeradaImpressa;
    // The column headers print in the line band (with captions for values).
    bool CabecalhoNaLinha;
    // The statement has the zero omission parameter (and ignores it).
    bool TemOmitir;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Plugin; }

const TCaso kCasos[] = {
    {"frIcmsStatementRSNormal", "DP_FISDPGERARICMSRS_BLOCO",
     [](TBancoTemporario& b, int estab, int n) {
         for (int i = 1; i <= n; ++i)
             LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", estab, "2025-03-01", "cdsAnexoXI", i,
                        {{"SiglaEstado", "U" + std::to_string(i)}, {"Entradas", 10.0 * i}, {"Saidas", 0.0}});
     },
     14, {"RTexto", "RValor1", "RValor2"}, "14:TOTAL:|30,00|0,00",
     // The page header's own column band, and the lines run on.
     {9, 14, 14},
     // A quadro prints no value of zero or less, whatever the parameters.
     [](TBancoTemporario& b) {
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 1,
                    {{"Seq", 1}, {"Descr", "Débito"}, {"Valor", 5.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 2,
                    {{"Seq", 2}, {"Descr", "Zero"}, {"Valor", 0.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRS_BLOCO", 1, "2025-03-01", "cdsQuadroB", 3,
                    {{"Seq", 3}, {"Descr", "Negativo"}, {"Valor", -1.0}});
     },
     {"10:Quadro B|Apuração do ICMS", "12:Seq.|Descrição|Valor", "12:1|Débito|5,00"}, true, false},
    {"frIcmsStatementRJ", "DP_FISDPGERARICMSRJ_BLOCO",
     [](TBancoTemporario& b, int estab, int n) {
         for (int i = 1; i <= n; ++i)
             LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", estab, "2025-03-01", "cdsOperInternaEntrada", i,
                        {{"CodigoCFOP", 1100 + i}, {"ValorContabil", 10.0 * i}, {"BaseCalculo", 0.0},
                         {"ValorImposto", 0.0}, {"Isentas", 0.0}, {"Outras", 0.0}});
     },
     12, {"pValor1", "pValor2", "pValor3", "pValor4", "pValor5", "pValor6"}, "12:TOTAL|30,00|0,00|0,00|0,00|0,00",
     // The section heading, the block title and its column headers again.
     {10, 9, 15, 10, 11, 12},
     // No line is left out: a zero prints as one.
     [](TBancoTemporario& b) {
         LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", 1, "2025-03-01", "cdsApuracaoSaldos", 1,
                    {{"Descricao", "Saldo"}, {"Valor", 0.0}});
         LinhaBloco(b, "DP_FISDPGERARICMSRJ_BLOCO", 1, "2025-03-01", "cdsCompensacaoProprio", 1,
                    {{"Descricao", "Compensado"}, {"Valor", 0.0}});
     },
     {"10:", "9:SALDO CREDOR EXPORTAÇÃO", "15", "10:Compensação do Próprio", "26", "27:Compensado|0,00|", "10:",
      "10:Apuração dos Saldos", "32", "33:Saldo|0", "10:"},
     false, true},
};

class FrameDeclaracao : public ::testing::TestWithParam<TCaso> {
protected:
    THostTeste host{GetParam().Plugin};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
    }
    TResultado Rodar(const std::string& estab, std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> p = {{"pDataInicial", "01/03/2025"}};
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, "1", estab);
    }
    std::vector<std::string> Linhas(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto& s : BandasImpressas(r, GetParam().Vars))
            if (s.rfind(std::to_string(GetParam().BandaLinha) + ":", 0) == 0) out.push_back(s);
        return out;
    }
};

TEST_P(FrameDeclaracao, NoEstablishmentPrintsNothing) {
    GetParam().Bloco(host.Banco(), 1, 2);
    auto r = Rodar("99");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
}

TEST_P(FrameDeclaracao, TotalLineFollowsTheLastLine) {
    GetParam().Bloco(host.Banco(), 1, 2);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Linhas(r);
    ASSERT_EQ(linhas.size(), GetParam().CabecalhoNaLinha ? 4u : 3u);  // (headers), two lines, total
    EXPECT_EQ(linhas.back(), GetParam().Total);
}

TEST_P(FrameDeclaracao, EachEstablishmentStartsAPage) {
    GetParam().Bloco(host.Banco(), 1, 1);
    GetParam().Bloco(host.Banco(), 2, 1);
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().PaginasImpressas(), 2);
    std::vector<int> paginas;
    for (const auto* b : r.Bandas())
        if (b->banda == GetParam().BandaLinha && b->passada == r.Bandas().back()->passada) paginas.push_back(b->pagina);
    const std::vector<int> duasPaginas =
        GetParam().CabecalhoNaLinha ? std::vector<int>{1, 1, 1, 2, 2, 2} : std::vector<int>{1, 1, 2, 2};
    EXPECT_EQ(paginas, duasPaginas);
}

TEST_P(FrameDeclaracao, LongBlockRunsOntoANewPage) {
    GetParam().Bloco(host.Banco(), 1, 120);
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    std::vector<int> novaPagina;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->banda != 1 && novaPagina.size() < GetParam().NovaPagina.size())
            novaPagina.push_back(b->banda);
    EXPECT_EQ(novaPagina, GetParam().NovaPagina);
    // No line is lost at the page end: 120 lines and the total.
    EXPECT_EQ(Linhas(r).size(), GetParam().CabecalhoNaLinha ? 122u : 121u);
}

TEST_P(FrameDeclaracao, ZeroLinesFollowTheStatementsRule) {
    GetParam().Zerada(host.Banco());
    for (const char* omitir : {"0", "1"}) {
        if (!GetParam().TemOmitir && omitir[0] == '1') continue;
        auto r = GetParam().TemOmitir ? Rodar("1", {{"pOmitirValorZerado", omitir}}) : Rodar("1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        auto bandas = BandasImpressas(r, {"R1", "RTexto", "RValor1", "pTitulo", "pValor1", "pValor2", "pValor3"});
        bandas.erase(std::remove(bandas.begin(), bandas.end(), "9"), bandas.end());  // the RS header's column band
        EXPECT_EQ(bandas, GetParam().ZeradaImpressa) << "pOmitirValorZerado=" << omitir;
    }
}

TEST_P(FrameDeclaracao, AProviderFailureEndsTheRunAndFreesItsObjects) {
    GetParam().Bloco(host.Banco(), 1, 1);
    // The second establishment's run fails in the provider.
    LinhaBloco(host.Banco(), GetParam().Tabela, 2, "2025-03-01", "Inexistente", 1, {{"Valor", 1.0}});
    auto r = Rodar("1;2");
    ASSERT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("Inexistente"), std::string::npos) << r.Erro();
    EXPECT_FALSE(r.Rep().AfterSection);
}

INSTANTIATE_TEST_SUITE_P(Declaracoes, FrameDeclaracao, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.Plugin).substr(15); });

}  // namespace
