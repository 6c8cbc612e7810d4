// Stand-in of the host's BA assessment provider (TnFisDPGerarICMSBA): for the
// company, establishment and the start of an assessed period, quadro 14 of
// the assessment and the ICMS to pay, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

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

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsBa{
    "icms-ba",
    1,
     // TnFisDPGerarICMSBA: the BA assessment of a period as the provider hands it
     // to the ICMS book of BA. DATAPERIODO is the start of the assessed period.
     //
     // Quadro 14 of the assessment: a line by operation code (credits 30075 to
     // 30100, debits 30050 to 30070, balances 30105 to 30120), in its order.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSBA_QUADRO14",
      {{"ORDEM", "INTEGER", true},
       {"OPERACAO", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"}),
     // The ICMS to pay of the period: tax code and variation, due date, amount.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSBA_RECOLHER",
      {{"SEQ", "INTEGER", true},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VARIACAOIMPOSTO", "INTEGER"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsBa)
