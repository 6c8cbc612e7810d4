/*
 * Queries a company's assessed periods and builds in-memory lists of months. The queried rows can
 * be passed to PeriodosDistintos, which reduces them to one row a start date. Both filled lists
 * start from the empty CriarPeriodos, whose field order and index they depend on.
 */
#include "TnPeriodoApurado.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"

namespace Nfederal {

namespace {
// The tax types as markers of their own, in the subquery and again in the
// main query (one value a distinct marker); one type compared as the
// single-type statements read it.
std::string SqlPeriodoApurado(std::size_t tipos) {
    std::string tipo;
    if (tipos == 1) {
        tipo = "TIPOIMPOSTO = :pTipoImposto";
    } else {
        // Three types give "TIPOIMPOSTO in (:pTipoImposto0, :pTipoImposto1, :pTipoImposto2)".
        for (std::size_t i = 0; i < tipos; ++i) tipo += (i ? ", :pTipoImposto" : ":pTipoImposto") + std::to_string(i);
        tipo = "TIPOIMPOSTO in (" + tipo + ")";
    }
    // The condition must begin with the column name, because the main query puts "P." right before
    // it. The subquery limits only DATAINICIAL, so MAIOR_DATA can pass the range: a quarter from 1
    // July to 30 September, searched up to July, still gives 30 September.
    return "select TIPOIMPOSTO ,DATAINICIAL ,DATAFINAL ,P.CODIGOUSUARIO ,DATAHORAUSUARIO ,U.NOMEUSUARIO ,ATUALIZADO ,(select "
           "max(DATAFINAL) from PERIODOAPURADOFIS Where CODIGOEMPRESA = :pCodigoEmpresa and DATAINICIAL between :pDataIni "
           "and :pDataFinal and " +
           tipo +
           ") MAIOR_DATA from PERIODOAPURADOFIS P left join USUARIO U on P.CODIGOUSUARIO = U.CODIGOUSUARIO Where "
           "P.CODIGOEMPRESA = :pCodigoEmpresa and P.DATAINICIAL between :pDataIni and :pDataFinal and P." +
           tipo;
}
}  // namespace

TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim, int tipo) {
    return BuscarPeriodoApurado(empresa, inicio, fim, std::vector<int>{tipo});
}

TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim,
                                        const std::vector<int>& tipos) {
    // An empty list would build "in ()", so it is refused before the query.
    if (tipos.empty()) throw rtl::Exception("Períodos apurados: nenhum tipo de imposto informado");
    // One value a distinct marker, in the order they first appear.
    rtl::TVariantArray valores{rtl::Variant(empresa), rtl::Variant::FromDate(inicio), rtl::Variant::FromDate(fim)};
    // Three types make six values in all, although the markers appear twice in the text.
    for (int t : tipos) valores.push_back(rtl::Variant(t));
    TnClientDataSetPtr ds =
        Nutildb::ExecutarSQL(SqlPeriodoApurado(tipos.size()), valores, true, true, -1, "", nullptr, true);
    if (!ds->IsEmpty()) {
        // The query has no "order by"; the order of the rows comes from this index.
        ds->SetIndexFieldNames("DATAINICIAL");
        ds->First();
    }
    return ds;
}

TnClientDataSetPtr CriarPeriodos() {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->FieldDefs().Add("DATAINICIAL", TFieldType::ftDateTime);
    ds->FieldDefs().Add("DATAFINAL", TFieldType::ftDateTime);
    ds->CreateDataSet();
    ds->SetIndexFieldNames("DATAINICIAL");
    ds->SetLogChanges(false);
    return ds;
}

TnClientDataSetPtr CriarPeriodos(rtl::TDateTime inicio, rtl::TDateTime fim) {
    TnClientDataSetPtr ds = CriarPeriodos();
    const int anoInicial = rtl::YearOf(inicio), anoFinal = rtl::YearOf(fim);
    for (int ano = anoInicial; ano <= anoFinal; ++ano) {
        // Only the first and last years are cut: November 2024 to February 2025 gives months 11 to
        // 12, then 1 to 2. The days of inicio and fim are ignored, and an inicio in a later month
        // than fim gives an empty list.
        const int primeiro = ano == anoInicial ? rtl::MonthOf(inicio) : 1;
        const int ultimo = ano == anoFinal ? rtl::MonthOf(fim) : 12;
        for (int mes = primeiro; mes <= ultimo; ++mes) {
            const rtl::TDateTime dia1 = rtl::EncodeDate(ano, mes, 1);
            // Values go by position, in the order CriarPeriodos adds the fields.
            ds->AppendRecord({rtl::Variant::FromDate(dia1), rtl::Variant::FromDate(rtl::EndOfTheMonth(dia1))});
        }
    }
    return ds;
}

TnClientDataSetPtr PeriodosDistintos(TnClientDataSet& apurados) {
    TnClientDataSetPtr ds = CriarPeriodos();
    for (apurados.First(); !apurados.Eof(); apurados.Next()) {
        const rtl::Variant inicio = rtl::Variant::FromDate(apurados.FieldByName("DATAINICIAL")->AsDateTime());
        // FindKey searches the DATAINICIAL index, so the start alone decides what is a repeat, and
        // the first row read supplies DATAFINAL. The loop leaves the cursor of apurados at its
        // end.
        if (ds->FindKey({inicio})) continue;
        ds->AppendRecord({inicio, rtl::Variant::FromDate(apurados.FieldByName("DATAFINAL")->AsDateTime())});
    }
    ds->First();
    return ds;
}

}  // namespace Nfederal
