// Stand-in of the host's Super Simples (Simples Nacional) provider
// (TnFisDPGerarSSimplesFederal): the lines of the company's monthly
// calculation, a group of columns a month of the range (Mar2025.Base,
// Mar2025.Simples, Mar2025.Aliquota), and the gross revenue and payroll of
// the twelve months before the range (cdsMesesAnteriores, oldest first).
// The statement edits cdsMesesAnteriores month by month: every run hands it
// afresh from the host's rows. pDetalhar and pOcultar are kept, never
// applied. The lines of the month's gross revenue and payroll (operations
// 2686 and 2687, MESESANTERIORES 1), which carry the twelve months forward
// to the final competence, come only with pMesesAntAvaliarCompetFinal = 1.
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

TnTabelaProvedor Calculo() {
    TnTabelaProvedor t("cdsDados", "DP_FISDPGERARSSIMPLESFEDERAL",
                       {{"SEQ", T::ftString, 10},
                        {"DESCRICAO", T::ftString, 200},
                        {"TIPO", T::ftInteger},
                        {"CODIGOOPERACAOFIS", T::ftInteger}},
                       "", {"pCodigoEmpresa", "pCompetInicial", "pCompetFinal", "pMesesAntAvaliarCompetFinal"});
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetInicial", "pCompetFinal", {"Base", "Simples", "Aliquota"}};
    return t;
}

TnTabelaProvedor MesesAnteriores() {
    TnTabelaProvedor t("cdsMesesAnteriores", "DP_FISDPGERARSSIMPLES_MESES",
                       {{"MES", T::ftString, 10}, {"RECEITA", T::ftFloat}, {"FOLHA", T::ftFloat}}, "COMPETENCIA",
                       {"pCodigoEmpresa", "pCompetInicial"});
    t.FiltrosProprios = {{"pCompetInicial", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DozeMesesAntes}};
    return t;
}

const TnDeclaracaoProvedor kGerarSSimplesFederal{
    "TnFisDPGerarSSimplesFederal",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCompetInicial", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
     {"pCompetFinal", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pMesesAntAvaliarCompetFinal", TnpqTipoParam::Inteiro, "MESESANTERIORES", TnFiltroParam::Ate, false, "0"}},
    {Calculo(), MesesAnteriores()}};
NRW_REGISTRAR_PROVEDOR(kGerarSSimplesFederal)

// A value of a line of the month's calculation (COMPETENCIA its first day):
// ORDEM the line's place, SUBCOLUNA Base, Simples or Aliquota; a line of
// TIPO 2 has no values (one row without VALOR). A month's gross revenue
// and payroll, MES its label.
const TnResultadosProvedor kResultadosSuperSimples{
    "super-simples",
    1,
    {{"DP_FISDPGERARSSIMPLESFEDERAL",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)", true},
       {"TIPO", "INTEGER", false, "1"},
       {"CODIGOOPERACAOFIS", "INTEGER"},
       {"SUBCOLUNA", "VARCHAR(10)", true},
       {"VALOR", "DOUBLE PRECISION"},
       {"MESESANTERIORES", "INTEGER", true, "0"}},
      {"CODIGOEMPRESA", "COMPETENCIA", "ORDEM", "SUBCOLUNA"}},
     {"DP_FISDPGERARSSIMPLES_MESES",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"MES", "VARCHAR(10)", true},
       {"RECEITA", "DOUBLE PRECISION", false, "0"},
       {"FOLHA", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "COMPETENCIA"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosSuperSimples)

// Stand-in of the host's Super Simples revenue by company
// (TnFisDPDemoFatEmpresaSSimplesFederal): for the base year, a company's
// revenue by annex, its total, the internal and external limits and whether
// the federal limit (its first row) and the state sublimit (the rows after
// it, one a state) were exceeded; the rows of one company adjacent, the
// code shown on its first row only.
namespace {

const TnDeclaracaoProvedor kDemoFatEmpresaSSimplesFederal{
    "TnFisDPDemoFatEmpresaSSimplesFederal",
    {{"pAnoBase", TnpqTipoParam::Texto, "ANOBASE", TnFiltroParam::Ano},
     {"pCodigoEmpresa", TnpqTipoParam::Texto, "CODIGOEMPRESA", TnFiltroParam::Lista}},
    {{"nClientDataSet", "DP_FISDPDEMOFATEMPRESASSIMPLES",
      {{"CodigoEmpresa", T::ftInteger},
       {"CodigoEmpresaDisplay", T::ftInteger},
       {"NomeEmpresa", T::ftString, 100},
       {"MeEpp", T::ftInteger},
       {"SiglaEstado", T::ftString, 2},
       {"AnexoI", T::ftFloat},
       {"AnexoII", T::ftFloat},
       {"AnexoIII", T::ftFloat},
       {"AnexoIV", T::ftFloat},
       {"AnexoV", T::ftFloat},
       {"TotalFaturado", T::ftFloat},
       {"LimiteInterno", T::ftFloat},
       {"LimiteExterno", T::ftFloat},
       {"LimiteFed", T::ftInteger},
       {"LimiteEst", T::ftInteger}},
      "CODIGOEMPRESA, ORDEM",
      {"pAnoBase", "pCodigoEmpresa"}}}};
NRW_REGISTRAR_PROVEDOR(kDemoFatEmpresaSSimplesFederal)

// ANOBASE a day of the base year (its first), ORDEM the row's place within
// the company.
const TnResultadosProvedor kResultadosFatEmpresa{
    "super-simples",
    2,
    {{"DP_FISDPDEMOFATEMPRESASSIMPLES",
      {{"ANOBASE", "DATE", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"ORDEM", "INTEGER", true},
       {"CODIGOEMPRESADISPLAY", "INTEGER"},
       {"NOMEEMPRESA", "VARCHAR(100)"},
       {"MEEPP", "INTEGER"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"ANEXOI", "DOUBLE PRECISION", false, "0"},
       {"ANEXOII", "DOUBLE PRECISION", false, "0"},
       {"ANEXOIII", "DOUBLE PRECISION", false, "0"},
       {"ANEXOIV", "DOUBLE PRECISION", false, "0"},
       {"ANEXOV", "DOUBLE PRECISION", false, "0"},
       {"TOTALFATURADO", "DOUBLE PRECISION", false, "0"},
       {"LIMITEINTERNO", "DOUBLE PRECISION", false, "0"},
       {"LIMITEEXTERNO", "DOUBLE PRECISION", false, "0"},
       {"LIMITEFED", "INTEGER"},
       {"LIMITEEST", "INTEGER"}},
      {"ANOBASE", "CODIGOEMPRESA", "ORDEM"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosFatEmpresa)
