// Stand-in of the host's annual Simples Nacional declaration provider
// (TnFisDPGerarDASN): the boxes of a company's DASN or DEFIS for a period,
// one table a box, as the host's result table holds them (TABELA names the
// box, ORDEM its order). Each table's fields are typed as the box shows its
// values; the reports read them by position.
//
// Parameters: pCodigoEmpresa (a code), pDataInicial and pDataFinal (dates:
// the rows of competences within them).
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const char* const kClasse = "TnFisDPGerarDASN";
const char* const kResultado = "DP_FISDPGERARDASN";

TnTabelaProvedor Quadro(std::string componente, std::vector<TnCampoProvedor> campos) {
    TnTabelaProvedor t(std::move(componente), kResultado, std::move(campos), "ORDEM",
                       {"pCodigoEmpresa", "pDataInicial", "pDataFinal"});
    t.ColunaComponente = "TABELA";
    return t;
}

// The establishment and, for the boxes by state and municipality, where.
TnCampoProvedor Estab() { return {"CodigoEstab", T::ftInteger, 0, "CODIGOESTAB"}; }
TnCampoProvedor Estado() { return {"SiglaEstado", T::ftString, 2, "SIGLAESTADO"}; }
std::vector<TnCampoProvedor> PorMunicipio() {
    return {Estab(), Estado(), {"CodigoMunicipio", T::ftInteger, 0, "CODIGOMUNICIPIO"},
            {"NomeMunicipio", T::ftString, 100, "TEXTO1"}, {"Valor", T::ftFloat, 0, "VALOR1"}};
}

const TnDeclaracaoProvedor kGerarDASN{
    kClasse,
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::Ate, true}},
    {// 1. The company: code, name, head office's CNPJ, its opening, the period of the option.
     Quadro("cdsIdentificacao",
            {{"CodigoEmpresa", T::ftInteger, 0, "CODIGOEMPRESA"},
             {"NomeEmpresarial", T::ftString, 150, "TEXTO1"},
             {"CNPJMatriz", T::ftString, 18, "TEXTO2"},
             {"DataAbertura", T::ftDate, 0, "DATA1"},
             {"PeriodoOpcao", T::ftString, 60, "TEXTO3"}}),
     // 2. The company's economic and tax information, by operation.
     Quadro("cdsQuadro02",
            {{"CodigoOperacaoFis", T::ftInteger, 0, "CODIGOOPERACAO"},
             {"Descricao", T::ftString, 200, "TEXTO1"},
             {"Valor", T::ftFloat, 0, "VALOR1"}}),
     // 2.1 Exports through a trading company: its CNPJ and the revenue.
     Quadro("cdsQuadro0201", {{"InscrFederal", T::ftString, 18, "TEXTO2"}, {"Valor", T::ftCurrency, 0, "VALOR1"}}),
     // 2.2 The partners' income: a row an income of a partner.
     Quadro("cdsQuadro0202",
            {{"CodigoSoc", T::ftInteger, 0, "CODIGO"},
             {"CPF", T::ftString, 14, "TEXTO2"},
             {"Nome", T::ftString, 100, "TEXTO1"},
             {"CodigoRendimento", T::ftInteger, 0, "CODIGOOPERACAO"},
             {"Rendimento", T::ftString, 100, "TEXTO3"},
             {"Valor", T::ftFloat, 0, "VALOR1"}}),
     // 3. The establishments of the declaration.
     Quadro("cdsEstabs",
            {Estab(), Estado(), {"InscrFederal", T::ftString, 18, "TEXTO2"}, {"NomeEstab", T::ftString, 100, "TEXTO1"}}),
     // An establishment's economic and tax information, by operation.
     Quadro("cdsQuadro03",
            {Estab(),
             {"CodigoOperacao", T::ftInteger, 0, "CODIGOOPERACAO"},
             {"Descricao", T::ftString, 200, "TEXTO1"},
             {"Valor", T::ftBCD, 2, "VALOR1"}}),
     // Its interstate entries and exits, by state.
     Quadro("cdsQuadro0301", {Estab(), Estado(), {"Valor", T::ftFMTBcd, 2, "VALOR1"}}),
     Quadro("cdsQuadro0302", {Estab(), Estado(), {"Valor", T::ftFloat, 0, "VALOR1"}}),
     // The ISS withheld, the interstate and intermunicipal freight, the
     // purchases from rural producers, by municipality.
     Quadro("cdsQuadro0303", PorMunicipio()),
     Quadro("cdsQuadro0304", PorMunicipio()),
     Quadro("cdsQuadro0305", PorMunicipio()),
     // 4. The summary of each period of assessment: revenue, the tax due,
     // the DAS paid.
     Quadro("cdsQuadro04",
            {{"Competencia", T::ftDate, 0, "COMPETENCIA"},
             {"ReceitaBruta", T::ftFloat, 0, "VALOR1"},
             {"ValorDevido", T::ftFloat, 0, "VALOR2"},
             {"DASPagos", T::ftFloat, 0, "VALOR3"}}),
     // The period's revenue by state and municipality: a heading row (no
     // description) before its values.
     Quadro("cdsQuadro0401",
            {{"Competencia", T::ftDate, 0, "COMPETENCIA"},
             Estado(),
             {"CodigoMunicipio", T::ftInteger, 0, "CODIGOMUNICIPIO"},
             {"Titulo", T::ftString, 200, "TITULO"},
             {"CodigoOperacao", T::ftInteger, 0, "CODIGOOPERACAO"},
             {"Descricao", T::ftString, 200, "TEXTO1"},
             {"Valor", T::ftFloat, 0, "VALOR1"}})}};
NRW_REGISTRAR_PROVEDOR(kGerarDASN)

// A row of one of the boxes (TABELA), in the order of ORDEM; each box takes
// the columns its fields name.
const TnResultadosProvedor kResultadosDASN{
    "simples-dasn",
    1,
    {{kResultado,
      {{"TABELA", "VARCHAR(20)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"ORDEM", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER"},
       {"CODIGOOPERACAO", "INTEGER"},
       {"CODIGO", "INTEGER"},
       {"SIGLAESTADO", "VARCHAR(2)"},
       {"CODIGOMUNICIPIO", "INTEGER"},
       {"TITULO", "VARCHAR(200)"},
       {"TEXTO1", "VARCHAR(200)"},
       {"TEXTO2", "VARCHAR(18)"},
       {"TEXTO3", "VARCHAR(100)"},
       {"DATA1", "DATE"},
       {"VALOR1", "DOUBLE PRECISION"},
       {"VALOR2", "DOUBLE PRECISION"},
       {"VALOR3", "DOUBLE PRECISION"}},
      {"TABELA", "CODIGOEMPRESA", "COMPETENCIA", "ORDEM"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosDASN)
