// Stand-ins of the host's providers of SC: the summaries of SC, RS and PR
// (TnFisDPListarTotalICMS and the state), which also give the period's totals
// by operation code, and the DIME (TnFisDPGerarDIME) of the month that starts
// on pDataInicial: its quadro 11, which the ICMS book of SC reads too, from
// its own result table, and its other quadros one row a field of a line.
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnBlocosProvedor.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

// The summary of a state with its own (SC, RS, PR), and the period's totals
// by operation code that the SC book reads for the state it prints for.
TnDeclaracaoProvedor TotalICMS(const std::string& uf) {
    return {"TnFisDPListarTotalICMS" + uf,
            {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
             {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
             {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe, true},
             {"pDataFinal", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate, true}},
            {{"cdsDados", "DP_FISDPLISTARTOTALICMS" + uf,
              {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
               {"DATAPERIODO", TFieldType::ftDate}, {"CODIGOOPERACAOFIS", TFieldType::ftInteger},
               {"DESCROPERACAOFIS", TFieldType::ftString, 200}, {"VALORTOTAL", TFieldType::ftFloat},
               {"CLASSIF", TFieldType::ftInteger}, {"SEQUENCIA", TFieldType::ftInteger},
               {"CODIGOPESSOA", TFieldType::ftInteger}, {"DATALCTOFIS", TFieldType::ftDate},
               {"NUMERONF", TFieldType::ftString, 20}},
              "CODIGOOPERACAOFIS, CLASSIF, SEQUENCIA",
              {}},
             {"cdsTotalICMS", "DP_FISDPLISTARTOTALICMS" + uf + "_TOTAL",
              {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
               {"DATAPERIODO", TFieldType::ftDate}, {"CODIGOOPERACAOFIS", TFieldType::ftInteger},
               {"DESCROPERACAOFIS", TFieldType::ftString, 200}, {"VALORTOTAL", TFieldType::ftFloat},
               {"CLASSIFOPERACAOFIS", TFieldType::ftString, 40}},
              "CODIGOOPERACAOFIS",
              {}}}};
}

const TnDeclaracaoProvedor kTotalICMSSC = TotalICMS("SC");
const TnDeclaracaoProvedor kTotalICMSRS = TotalICMS("RS");
const TnDeclaracaoProvedor kTotalICMSPR = TotalICMS("PR");

const TnDeclaracaoProvedor kGerarDIME{
    "TnFisDPGerarDIME",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {{"cdsQuadro11", "DP_FISDPGERARDIME_QUADRO11",
      {{"CODIGOEMPRESA", TFieldType::ftInteger}, {"CODIGOESTAB", TFieldType::ftInteger},
       {"DATAPERIODO", TFieldType::ftDate}, {"ORDEM", TFieldType::ftInteger}, {"SEQ", TFieldType::ftString, 10},
       {"DESCR", TFieldType::ftString, 200}, {"VALOR", TFieldType::ftFloat}},
      "ORDEM",
      {}}}};

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger,
                     D = TFieldType::ftDate;

// The DIME's quadros but 11: the initial information (Valor as the text the
// declaration shows), the fiscal values by CFOP, the quadros of description
// and value, the payments, the funds (a column a line, each with its
// label), the entries and revenue by municipality, the entries and exits by
// state.
std::vector<TnBlocoProvedor> BlocosDIME() {
    const std::vector<TnCampoBloco> seq = {{"Seq", S}, {"Descr", S}, {"Valor", N}};
    const std::vector<TnCampoBloco> cfop = {{"CodigoCFOP", I},
                                            {"VlrContabil", N},
                                            {"OperacaoImposto.BaseCalculo", N},
                                            {"OperacaoImposto.ValorImposto", N},
                                            {"OperacaoSemImposto.Isentas", N},
                                            {"OperacaoSemImposto.Outras", N}};
    const std::vector<TnCampoBloco> municipio = {{"CodigoMunic", I}, {"NomeMunic", S}, {"Valor", N}};
    std::vector<TnBlocoProvedor> b = {
        // Codigo: the item's code (904 the informed count the closing map prints).
        {"cdsQuadro0", {{"Seq", S}, {"Descr", S}, {"ValorTexto", S}, {"Valor", S}, {"Codigo", I}}},
        {"cdsQuadro1", cfop},
        {"cdsQuadro2", cfop},
        {"cdsQuadro12",
         {{"Origem", S},
          {"CodigoReceita", S},
          {"ClasseVencimento", S},
          {"DataVencimento", D},
          {"Valor", N},
          {"NumeroAcordo", S}}},
        {"cdsQuadro15",
         {{"Sequencia", S},
          {"Fundo", S, "Fundo"},
          {"CodigoBeneficio", S, "Código do benefício fiscal"},
          {"NumeroConcessao", S, "Número do TTD ou da concessão"},
          {"BaseBeneficio", N, "Base de cálculo do benefício"},
          {"ValorBeneficio", N, "Valor do benefício utilizado"},
          {"PeriodoReferencia", S, "Período de referência"},
          {"ValorDevido", N, "Valor devido ao fundo"},
          {"CodigoReceita", S, "Código de receita"},
          {"ValorRecolhido", N, "Valor recolhido"},
          {"SaldoCredorAnterior", N, "Saldo credor do período anterior"},
          {"Deducoes", N, "Deduções"},
          {"SaldoRecolher", N, "Saldo a recolher"},
          {"SaldoCredorTransportar", N, "Saldo credor a transportar"},
          {"Observacao", S, "Informações complementares"}}},
        {"cdsQuadro46", {{"Seq", S}, {"Descr", S}, {"Valor", N}, {"Origem", S}}},
        {"cdsQuadro47", municipio},
        {"cdsQuadro48", municipio},
        {"cdsQuadro49",
         {{"SiglaEstado", S},
          {"VlrContabil", N},
          {"BaseCalculo", N},
          {"Outras", N},
          {"ICMSRetido.PetroleoEnergia", N},
          {"ICMSRetido.Outros", N}}},
        {"cdsQuadro50",
         {{"SiglaEstado", S},
          {"VlrContabil.VlrContabilNaoContrib", N},
          {"VlrContabil.VlrContabilContrib", N},
          {"BaseCalculo.BaseCalculoNaoContrib", N},
          {"BaseCalculo.BaseCalculoContrib", N},
          {"Outras", N},
          {"ICMSRetidoSubst", N}}}};
    for (int q : {3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 16, 41, 42, 43, 44, 45, 51, 80, 81, 82, 83, 84, 90, 91, 92, 93, 94})
        b.push_back({"cdsQuadro" + std::to_string(q), seq});
    return b;
}

const std::vector<TnBlocoProvedor> kBlocosDIME = BlocosDIME();

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarDIME",
                               [](rtl::TComponent* o) -> rtl::TComponent* {
                                   return new TnProvedorTabelasBlocos(kGerarDIME, "DP_FISDPGERARDIME_BLOCO", kBlocosDIME, o);
                               });
    return true;
}();

}  // namespace

