// Stand-in of the host's BA assessment provider (TnFisDPGerarICMSBA): for the
// company, establishment and the start of an assessed period, quadro 14 of
// the assessment and the ICMS to pay, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

const TnDeclaracaoProvedor kGerarICMSBA{
    "TnFisDPGerarICMSBA",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {{"cdsQuadro14",
      "DP_FISDPGERARICMSBA_QUADRO14",
      {{"Ordem", TFieldType::ftInteger},
       {"operacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"VALOR", TFieldType::ftFloat}},
      "ORDEM",
      kFiltros},
     {"cdsICMSRecolher",
      "DP_FISDPGERARICMSBA_RECOLHER",
      {{"DataVencimento", TFieldType::ftDate},
       {"CodigoImposto", TFieldType::ftInteger},
       {"VariacaoImposto", TFieldType::ftInteger},
       {"Valor", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSBA)
