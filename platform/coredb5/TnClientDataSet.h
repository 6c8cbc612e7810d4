#pragma once
// TnClientDataSet: an in-memory table of typed fields holding Variants (Null
// allowed), with a cursor, indexes, ranges, a filter, bookmarks and
// master-detail links. Field names are matched without regard to case and may
// contain dots. A field may be a group of columns (a month with its
// sub-columns): it counts as one field, and its columns are named
// "Group.Column". The same class serves the memory tables (TnClientDataSetMem).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "TObject.h"
#include "Variant.h"

class TnClientDataSet;
class TnConexao;
class TnFiltro;

// ftBCD and ftFMTBcd keep Size decimals (the scale), rounded half away from
// zero; ftCurrency keeps four. ftGrupo: a group of columns, no value of its own.
enum class TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftBoolean, ftFloat, ftCurrency,
                        ftBCD, ftFMTBcd, ftDate, ftDateTime, ftMemo, ftGrupo };

std::string FieldTypeName(TFieldType t);
bool FieldTypeFromName(const std::string& name, TFieldType& out);
bool IsNumericType(TFieldType t);
bool IsDateType(TFieldType t);

struct TFieldDef {
    std::string Name;
    TFieldType DataType = TFieldType::ftString;
    int Size = 0;
    bool Required = false;
    // A group's columns (DataType ftGrupo), named within the group; plain
    // fields, one level.
    std::vector<TFieldDef> Filhos = {};

    static TFieldDef Grupo(const std::string& name, std::vector<TFieldDef> filhos) {
        return TFieldDef{name, TFieldType::ftGrupo, 0, false, std::move(filhos)};
    }
};

