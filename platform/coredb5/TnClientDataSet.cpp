/*
 * Keeps a table in memory: the rows live in FDados, which clones share, and FView lists the
 * numbers of those to show, filtered and in index order, with FCur as the cursor. Setters mark the
 * view with FSujo, and the next read passes through Sincronizar, which lists rows still to be
 * read, follows the master and rebuilds the view. Edits gather in FBuffer until Post writes them,
 * raises the shared version and puts the row in its place. A table read in parts through FTrechos
 * must pass AntesDeMudar before a row changes.
 */
#include "TnClientDataSet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "Exception.h"
#include "SysUtils.h"
#include "TnFiltro.h"

using rtl::Variant;

namespace {
constexpr std::int64_t kPasso = 1024;  // gap between the order numbers of appended rows

// Splits at the semicolons, trims each name and drops blank ones: "Ano; ;Mes;" gives Ano and Mes,
// and an empty text gives no names.
std::vector<std::string> Lista(const std::string& fields) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= fields.size()) {
        std::size_t end = fields.find(';', start);
        std::string f = rtl::Trim(fields.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!f.empty()) out.push_back(f);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
}  // namespace

// SaveToFile writes these names and FieldTypeFromName reads them back, so a changed name makes
// files saved before unreadable. A new type has to be added to both functions.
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
        case TFieldType::ftBCD: return "BCD";
        case TFieldType::ftFMTBcd: return "FMTBcd";
        case TFieldType::ftGrupo: return "Grupo";
        default: return "Unknown";
    }
}

bool FieldTypeFromName(const std::string& name, TFieldType& out) {
    for (TFieldType t : {TFieldType::ftString, TFieldType::ftSmallint, TFieldType::ftInteger, TFieldType::ftLargeint,
                         TFieldType::ftBoolean, TFieldType::ftFloat, TFieldType::ftCurrency, TFieldType::ftDate,
                         TFieldType::ftDateTime, TFieldType::ftMemo, TFieldType::ftBCD, TFieldType::ftFMTBcd,
                         TFieldType::ftGrupo})
        if (rtl::SameText(FieldTypeName(t), name)) {
            out = t;
            return true;
        }
    return false;
}

bool IsNumericType(TFieldType t) {
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftLargeint ||
           t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftBoolean ||
           t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

bool IsDateType(TFieldType t) { return t == TFieldType::ftDate || t == TFieldType::ftDateTime; }

// ---- TFieldDefs ----

void TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    Add(TFieldDef{name, type, size, required});
}

void TFieldDefs::Add(const TFieldDef& def) {
    if (IndexOf(def.Name) >= 0) throw rtl::Exception("Campo duplicado: " + def.Name);
    FItems.push_back(def);
}

int TFieldDefs::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (rtl::SameText(FItems[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// ---- TField ----

TField::TField(TnClientDataSet* owner, int index, const TFieldDef& def) : FDataSet(owner), FIndex(index), FDef(def) {}

// A group field has index -1 and no column behind it. Without this check, reading one in browse
// state would give a plain null and hide the mistake.
void TField::ExigirValor() const {
    if (!EhGrupo()) return;
    std::string colunas;
    for (const TField* f : FFilhos) colunas += (colunas.empty() ? "'" : ", '") + f->FieldName() + "'";
    throw rtl::Exception(FDataSet->DescribeName() + ": o campo '" + FieldName() +
                         "' é um grupo de campos, sem valor próprio; use um dos seus campos (" + colunas + ")");
}

const Variant& TField::Atual() const {
    ExigirValor();
    return FDataSet->CurrentValue(FIndex);
}

Variant TField::Value() const { return Atual(); }

// The readings below go through the current value itself: no copy of its text.
bool TField::IsNull() const { return Atual().IsNull(); }

std::string TField::AsString() const {
    const Variant& v = Atual();
    if (v.IsNull()) return "";
    switch (FDef.DataType) {
        case TFieldType::ftDate: return rtl::DateToStr(v.AsDate());
        case TFieldType::ftDateTime: return rtl::DateTimeToStr(v.AsDate());
        default: return v.AsString();
    }
}

std::string TField::FormatarTexto(const std::string& mascara) const {
    const Variant& v = Atual();
    if (v.IsNull() || mascara.empty()) return AsString();
    if (IsDateType(FDef.DataType)) return rtl::FormatDateTime(mascara, v.AsDate());
    if (IsNumericType(FDef.DataType)) return rtl::FormatFloat(mascara, v.AsFloat());
    return AsString();
}

int TField::AsInteger() const { return static_cast<int>(Atual().AsInteger()); }
std::int64_t TField::AsLargeInt() const { return Atual().AsInteger(); }
double TField::AsFloat() const { return Atual().AsFloat(); }
rtl::TDateTime TField::AsDateTime() const { return Atual().AsDate(); }
bool TField::AsBoolean() const { return Atual().AsBoolean(); }

// Turns a value into the kind its column holds. Values set through a field, search keys and master
// values pass through here, so that comparisons meet like kinds. Null passes unchanged for every
// type. A Date field drops the time of day, and a String field of size 5 turns "abcdefg" into
// "abcde".
Variant TField::Coerce(const Variant& v) const {
    ExigirValor();
    if (v.IsNull()) return v;
    switch (FDef.DataType) {
        case TFieldType::ftString:
        case TFieldType::ftMemo: {
            std::string t = v.Type() == rtl::TVarType::Date ? rtl::DateToStr(v.AsDate()) : v.AsString();
            // A sized text column keeps its first Size characters.
            if (FDef.DataType == TFieldType::ftString && FDef.Size > 0 && rtl::Length(t) > FDef.Size)
                t = rtl::Copy(t, 1, FDef.Size);
            return Variant(t);
        }
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint: return Variant(static_cast<long long>(v.AsInteger()));
        case TFieldType::ftBoolean: return Variant(v.AsBoolean());
        case TFieldType::ftFloat: return Variant(v.AsFloat());
        case TFieldType::ftCurrency: return Variant::FromCurrency(v.AsFloat());
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: return Variant(FDef.Size > 0 ? rtl::RoundTo(v.AsFloat(), FDef.Size) : v.AsFloat());
        case TFieldType::ftDate: return Variant::FromDate(rtl::DateOf(v.AsDate()));
        case TFieldType::ftDateTime: return Variant::FromDate(v.AsDate());
        default: return v;
    }
}

// Gives what Coerce gives, but leaves a value already in the column's kind where it is, which
// spares a copy for each cell of a listed row. Text is measured in bytes first: with no more bytes
// than Size it has no more characters either, and rtl::Length needs a string built for it.
void TField::CoerceInPlace(Variant& v) const {
    using rtl::TVarType;
    switch (v.Type()) {
        case TVarType::Null: return;
        case TVarType::String:
            if ((FDef.DataType == TFieldType::ftString && (FDef.Size <= 0 || v.Texto().size() <= static_cast<std::size_t>(FDef.Size) ||
                                                            rtl::Length(std::string(v.Texto())) <= FDef.Size)) ||
                FDef.DataType == TFieldType::ftMemo)
                return;
            break;
        case TVarType::Integer:
            if (FDef.DataType == TFieldType::ftInteger || FDef.DataType == TFieldType::ftLargeint ||
                FDef.DataType == TFieldType::ftSmallint)
                return;
            break;
        case TVarType::Float:
            if (FDef.DataType == TFieldType::ftFloat) return;
            break;
        case TVarType::Date:
            if (FDef.DataType == TFieldType::ftDateTime ||
                (FDef.DataType == TFieldType::ftDate && v.AsDate() == rtl::DateOf(v.AsDate())))
                return;
            break;
        default: break;
    }
    v = Coerce(v);
}

void TField::SetValue(const Variant& v) { FDataSet->SetCurrentValue(FIndex, Coerce(v)); }

// ---- TnFieldMapper ----

namespace Nfieldmapper_u {
TnFieldMapper& FieldMapper() {
    static TnFieldMapper mapper;
    return mapper;
}
}  // namespace Nfieldmapper_u

// Points each mapped member at the field of its name, or at null when the table has none. The
// pointers lead to the dataset's field objects, which is why FMapas is emptied when those are
// built again.
void TnFieldMapper::MapearFields(TnClientDataSet* ds, TnMapa* record) const {
    for (const auto& c : record->Campos()) *c.Membro = ds->FindField(c.Nome);
}

// ---- TnClientDataSet: structure ----

TnClientDataSet::TnClientDataSet(rtl::TComponent* AOwner) : TComponent(AOwner) {}
TnClientDataSet::~TnClientDataSet() = default;

std::string TnClientDataSet::DescribeName() const { return Name().empty() ? ClassName() : Name(); }

void TnClientDataSet::Abrir(const std::vector<TFieldDef>& defs) {
    FFieldDefs.Clear();
    for (const auto& d : defs) FFieldDefs.Add(d);
    CreateDataSet();
}

// Builds the field objects. FFields takes the columns that hold values, and a field's index is its
// place in each row; FTopo keeps the declared order with a group as one entry. Fields A, G with B
// and C, then D give the columns A 0, G.B 1, G.C 2, D 3 and the top list A, G, D. All checks run
// before anything is cleared, so a refused structure leaves the old one standing.
void TnClientDataSet::Estruturar(const std::vector<TFieldDef>& defs) {
    std::vector<std::string> nomes;
    for (const auto& d : defs) {
        nomes.push_back(rtl::AnsiUpperCase(d.Name));
        if (d.DataType != TFieldType::ftGrupo) continue;
        if (d.Filhos.empty()) throw rtl::Exception(DescribeName() + ": o grupo '" + d.Name + "' não tem campos");
        for (const auto& c : d.Filhos) {
            if (c.DataType == TFieldType::ftGrupo)
                throw rtl::Exception(DescribeName() + ": o grupo '" + d.Name + "' contém outro grupo ('" + c.Name + "')");
            nomes.push_back(rtl::AnsiUpperCase(d.Name + "." + c.Name));
        }
    }
    // A group's column and a field of the same name could not both be found.
    std::sort(nomes.begin(), nomes.end());
    // Sorted, equal names lie side by side. Names are in upper case with the group in front, so a
    // plain field named G.B clashes with column B of group G.
    if (auto it = std::adjacent_find(nomes.begin(), nomes.end()); it != nomes.end())
        throw rtl::Exception("Campo duplicado: " + *it);
    FFields.clear();
    FCamposGrupo.clear();
    FTopo.clear();
    FCampoPorNome.clear();
    auto coluna = [this](const TFieldDef& d) {
        FFields.push_back(std::make_unique<TField>(this, static_cast<int>(FFields.size()), d));
        return FFields.back().get();
    };
    for (const auto& d : defs) {
        if (d.DataType != TFieldType::ftGrupo) {
            FTopo.push_back(coluna(d));
            continue;
        }
        auto g = std::make_unique<TField>(this, -1, d);
        // The column is a renamed copy, while the group's own definition keeps the short names.
        // Definicoes can therefore be given to Estruturar again without the prefix being added
        // twice.
        for (TFieldDef c : d.Filhos) {
            c.Name = d.Name + "." + c.Name;
            TField* f = coluna(c);
            f->FGrupo = g.get();
            g->FFilhos.push_back(f);
        }
        FTopo.push_back(g.get());
        FCamposGrupo.push_back(std::move(g));
    }
}

std::vector<TFieldDef> TnClientDataSet::Definicoes() const {
    std::vector<TFieldDef> defs;
    for (const TField* f : FTopo) defs.push_back(f->Def());
    return defs;
}

// Compares names, types and group columns in order. Sizes and required flags play no part, so a
// refresh that differs only in these keeps the old field objects. Callers that need new ones set
// the state to inactive first, which sends Carregar through Abrir.
bool TnClientDataSet::MesmaEstrutura(const std::vector<TFieldDef>& defs) const {
    auto igual = [](const TFieldDef& a, const TFieldDef& b) {
        return rtl::SameText(a.Name, b.Name) && a.DataType == b.DataType;
    };
    if (defs.size() != FTopo.size()) return false;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const TFieldDef& atual = FTopo[i]->Def();
        if (!igual(defs[i], atual) || defs[i].Filhos.size() != atual.Filhos.size()) return false;
        for (std::size_t k = 0; k < defs[i].Filhos.size(); ++k)
            if (!igual(defs[i].Filhos[k], atual.Filhos[k])) return false;
    }
    return true;
}

void TnClientDataSet::CopiarAparencia(const TnClientDataSet& other) {
    auto copiar = [](const auto& para, const auto& de) {
        for (std::size_t i = 0; i < para.size() && i < de.size(); ++i) {
            para[i]->SetDisplayLabel(de[i]->DisplayLabel());
            para[i]->SetVisible(de[i]->Visible());
        }
    };
    copiar(FFields, other.FFields);
    copiar(FCamposGrupo, other.FCamposGrupo);
}

// Estruturar comes first because it may throw, and the rows are not yet touched then. The index
// and the filter hold column numbers, so both are worked out again for the new columns. The state
// turns to browse before IndiceAtual, as IndiceDeCampos gives an empty index for a closed table.
void TnClientDataSet::CreateDataSet() {
    std::vector<TFieldDef> defs;
    for (int i = 0; i < FFieldDefs.Count(); ++i) defs.push_back(FFieldDefs.Items(i));
    Estruturar(defs);
    FAoUsar = nullptr;
    FTrechos.reset();
    FDados = std::make_shared<TDados>();  // a new structure never shares rows
    FMapas.clear();
    FBuffer.clear();
    FDados->proximaOrdem = 0;
    FState = TDataSetState::dsBrowse;
    // Indexes and the filter name fields; they are read again for the new ones.
    if (!FIndexName.empty() && !FIndices.count(rtl::AnsiUpperCase(FIndexName))) FIndexName.clear();
    FIndice = IndiceAtual();
    FFiltro.reset();
    FAceitos.clear();
    if (!FFilterText.empty()) FFiltro = TnFiltro::Compilar(FFilterText, *this);
    FSujo = true;
    First();
}

// Adds rows at the end of the given set, moving their values in. Plain rows get the order numbers
// 1024, 2048 and so on. It must run while FTrechos still describes the read the rows came from,
// because that decides whether a trailing value is a place.
void TnClientDataSet::AnexarLinhas(TDados& dados, std::vector<std::vector<Variant>> rows) const {
    dados.rows.reserve(dados.rows.size() + rows.size());
    // A listed row's place in the whole table comes last: the order rows
    // were added in, whichever of them are held.
    const bool lugar = FTrechos && FTrechos->consulta;
    for (auto& r : rows) {
        auto row = std::make_unique<Row>();
        if (lugar && r.size() > FFields.size()) {
            // In a table of 3 columns, a row of 4 values has its place in the last: 7 gives the
            // order number 7168. The resize below then cuts it off.
            row->ordem = r.back().AsInteger() * kPasso;
            dados.proximaOrdem = std::max(dados.proximaOrdem, row->ordem);
        } else {
            row->ordem = (dados.proximaOrdem += kPasso);
        }
        r.resize(FFields.size());
        row->values = std::move(r);
        dados.rows.push_back(std::move(row));
    }
    ++dados.insercoes;
}

// Replaces the whole content. A deferred action and any reading in parts are dropped first; with
// FTrechos gone, AnexarLinhas numbers the rows itself. A pending edit is cancelled, not posted.
void TnClientDataSet::Carregar(const std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>> rows) {
    FAoUsar = nullptr;
    FTrechos.reset();
    // A refresh with the same columns keeps the field objects, so references
    // taken before it stay valid.
    if (Active() && MesmaEstrutura(defs)) {
        Cancel();
        FDados = std::make_shared<TDados>();  // a refresh leaves any clone its rows
    } else {
        Abrir(defs);
    }
    AnexarLinhas(*FDados, std::move(rows));
    ++FDados->versao;
    FVersaoVista = FDados->versao;
    FSujo = true;
    First();
}

std::pair<const void*, std::uint64_t> TnClientDataSet::VersaoDasLinhas() const {
    return {FDados.get(), FDados ? FDados->versao : 0};
}

// Clones compare the shared count with the one they last saw and rebuild at their next read. This
// dataset follows at once, because the caller brings its own view up to date in place.
void TnClientDataSet::Mudou() {
    ++FDados->versao;
    FVersaoVista = FDados->versao;
}

// Shares the rows with the source instead of copying them, so a posted edit in either is seen by
// both, while each has its own cursor and index. The source first reads all its rows and posts a
// pending edit; a source still read in parts would later replace its row set and the two would
// part. Its filter and range are not taken over.
void TnClientDataSet::ClonarCursor(TnClientDataSet& origem) {
    origem.CheckActive();
    origem.TerminarTrechos();
    if (origem.FState != TDataSetState::dsBrowse) origem.Post();
    const std::vector<TFieldDef> defs = origem.Definicoes();
    FFieldDefs.Clear();
    for (const auto& d : defs) FFieldDefs.Add(d);
    Estruturar(defs);
    FMapas.clear();  // their members were the old fields
    CopiarAparencia(origem);
    FDados = origem.FDados;
    FState = TDataSetState::dsBrowse;
    FIndices = origem.FIndices;
    FIndexFieldNames = origem.FIndexFieldNames;
    FIndexName = origem.FIndexName;
    FIndice = IndiceAtual();
    FSujo = true;
    First();
}

// Copies the rows, unlike ClonarCursor. A table listed by query hands over its listers, and no row
// is read now. Otherwise all rows not deleted are taken by order number, whatever the filter or
// range shows, and numbered afresh.
void TnClientDataSet::CopiarDe(const TnClientDataSet& other) {
    other.CheckActive();
    if (other.FTrechos && other.FTrechos->consulta) {
        // The lister keeps the rows as they were given, and the table has
        // changed none: the copy lists them from the same place.
        FState = TDataSetState::dsInactive;
        Carregar(other.Definicoes(), {});
        CopiarAparencia(other);
        ListarPorConsulta(other.FTrechos->listar, other.FTrechos->contar, !other.FTrechos->coagir);
        FTrechos->abrir = other.FTrechos->abrir;
        FTrechos->tamanhoLote = other.FTrechos->tamanhoLote;
        return;
    }
    other.TerminarTrechos();
    std::vector<const Row*> rows;
    for (const auto& r : other.FDados->rows)
        if (r) rows.push_back(r.get());
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->ordem < b->ordem; });
    std::vector<std::vector<Variant>> valores;
    for (const Row* r : rows) valores.push_back(r->values);
    FState = TDataSetState::dsInactive;  // a copy never shares field objects
    Carregar(other.Definicoes(), std::move(valores));
    CopiarAparencia(other);
}

