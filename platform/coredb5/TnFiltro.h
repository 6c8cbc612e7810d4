#pragma once
// The filter expressions of the client datasets, read once and evaluated per
// row:
//
//   expr   := or
//   or     := and {"or" and}
//   and    := not {"and" not}
//   not    := "not" not | cmp
//   cmp    := sum [op sum | "is" ["not"] "null" | ["not"] "in" "(" list ")" | ["not"] "like" sum]
//   op     := "=" | "<>" | "!=" | "<" | ">" | "<=" | ">="
//   sum    := term {("+" | "-" | "||") term}
//   term   := unary {("*" | "/") unary}
//   unary  := "-" unary | atom
//   atom   := number | 'text' | "null" | "true" | "false" | function "(" args ")"
//             | field | [field] | "(" expr ")"
//
// Fields are named as in the table, case ignored (letters, digits, "_" and
// "."; any other name in brackets). Functions: Upper, Lower, Trim, TrimLeft,
// TrimRight, Substring(text, start[, count]), Year, Month, Day, Date.
// Keywords ignore case. A text literal compared with a date field is read as
// a date ('YYYY-MM-DD', as ValorParaFiltro writes it, or dd/mm/yyyy); with a
// number, as a number. A comparison with Null is false ("= null" and
// "<> null" test for Null). Text comparisons respect case.
#include <memory>
#include <string>
#include <vector>

#include "Variant.h"

class TnClientDataSet;

class TnFiltro {
public:
    struct No;
    ~TnFiltro();
    // Reads the expression against the table's fields; a fault raises
    // "Filtro inválido em <tabela>: <motivo> (filtro: <texto>)".
    static std::unique_ptr<TnFiltro> Compilar(const std::string& texto, const TnClientDataSet& ds);
    bool Avaliar(const std::vector<rtl::Variant>& row) const;
    // Narrows [de, ate] to the stretch of the date field that the
    // expression's top-level "and" terms allow (field against a date);
    // every accepted row's value lies in it.
    void Intervalo(int campo, rtl::TDateTime& de, rtl::TDateTime& ate) const;
    // When the expression is only "and"s of field = value (a value that is
    // not Null), those pairs (field index, value as compared); else false.
    bool Igualdades(std::vector<std::pair<int, rtl::Variant>>& out) const;
    // The field = value terms among the expression's top-level "and" terms,
    // whatever else they hold, "field is null" with Null as the value:
    // every accepted row meets each of them.
    void TermosIguais(std::vector<std::pair<int, rtl::Variant>>& out) const;

private:
    TnFiltro() = default;
    std::unique_ptr<No> FRaiz;
};
