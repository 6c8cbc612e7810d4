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
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnFDTableSQLite.h"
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

void DadosProdutos(std::int64_t empresa, const std::vector<Variant>& produtos, TProdutos& out) {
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
}

// The register's columns of the lines' products, read as new products come
// (a lot of lines at a time); without a filter on the register the lines'
// CODIGONCM (and, when listed, their reference and description) are filled
// in from them, as the join would.
class TComProdutos {
public:
    explicit TComProdutos(const TParametros& d) : D(d) {}

    void Preencher(TLinhas& lote) {
        std::vector<Variant> novos;
        for (const auto& l : lote) {
            const Variant& v = l[kProduto];
            if (v.IsNull()) continue;
            FChave.clear();
            provedores::AcrescentarChave(FChave, v);
            if (FVistos.insert(FChave).second) novos.push_back(v);
        }
        DadosProdutos(D.Empresa, novos, FProdutos);
        if (D.FiltraProduto()) return;
        for (auto& l : lote) {
            const TLinha* p = Produto(l[kProduto]);
            if (!p) continue;
            l[kNCM] = (*p)[2];
            if (D.Descricoes) {
                l[kReferencia] = (*p)[0];
                l[kDescricao] = (*p)[1];
            }
        }
    }
    // The register's row of the product; nullptr when it has none.
    const TLinha* Produto(const Variant& v) {
        if (v.IsNull()) return nullptr;
        FChave.clear();
        provedores::AcrescentarChave(FChave, v);
        const auto p = FProdutos.find(FChave);
        return p == FProdutos.end() ? nullptr : &p->second;
    }

private:
    const std::size_t kProduto = Posicao("CODIGOPRODUTO"), kNCM = Posicao("CODIGONCM"),
                      kReferencia = Posicao("REFERENPRODUTO"), kDescricao = Posicao("DESCRPRODUTO");
    const TParametros& D;
    TProdutos FProdutos;
    std::unordered_set<std::string> FVistos;
    std::string FChave;
};

// nClientDataSetTotal's rows of the movement from its lines, as Totais sums
// them: each line added as it comes, per establishment and product (or
// NCM); the rows in that order, each sum rounded, the PIS/COFINS sums Null
// where Totais reads no PIS/COFINS line.
class TTotaisDasLinhas {
public:
    explicit TTotaisDasLinhas(const TParametros& d)
        : D(d), kEstab(Posicao("CODIGOESTAB")), kChave(Posicao(d.PorNCM ? "CODIGONCM" : "CODIGOPRODUTO")),
          FPosicoes(Posicoes()), FGrupos(FPosicoes.size()) {}

    void Somar(const TLinha& l) {
        auto& g = FGrupos.Grupo(l[kEstab], l[kChave]);
        for (std::size_t i = 0; i < FPosicoes.size(); ++i) g.Somas[i].Somar(l[FPosicoes[i]]);
    }

    TLinhas Linhas(char origem, TComProdutos& produtos) && {
        const std::vector<TGrupo<double>> ordenados = std::move(FGrupos).Ordenados();
        const bool pisCofins = D.PisCofins || D.FiltraPisCofins();
        TLinhas out;
        out.reserve(ordenados.size());
        for (const auto& g : ordenados) {
            TLinha r = {Variant(std::string(1, origem)), g.Chave[0]};
            if (D.PorNCM) {
                r.insert(r.end(), {Variant(), Variant(), Variant(), g.Chave[1], Variant()});
            } else {
                r.push_back(g.Chave[1]);
                if (const TLinha* p = produtos.Produto(g.Chave[1])) r.insert(r.end(), p->begin(), p->end());
                else r.resize(r.size() + 4);
            }
            for (std::size_t i = 0; i < FPosicoes.size(); ++i)
                r.push_back(pisCofins || kColunas[FPosicoes[i]].Fonte != fPisCofins
                                ? g.Somas[i].Arredondado(kSomas[i].second)
                                : Variant());
            out.push_back(std::move(r));
        }
        return out;
    }

private:
    static std::vector<std::size_t> Posicoes() {
        std::vector<std::size_t> p;
        for (const auto& [nome, casas] : kSomas) p.push_back(Posicao(nome));
        return p;
    }
    const TParametros& D;
    const std::size_t kEstab, kChave;
    const std::vector<std::size_t> FPosicoes;
    TGrupos<double> FGrupos;
};

