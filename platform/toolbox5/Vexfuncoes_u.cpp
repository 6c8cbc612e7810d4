/*
 * Builds report captions, splits date ranges into periods and works out tax due dates, leaning on
 * the data sets and on the Nutil helpers for padding, queries and conversions. The period
 * functions share one rule: a range must pass IntervaloValido, and SubperiodoDe then gives the
 * calendar bounds of the block around a day, which callers clip, compare or return. The captions
 * share another: a field that is absent, null or blank drops out along with its separator. Nothing
 * is kept between calls; the due date is computed from two queries made afresh each time.
 */
#include "Vexfuncoes_u.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"

using rtl::TDateTime;
using rtl::Variant;

namespace {

// Four digits; a code kept as text that is not a number shows as it is.
std::string Codigo(const TField* f) {
    std::string t = rtl::Trim(f->AsString());
    int n;
    return rtl::TryStrToInt(t, n) ? Nutil::PreencherEsquerda(rtl::IntToStr(n), 4, '0') : t;
}

// The pointer is tested first because FindField may hand over nullptr for a column the cursor
// lacks; CodigoNome relies on this before it dereferences either field.
bool Preenchido(const TField* f) { return f && !f->IsNull() && !rtl::Trim(f->AsString()).empty(); }

// "<code> - <name>", leaving out what is missing.
std::string CodigoNome(const TField* codigo, const TField* nome) {
    std::string out = Preenchido(codigo) ? Codigo(codigo) : "";
    // The separator goes in only when a code came first, so a lone name shows without a leading
    // dash.
    if (Preenchido(nome)) out += (out.empty() ? "" : " - ") + rtl::Trim(nome->AsString());
    return out;
}

const TField* NomeEstab(const TnClientDataSet* ds) {
    const TField* nome = ds->FindField("NOMEESTAB");
    // The fallback may itself be nullptr or blank; CodigoNome copes with both and then shows the
    // code alone.
    return Preenchido(nome) ? nome : ds->FindField("APELIDOESTAB");
}

struct Periodo {
    TDateTime ini, fim;
};

// Months a sub-period of the kind spans; 0 for the kinds inside a month.
int MesesDoTipo(int tipo) {
    switch (tipo) {
        case tpMensal: return 1;
        case tpBimestral: return 2;
        case tpTrimestral: return 3;
        case tpSemestral: return 6;
        case tpAnual: return 12;
        default: return 0;
    }
}

// Relies on the enum values running without a gap from tpDecendial (1) to tpAnual (7); a new kind
// outside that range would be treated as the whole range.
bool TipoComSubperiodos(int tipo) { return tipo >= tpDecendial && tipo <= tpAnual; }

// The sub-period of the kind (1 to 7) holding the day.
Periodo SubperiodoDe(TDateTime dia, int tipo) {
    int y, m, d;
    rtl::DecodeDate(dia, y, m, d);
    const int ultimo = rtl::DaysInAMonth(y, m);
    // Zero months means a kind inside the month, handled further down. Callers must first check
    // TipoComSubperiodos, since any kind not known here would end up in the quinzenal branch.
    if (int meses = MesesDoTipo(tipo)) {
        // Integer division drops the month to the start of its block, counted from January: for
        // May by quarters, (5 - 1) / 3 * 3 + 1 = 4, and the block ends in 4 + 3 - 1 = 6, June.
        int primeiro = (m - 1) / meses * meses + 1;
        int final = primeiro + meses - 1;
        return {rtl::EncodeDate(y, primeiro, 1), rtl::EncodeDate(y, final, rtl::DaysInAMonth(y, final))};
    }
    int de = 1, ate = ultimo;
    if (tipo == tpDecendial) {
        de = d <= 10 ? 1 : (d <= 20 ? 11 : 21);
        ate = d <= 10 ? 10 : (d <= 20 ? 20 : ultimo);
    } else {  // quinzenal
        de = d <= 15 ? 1 : 16;
        ate = d <= 15 ? 15 : ultimo;
    }
    return {rtl::EncodeDate(y, m, de), rtl::EncodeDate(y, m, ate)};
}

// A date of 0 stands for "not given". The order is compared by day, so a start later in the same
// day than the end still passes.
bool IntervaloValido(TDateTime ini, TDateTime fim) {
    return ini != 0 && fim != 0 && rtl::DateOf(ini) <= rtl::DateOf(fim);
}

}  // namespace

