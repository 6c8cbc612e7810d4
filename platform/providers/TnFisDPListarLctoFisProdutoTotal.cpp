// The provider of the totals by product: every table is SQL over the
// product-line tables. All three read the same lines (one statement text
// builds them), so the lines behind a product always add up to its total.
// Without the lines the database sums the totals and the totals by rate;
// with them the lines are read once and summed here, each value added in
// the order the lines come and rounded as the statement of the totals
// rounds it, and the product's register is read once per product rather
// than joined to every line.
//
// A line is a product line of a document (LCTOFIS*PRODUTO) with its
// PIS/COFINS line (same SEQ) when it has one; with PIS/COFINS listed, a
// PIS/COFINS line without a product line is a line too (its product-line
// columns Null), and with PIS/COFINS alone only lines with PIS/COFINS
// count. Products whose values add up to less than zero (returns) are
// totalled like any other.
#include "TnFisDPListarLctoFisProdutoTotal.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"

using provedores::TCondicao;
using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarLctoFisProdutoTotal";

const char* const kParametros[] = {
    "pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab", "pSomenteTotais", "pListarICMS", "pListarISS",
    "pListarIPI", "pListarSubTribut", "pListarPISCOFINS", "pLancamentoIni", "pLancamentoFim", "pEntrada", "pSaida",
    "pListarDescrProduto", "pAgruparPorCodigoNCM", "pCodigoProduto", "pCodigoServico", "pClassifFiscal", "pEspecie",
    "pSerie", "pCodigoCST", "pDetalharLancamentos", "pTipoCredito", "pTipoDebito", "pCodigoCSTICMS", "pAliquotaICMS",
    "pCFOP", "pReferenciaProduto", "pListarCFOP", "pCodigoCSTISS", "pCodigoSubTribut", "pCodigoCSTIpi",
    "pTotalizaAliqPC", "pSiglaEstado", "pListarSiglaEstado", "pListarSomenteDACON",
};

using TLinha = std::vector<Variant>;
using TLinhas = std::vector<TLinha>;
using F = TFieldType;

// The table a column of the lines needs read (besides the document).
enum TFonte { fDocumento, fLinha, fPisCofins, fProduto, fDescricao, fSubTribut };

// A column of the lines: its expression on a product line (LP, with its
// PIS/COFINS line LPC) and on a PIS/COFINS line without one (nullptr:
// Null). "{es}" stands for ENT or SAI, "{o}" for the movement, "{tipo}" for
// the credit (entries) or debit (exits) type column.
struct TColuna {
    const char* Nome;
    F Tipo;
    int Tamanho;
    TFonte Fonte;
    const char* Linha;
    const char* SemLinha;
};

