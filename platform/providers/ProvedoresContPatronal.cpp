// Stand-in of the host's employer contribution provider
// (TnFisDPGerarContPatronal): a company's contribution on revenue month by
// month over the range, as the host's result table holds it. Its four
// tables go back to the caller as handles (TObject::Handle, in decimal) in
// the output parameters pcdsContPatronal, pcdsSaldos, pcdsPercentuais and
// pcdsProcessos:
//  - the contribution by operation, 0 when no contribution setting of the
//    company (CFGCONTPATRONAL) covers a day of the range;
//  - the percentages of revenue and the balances, which exist from August
//    2012: 0 for a range that ends before;
//  - with pOcultar = 1 (only the contribution is wanted) the proceedings,
//    percentages and balances are left closed.
// Month columns "Mar2025.Receita" (TnUtilContPatronal::NomeFieldMes); the
// additions' column only when the range holds additions. pDetalhar is kept.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnParamsProvedor.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const char* const kClasse = "TnFisDPGerarContPatronal";

TnTabelaProvedor Tabela(std::string componente, std::vector<TnCampoProvedor> linha, std::vector<std::string> subcolunas,
                        std::vector<std::string> opcionais = {}) {
    TnTabelaProvedor t(std::move(componente), "DP_FISDPGERARCONTPATRONAL", std::move(linha), "",
                       {"pCodigoEmpresa", "pCompetenciaIni", "pCompetenciaFim"});
    t.ColunaComponente = "TABELA";
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetenciaIni", "pCompetenciaFim", std::move(subcolunas)};
    t.SubcolunasOpcionais = std::move(opcionais);
    return t;
}

// The tables handed back, by their output parameter.
const struct {
    const char* Parametro;
    const char* Tabela;
    bool DesdeAgosto2012;
} kSaidas[] = {{"pcdsContPatronal", "cdsContPatronal", false},
               {"pcdsSaldos", "cdsSaldos", true},
               {"pcdsPercentuais", "cdsPercentuais", true},
               {"pcdsProcessos", "cdsProcessos", false}};

void Entregar(TnProvedorTabelas& provedor) {
    TnpqPowerParam& p = *provedor.Params();
    const int empresa = provedores::InteiroParam(p, kClasse, "pCodigoEmpresa");
    const rtl::TDateTime ini = rtl::StartOfTheMonth(provedores::DataParam(p, kClasse, "pCompetenciaIni"));
    const rtl::TDateTime fim = rtl::EndOfTheMonth(provedores::DataParam(p, kClasse, "pCompetenciaFim"));
    const bool ocultar = provedores::InteiroParam(p, kClasse, "pOcultar", 0) == 1;
    const bool configurada =
        !Nutildb::ExecutarSQL("select 1 from CFGCONTPATRONAL where CODIGOEMPRESA = :e and DATAINICIAL <= :f and "
                              "DATAFINAL >= :i",
                              {empresa, rtl::Variant::FromDate(fim), rtl::Variant::FromDate(ini)})
             ->IsEmpty();
    const bool lei12546 = fim >= rtl::EncodeDate(2012, 8, 1);
    for (const auto& s : kSaidas) {
        TnClientDataSet* t = provedor.Tabela(s.Tabela);
        const bool contribuicao = &s == &kSaidas[0];
        if (ocultar && !contribuicao) t->Close();
        const bool existe = contribuicao ? configurada : !s.DesdeAgosto2012 || lei12546;
        p.Param(s.Parametro)->SetValue(existe ? rtl::IntToStr(t->Handle()) : "0");
    }
}

const TnDeclaracaoProvedor kGerarContPatronal{
    kClasse,
    {{"pDetalhar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pOcultar", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pCompetenciaIni", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::DesdeOMes, true},
     {"pCompetenciaFim", TnpqTipoParam::Data, "COMPETENCIA", TnFiltroParam::AteOMes, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pcdsContPatronal", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pcdsSaldos", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pcdsPercentuais", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
     {"pcdsProcessos", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {Tabela("cdsContPatronal",
            {{"TIPO", T::ftInteger}, {"DESCRICAO", T::ftString, 200}, {"CODIGOOPERACAOFIS", T::ftInteger}},
            {"Receita", "BASECALCULO", "ValorImposto", "ReceitaOutras", "Exclusao"}, {"Adicao"}),
     Tabela("cdsProcessos",
            {{"PROCESSOJUDADM", T::ftString, 30},
             {"NUMEROPROC", T::ftString, 30},
             {"CODIGOINDICSUSP", T::ftString, 10},
             {"DECISAO", T::ftString, 100},
             {"CODIGOATIVIDADE", T::ftString, 15}},
            {"VALORSUSPENSAO"}),
     Tabela("cdsPercentuais", {{"Descricao", T::ftString, 200}, {"CODIGOOPERACAO", T::ftInteger}},
            {"Valor", "Percentual"}),
     Tabela("cdsSaldos", {{"Descricao", T::ftString, 200}}, {"SaldoAnterior", "SaldoUtilizado", "SaldoAtual"})},
    false,
    Entregar};
NRW_REGISTRAR_PROVEDOR(kGerarContPatronal)

// A line (ORDEM) of one of the tables (TABELA): a row a month and
// sub-column of its values.
const TnResultadosProvedor kResultadosContPatronal{
    "totals-contpatronal",
    1,
    {{"DP_FISDPGERARCONTPATRONAL",
      {{"TABELA", "VARCHAR(30)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"ORDEM", "INTEGER", true},
       {"TIPO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"CODIGOOPERACAOFIS", "INTEGER", false, "0"},
       {"CODIGOOPERACAO", "INTEGER"},
       {"PROCESSOJUDADM", "VARCHAR(30)"},
       {"NUMEROPROC", "VARCHAR(30)"},
       {"CODIGOINDICSUSP", "VARCHAR(10)"},
       {"DECISAO", "VARCHAR(100)"},
       {"CODIGOATIVIDADE", "VARCHAR(15)"},
       {"COMPETENCIA", "DATE", true},
       {"SUBCOLUNA", "VARCHAR(20)", true},
       {"VALOR", "DOUBLE PRECISION"}}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosContPatronal)
