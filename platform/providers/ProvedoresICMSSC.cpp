// Stand-ins of the host's providers that the ICMS book of SC reads beside the
// others: the summaries of SC, RS and PR (TnFisDPListarTotalICMS and the
// state), which also give the period's totals by operation code, and quadro
// 11 of the DIME (TnFisDPGerarDIME), for the month that starts on pDataInicial.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

// The summary of a state with its own (SC, RS, PR), and the period's totals
// by operation code that the SC book reads for the state it prints for.
TnDeclaracaoProvedor TotalICMS(const std::string& uf) {
    return {"TnFisDPListarTotalICMS" + uf,
            {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
             {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
             {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe, true},
             {"pDataFinal", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate, true}},
            {{"cdsDados", "DP_FISDPLISTARTOTALICMS" + uf,
              {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
               {"DATAPERIODO", TFieldType::ftDate}, {"CODIGOOPERACAOFIS", TFieldType::ftInteger},
               {"DESCROPERACAOFIS", TFieldType::ftString, 200}, {"VALORTOTAL", TFieldType::ftFloat},
               {"CLASSIF", TFieldType::ftInteger}, {"SEQUENCIA", TFieldType::ftInteger},
               {"CODIGOPESSOA", TFieldType::ftInteger}, {"DATALCTOFIS", TFieldType::ftDate},
               {"NUMERONF", TFieldType::ftString, 20}},
              "CODIGOOPERACAOFIS, CLASSIF, SEQUENCIA",
              {}},
             {"cdsTotalICMS", "DP_FISDPLISTARTOTALICMS" + uf + "_TOTAL",
              {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
               {"DATAPERIODO", TFieldType::ftDate}, {"CODIGOOPERACAOFIS", TFieldType::ftInteger},
               {"DESCROPERACAOFIS", TFieldType::ftString, 200}, {"VALORTOTAL", TFieldType::ftFloat},
               {"CLASSIFOPERACAOFIS", TFieldType::ftString, 40}},
              "CODIGOOPERACAOFIS",
              {}}}};
}

const TnDeclaracaoProvedor kTotalICMSSC = TotalICMS("SC");
const TnDeclaracaoProvedor kTotalICMSRS = TotalICMS("RS");
const TnDeclaracaoProvedor kTotalICMSPR = TotalICMS("PR");

const TnDeclaracaoProvedor kGerarDIME{
    "TnFisDPGerarDIME",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {{"cdsQuadro11", "DP_FISDPGERARDIME_QUADRO11",
      {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
       {"DATAPERIODO", TFieldType::ftDate}, {"ORDEM", TFieldType::ftInteger}, {"SEQ", TFieldType::ftString, 10},
       {"DESCR", TFieldType::ftString, 200}, {"VALOR", TFieldType::ftFloat}},
      "ORDEM",
      {}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kTotalICMSSC)
NRW_REGISTRAR_PROVEDOR(kTotalICMSRS)
NRW_REGISTRAR_PROVEDOR(kTotalICMSPR)
NRW_REGISTRAR_PROVEDOR(kGerarDIME)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsSc{
    "icms-sc",
    1,
     // TnFisDPListarTotalICMSSC, ...RS and ...PR: the summary rows of the state,
     // and the period's totals by operation code (the special regimes'
     // statements), whose classification ends in the three digits of the
     // statement's item; CLASSE the state.
    {{"DP_FISDPLISTARTOTALICMS_TOTAL",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},  // start of the assessed period
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALORTOTAL", "DOUBLE PRECISION"},
       {"CLASSIFOPERACAOFIS", "VARCHAR(40)"}},
      {},
      {{"DP_FISDPLISTARTOTALICMSSC",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'SC'"},
       {"DP_FISDPLISTARTOTALICMSSC_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'SC'"},
       {"DP_FISDPLISTARTOTALICMSRS",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'RS'"},
       {"DP_FISDPLISTARTOTALICMSRS_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'RS'"},
       {"DP_FISDPLISTARTOTALICMSPR",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'PR'"},
       {"DP_FISDPLISTARTOTALICMSPR_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'PR'"}}},
     // TnFisDPGerarDIME: quadro 11 of the DIME of a period (the tax substitution
     // of SC), in order; SEQ empty for a line of text only.
     {"DP_FISDPGERARDIME_QUADRO11",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},  // start of the period
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsSc)
