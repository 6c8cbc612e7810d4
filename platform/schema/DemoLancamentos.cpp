// A year of fiscal postings for the demo establishments.
#include "Schema.h"
#include "nDMConexao.h"

namespace Schema {
void InserirDemoLancamentos(TnConexaoSQLite&) {}
}  // namespace Schema
