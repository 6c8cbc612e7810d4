#pragma once
// Parameter records: classes whose members point at the report's parameters
// of the same names, listed in each class's own table.
#include <vector>

#include "TObject.h"
#include "TnpqPowerParam.h"

class TnReportParams : public rtl::TObject {
public:
    struct TParam {
        const char* Nome;
        TnpqParamItem** Membro;
    };
    virtual std::vector<TParam> Params() = 0;
};

class TnParamMapper {
public:
    // Each member points at the parameter of the same name (made when the list
    // has none yet, so a member is never nullptr).
    void MapearParams(TnpqPowerParam* params, TnReportParams* record) const;
};

namespace Nparammapper_u {
TnParamMapper& ParamMapper();
}
using Nparammapper_u::ParamMapper;
