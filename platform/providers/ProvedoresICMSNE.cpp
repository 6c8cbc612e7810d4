// Stand-ins of the host's PB, RN and CE assessment providers
// (TnFisDPGerarICMSPB, TnFisDPGerarICMSRN, TnFisDPGerarICMSCE): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP, the state's summaries or assessment lines and the state debits, from
// the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger, D = TFieldType::ftDate;

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

std::vector<TnParamProvedor> Parametros() {
    return {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
            {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
            {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}};
}

TnTabelaProvedor Tabela(const char* componente, const std::string& tabela, std::vector<TnCampoProvedor> campos) {
    return {componente, tabela, std::move(campos), "ORDEM", kFiltros};
}

TnTabelaProvedor DebitosEst(const char* componente, const std::string& uf) {
    return Tabela(componente, "DP_FISDPGERARICMS" + uf + "_DEBITOSEST",
                  {{"DataInicial", D}, {"DataFinal", D}, {"DataVencimento", D}, {"CodigoImposto", I}, {"ValorDebito", N}});
}

std::vector<TnCampoProvedor> MovimentoPB() {
    return {{"TIPOREG", I},      {"CFOP", S, 10},      {"DESCRCFOP", S, 200}, {"VALORCONTABIL", N}, {"BASECALCULO", N},
            {"ICMSCREDITADO", N}, {"ICMSDEBITADO", N}, {"ISENTAS", N},        {"OUTRAS", N}};
}

std::vector<TnCampoProvedor> ResumoPB() { return {{"SEQ", I}, {"CodOperFis", I}, {"Descr", S, 200}, {"VALOR", N}}; }

const TnDeclaracaoProvedor kGerarICMSPB{"TnFisDPGerarICMSPB",
                                        Parametros(),
                                        {Tabela("cdsEntradas", "DP_FISDPGERARICMSPB_ENTRADAS", MovimentoPB()),
                                         Tabela("cdsSaidas", "DP_FISDPGERARICMSPB_SAIDAS", MovimentoPB()),
                                         Tabela("cdsCreditos", "DP_FISDPGERARICMSPB_CREDITOS", ResumoPB()),
                                         Tabela("cdsDebitos", "DP_FISDPGERARICMSPB_DEBITOS", ResumoPB()),
                                         Tabela("cdsICMS", "DP_FISDPGERARICMSPB_ICMS", ResumoPB()),
                                         DebitosEst("cdsDebitosEst", "PB")}};

std::vector<TnCampoProvedor> ResumoRN() { return {{"Descr", S, 200}, {"Valor", N}, {"TipoReg", I}}; }

const TnDeclaracaoProvedor kGerarICMSRN{
    "TnFisDPGerarICMSRN",
    Parametros(),
    {Tabela("cdsEntradas", "DP_FISDPGERARICMSRN_ENTRADAS",
            {{"TipoReg", I},
             {"CFOP", S, 10},
             {"Natureza", S, 200},
             {"ValorContabil", N},
             {"BaseCalculo", N},
             {"ICMSCreditado", N},
             {"Fonte", N},
             {"Entradas", N},
             {"Isentas", N},
             {"Outras", N}}),
     Tabela("cdsSaidas", "DP_FISDPGERARICMSRN_SAIDAS",
            {{"TipoReg", I},
             {"CFOP", S, 10},
             {"Natureza", S, 200},
             {"ValorContabil", N},
             {"BaseCalculo", N},
             {"ICMSDebitado", N},
             {"Estado", N},
             {"OutrasUF", N},
             {"Isentas", N},
             {"Outras", N}}),
     Tabela("cdsApuracao", "DP_FISDPGERARICMSRN_APURACAO", ResumoRN()),
     Tabela("cdsDebitos", "DP_FISDPGERARICMSRN_DEBITOS", ResumoRN()),
     Tabela("cdsCreditos", "DP_FISDPGERARICMSRN_CREDITOS", ResumoRN()),
     Tabela("cdsICMS", "DP_FISDPGERARICMSRN_ICMS", ResumoRN()),
     DebitosEst("cdsDebitosEst", "RN")}};

std::vector<TnCampoProvedor> MovimentoCE() {
    return {{"TIPOREG", I},         {"CODIGOCFOP", S, 10}, {"DESCRCFOP", S, 200}, {"VALORCONTABIL", N},
            {"BASECALCULOICMS", N}, {"VALORICMS", N},      {"VALORISENTAS", N},   {"VALOROUTRAS", N}};
}

const TnDeclaracaoProvedor kGerarICMSCE{
    "TnFisDPGerarICMSCE",
    Parametros(),
    {Tabela("cdsEntradas", "DP_FISDPGERARICMSCE_ENTRADAS", MovimentoCE()),
     Tabela("cdsSaidas", "DP_FISDPGERARICMSCE_SAIDAS", MovimentoCE()),
     Tabela("cdsImposto", "DP_FISDPGERARICMSCE_IMPOSTO", {{"SEQ", I}, {"DESCRICAO", S, 200}, {"VALOR", N}, {"TIPOREG", I}}),
     DebitosEst("cdsDebito", "CE")}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSPB)
NRW_REGISTRAR_PROVEDOR(kGerarICMSRN)
NRW_REGISTRAR_PROVEDOR(kGerarICMSCE)
