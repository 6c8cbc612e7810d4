#include "nDMDBXDataModel.h"

namespace {
TnDMDBXDataModel& Instancia() {
    static auto* dm = new TnDMDBXDataModel();  // outlives every static object
    return *dm;
}
}  // namespace

TnDMDBXDataModel* const nDMDBXDataModel = &Instancia();
