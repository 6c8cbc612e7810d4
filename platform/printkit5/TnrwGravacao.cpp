/*
 * Bytes gather in a 64 KiB block before going to the file, and come back through a second block of
 * that size. Rebobinar divides the two phases: it flushes the last partial block, which reading
 * would otherwise miss. Values carry no type marks, so reads must repeat the order of the writes.
 * A failed write only sets FFalhou; the exception waits until Encher needs the file.
 */
#include "TnrwGravacao.h"

#include <algorithm>
#include <cstring>

#include "Exception.h"

namespace {
[[noreturn]] void Falha(const char* oque) {
    throw rtl::Exception(std::string("O arquivo temporário da impressão em duas passagens não pôde ser ") + oque + ".");
}
}  // namespace

TnrwGravacao::TnrwGravacao() : FArquivo(std::tmpfile()) {
    FFalhou = !FArquivo;
    FEscrita.reserve(kBloco);
}

TnrwGravacao::~TnrwGravacao() {
    if (FArquivo) std::fclose(FArquivo);
}

void TnrwGravacao::Real(double v) {
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    for (char c : b) Byte(static_cast<std::uint8_t>(c));
}

void TnrwGravacao::Texto(const std::string& t) {
    Numero(t.size());
    // A text of 70000 bytes exceeds the 65536 block and goes straight to the file, so its length,
    // still buffered, must be flushed first.
    if (FEscrita.size() + t.size() > kBloco) Descarregar();
    if (t.size() > kBloco) {
        if (!FFalhou && std::fwrite(t.data(), 1, t.size(), FArquivo) != t.size()) FFalhou = true;
        return;
    }
    FEscrita.insert(FEscrita.end(), t.begin(), t.end());
}

void TnrwGravacao::Descarregar() {
    if (!FFalhou && !FEscrita.empty() && std::fwrite(FEscrita.data(), 1, FEscrita.size(), FArquivo) != FEscrita.size())
        FFalhou = true;
    FEscrita.clear();
}

void TnrwGravacao::Rebobinar() {
    Descarregar();
    if (!FFalhou && (std::fflush(FArquivo) != 0 || std::fseek(FArquivo, 0, SEEK_SET) != 0)) FFalhou = true;
    FLeitura.clear();
    FPos = 0;
}

void TnrwGravacao::Encher() {
    if (FFalhou) Falha("relido");
    FLeitura.resize(kBloco);
    const std::size_t n = std::fread(FLeitura.data(), 1, kBloco, FArquivo);
    if (n == 0) Falha("relido");
    FLeitura.resize(n);
    FPos = 0;
}

double TnrwGravacao::LerReal() {
    char b[sizeof(double)];
    for (char& c : b) c = static_cast<char>(LerByte());
    double v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

void TnrwGravacao::LerTexto(std::string& t) {
    const std::size_t n = LerNumero();
    t.resize(n);
    std::size_t feito = 0;
    // A text may straddle blocks: with 10 of 25 bytes left, this copies 10, refills, then copies
    // 15.
    while (feito < n) {
        if (FPos == FLeitura.size()) Encher();
        const std::size_t k = std::min(n - feito, FLeitura.size() - FPos);
        std::memcpy(t.data() + feito, FLeitura.data() + FPos, k);
        FPos += k;
        feito += k;
    }
}
