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
