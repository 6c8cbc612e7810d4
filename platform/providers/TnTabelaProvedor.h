#pragma once
// A provider's result table refilled for a new run: what a report left on
// it goes, and the new rows take the types of its columns.
#include <algorithm>
#include <string>
#include <vector>

#include "DateUtils.h"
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

// Whether a value is in a column's type as it stands (what CoerceInPlace
// leaves alone; a text longer in bytes than the column is left to it).
inline bool NoTipo(TFieldType tipo, int tamanho, const rtl::Variant& v) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return true;
        case rtl::TVarType::String:
            return tipo == TFieldType::ftMemo ||
                   (tipo == TFieldType::ftString &&
                    (tamanho <= 0 || v.Texto().size() <= static_cast<std::size_t>(tamanho)));
        case rtl::TVarType::Integer:
            return tipo == TFieldType::ftInteger || tipo == TFieldType::ftLargeint || tipo == TFieldType::ftSmallint;
        case rtl::TVarType::Float: return tipo == TFieldType::ftFloat;
        case rtl::TVarType::Date:
            return tipo == TFieldType::ftDateTime || (tipo == TFieldType::ftDate && v.AsDate() == rtl::DateOf(v.AsDate()));
        default: return false;
    }
}
inline bool NoTipo(const TFieldDef& d, const rtl::Variant& v) { return NoTipo(d.DataType, d.Size, v); }

// The table emptied in the columns given, and the rows' values in the
// columns' types (by position), ready to be loaded; rows a caller already
// checked with NoTipo (tipadas) are left as they are.
inline void TiparLinhas(TnClientDataSet& ds, const std::vector<TFieldDef>& defs,
                        std::vector<std::vector<rtl::Variant>>& linhas, bool tipadas = false) {
    ds.Carregar(defs, {});
    if (tipadas) return;
    std::vector<const TField*> campos;
    for (std::size_t i = 0; i < defs.size(); ++i) campos.push_back(ds.Fields(static_cast<int>(i)));
    for (auto& l : linhas) {
        const std::size_t n = std::min(l.size(), campos.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!NoTipo(campos[i]->DataType(), campos[i]->Size(), l[i])) campos[i]->CoerceInPlace(l[i]);
    }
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
        case rtl::TVarType::String:
            k += '\1';
            k += v.Texto();
            k += '\0';
            break;
        default: {
            const double d = v.AsFloat();
            k += '\2';
            k.append(reinterpret_cast<const char*>(&d), sizeof d);
        }
    }
}

}  // namespace provedores