// The rows of Aliquotas from the movement's lines: the lines with a
// PIS/COFINS line, their revenue and base summed by the two rates.
class TAliquotasDasLinhas {
public:
    void Somar(const TLinha& l) {
        if (l[kTem].IsNull()) return;
        auto& g = FGrupos.Grupo(l[kPis], l[kCofins]);
        g.Somas[0].Somar(l[kReceita]);
        g.Somas[1].Somar(l[kBase]);
    }
    TLinhas Linhas(char origem) && {
        TLinhas out;
        for (const auto& g : std::move(FGrupos).Ordenados())
            out.push_back(
                {Variant(std::string(1, origem)), g.Chave[0], g.Chave[1], g.Somas[0].Total(), g.Somas[1].Total()});
        return out;
    }

private:
    const std::size_t kTem = std::size(kColunas), kPis = Posicao("ALIQPIS"), kCofins = Posicao("ALIQCOFINS"),
                      kReceita = Posicao("RECEITAPISCOFINS"), kBase = Posicao("BASECALCULOPISCOFINS");
    TGrupos<long double> FGrupos{2};
};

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

namespace {
std::size_t g_Lote = 0;
}  // namespace

void TnFisDPListarLctoFisProdutoTotal::DefinirLote(std::size_t linhas) { g_Lote = linhas; }

TnFisDPListarLctoFisProdutoTotal::TnFisDPListarLctoFisProdutoTotal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
    for (const char* p : kParametros) FParams.Param(p);
    // The tables are there before the first run.
    provedores::RecarregarTabela(*this, "nClientDataSetTotal", DefsTotal(), {});
    provedores::RecarregarTabela(*this, "nClientDataSet", DefsLinhas(), {});
    provedores::RecarregarTabela(*this, "nClientDataSetTotalAliq", kTotalAliq, {});
}

TnFisDPListarLctoFisProdutoTotal::~TnFisDPListarLctoFisProdutoTotal() {
    if (FArquivo.empty()) return;
    // The lines' table lets go of the file first; the file goes even when a
    // run failed.
    delete FindComponent("nClientDataSet");
    std::error_code ec;
    std::filesystem::remove(FArquivo, ec);
}

void TnFisDPListarLctoFisProdutoTotal::Executar() {
    const TParametros d = Ler(FParams);
    const TSql sql(d);
    const std::vector<TFieldDef> total = DefsTotal(), detalhe = DefsLinhas();
    TLinhas totais, aliquotas;
    auto juntar = [](TLinhas& a, TLinhas&& b) {
        if (a.empty()) a = std::move(b);
        else a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    };
    // The last run's lines let go of the file's table before it is made anew.
    TnClientDataSet* linhas = provedores::RecarregarTabela(*this, "nClientDataSet", detalhe, {});
    std::optional<TnLinhasSQLite> arquivo;
    if (d.Detalhar) {
        if (FArquivo.empty()) FArquivo = Nutildb::CriarArquivoTemporario("produtos");
        arquivo.emplace(FArquivo, "LINHAS", detalhe);
    }
    for (char origem : {'A', 'B'}) {
        if (!(origem == 'A' ? d.Entrada : d.Saida)) continue;
        if (!d.Detalhar) {
            juntar(totais, provedores::Consultar({sql.Totais(origem)}, total));
            if (d.PorAliquota) juntar(aliquotas, provedores::Consultar({sql.Aliquotas(origem)}, std::vector<TFieldDef>(5)));
            continue;
        }
        // The lines read once, a lot at a time, in the order they come: the
        // totals and the totals by rate are summed as they pass, and the
        // lines go to the file (their place there is the order read).
        TComProdutos produtos(d);
        TTotaisDasLinhas somas(d);
        TAliquotasDasLinhas taxas;
        const TConsulta q = sql.Detalhe(origem);
        std::vector<TFieldDef> defs;
        ConexaoPadrao().ConsultarPorLotes(q.Sql, q.Valores, defs, [&](TLinhas& lote) {
            produtos.Preencher(lote);
            for (auto& l : lote) {
                somas.Somar(l);
                if (d.PorAliquota) taxas.Somar(l);
                l.resize(detalhe.size());
                arquivo->Acrescentar(std::move(l));
            }
        });
        juntar(totais, std::move(somas).Linhas(origem, produtos));
        if (d.PorAliquota) juntar(aliquotas, std::move(taxas).Linhas(origem));
    }
    provedores::RecarregarTabela(*this, "nClientDataSetTotal", total, std::move(totais));
    if (arquivo) {
        // The report's index orders the lines; equal keys keep their place.
        linhas->ListarPorConsulta(arquivo->Listador(), arquivo->Contador());
        linhas->LerAdiante(arquivo->Leitura(), g_Lote ? g_Lote : 4096);
    }
    provedores::RecarregarTabela(*this, "nClientDataSetTotalAliq", kTotalAliq, PorAliquota(aliquotas));
}

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisProdutoTotal)
