// Stand-in of the host's MS assessment provider (TnFisDPGerarICMSMS): for the
// company, establishment and the start of a period, the assessment lines by
// operation code and the ICMS to pay, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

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
