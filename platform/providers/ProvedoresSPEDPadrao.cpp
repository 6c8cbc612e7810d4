// Stand-in of the host's SPED standard statement provider
// (TnFisDPDemonstrativoSPEDPadrao): for the company, establishment and month
// (pDataInicial) the summaries of the documents by CFOP and their
// adjustments, the E registers of the own operations and the 19xx registers
// of the sub-assessment pIndSubApuracao; the fields carry the column headers
// the statement prints.
#include <string>
#include <utility>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

// Filters of the summaries, adjustments and E registers. pIndSubApuracao is left out, so the
// sub-assessment asked for does not change what these show.
const std::vector<std::string> kMes = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};
// For the 19xx registers, whose lines belong to a sub-assessment: without the fourth parameter the
// lines of all sub-assessments of the month would come together.
const std::vector<std::string> kSub = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pIndSubApuracao"};

// The last text of each field is the column header the statement prints, so changing it changes
// the printed page, while the first is the column read. Entries and exits share this list, and
// which side a line belongs to is settled by the source it is read from.
const std::vector<TnCampoProvedor> kResumo = {
    {"CST", TFieldType::ftString, 3, "", "CST"},
    {"CFOP", TFieldType::ftInteger, 0, "", "CFOP"},
    {"ALIQUOTA", TFieldType::ftFloat, 0, "", "Alíquota"},
    {"VALOROPERACAO", TFieldType::ftFloat, 0, "", "Valor da Operação"},
    {"BASECALCULO", TFieldType::ftFloat, 0, "", "Base de Cálculo"},
    {"VALORICMS", TFieldType::ftFloat, 0, "", "Valor do ICMS"}};
// Also shared by entries and exits. The text lengths, 10 and 200, are those of CODIGOAJUSTE and
// DESCRICAO in DP_SPEDPADRAO_AJUSTE.
const std::vector<TnCampoProvedor> kAjuste = {
    {"CODIGOAJUSTE", TFieldType::ftString, 10, "", "Código do Ajuste"},
    {"DESCRICAO", TFieldType::ftString, 200, "", "Descrição"},
    {"BASECALCULO", TFieldType::ftFloat, 0, "", "Base de Cálculo"},
    {"ALIQUOTA", TFieldType::ftFloat, 0, "", "Alíquota"},
    {"VALORICMS", TFieldType::ftFloat, 0, "", "Valor do ICMS"},
    {"VALOROUTROS", TFieldType::ftFloat, 0, "", "Outros Valores"}};

// Only the header of the first column varies between registers: "Campo" for E110 and 1920, "Código
// do Ajuste" for E111 and 1921, "Código" for E115. The field is named CODIGO in all of them. The
// order of the list is the order of the fields, so a register with another order needs a list of
// its own. The callers pass literals, which last as long as the program.
std::vector<TnCampoProvedor> Registro(const char* codigo) {
    return {{"CODIGO", TFieldType::ftString, 20, "", codigo},
            {"DESCRICAO", TFieldType::ftString, 200, "", "Descrição"},
            {"VALOR", TFieldType::ftFloat, 0, "", "Valor"}};
}
// 1925 hands its value before its description.
const std::vector<TnCampoProvedor> k1925 = {{"CODIGO", TFieldType::ftString, 20, "", "Código"},
                                            {"VALOR", TFieldType::ftFloat, 0, "", "Valor"},
                                            {"DESCRICAO", TFieldType::ftString, 200, "", "Descrição"}};
// Used by E116 and 1926, the two registers with a due date. They hand on no DESCRICAO, though the
// table they are read from has that column.
const std::vector<TnCampoProvedor> kObrigacoes = {{"CODIGO", TFieldType::ftString, 20, "", "Código da Obrigação"},
                                                  {"VALOR", TFieldType::ftFloat, 0, "", "Valor"},
                                                  {"DATAVENCIMENTO", TFieldType::ftDate, 0, "", "Vencimento"}};

// DATAPERIODO holds the first day of the month and is compared for equality, so pDataInicial has
// to be that day: 1 March finds the March rows, 15 March finds none. pTipoApuracao is accepted but
// bound to no column and named in neither filter list, so it has no effect on the rows. Each of
// the twelve components reads a source of its own, which is why no column naming the component is
// needed.
const TnDeclaracaoProvedor kDemonstrativoSPEDPadrao{
    "TnFisDPDemonstrativoSPEDPadrao",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pTipoApuracao", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pIndSubApuracao", TnpqTipoParam::Texto, "INDSUBAPURACAO", TnFiltroParam::Igual},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true}},
    {{"nClientDataSetResumoICMSEnt", "DP_SPEDPADRAO_RESUMOENT", kResumo, "ORDEM", kMes},
     {"nClientDataSetResumoICMSSai", "DP_SPEDPADRAO_RESUMOSAI", kResumo, "ORDEM", kMes},
     {"nClientDataSetResumoAjustesEnt", "DP_SPEDPADRAO_AJUSTEENT", kAjuste, "ORDEM", kMes},
     {"nClientDataSetResumoAjustesSai", "DP_SPEDPADRAO_AJUSTESAI", kAjuste, "ORDEM", kMes},
     {"nClientDataSetE110", "DP_SPEDPADRAO_E110", Registro("Campo"), "ORDEM", kMes},
     {"nClientDataSetE111", "DP_SPEDPADRAO_E111", Registro("Código do Ajuste"), "ORDEM", kMes},
     {"nClientDataSetE115", "DP_SPEDPADRAO_E115", Registro("Código"), "ORDEM", kMes},
     {"nClientDataSetE116", "DP_SPEDPADRAO_E116", kObrigacoes, "ORDEM", kMes},
     {"nClientDataSetReg1920", "DP_SPEDPADRAO_R1920", Registro("Campo"), "ORDEM", kSub},
     {"nClientDataSetReg1921", "DP_SPEDPADRAO_R1921", Registro("Código do Ajuste"), "ORDEM", kSub},
     {"nClientDataSetReg1925", "DP_SPEDPADRAO_R1925", k1925, "ORDEM", kSub},
     {"nClientDataSetReg1926", "DP_SPEDPADRAO_R1926", kObrigacoes, "ORDEM", kSub}}};

}  // namespace

