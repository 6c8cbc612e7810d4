// Stand-in of the host's provider of the documents with taxes withheld
// (TnFisDPListarLctoFisRetidoTotal): a company's entries whose ISS the
// establishment withheld (LCTOFISENTRETIDO) and exits whose ISS the taker
// withheld (LCTOFISSAIRETIDO with its document in LCTOFISSAI), in a range of
// posting dates. It lists what the posting tables hold.
//
// Parameters (text; switches "1" on):
//   pCodigoEmpresa              the company
//   pCodigoEstab                a code, a list or an interval ("" or "0": all)
//   pDataInicial, pDataFinal    the posting dates (dd/mm/yyyy or ISO)
//   pEntrada, pSaida            the entries (ORIGEM "C") and the exits ("D")
//   pListarISS                  the ISS withheld: the only tax served, so
//                               without it nothing is listed
//   pListarDadosPessoa          the persons (cdsPessoa)
//   pTipoTotal                  kept: no report reads totals from here
//
// Results of each run (memory tables found by name, made anew, with no
// filter, range or index left from a report):
//   cdsDocFiscal   a row per withheld document: cancelled ones and those of
//                  any model or finality too, for the reports' own filters
//                  (CANCELADA 0/1, CDMODELO, FINALIDADE of the entry's CFOP
//                  or of the exit's smallest CFOP); an entry's municipality
//                  and state are its person's, its series has no sub-series
//   cdsImposto     a row per withheld tax line (TIPOIMPOSTO 2)
//   cdsMunicipio   the municipalities the documents name
//   cdsPessoa      the persons of the documents (with pListarDadosPessoa)
// An ISS line withholds when its value is not 0: a base or a rate posted
// without a value withholds nothing.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"

using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarLctoFisRetidoTotal";

const char* const kParametros[] = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pEntrada",
                                   "pSaida",         "pListarISS",   "pListarDadosPessoa", "pTipoTotal"};

using F = TFieldType;
using TLinhas = std::vector<std::vector<Variant>>;

// In the order of the statements' columns; the withheld values follow them.
enum { dOrigem, dCodigoEstab, dChave, dData, dCodigoPessoa, dMunic, dSigla };
const std::vector<TFieldDef> kDocFiscal = {
    {"ORIGEM", F::ftString, 1},        {"CodigoEstab", F::ftInteger, 0},     {"ChaveLctoFis", F::ftLargeint, 0},
    {"DataLctoFis", F::ftDate, 0},     {"CodigoPessoa", F::ftInteger, 0},    {"CodigoMunicOrigem", F::ftInteger, 0},
    {"SiglaEstadoOrigem", F::ftString, 2}, {"DataEmissao", F::ftDate, 0},    {"Cancelada", F::ftInteger, 0},
    {"NumeroNF", F::ftInteger, 0},     {"NumeroNFFinal", F::ftInteger, 0},   {"EspecieNF", F::ftString, 20},
    {"SerieNF", F::ftString, 4},       {"SubserieNF", F::ftString, 20},      {"CDMODELO", F::ftString, 4},
    {"CodigoCFOP", F::ftInteger, 0},   {"FINALIDADE", F::ftInteger, 0},      {"ValorContabil", F::ftFloat, 0},
};
const std::size_t kColunasDoc = kDocFiscal.size();
const std::vector<TFieldDef> kImposto = {
    {"ORIGEM", F::ftString, 1},          {"ChaveLctoFis", F::ftLargeint, 0},  {"DataLctoFis", F::ftDate, 0},
    {"TipoImposto", F::ftInteger, 0},    {"BaseImpostoRet", F::ftFloat, 0},   {"AliqImpostoRet", F::ftFloat, 0},
    {"ValorImpostoRet", F::ftFloat, 0},
};
const std::vector<TFieldDef> kMunicipio = {
    {"SIGLAESTADO", F::ftString, 2}, {"CODIGOMUNIC", F::ftInteger, 0}, {"NOMEMUNIC", F::ftString, 60}};
