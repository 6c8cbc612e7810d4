// The check of trade bills run as the host runs it, over bills of both
// sides of two companies, worked out by hand: the three models, the bills
// settled at or after the final date, the settled ones listed or not, the
// form's events, and the parameters it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DuplicatasTeste.h"
#include "NrwTestHost.h"
#include "TnpqPowerParam.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Company 1, up to 31/03/2025: bill 10 (estab 1, person 1) of two
// instalments of 100, the first paid 30 + 70, the second 40; bill 11
// (estab 1, person 2, no series, no posting) of 50 paid after the final
// date; bill 12 (estab 2, person 1) settled; bill 13 (estab 2, person 2,
// series A) of 200 paid 20 with 5 of discount; bill 14 posted after the
// period. Company 2: bill 20 of 30, open. The exits 10 and 13 have their
// documents.
class ConferenciaDuplicatas : public ::testing::TestWithParam<const char*> {
protected:
    THostTeste host{"frBillCheck"};
    std::string lado;
    void SetUp() override {
        lado = GetParam();
        TDuplicatasTeste f(host.Banco()), g(host.Banco(), 2);
        f.Estab(1).Estab(2, "Filial").Pessoa(1, "Cliente Um").Pessoa(2, "Cliente Dois");
        g.Estab(1);
        const long long a = f.Duplicata(lado, 1, 1, "10", "2025-01-10");
        f.Parcela(a, 1, "2025-02-10", 100, 3).Parcela(a, 2, "2025-03-10", 100, 2);
        f.Pagamento(a, 1, "2025-02-01", 30).Pagamento(a, 1, "2025-02-10", 70).Pagamento(a, 2, "2025-03-05", 40);
        const long long b = f.Duplicata(lado, 1, 2, "11", "2025-01-15", "");
        f.Parcela(b, 1, "2025-02-15", 50, 3).Pagamento(b, 1, "2025-04-05", 50);
        const long long c = f.Duplicata(lado, 2, 1, "12", "2025-02-01");
        f.Parcela(c, 1, "2025-02-20", 80, 3).Pagamento(c, 1, "2025-02-20", 80);
        const long long d = f.Duplicata(lado, 2, 2, "13", "2025-02-05", "A");
        f.Parcela(d, 1, "2025-03-01", 200, 2).Pagamento(d, 1, "2025-03-01", 20, 5);
        const long long e = f.Duplicata(lado, 1, 1, "14", "2025-04-02");
        f.Parcela(e, 1, "2025-04-30", 10);
        g.Parcela(g.Duplicata(lado, 1, 1, "20", "2025-03-01"), 1, "2025-04-01", 30);
        if (lado == "SAI") {
            Documento(1, a, 501, "1");
            Documento(2, d, 502, "2");
        }
    }
    // The exit posting of a bill, its key the bill's.
    void Documento(int estab, long long chave, int numero, const std::string& serie) {
        host.Banco().Sql(
            "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF, "
            "NUMERONFFINAL, ESPECIENF, SERIENF, VALORCONTABIL) SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVEDUPLICATASAI, "
            "CODIGOPESSOA, DATALCTOFIS, " +
            std::to_string(numero) + ", " + std::to_string(numero) + ", 'NFE', '" + serie +
            "', 100 FROM DUPLICATASAI WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " + std::to_string(estab) +
            " AND CHAVEDUPLICATASAI = " + std::to_string(chave) + ";"
            "UPDATE DUPLICATASAI SET CHAVELCTOFISSAI = CHAVEDUPLICATASAI WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = " +
            std::to_string(estab) + " AND CHAVEDUPLICATASAI = " + std::to_string(chave) + ";");
    }
    std::string Tipo() const { return lado == "SAI" ? "Sai" : "Ent"; }
    TResultado Rodar(const TParams& extra = {}) {
        return host.Executar(Mesclar({{"pModelo", "1"},
                                      {"pTipo", Tipo()},
                                      {"pDataInicial", "01/01/2025"},
                                      {"pDataFinal", "31/03/2025"},
                                      {"pCodigoEstab", "1;2"}},
                                     extra),
                             "1;2", "1;2");
    }
    // A document of the exits only.
    std::string Nota(const std::string& texto) const { return lado == "SAI" ? " " + texto : ""; }
    static TLinhas Corpo(const TResultado& r) { return r.Linhas({3, 8, 10, 11, 15, 18, 19, 21}); }
};

