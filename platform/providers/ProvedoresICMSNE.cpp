// Stand-ins of the host's PB, RN and CE assessment providers
// (TnFisDPGerarICMSPB, TnFisDPGerarICMSRN, TnFisDPGerarICMSCE): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP, the state's summaries or assessment lines and the state debits, from
// the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger, D = TFieldType::ftDate;

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

// The books ask for the month by its first day, the statements by any day
// of it.
std::vector<TnParamProvedor> Parametros() {
    return {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
            {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
            {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true}};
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
            {"ICMSCREDITADO", N}, {"ICMSDEBITADO", N}, {"ISENTAS", N},        {"OUTRAS", N},
            // The statement's names: the description and the tax substitution of either side.
            {"Natureza", S, 200, "DESCRCFOP"}, {"ICMSSubs.Fonte", N, 0, "FONTE"}, {"ICMSSubs.Entradas", N, 0, "ENTRADAS"},
            {"ICMSSubs.Estado", N, 0, "ESTADO"}, {"ICMSSubs.OutrasUF", N, 0, "OUTRASUF"}};
}

std::vector<TnCampoProvedor> LinhasPB() { return {{"Seq", I}, {"Descr", S, 200}, {"Valor", N}, {"TipoReg", I}}; }

std::vector<TnCampoProvedor> ResumoPB() { return {{"SEQ", I}, {"CodOperFis", I}, {"Descr", S, 200}, {"VALOR", N}}; }

const TnDeclaracaoProvedor kGerarICMSPB{"TnFisDPGerarICMSPB",
                                        Parametros(),
                                        {Tabela("cdsEntradas", "DP_FISDPGERARICMSPB_ENTRADAS", MovimentoPB()),
                                         Tabela("cdsSaidas", "DP_FISDPGERARICMSPB_SAIDAS", MovimentoPB()),
                                         Tabela("cdsCreditos", "DP_FISDPGERARICMSPB_CREDITOS", ResumoPB()),
                                         Tabela("cdsDebitos", "DP_FISDPGERARICMSPB_DEBITOS", ResumoPB()),
                                         Tabela("cdsICMS", "DP_FISDPGERARICMSPB_ICMS", ResumoPB()),
                                         DebitosEst("cdsDebitosEst", "PB"),
                                         // The statement's line lists (a null value: a heading line).
                                         Tabela("cdsCreditosPresum", "DP_FISDPGERARICMSPB_CREDPRESUM", LinhasPB()),
                                         Tabela("cdsChequeHabit", "DP_FISDPGERARICMSPB_CHEQUEHABIT", LinhasPB()),
                                         Tabela("cdsChequeEduc", "DP_FISDPGERARICMSPB_CHEQUEEDUC", LinhasPB()),
                                         Tabela("cdsOutrasInf", "DP_FISDPGERARICMSPB_OUTRASINF", LinhasPB()),
                                         Tabela("cdsDadosAnuais", "DP_FISDPGERARICMSPB_DADOSANUAIS", LinhasPB()),
                                         Tabela("cdsSubstTribut", "DP_FISDPGERARICMSPB_SUBSTTRIBUT", LinhasPB()),
                                         Tabela("cdsInfSimples", "DP_FISDPGERARICMSPB_INFSIMPLES", LinhasPB())}};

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
             {"Outras", N},
             {"ICMSSubs.Fonte", N, 0, "FONTE"},
             {"ICMSSubs.Entradas", N, 0, "ENTRADAS"}}),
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
             {"Outras", N},
             {"ICMSSubs.Estado", N, 0, "ESTADO"},
             {"ICMSSubs.OutrasUF", N, 0, "OUTRASUF"}}),
     Tabela("cdsApuracao", "DP_FISDPGERARICMSRN_APURACAO", ResumoRN()),
     Tabela("cdsDebitos", "DP_FISDPGERARICMSRN_DEBITOS", ResumoRN()),
     Tabela("cdsCreditos", "DP_FISDPGERARICMSRN_CREDITOS", ResumoRN()),
     Tabela("cdsICMS", "DP_FISDPGERARICMSRN_ICMS", ResumoRN()),
     DebitosEst("cdsDebitosEst", "RN")}};

