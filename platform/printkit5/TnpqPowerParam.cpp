/*
 * Keeps a report's parameters and layout variables as text and converts them on reading. Names
 * reach their item through FindParam, which tries the order of earlier look-ups before hashing,
 * and Param adds what it does not find. The form controls hold no value of their own: check lists
 * and combos read and write the text of their item, so a change made through a control is seen by
 * whoever reads the parameter. Writing a value ends in Avisar, which tells the list's watcher if
 * there is one.
 */
#include "TnpqPowerParam.h"

#include <algorithm>

#include "Nutil.h"
#include "TnFraCtrlNDLinkEdit.h"

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"

// Case is ignored, and an unknown name leaves out as it was.
bool TipoParamDeNome(const std::string& nome, TnpqTipoParam& out) {
    std::string n = rtl::LowerCase(nome);
    if (n == "text" || n == "string") out = TnpqTipoParam::Texto;
    else if (n == "integer") out = TnpqTipoParam::Inteiro;
    else if (n == "float" || n == "number") out = TnpqTipoParam::Numero;
    else if (n == "date") out = TnpqTipoParam::Data;
    else if (n == "boolean") out = TnpqTipoParam::Booleano;
    else return false;
    return true;
}

TnpqParamItem::TnpqParamItem(std::string name, TnpqTipoParam kind) : FName(std::move(name)), FKind(kind) {}

// Blanks around the number are dropped first, so a text of blanks alone reads as 0 instead of
// raising.
std::int64_t TnpqParamItem::GetAsInteger() const {
    std::string t = rtl::Trim(FValue);
    return t.empty() ? 0 : rtl::StrToInt64(t);
}

double TnpqParamItem::GetAsFloat() const {
    std::string t = rtl::Trim(FValue);
    return t.empty() ? 0 : rtl::StrToFloat(t);
}

rtl::TDateTime TnpqParamItem::GetAsDate() const {
    std::string t = rtl::Trim(FValue);
    return t.empty() ? 0 : rtl::StrToDateTime(t);
}

// Text outside this list, such as "yes", reads as false and raises nothing; "sim" and " s " read
// as true.
bool TnpqParamItem::GetAsBoolean() const {
    std::string t = rtl::UpperCase(rtl::Trim(FValue));
    return t == "1" || t == "TRUE" || t == "S" || t == "SIM" || t == "-1";
}

rtl::Variant TnpqParamItem::GetAsVariant() const {
    // Tests the untrimmed text, so a single blank in an integer item passes on and gives 0, not an
    // empty Variant.
    if (FValue.empty()) return rtl::Variant();
    switch (FKind) {
        case TnpqTipoParam::Inteiro: return rtl::Variant(static_cast<long long>(GetAsInteger()));
        case TnpqTipoParam::Numero: return rtl::Variant(GetAsFloat());
        case TnpqTipoParam::Data: return rtl::Variant::FromDate(GetAsDate());
        case TnpqTipoParam::Booleano: return rtl::Variant(GetAsBoolean());
        default: return rtl::Variant(FValue);
    }
}

void TnpqParamItem::SetValue(const rtl::Variant& v) {
    // DateTimeToStr keeps the time of day in the text, whereas SetAsDate writes the day alone.
    if (v.Type() == rtl::TVarType::Date)
        FValue = rtl::DateTimeToStr(v.AsDate());
    else
        FValue = v.AsString();
    Avisar();
}

void TnpqParamItem::SetAsInteger(std::int64_t v) { SetValue(rtl::IntToStr(v)); }
void TnpqParamItem::SetAsFloat(double v) { SetValue(rtl::FloatToStr(v)); }
void TnpqParamItem::SetAsDate(rtl::TDateTime v) { SetValue(rtl::DateToStr(v)); }

TnpqPowerParam::~TnpqPowerParam() = default;

EnParam::EnParam(TnpqParamItem* item, std::string message) : Exception(std::move(message)), FParam(item) {}
EnParam::~EnParam() = default;

