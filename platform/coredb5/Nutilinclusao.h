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

#include "Variant.h"

namespace Nutilinclusao {

struct TIntervalo {
    std::int64_t Inicio;
    std::int64_t Fim;
};

// The items of the text; an empty result means all codes.
std::vector<TIntervalo> LerLista(const std::string& texto);
// The codes each as its own item (an empty list restricts nothing).
std::vector<TIntervalo> Codigos(const std::vector<int>& codigos);

// The items of a list of texts: ";" separated, intervals with "..", an item
// in quotes taken as it stands ("" or an empty list means all).
struct TIntervaloTexto {
    std::string Inicio, Fim;
};
std::vector<TIntervaloTexto> LerListaTexto(const std::string& texto);
// True when value is in the list (always true for an empty list).
bool EstaNaLista(std::int64_t valor, const std::vector<TIntervalo>& lista);

// Kinds of the list's items: whole numbers, or texts (quoted in the SQL;
// "0" is then a code like any other, and only an empty text means all).
constexpr int tiNumero = 1;
constexpr int tiTexto = 2;

// The SQL condition that restricts the fields to the items of the text:
// "COL = 5", "COL in (1, 3)", "COL between 1 and 5" or those joined by "or"
// in parentheses; several fields are joined by "or". With aposCondicoes the
// condition follows others: " and <condition> "; otherwise "<condition> ".
// An empty text (or "0" for numbers) gives "". The modes and the extra
// argument are the host's options of presentation and change nothing here.
// Anything the syntax does not allow raises (see above).
std::string FilterInterval(const std::vector<std::string>& campos, const std::string& texto,
                           const std::vector<int>& tipos, bool aposCondicoes, int modo = 1, int extra = 0);
std::string FilterInterval(const std::string& campo, const std::string& texto, int tipo, bool aposCondicoes,
                           int modo = 1, int extra = 0);
// The same condition with every item of a text list bound: markers
// ":<marcador>1", ":<marcador>2"... in the text, each cast to a text of its
// value's length, and their values appended to valores in that order (a
// quote or a "%" in an item stays a value).
std::string FilterIntervalMarcado(const std::string& campo, const std::string& texto, const std::string& marcador,
                                  rtl::TVariantArray& valores, bool aposCondicoes);
// True when the value is one of the items: "0" is the code 0, an empty list
// holds none (unlike the filters, where both are "all").
bool CheckInInclusion(const rtl::Variant& valor, const std::string& texto, int tipo = tiNumero);

}  // namespace Nutilinclusao