const std::vector<TFieldDef> kPessoa = {{"CODIGOPESSOA", F::ftInteger, 0},
                                        {"NOMEPESSOA", F::ftString, 100},
                                        {"INSCRFEDERAL", F::ftString, 20},
                                        {"TIPOINSCR", F::ftInteger, 0}};
// The statements' columns after the document's.
const std::vector<TFieldDef> kLinha = [] {
    std::vector<TFieldDef> l = kDocFiscal;
    for (const char* c : {"BASECALCULOISSQN", "ALIQISSQN", "VALORISSQN"}) l.push_back({c, F::ftFloat, 0});
    return l;
}();

// The finality of the CFOP the expression gives, of the row's establishment;
// 0 when the register lacks it, so that a filter on it keeps the row.
std::string Finalidade(const std::string& cfop) {
    return "coalesce((select C.FINALIDADE from CFOP C where C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CODIGOESTAB = "
           "R.CODIGOESTAB and C.CODIGOCFOP = " +
           cfop + "), 0)";
}

class TnFisDPListarLctoFisRetidoTotal : public TnDMPowerParam {
public:
    explicit TnFisDPListarLctoFisRetidoTotal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        for (const auto& [nome, campos] : Tabelas()) provedores::RecarregarTabela(*this, nome, *campos, {});
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const auto empresa = static_cast<long long>(provedores::InteiroParam(p, kClasse, "pCodigoEmpresa"));
        const auto estabs = provedores::ListaParam(p, kClasse, "pCodigoEstab");
        const rtl::TDateTime de = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial"));
        const rtl::TDateTime ate = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));
        std::vector<TConsulta> consultas;
        if (provedores::OpcaoParam(p, "pListarISS")) {
            const std::pair<const char*, TConsulta (*)()> origens[] = {{"pEntrada", Entradas}, {"pSaida", Saidas}};
            for (const auto& [param, consulta] : origens) {
                if (!provedores::OpcaoParam(p, param)) continue;
                TConsulta q = consulta();
                provedores::TCondicao c;
                c.Adicionar("R.CODIGOEMPRESA = " + c.Marca(empresa));
                c.Lista("R.CODIGOESTAB", estabs);
                const std::string inicio = c.Marca(Variant::FromDate(de));
                c.Adicionar("R.DATALCTOFIS between " + inicio + " and " + c.Marca(Variant::FromDate(ate)));
                c.Adicionar("R.VALORISSQN <> 0");
                q.Juntar(c.Sql() + " order by R.CODIGOESTAB, R.DATALCTOFIS, 3", c.Valores());
                consultas.push_back(std::move(q));
            }
        }
        TLinhas linhas = provedores::Consultar(consultas, kLinha);
        TLinhas docs, impostos;
        std::set<long long> pessoas;
        std::set<std::pair<std::string, long long>> municipios;
        for (auto& l : linhas) {
            impostos.push_back({l[dOrigem], l[dChave], l[dData], Variant(2LL), l[kColunasDoc], l[kColunasDoc + 1],
                                l[kColunasDoc + 2]});
            if (!l[dCodigoPessoa].IsNull()) pessoas.insert(l[dCodigoPessoa].AsInteger());
            if (!l[dMunic].IsNull() && !l[dSigla].IsNull())
                municipios.insert({rtl::Trim(l[dSigla].AsString()), l[dMunic].AsInteger()});
            l.resize(kColunasDoc);
            docs.push_back(std::move(l));
        }
        provedores::RecarregarTabela(*this, "cdsDocFiscal", kDocFiscal, std::move(docs));
        provedores::RecarregarTabela(*this, "cdsImposto", kImposto, std::move(impostos));
        provedores::RecarregarTabela(*this, "cdsMunicipio", kMunicipio, Municipios(municipios));
        provedores::RecarregarTabela(
            *this, "cdsPessoa", kPessoa,
            provedores::OpcaoParam(p, "pListarDadosPessoa")
                ? provedores::Consultar(provedores::ConsultasPorCodigos(
                                            "select CODIGOPESSOA, NOMEPESSOA, INSCRFEDERAL, TIPOINSCR from PESSOA",
                                            "CODIGOPESSOA", {pessoas.begin(), pessoas.end()}, " order by CODIGOPESSOA"),
                                        kPessoa)
                : TLinhas{});
    }

