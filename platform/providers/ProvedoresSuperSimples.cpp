// Stand-in of the host's Super Simples (Simples Nacional) provider
// (TnFisDPGerarSSimplesFederal): the lines of the company's monthly
// calculation, a group of columns a month of the range (Mar2025.Base,
// Mar2025.Simples, Mar2025.Aliquota), and the gross revenue and payroll of
// the twelve months before the range (cdsMesesAnteriores, oldest first).
// The statement edits cdsMesesAnteriores month by month: every run hands it
// afresh from the host's rows. pDetalhar, pOcultar and
// pMesesAntAvaliarCompetFinal are kept, never applied.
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
                       "", {"pCodigoEmpresa", "pCompetInicial", "pCompetFinal"});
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
     {"pMesesAntAvaliarCompetFinal", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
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
       {"VALOR", "DOUBLE PRECISION"}},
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
