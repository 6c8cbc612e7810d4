#include "PluginLoader.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnrwReport.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#if __has_include(<elf.h>)
#include <elf.h>
#include <link.h>
#define NRW_CONFERE_ELF 1
#endif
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

#if defined(NRW_CONFERE_ELF)
// A library cut short (a copy that stopped half-way) has segments that the
// loader maps past the end of the file; the first touch of them kills the
// process. Its headers must describe a file that is all there. The fault, or
// "" when the file is whole.
template <class Ehdr, class Phdr, class Shdr>
std::string FaltaNoElf(std::ifstream& in, std::uint64_t tamanho) {
    const std::string fim = " vai além do fim do arquivo (" + std::to_string(tamanho) + " bytes)";
    // [inicio, inicio + n * tam) inside the file, without overflow.
    auto cabe = [tamanho](std::uint64_t inicio, std::uint64_t n, std::uint64_t tam) {
        return inicio <= tamanho && (tam == 0 || n <= (tamanho - inicio) / tam);
    };
    auto ler = [&in](std::uint64_t onde, auto& estrutura) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(onde));
        in.read(reinterpret_cast<char*>(&estrutura), sizeof estrutura);
        return static_cast<bool>(in);
    };
    Ehdr h;
    if (tamanho < sizeof h || !ler(0, h)) return "o cabeçalho está incompleto (" + std::to_string(tamanho) + " bytes)";
    if (h.e_phnum > 0) {
        if (h.e_phentsize < sizeof(Phdr) || !cabe(h.e_phoff, h.e_phnum, h.e_phentsize))
            return "a tabela de segmentos" + fim;
        for (unsigned i = 0; i < h.e_phnum; ++i) {
            Phdr ph;
            if (!ler(h.e_phoff + std::uint64_t{i} * h.e_phentsize, ph)) return "a tabela de segmentos" + fim;
            if (!cabe(ph.p_offset, ph.p_filesz, 1))
                return "o segmento " + std::to_string(i) + " (bytes " + std::to_string(ph.p_offset) + " a " +
                       std::to_string(ph.p_offset + ph.p_filesz) + ")" + fim;
        }
    }
    if (h.e_shoff != 0) {
        // With many sections the count is in the first section's header.
        std::uint64_t n = h.e_shnum;
        if (h.e_shentsize < sizeof(Shdr) || !cabe(h.e_shoff, 1, h.e_shentsize)) return "a tabela de seções" + fim;
        if (n == 0) {
            Shdr primeira;
            if (!ler(h.e_shoff, primeira)) return "a tabela de seções" + fim;
            n = primeira.sh_size;
        }
        if (!cabe(h.e_shoff, n, h.e_shentsize)) return "a tabela de seções" + fim;
    }
    return "";
}

