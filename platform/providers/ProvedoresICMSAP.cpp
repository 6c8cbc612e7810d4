// Stand-in of the host's AP assessment provider (TnFisDPGerarDIAP): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP, the assessment lines and the ICMS to pay in the form of the DIAP,
// from the host's result tables; pExisteApuracao tells whether the state's
// assessment was run for the period. The statement's other datasets come
// from a result table of one row a field of a line. The closing map asks
// for it as TnFisdpGerarDIAP (the factory ignores the case) and frees the
// datasets it printed: each run makes a freed one again.
#include <map>

#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnLinhasCampo.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"

namespace {

struct TnTabelaDIAP {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, TFieldType>> campos;
};

const char* const kCFOP =
    "select CODIGOCFOP, DESCRCFOP, CODCONTABIL, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
    "OUTRASIMPOSTO, SIGLAESTADO as SiglaEstado, VALORIPI as ValorIPI, VALORSUBTRIBUT as ValorSubtribut from "
    "DP_FISDPGERARDIAP_CFOP where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p and "
    "TABELA = ";

const std::vector<std::pair<const char*, TFieldType>> kCamposCFOP = {
    {"CODIGOCFOP", TFieldType::ftString},         {"DESCRCFOP", TFieldType::ftString},
    {"CODCONTABIL", TFieldType::ftInteger},       {"VALORCONTABILIMPOSTO", TFieldType::ftFloat},
    {"BASECALCULOIMPOSTO", TFieldType::ftFloat},  {"VALORIMPOSTO", TFieldType::ftFloat},
    {"ISENTASIMPOSTO", TFieldType::ftFloat},      {"OUTRASIMPOSTO", TFieldType::ftFloat},
    {"SiglaEstado", TFieldType::ftString},        {"ValorIPI", TFieldType::ftFloat},
    {"ValorSubtribut", TFieldType::ftFloat}};

const std::vector<TnTabelaDIAP>& Tabelas() {
    static const std::vector<TnTabelaDIAP> t = {
        {"cdsEntradas", nullptr, kCamposCFOP},
        {"cdsSaidas", nullptr, kCamposCFOP},
        {"cdsApuracao",
         "select DESCR as Descr, TIPO as Tipo, VALOR as Valor, COALESCE(ORDEM, SEQ) as Ordem from "
         "DP_FISDPGERARDIAP_APURACAO where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p order by SEQ",
         {{"Descr", TFieldType::ftString},
          {"Tipo", TFieldType::ftInteger},
          {"Valor", TFieldType::ftFloat},
          {"Ordem", TFieldType::ftInteger}}},
        {"cdsRecolhimento",
         "select DESCR as Descr, VALNORMAL as ValNormal, VALIMPORTACAO as ValImportacao, VALDIFALIQIMOB as "
         "ValDifAliqImob, VALDIFALIQMAT as ValDifAliqMat, VALSUBSTRIB as ValSubsTrib from DP_FISDPGERARDIAP_RECOLHIMENTO "
         "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p order by SEQ",
         {{"Descr", TFieldType::ftString},
          {"ValNormal", TFieldType::ftFloat},
          {"ValImportacao", TFieldType::ftFloat},
          {"ValDifAliqImob", TFieldType::ftFloat},
          {"ValDifAliqMat", TFieldType::ftFloat},
          {"ValSubsTrib", TFieldType::ftFloat}}}};
    return t;
}

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger,
                     D = TFieldType::ftDate;

// The statement's datasets served from DP_FISDPGERARDIAP_BLOCO.
const std::vector<TnTabelaDIAP>& Blocos() {
    static const std::vector<TnTabelaDIAP> t = {
        {"cdsDadosDIAP", nullptr, {{"Descr", S}, {"Valor", S}}},
        {"cdsEstoque",
         nullptr,
         {{"Descr", S}, {"ValTribNormal", N}, {"ValIsentNTrib", N}, {"ValOutras", N}, {"OpeFisTribNormal", I}}},
        {"cdsOutrosCred", nullptr, {{"Codigo", S}, {"Descricao", S}, {"Valor", N}}},
        {"cdsAnexo1", nullptr, {{"Codigo", S}, {"Descr", S}, {"Municipio", S}, {"Valor", N}}},
        {"cdsAnexo2", nullptr, {{"Codigo", S}, {"Descr", S}, {"Municipio", S}, {"Valor", N}}},
        {"cdsIsenRed", nullptr, {{"Codigo", S}, {"Descr", S}, {"Valor", N}}},
        {"cdsGIICMSEnt",
         nullptr,
         {{"SiglaEstado", S},
          {"ValorContabilImposto", N},
          {"BaseCalculoImposto", N},
          {"OutrasImposto", N},
          {"DemaisValores", N},
          {"Petroleo", N},
          {"OutrosProd", N}}},
        {"cdsGIICMSSai",
         nullptr,
         {{"SiglaEstado", S},
          {"ValorContabilImposto", N},
          {"ValorContNao", N},
          {"BaseCalculoImposto", N},
          {"BaseCalculoNao", N},
          {"OutrasImposto", N},
          {"DemaisValores", N},
          {"ValorSubTribut", N}}},
        {"cdsOperacSubs", nullptr, {{"Descr", S}, {"ValSTEstado", N}, {"ValRetEntrada", N}, {"ValRetFonte", N}}},
        {"cdsDetalhaDI",
         nullptr,
         {{"NumeroDI", S}, {"DataLCTOFIS", D}, {"VlrOriMoeda", N}, {"VlrConvMoeda", N}, {"TipoMoeda", I}}},
        {"cdsTotaisDI", nullptr, {{"Descr", S}, {"ValFOB", N}, {"ValCIF", N}}}};
    return t;
}

void Recriar(TnClientDataSet* t, const TnTabelaDIAP& d) {
    if (t->Active()) t->SetFiltered(false);
    t->Close();
    t->SetIndexFieldNames("");
    t->FieldDefs().Clear();
    for (const auto& [nome, tipo] : d.campos) t->FieldDefs().Add(nome, tipo, tipo == TFieldType::ftString ? 200 : 0);
    t->CreateDataSet();
}

class TnFisDPGerarDIAP : public TnDMPowerParam {
public:
    explicit TnFisDPGerarDIAP(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pExisteApuracao"}) FParams.Param(p);
        for (const auto* lista : {&Tabelas(), &Blocos()})
            for (const auto& d : *lista) Componente(d.nome);
    }

