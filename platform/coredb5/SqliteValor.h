#pragma once
// Inside the data layer: a value bound to an SQLite statement as the
// connection stores it (dates as ISO text).
#include <sqlite3.h>

#include "Variant.h"

// The SQLite result code of the bind.
int LigarValorSQLite(sqlite3_stmt* st, int indice, const rtl::Variant& v);
