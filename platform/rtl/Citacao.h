#pragma once
// The one way a message quotes a value a user gave.
#include <string>

namespace rtl {
// 'texto', or its first maximo characters and "…" when longer, so that a
// message never echoes a pasted page of text.
std::string CitarValor(const std::string& texto, int maximo = 60);
}  // namespace rtl