NRW_REGISTRAR_PROVEDOR(kTotalICMSSC)
NRW_REGISTRAR_PROVEDOR(kTotalICMSRS)
NRW_REGISTRAR_PROVEDOR(kTotalICMSPR)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsSc{
    "icms-sc",
    1,
     // TnFisDPListarTotalICMSSC, ...RS and ...PR: the summary rows of the state,
     // and the period's totals by operation code (the special regimes'
     // statements), whose classification ends in the three digits of the
     // statement's item; CLASSE the state.
    {{"DP_FISDPLISTARTOTALICMS_TOTAL",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},  // start of the assessed period
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALORTOTAL", "DOUBLE PRECISION"},
       {"CLASSIFOPERACAOFIS", "VARCHAR(40)"}},
      {},
      {{"DP_FISDPLISTARTOTALICMSSC",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'SC'"},
       {"DP_FISDPLISTARTOTALICMSSC_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'SC'"},
       {"DP_FISDPLISTARTOTALICMSRS",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'RS'"},
       {"DP_FISDPLISTARTOTALICMSRS_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'RS'"},
       {"DP_FISDPLISTARTOTALICMSPR",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF FROM DP_FISDPLISTARTOTALICMS WHERE CLASSE = 'PR'"},
       {"DP_FISDPLISTARTOTALICMSPR_TOTAL",
        "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIFOPERACAOFIS FROM DP_FISDPLISTARTOTALICMS_TOTAL WHERE CLASSE = 'PR'"}}},
     // TnFisDPGerarDIME: quadro 11 of the DIME of a period (the tax substitution
     // of SC), in order; SEQ empty for a line of text only.
     {"DP_FISDPGERARDIME_QUADRO11",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},  // start of the period
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {}},
     // TnFisDPGerarDIME: its other quadros, one row a field of a line.
     Providers::TabelaDeBlocos("DP_FISDPGERARDIME_BLOCO")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsSc)
