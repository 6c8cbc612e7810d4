// The model D sheets of 2025 from the main cursor: an asset credited over
// fourteen months (three rows in one of them), one sold and one lost, and
// an asset of another establishment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CiapTeste.h"
#include "DeclaracaoTeste.h"

using nrwteste::BandasDe;
using nrwteste::Sequencia;
using nrwteste::TBemCiap;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

const std::vector<std::string> kTriplas = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9"};
const std::vector<std::string> kVenda = {"R1", "R2", "R3", "R4", "R5", "R6", "R7"};

std::string Mes(int ano, int mes) { return std::to_string(ano) + "-" + (mes < 10 ? "0" : "") + std::to_string(mes) + "-28"; }

class FichaModeloD : public ::testing::Test {
protected:
    THostTeste host{"frAssetCreditSheetD"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Sql("UPDATE ESTAB SET INSCRESTAD = '110.042.490.114' WHERE CODIGOESTAB = 1");
        // November 2024 to December 2025: the thirteenth month goes back to
        // the first line of the cycle.
        Bem({.Chave = 1, .Descr = "Empilhadeira", .Entrada = "2024-11-05"});
        int seq = 0;
        for (int m = 0; m < 14; ++m) {
            const int ano = 2024 + (m + 10) / 12, mes = (m + 10) % 12 + 1;
            if (ano == 2025 && mes == 3) {
                // Three rows in March: their sum and the mean of their factors.
                Credito(1, ++seq, Mes(ano, mes), 0.5, 10);
                Credito(1, ++seq, Mes(ano, mes), 0.6, 20);
                Credito(1, ++seq, Mes(ano, mes), 0.7, 30);
            } else {
                Credito(1, ++seq, Mes(ano, mes), 0.8, 80 + m);
            }
        }
        Bem({.Chave = 2, .Descr = "Caminhão", .Entrada = "2025-01-10", .TipoVenda = 1, .Venda = "2025-03-15",
             .NumeroNFVenda = 777, .SerieVenda = "1", .EspecieVenda = "NF-e", .ObservVenda = "Venda a terceiros"});
        Credito(2, 1, "2025-01-31", 1, 100);
        Credito(2, 2, "2025-02-28", 0.9, 90);
        Bem({.Chave = 3, .Descr = "Gerador", .Entrada = "2025-01-10", .TipoVenda = 2, .Venda = "2025-02-20",
             .ObservVenda = "Incêndio"});
        Credito(3, 1, "2025-01-31", 1, 50);
        Bem({.Estab = 2, .Chave = 1, .Descr = "Computador", .Entrada = "2025-05-05"});
        Credito(1, 1, "2025-05-31", 1, 100, 2);
    }

    void Bem(TBemCiap bem) { nrwteste::Bem(host.Banco(), bem); }
    void Credito(long long chave, int seq, const std::string& data, double fator, double valor, int estab = 1) {
        nrwteste::Credito(host.Banco(), estab, chave, seq, data, 0, 0, fator, valor);
    }
    TResultado Rodar(const std::string& estabs = "1", const TParams& extra = {}) {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}, {"ReportFor", "1"}}, extra),
            "1", estabs);
    }
};



TEST_F(FichaModeloD, OneSheetPerAssetWithItsTwelveLineCycle) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto linhas = BandasDe(r, 12, kTriplas);
    ASSERT_EQ(linhas.size(), 12u + 2u + 1u);
    EXPECT_EQ(linhas[0], "Nov/2024|0,80000000|80,00|Nov/2025|0,80000000|92,00|||");
    EXPECT_EQ(linhas[1], "Dez/2024|0,80000000|81,00|Dez/2025|0,80000000|93,00|||");
    EXPECT_EQ(linhas[2], "Jan/2025|0,80000000|82,00||||||");
    EXPECT_EQ(linhas[4], "Mar/2025|0,60000000|60,00||||||");
    EXPECT_EQ(linhas[11], "Out/2025|0,80000000|91,00||||||");
    EXPECT_EQ(linhas[12], "Jan/2025|1,00000000|100,00||||||");
    EXPECT_EQ(linhas[13], "Fev/2025|0,90000000|90,00||||||");
    EXPECT_EQ(linhas[14], "Jan/2025|1,00000000|50,00||||||");

    EXPECT_EQ(BandasDe(r, 10, {"pInscrEstad"}), std::vector<std::string>(3, "110.042.490.114"));
    EXPECT_EQ(BandasDe(r, 14, {"pDescricaoBem"}), (std::vector<std::string>{"Empilhadeira", "Caminhão", "Gerador"}));
    // A sale with no sub-series prints the series alone; a loss its date
    // and note only.
    EXPECT_EQ(BandasDe(r, 11, kVenda), (std::vector<std::string>{"||||||", "777|NF-e|1|15/03/2025|Venda a terceiros||",
                                                                "|||||20/02/2025|Incêndio"}));
    // Each sheet on its page, filled to its end in the graphic model.
    const auto seq = Sequencia(r);
    EXPECT_EQ(r.Trace().Paginas(), 3);
    for (int p = 1; p <= 3; ++p) {
        std::vector<int> bandas;
        for (const auto& [pagina, banda] : seq)
            if (pagina == p) bandas.push_back(banda);
        ASSERT_GE(bandas.size(), 5u) << p;
        EXPECT_EQ(std::vector<int>(bandas.begin(), bandas.begin() + 4), (std::vector<int>{1, 10, 14, 11})) << p;
        EXPECT_EQ(bandas.back(), 9) << p;
        EXPECT_GT(std::count(bandas.begin(), bandas.end(), 13), 10) << p;
    }
}

