#pragma once
// TObject, the root class, and TComponent, the owned component.
//
// Every TObject registers itself in a registry of live objects while it is
// alive, so that an address handed over by the host can be checked before
// anything is read through it (TObject::IsLive). An object that must travel
// in a 32-bit integer, where its address may not fit, goes as a handle of
// the same registry (TObject::Handle, TObject::FromHandle).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rtl {

class TObject {
public:
    TObject();
    virtual ~TObject();
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // Name of the most derived class ("TnrwReport").
    virtual std::string ClassName() const;

    // True when address is the address of a TObject that is alive now. Never
    // reads through the address.
    static bool IsLive(const void* address) noexcept;
    static std::size_t LiveCount() noexcept;

    // A handle naming this object in a 32-bit integer: the same for as long
    // as it lives, above 0, never given to another object afterwards.
    std::int32_t Handle() const;
    // The live object a handle names; nullptr for 0, a handle never given or
    // one whose object is gone.
    static TObject* FromHandle(std::int32_t handle) noexcept;
};

// Frees the object the pointer holds and clears the pointer (FreeAndNil).
template <class T>
void FreeAndNil(T*& p) {
    T* old = p;
    p = nullptr;
    delete old;
}

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    // Frees the owned components, then leaves the owner's list.
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name) { FName = name; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int i) const;
    // Owned component by name, case ignored; nullptr when none.
    TComponent* FindComponent(const std::string& name) const;

    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

private:
    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
};

// Windowed control of the host's forms (the parameter form hands one to the
// report's configuration events). The reports only pass it on.
class TWinControl : public TComponent {
public:
    using TComponent::TComponent;
    // The control this one sits in (nullptr: a top-level window).
    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* p) { FParent = p; }

private:
    TWinControl* FParent = nullptr;
};

// A method pointer: the code and the instance it runs on (Data), so that an
// event can be tested for pointing to a given instance.
template <class... Args>
class TMethodEvent {
public:
    TMethodEvent() = default;
    TMethodEvent(std::nullptr_t) {}
    template <class C>
    TMethodEvent(C* instance, void (C::*method)(Args...))
        : FData(instance), FCode([instance, method](Args... a) { (instance->*method)(a...); }) {}
    TMethodEvent(const void* data, std::function<void(Args...)> code)
        : FData(data), FCode(std::move(code)) {}

    explicit operator bool() const { return static_cast<bool>(FCode); }
    const void* Data() const { return FData; }
    void operator()(Args... a) const {
        if (FCode) FCode(a...);
    }

private:
    const void* FData = nullptr;
    std::function<void(Args...)> FCode;
};

using TNotifyEvent = TMethodEvent<TObject*>;

}  // namespace rtl
