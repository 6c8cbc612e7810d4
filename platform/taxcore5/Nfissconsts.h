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

// Returns: the entries of goods sold and come back, and the exits of goods
// bought and sent back (sales, industrialisation, consignment, storage,
// fixed assets, use and consumption, fuels, exports).
inline const std::vector<int> LstCFOPDevolucao = {
    1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1410, 1411, 1503, 1504, 1505, 1506, 1553, 1660, 1661,
    1662, 1918, 1919, 2201, 2202, 2203, 2204, 2205, 2206, 2207, 2208, 2209, 2410, 2411, 2503, 2504, 2505, 2506,
    2553, 2660, 2661, 2662, 2918, 2919, 3201, 3202, 3211, 3503, 3553, 5201, 5202, 5208, 5209, 5210, 5410, 5411,
    5412, 5413, 5503, 5553, 5555, 5556, 5660, 5661, 5662, 5918, 5919, 6201, 6202, 6208, 6209, 6210, 6410, 6411,
    6412, 6413, 6503, 6553, 6555, 6556, 6660, 6661, 6662, 6918, 6919, 7201, 7202, 7210, 7211, 7553};

// Operations of the employer's contribution on revenue whose generic
// activity code is that of services, and that of commerce.
inline const std::vector<int> Lst_Contr_Patronal_Natureza_PrestServico = {
    13001, 13002, 13003, 13004, 13005, 13006, 13007, 13008, 13009, 13010, 13011,
    13012, 13013, 13014, 13015, 13016, 13017, 13018, 13019, 13036, 13037, 13038};
inline const std::vector<int> Lst_Contr_Patronal_Natureza_Comercio = {
    13039, 13040, 13041, 13042, 13043, 13044, 13045, 13046, 13047, 13048,
    13049, 13053, 13054, 13055, 13056, 13057, 13058, 13059, 13060};
// Entries of returns and of goods coming back in operations under tax
// substitution.
inline const std::vector<int> LstCFOPDevolucaoSubTribut = {1410, 1411, 1414, 1415, 1660, 1661, 1662,
                                                            2410, 2411, 2414, 2415, 2660, 2661, 2662};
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

namespace detalhe {
// The ICMS CSTs: the goods' origin digit followed by the tax situation.
inline std::vector<std::string> CSTICMS(int origens) {
    static const char* const origem[] = {"Nacional", "Estrangeira - Importação direta",
                                         "Estrangeira - Adquirida no mercado interno",
                                         "Nacional, conteúdo de importação superior a 40%",
                                         "Nacional, produção conforme processos produtivos básicos",
                                         "Nacional, conteúdo de importação inferior ou igual a 40%",
                                         "Estrangeira - Importação direta, sem similar nacional",
                                         "Estrangeira - Adquirida no mercado interno, sem similar nacional",
                                         "Nacional, conteúdo de importação superior a 70%"};
    static const char* const situacao[][2] = {
        {"00", "Tributada integralmente"},
        {"10", "Tributada e com cobrança do ICMS por substituição tributária"},
        {"20", "Com redução de base de cálculo"},
        {"30", "Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
        {"40", "Isenta"},
        {"41", "Não tributada"},
        {"50", "Suspensão"},
        {"51", "Diferimento"},
        {"60", "ICMS cobrado anteriormente por substituição tributária"},
        {"70", "Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
        {"90", "Outras"}};
    std::vector<std::string> out;
    for (int o = 0; o < origens; ++o)
        for (const auto& s : situacao)
            out.push_back(std::to_string(o) + s[0] + " - " + origem[o] + " - " + s[1]);
    return out;
}
}  // namespace detalhe

// CSTs of ICMS, each text beginning with its three-digit code: before 2013
// (origins 0 to 2) and from 2013 on (origins 0 to 8).
inline const std::vector<std::string> LstCSTCxICMS = detalhe::CSTICMS(3);
inline const std::vector<std::string> LstCSTCxICMS_2013 = detalhe::CSTICMS(9);
// CSTs of IPI, each text beginning with its two-digit code.
inline const std::vector<std::string> LstCSTCxIPI = {
    "00 - Entrada com recuperação de crédito", "01 - Entrada tributada com alíquota zero",
    "02 - Entrada isenta", "03 - Entrada não-tributada", "04 - Entrada imune", "05 - Entrada com suspensão",
    "49 - Outras entradas", "50 - Saída tributada", "51 - Saída tributada com alíquota zero", "52 - Saída isenta",
    "53 - Saída não-tributada", "54 - Saída imune", "55 - Saída com suspensão", "99 - Outras saídas"};
// CSTs of ISS, each text beginning with its two-digit code.
inline const std::vector<std::string> LstCSTCxISS = {
    "00 - Tributado integralmente", "01 - Tributado integralmente com retenção na fonte",
    "02 - Tributado com redução de base de cálculo", "03 - Tributado por substituição tributária",
    "04 - Isento", "05 - Imune", "06 - Não tributado", "07 - Exigibilidade suspensa por decisão judicial",
    "08 - Exigibilidade suspensa por procedimento administrativo", "09 - Exportação de serviço",
    "10 - Tributado fora do município"};

}  // namespace Nfissconsts
