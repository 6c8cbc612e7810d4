/*
 * Keeps process-wide tables of the living objects and of the handles given for them, and lets
 * components own one another. Constructing a TObject enters its address in the live set;
 * destroying it takes out that entry and its handle, if one was given, and the static lookups read
 * the same tables under the same mutex. A handle is made at the first request and then found again
 * through the object's address. Component ownership takes no lock: InsertComponent and
 * RemoveComponent keep an owner's list and the child's FOwner in step.
 */
#include "TObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "Exception.h"
#include "SysUtils.h"

namespace rtl {

namespace {
std::unordered_set<const void*>& LiveObjects() {
    static auto* live = new std::unordered_set<const void*>();  // outlives every static object
    return *live;
}
// The handles given, both ways; an object leaves them when it goes.
struct THandles {
    std::unordered_map<std::int32_t, TObject*> Objetos;
    std::unordered_map<const TObject*, std::int32_t> Dados;
    // Last number given. It is raised before use, so the first handle is 1 and 0 stays free to
    // mean no object.
    std::int32_t Ultimo = 0;
};
THandles& Handles() {
    static auto* h = new THandles();  // outlives every static object
    return *h;
}
// Objects are also made on the host's drawing thread (a label's lines).
std::mutex& Trava() {
    static auto* t = new std::mutex;  // outlives every static object
    return *t;
}
}  // namespace

TObject::TObject() {
    std::lock_guard<std::mutex> g(Trava());
    LiveObjects().insert(this);
}
TObject::~TObject() {
    std::lock_guard<std::mutex> g(Trava());
    LiveObjects().erase(this);
    THandles& h = Handles();
    if (h.Dados.empty()) return;
    auto it = h.Dados.find(this);
    if (it == h.Dados.end()) return;
    // The handle number is read through the iterator, so this erase must come before the one that
    // invalidates it.
    h.Objetos.erase(it->second);
    h.Dados.erase(it);
}

std::int32_t TObject::Handle() const {
    std::lock_guard<std::mutex> g(Trava());
    THandles& h = Handles();
    auto it = h.Dados.find(this);
    if (it != h.Dados.end()) return it->second;
    // Handles are not reused: a stale one never names a newer object.
    if (h.Ultimo == std::numeric_limits<std::int32_t>::max())
        throw Exception("Não há mais identificadores de objeto disponíveis");
    const std::int32_t novo = ++h.Ultimo;
    h.Objetos.emplace(novo, const_cast<TObject*>(this));
    h.Dados.emplace(this, novo);
    return novo;
}

TObject* TObject::FromHandle(std::int32_t handle) noexcept {
    std::lock_guard<std::mutex> g(Trava());
    const THandles& h = Handles();
    auto it = h.Objetos.find(handle);
    return it == h.Objetos.end() ? nullptr : it->second;
}

std::string TObject::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle returns a malloc'd buffer that the caller frees; the text was copied into
    // name first. On failure the pointer is null, which free accepts.
    std::free(demangled);
    // Cuts at the last "::", so "rtl::TObject" gives "TObject".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

bool TObject::IsLive(const void* address) noexcept {
    if (!address) return false;
    std::lock_guard<std::mutex> g(Trava());
    return LiveObjects().count(address) > 0;
}

std::size_t TObject::LiveCount() noexcept {
    std::lock_guard<std::mutex> g(Trava());
    return LiveObjects().size();
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Owned components go first; each one leaves this list as it is freed.
    while (!FComponents.empty()) {
        // The child's destructor calls RemoveComponent on this owner, which shrinks the list and
        // lets the loop end. Taking the last element afresh each time avoids holding an iterator
        // across that change.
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
    // Leaving the former owner first keeps a component in one list at most; in two, it would be
    // deleted twice.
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
