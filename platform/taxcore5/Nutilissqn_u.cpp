#include "Nutilissqn_u.h"

#include "DateUtils.h"
#include "Nutildb.h"
#include "TnControleCompartilhado.h"

using rtl::TDateTime;
using rtl::Variant;

TDateTime TnUtilISSQN::ProcurarDataOpcao(TDateTime dia) const {
    TnClientDataSetPtr t = Nutildb::ExecutarSQL(
        "select max(DATAISSQN) DATAISSQN from OPCAOISSQN where CODIGOEMPRESA = :Empresa and CODIGOESTAB = :Estab and "
        "DATAISSQN <= :Dia",
        {FEmpresa, FEstab, Variant::FromDate(rtl::DateOf(dia))});
    TField* f = t->FieldByName("DATAISSQN");
    return f->IsNull() ? 0 : f->AsDateTime();
}

Variant TnUtilISSQN::DaOpcao(const char* coluna, TDateTime dataOpcao) const {
    if (dataOpcao == 0) return Variant();
    // The column is one of this unit's constants.
    TnClientDataSetPtr t = Nutildb::ExecutarSQL(
        std::string("select ") + coluna +
            " V from OPCAOISSQN where CODIGOEMPRESA = :Empresa and CODIGOESTAB = :Estab and DATAISSQN = :Data",
        {FEmpresa, FEstab, Variant::FromDate(rtl::DateOf(dataOpcao))});
    return t->IsEmpty() ? Variant() : t->FieldByName("V")->Value();
}

std::string TnUtilISSQN::GetRegraQtdeFunc(TDateTime dataOpcao) const {
    return DaOpcao("REGRAQTDEFUNC", dataOpcao).AsString();
}

std::string TnUtilISSQN::GetRegraTotalFolhaFunc(TDateTime dataOpcao) const {
    return DaOpcao("REGRATOTALFOLHAFUNC", dataOpcao).AsString();
}

double TnUtilISSQN::GetAliqISSQN(TDateTime dia) const {
    const Variant v = DaOpcao("ALIQISSQN", ProcurarDataOpcao(dia));
    return v.IsNull() ? 0 : v.AsFloat();
}

NRW_CONTROLE_COMPARTILHADO(TnUtilISSQN, Nutilissqn_u, ControleISSQN)
