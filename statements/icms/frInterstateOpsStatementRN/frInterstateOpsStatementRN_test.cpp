// The interstate operations statement of RN: entries by state of origin with
// use and consumption, fixed assets and their substitution; exits by state
// of destination split by kind of person; the totals lines; the listing of
// every state; the substitution of a state without exits; two
// establishments on their pages; a failing query.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"
#include "InterestadualTeste.h"

using nrwteste::EstabelecimentosDosCabecalhos;
using nrwteste::EstadosListados;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

const std::vector<std::string> kVarsEntrada = {"pEstado",     "pValorContabil",    "pBaseCalculo",     "pOutras",
                                               "pUsoConsumo", "pAtivoImobilizado", "pPetroleoEnergia", "pOutrosProdutos"};

class InterestadualRN : public ::testing::Test {
protected:
    THostTeste host{"frInterstateOpsStatementRN"};
    int FChave = 0;
    void SetUp() override {
        auto& b = host.Banco();
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('MG', 'Minas Gerais', '1'), "
              "('BA', 'Bahia', '1'), ('RN', 'Rio Grande do Norte', '1'), ('EX', 'Exterior', '0')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Estab Natal", "RN");
        b.Estab(1, 2, "Estab Mossoró", "RN");
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) VALUES (1, 'Paulista', 'SP'), "
              "(2, 'Mineira', 'MG'), (3, 'Baiana', 'BA'), (4, 'Potiguar', 'RN')");
    }
    // A document with one tax row, and its substitution when operacao is given.
    int Documento(const char* lado, int pessoa, int cfop, double contabil, double base, double outras, int estab = 1,
                  const char* data = "2025-03-10", int contribuinte = 1, int tipoImposto = 1, int operacao = 0,
                  double st = 0, const rtl::Variant& ufST = rtl::Variant()) {
        const std::string t = lado;
        const int chave = ++FChave;
        auto& b = host.Banco();
        b.Sql("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                  ", CODIGOPESSOA, DATALCTOFIS, CONTRIBUINTE) VALUES (1, :s, :c, :p, :d, :k)",
              {estab, chave, pessoa, data, contribuinte});
        b.Sql("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                  ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                  "OUTRASIMPOSTO) VALUES (1, :s, :c, :f, :t, 0, :d, :v, :b, :o)",
              {estab, chave, cfop, tipoImposto, data, contabil, base, outras});
        if (operacao) SubstTrib(lado, chave, cfop, operacao, st, ufST, estab, data);
        return chave;
    }
    void SubstTrib(const char* lado, int chave, int cfop, int operacao, double valor, const rtl::Variant& uf,
                   int estab = 1, const char* data = "2025-03-10") {
        const std::string t = lado;
        host.Banco().Sql("INSERT INTO LCTOFIS" + t + "SUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                             ", SEQ, DATALCTOFIS, CODIGOCFOP, SIGLAESTADO, CODIGOOPERACAOFIS, VALORSUBTRIBUT) VALUES "
                             "(1, :s, :c, (SELECT COUNT(*) + 1 FROM LCTOFIS" + t +
                             "SUBTRIBUT WHERE CHAVELCTOFIS" + t + " = :c), :d, :f, :u, :o, :v)",
                         {estab, chave, data, cfop, uf, operacao, valor});
    }
    TResultado Rodar(const std::string& estab = "1", const char* listar = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pListarEstado", listar}},
                             "1", estab);
    }
    static std::vector<std::string> Linhas(const TResultado& r, bool comPagina = false) {
        return nrwteste::LinhasInterestaduais(r, kVarsEntrada, comPagina);
    }
};

