#pragma once
// The form's control of a text field, which a lookup of a register may fill
// (the company, the establishments, a list of codes): what
// TnpqPowerParam::EdFindFieldControl answers for such a field. A report
// narrows the lookup through OnFiltro: the control and the lookup's
// condition, which the handler changes in place.
#include <string>

#include "TObject.h"
#include "TnpqPowerParam.h"

class TnFraCtrlNDLinkEdit : public TnFraControle {
public:
    using TnFraControle::TnFraControle;
    rtl::TMethodEvent<rtl::TObject*, std::string&> OnFiltro;
    // The condition the lookup runs with, from its own.
    std::string FiltroPesquisa(std::string filtro) {
        OnFiltro(this, filtro);
        return filtro;
    }
};
