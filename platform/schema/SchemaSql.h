#pragma once
#include <string>
#include <vector>

// Generated from the .sql files of this folder.
namespace SchemaSql {
struct Grupo {
    std::string Nome;
    bool Base;          // of the base tables, which come first in this order
    std::string Texto;  // the group's SQL file; empty without one
};
std::vector<Grupo> Grupos();
std::string CursorEstab();
}  // namespace SchemaSql
