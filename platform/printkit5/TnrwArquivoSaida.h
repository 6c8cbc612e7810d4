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
    // A new file beside `destino`, to become it once complete, under a name
    // of its own made exclusively: two prints to one name never write the
    // same file, and nothing already there is followed or overwritten.
    // Failures name `destino`, the file the user asked for, after what it
    // is when told ("o arquivo do DAR").
    static TnrwArquivoSaida Temporario(const std::string& destino, const std::string& descricao = "");
    // Closes without checking when Fechar was not reached (a failed output).
    ~TnrwArquivoSaida();
    TnrwArquivoSaida(TnrwArquivoSaida&& outro) noexcept;
    TnrwArquivoSaida(const TnrwArquivoSaida&) = delete;
    TnrwArquivoSaida& operator=(const TnrwArquivoSaida&) = delete;

    // Where the bytes go.
    const std::string& Caminho() const { return FCaminho; }
    void Escrever(const void* dados, std::size_t tamanho);
    void Escrever(const std::string& texto) { Escrever(texto.data(), texto.size()); }
    // Flushes, makes the contents durable and closes.
    void Fechar();

private:
    TnrwArquivoSaida() = default;
    [[noreturn]] void Falhar(int erro);
    std::FILE* FArquivo = nullptr;
    std::string FNome;
    std::string FDescricao;
    std::string FCaminho;
};
