#pragma once
// Unique paths under the temporary folder, so that two checkouts, two test
// programs or two runs of one test never share a file.
#include <string>

namespace nrwteste {

// A new path under the temporary folder ending in nome ("render.pdf",
// "nrwhost-e2e"): the process, a counter and a random number make it unique.
// Nothing is created.
std::string CaminhoTemporario(const std::string& nome);

}  // namespace nrwteste
