/*
 * Tells whether an establishment controls CIAP and credits components as of a date, usually
 * through the shared TnUtilCIAP that ControleCIAP creates on first use. Each question runs Ler
 * again, so the answer follows the current company, date and table.
 */
#include "Nutilciap.h"

#include <memory>

#include "Nutildb.h"

namespace {
TnUtilCIAP*& Compartilhado() {
    static TnUtilCIAP* u = nullptr;
    return u;
}
}  // namespace

TnUtilCIAP::~TnUtilCIAP() {
    // Without this the next ControleCIAP would return a deleted object.
    if (Compartilhado() == this) Compartilhado() = nullptr;
}

void TnUtilCIAP::Ler() {
    // The first row is the latest option not after FData; with no row both flags become false.
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
        "select CONTROLACIAP, GERACREDCIAPCOMP from OPCAOCIAP where CODIGOEMPRESA = :e and CODIGOESTAB = :s and "
        "DATAOPCAO <= :d order by DATAOPCAO desc",
        {FEmpresa, FEstab, rtl::Variant::FromDate(FData)}));
    FOptante = !ds->IsEmpty() && ds->FieldByName("CONTROLACIAP")->AsInteger() == 1;
    FComponentes = !ds->IsEmpty() && ds->FieldByName("GERACREDCIAPCOMP")->AsInteger() == 1;
}

bool TnUtilCIAP::EhOptanteCIAP() {
    Ler();
    return FOptante;
}

bool TnUtilCIAP::GetGeraCredCiapComp() {
    Ler();
    return FComponentes;
}

bool TnUtilCIAP::ExcluirComponentes() {
    Ler();
    return FOptante && !FComponentes;
}

bool TnUtilCIAP::CreditarComponentes() {
    Ler();
    return FOptante && FComponentes;
}

namespace Nutilciap {
TnUtilCIAP* ControleCIAP() {
    if (!Compartilhado()) Compartilhado() = new TnUtilCIAP();
    return Compartilhado();
}

std::string CondicaoSemComponentes(const std::string& alias) {
    // In SQL a null <> n is not true, so the null test is what keeps those rows. The leading " and
    // " means the text must follow another condition.
    const std::string coluna = alias.empty() ? "IDENTIFICACAOMERCADORIA" : alias + ".IDENTIFICACAOMERCADORIA";
    return " and (" + coluna + " is null or " + coluna + " <> " + std::to_string(TnUtilCIAP::kComponente) + ")";
}
}  // namespace Nutilciap
