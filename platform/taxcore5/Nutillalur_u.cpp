#include "Nutillalur_u.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutildb.h"

namespace {
TnUtilLALUR*& Compartilhado() {
    static TnUtilLALUR* u = nullptr;
    return u;
}
}  // namespace

TnUtilLALUR::~TnUtilLALUR() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

rtl::TDateTime TnUtilLALUR::ProcurarDataOpcao(rtl::TDateTime dia) {
    // Options are dated by day: a day with its time still takes the option
    // of that day.
    rtl::TDateTime ate = rtl::DateOf(dia);
    if (FDataFinal != 0) ate = std::min(ate, rtl::DateOf(FDataFinal));
    auto ds = Nutildb::ExecutarSQL(
        "select DATALALUR from OPCAOLALUR where CODIGOEMPRESA = :e and DATALALUR <= :d order by DATALALUR desc",
        {FEmpresa, rtl::Variant::FromDate(ate)});
    return ds->IsEmpty() ? 0 : ds->FieldByName("DATALALUR")->AsDateTime();
}

int TnUtilLALUR::GetRegimeApuracao(rtl::TDateTime dataOpcao) {
    if (dataOpcao == 0) return 0;
    auto ds = Nutildb::ExecutarSQL(
        "select REGIMEAPURACAO from OPCAOLALUR where CODIGOEMPRESA = :e and DATALALUR = :d",
        {FEmpresa, rtl::Variant::FromDate(rtl::DateOf(dataOpcao))});
    return ds->IsEmpty() ? 0 : ds->FieldByName("REGIMEAPURACAO")->AsInteger();
}

namespace Nutillalur_u {
TnUtilLALUR& ControleLALUR() {
    if (!Compartilhado()) Compartilhado() = new TnUtilLALUR();
    return *Compartilhado();
}

void ControleLALURDestroy() { delete Compartilhado(); }
}  // namespace Nutillalur_u
