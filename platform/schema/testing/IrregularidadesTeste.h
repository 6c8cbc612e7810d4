#pragma once
// Irregularities of fiscal documents for the tests of the rectification
// letters: companies with their establishment 1, persons (with or without
// their city and state), the register of irregularities, and entry or exit
// postings each with its irregularities in the order the letter lists them.
#include <string>
#include <vector>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TIrregularidadesTeste {
public:
    explicit TIrregularidadesTeste(TBancoTemporario& banco);

    // A company with its establishment 1 (in SP).
    TIrregularidadesTeste& Empresa(int empresa, const std::string& nome = "");
    // An irregularity of the register.
    TIrregularidadesTeste& Irregularidade(int codigo, const std::string& texto);
    // A person; uf "" and municipio 0 leave the state and the city empty.
    TIrregularidadesTeste& Pessoa(int codigo, const std::string& nome, int tipoInscr, const std::string& inscrFederal,
                                  const std::string& uf = "SP", int municipio = 1, const std::string& cidade = "São Paulo");
    // A posting of the side ("ENT" or "SAI") of the company's establishment 1
    // on the day, with its irregularities in order (codes missing from the
    // register join it as "Irregularidade <code>").
    TIrregularidadesTeste& Documento(const std::string& lado, int empresa, long long chave, int pessoa, int numero,
                                     const std::string& dia, const std::vector<int>& irregularidades,
                                     const std::string& serie = "1", const std::string& especie = "NFE");

private:
    TBancoTemporario& FBanco;
};

}  // namespace nrwteste
