// Stand-in of the host's LALUR book provider (TnFisDpGerarLivroLalur): the
// totals and the lines of a ficha of Parte A, and the accounts and movements
// of Parte B, as the host's tables hold them.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

constexpr const char* kContas = "DP_FISDPGERARLIVROLALUR_CONTAS";
constexpr const char* kMovimentos = "DP_FISDPGERARLIVROLALUR_MOV";

// An account's balance moves on, credit up and debit down, from the day of
// its stored opening balance to the start of the run: the book opens each
// account with the balance it has on that day.
void SaldosNoInicio(TnProvedorTabelas& provedor) {
    TnpqPowerParam& params = *provedor.Params();
    const rtl::TDateTime inicio = params.Param("pDataInicial")->GetAsDate();
    TnClientDataSet& contas = *provedor.Tabela("cdsCab");
    for (contas.First(); !contas.Eof(); contas.Next()) {
        const rtl::TDateTime abertura = contas.FieldByName("DATALCTO")->AsDateTime();
        if (abertura >= inicio) continue;
        auto mov = Nutildb::ExecutarSQL(
            std::string("select coalesce(sum(case when NATUREZA = 1 then -VALORLCTOLAPB else VALORLCTOLAPB end), 0) V from ") +
                kMovimentos +
                " where CODIGOEMPRESA = :e and TIPOIMPOSTO = :t and CODIGOOUTRA = :c and DATALCTOFIS >= :a and DATALCTOFIS < :i",
            {params.Param("pCodigoEmpresa")->GetAsVariant(), params.Param("pTipoImposto")->GetAsVariant(),
             contas.FieldByName("CODIGOOUTRAOPELAPB")->Value(), rtl::Variant::FromDate(abertura),
             rtl::Variant::FromDate(inicio)});
        const double saldoIni = contas.FieldByName("SALDOIN")->AsFloat();
        const double credor = (contas.FieldByName("NATUREZA")->AsInteger() == -1 ? saldoIni : -saldoIni) +
                              mov->FieldByName("V")->AsFloat();
        contas.Edit();
        contas.FieldByName("SALDOIN")->SetAsFloat(credor < 0 ? -credor : credor);
        contas.FieldByName("NATUREZA")->SetAsInteger(credor < 0 ? 1 : -1);
        contas.FieldByName("DATALCTO")->SetAsDateTime(inicio);
        contas.Post();
    }
    contas.First();
}

TnTabelaProvedor Tabela(std::string componente, std::string banco, std::vector<TnCampoProvedor> campos, std::string ordem,
                        std::vector<std::string> filtros, std::vector<TnParamProvedor> proprios = {}) {
    TnTabelaProvedor t(std::move(componente), std::move(banco), std::move(campos), std::move(ordem), std::move(filtros));
    t.FiltrosProprios = std::move(proprios);
    return t;
}

const TnDeclaracaoProvedor kGerarLivroLalur{
    "TnFisDpGerarLivroLalur",
    // A quarter that the range doesn't cut keeps all its totals.
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATATOTAL", TnFiltroParam::DesdeOTrimestre, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATATOTAL", TnFiltroParam::AteOTrimestre, true},
     {"pFicha", TnpqTipoParam::Inteiro, "FICHA", TnFiltroParam::Igual},
     {"pTipoImposto", TnpqTipoParam::Inteiro, "TIPOIMPOSTO", TnFiltroParam::Igual},
     {"pTipoLivro", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {Tabela("cdsTotal", "DP_FISDPGERARLIVROLALUR_TOTAL",
            {{"CODIGOOPERACAOFIS", T::ftInteger},
             {"DESCROPERACAOFIS", T::ftString, 200},
             {"VALOR1", T::ftFloat},
             {"VALOR2", T::ftFloat},
             {"CodigoItem", T::ftInteger},
             {"DATATOTAL", T::ftDate}},
            "CODIGOOPERACAOFIS, DATATOTAL, CODIGOITEM", {"pCodigoEmpresa", "pDataInicial", "pDataFinal", "pFicha"}),
     Tabela("cdsLivro", "DP_FISDPGERARLIVROLALUR_LINHAS",
            {{"FICHA", T::ftInteger}, {"ORDEM", T::ftInteger}, {"CODIGOOPERACAOFIS", T::ftInteger}, {"HISTORICO", T::ftString, 200}},
            "ORDEM", {"pFicha"}),
     // The accounts opened by the end of the range.
     Tabela("cdsCab", kContas,
            {{"CODIGOOUTRAOPELAPB", T::ftInteger},
             {"DESCRICAO", T::ftString, 200},
             {"NATUREZA", T::ftInteger},
             {"DATALCTO", T::ftDate},
             {"SALDOIN", T::ftFloat}},
            "CODIGOOUTRAOPELAPB", {"pCodigoEmpresa", "pTipoImposto", "pDataFinal"},
            {{"pDataFinal", TnpqTipoParam::Data, "DATALCTO", TnFiltroParam::Ate}}),
     Tabela("cdsMov", kMovimentos,
            {{"CODIGOOUTRA", T::ftInteger},
             {"DATALCTOFIS", T::ftDate},
             {"SEQ", T::ftInteger},
             {"DESCRLCTO", T::ftString, 200},
             {"VALORLCTOLAPB", T::ftFloat},
             {"NATUREZA", T::ftInteger}},
            "CODIGOOUTRA, DATALCTOFIS, SEQ", {"pCodigoEmpresa", "pTipoImposto", "pDataInicial", "pDataFinal"},
            {{"pDataInicial", TnpqTipoParam::Data, "DATALCTOFIS", TnFiltroParam::APartirDe},
             {"pDataFinal", TnpqTipoParam::Data, "DATALCTOFIS", TnFiltroParam::Ate}})},
    false,
    SaldosNoInicio,
    true};
NRW_REGISTRAR_PROVEDOR(kGerarLivroLalur)

// The lines of the fichas of the book (FICHA 9 or 17, ORDEM their order);
// the accounts of Parte B with their opening balance of DATALCTO (NATUREZA -1
// credit, 1 debit) and their movements (NATUREZA 1 debit, 2 credit), by tax
// (TIPOIMPOSTO 1 IRPJ, 2 CSLL).
const TnResultadosProvedor kResultadosLivroLalur{
    "statements-lalur",
    1,
    {{"DP_FISDPGERARLIVROLALUR_LINHAS",
      {{"FICHA", "INTEGER", true},
       {"ORDEM", "INTEGER", true},
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"HISTORICO", "VARCHAR(200)"}},
      {"FICHA", "ORDEM"}},
     {kContas,
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"TIPOIMPOSTO", "INTEGER", true},
       {"CODIGOOUTRAOPELAPB", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"NATUREZA", "INTEGER"},
       {"DATALCTO", "DATE"},
       {"SALDOIN", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "TIPOIMPOSTO", "CODIGOOUTRAOPELAPB"}},
     {kMovimentos,
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"TIPOIMPOSTO", "INTEGER", true},
       {"CODIGOOUTRA", "INTEGER", true},
       {"DATALCTOFIS", "DATE", true},
       {"SEQ", "INTEGER", true},
       {"DESCRLCTO", "VARCHAR(200)"},
       {"VALORLCTOLAPB", "DOUBLE PRECISION", false, "0"},
       {"NATUREZA", "INTEGER"}},
      {"CODIGOEMPRESA", "TIPOIMPOSTO", "CODIGOOUTRA", "DATALCTOFIS", "SEQ"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosLivroLalur)
