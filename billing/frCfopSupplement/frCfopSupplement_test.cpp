// The CFOP supplements and rules, run as the host runs them over a small
// register of CFOPs, operations and fiscal-accounting tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// "|" a page header, "H text" a CFOP heading, "L code description column"
// an operation, "-" a separator.
TLinhas Saida(const TResultado& r, const std::string& coluna) {
    TLinhas l;
    for (const TnrwTraceItem* b : r.Bandas()) {
        if (b->banda == 1) l.push_back("|");
        if (b->banda == 9) l.push_back("H " + b->Var("RTexto"));
        if (b->banda == 10)
            l.push_back("L " + b->Var("RCodigoOperacao") + " " + b->Var("RDescrOperacao") + " " + b->Var(coluna));
        if (b->banda == 11) l.push_back("-");
    }
    return l;
}

// Company 1: the head office (1) without supplements or rules, the branch
// (2) with three CFOPs, the branch (3) with one; company 2's branch (1)
// with one, under a table of its own.
void Registro(TBancoTemporario& banco) {
    TCfopTeste c(banco);
    c.Estab(1, "Matriz").Estab(2, "Filial Porto", "RS").Estab(3, "Filial Joinville", "SC");
    c.Operacao(501, "Receita bruta").Operacao(502, "Outras receitas").Operacao(507, "Receita de serviços");
    c.TabelaContabil(10, "Vendas à vista");
    c.Cfop({.Estab = 1, .Cfop = 5102, .Descricao = "Venda de mercadoria"});
    c.Cfop({.Estab = 2, .Cfop = 1102, .Descricao = "Compra para comercialização"});
    c.Cfop({.Estab = 2, .Cfop = 5102, .Descricao = "Venda de mercadoria"});
    c.Cfop({.Estab = 2, .Cfop = 6102, .Descricao = "VENDA fora do estado"});
    c.Cfop({.Estab = 3, .Cfop = 5102, .Descricao = "venda interna"});
    c.Complemento(2, 5102, 507, 99).Complemento(2, 5102, 501, 10).Complemento(2, 1102, 502, std::nullopt);
    c.Complemento(2, 6102, 501, 10).Complemento(3, 5102, 501, 10);
    c.Regra(2, 5102, 507, "vlrServicos").Regra(2, 5102, 501, "vlrContabil - vlrICMS").Regra(2, 1102, 502, "");
    c.Regra(2, 6102, 501, "vlrContabil").Regra(3, 5102, 501, "vlrContabil");
    TCfopTeste outra(banco, 2);
    outra.Estab(1, "Outra Matriz").Operacao(501, "Receita bruta").TabelaContabil(10, "Vendas da outra empresa");
    outra.Cfop({.Estab = 1, .Cfop = 5102, .Descricao = "Venda"}).Complemento(1, 5102, 501, 10);
    outra.Regra(1, 5102, 501, "vlrOutra");
}

const TLinhas kFilial2 = {"|",
                          "H 1.102  Compra para comercialização",
                          "L 502 Outras receitas ",
                          "-",
                          "H 5.102  Venda de mercadoria",
                          "L 501 Receita bruta 10  Vendas à vista",
                          "L 507 Receita de serviços 99",
                          "-",
                          "H 6.102  VENDA fora do estado",
                          "L 501 Receita bruta 10  Vendas à vista"};
const TLinhas kFilial3 = {"|", "H 5.102  venda interna", "L 501 Receita bruta 10  Vendas à vista"};

TLinhas Juntas(TLinhas a, const TLinhas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An establishment without supplements prints nothing and ends no page;
// each one that prints ends its page; a CFOP's heading has the separator
// before it except the establishment's first; a fiscal-accounting code
// the company's table lacks prints alone, none prints empty; the form's
// filters narrow the lines (the description in any letter case).
TEST(ComplementosCfop, EachEstablishmentsCfopsUnderTheirHeadingsFilteredByTheForm) {
    struct TCaso {
        std::string nome;
        TParams params;
        TLinhas esperado;
    };
    const std::vector<TCaso> casos = {
        {"todos", {}, Juntas(kFilial2, kFilial3)},
        {"descricao", {{"pDescricao", "venda"}},
         Juntas({"|", "H 5.102  Venda de mercadoria", "L 501 Receita bruta 10  Vendas à vista",
                 "L 507 Receita de serviços 99", "-", "H 6.102  VENDA fora do estado",
                 "L 501 Receita bruta 10  Vendas à vista"},
                kFilial3)},
        {"cfops", {{"pCodigoCFOP", "1102;6102"}},
         {"|", "H 1.102  Compra para comercialização", "L 502 Outras receitas ", "-", "H 6.102  VENDA fora do estado",
          "L 501 Receita bruta 10  Vendas à vista"}},
        {"operacoes", {{"pCodigoOperacaoFis", "507"}}, {"|", "H 5.102  Venda de mercadoria", "L 507 Receita de serviços 99"}},
        {"aspas", {{"pDescricao", "d'água"}}, {}},
    };
    THostTeste host{"frCfopSupplement"};
    Registro(host.Banco());
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = host.Executar(Mesclar({{"pCodigoEstab", "1;2;3"}}, c.params), "1", "1;2;3");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Saida(r, "RTabelaContabil"), c.esperado);
    }
}

// Under SuppressPageEnd the establishments share the page, each one's first
// heading without a separator; another company reads its own table.
TEST(ComplementosCfop, SuppressPageEndAndAnotherCompanysTable) {
    THostTeste host{"frCfopSupplement"};
    Registro(host.Banco());
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    TLinhas esperado = kFilial2;
    esperado.insert(esperado.end(), kFilial3.begin() + 1, kFilial3.end());
    esperado.insert(esperado.end(), {"H 5.102  Venda", "L 501 Receita bruta 10  Vendas da outra empresa"});
    const TResultado r = host.Executar({}, "1;2", "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Saida(r, "RTabelaContabil"), esperado);
}

// The rules: the same walk, each operation with its rule.
TEST(RegrasCfop, EachCfopsOperationsWithTheirRules) {
    THostTeste host{"frCfopRules"};
    Registro(host.Banco());
    const TResultado r = host.Executar({{"pDescricao", "VENDA"}}, "1;2", "1;2;3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Saida(r, "RRegra"),
              (TLinhas{"|", "H 5.102  Venda de mercadoria", "L 501 Receita bruta vlrContabil - vlrICMS",
                       "L 507 Receita de serviços vlrServicos", "-", "H 6.102  VENDA fora do estado",
                       "L 501 Receita bruta vlrContabil", "|", "H 5.102  venda interna", "L 501 Receita bruta vlrContabil",
                       "|", "H 5.102  Venda", "L 501 Receita bruta vlrOutra"}));
}

}  // namespace
}  // namespace nrwteste
