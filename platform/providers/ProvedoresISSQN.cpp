// Stand-in of the host's ISSQN provider (TnFisDPGerarISSQN): the lines of an
// establishment's ISSQN assessment with a value column a month of
// pCompetenciaIni to pCompetenciaFim ("Mar2025", labelled "03/2025"; Null
// where the month has no value), SEQ Null on a group title, TIPO 1 a line in
// bold. A run of one month has its value as the last column. pDetalhar is
// kept, never applied: the host's lines come as they were computed.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const TnDeclaracaoProvedor kGerarISSQN{
    "TnFisDPGerarISSQN",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
     {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {DemonstrativoMensal("DP_FISDPGERARISSQN", {"pCodigoEmpresa", "pCodigoEstab", "pCompetenciaIni", "pCompetenciaFim"})}};
NRW_REGISTRAR_PROVEDOR(kGerarISSQN)

// A line of an establishment's assessment in a month, a row its value.
const TnResultadosProvedor kResultadosISSQN{
    "issqn",
    1,
    {Providers::TabelaDeDemonstrativoMensal("DP_FISDPGERARISSQN",
                                            {{"CODIGOEMPRESA", "INTEGER", true}, {"CODIGOESTAB", "INTEGER", true}})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosISSQN)
