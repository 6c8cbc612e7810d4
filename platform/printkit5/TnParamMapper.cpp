/*
 * Points each member of a parameter record at the report's item named in its table.
 */
#include "TnParamMapper.h"

namespace Nparammapper_u {
TnParamMapper& ParamMapper() {
    static TnParamMapper mapper;
    return mapper;
}
}  // namespace Nparammapper_u

void TnParamMapper::MapearParams(TnpqPowerParam* params, TnReportParams* record) const {
    for (const auto& p : record->Params()) *p.Membro = params->Param(p.Nome);
}
