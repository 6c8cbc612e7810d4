// Stand-ins of the host's real-profit PIS/COFINS providers: the DACON
// fichas of a tax (TnFisDPGerarLRDACON) and the EFD Contribuições of a
// month (TnFisDPGerarEFDContribuicoes), as the host's result tables hold
// them.
#include <string>
#include <vector>

#include "Nutil.h"
#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnRetidosNaFonte.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

// The DACON tables are of the company, the tax and the months of the range.
const std::vector<std::string> kFiltrosDACON = {"pCodigoEmpresa", "pTipoImposto", "pCompetenciaIni", "pCompetenciaFim"};

// Builds a ficha whose columns are months. The eleven fichas made here share one table, and a line
// of a ficha is stored as a row a month and sub-column: cdsFicha09A has four sub-columns, so one
// of its lines over three months takes up to 3 x 4 = 12 rows. The default line fields suit all but
// cdsFicha14, which passes its own with SEQ and TIPO and is also the one that names an index.
TnTabelaProvedor FichaMeses(std::string componente, std::vector<std::string> subcolunas,
                            std::vector<TnCampoProvedor> linha = {{"DISCRIMINACAO", T::ftString, 200},
                                                                  {"SEQUENCIA", T::ftString, 10}},
                            std::string indice = "") {
    // kFiltrosDACON names parameters, not columns. The column and the comparison of each stand in
    // the parameter list of kGerarLRDACON, so a parameter renamed there has to be renamed in
    // kFiltrosDACON too.
    TnTabelaProvedor t(std::move(componente), "DP_FISDPGERARLRDACON_MESES", std::move(linha), "", kFiltrosDACON);
    // The filters hold just company, tax and months, which are the same for all fichas of a run.
    // TABELA, holding the component's name, is what keeps the lines of cdsFicha06A apart from
    // those of cdsFicha06B.
    t.ColunaComponente = "TABELA";
    // The month columns run between the same two parameters that filter COMPETENCIA, so the
    // columns and the rows chosen cover one range. The sub-column names have to agree with what
    // SUBCOLUNA stores, 20 characters at most; the longest now is NaoCumulativo with 13. Fichas
    // 14, 15A and 25A pass no sub-columns and have the plain month column alone.
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetenciaIni", "pCompetenciaFim", std::move(subcolunas)};
    // The index has to name a field of the line: SEQ is among those cdsFicha14 passes, but not
    // among the default ones.
    t.Indice = std::move(indice);
    return t;
}

// Builds a ficha without month columns, a stored row being a line as it stands. Ten components
// share this table, which has the columns of all of them together; each declares just the fields
// it uses, such as CREDITO for cdsFicha11 and VALORCRED for cdsFicha13. A field new to a ficha
// therefore needs a column in DP_FISDPGERARLRDACON_LINHAS as well.
TnTabelaProvedor FichaLinhas(std::string componente, std::vector<TnCampoProvedor> campos) {
    // ORDEM sorts the lines but is not handed on, as none of these fichas declares it as a field.
    // PERIODO, where a ficha has it, is a text of the line; the range of months chooses by
    // COMPETENCIA.
    TnTabelaProvedor t(std::move(componente), "DP_FISDPGERARLRDACON_LINHAS", std::move(campos), "ORDEM", kFiltrosDACON);
    t.ColunaComponente = "TABELA";
    return t;
}

// Shared by cdsProporcao and its three CST variants, which differ by TABELA alone. The EFD
// provider has a cdsProporcao too, but with VALOR as text and from another table, so this list
// does not serve it.
const std::vector<TnCampoProvedor> kCamposProporcao = {{"DESCRICAO", T::ftString, 200}, {"VALOR", T::ftFloat}};

