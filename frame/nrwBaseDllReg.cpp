#include "nrwBaseDllReg.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "Exception.h"
#include "SysUtils.h"
#include "TnrwReport.h"

namespace nrwBaseDllReg {
const TnrwBaseDllClass* FClassDll = nullptr;

namespace {
// Why the start-up block left FClassDll nil; empty when it did not fail.
std::string& FalhaDaPartida() {
    static std::string falha;
    return falha;
}
}  // namespace

bool Registrar(const char* classe, const TnrwBaseDllClass* (*fabrica)()) noexcept {
    auto guardar = [classe](const char* motivo) {
        FalhaDaPartida() = std::string("A inicialização da classe ") + classe + " falhou: " + motivo;
    };
    try {
        try {
            FClassDll = fabrica();
            return true;
        } catch (const std::exception& e) {
            guardar(e.what());
        } catch (...) {
            guardar("exceção desconhecida");
        }
    } catch (...) {
        // No memory for the message: Imprimir still tells that FClassDll is nil.
    }
    FClassDll = nullptr;
    return false;
}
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
    if (!FClassDll) {
        const std::string& falha = nrwBaseDllReg::FalhaDaPartida();
        throw rtl::Exception(falha.empty() ? "FClassDll está nil." : "FClassDll está nil. " + falha);
    }
    rep->AplicarVariante();
    std::unique_ptr<TnrwBaseDll> instancia(FClassDll->Create(rep));
    instancia->ExecutarImpressao();
}
