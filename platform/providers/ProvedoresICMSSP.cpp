// Stand-in of the host's SP assessment provider (TnFisDPGerarICMSSP): for the
// company, establishment, the assessed period and the option of deducting
// tax substitution and IPI (the ICMS book of SP), or the month that starts
// at pDataInicial (the SP statement), the entries and exits by CFOP and the
// lines of the assessment; for the statement also the interstate movement,
// the exits to the free-trade zones, the DIPAM-B codes, the tax substitution
// and the export registrations; from the host's result tables.
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialEspec", "pDataFinalEspec",
                                           "pDeduzSTeIPI", "pDataInicial"};
// The statement's own tables: by month.
const std::vector<std::string> kMes = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Tabela(const char* componente, const char* tabela, std::vector<TnCampoProvedor> campos) {
    return {componente, tabela, std::move(campos), "ORDEM", kMes};
}

std::vector<TnCampoProvedor> Dipam(bool completo) {
    std::vector<TnCampoProvedor> c = {{"TipoRegistro", TFieldType::ftInteger}, {"CodigoOperacao", TFieldType::ftString, 10}};
    if (completo)
        c.insert(c.end(), {{"CODIGOESTAD", TFieldType::ftInteger},
                           {"CodigoMunic", TFieldType::ftInteger},
                           {"NomeMunic", TFieldType::ftString, 100}});
    c.insert(c.end(), {{"Classificacao", TFieldType::ftString, 20}, {"Valor", TFieldType::ftFloat}});
    return c;
}

const std::vector<TnCampoProvedor> kOperacoes = {{"TipoRegistro", TFieldType::ftInteger},
                                                 {"CodigoOperacao", TFieldType::ftInteger},
                                                 {"Classif", TFieldType::ftString, 20},
                                                 {"Descricao", TFieldType::ftString, 200},
                                                 {"Valor", TFieldType::ftFloat}};

TnTabelaProvedor Movimento(const char* componente, const char* tabela) {
    return {componente,
            tabela,
            {{"TipoRegistro", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftInteger},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {"ValorImposto", TFieldType::ftFloat},
             {"ValorIsentas", TFieldType::ftFloat},
             {"ValorOutros", TFieldType::ftFloat},
             {"ValorSubstituicao", TFieldType::ftFloat},
             {"ValorOutrosImpostos", TFieldType::ftFloat}},
            "ORDEM",
            kFiltros};
}

const TnDeclaracaoProvedor kGerarICMSSP{
    "TnFisDPGerarICMSSP",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     // The book gives the assessed period and the option; the statement the month.
     {"pDataInicialEspec", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe},
     {"pDataFinalEspec", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate},
     {"pDeduzSTeIPI", TnpqTipoParam::Booleano, "DEDUZSTEIPI", TnFiltroParam::Igual},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual}},
    {Movimento("cdsEntrada", "DP_FISDPGERARICMSSP_ENTRADA"),
     Movimento("cdsSaida", "DP_FISDPGERARICMSSP_SAIDA"),
     {"cdsProp", "DP_FISDPGERARICMSSP_PROP", kOperacoes, "ORDEM", kFiltros},
     Tabela("cdsEntInter", "DP_FISDPGERARICMSSP_ENTINTER",
            {{"TipoRegistro", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftInteger},
             {"SiglaEstado", TFieldType::ftString, 2},
             {"ValorContabil", TFieldType::ftFloat},
             {"BaseCalculo", TFieldType::ftFloat},
             {"Imposto", TFieldType::ftFloat},
             {"Outras", TFieldType::ftFloat},
             {"PetroleoEnergia", TFieldType::ftFloat},
             {"OutrosProdutos", TFieldType::ftFloat}}),
     Tabela("cdsSaiInter", "DP_FISDPGERARICMSSP_SAIINTER",
            {{"TipoRegistro", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftInteger},
             {"SiglaEstado", TFieldType::ftString, 2},
             {"ValorContabilContrib", TFieldType::ftFloat},
             {"BaseCalculoContrib", TFieldType::ftFloat},
             {"ValorContabilNContrib", TFieldType::ftFloat},
             {"BaseCalculoNContrib", TFieldType::ftFloat},
             {"Imposto", TFieldType::ftFloat},
             {"Outras", TFieldType::ftFloat},
             {"Substituicao", TFieldType::ftFloat}}),
     Tabela("cdsZonaFranca", "DP_FISDPGERARICMSSP_ZONAFRANCA",
            {{"TipoRegistro", TFieldType::ftInteger},
             {"CodigoCFOP", TFieldType::ftInteger},
             {"DataEmissao", TFieldType::ftDate},
             {"NumeroNF", TFieldType::ftString, 20},
             {"SiglaEstado", TFieldType::ftString, 2},
             {"CodigoMunic", TFieldType::ftInteger},
             {"CodigoRAIS", TFieldType::ftString, 10},
             {"NomeMunic", TFieldType::ftString, 100},
             {"InscricaoFederal", TFieldType::ftString, 20},
             {"Valor", TFieldType::ftFloat}}),
     Tabela("cdsDIPAMB1", "DP_FISDPGERARICMSSP_DIPAMB1", Dipam(true)),
     Tabela("cdsDIPAMB2", "DP_FISDPGERARICMSSP_DIPAMB2", Dipam(true)),
     Tabela("cdsDIPAMB3", "DP_FISDPGERARICMSSP_DIPAMB3", Dipam(false)),
     Tabela("cdsSubstTribut", "DP_FISDPGERARICMSSP_SUBSTTRIBUT", kOperacoes),
     Tabela("cdsExportacao", "DP_FISDPGERARICMSSP_EXPORTACAO", {{"NumeroRegistro", TFieldType::ftString, 20}})}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarICMSSP)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsSp{
    "icms-sp",
    1,
     // TnFisDPGerarICMSSP: the SP assessment of a period, as the provider hands it
     // to the ICMS book of SP. DATAPERIODO is the start of the assessed period,
     // DEDUZSTEIPI the option (deduct tax substitution and IPI) the figures were
     // made with, ORDEM the provider's order of the rows. The meaning of
     // TIPOREGISTRO is the provider's (the book skips 1 and 4 in the movement).
     //
     // The entries (LADO 'E') and the exits (LADO 'S') by CFOP, one view a side.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_MOVIMENTO",
      {{"DEDUZSTEIPI", "SMALLINT", true, "0"},
       {"LADO", "CHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOCFOP", "INTEGER"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"VALORISENTAS", "DOUBLE PRECISION", false, "0"},
       {"VALOROUTROS", "DOUBLE PRECISION", false, "0"},
       {"VALORSUBSTITUICAO", "DOUBLE PRECISION", false, "0"},
       {"VALOROUTROSIMPOSTOS", "DOUBLE PRECISION", false, "0"}},
      {"DEDUZSTEIPI", "LADO", "ORDEM"},
      {{"DP_FISDPGERARICMSSP_ENTRADA",
        "SELECT * FROM DP_FISDPGERARICMSSP_MOVIMENTO WHERE LADO = 'E'"},
       {"DP_FISDPGERARICMSSP_SAIDA",
        "SELECT * FROM DP_FISDPGERARICMSSP_MOVIMENTO WHERE LADO = 'S'"}}),
     // The lines of the assessment by operation code (debits, credits, balances).
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_PROP",
      {{"DEDUZSTEIPI", "SMALLINT", true, "0"},
       {"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOOPERACAO", "INTEGER"},
       {"CLASSIF", "VARCHAR(20)"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"DEDUZSTEIPI", "ORDEM"})}};

