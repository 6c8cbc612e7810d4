// Stand-in of the host's fiscal-postings provider: the entry and exit
// documents of a company's establishments in a range of posting dates, one
// row per document, CFOP, tax type and rate, with the CFOPs, operation
// codes and states they name and, on request, their PIS/COFINS lines and
// their totals per day by state and by CFOP. It lists and adds up what the
// posting tables hold; the host's tax arithmetic stays outside.
//
// Parameters (all text; switches read "1" as on): pEntrada, pSaida,
// pEntradaRet, pSaidaRet (origins "A", "B", "C", "D"); pListarICMS,
// pListarIPI, pListarSubTribut, pListarISS (tax rows 1, 10, 13, 2);
// pListarCompl (complement rows, tax type 12); pListarPISCOFINS,
// pTotalEstado, pTotalCFOP (the other tables); pListarDadosPessoa (person
// columns); pCodigoEmpresa; pCodigoEstab (a code, a list or an interval;
// empty or 0: all); pDataInicial, pDataFinal (dd/mm/yyyy or ISO);
// pCDSituacaoIgnorar (document situations left out). pDetalharIPI,
// pAgruparCF and pGerarChave change nothing here: the detail of the IPI and
// the merge of coupons are the reports' own steps, and cdsSeq is always
// given. Output: pResultTemIPI, "1" when the postings of the origins asked
// have IPI rows.
//
// ValorContabilCFOP is the row's own accounting value; ValorContabil is the
// document's value for the row's CFOP and tax type (its rows of every rate
// together), which the registers print once per document and CFOP.
#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "TnCondicaoSql.h"
#include "TnTabelaProvedor.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnrwReport.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarLctoFisFisco";

struct TCampo {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
};

// The documents table, in the order the reports' record classes bind it.
enum Col {
    cSEQ, cOrigem, cCodigoEstab, cCodigoPessoa, cSiglaEstado, cCodigoMunic, cDataLctoFis, cDataEmissao, cNumeroNF,
    cNumeroNFFinal, cEspecieNF, cSerieNF, cSubSerieNF, cCodigoCFOP, cValorContabil, cValorContabilCFOP, cBaseImposto,
    cAliqImposto, cValorImposto, cIsentasImposto, cOutrasImposto, cTipoImposto, cComplHist, cContribuinte,
    cContaCtbLivro, cChaveLcto, cCancelada, cEmitenteNF, cCDModelo, cCodigoOperacaoFis, cNomePessoa, cTipoInscr,
    cInscrFederal, cInscrEstad, cSiglaEstadoPessoa, cCodigoMunicPessoa, cVALOREXVALORADICIONAL, cColunas
};

const std::vector<TCampo> kDocumentos = {
    {"SEQ", TFieldType::ftInteger, 0},          {"Origem", TFieldType::ftString, 1},
    {"CodigoEstab", TFieldType::ftInteger, 0},  {"CodigoPessoa", TFieldType::ftInteger, 0},
    {"SiglaEstado", TFieldType::ftString, 2},   {"CodigoMunic", TFieldType::ftString, 10},
    {"DataLctoFis", TFieldType::ftDate, 0},     {"DataEmissao", TFieldType::ftDate, 0},
    {"NumeroNF", TFieldType::ftInteger, 0},     {"NumeroNFFinal", TFieldType::ftInteger, 0},
    {"EspecieNF", TFieldType::ftString, 20},    {"SerieNF", TFieldType::ftString, 4},
    {"SubSerieNF", TFieldType::ftString, 20},   {"CodigoCFOP", TFieldType::ftInteger, 0},
    {"ValorContabil", TFieldType::ftFloat, 0},  {"ValorContabilCFOP", TFieldType::ftFloat, 0},
    {"BaseImposto", TFieldType::ftFloat, 0},    {"AliqImposto", TFieldType::ftFloat, 0},
    {"ValorImposto", TFieldType::ftFloat, 0},   {"IsentasImposto", TFieldType::ftFloat, 0},
    {"OutrasImposto", TFieldType::ftFloat, 0},  {"TipoImposto", TFieldType::ftInteger, 0},
    {"ComplHist", TFieldType::ftString, 0},     {"Contribuinte", TFieldType::ftInteger, 0},
    {"ContaCtbLivro", TFieldType::ftString, 20}, {"ChaveLcto", TFieldType::ftLargeint, 0},
    {"Cancelada", TFieldType::ftInteger, 0},    {"EmitenteNF", TFieldType::ftString, 1},
    {"CDModelo", TFieldType::ftString, 4},      {"CodigoOperacaoFis", TFieldType::ftInteger, 0},
    {"NomePessoa", TFieldType::ftString, 100},  {"TipoInscr", TFieldType::ftString, 2},
    {"InscrFederal", TFieldType::ftString, 20}, {"InscrEstad", TFieldType::ftString, 20},
    {"SiglaEstadoPessoa", TFieldType::ftString, 2}, {"CodigoMunicPessoa", TFieldType::ftString, 10},
    {"VALOREXVALORADICIONAL", TFieldType::ftFloat, 0},
};

const std::vector<TCampo> kSeq = {{"SEQ", TFieldType::ftInteger, 0},
                                  {"Origem", TFieldType::ftString, 1},
                                  {"CodigoEstab", TFieldType::ftInteger, 0},
                                  {"ChaveLctoFis", TFieldType::ftLargeint, 0}};

const std::vector<TCampo> kCFOP = {{"CodigoEstab", TFieldType::ftInteger, 0},
                                   {"CodigoCFOP", TFieldType::ftInteger, 0},
                                   {"DescrCFOP", TFieldType::ftString, 200},
                                   {"ContaCtbLivro", TFieldType::ftString, 20},
                                   {"ApuraIPI", TFieldType::ftInteger, 0}};

const std::vector<TCampo> kOperacaoFis = {{"CodigoOperacaoFis", TFieldType::ftInteger, 0},
                                          {"CodigoGruOperacaoFis", TFieldType::ftInteger, 0},
                                          {"DescrOperacaoFis", TFieldType::ftString, 200}};

const std::vector<TCampo> kEstado = {{"SiglaEstado", TFieldType::ftString, 2}, {"NomeEstado", TFieldType::ftString, 40}};

