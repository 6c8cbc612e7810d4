// Stand-ins of the host's presumed-profit providers: the statement of a tax
// month by month (TnFisDPGerarLucroPresumido, one instance a tax by its
// pTipoImposto: 1 PIS/Pasep, 2 COFINS, 3 IRPJ, 4 CSLL) and the presumed
// profit's PIS/COFINS as the DACON takes it (TnFisDPGerarLPDACON), of which
// the reports read the withheld amounts at source. pDetalhar and pOcultar
// are kept, never applied: the host's lines come as they were computed.
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnRetidosNaFonte.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<TnParamProvedor> kParams = {
    {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
    {"pTipoImposto", TnpqTipoParam::Inteiro, "TIPOIMPOSTO", TnFiltroParam::Igual, true},
    {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
    {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
    {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
    {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}};
const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pTipoImposto", "pCompetenciaIni", "pCompetenciaFim"};

const TnDeclaracaoProvedor kGerarLucroPresumido{"TnFisDPGerarLucroPresumido", kParams,
                                                {DemonstrativoMensal("DP_FISDPGERARLUCROPRESUMIDO", kFiltros)}};
NRW_REGISTRAR_PROVEDOR(kGerarLucroPresumido)

const TnDeclaracaoProvedor kGerarLPDACON{
    "TnFisDPGerarLPDACON",
    kParams,
    {{"cdsRetidosNaFonte", "DP_FISDPGERARLPDACON_RETIDOS", provedores::CamposRetidosNaFonte(), "ORDEM", kFiltros}}};
NRW_REGISTRAR_PROVEDOR(kGerarLPDACON)

// The lines of a tax's statement (TIPOIMPOSTO) month by month, SEQ Null on a
// heading, TIPO 1 a line in bold; the withheld amounts a row each.
const TnResultadosProvedor kResultadosLucroPresumido{
    "lucro-presumido",
    1,
    {Providers::TabelaDeDemonstrativoMensal("DP_FISDPGERARLUCROPRESUMIDO",
                                            {{"CODIGOEMPRESA", "INTEGER", true}, {"TIPOIMPOSTO", "INTEGER", true}}),
     provedores::TabelaRetidosNaFonte("DP_FISDPGERARLPDACON_RETIDOS")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosLucroPresumido)
