// The taxes configured per CFOP, run as the host runs them in each of the
// six layouts over a small register of CFOPs, taxes and operations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;
using TTabela = TTabelaCfopImposto;

// "|" a page header, "c8"/"c12" its column band, "H text" a group heading,
// "-" a separator, "10: texts" / "13: texts" a line (the texts its labels
// show, in their order), "--" a page end.
TLinhas Saida(const TResultado& r) {
    TLinhas l;
    for (const auto& it : r.Trace().Itens) {
        if (it.tipo == TnrwTraceItem::Tipo::FimPagina) l.push_back("--");
        if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
        if (it.banda == 1) l.push_back("|");
        if (it.banda == 8 || it.banda == 12) l.push_back("c" + std::to_string(it.banda));
        if (it.banda == 9) l.push_back("H " + it.Var("RTexto"));
        if (it.banda == 11) l.push_back("-");
        if (it.banda != 10 && it.banda != 13) continue;
        std::string linha = std::to_string(it.banda) + ":";
        for (const auto& [objeto, texto] : it.textos) linha += " " + texto + " |";
        l.push_back(linha);
    }
    return l;
}

TLinhas Juntas(TLinhas a, const TLinhas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Company 1: the head office (1) configured in every table, the RS branch
// (2) in the real profit's only, the SC branch (3) in none.
void Registro(TBancoTemporario& banco) {
    TCfopTeste c(banco);
    c.Estab(1, "Matriz").Estab(2, "Filial Porto", "RS").Estab(3, "Filial Joinville", "SC");
    c.Operacao(501, "Federal - Junto").Operacao(503, "Serviços").Operacao(507, "Federal - Separado");
    c.Imposto(6106, 1, "Simples Federal").Imposto(8109, 1, "PIS").Imposto(2089, 1, "IRPJ");
    c.Imposto(2985, 1, "Contribuição art. 7º");
    c.Cfop({.Estab = 1, .Cfop = 5102, .Descricao = "Venda de mercadoria"});
    c.Cfop({.Estab = 1, .Cfop = 1202, .Descricao = "Devolução de compra"});
    c.Cfop({.Estab = 1, .Cfop = 5405, .Descricao = "venda em substituição"});
    c.Cfop({.Estab = 1, .Cfop = 6102, .Descricao = "VENDA fora do estado"});
    c.Cfop({.Estab = 2, .Cfop = 5102, .Descricao = "Venda da filial"});
    c.Cfop({.Estab = 3, .Cfop = 5102, .Descricao = "Venda sem impostos"});
    using L = TCfopImpostoTeste;
    // The real profit: each kind of line, a code of none of them.
    c.Configuracao(TTabela::LucroReal, L{.Cfop = 5102, .Imposto = 2089, .Variacao = 1, .Operacao = 501, .Tipo = 4,
                                         .Regra = "vlrContabil"});
    c.Configuracao(TTabela::LucroReal, L{.Cfop = 5102, .Imposto = 8109, .Variacao = 1, .Operacao = 507, .Tipo = 7,
                                         .Regra = "vlrContabil - vlrICMS"});
    c.Configuracao(TTabela::LucroReal, L{.Cfop = 6102, .Imposto = 8109, .Variacao = 1, .Operacao = 501, .Tipo = 1,
                                         .Regra = "vlrContabil"});
    c.Configuracao(TTabela::LucroReal, L{.Cfop = 5405, .Imposto = 2089, .Variacao = 1, .Operacao = 503, .Tipo = 1,
                                         .Regra = "vlrSubTribut"});
    c.Configuracao(TTabela::LucroReal, L{.Estab = 2, .Cfop = 5102, .Imposto = 2089, .Variacao = 1, .Operacao = 501,
                                         .Tipo = 1, .Regra = "vlrFilial"});
    c.Configuracao(TTabela::SuperSimples, L{.Cfop = 5102, .Imposto = 2089, .Variacao = 1, .Operacao = 501, .Tipo = 2,
                                            .Regra = "vlrDeducao"});
    c.Configuracao(TTabela::SuperSimples, L{.Cfop = 6102, .Imposto = 2089, .Variacao = 1, .Operacao = 501, .Tipo = 1,
                                            .Regra = "vlrReceita"});
    // The contribution: a kind of revenue of neither code after a known one.
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 5102, .Imposto = 2985, .Variacao = 1, .Operacao = 501,
                                               .Tipo = 1, .Regra = "vlrBase", .RegraReceita = "vlrContabil"});
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 6102, .Imposto = 2985, .Variacao = 1, .Operacao = 507,
                                               .Tipo = 3, .Regra = "vlrBase", .RegraReceita = "vlrOutra"});
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 1202, .Imposto = 2985, .Variacao = 1, .Operacao = 503,
                                               .Tipo = 2, .Regra = "vlrServico", .RegraReceita = "vlrServico"});
    c.Configuracao(TTabela::Impostos, L{.Cfop = 5102, .Imposto = 6106, .Variacao = 1, .Operacao = 501,
                                        .Regra = "vlrSimples", .RegraReceita = "vlrReceitaSimples"});
    c.Configuracao(TTabela::Impostos, L{.Cfop = 5102, .Imposto = 8109, .Variacao = 1, .Operacao = 501,
                                        .Regra = "vlrPis", .RegraReceita = "vlrReceitaPis"});
    // The LALUR: kinds and operations of none of the codes after known ones.
    c.Lalur({.Cfop = 5102, .OperacaoFis = 501, .Tipo = 2, .Operacao = 0, .Regra = "vlrContabil"});
    c.Lalur({.Cfop = 5102, .OperacaoFis = 503, .Tipo = 9, .Operacao = 7, .Regra = "vlrOutro"});
    c.Lalur({.Cfop = 6102, .OperacaoFis = 501, .Tipo = 5, .Operacao = 1, .Regra = "vlrFora"});
}

