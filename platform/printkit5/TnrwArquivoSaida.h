#pragma once
// An output file whose every write, the flush to the disk and the close are
// checked: a full disk or a vanished folder is a failure in Portuguese, never
// a file reported as saved.
#include <cstddef>
#include <cstdio>
#include <string>

class TnrwArquivoSaida {
public:
    // Creates or truncates the file.
    explicit TnrwArquivoSaida(const std::string& arquivo);
    // Closes without checking when Fechar was not reached (a failed output).
    ~TnrwArquivoSaida();
    TnrwArquivoSaida(const TnrwArquivoSaida&) = delete;
    TnrwArquivoSaida& operator=(const TnrwArquivoSaida&) = delete;

    void Escrever(const void* dados, std::size_t tamanho);
    void Escrever(const std::string& texto) { Escrever(texto.data(), texto.size()); }
    // Flushes, makes the contents durable and closes.
    void Fechar();

private:
    [[noreturn]] void Falhar(int erro);
    std::FILE* FArquivo = nullptr;
    std::string FNome;
};
