// Stand-in of the host's GIA-PE file generator (TnArqDPGerarArqICMSGIAPE) as
// the GIA statement of PE uses it: for the company, establishment and the
// month of pDataInicial (the GIA is monthly; pDataFinal is kept), the
// interstate entries and exits totalled by state, contributors apart from
// non-contributors, and their tax substitution by state and operation code,
// from the host's result tables. It writes no file: the statement only reads
// the totals.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Totais(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"SIGLAESTADO", TFieldType::ftString, 2},
             {"NOMEESTADO", TFieldType::ftString, 40},
             {"VALORCONTABIL", TFieldType::ftFloat},
             {"BASECALCULO", TFieldType::ftFloat},
             {"OUTRAS", TFieldType::ftFloat},
             {"CONTRIBUINTE", TFieldType::ftString, 1},
             {"ValorContabilNContrib", TFieldType::ftFloat},
             {"BaseCalculoNContribuinte", TFieldType::ftFloat}},
            "SIGLAESTADO",
            kFiltros};
}

TnTabelaProvedor TotaisST(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"SIGLAESTADO", TFieldType::ftString, 2},
             {"SIGLAESTADOPESSOA", TFieldType::ftString, 2},
             {"CODIGOOPERACAOFIS", TFieldType::ftInteger},
             {"VALORSUBTRIBUT", TFieldType::ftFloat}},
            "SEQ",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarArqICMSGIAPE{
    "TnArqDPGerarArqICMSGIAPE",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true},
     {"pDataFinal", TnpqTipoParam::Data, "", TnFiltroParam::Nenhum}},
    {Totais("cdsTotaisEntradas", "DP_ARQDPGIAPE_TOTAISENT"),
     TotaisST("cdsTotaisSTEntradas", "DP_ARQDPGIAPE_TOTAISSTENT"),
     Totais("cdsTotaisSaidas", "DP_ARQDPGIAPE_TOTAISSAI"),
     TotaisST("cdsTotaisSTSaidas", "DP_ARQDPGIAPE_TOTAISSTSAI")}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarArqICMSGIAPE)

// The result tables of the host database this generator reads.
namespace {

// The totals of a side: one row a state of a month.
TnTabelaResultado TabelaTotais(const char* nome) {
    return Providers::TabelaDoPeriodo(nome,
                                      {{"SIGLAESTADO", "CHAR(2)", true},
                                       {"NOMEESTADO", "VARCHAR(40)"},
                                       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
                                       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
                                       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
                                       {"CONTRIBUINTE", "CHAR(1)"},
                                       {"VALORCONTABILNCONTRIB", "DOUBLE PRECISION", false, "0"},
                                       {"BASECALCULONCONTRIBUINTE", "DOUBLE PRECISION", false, "0"}},
                                      {"SIGLAESTADO"});
}

// The tax substitution of a side, in the generator's order SEQ: the line's
// substitution state (empty when it names none) and the person's.
TnTabelaResultado TabelaST(const char* nome) {
    return Providers::TabelaDoPeriodo(nome,
                                      {{"SEQ", "INTEGER", true},
                                       {"SIGLAESTADO", "CHAR(2)"},
                                       {"SIGLAESTADOPESSOA", "CHAR(2)"},
                                       {"CODIGOOPERACAOFIS", "INTEGER", true},
                                       {"VALORSUBTRIBUT", "DOUBLE PRECISION", false, "0"}},
                                      {"SEQ"});
}

const TnResultadosProvedor kResultadosGiaPe{
    "icms-pe",
    3,
    // TnArqDPGerarArqICMSGIAPE: the GIA-PE of a month, its interstate totals.
    {TabelaTotais("DP_ARQDPGIAPE_TOTAISENT"),
     TabelaST("DP_ARQDPGIAPE_TOTAISSTENT"),
     TabelaTotais("DP_ARQDPGIAPE_TOTAISSAI"),
     TabelaST("DP_ARQDPGIAPE_TOTAISSTSAI")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosGiaPe)
