#include "TnrwArquivoSaida.h"

#include <cerrno>
#include <cstring>

#include "Exception.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

std::string MotivoErroArquivo(int erro) {
    std::string pt;
    switch (erro) {
        case ENOSPC: pt = "o disco está cheio"; break;
#ifdef EDQUOT
        case EDQUOT: pt = "a cota de disco acabou"; break;
#endif
        case ENOENT: pt = "a pasta não existe"; break;
        case EACCES:
        case EPERM: pt = "sem permissão de gravação"; break;
        case EROFS: pt = "o disco só pode ser lido"; break;
        case EISDIR: pt = "o destino é uma pasta"; break;
        case ENOTDIR: pt = "parte do caminho não é uma pasta"; break;
        case ENAMETOOLONG: pt = "o nome do arquivo é longo demais"; break;
        case EIO: pt = "erro de gravação no disco"; break;
        default: pt = "erro do sistema"; break;
    }
    return pt + " (" + std::strerror(erro) + ")";
}

TnrwArquivoSaida::TnrwArquivoSaida(const std::string& arquivo) : FNome(arquivo) {
    FArquivo = std::fopen(arquivo.c_str(), "wb");
    if (!FArquivo) Falhar(errno);
}

TnrwArquivoSaida::~TnrwArquivoSaida() {
    if (FArquivo) std::fclose(FArquivo);
}

void TnrwArquivoSaida::Falhar(int erro) {
    throw rtl::Exception("Não foi possível gravar '" + FNome + "': " + MotivoErroArquivo(erro ? erro : EIO));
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
