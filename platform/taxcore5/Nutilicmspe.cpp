#include "Nutilicmspe.h"

#include "Nutildb.h"

namespace {
TnUtilICMSPE*& Compartilhado() {
    static TnUtilICMSPE* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSPE::~TnUtilICMSPE() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

std::int16_t TnUtilICMSPE::GetTipoApuracao() {
    auto ds = Nutildb::ExecutarSQL(
        "select TIPOAPURACAO from OPCAOICMSPE where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d "
        "order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    return ds->IsEmpty() ? 0 : static_cast<std::int16_t>(ds->FieldByName("TIPOAPURACAO")->AsInteger());
}

bool TnUtilICMSPE::EhOptanteICMSPE() {
    auto ds = Nutildb::ExecutarSQL(
        "select CODIGOESTAB from OPCAOICMSPE where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    return !ds->IsEmpty();
}

namespace Nutilicmspe {
TnUtilICMSPE* ControleICMSPE() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSPE();
    return Compartilhado();
}
}  // namespace Nutilicmspe