// The lines' columns, in the order of nClientDataSet.
const TColuna kColunas[] = {
    {"ORIGEM", F::ftString, 1, fDocumento, "cast('{o}' as varchar(1))", "cast('{o}' as varchar(1))"},
    {"CODIGOESTAB", F::ftInteger, 0, fDocumento, "L.CODIGOESTAB", "L.CODIGOESTAB"},
    {"CHAVELCTOFIS", F::ftLargeint, 0, fDocumento, "L.CHAVELCTOFIS{es}", "L.CHAVELCTOFIS{es}"},
    {"SEQ", F::ftInteger, 0, fDocumento, "LP.SEQ", "LPC.SEQ"},
    {"DATALCTOFIS", F::ftDate, 0, fDocumento, "L.DATALCTOFIS", "L.DATALCTOFIS"},
    {"CODIGOPESSOA", F::ftInteger, 0, fDocumento, "L.CODIGOPESSOA", "L.CODIGOPESSOA"},
    {"NUMERONF", F::ftInteger, 0, fDocumento, "L.NUMERONF", "L.NUMERONF"},
    {"ESPECIENF", F::ftString, 20, fDocumento, "L.ESPECIENF", "L.ESPECIENF"},
    {"SERIENF", F::ftString, 4, fDocumento, "L.SERIENF", "L.SERIENF"},
    {"SUBSERIENF", F::ftString, 20, fDocumento, "L.SUBSERIENF", "L.SUBSERIENF"},
    {"CODIGOPRODUTO", F::ftInteger, 0, fDocumento, "LP.CODIGOPRODUTO", "LPC.CODIGOPRODUTO"},
    {"REFERENPRODUTO", F::ftString, 30, fDescricao, "P.REFERENPRODUTO", "P.REFERENPRODUTO"},
    {"DESCRPRODUTO", F::ftString, 120, fDescricao, "P.DESCRPRODUTO", "P.DESCRPRODUTO"},
    {"CODIGONCM", F::ftString, 10, fProduto, "P.CODIGONCM", "P.CODIGONCM"},
    {"CODIGOCFOP", F::ftInteger, 0, fDocumento, "LP.CODIGOCFOP", "LPC.CODIGOCFOP"},
    {"CODLST", F::ftInteger, 0, fLinha, "LP.CODLST", nullptr},
    {"SIGLAESTADO", F::ftString, 2, fSubTribut, "S.SIGLAESTADO", "S.SIGLAESTADO"},
    {"QUANTIDADE", F::ftFloat, 0, fDocumento, "LP.QUANTIDADE", "LPC.QUANTIDADE"},
    {"VALORTOTAL", F::ftFloat, 0, fLinha, "LP.VALORTOTAL", nullptr},
    {"ALIQICMS", F::ftFloat, 0, fLinha, "LP.ALIQICMS", nullptr},
    {"CODIGOSITUACAOTRIBUT", F::ftInteger, 0, fLinha, "LP.CODIGOSITUACAOTRIBUT", nullptr},
    {"BASECALCULOICMS", F::ftFloat, 0, fLinha, "LP.BASECALCULOICMS", nullptr},
    {"VALORICMS", F::ftFloat, 0, fLinha, "LP.VALORICMS", nullptr},
    {"ISENTASICMS", F::ftFloat, 0, fLinha, "LP.ISENTASICMS", nullptr},
    {"OUTRASICMS", F::ftFloat, 0, fLinha, "LP.OUTRASICMS", nullptr},
    {"CSTISS", F::ftInteger, 0, fLinha, "LP.CSTISS", nullptr},
    {"ALIQISS", F::ftFloat, 0, fLinha, "LP.ALIQISS", nullptr},
    {"BASECALCULOISS", F::ftFloat, 0, fLinha, "LP.BASECALCULOISS", nullptr},
    {"VALORISS", F::ftFloat, 0, fLinha, "LP.VALORISS", nullptr},
    {"ISENTASISS", F::ftFloat, 0, fLinha, "LP.ISENTASISS", nullptr},
    {"OUTRASISS", F::ftFloat, 0, fLinha, "LP.OUTRASISS", nullptr},
    {"CSTIPI", F::ftInteger, 0, fLinha, "LP.CSTIPI", nullptr},
    {"ALIQIPI", F::ftFloat, 0, fLinha, "LP.ALIQIPI", nullptr},
    {"BASECALCULOIPI", F::ftFloat, 0, fLinha, "LP.BASECALCULOIPI", nullptr},
    {"VALORIPI", F::ftFloat, 0, fLinha, "LP.VALORIPI", nullptr},
    {"ISENTASIPI", F::ftFloat, 0, fLinha, "LP.ISENTASIPI", nullptr},
    {"OUTRASIPI", F::ftFloat, 0, fLinha, "LP.OUTRASIPI", nullptr},
    {"CSTSTICMS", F::ftInteger, 0, fLinha, "LP.CSTSTICMS", nullptr},
    {"BASECALCULOSUBTRIBUT", F::ftFloat, 0, fLinha, "LP.BASECALCULOSUBTRIBUT", nullptr},
    {"VALORSUBTRIBUT", F::ftFloat, 0, fLinha, "LP.VALORSUBTRIBUT", nullptr},
    {"CDSITUATRIBUTPIS", F::ftInteger, 0, fPisCofins, "LPC.CDSITUATRIBUTPIS", "LPC.CDSITUATRIBUTPIS"},
    {"CDSITUATRIBUTCOFINS", F::ftInteger, 0, fPisCofins, "LPC.CDSITUATRIBUTCOFINS", "LPC.CDSITUATRIBUTCOFINS"},
    // The SPED table of the line's COFINS (the type filter also looks at
    // its PIS's).
    {"TABELASPED", F::ftString, 10, fPisCofins, "LPC.{tipo}", "LPC.{tipo}"},
    {"RECEITAPISCOFINS", F::ftFloat, 0, fPisCofins, "LPC.RECEITAPISCOFINS", "LPC.RECEITAPISCOFINS"},
    {"BASECALCULOPISCOFINS", F::ftFloat, 0, fPisCofins, "LPC.BASECALCULOPISCOFINS", "LPC.BASECALCULOPISCOFINS"},
    {"ALIQPIS", F::ftFloat, 0, fPisCofins, "LPC.ALIQPIS", "LPC.ALIQPIS"},
    {"VALORPIS", F::ftFloat, 0, fPisCofins, "LPC.VALORPIS", "LPC.VALORPIS"},
    {"ALIQCOFINS", F::ftFloat, 0, fPisCofins, "LPC.ALIQCOFINS", "LPC.ALIQCOFINS"},
    {"VALORCOFINS", F::ftFloat, 0, fPisCofins, "LPC.VALORCOFINS", "LPC.VALORCOFINS"},
};

// The values of the totals, with the decimals their sums keep.
const std::pair<const char*, int> kSomas[] = {
    {"QUANTIDADE", 6},       {"VALORTOTAL", 2},       {"BASECALCULOICMS", 2},      {"VALORICMS", 2},
    {"ISENTASICMS", 2},      {"OUTRASICMS", 2},       {"BASECALCULOISS", 2},       {"VALORISS", 2},
    {"ISENTASISS", 2},       {"OUTRASISS", 2},        {"BASECALCULOIPI", 2},       {"VALORIPI", 2},
    {"ISENTASIPI", 2},       {"OUTRASIPI", 2},        {"BASECALCULOSUBTRIBUT", 2}, {"VALORSUBTRIBUT", 2},
    {"BASECALCULOPISCOFINS", 2}, {"RECEITAPISCOFINS", 2}, {"VALORPIS", 2},         {"VALORCOFINS", 2},
};

// Read after the lines' columns when the totals by rate are summed from
// the lines: whether the line has a PIS/COFINS line (its SEQ is never Null).
const TColuna kTemPisCofins = {"TEMPISCOFINS", F::ftInteger, 0, fPisCofins, "LPC.SEQ", "LPC.SEQ"};

const TColuna& Coluna(const std::string& nome) {
    for (const auto& c : kColunas)
        if (nome == c.Nome) return c;
    throw rtl::Exception(std::string(kClasse) + ": coluna desconhecida " + nome);
}

std::size_t Posicao(const std::string& nome) { return static_cast<std::size_t>(&Coluna(nome) - kColunas); }

