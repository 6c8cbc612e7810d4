/*
 * Maps whole pages straight from the system at addresses under 2 GiB. Release needs the size that
 * was given to Allocate, because outside Windows the mapped length is worked out again from it.
 */
#include "LowMem.h"

#include <cstdint>
#include <new>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace rtl::LowMem {

namespace {
constexpr std::uintptr_t kLimit = 0x80000000u;  // 2 GiB

// Rounds up to whole pages: 5000 becomes 8192.
std::size_t Rounded(std::size_t size) {
    const std::size_t page = 4096;
    return (size + page - 1) / page * page;
}
}  // namespace

void* Allocate(std::size_t size) {
    std::size_t len = Rounded(size ? size : 1);
#if defined(_WIN32)
    // Walk the low addresses for a free range.
    for (std::uintptr_t at = 0x10000000u; at + len < kLimit; at += 0x100000u) {
        void* p = VirtualAlloc(reinterpret_cast<void*>(at), len, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (p) return p;
    }
    throw std::bad_alloc();
#else
#if defined(MAP_32BIT)
    void* p = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
#else
    void* p = mmap(reinterpret_cast<void*>(0x10000000u), len, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
#endif
    if (p == MAP_FAILED) throw std::bad_alloc();
    // Without MAP_32BIT the address given to mmap is only a hint, so the end of the block is
    // checked and a block lying too high is unmapped before raising.
    if (reinterpret_cast<std::uintptr_t>(p) + len > kLimit) {
        munmap(p, len);
        throw std::bad_alloc();
    }
    return p;
#endif
}

void Release(void* p, std::size_t size) noexcept {
    if (!p) return;
#if defined(_WIN32)
    (void)size;
    VirtualFree(p, 0, MEM_RELEASE);
#else
    munmap(p, Rounded(size ? size : 1));
#endif
}

}  // namespace rtl::LowMem
