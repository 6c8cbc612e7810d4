#pragma once
// Company 2's Super Simples months, written once for the sections that
// need them (the closing map's January to March, the statement's later
// months).
class TnConexaoSQLite;

namespace demo {
// Month mes of 2025: its closed period (tax type 33) and the lines of its
// calculation, the revenue 4% more a month.
void SuperSimplesMes(TnConexaoSQLite& c, int mes);
// The gross revenue and payroll of the i-th month from January 2024 (0 its
// first), labelled as the provider names a month ("Jan2024").
void SuperSimplesReceitaFolha(TnConexaoSQLite& c, int i);
}  // namespace demo
