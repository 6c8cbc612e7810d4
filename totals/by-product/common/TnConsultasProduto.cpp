/*
 * Fills the look-up cursors of the by-product totals and answers questions from them. The branch,
 * CFOP and SPED loads put their rows in the caller's pointer and set the index that FindKey
 * searches afterwards, so a load must come before its description function. The description
 * functions answer an empty text for a null cursor or a key that is not found.
 */
#include "TnConsultasProduto.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"

using rtl::Variant;

namespace TnConsultasProduto {

void CriarCursorFilial(TnClientDataSetPtr& curFilial, int codigoEmpresa) {
    Nutildb::ExecutarOuAtualizar(curFilial,
                                 "select CODIGOESTAB, NOMEESTAB, APELIDOESTAB from ESTAB where CODIGOEMPRESA = :CodigoEmpresa",
                                 {codigoEmpresa});
    curFilial->SetIndexFieldNames("CODIGOESTAB");
}

std::string DescricaoFilial(TnClientDataSet* curFilial, int codigoEstab) {
    if (!curFilial || !curFilial->FindKey({codigoEstab})) return "";
    // FindKey has left the cursor on the branch, so the fields are read from that row. Code 7
    // gives "0007", two spaces, then the name and the short name.
    return rtl::FormatFloat("0000", codigoEstab) + "  " + curFilial->FieldByName("NOMEESTAB")->AsString() + " - " +
           curFilial->FieldByName("APELIDOESTAB")->AsString();
}

bool UsaReferenciaProduto(TnClientDataSetPtr& cdsUsarReferencia, int codigoEmpresa) {
    Nutildb::ExecutarOuAtualizar(cdsUsarReferencia,
                                 "select USAREFERENCIAPROD from CFGEMPRESAORN where CODIGOEMPRESA = :pCodigoEmpresa",
                                 {codigoEmpresa});
    cdsUsarReferencia->First();
    // A company without a row in CFGEMPRESAORN answers false, as does a value other than the text
    // "1".
    return !cdsUsarReferencia->Eof() && cdsUsarReferencia->Fields(0)->AsString() == "1";
}

std::string GetMaskQtdeCasaDecimal(int codigoEmpresa) {
    const Variant v = nDMSQLDataSet->PegarValorCampo("CFGEMPRESAFIS", "QTDECASADECIMAL",
                                                     "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(codigoEmpresa)));
    const int casas = v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
    if (casas < 2 || casas > 6) return "#,##0.000000";
    // A setting of 3 gives "#,##0.000"; null counts as 0 and so, like 1 or 7, has already taken
    // the six decimals above.
    return "#,##0." + std::string(static_cast<std::size_t>(casas), '0');
}

std::string PegarSQLCFOP(const std::string& codigoEstab) {
    return "select CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP from CFOP where CODIGOEMPRESA = :pCodigoEmpresa " +
           Nutilinclusao::FilterInterval("CODIGOESTAB", rtl::Trim(codigoEstab), Nutilinclusao::tiNumero, true, 1) +
           " order by CODIGOESTAB, CODIGOCFOP";
}

void CriarCdsCFOP(TnClientDataSetPtr& cdsCFOP, int codigoEmpresa, const std::string& codigoEstab) {
    Nutildb::ExecutarOuAtualizar(cdsCFOP, PegarSQLCFOP(codigoEstab), {codigoEmpresa});
    // The field order must stay that of the key in DescricaoCFOP: establishment first, then CFOP.
    cdsCFOP->SetIndexFieldNames("CODIGOESTAB;CODIGOCFOP");
}

std::string DescricaoCFOP(TnClientDataSet* cdsCFOP, int codigoEstab, int codigoCFOP) {
    if (!cdsCFOP || !cdsCFOP->FindKey({codigoEstab, codigoCFOP})) return "";
    return cdsCFOP->FieldByName("DESCRCFOP")->AsString();
}

std::string PegarSQLTabelaSped() { return "select CODIGOTABSPED, DESCRTABSPED from TABELASPED order by CODIGOTABSPED"; }

void CriarCdsTabelaSped(TnClientDataSetPtr& cdsTabelaSped) {
    cdsTabelaSped = Nutildb::ExecutarSQL(PegarSQLTabelaSped());
    // The cursor has just been replaced by a new one, so the index has to be set again before a
    // search.
    cdsTabelaSped->SetIndexFieldNames("CODIGOTABSPED");
}

std::string DescricaoTabelaSped(TnClientDataSet* cdsTabelaSped, const std::string& codigo) {
    if (!cdsTabelaSped || codigo.empty() || !cdsTabelaSped->FindKey({Variant(codigo)})) return "";
    return cdsTabelaSped->FieldByName("DESCRTABSPED")->AsString();
}

}  // namespace TnConsultasProduto
