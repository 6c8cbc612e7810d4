#pragma once
// The periods of a company assessed for a tax type within a range, as the
// federal statements list their months: PERIODOAPURADOFIS with the user who
// recorded each and the last end date of the range (MAIOR_DATA).
#include "TnClientDataSet.h"
#include "Types.h"

namespace Nfederal {

// The rows whose DATAINICIAL lies from inicio to fim, indexed on DATAINICIAL
// (on its first row) when there are any; owned by the caller.
TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim, int tipo);

// An empty list of months (DATAINICIAL, DATAFINAL, date-times) indexed on
// DATAINICIAL, without a change log: the months a run prints.
TnClientDataSetPtr CriarPeriodos();
// The same list filled with every calendar month from the month of inicio
// to that of fim: DATAINICIAL its first day, DATAFINAL its last moment.
TnClientDataSetPtr CriarPeriodos(rtl::TDateTime inicio, rtl::TDateTime fim);

}  // namespace Nfederal
