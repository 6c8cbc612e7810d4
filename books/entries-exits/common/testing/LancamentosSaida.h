#pragma once
// Exit postings for the tests of the registers: a document of company 1,
// establishment 1 (LCTOFISSAI) and its tax rows (LCTOFISSAICFOP).
#include <string>
#include <utility>

#include "LancamentosEntrada.h"

namespace nrwteste {

struct TNotaSaida {
    TNotaSaida(int c, std::string d, int n, double v, int p = 8, std::string s = "1")
        : chave(c), data(std::move(d)), numero(n), numeroFinal(n), contabil(v), pessoa(p), serie(std::move(s)) {}
    int chave;
    std::string data;  // ISO, as the database keeps it; also the issue date
    int numero;
    int numeroFinal;
    double contabil;
    int pessoa;
    std::string serie;
    int cancelada = 0;
    std::string emitente = "P";  // issued by the establishment
    std::string uf = "SP";       // the counterpart's state
    std::string historico;
};
void LancarNotaSaida(TBancoTemporario& banco, const TNotaSaida& n);

// A tax row of an exit, as those of an entry.
using TImpostoSaida = TImpostoEntrada;
void LancarImpostoSaida(TBancoTemporario& banco, const TImpostoSaida& i);

}  // namespace nrwteste
