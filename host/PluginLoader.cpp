#include "PluginLoader.h"

#include <algorithm>
#include <filesystem>

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fs = std::filesystem;

std::string TnrwPlugin::Extensao() {
#if defined(_WIN32)
    return ".dll";
#else
    return ".so";
#endif
}

namespace {
void* Abrir(const std::string& arquivo, std::string& erro) {
#if defined(_WIN32)
    void* h = LoadLibraryA(arquivo.c_str());
    if (!h) erro = "código " + std::to_string(GetLastError());
    return h;
#else
    void* h = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) erro = dlerror();
    return h;
#endif
}

void* Simbolo(void* h, const char* nome) {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(h), nome));
#else
    return dlsym(h, nome);
#endif
}

void Fechar(void* h) {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(h));
#else
    dlclose(h);
#endif
}
}  // namespace

TnrwPlugin::TnrwPlugin(const std::string& pasta, const std::string& nome) : FNome(nome) {
    fs::path lib = fs::path(pasta) / (nome + Extensao());
    fs::path def = fs::path(pasta) / (nome + ".report.json");
    FArquivo = lib.string();
    if (!fs::exists(lib))
        throw rtl::Exception("Relatório " + Nutil::CitarValor(nome) + " não encontrado em " + pasta);
    FDef = TnrwDefinicao::Carregar(def.string());
    if (!rtl::SameText(FDef.Report, nome))
        throw rtl::Exception("Definição de relatório inválida (" + def.string() + "): report: '" + FDef.Report +
                             "' não é o nome do relatório '" + nome + "'");
    std::string erro;
    FHandle = Abrir(FArquivo, erro);
    if (!FHandle) throw rtl::Exception("Não foi possível carregar o relatório '" + nome + "': " + erro);
    FClassDll = reinterpret_cast<const TnrwBaseDllClass* (*)()>(Simbolo(FHandle, "ClassDll"));
    FImprimir = reinterpret_cast<void (*)(std::int32_t)>(Simbolo(FHandle, "Imprimir"));
    if (!FClassDll || !FImprimir) {
        Fechar(FHandle);
        throw rtl::Exception("O arquivo '" + FArquivo + "' não é um relatório: faltam as funções ClassDll e Imprimir");
    }
}

TnrwPlugin::~TnrwPlugin() {
    if (FHandle) Fechar(FHandle);
}

std::vector<std::string> TnrwPlugin::Listar(const std::string& pasta) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pasta, ec)) {
        if (e.path().extension() != Extensao()) continue;
        std::string nome = e.path().stem().string();
        if (fs::exists(fs::path(pasta) / (nome + ".report.json"))) out.push_back(nome);
    }
    std::sort(out.begin(), out.end());
    return out;
}
