// The result tables of the CE provider (TnFisDPGerarICMSCE) that only the
// monthly statement reads.
#include "TnTabelasResultado.h"

namespace {

const TnResultadosProvedor kResultadosIcmsCe{
    "icms-ce",
    1,
     // The tax substitution lines of a period, in the provider's order (ORDEM);
     // TIPOREG 1 a heading, 2 an indented detail line.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSCE_SUBSTTRIB",
      {{"ORDEM", "INTEGER", true},
       {"SEQ", "INTEGER"},
       {"TIPOREG", "INTEGER", false, "0"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsCe)
