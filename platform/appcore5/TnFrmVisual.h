#pragma once
// The host's parameter form as the reports see it: a form with an action
// list, on which a report may add tool buttons (TnFrmVisual), and the
// lookup of the form that holds a control (GetParentForm).
#include <string>

#include "TObject.h"

// An action of a form: caption, shortcut, enabled state and what it runs.
class TAction : public rtl::TComponent {
public:
    using TComponent::TComponent;
    std::string Caption;
    std::string ShortCut;  // "F6"
    int ImageIndex = -1;
    bool Enabled = true;
    rtl::TNotifyEvent OnExecute;
    // Runs the action when it is enabled; false when it is not.
    bool Execute();
};

class TnActionList : public rtl::TComponent {
public:
    using TComponent::TComponent;
    // The action of that name, case ignored; nullptr when none.
    TAction* FindAction(const std::string& name) const;
    int ActionCount() const { return ComponentCount(); }
    TAction* Actions(int i) const;
};

// A button of the form's tool bar, working through its action.
class TnToolButton : public rtl::TWinControl {
public:
    using TWinControl::TWinControl;
    TAction* Action = nullptr;
};

class TCustomForm : public rtl::TWinControl {
public:
    using TWinControl::TWinControl;
};

// The parameter form of the host's reports.
class TnFrmVisual : public TCustomForm {
public:
    explicit TnFrmVisual(rtl::TComponent* owner = nullptr);
    TnActionList* ActionList() const { return FActionList; }
    // Adds a tool button named name whose action ("act" + name, in the
    // action list) runs onClick; the button and the action belong to the form.
    TnToolButton* CriarToolButton(const std::string& name, const std::string& caption, int imageIndex,
                                  rtl::TNotifyEvent onClick, const std::string& shortCut, int grupo, int posicao,
                                  bool visivel, bool habilitado, bool separador, const void* actionClass,
                                  const std::string& dica);
    int ToolButtonCount() const { return FBotoes; }

private:
    TnActionList* FActionList;
    int FBotoes = 0;
};

// The form that holds the control, following its parents (with topForm, the
// outermost one); nullptr when it sits in none.
TCustomForm* GetParentForm(rtl::TWinControl* control, bool topForm = true);

// Takes dono's handler off the action, when the action still lives and runs
// it: an instance that gave a tool button its handler lets go of it as it
// goes, for the form outlives it.
void SoltarAcao(TAction* acao, const void* dono);
