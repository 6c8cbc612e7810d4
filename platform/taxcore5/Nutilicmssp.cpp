#include "Nutilicmssp.h"

#include <memory>

#include "Nutildb.h"

namespace {
TnUtilICMSSP*& Compartilhado() {
    static TnUtilICMSSP* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSSP::~TnUtilICMSSP() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

void TnUtilICMSSP::SetCodigoEmpresa(int codigo) {
    FEmpresa = codigo;
    if (FData != 0) Ler();
}

void TnUtilICMSSP::SetCodigoEstab(int codigo) {
    FEstab = codigo;
    if (FData != 0) Ler();
}

void TnUtilICMSSP::SetDataOpcao(rtl::TDateTime data) {
    FData = data;
    Ler();
}

void TnUtilICMSSP::Ler() {
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select DEDUZSTEIPI from OPCAOICMSSP where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d "
        "order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)}));
    DeduzSTeIPI = !ds->IsEmpty() && ds->FieldByName("DEDUZSTEIPI")->AsInteger() == 1;
}

namespace Nutilicmssp {
TnUtilICMSSP* ControleICMSSP() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSSP();
    return Compartilhado();
}
}  // namespace Nutilicmssp