    std::string ClassName() const override { return "TnFisDPGerarDIAP"; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa"), estab = Inteiro("pCodigoEstab");
        const rtl::Variant periodo = rtl::Variant::FromDate(Data());
        for (std::size_t i = 0; i < Tabelas().size(); ++i) {
            const TnTabelaDIAP& d = Tabelas()[i];
            TnClientDataSet* t = Componente(d.nome);
            Recriar(t, d);
            const std::string sql = d.sql ? d.sql : std::string(kCFOP) + (i == 0 ? "'E'" : "'S'") + " order by SEQ";
            ConexaoPadrao().Consultar(sql, {empresa, estab, periodo}, *t);
            t->First();
        }
        Linhas(empresa, estab, periodo);
        TnClientDataSet existe;
        existe.FieldDefs().Add("N", TFieldType::ftInteger, 0);
        existe.CreateDataSet();
        ConexaoPadrao().Consultar("select count(*) as N from DP_FISDPGERARDIAP_PERIODO where CODIGOEMPRESA = :e and "
                                  "CODIGOESTAB = :s and DATAPERIODO = :p",
                                  {empresa, estab, periodo}, existe);
        FParams.SetValues("pExisteApuracao", existe.Fields(0)->AsInteger() > 0 ? "1" : "0");
    }

private:
    // The dataset of that name; made again when its reader freed it (the
    // closing map frees the ones it printed).
    TnClientDataSet* Componente(const char* nome) {
        if (auto* t = dynamic_cast<TnClientDataSet*>(rtl::TComponent::FindComponent(nome))) return t;
        auto* t = new TnClientDataSet(this);
        t->SetName(nome);
        return t;
    }
    void Linhas(int empresa, int estab, const rtl::Variant& periodo) {
        std::map<std::string, TnClientDataSet*> ds;
        for (std::size_t i = 0; i < Blocos().size(); ++i) {
            TnClientDataSet* t = Componente(Blocos()[i].nome);
            Recriar(t, Blocos()[i]);
            ds[rtl::UpperCase(Blocos()[i].nome)] = t;
        }
        TnClientDataSet linhas;
        ConexaoPadrao().Consultar("select DATASET, LINHA, CAMPO, VALOR from DP_FISDPGERARDIAP_BLOCO where "
                                  "CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO = :p order by DATASET, LINHA",
                                  {empresa, estab, periodo}, linhas);
        nrwprovedores::PreencherLinhasCampo("TnFisDPGerarDIAP", linhas, ds);
    }
    int Inteiro(const char* nome) {
        const std::string t = rtl::Trim(FParams.GetValues(nome));
        int v = 0;
        if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(std::string("TnFisDPGerarDIAP: ") + nome + " inválido: " + Nutil::CitarValor(t));
        return v;
    }
    rtl::TDateTime Data() {
        const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
        rtl::TDateTime d;
        if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
        throw rtl::Exception("TnFisDPGerarDIAP: pDataInicial inválido: " + Nutil::CitarValor(t));
    }
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarDIAP",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarDIAP(o); });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsAp{
    "icms-ap",
    1,
     // TnFisDPGerarDIAP: the AP assessment of a period in the form of the DIAP.
     // A period the state's assessment was run for.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARDIAP_PERIODO", {}),
     // The entries (TABELA 'E') and exits ('S') by CFOP, in the provider's order.
     // TnFisDPGerarDIAP for the AP statement: the state and the IPI and tax
     // substitution of each CFOP line, the order of the assessment lines, and
     // the statement's other datasets, one row a field of a line.
     Providers::TabelaDoPeriodo("DP_FISDPGERARDIAP_CFOP",
      {{"TABELA", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"CODIGOCFOP", "VARCHAR(10)"},
       {"DESCRCFOP", "VARCHAR(200)"},
       {"CODCONTABIL", "INTEGER"},
       {"VALORCONTABILIMPOSTO", "DOUBLE PRECISION"},
       {"BASECALCULOIMPOSTO", "DOUBLE PRECISION"},
       {"VALORIMPOSTO", "DOUBLE PRECISION"},
       {"ISENTASIMPOSTO", "DOUBLE PRECISION"},
       {"OUTRASIMPOSTO", "DOUBLE PRECISION"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"VALORIPI", "DOUBLE PRECISION"},
       {"VALORSUBTRIBUT", "DOUBLE PRECISION"}}),
     // The assessment lines (TIPO 1 not printed, 2 debits, 3 credits, 4 balances).
     Providers::TabelaDoPeriodo("DP_FISDPGERARDIAP_APURACAO",
      {{"SEQ", "INTEGER", true},
       {"DESCR", "VARCHAR(200)"},
       {"TIPO", "INTEGER"},
       {"VALOR", "DOUBLE PRECISION"},
       {"ORDEM", "INTEGER"}}),
     // The complementary information: the ICMS to pay by kind.
     Providers::TabelaDoPeriodo("DP_FISDPGERARDIAP_RECOLHIMENTO",
      {{"SEQ", "INTEGER", true},
       {"DESCR", "VARCHAR(200)"},
       {"VALNORMAL", "DOUBLE PRECISION"},
       {"VALIMPORTACAO", "DOUBLE PRECISION"},
       {"VALDIFALIQIMOB", "DOUBLE PRECISION"},
       {"VALDIFALIQMAT", "DOUBLE PRECISION"},
       {"VALSUBSTRIB", "DOUBLE PRECISION"}})}};

const TnResultadosProvedor kResultadosStatementsAp{
    "statements-ap",
    1,
    {Providers::TabelaDeBlocos("DP_FISDPGERARDIAP_BLOCO", false)}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsAp)
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsAp)
