// The CFOP register over the definition's query on a fixture of CFOPs with
// their flags, rates, exclusions and supplements: the complete list's lines,
// the short list's marks, the headings, separators and pages of two
// establishments and two companies, the description filter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// The bands of each page, by number.
TLinhas Paginas(const TResultado& r) {
    std::map<int, std::string> paginas;
    for (const auto* b : r.Bandas()) paginas[b->pagina] += (paginas[b->pagina].empty() ? "" : " ") + std::to_string(b->banda);
    TLinhas out;
    for (const auto& [pagina, bandas] : paginas) out.push_back(bandas);
    return out;
}

// One CFOP in each model: a CFOP band and its four flag lines.
std::string Completa(int cfops) {
    std::string s;
    for (int i = 0; i < cfops; ++i) s += " 10 12 12 12 12";
    return s;
}

class Cfops : public ::testing::Test {
protected:
    THostTeste host{"frCfopList"};
    TCfopTeste um{host.Banco(), 1};

    void SetUp() override {
        um.Estab(1, "Matriz", "SP").Estab(2, "Filial Porto Alegre", "RS");
        um.Operacao(501, "Federal - Junto").Operacao(507, "Federal - Separado").Operacao(502, "Estadual");
    }
    TResultado Rodar(const std::string& modelo, const std::string& descricao = "", const std::string& empresas = "1",
                     const std::string& estab = "1;2") {
        return host.Executar({{"pCompleto", modelo}, {"pDescrCFOP", descricao}}, empresas, estab);
    }
};

