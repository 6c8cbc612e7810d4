// Stand-in of the host's federal Simples provider (TnFisDPGerarSimplesFederal):
// the lines of the company's federal Simples for a span of months, as the
// host's result table holds them a month at a time, each line's value added
// up over the months.
//
// Parameters: pCodigoEmpresa (a code), pCompetenciaIni, pCompetenciaFim
// (dates: the months from that of the first to the second), pDetalhar (0:
// the lines marked detailed are left out), pOcultar (kept).
// Result cdsDados: SEQ (text; Null on a heading row), DESCRICAO, VALOR (Null
// on a heading row), in the order of the lines.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPGerarSimplesFederal";

const std::vector<TFieldDef> kCampos = {
    {"SEQ", TFieldType::ftString, 10}, {"DESCRICAO", TFieldType::ftString, 200}, {"VALOR", TFieldType::ftFloat}};

class TnFisDPGerarSimplesFederal : public TnDMPowerParam {
public:
    explicit TnFisDPGerarSimplesFederal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pDetalhar", "pOcultar", "pCompetenciaIni", "pCompetenciaFim", "pCodigoEmpresa"})
            FParams.Param(p);
        provedores::RecarregarTabela(*this, "cdsDados", kCampos, {});
    }
    std::string ClassName() const override { return kClasse; }

    void Executar() override {
        const int empresa = ParamCodigo("pCodigoEmpresa", false);
        const rtl::TDateTime inicio = rtl::StartOfTheMonth(Competencia("pCompetenciaIni"));
        const rtl::TDateTime fim = rtl::DateOf(Competencia("pCompetenciaFim"));
        const bool detalhar = rtl::StrToIntDef(rtl::Trim(FParams.GetValues("pDetalhar")), 0) != 0;
        std::vector<TFieldDef> defs;
        std::vector<std::vector<Variant>> linhas;
        ConexaoPadrao().ConsultarLinhas(
            std::string("select SEQ, DESCRICAO, round(sum(VALOR), 2) as VALOR from DP_FISDPGERARSIMPLESFEDERAL where "
                        "CODIGOEMPRESA = :pCodigoEmpresa and COMPETENCIA between :pInicio and :pFim") +
                (detalhar ? "" : " and DETALHADO = 0") + " group by ORDEM, SEQ, DESCRICAO order by ORDEM",
            {empresa, Variant::FromDate(inicio), Variant::FromDate(fim)}, defs, linhas);
        provedores::RecarregarTabela(*this, "cdsDados", kCampos, std::move(linhas))->First();
    }

private:
    // A competence is required: a run without one would list nothing.
    rtl::TDateTime Competencia(const char* nome) {
        if (rtl::Trim(FParams.GetValues(nome)).empty())
            throw rtl::Exception(std::string(kClasse) + ": parâmetro '" + nome + "' não informado");
        return FParams.Param(nome)->GetAsDate();
    }
};

const bool registrado = (Nutilform::RegistrarClasse(kClasse,
                                                    [](rtl::TComponent* o) -> rtl::TComponent* {
                                                        return new TnFisDPGerarSimplesFederal(o);
                                                    }),
                         true);

// A line of the company's federal Simples in a month (COMPETENCIA its first
// day), ORDEM its place among the month's lines; a heading has neither SEQ
// nor VALOR; DETALHADO 1 lines only in the detailed statement.
const TnResultadosProvedor kResultadosSimplesFederal{
    "simples-federal",
    1,
    {{"DP_FISDPGERARSIMPLESFEDERAL",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"DESCRICAO", "VARCHAR(200)", true},
       {"VALOR", "DOUBLE PRECISION"},
       {"DETALHADO", "SMALLINT", false, "0"}},
      {"CODIGOEMPRESA", "COMPETENCIA", "ORDEM"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosSimplesFederal)