const TLinhas kLucroReal = {"|", "c8", "H 5.102  Venda de mercadoria",
                            "10: 2089/1  IRPJ | 501  Federal - Junto | Automático | vlrContabil |",
                            "10: 8109/1  PIS | 507  Federal - Separado | Base de Cálculo | vlrContabil - vlrICMS |",
                            "-", "H 5.405  venda em substituição",
                            "10: 2089/1  IRPJ | 503  Serviços | Receita | vlrSubTribut |", "-",
                            "H 6.102  VENDA fora do estado",
                            "10: 8109/1  PIS | 501  Federal - Junto | Receita | vlrContabil |", "--"};

// Each layout reads its regime's table and prints its line band with its
// kind of line: the Super Simples' (which shows RTipo too) its own; the
// Simples tax 6106 alone, without a revenue rule; the presumed profit every
// tax but 6106, with it. A code a kind-of-line table lacks prints empty
// after a line that had one.
TEST(ImpostosCfop, EachLayoutReadsItsRegimesTableAndKindsOfLine) {
    struct TCaso {
        const char* leiaute;
        TLinhas esperado;
    };
    const std::vector<TCaso> casos = {
        {"1", kLucroReal},
        {"2",
         {"|", "c8", "H 5.102  Venda de mercadoria", "10: 2089/1  IRPJ | 501  Federal - Junto | Dedução | vlrDeducao |",
          "-", "H 6.102  VENDA fora do estado", "10: 2089/1  IRPJ | 501  Federal - Junto | Receita | vlrReceita |",
          "--"}},
        {"3",
         {"|", "c8", "H 5.102  Venda de mercadoria",
          "10: 501  Federal - Junto | Parcela não Dedutível | Diminuir | vlrContabil |", "10: 503  Serviços |  |  | vlrOutro |",
          "-", "H 6.102  VENDA fora do estado", "10: 501  Federal - Junto | Valor 1 | Somar | vlrFora |", "--"}},
        {"4",
         {"|", "c8", "H 1.202  Devolução de compra",
          "10: 2985/1  Contribuição art. 7º | 503  Serviços | Outras Atividades | vlrServico | vlrServico |", "-",
          "H 5.102  Venda de mercadoria",
          "10: 2985/1  Contribuição art. 7º | 501  Federal - Junto | Receita Tributada | vlrBase | vlrContabil |", "-",
          "H 6.102  VENDA fora do estado",
          "10: 2985/1  Contribuição art. 7º | 507  Federal - Separado |  | vlrBase | vlrOutra |", "--"}},
        {"5", {"|", "c12", "H 5.102  Venda de mercadoria", "13: 6106/1  Simples Federal | 501  Federal - Junto | vlrSimples |", "--"}},
        {"6",
         {"|", "c12", "H 5.102  Venda de mercadoria",
          "13: 8109/1  PIS | 501  Federal - Junto | vlrPis | vlrReceitaPis |", "--"}},
    };
    THostTeste host{"frCfopTaxes"};
    Registro(host.Banco());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.leiaute);
        const TResultado r = host.Executar({{"pLeiaute", c.leiaute}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Saida(r), c.esperado);
        // The Simples writes no revenue rule at all.
        if (std::string(c.leiaute) == "5") {
            EXPECT_EQ(r.Rep().GetParams()->GetValues("RRegraReceita"), "");
        }
    }
}

