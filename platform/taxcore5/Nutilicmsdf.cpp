#include "Nutilicmsdf.h"

#include "Nutildb.h"

namespace {
TnUtilICMSDF*& Compartilhado() {
    static TnUtilICMSDF* u = nullptr;
    return u;
}
}  // namespace

TnUtilICMSDF::~TnUtilICMSDF() {
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

int TnUtilICMSDF::GetRegimeApuracao() {
    auto ds = Nutildb::ExecutarSQL(
        "select REGIMEAPURACAO from OPCAOICMSDF where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d "
        "order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)});
    return ds->IsEmpty() ? 0 : ds->FieldByName("REGIMEAPURACAO")->AsInteger();
}

std::string TnUtilICMSDF::GetDescricaoNormaOpeFis(int codigo) {
    auto ds = Nutildb::ExecutarSQL("select DESCRNORMA from NORMAOPERACAOFISDF where CODIGOOPERACAOFIS = :c", {codigo});
    return ds->IsEmpty() ? std::string() : ds->FieldByName("DESCRNORMA")->AsString();
}

namespace Nutilicmsdf {
TnUtilICMSDF* ControleICMSDF() {
    if (!Compartilhado()) Compartilhado() = new TnUtilICMSDF();
    return Compartilhado();
}
}  // namespace Nutilicmsdf
