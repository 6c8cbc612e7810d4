#pragma once
// The reports' SQL is written for the host's server (Firebird). The few forms
// SQLite reads otherwise are rewritten before a statement runs:
//
//   {fn F(...)}, {F(...)}                 the escapes lose their braces
//   STRLEN, CHARACTER_LENGTH, CHAR_LENGTH LENGTH
//   EXTRACT(MONTH FROM x)                 CAST(strftime('%m', x) AS INTEGER) (YEAR, DAY, HOUR ...)
//   SUBSTRING(x FROM a [FOR b])           SUBSTR(x, a[, b])
//   CAST(x AS NUMERIC(p,s)), DECIMAL      ROUND(CAST(x AS REAL), s)
//   CAST(x AS DATE), CAST(x AS TIMESTAMP) date(x), datetime(x)
//   a CONTAINING b                        instr(upper(a), upper(b)) > 0
//   a STARTING WITH b                     substr(a, 1, length(b)) = b
//   99WHERE                               99 WHERE
//
// Quoted texts are never touched. UPPER and LOWER raise and lower accented
// letters too, as the server does (the connection provides them).
#include <string>
#include <vector>

std::string AdaptarParaSQLite(const std::string& sql);
// Only the escapes, as the host's data-access layer removes them before
// the server sees a statement: for a Firebird connection.
std::string SemEscapes(const std::string& sql);

// The fields a SELECT orders by (";" list), when its last ORDER BY names
// plain columns or positions in ascending order; "" otherwise.
std::string OrdemDoSelect(const std::string& sql, const std::vector<std::string>& colunas);
