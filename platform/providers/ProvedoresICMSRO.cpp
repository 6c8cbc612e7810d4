// Stand-in of the host's RO assessment provider (TnFisDPGerarICMSRO): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP in six datasets (within the state, with other states, with abroad),
// the assessment lines by operation code and the state debits to pay, from
// the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Movimento(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"CFOP", TFieldType::ftString, 10},
             {"VALORCONTABIL", TFieldType::ftFloat},
             {"BASECALCULO", TFieldType::ftFloat},
             {"VALORIMPOSTO", TFieldType::ftFloat},
             {"ISENTAS", TFieldType::ftFloat},
             {"OUTRAS", TFieldType::ftFloat}},
            "SEQ",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSRO{
    "TnFisDPGerarICMSRO",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {Movimento("cdsEntEstado", "DP_FISDPGERARICMSRO_ENTESTADO"),
     Movimento("cdsEntOutEstado", "DP_FISDPGERARICMSRO_ENTOUTROUF"),
     Movimento("cdsEntExterior", "DP_FISDPGERARICMSRO_ENTEXTERIOR"),
     Movimento("cdsSaiEstado", "DP_FISDPGERARICMSRO_SAIESTADO"),
     Movimento("cdsSaiOutEstado", "DP_FISDPGERARICMSRO_SAIOUTROUF"),
     Movimento("cdsSaiExterior", "DP_FISDPGERARICMSRO_SAIEXTERIOR"),
     {"cdsApuracao",
      "DP_FISDPGERARICMSRO_APURACAO",
      {{"SEQ", TFieldType::ftInteger},
       {"operacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"VALOR", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     {"cdsDebitosEst",
      "DP_FISDPGERARICMSRO_DEBITOSEST",
      {{"DataVencimento", TFieldType::ftDate}, {"CodigoImposto", TFieldType::ftInteger}, {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSRO)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsRo{
    "icms-ro",
    1,
     // TnFisDPGerarICMSRO: the RO assessment of a period, as the provider hands it
     // to the ICMS book of RO. DATAPERIODO is the start of the assessed period,
     // SEQ the provider's order of the rows.
     //
     // The movement by CFOP in six datasets: TABELA 'EntEstado', 'EntOutEstado',
     // 'EntExterior', 'SaiEstado', 'SaiOutEstado', 'SaiExterior'.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_MOVIMENTO",
      {{"TABELA", "VARCHAR(20)", true},
       {"SEQ", "INTEGER", true},
       {"CFOP", "VARCHAR(10)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"TABELA", "SEQ"},
      {{"DP_FISDPGERARICMSRO_ENTESTADO",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntEstado'"},
       {"DP_FISDPGERARICMSRO_ENTOUTROUF",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntOutEstado'"},
       {"DP_FISDPGERARICMSRO_ENTEXTERIOR",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntExterior'"},
       {"DP_FISDPGERARICMSRO_SAIESTADO",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiEstado'"},
       {"DP_FISDPGERARICMSRO_SAIOUTROUF",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiOutEstado'"},
       {"DP_FISDPGERARICMSRO_SAIEXTERIOR",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiExterior'"}}),
     // The assessment lines by operation code (27xxx), numbered by SEQ.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_APURACAO",
      {{"SEQ", "INTEGER", true},
       {"OPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"SEQ"}),
     // The state debits of the period: the ICMS to pay.
     Providers::TabelaDeDebitos("DP_FISDPGERARICMSRO_DEBITOSEST")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsRo)