void TnClientDataSet::Close() {
    FAoUsar = nullptr;
    FTrechos.reset();
    FState = TDataSetState::dsInactive;
    FDados = std::make_shared<TDados>();
    FView.clear();
    FBuffer.clear();
    FEof = FBof = true;
}

namespace {
// The table is named only for the error: a read by position is the hot path.
template <class C, class N>
auto* NaPosicao(const C& campos, int i, const N& tabela) {
    if (i < 0 || i >= static_cast<int>(campos.size()))
        throw rtl::EListError("Índice de campo fora dos limites (" + rtl::IntToStr(i) + ") em " + tabela());
    return &*campos[static_cast<std::size_t>(i)];
}
}  // namespace

// Counts a group as one field, while Coluna counts the columns that hold values. With A, G of B
// and C, and D, Fields(2) is D and Coluna(2) is G.C.
TField* TnClientDataSet::Fields(int i) const {
    return NaPosicao(FTopo, i, [this] { return DescribeName(); });
}
TField* TnClientDataSet::Coluna(int i) const {
    return NaPosicao(FFields, i, [this] { return DescribeName(); });
}

// Finds columns by full name and groups by their own. A name found is kept under the spelling
// asked for, so repeated lookups skip the scan; a name not found is not kept and scans all fields
// each time.
TField* TnClientDataSet::FindField(const std::string& name) const {
    auto it = FCampoPorNome.find(name);
    if (it != FCampoPorNome.end()) return it->second;
    for (const auto* campos : {&FFields, &FCamposGrupo})
        for (const auto& f : *campos)
            if (rtl::AnsiSameText(f->FieldName(), name)) return FCampoPorNome[name] = f.get();
    return nullptr;
}

TField* TnClientDataSet::FieldByName(const std::string& name) const {
    TField* f = FindField(name);
    if (!f) throw rtl::Exception(DescribeName() + ": campo '" + name + "' não encontrado");
    return f;
}

// Runs the deferred action at most once. It is taken out before the call, because an action that
// uses this dataset comes back here through CheckActive or Sincronizar and would start itself
// again.
void TnClientDataSet::Usar() const {
    if (!FAoUsar) return;
    auto f = std::move(FAoUsar);
    FAoUsar = nullptr;
    f();
}

// Sets the table up to be read by date stretches of one field. The rows held are dropped, and none
// is listed until a read reaches AjustarTrecho. The limits are cut to whole days, as that method
// compares whole days.
void TnClientDataSet::ListarPorTrechos(const std::string& campo, rtl::TDateTime inicio, rtl::TDateTime fim,
                                       TListarTrecho listar) {
    CheckActive();
    Cancel();
    auto t = std::make_unique<TTrechos>();
    TField* f = FieldByName(campo);
    f->ExigirValor();
    t->campo = f->Index();
    t->inicio = rtl::DateOf(inicio);
    t->fim = rtl::DateOf(fim);
    t->listar = std::move(listar);
    FTrechos = std::move(t);
    SubstituirLinhas({});
}

// Sets the table up to be read by query, again without listing. With comoLidas the rows are taken
// as they come, so the lister has to give each value in its column's kind.
void TnClientDataSet::ListarPorConsulta(TListarTrecho listar, std::function<std::int64_t()> contar,
                                        bool comoLidas) {
    CheckActive();
    Cancel();
    auto t = std::make_unique<TTrechos>();
    t->consulta = true;
    t->coagir = !comoLidas;
    t->listar = std::move(listar);
    t->contar = std::move(contar);
    FTrechos = std::move(t);
    FRestricoesLeitura.clear();
    SubstituirLinhas({});
}

// Lets a walk from the first row hold one lot at a time; it has no effect on a table not read by
// query. A lot of 0 rows could not advance, so the least is 1.
void TnClientDataSet::LerAdiante(TAbrirLeitura abrir, std::size_t lote) {
    if (!FTrechos || !FTrechos->consulta) return;
    TerminarLote();
    FTrechos->abrir = std::move(abrir);
    FTrechos->tamanhoLote = std::max<std::size_t>(1, lote);
}