private:
    static std::vector<std::pair<const char*, const std::vector<TFieldDef>*>> Tabelas() {
        return {{"cdsDocFiscal", &kDocFiscal}, {"cdsImposto", &kImposto}, {"cdsMunicipio", &kMunicipio},
                {"cdsPessoa", &kPessoa}};
    }

    // The withheld entries, a document each, with the person's place.
    static TConsulta Entradas() {
        return {"select 'C', R.CODIGOESTAB, R.CHAVELCTOFISENTRETIDO, R.DATALCTOFIS, R.CODIGOPESSOA, P.CODIGOMUNIC, "
                "P.SIGLAESTADO, R.DATAEMISSAO, 0, R.NUMERONF, R.NUMERONF, R.ESPECIENF, R.SERIENF, cast(null as varchar(20)), cast(null as varchar(4)), "
                "R.CODIGOCFOP, " +
                    Finalidade("R.CODIGOCFOP") +
                    ", R.VALORCONTABIL, R.BASECALCULOISSQN, R.ALIQISSQN, R.VALORISSQN from LCTOFISENTRETIDO R "
                    "left join PESSOA P on P.CODIGOPESSOA = R.CODIGOPESSOA",
                {}};
    }

    // The withheld exits with their documents' columns, under the smallest
    // CFOP of the document. A document without a model is "", so that a
    // filter on the model keeps it.
    static TConsulta Saidas() {
        const std::string cfop = "(select min(K.CODIGOCFOP) from LCTOFISSAICFOP K where K.CODIGOEMPRESA = "
                                 "R.CODIGOEMPRESA and K.CHAVELCTOFISSAI = R.CHAVELCTOFISSAI)";
        return {"select 'D', R.CODIGOESTAB, R.CHAVELCTOFISSAI, R.DATALCTOFIS, L.CODIGOPESSOA, L.CODIGOMUNICORIGEM, "
                "L.SIGLAESTADOORIGEM, L.DATAEMISSAO, coalesce(L.CANCELADA, 0), L.NUMERONF, "
                "coalesce(L.NUMERONFFINAL, L.NUMERONF), L.ESPECIENF, L.SERIENF, L.SUBSERIENF, coalesce(L.CDMODELO, ''), " +
                    cfop + ", " + Finalidade(cfop) +
                    ", L.VALORCONTABIL, R.BASECALCULOISSQN, R.ALIQISSQN, R.VALORISSQN from LCTOFISSAIRETIDO R join "
                    "LCTOFISSAI L on L.CODIGOEMPRESA = R.CODIGOEMPRESA and L.CHAVELCTOFISSAI = R.CHAVELCTOFISSAI",
                {}};
    }

    // The register's rows of the codes named, kept where the state matches.
    static TLinhas Municipios(const std::set<std::pair<std::string, long long>>& usados) {
        std::set<long long> codigos;
        for (const auto& [sigla, codigo] : usados) codigos.insert(codigo);
        TLinhas out;
        for (auto& l : provedores::Consultar(
                 provedores::ConsultasPorCodigos("select SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC from MUNICIPIO",
                                                 "CODIGOMUNIC", {codigos.begin(), codigos.end()},
                                                 " order by SIGLAESTADO, CODIGOMUNIC"),
                 kMunicipio))
            if (usados.count({rtl::Trim(l[0].AsString()), l[1].AsInteger()})) out.push_back(std::move(l));
        return out;
    }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisRetidoTotal)
