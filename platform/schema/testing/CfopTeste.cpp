/*
 * Fills the register tables a listing test reads, through chained calls that each write rows at
 * once to the one temporary database. The constructor fixes the company, and the company-keyed
 * rows written here carry its code. Steps that hang a line on a CFOP first go through
 * CfopOndeFalta, but they create no establishment, operation, tax or accounting table, so a test
 * registers those itself. Some steps skip a row that exists; the others insert unconditionally and
 * suit one call per key.
 */
#include "CfopTeste.h"

#include "CadastroTeste.h"

namespace nrwteste {

using rtl::Variant;

namespace {

// An empty text is bound as Null, so a column filled through here never holds an empty string.
Variant Texto(const std::string& s) { return s.empty() ? Variant() : Variant(s); }

// The name is concatenated into the INSERT, since a table name cannot be a bound parameter.
// Impostos leaves the switch for the final return.
const char* Tabela(TTabelaCfopImposto t) {
    switch (t) {
        case TTabelaCfopImposto::LucroReal: return "CFOPIMPOSTOLR";
        case TTabelaCfopImposto::SuperSimples: return "CFOPIMPOSTOSSIMPLES";
        case TTabelaCfopImposto::ContribPatronal: return "CFOPIMPOSTOCONTPATRONAL";
        case TTabelaCfopImposto::Impostos: break;
    }
    return "CFOPIMPOSTO";
}

}  // namespace

// The database is kept by reference and must outlive this object. A company already there keeps
// its own name.
TCfopTeste::TCfopTeste(TBancoTemporario& banco, int empresa) : FBanco(banco), FEmpresa(empresa) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM EMPRESA WHERE CODIGOEMPRESA = :m", {empresa}))
        FBanco.Empresa(empresa, "Comércio " + std::to_string(empresa));
}

// The state is ensured even when the establishment exists; in that case the given name and uf do
// not change its row.
TCfopTeste& TCfopTeste::Estab(int estab, const std::string& nome, const std::string& uf) {
    Estado(FBanco, uf);
    if (!Existe(FBanco, "SELECT COUNT(*) FROM ESTAB WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e", {FEmpresa, estab}))
        FBanco.Estab(FEmpresa, estab, nome, uf);
    return *this;
}

// There is no existence check, so a CFOP with its own flags must be registered before any line
// that uses it. Otherwise CfopOndeFalta has already made the default row and this inserts the same
// codes again. The values follow the order of the markers: eleven flags, then seven rates, with
// INSS between PIS and COFINS.
TCfopTeste& TCfopTeste::Cfop(const TCfopCadastroTeste& c) {
    FBanco.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAICMS, APURAIPI, APURAFUNRURAL, "
               "APURAIRRFRET, APURAISSQNRET, APURAISS, APURASUBTRIBUT, APURAIRPJRET, APURAPISCOFINSCSLLRET, "
               "APURAPISCOFINSOUTROS, APURAINSSRET, ALIQIRRFRET, ALIQISSQNRET, ALIQIRPJRET, ALIQPISRET, ALIQINSSRET, "
               "ALIQCOFINSRET, ALIQCSLLRET, EXVALORADICIONAL, REGRABASEEXVALORADICIONAL) VALUES (:m, :e, :c, :d, :a1, "
               ":a2, :a3, :a4, :a5, :a6, :a7, :a8, :a9, :a10, :a11, :r1, :r2, :r3, :r4, :r5, :r6, :r7, :x, :xr)",
               {FEmpresa, c.Estab, c.Cfop, c.Descricao.empty() ? std::to_string(c.Cfop) : c.Descricao, c.ApuraIcms,
                c.ApuraIpi, c.ApuraFunRural, c.ApuraIrrfRet, c.ApuraIssqnRet, c.ApuraIss, c.ApuraSubTribut,
                c.ApuraIrpjRet, c.ApuraPisCofinsCsllRet, c.ApuraPisCofinsOutros, c.ApuraInssRet, c.AliqIrrfRet,
                c.AliqIssqnRet, c.AliqIrpjRet, c.AliqPisRet, c.AliqInssRet, c.AliqCofinsRet, c.AliqCsllRet,
                c.ExValorAdicional, Texto(c.RegraExValorAdicional)});
    return *this;
}

TCfopTeste& TCfopTeste::Operacao(int codigo, const std::string& descricao) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = :o", {codigo}))
        FBanco.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:o, :d)", {codigo, descricao});
    return *this;
}

// Code and variation together identify the tax, so variation 2 of a code is inserted even when
// variation 1 exists.
TCfopTeste& TCfopTeste::Imposto(int codigo, int variacao, const std::string& descricao, const std::string& grupo) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM IMPOSTO WHERE CODIGOIMPOSTO = :i AND VARIACAOIMPOSTO = :v",
                {codigo, variacao}))
        FBanco.Sql("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (:i, "
                   ":v, :d, :g)",
                   {codigo, variacao, descricao, Texto(grupo)});
    return *this;
}

