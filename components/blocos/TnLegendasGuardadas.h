#pragma once
// The captions, fonts and alignment of some labels of a report, kept while
// a block writes its own into them, and put back when the guard goes (at
// the block's end, also when it fails): the next block, or the next page's
// repeated column header, sees the layout as the definition has it. For
// labels that show a fixed caption.
#include <string>
#include <vector>

#include "TnpqObjetos.h"
#include "TnrwReport.h"

class TnLegendasGuardadas {
public:
    // A name the definition lacks raises here, before anything changed.
    TnLegendasGuardadas(TnrwReport& rep, const std::vector<std::string>& nomes) {
        FGuardadas.reserve(nomes.size());
        for (const std::string& n : nomes) {
            TnpqLabel* l = rep.LabelByName(n);
            FGuardadas.push_back({l, l->Caption(), l->Font, l->Alignment});
        }
    }
    ~TnLegendasGuardadas() { Restaurar(); }
    TnLegendasGuardadas(const TnLegendasGuardadas&) = delete;
    TnLegendasGuardadas& operator=(const TnLegendasGuardadas&) = delete;

    // The labels as they were when guarded (again at the end).
    void Restaurar() {
        for (const TGuardada& g : FGuardadas) {
            if (g.Etiqueta->Caption() != g.Caption) g.Etiqueta->SetCaption(g.Caption);
            g.Etiqueta->Font = g.Fonte;
            g.Etiqueta->Alignment = g.Alinhamento;
        }
    }
    // Captions for the guarded labels, in their order ("" clears one).
    void Legendas(const std::vector<std::string>& legendas) {
        for (std::size_t i = 0; i < FGuardadas.size() && i < legendas.size(); ++i)
            FGuardadas[i].Etiqueta->SetCaption(legendas[i]);
    }

private:
    struct TGuardada {
        TnpqLabel* Etiqueta;
        std::string Caption;
        TnrwFonte Fonte;
        int Alinhamento;
    };
    std::vector<TGuardada> FGuardadas;
};
