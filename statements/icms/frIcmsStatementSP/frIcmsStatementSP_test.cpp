// The SP statement: each row's kind chooses its band, the exits are ordered
// by kind and CFOP while the entries keep the provider's order, zero rows
// are left out by block, and a page end inside a block repeats its title and
// column header; establishments follow on one page whatever pQuebra says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeclaracaoTeste.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class DeclaracaoSP : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementSP"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
    }
    void Mov(int estab, const char* lado, int ordem, int tipo, const rtl::Variant& cfop, double contabil, double base = 0) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DEDUZSTEIPI, "
                         "LADO, ORDEM, TIPOREGISTRO, CODIGOCFOP, VALORCONTABIL, BASECALCULO) VALUES (1, :e, '2025-03-01', 0, "
                         ":l, :o, :t, :c, :v, :b)",
                         {estab, lado, ordem, tipo, cfop, contabil, base});
    }
    void ZonaFranca(int ordem, int tipo, double valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_ZONAFRANCA (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                         "TIPOREGISTRO, CODIGOCFOP, NUMERONF, VALOR) VALUES (1, 1, '2025-03-01', :o, :t, 6109, :n, :v)",
                         {ordem, tipo, std::to_string(100 + ordem), valor});
    }
    TResultado Rodar(const char* omitir = "0", const char* estab = "1", const char* quebra = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}, {"pQuebra", quebra}}, "1",
                             estab);
    }
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pDescricaoCabecalho", "pCFOP", "pValorContabil", "pNumeroNF", "pNumeroRegistro"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());  // the page header's column band
        return b;
    }
};

TEST_F(DeclaracaoSP, KindsChooseTheBandsAndTheExitsAreOrderedByKindAndCfop) {
    Mov(1, "E", 1, 3, 2102, 20);
    Mov(1, "E", 2, 4, rtl::Variant(), 30);
    Mov(1, "E", 3, 3, 1102, 10);  // after the total: the provider's order stands
    Mov(1, "E", 4, 1, 1000, 5);   // a heading kind without a band
    Mov(1, "S", 1, 4, rtl::Variant(), 30);
    Mov(1, "S", 2, 3, 6102, 20);
    Mov(1, "S", 3, 3, 5102, 10);
    ZonaFranca(1, 1, 7);
    ZonaFranca(2, 2, 7);  // no band for kind 2
    ZonaFranca(3, 3, 7);
    ZonaFranca(4, 4, 7);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "10:RESUMO POR CFOPs - ENTRADAS", "11", "12:2102|20,00", "13:30,00", "12:1102|10,00",
                             "10:RESUMO POR CFOPs - SAÍDAS", "11", "12:5102|10,00", "12:6102|20,00", "13:30,00",
                             "10:SAÍDAS PARA ZFM/ALC", "20", "21:6109", "22:7,00|103", "23:7,00"}));
}

TEST_F(DeclaracaoSP, ZeroRowsAreLeftOutByBlock) {
    Mov(1, "E", 1, 3, 1102, 0, 50);  // a base of calculation alone does not count
    Mov(1, "E", 2, 3, 1202, 10);
    ZonaFranca(1, 1, 0);
    ZonaFranca(2, 3, 4);
    host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSSP_EXPORTACAO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, ORDEM, "
                     "NUMEROREGISTRO) VALUES (1, 1, '2025-03-01', 1, '25/1')");
    auto r = Rodar("1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{"10:RESUMO POR CFOPs - ENTRADAS", "11", "12:1202|10,00",
                                                   "10:SAÍDAS PARA ZFM/ALC", "20", "22:4,00|102",
                                                   // Export registrations print whatever the option.
                                                   "10:REGISTRO DE EXPORTAÇÃO", "32", "33:25/1"}));
}

TEST_F(DeclaracaoSP, PageEndInsideABlockRepeatsItsTitleAndHeaderButNoneBetweenEstablishments) {
    for (int i = 1; i <= 80; ++i) Mov(1, "E", i, 3, 1000 + i, i);
    Mov(2, "E", 1, 3, 1102, 5);
    auto r = Rodar("0", "1;2", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Rep().PaginasImpressas(), 2);
    std::vector<int> novaPagina;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->passada == r.Bandas().back()->passada && novaPagina.size() < 5)
            novaPagina.push_back(b->banda);
    EXPECT_EQ(novaPagina, (std::vector<int>{1, 9, 10, 11, 12}));
    // The second establishment follows on the same page.
    int ultimaPagina = 0;
    for (const auto* b : r.Bandas())
        if (b->banda == 12) ultimaPagina = b->pagina;
    EXPECT_EQ(ultimaPagina, 2);
}

}  // namespace