const TnResultadosProvedor kResultadosStatementsSp{
    "statements-sp",
    1,
     // TnFisDPGerarICMSSP: what the SP provider hands the monthly SP statement
     // besides the movement by CFOP and the own operations of the SP book's
     // tables. DATAPERIODO is the first day of the month, ORDEM the provider's
     // order and TIPOREGISTRO its kind of row (1 a heading, 3 a detail, 4 a total).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_ENTINTER",
      {{"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOCFOP", "INTEGER"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"IMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       {"PETROLEOENERGIA", "DOUBLE PRECISION", false, "0"},
       {"OUTROSPRODUTOS", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"}),
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_SAIINTER",
      {{"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOCFOP", "INTEGER"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"VALORCONTABILCONTRIB", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULOCONTRIB", "DOUBLE PRECISION", false, "0"},
       {"VALORCONTABILNCONTRIB", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULONCONTRIB", "DOUBLE PRECISION", false, "0"},
       {"IMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       {"SUBSTITUICAO", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"}),
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_ZONAFRANCA",
      {{"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOCFOP", "INTEGER"},
       {"DATAEMISSAO", "DATE"},
       {"NUMERONF", "VARCHAR(20)"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"CODIGOMUNIC", "INTEGER"},
       {"CODIGORAIS", "VARCHAR(10)"},
       {"NOMEMUNIC", "VARCHAR(100)"},
       {"INSCRICAOFEDERAL", "VARCHAR(20)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"ORDEM"}),
     // The DIPAM-B codes 1, 2 and 3 (CODIGO) in one table.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_DIPAMB",
      {{"CODIGO", "SMALLINT", true},
       {"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOOPERACAO", "VARCHAR(10)"},
       {"CODIGOESTAD", "INTEGER"},
       {"CODIGOMUNIC", "INTEGER"},
       {"NOMEMUNIC", "VARCHAR(100)"},
       {"CLASSIFICACAO", "VARCHAR(20)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"}},
      {"CODIGO", "ORDEM"},
      {{"DP_FISDPGERARICMSSP_DIPAMB1",
        "SELECT * FROM DP_FISDPGERARICMSSP_DIPAMB WHERE CODIGO = 1"},
       {"DP_FISDPGERARICMSSP_DIPAMB2",
        "SELECT * FROM DP_FISDPGERARICMSSP_DIPAMB WHERE CODIGO = 2"},
       {"DP_FISDPGERARICMSSP_DIPAMB3",
        "SELECT * FROM DP_FISDPGERARICMSSP_DIPAMB WHERE CODIGO = 3"}}),
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_SUBSTTRIBUT",
      {{"ORDEM", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER"},
       {"CODIGOOPERACAO", "INTEGER"},
       {"CLASSIF", "VARCHAR(20)"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"ORDEM"}),
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSP_EXPORTACAO",
      {{"ORDEM", "INTEGER", true},
       {"NUMEROREGISTRO", "VARCHAR(20)"}},
      {"ORDEM"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsSp)
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsSp)
