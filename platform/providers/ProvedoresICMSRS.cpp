// Stand-in of the host's provider of the RS Simples assessment
// (TnFisDPGerarICMSRSSimples): for the company, establishment and months
// asked, the summary (cdsDados, a value column a month, each named with the
// year its figures refer to and labelled with its month), the ICMS to pay by
// due date (cdsICMS) and the own debts overdue (cdsFator), from the host's
// result tables.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "TnParamsProvedor.h"
#include "TnTabelaMeses.h"
#include "TnTabelasResultado.h"

namespace {

class TnFisDPGerarICMSRSSimples : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSRSSimples(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pCompetenciaIni", "pCompetenciaFim", "pDetalhar"})
            FParams.Param(p);
    }
    std::string ClassName() const override { return "TnFisDPGerarICMSRSSimples"; }

    void Executar() override {
        const rtl::TVariantArray v = {Inteiro("pCodigoEmpresa"), Inteiro("pCodigoEstab"),
                                      // The months from the one of the first day given.
                                      rtl::Variant::FromDate(rtl::StartOfTheMonth(Data("pCompetenciaIni"))),
                                      rtl::Variant::FromDate(Data("pCompetenciaFim"))};
        const std::string onde = " where CODIGOEMPRESA = :e and CODIGOESTAB = :s and COMPETENCIA between :i and :f ";
        TnConexao& c = ConexaoPadrao();
        // The year the figures refer to names the value column.
        auto ano = std::make_unique<TnClientDataSet>();
        c.Consultar("select max(ANOREFERENCIA) as ANO from DP_FISDPGERARICMSRSSIMPLES" + onde, v, *ano);
        const int referencia = ano->IsEmpty() || ano->Fields(0)->IsNull() ? rtl::YearOf(Data("pCompetenciaFim"))
                                                                          : ano->Fields(0)->AsInteger();
        // The summary's lines with a value column a month of the range, each
        // named with that year (the books read the last one alone).
        auto linhas = std::make_unique<TnClientDataSet>();
        c.Consultar("select CLASSIF, CODIGO, DESCRICAO, nullif(SEQ, '') as SEQ, COMPETENCIA, VALOR, "
                    "CLASSIF || '-' || CODIGO as LINHA from DP_FISDPGERARICMSRSSIMPLES" + onde +
                        "order by CLASSIF, CODIGO, COMPETENCIA",
                    v, *linhas);
        TField* fClassif = linhas->FieldByName("CLASSIF");
        TField* fCodigo = linhas->FieldByName("CODIGO");
        TField* fDescricao = linhas->FieldByName("DESCRICAO");
        TField* fSeq = linhas->FieldByName("SEQ");
        delete rtl::TComponent::FindComponent("cdsDados");  // made anew, as its columns may differ
        provedores::MontarTabelaMeses(
            *linhas, "LINHA",
            {{"CLASSIF", TFieldType::ftInteger},
             {"Codigo", TFieldType::ftInteger},
             {"Descricao", TFieldType::ftString, 200},
             {"Seq", TFieldType::ftString, 10}},
            [&]() -> rtl::TVariantArray {
                return {fClassif->AsInteger(), fCodigo->AsInteger(), fDescricao->AsString(),
                        fSeq->IsNull() ? rtl::Variant() : rtl::Variant(fSeq->AsString())};
            },
            provedores::MesesDoIntervalo(Data("pCompetenciaIni"), Data("pCompetenciaFim")),
            [referencia](rtl::TDateTime m) { return "Valor" + std::to_string(referencia) + "_" + rtl::FormatDateTime("mm", m); },
            provedores::TabelaDoProvedor(*this, "cdsDados"));
        Preencher("cdsICMS",
                  "select ORDEM as Ordem, DATAVENCIMENTO as DataVencimento, VALORPROPRIO as ValorProprio, VALORST as ValorST "
                  "from DP_FISDPGERARICMSRSSIMPLES_ICMS" + onde + "order by COMPETENCIA, ORDEM",
                  {{"ValorProprio", "ICMS próprio"}, {"ValorST", "ICMS ST"}}, v);
        Preencher("cdsFator",
                  "select DIAVENCIMENTO as DiaVencimento, VALORPROPRIO as ValorProprio from DP_FISDPGERARICMSRSSIMPLESFATOR" +
                      onde + "order by DIAVENCIMENTO, COMPETENCIA",
                  {{"DiaVencimento", "Dia do vencimento"}, {"ValorProprio", "Valor"}}, v);
    }

private:
    // Each run makes the table anew: its columns may be named otherwise.
    void Preencher(const std::string& nome, const std::string& sql,
                   const std::vector<std::pair<std::string, std::string>>& rotulos, const rtl::TVariantArray& v) {
        delete rtl::TComponent::FindComponent(nome);
        auto* ds = new TnClientDataSet(this);
        ds->SetName(nome);
        ConexaoPadrao().Consultar(sql, v, *ds);
        for (const auto& [campo, rotulo] : rotulos) ds->FieldByName(campo)->SetDisplayLabel(rotulo);
        ds->First();
    }
    int Inteiro(const char* nome) { return provedores::InteiroParam(FParams, ClassName(), nome); }
    rtl::TDateTime Data(const char* nome) { return provedores::DataParam(FParams, ClassName(), nome); }
};

const bool kRegistrado = (Nutilform::RegistrarClasse("TnFisDPGerarICMSRSSimples",
                                                     [](rtl::TComponent* o) -> rtl::TComponent* {
                                                         return new TnFisDPGerarICMSRSSimples(o);
                                                     }),
                          true);

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsRs{
    "icms-rs",
    1,
     // TnFisDPGerarICMSRSSimples: the RS Simples assessment of a month. The
     // summary's lines (CLASSIF orders them; SEQ empty on a block title) with the
     // year their values refer to (ANOREFERENCIA, which names the value column);
     // the ICMS to pay by due date; the own debts overdue by due day.
    {{"DP_FISDPGERARICMSRSSIMPLES",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},  // start of the month
       {"CLASSIF", "INTEGER", true},
       {"CODIGO", "INTEGER", true},
       {"DESCRICAO", "VARCHAR(200)"},
       {"SEQ", "VARCHAR(10)"},
       {"ANOREFERENCIA", "INTEGER"},
       {"VALOR", "DOUBLE PRECISION"}},
      {}},
     {"DP_FISDPGERARICMSRSSIMPLES_ICMS",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"ORDEM", "VARCHAR(4)", true},
       {"DATAVENCIMENTO", "VARCHAR(10)"},
       {"VALORPROPRIO", "DOUBLE PRECISION", false, "0"},
       {"VALORST", "DOUBLE PRECISION", false, "0"}},
      {}},
     {"DP_FISDPGERARICMSRSSIMPLESFATOR",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"COMPETENCIA", "DATE", true},
       {"DIAVENCIMENTO", "INTEGER", true},
       {"VALORPROPRIO", "DOUBLE PRECISION", false, "0"}},
      {}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsRs)
