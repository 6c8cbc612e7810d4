#pragma once
// Value helpers of the data layer: values as complete SQL or filter literals,
// rounding, and small text routines the reports share.
#include <string>

#include "TStringList.h"
#include "TnClientDataSet.h"
#include "Types.h"
#include "Variant.h"

namespace Nutil {

// The value as a complete SQL literal: NULL, 12, 1234.5, 'O''Brien',
// '2020-01-31' (dates as the database keeps them), 1/0 for Booleans.
std::string ValorParaSQL(const rtl::Variant& v);
// The value read as that field type first (text "31/01/2020" as a date, "12"
// as an integer); an empty date is NULL. Text that is not of the type raises.
std::string ValorParaSQL(const rtl::Variant& v, TFieldType tipo);
// The condition "COLUMN op literal" on the field's column with its current
// value (comCampo); without comCampo, the literal alone.
std::string ValorParaSQL(const TField* campo, const std::string& op, bool comCampo);

// The same for the filters of the client datasets: numbers with a point,
// 'text', dates 'YYYY-MM-DD', true/false, null.
std::string ValorParaFiltro(const rtl::Variant& v);
std::string ValorParaFiltro(const rtl::Variant& v, TFieldType tipo);
std::string ValorParaFiltro(const TField* campo, const std::string& op, bool comCampo);
// A field's name as a filter names it: as it is when it is a plain name
// (VALOR, Mar2025), in brackets otherwise ([2ª Qui. Mar2025], [or]). A name
// holding "]" cannot be written in a filter and raises.
std::string CampoParaFiltro(const std::string& nome);

// Rounds half away from zero to the number of decimals.
double RoundValor(double v, int casas);
// The digits of the text, or def when it has none.
std::string LimparStrToInteger(const std::string& s, const std::string& def = "0");
// The text filled on the left to the width (longer texts stay whole).
std::string PreencherEsquerda(const std::string& s, int largura, char preenchimento = '0');
inline std::string PadCharLeft(const std::string& s, int largura, char preenchimento) {
    return PreencherEsquerda(s, largura, preenchimento);
}
// The text split at each separator (which may be several characters long).
rtl::TnStringArray StrToStrArray(const std::string& s, const std::string& separador);
// A value a user gave, in quotes for a message: 'texto', or its first maximo
// characters and "…" when longer, so that a message never echoes a pasted
// page of text.
std::string CitarValor(const std::string& texto, int maximo = 60);

// True when the host runs in its cloud mode (the host's setting).
bool EhCloud();
void DefinirCloud(bool cloud);

}  // namespace Nutil

// Module of the host's SQL lookups.
class TnDMSQLDataSet : public rtl::TComponent {
public:
    // "select columns from tables [where condition]": the first row's first
    // value, Null when no row matches. The texts are the caller's SQL; values
    // inside the condition come through ValorParaSQL.
    rtl::Variant PegarValorCampo(const std::string& tabelas, const std::string& colunas, const std::string& condicao);
    // The same with the condition's values bound to its markers: the first
    // row's values, one for each column, or none at all when no row matches
    // (a row of Nulls still gives its Nulls).
    rtl::TVariantArray PegarValorCampo(const std::string& tabelas, const std::string& colunas, const std::string& condicao,
                                       const rtl::TVariantArray& valores);
    // How many rows of the table meet the condition.
    int PegarQtdRegistro(const std::string& tabela, const std::string& coluna, const std::string& condicao);
    // All the columns of the first row; Nulls when no row matches.
    rtl::TVariantArray PegarValoresCampos(const std::string& tabelas, const std::string& colunas,
                                          const std::string& condicao);
};
extern TnDMSQLDataSet* nDMSQLDataSet;

// Small helpers the reports share, appended to the unit.
namespace Nutil {

// Rounds half away from zero, as the BCD fields keep their scale.
double RoundValorBcd(double v, int casas);
// prefixo + texto + sufixo when the trimmed text is not empty, else "".
std::string TemDados(const std::string& prefixo, const std::string& texto, const std::string& sufixo);
bool InIntArray(int v, const std::vector<int>& lista);
// a / b, and 0 when b is 0 (the reports' percentages of empty totals).
double Dividir(double a, double b);
// Each word's first letter upper case, the rest lower, accented letters too;
// words are separated by blanks, which stay as they are.
std::string Capitalize(const std::string& s);
// Trimmed description, plus " " + trimmed complement when there is one.
std::string MontarHist(const std::string& descricao, const std::string& complemento);
rtl::TDateTime Now();
// The value as an integer, or def when it has none: Null, text that is not a
// whole number by StrToInt's rules (empty, "abc", "1,5"), a number outside
// the int range. Numbers round as Variant::AsInteger does (half to even).
int VarToIntDef(const rtl::Variant& v, int def);

}  // namespace Nutil

namespace Nutil {
// The host's user of the session (who prints and records); 1 unless the
// host says otherwise.
int CodigoUsuario();
void DefinirCodigoUsuario(int codigo);
}  // namespace Nutil

namespace Nutil {
// The host's definition of a field: what it offers besides its value, as a
// form shows it.
struct TnDefinicaoCampo {
    // The values the field may take, lines "name=value".
    rtl::TStringList Valores;
};
// The definition registered for the field's name (case ignored); a field
// nobody defined gets an empty one of its own. A null field raises.
TnDefinicaoCampo& PegarDefinicao(const TField* campo);
// The same by the field's name (a parameter form's field, which is no
// dataset's).
TnDefinicaoCampo& PegarDefinicao(const std::string& nomeCampo);
// The definition of the fields of that name, with the lines given (the
// providers register theirs when the host loads them).
void RegistrarDefinicao(const std::string& nomeCampo, const std::vector<std::string>& valores);
}  // namespace Nutil
