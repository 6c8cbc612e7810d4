// Stand-in of the host's MA assessment provider (TnFisDPGerarICMSMA): for the
// company, establishment and the start of a period, the assessment quadros
// the ICMS book of MA reads, and for the MA statement the entries, exits and
// freight documents by CFOP (the provider's memory tables), the exits by
// invoice pad and the payments, from the host's result tables; for the
// month-by-month statement its assessment lines by month.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor PorCFOP(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"CodigoCFOP", TFieldType::ftString, 10},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {"ValorImposto", TFieldType::ftFloat},
             {"Isentas", TFieldType::ftFloat},
             {"Outras", TFieldType::ftFloat}},
            "SEQ",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSMA{
    "TnFisDPGerarICMSMA",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     // The month of the day given, as the statements pass it; the books pass its start.
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true}},
    {{"cdsApuracao",
      "DP_FISDPGERARICMSMA_APURACAO",
      {{"CodigoOperacao", TFieldType::ftInteger}, {"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     PorCFOP("MemEntrada", "DP_FISDPGERARICMSMA_ENTRADA"),
     PorCFOP("MemSaida", "DP_FISDPGERARICMSMA_SAIDA"),
     PorCFOP("MemConFreteEnt", "DP_FISDPGERARICMSMA_FRETEENT"),
     PorCFOP("MemConFreteSai", "DP_FISDPGERARICMSMA_FRETESAI"),
     {"cdsTalao",
      "DP_FISDPGERARICMSMA_TALAO",
      {{"Modelo", TFieldType::ftString, 5},
       {"Serie", TFieldType::ftString, 5},
       {"Numero", TFieldType::ftString, 30},
       {"ValorContabil", TFieldType::ftFloat},
       {"BaseCalculo", TFieldType::ftFloat},
       {"Imposto", TFieldType::ftFloat},
       {"Isentas", TFieldType::ftFloat},
       {"Outras", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     {"cdsRecolhimento",
      "DP_FISDPGERARICMSMA_PAGAMENTOS",
      {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}},
    true};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSMA)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsMa{
    "icms-ma",
    1,
     // TnFisDPGerarICMSMA: the MA statement's figures of a period. DATAPERIODO is
     // the start of the assessed period, SEQ the provider's order of the rows;
     // the assessment quadros are those of the book (DP_FISDPGERARICMS).
     //
     // The movement by CFOP in four memory tables: TABELA 'Entrada', 'Saida',
     // 'FreteEnt' and 'FreteSai' (the freight documents, CTRC).
    {Providers::TabelaDeMovimentoCFOP("DP_FISDPGERARICMSMA_MOVIMENTO", "CODIGOCFOP",
      {{"DP_FISDPGERARICMSMA_ENTRADA", "SELECT * FROM DP_FISDPGERARICMSMA_MOVIMENTO WHERE TABELA = 'Entrada'"},
       {"DP_FISDPGERARICMSMA_SAIDA", "SELECT * FROM DP_FISDPGERARICMSMA_MOVIMENTO WHERE TABELA = 'Saida'"},
       {"DP_FISDPGERARICMSMA_FRETEENT", "SELECT * FROM DP_FISDPGERARICMSMA_MOVIMENTO WHERE TABELA = 'FreteEnt'"},
       {"DP_FISDPGERARICMSMA_FRETESAI", "SELECT * FROM DP_FISDPGERARICMSMA_MOVIMENTO WHERE TABELA = 'FreteSai'"}}),
     // The exits by invoice pad: model, series and the pad's numbers.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMA_TALAO",
      {{"SEQ", "INTEGER", true},
       {"MODELO", "VARCHAR(5)"},
       {"SERIE", "VARCHAR(5)"},
       {"NUMERO", "VARCHAR(30)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"IMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"}),
     // The payments of the period.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMA_PAGAMENTOS",
      {{"SEQ", "INTEGER", true}, {"DESCRICAO", "VARCHAR(200)"}, {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsMa)
