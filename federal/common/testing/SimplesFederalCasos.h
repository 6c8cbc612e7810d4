#pragma once
// What the tests of the federal Simples reports share: companies 1 to 3,
// each with its head office, and the run's page ends and progress read back
// among the bands printed.
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste::simplesfederal {

inline void Empresas(TBancoTemporario& banco) {
    for (int e : {1, 2, 3}) {
        banco.Empresa(e, "Empresa " + std::to_string(e));
        banco.Estab(e, 1, "Matriz");
    }
}

// "fim" a page end, "progresso done/total" a progress; each band as
// banda() writes it (nothing when it gives ""). The page end that closes
// the run is left out.
template <class F>
std::vector<std::string> Impresso(const TResultado& r, F banda) {
    std::vector<std::string> out;
    for (const auto& i : r.Trace().Itens) {
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("fim");
        if (i.tipo == TnrwTraceItem::Tipo::Progresso)
            out.push_back("progresso " + std::to_string(i.valor) + "/" + std::to_string(i.total));
        if (i.tipo != TnrwTraceItem::Tipo::Banda) continue;
        if (std::string s = banda(i); !s.empty()) out.push_back(s);
    }
    if (!out.empty() && out.back() == "fim") out.pop_back();
    return out;
}

}  // namespace nrwteste::simplesfederal
