#include "nrwBaseDllReg.h"

#include <cstdint>
#include <memory>

#include "Exception.h"
#include "SysUtils.h"
#include "TnrwReport.h"

namespace nrwBaseDllReg {
const TnrwBaseDllClass* FClassDll = nullptr;
}  // namespace nrwBaseDllReg

using nrwBaseDllReg::FClassDll;

const TnrwBaseDllClass* ClassDll() { return FClassDll; }

namespace {
// The report object the handle designates, or nullptr. Nothing is read
// through the address before the live-object registry vouches for it.
TnrwReport* ReportDoHandle(std::int32_t handle) {
    void* addr = reinterpret_cast<void*>(static_cast<std::intptr_t>(handle));
    if (!rtl::TObject::IsLive(addr)) return nullptr;
    return dynamic_cast<TnrwReport*>(static_cast<rtl::TObject*>(addr));
}
}  // namespace

void Imprimir(std::int32_t handle) {
    TnrwReport* rep = ReportDoHandle(handle);
    if (!rep)
        throw rtl::Exception("Erro: Endereço: " + rtl::IntToHex(static_cast<std::uint32_t>(handle), 8) +
                             " nao é de relatório.");
    if (!FClassDll) throw rtl::Exception("FClassDll está nil.");
    std::unique_ptr<TnrwBaseDll> instancia(FClassDll->Create(rep));
    rep->Executar([&] { instancia->ImprimirInterno(); });
}
