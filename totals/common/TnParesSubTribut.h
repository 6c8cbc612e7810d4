#pragma once
// The tax-substitution lines a document holds twice: a retained line
// (operation 11403) and its counterpart (operation 11407) of the same
// posting, CFOP and tax. The reports that list the substitution leave the
// counterpart out of their tax lines and take it out of their totals.
#include <cmath>
#include <functional>
#include <string>

class TnClientDataSet;

namespace TnParesSubTribut {

constexpr int kSubTribut = 13;
constexpr int kOperacaoRetido = 11403;
constexpr int kOperacaoDuplicado = 11407;

// Amounts that print alike are the same amount: floats are compared in cents.
inline long long Centavos(double v) { return std::llround(v * 100.0); }

// Whether the tax lines hold a retained substitution line.
bool TemLinhaRetida(TnClientDataSet* impostos);

// Each counterpart of a retained line leaves the tax lines (memory or SQLite
// tables, by sqlite; the retained lines are read from a copy named with
// sufixo). Before it goes, tirar is called with the tax lines on it and the
// copy on its retained line, to take it out of the report's totals. The
// index of the tax lines is kept.
void Excluir(TnClientDataSet* impostos, bool sqlite, const std::string& sufixo,
             const std::function<void(TnClientDataSet& retida)>& tirar);

}  // namespace TnParesSubTribut
