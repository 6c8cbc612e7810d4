#include "TnrwArquivoSaida.h"

#include <cerrno>
#include <cstring>

#include "Exception.h"
#include "SysUtils.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

TnrwArquivoSaida::TnrwArquivoSaida(const std::string& arquivo) : FNome(arquivo) {
    FArquivo = std::fopen(arquivo.c_str(), "wb");
    if (!FArquivo) Falhar(errno);
}

TnrwArquivoSaida::~TnrwArquivoSaida() {
    if (FArquivo) std::fclose(FArquivo);
}

void TnrwArquivoSaida::Falhar(int erro) {
    throw rtl::Exception("Não foi possível gravar '" + FNome + "': " + rtl::MotivoErroArquivo(erro ? erro : EIO));
}

void TnrwArquivoSaida::Escrever(const void* dados, std::size_t tamanho) {
    if (!FArquivo) Falhar(EBADF);
    if (tamanho && std::fwrite(dados, 1, tamanho, FArquivo) != tamanho) Falhar(errno);
}

void TnrwArquivoSaida::Fechar() {
    if (!FArquivo) return;
    std::FILE* f = FArquivo;
    FArquivo = nullptr;
    int erro = 0;
    if (std::fflush(f) != 0) erro = errno;
#if defined(_WIN32)
    if (!erro && _commit(_fileno(f)) != 0) erro = errno;
#else
    // Durable before anyone is told the file is there.
    if (!erro && fsync(fileno(f)) != 0 && errno != EINVAL) erro = errno;
#endif
    if (std::fclose(f) != 0 && !erro) erro = errno;
    if (erro) Falhar(erro);
}
