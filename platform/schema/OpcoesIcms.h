#pragma once
// The ICMS option tables of the states, made from one declaration.
#include <string>

namespace Schema {
// The group of the schema that holds them: after the states' own files,
// some of which declare a table of theirs before it gains the common columns.
inline constexpr const char* kGrupoOpcoesIcms = "opcoes-icms";
std::string DdlOpcoesIcms();
}  // namespace Schema
