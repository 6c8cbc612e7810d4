// Stand-in of the host's IPI statement provider: the statement lines of an
// establishment from the host's result table DP_FISDPGERARIPI, with one
// value column per month of the competence range (VALOR_yyyy_mm, captioned
// "Jan/2025"), visible, after SEQ, DESCRICAO, TIPO and CODIGO (the line's
// operation code). Then, hidden, the sub-period columns of each month the
// establishment assessed in the range (PERIODOAPURADOFIS, TIPOIMPOSTO 10),
// named by their labels: all three ten-day periods ("1º Dec. Jan2025" ...)
// or both fortnights ("1ª Qui. Jan2025", "2ª Qui. Jan2025") of a month with
// one of them assessed, Null for one not assessed yet; otherwise a column a
// period ("Jan2025"). The value of an assessed one from
// DP_FISDPGERARIPI_PERIODO, or the month's for a period of the whole month
// without a row there.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nfissfuncoes_u.h"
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
            "select ORDEM, SEQ, DESCRICAO, TIPO, CODIGO, COMPETENCIA, VALOR from DP_FISDPGERARIPI "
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
        FDados->FieldDefs().Add("CODIGO", TFieldType::ftInteger);
        for (auto m : meses)
            FDados->FieldDefs().Add("VALOR_" + rtl::FormatDateTime("yyyy_mm", m), TFieldType::ftFloat);
        const std::vector<TPeriodo> periodos = Periodos(empresa, estab, ini, fim);
        for (const TPeriodo& p : periodos) FDados->FieldDefs().Add(p.Nome, TFieldType::ftFloat);
        FDados->CreateDataSet();
        FDados->FieldByName("ORDEM")->SetVisible(false);
        // The month-by-month statement reads the visible columns of the year.
        for (const TPeriodo& p : periodos) FDados->FieldByName(p.Nome)->SetVisible(false);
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
                FDados->FieldByName("CODIGO")->SetValue(linhas->FieldByName("CODIGO")->Value());
            }
            if (!linhas->FieldByName("COMPETENCIA")->IsNull()) {
                std::string coluna = "VALOR_" + rtl::FormatDateTime("yyyy_mm", linhas->FieldByName("COMPETENCIA")->AsDateTime());
                if (TField* f = FDados->FindField(coluna)) f->SetValue(linhas->FieldByName("VALOR")->Value());
            }
        }
        if (FDados->State() == TDataSetState::dsInsert) FDados->Post();
        PreencherPeriodos(periodos, empresa, estab);
        FDados->First();
    }

private:
    struct TPeriodo {
        rtl::TDateTime Inicio, Fim;
        std::string Nome;
        bool Apurado;
    };

    // The assessed periods; a ten-day or fortnightly month with all its
    // sub-periods, in order, so that its columns close the month whatever
    // part of it has been assessed so far.
    static std::vector<TPeriodo> Periodos(int empresa, int estab, rtl::TDateTime ini, rtl::TDateTime fim) {
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select DATAINICIAL, DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :e and CODIGOESTAB = :s and "
            "TIPOIMPOSTO = 10 and DATAINICIAL between :ini and :fim order by DATAINICIAL",
            {empresa, estab, rtl::Variant::FromDate(ini), rtl::Variant::FromDate(fim)}));
        std::vector<TPeriodo> apurados;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const rtl::TDateTime i = rtl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime());
            const rtl::TDateTime f = rtl::DateOf(ds->FieldByName("DATAFINAL")->AsDateTime());
            apurados.push_back({i, f, Nfissfuncoes_u::NomeFieldPeriodo(i, f), true});
        }
        std::vector<TPeriodo> out;
        for (std::size_t k = 0; k < apurados.size();) {
            const rtl::TDateTime mes = rtl::StartOfTheMonth(apurados[k].Inicio);
            std::size_t fimMes = k;
            std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> divisao;
            for (; fimMes < apurados.size() && rtl::StartOfTheMonth(apurados[fimMes].Inicio) == mes; ++fimMes)
                if (divisao.empty()) divisao = Nfissfuncoes_u::SubPeriodosDoMes(apurados[fimMes].Inicio, apurados[fimMes].Fim);
            if (divisao.empty()) {
                out.insert(out.end(), apurados.begin() + k, apurados.begin() + fimMes);
            } else {
                for (const auto& [i, f] : divisao) {
                    bool apurado = false;
                    for (std::size_t a = k; a < fimMes; ++a) apurado = apurado || apurados[a].Inicio == i;
                    out.push_back({i, f, Nfissfuncoes_u::NomeFieldPeriodo(i, f), apurado});
                }
            }
            k = fimMes;
        }
        return out;
    }

    void PreencherPeriodos(const std::vector<TPeriodo>& periodos, int empresa, int estab) {
        if (periodos.empty()) return;
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select ORDEM, DATAINICIAL, VALOR from DP_FISDPGERARIPI_PERIODO where CODIGOEMPRESA = :e and "
            "CODIGOESTAB = :s and DATAINICIAL between :ini and :fim",
            {empresa, estab, rtl::Variant::FromDate(periodos.front().Inicio),
             rtl::Variant::FromDate(periodos.back().Inicio)}));
        std::map<std::pair<int, rtl::TDateTime>, rtl::Variant> valores;
        for (ds->First(); !ds->Eof(); ds->Next())
            valores[{static_cast<int>(ds->FieldByName("ORDEM")->AsInteger()),
                     rtl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime())}] = ds->FieldByName("VALOR")->Value();
        for (FDados->First(); !FDados->Eof(); FDados->Next()) {
            const int ordem = static_cast<int>(FDados->FieldByName("ORDEM")->AsInteger());
            FDados->Edit();
            for (const TPeriodo& p : periodos) {
                if (!p.Apurado) continue;
                TField* campo = FDados->FieldByName(p.Nome);
                auto v = valores.find({ordem, rtl::DateOf(p.Inicio)});
                if (v != valores.end()) {
                    campo->SetValue(v->second);
                } else if (rtl::DayOf(p.Inicio) == 1 && rtl::DateOf(p.Fim) == rtl::DateOf(rtl::LastDayOfMonth(p.Inicio))) {
                    if (TField* mes = FDados->FindField("VALOR_" + rtl::FormatDateTime("yyyy_mm", p.Inicio)))
                        campo->SetValue(mes->Value());
                }
            }
            FDados->Post();
        }
    }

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
       {"VALOR", "DOUBLE PRECISION"},
       {"CODIGO", "INTEGER"}},  // the line's operation code (432 the debit balance ...)
      {}},
     // The line's value of an assessed sub-period (ten days, a fortnight),
     // by the period's first day.
     {"DP_FISDPGERARIPI_PERIODO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"ORDEM", "INTEGER", true},
       {"DATAINICIAL", "DATE", true},
       {"VALOR", "DOUBLE PRECISION"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "ORDEM", "DATAINICIAL"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosProvedores)