// The check includes the establishment: 5102 in establishment 1 does not serve establishment 2.
// The row made here has the struct's defaults, with only ApuraIcms at 1.
void TCfopTeste::CfopOndeFalta(int estab, int cfop) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM CFOP WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e AND CODIGOCFOP = :c",
                {FEmpresa, estab, cfop}))
        Cfop({.Estab = estab, .Cfop = cfop});
}

TCfopTeste& TCfopTeste::Configuracao(TTabelaCfopImposto tabela, const TCfopImpostoTeste& l) {
    CfopOndeFalta(l.Estab, l.Cfop);
    // CFOPIMPOSTO has no kind of line, the real profit's and the Super
    // Simples' no revenue rule.
    const bool tipo = tabela != TTabelaCfopImposto::Impostos;
    const bool receita = tabela == TTabelaCfopImposto::Impostos || tabela == TTabelaCfopImposto::ContribPatronal;
    // Columns, markers and values must grow in step. The seven common values become eight for
    // Impostos (REGRARECEITA) or LucroReal (TIPO), and nine for ContribPatronal, TIPO first. A
    // field its table lacks is silently ignored.
    rtl::TVariantArray valores{FEmpresa, l.Estab, l.Cfop, l.Imposto, l.Variacao, l.Operacao, Texto(l.Regra)};
    std::string colunas, marcadores;
    if (tipo) {
        colunas += ", TIPO";
        marcadores += ", :t";
        valores.push_back(l.Tipo);
    }
    if (receita) {
        colunas += ", REGRARECEITA";
        marcadores += ", :rr";
        valores.push_back(Texto(l.RegraReceita));
    }
    FBanco.Sql(std::string("INSERT INTO ") + Tabela(tabela) +
                   " (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOPERACAOFIS, "
                   "REGRABASECALCULO" + colunas + ") VALUES (:m, :e, :c, :i, :v, :o, :r" + marcadores + ")",
               valores);
    return *this;
}

TCfopTeste& TCfopTeste::Lalur(const TCfopLalurTeste& l) {
    CfopOndeFalta(l.Estab, l.Cfop);
    // OperacaoFis is the fiscal operation's code, Operacao the add or subtract sign; both are int,
    // so a swap would compile.
    FBanco.Sql("INSERT INTO CFOPIMPOSTOLA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, TIPO, OPERACAO, "
               "REGRABASECALCULO) VALUES (:m, :e, :c, :o, :t, :op, :r)",
               {FEmpresa, l.Estab, l.Cfop, l.OperacaoFis, l.Tipo, l.Operacao, Texto(l.Regra)});
    return *this;
}

// No table gives Null, while a table of 0 is stored as 0.
TCfopTeste& TCfopTeste::Complemento(int estab, int cfop, int operacao, std::optional<int> tabela) {
    CfopOndeFalta(estab, cfop);
    FBanco.Sql("INSERT INTO CFOPCOMPL (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, CODIGOTABCTBFIS) "
               "VALUES (:m, :e, :c, :o, :t)",
               {FEmpresa, estab, cfop, operacao, tabela ? Variant(*tabela) : Variant()});
    return *this;
}

// An empty rule still inserts the row, with Null as its rule.
TCfopTeste& TCfopTeste::Regra(int estab, int cfop, int operacao, const std::string& regra) {
    CfopOndeFalta(estab, cfop);
    FBanco.Sql("INSERT INTO CFOPREGRA (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS, REGRAOPERACAOFIS) "
               "VALUES (:m, :e, :c, :o, :r)",
               {FEmpresa, estab, cfop, operacao, Texto(regra)});
    return *this;
}

TCfopTeste& TCfopTeste::TabelaContabil(int codigo, const std::string& descricao) {
    FBanco.Sql("INSERT INTO TABELACTBFIS (CODIGOEMPRESA, CODIGOTABCTBFIS, DESCRTABCTBFIS) VALUES (:m, :t, :d)",
               {FEmpresa, codigo, descricao});
    return *this;
}

// The company is not passed on here, unlike in the other company registers.
TCfopTeste& TCfopTeste::Pessoa(const TPessoaTeste& pessoa) {
    InserirPessoa(FBanco, pessoa);
    return *this;
}

// An absent AliqIcms becomes Null, distinct from a rate of 0. Unidade starts as UN, so Null needs
// an explicit empty text.
TCfopTeste& TCfopTeste::Produto(const TProdutoTeste& p) {
    FBanco.Sql("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, "
               "UNIDADEMEDIDA, ALIQICMS) VALUES (:m, :p, :r, :d, :n, :u, :a)",
               {FEmpresa, p.Codigo, Texto(p.Referencia), p.Descricao, Texto(p.Ncm), Texto(p.Unidade),
                p.AliqIcms ? Variant(*p.AliqIcms) : Variant()});
    return *this;
}

// Histories have no company column, so fixtures for two companies on one database share the codes.
TCfopTeste& TCfopTeste::Historico(int codigo, const std::string& descricao) {
    FBanco.Sql("INSERT INTO HISTFIS (CODIGOHISTFIS, DESCRHISTFIS) VALUES (:h, :d)", {codigo, descricao});
    return *this;
}

}  // namespace nrwteste
