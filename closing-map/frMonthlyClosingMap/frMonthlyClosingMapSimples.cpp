// The federal Simples of the month: the provider's described values, for the
// head office of a company under the Simples whose month was assessed.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

void TfrMonthlyClosingMap::ImprimirSimplesFederal() {
    if (!OpcaoEmVigor(30) || !ExistePeriodoApurado(30) || !FEmpresaMatriz) return;
    FDMSimples.Param("pDetalhar").SetAsInteger(FImprimirDetalhamento);
    FDMSimples.Param("pOcultar").SetAsInteger(1);
    FDMSimples.Param("pCompetenciaIni").SetAsDate(FDataInicial);
    FDMSimples.Param("pCompetenciaFim").SetAsDate(FDataFinal);
    FDMSimples.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMSimples.Executar();
    FCabecalhoImpresso = false;
    ImprimirQuadroDescricaoValor("Impostos Federais - Simples", "", &FDMSimples.Tabela("cdsDados"), false, true, "", 0);
}
