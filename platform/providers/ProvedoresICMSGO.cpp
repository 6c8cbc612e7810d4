// Stand-in of the host's GO assessment provider (TnFisDPGerarICMSGO): for the
// company, establishment and the month of the day given, the entries and
// exits grouped by CFOP (with their tax substitution), the debits, credits
// and balances of the assessment, the additional information, deductions,
// control of fiscal credits and tax substitution, the taxpayer's data and the
// ICMS to pay, from the host's result tables. The ICMS book of GO (which asks
// by the period's first day) and the monthly statement read the same
// datasets. pRelatorio (the book asks 1) is kept, not a restriction. An
// establishment whose GO option assesses by ten-day periods is answered for
// the ten-day period of the day given (its rows by the period's start).
#include "DateUtils.h"
#include "Nutilform.h"
#include "Nutilicmsgo.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

// st: the tax substitution's fields, after the book's.
TnTabelaProvedor Movimento(const char* componente, const char* tabela, const char* imposto,
                           std::vector<TnCampoProvedor> st) {
    std::vector<TnCampoProvedor> campos{{"CFOP", TFieldType::ftString, 10},
                                        {"Natureza", TFieldType::ftString, 200},
                                        {"ValorContabil", TFieldType::ftFloat},
                                        {"BaseCalculo", TFieldType::ftFloat},
                                        {imposto, TFieldType::ftFloat},
                                        {"Isentas", TFieldType::ftFloat},
                                        {"Outras", TFieldType::ftFloat},
                                        {"TipoReg", TFieldType::ftInteger}};
    campos.insert(campos.end(), st.begin(), st.end());
    return {componente, tabela, std::move(campos), "SEQ", kFiltros};
}

TnTabelaProvedor Quadro(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}, {"CodigoOperacao", TFieldType::ftInteger}},
            "SEQ",
            kFiltros};
}

TnFiltroParam FiltroGO(TnProvedorTabelas& provedor, const TnParamProvedor& param) {
    if (param.Filtro != TnFiltroParam::Mes) return param.Filtro;
    TnpqPowerParam& p = *provedor.Params();
    TnpqParamItem* dia = p.FindParam(param.Nome);
    if (!dia || rtl::Trim(dia->GetValue()).empty()) return param.Filtro;
    TnUtilICMSGO* go = Nutilicmsgo::ControleICMSGO();
    go->SetCodigoEmpresa(static_cast<int>(p.FindParam("pCodigoEmpresa")->GetAsInteger()));
    go->SetCodigoEstab(static_cast<int>(p.FindParam("pCodigoEstab")->GetAsInteger()));
    go->SetDataFinal(rtl::LastDayOfMonth(dia->GetAsDate()));
    return go->GetPERIODOAPUICMSGO() == tpMensal ? param.Filtro : TnFiltroParam::Decendio;
}

