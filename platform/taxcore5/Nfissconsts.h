#pragma once
// Lists of CFOP codes of the tax package, by the operations they stand for.
#include <vector>

namespace Nfissconsts {

// Exits of transport services.
inline const std::vector<int> LstCFOPTransporteSai = {5351, 5352, 5353, 5354, 5355, 5356, 5357, 5359, 5360,
                                                      6351, 6352, 6353, 6354, 6355, 6356, 6357, 6359, 6360, 7358};
// Sales of electric energy to consumers (distribution).
inline const std::vector<int> LstCFOPEnergiaDistr = {5252, 5253, 5254, 5255, 5256, 5257, 5258,
                                                     6252, 6253, 6254, 6255, 6256, 6257, 6258};
// Communication services.
inline const std::vector<int> LstCFOPComunicacao = {5301, 5302, 5303, 5304, 5305, 5306, 5307,
                                                    6301, 6302, 6303, 6304, 6305, 6306, 6307, 7301};
// Sales made outside the establishment.
inline const std::vector<int> LstCFOPMunicSai = {5103, 5104, 6103, 6104};
// Sales of electric energy for distribution or trade (generation).
inline const std::vector<int> LstCFOPEnergiaGeracao = {5251, 6251, 7251};
// Entries of the return of goods sent for sale outside the establishment.
inline const std::vector<int> LstCFOPMunicEnt = {1904, 2904};

}  // namespace Nfissconsts
