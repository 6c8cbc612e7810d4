#include "TnControleAssinaturas.h"

#include <memory>

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnrwReport.h"

namespace {
std::unique_ptr<TnClientDataSet> Consulta(const std::string& sql, const rtl::TVariantArray& v) {
    return std::unique_ptr<TnClientDataSet>(Nutildb::ExecutarSQL(sql, v));
}
}  // namespace

void TnControleAssinaturas::Problema(const std::string& texto) { FMsg += (FMsg.empty() ? "" : "; ") + texto; }

void TnControleAssinaturas::ImprimirAssinaturas(int codigoEmpresa) {
    FMsg.clear();
    TnrwReport* rep = FParams.Rep;
    if (!rep) return;
    TnpqPowerParam* p = rep->GetParams();
    auto cfg = Consulta("select SOCIORESPCNPJ, CONTADORRESPCNPJ from CFGEMPRESAORN where CODIGOEMPRESA = :e",
                        {codigoEmpresa});

    if (FParams.AssinSocio == 1 || FParams.AssinSocio == 2) {
        rtl::Variant socio = cfg->IsEmpty() ? rtl::Variant() : cfg->FieldByName("SOCIORESPCNPJ")->Value();
        if (socio.IsNull()) {
            Problema("sócio responsável não informado na configuração da empresa");
        } else {
            // A partner without an end date is still in office.
            auto s = Consulta(
                "select NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL from SOCIO where CODIGOEMPRESA = :e and "
                "CODIGOSOCIO = :s and (DATAINICIOSOCIO is null or DATAINICIOSOCIO <= :d) and "
                "(DATAFIMSOCIO is null or DATAFIMSOCIO >= :d)",
                {codigoEmpresa, socio, rtl::Variant::FromDate(FParams.Data == 0 ? rtl::Date() : FParams.Data)});
            if (s->IsEmpty()) {
                Problema("sócio responsável " + socio.AsString() + " não encontrado ou fora do cargo na data");
            } else {
                p->SetValues("pAssNomeSocio", s->FieldByName("NOMESOCIO")->AsString());
                p->SetValues("pAssCargoSocio", s->FieldByName("DESCRCARGO")->AsString());
                p->SetValues("pAssInscrSocio", Nrwutilapp::FormatarInscrFed(s->FieldByName("TIPOINSCR")->AsInteger(),
                                                                             s->FieldByName("INSCRFEDERAL")->AsString(), true));
                rep->RepPrintSection(FParams.BandaSocio);
            }
        }
    }

    if (FParams.ImpContador) {
        rtl::Variant contador;
        if (!rtl::Trim(FParams.CodigoCont).empty())
            contador = rtl::Variant(rtl::StrToIntDef(rtl::Trim(FParams.CodigoCont), 0));
        else if (!cfg->IsEmpty())
            contador = cfg->FieldByName("CONTADORRESPCNPJ")->Value();
        if (contador.IsNull() || contador.AsInteger() == 0) {
            Problema("contador responsável não informado");
        } else {
            auto c = Consulta("select NOMECONT, NUMEROREG, TIPOINSCR, INSCRFEDERAL from CONTADOR where CODIGOCONT = :c",
                              {contador});
            if (c->IsEmpty()) {
                Problema("contador " + contador.AsString() + " não encontrado");
            } else {
                p->SetValues("pAssNomeContador", c->FieldByName("NOMECONT")->AsString());
                p->SetValues("pAssRegistroContador", c->FieldByName("NUMEROREG")->AsString());
                p->SetValues("pAssInscrContador", Nrwutilapp::FormatarInscrFed(c->FieldByName("TIPOINSCR")->AsInteger(),
                                                                                c->FieldByName("INSCRFEDERAL")->AsString(), true));
                rep->RepPrintSection(FParams.BandaContador ? FParams.BandaContador : FParams.BandaSocio);
            }
        }
    }
}
