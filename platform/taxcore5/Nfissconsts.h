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

// The ICMS tax-substitution operation codes of each state (the default list
// for every state), from 11400 on.
inline const std::vector<double> ICMSSubTribut_Lst_AP = {11400.0};
inline const std::vector<double> ICMSSubTribut_Lst_BA_Ent = {11400.0, 11401.0};
inline const std::vector<double> ICMSSubTribut_Lst_CE = {11400.0, 11401.0, 11402.0, 11403.0};
inline const std::vector<double> ICMSSubTribut_Lst_DF = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0, 11408.0, 11409.0, 11410.0, 11411.0};
inline const std::vector<double> ICMSSubTribut_Lst_MA = {11400.0, 11401.0};
inline const std::vector<double> ICMSSubTribut_MG = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0};
inline const std::vector<double> ICMSSubTribut_MT = {11400.0};
inline const std::vector<double> ICMSSubTribut_Lst_PA = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0};
inline const std::vector<double> ICMSSubTribut_Lst_PB = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0};
inline const std::vector<double> ICMSSubTribut_Lst_PE = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0};
inline const std::vector<double> ICMSSubTribut_Lst_RN = {11400.0, 11401.0, 11402.0, 11403.0};
inline const std::vector<double> ICMSSubTribut_RJ = {11400.0};
inline const std::vector<double> ICMSSubTribut_Lst_RS = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0, 11408.0, 11409.0, 11410.0, 11411.0, 11412.0, 11413.0, 11414.0, 11415.0, 11416.0, 11417.0, 11418.0, 11419.0, 11420.0, 11421.0, 11422.0, 11423.0, 11424.0, 11425.0};
inline const std::vector<double> ICMSSubTribut_Lst_SC = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0, 11408.0, 11409.0, 11410.0, 11411.0, 11412.0, 11413.0, 11414.0, 11415.0, 11416.0};
inline const std::vector<double> ICMSSubTribut_Lst_SP = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0, 11408.0, 11409.0, 11410.0, 11411.0, 11412.0, 11413.0, 11414.0, 11415.0};
inline const std::vector<double> ICMSSubTribut_Lst_Padrao = {11400.0, 11401.0, 11402.0, 11403.0, 11404.0, 11405.0, 11406.0, 11407.0, 11408.0, 11409.0, 11410.0, 11411.0, 11412.0, 11413.0, 11414.0};

}  // namespace Nfissconsts
