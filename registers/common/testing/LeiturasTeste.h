#pragma once
// The fiscal printers' readings of a small company for the ECF exits book's
// tests: establishments and printers, readings of the ECF exits or Z
// readings with their ICMS and ISS lines by rate, the book's numbering and
// observations (type 7) and the digital bookkeeping option.
#include <string>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TLeiturasTeste {
public:
    // The company (1 unless told); establishments added with Estab.
    explicit TLeiturasTeste(TBancoTemporario& banco, int empresa = 1);

    // An establishment of the company with printer 1 (activity dates
    // "YYYY-MM-DD", empty: open).
    TLeiturasTeste& Estab(int estab, const std::string& nome = "Loja", const std::string& inicioAtiv = "",
                          const std::string& encerAtiv = "");
    TLeiturasTeste& Impressora(int estab, int codigo);
    // A reading of the day (z: a Z reading) with its gross sales; its key
    // (the next free one unless told). Counter 0: the reading's order.
    long long Leitura(int estab, int impressora, const std::string& dia, double bruto, bool z = false, int contador = 0,
                      long long chave = 0);
    // A line by rate of the reading of that key.
    TLeiturasTeste& ICMS(int estab, long long chave, double aliq, double base, double valor, bool z = false) {
        return Linha("ICMS", estab, chave, aliq, base, valor, z);
    }
    TLeiturasTeste& ISS(int estab, long long chave, double aliq, double base, double valor, bool z = false) {
        return Linha("ISSQN", estab, chave, aliq, base, valor, z);
    }
    // n ECF readings of printer 1, one a day from the 1st of the month
    // (cycling after the 28th), each with an ICMS line.
    TLeiturasTeste& Leituras(int estab, int n, const std::string& mes = "2025-01");
    // The book's numbering set-up of type 7 (limite 0: no sheet limit).
    TLeiturasTeste& Numeracao(int estab, int limite = 0, bool frenteVerso = false);
    // An observation of the book (type 7) on the day.
    TLeiturasTeste& Observacao(int estab, const std::string& dia, const std::string& texto);
    // The establishment keeps the digital fiscal bookkeeping.
    TLeiturasTeste& Sped(int estab);

private:
    TLeiturasTeste& Linha(const std::string& imposto, int estab, long long chave, double aliq, double base, double valor,
                          bool z);

    TBancoTemporario& FBanco;
    int FEmpresa;
    long long FChave = 0;
    int FContador = 0;
};

}  // namespace nrwteste
