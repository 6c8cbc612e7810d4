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

// Entries of returns: of sales and transfers, of goods sent for export, of
// fixed assets, fuels and consignments, from the state, other states and abroad.
inline const std::vector<int> LstCFOPDevolucao = {
    1201, 1202, 1203, 1204, 1208, 1209, 1410, 1411, 1503, 1504, 1505, 1506, 1553, 1660, 1661, 1662, 1918, 1919,
    2201, 2202, 2203, 2204, 2208, 2209, 2410, 2411, 2503, 2504, 2505, 2506, 2553, 2660, 2661, 2662, 2918, 2919,
    3201, 3202, 3211, 3503, 3553};
// Entries of returns and of goods coming back in operations under tax
// substitution.
inline const std::vector<int> LstCFOPDevolucaoSubTribut = {1410, 1411, 1414, 1415, 1660, 1661, 1662,
                                                            2410, 2411, 2414, 2415, 2660, 2661, 2662};

}  // namespace Nfissconsts
