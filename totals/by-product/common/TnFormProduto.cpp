/*
 * Keeps the fields of the parameter form consistent with one another while the user changes them.
 * DepoisConfigurar ties the handlers to the controls that exist and applies the starting state;
 * from then on the movement handler governs the credit and debit types, and the model handler goes
 * on to the grouping handler, which reads the model back from the form. Each tie leaves a closure
 * in FSoltar, and the destructor runs them to untie the events.
 */
#include "TnFormProduto.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"
#include "TnrwBaseDll.h"

namespace {

// Sets the event and records how to undo it. The closure clears the event only while it still
// belongs to dono, so a handler that another object has set since then stays. It holds a reference
// to the event, so the control must still exist when the closure runs.
template <class Ev>
void Ligar(Ev& evento, Ev novo, std::vector<std::function<void()>>& soltar, const void* dono) {
    evento = std::move(novo);
    soltar.push_back([&evento, dono] {
        if (evento.Data() == dono) evento = nullptr;
    });
}

// Gives null when the field's control is absent or of another kind, so callers test the result.
TnCheckListBox* Lista(TnpqPowerParam& p, const std::string& nome) {
    auto* c = dynamic_cast<TnFraCtrlNDCheckListBox*>(p.EdFindFieldControl(nome));
    return c ? c->CheckListBox() : nullptr;
}

}  // namespace

TnFormProduto::TnFormProduto(TnrwBaseDll& relatorio, TDiferencas diferencas)
    : FRelatorio(relatorio), FDiferencas(std::move(diferencas)) {}

TnFormProduto::~TnFormProduto() {
    for (auto& s : FSoltar) s();
}

TnpqPowerParam& TnFormProduto::Params() const { return *FRelatorio.GetParams(); }

void TnFormProduto::DepoisConfigurar() {
    TnpqPowerParam& p = Params();
    if (p.ParamUnCheck("pTipoMovimento") && p.ParamUnCheck("pTipoCredito")) {
        if (TnCheckListBox* mov = Lista(p, "pTipoMovimento")) {
            Ligar(mov->OnClickCheck, rtl::TNotifyEvent(this, &TnFormProduto::DoCDTIPOMOVIMENTOClick), FSoltar, this);
            // The starting state only enables or disables the fields; unlike a click, it clears
            // nothing, so values already there remain.
            p.EdEnabledField("pTipoCredito", mov->Checked(0));
            if (p.ParamUnCheck("pTipoDebito")) p.EdEnabledField("pTipoDebito", mov->Checked(1));
        }
    }
    const std::pair<const char*, void (TnFormProduto::*)(rtl::TObject*, std::string&)> filtros[] = {
        {"pTipoCredito", &TnFormProduto::FiltrarTipoCredito}, {"pTipoDebito", &TnFormProduto::FiltrarTipoDebito}};
    for (const auto& [nome, filtro] : filtros) {
        if (!p.ParamUnCheck(nome)) continue;
        TnFraControle* c = p.EdFindFieldControl(nome);
        c->SetInicialWidth(190);
        if (auto* link = dynamic_cast<TnFraCtrlNDLink*>(c))
            Ligar(link->OnFiltrar, rtl::TMethodEvent<rtl::TObject*, std::string&>(this, filtro), FSoltar, this);
    }
    if (p.ParamUnCheck("pModelo") && p.ParamUnCheck("pAgrupar")) {
        auto* modelo = dynamic_cast<TnFraCtrlNDComboBox*>(p.EdFindFieldControl("pModelo"));
        if (modelo) {
            Ligar(modelo->ComboBox()->OnChange, rtl::TNotifyEvent(this, &TnFormProduto::DoCDMODELOChange), FSoltar, this);
            // Run once by hand, because tying the event does not fire it and the other fields must
            // match the model already shown.
            DoCDMODELOChange(modelo->ComboBox());
        }
        if (TnCheckListBox* agrupar = Lista(p, "pAgrupar")) {
            Ligar(agrupar->OnClickCheck, rtl::TNotifyEvent(this, &TnFormProduto::DoCDAgruparChange), FSoltar, this);
            DoCDAgruparChange(agrupar);
        }
    }
}

