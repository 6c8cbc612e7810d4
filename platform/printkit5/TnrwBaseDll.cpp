#include "TnrwBaseDll.h"

#include "SysUtils.h"
#include "TnClientDataSet.h"

TnrwBaseDll::TnrwBaseDll(TnrwReport* _ARep) : FRep(_ARep) {}

TnrwBaseDll::~TnrwBaseDll() {
    Desligar(FRep->BeforeReport);
    Desligar(FRep->AfterPage);
    Desligar(FRep->LayoutSetup);
    Desligar(FRep->BeforeSection);
    Desligar(FRep->AfterSection);
}

bool TnrwBaseDll::PercorrerEstabelecimentos(const std::function<void()>& passo) {
    TnClientDataSet* estab = CdsEstab();
    const int total = estab->RecordCount();
    int k = 0;
    for (estab->First(); !estab->Eof(); estab->Next()) {
        passo();
        if (FRep->CSLShowProgress(++k, total)) return false;
    }
    return true;
}

std::string TnrwBaseDll::Versao() { return "[versao: 1.0.0.0]"; }
rtl::TIntegerDynArray TnrwBaseDll::CriarListaSectionsParaZebrar() { return {}; }
rtl::TIntegerDynArray TnrwBaseDll::CriarListaSectionsTrocaCor() { return {}; }
void TnrwBaseDll::RepInterno(TnrwReportModule* module) {
    if (module) FRep->ImprimirModulo(*module, module->ClassName());
}
void TnrwBaseDll::ImprimirInterno() {}
void TnrwBaseDll::DoParamChange(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoParamEnter(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoParamExit(rtl::TObject*, TnpqParamItem*) {}
void TnrwBaseDll::DoZebradoBeforeSection(rtl::TObject*, int) {}
void TnrwBaseDll::DepoisConfigurar(rtl::TWinControl*) {}
void TnrwBaseDll::AntesConfigurar(rtl::TWinControl*) {}
TnrwNomesUsados TnrwBaseDll::NomesDaDefinicao() const { return {}; }

TnClientDataSet* TnrwBaseDll::CdsEstab() const {
    if (TnClientDataSet* c = FRep->Cursor()) return c;
    auto* self = const_cast<TnrwBaseDll*>(this);
    if (!self->FCursorVazio) {
        self->FCursorVazio = std::make_unique<TnClientDataSet>();
        self->FCursorVazio->CreateDataSet();
    }
    return self->FCursorVazio.get();
}

std::string TnrwBaseDll::RepParam(const std::string& name) const { return FRep->GetParams()->GetValues(name); }
void TnrwBaseDll::RepParam(const std::string& name, const std::string& value) { FRep->GetParams()->SetValues(name, value); }
void TnrwBaseDll::RepParam(const std::string& name, std::int64_t value) { FRep->GetParams()->SetValues(name, value); }
void TnrwBaseDll::RepParam(const std::string& name, double value) { FRep->GetParams()->SetValues(name, value); }

void TnrwBaseDll::RepObjCaption(const std::string& name, const std::string& caption) {
    FRep->LabelByName(name)->SetCaption(caption);
}
