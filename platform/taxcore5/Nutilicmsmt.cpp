#include "Nutilicmsmt.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"

namespace {
TnUtilICMSMT*& Compartilhado() {
    static TnUtilICMSMT* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSMT::~TnUtilICMSMT() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

rtl::Variant TnUtilICMSMT::Opcao(const std::string& coluna) {
    auto ds = Nutildb::ExecutarSQL(
        "select APURAICMSMT, PERIODOAPUICMSMT, APURAFETHAB, CODIGOMOEDAFETHAB from OPCAOICMSMT where CODIGOEMPRESA = :e "
        "and CODIGOESTAB = :s and DATAOPCAO <= :d order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    return ds->IsEmpty() ? rtl::Variant() : ds->FieldByName(coluna)->Value();
}

bool TnUtilICMSMT::EhOptanteICMSMT() {
    const rtl::Variant v = Opcao("APURAICMSMT");
    return !v.IsNull() && v.AsInteger() == 1;
}

int TnUtilICMSMT::GetPERIODOAPUICMSMT() {
    const rtl::Variant v = Opcao("PERIODOAPUICMSMT");
    return v.IsNull() ? static_cast<int>(tpMensal) : static_cast<int>(v.AsInteger());
}

std::string TnUtilICMSMT::GetAPURAFETHAB() {
    const rtl::Variant v = Opcao("APURAFETHAB");
    return v.IsNull() ? "" : rtl::Trim(v.AsString());
}

std::string TnUtilICMSMT::GetCODIGOMOEDAFETHAB() {
    const rtl::Variant v = Opcao("CODIGOMOEDAFETHAB");
    return v.IsNull() ? "" : rtl::Trim(v.AsString());
}

namespace Nutilicmsmt {
TnUtilICMSMT* ControleICMSMT() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSMT();
    return Compartilhado();
}
}  // namespace Nutilicmsmt
