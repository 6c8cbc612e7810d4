/*
 * Checks object lifetime tracking, handles, component ownership, method events and low-memory
 * blocks. The lifetime tests keep an address or a handle after its object is gone and look it up
 * again, which is allowed because the lookups compare values without reading through them. The
 * ownership test counts destructor runs to show that nothing is freed twice.
 */
#include "TObject.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "LowMem.h"

using namespace rtl;

namespace {
// Adds one to the caller's counter when destroyed, so that counter must outlive the probe.
class TProbe : public TComponent {
public:
    TProbe(TComponent* owner, int* freed) : TComponent(owner), FFreed(freed) {}
    ~TProbe() override { ++*FFreed; }

private:
    int* FFreed;
};
}  // namespace

TEST(TObject, LiveRegistryTracksLifetime) {
    const void* addr;
    {
        TObject o;
        addr = &o;
        EXPECT_TRUE(TObject::IsLive(addr));
        EXPECT_EQ(o.ClassName(), "TObject");
    }
    EXPECT_FALSE(TObject::IsLive(addr));
    EXPECT_FALSE(TObject::IsLive(nullptr));
    int local = 0;
    // A valid address that belongs to no TObject is not in the live set.
    EXPECT_FALSE(TObject::IsLive(&local));
}

TEST(TObject, HandleNamesTheObjectWhileItLives) {
    auto* a = new TComponent();
    TComponent b;
    const std::int32_t ha = a->Handle();
    EXPECT_GT(ha, 0);
    EXPECT_EQ(a->Handle(), ha);
    EXPECT_NE(b.Handle(), ha);
    EXPECT_EQ(TObject::FromHandle(ha), a);
    EXPECT_EQ(TObject::FromHandle(b.Handle()), &b);
    delete a;
    // Gone with its object, and never given again.
    EXPECT_EQ(TObject::FromHandle(ha), nullptr);
    TComponent c;
    EXPECT_NE(c.Handle(), ha);
    EXPECT_EQ(TObject::FromHandle(0), nullptr);
    EXPECT_EQ(TObject::FromHandle(-1), nullptr);
}

TEST(TComponent, OwnerFreesOwnedAndFreedComponentLeavesOwner) {
    int freed = 0;
    auto* owner = new TComponent();
    auto* a = new TProbe(owner, &freed);
    auto* b = new TProbe(owner, &freed);
    a->SetName("cdsDados");
    b->SetName("cdsTotais");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent("CDSDADOS"), a);
    EXPECT_EQ(owner->FindComponent("nada"), nullptr);

    delete a;  // a report that frees a provider's dataset itself
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->FindComponent("cdsDados"), nullptr);

    delete owner;  // frees b only, and only once
    EXPECT_EQ(freed, 2);
}

TEST(TMethodEvent, KnowsItsInstance) {
    struct TListener : TObject {
        int calls = 0;
        void Handle(TObject*) { ++calls; }
    } l;
    TNotifyEvent ev(&l, &TListener::Handle);
    ASSERT_TRUE(static_cast<bool>(ev));
    EXPECT_EQ(ev.Data(), &l);
    ev(nullptr);
    EXPECT_EQ(l.calls, 1);
    // Converts through the nullptr_t constructor, so the assignment replaces both the code and the
    // instance with empty ones.
    ev = nullptr;
    EXPECT_FALSE(static_cast<bool>(ev));
    ev(nullptr);  // an empty event does nothing
    EXPECT_EQ(l.calls, 1);
}

TEST(LowMem, BlocksLieBelowTwoGiB) {
    void* p = LowMem::Allocate(100);
    ASSERT_NE(p, nullptr);
    EXPECT_LT(reinterpret_cast<std::uintptr_t>(p), 0x80000000u);
    // Writes the last of the 100 bytes asked for, to show that the block is usable to its end.
    static_cast<char*>(p)[99] = 1;
    LowMem::Release(p, 100);
}
