#pragma once
// The providers' library registers its module classes when it is loaded; the
// host calls this to make sure it is.
namespace Providers {
void Carregar();
}
