// Stand-in of the host's AL declaration provider (TnFisDPGerarDACAL): for the
// company, establishment and the month of pDataInicial, the DAC's quadros I
// to XIV as the declaration lists them, one row a field of a line. The
// fields the statement orders by stand beside the ones it prints (INDICE
// of the debits and credits, SEQ of the payments, balances and suppliers);
// the nozzles and seals name their pump by series, maker and model.
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnBlocosProvedor.h"
#include "TnTabelasResultado.h"

namespace {

constexpr TFieldType S = TFieldType::ftString, N = TFieldType::ftFloat, I = TFieldType::ftInteger;

std::vector<TnBlocoProvedor> BlocosDAC() {
    const std::vector<TnCampoBloco> textos = {{"Seq", S}, {"Descr", S}, {"Valor", S}};
    const std::vector<TnCampoBloco> indexados = {{"INDICE", I}, {"Seq", S}, {"Descr", S}, {"Valor", S}};
    const std::vector<TnCampoBloco> cfop = {{"CodigoCFOP", S},
                                            {"VlrContabil", N},
                                            {"OperacaoImposto.BaseCalculo", N},
                                            {"OperacaoImposto.ValorImposto", N},
                                            {"OperacaoSemImposto.Isentas", N},
                                            {"OperacaoSemImposto.Outras", N},
                                            {"VlrSubstTrib", N}};
    const std::vector<TnCampoBloco> balanco = {{"Seq", S}, {"Descr", S}, {"ValorInicial", N}, {"ValorFinal", N}};
    std::vector<TnCampoBloco> notas = {{"Seq", S},   {"NroADIF", S},  {"Modelo", S},     {"Especie", S},
                                       {"Serie", S}, {"SubSerie", S}, {"NotaInicial", S}, {"NotaFinal", S}};
    std::vector<TnCampoBloco> canceladas = notas;
    canceladas.push_back({"QuantidadeCanceladas", N});
    const std::vector<TnCampoBloco> bomba = {{"SERIE", S}, {"FABRICANTE", S}, {"MODELO", S}};
    auto daBomba = [&bomba](std::vector<TnCampoBloco> campos) {
        campos.insert(campos.begin(), bomba.begin(), bomba.end());
        return campos;
    };
    return {
        {"cdsQI", textos},
        {"cdsQIIPI", cfop},
        {"cdsQIIPIReg25",
         {{"ValorContabil", N}, {"BaseCalculo", N}, {"CreditoImposto", N}, {"Isentas", N}, {"Outras", N},
          {"SubsTribut", N}}},
        {"cdsQIIPII", cfop},
        {"cdsQIII",
         {{"CodigoMunicipio", S}, {"Municipio", S}, {"CodigoProduto", S}, {"Unidade", S}, {"Quantidade", N},
          {"ValorTotal", N}}},
        // The interstate operations by municipality: the statement prints none.
        {"cdsQIV", {{"CodigoMunicipio", S}, {"Municipio", S}, {"ValorTotal", N}}},
        {"cdsQVPI",
         {{"SiglaEstado", S}, {"VlrContabil", N}, {"BaseCalculo", N}, {"VlrOutras", N}, {"VlrPetroleoEnergia", N},
          {"VlrOutrosProdutos", N}}},
        {"cdsQVPII",
         {{"SiglaEstado", S},
          {"VlrOutras", N},
          {"VlrSubstTributaria", N},
          {"ValorContabil.VCNaoContribuinte", N},
          {"ValorContabil.VCContribuinte", N},
          {"VlrBaseCalculo.BCNaoContribuinte", N},
          {"VlrBaseCalculo.BCContribuinte", N}}},
        {"cdsQVIPI", indexados},
        {"cdsQVIPII", indexados},
        {"cdsQVIPIII", textos},
        {"cdsQIXPI", {{"SEQ", I}, {"Data", S}, {"Receita", S}, {"Vencimento", S}, {"Valor", N}}},
        {"cdsQIXPII",
         {{"SEQ", I}, {"Data", S}, {"Receita", S}, {"Pagamento", S}, {"Agente", S}, {"DescrAgente", S},
          {"Valor", N}}},
        {"cdsQXPI", balanco},
        {"cdsQXPII", balanco},
        {"cdsQXPIII", textos},
        {"cdsQXI", textos},
        {"cdsQXIIPI", canceladas},
        {"cdsQXIIPII", notas},
        {"cdsQXIIIPI",
         {{"SEQ", I}, {"InscrEstadual", S}, {"VlrBaseCalculo", N}, {"VlrICMS", N}, {"VlrDevolucoes", N},
          {"VlrICMSDevolucoes", N}, {"VlrRessarcimentos", N}}},
        {"cdsQXIIIPII",
         {{"SEQ", I}, {"IncrFederal", S}, {"GNER_DAR", S}, {"VlrBaseCalculo", N}, {"VlrICMS", N},
          {"VlrDevolucoes", N}, {"VlrICMSDevolucoes", N}}},
        {"cdsQXIVPIBombas", bomba},
        {"cdsQXIVPIBicos", daBomba({{"NUMBICO", I}, {"TIPOCOMBUST", S}, {"DESCRCOMBUST", S}, {"NUMTANQUE", I}})},
        {"cdsQXIVPILacres", daBomba({{"NUMLACRE", S}})},
        {"cdsQXIVPII",
         {{"SEQBOMBA", I},
          {"SERIE", S},
          {"NUMBICO", I},
          {"DESCRCOMBUST", S},
          {"ESTABERTURA", N},
          {"ESTFECHAMENTO", N},
          {"SEMINTERVENCAO", N},
          {"COMINTERVENCAO", N},
          {"NOVOLACRE", S},
          {"AFERICAO", N},
          {"PERDAGANHO", N}}},
        {"cdsQXIVPIII",
         {{"TANQUE", I}, {"TIPOCOMBUST", S}, {"DESCRCOMBUST", S}, {"ESTOQABERTURA", N}, {"ESTOQFECHAMENTO", N},
          {"VOLUMERECEB", N}}},
    };
}

const std::vector<TnBlocoProvedor> kBlocosDAC = BlocosDAC();

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarDACAL", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorBlocos(o, "TnFisDPGerarDACAL", "DP_FISDPGERARDACAL_BLOCO", kBlocosDAC);
    });
    return true;
}();

// TnFisDPGerarDACAL: the DAC of a month, one row a field of a line of a
// result dataset; a field without a row is null.
const TnResultadosProvedor kResultadosIcmsAl{"icms-al", 1, {Providers::TabelaDeBlocos("DP_FISDPGERARDACAL_BLOCO")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsAl)
