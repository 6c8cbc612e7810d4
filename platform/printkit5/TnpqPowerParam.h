#pragma once
// Parameters and layout variables of a report: one name space per report
// object, names compared without regard to case, values kept as text.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Exception.h"
#include "TObject.h"
#include "Types.h"
#include "Variant.h"

enum class TnpqTipoParam { Texto, Inteiro, Numero, Data, Booleano };

class TnpqParamItem;
// Told of every value written to the items of a parameter list while it
// watches the list (the writer keeps what a pass wrote, to give it back in
// the next).
class TnpqObservadorParam {
public:
    virtual ~TnpqObservadorParam() = default;
    virtual void ValorMudou(const TnpqParamItem& item) = 0;
};
class TnpqPowerParam;

// Kind named in a report definition ("text", "integer", "float", "date",
// "boolean"); false when the name is unknown.
bool TipoParamDeNome(const std::string& nome, TnpqTipoParam& out);

class TnpqParamItem : public rtl::TObject {
public:
    TnpqParamItem(std::string name, TnpqTipoParam kind = TnpqTipoParam::Texto);

    const std::string& Name() const { return FName; }
    const std::string& GetName() const { return FName; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& c) { FCaption = c; }
    TnpqTipoParam Kind() const { return FKind; }
    void SetKind(TnpqTipoParam k) { FKind = k; }
    // Declared by the report definition (a parameter of the form), as opposed
    // to a layout variable written by the report.
    bool Declared() const { return FDeclared; }
    void SetDeclared(bool d) { FDeclared = d; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool e) { FEnabled = e; }
    bool Required() const { return FRequired; }
    void SetRequired(bool r) { FRequired = r; }
    // What restricts the values the form's field accepts, as the form tells
    // it ("" when nothing does).
    const std::string& Restricao() const { return FRestricao; }
    void SetRestricao(const std::string& r) { FRestricao = r; }
    // The kind of control the form edits it with ("" a plain field,
    // "checklist", "combo" or "link") and the codes of a list's items.
    const std::string& Controle() const { return FControle; }
    const std::vector<std::string>& Itens() const { return FItens; }
    void SetControle(const std::string& controle, std::vector<std::string> itens) {
        FControle = controle;
        FItens = std::move(itens);
    }
    // Whether the form offers a list's item (by its place) to be marked; kept
    // here, so that it outlives the control that shows it.
    bool ItemEnabled(std::size_t i) const { return i >= FItensDesabilitados.size() || !FItensDesabilitados[i]; }
    void SetItemEnabled(std::size_t i, bool habilitado) {
        if (i >= FItens.size()) return;
        if (FItensDesabilitados.size() < FItens.size()) FItensDesabilitados.resize(FItens.size(), false);
        FItensDesabilitados[i] = !habilitado;
    }

    // A setting of the form's component for this item that a report may
    // switch on when it is made; what it does is the component's.
    bool OpcaoDoComponente() const { return FOpcaoDoComponente; }
    void SetOpcaoDoComponente(bool ligada) { FOpcaoDoComponente = ligada; }

    // Getters convert the text; an empty text reads as 0 (or no date); bad
    // text raises the run-time's conversion error.
    const std::string& GetValue() const { return FValue; }
    const std::string& GetAsString() const { return FValue; }
    std::int64_t GetAsInteger() const;
    double GetAsFloat() const;
    rtl::TDateTime GetAsDate() const;
    bool GetAsBoolean() const;
    rtl::Variant GetAsVariant() const;

    void SetValue(const std::string& v) {
        FValue = v;
        Avisar();
    }
    void SetValue(const char* v) {
        FValue = v ? v : "";
        Avisar();
    }
    void SetValue(const rtl::Variant& v);
    void SetAsString(const std::string& v) { SetValue(v); }
    void SetAsInteger(std::int64_t v);
    void SetAsFloat(double v);
    void SetAsDate(rtl::TDateTime v);
    void SetAsVariant(const rtl::Variant& v) { SetValue(v); }
    void Clear() {
        FValue.clear();
        Avisar();
    }
    // Its place in the list that holds it (0 when held by none).
    std::size_t Indice() const { return FIndice; }

private:
    friend class TnpqPowerParam;
    inline void Avisar() const;
    const TnpqPowerParam* FDono = nullptr;
    std::size_t FIndice = 0;
    std::string FName;
    std::string FCaption;
    TnpqTipoParam FKind;
    std::string FValue;
    bool FDeclared = false;
    bool FEnabled = true;
    bool FRequired = false;
    bool FOpcaoDoComponente = false;
    std::string FRestricao;
    std::string FControle;
    std::vector<std::string> FItens;
    std::vector<bool> FItensDesabilitados;
};

