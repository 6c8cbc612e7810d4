// Stand-in of the host's billing provider (TnFisDPGerarFaturamento): a
// company's billing by establishment and month, as the host's billing module
// totals it, from its result table. The currency, indexation and billing
// kind options are kept: the table holds the billing in reais of the kind
// the declarations ask.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const TnDeclaracaoProvedor kGerarFaturamento{
    "TnFisDPGerarFaturamento",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate, true},
     {"pCodigoMoeda", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pIndexarMoeda", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pTipoFaturamento", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {{"cdsFaturamento",
      "DP_FISDPGERARFATURAMENTO",
      {{"CODIGOESTAB", TFieldType::ftInteger},
       {"DATAPERIODO", TFieldType::ftDate},
       {"TOTALFATURADO", TFieldType::ftFloat}},
      "CODIGOESTAB, DATAPERIODO",
      {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal"}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarFaturamento)

namespace {

// The billing of a month (DATAPERIODO its first day).
const TnResultadosProvedor kResultadosFaturamento{
    "statements-defam",
    1,
    {{"DP_FISDPGERARFATURAMENTO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"TOTALFATURADO", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATAPERIODO"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosFaturamento)
