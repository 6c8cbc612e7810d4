#pragma once
// Entry postings for the tests of the registers of entries: a document of
// company 1, establishment 1 (LCTOFISENT) and its tax rows (LCTOFISENTCFOP).
#include <string>
#include <utility>

#include "Variant.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

struct TNotaEntrada {
    TNotaEntrada(int c, std::string d, int n, double v, int p = 7, std::string s = "1", std::string u = "")
        : chave(c), data(std::move(d)), numero(n), contabil(v), pessoa(p), serie(std::move(s)), subserie(std::move(u)) {}
    int chave;
    std::string data;  // ISO, as the database keeps it; also the issue date
    int numero;
    double contabil;
    int pessoa;
    std::string serie;
    std::string subserie;
};
void LancarNotaEntrada(TBancoTemporario& banco, const TNotaEntrada& n);

// A tax row: tipo 1 ICMS, 10 IPI, 13 ST (with its operation code).
struct TImpostoEntrada {
    int chave = 0;
    std::string data;
    int cfop = 0;
    int tipo = 1;
    double aliquota = 18;
    double contabil = 0, base = 0, imposto = 0, isentas = 0, outras = 0;
    rtl::Variant operacao;  // Null: none
};
void LancarImpostoEntrada(TBancoTemporario& banco, const TImpostoEntrada& i);

}  // namespace nrwteste
