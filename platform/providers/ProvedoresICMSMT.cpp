// Stand-in of the host's MT assessment provider (TnFisDPGerarICMSMT): for the
// company, establishment and the start of a period, the assessment quadros
// the ICMS book of MT reads, and for the MT statement its initial data, stock,
// movement by CFOP, annexes by municipality, GI-ICMS by state, GIA-ST, exempt
// values, means of production, tax credits and ICMS to pay, from the host's
// result tables; for the month-by-month statement its assessment lines by
// month.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Tabela(const char* componente, const char* tabela, std::vector<TnCampoProvedor> campos) {
    return {componente, tabela, std::move(campos), "SEQ", kFiltros};
}

// The quadros of lines by operation code (0: a heading row).
TnTabelaProvedor Quadro(const char* componente, const char* tabela) {
    return Tabela(componente, tabela,
                  {{"CodigoOperacao", TFieldType::ftInteger}, {"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}});
}

TnTabelaProvedor Anexo(const char* componente, const char* tabela) {
    return Tabela(componente, tabela,
                  {{"Descricao", TFieldType::ftString, 200}, {"Municipio", TFieldType::ftString, 60}, {"Valor", TFieldType::ftFloat}});
}

// Both GI-ICMS sides, each reading its own columns.
TnTabelaProvedor GI(const char* componente, const char* tabela, std::initializer_list<const char*> valores) {
    std::vector<TnCampoProvedor> campos{{"SiglaEstado", TFieldType::ftString, 2}};
    for (const char* v : valores) campos.emplace_back(v, TFieldType::ftFloat);
    return Tabela(componente, tabela, std::move(campos));
}

const TnDeclaracaoProvedor kGerarICMSMT{
    "TnFisDPGerarICMSMT",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     // The month of the day given, as the statements pass it; the books pass its start.
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Mes, true}},
    {Quadro("cdsApuracao", "DP_FISDPGERARICMSMT_APURACAO"),
     // The provider hands these figures as text, as it has them printed.
     Tabela("cdsDadosIniciais", "DP_FISDPGERARICMSMT_DADOSINIC",
            {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftString, 60}}),
     Tabela("cdsEstoque", "DP_FISDPGERARICMSMT_ESTOQUE",
            {{"Descricao", TFieldType::ftString, 200},
             {"TributacaoNormal", TFieldType::ftString, 30},
             {"IsentaNaoTributada", TFieldType::ftString, 30},
             {"Outras", TFieldType::ftString, 30}}),
     Tabela("cdsEntradaSaida", "DP_FISDPGERARICMSMT_ENTSAI",
            {{"CodigoCFOP", TFieldType::ftString, 10},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {"ValorImposto", TFieldType::ftFloat},
             {"Isentas", TFieldType::ftFloat},
             {"Outras", TFieldType::ftFloat},
             {"IPI", TFieldType::ftFloat},
             {"Retido", TFieldType::ftFloat}}),
     Anexo("cdsAnexoI", "DP_FISDPGERARICMSMT_ANEXOI"),
     Anexo("cdsAnexoII", "DP_FISDPGERARICMSMT_ANEXOII"),
     GI("cdsGI_ICMS_Ent", "DP_FISDPGERARICMSMT_GIENT",
        {"ValorContabil", "BaseCalculo", "Outras", "DemaisValores", "PetroleEnergia", "OutrosProdutos"}),
     GI("cdsGI_ICMS_SAI", "DP_FISDPGERARICMSMT_GISAI",
        {"ValorContabil", "ValorContabilNaoContr", "BaseCalculo", "BaseCalculoNaoContr", "Outras", "DemaisValores", "ICMSST"}),
     Quadro("cdsGiaST", "DP_FISDPGERARICMSMT_GIAST"),
     Tabela("cdsIsencao", "DP_FISDPGERARICMSMT_ISENCAO", {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}}),
     Tabela("cdsMeioProducao", "DP_FISDPGERARICMSMT_MEIOPROD",
            {{"CodigoMeio", TFieldType::ftString, 10},
             {"Descricao", TFieldType::ftString, 200},
             {"Quantidade", TFieldType::ftString, 20},
             {"ValorTotalCusto", TFieldType::ftString, 30},
             {"InformacaoAdicional", TFieldType::ftString, 200}}),
     Tabela("cdsICMRecolher", "DP_FISDPGERARICMSMT_RECOLHER",
            {{"CodigoImposto", TFieldType::ftInteger},
             {"VariacaoImposto", TFieldType::ftInteger},
             {"Descricao", TFieldType::ftString, 200},
             {"DataVencimento", TFieldType::ftDate},
             {"Valor", TFieldType::ftFloat}}),
     Tabela("cdsCredFiscais", "DP_FISDPGERARICMSMT_CREDFISCAIS",
            {{"Descricao", TFieldType::ftString, 200},
             {"CredPeriodoAnt", TFieldType::ftFloat},
             {"CredAproPeriodo", TFieldType::ftFloat},
             {"CredRecebTranf", TFieldType::ftFloat},
             {"CredUtilizadoPer", TFieldType::ftFloat},
             {"CredFiscalTransp", TFieldType::ftFloat}})},
    true};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSMT)

