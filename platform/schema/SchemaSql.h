#pragma once
#include <string>

// Generated from the .sql files of this folder.
namespace SchemaSql {
std::string Ddl();
std::string CursorEstab();
}  // namespace SchemaSql
