/*
 * Builds a posting's history text from a lookup dataset that the caller keeps and passes to each
 * call.
 */
#include "TnHistoricoCtb.h"

#include "Nutil.h"
#include "Nutildb.h"

std::string TnHistoricoCtb::Texto(TnClientDataSetPtr& historicos, const TField& codigo, const TField& complemento) {
    if (!historicos) {
        historicos = Nutildb::ExecutarSQL("select CODIGOHISTCTB, DESCRHISTCTB from HISTORICOCTB", {}, true, false, -1,
                                          "", nullptr, true);
        // FindKey searches the index fields, so the code must be the index before the first
        // lookup.
        historicos->SetIndexFieldNames("CODIGOHISTCTB");
    }
    // A null code skips the search, so it is never looked up as a number.
    if (!codigo.IsNull() && historicos->FindKey({codigo.AsInteger()}))
        return Nutil::MontarHist(historicos->FieldByName("DESCRHISTCTB")->AsString(), complemento.AsString());
    return complemento.AsString();
}
