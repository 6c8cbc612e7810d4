// The GIA statement of PE: the generator's entries and exits by state with
// their substitution, without totals lines; the listing of every state; two
// establishments from one generator; an establishment without exits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "InterestadualTeste.h"

using nrwteste::EstabelecimentosDosCabecalhos;
using nrwteste::EstadosListados;
using nrwteste::THostTeste;
using nrwteste::TResultado;
using nrwteste::TTrocaProvedor;

namespace {

// The variables read from a line of the entries list, in the order the expected texts join them;
// the last two are the substitution values.
const std::vector<std::string> kVarsEntrada = {"pEstado", "pValorContabil", "pBaseCalculo", "pOutras",
                                               "pPetroleoEnergia", "pOutrosProdutos"};

// Company 1 has two establishments in PE; the tests fill the generator's total tables directly and
// compare the lines printed.
class GiaPE : public ::testing::Test {
protected:
    THostTeste host{"frGiaStatementPE"};
    void SetUp() override {
        auto& b = host.Banco();
        // RS, SC and SP are in the register without being inserted here, as the list of every
        // state shows. EX has ESTADOBRASIL '0' so that the listing can show it is left out.
        b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('BA', 'Bahia', '1'), "
              "('CE', 'Ceará', '1'), ('PB', 'Paraíba', '1'), ('PE', 'Pernambuco', '1'), "
              "('RN', 'Rio Grande do Norte', '1'), ('EX', 'Exterior', '0')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Estab Recife", "PE");
        b.Estab(1, 2, "Estab Caruaru", "PE");
    }
    // A state's totals of a side in the generator's table for March 2025
    // (or for the month of periodo).
    void Totais(const char* lado, const char* uf, double vc, double bc, double outras, double vcN, double bcN,
                int estab = 1, const char* periodo = "2025-03-01") {
        // lado, ENT or SAI, completes the table name. The arguments put outras third while an
        // exits line prints it fifth: 2000, 2000, 75, 150, 150 comes out as
        // 2.000,00|2.000,00|150,00|150,00|75,00. The fixed 'Nome do gerador' would show in a line
        // if the state's name came from this table.
        host.Banco().Sql(std::string("INSERT INTO DP_ARQDPGIAPE_TOTAIS") + lado +
                             " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, NOMEESTADO, VALORCONTABIL, "
                             "BASECALCULO, OUTRAS, VALORCONTABILNCONTRIB, BASECALCULONCONTRIBUINTE) VALUES (1, :s, :p, "
                             ":u, 'Nome do gerador', :v, :b, :o, :vn, :bn)",
                         {estab, periodo, uf, vc, bc, outras, vcN, bcN});
    }
    // uf is the state the tax is due to and may be null; the row then counts for ufPessoa. With
    // both given uf wins, so BA with a person of SP adds to Bahia.
    void ST(const char* lado, int seq, const rtl::Variant& uf, const char* ufPessoa, int operacao, double valor,
            int estab = 1) {
        host.Banco().Sql(std::string("INSERT INTO DP_ARQDPGIAPE_TOTAISST") + lado +
                             " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, SIGLAESTADO, SIGLAESTADOPESSOA, "
                             "CODIGOOPERACAOFIS, VALORSUBTRIBUT) VALUES (1, :s, '2025-03-01', :q, :u, :p, :o, :v)",
                         {estab, seq, uf, ufPessoa, operacao, valor});
    }
    // The period is March 2025 in every run; the establishments and the listing of every state
    // vary.
    TResultado Rodar(const std::string& estab = "1", const char* listar = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}, {"pListarEstado", listar}},
                             "1", estab);
    }
    static std::vector<std::string> Linhas(const TResultado& r) {
        return nrwteste::LinhasInterestaduais(r, kVarsEntrada, true);
    }
};

