#pragma once
// The module factory: host modules (providers, report modules) by registered
// class name, case ignored.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TObject.h"

namespace Nutilform {

using TFabrica = std::function<rtl::TComponent*(rtl::TComponent* owner)>;

// Registers a module class; the platform's providers do it at load.
void RegistrarClasse(const std::string& className, TFabrica fabrica);
// Takes a class off the registry (a library that registered it unloads).
void RemoverClasse(const std::string& className);
bool ClasseRegistrada(const std::string& className);
// The factory registered under a name (empty when none).
TFabrica FabricaRegistrada(const std::string& className);
std::vector<std::string> ClassesRegistradas();

// A new instance owned by the caller (or by owner). An unknown name raises
// "Classe de módulo 'x' não registrada".
rtl::TComponent* CriarDMNovo(const std::string& className, rtl::TComponent* owner = nullptr);
// The same, with an instance name. Without an owner the module is kept by
// the factory under its class and instance name until DestruirDM releases
// it; with one, its owner frees it.
rtl::TComponent* CriarDM(const std::string& className, rtl::TComponent* owner, const std::string& instanceName);
// Frees the module CriarDM last made under that class and instance name
// (case ignored) and not yet released; none: nothing.
void DestruirDM(const std::string& className, const std::string& instanceName);
// Frees a module for good (nullptr allowed); one CriarDM keeps is forgotten
// by it, so that the next CriarDM of its name makes a live one.
void DestruirDMDefinitivo(rtl::TComponent* module);

// A module named as CriarDM names it, cast to the module's kind and owned by
// the caller's handle; a module of another kind raises. CriarDMNovoComo: without an instance name.
template <class T>
std::unique_ptr<T> CriarDMComo(const std::string& className, const std::string& instanceName);
template <class T>
std::unique_ptr<T> CriarDMNovoComo(const std::string& className) {
    return CriarDMComo<T>(className, "");
}

}  // namespace Nutilform

// Registers a module class under its own name at library load.
#define NRW_REGISTRAR_MODULO(T)                                                                   \
    namespace {                                                                                   \
    const bool nrwModulo_##T = (Nutilform::RegistrarClasse(#T, [](rtl::TComponent* o) -> rtl::TComponent* { \
                                    return new T(o);                                              \
                                }),                                                               \
                                true);                                                            \
    }

#include "Exception.h"

template <class T>
std::unique_ptr<T> Nutilform::CriarDMComo(const std::string& className, const std::string& instanceName) {
    // The caller's handle owns it: not one of the modules CriarDM keeps.
    std::unique_ptr<rtl::TComponent> c(CriarDMNovo(className, nullptr));
    if (!instanceName.empty()) c->SetName(instanceName);
    if (auto* t = dynamic_cast<T*>(c.get())) {
        c.release();
        return std::unique_ptr<T>(t);
    }
    throw rtl::Exception("O módulo '" + className + "' (" + c->ClassName() + ") não é do tipo esperado");
}
