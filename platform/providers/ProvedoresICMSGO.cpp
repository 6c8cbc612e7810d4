// Stand-in of the host's GO assessment provider (TnFisDPGerarICMSGO): for the
// company, establishment and the start of an assessed period, the entries
// and exits grouped by CFOP, the debits, credits and balances of the
// assessment, the taxpayer's data and the ICMS to pay, from the host's
// result tables. pRelatorio (the book asks 1) is kept, not a restriction.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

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

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsGo{
    "icms-go",
    1,
     // TnFisDPGerarICMSGO: the GO assessment of a period, by the start of the
     // assessed period, as the provider hands it to the ICMS book of GO. SEQ is
     // the provider's order of the rows.
     //
     // The entries (LADO 'E') and exits ('S') grouped by CFOP; CFOP as the
     // provider writes it ("5.102"), TIPOREG 1 a row of its own that the book
     // does not print.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSGO_MOVIMENTO",
      {{"LADO", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"TIPOREG", "INTEGER", false, "0"},
       {"CFOP", "VARCHAR(10)"},
       {"NATUREZA", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"ICMS", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "SEQ"},
      {{"DP_FISDPGERARICMSGO_ENTRADAS",
        "SELECT M.*, M.ICMS AS ICMSCREDITADO FROM DP_FISDPGERARICMSGO_MOVIMENTO M WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSGO_SAIDAS",
        "SELECT M.*, M.ICMS AS ICMSDEBITADO FROM DP_FISDPGERARICMSGO_MOVIMENTO M WHERE LADO = 'S'"}}),
     // The lines of the debits (TABELA 'D'), credits ('C'), balances ('A') and
     // the taxpayer's data ('T').
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSGO_QUADRO",
      {{"TABELA", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"TABELA", "SEQ"},
      {{"DP_FISDPGERARICMSGO_DEBITOS",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'D'"},
       {"DP_FISDPGERARICMSGO_CREDITOS",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'C'"},
       {"DP_FISDPGERARICMSGO_APURACAO",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'A'"},
       {"DP_FISDPGERARICMSGO_CONTRIB",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'T'"}}),
     // The ICMS to pay of the period.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSGO_RECOLHER",
      {{"SEQ", "INTEGER", true},
       {"DATAINICIAL", "DATE"},
       {"DATAFINAL", "DATE"},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "VARCHAR(10)"},
       {"VALORDEBITO", "DOUBLE PRECISION"}},
      {"SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsGo)
