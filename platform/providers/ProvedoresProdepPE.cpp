// Stand-in of the host's PRODEPE provider of PE under SEF II
// (TnFisDPGerarICMSPEProdepSEFII): for the company, establishment and dates
// given, the fiscal postings of the incentive (curSaldoMovimento) with their
// incentivised and non-incentivised values by sub-assessment of the benefit,
// from the host's result table; pMovimento chooses entries (1) or exits (2)
// ("" or "0": both), pTipoIncentivo the kind of incentive.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

// The two dates bound the one column DATALCTOFIS, from the first to the last day asked for.
// pMovimento is a text because it is compared as a list, although TIPOMOV is a number: "1" takes
// the rows with TIPOMOV 1. Postings of the same day are told apart by SEQ, so their order is that
// of the table. SEQ, the company, the establishment and TIPOINCENTIVO serve to sort and filter and
// are not among the fields handed on. A single component reads this table, hence no column naming
// the component.
const TnDeclaracaoProvedor kProdepSEFII{
    "TnFisDPGerarICMSPEProdepSEFII",
    {{"pDataInicial", TnpqTipoParam::Data, "DATALCTOFIS", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATALCTOFIS", TnFiltroParam::Ate, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pTipoIncentivo", TnpqTipoParam::Inteiro, "TIPOINCENTIVO", TnFiltroParam::Igual},
     {"pMovimento", TnpqTipoParam::Texto, "TIPOMOV", TnFiltroParam::Lista}},
    {{"curSaldoMovimento",
      "DP_FISDPGERARICMSPEPRODEPSEFII",
      {{"DATALCTOFIS", TFieldType::ftDate},
       {"PERCENTUAL", TFieldType::ftFloat},
       {"SUBAPURACAOBENEFICIO", TFieldType::ftString, 10},
       {"TipoMov", TFieldType::ftInteger},
       {"CODIGOPESSOA", TFieldType::ftInteger},
       {"NUMERONF", TFieldType::ftString, 20},
       {"CodigoCFOP", TFieldType::ftString, 10},
       {"EntradasNaoIncentivadas", TFieldType::ftFloat},
       {"EntradasIncentivadas", TFieldType::ftFloat},
       {"SaidasNaoIncentivadas", TFieldType::ftFloat},
       {"SaidasIncentivadas", TFieldType::ftFloat},
       {"SaldoDevedorICMS", TFieldType::ftFloat},
       {"CreditoPresumidosEntradas", TFieldType::ftFloat},
       {"CreditoPresumidoSaidas", TFieldType::ftFloat},
       {"TotalIncentivadoProdep", TFieldType::ftFloat},
       {"ALIQICMS", TFieldType::ftFloat},
       {"SaldoICMS", TFieldType::ftFloat},
       {"EntradasNaoIncentivadasAliqICMS", TFieldType::ftFloat},
       {"EntradasIncentivadasAliqICMS", TFieldType::ftFloat},
       {"SaidasNaoIncentivadasAliqICMS", TFieldType::ftFloat},
       {"SaidasIncentivadasAliqICMS", TFieldType::ftFloat},
       {"EntradasNaoIncentivadasICMS", TFieldType::ftFloat},
       {"EntradasCreditoIncentivado", TFieldType::ftFloat},
       {"EntradasIncentivadasICMS", TFieldType::ftFloat},
       {"SaidasNaoIncentivadasICMS", TFieldType::ftFloat},
       {"SaidasIncentivadasICMS", TFieldType::ftFloat},
       {"SaidasIncentivadasForaNordeste", TFieldType::ftFloat},
       {"CreditoPresumidoForaNordeste", TFieldType::ftFloat}},
      "DATALCTOFIS, SEQ",
      {"pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab", "pTipoIncentivo", "pMovimento"}}}};

}  // namespace

// The declaration is in an unnamed namespace and can be named only within this source file, so its
// registration has to stay here, below it.
NRW_REGISTRAR_PROVEDOR(kProdepSEFII)

// The result tables of the host database this provider reads.
namespace {

// The columns are the 28 fields of curSaldoMovimento plus the four used only to filter and sort:
// CODIGOEMPRESA, CODIGOESTAB, SEQ and TIPOINCENTIVO. The key at the end has neither date nor kind
// of incentive, so SEQ runs through all postings of an establishment: a January posting and a
// February one cannot both have SEQ 1. An amount left out of a new row becomes 0, while
// CODIGOPESSOA, NUMERONF or CODIGOCFOP left out stay Null.
const TnResultadosProvedor kResultadosProdepPe{
    "icms-pe",
    2,
    // TnFisDPGerarICMSPEProdepSEFII: a posting of the incentive a row, in the
    // provider's order SEQ; SUBAPURACAOBENEFICIO empty for a product without
    // incentive.
    {{"DP_FISDPGERARICMSPEPRODEPSEFII",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"SEQ", "INTEGER", true},
       {"TIPOINCENTIVO", "INTEGER"},
       {"DATALCTOFIS", "DATE", true},
       {"PERCENTUAL", "DOUBLE PRECISION", false, "0"},
       {"SUBAPURACAOBENEFICIO", "VARCHAR(10)"},
       {"TIPOMOV", "INTEGER"},
       {"CODIGOPESSOA", "INTEGER"},
       {"NUMERONF", "VARCHAR(20)"},
       {"CODIGOCFOP", "VARCHAR(10)"},
       {"ENTRADASNAOINCENTIVADAS", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASINCENTIVADAS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASNAOINCENTIVADAS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASINCENTIVADAS", "DOUBLE PRECISION", false, "0"},
       {"SALDODEVEDORICMS", "DOUBLE PRECISION", false, "0"},
       {"CREDITOPRESUMIDOSENTRADAS", "DOUBLE PRECISION", false, "0"},
       {"CREDITOPRESUMIDOSAIDAS", "DOUBLE PRECISION", false, "0"},
       {"TOTALINCENTIVADOPRODEP", "DOUBLE PRECISION", false, "0"},
       {"ALIQICMS", "DOUBLE PRECISION", false, "0"},
       {"SALDOICMS", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASNAOINCENTIVADASALIQICMS", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASINCENTIVADASALIQICMS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASNAOINCENTIVADASALIQICMS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASINCENTIVADASALIQICMS", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASNAOINCENTIVADASICMS", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASCREDITOINCENTIVADO", "DOUBLE PRECISION", false, "0"},
       {"ENTRADASINCENTIVADASICMS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASNAOINCENTIVADASICMS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASINCENTIVADASICMS", "DOUBLE PRECISION", false, "0"},
       {"SAIDASINCENTIVADASFORANORDESTE", "DOUBLE PRECISION", false, "0"},
       {"CREDITOPRESUMIDOFORANORDESTE", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "SEQ"}}}};

}  // namespace

// Provider and table are registered apart and meet only in the name
// DP_FISDPGERARICMSPEPRODEPSEFII. A field added to curSaldoMovimento needs its column in the table
// too; the two spell the names in different case, as TipoMov and TIPOMOV.
NRW_REGISTRAR_RESULTADOS(kResultadosProdepPe)
