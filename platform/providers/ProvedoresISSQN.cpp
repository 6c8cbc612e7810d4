// Stand-in of the host's ISSQN provider (TnFisDPGerarISSQN): the lines of an
// establishment's ISSQN assessment in the months of the range, SEQ Null on a
// heading. pDetalhar is kept, never applied.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const TnDeclaracaoProvedor kGerarISSQN{
    "TnFisDPGerarISSQN",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pCompetenciaIni", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::DesdeOMes, true},
     {"pCompetenciaFim", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::AteOMes, true},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {{"cdsDados", "DP_FISDPGERARISSQN",
      {{"SEQ", T::ftString, 10}, {"DESCRICAO", T::ftString, 200}, {"VALOR", T::ftFloat}}, "DATAPERIODO, ORDEM",
      {"pCodigoEmpresa", "pCodigoEstab", "pCompetenciaIni", "pCompetenciaFim"}}}};
NRW_REGISTRAR_PROVEDOR(kGerarISSQN)

// A line of the assessment of a month (DATAPERIODO its first day), ORDEM its
// place; a heading has neither SEQ nor VALOR.
const TnResultadosProvedor kResultadosISSQN{
    "issqn",
    1,
    {Providers::TabelaDoPeriodo("DP_FISDPGERARISSQN",
                                {{"ORDEM", "INTEGER", true},
                                 {"SEQ", "VARCHAR(10)"},
                                 {"DESCRICAO", "VARCHAR(200)", true},
                                 {"VALOR", "DOUBLE PRECISION"}},
                                {"ORDEM"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosISSQN)