void ConferirElf(const std::string& arquivo) {
    std::error_code ec;
    const std::uint64_t tamanho = fs::file_size(arquivo, ec);
    std::ifstream in(arquivo, std::ios::binary);
    if (ec || !in) return;  // the loader's own message says why
    unsigned char ident[EI_NIDENT] = {};
    std::string falta;
    if (!in.read(reinterpret_cast<char*>(ident), EI_NIDENT))
        falta = "o cabeçalho está incompleto (" + std::to_string(tamanho) + " bytes)";
    else if (std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        falta = "não é uma biblioteca (falta o cabeçalho ELF)";
    else if (ident[EI_CLASS] == ELFCLASS64)
        falta = FaltaNoElf<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(in, tamanho);
    else if (ident[EI_CLASS] == ELFCLASS32)
        falta = FaltaNoElf<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(in, tamanho);
    if (!falta.empty())
        throw rtl::Exception("O arquivo do relatório '" + arquivo + "' está danificado ou incompleto: " + falta);
}
#endif

#if defined(NRW_CONFERE_ELF) && defined(__GLIBC__)
// An export found by name may be data (a library that is not a report):
// called, it would jump into the data. When its symbol says what it is, the
// fault, or "" for a function.
std::string NaoEhFuncao(void* endereco, const char* nome) {
    Dl_info info;
    void* entrada = nullptr;
    if (!dladdr1(endereco, &info, &entrada, RTLD_DL_SYMENT) || !entrada) return "";
    const unsigned tipo = ELF32_ST_TYPE(static_cast<const ElfW(Sym)*>(entrada)->st_info);
    if (tipo == STT_FUNC || tipo == STT_GNU_IFUNC) return "";
    return std::string(nome) + (tipo == STT_OBJECT || tipo == STT_TLS ? " é um dado, não uma função"
                                                                         : " não é uma função");
}
#endif

#if !defined(_WIN32)
// The library's start-up runs the initialisers of its units, and one that
// raises or crashes ends the process that loads it. The load is tried first in
// a child process, which tells how it ended: "" when it went well. The hosts
// start no thread before it but one that waits for signals, holding nothing,
// as a fork before dlopen needs.
int gSaidaDaProva = -1;

// In the child: how the start-up ended, to the parent, as one letter and a
// text: 'C' it came back, 'E' an exception (its message), 'S' it called exit.
[[noreturn]] void Contar(char como, const std::string& texto, int codigo) noexcept {
    const std::string m = como + texto;
    ssize_t escrito = write(gSaidaDaProva, m.data(), m.size());
    (void)escrito;
    _exit(codigo);
}

[[noreturn]] void ContarExcecao() noexcept {
    std::string m = "exceção desconhecida";
    try {
        if (std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::exception& e) {
        m = e.what();
    } catch (...) {
    }
    Contar('E', m, 3);
}

// The first of the exit handlers to run once the start-up calls exit: the
// host's own, copied into the child, and its buffered output are skipped.
void ContarSaida() { Contar('S', "", 4); }

std::string ProvarCarga(const std::string& arquivo) {
    if (void* h = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(h);  // loaded already, so its start-up went well
        return "";
    }
    int canal[2];
    if (pipe(canal) != 0) return "";
    // What the host has printed is not the child's to print again.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho < 0) {
        close(canal[0]);
        close(canal[1]);
        return "";
    }
    if (filho == 0) {
        close(canal[0]);
        gSaidaDaProva = canal[1];
        // An interrupt ends the child by itself: the thread that takes the
        // host's signals is not in it.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        sigset_t nenhum;
        sigemptyset(&nenhum);
        sigprocmask(SIG_SETMASK, &nenhum, nullptr);
        // The exception may come out of dlopen, or end in terminate where a
        // frame lets none through. dlopen is declared as throwing nothing, so
        // it is called through a pointer the compiler cannot see through.
        std::set_terminate(ContarExcecao);
        std::atexit(ContarSaida);
        void* (*volatile abrir)(const char*, int) = dlopen;
        try {
            abrir(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
        } catch (...) {
            ContarExcecao();
        }
        Contar('C', "", 0);  // a failed dlopen is told by the real load
    }
    close(canal[1]);
    std::string mensagem;
    char buf[512];
    for (;;) {
        ssize_t n = read(canal[0], buf, sizeof buf);
        if (n > 0) mensagem.append(buf, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(canal[0]);
    int estado = 0;
    while (waitpid(filho, &estado, 0) < 0)
        if (errno != EINTR) return "";
    const char como = mensagem.empty() ? '\0' : mensagem[0];
    if (como == 'C' && WIFEXITED(estado) && WEXITSTATUS(estado) == 0) return "";
    if (como == 'E') return "a inicialização da biblioteca lançou a exceção: " + mensagem.substr(1);
    if (como == 'S') return "a inicialização da biblioteca encerra o programa (chama exit)";
    if (WIFSIGNALED(estado))
        return "a inicialização da biblioteca terminou com o sinal " + std::to_string(WTERMSIG(estado)) + " (" +
               strsignal(WTERMSIG(estado)) + ")";
    return "a inicialização da biblioteca terminou com o código " + std::to_string(WEXITSTATUS(estado));
}
#endif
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
#if defined(NRW_CONFERE_ELF)
    ConferirElf(FArquivo);
#endif
#if !defined(_WIN32)
    std::string falha = ProvarCarga(FArquivo);
    if (!falha.empty())
        throw rtl::Exception("O relatório " + Nutil::CitarValor(nome) + " falhou ao ser carregado: " + falha);
#endif
    std::string erro;
    FHandle = Abrir(FArquivo, erro);
    if (!FHandle)
        throw rtl::Exception("Não foi possível carregar o relatório " + Nutil::CitarValor(nome) + ": " + erro);
    FClassDll = reinterpret_cast<const TnrwBaseDllClass* (*)()>(Simbolo(FHandle, "ClassDll"));
    FImprimir = reinterpret_cast<void (*)(std::int32_t)>(Simbolo(FHandle, "Imprimir"));
    if (!FClassDll || !FImprimir) {
        Fechar(FHandle);
        throw rtl::Exception("O arquivo '" + FArquivo + "' não é um relatório: faltam as funções ClassDll e Imprimir");
    }
#if defined(NRW_CONFERE_ELF) && defined(__GLIBC__)
    for (const auto& [endereco, nomeExport] : {std::pair{reinterpret_cast<void*>(FClassDll), "ClassDll"},
                                               std::pair{reinterpret_cast<void*>(FImprimir), "Imprimir"}})
        if (std::string falta = NaoEhFuncao(endereco, nomeExport); !falta.empty()) {
            Fechar(FHandle);
            throw rtl::Exception("O arquivo '" + FArquivo + "' não é um relatório: " + falta);
        }
#endif
    if (!FClassDll()) {
        // The frame's Imprimir tells why there is no class (its start-up
        // failed, or registered none).
        std::string motivo = "FClassDll está nil.";
        try {
            auto rep = std::make_unique<TnrwReport>(FDef);
            FImprimir(rep->Handle());
        } catch (const std::exception& e) {
            motivo = e.what();
        }
        Fechar(FHandle);
        throw rtl::Exception("O relatório " + Nutil::CitarValor(nome) + " não tem classe de relatório: " + motivo);
    }
}

TnrwPlugin::~TnrwPlugin() {
    if (FHandle) Fechar(FHandle);
}

std::vector<std::string> TnrwPlugin::Listar(const std::string& pasta) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(pasta, ec)) {
        // One without its definition too: it is listed with that fault.
        if (e.path().extension() == Extensao()) out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}
