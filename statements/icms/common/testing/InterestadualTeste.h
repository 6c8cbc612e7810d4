#pragma once
// The printed lines of the interstate operations statements in a comparable
// form.
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {

// The exits line's variables, in the order of its columns.
inline const std::vector<std::string>& VariaveisSaidaInterestadual() {
    static const std::vector<std::string> v = {"pEstado",           "pVlrContabilCont", "pBaseCalcCont",
                                               "pVlrContabilNCont", "pBaseCalcNCont",   "pPetroleoEnergia",
                                               "pOutrosProdutos"};
    return v;
}

// "band:values" of each band but the page header's ("page/band:values"
// comPagina), the entries (10) and exits (12) lines' values in the order of
// their columns.
inline std::vector<std::string> LinhasInterestaduais(const TResultado& r, const std::vector<std::string>& entrada,
                                                     bool comPagina = false) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 1) continue;
        std::string s = (comPagina ? std::to_string(b->pagina) + "/" : "") + std::to_string(b->banda);
        if (b->banda == 10 || b->banda == 12) {
            const auto& vars = b->banda == 10 ? entrada : VariaveisSaidaInterestadual();
            for (std::size_t i = 0; i < vars.size(); ++i) s += (i ? "|" : ":") + b->Var(vars[i]);
        }
        out.push_back(s);
    }
    return out;
}

// The states of each list as "name value" (the first value column).
struct TEstadosListados {
    std::vector<std::string> Entradas, Saidas;
};
inline TEstadosListados EstadosListados(const TResultado& r) {
    TEstadosListados e;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 10) e.Entradas.push_back(b->Var("pEstado") + " " + b->Var("pValorContabil"));
        if (b->banda == 12) e.Saidas.push_back(b->Var("pEstado") + " " + b->Var("pVlrContabilCont"));
    }
    return e;
}

// The establishment each page header names.
inline std::vector<std::string> EstabelecimentosDosCabecalhos(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) out.push_back(b->Texto("etiEstab"));
    return out;
}

}  // namespace nrwteste