// nClientDataSetTotal: the key, the product's columns, the sums.
std::vector<TFieldDef> DefsTotal() {
    std::vector<TFieldDef> d = {{"ORIGEM", F::ftString, 1},          {"CODIGOESTAB", F::ftInteger, 0},
                                {"CODIGOPRODUTO", F::ftInteger, 0},  {"REFERENPRODUTO", F::ftString, 30},
                                {"DESCRPRODUTO", F::ftString, 120},  {"CODIGONCM", F::ftString, 10},
                                {"DACONCODIGOESPEC", F::ftString, 20}};
    for (const auto& [nome, casas] : kSomas) d.push_back({nome, F::ftFloat, 0});
    return d;
}

std::vector<TFieldDef> DefsLinhas() {
    std::vector<TFieldDef> d;
    for (const auto& c : kColunas) d.push_back({c.Nome, c.Tipo, c.Tamanho});
    return d;
}

const std::vector<TFieldDef> kTotalAliq = {
    {"CODIGOESTABSCP", F::ftInteger, 0}, {"ORIGEM", F::ftString, 1},    {"IMPOSTO", F::ftInteger, 0},
    {"ALIQUOTA", F::ftFloat, 0},         {"RECEITA", F::ftFloat, 0},    {"BASECALCULO", F::ftFloat, 0},
};
constexpr int kImpostoPIS = 15, kImpostoCOFINS = 16;

std::string Nulo(const TColuna& c) {
    switch (c.Tipo) {
        case F::ftString: return "cast(null as varchar(" + std::to_string(c.Tamanho) + "))";
        case F::ftInteger: return "cast(null as integer)";
        case F::ftLargeint: return "cast(null as bigint)";
        case F::ftDate: return "cast(null as date)";
        default: return "cast(null as double precision)";
    }
}

std::string Es(char origem) { return origem == 'A' ? "ENT" : "SAI"; }

// The run's parameters, read and checked.
struct TParametros {
    rtl::TDateTime DataInicial = 0, DataFinal = 0;
    std::int64_t Empresa = 0;
    bool Entrada = false, Saida = false;
    bool PisCofins = false, SoPisCofins = false;
    bool Detalhar = false, PorNCM = false, Descricoes = false, EstadoST = false, PorAliquota = false;
    bool SomenteDACON = false;
    double LancamentoIni = 0, LancamentoFim = 0;
    std::vector<Nutilinclusao::TIntervalo> Estabs, Produtos, CFOPs, CSTs, CSTsICMS, CSTsISS, CSTsST, CSTsIPI, Servicos;
    std::vector<Nutilinclusao::TIntervaloTexto> NCMs, Especies, Series, Referencias, TiposCredito, TiposDebito;
    std::vector<double> AliquotasICMS;
    std::string SiglaEstado;

    // Filters that read the product's register, the PIS/COFINS line or the
    // product line's own columns.
    bool FiltraProduto() const { return !NCMs.empty() || !Referencias.empty() || SomenteDACON; }
    bool FiltraPisCofins() const { return !CSTs.empty() || !TiposCredito.empty() || !TiposDebito.empty(); }
    bool FiltraLinha() const {
        return !CSTsICMS.empty() || !AliquotasICMS.empty() || !CSTsISS.empty() || !CSTsST.empty() || !CSTsIPI.empty() ||
               !Servicos.empty();
    }
    // The PIS/COFINS lines without a product line are lines too.
    bool SemLinha() const { return PisCofins && !FiltraLinha(); }
};

TParametros Ler(const TnpqPowerParam& p) {
    using namespace provedores;
    TParametros d;
    d.DataInicial = rtl::DateOf(DataParam(p, kClasse, "pDataInicial"));
    d.DataFinal = rtl::DateOf(DataParam(p, kClasse, "pDataFinal"));
    d.Empresa = InteiroParam(p, kClasse, "pCodigoEmpresa");
    d.Entrada = OpcaoParam(p, "pEntrada");
    d.Saida = OpcaoParam(p, "pSaida");
    bool outros = false;
    for (const char* nome : {"pListarICMS", "pListarISS", "pListarIPI", "pListarSubTribut"}) outros |= OpcaoParam(p, nome);
    d.PisCofins = OpcaoParam(p, "pListarPISCOFINS");
    d.SoPisCofins = d.PisCofins && !outros;
    d.Detalhar = InteiroParam(p, kClasse, "pDetalharLancamentos", 0) == 1 || rtl::Trim(p.GetValues("pSomenteTotais")) == "0";
    d.PorNCM = OpcaoParam(p, "pAgruparPorCodigoNCM");
    d.Descricoes = OpcaoParam(p, "pListarDescrProduto");
    d.EstadoST = OpcaoParam(p, "pListarSiglaEstado");
    d.PorAliquota = OpcaoParam(p, "pTotalizaAliqPC");
    d.SomenteDACON = OpcaoParam(p, "pListarSomenteDACON");
    d.LancamentoIni = DecimalParam(p, kClasse, "pLancamentoIni").value_or(0);
    d.LancamentoFim = DecimalParam(p, kClasse, "pLancamentoFim").value_or(0);
    const std::pair<std::vector<Nutilinclusao::TIntervalo>*, const char*> listas[] = {
        {&d.Estabs, "pCodigoEstab"},     {&d.Produtos, "pCodigoProduto"}, {&d.CFOPs, "pCFOP"},
        {&d.CSTs, "pCodigoCST"},         {&d.CSTsICMS, "pCodigoCSTICMS"}, {&d.CSTsISS, "pCodigoCSTISS"},
        {&d.CSTsST, "pCodigoSubTribut"}, {&d.CSTsIPI, "pCodigoCSTIpi"},   {&d.Servicos, "pCodigoServico"}};
    for (const auto& [lista, nome] : listas) *lista = ListaParam(p, kClasse, nome);
    const std::pair<std::vector<Nutilinclusao::TIntervaloTexto>*, const char*> textos[] = {
        {&d.NCMs, "pClassifFiscal"},         {&d.Especies, "pEspecie"},         {&d.Series, "pSerie"},
        {&d.Referencias, "pReferenciaProduto"}, {&d.TiposCredito, "pTipoCredito"}, {&d.TiposDebito, "pTipoDebito"}};
    for (const auto& [lista, nome] : textos) *lista = Nutilinclusao::LerListaTexto(p.GetValues(nome));
    d.AliquotasICMS = DecimaisParam(p, kClasse, "pAliquotaICMS");
    d.SiglaEstado = SiglaEstadoParam(p, kClasse, "pSiglaEstado");
    return d;
}

