#include "TnDMClientDataSet.h"

#include <map>
#include <memory>

#include "Exception.h"
#include "SysUtils.h"

TnDMClientDataSet::TnDMClientDataSet(rtl::TComponent* owner)
    : TComponent(owner), FPrincipal(new TnClientDataSet(this)) {
    FPrincipal->SetName("cdsPrincipal");
}

namespace {
std::map<std::string, std::unique_ptr<TnDMClientDataSet>>& Compartilhados() {
    static std::map<std::string, std::unique_ptr<TnDMClientDataSet>> m;
    return m;
}
}  // namespace

void Nutildb::RegistrarDMCompartilhado(const std::string& nome) { Compartilhados()[rtl::UpperCase(nome)]; }

TnDMClientDataSet* Nutildb::PrepararDM(const std::string& nome, const std::string&, bool, bool, const std::string&) {
    auto i = Compartilhados().find(rtl::UpperCase(nome));
    if (i == Compartilhados().end()) throw rtl::Exception("Módulo de dados '" + nome + "' não registrado");
    if (!i->second) {
        i->second = std::make_unique<TnDMClientDataSet>();
        i->second->SetName(nome);
    }
    return i->second.get();
}