// The statement reads the description as DescCFOP (its result views give
// it), the book as DESCRCFOP.
std::vector<TnCampoProvedor> MovimentoCE() {
    return {{"TIPOREG", I},         {"CODIGOCFOP", S, 10}, {"DESCRCFOP", S, 200}, {"VALORCONTABIL", N},
            {"BASECALCULOICMS", N}, {"VALORICMS", N},      {"VALORISENTAS", N},   {"VALOROUTRAS", N},
            {"DescCFOP", S, 200}};
}

std::vector<TnCampoProvedor> OperacoesCE() { return {{"SEQ", I}, {"DESCRICAO", S, 200}, {"VALOR", N}, {"TIPOREG", I}}; }

const TnDeclaracaoProvedor kGerarICMSCE{
    "TnFisDPGerarICMSCE",
    Parametros(),
    {Tabela("cdsEntradas", "DP_FISDPGERARICMSCE_ENTRADAS", MovimentoCE()),
     Tabela("cdsSaidas", "DP_FISDPGERARICMSCE_SAIDAS", MovimentoCE()),
     Tabela("cdsImposto", "DP_FISDPGERARICMSCE_IMPOSTO", OperacoesCE()),
     DebitosEst("cdsDebito", "CE"),
     Tabela("cdsSubstTrib", "DP_FISDPGERARICMSCE_SUBSTTRIB", OperacoesCE())}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSPB)
