// The text model: the table the digital bookkeeping option chooses, one
// total block after the establishment's last reading, the zero rules of its
// lines, the pages ended by the writer, the observations a band each, the
// form's events, the confirmation in the cloud and a date that is not one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssinaturasTeste.h"
#include "LeiturasTeste.h"
#include "NrwTestHost.h"

namespace {

const std::vector<std::string> kLeitura = {
    "etiCodigoimpressorafiscal", "etiContadorreducaoz", "etiContadorreiniciooperacao", "etiTotalbruto",
    "etiValorcancelado",         "etiValordesconto",    "etiTotalgeral",               "etiValorisento",
    "etiValorsubtribut",         "etiValornaoincidencia"};
const std::vector<std::string> kTotais = {"etiT1", "etiT2", "etiT3", "etiT4", "etiT5", "etiT6"};

class LivroECFTexto : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frEcfExitBook"};
    nrwteste::TLeiturasTeste f{host.Banco()};

    nrwteste::TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(
            nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}}, extra), "1", estab);
    }
};

// An establishment that keeps the digital bookkeeping prints only its Z
// readings though ECF ones exist; one that does not, only the ECF ones; one
// that keeps it with ECF readings only, nothing.
TEST_F(LivroECFTexto, TheTableTheDigitalBookkeepingOptionChooses) {
    f.Estab(1).Estab(2).Estab(3).Sped(1).Sped(3);
    for (int e : {1, 2}) {
        f.ICMS(e, f.Leitura(e, 1, "2025-01-10", 100), 18, 100, 18);
        f.ICMS(e, f.Leitura(e, 1, "2025-01-11", 200, true), 12, 200, 24, true);
    }
    f.ICMS(3, f.Leitura(3, 1, "2025-01-12", 300), 18, 300, 54);
    const auto r = Rodar({}, "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Bandas().back()->pagina, 2);
    // Counters 2 (estab 1's Z reading) and 3 (estab 2's ECF one); the Z
    // values are the sums of their ICMS and ISSQN parts.
    EXPECT_EQ(r.Textos(9, kLeitura), (std::vector<std::string>{"0001|000002|2|200,00|1,50|2,25|2.000,00|4,00|6,00|5,75",
                                                                "0001|000003|2|100,00|1,00|2,00|1.000,00|3,00|4,00|5,00"}));
    EXPECT_EQ(r.Textos(10, {"etiDescrTotal10", "etiAliqicms", "etiBasecalculoicms", "etiValoricms"}),
              (std::vector<std::string>{"|12,00|200,00|24,00", "Totais:|12,00|200,00|24,00", "|18,00|100,00|18,00",
                                        "Totais:|18,00|100,00|18,00"}));
    EXPECT_EQ(r.Textos(12, kTotais), (std::vector<std::string>{"200,00|1,50|2,25|4,00|6,00|5,75",
                                                                "100,00|1,00|2,00|3,00|4,00|5,00"}));
}

// Two printers inserted interleaved: each printer's readings by date, no
// total between them, one block after the last summing both, captioned with
// the last printer (or, with oStep_1 = 1, the last reading's date); the
// restart counter as stored; on a reading's line a zero ICMS prints "0,00",
// a zero ISS leaves its cell empty; the totals by rate print zeros.
TEST_F(LivroECFTexto, OneTotalBlockAfterTheLastReading) {
    f.Estab(1).Impressora(1, 7);
    const long long k1 = f.Leitura(1, 7, "2025-01-03", 300);
    f.ICMS(1, k1, 18, 300, 54).ISS(1, k1, 5, 100, 0);
    f.ICMS(1, f.Leitura(1, 1, "2025-01-02", 100), 18, 100, 18);
    f.ICMS(1, f.Leitura(1, 1, "2025-01-05", 150), 18, 150, 27);
    f.ICMS(1, f.Leitura(1, 7, "2025-01-04", 50), 7, 0, 0);
    for (const auto& [ordem, legenda] : {std::pair<std::string, std::string>{"0", "Total da Impressora Fiscal: 007 "},
                                         {"1", "Total em: 04/01/2025"}}) {
        SCOPED_TRACE(ordem);
        const auto r = Rodar({{"oStep_1", ordem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Linhas({9, 10, 12, 13, 14}),
                  (std::vector<std::string>{"9 0001 000002 2 100,00 1,00 2,00 1.000,00 3,00 4,00 5,00",
                                            "10 18,00 100,00 18,00",
                                            "9 0001 000003 2 150,00 1,00 2,00 1.500,00 3,00 4,00 5,00",
                                            "10 18,00 150,00 27,00",
                                            "9 0007 000001 2 300,00 1,00 2,00 3.000,00 3,00 4,00 5,00",
                                            "10 5,00 100,00 18,00 300,00 54,00",
                                            "9 0007 000004 2 50,00 1,00 2,00 500,00 3,00 4,00 5,00",
                                            "10 7,00 0,00 0,00",
                                            "13 " + legenda,
                                            "12 600,00 4,00 8,00 12,00 16,00 20,00",
                                            "10 Totais: 5,00 100,00 0,00 7,00 0,00 0,00",
                                            "10 Totais: 18,00 550,00 99,00",
                                            "14"}));
        EXPECT_EQ(r.Textos(13, {"pDescrTotal"}), std::vector<std::string>{legenda});
        const auto linhas = r.Textos(10, {"etiAliqiss", "etiBaseiss", "etiValoriss", "etiBasecalculoicms"});
        ASSERT_EQ(linhas.size(), 6u);
        EXPECT_EQ(linhas[2], "5,00|100,00||300,00");
        EXPECT_EQ(linhas[3], "|||0,00");
    }
}

// A long establishment on a front-and-back book: the writer ends the pages
// (no band 14 before a page change, never band 18), one band 14 after the
// totals, band 16 then one band 17 per observation with its whole text
// (not wrapped into lines: the band grows to it), and the third page's back
// left blank without band 14.
TEST_F(LivroECFTexto, PagesEndedByTheWriterObservationsAndTheBlankBack) {
    const std::string longa(40, 'x');
    const std::string obs = "Primeira observação " + longa + " " + longa + " " + longa + " " + longa + " fim";
    f.Estab(1).Numeracao(1, 0, true).Leituras(1, 70);
    f.Observacao(1, "2025-01-10", obs).Observacao(1, "2025-01-20", "Segunda\nlinha");
    const auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = r.Bandas();
    ASSERT_FALSE(bandas.empty());
    for (std::size_t i = 0; i + 1 < bandas.size(); ++i)
        if (bandas[i + 1]->pagina != bandas[i]->pagina) {
            EXPECT_NE(bandas[i]->banda, 14) << "page " << bandas[i]->pagina;
        }
    const auto numeros = r.NumerosDasBandas();
    EXPECT_EQ(std::count(numeros.begin(), numeros.end(), 14), 1);
    EXPECT_EQ(std::count(numeros.begin(), numeros.end(), 18), 0);
    // 100 + 101 + ... + 169, the same in the ICMS base at 18%.
    EXPECT_EQ(r.Textos(12, kTotais), std::vector<std::string>{"9.415,00|70,00|140,00|210,00|280,00|350,00"});
    EXPECT_EQ(r.Linhas({10}).back(), "10 Totais: 18,00 9.415,00 1.694,70");
    const auto fim = std::find(numeros.begin(), numeros.end(), 14);
    EXPECT_EQ(std::vector<int>(fim, fim + 4), (std::vector<int>{14, 16, 17, 17}));
    EXPECT_EQ(r.Textos(17, {"pTexto"}), (std::vector<std::string>{obs, "Segunda\nlinha"}));
    // Nothing cut, nothing drawn over the band below.
    EXPECT_EQ(r.CortesEEncostos(), std::vector<std::string>{});
    EXPECT_EQ(r.Mostrados({obs, "Segunda\nlinha"}), (std::vector<std::string>{obs, "Segunda linha"}));
    // Three pages of readings, the fourth the blank back.
    EXPECT_EQ(bandas.back()->pagina, 4);
    bool emBranco = false;
    for (const auto* b : bandas)
        if (b->pagina == 4) {
            EXPECT_NE(b->banda, 14);
            emBranco = emBranco || b->Texto("pDescrTotal") == "            E M     B R A N C O            ";
        }
    EXPECT_TRUE(emBranco);
}

// The form: the signatures follow pImprimirTermos, the accountant's code
// pAssinCont; another item changes nothing.
TEST_F(LivroECFTexto, SignatureParametersFollowTheTerms) {
    nrwteste::VerificarAssinaturas(host, "TfrEcfExitBook", "[versao: 1.1.31.0]",
                                   {{"0", "0", "pImprimirTermos", false, false},
                                    {"0", "1", "pImprimirTermos", false, false},
                                    {"1", "0", "pImprimirTermos", true, false},
                                    {"1", "1", "pImprimirTermos", true, true},
                                    {"1", "0", "pAssinCont", true, false},
                                    {"0", "1", "pAssinCont", true, true},
                                    {"0", "0", "oStep_1", true, true}});
}

// The write-back asked also in the cloud; refused, nothing printed.
TEST_F(LivroECFTexto, TheWriteBackIsAskedAlsoInTheCloud) {
    f.Estab(1).Leituras(1, 2);
    for (bool nuvem : {false, true}) {
        SCOPED_TRACE(nuvem ? "nuvem" : "local");
        host.Cloud = nuvem;
        host.Respostas = {1};
        const auto r = Rodar({{"pAtualizarControleLivro", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Perguntas(), std::vector<std::string>{
                                     "Deseja realmente atualizar a numeração dos livros e páginas no controle dos livros?"});
        EXPECT_TRUE(r.Bandas().empty());
        ASSERT_EQ(r.Mensagens().size(), 1u);
        EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
        EXPECT_EQ(r.Mensagens()[0].Texto, "A impressão foi cancelada pelo usuário.");
    }
}

// A date that is not a date ends the run with the conversion error, nothing
// printed.
TEST_F(LivroECFTexto, ADateThatIsNotADate) {
    f.Estab(1).Leituras(1, 2);
    for (const auto& [nome, valor] : {std::pair<std::string, std::string>{"pDataInicial", "32/01/2025"},
                                      {"pDataFinal", "abc"}}) {
        SCOPED_TRACE(nome);
        const auto r = Rodar({{nome, valor}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'" + valor + "' não é uma data válida");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

}  // namespace
