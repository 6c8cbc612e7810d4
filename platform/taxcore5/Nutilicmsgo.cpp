#include "Nutilicmsgo.h"

#include "Nutildb.h"
#include "Vexfuncoes_u.h"

namespace {
TnUtilICMSGO*& Compartilhado() {
    static TnUtilICMSGO* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSGO::~TnUtilICMSGO() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

int TnUtilICMSGO::GetPERIODOAPUICMSGO() {
    auto ds = Nutildb::ExecutarSQL(
        "select PERIODOAPUICMS from OPCAOICMSGO where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAICMSGO <= :d "
        "order by DATAICMSGO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    if (ds->IsEmpty() || ds->FieldByName("PERIODOAPUICMS")->IsNull()) return tpMensal;
    return static_cast<int>(ds->FieldByName("PERIODOAPUICMS")->AsInteger());
}

namespace Nutilicmsgo {
TnUtilICMSGO* ControleICMSGO() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSGO();
    return Compartilhado();
}
}  // namespace Nutilicmsgo
