/*
 * Holds two process-wide collections: factories by upper-cased class name, and the ownerless
 * modules CriarDM made. Creation looks up the factory, runs it and names the result; CriarDM then
 * leaves the module to its owner or puts it on the list, from which the two destroy functions take
 * it.
 */
#include "Nutilform.h"

#include <iterator>
#include <map>
#include <memory>

#include "Exception.h"
#include "SysUtils.h"

namespace Nutilform {

namespace {
// The name is kept as registered because the map's key is upper-cased: new modules and
// ClassesRegistradas show this spelling.
struct Registro {
    std::string nome;
    TFabrica fabrica;
};
std::map<std::string, Registro>& Classes() {
    static auto* m = new std::map<std::string, Registro>();  // outlives the modules' statics
    return *m;
}
// The modules CriarDM keeps, oldest first, under "CLASS|INSTANCE".
struct Nomeado {
    std::string chave;
    std::unique_ptr<rtl::TComponent> modulo;
};
std::vector<Nomeado>& Nomeados() {
    static std::vector<Nomeado> v;
    return v;
}
// Both parts are upper-cased so that lookups ignore case: "TnFisDPTeste" with no instance name
// gives "TNFISDPTESTE|".
std::string ChaveNomeado(const std::string& className, const std::string& instanceName) {
    return rtl::AnsiUpperCase(className) + "|" + rtl::AnsiUpperCase(instanceName);
}
}  // namespace

void RegistrarClasse(const std::string& className, TFabrica fabrica) {
    // A second registration of the name, in whatever case, replaces the first.
    Classes()[rtl::AnsiUpperCase(className)] = Registro{className, std::move(fabrica)};
}

void RemoverClasse(const std::string& className) { Classes().erase(rtl::AnsiUpperCase(className)); }

bool ClasseRegistrada(const std::string& className) { return Classes().count(rtl::AnsiUpperCase(className)) > 0; }

TFabrica FabricaRegistrada(const std::string& className) {
    auto it = Classes().find(rtl::AnsiUpperCase(className));
    return it == Classes().end() ? TFabrica{} : it->second.fabrica;
}

std::vector<std::string> ClassesRegistradas() {
    std::vector<std::string> out;
    for (const auto& [k, r] : Classes()) out.push_back(r.nome);
    return out;
}

rtl::TComponent* CriarDMNovo(const std::string& className, rtl::TComponent* owner) {
    auto it = Classes().find(rtl::AnsiUpperCase(className));
    if (it == Classes().end()) throw rtl::Exception("Classe de módulo '" + className + "' não registrada");
    rtl::TComponent* c = it->second.fabrica(owner);
    c->SetName(it->second.nome);
    return c;
}

rtl::TComponent* CriarDM(const std::string& className, rtl::TComponent* owner, const std::string& instanceName) {
    // Held by a handle until it is passed on, so that an exception on the way frees it.
    std::unique_ptr<rtl::TComponent> c(CriarDMNovo(className, owner));
    if (!instanceName.empty()) c->SetName(instanceName);
    if (owner) return c.release();
    // No search for an equal key comes first: each ownerless call adds a module, even under a name
    // already on the list.
    Nomeados().push_back({ChaveNomeado(className, instanceName), std::move(c)});
    return Nomeados().back().modulo.get();
}

void DestruirDM(const std::string& className, const std::string& instanceName) {
    auto& nomeados = Nomeados();
    const std::string chave = ChaveNomeado(className, instanceName);
    for (auto it = nomeados.rbegin(); it != nomeados.rend(); ++it)
        if (it->chave == chave) {
            // Off the list first: the module's destructor may create or free others.
            std::unique_ptr<rtl::TComponent> modulo = std::move(it->modulo);
            // A reverse iterator's base() is the element after the one it shows, hence the
            // std::next to erase the match itself.
            nomeados.erase(std::next(it).base());
            return;
        }
}

void DestruirDMDefinitivo(rtl::TComponent* module) {
    // A module CriarDM keeps leaves the list first: the next CriarDM of its
    // name makes a live one.
    auto& nomeados = Nomeados();
    for (auto it = nomeados.begin(); it != nomeados.end(); ++it)
        if (it->modulo.get() == module) {
            // Destroyed on return, after the erase, so its destructor finds the list without it.
            std::unique_ptr<rtl::TComponent> m = std::move(it->modulo);
            nomeados.erase(it);
            return;
        }
    delete module;
}

}  // namespace Nutilform