TnpqParamItem* TnpqPowerParam::FindParam(const std::string& name) const {
    // A book writes its variables in the same order line after line: the
    // item found after the last one the time before, or the one that follows
    // it in the list, is tried before the names are hashed.
    const std::size_t n = FItems.size();
    // FUltimo starts at 0, so while the list is empty this test keeps FSeguinte from being read
    // out of range.
    if (FUltimo < n) {
        const std::size_t guess = FSeguinte[FUltimo];
        // The last item's guess may point one past the end, hence the range test. The comparison
        // is exact, so a name written in another case falls through to the maps.
        if (guess < n && FItems[guess]->Name() == name) {
            FUltimo = guess;
            return FItems[guess].get();
        }
        if (FUltimo + 1 < n && FItems[FUltimo + 1]->Name() == name) {
            FSeguinte[FUltimo] = FUltimo + 1;
            return FItems[++FUltimo].get();
        }
    }
    std::size_t achado;
    auto e = FComoEscrito.find(name);
    if (e != FComoEscrito.end()) {
        achado = e->second;
    } else {
        auto it = FIndex.find(rtl::AnsiUpperCase(name));
        // A miss is not remembered and leaves FUltimo alone, so a name that Param adds later is
        // still found.
        if (it == FIndex.end()) return nullptr;
        FComoEscrito.emplace(name, it->second);
        achado = it->second;
    }
    // Learns the order: if item 0 was found last and this is item 3, FSeguinte[0] becomes 3, and
    // the next look-up after item 0 tries item 3 first.
    if (FUltimo < n) FSeguinte[FUltimo] = achado;
    FUltimo = achado;
    return FItems[achado].get();
}

TnpqParamItem* TnpqPowerParam::Param(const std::string& name) {
    if (TnpqParamItem* p = FindParam(name)) return p;
    FItems.push_back(std::make_unique<TnpqParamItem>(name));
    FItems.back()->FDono = this;
    FItems.back()->FIndice = FItems.size() - 1;
    // The size already counts the new item, so the first guess is the item added next: 1 for item
    // 0. FSeguinte must grow together with FItems, because FindParam indexes it by item.
    FSeguinte.push_back(FItems.size());
    FIndex[rtl::AnsiUpperCase(name)] = FItems.size() - 1;
    return FItems.back().get();
}

std::string TnpqPowerParam::GetValues(const std::string& name) const {
    TnpqParamItem* p = FindParam(name);
    return p ? p->GetValue() : std::string();
}

void TnpqPowerParam::SetValues(const std::string& name, const std::string& value) { Param(name)->SetValue(value); }

void TnpqPowerParam::AssignValues(const TnpqPowerParam& other) {
    // Otherwise each item would be written onto itself and the watcher told of values that had not
    // changed.
    if (&other == this) return;
    for (const auto& item : other.FItems) Param(item->Name())->SetValue(item->GetValue());
}
void TnpqPowerParam::SetValues(const std::string& name, std::int64_t value) { Param(name)->SetAsInteger(value); }
void TnpqPowerParam::SetValues(const std::string& name, double value) { Param(name)->SetAsFloat(value); }

// A name already in the list keeps its item, so pointers to it stay valid, but its kind, caption
// and value are replaced.
TnpqParamItem* TnpqPowerParam::Declare(const std::string& name, TnpqTipoParam kind, const std::string& caption,
                                       const std::string& defaultValue) {
    TnpqParamItem* p = Param(name);
    p->SetKind(kind);
    p->SetCaption(caption);
    p->SetDeclared(true);
    p->SetValue(defaultValue);
    return p;
}

void TnpqPowerParam::SetVariaveisDoLeiaute(const std::vector<std::string>& nomes) {
    FVariaveisDoLeiaute.clear();
    for (const auto& n : nomes) FVariaveisDoLeiaute.insert(rtl::AnsiUpperCase(n));
}

// An item that exists only because the report wrote it, neither declared nor shown by the layout,
// still gives nullptr.
TnpqParamItem* TnpqPowerParam::ParamUnCheck(const std::string& name) {
    TnpqParamItem* p = FindParam(name);
    if (p && p->Declared()) return p;
    return FVariaveisDoLeiaute.count(rtl::AnsiUpperCase(name)) ? Param(name) : nullptr;
}