const std::vector<TCampo> kPISCOFINS = {
    {"Origem", TFieldType::ftString, 1},          {"CodigoEstab", TFieldType::ftInteger, 0},
    {"ChaveLcto", TFieldType::ftLargeint, 0},     {"Seq", TFieldType::ftInteger, 0},
    {"CodigoPessoa", TFieldType::ftInteger, 0},   {"SiglaEstado", TFieldType::ftString, 2},
    {"CodigoMunic", TFieldType::ftString, 10},    {"DataLctoFis", TFieldType::ftDate, 0},
    {"DataEmissao", TFieldType::ftDate, 0},       {"NumeroNF", TFieldType::ftInteger, 0},
    {"EspecieNF", TFieldType::ftString, 20},      {"SerieNF", TFieldType::ftString, 4},
    {"SubSerieNF", TFieldType::ftString, 20},     {"CodigoCFOP", TFieldType::ftInteger, 0},
    {"CodigoProduto", TFieldType::ftInteger, 0},  {"ValorContabil", TFieldType::ftFloat, 0},
    {"BaseCalculoPISCOFINS", TFieldType::ftFloat, 0}, {"CDSituaTributPIS", TFieldType::ftInteger, 0},
    {"CDSituaTributCOFINS", TFieldType::ftInteger, 0}, {"AliqPIS", TFieldType::ftFloat, 0},
    {"ValorPIS", TFieldType::ftFloat, 0},         {"AliqCOFINS", TFieldType::ftFloat, 0},
    {"ValorCOFINS", TFieldType::ftFloat, 0},      {"TipoImposto", TFieldType::ftInteger, 0},
    {"ComplHist", TFieldType::ftString, 0},       {"ContaCtbLivro", TFieldType::ftString, 20},
    {"NomePessoa", TFieldType::ftString, 100},    {"TipoInscr", TFieldType::ftString, 2},
    {"InscrFederal", TFieldType::ftString, 20},   {"InscrEstad", TFieldType::ftString, 20},
    {"SiglaEstadoPessoa", TFieldType::ftString, 2}, {"CodigoMunicPessoa", TFieldType::ftString, 10},
};

const std::vector<TCampo> kTotalEstado = {
    {"DataLctoFis", TFieldType::ftDate, 0},    {"CodigoEstab", TFieldType::ftInteger, 0},
    {"Origem", TFieldType::ftString, 1},       {"Contribuinte", TFieldType::ftInteger, 0},
    {"SiglaEstado", TFieldType::ftString, 2},  {"TipoImposto", TFieldType::ftInteger, 0},
    {"ValorContabil", TFieldType::ftFloat, 0}, {"BaseImposto", TFieldType::ftFloat, 0},
    {"ValorImposto", TFieldType::ftFloat, 0},  {"IsentasImposto", TFieldType::ftFloat, 0},
    {"OutrasImposto", TFieldType::ftFloat, 0}, {"ExVlrAdicional", TFieldType::ftFloat, 0},
};

// The CFOP as text: the reports group its rows by the first four
// characters, which only the text order keeps together (5102, 5102001, 5103).
const std::vector<TCampo> kTotalCFOP = {
    {"DataLctoFis", TFieldType::ftDate, 0},    {"CodigoEstab", TFieldType::ftInteger, 0},
    {"Origem", TFieldType::ftString, 1},       {"CodigoCFOP", TFieldType::ftString, 10},
    {"TipoImposto", TFieldType::ftInteger, 0}, {"ValorContabil", TFieldType::ftFloat, 0},
    {"BaseImposto", TFieldType::ftFloat, 0},   {"ValorImposto", TFieldType::ftFloat, 0},
    {"IsentasImposto", TFieldType::ftFloat, 0}, {"OutrasImposto", TFieldType::ftFloat, 0},
    {"VlrExAdicional", TFieldType::ftFloat, 0}, {"ContaCtbLivro", TFieldType::ftString, 20},
};

struct TTabela {
    const char* Componente;
    const std::vector<TCampo>* Campos;
};

const TTabela kTabelas[] = {
    {"nClientDataSet", &kDocumentos}, {"cdsSeq", &kSeq},         {"cdsCFOP", &kCFOP},
    {"cdsOperacaoFis", &kOperacaoFis}, {"cdsEstado", &kEstado},   {"cdsPISCOFINS", &kPISCOFINS},
    {"cdsTotalEstado", &kTotalEstado}, {"cdsTotalCFOP", &kTotalCFOP},
};

const char* const kParametros[] = {
    "pEntrada", "pSaida", "pEntradaRet", "pSaidaRet", "pListarICMS", "pListarIPI", "pListarSubTribut", "pListarISS",
    "pListarCompl", "pListarPISCOFINS", "pTotalEstado", "pTotalCFOP", "pListarDadosPessoa", "pDetalharIPI",
    "pAgruparCF", "pGerarChave", "pCDSituacaoIgnorar", "pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal",
    "pResultTemIPI",
};

using TLinha = std::vector<Variant>;

// Orders rows by the given columns.
struct TMenor {
    std::vector<int> Colunas;
    bool operator()(const TLinha& a, const TLinha& b) const {
        for (int c : Colunas) {
            int r = Variant::Compare(a[c], b[c]);
            if (r) return r < 0;
        }
        return false;
    }
};

struct TChaveMenor {
    bool operator()(const TLinha& a, const TLinha& b) const {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](const Variant& x, const Variant& y) { return Variant::Compare(x, y) < 0; });
    }
};

using provedores::TCondicao;

rtl::TDateTime LerData(const std::string& texto, const char* parametro) {
    rtl::TDateTime d;
    std::string t = rtl::Trim(texto);
    if (!t.empty() && (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d))) return rtl::DateOf(d);
    throw rtl::Exception(std::string(kClasse) + ": " + parametro + " inválido: " + Nutil::CitarValor(texto));
}

// Runs a query on the host's connection into a table owned by the caller.
std::unique_ptr<TnClientDataSet> Consultar(const std::string& sql, const rtl::TVariantArray& valores) {
    auto ds = std::make_unique<TnClientDataSet>();
    ConexaoPadrao().Consultar(sql, valores, *ds);
    return ds;
}

// The rows of a query result as rows of a table of the given columns,
// matched by name; columns the result lacks stay Null.
std::vector<TLinha> Linhas(TnClientDataSet& ds, const std::vector<TCampo>& campos) {
    std::vector<int> origem;
    for (const auto& c : campos) {
        TField* f = ds.FindField(c.Nome);
        origem.push_back(f ? f->Index() : -1);
    }
    std::vector<TLinha> out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TLinha l(campos.size());
        for (std::size_t i = 0; i < campos.size(); ++i)
            if (origem[i] >= 0) l[i] = ds.Fields(origem[i])->Value();
        out.push_back(std::move(l));
    }
    return out;
}

}  // namespace

class TnFisDPListarLctoFisFisco : public TnDMPowerParam {
public:
    explicit TnFisDPListarLctoFisFisco(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        for (const auto& t : kTabelas) Preencher(t, {});
    }

    void Preparar() override {
        for (const auto& t : kTabelas) Preencher(t, {});
        FParams.SetValues("pResultTemIPI", "");
    }

