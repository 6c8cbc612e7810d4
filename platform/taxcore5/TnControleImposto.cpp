/*
 * Joins the tax groups added into one restriction text and puts it on whichever of the two fields
 * has been set.
 */
#include "TnControleImposto.h"

namespace {
class TReferencia : public iControleImposto {};
}  // namespace

std::shared_ptr<iControleImposto> TnControleImposto::AddImpostoGrupo(const std::string& grupo) {
    FGrupos.push_back(grupo);
    return std::make_shared<TReferencia>();
}

std::shared_ptr<iControleImposto> TnControleImposto::CriarControleImposto() {
    std::string grupos;
    // Groups 2.18 and 3.01 give "impostos do grupo 2.18, 3.01"; no group gives an empty text.
    for (const auto& g : FGrupos) grupos += (grupos.empty() ? "" : ", ") + g;
    const std::string restricao = grupos.empty() ? "" : "impostos do grupo " + grupos;
    for (TnpqParamItem* campo : {FCodigo, FVariacao})
        if (campo) campo->SetRestricao(restricao);
    return std::make_shared<TReferencia>();
}