TEST_F(FichaModeloD, SubSeriesAndTheTextModel) {
    host.Banco().Sql("UPDATE LCTOBEM SET SUBSERIENFVENDA = 'A' WHERE CHAVELCTOBEM = 2");
    TResultado r = Rodar("1", {{"ReportFor", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasDe(r, 11, {"R3"})[1], "1/A");
    const auto n = r.NumerosDasBandas();
    EXPECT_EQ(std::count(n.begin(), n.end(), 13), 0);
    EXPECT_EQ(std::count(n.begin(), n.end(), 9), 0);
    EXPECT_EQ(r.Trace().Paginas(), 3);
}

// With the page ends suppressed the sheets follow each other; a table that
// no longer fits closes with band 9 and goes on under the asset's header.
TEST_F(FichaModeloD, SuppressedPageEndsAndATableThatBreaks) {
    // Ten months each: a sheet's table breaks on the second page.
    for (int k = 0; k < 8; ++k) {
        Bem({.Chave = 10 + k, .Descr = "Bem " + std::to_string(k), .Entrada = "2022-01-10"});
        for (int m = 0; m < 10; ++m) Credito(10 + k, m + 1, Mes(2025, m + 1), 1, 10);
    }
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    for (const char* modelo : {"1", "0"}) {
        SCOPED_TRACE(modelo);
        TResultado r = Rodar("1", {{"ReportFor", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto seq = Sequencia(r);
        ASSERT_GE(r.Trace().Paginas(), 2);
        // A table line never opens a page: band 8 sends it to the next one
        // with the asset's header.
        for (std::size_t i = 1; i + 1 < seq.size(); ++i)
            if (seq[i].first != seq[i - 1].first) {
                EXPECT_NE(seq[i + 1].second, 12) << seq[i].first;
            }
        if (std::string(modelo) == "0") {
            // In the text model band 9 closes only a table that breaks.
            int fechos = 0;
            for (std::size_t i = 0; i + 2 < seq.size(); ++i)
                if (seq[i].second == 9) {
                    ++fechos;
                    EXPECT_EQ(seq[i + 1], std::make_pair(seq[i].first + 1, 1));
                    EXPECT_EQ(seq[i + 2].second, 10);
                }
            EXPECT_GE(fechos, 1);
            // The header again under a broken table is its own asset's.
            std::string descricao;
            bool depoisDoFecho = false;
            for (const auto* b : r.Bandas()) {
                if (b->banda == 9) depoisDoFecho = true;
                if (b->banda != 14) continue;
                if (depoisDoFecho) {
                    EXPECT_EQ(b->Var("pDescricaoBem"), descricao) << b->pagina;
                }
                descricao = b->Var("pDescricaoBem");
                depoisDoFecho = false;
            }
        }
        EXPECT_EQ(BandasDe(r, 12, {"R1"}).size(), 15u + 8u * 10u);
    }
}

TEST_F(FichaModeloD, SeveralEstablishmentsAndAnEmptyCursor) {
    TResultado r = Rodar("1..2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(BandasDe(r, 14, {"pDescricaoBem"}).back(), "Computador");
    EXPECT_EQ(BandasDe(r, 12, {"R1", "R3"}).back(), "Mai/2025|100,00");
    EXPECT_EQ(r.Trace().Paginas(), 4);

    TResultado vazio = Rodar("1", {{"pDataFinal", "31/12/2020"}, {"pDataInicial", "01/01/2020"}});
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    EXPECT_EQ(vazio.Trace().Paginas(), 0);
}

// A description longer than its label wraps, one band 14 a line.
TEST_F(FichaModeloD, ALongDescriptionWraps) {
    std::string longa;
    for (int i = 0; i < 30; ++i) longa += "Máquina industrial ";
    host.Banco().Sql("UPDATE LCTOBEM SET DESCRBEM = :d WHERE CHAVELCTOBEM = 3", {longa});
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto linhas = BandasDe(r, 14, {"pDescricaoBem"});
    ASSERT_GE(linhas.size(), 4u);
    EXPECT_EQ(linhas[2].rfind("Máquina industrial", 0), 0u);
}

}  // namespace