    void Executar() override {
        LerParametros();
        for (const auto& t : kTabelas) Preencher(t, {});
        FAtual = Resultado();
        if (!FAtual->temIPI) {
            bool tem = false;
            for (char origem : {'A', 'B'})
                if (origem == 'A' ? FEntrada : FSaida) tem = tem || TemIPI(origem);
            FAtual->temIPI = tem;
        }
        // The tables are made when first read: a book that reads only the
        // totals never lists the documents.
        for (std::size_t i = 0; i < std::size(kTabelas); ++i) {
            FPendentes[i] = true;
            Tabela(kTabelas[i])->PreencherAoUsar([this, i] { Entregar(i); });
        }
        FParams.SetValues("pResultTemIPI", *FAtual->temIPI ? "1" : "0");
    }

private:
    bool FEntrada = false, FSaida = false, FEntradaRet = false, FSaidaRet = false;
    bool FListarCompl = false, FListarISS = false, FListarPISCOFINS = false, FTotalEstado = false, FTotalCFOP = false;
    bool FDadosPessoa = false;
    std::vector<int> FImpostos;
    long long FEmpresa = 0;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    std::vector<Nutilinclusao::TIntervalo> FEstabs, FSituacoes;
    // Origin, establishment and day of a document's rows.
    using TChaveDia = std::tuple<std::string, std::int64_t, double>;
    // The CFOP register of the establishments: description, account, IPI flag.
    using TCadastroCFOP = std::map<std::pair<long long, long long>, TLinha>;
    // What a run computed that is small: a further run of the same print with
    // the same parameters answers from it (the documents are listed anew).
    struct TResultado {
        std::optional<bool> temIPI;
        std::optional<TCadastroCFOP> cfop;
        // The tax rows (and the complements listed) of the entries and exits
        // added up by day, establishment, CFOP, tax type, state and
        // contributor kind.
        std::optional<std::vector<TLinha>> resumo;
        // The documents' rows by origin, establishment and day.
        std::optional<std::map<TChaveDia, long long>> contagem;
        // The same counted from the stretches listed in order, from the
        // range's first day to contadoAte.
        std::map<TChaveDia, long long> contados;
        std::optional<rtl::TDateTime> contadoAte;
        std::map<std::string, std::vector<TLinha>> distintos;  // by their columns
    };
    std::shared_ptr<TResultado> FAtual;
    // The tables of the last run not made yet.
    std::array<bool, std::size(kTabelas)> FPendentes{};
    // The documents' table is handed by stretches and has listed none yet;
    // the documents MontarDocumentos listed meanwhile for the other tables,
    // which its first stretch takes when it is the whole range: the
    // documents and cdsSeq are then one listing, read once.
    bool FTrechoPendente = false;
    std::optional<std::vector<TLinha>> FListados;

    // Outside a print every run reads anew.
    std::shared_ptr<TResultado> Resultado() const {
        struct TCache {
            std::uint64_t impressao = 0;
            std::map<std::string, std::shared_ptr<TResultado>> resultados;
        };
        static TCache cache;
        const std::uint64_t impressao = TnrwReport::ImpressaoAtual();
        if (impressao == 0) return std::make_shared<TResultado>();
        if (cache.impressao != impressao) {
            cache.resultados.clear();
            cache.impressao = impressao;
        }
        std::string chave;
        for (const char* p : kParametros)
            if (std::string(p) != "pResultTemIPI") chave += std::string(p) + "=" + FParams.GetValues(p) + '\n';
        if (cache.resultados.size() >= 64 && !cache.resultados.count(chave)) cache.resultados.clear();
        auto& r = cache.resultados[chave];
        if (!r) r = std::make_shared<TResultado>();
        return r;
    }

    // The documents' rows are only the tax rows and complements of the
    // entries and exits, the rows the summary adds up: the values of its
    // group columns over the range are the documents' own.
    bool SoLinhasDoResumo() const { return !(FListarISS && (FEntradaRet || FSaidaRet)); }

    void Entregar(std::size_t i) {
        if (!FPendentes[i]) return;
        switch (i) {
            case 2:
                Preencher(kTabelas[i], TabelaCFOP(SoLinhasDoResumo() ? Resumo() : Distintos({"CodigoEstab", "CodigoCFOP"})));
                break;
            case 0: DocumentosPorTrechos(); break;
            case 3: Preencher(kTabelas[i], TabelaOperacoes(Distintos({"CodigoOperacaoFis"}))); break;
            case 4: {
                std::vector<std::string> cols = {"SiglaEstado"};
                if (FDadosPessoa) cols.push_back("SiglaEstadoPessoa");
                Preencher(kTabelas[i],
                          TabelaEstados(!FDadosPessoa && SoLinhasDoResumo() ? Resumo() : Distintos(cols)));
                break;
            }
            case 5: Preencher(kTabelas[i], FListarPISCOFINS ? TabelaPISCOFINS() : std::vector<TLinha>{}); break;
            case 6: Preencher(kTabelas[i], FTotalEstado ? Totais(Resumo(), false) : std::vector<TLinha>{}); break;
            case 7: Preencher(kTabelas[i], FTotalCFOP ? Totais(Resumo(), true) : std::vector<TLinha>{}); break;
            default: MontarDocumentos();
        }
    }

    // The documents and the tables that follow from them.
    void MontarDocumentos() {
        std::vector<TLinha> docs = ListarDocumentos(FDataInicial, FDataFinal, {});
        for (int i : {1, 2, 3, 4}) {
            if (!FPendentes[i]) continue;
            switch (i) {
                case 1: {
                    std::vector<TLinha> seq;
                    seq.reserve(docs.size());
                    for (const auto& d : docs) seq.push_back({d[cSEQ], d[cOrigem], d[cCodigoEstab], d[cChaveLcto]});
                    Preencher(kTabelas[i], std::move(seq));
                    break;
                }
                case 2: Preencher(kTabelas[i], TabelaCFOP(docs)); break;
                case 3: Preencher(kTabelas[i], TabelaOperacoes(docs)); break;
                case 4: Preencher(kTabelas[i], TabelaEstados(docs)); break;
            }
        }
        if (FPendentes[0]) Preencher(kTabelas[0], std::move(docs));
        else if (FTrechoPendente) FListados = std::move(docs);
    }

    // The documents of the days de to ate, ordered, valued and numbered as
    // in the listing of the whole range.
    std::vector<TLinha> ListarDocumentos(rtl::TDateTime de, rtl::TDateTime ate,
                                         const std::vector<TnClientDataSet::TRestricao>& restricoes) {
        std::vector<TLinha> docs;
        for (const auto& q : Consultas(de, ate, restricoes)) Acrescentar(docs, Documentos(q.sql, q.condicao));
        // A document's rows together, its tax rows before its complements.
        std::stable_sort(docs.begin(), docs.end(),
                         TMenor{{cOrigem, cCodigoEstab, cDataLctoFis, cChaveLcto, cSEQ, cCodigoCFOP, cTipoImposto,
                                 cAliqImposto, cCodigoOperacaoFis}});
        if (std::none_of(restricoes.begin(), restricoes.end(),
                         [](const auto& r) { return rtl::SameText(r.Campo, "TipoImposto"); }))
            Contar(docs, de, ate);
        CompletarDocumentos(docs);
        if (de > FDataInicial || ate < FDataFinal) Renumerar(docs, de);
        return docs;
    }