// By tax the CFOP stands in the tax's column under the tax's heading; by
// operation (the LALUR) in the operation's; the grouping's caption is
// written for groupings 1 and 3 only. pQuebra empty or not a number groups
// by CFOP; a grouping of none of the three prints nothing and ends no page.
TEST(ImpostosCfop, TheGroupingsByCfopTaxAndOperation) {
    struct TCaso {
        const char* leiaute;
        const char* quebra;
        TLinhas esperado;
        const char* legenda;
    };
    const std::vector<TCaso> casos = {
        {"1", "", kLucroReal, "Naturezas"},
        {"1", "x", kLucroReal, "Naturezas"},
        {"1", "2",
         {"|", "c8", "H 2089/1  IRPJ",
          "10: 5.102  Venda de mercadoria | 501  Federal - Junto | Automático | vlrContabil |",
          "10: 5.405  venda em substituição | 503  Serviços | Receita | vlrSubTribut |", "-", "H 8109/1  PIS",
          "10: 6.102  VENDA fora do estado | 501  Federal - Junto | Receita | vlrContabil |",
          "10: 5.102  Venda de mercadoria | 507  Federal - Separado | Base de Cálculo | vlrContabil - vlrICMS |", "--"},
         ""},
        {"3", "3",
         {"|", "c8", "H 501  Federal - Junto",
          "10: 5.102  Venda de mercadoria | Parcela não Dedutível | Diminuir | vlrContabil |",
          "10: 6.102  VENDA fora do estado | Valor 1 | Somar | vlrFora |", "-", "H 503  Serviços",
          "10: 5.102  Venda de mercadoria |  |  | vlrOutro |", "--"},
         "Operações"},
        {"1", "4", {}, ""},
    };
    THostTeste host{"frCfopTaxes"};
    Registro(host.Banco());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.leiaute) + "/" + c.quebra);
        const TResultado r = host.Executar({{"pLeiaute", c.leiaute}, {"pQuebra", c.quebra}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Saida(r), c.esperado);
        EXPECT_EQ(r.Rep().GetParams()->GetValues("pTipoOpev1"), c.legenda);
    }
}

