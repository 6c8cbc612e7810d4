#include "Nutilicmsrs_u.h"

#include "Nutildb.h"

namespace {
TnUtilICMSRS*& Compartilhado() {
    static TnUtilICMSRS* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSRS::~TnUtilICMSRS() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

void TnUtilICMSRS::SetCodigoEmpresa(int codigo) {
    FEmpresa = codigo;
    if (FData != 0) Ler();
}

void TnUtilICMSRS::SetCodigoEstab(int codigo) {
    FEstab = codigo;
    if (FData != 0) Ler();
}

void TnUtilICMSRS::SetDataOpcao(rtl::TDateTime data) {
    FData = data;
    Ler();
}

void TnUtilICMSRS::Ler() {
    auto ds = Nutildb::ExecutarSQL(
        "select CODIGOIMPOSTO, VARIACAOIMPOSTO from OPCAOICMSRS where CODIGOEMPRESA = :e and CODIGOESTAB = :s and "
        "DATAICMSRS <= :d order by DATAICMSRS desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    FCodigoImposto = ds->IsEmpty() ? 0 : ds->FieldByName("CODIGOIMPOSTO")->AsInteger();
    FVariacaoImposto = ds->IsEmpty() ? 0 : ds->FieldByName("VARIACAOIMPOSTO")->AsInteger();
}

namespace Nutilicmsrs_u {
TnUtilICMSRS* ControleICMSRS() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSRS();
    return Compartilhado();
}
void ControleICMSRSDestroy() { delete Compartilhado(); }
}  // namespace Nutilicmsrs_u
