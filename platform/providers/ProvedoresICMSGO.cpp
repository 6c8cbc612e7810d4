// Stand-in of the host's GO assessment provider (TnFisDPGerarICMSGO): for the
// company, establishment and the start of an assessed period, the entries
// and exits grouped by CFOP, the debits, credits and balances of the
// assessment, the taxpayer's data and the ICMS to pay, from the host's
// result tables. pRelatorio (the book asks 1) is kept, not a restriction.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Movimento(const char* componente, const char* tabela, const char* imposto) {
    return {componente,
            tabela,
            {{"CFOP", TFieldType::ftString, 10},
             {"Natureza", TFieldType::ftString, 200},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {imposto, TFieldType::ftFloat},
             {"Isentas", TFieldType::ftFloat},
             {"Outras", TFieldType::ftFloat},
             {"TipoReg", TFieldType::ftInteger}},
            "SEQ",
            kFiltros};
}

TnTabelaProvedor Quadro(const char* componente, const char* tabela) {
    return {componente, tabela, {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}}, "SEQ", kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSGO{
    "TnFisDPGerarICMSGO",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true},
     {"pRelatorio", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {Movimento("cdsEntradas", "DP_FISDPGERARICMSGO_ENTRADAS", "ICMSCreditado"),
     Movimento("cdsSaidas", "DP_FISDPGERARICMSGO_SAIDAS", "ICMSDebitado"),
     Quadro("cdsApuracao", "DP_FISDPGERARICMSGO_APURACAO"),
     Quadro("cdsDebitos", "DP_FISDPGERARICMSGO_DEBITOS"),
     Quadro("cdsCreditos", "DP_FISDPGERARICMSGO_CREDITOS"),
     Quadro("cdsContrib", "DP_FISDPGERARICMSGO_CONTRIB"),
     {"cdsICMSRecolher",
      "DP_FISDPGERARICMSGO_RECOLHER",
      {{"DataInicial", TFieldType::ftDate},
       {"DataFinal", TFieldType::ftDate},
       {"DataVencimento", TFieldType::ftDate},
       {"CodigoImposto", TFieldType::ftString, 10},
       {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSGO)
