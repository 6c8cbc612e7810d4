/*
 * Actions and tool buttons as plain components: executing an action calls its handler directly.
 * The form creates its action list, CriarToolButton adds an action to it for each button, and
 * FindAction finds that action again by name.
 */
#include "TnFrmVisual.h"

#include "SysUtils.h"

bool TAction::Execute() {
    if (!Enabled) return false;
    OnExecute(this);
    return true;
}

TAction* TnActionList::FindAction(const std::string& name) const {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* a = dynamic_cast<TAction*>(Components(i)); a && rtl::AnsiSameText(a->Name(), name)) return a;
    return nullptr;
}

TAction* TnActionList::Actions(int i) const { return dynamic_cast<TAction*>(Components(i)); }

TnFrmVisual::TnFrmVisual(rtl::TComponent* owner) : TCustomForm(owner), FActionList(new TnActionList(this)) {
    FActionList->SetName("ActionList");
}

// The action is named "act" plus the button's name, so a button "btnX" has the action "actbtnX".
// Unnamed parameters are accepted and have no effect.
TnToolButton* TnFrmVisual::CriarToolButton(const std::string& name, const std::string& caption, int imageIndex,
                                           rtl::TNotifyEvent onClick, const std::string& shortCut, int, int, bool,
                                           bool habilitado, bool, const void*, const std::string&) {
    auto* acao = new TAction(FActionList);
    acao->SetName("act" + name);
    acao->Caption = caption;
    acao->ShortCut = shortCut;
    acao->ImageIndex = imageIndex;
    acao->Enabled = habilitado;
    acao->OnExecute = std::move(onClick);
    auto* botao = new TnToolButton(this);
    botao->SetName(name);
    botao->SetParent(this);
    botao->Action = acao;
    ++FBotoes;
    return botao;
}

// The search starts at control itself. Without topForm the nearest form ends it; with topForm it
// climbs to the root and the outermost form wins.
TCustomForm* GetParentForm(rtl::TWinControl* control, bool topForm) {
    TCustomForm* form = nullptr;
    for (rtl::TWinControl* c = control; c; c = c->Parent())
        if (auto* f = dynamic_cast<TCustomForm*>(c)) {
            form = f;
            if (!topForm) break;
        }
    return form;
}

void SoltarAcao(TAction* acao, const void* dono) {
    // IsLive comes before any read of the action, which may already be freed. A handler that
    // belongs to another object stays.
    if (acao && rtl::TObject::IsLive(acao) && acao->OnExecute.Data() == dono) acao->OnExecute = nullptr;
}
