#include "Nutilipi_u.h"

#include <memory>

#include "Nutildb.h"

namespace {
TnUtilIPI*& Compartilhado() {
    static TnUtilIPI* u = nullptr;
    return u;
}
}  // namespace

TnUtilIPI::~TnUtilIPI() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

void TnUtilIPI::Ler() {
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select APURAIPI, TIPOAPURACAO from OPCAOIPI where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAIPI <= :d "
        "order by DATAIPI desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)}));
    FApuraIPI = !ds->IsEmpty() && ds->FieldByName("APURAIPI")->AsInteger() == 1;
    FTipoApuracao = ds->IsEmpty() ? 0 : static_cast<std::int16_t>(ds->FieldByName("TIPOAPURACAO")->AsInteger());
}

std::int16_t TnUtilIPI::GetTipoApuracao() {
    Ler();
    return FTipoApuracao;
}

bool TnUtilIPI::GetApuraIPI() {
    Ler();
    return FApuraIPI;
}

namespace Nutilipi_u {
TnUtilIPI* ControleIPI() {
    if (!Compartilhado()) Compartilhado() = new TnUtilIPI();
    return Compartilhado();
}
}  // namespace Nutilipi_u