const std::string kPeriodo = "Total Período: 01/01/2025 a 31/03/2025";

// The three models over the same bills: each bill's total in the analytic
// model is its synthetic line, a person's line sums its bills; each
// company apart with its own total.
TEST_P(ConferenciaDuplicatas, TresModelos) {
    const TResultado analitico = Rodar();
    ASSERT_FALSE(analitico.Falhou()) << analitico.Erro();
    EXPECT_EQ(Corpo(analitico),
              (TLinhas{"8 Duplicata: 10/1 Nota Fiscal:" + Nota("NFE 501 1"),
                       "10 1 10/02/2025 100,00 30,00 0,00 70,00 Quitado",
                       "10 1 10/02/2025 100,00 70,00 0,00 0,00 Quitado",
                       "10 2 10/03/2025 100,00 40,00 0,00 60,00 Pagamento Parcial",
                       "10 Total 200,00 140,00 0,00 60,00",
                       // Paid after the final date: open, and no document of the bill before.
                       "8 Duplicata: 11 Nota Fiscal:",
                       "10 1 15/02/2025 50,00 0,00 0,00 50,00 Aberto",
                       "10 Total 50,00 0,00 0,00 50,00",
                       "11",
                       "8 Duplicata: 13/A Nota Fiscal:" + Nota("NFE 502 2"),
                       "10 1 01/03/2025 200,00 20,00 5,00 175,00 Pagamento Parcial",
                       "10 Total 200,00 20,00 5,00 175,00",
                       "11",
                       "18 " + kPeriodo + " 450,00 160,00 5,00 285,00",
                       "8 Duplicata: 20/1 Nota Fiscal:",
                       "10 1 01/04/2025 30,00 0,00 0,00 30,00 Aberto",
                       "10 Total 30,00 0,00 0,00 30,00",
                       "11",
                       "18 " + kPeriodo + " 30,00 0,00 0,00 30,00"}));

    const TResultado sintetico = Rodar({{"pModelo", "2"}});
    ASSERT_FALSE(sintetico.Falhou()) << sintetico.Erro();
    EXPECT_EQ(Corpo(sintetico),
              (TLinhas{"3 Estabelecimento: 1",
                       "15 10/1 10/01/2025 1  Cliente Um 200,00 140,00 0,00 60,00" + Nota("NFE 501 1"),
                       "15 11 15/01/2025 2  Cliente Dois 50,00 0,00 0,00 50,00",
                       "11",
                       "3 Estabelecimento: 2",
                       "15 13/A 05/02/2025 2  Cliente Dois 200,00 20,00 5,00 175,00" + Nota("NFE 502 2"),
                       "11",
                       "19 " + kPeriodo + " 450,00 160,00 5,00 285,00",
                       "3 Estabelecimento: 1",
                       "15 20/1 01/03/2025 1  Cliente Um 30,00 0,00 0,00 30,00",
                       "11",
                       "19 " + kPeriodo + " 30,00 0,00 0,00 30,00"}));
    EXPECT_EQ(sintetico.Trace().Paginas(), 2);

    const TResultado pessoas = Rodar({{"pModelo", "3"}});
    ASSERT_FALSE(pessoas.Falhou()) << pessoas.Erro();
    EXPECT_EQ(Corpo(pessoas),
              (TLinhas{"21 1  Cliente Um 200,00 140,00 0,00 60,00" + Nota("NFE 501 1"),
                       // The document of the person's first bill, which has none.
                       "21 2  Cliente Dois 250,00 20,00 5,00 225,00",
                       "11",
                       "19 " + kPeriodo + " 450,00 160,00 5,00 285,00",
                       "21 1  Cliente Um 30,00 0,00 0,00 30,00",
                       "11",
                       "19 " + kPeriodo + " 30,00 0,00 0,00 30,00"}));
    EXPECT_EQ(pessoas.Trace().Paginas(), 2);
    for (const TResultado* r : {&analitico, &sintetico, &pessoas}) EXPECT_EQ(r->CortesEEncostos(), TLinhas{});
}