// The sources named in the declaration are not tables but the selects listed with
// kResultadosStatementsSped below; the two sides agree by name alone.
NRW_REGISTRAR_PROVEDOR(kDemonstrativoSPEDPadrao)

// The result tables of the host database these providers read.
namespace {

// Three tables feed twelve named selects, each fixing one LADO or one REGISTRO. The selects are
// listed with the last table because they read all three, which have to exist first. A row with
// REGISTRO '1920' appears through DP_SPEDPADRAO_R1920: the R belongs to the select's name and not
// to the stored value, whereas 'E110' is stored with its E. LADO is part of the key, so entries
// and exits may both have a line with ORDEM 1; likewise ORDEM may start again for each register
// and sub-assessment.
const TnResultadosProvedor kResultadosStatementsSped{
    "statements-sped",
    1,
     // TnFisDPDemonstrativoSPEDPadrao: what the SPED standard statement's provider
     // computes for a month (DATAPERIODO, its first day). LADO is E for entries, S
     // for exits; REGISTRO the SPED register of the line; INDSUBAPURACAO the
     // sub-assessment of a 19xx line.
    {Providers::TabelaDoPeriodo("DP_SPEDPADRAO_RESUMO",
      {{"LADO", "VARCHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"CST", "VARCHAR(3)"},
       {"CFOP", "INTEGER"},
       {"ALIQUOTA", "DOUBLE PRECISION", false, "0"},
       {"VALOROPERACAO", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORICMS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "ORDEM"}),
     Providers::TabelaDoPeriodo("DP_SPEDPADRAO_AJUSTE",
      {{"LADO", "VARCHAR(1)", true},
       {"ORDEM", "INTEGER", true},
       {"CODIGOAJUSTE", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"ALIQUOTA", "DOUBLE PRECISION", false, "0"},
       {"VALORICMS", "DOUBLE PRECISION", false, "0"},
       {"VALOROUTROS", "DOUBLE PRECISION", false, "0"}},
      {"LADO", "ORDEM"}),
     Providers::TabelaDoPeriodo("DP_SPEDPADRAO_REGISTRO",
      {{"INDSUBAPURACAO", "VARCHAR(2)", true, "''"},
       {"REGISTRO", "VARCHAR(4)", true},
       {"ORDEM", "INTEGER", true},
       {"CODIGO", "VARCHAR(20)"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION", false, "0"},
       {"DATAVENCIMENTO", "DATE"}},
      {"INDSUBAPURACAO", "REGISTRO", "ORDEM"},
      {{"DP_SPEDPADRAO_RESUMOENT",
        "SELECT R.* FROM DP_SPEDPADRAO_RESUMO R WHERE R.LADO = 'E'"},
       {"DP_SPEDPADRAO_RESUMOSAI",
        "SELECT R.* FROM DP_SPEDPADRAO_RESUMO R WHERE R.LADO = 'S'"},
       {"DP_SPEDPADRAO_AJUSTEENT",
        "SELECT A.* FROM DP_SPEDPADRAO_AJUSTE A WHERE A.LADO = 'E'"},
       {"DP_SPEDPADRAO_AJUSTESAI",
        "SELECT A.* FROM DP_SPEDPADRAO_AJUSTE A WHERE A.LADO = 'S'"},
       {"DP_SPEDPADRAO_E110",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = 'E110'"},
       {"DP_SPEDPADRAO_E111",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = 'E111'"},
       {"DP_SPEDPADRAO_E115",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = 'E115'"},
       {"DP_SPEDPADRAO_E116",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = 'E116'"},
       {"DP_SPEDPADRAO_R1920",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = '1920'"},
       {"DP_SPEDPADRAO_R1921",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = '1921'"},
       {"DP_SPEDPADRAO_R1925",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = '1925'"},
       {"DP_SPEDPADRAO_R1926",
        "SELECT R.* FROM DP_SPEDPADRAO_REGISTRO R WHERE R.REGISTRO = '1926'"}})}};

}  // namespace

// A further register needs three things to appear: rows with its REGISTRO, a select for it in this
// list, and a component in kDemonstrativoSPEDPadrao that reads that select.
NRW_REGISTRAR_RESULTADOS(kResultadosStatementsSped)
