// Stand-in of the host's provider of the operation totals of a period by
// payment form.
//
// TnFisDPGerarTotalCFOP: a company's totals by operation code of the
// establishments asked (a list or interval, empty or "0": all) and the
// months from pDataInicial to pDataFinal, of one payment form (pIndPagto 0
// cash, 1 term, 2 other), from its result table. pGravarTotal is kept: the
// stand-in never writes the totals back (the reports ask "0"). Result
// nClientDataSet (CodigoOperacaoFis, ValorTotal), one row an establishment,
// month and code: the callers sum them.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const TnDeclaracaoProvedor kGerarTotalCFOP{
    "TnFisDPGerarTotalCFOP",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "DATAINICIAL", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATAINICIAL", TnFiltroParam::Ate, true},
     {"pGravarTotal", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     // "0" is cash, not "all": an equality, which an empty value alone skips.
     {"pIndPagto", TnpqTipoParam::Inteiro, "INDPAGTO", TnFiltroParam::Igual, true}},
    {{"nClientDataSet",
      "DP_FISDPGERARTOTALCFOP",
      {{"CodigoOperacaoFis", TFieldType::ftInteger, 0, "CODIGOOPERACAOFIS"},
       {"ValorTotal", TFieldType::ftFloat, 0, "VALORTOTAL"}},
      "CODIGOESTAB, DATAINICIAL, CODIGOOPERACAOFIS",
      {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pIndPagto"}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarTotalCFOP)

namespace {

// The total of an operation code of a month (DATAINICIAL its first day) of
// one establishment and payment form.
const TnResultadosProvedor kResultadosTotalCFOP{
    "lancamentos",
    2,
    {{"DP_FISDPGERARTOTALCFOP",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAINICIAL", "DATE", true},
       {"INDPAGTO", "SMALLINT", true},
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"VALORTOTAL", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATAINICIAL", "INDPAGTO", "CODIGOOPERACAOFIS"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosTotalCFOP)
