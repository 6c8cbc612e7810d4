#include "TnPeriodoApurado.h"

#include "Nutildb.h"

namespace Nfederal {

namespace {
const char* const kSqlPeriodoApurado =
    "select TIPOIMPOSTO ,DATAINICIAL ,DATAFINAL ,P.CODIGOUSUARIO ,DATAHORAUSUARIO ,U.NOMEUSUARIO ,ATUALIZADO ,(select "
    "max(DATAFINAL) from PERIODOAPURADOFIS Where CODIGOEMPRESA = :pCodigoEmpresa and DATAINICIAL between :pDataIni and "
    ":pDataFinal and TIPOIMPOSTO = :pTipoImposto) MAIOR_DATA from PERIODOAPURADOFIS P left join USUARIO U on "
    "P.CODIGOUSUARIO = U.CODIGOUSUARIO Where P.CODIGOEMPRESA = :pCodigoEmpresa and P.DATAINICIAL between :pDataIni and "
    ":pDataFinal and P.TIPOIMPOSTO = :pTipoImposto";
}  // namespace

TnClientDataSetPtr BuscarPeriodoApurado(int empresa, rtl::TDateTime inicio, rtl::TDateTime fim, int tipo) {
    // One value a distinct marker, in the order they first appear.
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(
        kSqlPeriodoApurado,
        {rtl::Variant(empresa), rtl::Variant::FromDate(inicio), rtl::Variant::FromDate(fim), rtl::Variant(tipo)}, true,
        true, -1, "", nullptr, true);
    if (!ds->IsEmpty()) {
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

}  // namespace Nfederal
