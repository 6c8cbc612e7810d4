#pragma once
// Lists of CFOP codes of the tax package, by the operations they stand for.
#include <string>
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

// CSTs of PIS and COFINS, each text beginning with its two-digit code.
inline const std::vector<std::string> LstCSTCxPIS = {
    "01 - Operação Tributável com Alíquota Básica",
    "02 - Operação Tributável com Alíquota Diferenciada",
    "03 - Operação Tributável com Alíquota por Unidade de Medida de Produto",
    "04 - Operação Tributável Monofásica - Revenda a Alíquota Zero",
    "05 - Operação Tributável por Substituição Tributária",
    "06 - Operação Tributável a Alíquota Zero",
    "07 - Operação Isenta da Contribuição",
    "08 - Operação sem Incidência da Contribuição",
    "09 - Operação com Suspensão da Contribuição",
    "49 - Outras Operações de Saída",
    "50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno",
    "51 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno",
    "52 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação",
    "53 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno",
    "54 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação",
    "55 - Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação",
    "56 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno e de "
    "Exportação",
    "60 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno",
    "61 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno",
    "62 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação",
    "63 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno",
    "64 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação",
    "65 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de "
    "Exportação",
    "66 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, "
    "e de Exportação",
    "67 - Crédito Presumido - Outras Operações",
    "70 - Operação de Aquisição sem Direito a Crédito",
    "71 - Operação de Aquisição com Isenção",
    "72 - Operação de Aquisição com Suspensão",
    "73 - Operação de Aquisição a Alíquota Zero",
    "74 - Operação de Aquisição sem Incidência da Contribuição",
    "75 - Operação de Aquisição por Substituição Tributária",
    "98 - Outras Operações de Entrada",
    "99 - Outras Operações",
};

}  // namespace Nfissconsts
