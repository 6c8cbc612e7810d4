#pragma once
// TnrwGravacao: a stream of bytes in a temporary file of its own (made with a
// unique name, gone when the stream is freed), written once and then read
// back from its start. The writer keeps in it what the first pass of a
// two-pass run printed, so that the run holds only the stretch it writes or
// reads at the moment.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class TnrwGravacao {
public:
    TnrwGravacao();
    ~TnrwGravacao();
    TnrwGravacao(const TnrwGravacao&) = delete;
    TnrwGravacao& operator=(const TnrwGravacao&) = delete;

    void Byte(std::uint8_t b) {
        if (FEscrita.size() >= kBloco) Descarregar();
        FEscrita.push_back(static_cast<char>(b));
    }
    void Numero(std::uint64_t n) {
        while (n >= 0x80) {
            Byte(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        Byte(static_cast<std::uint8_t>(n));
    }
    void Inteiro(std::int64_t n) { Numero((static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63)); }
    void Real(double v);
    void Texto(const std::string& t);

    // From here on the stream is read, from its start.
    void Rebobinar();
    // The file could not be made or written: what was written is not all
    // there (reading then fails).
    bool Falhou() const { return FFalhou; }

    std::uint8_t LerByte() {
        if (FPos == FLeitura.size()) Encher();
        return static_cast<std::uint8_t>(FLeitura[FPos++]);
    }
    std::uint64_t LerNumero() {
        std::uint64_t n = 0;
        for (int desloc = 0;; desloc += 7) {
            const std::uint8_t b = LerByte();
            n |= static_cast<std::uint64_t>(b & 0x7f) << desloc;
            if (!(b & 0x80)) return n;
        }
    }
    std::int64_t LerInteiro() {
        const std::uint64_t n = LerNumero();
        return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
    }
    double LerReal();
    void LerTexto(std::string& t);

private:
    static constexpr std::size_t kBloco = 1 << 16;
    void Descarregar();
    void Encher();
    std::FILE* FArquivo = nullptr;
    std::vector<char> FEscrita;
    std::vector<char> FLeitura;
    std::size_t FPos = 0;
    bool FFalhou = false;
};
