// Stand-in of the host's provider of the added-value calculation
// (TnFisDPListarDemoCalcValorAdicionado): for a company, an establishment and
// a span of months, the entry and exit CFOPs with their accounting value, the
// other exclusions and the rule that puts each CFOP in the added-value base
// (ENTRABASEVALORADICIONAL 1) or among the exclusions (2), added up over the
// months of the host's result table. pListarPorEmpresa and
// pCalcularVlrAdicional are the report's options, kept as given.
#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

namespace {

class TnFisDPListarDemoCalcValorAdicionado : public TnDMPowerParam {
public:
    explicit TnFisDPListarDemoCalcValorAdicionado(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pDataInicial", "pDataFinal", "pListarPorEmpresa", "pCalcularVlrAdicional",
                              "pCodigoEmpresa", "pCodigoEstab"})
            FParams.Param(p);
        (new TnClientDataSet(this))->SetName("nClientDataSet");
    }
    std::string ClassName() const override { return "TnFisDPListarDemoCalcValorAdicionado"; }

    void Executar() override {
        auto inteiro = [this](const char* nome) {
            int v = 0;
            const std::string t = rtl::Trim(FParams.GetValues(nome));
            if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(ClassName() + ": " + nome + " inválido: " + Nutil::CitarValor(t));
            return v;
        };
        ConexaoPadrao().Consultar(
            "select ORIGEM, CODIGOCFOP, DESCRCFOP, REGRABASEEXVALORADICIONADO, ENTRABASEVALORADICIONAL, "
            "round(sum(VALORCONTABIL), 2) as VALORCONTABIL, round(sum(OUTRASEXCLUSOES), 2) as OUTRASEXCLUSOES "
            "from DP_FISDPLISTARDEMOCALCVLRADIC where CODIGOEMPRESA = :e and CODIGOESTAB = :s and "
            "DATAPERIODO between :i and :f group by ORIGEM, CODIGOCFOP, DESCRCFOP, REGRABASEEXVALORADICIONADO, "
            "ENTRABASEVALORADICIONAL order by ORIGEM desc, CODIGOCFOP",
            {inteiro("pCodigoEmpresa"), inteiro("pCodigoEstab"),
             rtl::Variant::FromDate(rtl::DateOf(FParams.Param("pDataInicial")->GetAsDate())),
             rtl::Variant::FromDate(rtl::DateOf(FParams.Param("pDataFinal")->GetAsDate()))},
            *Tabela("nClientDataSet"));
    }
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPListarDemoCalcValorAdicionado", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnFisDPListarDemoCalcValorAdicionado(o);
    });
    return true;
}();

}  // namespace

// The result table of the host database this provider reads.
namespace {

const TnResultadosProvedor kResultadosValorAdicionado{
    "valor-adicionado",
    1,
    // A CFOP of a movement (ORIGEM 'A' entries, 'B' exits) of an
    // establishment in a month (DATAPERIODO its first day).
    {Providers::TabelaDoPeriodo("DP_FISDPLISTARDEMOCALCVLRADIC",
                                {{"ORIGEM", "CHAR(1)", true},
                                 {"CODIGOCFOP", "INTEGER", true},
                                 {"DESCRCFOP", "VARCHAR(200)"},
                                 {"REGRABASEEXVALORADICIONADO", "VARCHAR(200)"},
                                 {"ENTRABASEVALORADICIONAL", "SMALLINT"},
                                 {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
                                 {"OUTRASEXCLUSOES", "DOUBLE PRECISION", false, "0"}},
                                {"ORIGEM", "CODIGOCFOP"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosValorAdicionado)
