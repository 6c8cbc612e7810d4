/*
 * Decides whether an establishment's ICMS uses the standard SPED statement, by reading its dated
 * options. Factory picks the state the control answers for, the setters store the company,
 * establishment and date, and the query runs anew at each UsaDemonstrativoSPEDPadrao call. The
 * state plays no part in that decision.
 */
#include "Nautocodcontroleicmsfactory_u.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnFisRepositorioImpOptante.h"

namespace {

// Newest first, so the first row is the option in force: with 1 from 01/03 and 0 from 01/04, 31/03
// reads 1 and 30/04 reads 0.
const char* const kSqlOpcao =
    "select DEMONSTRATIVOPADRAO from OPCAOEFDICMSIPI where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAOPCAO <= :d "
    "order by DATAOPCAO desc";

class TnControleICMSEstado : public IControleICMS {
public:
    explicit TnControleICMSEstado(std::string estado) : FEstado(std::move(estado)) {}
    IControleICMS& SetCodigoEmpresa(int codigo) override {
        FEmpresa = codigo;
        return *this;
    }
    IControleICMS& SetCodigoEstab(int codigo) override {
        FEstab = codigo;
        return *this;
    }
    IControleICMS& SetDataFinal(rtl::TDateTime data) override {
        FData = data;
        return *this;
    }
    bool UsaDemonstrativoSPEDPadrao() override {
        // Options are dated by day: the final date's time is left out; the
        // latest row decides alone.
        auto ds = Nutildb::ExecutarSQL(kSqlOpcao, {FEmpresa, FEstab, rtl::Variant::FromDate(rtl::DateOf(FData))});
        if (ds->IsEmpty()) return false;
        const rtl::Variant v = ds->Fields(0)->Value();
        // A null in the latest row means no; older rows are not consulted.
        return !v.IsNull() && v.AsInteger() == 1;
    }
    const std::string& Estado() const override { return FEstado; }

private:
    std::string FEstado;
    int FEmpresa = 0;
    int FEstab = 0;
    rtl::TDateTime FData = 0;
};

}  // namespace

namespace Nautocodcontroleicmsfactory_u {

IControleICMSPtr Factory(const std::string& sigla) {
    const std::string uf = rtl::UpperCase(rtl::Trim(sigla));
    const auto& proprios = TnFisRepositorioImpOptante::EstadosComTabelaICMS();
    const bool propria = std::find(proprios.begin(), proprios.end(), uf) != proprios.end();
    // States outside the repository's list, and an empty text, share "OT".
    return std::make_shared<TnControleICMSEstado>(propria ? uf : "OT");
}

}  // namespace Nautocodcontroleicmsfactory_u