// The result tables of the host database these providers read.
namespace {

const TnColunaResultado kSeq{"SEQ", "INTEGER", true};
const TnColunaResultado kDescricao{"DESCRICAO", "VARCHAR(200)"};

TnColunaResultado Numero(const char* nome) { return {nome, "DOUBLE PRECISION", false, "0"}; }

const TnResultadosProvedor kResultadosIcmsMt{
    "icms-mt",
    1,
     // TnFisDPGerarICMSMT: the MT statement's figures of a period. DATAPERIODO is
     // the start of the assessed period, SEQ the provider's order of the rows;
     // the assessment quadros are those of the book (DP_FISDPGERARICMS).
     //
     // The initial data and the stock, as text.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_DADOSINIC", {kSeq, kDescricao, {"VALOR", "VARCHAR(60)"}}, {"SEQ"}),
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_ESTOQUE",
      {kSeq, kDescricao, {"TRIBUTACAONORMAL", "VARCHAR(30)"}, {"ISENTANAOTRIBUTADA", "VARCHAR(30)"}, {"OUTRAS", "VARCHAR(30)"}},
      {"SEQ"}),
     // Entries and exits by CFOP.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_ENTSAI",
      {kSeq, {"CODIGOCFOP", "VARCHAR(10)"}, Numero("VALORCONTABIL"), Numero("BASECALCULO"), Numero("VALORIMPOSTO"),
       Numero("ISENTAS"), Numero("OUTRAS"), Numero("IPI"), Numero("RETIDO")},
      {"SEQ"}),
     // Annexes I and II by municipality: ANEXO 'I' or 'II'.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_ANEXO",
      {{"ANEXO", "VARCHAR(2)", true}, kSeq, kDescricao, {"MUNICIPIO", "VARCHAR(60)"}, Numero("VALOR")},
      {"ANEXO", "SEQ"},
      {{"DP_FISDPGERARICMSMT_ANEXOI", "SELECT * FROM DP_FISDPGERARICMSMT_ANEXO WHERE ANEXO = 'I'"},
       {"DP_FISDPGERARICMSMT_ANEXOII", "SELECT * FROM DP_FISDPGERARICMSMT_ANEXO WHERE ANEXO = 'II'"}}),
     // The GI-ICMS by state: LADO 'E' the entries, 'S' the exits.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_GI",
      {{"LADO", "CHAR(1)", true}, kSeq, {"SIGLAESTADO", "CHAR(2)"}, Numero("VALORCONTABIL"),
       Numero("VALORCONTABILNAOCONTR"), Numero("BASECALCULO"), Numero("BASECALCULONAOCONTR"), Numero("OUTRAS"),
       Numero("DEMAISVALORES"), Numero("PETROLEENERGIA"), Numero("OUTROSPRODUTOS"), Numero("ICMSST")},
      {"LADO", "SEQ"},
      {{"DP_FISDPGERARICMSMT_GIENT", "SELECT * FROM DP_FISDPGERARICMSMT_GI WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSMT_GISAI", "SELECT * FROM DP_FISDPGERARICMSMT_GI WHERE LADO = 'S'"}}),
     // The GIA-ST lines and the detail of the exempt values: QUADRO 'GiaST' or
     // 'Isencao' (CODIGOOPERACAO 0: a heading row).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_QUADRO",
      {{"QUADRO", "VARCHAR(10)", true}, kSeq, {"CODIGOOPERACAO", "INTEGER", false, "0"}, kDescricao, Numero("VALOR")},
      {"QUADRO", "SEQ"},
      {{"DP_FISDPGERARICMSMT_GIAST", "SELECT * FROM DP_FISDPGERARICMSMT_QUADRO WHERE QUADRO = 'GiaST'"},
       {"DP_FISDPGERARICMSMT_ISENCAO", "SELECT * FROM DP_FISDPGERARICMSMT_QUADRO WHERE QUADRO = 'Isencao'"}}),
     // The means of production, as text.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_MEIOPROD",
      {kSeq, {"CODIGOMEIO", "VARCHAR(10)"}, kDescricao, {"QUANTIDADE", "VARCHAR(20)"}, {"VALORTOTALCUSTO", "VARCHAR(30)"},
       {"INFORMACAOADICIONAL", "VARCHAR(200)"}},
      {"SEQ"}),
     // The ICMS to pay: tax code and variation, due date.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_RECOLHER",
      {kSeq, {"CODIGOIMPOSTO", "INTEGER"}, {"VARIACAOIMPOSTO", "INTEGER", false, "0"}, kDescricao,
       {"DATAVENCIMENTO", "DATE"}, Numero("VALOR")},
      {"SEQ"}),
     // The control of tax credits.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMT_CREDFISCAIS",
      {kSeq, kDescricao, Numero("CREDPERIODOANT"), Numero("CREDAPROPERIODO"), Numero("CREDRECEBTRANF"),
       Numero("CREDUTILIZADOPER"), Numero("CREDFISCALTRANSP")},
      {"SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsMt)
