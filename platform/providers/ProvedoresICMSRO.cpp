// Stand-in of the host's RO assessment provider (TnFisDPGerarICMSRO): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP in six datasets (within the state, with other states, with abroad),
// the assessment lines by operation code and the state debits to pay, from
// the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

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