namespace Vexfuncoes_u {

// The last two parameters have no name because neither affects the result: the mask is applied
// even when the flag is false.
std::string FormatarInscrFederal(TnTipoInscrFederal& kind, const std::string& texto, int, bool) {
    return Nrwutilapp::FormatarInscr(kind, texto);
}

std::string FormatarInscrFederal(const TnTipoInscrFederal& kind, const std::string& texto, int, bool) {
    return Nrwutilapp::FormatarInscr(kind, texto);
}

std::string FormatarInscrFederal(TnTipoInscrFederal kind, const std::string& texto, bool) {
    return Nrwutilapp::FormatarInscr(kind, texto);
}

std::string FormatarInscricaoEstadual(const std::string& texto) { return rtl::Trim(texto); }

std::string CriarTextoItemEmpresa(TnClientDataSet* cursor, bool comEstab) {
    if (!cursor || cursor->IsEmpty()) return "";
    std::string out = CodigoNome(cursor->FindField("CODIGOEMPRESA"), cursor->FindField("NOMEEMPRESA"));
    if (!out.empty()) out = "Empresa " + out;
    if (const TField* estab = cursor->FindField("CODIGOESTAB"); comEstab && estab) {
        std::string e = CodigoNome(estab, NomeEstab(cursor));
        // The establishment may be the first part of the caption when the company has neither code
        // nor name. The std::string is needed, as two C strings cannot be joined with +.
        if (!e.empty()) out += (out.empty() ? "" : ", ") + std::string("estabelecimento ") + e;
    }
    return out;
}

std::string CriarTextoItemEstab(TnClientDataSet* ds, bool) {
    if (!ds || ds->IsEmpty()) return "";
    return CodigoNome(ds->FindField("CODIGOESTAB"), NomeEstab(ds));
}

TnClientDataSetPtr GerarDataPeriodo(TDateTime ini, TDateTime fim, int tipo) {
    auto ds = std::make_unique<TnClientDataSet>();
    ds->SetName("cdsDataPeriodo");
    ds->FieldDefs().Add("Seq", TFieldType::ftSmallint);
    ds->FieldDefs().Add("DataInicial", TFieldType::ftDate);
    ds->FieldDefs().Add("DataFinal", TFieldType::ftDate);
    ds->CreateDataSet();
    // The columns are created before this test, so a caller given a refused range still gets a
    // table whose fields can be read.
    if (IntervaloValido(ini, fim)) {
        const TDateTime ultimo = rtl::DateOf(fim);
        TDateTime dia = rtl::DateOf(ini);
        int seq = 0;
        while (dia <= ultimo) {
            // The end is clipped to the range; the start needs no clipping, since dia is either
            // the range's first day or the day after a block. For 05/01 to 25/02 by ten days, the
            // first row is 05/01 to 10/01 and the last 21/02 to 25/02.
            TDateTime ate = TipoComSubperiodos(tipo) ? std::min(SubperiodoDe(dia, tipo).fim, ultimo) : ultimo;
            ds->AppendRecord({Variant(++seq), Variant::FromDate(dia), Variant::FromDate(ate)});
            // As ate is never before dia, this moves at least one day on, which ends the loop and
            // leaves no gap or overlap between rows.
            dia = ate + 1;
        }
    }
    ds->First();
    return ds;
}

bool ValidarDataPeriodo(TDateTime ini, TDateTime fim, int tipo) {
    if (!IntervaloValido(ini, fim)) return false;
    if (!TipoComSubperiodos(tipo)) return true;
    // Each end is checked against its own block, so a range of several whole blocks passes: 01/01
    // to 31/03 is valid for tpMensal.
    return SubperiodoDe(rtl::DateOf(ini), tipo).ini == rtl::DateOf(ini) &&
           SubperiodoDe(rtl::DateOf(fim), tipo).fim == rtl::DateOf(fim);
}

TDateTime PegarDataPeriodoInicial(TDateTime dia, int tipo) {
    return TipoComSubperiodos(tipo) ? SubperiodoDe(rtl::DateOf(dia), tipo).ini : rtl::DateOf(dia);
}

TDateTime PegarDataPeriodoFinal(TDateTime ini, TDateTime fimMes, int tipo) {
    return TipoComSubperiodos(tipo) ? SubperiodoDe(rtl::DateOf(ini), tipo).fim : rtl::DateOf(fimMes);
}

std::string DescricaoMes(int mes) {
    static const char* const kMeses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                         "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
}

std::string FmtNumero(const std::string& texto, int largura) {
    return Nutil::PreencherEsquerda(rtl::Trim(texto), largura, '0');
}

int VarToIntDef(const Variant& v, int def) { return Nutil::VarToIntDef(v, def); }

double VarToFloatDef(const Variant& v, double def) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return def;
        case rtl::TVarType::String: return rtl::StrToFloatDef(v.AsString(), def);
        default: return v.AsFloat();
    }
}

