#include "Nutilform.h"

#include <map>

#include "Exception.h"
#include "SysUtils.h"

namespace Nutilform {

namespace {
struct Registro {
    std::string nome;
    TFabrica fabrica;
};
std::map<std::string, Registro>& Classes() {
    static auto* m = new std::map<std::string, Registro>();  // outlives the modules' statics
    return *m;
}
}  // namespace

void RegistrarClasse(const std::string& className, TFabrica fabrica) {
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
    rtl::TComponent* c = CriarDMNovo(className, owner);
    if (!instanceName.empty()) c->SetName(instanceName);
    return c;
}

void DestruirDMDefinitivo(rtl::TComponent* module) { delete module; }

}  // namespace Nutilform