    // The documents handed over a stretch of days at a time: a book that
    // reads a period at a time holds one period's rows.
    void DocumentosPorTrechos() {
        TnClientDataSet* ds = Tabela(kTabelas[0]);
        Preencher(kTabelas[0], {});
        FTrechoPendente = true;
        ds->ListarPorTrechos("DataLctoFis", FDataInicial, FDataFinal,
                             [this](rtl::TDateTime de, rtl::TDateTime ate,
                                    const std::vector<TnClientDataSet::TRestricao>& r) { return Trecho(de, ate, r); });
    }

    std::vector<TLinha> Trecho(rtl::TDateTime de, rtl::TDateTime ate,
                               const std::vector<TnClientDataSet::TRestricao>& r) {
        FTrechoPendente = false;
        std::optional<std::vector<TLinha>> listados = std::exchange(FListados, std::nullopt);
        if (listados && de == FDataInicial && ate == FDataFinal && r.empty()) return std::move(*listados);
        listados.reset();  // one listing in memory at a time
        return ListarDocumentos(de, ate, r);
    }

    // The rows a stretch numbers follow those of the days before it: the
    // rows are counted by origin, establishment and day once. (A listing
    // bounded by tax type numbers its rows among themselves.)
    static rtl::TDateTime Dia(const Variant& v) {
        if (v.Type() == rtl::TVarType::String) return LerData(v.AsString(), "DataLctoFis");
        return rtl::DateOf(v.AsDate());
    }

    // Counts the rows of an unbounded listing of the days de to ate that
    // follow the days counted without a gap.
    void Contar(const std::vector<TLinha>& docs, rtl::TDateTime de, rtl::TDateTime ate) {
        const rtl::TDateTime ultimo = FAtual->contadoAte.value_or(FDataInicial - 1);
        if (de > ultimo + 1 || ate <= ultimo) return;
        for (const auto& d : docs) {
            const rtl::TDateTime dia = Dia(d[cDataLctoFis]);
            if (dia > ultimo) ++FAtual->contados[{d[cOrigem].AsString(), d[cCodigoEstab].AsInteger(), dia}];
        }
        FAtual->contadoAte = ate;
    }

    // The rows come from one origin and one establishment: the rows before a
    // day are then those of the days before it.
    bool UmGrupo() const {
        if (FEstabs.size() != 1 || FEstabs[0].Inicio != FEstabs[0].Fim || FEstabs[0].Inicio == 0) return false;
        const auto q = Consultas(FDataInicial, FDataFinal, {});
        return std::all_of(q.begin(), q.end(), [&](const TConsulta& c) { return c.origem == q.front().origem; });
    }

    void Renumerar(std::vector<TLinha>& docs, rtl::TDateTime de) {
        using TChave = TChaveDia;
        const bool contados = !FAtual->contagem && FAtual->contadoAte && de - 1 <= *FAtual->contadoAte && UmGrupo();
        if (!FAtual->contagem && !contados) {
            std::map<TChave, long long> n;
            for (const auto& q : Consultas(FDataInicial, FDataFinal, {})) {
                std::vector<TFieldDef> defs;
                std::vector<TLinha> rows;
                ConexaoPadrao().ConsultarLinhas("select T.CodigoEstab, T.DataLctoFis, count(*) as N from (" + q.sql +
                                                    q.condicao.Sql() + ") T group by T.CodigoEstab, T.DataLctoFis",
                                                q.condicao.Valores(), defs, rows);
                for (const auto& r : rows) {
                    n[{std::string(1, q.origem), r[0].AsInteger(), Dia(r[1])}] += r[2].AsInteger();
                }
            }
            FAtual->contagem = std::move(n);
        }
        const auto& n = contados ? FAtual->contados : *FAtual->contagem;
        std::string origem;
        std::int64_t estab = 0;
        long long seq = 0;
        for (auto& d : docs) {
            const std::string o = d[cOrigem].AsString();
            const std::int64_t e = d[cCodigoEstab].AsInteger();
            if (&d == &docs.front() || o != origem || e != estab) {
                origem = o;
                estab = e;
                seq = 0;
                for (auto it = n.begin(); it != n.end() && it->first < TChave{o, e, de}; ++it) seq += it->second;
            }
            d[cSEQ] = ++seq;
        }
    }

    const std::vector<TLinha>& Resumo() {
        if (!FAtual->resumo) {
            std::vector<TLinha> r;
            for (char origem : {'A', 'B'}) {
                if (!(origem == 'A' ? FEntrada : FSaida)) continue;
                if (!FImpostos.empty()) Acrescentar(r, ResumoImposto(origem));
                if (FListarCompl) Acrescentar(r, ResumoComplemento(origem));
            }
            const TCadastroCFOP& cadastro = CFOPs();
            for (auto& d : r) {
                auto f = cadastro.find({d[cCodigoEstab].AsInteger(), d[cCodigoCFOP].AsInteger()});
                if (f != cadastro.end()) d[cContaCtbLivro] = f->second[3];
            }
            FAtual->resumo = std::move(r);
        }
        return *FAtual->resumo;
    }

    bool Opcao(const char* nome) const {
        std::string t = rtl::Trim(FParams.GetValues(nome));
        std::int64_t n;
        if (rtl::TryStrToInt64(t, n)) return n != 0;
        return rtl::SameText(t, "true");
    }

    void LerParametros() {
        FEntrada = Opcao("pEntrada");
        FSaida = Opcao("pSaida");
        FEntradaRet = Opcao("pEntradaRet");
        FSaidaRet = Opcao("pSaidaRet");
        FListarCompl = Opcao("pListarCompl");
        FListarISS = Opcao("pListarISS");
        FListarPISCOFINS = Opcao("pListarPISCOFINS");
        FTotalEstado = Opcao("pTotalEstado");
        FTotalCFOP = Opcao("pTotalCFOP");
        FDadosPessoa = Opcao("pListarDadosPessoa");
        FImpostos.clear();
        if (Opcao("pListarICMS")) FImpostos.push_back(1);
        if (FListarISS) FImpostos.push_back(2);
        if (Opcao("pListarIPI")) FImpostos.push_back(10);
        if (Opcao("pListarSubTribut")) FImpostos.push_back(13);
        std::string empresa = rtl::Trim(FParams.GetValues("pCodigoEmpresa"));
        std::int64_t e;
        if (!rtl::TryStrToInt64(empresa, e))
            throw rtl::Exception(std::string(kClasse) + ": pCodigoEmpresa inválido: " + Nutil::CitarValor(empresa));
        FEmpresa = e;
        FEstabs = Nutilinclusao::LerLista(FParams.GetValues("pCodigoEstab"));
        FSituacoes = Nutilinclusao::LerLista(FParams.GetValues("pCDSituacaoIgnorar"));
        FDataInicial = LerData(FParams.GetValues("pDataInicial"), "pDataInicial");
        FDataFinal = LerData(FParams.GetValues("pDataFinal"), "pDataFinal");
    }

