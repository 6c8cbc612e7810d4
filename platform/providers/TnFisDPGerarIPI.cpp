// Stand-in of the host's IPI statement provider: the statement lines of an
// establishment from the host's result table DP_FISDPGERARIPI, with one
// value column per month of the competence range (VALOR_yyyy_mm, captioned
// "Jan/2025"), visible, after SEQ, DESCRICAO and TIPO.
#include <map>
#include <memory>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"

namespace {

rtl::TDateTime Data(const std::string& texto, const char* parametro) {
    rtl::TDateTime d;
    if (rtl::TryStrToDateTime(texto, d) || rtl::TryISOToDateTime(texto, d)) return d;
    throw rtl::Exception(std::string("TnFisDPGerarIPI: ") + parametro + " inválido: " + Nutil::CitarValor(texto));
}

}  // namespace

class TnFisDPGerarIPI : public TnDMPowerParam {
public:
    explicit TnFisDPGerarIPI(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCompetenciaIni", "pCompetenciaFim", "pDetalhar", "pCodigoEmpresa", "pCodigoEstab"})
            FParams.Param(p);
        FDados = new TnClientDataSet(this);
        FDados->SetName("cdsDados");
    }

    void Executar() override {
        const rtl::TDateTime ini = rtl::StartOfTheMonth(Data(FParams.GetValues("pCompetenciaIni"), "pCompetenciaIni"));
        const rtl::TDateTime fim = Data(FParams.GetValues("pCompetenciaFim"), "pCompetenciaFim");
        const int empresa = rtl::StrToIntDef(FParams.GetValues("pCodigoEmpresa"), 0);
        const int estab = rtl::StrToIntDef(FParams.GetValues("pCodigoEstab"), 0);
        const bool detalhar = FParams.GetValues("pDetalhar") == "1";

        std::unique_ptr<TnClientDataSet> linhas(Nutildb::ExecutarSQL(
            "select ORDEM, SEQ, DESCRICAO, TIPO, COMPETENCIA, VALOR from DP_FISDPGERARIPI "
            "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and (DETALHADO = 0 or :d = 1) "
            "and (COMPETENCIA is null or COMPETENCIA between :ini and :fim) order by ORDEM, COMPETENCIA",
            {empresa, estab, detalhar ? 1 : 0, rtl::Variant::FromDate(ini), rtl::Variant::FromDate(fim)}));
        // The months of the range, in order; none when the range holds no
        // value at all (a statement of descriptions only).
        bool temValores = false;
        for (linhas->First(); !linhas->Eof() && !temValores; linhas->Next())
            temValores = !linhas->FieldByName("COMPETENCIA")->IsNull();
        std::vector<rtl::TDateTime> meses;
        for (rtl::TDateTime m = ini; temValores && m <= fim && meses.size() < 240; m = rtl::IncMonth(m, 1))
            meses.push_back(m);

        FDados->Close();
        FDados->FieldDefs().Clear();
        FDados->FieldDefs().Add("ORDEM", TFieldType::ftInteger);
        FDados->FieldDefs().Add("SEQ", TFieldType::ftString, 10);
        FDados->FieldDefs().Add("DESCRICAO", TFieldType::ftString, 100);
        FDados->FieldDefs().Add("TIPO", TFieldType::ftInteger);
        for (auto m : meses)
            FDados->FieldDefs().Add("VALOR_" + rtl::FormatDateTime("yyyy_mm", m), TFieldType::ftFloat);
        FDados->CreateDataSet();
        FDados->FieldByName("ORDEM")->SetVisible(false);
        for (auto m : meses) {
            std::string legenda = rtl::FormatDateTime("mmm/yyyy", m);
            FDados->FieldByName("VALOR_" + rtl::FormatDateTime("yyyy_mm", m))
                ->SetDisplayLabel(rtl::AnsiUpperCase(rtl::Copy(legenda, 1, 1)) + rtl::Copy(legenda, 2, 99));
        }

        int ordem = -1;
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            if (linhas->FieldByName("ORDEM")->AsInteger() != ordem) {
                if (FDados->State() == TDataSetState::dsInsert) FDados->Post();
                ordem = linhas->FieldByName("ORDEM")->AsInteger();
                FDados->Append();
                FDados->FieldByName("ORDEM")->SetAsInteger(ordem);
                FDados->FieldByName("SEQ")->SetValue(linhas->FieldByName("SEQ")->Value());
                FDados->FieldByName("DESCRICAO")->SetValue(linhas->FieldByName("DESCRICAO")->Value());
                FDados->FieldByName("TIPO")->SetValue(linhas->FieldByName("TIPO")->Value());
            }
            if (!linhas->FieldByName("COMPETENCIA")->IsNull()) {
                std::string coluna = "VALOR_" + rtl::FormatDateTime("yyyy_mm", linhas->FieldByName("COMPETENCIA")->AsDateTime());
                if (TField* f = FDados->FindField(coluna)) f->SetValue(linhas->FieldByName("VALOR")->Value());
            }
        }
        if (FDados->State() == TDataSetState::dsInsert) FDados->Post();
        FDados->First();
    }

private:
    TnClientDataSet* FDados;
};

NRW_REGISTRAR_MODULO(TnFisDPGerarIPI)

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosProvedores{
    "provedores",
    1,
     // Result tables of the host's data providers: what each provider gives,
     // by company and establishment.
     //
     // TnFisDPGerarIPI: the lines of the IPI statement, one value a month.
    {{"DP_FISDPGERARIPI",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"ORDEM", "INTEGER", true},  // order of the line
       {"SEQ", "VARCHAR(10)"},  // item code, Null for a heading
       {"DESCRICAO", "VARCHAR(100)", true},
       {"TIPO", "SMALLINT", false, "0"},  // 1: bold
       {"DETALHADO", "SMALLINT", false, "0"},  // 1: only in the detailed statement
       {"COMPETENCIA", "DATE"},  // month of the value; Null: a line without values
       {"VALOR", "DOUBLE PRECISION"}},
      {}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosProvedores)