// What a statement of the lines reads.
struct TLeitura {
    std::vector<const TColuna*> Colunas;
    bool Produto = false;    // the product's register
    bool PisCofins = false;  // the PIS/COFINS lines
    bool SoPisCofins = false;  // only lines with PIS/COFINS
    bool Descricoes = false;
    bool SubTribut = false;
};

class TSql {
public:
    explicit TSql(const TParametros& d) : D(d) {}

    // Per movement, establishment and product (or NCM), in that order.
    TConsulta Totais(char origem) const {
        TLeitura l;
        l.Colunas = {&Coluna("ORIGEM"), &Coluna("CODIGOESTAB"), &Coluna("CODIGOPRODUTO")};
        if (D.PorNCM) l.Colunas.push_back(&Coluna("CODIGONCM"));
        for (const auto& [nome, casas] : kSomas) l.Colunas.push_back(&Coluna(nome));
        l.Produto = D.PorNCM || D.FiltraProduto();
        l.PisCofins = D.PisCofins || D.FiltraPisCofins();
        l.SoPisCofins = D.SoPisCofins;
        TConsulta q = Linhas(origem, l, "t");
        std::string somas;
        for (const auto& [nome, casas] : kSomas)
            somas += std::string(", round(sum(X.") + nome + "), " + std::to_string(casas) + ") as " + nome;
        if (D.PorNCM) {
            q.Sql = "select X.ORIGEM as ORIGEM, X.CODIGOESTAB as CODIGOESTAB, cast(null as integer) as CODIGOPRODUTO, "
                    "cast(null as varchar(30)) as REFERENPRODUTO, cast(null as varchar(120)) as DESCRPRODUTO, "
                    "X.CODIGONCM as CODIGONCM, cast(null as varchar(20)) as DACONCODIGOESPEC" + somas + " from (" +
                    q.Sql + ") X group by X.ORIGEM, X.CODIGOESTAB, X.CODIGONCM order by X.CODIGOESTAB, X.CODIGONCM";
            return q;
        }
        std::string total;
        for (const auto& [nome, casas] : kSomas) total += std::string(", T.") + nome;
        TCondicao c("tp");
        const std::string empresa = c.Marca(static_cast<long long>(D.Empresa));
        q.Sql = "select T.ORIGEM, T.CODIGOESTAB, T.CODIGOPRODUTO, P.REFERENPRODUTO, P.DESCRPRODUTO, P.CODIGONCM, "
                "P.DACONCODIGOESPEC" + total + " from (select X.ORIGEM as ORIGEM, X.CODIGOESTAB as CODIGOESTAB, "
                "X.CODIGOPRODUTO as CODIGOPRODUTO" + somas + " from (" + q.Sql +
                ") X group by X.ORIGEM, X.CODIGOESTAB, X.CODIGOPRODUTO) T left join PRODUTO P on P.CODIGOEMPRESA = " +
                empresa + " and P.CODIGOPRODUTO = T.CODIGOPRODUTO order by T.CODIGOESTAB, T.CODIGOPRODUTO";
        q.Valores.insert(q.Valores.end(), c.Valores().begin(), c.Valores().end());
        return q;
    }

    // Every line, in nClientDataSet's columns (and, with the totals by rate,
    // whether it has a PIS/COFINS line). The product's register is joined
    // only for the filters on it: its columns are filled in by product
    // afterwards (ComProdutos).
    TConsulta Detalhe(char origem) const {
        TLeitura l;
        for (const auto& c : kColunas) l.Colunas.push_back(&c);
        if (D.PorAliquota) l.Colunas.push_back(&kTemPisCofins);
        l.Produto = D.FiltraProduto();
        l.PisCofins = true;
        l.SoPisCofins = D.SoPisCofins;
        l.Descricoes = D.Descricoes;
        l.SubTribut = D.EstadoST;
        return Linhas(origem, l, "d");
    }