// Starts a walk by lots, or returns false so that AjustarTrecho reads the rows whole. Lots are not
// sorted against each other, so they must come in the final order; a range, a master link, or a
// descending or case-blind index rules the walk out. A read without rows still returns true, with
// an empty view.
bool TnClientDataSet::AbrirLote(const std::vector<TRestricao>& r) const {
    TTrechos& t = *FTrechos;
    if (!t.abrir || FRange || (FMasterSource && !FMasterFields.empty())) return false;
    // The file orders as the table does only plain ascending fields.
    std::vector<std::string> ordem;
    for (std::size_t i = 0; i < FIndice.Fields.size(); ++i) {
        if ((i < FIndice.Desc.size() && FIndice.Desc[i]) || (i < FIndice.CaseIns.size() && FIndice.CaseIns[i]))
            return false;
        ordem.push_back(FFields[static_cast<std::size_t>(FIndice.Fields[i])]->FieldName());
    }
    t.lote = nullptr;
    t.lido = false;
    SubstituirLinhas({});
    t.lote = t.abrir(r, ordem);
    if (!t.lote) return false;  // not an order the lister gives
    t.esgotado = false;
    t.passadas = 0;
    t.restricoes = r;
    t.lido = true;
    ProximoLote();
    return true;
}

// Replaces the rows held with the next lot. With lots of 100 and no row hidden, leaving row 100
// drops 99 rows: passadas becomes 99, the view holds 101, FCur is 1, and RecNo gives 99 + 1 + 1 =
// 101. Returns false at the end of the read, with the last row in view still held.
bool TnClientDataSet::ProximoLote() const {
    TTrechos& t = *FTrechos;
    // The last row in view stays held in front of the next lot: a look
    // ahead that comes back across the edge, or a step back from the lot's
    // first row, is served from the rows held.
    std::vector<Variant> ultima;
    std::size_t deixadas = 0;
    if (!FView.empty()) {
        const Row& r = *FDados->rows[static_cast<std::size_t>(FView.back())];
        ultima = r.values;
        // The place goes behind the row's values, as the lister gives it, so AnexarLinhas
        // multiplies it back to the same order number. TerminarLote finds the row again by that
        // number.
        ultima.push_back(Variant(static_cast<long long>(r.ordem / kPasso)));
        deixadas = FView.size() - 1;
    }
    const std::size_t antes = ultima.empty() ? 0 : 1;
    // Goes on past lots whose rows the filter hides entirely. The rows left behind are added to
    // passadas on the first turn alone, since later turns drop hidden ones. A lot shorter than
    // asked for marks the end and spares another call.
    while (t.lote && !t.esgotado) {
        auto rows = t.lote(t.tamanhoLote);
        if (rows.size() < t.tamanhoLote) t.esgotado = true;
        if (rows.empty()) break;
        CoagirLinhas(rows);
        if (antes) rows.insert(rows.begin(), ultima);
        SubstituirLinhas(std::move(rows));
        Reconstruir();
        t.passadas += static_cast<int>(std::exchange(deixadas, 0));
        if (FView.size() > antes) {
            FCur = static_cast<int>(antes);
            return true;
        }
    }
    return false;
}

std::size_t TnClientDataSet::LinhasRetidas() const {
    return static_cast<std::size_t>(std::count_if(FDados->rows.begin(), FDados->rows.end(), [](const auto& r) { return r != nullptr; }));
}

// For operations that need the whole view, such as Last, a count or a search. Sincronizar runs
// first, so that the cursor is settled before TerminarLote looks for its row again.
void TnClientDataSet::SemLote() const {
    if (!FTrechos || !FTrechos->lote) return;
    Sincronizar();
    TerminarLote();
}

// Ends the walk by listing all rows of its terms. The new rows have new numbers, so the cursor
// finds its row by order number, which comes from the row's place in the table. SubstituirLinhas
// sets both end flags, hence the saved copies.
void TnClientDataSet::TerminarLote() const {
    if (!FTrechos || !FTrechos->lote) return;
    TTrechos& t = *FTrechos;
    const bool eof = FEof, bof = FBof;
    const std::int64_t ordem =
        FView.empty() || FSujo ? -1 : FDados->rows[static_cast<std::size_t>(FView[static_cast<std::size_t>(FCur)])]->ordem;
    t.lote = nullptr;
    SubstituirLinhas(ListarTrecho(0, 0, t.restricoes));
    Reconstruir();
    for (std::size_t i = 0; ordem >= 0 && i < FView.size(); ++i)
        if (FDados->rows[static_cast<std::size_t>(FView[i])]->ordem == ordem) FCur = static_cast<int>(i);
    if (ordem >= 0) {
        FEof = eof;
        FBof = bof;
    }
}

void TnClientDataSet::RestringirLeitura(std::vector<TRestricao> termos) {
    if (termos == FRestricoesLeitura) return;
    if (Active()) CheckBrowse();
    FRestricoesLeitura = std::move(termos);
    FSujo = true;
    if (Active() && FFiltered) First();
}

void TnClientDataSet::LimparRestricoesLeitura() {
    if (FRestricoesLeitura.empty()) return;
    FRestricoesLeitura.clear();
    FSujo = true;
}

// Gathers the filter's equality terms that the lister may apply, each as a stretch from the value
// to itself. They just cut down what is read: the view is still filtered afterwards, so a term
// left out costs extra rows and changes no result.
std::vector<TnClientDataSet::TRestricao> TnClientDataSet::IgualdadesDoFiltro() const {
    std::vector<TRestricao> out;
    if (!FFiltered || !FFiltro) return out;
    std::vector<std::pair<int, Variant>> termos;
    FFiltro->TermosIguais(termos);
    for (auto& [campo, valor] : termos) {
        // Only a value the lister compares as the filter does: text against
        // text (case respected), a number against a number, a date against a
        // date, each stored in its field's kind.
        const TFieldType tipo = FFields[static_cast<std::size_t>(campo)]->DataType();
        const rtl::TVarType v = valor.Type();
        const bool numero = v == rtl::TVarType::Integer || v == rtl::TVarType::Float;
        bool exato = valor.IsNull();
        if (!exato) switch (tipo) {
            case TFieldType::ftString: exato = v == rtl::TVarType::String; break;
            case TFieldType::ftInteger:
            case TFieldType::ftSmallint:
            case TFieldType::ftLargeint:
            case TFieldType::ftFloat: exato = numero; break;
            case TFieldType::ftDate:
            case TFieldType::ftDateTime: exato = v == rtl::TVarType::Date; break;
            default: break;
        }
        if (exato) out.push_back({FFields[static_cast<std::size_t>(campo)]->FieldName(), valor, valor});
    }
    return out;
}

