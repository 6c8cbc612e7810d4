#pragma once
// Loads a report plug-in as the host does: the shared library, its two
// exports and the report definition beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "TnrwBaseDll.h"
#include "TnrwDefinicao.h"

class TnrwPlugin {
public:
    // Raises a clear message when the library, an export or the definition is
    // missing or invalid, when an export is data rather than a function, when
    // the file is damaged or cut short, when the library's start-up fails or
    // ends the process (tried first in a child process on POSIX), and when it
    // has no report class.
    TnrwPlugin(const std::string& pasta, const std::string& nome);
    ~TnrwPlugin();
    TnrwPlugin(const TnrwPlugin&) = delete;
    TnrwPlugin& operator=(const TnrwPlugin&) = delete;

    const std::string& Nome() const { return FNome; }
    const std::string& Arquivo() const { return FArquivo; }
    const TnrwDefinicao& Definicao() const { return FDef; }
    const TnrwBaseDllClass* ClassDll() const { return FClassDll(); }
    void Imprimir(std::int32_t handle) const { FImprimir(handle); }

    // Names of the plug-ins found in a folder: its libraries, with their
    // definition or not.
    static std::vector<std::string> Listar(const std::string& pasta);
    static std::string Extensao();  // ".so" or ".dll"

private:
    std::string FNome;
    std::string FArquivo;
    void* FHandle = nullptr;
    const TnrwBaseDllClass* (*FClassDll)() = nullptr;
    void (*FImprimir)(std::int32_t) = nullptr;
    TnrwDefinicao FDef;
};
