#pragma once
// SQL execution of the data layer: a SELECT into a client dataset owned by
// the caller, re-run and freeing.
#include <functional>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "Variant.h"

class TnConexao;

namespace Nutildb {

// Runs a SELECT on the connection (the default one when nullptr). values: one
// per distinct marker, in order of first appearance. The flags and the count
// are the host's fetch options; they change nothing the caller reads.
// The dataset belongs to the caller, as its handle says.
TnClientDataSetPtr ExecutarSQL(const std::string& sql, const rtl::TVariantArray& values = {}, bool b1 = true,
                               bool b2 = true, int count = -1, const std::string& s = "", TnConexao* conexao = nullptr,
                               bool b3 = true);
TnClientDataSetPtr ExecutarSQLMem(const std::string& sql, const rtl::TVariantArray& values = {}, bool b1 = true,
                                  bool b2 = true, int count = -1, const std::string& s = "",
                                  TnConexao* conexao = nullptr, bool b3 = true);
// Runs a SELECT and hands its rows over a stretch at a time, its columns in
// defs: a report that folds the rows as it reads them holds no table of the
// whole result.
using TReceberLinhas =
    std::function<void(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>>& linhas)>;
void LerSQLPorLotes(const std::string& sql, const rtl::TVariantArray& values, const TReceberLinhas& receber,
                    TnConexao* conexao = nullptr);
// Re-runs the dataset's statement with new values into the same object.
// What the cursor was set to stays: its index (the new rows in its order),
// its filter (text and whether it is on) and its range (the same bounds),
// so the new rows are seen through them; a caller that wants all of them
// cancels the range and turns the filter off first. The field objects stay
// when the columns are the same.
void RefreshSQL(TnClientDataSet* ds, const rtl::TVariantArray& values, bool b = true);
inline void RefreshSQL(const TnClientDataSetPtr& ds, const rtl::TVariantArray& values, bool b = true) {
    RefreshSQL(ds.get(), values, b);
}
// The cursor of a query a report runs again and again (per period): made on
// the first call, refreshed with the new values on the next.
inline void ExecutarOuAtualizar(TnClientDataSetPtr& ds, const std::string& sql, const rtl::TVariantArray& values) {
    if (ds) RefreshSQL(ds.get(), values, true);
    else ds = ExecutarSQL(sql, values);
}
// The host's single-row lookup: the first row of the SELECT (none when it
// gives none), its values bound to its markers.
TnClientDataSetPtr PegarRegistroSQL(const std::string& sql, const rtl::TVariantArray& values = {});
// Frees the dataset and clears the reference (nullptr allowed).
void DestruirSQL(TnClientDataSetPtr& ds);
void RefreshSQLMem(TnClientDataSetMem* ds, const rtl::TVariantArray& values, bool b = true);
// A component as a client dataset (or memory table); anything else raises.
TnClientDataSet* CDS(rtl::TComponent* c);
TnClientDataSetMem* CDSM(rtl::TComponent* c);
bool EhCDS(rtl::TComponent* c);
bool EhCDSM(rtl::TComponent* c);
// A copy of the table owned by the caller: with compartilhar, a second
// cursor over the same rows; otherwise its own rows. The indexes come along
// (the named ones too), the current one current.
TnClientDataSetPtr CloneCDS(TnClientDataSet* ds, bool compartilhar = false);
// The rows of src into dst, which takes src's structure.
void CopyDataCDS(TnClientDataSet* src, TnClientDataSet* dst);
// Runs a statement that changes data; returns the rows changed.
int ExecutarComando(const std::string& sql, const rtl::TVariantArray& values = {}, TnConexao* conexao = nullptr);

}  // namespace Nutildb