    // The PIS/COFINS lines' revenue and base by their two rates.
    TConsulta Aliquotas(char origem) const {
        TLeitura l;
        for (const char* nome : {"ORIGEM", "ALIQPIS", "ALIQCOFINS", "RECEITAPISCOFINS", "BASECALCULOPISCOFINS"})
            l.Colunas.push_back(&Coluna(nome));
        l.Produto = D.FiltraProduto();
        l.PisCofins = l.SoPisCofins = true;
        TConsulta q = Linhas(origem, l, "a");
        q.Sql = "select X.ORIGEM, X.ALIQPIS, X.ALIQCOFINS, sum(X.RECEITAPISCOFINS), sum(X.BASECALCULOPISCOFINS) from (" +
                q.Sql + ") X group by X.ORIGEM, X.ALIQPIS, X.ALIQCOFINS";
        return q;
    }

private:
    // The lines of the movement: the product lines and, when they count,
    // the PIS/COFINS lines without one.
    TConsulta Linhas(char origem, const TLeitura& l, const std::string& prefixo) const {
        TConsulta q;
        TCondicao a(prefixo + "l");
        q.Juntar(Forma(origem, false, l, a), a.Valores());
        if (l.PisCofins && D.SemLinha()) {
            TCondicao b(prefixo + "s");
            q.Juntar(" union all " + Forma(origem, true, l, b), b.Valores());
        }
        return q;
    }

    std::string Expandir(std::string e, char origem) const {
        e = rtl::StringReplace(e, "{es}", Es(origem));
        e = rtl::StringReplace(e, "{o}", std::string(1, origem));
        return rtl::StringReplace(e, "{tipo}", origem == 'A' ? "TIPOCREDITO" : "TIPODEBITO");
    }

    std::string Forma(char origem, bool semLinha, const TLeitura& l, TCondicao& c) const {
        const std::string es = Es(origem);
        std::string sel;
        for (const TColuna* col : l.Colunas) {
            bool lida = true;
            switch (col->Fonte) {
                case fLinha: lida = !semLinha; break;
                case fPisCofins: lida = l.PisCofins; break;
                case fProduto: lida = l.Produto; break;
                case fDescricao: lida = l.Produto && l.Descricoes; break;
                case fSubTribut: lida = l.SubTribut; break;
                case fDocumento: break;
            }
            const char* e = semLinha ? col->SemLinha : col->Linha;
            sel += (sel.empty() ? "" : ", ") + (lida && e ? Expandir(e, origem) : Nulo(*col)) + " as " + col->Nome;
        }
        // The line's own table: its SEQ, product and CFOP.
        const std::string t = semLinha ? "LPC" : "LP";
        std::string de = " from LCTOFIS" + es + " L join LCTOFIS" + es + (semLinha ? "PISCOFINS" : "PRODUTO") + " " + t +
                         " on " + t + ".CODIGOEMPRESA = L.CODIGOEMPRESA and " + t + ".CHAVELCTOFIS" + es +
                         " = L.CHAVELCTOFIS" + es;
        if (!semLinha && l.PisCofins)
            de += std::string(l.SoPisCofins ? " join " : " left join ") + "LCTOFIS" + es +
                  "PISCOFINS LPC on LPC.CODIGOEMPRESA = LP.CODIGOEMPRESA and LPC.CHAVELCTOFIS" + es +
                  " = LP.CHAVELCTOFIS" + es + " and LPC.SEQ = LP.SEQ";
        if (l.Produto)
            de += " left join PRODUTO P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CODIGOPRODUTO = " + t + ".CODIGOPRODUTO";
        if (l.SubTribut)
            de += " left join LCTOFIS" + es + "SUBTRIBUT S on S.CODIGOEMPRESA = " + t + ".CODIGOEMPRESA and S.CHAVELCTOFIS" +
                  es + " = " + t + ".CHAVELCTOFIS" + es + " and S.SEQ = " + t + ".SEQ";
        Condicoes(c, origem, t);
        if (semLinha)
            c.Adicionar("not exists (select 1 from LCTOFIS" + es + "PRODUTO LP where LP.CODIGOEMPRESA = LPC.CODIGOEMPRESA "
                        "and LP.CHAVELCTOFIS" + es + " = LPC.CHAVELCTOFIS" + es + " and LP.SEQ = LPC.SEQ)");
        return "select " + sel + de + c.Sql();
    }

    // Company, establishments, period and the filters; t is the line's
    // own table (LP, or LPC for a PIS/COFINS line without a product line).
    void Condicoes(TCondicao& c, char origem, const std::string& t) const {
        const std::string es = Es(origem);
        c.Adicionar("L.CODIGOEMPRESA = " + c.Marca(static_cast<long long>(D.Empresa)));
        c.Lista("L.CODIGOESTAB", D.Estabs);
        const std::string de = c.Marca(Variant::FromDate(D.DataInicial));
        c.Adicionar("L.DATALCTOFIS between " + de + " and " + c.Marca(Variant::FromDate(D.DataFinal)));
        c.Adicionar("coalesce(L.CANCELADA, 0) <> 1");
        if (D.LancamentoIni > 0) c.Adicionar("L.CHAVELCTOFIS" + es + " >= " + c.Marca(D.LancamentoIni));
        if (D.LancamentoFim > 0) c.Adicionar("L.CHAVELCTOFIS" + es + " <= " + c.Marca(D.LancamentoFim));
        if (!D.SiglaEstado.empty()) c.Adicionar("L.SIGLAESTADOORIGEM = " + c.Marca(D.SiglaEstado));
        c.ListaTexto("L.ESPECIENF", D.Especies);
        c.ListaTexto("L.SERIENF", D.Series);
        c.Lista(t + ".CODIGOPRODUTO", D.Produtos);
        c.Lista(t + ".CODIGOCFOP", D.CFOPs);
        c.ListaTexto("P.CODIGONCM", D.NCMs);
        c.ListaTexto("P.REFERENPRODUTO", D.Referencias);
        if (D.SomenteDACON) c.Adicionar("P.DACON = '1'");
        // A PIS/COFINS line in the CSTs in both taxes; of the types, by its
        // COFINS or its PIS.
        c.Lista("LPC.CDSITUATRIBUTPIS", D.CSTs);
        c.Lista("LPC.CDSITUATRIBUTCOFINS", D.CSTs);
        const auto& tipos = origem == 'A' ? D.TiposCredito : D.TiposDebito;
        if (!tipos.empty()) {
            const std::string tipo = origem == 'A' ? "LPC.TIPOCREDITO" : "LPC.TIPODEBITO";
            const std::string cofins = c.TrechoTexto(tipo, tipos);
            c.Adicionar("(" + cofins + " or " + c.TrechoTexto(tipo + "PIS", tipos) + ")");
        }
        // The product line's own columns (never a PIS/COFINS line without
        // one: SemLinha).
        c.Lista("LP.CODIGOSITUACAOTRIBUT", D.CSTsICMS);
        if (!D.AliquotasICMS.empty()) {
            std::string cond;
            for (double a : D.AliquotasICMS)
                cond += (cond.empty() ? "" : " or ") + std::string("abs(LP.ALIQICMS - ") + c.Marca(a) + ") < 0.00001";
            c.Adicionar("(" + cond + ")");
        }
        c.Lista("LP.CSTISS", D.CSTsISS);
        c.Lista("LP.CSTSTICMS", D.CSTsST);
        c.Lista("LP.CSTIPI", D.CSTsIPI);
        c.Lista("LP.CODLST", D.Servicos);
    }

