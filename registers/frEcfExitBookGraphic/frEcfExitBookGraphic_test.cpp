// The graphic model's run: month by month from the Z readings when the month
// has any, each printer's total where the printer changes, the rate lines and
// the totals by rate, the establishments without readings, each one's own
// activity, the forced page ends and the observations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LeiturasTeste.h"
#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::PaginasDoLivro;
using nrwteste::TResultado;

namespace {

class LivroECFGrafico : public ::testing::Test {
protected:
    nrwteste::THostTeste host{"frEcfExitBookGraphic"};
    nrwteste::TLeiturasTeste f{host.Banco()};

    TResultado Rodar(const std::string& fim = "31/01/2025", nrwteste::TParams extra = {}, const std::string& estabs = "1") {
        nrwteste::TParams p = {{"pDataInicial", "01/01/2025"}, {"pDataFinal", fim}};
        p.insert(p.end(), extra.begin(), extra.end());
        auto r = host.Executar(p, "1", estabs);
        EXPECT_FALSE(r.Falhou()) << r.Erro();
        return r;
    }
    // A reading with one ICMS line at 18 % of its gross sales.
    long long Leitura(int estab, int impressora, const std::string& dia, double bruto, bool z = false) {
        const long long k = f.Leitura(estab, impressora, dia, bruto, z);
        f.ICMS(estab, k, z ? 12 : 18, bruto, bruto * (z ? 0.12 : 0.18), z);
        return k;
    }
    static std::vector<std::string> Corpo(const TResultado& r) { return r.Linhas({9, 10, 12, 13}); }
};

// January has a Z reading and an ECF one: only the Z reading prints, its
// values summed from their ICMS and ISSQN parts and its lines from the Z
// tables; February has ECF readings only. Each month ends with its printer's
// total, and the cursor's last establishment with band 14.
TEST_F(LivroECFGrafico, EachMonthFromTheZReadingsWhenItHasAny) {
    f.Estab(1);
    Leitura(1, 1, "2025-01-11", 100);
    Leitura(1, 1, "2025-01-10", 200, true);
    Leitura(1, 1, "2025-02-05", 300);
    const auto r = Rodar("28/02/2025");
    EXPECT_EQ(Corpo(r), (std::vector<std::string>{
                            "9 0001 000002 000002 200,00 1,50 2,25 2.000,00 4,00 6,00 5,75",
                            "10 12,00 200,00 24,00",
                            "13 Total da Impressora Fiscal: 001",
                            "12 200,00 1,50 2,25 4,00 6,00 5,75",
                            "10 Totais: 12,00 200,00 24,00",
                            "9 0001 000003 000002 300,00 1,00 2,00 3.000,00 3,00 4,00 5,00",
                            "10 18,00 300,00 54,00",
                            "13 Total da Impressora Fiscal: 001",
                            "12 300,00 1,00 2,00 3,00 4,00 5,00",
                            "10 Totais: 18,00 300,00 54,00",
                        }));
    EXPECT_EQ(r.NumerosDasBandas().back(), 14);
    EXPECT_EQ(r.Textos(8, {"etiPeriodoIni", "etiPeriodoFim"}), (std::vector<std::string>{"01/01/2025|31/01/2025"}));
}

// Readings of printers 7 and 1 stored interleaved print printer by printer,
// each printer's total after its last reading: its code in three digits, or
// with oStep_1 the date of that reading. An ISS line pairs with the first
// ICMS line.
TEST_F(LivroECFGrafico, EachPrintersTotalAfterItsReadings) {
    f.Estab(1).Impressora(1, 7);
    const long long k = Leitura(1, 7, "2025-01-01", 10);
    f.ISS(1, k, 5, 10, 0.5);
    Leitura(1, 1, "2025-01-02", 20);
    Leitura(1, 7, "2025-01-03", 30);
    Leitura(1, 1, "2025-01-04", 40);
    struct Caso {
        const char* ordem;
        const char* total1;
        const char* total7;
    };
    for (const Caso& c : {Caso{"0", "Total da Impressora Fiscal: 001", "Total da Impressora Fiscal: 007"},
                          Caso{"1", "Total em 04/01/2025", "Total em 03/01/2025"}}) {
        SCOPED_TRACE(c.ordem);
        const auto r = Rodar("31/01/2025", {{"oStep_1", c.ordem}});
        EXPECT_EQ(Corpo(r), (std::vector<std::string>{
                                "9 0001 000002 000002 20,00 1,00 2,00 200,00 3,00 4,00 5,00",
                                "10 18,00 20,00 3,60",
                                "9 0001 000004 000002 40,00 1,00 2,00 400,00 3,00 4,00 5,00",
                                "10 18,00 40,00 7,20",
                                std::string("13 ") + c.total1,
                                "12 60,00 2,00 4,00 6,00 8,00 10,00",
                                "10 Totais: 18,00 60,00 10,80",
                                "9 0007 000001 000002 10,00 1,00 2,00 100,00 3,00 4,00 5,00",
                                "10 5,00 10,00 0,50 18,00 10,00 1,80",
                                "9 0007 000003 000002 30,00 1,00 2,00 300,00 3,00 4,00 5,00",
                                "10 18,00 30,00 5,40",
                                std::string("13 ") + c.total7,
                                "12 40,00 2,00 4,00 6,00 8,00 10,00",
                                "10 Totais: 5,00 10,00 0,50 18,00 40,00 7,20",
                            }));
    }
}

// Three ICMS rates and one ISS rate: three lines, the ISS on the first; a
// zero base or value is left empty on the reading's lines and printed in
// the totals by rate, where a rate stored as 7.000000001 is the rate 7. A
// key past 32 bits reads its own lines.
TEST_F(LivroECFGrafico, RateLinesAndTheirTotals) {
    f.Estab(1);
    const long long a = f.Leitura(1, 1, "2025-01-05", 120);
    f.ICMS(1, a, 7, 0, 0).ICMS(1, a, 12, 50, 6).ICMS(1, a, 18, 50, 9).ISS(1, a, 5, 20, 1);
    const long long b = f.Leitura(1, 1, "2025-01-06", 10, false, 0, 3000000001LL);
    f.ICMS(1, b, 7.000000001, 10, 0.7);
    const auto r = Rodar();
    EXPECT_EQ(Corpo(r), (std::vector<std::string>{
                            "9 0001 000001 000002 120,00 1,00 2,00 1.200,00 3,00 4,00 5,00",
                            "10 5,00 20,00 1,00 7,00",
                            "10 12,00 50,00 6,00",
                            "10 18,00 50,00 9,00",
                            "9 0001 000002 000002 10,00 1,00 2,00 100,00 3,00 4,00 5,00",
                            "10 7,00 10,00 0,70",
                            "13 Total da Impressora Fiscal: 001",
                            "12 130,00 2,00 4,00 6,00 8,00 10,00",
                            "10 Totais: 5,00 20,00 1,00 7,00 10,00 0,70",
                            "10 Totais: 12,00 50,00 6,00",
                            "10 Totais: 18,00 50,00 9,00",
                        }));
}

// Establishment 2 has no reading: no page, no term, no numbering warning,
// and the book of 1 is closed once. Establishment 3 starts its activity on
// the 15th: its month, its terms and its readings start there; 1 has no
// end of activity, so its terms end on the requested end.
TEST_F(LivroECFGrafico, EstablishmentsWithoutReadingsAndTheirOwnActivity) {
    f.Estab(1).Estab(2).Estab(3, "Loja", "2025-01-15");
    Leitura(1, 1, "2025-01-03", 10);
    Leitura(3, 1, "2025-01-10", 20);
    Leitura(3, 1, "2025-01-20", 30);
    const auto r = Rodar("31/01/2025", {{"pImprimirTermos", "1"}}, "1;2;3");
    EXPECT_EQ(PaginasDoLivro(r), (std::vector<std::string>{"A1/2", "1/1", "E1/2", "A1/2", "1/1", "E1/2"}));
    std::vector<std::string> termos;
    for (const auto& i : r.Trace().Itens)
        if (i.passada == 2 && i.tipo == TnrwTraceItem::Tipo::Modulo)
            termos.push_back(i.Var("pCodigoEstab") + " " + i.Var("pDataInicial") + "-" + i.Var("pDataFinal"));
    EXPECT_EQ(termos, (std::vector<std::string>{"1 01/01/2025-31/01/2025", "1 01/01/2025-31/01/2025",
                                                "3 15/01/2025-31/01/2025", "3 15/01/2025-31/01/2025"}));
    EXPECT_EQ(r.Textos(8, {"etiPeriodoIni"}), (std::vector<std::string>{"01/01/2025", "15/01/2025"}));
    EXPECT_EQ(r.Textos(9, {"etiTotalbruto"}), (std::vector<std::string>{"10,00", "30,00"}));
    // The numbering warnings: one for each book printed.
    EXPECT_EQ(r.Mensagens().size(), 2u);
}

// A book over its sheet limit with observations: every page a fit test ends
// closes with band 14, the closing term comes at the limit and the next
// book opens; after the last readings band 14, then the observations, wrapped
// to their label with a blank line after each, and band 14.
TEST_F(LivroECFGrafico, PageEndsSheetLimitAndObservations) {
    f.Estab(1).Leituras(1, 150).Numeracao(1, 2);
    std::string longa;
    for (int i = 0; i < 40; ++i) longa += "palavra" + std::to_string(i) + " ";
    f.Observacao(1, "2025-01-10", "Primeira linha\nSegunda linha").Observacao(1, "2025-01-20", longa);
    const auto r = Rodar("31/01/2025", {{"pImprimirTermos", "1"}});
    const auto paginas = PaginasDoLivro(r);
    EXPECT_EQ(nrwteste::ConferirLivros(paginas, 2), "3/2") << ::testing::PrintToString(paginas);
    // The last band of every page of the book (terms aside) is band 14.
    std::vector<int> ultima(paginas.size(), 0), corpo;
    for (const auto* b : r.Bandas()) {
        const std::string& pg = paginas.at(b->pagina - 1);
        if (pg[0] == 'A' || pg[0] == 'E') continue;
        ultima[b->pagina - 1] = b->banda;
        corpo.push_back(b->banda);
    }
    int paginasDoLivro = 0;
    for (std::size_t p = 0; p < ultima.size(); ++p)
        if (ultima[p] != 0) {
            ++paginasDoLivro;
            EXPECT_EQ(ultima[p], 14) << "página " << p + 1;
        }
    EXPECT_GE(paginasDoLivro, 5);
    EXPECT_EQ(std::vector<int>(corpo.end() - 4, corpo.end()), (std::vector<int>{17, 17, 17, 14}));
    const auto obs = r.Textos(17, {"pTexto"});
    ASSERT_GE(obs.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(obs.begin(), obs.begin() + 3),
              (std::vector<std::string>{"Primeira linha", "Segunda linha", ""}));
    EXPECT_EQ(obs.back(), "");
    EXPECT_EQ(r.Textos(16, {"etiTipoResumo"}), (std::vector<std::string>{"O B S E R V A Ç Õ E S"}));
    EXPECT_TRUE(r.CortesEEncostos().empty()) << ::testing::PrintToString(r.CortesEEncostos());
}

// A date that is not a date ends the run with the conversion error before
// anything prints or any question is asked.
TEST_F(LivroECFGrafico, ADateThatIsNotADate) {
    f.Estab(1).Leituras(1, 3);
    host.Respostas = {0};
    const auto r = host.Executar({{"pDataInicial", "32/01/2025"}, {"pDataFinal", "31/01/2025"},
                                  {"pAtualizarControleLivro", "1"}},
                                 "1", "1");
    EXPECT_TRUE(r.Falhou());
    EXPECT_NE(r.Erro().find("não é uma data válida"), std::string::npos) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    EXPECT_TRUE(r.Perguntas().empty());
}

}  // namespace