TEST_F(InterestadualRN, EntriesAndExitsByStateWithTheirSubstitutionAndTotals) {
    // Entries: resale from SP, use and consumption from SP, fixed assets
    // from MG, fuel from BA under substitution on petroleum; an entry from
    // within the state, an ISS row and one of April are not interstate
    // operations of the month.
    Documento("ENT", 1, 2102, 1000, 1000, 0);
    Documento("ENT", 1, 2556, 200, 0, 200);
    Documento("ENT", 1, 2407, 50, 0, 50, 1, "2025-03-11", 1, 1, 11446, 6);
    Documento("ENT", 2, 2551, 3000, 3000, 0);
    Documento("ENT", 2, 2406, 400, 0, 400);
    Documento("ENT", 3, 2652, 800, 0, 800, 1, "2025-03-12", 1, 1, 11401, 96);
    Documento("ENT", 4, 1102, 700, 700, 0);
    Documento("ENT", 1, 2933, 900, 900, 0, 1, "2025-03-10", 1, 2);
    Documento("ENT", 1, 2102, 5000, 5000, 0, 1, "2025-04-01");
    // Exits: to SP a contributor and a consumer, to MG under substitution.
    Documento("SAI", 1, 6102, 2500, 2500, 0);
    Documento("SAI", 1, 6108, 300, 300, 0, 1, "2025-03-15", 0);
    Documento("SAI", 2, 6403, 1200, 1200, 0, 1, "2025-03-16", 1, 1, 11444, 144);
    Documento("SAI", 2, 6949, 75, 0, 75);
    Documento("SAI", 4, 5102, 900, 900, 0);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, true), (std::vector<std::string>{
                                   "1/9",
                                   "1/10:Bahia|800,00|0,00|800,00|0,00|0,00|96,00|0,00",
                                   "1/10:Minas Gerais|3.400,00|3.000,00|400,00|0,00|3.400,00|0,00|0,00",
                                   "1/10:São Paulo|1.250,00|1.000,00|250,00|250,00|0,00|0,00|6,00",
                                   "1/10:TOTAIS|5.450,00|4.000,00|1.450,00|250,00|3.400,00|96,00|6,00",
                                   "1/13",
                                   "2/11",
                                   "2/12:Minas Gerais|1.275,00|1.200,00|0,00|0,00|75,00|144,00",
                                   "2/12:São Paulo|2.500,00|2.500,00|300,00|300,00|0,00|0,00",
                                   "2/12:TOTAIS|3.775,00|3.700,00|300,00|300,00|75,00|144,00",
                                   "2/13"}));
    // The page header names the company and the establishment.
    const auto* cabecalho = r.Bandas().front();
    EXPECT_EQ(cabecalho->Texto("etiEmpresa"), "Empresa Um");
    EXPECT_EQ(cabecalho->Texto("etiEstab"), "Estab Natal");
    EXPECT_EQ(cabecalho->Texto("etiDataInicial"), "01/03/2025");
}

// A substitution line counts for its substitution state, the person's state
// only where the line names none; an exit substitution counts once per state.
TEST_F(InterestadualRN, TheSubstitutionStateOfALineWinsOverThePersons) {
    const int e = Documento("ENT", 1, 2102, 100, 100, 0);
    SubstTrib("ENT", e, 2102, 11447, 10, "MG");  // due to MG, the person of SP
    SubstTrib("ENT", e, 2102, 11446, 4, "");     // the person's state
    Documento("ENT", 2, 2102, 100, 100, 0);
    const int s = Documento("SAI", 1, 6403, 100, 100, 0);
    SubstTrib("SAI", s, 6403, 11402, 7, rtl::Variant());
    SubstTrib("SAI", s, 6403, 11403, 5, "SP");
    SubstTrib("SAI", s, 6403, 11400, 99, "SP");  // not an exit substitution code
    Documento("SAI", 1, 6108, 50, 50, 0, 1, "2025-03-12", 0);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto l = Linhas(r);
    EXPECT_EQ(l[1], "10:Minas Gerais|100,00|100,00|0,00|0,00|0,00|0,00|10,00");
    EXPECT_EQ(l[2], "10:São Paulo|100,00|100,00|0,00|0,00|0,00|0,00|4,00");
    EXPECT_EQ(l[6], "12:São Paulo|100,00|100,00|50,00|50,00|0,00|12,00");
    EXPECT_EQ(l[7], "12:TOTAIS|100,00|100,00|50,00|50,00|0,00|12,00");
}

