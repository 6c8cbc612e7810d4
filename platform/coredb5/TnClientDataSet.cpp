#include "TnClientDataSet.h"

#include <algorithm>

#include "Exception.h"
#include "SysUtils.h"

using rtl::Variant;

std::string FieldTypeName(TFieldType t) {
    switch (t) {
        case TFieldType::ftString: return "String";
        case TFieldType::ftSmallint: return "Smallint";
        case TFieldType::ftInteger: return "Integer";
        case TFieldType::ftLargeint: return "Largeint";
        case TFieldType::ftBoolean: return "Boolean";
        case TFieldType::ftFloat: return "Float";
        case TFieldType::ftCurrency: return "Currency";
        case TFieldType::ftDate: return "Date";
        case TFieldType::ftDateTime: return "DateTime";
        case TFieldType::ftMemo: return "Memo";
        default: return "Unknown";
    }
}

// ---- TFieldDefs ----

void TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    if (IndexOf(name) >= 0) throw rtl::Exception("Campo duplicado: " + name);
    FItems.push_back(TFieldDef{name, type, size, required});
}

int TFieldDefs::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (rtl::SameText(FItems[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// ---- TField ----

TField::TField(TnClientDataSet* owner, int index, const TFieldDef& def) : FDataSet(owner), FIndex(index), FDef(def) {}

Variant TField::Value() const { return FDataSet->CurrentValue(FIndex); }

std::string TField::AsString() const {
    Variant v = Value();
    if (v.IsNull()) return "";
    switch (FDef.DataType) {
        case TFieldType::ftDate: return rtl::DateToStr(v.AsDate());
        case TFieldType::ftDateTime: return rtl::DateTimeToStr(v.AsDate());
        default: return v.AsString();
    }
}

int TField::AsInteger() const { return static_cast<int>(Value().AsInteger()); }
std::int64_t TField::AsLargeInt() const { return Value().AsInteger(); }
double TField::AsFloat() const { return Value().AsFloat(); }
rtl::TDateTime TField::AsDateTime() const { return Value().AsDate(); }
bool TField::AsBoolean() const { return Value().AsBoolean(); }

Variant TField::Coerce(const Variant& v) const {
    if (v.IsNull()) return v;
    switch (FDef.DataType) {
        case TFieldType::ftString:
        case TFieldType::ftMemo: {
            if (v.Type() == rtl::TVarType::Date) return Variant(rtl::DateToStr(v.AsDate()));
            return Variant(v.AsString());
        }
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return Variant(static_cast<long long>(v.AsInteger()));
        case TFieldType::ftBoolean: return Variant(v.AsBoolean());
        case TFieldType::ftFloat: return Variant(v.AsFloat());
        case TFieldType::ftCurrency: return Variant::FromCurrency(v.AsFloat());
        case TFieldType::ftDate: return Variant::FromDate(rtl::DateOf(v.AsDate()));
        case TFieldType::ftDateTime: return Variant::FromDate(v.AsDate());
        default: return v;
    }
}

void TField::SetValue(const Variant& v) { FDataSet->SetCurrentValue(FIndex, Coerce(v)); }

// ---- TnClientDataSet ----

TnClientDataSet::TnClientDataSet(rtl::TComponent* AOwner) : TComponent(AOwner) {}
TnClientDataSet::~TnClientDataSet() = default;

std::string TnClientDataSet::DescribeName() const { return Name().empty() ? ClassName() : Name(); }

void TnClientDataSet::CreateDataSet() {
    FFields.clear();
    FRows.clear();
    for (int i = 0; i < FFieldDefs.Count(); ++i)
        FFields.push_back(std::make_unique<TField>(this, i, FFieldDefs.Items(i)));
    FState = TDataSetState::dsBrowse;
    RebuildView();
    First();
}

void TnClientDataSet::Carregar(const std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>> rows) {
    // A refresh with the same columns keeps the field objects, so references
    // taken before it stay valid.
    bool same = Active() && defs.size() == FFields.size();
    for (std::size_t i = 0; same && i < defs.size(); ++i)
        same = rtl::SameText(defs[i].Name, FFields[i]->FieldName()) && defs[i].DataType == FFields[i]->DataType();
    if (same) {
        Cancel();
        FRows.clear();
    } else {
        FFieldDefs.Clear();
        for (const auto& d : defs) FFieldDefs.Add(d.Name, d.DataType, d.Size, d.Required);
        CreateDataSet();
    }
    FRows.reserve(rows.size());
    for (auto& r : rows) {
        auto row = std::make_unique<Row>();
        r.resize(FFields.size());
        row->values = std::move(r);
        FRows.push_back(std::move(row));
    }
    FView.clear();
    RebuildView();
    First();
}

void TnClientDataSet::Close() {
    FState = TDataSetState::dsInactive;
    FRows.clear();
    FView.clear();
    FBuffer.clear();
}

TField* TnClientDataSet::Fields(int i) const {
    if (i < 0 || i >= FieldCount())
        throw rtl::EListError("Índice de campo fora dos limites (" + rtl::IntToStr(i) + ") em " + DescribeName());
    return FFields[static_cast<std::size_t>(i)].get();
}

TField* TnClientDataSet::FindField(const std::string& name) const {
    for (const auto& f : FFields)
        if (rtl::SameText(f->FieldName(), name)) return f.get();
    return nullptr;
}

TField* TnClientDataSet::FieldByName(const std::string& name) const {
    TField* f = FindField(name);
    if (!f) throw rtl::Exception(DescribeName() + ": campo '" + name + "' não encontrado");
    return f;
}

void TnClientDataSet::CheckActive() const {
    if (!Active()) throw rtl::Exception(DescribeName() + ": a tabela não está aberta");
}

void TnClientDataSet::CheckBrowse(const char* op) {
    CheckActive();
    // Navigation posts a pending edit, as the run-time does.
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Post();
    (void)op;
}

void TnClientDataSet::RebuildView() {
    int keep = (!FView.empty() && FCur >= 0 && FCur < static_cast<int>(FView.size())) ? FView[FCur] : -1;
    FView.clear();
    for (std::size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i]) FView.push_back(static_cast<int>(i));
    FCur = 0;
    if (keep >= 0) {
        auto it = std::find(FView.begin(), FView.end(), keep);
        if (it != FView.end()) FCur = static_cast<int>(it - FView.begin());
    }
}

void TnClientDataSet::First() {
    CheckBrowse("First");
    FCur = 0;
    FBof = true;
    FEof = FView.empty();
}

void TnClientDataSet::Last() {
    CheckBrowse("Last");
    FCur = FView.empty() ? 0 : static_cast<int>(FView.size()) - 1;
    FEof = true;
    FBof = FView.empty();
}

void TnClientDataSet::Next() {
    CheckBrowse("Next");
    FBof = false;
    if (FCur + 1 < static_cast<int>(FView.size()))
        ++FCur;
    else
        FEof = true;  // the last row stays current
}

void TnClientDataSet::Prior() {
    CheckBrowse("Prior");
    FEof = false;
    if (FCur > 0)
        --FCur;
    else
        FBof = true;
}

void TnClientDataSet::SetRecNo(int n) {
    CheckBrowse("RecNo");
    if (FView.empty()) return;
    FCur = std::clamp(n - 1, 0, static_cast<int>(FView.size()) - 1);
    FBof = FEof = false;
}

const Variant& TnClientDataSet::CurrentValue(int field) const {
    static const Variant kNull;
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return FBuffer.at(static_cast<std::size_t>(field));
    if (FView.empty() || field < 0 || field >= FieldCount()) return kNull;
    return FRows[static_cast<std::size_t>(FView[FCur])]->values[static_cast<std::size_t>(field)];
}

void TnClientDataSet::SetCurrentValue(int field, const Variant& v) {
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw rtl::Exception(DescribeName() + ": a tabela não está em modo de edição ou inserção");
    FBuffer.at(static_cast<std::size_t>(field)) = v;
}

void TnClientDataSet::Append() {
    CheckBrowse("Append");
    FBuffer.assign(FFields.size(), Variant());
    FInsertAt = -1;
    FState = TDataSetState::dsInsert;
}

void TnClientDataSet::Insert() {
    CheckBrowse("Insert");
    FBuffer.assign(FFields.size(), Variant());
    FInsertAt = FView.empty() ? -1 : FCur;
    FState = TDataSetState::dsInsert;
}

void TnClientDataSet::Edit() {
    CheckBrowse("Edit");
    if (FView.empty()) {
        Append();
        return;
    }
    FBuffer = FRows[static_cast<std::size_t>(FView[FCur])]->values;
    FState = TDataSetState::dsEdit;
}

void TnClientDataSet::Post() {
    if (FState == TDataSetState::dsEdit) {
        FRows[static_cast<std::size_t>(FView[FCur])]->values = std::move(FBuffer);
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        RebuildView();
    } else if (FState == TDataSetState::dsInsert) {
        auto row = std::make_unique<Row>();
        row->values = std::move(FBuffer);
        FBuffer.clear();
        int id = static_cast<int>(FRows.size());
        FRows.push_back(std::move(row));
        FState = TDataSetState::dsBrowse;
        // An insert before the current row keeps storage order by moving the
        // new row there; appends go last.
        if (FInsertAt >= 0 && FInsertAt < static_cast<int>(FView.size())) {
            int before = FView[FInsertAt];
            auto moved = std::move(FRows.back());
            FRows.pop_back();
            FRows.insert(FRows.begin() + before, std::move(moved));
            id = before;
        }
        FInsertAt = -1;
        FView.clear();
        RebuildView();
        auto it = std::find(FView.begin(), FView.end(), id);
        FCur = it == FView.end() ? 0 : static_cast<int>(it - FView.begin());
        FEof = FBof = false;
    }
}

void TnClientDataSet::Cancel() {
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
    }
}

void TnClientDataSet::Delete() {
    CheckBrowse("Delete");
    if (FView.empty()) throw rtl::Exception(DescribeName() + ": não há registro para excluir");
    int pos = FCur;
    FRows[static_cast<std::size_t>(FView[pos])].reset();
    FView.clear();
    RebuildView();
    // The row after the deleted one becomes current.
    FCur = std::min(pos, std::max(0, static_cast<int>(FView.size()) - 1));
    FEof = FView.empty();
    FBof = FView.empty();
}

void TnClientDataSet::AppendRecord(const rtl::TVariantArray& values) {
    Append();
    for (std::size_t i = 0; i < values.size() && i < FFields.size(); ++i)
        FBuffer[i] = FFields[i]->Coerce(values[i]);
    Post();
}

void TnClientDataSet::EmptyDataSet() {
    CheckActive();
    Cancel();
    FRows.clear();
    FView.clear();
    FCur = 0;
    FEof = FBof = true;
}
