// Stand-in of the host's SP assessment provider (TnFisDPGerarICMSSP): for the
// company, establishment, the assessed period and the option of deducting
// tax substitution and IPI, the entries and exits by CFOP and the lines of
// the assessment, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialEspec", "pDataFinalEspec",
                                           "pDeduzSTeIPI"};

TnTabelaProvedor Movimento(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"TipoRegistro", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftInteger},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {"ValorImposto", TFieldType::ftFloat},
             {"ValorIsentas", TFieldType::ftFloat},
             {"ValorOutros", TFieldType::ftFloat},
             {"ValorSubstituicao", TFieldType::ftFloat},
             {"ValorOutrosImpostos", TFieldType::ftFloat}},
            "ORDEM",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSSP{
    "TnFisDPGerarICMSSP",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicialEspec", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe, true},
     {"pDataFinalEspec", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate, true},
     {"pDeduzSTeIPI", TnpqTipoParam::Booleano, "DEDUZSTEIPI", TnFiltroParam::Igual, true}},
    {Movimento("cdsEntrada", "DP_FISDPGERARICMSSP_ENTRADA"),
     Movimento("cdsSaida", "DP_FISDPGERARICMSSP_SAIDA"),
     {"cdsProp",
      "DP_FISDPGERARICMSSP_PROP",
      {{"TipoRegistro", TFieldType::ftInteger},
       {"CodigoOperacao", TFieldType::ftInteger},
       {"Classif", TFieldType::ftString, 20},
       {"Descricao", TFieldType::ftString, 200},
       {"Valor", TFieldType::ftFloat}},
      "ORDEM",
      kFiltros}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSSP)
