#pragma once
// Fiscal helpers of the books: CFOP codes, state lists, DIFAL periods,
// bill numbers and CFOP filters.
//
// Formats (ours):
//   CFOP        4 digits "5.102"; 7 digits (CFOP with a detail) "5.102.001";
//               other lengths as stored, trimmed
//   bill        "<bill>-<instalment>", the bill alone without an instalment
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "TStringList.h"
#include "TnClientDataSet.h"

namespace Nfissfuncoes_u {

std::string FormatarCFOP(const std::string& texto);
std::string FormatarCFOP(int cfop);

// Folds the 7-digit codes of the table's CODIGOCFOP column into their
// 4-digit CFOP (code / 1000), so that each CFOP appears once: a 7-digit row
// whose CFOP is already there (on a 4-digit row, or on an earlier row in the
// cursor's order) is deleted. Acts on the rows the cursor shows, whatever
// its index, range or filter; ends on the first row. A table without the
// column raises rtl::Exception naming it.
void AjustarCFOPcom7para4(TnClientDataSet* ds);

// A new list, owned by the caller: the distinct UFs of both lists, trimmed
// and in upper case, empty items left out; the home UF first when either list
// has it, then the others in alphabetical order. nullptr counts as empty.
rtl::TStringList* AgruparListasString(const rtl::TStringList* lista1, const rtl::TStringList* lista2,
                                      const std::string& ufPropria);

// Periods from 01/01/2016 on follow the DIFAL of EC 87/2015.
bool EhPeriodoNovaApuracaoDIFALFCP(rtl::TDateTime inicio);

std::string FormatarDuplicataParcela(const std::string& duplicata, const std::string& parcela);

// CFOP of an export: 7 as the first digit of its 4-digit form (a 7-digit
// code counts by its first four digits).
bool EhCFOPExportacao(int cfop);

// "coluna in (5102, 6102)", or "1 = 0" (no row) for an empty list. The column
// goes into SQL as it is, so it must be a plain name (letters, digits, '_' and
// '.'); anything else raises rtl::Exception.
std::string MontarFiltroCFOP(const std::vector<int>& cfops, const std::string& coluna);

// An assessed period of the tax (PERIODOAPURADOFIS: 1 ICMS, 10 IPI ...) of
// the company and establishment holds the day.
bool ExisteApuracaoPeriodo(int codigoEmpresa, int codigoEstab, int tipoImposto, rtl::TDateTime dia);

// The names of the value columns of a period, as the providers make them:
// the month's abbreviation and year ("Mar2025"), and the quarter of the
// date's month with the year ("1T2025").
std::string NomeFieldMesAno(rtl::TDateTime d);
std::string NomeFieldTrimestreAno(rtl::TDateTime d);
// The label of an assessed sub-period, which also names its value column:
// "1º Dec. Mar2025" to "3º Dec. ...", "1ª Qui. " and "2ª Qui. ", or the
// month's name alone ("Mar2025").
std::string NomeFieldPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim);
// The column of a sub-period that splits its month named by its kind first,
// "Dec1Mar2025" to "Dec3...", "Qui1..." and "Qui2..."; empty for any other
// period (the month's own column serves it).
std::string NomeFieldSubPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim);
// Every sub-period (first and last day) of the month of an assessed
// ten-day or fortnightly period, in order, assessed or not yet; empty for a
// period of another kind. A provider gives a month split so all its
// columns, which the reports read back from the last.
std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> SubPeriodosDoMes(rtl::TDateTime inicio, rtl::TDateTime fim);

// The texts of an ICMS option's size and regime codes, by state (a state not
// listed: those of the other states); RegimeUnico: the one regime text of a
// state whose regime has no codes.
struct TTextosICMS {
    std::map<int, const char*> Porte, Regime;
    const char* RegimeUnico = nullptr;
};
const TTextosICMS& TextosICMS(const std::string& estado);

// The text of a CFOP's added-value exclusion code (EXVALORADICIONAL) 1 to
// 12; nullptr for any other code.
const char* TextoExclusaoValorAdicional(int codigo);

}  // namespace Nfissfuncoes_u
