#pragma once
// The month-by-month table the statements print: a provider's lines with one
// value column a month of a range of competences.
#include <functional>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TnClientDataSet.h"
#include "TnpqPowerParam.h"

namespace provedores {

// The months of the range: from the month of inicio to that of fim, each by
// its first day.
std::vector<rtl::TDateTime> MesesDoIntervalo(rtl::TDateTime inicio, rtl::TDateTime fim);
// The first day of the quarter of the date's month.
rtl::TDateTime InicioDoTrimestre(rtl::TDateTime d);

// fonte: the rows of the lines, ordered by line and, within a line, by month;
// a line starts where the field Chave changes, and each row holds
// COMPETENCIA (a day of its month) and VALOR. destino gets the fields
// Linha, valued by Valores at the line's first row, then one float column a
// month of meses, named by Nome and labelled "mm/yyyy" (its display name
// holds the year); a month without a row is 0.
void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<rtl::Variant>()>& valores, const std::vector<rtl::TDateTime>& meses,
                       const std::function<std::string(rtl::TDateTime)>& nome, TnClientDataSet& destino);

// What a month table may hold besides a plain value column a month.
struct TnOpcoesMeses {
    // Each month a group of these float columns (the group labelled
    // "mm/yyyy", its columns "Mar2025.Base" ... labelled "mm/yyyy Base"), a
    // row's value going to the one its SUBCOLUNA names; a SUBCOLUNA the
    // table lacks raises. None: a plain float column a month.
    std::vector<std::string> Subcolunas;
    // A month or sub-column without a row, or a row without VALOR, is Null
    // (otherwise 0).
    bool NuloSemValor = false;
};
void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<rtl::Variant>()>& valores, const std::vector<rtl::TDateTime>& meses,
                       const std::function<std::string(rtl::TDateTime)>& nome, TnClientDataSet& destino,
                       const TnOpcoesMeses& opcoes);

// The general form: a float column a name of colunas, each row's VALOR into
// the one coluna() gives at that row (-1: the row is not of the table, nor
// is its line made by it; past the last column: the line without a value);
// a column without a value is Null with nulo,
// else 0. The lines keep the order of fonte.
void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<rtl::Variant>()>& valores, const std::vector<std::string>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino);
// The same with the columns' definitions: float fields or groups of them,
// coluna() counting a group's columns each in its place.
void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<rtl::Variant>()>& valores, const std::vector<TFieldDef>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino);

// The table of that name among the provider's components, made empty when
// it has none yet.
TnClientDataSet& TabelaDoProvedor(rtl::TComponent& provedor, const std::string& nome);

// For the month-by-month statement: the lines of the state's assessment
// (DP_FISDPGERARICMS rows of classe) of the provider's company and
// establishment, pCompetenciaIni to pCompetenciaFim, into its cdsDados: Seq
// (the line's number; null on a heading row, CODIGOOPERACAO 0), Descricao,
// CODIGO (the line's operation code), VALOR (its value over the range), then
// a column a month; after the months, hidden, a column a sub-period of an
// assessed ICMS period (PERIODOAPURADOFIS) that splits its month in ten
// days or fortnights, named by its kind first ("Dec2Mar2025", labelled
// "2º Dec. Mar2025"), with the line's value of DP_FISDPGERARICMS_PERIODO by
// its code and the period's first day. No row in the range: an empty table.
void PreencherDemonstrativoMeses(rtl::TComponent& provedor, TnpqPowerParam& params, const std::string& classe);

}  // namespace provedores
