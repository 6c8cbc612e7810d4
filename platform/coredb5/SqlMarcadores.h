#pragma once
// Markers of an SQL text: ":name", matched without regard to case, one value
// per distinct name in order of first appearance. Quoted texts and comments
// are skipped.
#include <string>
#include <vector>

struct TSqlMarcadores {
    std::string Sql;                     // markers replaced by numbered placeholders ?1, ?2 ...
    std::vector<std::string> Nomes;      // distinct names, in order of first appearance
    // For a server that numbers its markers by position: the text with "?"
    // for each marker, and the name (index in Nomes) of each "?" in order.
    std::string SqlPosicional;
    std::vector<std::size_t> Ocorrencias;
};

TSqlMarcadores PrepararMarcadores(const std::string& sql);