    const TParametros& D;
};

// How the database orders two values: Null first, then numbers, then
// texts byte by byte.
int Comparar(const Variant& a, const Variant& b) {
    auto classe = [](const Variant& v) {
        switch (v.Type()) {
            case rtl::TVarType::Null: return 0;
            case rtl::TVarType::String: return 2;
            default: return 1;
        }
    };
    const int ca = classe(a), cb = classe(b);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 1) {
        const double x = a.AsFloat(), y = b.AsFloat();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (ca == 2) {
        const int c = a.Texto().compare(b.Texto());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    return 0;
}

// A sum as the database's sum() makes it: the values added one by one in
// the order given, Null when none is. The totals' lines come in the order
// their statement adds them, so their sums are the statement's to the last
// bit; the rates' statement adds in an order of its own, so those sums are
// kept in extended precision (exact to far below a cent however the lines
// are ordered).
template <typename T>
struct TSoma {
    T Valor = 0;
    bool Algum = false;
    void Somar(const Variant& v) {
        if (v.IsNull()) return;
        Valor += v.AsFloat();
        Algum = true;
    }
    Variant Total() const { return Algum ? Variant(static_cast<double>(Valor)) : Variant(); }
    Variant Arredondado(int casas) const {
        return Algum ? Variant(rtl::RoundTo(static_cast<double>(Valor), casas)) : Variant();
    }
};

// Lines grouped by a key of typed values, in the order the database's group
// by gives them (by the key), each group with its sums.
template <typename T>
struct TGrupo {
    std::vector<Variant> Chave;
    std::vector<TSoma<T>> Somas;
};

template <typename T>
class TGrupos {
public:
    explicit TGrupos(std::size_t somas) : FSomas(somas) {}
    // The group of the key (a, b), made on its first line.
    TGrupo<T>& Grupo(const Variant& a, const Variant& b) {
        FChave.clear();
        provedores::AcrescentarChave(FChave, a);
        provedores::AcrescentarChave(FChave, b);
        auto [it, novo] = FIndice.try_emplace(FChave, FGrupos.size());
        if (novo) FGrupos.push_back({{a, b}, std::vector<TSoma<T>>(FSomas)});
        return FGrupos[it->second];
    }
    std::vector<TGrupo<T>> Ordenados() && {
        std::sort(FGrupos.begin(), FGrupos.end(), [](const TGrupo<T>& a, const TGrupo<T>& b) {
            for (std::size_t i = 0; i < a.Chave.size(); ++i)
                if (const int c = Comparar(a.Chave[i], b.Chave[i])) return c < 0;
            return false;
        });
        return std::move(FGrupos);
    }

private:
    std::size_t FSomas;
    std::string FChave;
    std::unordered_map<std::string, std::size_t> FIndice;
    std::vector<TGrupo<T>> FGrupos;
};

// The register's REFERENPRODUTO, DESCRPRODUTO, CODIGONCM and
// DACONCODIGOESPEC of the products, by product (AcrescentarChave).
using TProdutos = std::unordered_map<std::string, TLinha>;

TProdutos DadosProdutos(std::int64_t empresa, const std::vector<Variant>& produtos) {
    TProdutos out;
    out.reserve(produtos.size());
    constexpr std::size_t kPorConsulta = 500;
    for (std::size_t i = 0; i < produtos.size(); i += kPorConsulta) {
        TCondicao c("pp");
        c.Adicionar("CODIGOEMPRESA = " + c.Marca(static_cast<long long>(empresa)));
        std::string lista;
        for (std::size_t j = i; j < std::min(produtos.size(), i + kPorConsulta); ++j)
            lista += (lista.empty() ? "" : ", ") + c.Marca(produtos[j]);
        c.Adicionar("CODIGOPRODUTO in (" + lista + ")");
        std::vector<TFieldDef> defs;
        TLinhas linhas;
        ConexaoPadrao().ConsultarLinhas(
            "select CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, DACONCODIGOESPEC from PRODUTO" + c.Sql(),
            c.Valores(), defs, linhas);
        for (auto& l : linhas) {
            std::string k;
            provedores::AcrescentarChave(k, l[0]);
            out[k] = TLinha(std::make_move_iterator(l.begin() + 1), std::make_move_iterator(l.end()));
        }
    }
    return out;
}

// The register's columns of the lines' products; without a filter on the
// register the lines' CODIGONCM (and, when listed, their reference and
// description) are filled in from them, as the join would.
TProdutos ComProdutos(TLinhas& linhas, const TParametros& d) {
    const std::size_t produto = Posicao("CODIGOPRODUTO"), ncm = Posicao("CODIGONCM"),
                      referencia = Posicao("REFERENPRODUTO"), descricao = Posicao("DESCRPRODUTO");
    // The lines of each product, by its key.
    std::unordered_map<std::string, std::vector<std::size_t>> porProduto;
    std::vector<Variant> codigos;
    std::string k;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Variant& v = linhas[i][produto];
        if (v.IsNull()) continue;
        k.clear();
        provedores::AcrescentarChave(k, v);
        auto [it, novo] = porProduto.try_emplace(k);
        if (novo) codigos.push_back(v);
        it->second.push_back(i);
    }
    TProdutos produtos = DadosProdutos(d.Empresa, codigos);
    if (d.FiltraProduto()) return produtos;
    for (const auto& [chave, indices] : porProduto) {
        const auto p = produtos.find(chave);
        if (p == produtos.end()) continue;
        for (std::size_t i : indices) {
            TLinha& l = linhas[i];
            l[ncm] = p->second[2];
            if (d.Descricoes) {
                l[referencia] = p->second[0];
                l[descricao] = p->second[1];
            }
        }
    }
    return produtos;
}

