/*
 * Writes an output file through C stdio and turns a failed open, write, flush or close into an
 * exception naming the file asked for. The constructor opens that file itself, while Temporario
 * opens a new one beside it; Escrever then adds bytes and Fechar ends the writing. Only a Fechar
 * that returns normally tells that the contents were written, since the destructor closes without
 * a check.
 */
#include "TnrwArquivoSaida.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "Exception.h"
#include "SysUtils.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

TnrwArquivoSaida::TnrwArquivoSaida(const std::string& arquivo) : FNome(arquivo), FCaminho(arquivo) {
    FArquivo = std::fopen(arquivo.c_str(), "wb");
    if (!FArquivo) Falhar(errno);
}

TnrwArquivoSaida TnrwArquivoSaida::Temporario(const std::string& destino, const std::string& descricao) {
    TnrwArquivoSaida f;
    f.FNome = destino;
    f.FDescricao = descricao;
    std::random_device origem;
    std::mt19937_64 sorteio((std::uint64_t{origem()} << 32) ^ origem());
    for (int tentativa = 0;; ++tentativa) {
        char sufixo[24];
        // The mask leaves 32 bits, at most eight hex digits, so the suffix takes 17 characters and
        // its terminator, within the 24.
        std::snprintf(sufixo, sizeof sufixo, ".%08llx.parcial", static_cast<unsigned long long>(sorteio() & 0xffffffffu));
        f.FCaminho = destino + sufixo;
        // "x": created here and now, or not at all.
        f.FArquivo = std::fopen(f.FCaminho.c_str(), "wbx");
        if (f.FArquivo) return f;
        // Only a name already taken is worth another draw; any other error, or the 101st taken
        // name, raises.
        if (errno != EEXIST || tentativa == 100) f.Falhar(errno);
    }
}

TnrwArquivoSaida::TnrwArquivoSaida(TnrwArquivoSaida&& outro) noexcept
    : FArquivo(std::exchange(outro.FArquivo, nullptr)), FNome(std::move(outro.FNome)),
      FDescricao(std::move(outro.FDescricao)), FCaminho(std::move(outro.FCaminho)) {}

TnrwArquivoSaida::~TnrwArquivoSaida() {
    if (FArquivo) std::fclose(FArquivo);
}

void TnrwArquivoSaida::Falhar(int erro) {
    throw rtl::Exception("Não foi possível gravar " + (FDescricao.empty() ? "" : FDescricao + " ") + "'" + FNome +
                         "': " + rtl::MotivoErroArquivo(erro ? erro : EIO));
}

void TnrwArquivoSaida::Escrever(const void* dados, std::size_t tamanho) {
    if (!FArquivo) Falhar(EBADF);
    if (tamanho && std::fwrite(dados, 1, tamanho, FArquivo) != tamanho) Falhar(errno);
}

void TnrwArquivoSaida::Fechar() {
    if (!FArquivo) return;
    std::FILE* f = FArquivo;
    // Cleared before anything can throw, so the destructor does not close the same handle again
    // and a second Fechar returns at once.
    FArquivo = nullptr;
    int erro = 0;
    if (std::fflush(f) != 0) erro = errno;
#if defined(_WIN32)
    if (!erro && _commit(_fileno(f)) != 0) erro = errno;
#else
    // Durable before anyone is told the file is there.
    if (!erro && fsync(fileno(f)) != 0 && errno != EINVAL) erro = errno;
#endif
    // Closed even after an earlier failure, to release the handle; the first error is the one
    // told.
    if (std::fclose(f) != 0 && !erro) erro = errno;
    if (erro) Falhar(erro);
}