    // Company, establishments and dates of a posting table (alias a); the
    // situations left out are the header's (alias s, when there is one).
    TCondicao Condicao(const std::string& a, const char* s = nullptr) const {
        return Condicao(a, s, FDataInicial, FDataFinal);
    }
    TCondicao Condicao(const std::string& a, const char* s, rtl::TDateTime de, rtl::TDateTime ate) const {
        TCondicao c;
        c.Adicionar(a + ".CODIGOEMPRESA = :pCodigoEmpresa and " + a +
                        ".DATALCTOFIS between :pDataInicial and :pDataFinal",
                    {static_cast<long long>(FEmpresa), Variant::FromDate(de), Variant::FromDate(ate)});
        c.Lista(a + ".CODIGOESTAB", FEstabs);
        if (s) c.Lista(std::string(s) + ".CDSITUACAO", FSituacoes, true);
        return c;
    }

    std::string ListaImpostos() const {
        std::string s;
        for (int t : FImpostos) s += (s.empty() ? "" : ", ") + std::to_string(t);
        return s;
    }

    // The document's columns: key, establishment and date from the posting
    // table x (every posting table carries them), the rest from the header L.
    static std::string CabecalhoDocumento(char origem, const std::string& es, const std::string& x) {
        return std::string("select '") + origem + "' as Origem, " + x + ".CODIGOESTAB as CodigoEstab, " + x +
               ".CHAVELCTOFIS" + es + " as ChaveLcto, L.CODIGOPESSOA as CodigoPessoa, L.SIGLAESTADOORIGEM as SiglaEstado, "
               "L.CODIGOMUNICORIGEM as CodigoMunic, " + x + ".DATALCTOFIS as DataLctoFis, L.DATAEMISSAO as DataEmissao, "
               "L.NUMERONF as NumeroNF, coalesce(L.NUMERONFFINAL, L.NUMERONF) as NumeroNFFinal, L.ESPECIENF as EspecieNF, "
               "L.SERIENF as SerieNF, L.SUBSERIENF as SubSerieNF, L.CDMODELO as CDModelo, L.CANCELADA as Cancelada, "
               "L.EMITENTENF as EmitenteNF, L.CONTRIBUINTE as Contribuinte, L.COMPLHIST as ComplHist, ";
    }

    // The header L of the posting table x.
    static std::string JuntarCabecalho(const std::string& es, const std::string& x) {
        return " left join LCTOFIS" + es + " L on L.CODIGOEMPRESA = " + x + ".CODIGOEMPRESA and L.CHAVELCTOFIS" + es +
               " = " + x + ".CHAVELCTOFIS" + es;
    }

    // The person's columns and join of the document rows: left out when the
    // person data is not asked for (the rows would carry it empty).
    std::string ColunasPessoa() const { return FDadosPessoa ? DadosPessoa() : std::string("0 as SemPessoa "); }
    std::string JuntarPessoa(const char* x) const {
        return FDadosPessoa ? std::string(" left join PESSOA P on P.CODIGOPESSOA = ") + x + ".CODIGOPESSOA" : "";
    }

    static std::string DadosPessoa() {
        return "P.NOMEPESSOA as NomePessoa, P.TIPOINSCR as TipoInscr, P.INSCRFEDERAL as InscrFederal, "
               "P.INSCRESTAD as InscrEstad, P.SIGLAESTADO as SiglaEstadoPessoa, P.CODIGOMUNIC as CodigoMunicPessoa ";
    }

    static std::string Es(char origem) { return origem == 'A' ? "ENT" : "SAI"; }

    // The rows of the query in the documents' columns, matched by name,
    // taken as the connection reads them.
    static std::vector<TLinha> Documentos(const std::string& sql, const TCondicao& c, const std::string& fim = "") {
        std::vector<TFieldDef> defs;
        std::vector<TLinha> rows;
        ConexaoPadrao().ConsultarLinhas(sql + c.Sql() + fim, c.Valores(), defs, rows);
        std::vector<int> origem;
        for (const auto& k : kDocumentos) {
            int i = -1;
            for (std::size_t j = 0; j < defs.size() && i < 0; ++j)
                if (rtl::SameText(defs[j].Name, k.Nome)) i = static_cast<int>(j);
            origem.push_back(i);
        }
        std::vector<TLinha> out;
        out.reserve(rows.size());
        for (auto& r : rows) {
            TLinha l(kDocumentos.size());
            for (std::size_t i = 0; i < kDocumentos.size(); ++i)
                if (origem[i] >= 0) l[i] = std::move(r[static_cast<std::size_t>(origem[i])]);
            out.push_back(std::move(l));
            TLinha().swap(r);  // one copy of the rows at a time
        }
        return out;
    }

    static void Acrescentar(std::vector<TLinha>& destino, std::vector<TLinha> linhas) {
        for (auto& l : linhas) destino.push_back(std::move(l));
    }

    // A query of document rows: its text up to the WHERE, and its condition.
    struct TConsulta {
        char origem;
        std::string sql;
        TCondicao condicao;
        bool operacao;  // it has CodigoOperacaoFis
    };

    // The queries whose rows make the documents of the days de to ate; a
    // bound on the tax type is applied where the rows have one.
    std::vector<TConsulta> Consultas(rtl::TDateTime de, rtl::TDateTime ate,
                                     const std::vector<TnClientDataSet::TRestricao>& restricoes) const {
        std::optional<std::pair<Variant, Variant>> tipo;
        for (const auto& r : restricoes)
            if (rtl::SameText(r.Campo, "TipoImposto")) tipo = std::make_pair(r.De, r.Ate);
        auto admite = [&](long long t) {
            return !tipo || (Variant::Compare(Variant(t), tipo->first) >= 0 && Variant::Compare(Variant(t), tipo->second) <= 0);
        };
        std::vector<TConsulta> out;
        for (char origem : {'A', 'B'}) {
            if (!(origem == 'A' ? FEntrada : FSaida)) continue;
            if (!FImpostos.empty()) {
                TConsulta q = LinhasImposto(origem, de, ate);
                if (tipo) q.condicao.Adicionar("C.TIPOIMPOSTO between :pTipoDe and :pTipoAte", {tipo->first, tipo->second});
                out.push_back(std::move(q));
            }
            if (FListarCompl && admite(12)) out.push_back(LinhasComplemento(origem, de, ate));
        }
        if (FListarISS && FEntradaRet && admite(2)) out.push_back(LinhasRetidasEntrada(de, ate));
        if (FListarISS && FSaidaRet && admite(2)) out.push_back(LinhasRetidasSaida(de, ate));
        return out;
    }

    // The distinct values of the documents' columns over the whole range,
    // read in the database.
    const std::vector<TLinha>& Distintos(const std::vector<std::string>& colunas) {
        const bool operacao = std::find(colunas.begin(), colunas.end(), "CodigoOperacaoFis") != colunas.end();
        std::string lista;
        for (const auto& c : colunas) lista += (lista.empty() ? "T." : ", T.") + c;
        auto [it, novo] = FAtual->distintos.try_emplace(lista);
        std::vector<TLinha>& out = it->second;
        if (!novo) return out;
        for (const auto& q : Consultas(FDataInicial, FDataFinal, {})) {
            if (operacao && !q.operacao) continue;
            Acrescentar(out, Documentos("select distinct " + lista + " from (" + q.sql, q.condicao, ") T"));
        }
        return out;
    }