TnFraControle* TnpqPowerParam::EdFindFieldControl(const std::string& name) {
    const bool doHost = rtl::SameText(name, "pCodigoEmpresa") || rtl::SameText(name, "pCodigoEstab");
    TnpqParamItem* item = doHost ? Param(name) : FindParam(name);
    if (!item || (!item->Declared() && !doHost)) throw rtl::Exception("O formulário de parâmetros não tem o campo '" + name + "'");
    auto& c = FControles[rtl::AnsiUpperCase(name)];
    // The control is made once per name, and its class follows the item at that moment; a later
    // SetControle changes the list offered but not the class. The item's own control setting goes
    // before its kind.
    if (!c) {
        if (item->Controle() == "checklist") c = std::make_unique<TnFraCtrlNDCheckListBox>(item);
        else if (item->Controle() == "combo") c = std::make_unique<TnFraCtrlNDComboBox>(item);
        else if (item->Controle() == "link") c = std::make_unique<TnFraCtrlNDLink>(item);
        else if (doHost || item->Kind() == TnpqTipoParam::Texto) c = std::make_unique<TnFraCtrlNDLinkEdit>(item);
        else c = std::make_unique<TnFraControle>(item);
    }
    return c.get();
}

void TnpqPowerParam::ValorDigitado(const std::string& name) {
    auto c = FControles.find(rtl::AnsiUpperCase(name));
    if (c != FControles.end()) c->second->ValorDigitado();
}

namespace {
// Trims the codes and drops blank ones: "1; 2;;" gives "1" and "2".
std::vector<std::string> Marcados(const TnpqParamItem* campo) {
    std::vector<std::string> out;
    for (const auto& i : Nutil::StrToStrArray(campo->GetValue(), ";"))
        if (!rtl::Trim(i).empty()) out.push_back(rtl::Trim(i));
    return out;
}
}  // namespace

void TnFraControle::Refresh() {
    const rtl::TStringList& linhas = Nutil::PegarDefinicao(FCampo->Name()).Valores;
    if (FCampo->Controle().empty() || linhas.Count() == 0) return;
    std::vector<std::string> itens;
    for (const std::string& l : linhas.Items()) {
        const std::size_t igual = l.find('=');
        itens.push_back(igual == std::string::npos ? l : l.substr(igual + 1));
    }
    FCampo->SetControle(FCampo->Controle(), std::move(itens));
}

bool TnCheckListBox::Checked(int i) const {
    const auto& itens = FCampo->Itens();
    if (i < 0 || i >= Count()) return false;
    const auto m = Marcados(FCampo);
    return std::find(m.begin(), m.end(), itens[static_cast<std::size_t>(i)]) != m.end();
}

// Rebuilds the value in the order of the list, not of marking: with items A, B, C and the value
// "C", marking position 0 gives "A;C". Codes that match no item are lost in the rebuild. An item
// already in the wanted state returns early, so the watcher is not told.
void TnCheckListBox::SetChecked(int i, bool marcado) {
    if (i < 0 || i >= Count() || Checked(i) == marcado) return;
    std::string v;
    for (int k = 0; k < Count(); ++k)
        if (k == i ? marcado : Checked(k)) v += (v.empty() ? "" : ";") + FCampo->Itens()[static_cast<std::size_t>(k)];
    FCampo->SetValue(v);
}

// Only the value is trimmed, and case counts in the comparison.
int TnComboBox::ItemIndex() const {
    const auto& itens = FCampo->Itens();
    const auto it = std::find(itens.begin(), itens.end(), rtl::Trim(FCampo->GetValue()));
    return it == itens.end() ? -1 : static_cast<int>(it - itens.begin());
}

// Writes the value without raising OnChange, which comes from ValorDigitado.
void TnComboBox::SetItemIndex(int i) {
    const auto& itens = FCampo->Itens();
    if (i < 0 || i >= static_cast<int>(itens.size())) FCampo->Clear();
    else FCampo->SetValue(itens[static_cast<std::size_t>(i)]);
}

void TnFraCtrlNDComboBox::ClearItems() {
    GetFieldValido()->SetControle("combo", {});
    FNomes.clear();
}

// Itens gives read-only access, so the list is copied, extended and put back. Call ClearItems
// first: FNomes holds only the captions added here, so its positions match the items' only when
// both lists started empty.
void TnFraCtrlNDComboBox::AddValorNomes(const std::string& valor, const std::string& nome) {
    std::vector<std::string> itens = GetFieldValido()->Itens();
    itens.push_back(valor);
    GetFieldValido()->SetControle("combo", std::move(itens));
    FNomes.push_back(nome);
}
