#pragma once
// Memory below 2 GiB, for objects whose address the host hands over as a
// 32-bit signed integer (the report object). Each block is mapped on its own.
#include <cstddef>

namespace rtl::LowMem {

// Raises std::bad_alloc when no such memory is available.
void* Allocate(std::size_t size);
void Release(void* p, std::size_t size) noexcept;

}  // namespace rtl::LowMem