// Both month parameters work on the one column COMPETENCIA, as its lower and upper bound: January
// to March takes the rows of those three months. pDetalhar and pOcultar have no column and are not
// in kFiltrosDACON, so they choose no rows. The withheld amounts have a table to themselves and
// need no TABELA, which is why they are declared without the two helpers.
const TnDeclaracaoProvedor kGerarLRDACON{
    "TnFisDPGerarLRDACON",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pTipoImposto", TnpqTipoParam::Inteiro, "TIPOIMPOSTO", TnFiltroParam::Igual, true},
     {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
     {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {FichaMeses("cdsFicha06A", {"Tributada", "NaoTributada", "Exportacao"}),
     FichaMeses("cdsFicha06B", {"Tributada", "NaoTributada", "Exportacao"}),
     FichaMeses("cdsFicha07B", {"Receita", "Base", "Contribuicao"}),
     FichaMeses("cdsFicha08A", {"Receita", "Base", "Valor"}),
     FichaMeses("cdsFicha18A", {"Receita", "Base", "Valor"}),
     FichaMeses("cdsFicha09A", {"Receita", "BaseQuant", "Aliq", "Valor"}),
     FichaMeses("cdsFicha10A", {"Receita", "BaseQuant", "Aliq", "Valor"}),
     FichaMeses("cdsFicha15A", {}),
     FichaMeses("cdsFicha25A", {}),
     FichaMeses("cdsFicha15B", {"NaoCumulativo", "Cumulativo"}),
     // Blocks of 13 rows, SEQ a row's number: the reports go back to a
     // block's first row by the index.
     FichaMeses("cdsFicha14", {},
                {{"SEQ", T::ftInteger}, {"TIPO", T::ftInteger}, {"DISCRIMINACAO", T::ftString, 200}}, "SEQ"),
     FichaLinhas("cdsFicha04A", {{"Descricao", T::ftString, 200}, {"AliqPIS", T::ftFloat}, {"AliqCOFINS", T::ftFloat}}),
     FichaLinhas("cdsFicha05A", {{"Descricao", T::ftString, 200},
                                 {"AliqPIS", T::ftFloat},
                                 {"AliqCOFINS", T::ftFloat},
                                 {"UnidadeMedida", T::ftString, 20}}),
     FichaLinhas("cdsFicha11", {{"PERIODO", T::ftString, 20},
                                {"ORIGEM", T::ftString, 100},
                                {"TIPOCRED", T::ftString, 100},
                                {"CREDITO", T::ftFloat},
                                {"CONTRIBUICAO", T::ftFloat}}),
     FichaLinhas("cdsFicha12", {{"ORIGEM", T::ftString, 100},
                                {"TIPOCRED", T::ftString, 100},
                                {"CREDITO", T::ftFloat},
                                {"CONTRIBUICAO", T::ftFloat}}),
     FichaLinhas("cdsFicha13", {{"PERIODO", T::ftString, 20},
                                {"ORIGEM", T::ftString, 100},
                                {"TIPOCRED", T::ftString, 100},
                                {"VALORCRED", T::ftFloat}}),
     FichaLinhas("cdsCreditosDisponiveis",
                 {{"TIPO", T::ftString, 100}, {"DATACREDITO", T::ftString, 20}, {"VALORCREDITO", T::ftFloat}}),
     FichaLinhas("cdsProporcao", kCamposProporcao),
     FichaLinhas("cdsProporcaoCst53", kCamposProporcao),
     FichaLinhas("cdsProporcaoCst54", kCamposProporcao),
     FichaLinhas("cdsProporcaoCst55", kCamposProporcao),
     {"cdsRetidosNaFonte", "DP_FISDPGERARLRDACON_RETIDOS", provedores::CamposRetidosNaFonte(),
      "ORDEM", kFiltrosDACON}}};
// Stands below the declaration because objects of one source file are initialised from top to
// bottom; the filter and field lists that the declaration takes in stand above it for the same
// reason.
NRW_REGISTRAR_PROVEDOR(kGerarLRDACON)

// The natures of a retention at source, as the host's definition of the
// field lists them.
const bool kNaturezasRetencao = (Nutil::RegistrarDefinicao("IndNatRet",
                                                           {"Retenção por órgãos públicos=01",
                                                            "Retenção por outras entidades da administração pública federal=02",
                                                            "Retenção por pessoas jurídicas de direito privado=03",
                                                            "Recolhimento por sociedade cooperativa=04",
                                                            "Retenção por fabricante de máquinas e veículos=05",
                                                            "Outras retenções=99"}),
                                 true);

// The EFD tables are of the company, or of one of its participation account
// establishments, in the month.
TnTabelaProvedor TabelaEFD(std::string componente, std::vector<TnCampoProvedor> campos, std::string ordem = "ORDEM") {
    TnTabelaProvedor t(std::move(componente), "DP_FISDPGERAREFDCONTRIB", std::move(campos), std::move(ordem),
                       {"pCompetenciaIni", "pCodigoEmpresa", "pCodigoEstabSCP"});
    // The four CST totals have the same fields, filters and order, so TABELA alone tells
    // cdsTotalCSTSaiPIS from cdsTotalCSTEntPIS and PIS from COFINS.
    t.ColunaComponente = "TABELA";
    return t;
}

// A CST's rows together, in the order of the codes (kept two-digit).
TnTabelaProvedor TotalCST(std::string componente) {
    // CodigoCST is text, so it sorts character by character: 01, 02, 10 come in the order of their
    // numbers, while 1, 2, 10 would come as 1, 10, 2. ORDEM then settles the order of the rows
    // within a code.
    return TabelaEFD(std::move(componente),
                     {{"CodigoCST", T::ftString, 2}, {"Receita", T::ftFloat}, {"BaseCalculo", T::ftFloat}, {"ValorContrib", T::ftFloat}},
                     "CODIGOCST, ORDEM");
}

// One month is given here, not a range, so pCompetenciaIni has no partner. pCodigoEstabSCP is
// compared even when empty: the empty value stands for the company outside participation accounts,
// and leaving the filter out would mix the rows of its participation accounts with its own. The
// PIS and COFINS values of the first three tables are texts; only the CST totals carry numbers.
const TnDeclaracaoProvedor kGerarEFDContribuicoes{
    "TnFisDPGerarEFDContribuicoes",
    {{"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::Mes, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstabSCP", TnpqTipoParam::Texto, "CODIGOESTABSCP", TnFiltroParam::IgualMesmoVazio},
     {"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum}},
    {TabelaEFD("cdsConsContrib", {{"TIPOREG", T::ftInteger},
                                  {"DESCRICAO", T::ftString, 200},
                                  {"VALORPIS", T::ftString, 30},
                                  {"VALORCOFINS", T::ftString, 30}}),
     TabelaEFD("cdsProporcao", {{"DESCRICAO", T::ftString, 200}, {"VALOR", T::ftString, 30}}),
     TabelaEFD("cdsCredApuRel", {{"CodTipoCred", T::ftInteger},
                                 {"Descricao", T::ftString, 200},
                                 {"ValorPis", T::ftString, 30},
                                 {"ValorCofins", T::ftString, 30}}),
     TotalCST("cdsTotalCSTSaiPIS"), TotalCST("cdsTotalCSTEntPIS"), TotalCST("cdsTotalCSTSaiCOFINS"),
     TotalCST("cdsTotalCSTEntCOFINS")}};
NRW_REGISTRAR_PROVEDOR(kGerarEFDContribuicoes)

// A line of a DACON ficha with columns of months (TABELA the component): a
// row a month and sub-column ('' the plain month column) of the line ORDEM.
// A line of the other fichas (TABELA) a row, in its month; the withheld
// amounts a row each.
const TnResultadosProvedor kResultadosLucroReal{
    "lucro-real",
    1,
    {{"DP_FISDPGERARLRDACON_MESES",
      {{"CODIGOEMPRESA", "INTEGER"},
       {"TIPOIMPOSTO", "INTEGER"},
       {"TABELA", "VARCHAR(30)"},
       {"ORDEM", "INTEGER"},
       {"SEQ", "INTEGER"},
       {"TIPO", "INTEGER"},
       {"DISCRIMINACAO", "VARCHAR(200)"},
       {"SEQUENCIA", "VARCHAR(10)"},
       {"COMPETENCIA", "DATE"},
       {"SUBCOLUNA", "VARCHAR(20)", false, "''"},
       {"VALOR", "DOUBLE PRECISION"}}},
     {"DP_FISDPGERARLRDACON_LINHAS",
      {{"TABELA", "VARCHAR(30)"},
       {"CODIGOEMPRESA", "INTEGER"},
       {"TIPOIMPOSTO", "INTEGER"},
       {"COMPETENCIA", "DATE"},
       {"ORDEM", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"ALIQPIS", "DOUBLE PRECISION"},
       {"ALIQCOFINS", "DOUBLE PRECISION"},
       {"UNIDADEMEDIDA", "VARCHAR(20)"},
       {"PERIODO", "VARCHAR(20)"},
       {"ORIGEM", "VARCHAR(100)"},
       {"TIPOCRED", "VARCHAR(100)"},
       {"CREDITO", "DOUBLE PRECISION"},
       {"CONTRIBUICAO", "DOUBLE PRECISION"},
       {"VALORCRED", "DOUBLE PRECISION"},
       {"TIPO", "VARCHAR(100)"},
       {"DATACREDITO", "VARCHAR(20)"},
       {"VALORCREDITO", "DOUBLE PRECISION"},
       {"VALOR", "DOUBLE PRECISION"}}},
     provedores::TabelaRetidosNaFonte("DP_FISDPGERARLRDACON_RETIDOS"),
     // The EFD Contribuições of a month: a row a line of a table (TABELA);
     // CODIGOESTABSCP '' for the company outside participation accounts.
     {"DP_FISDPGERAREFDCONTRIB",
      {{"TABELA", "VARCHAR(30)"},
       {"CODIGOEMPRESA", "INTEGER"},
       {"CODIGOESTABSCP", "VARCHAR(10)", true, "''"},
       {"COMPETENCIA", "DATE"},
       {"ORDEM", "INTEGER"},
       {"TIPOREG", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALORPIS", "VARCHAR(30)"},
       {"VALORCOFINS", "VARCHAR(30)"},
       {"VALOR", "VARCHAR(30)"},
       {"CODTIPOCRED", "INTEGER"},
       {"CODIGOCST", "VARCHAR(2)"},
       {"RECEITA", "DOUBLE PRECISION"},
       {"BASECALCULO", "DOUBLE PRECISION"},
       {"VALORCONTRIB", "DOUBLE PRECISION"}}}}};

}  // namespace

// The four tables registered here serve both providers above, which find them by name alone. A
// table or column renamed in one place has to be renamed in the other.
NRW_REGISTRAR_RESULTADOS(kResultadosLucroReal)
