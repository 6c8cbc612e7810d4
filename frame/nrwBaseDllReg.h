#pragma once
// The export unit built into every plug-in: the report class registered at
// library start-up (FClassDll) and the two exports through which the host
// reaches it (ClassDll, Imprimir).
#include <cstdint>

#include "TnrwBaseDll.h"

#if defined(_WIN32)
#define NRW_EXPORT __declspec(dllexport)
#else
#define NRW_EXPORT __attribute__((visibility("default")))
#endif

namespace nrwBaseDllReg {
// The plug-in's report class; nullptr until the start-up block runs.
extern const TnrwBaseDllClass* FClassDll;
// The start-up block's registration: FClassDll takes the class reference that
// fabrica makes. Should that raise, FClassDll stays nil and the failure's
// message is kept for Imprimir to tell, and the library still loads: an
// exception out of a library's start-up would end the host.
bool Registrar(const char* classe, const TnrwBaseDllClass* (*fabrica)()) noexcept;
}  // namespace nrwBaseDllReg

extern "C" {
// The report class.
NRW_EXPORT const TnrwBaseDllClass* ClassDll();
// Prints the report into the host's report object, whose address the host
// hands over as a 32-bit signed integer.
NRW_EXPORT void Imprimir(std::int32_t handle);
}

// The library's start-up block: one line in each plug-in stores its report
// class in FClassDll.
#define NRW_REGISTRAR_CLASSE(T)                                                               \
    namespace {                                                                               \
    const bool nrwRegistro_##T = nrwBaseDllReg::Registrar(#T, []() -> const TnrwBaseDllClass* { \
        static const TnrwBaseDllClassOf<T> classe(#T);                                        \
        return &classe;                                                                       \
    });                                                                                       \
    }
