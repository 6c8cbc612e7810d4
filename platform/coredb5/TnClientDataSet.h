#pragma once
// TnClientDataSet: an in-memory table of typed fields holding Variants (Null
// allowed), with a cursor. Field names are matched without regard to case. The
// same class serves the memory tables (TnClientDataSetMem).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "TObject.h"
#include "Variant.h"

class TnClientDataSet;

enum class TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftBoolean, ftFloat, ftCurrency,
                        ftDate, ftDateTime, ftMemo };

std::string FieldTypeName(TFieldType t);

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;
    bool Required = false;
};

class TFieldDefs {
public:
    void Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef& Items(int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    int IndexOf(const std::string& name) const;

private:
    std::vector<TFieldDef> FItems;
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// A column of a dataset; reads and writes the current row.
class TField : public rtl::TObject {
public:
    TField(TnClientDataSet* owner, int index, const TFieldDef& def);

    const std::string& FieldName() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    int Index() const { return FIndex; }
    TnClientDataSet* DataSet() const { return FDataSet; }
    const TFieldDef& Def() const { return FDef; }

    // Caption of the column (the field name when none is set).
    std::string DisplayLabel() const { return FDisplayLabel.empty() ? FDef.Name : FDisplayLabel; }
    std::string DisplayName() const { return DisplayLabel(); }
    void SetDisplayLabel(const std::string& s) { FDisplayLabel = s; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }

    rtl::Variant Value() const;
    rtl::Variant AsVariant() const { return Value(); }
    bool IsNull() const { return Value().IsNull(); }
    std::string AsString() const;
    int AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    double AsCurrency() const { return AsFloat(); }
    rtl::TDateTime AsDateTime() const;
    bool AsBoolean() const;

    // Writes need the dataset in edit or insert state. Values are converted to
    // the field's type; currency keeps four decimals.
    void SetValue(const rtl::Variant& v);
    void SetAsVariant(const rtl::Variant& v) { SetValue(v); }
    void SetAsString(const std::string& v) { SetValue(rtl::Variant(v)); }
    void SetAsInteger(std::int64_t v) { SetValue(rtl::Variant(static_cast<long long>(v))); }
    void SetAsFloat(double v) { SetValue(rtl::Variant(v)); }
    void SetAsCurrency(double v) { SetValue(rtl::Variant::FromCurrency(v)); }
    void SetAsDateTime(rtl::TDateTime v) { SetValue(rtl::Variant::FromDate(v)); }
    void SetAsBoolean(bool v) { SetValue(rtl::Variant(v)); }
    void Clear() { SetValue(rtl::Variant()); }

    // The value converted to this field's type.
    rtl::Variant Coerce(const rtl::Variant& v) const;

private:
    TnClientDataSet* FDataSet;
    int FIndex;
    TFieldDef FDef;
    std::string FDisplayLabel;
    bool FVisible = true;
};

class TnClientDataSet : public rtl::TComponent {
public:
    explicit TnClientDataSet(rtl::TComponent* AOwner = nullptr);
    ~TnClientDataSet() override;

    // ---- structure ----
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    // Builds the fields from FieldDefs and opens the table empty.
    void CreateDataSet();
    void Close();
    bool Active() const { return FState != TDataSetState::dsInactive; }
    TDataSetState State() const { return FState; }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TField* Fields(int i) const;
    // Missing name raises, naming the field and the dataset.
    TField* FieldByName(const std::string& name) const;
    TField* FindField(const std::string& name) const;

    // ---- cursor ----
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const { return FView.empty(); }
    int RecordCount() const { return static_cast<int>(FView.size()); }
    // 1-based position in the current order; 0 when empty.
    int RecNo() const { return FView.empty() ? 0 : FCur + 1; }
    void SetRecNo(int n);

    // ---- edits ----
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void AppendRecord(const rtl::TVariantArray& values);
    void InsertRecord(const rtl::TVariantArray& values) { AppendRecord(values); }
    void EmptyDataSet();
    void SetLogChanges(bool) {}

    // Value of field i on the current row (edit buffer while editing).
    const rtl::Variant& CurrentValue(int field) const;
    void SetCurrentValue(int field, const rtl::Variant& v);

    std::string DescribeName() const;  // "cdsDados" or the class name, for messages

    // Replaces structure and rows at once (query results).
    void Carregar(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows);
    // Statement and connection a query result came from (RefreshSQL re-runs it).
    const std::string& CommandText() const { return FCommandText; }
    void SetCommandText(const std::string& sql) { FCommandText = sql; }
    class TnConexao* Conexao() const { return FConexao; }
    void SetConexao(class TnConexao* c) { FConexao = c; }

protected:
    struct Row {
        std::vector<rtl::Variant> values;
    };
    // Rebuilds the visible order of rows, keeping the current row when it stays.
    virtual void RebuildView();
    void CheckActive() const;
    void CheckBrowse(const char* op);

    TFieldDefs FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;
    std::vector<std::unique_ptr<Row>> FRows;  // storage order
    std::vector<int> FView;                   // row ids in cursor order
    int FCur = 0;                             // position in FView
    bool FEof = true;
    bool FBof = true;
    TDataSetState FState = TDataSetState::dsInactive;
    std::vector<rtl::Variant> FBuffer;  // edit or insert buffer
    int FInsertAt = -1;                 // view position of an insert
    std::string FCommandText;
    class TnConexao* FConexao = nullptr;
};

using TnClientDataSetMem = TnClientDataSet;
