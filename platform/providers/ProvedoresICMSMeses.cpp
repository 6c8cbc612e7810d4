// Stand-ins of the host's providers of the month-by-month ICMS statements of
// other states (TnFisDPGerarICMSOutrosEstados) and of PR
// (TnFisDPGerarICMSPR): for the company, establishment and competences asked,
// the assessment lines with a value column a month, from the host's
// assessment quadros of their class (DP_FISDPGERARICMS), and the columns of
// the ICMS sub-periods assessed (DP_FISDPGERARICMS_PERIODO; TnTabelaMeses.h).
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<TnParamProvedor> kParams = {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum, true},
                                              {"pCodigoEstab", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum, true}};

const TnDeclaracaoProvedor kGerarICMSOutrosEstados{"TnFisDPGerarICMSOutrosEstados", kParams, {}, true};
const TnDeclaracaoProvedor kGerarICMSPR{"TnFisDPGerarICMSPR", kParams, {}, true};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSOutrosEstados)
NRW_REGISTRAR_PROVEDOR(kGerarICMSPR)

// The line's value of an assessed ICMS sub-period (ten days, a fortnight),
// by the provider's class, the line's operation code and the period's first
// day.
namespace {

const TnResultadosProvedor kResultadosICMSMeses{
    "icms-meses",
    1,
    {{"DP_FISDPGERARICMS_PERIODO",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAINICIAL", "DATE", true},
       {"CODIGOOPERACAO", "INTEGER", true},
       {"VALOR", "DOUBLE PRECISION"}},
      {"CLASSE", "CODIGOEMPRESA", "CODIGOESTAB", "DATAINICIAL", "CODIGOOPERACAO"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosICMSMeses)