TEST_F(GiaPE, TheGeneratorsTotalsByStateWithTheirSubstitution) {
    Totais("ENT", "SP", 1000, 1000, 0, 0, 0);
    Totais("ENT", "BA", 300, 0, 300, 0, 0);
    Totais("ENT", "MG", 9, 9, 0, 0, 0, 1, "2025-04-01");  // another month's GIA
    // On entries 11401 goes to pPetroleoEnergia, 11446 and 11447 to pOutrosProdutos: Bahia gets 40
    // and 5, São Paulo 0 and 12.
    ST("ENT", 1, rtl::Variant(), "BA", 11401, 40);
    ST("ENT", 2, rtl::Variant(), "SP", 11446, 12);
    ST("ENT", 3, "BA", "SP", 11447, 5);  // due to BA, the person of SP
    Totais("SAI", "SP", 2000, 2000, 75, 150, 150);
    // A state with nothing but non-contributor values still gets its line.
    Totais("SAI", "CE", 0, 0, 0, 80, 80);
    // An exits line has a single substitution column, so 11402 and 11403 add up for São Paulo: 20
    // + 3 = 23.
    ST("SAI", 4, "SP", "SP", 11402, 20);
    ST("SAI", 5, rtl::Variant(), "SP", 11403, 3);
    ST("SAI", 6, "CE", "SP", 11445, 9);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The state's name is the register's; no totals lines.
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"1/9", "1/10:Bahia|300,00|0,00|300,00|40,00|5,00",
                                                   "1/10:São Paulo|1.000,00|1.000,00|0,00|0,00|12,00", "1/13",
                                                   "2/11", "2/12:Ceará|0,00|0,00|80,00|80,00|0,00|9,00",
                                                   "2/12:São Paulo|2.000,00|2.000,00|150,00|150,00|75,00|23,00",
                                                   "2/13"}));
    EXPECT_EQ(r.Bandas().front()->Texto("etiEstab"), "Estab Recife");
    EXPECT_TRUE(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).empty());
}

// With the listing on, states without totals print zeros. The exits list appears although no exit
// row was inserted, because its origin is then the states and not the empty totals.
TEST_F(GiaPE, ListingEveryStateTakesTheStatesAsOriginOfBothLists) {
    Totais("ENT", "SP", 1000, 1000, 0, 0, 0);
    auto r = Rodar("1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto [entradas, saidas] = EstadosListados(r);
    // The states of Brazil, abroad left out; no totals lines.
    EXPECT_EQ(entradas, (std::vector<std::string>{"Bahia 0,00", "Ceará 0,00", "Paraíba 0,00", "Pernambuco 0,00",
                                                  "Rio Grande do Norte 0,00", "Rio Grande do Sul 0,00",
                                                  "Santa Catarina 0,00", "São Paulo 1.000,00"}));
    ASSERT_EQ(saidas.size(), 8u);
    EXPECT_EQ(saidas.front(), "Bahia 0,00");
}

// One generator runs for both establishments; the second has no exits, so
// it prints no exits list, and each establishment starts a page.
TEST_F(GiaPE, TwoEstablishmentsFromOneGenerator) {
    // Counts the generators created, so it has to exist before the run starts.
    TTrocaProvedor troca("TnArqDPGerarArqICMSGIAPE");
    Totais("ENT", "SP", 10, 10, 0, 0, 0, 1);
    Totais("SAI", "RN", 20, 20, 0, 0, 0, 1);
    Totais("ENT", "PB", 30, 30, 0, 0, 0, 2);
    // RN of establishment 1 must still show 0,00 of substitution, and establishment 2, with no
    // exit totals, gets no exits list from a substitution row alone.
    ST("SAI", 1, rtl::Variant(), "RN", 11403, 2, 2);  // of the other establishment
    auto r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(troca.Criados, 1);
    EXPECT_EQ(Linhas(r), (std::vector<std::string>{"1/9", "1/10:São Paulo|10,00|10,00|0,00|0,00|0,00", "1/13", "2/11",
                                                   "2/12:Rio Grande do Norte|20,00|20,00|0,00|0,00|0,00|0,00",
                                                   "2/13", "3/9", "3/10:Paraíba|30,00|30,00|0,00|0,00|0,00",
                                                   "3/13"}));
    // Recife heads two pages, entries and exits; Caruaru heads one, for its entries.
    EXPECT_EQ(EstabelecimentosDosCabecalhos(r), (std::vector<std::string>{"Estab Recife", "Estab Recife", "Estab Caruaru"}));
    EXPECT_EQ(r.Rep().PaginasImpressas(), 3);
}

}  // namespace