// The control of the parameter form that edits one parameter; the field it
// edits is the parameter item.
class TnFraControle : public rtl::TObject {
public:
    explicit TnFraControle(TnpqParamItem* campo) : FCampo(campo) {}
    TnpqParamItem* GetFieldValido() const { return FCampo; }
    const std::string& GetAsString() const { return FCampo->GetAsString(); }
    std::int64_t GetAsInteger() const { return FCampo->GetAsInteger(); }
    rtl::TDateTime GetAsDate() const { return FCampo->GetAsDate(); }
    void SetAsInteger(std::int64_t v) { FCampo->SetAsInteger(v); }
    // Shows a text as the control's value (the user's typing, as the form takes it).
    void SetAsString(const std::string& v) { FCampo->SetAsString(v); }
    // Empties the value the control shows.
    void Limpar() { FCampo->Clear(); }
    void SetInicialWidth(int w) { FInicialWidth = w; }
    int InicialWidth() const { return FInicialWidth; }
    // The user has entered a value in the control: the control's own event.
    virtual void ValorDigitado() {}
    // Shows its field's definition (Nutil::PegarDefinicao) anew: a list
    // offers the values of the definition's "name=value" lines, in their
    // order; a definition without lines leaves the list as it is.
    void Refresh();

private:
    TnpqParamItem* FCampo;
    int FInicialWidth = 0;
};

// A list of items the user marks; the parameter's value is the codes of the
// marked items joined by ";".
class TnCheckListBox : public rtl::TObject {
public:
    explicit TnCheckListBox(TnpqParamItem* campo) : FCampo(campo) {}
    int Count() const { return static_cast<int>(FCampo->Itens().size()); }
    bool Checked(int i) const;
    bool GetChecked(int i) const { return Checked(i); }
    void SetChecked(int i, bool marcado);
    // Whether the user may mark or unmark the item (a position without an
    // item is neither enabled nor changed).
    bool ItemEnabled(int i) const { return i >= 0 && i < Count() && FCampo->ItemEnabled(static_cast<std::size_t>(i)); }
    void SetItemEnabled(int i, bool habilitado) {
        if (i >= 0) FCampo->SetItemEnabled(static_cast<std::size_t>(i), habilitado);
    }
    // The user marks or unmarks an item.
    rtl::TNotifyEvent OnClickCheck;

private:
    TnpqParamItem* FCampo;
};

// A list of items of which the user picks one; the parameter's value is the
// item's code.
class TnComboBox : public rtl::TObject {
public:
    explicit TnComboBox(TnpqParamItem* campo) : FCampo(campo) {}
    // The position of the value among the items; -1 when it is none of them.
    int ItemIndex() const;
    // Picks the item at that position (its code becomes the value); -1, or
    // a position without an item, leaves the value empty.
    void SetItemIndex(int i);
    rtl::TNotifyEvent OnChange;

private:
    TnpqParamItem* FCampo;
};

class TnFraCtrlNDCheckListBox : public TnFraControle {
public:
    explicit TnFraCtrlNDCheckListBox(TnpqParamItem* campo) : TnFraControle(campo), FLista(campo) {}
    TnCheckListBox* CheckListBox() { return &FLista; }
    int Count() const { return FLista.Count(); }
    bool GetChecked(int i) const { return FLista.Checked(i); }
    void SetChecked(int i, bool marcado) { FLista.SetChecked(i, marcado); }
    bool ItemEnabled(int i) const { return FLista.ItemEnabled(i); }
    void SetItemEnabled(int i, bool habilitado) { FLista.SetItemEnabled(i, habilitado); }
    void ValorDigitado() override { FLista.OnClickCheck(&FLista); }

private:
    TnCheckListBox FLista;
};

class TnFraCtrlNDComboBox : public TnFraControle {
public:
    explicit TnFraCtrlNDComboBox(TnpqParamItem* campo) : TnFraControle(campo), FCombo(campo) {}
    TnComboBox* ComboBox() { return &FCombo; }
    void ValorDigitado() override { FCombo.OnChange(&FCombo); }
    // The list the report offers in place of the definition's: emptied, then
    // each item's code and caption in turn. The value stays as it was.
    void ClearItems();
    void AddValorNomes(const std::string& valor, const std::string& nome);
    // The captions of the items the report added, in their order.
    const std::vector<std::string>& Nomes() const { return FNomes; }

private:
    TnComboBox FCombo;
    std::vector<std::string> FNomes;
};

// A look-up field: the rows it offers are those of its table that meet the
// condition its filter event builds.
class TnFraCtrlNDLink : public TnFraControle {
public:
    using TnFraControle::TnFraControle;
    rtl::TMethodEvent<rtl::TObject*, std::string&> OnFiltrar;
    // The condition of the look-up, as the filter event leaves it.
    std::string Filtro() {
        std::string f;
        OnFiltrar(this, f);
        return f;
    }
};

