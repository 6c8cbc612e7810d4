/*
 * Keeps a process-wide map from upper-cased name to one module: registering only adds the entry,
 * and PrepararDM creates the module on first request, then runs its fill, if any, on each call.
 */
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
struct TCompartilhado {
    std::unique_ptr<TnDMClientDataSet> modulo;
    std::function<void(TnDMClientDataSet&)> carga;  // empty: filled by a provider
};
std::map<std::string, TCompartilhado>& Compartilhados() {
    // Built on first use, so registrations made during static initialization find it ready.
    static std::map<std::string, TCompartilhado> m;
    return m;
}
}  // namespace

void Nutildb::RegistrarDMCompartilhado(const std::string& nome) { Compartilhados()[rtl::UpperCase(nome)]; }

void Nutildb::RegistrarDMCompartilhado(const std::string& nome, std::function<void(TnDMClientDataSet&)> carga) {
    // Registering again replaces only the fill; an existing module and pointers to it stay valid.
    Compartilhados()[rtl::UpperCase(nome)].carga = std::move(carga);
}

TnDMClientDataSet* Nutildb::PrepararDM(const std::string& nome, const std::string&, bool, bool, const std::string&) {
    auto i = Compartilhados().find(rtl::UpperCase(nome));
    if (i == Compartilhados().end()) throw rtl::Exception("Módulo de dados '" + nome + "' não registrado");
    auto& m = i->second.modulo;
    if (!m) {
        m = std::make_unique<TnDMClientDataSet>();
        // The first request's spelling sticks: after "Abc", asking for "ABC" returns the module
        // named "Abc".
        m->SetName(nome);
    }
    if (i->second.carga) i->second.carga(*m);
    return m.get();
}
