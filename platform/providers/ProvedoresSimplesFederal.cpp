// Stand-in of the host's federal Simples provider (TnFisDPGerarSimplesFederal):
// the lines of the company's federal Simples for a span of months, as the
// host's result table holds them a month at a time: each line's value of
// every month of the span, and its value added up over them.
//
// Parameters: pCodigoEmpresa (a code), pCompetenciaIni, pCompetenciaFim
// (dates: the months from that of the first to the second), pDetalhar (0:
// the lines marked detailed are left out), pOcultar (kept).
// Result cdsDados, in the order of the lines' classification (its index
// CLASSIF;CODIGO;DESCRICAO, current after each run): SEQ (text; Null on a
// heading row; an item's sub-item, an establishment's CFOP, "02.1"), CLASSIF,
// CODIGO (the item's code), DESCRICAO, CODIGOESTAB (a sub-item's
// establishment), VALOR (over the span; Null on a heading row), then a column
// a month of the span named "Jan2025" (labelled "01/2025"), 0 without a value.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnTabelaMeses.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPGerarSimplesFederal";
const char* const kIndice = "ixClassificacao";

// The line's fields, before the months.
const std::vector<TFieldDef> kCampos = {{"SEQ", TFieldType::ftString, 10},      {"CLASSIF", TFieldType::ftString, 20},
                                        {"CODIGO", TFieldType::ftInteger},      {"DESCRICAO", TFieldType::ftString, 200},
                                        {"CODIGOESTAB", TFieldType::ftInteger}, {"VALOR", TFieldType::ftFloat}};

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
        const std::string detalhe = detalhar ? "" : " and DETALHADO = 0";
        const std::string periodo =
            " where CODIGOEMPRESA = :pCodigoEmpresa and COMPETENCIA between :pInicio and :pFim" + detalhe;
        // A month's row each; the line's total beside each row.
        TnClientDataSet fonte;
        ConexaoPadrao().Consultar(
            "select D.ORDEM, D.SEQ, D.CLASSIF, D.CODIGO, D.DESCRICAO, D.CODIGOESTAB, T.TOTAL, D.COMPETENCIA, D.VALOR "
            "from DP_FISDPGERARSIMPLESFEDERAL D join (select ORDEM, round(sum(VALOR), 2) as TOTAL from "
            "DP_FISDPGERARSIMPLESFEDERAL" +
                periodo + " group by ORDEM) T on T.ORDEM = D.ORDEM" + periodo + " order by D.ORDEM, D.COMPETENCIA",
            {empresa, Variant::FromDate(inicio), Variant::FromDate(fim)}, fonte);
        TnClientDataSet* dados = provedores::RecarregarTabela(*this, "cdsDados", kCampos, {});
        // A line without a classification of its own is classified by its
        // place, so the lines keep the order they were given in.
        provedores::MontarTabelaMeses(
            fonte, "ORDEM", kCampos,
            [&fonte] {
                const auto f = [&fonte](const char* c) { return fonte.FieldByName(c)->Value(); };
                const Variant classif = fonte.FieldByName("CLASSIF")->IsNull()
                                            ? Variant(rtl::FormatFloat("0000", fonte.FieldByName("ORDEM")->AsFloat()))
                                            : f("CLASSIF");
                return std::vector<Variant>{f("SEQ"), classif, f("CODIGO"), f("DESCRICAO"), f("CODIGOESTAB"),
                                            f("TOTAL")};
            },
            provedores::MesesDoIntervalo(inicio, fim), Nfissfuncoes_u::NomeFieldMesAno, *dados);
        dados->AddIndex(kIndice, "CLASSIF;CODIGO;DESCRICAO");
        dados->SetIndexName(kIndice);
        dados->First();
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
// day), ORDEM the line (one ORDEM a line over the months), CLASSIF where it
// stands among the lines (none: by ORDEM); a heading has neither SEQ nor
// VALOR; DETALHADO 1 lines only in the detailed statement; CODIGOESTAB the
// establishment of a CFOP sub-item.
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
       {"DETALHADO", "SMALLINT", false, "0"},
       {"CLASSIF", "VARCHAR(20)"},
       {"CODIGO", "INTEGER"},
       {"CODIGOESTAB", "INTEGER"}},
      {"CODIGOEMPRESA", "COMPETENCIA", "ORDEM"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosSimplesFederal)