void EmptyDataSetCDS(TnClientDataSet* ds) {
    if (ds) ds->EmptyDataSet();
}

rtl::TDateTime CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, rtl::TDateTime fimPeriodo,
                                      bool antecipar, int mesesApos) {
    auto regra = Nutildb::ExecutarSQL(
        "select DIAVENCIMENTO, MESESAPOS from VENCIMENTOIMPOSTO where CODIGOIMPOSTO = :c and VARIACAOIMPOSTO = :v",
        {codigoImposto, variacaoImposto});
    if (regra->IsEmpty())
        throw rtl::Exception("O imposto " + std::to_string(codigoImposto) + " (variação " + std::to_string(variacaoImposto) +
                             ") não tem o dia de vencimento cadastrado: não é possível calcular o vencimento.");
    // A positive argument overrides the registered number of months; a negative registered number
    // counts as 0.
    const int meses = mesesApos > 0 ? mesesApos : std::max(regra->FieldByName("MESESAPOS")->AsInteger(), 0);
    // The months are added to the first day of the month, so the period's closing day plays no
    // part; the due day is set afterwards.
    const rtl::TDateTime mes = rtl::IncMonth(rtl::EncodeDate(rtl::YearOf(fimPeriodo), rtl::MonthOf(fimPeriodo), 1), meses);
    const int ano = rtl::YearOf(mes), m = rtl::MonthOf(mes);
    // Day 31 in February 2025 becomes 28.
    const int dia = std::clamp(regra->FieldByName("DIAVENCIMENTO")->AsInteger(), 1, rtl::DaysInAMonth(ano, m));
    rtl::TDateTime data = rtl::EncodeDate(ano, m, dia);
    auto feriados = Nutildb::ExecutarSQL("select DATAFERIADO from FERIADO where CODIGOTABFERIADO = :t", {tabelaFeriado});
    // FindKey searches by the index fields, so the index must be set before the first lookup.
    feriados->SetIndexFieldNames("DATAFERIADO");
    // DayOfWeek counts from Sunday as 1 to Saturday as 7. The search may leave the month: from
    // Saturday 01/03/2025 it goes on to Monday 03/03, or back to Friday 28/02 with antecipar, if
    // neither is a holiday.
    auto util = [&](rtl::TDateTime d) {
        const int semana = rtl::DayOfWeek(d);
        return semana != 1 && semana != 7 && !feriados->FindKey({rtl::Variant::FromDate(d)});
    };
    while (!util(data)) data = rtl::IncDay(data, antecipar ? -1 : 1);
    return data;
}

int MonthsBetween(TDateTime a, TDateTime b) {
    const TDateTime ini = rtl::DateOf(std::min(a, b));
    // The day after the later date turns "counted whole" into a plain comparison: 15/03 to 14/04
    // becomes 15/03 to 15/04, one full month.
    const TDateTime fim = rtl::IncDay(rtl::DateOf(std::max(a, b)), 1);
    int meses = (rtl::YearOf(fim) - rtl::YearOf(ini)) * 12 + rtl::MonthOf(fim) - rtl::MonthOf(ini);
    // Takes back a month that has begun but not ended: 15/03 to 13/04 gives 1 by the month
    // numbers, but 15/04 is after 14/04, so the result is 0.
    if (rtl::IncMonth(ini, meses) > fim) --meses;
    return meses;
}

void DestruirDM(const std::string& className, const std::string& instanceName) {
    Nutilform::DestruirDM(className, instanceName);
}

}  // namespace Vexfuncoes_u