NRW_REGISTRAR_PROVEDOR(kGerarICMSRN)
NRW_REGISTRAR_PROVEDOR(kGerarICMSCE)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsNe{
    "icms-ne",
    1,
     // TnFisDPGerarICMSPB, TnFisDPGerarICMSRN, TnFisDPGerarICMSCE: the PB, RN and
     // CE assessments of a period as the providers hand them to the states' ICMS
     // books. DATAPERIODO is the start of the assessed period, ORDEM the
     // provider's order of the rows, LADO 'E' the entries and 'S' the exits.
     // TIPOREG is the provider's kind of a row (PB skips 2 in the movement, RN 1
     // and 4, CE 1; RN's summary rows of kind 1 print bold, CE's assessment rows
     // of kind 1 are titles and 2 indented lines).
     //
     // PB: the movement by CFOP.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSPB_MOVIMENTO",
      {{"LADO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREG", "INTEGER", false, "0"},
       {"CFOP", "VARCHAR(10)"},
       {"DESCRCFOP", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"ICMSCREDITADO", "DOUBLE PRECISION", false, "0"},
       {"ICMSDEBITADO", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       {"FONTE", "DOUBLE PRECISION", false, "0"},
       {"ENTRADAS", "DOUBLE PRECISION", false, "0"},
       {"ESTADO", "DOUBLE PRECISION", false, "0"},
       {"OUTRASUF", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "ORDEM"},
      {{"DP_FISDPGERARICMSPB_ENTRADAS",
        "SELECT * FROM DP_FISDPGERARICMSPB_MOVIMENTO WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSPB_SAIDAS",
        "SELECT * FROM DP_FISDPGERARICMSPB_MOVIMENTO WHERE LADO = 'S'"}}),
     // PB: the summaries of debits (QUADRO 'D'), credits ('C') and the ICMS of
     // the period ('I'), each line with the operation code of its manual
     // operations.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSPB_RESUMO",
      {{"QUADRO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "INTEGER"},
       {"CODOPERFIS", "INTEGER"},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"QUADRO", "ORDEM"},
      {{"DP_FISDPGERARICMSPB_DEBITOS",
        "SELECT * FROM DP_FISDPGERARICMSPB_RESUMO WHERE QUADRO = 'D'"},
       {"DP_FISDPGERARICMSPB_CREDITOS",
        "SELECT * FROM DP_FISDPGERARICMSPB_RESUMO WHERE QUADRO = 'C'"},
       {"DP_FISDPGERARICMSPB_ICMS",
        "SELECT * FROM DP_FISDPGERARICMSPB_RESUMO WHERE QUADRO = 'I'"}}),
     // RN: the entries and the exits by CFOP.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRN_MOVIMENTO",
      {{"LADO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREG", "INTEGER", false, "0"},
       {"CFOP", "VARCHAR(10)"},
       {"NATUREZA", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"ICMSCREDITADO", "DOUBLE PRECISION", false, "0"},
       {"ICMSDEBITADO", "DOUBLE PRECISION", false, "0"},
       {"FONTE", "DOUBLE PRECISION", false, "0"},
       {"ENTRADAS", "DOUBLE PRECISION", false, "0"},
       {"ESTADO", "DOUBLE PRECISION", false, "0"},
       {"OUTRASUF", "DOUBLE PRECISION", false, "0"},
       {"ISENTAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "ORDEM"},
      {{"DP_FISDPGERARICMSRN_ENTRADAS",
        "SELECT * FROM DP_FISDPGERARICMSRN_MOVIMENTO WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSRN_SAIDAS",
        "SELECT * FROM DP_FISDPGERARICMSRN_MOVIMENTO WHERE LADO = 'S'"}}),
     // RN: the summaries of debits ('D'), credits ('C'), the ICMS of the period
     // ('I') and the balances ('A').
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRN_RESUMO",
      {{"QUADRO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREG", "INTEGER", false, "0"},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"QUADRO", "ORDEM"},
      {{"DP_FISDPGERARICMSRN_DEBITOS",
        "SELECT * FROM DP_FISDPGERARICMSRN_RESUMO WHERE QUADRO = 'D'"},
       {"DP_FISDPGERARICMSRN_CREDITOS",
        "SELECT * FROM DP_FISDPGERARICMSRN_RESUMO WHERE QUADRO = 'C'"},
       {"DP_FISDPGERARICMSRN_ICMS",
        "SELECT * FROM DP_FISDPGERARICMSRN_RESUMO WHERE QUADRO = 'I'"},
       {"DP_FISDPGERARICMSRN_APURACAO",
        "SELECT * FROM DP_FISDPGERARICMSRN_RESUMO WHERE QUADRO = 'A'"}}),
     // CE: the movement by CFOP.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSCE_MOVIMENTO",
      {{"LADO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREG", "INTEGER", false, "0"},
       {"CODIGOCFOP", "VARCHAR(10)"},
       {"DESCRCFOP", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULOICMS", "DOUBLE PRECISION", false, "0"},
       {"VALORICMS", "DOUBLE PRECISION", false, "0"},
       {"VALORISENTAS", "DOUBLE PRECISION", false, "0"},
       {"VALOROUTRAS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "ORDEM"},
      {{"DP_FISDPGERARICMSCE_ENTRADAS",
        "SELECT M.*, M.DESCRCFOP AS DESCCFOP FROM DP_FISDPGERARICMSCE_MOVIMENTO M WHERE M.LADO = 'E'"},
       {"DP_FISDPGERARICMSCE_SAIDAS",
        "SELECT M.*, M.DESCRCFOP AS DESCCFOP FROM DP_FISDPGERARICMSCE_MOVIMENTO M WHERE M.LADO = 'S'"}}),
     // CE: the assessment lines.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSCE_IMPOSTO",
      {{"ORDEM", "INTEGER", true},
       {"SEQ", "INTEGER"},
       {"TIPOREG", "INTEGER", false, "0"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"}),
     // The state debits of the period (UF 'PB', 'RN' or 'CE': the provider's).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSNE_DEBITOSEST",
      {{"UF", "CHAR(2)", true},
       {"ORDEM", "INTEGER", true},
       {"DATAINICIAL", "DATE"},
       {"DATAFINAL", "DATE"},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VALORDEBITO", "DOUBLE PRECISION", false, "0"}},
      {"UF", "ORDEM"},
      {{"DP_FISDPGERARICMSPB_DEBITOSEST",
        "SELECT * FROM DP_FISDPGERARICMSNE_DEBITOSEST WHERE UF = 'PB'"},
       {"DP_FISDPGERARICMSRN_DEBITOSEST",
        "SELECT * FROM DP_FISDPGERARICMSNE_DEBITOSEST WHERE UF = 'RN'"},
       {"DP_FISDPGERARICMSCE_DEBITOSEST",
        "SELECT * FROM DP_FISDPGERARICMSNE_DEBITOSEST WHERE UF = 'CE'"}})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsNe)