// The settled bills listed or not: the one settled inside the period shows
// with zero open only when asked, in every model; the one paid after the
// final date is open either way.
TEST_P(ConferenciaDuplicatas, QuitadasListadasOuNao) {
    struct TCaso {
        const char* modelo;
        const char* zero;
        TLinhas esperado;
    };
    const std::string quitada = "15 12/1 01/02/2025 1  Cliente Um 80,00 80,00 0,00 0,00";
    for (const auto& c : {TCaso{"2", "0", {}}, TCaso{"2", "1", {quitada}},
                          TCaso{"1", "1", {"10 1 20/02/2025 80,00 80,00 0,00 0,00 Quitado", "10 Total 80,00 80,00 0,00 0,00"}},
                          TCaso{"1", "0", {}}}) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.zero);
        const TResultado r = Rodar({{"pModelo", c.modelo}, {"pListarSaldoZero", c.zero}, {"pCodigoEmpresa", "1"},
                                    {"pCodigoEstab", "2"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas linhas;
        for (const std::string& l : r.Linhas({10, 15}))
            if (l.find("80,00") != std::string::npos) linhas.push_back(l);
        EXPECT_EQ(linhas, c.esperado);
    }
    // The persons: the settled bill adds its zero to its person.
    const TResultado pessoas = Rodar({{"pModelo", "3"}, {"pListarSaldoZero", "1"}, {"pCodigoEmpresa", "1"}});
    ASSERT_FALSE(pessoas.Falhou()) << pessoas.Erro();
    EXPECT_EQ(pessoas.Linhas({21}).front(), "21 1  Cliente Um 280,00 220,00 0,00 60,00" + Nota("NFE 501 1"));
}

// One establishment: no establishment headers, and the bands hidden for the
// run shown again after it.
TEST_P(ConferenciaDuplicatas, UmEstabelecimento) {
    const TResultado r = Rodar({{"pModelo", "2"}, {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"15 10/1 10/01/2025 1  Cliente Um 200,00 140,00 0,00 60,00" + Nota("NFE 501 1"),
                                 "15 11 15/01/2025 2  Cliente Dois 50,00 0,00 0,00 50,00", "11",
                                 "19 " + kPeriodo + " 250,00 140,00 0,00 110,00"}));
    EXPECT_TRUE(r.Rep().GetSections(2)->Visible);
    EXPECT_TRUE(r.Rep().GetSections(3)->Visible);
}

// The bill list as typed, rewritten on leaving it (its apostrophes out,
// padded as the numbers are stored), and the bills it names.
TEST_P(ConferenciaDuplicatas, ListaDeDuplicatas) {
    const std::string nome = "pNumeroDuplicata" + Tipo();
    const TResultado r = Rodar({{"pModelo", "2"}, {nome, "10; '13'"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().GetParams()->Param(nome)->GetAsString(),
              "'" + std::string(23, ' ') + "10';'" + std::string(23, ' ') + "13'");
    TLinhas numeros;
    for (const std::string& l : r.Linhas({15})) numeros.push_back(l.substr(0, l.find(' ', 3)));
    EXPECT_EQ(numeros, (TLinhas{"15 10/1", "15 13/A"}));
}

// The last bill of a company settled: skipped, it still closes its company
// with the company's total and page (one person's bills).
TEST_P(ConferenciaDuplicatas, UltimaDaEmpresaQuitada) {
    const TResultado r = Rodar({{"pModelo", "2"}, {"pCodigoPessoa", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Corpo(r), (TLinhas{"3 Estabelecimento: 1",
                                 "15 10/1 10/01/2025 1  Cliente Um 200,00 140,00 0,00 60,00" + Nota("NFE 501 1"), "11",
                                 "3 Estabelecimento: 2", "11", "19 " + kPeriodo + " 200,00 140,00 0,00 60,00",
                                 "3 Estabelecimento: 1", "15 20/1 01/03/2025 1  Cliente Um 30,00 0,00 0,00 30,00", "11",
                                 "19 " + kPeriodo + " 30,00 0,00 0,00 30,00"}));
    EXPECT_EQ(r.Trace().Paginas(), 2);
}

// January only: the bills posted in it, nothing of the company without
// one; the two payments of March's first instalment not made yet at the
// final date give one line.
TEST_P(ConferenciaDuplicatas, SoAsDuplicatasDoPeriodo) {
    const std::string janeiro = "Total Período: 01/01/2025 a 31/01/2025";
    const TResultado analitico = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(analitico.Falhou()) << analitico.Erro();
    EXPECT_EQ(Corpo(analitico), (TLinhas{"8 Duplicata: 10/1 Nota Fiscal:" + Nota("NFE 501 1"),
                                         "10 1 10/02/2025 100,00 0,00 0,00 100,00 Aberto",
                                         "10 2 10/03/2025 100,00 0,00 0,00 200,00 Aberto",
                                         "10 Total 200,00 0,00 0,00 200,00",
                                         "8 Duplicata: 11 Nota Fiscal:",
                                         "10 1 15/02/2025 50,00 0,00 0,00 50,00 Aberto",
                                         "10 Total 50,00 0,00 0,00 50,00",
                                         "11",
                                         "18 " + janeiro + " 250,00 0,00 0,00 250,00"}));
    const TResultado sintetico = Rodar({{"pModelo", "2"}, {"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(sintetico.Falhou()) << sintetico.Erro();
    EXPECT_EQ(Corpo(sintetico), (TLinhas{"3 Estabelecimento: 1",
                                         "15 10/1 10/01/2025 1  Cliente Um 200,00 0,00 0,00 200,00" + Nota("NFE 501 1"),
                                         "15 11 15/01/2025 2  Cliente Dois 50,00 0,00 0,00 50,00", "11",
                                         "19 " + janeiro + " 250,00 0,00 0,00 250,00"}));
    EXPECT_EQ(sintetico.Trace().Paginas(), 1);
}

INSTANTIATE_TEST_SUITE_P(Lados, ConferenciaDuplicatas, ::testing::Values("SAI", "ENT"));

// The super-synthetic model is not ordered by bills: chosen after it, the
// order goes back with a message; the model chosen after the order, silently.
TEST(ConferenciaDuplicatasFormulario, OrdemDoModeloSuperSintetico) {
    THostTeste host{"frBillCheck"};
    TDuplicatasTeste(host.Banco()).Estab(1);
    struct TCaso {
        TParams params;
        TLinhas avisos;
    };
    for (const auto& c : {TCaso{{{"pModelo", "3"}, {"oStep_1", "1"}},
                                {"O modelo super sintético não pode ser ordenado por Duplicatas!"}},
                          TCaso{{{"oStep_1", "1"}, {"pModelo", "3"}}, {}}}) {
        TParams p = c.params;
        p.push_back({"pDataFinal", "31/03/2025"});
        const TResultado r = host.Executar(p, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Avisos(), c.avisos);
        EXPECT_EQ(r.Rep().GetParams()->Param("oStep_1")->GetAsString(), "0");
    }
}

// What the run refuses before anything is read, with bills or none: a side
// that is neither, an empty final date. A list of establishments that takes
// every one ("0") leaves no broken condition; a model that is none prints
// nothing.
TEST(ConferenciaDuplicatasParametros, RecusasEListas) {
    THostTeste host{"frBillCheck"};
    TDuplicatasTeste f(host.Banco());
    f.Estab(1).Pessoa(1, "Cliente Um");
    f.Parcela(f.Duplicata("SAI", 1, 1, "10", "2025-01-10"), 1, "2025-02-10", 100);
    struct TCaso {
        TParams params;
        std::string erro;
    };
    for (const auto& c : {TCaso{{{"pTipo", "x"}, {"pDataFinal", "31/03/2025"}}, "Tipo"},
                          TCaso{{{"pTipo", "x"}, {"pDataFinal", "31/03/2025"}, {"pCodigoEstab", "9"}}, "Tipo"},
                          TCaso{{{"pTipo", "Sai"}, {"pCodigoEstab", "9"}}, "Informe a data final."}}) {
        const TResultado r = host.Executar(c.params, "1", "1");
        ASSERT_TRUE(r.Falhou());
        EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
        EXPECT_TRUE(r.Linhas({8, 10, 15, 21}).empty());
    }
    const TResultado todos = host.Executar({{"pTipo", "sai"}, {"pModelo", "2"}, {"pCodigoEstab", "0"},
                                            {"pDataFinal", "31/03/2025"}}, "1", "1");
    ASSERT_FALSE(todos.Falhou()) << todos.Erro();
    EXPECT_EQ(todos.Linhas({15}), (TLinhas{"15 10/1 10/01/2025 1  Cliente Um 100,00 0,00 0,00 100,00"}));
    const TResultado nenhum = host.Executar({{"pTipo", "Sai"}, {"pModelo", "4"}, {"pDataFinal", "31/03/2025"}}, "1", "1");
    ASSERT_FALSE(nenhum.Falhou()) << nenhum.Erro();
    EXPECT_TRUE(nenhum.Linhas({8, 10, 11, 15, 18, 19, 21}).empty());
}

}  // namespace
}  // namespace nrwteste
