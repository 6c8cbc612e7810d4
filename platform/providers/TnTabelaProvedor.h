#pragma once
// A provider's result table refilled for a new run: what a report left on
// it goes, and the new rows take the types of its columns.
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

}  // namespace provedores