    // Rows of the posting table of CFOPs. SEQ holds the kind of row (0 tax
    // row, 1 complement) until the rows are numbered.
    TConsulta LinhasImposto(char origem, rtl::TDateTime de, rtl::TDateTime ate) const {
        const std::string es = Es(origem);
        TCondicao c = Condicao("C", "L", de, ate);
        c.Adicionar("C.TIPOIMPOSTO in (" + ListaImpostos() + ")");
        return {origem,
                CabecalhoDocumento(origem, es, "C") +
                    "0 as SEQ, C.CODIGOCFOP as CodigoCFOP, C.TIPOIMPOSTO as TipoImposto, C.ALIQIMPOSTO as AliqImposto, "
                    "C.VALORCONTABILIMPOSTO as ValorContabilCFOP, C.BASECALCULOIMPOSTO as BaseImposto, "
                    "C.VALORIMPOSTO as ValorImposto, C.ISENTASIMPOSTO as IsentasImposto, "
                    "C.OUTRASIMPOSTO as OutrasImposto, C.VALOREXVALORADICIONAL as VALOREXVALORADICIONAL, "
                    "C.CODIGOOPERACAOFIS as CodigoOperacaoFis, " +
                    ColunasPessoa() + "from LCTOFIS" + es + "CFOP C" + JuntarCabecalho(es, "C") + JuntarPessoa("L"),
                c, true};
    }

    // The tax rows added up in the database by the keys of both totals.
    std::vector<TLinha> ResumoImposto(char origem) {
        const std::string es = Es(origem);
        TCondicao c = Condicao("C", "L");
        c.Adicionar("C.TIPOIMPOSTO in (" + ListaImpostos() + ")");
        return Documentos(std::string("select '") + origem +
                              "' as Origem, C.CODIGOESTAB as CodigoEstab, C.DATALCTOFIS as DataLctoFis, "
                              "C.CODIGOCFOP as CodigoCFOP, C.TIPOIMPOSTO as TipoImposto, L.SIGLAESTADOORIGEM as "
                              "SiglaEstado, L.CONTRIBUINTE as Contribuinte, sum(C.VALORCONTABILIMPOSTO) as "
                              "ValorContabilCFOP, sum(C.BASECALCULOIMPOSTO) as BaseImposto, sum(C.VALORIMPOSTO) as "
                              "ValorImposto, sum(C.ISENTASIMPOSTO) as IsentasImposto, sum(C.OUTRASIMPOSTO) as "
                              "OutrasImposto, sum(C.VALOREXVALORADICIONAL) as VALOREXVALORADICIONAL from LCTOFIS" +
                              es + "CFOP C" + JuntarCabecalho(es, "C"),
                          c,
                          " group by C.CODIGOESTAB, C.DATALCTOFIS, C.CODIGOCFOP, C.TIPOIMPOSTO, L.SIGLAESTADOORIGEM, "
                          "L.CONTRIBUINTE");
    }

    // The complements added up by the same keys, under their own tax type.
    std::vector<TLinha> ResumoComplemento(char origem) {
        const std::string es = Es(origem);
        return Documentos(std::string("select '") + origem +
                              "' as Origem, K.CODIGOESTAB as CodigoEstab, K.DATALCTOFIS as DataLctoFis, "
                              "K.CODIGOCFOP as CodigoCFOP, 12 as TipoImposto, L.SIGLAESTADOORIGEM as SiglaEstado, "
                              "L.CONTRIBUINTE as Contribuinte, 0 as ValorContabilCFOP, sum(K.BASECALCULOCOMPL) as "
                              "BaseImposto, sum(K.VALORCOMPL) as ValorImposto, 0 as IsentasImposto, 0 as OutrasImposto, "
                              "0 as VALOREXVALORADICIONAL from LCTOFIS" +
                              es + "COMPL K" + JuntarCabecalho(es, "K"),
                          Condicao("K", "L"),
                          " group by K.CODIGOESTAB, K.DATALCTOFIS, K.CODIGOCFOP, L.SIGLAESTADOORIGEM, L.CONTRIBUINTE");
    }

    // Complements: their base, rate and value under their operation code.
    TConsulta LinhasComplemento(char origem, rtl::TDateTime de, rtl::TDateTime ate) const {
        const std::string es = Es(origem);
        return {origem,
                CabecalhoDocumento(origem, es, "K") +
                    "1 as SEQ, K.CODIGOCFOP as CodigoCFOP, 12 as TipoImposto, K.ALIQCOMPL as AliqImposto, "
                    "0 as ValorContabilCFOP, K.BASECALCULOCOMPL as BaseImposto, K.VALORCOMPL as ValorImposto, "
                    "0 as IsentasImposto, 0 as OutrasImposto, 0 as VALOREXVALORADICIONAL, "
                    "K.CODIGOOPERACAOFIS as CodigoOperacaoFis, " +
                    ColunasPessoa() + "from LCTOFIS" + es + "COMPL K" + JuntarCabecalho(es, "K") + JuntarPessoa("L"),
                Condicao("K", "L", de, ate), true};
    }

    // Entries with ISS withheld (origin "C"): one row per document.
    TConsulta LinhasRetidasEntrada(rtl::TDateTime de, rtl::TDateTime ate) const {
        TCondicao c = Condicao("R", nullptr, de, ate);
        c.Adicionar("(R.BASECALCULOISSQN <> 0 or R.ALIQISSQN <> 0 or R.VALORISSQN <> 0)");
        return {'C',
                "select 'C' as Origem, R.CODIGOESTAB as CodigoEstab, R.CHAVELCTOFISENTRETIDO as ChaveLcto, "
                "R.CODIGOPESSOA as CodigoPessoa, P.SIGLAESTADO as SiglaEstado, P.CODIGOMUNIC as CodigoMunic, "
                "R.DATALCTOFIS as DataLctoFis, R.DATAEMISSAO as DataEmissao, R.NUMERONF as NumeroNF, "
                "R.NUMERONF as NumeroNFFinal, R.ESPECIENF as EspecieNF, R.SERIENF as SerieNF, R.SERIENF as SubSerieNF, "
                "0 as Cancelada, 'T' as EmitenteNF, '' as CDModelo, R.COMPLHIST as ComplHist, 0 as SEQ, "
                "R.CODIGOCFOP as CodigoCFOP, 2 as TipoImposto, R.ALIQISSQN as AliqImposto, "
                "R.VALORCONTABIL as ValorContabilCFOP, "
                "R.BASECALCULOISSQN as BaseImposto, R.VALORISSQN as ValorImposto, 0 as IsentasImposto, "
                "0 as OutrasImposto, 0 as VALOREXVALORADICIONAL, " +
                    DadosPessoa() + "from LCTOFISENTRETIDO R left join PESSOA P on P.CODIGOPESSOA = R.CODIGOPESSOA",
                c, false};
    }

