#pragma once
// The withheld amounts at source of a month (cdsRetidosNaFonte), as the
// host's PIS/COFINS providers of the real and of the presumed profit hand
// them: their fields, and the result table a row each of them holds.
#include <string>
#include <vector>

#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace provedores {

inline std::vector<TnCampoProvedor> CamposRetidosNaFonte() {
    using T = TFieldType;
    return {{"DataLctoFis", T::ftString, 10}, {"IndNatRet", T::ftString, 2},  {"PrRecRet", T::ftString, 10},
            {"TipoDebito", T::ftString, 100}, {"VlRetApu", T::ftFloat},       {"VlRetDed", T::ftFloat},
            {"VlRetPer", T::ftFloat},         {"VlRetDComp", T::ftFloat},     {"SldRet", T::ftFloat}};
}

// A row of the company's withheld amounts of a tax (TIPOIMPOSTO 1 PIS, 2
// COFINS) in the month of COMPETENCIA, ORDEM its place.
inline TnTabelaResultado TabelaRetidosNaFonte(std::string nome) {
    return {std::move(nome),
            {{"CODIGOEMPRESA", "INTEGER"},
             {"TIPOIMPOSTO", "INTEGER"},
             {"COMPETENCIA", "DATE"},
             {"ORDEM", "INTEGER"},
             {"DATALCTOFIS", "VARCHAR(10)"},
             {"INDNATRET", "VARCHAR(2)"},
             {"PRRECRET", "VARCHAR(10)"},
             {"TIPODEBITO", "VARCHAR(100)"},
             {"VLRETAPU", "DOUBLE PRECISION"},
             {"VLRETDED", "DOUBLE PRECISION"},
             {"VLRETPER", "DOUBLE PRECISION"},
             {"VLRETDCOMP", "DOUBLE PRECISION"},
             {"SLDRET", "DOUBLE PRECISION"}}};
}

}  // namespace provedores
