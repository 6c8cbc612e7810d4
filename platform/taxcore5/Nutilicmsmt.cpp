#include "Nutilicmsmt.h"

#include "Nutildb.h"

namespace {
TnUtilICMSMT*& Compartilhado() {
    static TnUtilICMSMT* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSMT::~TnUtilICMSMT() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

bool TnUtilICMSMT::EhOptanteICMSMT() {
    auto ds = Nutildb::ExecutarSQL(
        "select APURAICMSMT from OPCAOICMSMT where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d "
        "order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    return !ds->IsEmpty() && ds->FieldByName("APURAICMSMT")->AsInteger() == 1;
}

namespace Nutilicmsmt {
TnUtilICMSMT* ControleICMSMT() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSMT();
    return Compartilhado();
}
}  // namespace Nutilicmsmt
