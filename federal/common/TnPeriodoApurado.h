#pragma once
// The periods of a company assessed for a tax type within a range, as the
// federal statements list their months: PERIODOAPURADOFIS with the user who
// recorded each and the last end date of the range (MAIOR_DATA).
#include <vector>

#include "TnClientDataSet.h"
#include "Types.h"

namespace Nfederal {

// A row of a list of periods (DATAINICIAL, DATAFINAL), as the statements
// read it through the dataset's own record (PegarMapa).
class TMapPeriodo : public TnMapa {
public:
    TField* DataInicial = nullptr;
    TField* DataFinal = nullptr;
    std::vector<TCampo> Campos() override { return {{"DataInicial", &DataInicial}, {"DataFinal", &DataFinal}}; }
};

// The rows whose DATAINICIAL lies from inicio to fim, indexed on DATAINICIAL
// (on its first row) when there are any; owned by the caller.
TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim, int tipo);
// The same for any of the tax types given (at least one); MAIOR_DATA is then
// the last end among the periods of all of them.
TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim,
                                        const std::vector<int>& tipos);

// An empty list of months (DATAINICIAL, DATAFINAL, date-times) indexed on
// DATAINICIAL, without a change log: the months a run prints.
TnClientDataSetPtr CriarPeriodos();
// The same list filled with every calendar month from the month of inicio
// to that of fim: DATAINICIAL its first day, DATAFINAL its last moment.
TnClientDataSetPtr CriarPeriodos(rtl::TDateTime inicio, rtl::TDateTime fim);
// The same list with each period of the assessed ones once: the query is by
// company, and a period assessed at two establishments is one period.
TnClientDataSetPtr PeriodosDistintos(TnClientDataSet& apurados);

}  // namespace Nfederal