// The lines in the order the listing by product reads them (product,
// establishment, date, key; the lines of one key as they came), so that
// its index finds them in order. The grouped listings, which ask for the
// descriptions, order the lines by keys of their own and get them as they
// come.
void OrdenarPorProduto(TLinhas& linhas) {
    const std::size_t produto = Posicao("CODIGOPRODUTO"), estab = Posicao("CODIGOESTAB"),
                      data = Posicao("DATALCTOFIS"), chave = Posicao("CHAVELCTOFIS");
    // The lines of each product and establishment, in the order they came.
    std::unordered_map<std::string, std::size_t> indice;
    std::vector<std::vector<std::size_t>> grupos;
    std::string k;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        k.clear();
        provedores::AcrescentarChave(k, linhas[i][produto]);
        provedores::AcrescentarChave(k, linhas[i][estab]);
        auto [it, novo] = indice.try_emplace(k, grupos.size());
        if (novo) grupos.emplace_back();
        grupos[it->second].push_back(i);
    }
    auto antes = [&](std::size_t a, std::size_t b, std::initializer_list<std::size_t> colunas) {
        for (std::size_t c : colunas)
            if (const int r = Variant::Compare(linhas[a][c], linhas[b][c])) return r < 0;
        return false;
    };
    std::stable_sort(grupos.begin(), grupos.end(), [&](const auto& a, const auto& b) {
        return antes(a.front(), b.front(), {produto, estab});
    });
    // Within a group the lines mostly come by date already; dates and keys
    // that are numbers are compared as the numbers they hold.
    struct TData {
        double Data, Chave;
        std::size_t Linha;
    };
    std::vector<TData> datas;
    for (auto& g : grupos) {
        auto porData = [&](std::size_t a, std::size_t b) { return antes(a, b, {data, chave}); };
        datas.clear();
        bool numeros = true;
        for (std::size_t i : g) {
            const Variant &d = linhas[i][data], &c = linhas[i][chave];
            numeros = numeros && (d.IsNumeric() || d.Type() == rtl::TVarType::Date) && c.IsNumeric();
            if (!numeros) break;
            datas.push_back({d.AsFloat(), c.AsFloat(), i});
        }
        if (!numeros) {
            if (!std::is_sorted(g.begin(), g.end(), porData)) std::stable_sort(g.begin(), g.end(), porData);
            continue;
        }
        auto menor = [](const TData& a, const TData& b) {
            return a.Data < b.Data || (a.Data == b.Data && a.Chave < b.Chave);
        };
        if (std::is_sorted(datas.begin(), datas.end(), menor)) continue;
        std::stable_sort(datas.begin(), datas.end(), menor);
        for (std::size_t j = 0; j < datas.size(); ++j) g[j] = datas[j].Linha;
    }
    TLinhas out;
    out.reserve(linhas.size());
    for (const auto& g : grupos)
        for (std::size_t i : g) out.push_back(std::move(linhas[i]));
    linhas = std::move(out);
}

