#pragma once
// Utility unit of the reports: registrations, company and establishment
// captions, periods split by kind, and tolerant conversions.
//
// Formats (ours; the host's are not known):
//   registrations   see Nrwutilapp.h (CPF, CNPJ, CEI/CNO masks)
//   company item    "Empresa 0001 - <NOMEEMPRESA>, estabelecimento 0002 - <NOMEESTAB>"
//   establishment   "0002 - <NOMEESTAB>"
//   codes           four digits, "0000"
#include <string>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "TnClientDataSet.h"
#include "Variant.h"

// Kinds of period the reports pass through to GerarDataPeriodo and
// ValidarDataPeriodo (the parameter forms store the number). Any other number
// is taken as tpPeriodoUnico.
enum TnTipoPeriodo {
    tpPeriodoUnico = 0,  // the whole range
    tpDecendial = 1,     // days 1-10, 11-20, 21 to the month's end
    tpQuinzenal = 2,     // days 1-15, 16 to the month's end
    tpMensal = 3,        // calendar months
    tpBimestral = 4,     // Jan-Feb, Mar-Apr, ...
    tpTrimestral = 5,    // calendar quarters
    tpSemestral = 6,     // Jan-Jun, Jul-Dec
    tpAnual = 7,         // calendar years
};

namespace Vexfuncoes_u {

// Registration in the mask of its kind. The host passes the kind by
// reference; it is not changed, and the company code is not used.
//
// Overloads: an lvalue kind binds the by-reference form; a constant, a
// literal or any other rvalue binds the const-reference form, which stands
// for the by-value one (a true by-value overload with these parameters would
// be ambiguous with the by-reference one for lvalue calls).
std::string FormatarInscrFederal(TnTipoInscrFederal& kind, const std::string& texto, int codigoEmpresa, bool comMascara);
std::string FormatarInscrFederal(const TnTipoInscrFederal& kind, const std::string& texto, int codigoEmpresa,
                                 bool comMascara);
std::string FormatarInscrFederal(TnTipoInscrFederal kind, const std::string& texto, bool comMascara);

// The state registration as stored, trimmed: its mask depends on the state,
// which is not known here ("ISENTO" stays).
std::string FormatarInscricaoEstadual(const std::string& texto);

// Caption of the cursor's current row: CODIGOEMPRESA, NOMEEMPRESA and, with
// comEstab, CODIGOESTAB and NOMEESTAB (APELIDOESTAB when there is no name),
// looked up without regard to case. Missing or empty fields are left out;
// an empty cursor gives "".
std::string CriarTextoItemEmpresa(TnClientDataSet* cursor, bool comEstab);
// "0002 - <NOMEESTAB>", with APELIDOESTAB when NOMEESTAB is missing or empty.
// The flag is the host's and changes nothing.
std::string CriarTextoItemEstab(TnClientDataSet* ds, bool comCodigo);

// A new table, owned by the caller, with Seq (from 1), DataInicial and
// DataFinal: one row per sub-period of the kind (TnTipoPeriodo) from ini to
// fim, the first and last clipped to the range. Times of day are ignored.
// No dates or ini > fim: an empty table.
TnClientDataSetPtr GerarDataPeriodo(rtl::TDateTime ini, rtl::TDateTime fim, int tipo);
// Both dates given, ini <= fim and, for kinds 1 to 7, ini the first day of
// its sub-period and fim the last day of its own.
bool ValidarDataPeriodo(rtl::TDateTime ini, rtl::TDateTime fim, int tipo);

// Start of the period of the kind (TnTipoPeriodo) that holds the day; for
// any other kind the day itself.
rtl::TDateTime PegarDataPeriodoInicial(rtl::TDateTime dia, int tipo);
// End of the period of the kind that starts on ini; for any other kind
// fimMes (the end of ini's month, as the callers give it).
rtl::TDateTime PegarDataPeriodoFinal(rtl::TDateTime ini, rtl::TDateTime fimMes, int tipo);

// The month's name in capitals ("JANEIRO" to "DEZEMBRO"); "" for a number
// that is no month.
std::string DescricaoMes(int mes);

// The trimmed text with zeros on the left to the width; longer stays whole.
std::string FmtNumero(const std::string& texto, int largura);

// See Nutil::VarToIntDef.
int VarToIntDef(const rtl::Variant& v, int def);
// Null, or text that is not a number by StrToFloat's rules, gives def.
double VarToFloatDef(const rtl::Variant& v, double def);

// Takes every row out of the table (nullptr: nothing to do); its fields stay.
void EmptyDataSetCDS(TnClientDataSet* ds);

// The due date of a tax code and variation for the period that ends on
// fimPeriodo: day DIAVENCIMENTO of the month mesesApos months after the
// period's month, or the MESESAPOS of the tax's VENCIMENTOIMPOSTO row when
// mesesApos is 0 (the day capped at the month's last); a weekend or a date of
// the holiday table moves it to the next working day, or to the previous one
// with antecipar. A tax without a due day raises.
rtl::TDateTime CalcularDataVencimento(int tabelaFeriado, int codigoImposto, int variacaoImposto, rtl::TDateTime fimPeriodo,
                                      bool antecipar, int mesesApos);

// Calendar months from the earlier date to the later one, the later date's
// day counted whole: from 01/04 to 31/12 (at any time of that day) are 9,
// from 01/01 to 31/12 of a year 12; a month begun and not ended does not
// count. Times of day are ignored.
int MonthsBetween(rtl::TDateTime a, rtl::TDateTime b);

// See Nrwutilapp::QtdNiveis.
inline int QtdNiveis(const std::string& seq) { return Nrwutilapp::QtdNiveis(seq); }

// Releases the module Nutilform::CriarDM made under that class and instance
// name (see Nutilform::DestruirDM).
void DestruirDM(const std::string& className, const std::string& instanceName);

}  // namespace Vexfuncoes_u
