#include "TObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <unordered_set>

#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

namespace {
std::unordered_set<const void*>& LiveObjects() {
    static auto* live = new std::unordered_set<const void*>();  // outlives every static object
    return *live;
}
}  // namespace

TObject::TObject() { LiveObjects().insert(this); }
TObject::~TObject() { LiveObjects().erase(this); }

std::string TObject::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool TObject::IsLive(const void* address) noexcept {
    return address && LiveObjects().count(address) > 0;
}

std::size_t TObject::LiveCount() noexcept { return LiveObjects().size(); }

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Owned components go first; each one leaves this list as it is freed.
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        delete c;
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int i) const {
    if (i < 0 || i >= ComponentCount())
        throw EListError("Índice de componente fora dos limites (" + IntToStr(i) + ")");
    return FComponents[static_cast<std::size_t>(i)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
    if (!c || c->FOwner == this) return;
    if (c->FOwner) c->FOwner->RemoveComponent(c);
    FComponents.push_back(c);
    c->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* c) {
    for (auto it = FComponents.begin(); it != FComponents.end(); ++it) {
        if (*it == c) {
            FComponents.erase(it);
            c->FOwner = nullptr;
            return;
        }
    }
}

}  // namespace rtl