    // Exits whose ISS the taker withheld (origin "D"), under the exit's
    // smallest CFOP.
    TConsulta LinhasRetidasSaida(rtl::TDateTime de, rtl::TDateTime ate) const {
        TCondicao c = Condicao("R", "L", de, ate);
        c.Adicionar("(R.BASECALCULOISSQN <> 0 or R.ALIQISSQN <> 0 or R.VALORISSQN <> 0)");
        return {'D',
                CabecalhoDocumento('D', "SAI", "R") +
                    "0 as SEQ, (select min(C.CODIGOCFOP) from LCTOFISSAICFOP C where C.CODIGOEMPRESA = "
                    "R.CODIGOEMPRESA and C.CODIGOESTAB = R.CODIGOESTAB and C.CHAVELCTOFISSAI = R.CHAVELCTOFISSAI) "
                    "as CodigoCFOP, 2 as TipoImposto, "
                    "R.ALIQISSQN as AliqImposto, L.VALORCONTABIL as ValorContabilCFOP, "
                    "R.BASECALCULOISSQN as BaseImposto, R.VALORISSQN as ValorImposto, 0 as IsentasImposto, "
                    "0 as OutrasImposto, 0 as VALOREXVALORADICIONAL, " +
                    ColunasPessoa() + "from LCTOFISSAIRETIDO R" + JuntarCabecalho("SAI", "R") + JuntarPessoa("L"),
                c, false};
    }

    bool TemIPI(char origem) const {
        const std::string es = Es(origem);
        TCondicao c = Condicao("C", "L");
        c.Adicionar("C.TIPOIMPOSTO = 10");
        // One row is enough: LIMIT on SQLite, ROWS on Firebird.
        const char* um = Ndmconexao_u::PegarTipoCon() == TIPOCON_FIREBIRD ? " rows 1" : " limit 1";
        auto ds = Consultar("select 1 as N from LCTOFIS" + es + "CFOP C" + JuntarCabecalho(es, "C") + c.Sql() + um,
                            c.Valores());
        return !ds->IsEmpty();
    }

    const TCadastroCFOP& CFOPs() {
        if (!FAtual->cfop) FAtual->cfop = CarregarCFOP();
        return *FAtual->cfop;
    }

    TCadastroCFOP CarregarCFOP() const {
        TCondicao c;
        c.Adicionar("CODIGOEMPRESA = :pCodigoEmpresa", {static_cast<long long>(FEmpresa)});
        c.Lista("CODIGOESTAB", FEstabs);
        auto ds = Consultar("select CODIGOESTAB as CodigoEstab, CODIGOCFOP as CodigoCFOP, DESCRCFOP as DescrCFOP, "
                            "CONTACTBLIVRO as ContaCtbLivro, APURAIPI as ApuraIPI from CFOP" +
                                c.Sql(),
                            c.Valores());
        TCadastroCFOP out;
        for (auto& l : Linhas(*ds, kCFOP)) out[{l[0].AsInteger(), l[1].AsInteger()}] = l;
        return out;
    }

    // Numbers the rows, gives each its document's accounting value for the
    // CFOP and tax type, its account, and clears the person data unless
    // asked for.
    // A document's CFOP and tax type, typed: the key of its accounting value.
    struct TChaveContabil {
        std::string origem;
        std::int64_t chave, cfop, tipo;
        bool operator==(const TChaveContabil&) const = default;
    };
    struct THashContabil {
        std::size_t operator()(const TChaveContabil& k) const {
            std::size_t h = std::hash<std::string>()(k.origem);
            for (std::int64_t v : {k.chave, k.cfop, k.tipo}) h = h * 1000003u ^ std::hash<std::int64_t>()(v);
            return h;
        }
    };
    static TChaveContabil ChaveContabil(const TLinha& d) {
        auto inteiro = [](const Variant& v) { return v.IsNull() ? std::numeric_limits<std::int64_t>::min() : v.AsInteger(); };
        return {d[cOrigem].AsString(), inteiro(d[cChaveLcto]), inteiro(d[cCodigoCFOP]), inteiro(d[cTipoImposto])};
    }

    void CompletarDocumentos(std::vector<TLinha>& docs) {
        const TCadastroCFOP& cadastro = CFOPs();
        std::unordered_map<TChaveContabil, double, THashContabil> contabil;
        for (const auto& d : docs)
            if (d[cSEQ].AsInteger() == 0) contabil[ChaveContabil(d)] += d[cValorContabilCFOP].AsFloat();
        int n = 0;
        for (auto& d : docs) {
            const bool complemento = d[cSEQ].AsInteger() == 1;
            d[cValorContabil] = complemento ? Variant(0.0) : Variant(rtl::RoundTo(contabil[ChaveContabil(d)], 2));
            d[cSEQ] = ++n;
            auto f = cadastro.find({d[cCodigoEstab].AsInteger(), d[cCodigoCFOP].AsInteger()});
            if (f != cadastro.end()) d[cContaCtbLivro] = f->second[3];
            if (!FDadosPessoa)
                for (int col : {cNomePessoa, cTipoInscr, cInscrFederal, cInscrEstad, cSiglaEstadoPessoa, cCodigoMunicPessoa})
                    d[col] = Variant();
        }
    }

    std::vector<TLinha> TabelaCFOP(const std::vector<TLinha>& docs) {
        std::set<std::pair<long long, long long>> usados;
        for (const auto& d : docs)
            if (!d[cCodigoCFOP].IsNull()) usados.insert({d[cCodigoEstab].AsInteger(), d[cCodigoCFOP].AsInteger()});
        std::vector<TLinha> out;
        for (const auto& [chave, linha] : CFOPs())
            if (usados.count(chave)) out.push_back(linha);
        return out;
    }

    std::vector<TLinha> TabelaOperacoes(const std::vector<TLinha>& docs) const {
        std::set<long long> usadas;
        for (const auto& d : docs)
            if (!d[cCodigoOperacaoFis].IsNull()) usadas.insert(d[cCodigoOperacaoFis].AsInteger());
        std::vector<TLinha> out;
        if (usadas.empty()) return out;
        auto ds = Consultar("select CODIGOOPERACAOFIS as CodigoOperacaoFis, CODIGOGRUOPERACAOFIS as CodigoGruOperacaoFis, "
                            "DESCROPERACAOFIS as DescrOperacaoFis from OPERACAOFIS order by CODIGOOPERACAOFIS",
                            {});
        for (auto& l : Linhas(*ds, kOperacaoFis))
            if (usadas.count(l[0].AsInteger())) out.push_back(l);
        return out;
    }

    std::vector<TLinha> TabelaEstados(const std::vector<TLinha>& docs) const {
        std::set<std::string> usados;
        for (const auto& d : docs)
            for (int col : {cSiglaEstado, cSiglaEstadoPessoa})
                if (!d[col].IsNull()) usados.insert(rtl::UpperCase(rtl::Trim(d[col].AsString())));
        std::vector<TLinha> out;
        if (usados.empty()) return out;
        auto ds = Consultar("select SIGLAESTADO as SiglaEstado, NOMEESTADO as NomeEstado from ESTADO order by SIGLAESTADO", {});
        for (auto& l : Linhas(*ds, kEstado))
            if (usados.count(rtl::UpperCase(rtl::Trim(l[0].AsString())))) out.push_back(l);
        return out;
    }

