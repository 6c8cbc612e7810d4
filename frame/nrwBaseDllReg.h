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
#define NRW_REGISTRAR_CLASSE(T)                                                   \
    namespace {                                                                   \
    const TnrwBaseDllClassOf<T> nrwClasse_##T(#T);                                \
    const bool nrwRegistro_##T = (nrwBaseDllReg::FClassDll = &nrwClasse_##T, true); \
    }