// A state whose only exits are the substitution due to it prints its line,
// and the totals line adds its substitution.
TEST_F(InterestadualRN, TheSubstitutionOfAStateWithoutExitsIsAdded) {
    const int s = Documento("SAI", 1, 6403, 1000, 1000, 0);
    SubstTrib("SAI", s, 6403, 11445, 30, "BA");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"11", "12:Bahia|0,00|0,00|0,00|0,00|0,00|30,00",
                                                   "12:São Paulo|1.000,00|1.000,00|0,00|0,00|0,00|0,00",
                                                   "12:TOTAIS|1.000,00|1.000,00|0,00|0,00|0,00|30,00", "13"}));
}

TEST_F(InterestadualRN, ListingEveryStateShowsThoseWithoutOperations) {
    host.Banco().Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('ZF', 'Zona Franca', '1')");
    Documento("ENT", 2, 2102, 100, 100, 0);
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto [entradas, saidas] = EstadosListados(r);
    // The states of Brazil but the free zone, each list closed by its totals.
    const std::vector<std::string> esperadas = {"Bahia 0,00",          "Minas Gerais 100,00", "Rio Grande do Norte 0,00",
                                                "Rio Grande do Sul 0,00", "Santa Catarina 0,00", "São Paulo 0,00",
                                                "TOTAIS 100,00"};
    EXPECT_EQ(entradas, esperadas);
    ASSERT_EQ(saidas.size(), 7u);
    EXPECT_EQ(saidas.front(), "Bahia 0,00");
    EXPECT_EQ(saidas.back(), "TOTAIS 0,00");
}

// Each establishment with its own figures: the second, without entries,
// prints no entries list, yet its exits header and totals; every list
// starts a page, progress counts the establishments.
TEST_F(InterestadualRN, TwoEstablishmentsEachOnTheirPages) {
    Documento("ENT", 1, 2102, 100, 100, 0, 1);
    Documento("SAI", 3, 6102, 40, 40, 0, 2);
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r, true), (std::vector<std::string>{
                                   "1/9", "1/10:São Paulo|100,00|100,00|0,00|0,00|0,00|0,00|0,00",
                                   "1/10:TOTAIS|100,00|100,00|0,00|0,00|0,00|0,00|0,00", "1/13", "2/11",
                                   "2/12:TOTAIS|0,00|0,00|0,00|0,00|0,00|0,00", "2/13", "3/11",
                                   "3/12:Bahia|40,00|40,00|0,00|0,00|0,00|0,00",
                                   "3/12:TOTAIS|40,00|40,00|0,00|0,00|0,00|0,00", "3/13"}));
    EXPECT_EQ(EstabelecimentosDosCabecalhos(r), (std::vector<std::string>{"Estab Natal", "Estab Natal", "Estab Mossoró"}));
    std::vector<std::pair<int, int>> progresso;
    for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso)) progresso.emplace_back(p->valor, p->total);
    EXPECT_EQ(progresso, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
}

TEST_F(InterestadualRN, WithPageEndsSuppressedTheListsRunOn) {
    Documento("ENT", 1, 2102, 100, 100, 0, 1);
    Documento("SAI", 3, 6102, 40, 40, 0, 2);
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = true; };
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
}

// A text in a money column is refused as every report refuses it, not
// summed as 0. The cases add up: the exits' sums run before their
// substitution.
TEST_F(InterestadualRN, AFailingQueryOrATextInAMoneyColumnEndsTheRunAfterTheCleanUp) {
    Documento("ENT", 1, 2102, 100, 100, 0);
    Documento("SAI", 1, 6102, 40, 40, 0);
    struct Caso {
        const char* sql;
        const char* erro;
    } casos[] = {
        {"DROP TABLE LCTOFISSAISUBTRIBUT", "LCTOFISSAISUBTRIBUT"},
        {"UPDATE LCTOFISSAICFOP SET OUTRASIMPOSTO = 'abc'", "'abc' não é um valor de ponto flutuante válido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        host.Banco().Sql(c.sql);
        auto r = Rodar("1;2");
        ASSERT_TRUE(r.Falhou());
        EXPECT_NE(r.Erro().find(c.erro), std::string::npos) << r.Erro();
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_FALSE(r.Rep().AfterSection);
    }
}

}  // namespace
