#pragma once
// The list of issuers' fixture: company 1 with establishments 1 (SP) and 2
// (RS), which have entries in January 2025, and 3 (SC), which has none.
//   1 Fornecedor Paulista    SP, CNPJ, two entries (listed once)
//   2 Produtor Gaúcho        RS rural producer: its producer registration
//   3 Comércio Gaúcho        RS, not a rural producer: its state registration
//   4 Produtor Catarinense   SC with the rural producer's flag: its state registration
//   5 Importadora Externa    TIPOINSCR 4 with SIGLAESTADO SP: "EX", no federal registration
//   6 Fora do Período        an entry of December 2024 only: never listed
// Establishment 1 gets persons 1 to 6 and `extras` more (codes from 101);
// establishment 2 persons 2 and 3.
#include "testing/BancoTemporario.h"

namespace nrwteste {

struct TEmitentesTeste {
    int extras = 0;
    // The type-1 numbering set-up of the three establishments (false: none).
    bool controle = true;
    bool frenteVerso = false;
    bool todasPaginas = true;
};

void MontarEmitentes(TBancoTemporario& banco, const TEmitentesTeste& o = {});

// n issuers of an establishment that exists, each with one entry in January
// 2025, listed in the order of their codes (persons of their own).
void EmitentesDoEstab(TBancoTemporario& banco, int empresa, int estab, int n);

// The run's range over the fixture's entries.
inline const char* const kEmitentesInicio = "01/01/2025";
inline const char* const kEmitentesFim = "31/01/2025";

}  // namespace nrwteste
