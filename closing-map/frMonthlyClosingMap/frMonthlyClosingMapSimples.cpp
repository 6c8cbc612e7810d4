// The federal Simples of the month: the provider's described values, for the
// head office of a company under the Simples whose month was assessed.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

void TfrMonthlyClosingMap::ImprimirSimplesFederal() {
    if (!OpcaoEmVigor(30) || !ExistePeriodoApurado(30) || !FEmpresaMatriz) return;
    ParametrosMesEmpresa(FDMSimples);
    FDMSimples.Executar();
    FCabecalhoImpresso = false;
    ImprimirQuadroDescricaoValor("Impostos Federais - Simples", "", &FDMSimples.Tabela("cdsDados"), false, true, "", 0);
}