// The employer contribution by tax: each tax's heading once, its lines
// under it, whatever the order of their operations.
TEST(ImpostosCfop, TheEmployerContributionByTaxHeadsEachTaxOnce) {
    THostTeste host{"frCfopTaxes"};
    TCfopTeste c(host.Banco());
    c.Estab(1, "Matriz").Operacao(501, "Federal - Junto").Operacao(503, "Serviços");
    c.Imposto(2985, 1, "Contribuição art. 7º").Imposto(2991, 1, "Contribuição art. 8º");
    using L = TCfopImpostoTeste;
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 5102, .Imposto = 2991, .Variacao = 1, .Operacao = 501});
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 6102, .Imposto = 2985, .Variacao = 1, .Operacao = 501});
    c.Configuracao(TTabela::ContribPatronal, L{.Cfop = 5102, .Imposto = 2991, .Variacao = 1, .Operacao = 503});
    const TResultado r = host.Executar({{"pLeiaute", "4"}, {"pQuebra", "2"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TLinhas cabecalhos;
    for (const std::string& l : Saida(r))
        if (l.rfind("H ", 0) == 0 || l.rfind("10:", 0) == 0) cabecalhos.push_back(l.substr(0, 12));
    EXPECT_EQ(cabecalhos, (TLinhas{"H 2985/1  Co", "10: 6.102  6", "H 2991/1  Co", "10: 5.102  5", "10: 5.102  5"}));
}

// A grouping whose columns the regime's query lacks is refused before
// anything prints; an empty run is no run at all, whatever it asks.
TEST(ImpostosCfop, AGroupingTheRegimeCannotGiveIsRefusedBeforeAnyBand) {
    const char* const porImposto = "O agrupamento por imposto não se aplica ao leiaute do LALUR.";
    const char* const porOperacao = "O agrupamento por operação só se aplica ao leiaute do LALUR.";
    struct TCaso {
        const char* leiaute;
        const char* quebra;
        const char* erro;
    };
    const TCaso casos[] = {{"3", "2", porImposto}, {"1", "3", porOperacao}, {"2", "3", porOperacao},
                           {"4", "3", porOperacao}, {"5", "3", porOperacao}, {"6", "3", porOperacao}};
    THostTeste host{"frCfopTaxes"};
    Registro(host.Banco());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(c.leiaute) + "/" + c.quebra);
        const TResultado r = host.Executar({{"pLeiaute", c.leiaute}, {"pQuebra", c.quebra}}, "1", "1");
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    const TResultado vazio = host.Executar({{"pLeiaute", "3"}, {"pQuebra", "2"}}, "9", "");
    EXPECT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
}

// The form's filters: the description in any letter case (on the CFOP's,
// or, grouped by other than the CFOP, on the operation's where the regime
// says so), the operations, the CFOPs, the contribution's kinds of revenue
// (a list and an interval); each value bound, a quote included.
TEST(ImpostosCfop, TheFormsFiltersNarrowTheLines) {
    struct TCaso {
        const char* nome;
        TParams params;
        TLinhas cabecalhos;  // the headings printed
    };
    const std::vector<TCaso> casos = {
        {"descricao", {{"pDescricao", " vEnDa "}},
         {"H 5.102  Venda de mercadoria", "H 5.405  venda em substituição", "H 6.102  VENDA fora do estado"}},
        {"acentos", {{"pLeiaute", "4"}, {"pDescricao", "DEVOLUÇÃO"}}, {"H 1.202  Devolução de compra"}},
        {"aspas", {{"pDescricao", "d'água"}}, {}},
        {"operacoes", {{"pCodigoOperacaoFis", "503;507"}}, {"H 5.102  Venda de mercadoria", "H 5.405  venda em substituição"}},
        {"cfops", {{"pCodigoCFOP", "5405..6102"}}, {"H 5.405  venda em substituição", "H 6.102  VENDA fora do estado"}},
        {"contribuicao", {{"pLeiaute", "4"}, {"pTipoReceita", "2"}}, {"H 1.202  Devolução de compra"}},
        {"contribuicao-faixa", {{"pLeiaute", "4"}, {"pTipoReceita", "1..2"}},
         {"H 1.202  Devolução de compra", "H 5.102  Venda de mercadoria"}},
        {"contribuicao-lucro-real", {{"pTipoReceita", "9"}},
         {"H 5.102  Venda de mercadoria", "H 5.405  venda em substituição", "H 6.102  VENDA fora do estado"}},
        {"contribuicao-por-imposto", {{"pLeiaute", "4"}, {"pQuebra", "2"}, {"pDescricao", "SEPARADO"}},
         {"H 2985/1  Contribuição art. 7º"}},
        {"lalur-por-operacao", {{"pLeiaute", "3"}, {"pQuebra", "3"}, {"pDescricao", "junto"}},
         {"H 501  Federal - Junto"}},
        {"lalur-por-cfop", {{"pLeiaute", "3"}, {"pDescricao", "junto"}}, {}},
    };
    THostTeste host{"frCfopTaxes"};
    Registro(host.Banco());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = host.Executar(c.params, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        TLinhas cabecalhos;
        for (const std::string& l : Saida(r))
            if (l.rfind("H ", 0) == 0) cabecalhos.push_back(l);
        EXPECT_EQ(cabecalhos, c.cabecalhos);
    }
    // By tax, the contribution's description is the operation's: its one line.
    const TResultado r = host.Executar({{"pLeiaute", "4"}, {"pQuebra", "2"}, {"pDescricao", "SEPARADO"}}, "1", "1");
    EXPECT_EQ(Saida(r).at(3), "10: 6.102  VENDA fora do estado | 507  Federal - Separado |  | vlrBase | vlrOutra |");
}

// Each establishment's page ends after its lines, one without lines prints
// nothing and ends none, and progress counts each; under SuppressPageEnd
// they and another company share the pages, each one's first heading
// without a separator.
TEST(ImpostosCfop, EstablishmentsWithAndWithoutLinesAndSuppressPageEnd) {
    THostTeste host{"frCfopTaxes"};
    Registro(host.Banco());
    TCfopTeste outra(host.Banco(), 2);
    outra.Estab(1, "Outra Matriz").Cfop({.Estab = 1, .Cfop = 5102, .Descricao = "Venda da outra"});
    outra.Configuracao(TTabela::LucroReal, {.Cfop = 5102, .Imposto = 2089, .Variacao = 1, .Operacao = 501, .Tipo = 1,
                                            .Regra = "vlrOutra"});
    const TLinhas filial = {"H 5.102  Venda da filial", "10: 2089/1  IRPJ | 501  Federal - Junto | Receita | vlrFilial |"};
    const TLinhas outraEmpresa = {"H 5.102  Venda da outra",
                                  "10: 2089/1  IRPJ | 501  Federal - Junto | Receita | vlrOutra |"};
    TLinhas matriz(kLucroReal.begin() + 2, kLucroReal.end() - 1);

    const TResultado r = host.Executar({}, "1;2", "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Saida(r), Juntas(Juntas(Juntas(Juntas(Juntas({"|", "c8"}, matriz), {"--", "|", "c8"}), filial),
                                      {"--", "|", "c8"}),
                               Juntas(outraEmpresa, {"--"})));
    std::vector<int> progresso;
    for (const auto& it : r.Trace().Itens)
        if (it.tipo == TnrwTraceItem::Tipo::Progresso) progresso.push_back(it.valor);
    EXPECT_EQ(progresso, (std::vector<int>{1, 2, 3, 4}));

    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    const TResultado s = host.Executar({}, "1;2", "1;2;3");
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    EXPECT_EQ(Saida(s), Juntas(Juntas(Juntas(Juntas({"|", "c8"}, matriz), filial), outraEmpresa), {"--"}));
}

