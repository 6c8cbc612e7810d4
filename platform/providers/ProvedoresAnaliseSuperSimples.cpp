// Stand-ins of the host's payroll analysis of a Super Simples company
// (TnFpaDPAnaliseSuperSimples) and of its DAS calculation
// (TnFisDPCalculaDAS). Both hand their tables back as the handles
// (TObject::Handle) of their own datasets in output parameters, as the
// payroll modules do: the analysis its monthly lines in pRefer (company,
// establishment and month order) and its establishments in pRefer2, the DAS
// calculation its totals in pReferCDS, indexed by company, establishment
// and month. CodigoGrupoProc, pRegimeSSimplesExterno, Ordenacao and
// pRegimesSimples are kept, never applied.
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

void EntregarTabela(TnProvedorTabelas& p, const char* parametro, const char* tabela) {
    p.Params()->Param(parametro)->SetAsInteger(p.Tabela(tabela)->Handle());
}

void AposAnalise(TnProvedorTabelas& p) {
    EntregarTabela(p, "pRefer", "cdsRefer");
    EntregarTabela(p, "pRefer2", "cdsRefer2");
}

void AposDAS(TnProvedorTabelas& p) { EntregarTabela(p, "pReferCDS", "cdsTotalDas"); }

const TnDeclaracaoProvedor kAnaliseSuperSimples{
    "TnFpaDPAnaliseSuperSimples",
    {{"CompetInicial", TnpqTipoParam::Data, "COMPET", TnFiltroParam::DesdeOMes, true},
     {"CompetFinal", TnpqTipoParam::Data, "COMPET", TnFiltroParam::AteOMes, true},
     {"CodigoEmpresa", TnpqTipoParam::Texto, "CODIGOEMPRESA", TnFiltroParam::Lista},
     {"CodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"CodigoGrupoProc", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pRegimeSSimplesExterno", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"Ordenacao", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pRefer", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pRefer2", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {{"cdsRefer",
      "DP_FPADPANALISESSIMPLES",
      {{"CodigoEmpresa", T::ftInteger},
       {"CodigoEstab", T::ftInteger},
       {"Compet", T::ftDate},
       {"SalContrib", T::ftFloat},
       {"ValorINSS", T::ftFloat},
       {"ValorFGTS", T::ftFloat},
       {"ValorFGTSMultaRescisao", T::ftFloat}},
      "CODIGOEMPRESA, CODIGOESTAB, COMPET"},
     {"cdsRefer2",
      "DP_FPADPANALISESSIMPLES_ESTAB",
      {{"CodigoEmpresa", T::ftInteger},
       {"CodigoEstab", T::ftInteger},
       {"NomeEmpresa", T::ftString, 100},
       {"ApelidoEstab", T::ftString, 60},
       {"DataInicioAtiv", T::ftDate},
       {"DataEncerAtiv", T::ftDate}},
      "CODIGOEMPRESA, CODIGOESTAB"}},
    false,
    AposAnalise};
NRW_REGISTRAR_PROVEDOR(kAnaliseSuperSimples)

TnTabelaProvedor TotalDas() {
    TnTabelaProvedor t("cdsTotalDas", "DP_FISDPCALCULADAS",
                       {{"CODIGOEMPRESA", T::ftInteger},
                        {"CODIGOESTAB", T::ftInteger},
                        {"COMPET", T::ftDate},
                        {"VALORTOTAL", T::ftFloat}},
                       "CODIGOEMPRESA, CODIGOESTAB, COMPET");
    t.Indice = "CODIGOEMPRESA;CODIGOESTAB;COMPET";
    return t;
}

const TnDeclaracaoProvedor kCalculaDAS{
    "TnFisDPCalculaDAS",
    {{"pCodigoEmpresa", TnpqTipoParam::Texto, "CODIGOEMPRESA", TnFiltroParam::Lista},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "COMPET", TnFiltroParam::DesdeOMes, true},
     {"pDataFinal", TnpqTipoParam::Data, "COMPET", TnFiltroParam::AteOMes, true},
     {"pRegimesSimples", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pReferCDS", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {TotalDas()},
    false,
    AposDAS};
NRW_REGISTRAR_PROVEDOR(kCalculaDAS)

// A month's payroll figures of an establishment (COMPET its first day); an
// establishment's names and its activity (DATAENCERATIV 31/12/2100 while it
// is active); the CPP paid in a month's DAS.
const TnResultadosProvedor kResultadosAnaliseSuperSimples{
    "super-simples",
    3,
    {{"DP_FPADPANALISESSIMPLES",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"COMPET", "DATE", true},
       {"SALCONTRIB", "DOUBLE PRECISION", false, "0"},
       {"VALORINSS", "DOUBLE PRECISION", false, "0"},
       {"VALORFGTS", "DOUBLE PRECISION", false, "0"},
       {"VALORFGTSMULTARESCISAO", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "COMPET"}},
     {"DP_FPADPANALISESSIMPLES_ESTAB",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"NOMEEMPRESA", "VARCHAR(100)", true},
       {"APELIDOESTAB", "VARCHAR(60)", true},
       {"DATAINICIOATIV", "DATE", true},
       {"DATAENCERATIV", "DATE", true}},
      {"CODIGOEMPRESA", "CODIGOESTAB"}},
     {"DP_FISDPCALCULADAS",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"COMPET", "DATE", true},
       {"VALORTOTAL", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "COMPET"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosAnaliseSuperSimples)