void TnFormProduto::DoCDTIPOMOVIMENTOClick(rtl::TObject* Sender) {
    auto* lista = dynamic_cast<TnCheckListBox*>(Sender);
    if (!lista) return;
    TnpqPowerParam& p = Params();
    const std::pair<int, const char*> tipos[] = {{0, "pTipoCredito"}, {1, "pTipoDebito"}};
    for (const auto& [item, nome] : tipos) {
        if (!p.ParamUnCheck(nome)) continue;
        const bool marcado = lista->Checked(item);
        p.EdEnabledField(nome, marcado);
        // A disabled field is emptied too, or a type chosen earlier would remain behind a movement
        // that is no longer checked.
        if (!marcado) p.EdFindFieldControl(nome)->Limpar();
    }
}

int TnFormProduto::ModeloEscolhido() const {
    auto* c = dynamic_cast<TnFraCtrlNDComboBox*>(Params().EdFindFieldControl("pModelo"));
    // A combo with nothing selected has position -1 and also gives 0, which counts as no synthetic
    // model.
    return c ? c->ComboBox()->ItemIndex() + 1 : 0;
}

void TnFormProduto::DesmarcarTudo(const std::string& param) const {
    if (TnCheckListBox* l = Lista(Params(), param))
        for (int i = 0; i < l->Count(); ++i) l->SetChecked(i, false);
}

void TnFormProduto::DoCDMODELOChange(rtl::TObject* Sender) {
    auto* combo = dynamic_cast<TnComboBox*>(Sender);
    if (!combo) return;
    TnpqPowerParam& p = Params();
    const int modelo = combo->ItemIndex() + 1;
    const bool sintetico = modelo == 2 || modelo == 3;
    if (sintetico) {
        p.EdEnabledField("pAgrupar", true);
        if (FDiferencas.AoMudarModelo) FDiferencas.AoMudarModelo(p, true);
        // The grouping handler comes last, so it has the final say on pGerarTotalizacao after the
        // report's own changes. A missing list arrives as null and counts as no grouping.
        DoCDAgruparChange(Lista(p, "pAgrupar"));
    } else {
        // Enabled before AoMudarModelo, so that the report can still change it for this model.
        p.EdEnabledField("pGerarTotalizacao", true);
        if (FDiferencas.AoMudarModelo) FDiferencas.AoMudarModelo(p, false);
        p.EdEnabledField("pAgrupar", false);
        DesmarcarTudo("pAgrupar");
    }
}

// Allows the closing tables unless a synthetic model has no grouping. Model 2 with nothing checked
// disables and clears pGerarTotalizacao; model 2 with one grouping checked, or model 1, enables
// it.
void TnFormProduto::DoCDAgruparChange(rtl::TObject* Sender) {
    bool algum = false;
    if (auto* l = dynamic_cast<TnCheckListBox*>(Sender))
        for (int i = 0; i < l->Count() && !algum; ++i) algum = l->Checked(i);
    const int modelo = ModeloEscolhido();
    if ((modelo == 2 || modelo == 3) && !algum) {
        Params().EdEnabledField("pGerarTotalizacao", false);
        DesmarcarTudo("pGerarTotalizacao");
    } else {
        Params().EdEnabledField("pGerarTotalizacao", true);
    }
}

void TnFormProduto::FiltrarTipoCredito(rtl::TObject*, std::string& Filtro) {
    Filtro = Nutil::TemDados("", Filtro, " and ") + " CODIGOTABSPED like '" + "4.3.07" + "%'";
}

void TnFormProduto::FiltrarTipoDebito(rtl::TObject*, std::string& Filtro) {
    const std::string antes = Nutil::TemDados("", Filtro, " and ");
    if (!FDiferencas.DebitoPorAlternativas) {
        // Only the first prefix is used here, and at(0) throws on an empty list, so a report
        // without alternatives must give at least one table.
        Filtro = antes + " CODIGOTABSPED like '" + FDiferencas.TabelasDebito.at(0) + "%'";
        return;
    }
    // The alternatives together, so that the condition before them holds
    // for every one.
    std::string alternativas;
    // The entries are taken as whole patterns: no "%" is added here, unlike the single prefix
    // above.
    for (const auto& t : FDiferencas.TabelasDebito)
        alternativas += (alternativas.empty() ? "" : " or ") + std::string(" (CODIGOTABSPED like ") +
                        Nutil::ValorParaFiltro(rtl::Variant(t), TFieldType::ftString) + ")";
    Filtro = antes + (antes.empty() ? alternativas : "(" + alternativas + ")");
}
