// Stand-ins of the host's providers of the month-by-month ICMS statements of
// other states (TnFisDPGerarICMSOutrosEstados) and of PR
// (TnFisDPGerarICMSPR): for the company, establishment and competences asked,
// the assessment lines with a value column a month, from the host's
// assessment quadros of their class (DP_FISDPGERARICMS).
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {

const std::vector<TnParamProvedor> kParams = {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum, true},
                                              {"pCodigoEstab", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum, true}};

const TnDeclaracaoProvedor kGerarICMSOutrosEstados{"TnFisDPGerarICMSOutrosEstados", kParams, {}, true};
const TnDeclaracaoProvedor kGerarICMSPR{"TnFisDPGerarICMSPR", kParams, {}, true};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSOutrosEstados)
NRW_REGISTRAR_PROVEDOR(kGerarICMSPR)
