// Stand-in of the host's RO assessment provider (TnFisDPGerarICMSRO): for the
// company, establishment and the start of a period, the entries and exits by
// CFOP in six datasets (within the state, with other states, with abroad),
// the assessment lines by operation code, the anticipated tax credit, the
// complementary information, the stock and inventory and the state debits to
// pay, from the host's result tables.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Movimento(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"CFOP", TFieldType::ftString, 10},
             {"DescrCFOP", TFieldType::ftString, 200},
             {"VALORCONTABIL", TFieldType::ftFloat},
             {"BASECALCULO", TFieldType::ftFloat},
             {"VALORIMPOSTO", TFieldType::ftFloat},
             {"ISENTAS", TFieldType::ftFloat},
             {"OUTRAS", TFieldType::ftFloat}},
            "SEQ",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSRO{
    "TnFisDPGerarICMSRO",
    // The statement passes the user's own day; the book, the month's first.
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true}},
    {Movimento("cdsEntEstado", "DP_FISDPGERARICMSRO_ENTESTADO"),
     Movimento("cdsEntOutEstado", "DP_FISDPGERARICMSRO_ENTOUTROUF"),
     Movimento("cdsEntExterior", "DP_FISDPGERARICMSRO_ENTEXTERIOR"),
     Movimento("cdsSaiEstado", "DP_FISDPGERARICMSRO_SAIESTADO"),
     Movimento("cdsSaiOutEstado", "DP_FISDPGERARICMSRO_SAIOUTROUF"),
     Movimento("cdsSaiExterior", "DP_FISDPGERARICMSRO_SAIEXTERIOR"),
     {"cdsApuracao",
      "DP_FISDPGERARICMSRO_APURACAO",
      {{"SEQ", TFieldType::ftInteger},
       {"operacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"VALOR", TFieldType::ftFloat},
       {"TIPOREG", TFieldType::ftInteger}},
      "ORDEM, SEQ",
      kFiltros},
     {"cdsCredFisAnt",
      "DP_FISDPGERARICMSRO_CREDFISANT",
      {{"Operacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"Documento", TFieldType::ftString, 40},
       {"Parcela", TFieldType::ftString, 20},
       {"Valor", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     {"cdsInfCompl",
      "DP_FISDPGERARICMSRO_INFCOMPL",
      {{"Operacao", TFieldType::ftString, 10},
       {"Descricao", TFieldType::ftString, 200},
       {"VALOR", TFieldType::ftFloat},
       {"INCENTFIS", TFieldType::ftFloat},
       {"DEBITOICMS", TFieldType::ftFloat},
       {"RECEITA", TFieldType::ftString, 20}},
      "SEQ",
      kFiltros},
     {"cdsEstoque",
      "DP_FISDPGERARICMSRO_ESTOQUE",
      {{"DATAINVINICIAL", TFieldType::ftString, 10},
       {"VLRINICIALTRIBUTAR", TFieldType::ftFloat},
       {"VLRINICIALOUTRASISENTAS", TFieldType::ftFloat},
       {"DATAINVFINAL", TFieldType::ftString, 10},
       {"VLRFINALTRIBUTAR", TFieldType::ftFloat},
       {"VLRFINALOUTRASISENTAS", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     {"cdsDebitosEst",
      "DP_FISDPGERARICMSRO_DEBITOSEST",
      {{"DataInicial", TFieldType::ftDate},
       {"DataFinal", TFieldType::ftDate},
       {"DataVencimento", TFieldType::ftDate},
       {"CodigoImposto", TFieldType::ftInteger},
       {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      kFiltros}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSRO)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsRo{
    "icms-ro",
    1,
     // TnFisDPGerarICMSRO: the RO assessment of a period, as the provider hands it
     // to the ICMS book of RO. DATAPERIODO is the start of the assessed period,
     // SEQ the provider's order of the rows.
     //
     // The movement by CFOP in six datasets: TABELA 'EntEstado', 'EntOutEstado',
     // 'EntExterior', 'SaiEstado', 'SaiOutEstado', 'SaiExterior'.
    {Providers::TabelaDeMovimentoCFOP("DP_FISDPGERARICMSRO_MOVIMENTO", "CFOP",
      {{"DP_FISDPGERARICMSRO_ENTESTADO",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntEstado'"},
       {"DP_FISDPGERARICMSRO_ENTOUTROUF",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntOutEstado'"},
       {"DP_FISDPGERARICMSRO_ENTEXTERIOR",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'EntExterior'"},
       {"DP_FISDPGERARICMSRO_SAIESTADO",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiEstado'"},
       {"DP_FISDPGERARICMSRO_SAIOUTROUF",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiOutEstado'"},
       {"DP_FISDPGERARICMSRO_SAIEXTERIOR",
        "SELECT * FROM DP_FISDPGERARICMSRO_MOVIMENTO WHERE TABELA = 'SaiExterior'"}},
      {{"DESCRCFOP", "VARCHAR(200)"}}),
     // The assessment lines by operation code (27xxx), numbered by SEQ; the
     // provider's heading rows (TIPOREG 1, operation 0) among them, all in
     // the order ORDEM gives (rows without one first, by SEQ).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_APURACAO",
      {{"SEQ", "INTEGER", true},
       {"OPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"},
       {"TIPOREG", "INTEGER", false, "0"},
       {"ORDEM", "INTEGER"}},
      {"SEQ"}),
     // The anticipated tax credit: its operation (0 for a heading), document
     // and instalment.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_CREDFISANT",
      {{"SEQ", "INTEGER", true},
       {"OPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"DOCUMENTO", "VARCHAR(40)"},
       {"PARCELA", "VARCHAR(20)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"}),
     // The complementary information: value, tax incentive and ICMS debit by
     // operation, with its revenue code.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_INFCOMPL",
      {{"SEQ", "INTEGER", true},
       {"OPERACAO", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"},
       {"INCENTFIS", "DOUBLE PRECISION", false, "0"},
       {"DEBITOICMS", "DOUBLE PRECISION", false, "0"},
       {"RECEITA", "VARCHAR(20)"}},
      {"SEQ"}),
     // The stock of the opening and closing inventories, taxed and not.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_ESTOQUE",
      {{"SEQ", "INTEGER", true},
       {"DATAINVINICIAL", "VARCHAR(10)"},
       {"VLRINICIALTRIBUTAR", "DOUBLE PRECISION", false, "0"},
       {"VLRINICIALOUTRASISENTAS", "DOUBLE PRECISION", false, "0"},
       {"DATAINVFINAL", "VARCHAR(10)"},
       {"VLRFINALTRIBUTAR", "DOUBLE PRECISION", false, "0"},
       {"VLRFINALOUTRASISENTAS", "DOUBLE PRECISION", false, "0"}},
      {"SEQ"}),
     // The state debits of the period: the ICMS to pay, with the period it
     // was assessed for.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSRO_DEBITOSEST",
      {{"SEQ", "INTEGER", true},
       {"DATAINICIAL", "DATE"},
       {"DATAFINAL", "DATE"},
       {"DATAVENCIMENTO", "DATE"},
       {"CODIGOIMPOSTO", "INTEGER"},
       {"VALORDEBITO", "DOUBLE PRECISION"}},
      {"SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsRo)