class TFieldDefs {
public:
    void Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
    void Add(const TFieldDef& def);
    void AddGrupo(const std::string& name, std::vector<TFieldDef> filhos) { Add(TFieldDef::Grupo(name, std::move(filhos))); }
    void Clear() { FItems.clear(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TFieldDef& Items(int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    int IndexOf(const std::string& name) const;
    void Assign(const TFieldDefs& other) { FItems = other.FItems; }

private:
    std::vector<TFieldDef> FItems;
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// A column of a dataset; reads and writes the current row. A group's
// columns are named "Group.Column"; the group itself has no value, and
// reading or writing one raises, naming it.
class TField : public rtl::TObject {
public:
    TField(TnClientDataSet* owner, int index, const TFieldDef& def);

    const std::string& FieldName() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    // The place of its value among a row's values (ValoresAtuais,
    // AppendRecord, CurrentValue); -1 for a group.
    int Index() const { return FIndex; }
    TnClientDataSet* DataSet() const { return FDataSet; }
    const TFieldDef& Def() const { return FDef; }
    bool EhGrupo() const { return FDef.DataType == TFieldType::ftGrupo; }
    // A group's columns, in order; none for any other field.
    const std::vector<TField*>& Filhos() const { return FFilhos; }
    // The group of a group's column; nullptr for a top-level field.
    TField* Grupo() const { return FGrupo; }
    // Raises, naming the field, when it is a group: for whoever would use
    // its value.
    void ExigirValor() const;

    // Caption of the column (the field name when none is set).
    std::string DisplayLabel() const { return FDisplayLabel.empty() ? FDef.Name : FDisplayLabel; }
    std::string DisplayName() const { return DisplayLabel(); }
    void SetDisplayLabel(const std::string& s) { FDisplayLabel = s; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }
    // Mask of the displayed text (FormatFloat or FormatDateTime).
    const std::string& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const std::string& f) { FDisplayFormat = f; }
    // The value as displayed: through DisplayFormat when there is one.
    std::string DisplayText() const { return FormatarTexto(FDisplayFormat); }
    // The value through a mask: FormatDateTime for a date, FormatFloat for a
    // number; a text, a null or an empty mask gives AsString.
    std::string FormatarTexto(const std::string& mascara) const;

    rtl::Variant Value() const;
    rtl::Variant AsVariant() const { return Value(); }
    bool IsNull() const;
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

    // The value converted to this field's type (EConvertError on bad text).
    rtl::Variant Coerce(const rtl::Variant& v) const;
    // The same, in place: a value of the field's type already stays as it is.
    void CoerceInPlace(rtl::Variant& v) const;

private:
    friend class TnClientDataSet;
    const rtl::Variant& Atual() const;  // the current value; a group raises

    TnClientDataSet* FDataSet;
    int FIndex;
    TFieldDef FDef;
    std::vector<TField*> FFilhos;
    TField* FGrupo = nullptr;
    std::string FDisplayLabel;
    std::string FDisplayFormat;
    bool FVisible = true;
};

// Options of a named index.
enum TIndexOption : unsigned { ixNone = 0, ixDescending = 1, ixCaseInsensitive = 2, ixUnique = 4 };

// Link of a detail table to its master's current row.
class TDataSource : public rtl::TComponent {
public:
    explicit TDataSource(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    TnClientDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TnClientDataSet* ds) { FDataSet = ds; }

private:
    TnClientDataSet* FDataSet = nullptr;
};

// A position to come back to (the row, whatever the order).
struct TBookmark {
    int Row = -1;
    bool Valid() const { return Row >= 0; }
};

// Base of the record classes bound to a dataset's columns by name: each
// record class lists its members in its own table.
class TnMapa : public rtl::TObject {
public:
    struct TCampo {
        const char* Nome;
        TField** Membro;
    };
    virtual std::vector<TCampo> Campos() = 0;
};

class TnClientDataSet : public rtl::TComponent {
public:
    explicit TnClientDataSet(rtl::TComponent* AOwner = nullptr);
    ~TnClientDataSet() override;

    // ---- structure ----
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    // Builds the fields from FieldDefs and opens the table empty.
    void CreateDataSet();
    void Close();
    // The table is filled when made; opening it runs the before-open
    // handler (the host's on its establishments cursor) and nothing else.
    void Open() {
        if (BeforeOpen) BeforeOpen(this);
    }
    rtl::TNotifyEvent BeforeOpen;
    bool Active() const { return FState != TDataSetState::dsInactive; }
    TDataSetState State() const { return FState; }
    // The top-level fields: a group counts as one.
    int FieldCount() const { return static_cast<int>(FTopo.size()); }
    TField* Fields(int i) const;
    // The fields that hold values, in the order of a row's values: a
    // group's columns in its place. Without groups, the same as Fields.
    int ColunaCount() const { return static_cast<int>(FFields.size()); }
    TField* Coluna(int i) const;
    // Missing name raises, naming the field and the dataset. A group's
    // column is "Group.Column"; the group's name finds the group.
    TField* FieldByName(const std::string& name) const;
    TField* FindField(const std::string& name) const;
    // Replaces structure and rows at once (query results, copies); each row
    // holds the values of the columns (ColunaCount of them).
    void Carregar(const std::vector<TFieldDef>& defs, std::vector<std::vector<rtl::Variant>> rows);
    // Rows made on first use: f runs once, before the table is next read,
    // searched or changed (a provider's table nobody reads is never made).
    // A new structure or load drops it.
    void PreencherAoUsar(std::function<void()> f) { FAoUsar = std::move(f); }
    // A bound on a field that a lister may apply to the rows it gives (the
    // table still applies its own range and filter).
    struct TRestricao {
        std::string Campo;
        rtl::Variant De, Ate;
        bool operator==(const TRestricao&) const = default;
    };
    using TListarTrecho = std::function<std::vector<std::vector<rtl::Variant>>(
        rtl::TDateTime de, rtl::TDateTime ate, const std::vector<TRestricao>& restricoes)>;
    // The table holds the rows of a date field between inicio and fim, which
    // `listar` gives by stretch of days: while a filter bounds the field to a
    // narrower stretch only that stretch is held, listed when first read (a
    // year's table is read a period at a time). Any other read lists the
    // whole range, bounded by the range on the index when there is one. A
    // stretch left and reached again is listed anew (changes to its rows go
    // with it). Copying, cloning, saving and emptying end the stretches.
    void ListarPorTrechos(const std::string& campo, rtl::TDateTime inicio, rtl::TDateTime fim, TListarTrecho listar);
    // The table's rows are kept by `listar` (an SQLite table written by a
    // provider): the table holds only the rows the filter's field = value
    // and field is null terms, the stretch of a date field it bounds on both
    // sides and RestringirLeitura select, listed when first read, with the
    // restrictions (De = Ate a pair, else a stretch of numbers or dates) to
    // apply; no restriction lists them all. Each listed row carries one value more,
    // last: its place in the whole table, which keeps equal keys in that
    // order. Held rows serve the same terms again, and every read once they
    // are all the rows; the first change lists every row and the table holds
    // them from then on, as cloning, saving and emptying do. A copy lists
    // from the same lister. comoLidas: the lister gives each value as its
    // query did, held as it stands (as Carregar holds rows); otherwise each
    // takes its field's kind (a text its field's size).
    void ListarPorConsulta(TListarTrecho listar, std::function<std::int64_t()> contar = nullptr,
                           bool comoLidas = false);
    // The rows of a read, ordered by the given fields and then by their
    // place, given n at a time (none once they end).
    using TLote = std::function<std::vector<std::vector<rtl::Variant>>(std::size_t n)>;
    using TAbrirLeitura = std::function<TLote(const std::vector<TRestricao>& restricoes, const std::vector<std::string>& ordem)>;
    // A walk from First to Eof of a table listed by consultation holds one
    // lot of its rows at a time, read in the index's order from `abrir`
    // (an index of plain ascending fields), with the last row of the lot
    // before in front of it. RecNo, and SetRecNo or Prior to a row held,
    // are answered from them. Any other read of the table (a search, a
    // count, a move to a row not held, a change, another index) lists the
    // read's rows whole, the cursor on the row it was on.
    void LerAdiante(TAbrirLeitura abrir, std::size_t lote = 4096);
    // The rows held in memory now (a walk's lot, or the rows listed).
    std::size_t LinhasRetidas() const;
    // Terms over columns the lister keeps (not necessarily fields of the
    // table) that narrow what the current filter lists: the caller vouches
    // that no row outside them is wanted through this filter. They go with
    // the next SetFilter or SetFiltered.
    void RestringirLeitura(std::vector<TRestricao> termos);
    bool ListadaPorConsulta() const { return FTrechos && FTrechos->consulta; }
    // The current filter's field = value terms that a lister can apply
    // exactly (a value of the field's kind), by field name; none when the
    // table is not filtered.
    std::vector<TRestricao> IgualdadesDoFiltro() const;
    // Structure and rows of another table (the same columns and values).
    void CopiarDe(const TnClientDataSet& other);
    // The rows held and their count of changes: equal while nothing in
    // them changed (a table written back knows it has nothing to write).
    std::pair<const void*, std::uint64_t> VersaoDasLinhas() const;
    // The definitions of the fields as they stand, groups with their columns.
    std::vector<TFieldDef> Definicoes() const;
    // A second cursor over the other table's rows: changes through either
    // reach both (until either gets a new structure or is refreshed).
    void ClonarCursor(TnClientDataSet& other);

    // ---- cursor ----
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;
    // 1-based position in the current order; 0 when empty.
    int RecNo() const;
    void SetRecNo(int n);
    TBookmark GetBookmark() const;
    // Goes to the row; raises when it is no longer in view.
    void GotoBookmark(const TBookmark& b);
    bool BookmarkValid(const TBookmark& b) const;
    void FreeBookmark(TBookmark&) {}

    // ---- indexes ----
    // ";" list of fields, ascending; a trailing ";" is allowed. Stable: rows
    // of equal keys keep their order. Empty: the order rows were added in.
    void SetIndexFieldNames(const std::string& fields);
    const std::string& IndexFieldNames() const { return FIndexFieldNames; }
    void AddIndex(const std::string& name, const std::string& fields, unsigned options = ixNone,
                  const std::string& descFields = "", const std::string& caseInsFields = "");
    void SetIndexName(const std::string& name);
    const std::string& IndexName() const { return FIndexName; }
    void DeleteIndex(const std::string& name);
    // The other table's named indexes and its current index (by name or by
    // fields), for a copy of its rows that keeps its order and key searches.
    void CopiarIndices(const TnClientDataSet& other);
    // Fields of the current index.
    std::vector<std::string> IndexFields() const;

    // Exact search on the leading fields of the current index (as many as the
    // values given; Null matches Null). True and on the first match, or false
    // and the cursor where it was.
    bool FindKey(const rtl::TVariantArray& values);
    // The first row at or after the key; past every row, the last row with
    // Eof set.
    void FindNearest(const rtl::TVariantArray& values);
    // Search on any fields (";" list), from the first row in the current order.
    bool Locate(const std::string& fields, const rtl::TVariantArray& values, bool caseInsensitive = false);
    // Restricts the rows to keys between start and end on the leading fields
    // of the current index.
    void SetRange(const rtl::TVariantArray& start, const rtl::TVariantArray& end);
    void CancelRange();

    // ---- filter ----
    // Expression over the fields: comparisons, and, or, not, parentheses,
    // in (...), like, is [not] null, Upper/Lower/Trim/Year/Month/Day, number,
    // 'text' and date literals. A text it cannot read raises, naming it.
    void SetFilter(const std::string& text);
    const std::string& Filter() const { return FFilterText; }
    void SetFiltered(bool on);
    bool Filtered() const { return FFiltered; }

    // ---- master-detail ----
    // While a master row is current only the rows whose detail fields equal
    // the master fields show; appended rows take the master's key.
    void SetMasterSource(TDataSource* source);
    TDataSource* MasterSource() const { return FMasterSource; }
    void SetMasterFields(const std::string& masterFields);
    void SetDetailFields(const std::string& detailFields);

    // ---- edits ----
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // The values by column (Index).
    void AppendRecord(const rtl::TVariantArray& values);
    void InsertRecord(const rtl::TVariantArray& values) { AppendRecord(values); }
    void EmptyDataSet();
    void SetLogChanges(bool) {}
    bool LogChanges() const { return false; }

    // Value of field i on the current row (edit buffer while editing).
    const rtl::Variant& CurrentValue(int field) const;
    void SetCurrentValue(int field, const rtl::Variant& v);
    // Values of the current row, by column (Index).
    rtl::TVariantArray ValoresAtuais() const;

    // ---- files of our own format ----
    void SaveToFile(const std::string& file) const;
    void LoadFromFile(const std::string& file);

    // ---- mapped records ----
    // The table's one record of class T, bound to its columns on first use;
    // the table owns it and the record follows the current row.
    template <class T>
    T* PegarMapa();

    std::string DescribeName() const;  // "cdsDados" or the class name, for messages

    // Statement and connection a query result came from (RefreshSQL re-runs it).
    const std::string& CommandText() const { return FCommandText; }
    void SetCommandText(const std::string& sql) { FCommandText = sql; }
    TnConexao* Conexao() const { return FConexao; }
    void SetConexao(TnConexao* c) { FConexao = c; }
    // Fields the rows come ordered by (a query's ORDER BY): searches without
    // an index of their own use them.
    void SetOrdemNatural(const std::string& fields) { FOrdemNatural = fields; }
    const std::string& OrdemNatural() const { return FOrdemNatural; }

private:
    friend class TnFiltro;
    struct Row {
        std::vector<rtl::Variant> values;
        std::int64_t ordem = 0;  // the order rows were added in (inserts fall between)
        // These values, apart from any others: new with the row and with
        // each change of it.
        std::uint64_t serie = NovaSerie();
        static std::uint64_t NovaSerie() {
            static std::uint64_t n = 0;
            return ++n;
        }
    };
    struct Indice {
        std::string Name;
        std::vector<int> Fields;
        std::vector<bool> Desc;
        std::vector<bool> CaseIns;
    };
    // A named index as declared; its fields are found when it is used.
    struct IndiceDef {
        std::string Name, Fields, Desc, CaseIns;
        unsigned Options = ixNone;
    };

    void CheckActive() const;
    void Usar() const;  // runs the rows to be made on first use
    void CheckBrowse();
    void Sincronizar() const;           // follows the master's current row
    void Reconstruir() const;           // the whole visible order anew
    // filtro: the filter too (its groups answer it otherwise).
    bool Visivel(int row, bool filtro = true) const;
    bool Antes(int a, int b) const;     // a sorts before b in the current index
    int CompararChave(const Row& r, const rtl::TVariantArray& key, std::size_t n) const;
    void Reposicionar(int row);         // the cursor onto a row, when visible
    void RetirarDaVisao(int row);
    int ColocarNaVisao(int row);  // its place in the view, -1 when not shown
    Indice IndiceDeCampos(const std::string& fields, const std::string& desc, const std::string& caseIns,
                          unsigned options) const;
    Indice IndiceAtual() const;  // the named index or the field list in use, resolved
    rtl::TVariantArray ChaveMestre() const;
    rtl::TVariantArray Coagir(const rtl::TVariantArray& key) const;
    std::int64_t OrdemAntes(int posicaoNaVisao);
    void Abrir(const std::vector<TFieldDef>& defs);
    // The fields of these definitions; a fault raises before any changes.
    void Estruturar(const std::vector<TFieldDef>& defs);
    bool MesmaEstrutura(const std::vector<TFieldDef>& defs) const;
    // Labels and visibility of the other table's fields, the same structure.
    void CopiarAparencia(const TnClientDataSet& other);
    void Mudou();  // the shared rows changed; this cursor's view follows
    TnMapa* MapaExistente(std::type_index t) const;
    void GuardarMapa(std::type_index t, std::unique_ptr<TnMapa> m);
    void MapearCampos(TnMapa& m);

    TFieldDefs FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;  // the columns, by Index
    std::vector<std::unique_ptr<TField>> FCamposGrupo;
    std::vector<TField*> FTopo;  // what Fields gives
    // The names looked up, as written, and their fields (reports look a
    // field up by name on every row); emptied with the fields.
    mutable std::unordered_map<std::string, TField*> FCampoPorNome;
    mutable std::function<void()> FAoUsar;
    struct TTrechos {
        int campo = -1;
        rtl::TDateTime inicio = 0, fim = 0;
        TListarTrecho listar;
        bool lido = false;  // what is held:
        rtl::TDateTime de = 0, ate = 0;
        std::vector<TRestricao> restricoes;
        bool consulta = false;  // by the filter's terms, not by a date field
        std::function<std::int64_t()> contar;  // every row's count, unlisted
        TAbrirLeitura abrir;                   // a walk a lot at a time
        TLote lote;                            // the walk's rows to come, while one lot is held
        bool esgotado = false;
        int passadas = 0;  // rows in view before the lot held
        std::size_t tamanhoLote = 4096;
        bool coagir = true;
    };
    std::vector<TRestricao> FRestricoesLeitura;
    mutable std::unique_ptr<TTrechos> FTrechos;
    mutable bool FPrimeiro = false;  // a First() waiting for the rows
    void AjustarTrecho() const;      // the stretch the next read needs, held
    void TerminarTrechos() const;    // the whole range held for good
    void AntesDeMudar();             // bounded rows give way to the whole ones
    void SubstituirLinhas(std::vector<std::vector<rtl::Variant>> rows) const;
    // Each value in its field's kind (unless listed as read).
    void CoagirLinhas(std::vector<std::vector<rtl::Variant>>& rows) const;
    std::vector<std::vector<rtl::Variant>> ListarTrecho(rtl::TDateTime de, rtl::TDateTime ate,
                                                        const std::vector<TRestricao>& r) const;
    // The rows, by row id (deleted rows are empty); a cloned cursor shares them.
    struct TDados {
        std::vector<std::unique_ptr<Row>> rows;
        std::int64_t proximaOrdem = 0;
        std::uint64_t versao = 0;  // counts the changes, for the other cursors
        std::uint64_t id = ++proximoId;  // these rows, apart from any others
        static inline std::uint64_t proximoId = 0;
        // What an order of the rows depends on: rows added, and each field's
        // values changed (a deleted row leaves the others' order).
        std::uint64_t insercoes = 0;
        std::vector<std::uint64_t> mudancasCampo;
    };
    // Orders of every row by the indexes used lately, kept while no row is
    // added and no value of their fields changes: a new filter or range only
    // walks one, and going back to an index does not sort again.
    struct TOrdem {
        std::vector<int> linhas;
        std::uint64_t id = 0, insercoes = 0;
        std::vector<std::uint64_t> mudancas;  // of the index's fields
        std::vector<int> campos;
        std::vector<bool> desc, caseIns;
    };
    mutable std::vector<TOrdem> FOrdens;
    const std::vector<int>& OrdemAtual() const;
    // Every row id in the index's order (stable: equal keys keep the order rows were added in).
    static std::vector<int> Ordenar(const TDados& d, const Indice& ix);
    // The sort with the first N fields of the index copied beside each row.
    template <std::size_t N>
    static std::vector<int> OrdenarPor(const TDados& d, const Indice& ix);
    std::shared_ptr<TDados> FDados = std::make_shared<TDados>();
    void AnexarLinhas(TDados& dados, std::vector<std::vector<rtl::Variant>> rows) const;
    std::vector<TRestricao> RestricoesDaConsulta() const;
    void LimparRestricoesLeitura();
    // A walk's lot gives way to the read's whole rows, the cursor kept.
    void TerminarLote() const;
    void SemLote() const;  // TerminarLote, once the view is up to date
    bool ProximoLote() const;  // the next lot with a row in view held; false at the end
    bool AbrirLote(const std::vector<TRestricao>& r) const;
    // Every row's count without listing them, when the table shows them all.
    std::optional<std::int64_t> ContagemSemListar() const;
    mutable std::uint64_t FVersaoVista = 0;
    TDataSetState FState = TDataSetState::dsInactive;
    std::vector<rtl::Variant> FBuffer;  // edit or insert buffer
    int FEditRow = -1;
    int FInsertAt = -1;  // view position an insert goes before

    std::string FIndexFieldNames;
    std::string FIndexName;
    std::map<std::string, IndiceDef> FIndices;  // named, by upper-case name
    Indice FIndice;                          // the one in use

    std::string FFilterText;
    std::unique_ptr<TnFiltro> FFiltro;
    // The filter's answer for each row id, with the values it was for: a
    // new range, order or period walks the rows without reading them again.
    mutable std::vector<std::pair<std::uint64_t, bool>> FAceitos;
    bool Aceito(int row, const Row& r) const;
    // A filter of field = value terms over many rows is answered from the
    // positions in the order of each combination of those fields' values,
    // gathered once while the rows, the order and those fields stay as they
    // are: a report filtering again for each of its groups reads only the
    // group's rows.
    struct TGrupos {
        std::vector<int> campos;
        const int* ordem = nullptr;
        std::size_t tamanho = 0;
        std::uint64_t id = 0, insercoes = 0;
        std::vector<std::uint64_t> mudancas;
        std::unordered_map<std::string, std::vector<int>> posicoes;
        bool recusado = false;  // a row's value would not compare as the key does
    };
    mutable std::vector<TGrupos> FGrupos;
    // The positions in ordem of the rows the filter's terms accept; nullptr
    // when the terms can't be answered so (the filter reads every row).
    const std::vector<int>* PosicoesFiltradas(const std::vector<int>& ordem) const;
    bool FFiltered = false;

    bool FRange = false;
    rtl::TVariantArray FRangeStart, FRangeEnd;

    TDataSource* FMasterSource = nullptr;
    std::vector<std::string> FMasterFields;
    std::vector<std::string> FDetailFields;

    // The visible order and the cursor follow the master; hence mutable.
    mutable std::vector<int> FView;  // row ids in cursor order
    mutable int FCur = 0;            // position in FView
    mutable bool FEof = true;
    mutable bool FBof = true;
    mutable bool FSujo = true;       // the view must be rebuilt
    mutable rtl::TVariantArray FChaveMestre;

    std::string FCommandText;
    std::string FOrdemNatural;
    TnConexao* FConexao = nullptr;
    std::map<std::type_index, std::unique_ptr<TnMapa>> FMapas;
};

using TnClientDataSetMem = TnClientDataSet;
// A dataset owned by whoever holds it: what ExecutarSQL and CloneCDS return.
using TnClientDataSetPtr = std::unique_ptr<TnClientDataSet>;

// Binds record objects to the columns of the same names.
class TnFieldMapper {
public:
    // Each member of the record's table points at the dataset's column of the
    // same name, case ignored; a member whose column the dataset lacks stays
    // unbound (nullptr).
    void MapearFields(TnClientDataSet* ds, TnMapa* record) const;
    // A new record of class T bound to the dataset, owned by the caller.
    template <class T>
    std::unique_ptr<T> MapearFields(TnClientDataSet* ds) const {
        auto r = std::make_unique<T>();
        MapearFields(ds, r.get());
        return r;
    }
};
namespace Nfieldmapper_u {
TnFieldMapper& FieldMapper();
}
using Nfieldmapper_u::FieldMapper;

template <class T>
T* TnClientDataSet::PegarMapa() {
    if (TnMapa* m = MapaExistente(std::type_index(typeid(T)))) return static_cast<T*>(m);
    auto m = std::make_unique<T>();
    T* out = m.get();
    FieldMapper().MapearFields(this, out);
    GuardarMapa(std::type_index(typeid(T)), std::move(m));
    return out;
}