// The separator prints only where it fits: a CFOP whose lines fill the page
// to less than its height has the next heading on the next page without it.
TEST(ImpostosCfop, TheSeparatorOnlyWhereItFits) {
    THostTeste host{"frCfopTaxes"};
    TCfopTeste c(host.Banco());
    c.Estab(1, "Matriz").Operacao(501, "Federal - Junto");
    c.Cfop({.Cfop = 5102, .Descricao = "Venda"}).Cfop({.Cfop = 6102, .Descricao = "Venda fora"});
    for (int i = 1; i <= 66; ++i) {
        c.Imposto(3000 + i, 1, "Imposto " + std::to_string(i));
        c.Configuracao(TTabela::LucroReal, {.Cfop = 5102, .Imposto = 3000 + i, .Variacao = 1, .Operacao = 501});
    }
    c.Configuracao(TTabela::LucroReal, {.Cfop = 6102, .Imposto = 3001, .Variacao = 1, .Operacao = 501});
    const TResultado r = host.Executar({}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TLinhas saida = Saida(r);
    ASSERT_EQ(saida.size(), 2u + 1 + 66 + 4 + 1 + 1);
    EXPECT_EQ(saida[2 + 1 + 65], "10: 3066/1  Imposto 66 | 501  Federal - Junto | Receita |  |");
    EXPECT_EQ(TLinhas(saida.begin() + 2 + 1 + 66, saida.end()),
              (TLinhas{"--", "|", "c8", "H 6.102  Venda fora", "10: 3001/1  Imposto 1 | 501  Federal - Junto | Receita |  |",
                       "--"}));
}

}  // namespace
}  // namespace nrwteste