const TnDeclaracaoProvedor kGerarICMSGO{
    "TnFisDPGerarICMSGO",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true},
     {"pRelatorio", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {Movimento("cdsEntradas", "DP_FISDPGERARICMSGO_ENTRADAS", "ICMSCreditado", {{"ICMSSubs", TFieldType::ftFloat}}),
     Movimento("cdsSaidas", "DP_FISDPGERARICMSGO_SAIDAS", "ICMSDebitado",
               {{"ICMSSubs.Estado", TFieldType::ftFloat, 0, "ICMSSUBSESTADO"},
                {"ICMSSubs.OutrasUF", TFieldType::ftFloat, 0, "ICMSSUBSOUTRASUF"}}),
     Quadro("cdsApuracao", "DP_FISDPGERARICMSGO_APURACAO"),
     Quadro("cdsDebitos", "DP_FISDPGERARICMSGO_DEBITOS"),
     Quadro("cdsCreditos", "DP_FISDPGERARICMSGO_CREDITOS"),
     Quadro("cdsContrib", "DP_FISDPGERARICMSGO_CONTRIB"),
     Quadro("cdsInformacoesAdicionais", "DP_FISDPGERARICMSGO_INFADIC"),
     Quadro("cdsAbatimentoDed", "DP_FISDPGERARICMSGO_ABATIMENTO"),
     Quadro("cdsSubTributaria", "DP_FISDPGERARICMSGO_SUBTRIB"),
     {"cdsControleCred",
      "DP_FISDPGERARICMSGO_CONTROLE",
      {{"CodigoOperacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"CredPerAnt", TFieldType::ftFloat},
       {"TotalCredAproPeriodo", TFieldType::ftFloat},
       {"TotalCredRecebTransf", TFieldType::ftFloat},
       {"TotalCreditUtilizadoPer", TFieldType::ftFloat},
       {"SaldoCreditoFiscalTransp", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     {"cdsICMSRecolher",
      "DP_FISDPGERARICMSGO_RECOLHER",
      {{"DataInicial", TFieldType::ftDate},
       {"DataFinal", TFieldType::ftDate},
       {"DataVencimento", TFieldType::ftDate},
       {"CodigoImposto", TFieldType::ftString, 10},
       {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}},
    false,
    nullptr,
    false,
    &FiltroGO};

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
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       // The tax substitution: of the entries, and of the exits within the
       // state and to other states.
       {"ICMSSUBS", "DOUBLE PRECISION", false, "0"},
       {"ICMSSUBSESTADO", "DOUBLE PRECISION", false, "0"},
       {"ICMSSUBSOUTRASUF", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "SEQ"},
      {{"DP_FISDPGERARICMSGO_ENTRADAS",
        "SELECT M.*, M.ICMS AS ICMSCREDITADO FROM DP_FISDPGERARICMSGO_MOVIMENTO M WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSGO_SAIDAS",
        "SELECT M.*, M.ICMS AS ICMSDEBITADO FROM DP_FISDPGERARICMSGO_MOVIMENTO M WHERE LADO = 'S'"}}),
     // The lines of the debits (TABELA 'D'), credits ('C'), balances ('A'),
     // the taxpayer's data ('T'), the additional information ('I'), the
     // deductions ('B') and the tax substitution ('S'); CODIGOOPERACAO the
     // provider's operation of the line.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSGO_QUADRO",
      {{"TABELA", "CHAR(1)", true},
       {"SEQ", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"},
       {"CODIGOOPERACAO", "INTEGER"}},
      {"TABELA", "SEQ"},
      {{"DP_FISDPGERARICMSGO_DEBITOS",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'D'"},
       {"DP_FISDPGERARICMSGO_CREDITOS",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'C'"},
       {"DP_FISDPGERARICMSGO_APURACAO",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'A'"},
       {"DP_FISDPGERARICMSGO_CONTRIB",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'T'"},
       {"DP_FISDPGERARICMSGO_INFADIC",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'I'"},
       {"DP_FISDPGERARICMSGO_ABATIMENTO",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'B'"},
       {"DP_FISDPGERARICMSGO_SUBTRIB",
        "SELECT * FROM DP_FISDPGERARICMSGO_QUADRO WHERE TABELA = 'S'"}}),
     // The control of fiscal credits: by operation, the credit of the previous
     // period, those of the period and received by transfer, those used and
     // the balance carried forward.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSGO_CONTROLE",
      {{"SEQ", "INTEGER", true},
       {"CODIGOOPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"CREDPERANT", "DOUBLE PRECISION", false, "0"},
       {"TOTALCREDAPROPERIODO", "DOUBLE PRECISION", false, "0"},
       {"TOTALCREDRECEBTRANSF", "DOUBLE PRECISION", false, "0"},
       {"TOTALCREDITUTILIZADOPER", "DOUBLE PRECISION", false, "0"},
       {"SALDOCREDITOFISCALTRANSP", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"}),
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
