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

// fonte: the rows of the lines, ordered by line and, within a line, by month;
// a line starts where the field Chave changes, and each row holds
// COMPETENCIA (a day of its month) and VALOR. destino gets the fields
// Linha, valued by Valores at the line's first row, then one float column a
// month of meses, named by Nome and labelled "mm/yyyy" (its display name
// holds the year); a month without a row is 0.
void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<rtl::Variant>()>& valores, const std::vector<rtl::TDateTime>& meses,
                       const std::function<std::string(rtl::TDateTime)>& nome, TnClientDataSet& destino);

// The table of that name among the provider's components, made empty when
// it has none yet.
TnClientDataSet& TabelaDoProvedor(rtl::TComponent& provedor, const std::string& nome);

// For the month-by-month statement: the lines of the state's assessment
// (DP_FISDPGERARICMS rows of classe) of the provider's company and
// establishment, pCompetenciaIni to pCompetenciaFim, into its cdsDados: Seq
// (the line's number; null on a heading row, CODIGOOPERACAO 0), Descricao,
// then a column a month. No row in the range: an empty table.
void PreencherDemonstrativoMeses(rtl::TComponent& provedor, TnpqPowerParam& params, const std::string& classe);

}  // namespace provedores