// The complete list: the flag lines with the rates after a Sim, the
// exclusion by its code (none for 0, Null or a code that is no number, the
// code itself past the table) with its base rule, the supplements'
// operations.
TEST_F(Cfops, TheCompleteListShowsFlagsRatesExclusionsAndSupplements) {
    um.Cfop({.Cfop = 5102, .Descricao = "Venda de mercadoria", .ApuraIrrfRet = 1, .AliqIrrfRet = 1.5});
    um.Complemento(1, 5102, 507, std::nullopt).Complemento(1, 5102, 501, 3);
    um.Cfop({.Cfop = 5405, .Descricao = "Venda com ST", .ExValorAdicional = rtl::Variant()});
    um.Cfop({.Cfop = 5949, .Descricao = "Outra saída", .ExValorAdicional = 3, .RegraExValorAdicional = "vlrContabil"});
    um.Cfop({.Cfop = 6102, .Descricao = "Venda interestadual", .ExValorAdicional = 13});
    um.Cfop({.Cfop = 6108, .Descricao = "Venda a não contribuinte", .ExValorAdicional = std::string("abc"),
             .RegraExValorAdicional = "vlrContabil"});
    um.Cfop({.Cfop = 6152, .Descricao = "Transferência", .ExValorAdicional = 12});
    um.Cfop({.Cfop = 7101,
             .Descricao = "Exportação",
             .ApuraIcms = 0,
             .ApuraIpi = 1,
             .ApuraFunRural = 1,
             .ApuraIssqnRet = 1,
             .ApuraIss = 1,
             .ApuraSubTribut = 1,
             .ApuraIrpjRet = 1,
             .ApuraPisCofinsCsllRet = 1,
             .ApuraPisCofinsOutros = 1,
             .ApuraInssRet = 1,
             .AliqIssqnRet = 5,
             .AliqIrpjRet = 1.2,
             .AliqPisRet = 0.65,
             .AliqInssRet = 11,
             .AliqCofinsRet = 3,
             .AliqCsllRet = 1});
    // Another establishment's supplement of the same CFOP is not its own.
    um.Complemento(2, 5405, 502, std::nullopt);

    const TResultado r = Rodar("1", "", "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::string nao = "12 ISS: Não Sub. Tribut.: Não Ret. IRPJ: Não Ret. PIS: Não",
                      naoIpi = "12 IPI: Não PIS/COFINS/OUTROS: Não Ret. INSS: Não Ret. COFINS: Não",
                      naoCsll = "12 Ret. CSLL: Não",
                      icms = "12 ICMS: Sim FunRural: Não Ret. IRRF: Não Ret. ISSQN: Não";
    const TLinhas esperado = {
        "10 5102 Venda de mercadoria",
        "12 ICMS: Sim FunRural: Não Ret. IRRF: Sim (1,50) Ret. ISSQN: Não", nao, naoIpi, naoCsll,
        "11 Complementar: Sim (501, 507)",
        "10 5405 Venda com ST", icms, nao, naoIpi, naoCsll,
        "10 5949 Outra saída", icms, nao, naoIpi, naoCsll,
        "11 Exclusão do Valor Adicional: 25% das transferências efetuadas a preço venda varejo",
        "11 Regra Base Exclusão do Valor Adicional: vlrContabil",
        "10 6102 Venda interestadual", icms, nao, naoIpi, naoCsll,
        "11 Exclusão do Valor Adicional: 13",
        "10 6108 Venda a não contribuinte", icms, nao, naoIpi, naoCsll,
        "10 6152 Transferência", icms, nao, naoIpi, naoCsll,
        "11 Exclusão do Valor Adicional: Não considera no quadro \"M\" e nos Anexos",
        "10 7101 Exportação",
        "12 ICMS: Não FunRural: Sim Ret. IRRF: Não Ret. ISSQN: Sim (5,00)",
        "12 ISS: Sim Sub. Tribut.: Sim Ret. IRPJ: Sim (1,20) Ret. PIS: Sim (0,65)",
        "12 IPI: Sim PIS/COFINS/OUTROS: Sim Ret. INSS: Sim (11,00) Ret. COFINS: Sim (3,00)",
        "12 Ret. CSLL: Sim (1,00)",
    };
    EXPECT_EQ(r.Linhas({10, 11, 12}), esperado);
    EXPECT_TRUE(r.Mensagens().empty());
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// The short list: Sim for a CFOP with supplements of its establishment,
// Não for the others.
TEST_F(Cfops, TheShortListMarksTheCfopsWithSupplements) {
    um.Cfop({.Cfop = 5102, .Descricao = "Venda de mercadoria"}).Complemento(1, 5102, 501, std::nullopt);
    um.Complemento(1, 5102, 507, std::nullopt);
    um.Cfop({.Cfop = 5949, .Descricao = "Outra saída"});
    um.Cfop({.Estab = 2, .Cfop = 5949, .Descricao = "Outra saída"}).Complemento(2, 5949, 502, std::nullopt);
    const TResultado r = Rodar("2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(9, {"etiCodigoCfop", "etiDescrCfop", "etiCompl"}),
              (TLinhas{"5102|Venda de mercadoria|Sim", "5949|Outra saída|Não", "5949|Outra saída|Sim"}));
    EXPECT_EQ(r.Textos(13, {"etiCodigoEstab", "etiNomeEstab", "etiSiglaEstado"}),
              (TLinhas{"1|Matriz|SP", "2|Filial Porto Alegre|RS"}));
    EXPECT_EQ(r.CortesEEncostos(), TLinhas{});
}

// Two establishments of one company on one page, the second heading under
// a separator; another company on a page of its own (on the page in course,
// under its separator, while the writer holds page ends back); an
// establishment whose CFOPs the filter leaves out gets no heading; the
// progress counts the CFOPs printed.
TEST_F(Cfops, HeadingsSeparatorsAndPagesFollowThePrintedCfops) {
    TCfopTeste dois{host.Banco(), 2};
    dois.Estab(1, "Outra Matriz", "SC").Estab(2, "Outra Filial", "SC");
    um.Cfop({.Cfop = 5102, .Descricao = "Venda de mercadoria"}).Cfop({.Cfop = 5949, .Descricao = "Outra saída"});
    um.Cfop({.Estab = 2, .Cfop = 6102, .Descricao = "VENDA interestadual"});
    dois.Cfop({.Cfop = 1102, .Descricao = "Compra para comercialização"});
    dois.Cfop({.Estab = 2, .Cfop = 5102, .Descricao = "venda no varejo"});
    const TLinhas kTodos = {"Matriz", "Filial Porto Alegre", "Outra Matriz", "Outra Filial"};
    const std::string r1 = "1 8 14 13 15 9", c1 = "1 14 13" + Completa(1);
    struct TCaso {
        const char* nome;
        const char* modelo;
        const char* descricao;
        bool suprimir;
        TLinhas paginas;
        TLinhas estabs;
        int progresso;
    };
    const TCaso casos[] = {
        {"short", "2", "", false, {r1 + " 9 14 13 15 9", r1 + " 14 13 15 9"}, kTodos, 5},
        {"blank filter", "2", "   ", false, {r1 + " 9 14 13 15 9", r1 + " 14 13 15 9"}, kTodos, 5},
        {"filter in another case", "2", " VeNdA ", false, {r1 + " 14 13 15 9", r1}, {"Matriz", "Filial Porto Alegre", "Outra Filial"}, 3},
        {"complete", "1", "", false, {c1 + Completa(1) + " 14 13" + Completa(1), c1 + " 14 13" + Completa(1)},
         kTodos, 5},
        {"complete, page ends held back", "1", "", true,
         {c1 + Completa(1) + " 14 13" + Completa(1) + " 14 13" + Completa(1) + " 14 13" + Completa(1)},
         kTodos, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.Preparar = [&c](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir; };
        const TResultado r = Rodar(c.modelo, c.descricao, "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Paginas(r), c.paginas);
        EXPECT_EQ(r.Textos(13, {"etiNomeEstab"}), c.estabs);
        int progresso = 0;
        for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso)) {
            EXPECT_EQ(p->total, 5);
            EXPECT_EQ(p->valor, ++progresso);
        }
        EXPECT_EQ(progresso, c.progresso);
        EXPECT_EQ(r.Textos(1, {"etiEmpresa"}),
                  (c.suprimir ? TLinhas{"Comércio 1"} : TLinhas{"Comércio 1", "Comércio 2"}));
    }
}

// A model that is no integer stops the run before anything prints, an
// empty cursor included.
TEST_F(Cfops, AModelThatIsNoIntegerIsRefused) {
    um.Cfop({.Cfop = 5102});
    for (const char* modelo : {"x", "", "1,5"}) {
        SCOPED_TRACE(modelo);
        const TResultado r = Rodar(modelo);
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), "'" + std::string(modelo) + "' não é um valor inteiro válido");
        EXPECT_TRUE(r.Bandas().empty());
    }
    host.Banco().Sql("DELETE FROM CFOP");
    EXPECT_EQ(Rodar("x").Erro(), "'x' não é um valor inteiro válido");
}

}  // namespace
}  // namespace nrwteste
