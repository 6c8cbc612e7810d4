#pragma once
// A provider's result table refilled for a new run: what a report left on
// it goes, and the new rows take the types of its columns.
#include <string>
#include <vector>

#include "TnClientDataSet.h"

namespace provedores {

// No filter, range, index or pending edit left from a report.
inline void LimparTabela(TnClientDataSet& ds) {
    if (!ds.Active()) return;
    ds.Cancel();
    ds.CancelRange();
    ds.SetFiltered(false);
    ds.SetFilter("");
    ds.SetIndexFieldNames("");
}

// The table emptied in the columns given, and the rows' values in the
// columns' types (by position), ready to be loaded.
inline void TiparLinhas(TnClientDataSet& ds, const std::vector<TFieldDef>& defs,
                        std::vector<std::vector<rtl::Variant>>& linhas) {
    ds.Carregar(defs, {});
    for (auto& l : linhas)
        for (std::size_t i = 0; i < l.size() && i < defs.size(); ++i) ds.Fields(static_cast<int>(i))->CoerceInPlace(l[i]);
}

// The provider's table of that name (made when it has none, or a report
// freed it) refilled with the rows, in the columns given.
inline TnClientDataSet* RecarregarTabela(rtl::TComponent& dono, const std::string& nome, const std::vector<TFieldDef>& defs,
                                         std::vector<std::vector<rtl::Variant>> linhas) {
    auto* ds = dynamic_cast<TnClientDataSet*>(dono.FindComponent(nome));
    if (!ds) {
        ds = new TnClientDataSet(&dono);
        ds->SetName(nome);
    }
    ds->PreencherAoUsar(nullptr);
    LimparTabela(*ds);
    ds->SetMasterSource(nullptr);
    TiparLinhas(*ds, defs, linhas);
    ds->Carregar(defs, std::move(linhas));
    return ds;
}

// A value put at the end of a group's key: groups are told apart by typed
// values (Null, a text, a number), never by how a value reads as text.
inline void AcrescentarChave(std::string& k, const rtl::Variant& v) {
    switch (v.Type()) {
        case rtl::TVarType::Null: k += '\0'; break;
        case rtl::TVarType::String: k += '\1' + v.AsString() + '\0'; break;
        default: {
            const double d = v.AsFloat();
            k += '\2';
            k.append(reinterpret_cast<const char*>(&d), sizeof d);
        }
    }
}

}  // namespace provedores
