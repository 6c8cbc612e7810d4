#pragma once
// The list-or-interval syntax of code parameters (pCodigoEstab and the like):
//
//   ""  or "0"      all codes: no restriction
//   "5"             one code
//   "1;3;5"         codes separated by ";"
//   "1..5", "1-5"   an interval, both ends included
//   "(1;3..7;9)"    lists and intervals mixed, optionally in parentheses
//
// Blanks and line breaks around items are ignored. Only whole numbers are
// accepted; anything else raises a message that shows the text.
#include <cstdint>
#include <string>
#include <vector>

namespace Nutilinclusao {

struct TIntervalo {
    std::int64_t Inicio;
    std::int64_t Fim;
};

// The items of the text; an empty result means all codes.
std::vector<TIntervalo> LerLista(const std::string& texto);
// True when value is in the list (always true for an empty list).
bool EstaNaLista(std::int64_t valor, const std::vector<TIntervalo>& lista);

}  // namespace Nutilinclusao
