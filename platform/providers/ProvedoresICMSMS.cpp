// Stand-in of the host's MS assessment provider (TnFisDPGerarICMSMS): for the
// company, establishment and the start of a period, the assessment lines by
// operation code and the ICMS to pay, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const TnDeclaracaoProvedor kGerarICMSMS{
    "TnFisDPGerarICMSMS",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {{"cdsApuracao",
      "DP_FISDPGERARICMSMS_APURACAO",
      {{"CodigoOperacao", TFieldType::ftInteger}, {"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}},
      "SEQ",
      {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}},
     {"cdsImpostoRecolher",
      "DP_FISDPGERARICMSMS_RECOLHER",
      {{"DataVencimento", TFieldType::ftDate}, {"CodigoImposto", TFieldType::ftInteger}, {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSMS)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsMs{
    "icms-ms",
    1,
     // TnFisDPGerarICMSMS: the MS assessment of a period, as the provider hands it
     // to the ICMS book of MS. DATAPERIODO is the start of the assessed period,
     // SEQ the provider's order of the rows.
     //
     // The assessment lines by operation code (507xx debits, credits, balances;
     // 500xx details).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMS_APURACAO",
      {{"SEQ", "INTEGER", true},
       {"CODIGOOPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"SEQ"}),
     // The ICMS to pay of the period.
     Providers::TabelaDeDebitos("DP_FISDPGERARICMSMS_RECOLHER")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsMs)