// The terms are put in one fixed order, because AjustarTrecho compares this list with that of the
// rows held. Without the sort, the same terms in another sequence would cause a new read.
std::vector<TnClientDataSet::TRestricao> TnClientDataSet::RestricoesDaConsulta() const {
    std::vector<TRestricao> r = IgualdadesDoFiltro();
    if (FFiltered && FFiltro) {
        // A date field the filter bounds on both sides (a month of a year's
        // table) is read by that stretch alone.
        for (std::size_t i = 0; i < FFields.size(); ++i) {
            const TFieldType tipo = FFields[i]->DataType();
            if (tipo != TFieldType::ftDate && tipo != TFieldType::ftDateTime) continue;
            constexpr rtl::TDateTime kSemLimite = 1e9;
            rtl::TDateTime de = -kSemLimite, ate = kSemLimite;
            FFiltro->Intervalo(static_cast<int>(i), de, ate);
            if (de > -kSemLimite && ate < kSemLimite && de < ate)
                r.push_back({FFields[i]->FieldName(), Variant::FromDate(de), Variant::FromDate(ate)});
        }
    }
    if (FFiltered) r.insert(r.end(), FRestricoesLeitura.begin(), FRestricoesLeitura.end());
    std::sort(r.begin(), r.end(), [](const TRestricao& a, const TRestricao& b) {
        if (a.Campo != b.Campo) return a.Campo < b.Campo;
        return Variant::Compare(a.De, b.De) < 0;
    });
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Puts a new row set in place instead of emptying the old one, which a clone may still show. Row
// numbers start again at 0, so the view, the cursor and the kept filter verdicts all go. Callers
// that want to stay on a row have to save their place beforehand.
void TnClientDataSet::SubstituirLinhas(std::vector<std::vector<Variant>> rows) const {
    // The rows are the table's content, not a change of it: the dataset is
    // logically the same, hence callable from the const reads.
    auto* self = const_cast<TnClientDataSet*>(this);
    auto dados = std::make_shared<TDados>();
    AnexarLinhas(*dados, std::move(rows));
    self->FDados = std::move(dados);
    FVersaoVista = FDados->versao;
    FAceitos.clear();
    FView.clear();
    FCur = 0;
    FEof = FBof = true;
    FSujo = true;
}

std::vector<std::vector<Variant>> TnClientDataSet::ListarTrecho(rtl::TDateTime de, rtl::TDateTime ate,
                                                                const std::vector<TRestricao>& r) const {
    auto rows = FTrechos->listar(de, ate, r);
    CoagirLinhas(rows);
    return rows;
}

// Stops at the last column, which leaves a trailing place number untouched for AnexarLinhas.
void TnClientDataSet::CoagirLinhas(std::vector<std::vector<Variant>>& rows) const {
    if (FTrechos && !FTrechos->coagir) return;
    for (auto& l : rows)
        for (std::size_t i = 0; i < l.size() && i < FFields.size(); ++i) FFields[i]->CoerceInPlace(l[i]);
}

// Makes sure the rows the view needs are held, and lists them if not. In an edit or insert it does
// nothing, as FEditRow and FInsertAt point into the rows and view held. What it lists goes in
// through SubstituirLinhas, and Sincronizar rebuilds the view right after.
void TnClientDataSet::AjustarTrecho() const {
    if (!FTrechos || FState != TDataSetState::dsBrowse) return;
    TTrechos& t = *FTrechos;
    // A filter, range or index changed marks the view to be rebuilt; until
    // then the rows held serve.
    if (t.lido && !FSujo) return;
    if (t.consulta) {
        std::vector<TRestricao> r = RestricoesDaConsulta();
        if (t.lote && !FPrimeiro) {
            // The walk's rows seen another way (a new index or view): whole.
            if (t.restricoes == r) {
                TerminarLote();
                return;
            }
            t.lote = nullptr;
            t.lido = false;
        }
        // A walk from the first row holds one lot at a time.
        if (FPrimeiro && t.abrir && AbrirLote(r)) return;
        if (t.lote) {
            t.lote = nullptr;
            t.lido = false;
        }
        // The rows held serve the same terms again, and every read once
        // they are all the rows; any other read holds only its own.
        if (t.lido && (t.restricoes == r || t.restricoes.empty())) return;
        // The mark stays off until the listing is done, so after a lister that throws the table
        // counts as unread and the next read tries again.
        t.lido = false;
        SubstituirLinhas({});
        auto rows = ListarTrecho(0, 0, r);
        t.lido = true;
        t.restricoes = std::move(r);
        SubstituirLinhas(std::move(rows));
        return;
    }
    // The filter's dates are cut to whole days and kept within the table's own limits. For a table
    // of one year and a filter on March, just the days of March are listed.
    rtl::TDateTime de = t.inicio, ate = t.fim;
    if (FFiltered && FFiltro) FFiltro->Intervalo(t.campo, de, ate);
    de = std::max(t.inicio, std::floor(de));
    ate = std::min(t.fim, std::floor(ate));
    // Only a read of the whole range is bounded by the index's range: a
    // stretch is bounded by its dates already.
    std::vector<TRestricao> r;
    if (de <= t.inicio && ate >= t.fim && FRange && !FIndice.Fields.empty() && !FRangeStart.empty() &&
        !FRangeEnd.empty())
        r.push_back({FFields[static_cast<std::size_t>(FIndice.Fields[0])]->FieldName(), FRangeStart[0], FRangeEnd[0]});
    // Rows held for a wider stretch serve a narrower one: after the whole year was read, a filter
    // on March lists nothing. Rows read under an index bound serve that same bound alone, since
    // others may be missing.
    if (t.lido && t.de <= de && ate <= t.ate && (t.restricoes.empty() || t.restricoes == r)) return;
    // The rows held go before the next stretch is listed: one stretch in
    // memory at a time.
    t.lido = false;
    SubstituirLinhas({});
    std::vector<std::vector<Variant>> rows;
    if (de <= ate) rows = ListarTrecho(de, ate, r);
    t.lido = true;
    t.de = de;
    t.ate = ate;
    t.restricoes = std::move(r);
    SubstituirLinhas(std::move(rows));
}

// Turns a table read in parts into a plain one that holds every row, listing again unless all are
// held already. FTrechos is dropped after the rows are in, because ListarTrecho calls its lister
// and AnexarLinhas reads place numbers by its flag.
void TnClientDataSet::TerminarTrechos() const {
    if (!FTrechos) return;
    TTrechos& t = *FTrechos;
    if (t.consulta) {
        if (!t.lido || !t.restricoes.empty() || t.lote) SubstituirLinhas(ListarTrecho(0, 0, {}));
        FTrechos.reset();
        return;
    }
    if (!t.lido || t.de > t.inicio || t.ate < t.fim || !t.restricoes.empty()) {
        SubstituirLinhas(ListarTrecho(t.inicio, t.fim, {}));
    }
    FTrechos.reset();
}

// Called before a row is changed or added. The rows of a query are read whole and its lister is
// dropped, because another read would replace the rows held and the change with them. The current
// row is found again by order number, as its row number may differ, and the end flags are put back
// since the replacement sets both.
void TnClientDataSet::AntesDeMudar() {
    if (FTrechos && FTrechos->consulta) {
        // Every row from now on, the cursor on the row it was on.
        Sincronizar();
        const bool eof = FEof, bof = FBof;
        const std::int64_t ordem =
            FView.empty() ? -1 : FDados->rows[static_cast<std::size_t>(FView[static_cast<std::size_t>(FCur)])]->ordem;
        TerminarTrechos();
        Sincronizar();
        for (std::size_t i = 0; ordem >= 0 && i < FView.size(); ++i)
            if (FDados->rows[static_cast<std::size_t>(FView[i])]->ordem == ordem) FCur = static_cast<int>(i);
        FEof = eof;
        FBof = bof;
        return;
    }
    if (!FTrechos || FTrechos->restricoes.empty()) return;
    // The rows in view are the same with or without the bound, in the same
    // order: the cursor keeps its place among them.
    const int cur = FCur;
    const bool eof = FEof, bof = FBof;
    TTrechos& t = *FTrechos;
    auto rows = ListarTrecho(t.de, t.ate, {});
    t.restricoes.clear();
    SubstituirLinhas(std::move(rows));
    Reconstruir();
    FCur = std::min(cur, std::max(0, static_cast<int>(FView.size()) - 1));
    FEof = eof;
    FBof = bof;
}

void TnClientDataSet::CheckActive() const {
    Usar();
    if (!Active()) throw rtl::Exception(DescribeName() + ": a tabela não está aberta");
}

void TnClientDataSet::CheckBrowse() {
    CheckActive();
    // Navigation posts a pending edit, as the run-time does.
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Post();
}

// ---- the visible order ----

TnClientDataSet::Indice TnClientDataSet::IndiceDeCampos(const std::string& fields, const std::string& desc,
                                                        const std::string& caseIns, unsigned options) const {
    // Options apply to every field, the two lists to the fields they name: "Ano;Nome" with Ano in
    // desc gives Desc true, false. A closed table gives an empty index without an error, and
    // CreateDataSet resolves the names when it opens. The three lists stay of equal length, which
    // the comparisons count on.
    Indice ix;
    auto descs = Lista(desc);
    auto cis = Lista(caseIns);
    if (!Active()) return ix;  // fields come with the table
    for (const auto& name : Lista(fields)) {
        TField* f = FindField(name);
        if (!f) throw rtl::Exception(DescribeName() + ": campo '" + name + "' do índice não encontrado");
        f->ExigirValor();
        ix.Fields.push_back(f->Index());
        bool d = (options & ixDescending) != 0 ||
                 std::any_of(descs.begin(), descs.end(), [&](const std::string& s) { return rtl::AnsiSameText(s, name); });
        bool c = (options & ixCaseInsensitive) != 0 ||
                 std::any_of(cis.begin(), cis.end(), [&](const std::string& s) { return rtl::AnsiSameText(s, name); });
        ix.Desc.push_back(d);
        ix.CaseIns.push_back(c);
    }
    return ix;
}

TnClientDataSet::Indice TnClientDataSet::IndiceAtual() const {
    if (FIndexName.empty()) return IndiceDeCampos(FIndexFieldNames, "", "", ixNone);
    const IndiceDef& d = FIndices.at(rtl::AnsiUpperCase(FIndexName));
    Indice ix = IndiceDeCampos(d.Fields, d.Desc, d.CaseIns, d.Options);
    ix.Name = d.Name;
    return ix;
}

// The order of the view: index fields first, then the order number, so rows with equal keys stay
// as they were added. ColocarNaVisao searches the view with it, so it has to agree with the
// comparison in OrdenarPor, or a posted row would land in the wrong place.
bool TnClientDataSet::Antes(int a, int b) const {
    const Row& ra = *FDados->rows[static_cast<std::size_t>(a)];
    const Row& rb = *FDados->rows[static_cast<std::size_t>(b)];
    for (std::size_t i = 0; i < FIndice.Fields.size(); ++i) {
        int f = FIndice.Fields[i];
        int c = Variant::Compare(ra.values[f], rb.values[f], FIndice.CaseIns[i]);
        if (FIndice.Desc[i]) c = -c;
        if (c != 0) return c < 0;
    }
    return ra.ordem < rb.ordem;
}

// Compares no more leading fields than the key has: the key 2024 on an index of Ano and Mes gives
// 0 for every month of 2024. A descending field turns the sign, so a negative result means earlier
// in the view, whichever way the field runs.
int TnClientDataSet::CompararChave(const Row& r, const rtl::TVariantArray& key, std::size_t n) const {
    for (std::size_t i = 0; i < n && i < FIndice.Fields.size() && i < key.size(); ++i) {
        int c = Variant::Compare(r.values[FIndice.Fields[i]], key[i], FIndice.CaseIns[i]);
        if (FIndice.Desc[i]) c = -c;
        if (c != 0) return c;
    }
    return 0;
}

// An empty key means no link, and the view is not limited by a master. A linked master that is
// closed or has no row gives the marker text instead, so that the detail shows nothing rather than
// everything.
rtl::TVariantArray TnClientDataSet::ChaveMestre() const {
    rtl::TVariantArray key;
    TnClientDataSet* m = FMasterSource ? FMasterSource->DataSet() : nullptr;
    if (!m || FMasterFields.empty()) return key;
    if (!m->Active() || m->IsEmpty()) {
        key.push_back(Variant(std::string("\x01sem mestre")));  // matches no row
        return key;
    }
    for (const auto& f : FMasterFields) key.push_back(m->FieldByName(f)->Value());
    return key;
}

// Tells whether a row belongs in the view: not deleted, of the current master, within the range
// and passed by the filter. Without detail fields, the index's leading fields are paired with the
// master's by position. filtro is false for rows that PosicoesFiltradas has already picked by the
// filter.
bool TnClientDataSet::Visivel(int row, bool filtro) const {
    const Row* r = FDados->rows[static_cast<std::size_t>(row)].get();
    if (!r) return false;
    if (FMasterSource && !FMasterFields.empty()) {
        if (FChaveMestre.size() == 1 && FChaveMestre[0].Type() == rtl::TVarType::String &&
            FChaveMestre[0].Texto() == "\x01sem mestre")
            return false;
        std::vector<std::string> doIndice;
        if (FDetailFields.empty())
            for (std::size_t i = 0; i < FIndice.Fields.size() && i < FMasterFields.size(); ++i)
                doIndice.push_back(FFields[FIndice.Fields[i]]->FieldName());
        const std::vector<std::string>& det = FDetailFields.empty() ? doIndice : FDetailFields;
        for (std::size_t i = 0; i < det.size() && i < FChaveMestre.size(); ++i) {
            TField* f = FindField(det[i]);
            if (!f) throw rtl::Exception(DescribeName() + ": campo de ligação '" + det[i] + "' não encontrado");
            f->ExigirValor();
            if (Variant::Compare(r->values[f->Index()], f->Coerce(FChaveMestre[i])) != 0) return false;
        }
    }
    if (FRange) {
        if (CompararChave(*r, FRangeStart, FRangeStart.size()) < 0) return false;
        if (CompararChave(*r, FRangeEnd, FRangeEnd.size()) > 0) return false;
    }
    if (filtro && FFiltered && FFiltro && !Aceito(row, *r)) return false;
    return true;
}

// Keeps the filter's verdict for each row together with the row's serie. Post gives an edited row
// a new one, so that row is judged again while the others keep their verdicts. A new filter text
// empties the list.
bool TnClientDataSet::Aceito(int row, const Row& r) const {
    const auto i = static_cast<std::size_t>(row);
    if (FAceitos.size() <= i) FAceitos.resize(FDados->rows.size());
    auto& a = FAceitos[i];
    if (a.first != r.serie) a = {r.serie, FFiltro->Avaliar(r.values)};
    return a.second;
}

namespace {
// A value in a group's key, as the filter's "=" compares it with the term's
// value (a number or a text): false when it would not compare so.
bool AcrescentarAoGrupo(std::string& k, const Variant& v, bool numero) {
    // The first byte keeps null, text and number apart. A number has a fixed length and a text
    // ends with a NUL, so the values of several fields cannot run together: "ab" with "c" differs
    // from "a" with "bc".
    if (v.IsNull()) {
        k += '\0';  // equal to no value
        return true;
    }
    const bool ehNumero = v.IsNumeric() || v.Type() == rtl::TVarType::Date;
    if (ehNumero != numero) return false;
    if (numero) {
        // Above 2^53 a double no longer holds every integer: 2^53 and 2^53 + 1 would share a key,
        // so the larger is refused.
        if (v.Type() == rtl::TVarType::Integer && (v.AsInteger() > (1LL << 53) || v.AsInteger() < -(1LL << 53)))
            return false;
        double d = v.AsFloat();
        if (d != d) return false;
        if (d == 0) d = 0;  // -0 and 0 are equal
        k += '\2';
        k.append(reinterpret_cast<const char*>(&d), sizeof d);
    } else {
        k += '\1';
        k += v.TextoC();  // compared up to the first NUL
        k += '\0';
    }
    return true;
}
}  // namespace

// Answers a filter made of equalities from groups of rows by value, without judging each row. A
// null result means the usual walk has to be done; an empty list means that no row matches. The
// positions point into ordem and rise, so the view built from them is in index order. The caller
// skips the filter for these rows, so a true from Igualdades has to mean that its terms are the
// whole filter.
const std::vector<int>* TnClientDataSet::PosicoesFiltradas(const std::vector<int>& ordem) const {
    constexpr std::size_t kMinimo = 1024;  // smaller tables are read whole
    if (!FFiltro || FMasterSource || ordem.size() < kMinimo) return nullptr;
    std::vector<std::pair<int, Variant>> termos;
    if (!FFiltro->Igualdades(termos)) return nullptr;
    std::vector<int> campos;
    std::vector<bool> numeros;
    std::string chave;
    for (const auto& [campo, valor] : termos) {
        campos.push_back(campo);
        const bool numero = valor.IsNumeric() || valor.Type() == rtl::TVarType::Date;
        if (!numero && valor.Type() != rtl::TVarType::String) return nullptr;
        numeros.push_back(numero);
        AcrescentarAoGrupo(chave, valor, numero);
    }
    TDados& d = *FDados;
    if (d.mudancasCampo.size() < FFields.size()) d.mudancasCampo.resize(FFields.size(), 0);
    std::vector<std::uint64_t> mudancas;
    for (int c : campos) mudancas.push_back(d.mudancasCampo[static_cast<std::size_t>(c)]);
    TGrupos* g = nullptr;
    for (auto& x : FGrupos)
        if (x.campos == campos) g = &x;
    // The groups hold while the order is the same list, no row was added and none of their fields
    // was edited. Deletions are not counted, because Visivel drops an emptied slot when the view
    // is filled.
    const bool mesmo = g && g->ordem == ordem.data() && g->tamanho == ordem.size() && g->id == d.id &&
                       g->insercoes == d.insercoes && g->mudancas == mudancas;
    if (!mesmo) {
        // The groups are gathered in one walk of the rows, which is about
        // what a filter read row by row costs once.
        if (!g) {
            if (FGrupos.size() >= 2) FGrupos.erase(FGrupos.begin());
            g = &FGrupos.emplace_back();
            g->campos = campos;
        }
        g->ordem = ordem.data();
        g->tamanho = ordem.size();
        g->id = d.id;
        g->insercoes = d.insercoes;
        g->mudancas = mudancas;
        g->posicoes.clear();
        g->recusado = false;
        std::string k;
        for (std::size_t p = 0; p < ordem.size(); ++p) {
            const Row* r = d.rows[static_cast<std::size_t>(ordem[p])].get();
            if (!r) continue;
            k.clear();
            bool ok = true;
            for (std::size_t i = 0; i < campos.size() && ok; ++i)
                ok = AcrescentarAoGrupo(k, r->values[static_cast<std::size_t>(campos[i])], numeros[i]);
            // One value that cannot be keyed spoils the grouping for all. The refusal is
            // remembered, so later calls skip the walk until the data or the order changes.
            if (!ok) {
                g->posicoes.clear();
                g->recusado = true;
                return nullptr;
            }
            g->posicoes[k].push_back(static_cast<int>(p));
        }
    }
    if (g->recusado) return nullptr;
    static const std::vector<int> kNenhuma;
    auto it = g->posicoes.find(chave);
    return it == g->posicoes.end() ? &kNenhuma : &it->second;
}

namespace {
// A row's sort key as the sort reads it: the leading fields copied beside the
// row id, so that the merge walks its runs without visiting every row.
constexpr std::size_t kCamposJuntos = 5;
struct TCampoChave {
    union {
        std::int64_t i;
        double f;
        std::uint64_t prefixo;  // first bytes of a text, up to its NUL, in byte order
    };
    rtl::TVarType tipo;
};
constexpr int kIndecidido = 2;
template <std::size_t N>
struct TChave {
    TCampoChave campos[N];
    std::int64_t ordem;
    int linha;
};

// Packs the first eight bytes with the first one highest, so comparing two results compares the
// texts byte by byte. "ab" gives 0x6162000000000000: at the NUL the pointer stops and zeros fill
// the rest, which places a shorter text before a longer one that begins with it.
std::uint64_t Prefixo(const char* c) {
    std::uint64_t p = 0;
    for (int k = 0; k < 8; ++k) {
        p <<= 8;
        if (*c) p |= static_cast<unsigned char>(*c++);
    }
    return p;
}

int Sinal(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// Variant::Compare, answered from the copied value when it can be (else
// kIndecidido: the values themselves decide).
int CompararCampo(const TCampoChave& a, const TCampoChave& b, bool caseIns) {
    using rtl::TVarType;
    // Values of different kinds are left to Variant::Compare, as are texts compared without case.
    // "contrato 1" and "contrato 2" share their first eight bytes and stay undecided, while two
    // texts "casa" end within the prefix and are equal.
    if (a.tipo == b.tipo) switch (a.tipo) {
            case TVarType::Null: return 0;
            case TVarType::Boolean:
            case TVarType::Integer: return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
            case TVarType::Float:
            case TVarType::Currency:
            case TVarType::Date: return Sinal(a.f - b.f);
            case TVarType::String:
                if (caseIns) break;
                if (a.prefixo != b.prefixo) return a.prefixo < b.prefixo ? -1 : 1;
                if ((a.prefixo & 0xFF) == 0) return 0;  // both ended within the prefix
                break;
        }
    return kIndecidido;
}
}  // namespace

// Returns the numbers of the rows not deleted, in the order of the index. The first N fields are
// compared from the copies, any others from the rows themselves. Equal keys fall back on the order
// number, as in Antes.
template <std::size_t N>
std::vector<int> TnClientDataSet::OrdenarPor(const TDados& d, const Indice& ix) {
    const std::size_t n = ix.Fields.size(), juntos = std::min(n, N);
    std::vector<TChave<N>> chaves;
    chaves.reserve(d.rows.size());
    for (std::size_t i = 0; i < d.rows.size(); ++i) {
        const Row* r = d.rows[i].get();
        if (!r) continue;
        TChave<N>& c = chaves.emplace_back();
        c.linha = static_cast<int>(i);
        c.ordem = r->ordem;
        for (std::size_t k = 0; k < juntos; ++k) {
            const Variant& v = r->values[static_cast<std::size_t>(ix.Fields[k])];
            TCampoChave& cc = c.campos[k];
            cc.tipo = v.Type();
            switch (cc.tipo) {
                case rtl::TVarType::Boolean:
                case rtl::TVarType::Integer: cc.i = v.AsInteger(); break;
                case rtl::TVarType::Float:
                case rtl::TVarType::Currency:
                case rtl::TVarType::Date: cc.f = v.AsFloat(); break;
                case rtl::TVarType::String: cc.prefixo = Prefixo(v.TextoC()); break;
                case rtl::TVarType::Null: cc.i = 0; break;
            }
        }
    }
    // The fields' flags read once: the comparison runs n log n times.
    bool caseIns[N], desc[N];
    for (std::size_t k = 0; k < juntos; ++k) {
        caseIns[k] = ix.CaseIns[k];
        desc[k] = ix.Desc[k];
    }
    auto antes = [&](const TChave<N>& a, const TChave<N>& b) {
        for (std::size_t k = 0; k < n; ++k) {
            const bool ci = k < juntos ? caseIns[k] : ix.CaseIns[k];
            int c = k < juntos ? CompararCampo(a.campos[k], b.campos[k], ci) : kIndecidido;
            if (c == kIndecidido) {
                const auto f = static_cast<std::size_t>(ix.Fields[k]);
                c = Variant::Compare(d.rows[static_cast<std::size_t>(a.linha)]->values[f],
                                     d.rows[static_cast<std::size_t>(b.linha)]->values[f], ci);
            }
            if (k < juntos ? desc[k] : ix.Desc[k]) c = -c;
            if (c != 0) return c < 0;
        }
        return a.ordem < b.ordem;
    };
    // Rows often come in the index's order already (a query's ORDER BY).
    bool emOrdem = true;
    for (std::size_t i = 1; emOrdem && i < chaves.size(); ++i) emOrdem = !antes(chaves[i], chaves[i - 1]);
    if (!emOrdem) std::stable_sort(chaves.begin(), chaves.end(), antes);
    std::vector<int> linhas;
    linhas.reserve(chaves.size());
    for (const TChave<N>& c : chaves) linhas.push_back(c.linha);
    return linhas;
}

// The rows' keys are moved about by the sort: as few fields beside them as
// the index has.
std::vector<int> TnClientDataSet::Ordenar(const TDados& d, const Indice& ix) {
    switch (std::min(ix.Fields.size(), kCamposJuntos)) {
        case 0:
        case 1: return OrdenarPor<1>(d, ix);
        case 2: return OrdenarPor<2>(d, ix);
        case 3: return OrdenarPor<3>(d, ix);
        default: return OrdenarPor<kCamposJuntos>(d, ix);
    }
}

// Holds up to four sorted orders, the last used in front, so going back and forth between a few
// indexes does not sort each time. An order is reused while the row set is the same, no row was
// added and none of its fields was edited. The reference returned holds until the next call, which
// may move or drop entries.
const std::vector<int>& TnClientDataSet::OrdemAtual() const {
    TDados& d = *FDados;
    if (d.mudancasCampo.size() < FFields.size()) d.mudancasCampo.resize(FFields.size(), 0);
    auto mudancas = [&] {
        std::vector<std::uint64_t> m;
        for (int f : FIndice.Fields) m.push_back(d.mudancasCampo[static_cast<std::size_t>(f)]);
        return m;
    };
    for (std::size_t i = 0; i < FOrdens.size(); ++i) {
        TOrdem& o = FOrdens[i];
        if (o.id != d.id || o.campos != FIndice.Fields || o.desc != FIndice.Desc || o.caseIns != FIndice.CaseIns) continue;
        if (o.insercoes != d.insercoes || o.mudancas != mudancas()) {
            FOrdens.erase(FOrdens.begin() + static_cast<long>(i));
            break;
        }
        // Rows deleted since leave the order; it is walked without them.
        if (i > 0) std::rotate(FOrdens.begin(), FOrdens.begin() + static_cast<long>(i), FOrdens.begin() + static_cast<long>(i) + 1);
        return FOrdens.front().linhas;
    }
    TOrdem o;
    o.linhas = Ordenar(d, FIndice);
    o.id = d.id;
    o.insercoes = d.insercoes;
    o.mudancas = mudancas();
    o.campos = FIndice.Fields;
    o.desc = FIndice.Desc;
    o.caseIns = FIndice.CaseIns;
    FOrdens.insert(FOrdens.begin(), std::move(o));
    if (FOrdens.size() > 4) FOrdens.pop_back();
    return FOrdens.front().linhas;
}

// Builds FView anew from the order. The cursor stays on its row if that is still shown and
// otherwise goes to the first. FEof and FBof are touched just when the view is empty; otherwise
// they are left to the caller.
void TnClientDataSet::Reconstruir() const {
    int keep = (!FView.empty() && FCur >= 0 && FCur < static_cast<int>(FView.size())) ? FView[FCur] : -1;
    const std::vector<int>& FOrdem = OrdemAtual();
    // A range on the index is a stretch of the order.
    auto inicio = FOrdem.cbegin(), fim = FOrdem.cend();
    if (FRange && !FIndice.Fields.empty()) {
        // Works because the order is sorted by the same fields that the range bounds. With keys 1,
        // 2, 2, 3, 5 and a range from 2 to 3, inicio is position 1 and fim position 4, so both
        // ends are included.
        inicio = std::partition_point(FOrdem.cbegin(), FOrdem.cend(), [this](int r) {
            return CompararChave(*FDados->rows[static_cast<std::size_t>(r)], FRangeStart, FRangeStart.size()) < 0;
        });
        fim = std::partition_point(inicio, FOrdem.cend(), [this](int r) {
            return CompararChave(*FDados->rows[static_cast<std::size_t>(r)], FRangeEnd, FRangeEnd.size()) <= 0;
        });
    }
    FView.clear();
    if (const std::vector<int>* pos = FFiltered ? PosicoesFiltradas(FOrdem) : nullptr) {
        const auto de = inicio - FOrdem.cbegin(), ate = fim - FOrdem.cbegin();
        for (int p : *pos)
            if (p >= de && p < ate && Visivel(FOrdem[static_cast<std::size_t>(p)], false)) FView.push_back(FOrdem[static_cast<std::size_t>(p)]);
    } else if (!FRange && !(FMasterSource && !FMasterFields.empty()) && !(FFiltered && FFiltro)) {
        // Nothing limits the view (a range just cancelled, often): every
        // row there is, in the order.
        FView.reserve(FOrdem.size());
        for (int r : FOrdem)
            if (FDados->rows[static_cast<std::size_t>(r)]) FView.push_back(r);
    } else {
        for (auto it = inicio; it != fim; ++it)
            if (Visivel(*it)) FView.push_back(*it);
    }
    FCur = 0;
    if (keep >= 0) {
        auto it = std::find(FView.begin(), FView.end(), keep);
        if (it != FView.end()) FCur = static_cast<int>(it - FView.begin());
    }
    if (FView.empty()) FEof = FBof = true;
    FSujo = false;
}

// Brings rows, view and cursor up to date before a read. The steps depend on each other: the
// deferred action has to run before the rows are looked at, AjustarTrecho may replace them, and
// the master's key has to be known before Reconstruir asks Visivel.
void TnClientDataSet::Sincronizar() const {
    Usar();
    AjustarTrecho();
    if (FVersaoVista != FDados->versao) {  // a clone changed the shared rows
        FVersaoVista = FDados->versao;
        FSujo = true;
    }
    if (FMasterSource && !FMasterFields.empty()) {
        rtl::TVariantArray key = ChaveMestre();
        bool mudou = key.size() != FChaveMestre.size();
        for (std::size_t i = 0; !mudou && i < key.size(); ++i)
            mudou = key[i].Type() != FChaveMestre[i].Type() || Variant::Compare(key[i], FChaveMestre[i]) != 0;
        if (mudou) {
            FChaveMestre = key;
            FSujo = true;
            FView.clear();  // a new master row shows its details from the first
            FCur = 0;
            FBof = true;
        }
    }
    if (FSujo) {
        Reconstruir();
        // An empty view has both flags set. Once it has rows, FEof has to fall, or a loop that
        // tests Eof would stop before the first.
        if (FView.empty()) FEof = FBof = true;
        else if (FBof) FEof = false;
    }
    // First left this flag on a table read in parts; with the rows now held, the move to the first
    // can be made.
    if (FPrimeiro) {
        FPrimeiro = false;
        FCur = 0;
        FBof = true;
        FEof = FView.empty();
    }
}

// Takes a row out of the view and keeps the cursor on its own. With the view 4, 7, 9 and the
// cursor on 9 (FCur 2), removing 4 leaves 7, 9 and FCur 1. If the last row goes while current, the
// new last becomes current.
void TnClientDataSet::RetirarDaVisao(int row) {
    auto it = std::find(FView.begin(), FView.end(), row);
    if (it == FView.end()) return;
    int pos = static_cast<int>(it - FView.begin());
    FView.erase(it);
    if (pos < FCur) --FCur;
    if (FCur >= static_cast<int>(FView.size())) FCur = std::max(0, static_cast<int>(FView.size()) - 1);
}

// Inserts a row at its place by binary search, which needs a view already sorted by Antes. Returns
// the position, or -1 when the filter, range or master hides the row. A row put at or before the
// cursor pushes it on by one, so it stays on its own row.
int TnClientDataSet::ColocarNaVisao(int row) {
    if (!Visivel(row)) return -1;
    auto it = std::upper_bound(FView.begin(), FView.end(), row, [this](int a, int b) { return Antes(a, b); });
    int pos = static_cast<int>(it - FView.begin());
    FView.insert(it, row);
    if (pos <= FCur && FView.size() > 1) ++FCur;
    return pos;
}

void TnClientDataSet::Reposicionar(int row) {
    auto it = std::find(FView.begin(), FView.end(), row);
    if (it != FView.end()) FCur = static_cast<int>(it - FView.begin());
    FEof = FBof = FView.empty();
}

// ---- cursor ----

bool TnClientDataSet::Eof() const {
    Sincronizar();
    return FEof;
}

bool TnClientDataSet::Bof() const {
    Sincronizar();
    return FBof;
}

// Asks the source for the count when nothing limits the view, which spares listing a table to
// learn its size. An empty result tells the caller to count the view, for instance when the table
// is filtered or all its rows are held.
std::optional<std::int64_t> TnClientDataSet::ContagemSemListar() const {
    Usar();
    if (!FTrechos || !FTrechos->consulta || !FTrechos->contar || FState != TDataSetState::dsBrowse) return {};
    if (FFiltered || FRange || (FMasterSource && !FMasterFields.empty())) return {};
    if (FTrechos->lido && FTrechos->restricoes.empty()) return {};  // held: counted as they stand
    return FTrechos->contar();
}

bool TnClientDataSet::IsEmpty() const {
    if (auto n = ContagemSemListar()) return *n == 0;
    Sincronizar();
    return FView.empty();
}

int TnClientDataSet::RecordCount() const {
    SemLote();
    if (auto n = ContagemSemListar()) return static_cast<int>(*n);
    Sincronizar();
    return static_cast<int>(FView.size());
}

int TnClientDataSet::RecNo() const {
    Sincronizar();
    // In a walk: the rows passed before the lot held, and the place in it.
    const int antes = FTrechos && FTrechos->lote ? FTrechos->passadas : 0;
    return FView.empty() ? 0 : antes + FCur + 1;
}

void TnClientDataSet::First() {
    CheckBrowse();
    // A table read by stretches waits for what is read next: a new range,
    // filter or index set before the first read lists only what it shows.
    if (FTrechos) {
        FPrimeiro = true;
        FSujo = true;
        return;
    }
    Sincronizar();
    FCur = 0;
    FBof = true;
    FEof = FView.empty();
}

void TnClientDataSet::Last() {
    SemLote();
    CheckBrowse();
    Sincronizar();
    FCur = FView.empty() ? 0 : static_cast<int>(FView.size()) - 1;
    FEof = true;
    FBof = FView.empty();
}

// On the last row the cursor stays and FEof is set, which ends a loop that tests Eof. In a walk
// the next lot is asked for first, unless the end was already reached.
void TnClientDataSet::Next() {
    CheckBrowse();
    Sincronizar();
    FBof = false;
    if (FCur + 1 < static_cast<int>(FView.size())) {
        ++FCur;
    } else if (FTrechos && FTrechos->lote && !FEof && ProximoLote()) {
        FEof = FBof = false;  // the walk goes on in the next lot
    } else {
        FEof = true;  // the last row stays current
    }
}

// The rows before a lot are no longer held, so a step back from its first one lists the whole
// read; the cursor is then on the same row and the step is an ordinary one.
void TnClientDataSet::Prior() {
    CheckBrowse();
    Sincronizar();
    // A walk's first row held is the read's first, or has one held before it.
    if (FTrechos && FTrechos->lote && FCur == 0 && FTrechos->passadas > 0) SemLote();
    FEof = false;
    if (FCur > 0)
        --FCur;
    else
        FBof = true;
}

// Counts from 1 and clamps: in 20 rows, 0 goes to the first and 500 to the last. In a walk, n is
// first looked for among the rows held: with 99 passed, 101 is position 1.
void TnClientDataSet::SetRecNo(int n) {
    CheckBrowse();
    Sincronizar();
    if (FTrechos && FTrechos->lote) {
        const int i = n - 1 - FTrechos->passadas;
        if (i >= 0 && i < static_cast<int>(FView.size())) {
            FCur = i;  // a row of the walk's lot
            FBof = FEof = false;
            return;
        }
        SemLote();
    }
    if (FView.empty()) return;
    FCur = std::clamp(n - 1, 0, static_cast<int>(FView.size()) - 1);
    FBof = FEof = false;
}

// A bookmark is a row number within FDados. The walk is finished first, because each lot numbers
// its rows from 0 again. On a table held whole a new index leaves the number good; a load replaces
// the rows it counted.
TBookmark TnClientDataSet::GetBookmark() const {
    SemLote();
    Sincronizar();
    if (FView.empty()) return {};
    return TBookmark{FView[FCur]};
}

bool TnClientDataSet::BookmarkValid(const TBookmark& b) const {
    SemLote();
    Sincronizar();
    return b.Valid() && std::find(FView.begin(), FView.end(), b.Row) != FView.end();
}

void TnClientDataSet::GotoBookmark(const TBookmark& b) {
    SemLote();
    CheckBrowse();
    if (!BookmarkValid(b)) throw rtl::Exception(DescribeName() + ": marcador de registro inválido");
    Reposicionar(b.Row);
    FEof = FBof = false;
}

// ---- indexes ----

void TnClientDataSet::SetIndexFieldNames(const std::string& fields) {
    // Ordering by fields and by index name exclude each other, so the name is cleared. The view is
    // just marked here and sorted at the next read.
    if (Active()) CheckBrowse();
    FIndexFieldNames = fields;
    FIndexName.clear();
    FIndice = IndiceDeCampos(fields, "", "", ixNone);
    FSujo = true;
}

// A definition under a name already used replaces the earlier one. A closed table has no fields to
// check against, so a wrong name there comes out when CreateDataSet resolves the index in use.
void TnClientDataSet::AddIndex(const std::string& name, const std::string& fields, unsigned options,
                               const std::string& descFields, const std::string& caseInsFields) {
    if (Active()) IndiceDeCampos(fields, descFields, caseInsFields, options);  // names checked now when it can
    FIndices[rtl::AnsiUpperCase(name)] = IndiceDef{name, fields, descFields, caseInsFields, options};
}

void TnClientDataSet::SetIndexName(const std::string& name) {
    if (Active()) CheckBrowse();
    if (name.empty()) {
        SetIndexFieldNames("");
        return;
    }
    auto it = FIndices.find(rtl::AnsiUpperCase(name));
    if (it == FIndices.end()) throw rtl::Exception(DescribeName() + ": índice '" + name + "' não encontrado");
    FIndexName = it->second.Name;
    FIndexFieldNames.clear();
    FIndice = IndiceAtual();
    FSujo = true;
}

void TnClientDataSet::DeleteIndex(const std::string& name) {
    auto it = FIndices.find(rtl::AnsiUpperCase(name));
    if (it == FIndices.end()) throw rtl::Exception(DescribeName() + ": índice '" + name + "' não encontrado");
    // An index in use is left before its definition goes, as IndiceAtual would no longer find the
    // name.
    if (rtl::AnsiSameText(FIndexName, name)) SetIndexFieldNames("");
    FIndices.erase(it);
}

void TnClientDataSet::CopiarIndices(const TnClientDataSet& other) {
    FIndices = other.FIndices;
    if (!other.FIndexName.empty())
        SetIndexName(other.FIndexName);
    else if (!other.FIndexFieldNames.empty())
        SetIndexFieldNames(other.FIndexFieldNames);
}

std::vector<std::string> TnClientDataSet::IndexFields() const {
    std::vector<std::string> out;
    for (int f : FIndice.Fields) out.push_back(FFields[static_cast<std::size_t>(f)]->FieldName());
    return out;
}

// Brings key values to the kinds of the index fields, in order. Fewer values than fields make a
// partial key, which CompararChave accepts; more is an error.
rtl::TVariantArray TnClientDataSet::Coagir(const rtl::TVariantArray& key) const {
    // Rows a query returned ordered are searched by that order.
    if (FIndice.Fields.empty() && !FOrdemNatural.empty() && FIndexName.empty() && FIndexFieldNames.empty()) {
        auto* self = const_cast<TnClientDataSet*>(this);
        self->FIndice = IndiceDeCampos(FOrdemNatural, "", "", ixNone);
        self->FSujo = true;
        Sincronizar();
    }
    if (key.size() > FIndice.Fields.size())
        throw rtl::Exception(DescribeName() + ": a chave tem " + std::to_string(key.size()) +
                             " valor(es) e o índice " + std::to_string(FIndice.Fields.size()) + " campo(s)");
    rtl::TVariantArray out;
    for (std::size_t i = 0; i < key.size(); ++i) out.push_back(FFields[FIndice.Fields[i]]->Coerce(key[i]));
    return out;
}

// Finds the first row equal to the key in as many leading fields as the key has. A miss leaves the
// cursor where it was. The view has to be sorted by the index, which Sincronizar and Coagir see
// to.
bool TnClientDataSet::FindKey(const rtl::TVariantArray& values) {
    SemLote();
    CheckBrowse();
    Sincronizar();
    rtl::TVariantArray key = Coagir(values);
    // A walk in the index's order looks up keys at or after the current row:
    // the search starts there and widens forward, so that a near key costs
    // a few comparisons.
    auto linha = [this](int p) -> const Row& { return *FDados->rows[static_cast<std::size_t>(FView[static_cast<std::size_t>(p)])]; };
    auto menor = [&](int p) { return CompararChave(linha(p), key, key.size()) < 0; };
    const int n = static_cast<int>(FView.size());
    int de = 0, ate = n;  // the first row not below the key lies in [de, ate]
    if (FCur >= 0 && FCur < n) {
        // Doubling steps forward: with the cursor at 10 and the key at 14, rows 10, 11 and 12 are
        // below it and row 14 is not, so just 13 is left to compare. If the current row is the
        // first one not below the key, it is the answer already. Otherwise the key lies before the
        // cursor, and the rows up to there are searched.
        if (menor(FCur)) {
            int passo = 1;
            de = FCur + 1;
            while (FCur + passo < n && menor(FCur + passo)) {
                de = FCur + passo + 1;
                passo *= 2;
            }
            ate = std::min(n, FCur + passo);
        } else if (FCur == 0 || menor(FCur - 1)) {
            de = ate = FCur;
        } else {
            ate = FCur - 1;
        }
    }
    auto it = std::lower_bound(FView.begin() + de, FView.begin() + ate, 0, [&](int row, int) {
        return CompararChave(*FDados->rows[static_cast<std::size_t>(row)], key, key.size()) < 0;
    });
    if (it == FView.end() || CompararChave(*FDados->rows[static_cast<std::size_t>(*it)], key, key.size()) != 0) return false;
    FCur = static_cast<int>(it - FView.begin());
    FEof = FBof = false;
    return true;
}

// Goes to the first row not below the key. With 10, 20, 30 a search for 15 stops on 20; 40 is past
// them all, so the last row becomes current with FEof set.
void TnClientDataSet::FindNearest(const rtl::TVariantArray& values) {
    SemLote();
    CheckBrowse();
    Sincronizar();
    rtl::TVariantArray key = Coagir(values);
    auto it = std::lower_bound(FView.begin(), FView.end(), 0, [&](int row, int) {
        return CompararChave(*FDados->rows[static_cast<std::size_t>(row)], key, key.size()) < 0;
    });
    FBof = false;
    if (it == FView.end()) {
        FCur = FView.empty() ? 0 : static_cast<int>(FView.size()) - 1;
        FEof = true;
    } else {
        FCur = static_cast<int>(it - FView.begin());
        FEof = false;
    }
}

// Walks the view from its first row, so the fields need no index and the first match in view order
// wins. Values are coerced once beforehand, and there must be one for each field. A miss leaves
// the cursor where it was.
bool TnClientDataSet::Locate(const std::string& fields, const rtl::TVariantArray& values, bool caseInsensitive) {
    SemLote();
    CheckBrowse();
    Sincronizar();
    std::vector<TField*> fs;
    for (const auto& n : Lista(fields)) {
        fs.push_back(FieldByName(n));
        fs.back()->ExigirValor();
    }
    if (fs.size() != values.size())
        throw rtl::Exception(DescribeName() + ": Locate com " + std::to_string(fs.size()) + " campo(s) e " +
                             std::to_string(values.size()) + " valor(es)");
    rtl::TVariantArray key;
    for (std::size_t i = 0; i < fs.size(); ++i) key.push_back(fs[i]->Coerce(values[i]));
    for (std::size_t p = 0; p < FView.size(); ++p) {
        const Row& r = *FDados->rows[static_cast<std::size_t>(FView[p])];
        bool ok = true;
        for (std::size_t i = 0; ok && i < fs.size(); ++i)
            ok = Variant::Compare(r.values[fs[i]->Index()], key[i], caseInsensitive) == 0;
        if (ok) {
            FCur = static_cast<int>(p);
            FEof = FBof = false;
            return true;
        }
    }
    return false;
}

// Both ends are included and may be partial keys: from 2024 to 2024 on Ano and Mes shows all
// months of 2024. The ends follow the view's order, so on a descending field the start is the
// larger value.
void TnClientDataSet::SetRange(const rtl::TVariantArray& start, const rtl::TVariantArray& end) {
    CheckBrowse();
    FRangeStart = Coagir(start);
    FRangeEnd = Coagir(end);
    FRange = true;
    FSujo = true;
    First();
}

void TnClientDataSet::CancelRange() {
    CheckBrowse();
    if (!FRange) return;
    FRange = false;
    FRangeStart.clear();
    FRangeEnd.clear();
    FSujo = true;
    First();
}

// ---- filter ----

void TnClientDataSet::SetFilter(const std::string& text) {
    if (Active()) CheckBrowse();
    // The same filter again shows the same rows: only the move to the first.
    if (Active() && FFiltro && text == FFilterText && FRestricoesLeitura.empty()) {
        if (FFiltered) First();
        return;
    }
    // Compiled into a local first: a text that does not compile throws, and the filter in force
    // stays. On a closed table there are no fields to compile against, so the text is kept and
    // CreateDataSet compiles it. A blank text removes the filter.
    std::unique_ptr<TnFiltro> f;
    LimparRestricoesLeitura();
    if (!rtl::Trim(text).empty() && Active()) f = TnFiltro::Compilar(text, *this);
    FFilterText = text;
    FFiltro = std::move(f);
    FAceitos.clear();
    FSujo = true;
    if (Active() && FFiltered) First();
}

// The kept verdicts are not cleared here, since they depend on the filter's text and the row, not
// on whether the filter is on.
void TnClientDataSet::SetFiltered(bool on) {
    if (Active()) CheckBrowse();
    if (FFiltered == on && FRestricoesLeitura.empty()) return;
    LimparRestricoesLeitura();
    FFiltered = on;
    FSujo = true;
    if (Active()) First();
}

// ---- master-detail ----

void TnClientDataSet::SetMasterSource(TDataSource* source) {
    // With the key emptied, Sincronizar sees a new one at the next read and shows the details from
    // the first row.
    FMasterSource = source;
    FChaveMestre.clear();
    FSujo = true;
}

void TnClientDataSet::SetMasterFields(const std::string& masterFields) {
    FMasterFields = Lista(masterFields);
    FChaveMestre.clear();
    FSujo = true;
}

void TnClientDataSet::SetDetailFields(const std::string& detailFields) {
    FDetailFields = Lista(detailFields);
    FSujo = true;
}

// ---- values and edits ----

const Variant& TnClientDataSet::CurrentValue(int field) const {
    // In an edit or insert the buffer answers, so fields show the pending values, and a wrong
    // column number throws. In browse, an empty view or a wrong number gives null. The null is
    // static because a reference to it is returned.
    static const Variant kNull;
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return FBuffer.at(static_cast<std::size_t>(field));
    Sincronizar();
    if (FView.empty() || field < 0 || field >= ColunaCount()) return kNull;
    return FDados->rows[static_cast<std::size_t>(FView[FCur])]->values[static_cast<std::size_t>(field)];
}

rtl::TVariantArray TnClientDataSet::ValoresAtuais() const {
    rtl::TVariantArray out;
    for (int i = 0; i < ColunaCount(); ++i) out.push_back(CurrentValue(i));
    return out;
}

void TnClientDataSet::SetCurrentValue(int field, const Variant& v) {
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        throw rtl::Exception(DescribeName() + ": a tabela não está em modo de edição ou inserção");
    FBuffer.at(static_cast<std::size_t>(field)) = v;
}

// Opens an empty buffer; the table gets no new row until Post. A detail's linked fields are filled
// in, as Visivel would otherwise hide the row as not belonging to the current master.
void TnClientDataSet::Append() {
    CheckBrowse();
    Sincronizar();
    AntesDeMudar();
    FBuffer.assign(FFields.size(), Variant());
    // A detail row takes its master's key.
    if (FMasterSource && !FMasterFields.empty() && !FChaveMestre.empty()) {
        std::vector<std::string> det = FDetailFields;
        if (det.empty())
            for (std::size_t i = 0; i < FIndice.Fields.size() && i < FMasterFields.size(); ++i)
                det.push_back(FFields[FIndice.Fields[i]]->FieldName());
        for (std::size_t i = 0; i < det.size() && i < FChaveMestre.size(); ++i)
            if (TField* f = FindField(det[i])) FBuffer[f->Index()] = f->Coerce(FChaveMestre[i]);
    }
    FInsertAt = -1;
    FEditRow = -1;
    FState = TDataSetState::dsInsert;
}

// The place counts just on a table without index fields; under an index the key decides, and Post
// numbers the row as the last added.
void TnClientDataSet::Insert() {
    Append();
    FInsertAt = FView.empty() ? -1 : FCur;
}

// The row is copied to the buffer, so Cancel has nothing to undo in the row itself. FEditRow is
// taken after AntesDeMudar, which may give the rows new numbers. An empty view turns the edit into
// an insert.
void TnClientDataSet::Edit() {
    CheckBrowse();
    Sincronizar();
    AntesDeMudar();
    if (FView.empty()) {
        Append();
        return;
    }
    FEditRow = FView[FCur];
    FBuffer = FDados->rows[static_cast<std::size_t>(FEditRow)]->values;
    FState = TDataSetState::dsEdit;
}

// Gives an order number halfway between the row at pos and the one before it in view: between 1024
// and 2048 it is 1536. Before a first row numbered 1024, lo is taken as -1024 and the result is 0.
// Each insert at the same spot halves the gap, so ten fit into 1024 before the rows are numbered
// afresh, which keeps their sequence.
std::int64_t TnClientDataSet::OrdemAntes(int pos) {
    auto ordemEm = [this](int p) { return FDados->rows[static_cast<std::size_t>(FView[p])]->ordem; };
    std::int64_t hi = ordemEm(pos);
    std::int64_t lo = pos > 0 ? ordemEm(pos - 1) : hi - 2 * kPasso;
    if (hi - lo < 2) {
        // No room left between the two: number every row afresh.
        std::vector<Row*> rows;
        for (auto& r : FDados->rows)
            if (r) rows.push_back(r.get());
        std::stable_sort(rows.begin(), rows.end(), [](Row* a, Row* b) { return a->ordem < b->ordem; });
        std::int64_t o = 0;
        for (Row* r : rows) r->ordem = (o += kPasso);
        FDados->proximaOrdem = o;
        hi = ordemEm(pos);
        lo = pos > 0 ? ordemEm(pos - 1) : hi - 2 * kPasso;
    }
    return lo + (hi - lo) / 2;
}

void TnClientDataSet::Post() {
    if (FState == TDataSetState::dsEdit) {
        auto& valores = FDados->rows[static_cast<std::size_t>(FEditRow)]->values;
        auto& mudancas = FDados->mudancasCampo;
        if (mudancas.size() < valores.size()) mudancas.resize(valores.size(), 0);
        // Counts a change for just the fields that got another value, so cached orders and groups
        // on the other fields stay in use. It has to run before the buffer is moved into the row.
        for (std::size_t i = 0; i < valores.size() && i < FBuffer.size(); ++i)
            if (valores[i].Type() != FBuffer[i].Type() || Variant::Compare(valores[i], FBuffer[i]) != 0) ++mudancas[i];
        valores = std::move(FBuffer);
        // The new serie makes Aceito judge the row again with its new values.
        FDados->rows[static_cast<std::size_t>(FEditRow)]->serie = Row::NovaSerie();
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        int row = FEditRow;
        FEditRow = -1;
        Mudou();
        // A row edited where the cursor stands that keeps its place in the
        // order stays there (a table edited row by row costs no search).
        const int n = static_cast<int>(FView.size());
        const bool noLugar = FCur >= 0 && FCur < n && FView[FCur] == row && Visivel(row) &&
                             (FCur == 0 || Antes(FView[FCur - 1], row)) && (FCur + 1 == n || Antes(row, FView[FCur + 1]));
        if (!noLugar) {
            // The row is taken out and put back at its new place. If the filter, range or master
            // now hides it, pos is -1 and the cursor stays on a neighbour.
            RetirarDaVisao(row);
            const int pos = ColocarNaVisao(row);
            if (pos >= 0) FCur = pos;
        }
        FEof = FBof = FView.empty();
    } else if (FState == TDataSetState::dsInsert) {
        auto row = std::make_unique<Row>();
        row->values = std::move(FBuffer);
        FBuffer.clear();
        if (FInsertAt >= 0 && FInsertAt < static_cast<int>(FView.size()) && FIndice.Fields.empty())
            row->ordem = OrdemAntes(FInsertAt);
        else
            row->ordem = (FDados->proximaOrdem += kPasso);
        // The new row takes the next slot. Slots of deleted rows are not reused, so a number held
        // in a view or a bookmark does not pass to another row.
        int id = static_cast<int>(FDados->rows.size());
        FDados->rows.push_back(std::move(row));
        ++FDados->insercoes;
        Mudou();
        FState = TDataSetState::dsBrowse;
        FInsertAt = -1;
        const int pos = ColocarNaVisao(id);
        if (pos >= 0) FCur = pos;
        FEof = FBof = FView.empty();
    }
}

void TnClientDataSet::Cancel() {
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        FBuffer.clear();
        FEditRow = -1;
        FState = TDataSetState::dsBrowse;
    }
}

void TnClientDataSet::Delete() {
    CheckBrowse();
    Sincronizar();
    AntesDeMudar();
    if (FView.empty()) throw rtl::Exception(DescribeName() + ": não há registro para excluir");
    int pos = FCur;
    int row = FView[pos];
    FView.erase(FView.begin() + pos);
    // The slot is emptied, not erased: erasing would shift the numbers of later rows, which this
    // view, the clones and bookmarks hold.
    FDados->rows[static_cast<std::size_t>(row)].reset();
    Mudou();
    // The row after the deleted one becomes current.
    FCur = std::min(pos, std::max(0, static_cast<int>(FView.size()) - 1));
    FEof = FView.empty();
    FBof = FView.empty();
}

// Values go to the columns by position; extra ones are ignored, and columns without one keep null
// or the master's key. They are coerced here because writing to FBuffer goes past SetValue.
void TnClientDataSet::AppendRecord(const rtl::TVariantArray& values) {
    Append();
    for (std::size_t i = 0; i < values.size() && i < FFields.size(); ++i)
        FBuffer[i] = FFields[i]->Coerce(values[i]);
    Post();
}

// Empties the shared row set itself, unlike Close, so clones lose their rows as well and notice it
// by the version. Reading in parts ends without listing. The view is already right for an empty
// table and is marked as up to date.
void TnClientDataSet::EmptyDataSet() {
    CheckActive();
    Cancel();
    FTrechos.reset();
    FPrimeiro = false;
    FDados->rows.clear();
    ++FDados->insercoes;  // no order of the old rows holds
    Mudou();
    FView.clear();
    FCur = 0;
    FEof = FBof = true;
    FSujo = false;
}

// ---- mapped records ----

TnMapa* TnClientDataSet::MapaExistente(std::type_index t) const {
    auto it = FMapas.find(t);
    return it == FMapas.end() ? nullptr : it->second.get();
}

void TnClientDataSet::GuardarMapa(std::type_index t, std::unique_ptr<TnMapa> m) { FMapas[t] = std::move(m); }

// ---- files ----

void TnClientDataSet::SaveToFile(const std::string& file) const {
    // Saves all rows by order number, whatever the filter, range or index shows, so a table read
    // in parts is read whole first. An edit not yet posted is still in the buffer and is not
    // saved.
    CheckActive();
    TerminarTrechos();
    nlohmann::json j;
    j["format"] = "nrw-dataset-1";
    // A group holds its columns by their names within it; the rows hold
    // every column's value.
    auto campo = [](const TFieldDef& d) {
        return nlohmann::json{{"name", d.Name}, {"type", FieldTypeName(d.DataType)}, {"size", d.Size}};
    };
    nlohmann::json fields = nlohmann::json::array();
    for (const TFieldDef& d : Definicoes()) {
        nlohmann::json f = campo(d);
        if (d.DataType == TFieldType::ftGrupo) {
            f["fields"] = nlohmann::json::array();
            for (const TFieldDef& c : d.Filhos) f["fields"].push_back(campo(c));
        }
        fields.push_back(f);
    }
    j["fields"] = fields;
    nlohmann::json rows = nlohmann::json::array();
    std::vector<const Row*> ordered;
    for (const auto& r : FDados->rows)
        if (r) ordered.push_back(r.get());
    std::stable_sort(ordered.begin(), ordered.end(), [](const Row* a, const Row* b) { return a->ordem < b->ordem; });
    for (const Row* r : ordered) {
        nlohmann::json row = nlohmann::json::array();
        // Boolean is tested before the numbers, because IsNumericType accepts it too and it would
        // be written as a number.
        for (std::size_t i = 0; i < FFields.size(); ++i) {
            const Variant& v = r->values[i];
            if (v.IsNull()) row.push_back(nullptr);
            else if (IsDateType(FFields[i]->DataType())) row.push_back(rtl::DateTimeToISO(v.AsDate()));
            else if (FFields[i]->DataType() == TFieldType::ftBoolean) row.push_back(v.AsBoolean());
            else if (IsNumericType(FFields[i]->DataType()) &&
                     (FFields[i]->DataType() == TFieldType::ftFloat || FFields[i]->DataType() == TFieldType::ftCurrency))
                row.push_back(v.AsFloat());
            else if (IsNumericType(FFields[i]->DataType())) row.push_back(v.AsInteger());
            else row.push_back(v.AsString());
        }
        rows.push_back(row);
    }
    j["rows"] = rows;
    std::ofstream out(file, std::ios::binary);
    out << j.dump();
    if (!out) throw rtl::Exception(DescribeName() + ": não foi possível gravar '" + file + "'");
}

// Reads and checks the whole file into local lists before the table is touched, so a file that is
// refused leaves the current rows in place.
void TnClientDataSet::LoadFromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw rtl::Exception(DescribeName() + ": arquivo '" + file + "' não encontrado");
    std::stringstream ss;
    ss << in.rdbuf();
    auto ruim = [&](const std::string& por) {
        throw rtl::Exception(DescribeName() + ": arquivo '" + file + "' inválido: " + por);
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::exception& e) {
        ruim(e.what());
    }
    if (!j.is_object() || j.value("format", "") != "nrw-dataset-1") ruim("formato desconhecido");
    auto campo = [&](const nlohmann::json& f) {
        TFieldDef d;
        d.Name = f.at("name").get<std::string>();
        if (!FieldTypeFromName(f.at("type").get<std::string>(), d.DataType)) ruim("tipo de campo desconhecido");
        d.Size = f.value("size", 0);
        return d;
    };
    // defs keeps the groups, while colunas lays their columns out flat, in the order Estruturar
    // numbers them. A file with A and G of B and C must have 3 values in each row.
    std::vector<TFieldDef> defs, colunas;
    for (const auto& f : j.at("fields")) {
        TFieldDef d = campo(f);
        if (d.DataType == TFieldType::ftGrupo) {
            if (!f.contains("fields") || !f.at("fields").is_array()) ruim("grupo sem campos");
            for (const auto& c : f.at("fields")) d.Filhos.push_back(campo(c));
            colunas.insert(colunas.end(), d.Filhos.begin(), d.Filhos.end());
        } else {
            colunas.push_back(d);
        }
        defs.push_back(d);
    }
    std::vector<std::vector<Variant>> rows;
    for (const auto& r : j.at("rows")) {
        if (!r.is_array() || r.size() != colunas.size()) ruim("registro com número de valores errado");
        std::vector<Variant> row;
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            const auto& v = r[i];
            // The field's type decides for dates, which are text in the file; other values take
            // the kind their JSON form has.
            if (v.is_null()) row.emplace_back();
            else if (IsDateType(colunas[i].DataType)) {
                rtl::TDateTime d;
                if (!rtl::TryISOToDateTime(v.get<std::string>(), d)) ruim("data inválida");
                row.push_back(Variant::FromDate(d));
            } else if (v.is_boolean()) row.emplace_back(v.get<bool>());
            else if (v.is_number_integer()) row.emplace_back(static_cast<long long>(v.get<long long>()));
            else if (v.is_number()) row.emplace_back(v.get<double>());
            else row.emplace_back(v.get<std::string>());
        }
        rows.push_back(std::move(row));
    }
    // The inactive state makes Carregar build the fields from the file even when names and types
    // match, so that sizes come from the file too. An edit under way is dropped with the old rows.
    FState = TDataSetState::dsInactive;
    Carregar(defs, std::move(rows));
}