class TnpqPowerParam : public rtl::TObject {
public:
    TnpqPowerParam() = default;
    ~TnpqPowerParam() override;

    // The item of that name, created (empty) when there is none yet.
    TnpqParamItem* Param(const std::string& name);
    // The item of that name, nullptr when there is none.
    TnpqParamItem* FindParam(const std::string& name) const;
    bool Exists(const std::string& name) const { return FindParam(name) != nullptr; }
    // Text of the item, empty when there is none.
    std::string GetValues(const std::string& name) const;
    // Writes the text (an empty text clears it).
    void SetValues(const std::string& name, const std::string& value);
    void SetValues(const std::string& name, std::int64_t value);
    void SetValues(const std::string& name, int value) { SetValues(name, static_cast<std::int64_t>(value)); }
    void SetValues(const std::string& name, double value);
    void SetValues(const std::string& name, const char* value) { SetValues(name, std::string(value)); }

    // Every value of other into this set's item of the same name (made when
    // missing); an item other lacks keeps its value.
    void AssignValues(const TnpqPowerParam& other);

    // Declares a parameter of the form.
    TnpqParamItem* Declare(const std::string& name, TnpqTipoParam kind, const std::string& caption,
                           const std::string& defaultValue);
    // Enables or disables a field of the parameter form.
    void EdEnabledField(const std::string& name, bool enabled) { Param(name)->SetEnabled(enabled); }
    void EdRequiredField(const std::string& name, bool required) { Param(name)->SetRequired(required); }
    // The form's control of a declared parameter, or of the company and
    // establishment fields every form has (pCodigoEmpresa, pCodigoEstab); a
    // name the form lacks raises.
    TnFraControle* EdFindFieldControl(const std::string& name);
    // The layout variables the bands in use show, in place of those named
    // before (the report object tells them anew when it applies a variant).
    void SetVariaveisDoLeiaute(const std::vector<std::string>& nomes);
    // The item of a declared parameter or of a layout variable the bands in
    // use show (made when missing, as a report reads its layout by what it
    // declares); nullptr when neither declares the name.
    TnpqParamItem* ParamUnCheck(const std::string& name);
    // The user has entered the parameter's value: its control's event, when
    // the form made the control.
    void ValorDigitado(const std::string& name);
    // Loads the values into the display of the parameters; without a form
    // (nullptr) there is nothing to show.
    void DisplayParamsLoad(rtl::TObject* form) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    TnpqParamItem* Items(int i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }

    // The watcher of the items' values (nullptr: none).
    void SetObservador(TnpqObservadorParam* o) { FObservador = o; }
    TnpqObservadorParam* Observador() const { return FObservador; }

private:
    TnpqObservadorParam* FObservador = nullptr;
    std::vector<std::unique_ptr<TnpqParamItem>> FItems;
    std::unordered_map<std::string, std::size_t> FIndex;  // upper-case name -> item
    std::unordered_map<std::string, std::unique_ptr<TnFraControle>> FControles;  // same keys
    std::unordered_set<std::string> FVariaveisDoLeiaute;  // upper-case names
    // Names as the reports write them -> item (a book sets its variables by
    // name on every line); items are never removed.
    mutable std::unordered_map<std::string, std::size_t> FComoEscrito;
    // The item last found, and for each item the one found after it.
    mutable std::size_t FUltimo = 0;
    mutable std::vector<std::size_t> FSeguinte;
};

// A value of a parameter that the report refuses in the parameter form: the
// message, and the item the form takes the user back to.
inline void TnpqParamItem::Avisar() const {
    if (FDono && FDono->Observador()) FDono->Observador()->ValorMudou(*this);
}

class EnParam : public rtl::Exception {
public:
    EnParam(TnpqParamItem* item, std::string message);
    ~EnParam() override;
    TnpqParamItem* Param() const { return FParam; }
    const char* ClassName() const noexcept override { return "EnParam"; }

private:
    TnpqParamItem* FParam;
};

// A query of the writer with its parameter list: the report object and the
// report modules are both power queries.
class TnpqPowerQuery : public rtl::TComponent {
public:
    explicit TnpqPowerQuery(rtl::TComponent* owner = nullptr) : TComponent(owner) {}
    TnpqPowerParam* GetParams() { return &FParams; }
    const TnpqPowerParam* GetParams() const { return &FParams; }
    // Page number printed on the current page and counted on from it.
    virtual void SetPageNo(int n) { FPageNo = n; }
    int PageNo() const { return FPageNo; }

protected:
    TnpqPowerParam FParams;
    int FPageNo = 0;
};
