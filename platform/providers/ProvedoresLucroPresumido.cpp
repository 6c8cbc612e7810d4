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

using T = TFieldType;

const std::vector<TnParamProvedor> kParams = {
    {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
    {"pTipoImposto", TnpqTipoParam::Inteiro, "TIPOIMPOSTO", TnFiltroParam::Igual, true},
    {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
    {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
    {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
    {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}};
const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pTipoImposto", "pCompetenciaIni", "pCompetenciaFim"};

// The lines of the tax's statement with a value column a month of the range
// ("Mar2025"; Null where the month has none): SEQ Null on a heading, TIPO 1
// a line in bold.
TnTabelaProvedor Demonstrativo() {
    TnTabelaProvedor t("cdsDados", "DP_FISDPGERARLUCROPRESUMIDO",
                       {{"SEQ", T::ftString, 10}, {"DESCRICAO", T::ftString, 200}, {"TIPO", T::ftInteger}}, "", kFiltros);
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetenciaIni", "pCompetenciaFim", {}};
    return t;
}

const TnDeclaracaoProvedor kGerarLucroPresumido{"TnFisDPGerarLucroPresumido", kParams, {Demonstrativo()}};
NRW_REGISTRAR_PROVEDOR(kGerarLucroPresumido)

const TnDeclaracaoProvedor kGerarLPDACON{
    "TnFisDPGerarLPDACON",
    kParams,
    {{"cdsRetidosNaFonte", "DP_FISDPGERARLPDACON_RETIDOS", provedores::CamposRetidosNaFonte(), "ORDEM", kFiltros}}};
NRW_REGISTRAR_PROVEDOR(kGerarLPDACON)

// A line of a tax's statement (TIPOIMPOSTO) in a month (COMPETENCIA its first
// day): a row its value, ORDEM the line's place; a heading a row without
// VALOR. The withheld amounts a row each.
const TnResultadosProvedor kResultadosLucroPresumido{
    "lucro-presumido",
    1,
    {{"DP_FISDPGERARLUCROPRESUMIDO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"TIPOIMPOSTO", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)", true},
       {"TIPO", "INTEGER", false, "0"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"CODIGOEMPRESA", "TIPOIMPOSTO", "COMPETENCIA", "ORDEM"}},
     provedores::TabelaRetidosNaFonte("DP_FISDPGERARLPDACON_RETIDOS")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosLucroPresumido)
