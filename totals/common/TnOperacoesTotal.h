#pragma once
// The host's totals provider totals the lines of a key in one row (its main
// row: no operation code, TIPOREGISTRO 0) and, apart, those posted under
// each operation code. A listing that gives each operation code a group of
// its own needs each line in one row only.
class TnClientDataSet;

namespace TnOperacoesTotal {

// The totals become one row per operation code: a key's main row keeps what
// its operation rows do not hold, under operation code 0, and goes when that
// is nothing. A key's rows by kind of customer split the whole key: they stay
// only where its main row still holds all of it. The table's index and filter
// are kept.
void Separar(TnClientDataSet* total);

}  // namespace TnOperacoesTotal
