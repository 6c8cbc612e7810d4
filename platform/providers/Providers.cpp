#include "Providers.h"

namespace Providers {
void Carregar() {}
}  // namespace Providers
