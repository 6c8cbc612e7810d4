/*
 * Rewrites the markers of an SQL text in one pass from left to right, building two texts side by
 * side: one with numbered placeholders, one with a bare "?" for each marker. Quoted texts and
 * comments are copied whole, so a colon inside them is left alone. The markers :a, :b, :A give ?1,
 * ?2, ?1, the names a and b, and the occurrences 0, 1, 0.
 */
#include "SqlMarcadores.h"

#include <algorithm>
#include <cctype>

#include "SysUtils.h"

namespace {
// The cast keeps isalnum defined for negative chars. A byte with the high bit set counts as part
// of a name, so accented UTF-8 letters stay in it.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
}  // namespace

TSqlMarcadores PrepararMarcadores(const std::string& sql) {
    TSqlMarcadores out;
    const std::size_t n = sql.size();
    std::size_t i = 0;
    while (i < n) {
        char c = sql[i];
        if (c == '\'' || c == '"') {  // quoted text or identifier
            std::size_t j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.Sql.append(sql, i, j + 1 - i);
            out.SqlPosicional.append(sql, i, std::min(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {  // line comment
            std::size_t j = sql.find('\n', i);
            if (j == std::string::npos) j = n;
            out.Sql.append(sql, i, j - i);
            out.SqlPosicional.append(sql, i, j - i);
            i = j;
            continue;
        }
        if (c == '/' && i + 1 < n && sql[i + 1] == '*') {  // block comment
            std::size_t j = sql.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            out.Sql.append(sql, i, j - i);
            out.SqlPosicional.append(sql, i, j - i);
            i = j;
            continue;
        }
        // The last test leaves a double colon as it stands: in x::int the second colon has a name
        // after it but a colon before it.
        if (c == ':' && i + 1 < n && IsNameChar(sql[i + 1]) && !(i > 0 && sql[i - 1] == ':')) {
            std::size_t j = i + 1;
            while (j < n && IsNameChar(sql[j])) ++j;
            std::string name = sql.substr(i + 1, j - i - 1);
            std::size_t k = 0;
            for (; k < out.Nomes.size(); ++k)
                if (rtl::AnsiSameText(out.Nomes[k], name)) break;
            if (k == out.Nomes.size()) out.Nomes.push_back(name);
            out.Sql += "?" + std::to_string(k + 1);
            out.SqlPosicional += '?';
            out.Ocorrencias.push_back(k);
            i = j;
            continue;
        }
        out.Sql.push_back(c);
        out.SqlPosicional.push_back(c);
        ++i;
    }
    return out;
}