// nClientDataSetTotal's rows of the movement from its lines, as Totais sums
// them: per establishment and product (or NCM), in that order, each sum
// rounded; the PIS/COFINS sums Null where Totais reads no PIS/COFINS line.
TLinhas TotaisDasLinhas(const TLinhas& linhas, const TParametros& d, char origem, const TProdutos& produtos) {
    const std::size_t estab = Posicao("CODIGOESTAB"), chave = Posicao(d.PorNCM ? "CODIGONCM" : "CODIGOPRODUTO");
    std::vector<std::size_t> posicoes;
    for (const auto& [nome, casas] : kSomas) posicoes.push_back(Posicao(nome));
    TGrupos<double> grupos(posicoes.size());
    for (const auto& l : linhas) {
        auto& g = grupos.Grupo(l[estab], l[chave]);
        for (std::size_t i = 0; i < posicoes.size(); ++i) g.Somas[i].Somar(l[posicoes[i]]);
    }
    const std::vector<TGrupo<double>> ordenados = std::move(grupos).Ordenados();
    const bool pisCofins = d.PisCofins || d.FiltraPisCofins();
    TLinhas out;
    out.reserve(ordenados.size());
    for (const auto& g : ordenados) {
        TLinha r = {Variant(std::string(1, origem)), g.Chave[0]};
        if (d.PorNCM) {
            r.insert(r.end(), {Variant(), Variant(), Variant(), g.Chave[1], Variant()});
        } else {
            r.push_back(g.Chave[1]);
            std::string k;
            provedores::AcrescentarChave(k, g.Chave[1]);
            const auto p = g.Chave[1].IsNull() ? produtos.end() : produtos.find(k);
            if (p != produtos.end()) r.insert(r.end(), p->second.begin(), p->second.end());
            else r.resize(r.size() + 4);
        }
        for (std::size_t i = 0; i < posicoes.size(); ++i)
            r.push_back(pisCofins || kColunas[posicoes[i]].Fonte != fPisCofins ? g.Somas[i].Arredondado(kSomas[i].second)
                                                                                : Variant());
        out.push_back(std::move(r));
    }
    return out;
}

// The rows of Aliquotas from the movement's lines: the lines with a
// PIS/COFINS line, their revenue and base summed by the two rates.
TLinhas AliquotasDasLinhas(const TLinhas& linhas, char origem) {
    const std::size_t tem = std::size(kColunas), pis = Posicao("ALIQPIS"), cofins = Posicao("ALIQCOFINS"),
                      receita = Posicao("RECEITAPISCOFINS"), base = Posicao("BASECALCULOPISCOFINS");
    TGrupos<long double> grupos(2);
    for (const auto& l : linhas) {
        if (l[tem].IsNull()) continue;
        auto& g = grupos.Grupo(l[pis], l[cofins]);
        g.Somas[0].Somar(l[receita]);
        g.Somas[1].Somar(l[base]);
    }
    TLinhas out;
    for (const auto& g : std::move(grupos).Ordenados())
        out.push_back({Variant(std::string(1, origem)), g.Chave[0], g.Chave[1], g.Somas[0].Total(), g.Somas[1].Total()});
    return out;
}

// The rows by the two rates into rows by tax and rate, ordered, the sums
// rounded to cents.
TLinhas PorAliquota(const TLinhas& grupos) {
    std::map<std::tuple<std::string, int, double>, std::pair<double, double>> somas;
    for (const auto& g : grupos) {
        const std::string origem = g[0].AsString();
        for (const auto& [imposto, aliq] : {std::pair{kImpostoPIS, g[1].AsFloat()}, std::pair{kImpostoCOFINS, g[2].AsFloat()}}) {
            auto& s = somas[{origem, imposto, aliq}];
            s.first += g[3].AsFloat();
            s.second += g[4].AsFloat();
        }
    }
    TLinhas out;
    for (const auto& [k, v] : somas)
        out.push_back({Variant(0), Variant(std::get<0>(k)), Variant(std::get<1>(k)), Variant(std::get<2>(k)),
                       Variant(rtl::RoundTo(v.first, 2)), Variant(rtl::RoundTo(v.second, 2))});
    return out;
}

}  // namespace

TnFisDPListarLctoFisProdutoTotal::TnFisDPListarLctoFisProdutoTotal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
    for (const char* p : kParametros) FParams.Param(p);
    // The tables are there before the first run.
    provedores::RecarregarTabela(*this, "nClientDataSetTotal", DefsTotal(), {});
    provedores::RecarregarTabela(*this, "nClientDataSet", DefsLinhas(), {});
    provedores::RecarregarTabela(*this, "nClientDataSetTotalAliq", kTotalAliq, {});
}

void TnFisDPListarLctoFisProdutoTotal::Executar() {
    const TParametros d = Ler(FParams);
    const TSql sql(d);
    const std::vector<TFieldDef> total = DefsTotal(), detalhe = DefsLinhas();
    TLinhas totais, linhas, aliquotas;
    auto juntar = [](TLinhas& a, TLinhas&& b) {
        if (a.empty()) a = std::move(b);
        else a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    };
    for (char origem : {'A', 'B'}) {
        if (!(origem == 'A' ? d.Entrada : d.Saida)) continue;
        if (!d.Detalhar) {
            juntar(totais, provedores::Consultar({sql.Totais(origem)}, total));
            if (d.PorAliquota) juntar(aliquotas, provedores::Consultar({sql.Aliquotas(origem)}, std::vector<TFieldDef>(5)));
            continue;
        }
        // The lines read once: the totals and the totals by rate are theirs.
        const TConsulta q = sql.Detalhe(origem);
        std::vector<TFieldDef> defs;
        TLinhas l;
        ConexaoPadrao().ConsultarLinhas(q.Sql, q.Valores, defs, l);
        const TProdutos produtos = ComProdutos(l, d);
        juntar(totais, TotaisDasLinhas(l, d, origem, produtos));
        if (d.PorAliquota) juntar(aliquotas, AliquotasDasLinhas(l, origem));
        if (!d.Descricoes) OrdenarPorProduto(l);
        for (auto& r : l) r.resize(detalhe.size());
        juntar(linhas, std::move(l));
    }
    provedores::RecarregarTabela(*this, "nClientDataSetTotal", total, std::move(totais));
    provedores::RecarregarTabela(*this, "nClientDataSet", detalhe, std::move(linhas));
    provedores::RecarregarTabela(*this, "nClientDataSetTotalAliq", kTotalAliq, PorAliquota(aliquotas));
}

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisProdutoTotal)