    std::vector<TLinha> TabelaPISCOFINS() {
        const TCadastroCFOP& cadastro = CFOPs();
        std::vector<TLinha> out;
        for (char origem : {'A', 'B'}) {
            if (!(origem == 'A' ? FEntrada : FSaida)) continue;
            const std::string es = Es(origem);
            TCondicao c = Condicao("L", "L");
            auto ds = Consultar(
                std::string("select '") + origem + "' as Origem, L.CODIGOESTAB as CodigoEstab, L.CHAVELCTOFIS" + es +
                    " as ChaveLcto, Q.SEQ as Seq, L.CODIGOPESSOA as CodigoPessoa, L.SIGLAESTADOORIGEM as SiglaEstado, "
                    "L.CODIGOMUNICORIGEM as CodigoMunic, L.DATALCTOFIS as DataLctoFis, L.DATAEMISSAO as DataEmissao, "
                    "L.NUMERONF as NumeroNF, L.ESPECIENF as EspecieNF, L.SERIENF as SerieNF, L.SUBSERIENF as SubSerieNF, "
                    "Q.CODIGOCFOP as CodigoCFOP, Q.CODIGOPRODUTO as CodigoProduto, LP.VALORTOTAL as ValorContabil, "
                    "Q.BASECALCULOPISCOFINS as BaseCalculoPISCOFINS, Q.CDSITUATRIBUTPIS as CDSituaTributPIS, "
                    "Q.CDSITUATRIBUTCOFINS as CDSituaTributCOFINS, Q.ALIQPIS as AliqPIS, Q.VALORPIS as ValorPIS, "
                    "Q.ALIQCOFINS as AliqCOFINS, Q.VALORCOFINS as ValorCOFINS, L.COMPLHIST as ComplHist, " +
                    DadosPessoa() + "from LCTOFIS" + es + "PISCOFINS Q join LCTOFIS" + es +
                    " L on L.CODIGOEMPRESA = Q.CODIGOEMPRESA and L.CHAVELCTOFIS" + es + " = Q.CHAVELCTOFIS" + es +
                    " left join LCTOFIS" + es + "PRODUTO LP on LP.CODIGOEMPRESA = Q.CODIGOEMPRESA and LP.CHAVELCTOFIS" +
                    es + " = Q.CHAVELCTOFIS" + es + " and LP.SEQ = Q.SEQ left join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA" +
                    c.Sql() + " order by L.CODIGOESTAB, L.DATALCTOFIS, L.CHAVELCTOFIS" + es + ", Q.SEQ",
                c.Valores());
            for (auto& l : Linhas(*ds, kPISCOFINS)) {
                auto f = cadastro.find({l[1].AsInteger(), l[13].AsInteger()});
                if (f != cadastro.end()) l[25] = f->second[3];
                if (!FDadosPessoa)
                    for (std::size_t i = 26; i < l.size(); ++i) l[i] = Variant();
                out.push_back(std::move(l));
            }
        }
        return out;
    }

    // Totals per day of the tax rows and, when listed, the complements
    // (withheld documents aside): by origin, contributor kind, state and tax
    // type, or by origin, CFOP and tax type.
    // The groups are found by a typed key and put in the order of their
    // values once, not row by row.
    std::vector<TLinha> Totais(const std::vector<TLinha>& docs, bool porCFOP) const {
        struct TGrupo {
            TLinha chave;
            std::array<double, 6> somas{};
            Variant conta;
        };
        std::unordered_map<std::string, TGrupo> grupos;
        std::string k;
        for (const auto& d : docs) {
            const std::string origem = d[cOrigem].AsString();
            if (origem != "A" && origem != "B") continue;
            TLinha chave = porCFOP ? TLinha{d[cOrigem], d[cDataLctoFis], d[cCodigoEstab], d[cCodigoCFOP].AsString(),
                                            d[cTipoImposto]}
                                   : TLinha{d[cOrigem], d[cDataLctoFis], d[cCodigoEstab], d[cSiglaEstado],
                                            d[cContribuinte], d[cTipoImposto]};
            k.clear();
            for (const auto& v : chave) provedores::AcrescentarChave(k, v);
            auto [it, novo] = grupos.try_emplace(k);
            if (novo) it->second.chave = std::move(chave);
            auto& s = it->second.somas;
            const int cols[] = {cValorContabilCFOP, cBaseImposto, cValorImposto, cIsentasImposto, cOutrasImposto,
                                cVALOREXVALORADICIONAL};
            for (int i = 0; i < 6; ++i) s[i] += d[cols[i]].AsFloat();
            it->second.conta = d[cContaCtbLivro];
        }
        std::vector<const TGrupo*> ordem;
        for (const auto& [chave, g] : grupos) ordem.push_back(&g);
        std::sort(ordem.begin(), ordem.end(), [](const TGrupo* a, const TGrupo* b) { return TChaveMenor()(a->chave, b->chave); });
        std::vector<TLinha> out;
        for (const TGrupo* g : ordem) {
            const TLinha& k = g->chave;
            TLinha valores;
            for (double v : g->somas) valores.push_back(rtl::RoundTo(v, 2));
            if (porCFOP)
                out.push_back({k[1], k[2], k[0], k[3], k[4], valores[0], valores[1], valores[2], valores[3], valores[4],
                               valores[5], g->conta});
            else
                out.push_back({k[1], k[2], k[0], k[4], k[3], k[5], valores[0], valores[1], valores[2], valores[3],
                               valores[4], valores[5]});
        }
        return out;
    }

    // The component of that name; a new one when a report freed it.
    TnClientDataSet* Tabela(const TTabela& t) {
        auto* ds = dynamic_cast<TnClientDataSet*>(TComponent::FindComponent(t.Componente));
        if (!ds) {
            ds = new TnClientDataSet(this);
            ds->SetName(t.Componente);
        }
        return ds;
    }

    // Fresh rows in the declared structure, with no filter, range or index
    // left from the reports; the field objects stay when the structure does.
    void Preencher(const TTabela& t, std::vector<TLinha> linhas) {
        TnClientDataSet* ds = Tabela(t);
        ds->PreencherAoUsar(nullptr);
        FPendentes[static_cast<std::size_t>(&t - kTabelas)] = false;
        if (&t == &kTabelas[0]) {
            FTrechoPendente = false;
            FListados.reset();
        }
        std::vector<TFieldDef> defs;
        for (const auto& c : *t.Campos) defs.push_back({c.Nome, c.Tipo, c.Tamanho});
        provedores::LimparTabela(*ds);
        provedores::TiparLinhas(*ds, defs, linhas);
        ds->Carregar(defs, std::move(linhas));
    }
};

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisFisco)
