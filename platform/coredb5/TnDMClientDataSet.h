#pragma once
// A host data module around one main table: the posting table modules the
// accounting integration fills and the checks read. The host keeps one
// shared instance of each by name (Nutildb::PrepararDM); whoever asks for it
// borrows it and never frees it.
#include <functional>
#include <string>

#include "TObject.h"
#include "TnClientDataSet.h"

class TnDMClientDataSet : public rtl::TComponent {
public:
    explicit TnDMClientDataSet(rtl::TComponent* owner = nullptr);
    // The main table: its rows belong to the module until its next fill.
    TnClientDataSet& Principal() { return *FPrincipal; }

private:
    TnClientDataSet* FPrincipal;  // owned as a component of the module
};

namespace Nutildb {
// Declares a shared module's name (the platform's providers do, at load).
void RegistrarDMCompartilhado(const std::string& nome);
// A module that fills itself (a register's table): carga fills its main
// table from the default connection at every PrepararDM, so that a print
// on another database never reads the rows of the one before.
void RegistrarDMCompartilhado(const std::string& nome, std::function<void(TnDMClientDataSet&)> carga);
// The shared module of that name (case ignored), made on first request; it
// is the host's, never the caller's. An undeclared name raises. The other
// arguments are the host's fetch options and change nothing.
TnDMClientDataSet* PrepararDM(const std::string& nome, const std::string& s1 = "", bool b1 = false, bool b2 = true,
                              const std::string& s2 = "");
}  // namespace Nutildb
