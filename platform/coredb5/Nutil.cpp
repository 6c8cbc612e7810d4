/*
 * Turns Variants and dataset fields into the text of SQL and filter expressions, runs small
 * selects and offers helpers for text and numbers. For a value with a known type, ComoTipo first
 * converts it to the column's type, then Literal writes it, with Numero, Texto and Data doing the
 * formatting; SQL and filters differ in the words passed for Null and the Booleans. TnDMSQLDataSet
 * builds its selects from pieces given by the caller and runs them through Nutildb. The cloud
 * flag, the user code and the field definitions are single values for the whole process, each kept
 * in a static inside a function.
 */
#include "Nutil.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "Citacao.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

using rtl::Variant;

namespace {

std::string Numero(double d) {
    if (!std::isfinite(d)) throw rtl::Exception("Valor numérico inválido para SQL");
    // Whole numbers are written without decimals, 3.0 as 3. The bound of 1e15 keeps the cast
    // within long long.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    char buf[64];
    // to_chars writes a point as decimal separator whatever the locale, and the fixed format keeps
    // exponents out of the literal.
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    // Zeros are cut only after a decimal point, so those of 1000000000000000 stay.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

// A quote inside the text is doubled so that it does not end the literal: D'água becomes
// 'D''água'.
std::string Texto(const std::string& s) { return "'" + rtl::StringReplace(s, "'", "''") + "'"; }

std::string Data(rtl::TDateTime d) {
    // A value with no time of day is written as a date alone, others with their time.
    return "'" + ((d - std::floor(d)) == 0 ? rtl::DateToISO(d) : rtl::DateTimeToISO(d)) + "'";
}

// The value read as the type; Null when it is an empty text or no date.
Variant ComoTipo(const Variant& v, TFieldType tipo) {
    if (v.IsNull()) return v;
    // Only text can be blank. The number and date cases turn it into Null, while the default case
    // keeps it, so an empty text in a text column stays ''.
    bool vazio = v.Type() == rtl::TVarType::String && rtl::Trim(v.AsString()).empty();
    switch (tipo) {
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger:
        case TFieldType::ftLargeint:
            if (vazio) return Variant();
            return Variant(static_cast<long long>(v.Type() == rtl::TVarType::String ? rtl::StrToInt64(rtl::Trim(v.AsString()))
                                                                                   : v.AsInteger()));
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
            if (vazio) return Variant();
            return Variant(v.AsFloat());
        case TFieldType::ftDate:
        case TFieldType::ftDateTime: {
            if (vazio) return Variant();
            rtl::TDateTime d = v.AsDate();
            // Date zero counts as no date and becomes Null.
            if (d == 0) return Variant();
            // A date column drops the time of day, which makes Data write the short form.
            return Variant::FromDate(tipo == TFieldType::ftDate ? rtl::DateOf(d) : d);
        }
        case TFieldType::ftBoolean: return Variant(v.AsBoolean());
        default: return Variant(v.AsString());
    }
}

// SQL and filters share the literals but for Null and the Booleans.
std::string Literal(const Variant& v, const char* nulo, const char* verdadeiro, const char* falso) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return nulo;
        case rtl::TVarType::Boolean: return v.AsBoolean() ? verdadeiro : falso;
        case rtl::TVarType::Integer: return std::to_string(v.AsInteger());
        case rtl::TVarType::Float:
        case rtl::TVarType::Currency: return Numero(v.AsFloat());
        case rtl::TVarType::Date: return Data(v.AsDate());
        case rtl::TVarType::String: return Texto(v.AsString());
    }
    return nulo;
}

// A column name goes into the statement without quotes, so a character other than a letter, digit,
// underscore or point raises. The cast to unsigned char is needed because isalnum is undefined for
// negative values.
std::string Coluna(const TField* campo) {
    const std::string& n = campo->FieldName();
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'))
            throw rtl::Exception("Nome de coluna inválido para SQL: '" + n + "'");
    return n;
}

// Gives the operator back trimmed, " >= " as ">=", and raises for one outside the list.
std::string Operador(const std::string& op) {
    static const char* validos[] = {"=", "<>", "<", ">", "<=", ">="};
    std::string t = rtl::Trim(op);
    for (const char* v : validos)
        if (t == v) return t;
    throw rtl::Exception("Operador inválido: '" + op + "'");
}

}  // namespace

namespace Nutil {

std::string ValorParaSQL(const Variant& v) { return Literal(v, "NULL", "1", "0"); }

std::string ValorParaSQL(const Variant& v, TFieldType tipo) { return ValorParaSQL(ComoTipo(v, tipo)); }

std::string ValorParaSQL(const TField* campo, const std::string& op, bool comCampo) {
    std::string lit = ValorParaSQL(campo->Value(), campo->DataType());
    // Without comCampo neither the name nor op is checked, since only the literal is returned.
    return comCampo ? Coluna(campo) + " " + Operador(op) + " " + lit : lit;
}

std::string ValorParaFiltro(const Variant& v) { return Literal(v, "null", "true", "false"); }

std::string ValorParaFiltro(const Variant& v, TFieldType tipo) { return ValorParaFiltro(ComoTipo(v, tipo)); }

std::string ValorParaFiltro(const TField* campo, const std::string& op, bool comCampo) {
    std::string lit = ValorParaFiltro(campo->Value(), campo->DataType());
    if (!comCampo) return lit;
    std::string o = Operador(op);
    // Null needs its own test in a filter: "<>" becomes "is not null", the other operators "is
    // null". A text value of null cannot be mistaken for it, because its literal carries quotes.
    if (lit == "null") return "[" + campo->FieldName() + "]" + (o == "<>" ? " is not null" : " is null");
    return "[" + campo->FieldName() + "] " + o + " " + lit;
}

// Leaves a plain name as it is and brackets the others: Valor stays, "Valor Total" becomes [Valor
// Total] and IN becomes [IN]. A name with ']' raises, as that character would close the bracket
// early.
std::string CampoParaFiltro(const std::string& nome) {
    if (nome.find(']') != std::string::npos)
        throw rtl::Exception("O campo " + rtl::CitarValor(nome) + " não pode ser usado em um filtro: o nome contém ']'");
    auto letra = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
    // The empty test comes first, before nome[0] is looked at.
    bool simples = !nome.empty() && letra(nome[0]);
    for (char c : nome) simples = simples && (letra(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.');
    // The words of the filter language name no field unless bracketed.
    for (const char* palavra : {"and", "or", "not", "is", "null", "in", "like", "true", "false"})
        simples = simples && !rtl::SameText(nome, palavra);
    return simples ? nome : "[" + nome + "]";
}

double RoundValor(double v, int casas) { return rtl::RoundTo(v, casas); }

// The result stays text, and def is returned as given when no digit is left.
std::string LimparStrToInteger(const std::string& s, const std::string& def) {
    std::string out = rtl::SoDigitos(s);
    return out.empty() ? def : out;
}

// Pads on the left up to largura: "7" with width 3 and '0' gives "007". A text already that long
// comes back whole, not cut.
std::string PreencherEsquerda(const std::string& s, int largura, char preenchimento) {
    int falta = largura - rtl::Length(s);
    return falta > 0 ? std::string(static_cast<std::size_t>(falta), preenchimento) + s : s;
}

std::string CitarValor(const std::string& texto, int maximo) { return rtl::CitarValor(texto, maximo); }

// An empty text gives no items, and an empty separator gives the text as one item. Neighbouring
// separators keep the empty item between them: "a;;b" split on ";" gives "a", "" and "b", and a
// separator at the end adds a last empty item.
rtl::TnStringArray StrToStrArray(const std::string& s, const std::string& separador) {
    rtl::TnStringArray out;
    if (s.empty()) return out;
    if (separador.empty()) return {s};
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(separador, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + separador.size();
    }
    return out;
}

namespace {
// Being local to the function, the flag is set up on first use, so initializers in other source
// files can call EhCloud too.
bool& Cloud() {
    static bool c = false;
    return c;
}
}  // namespace

bool EhCloud() { return Cloud(); }
void DefinirCloud(bool cloud) { Cloud() = cloud; }

}  // namespace Nutil

namespace {
// The object is never deleted here, so nDMSQLDataSet still points to a live one while statics are
// destroyed at exit.
TnDMSQLDataSet& Global() {
    static auto* m = new TnDMSQLDataSet();
    return *m;
}
}  // namespace

TnDMSQLDataSet* nDMSQLDataSet = &Global();

// The three pieces enter the statement as written, so values inside condicao must already be SQL
// literals, such as those of ValorParaSQL. A blank condicao leaves out the where clause.
rtl::TVariantArray TnDMSQLDataSet::PegarValoresCampos(const std::string& tabelas, const std::string& colunas,
                                                      const std::string& condicao) {
    std::string sql = "select " + colunas + " from " + tabelas;
    if (!rtl::Trim(condicao).empty()) sql += " where " + condicao;
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(sql, {});
    // Sized before the rows are looked at: a select without rows gives one Null for each column,
    // not an empty array.
    rtl::TVariantArray out(static_cast<std::size_t>(ds->FieldCount()));
    if (!ds->IsEmpty()) {
        ds->First();
        out = ds->ValoresAtuais();
    }
    return out;
}

Variant TnDMSQLDataSet::PegarValorCampo(const std::string& tabelas, const std::string& colunas,
                                        const std::string& condicao) {
    auto v = PegarValoresCampos(tabelas, colunas, condicao);
    return v.empty() ? Variant() : v[0];
}

// Here condicao cannot be blank, since "where" is written in every case, and valores are handed
// over apart from the text. With no row the array is empty, unlike in PegarValoresCampos, so test
// its size before taking an item.
rtl::TVariantArray TnDMSQLDataSet::PegarValorCampo(const std::string& tabelas, const std::string& colunas,
                                                   const std::string& condicao, const rtl::TVariantArray& valores) {
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL("select " + colunas + " from " + tabelas + " where " + condicao, valores);
    if (ds->IsEmpty()) return {};
    ds->First();
    return ds->ValoresAtuais();
}

int TnDMSQLDataSet::PegarQtdRegistro(const std::string& tabela, const std::string& coluna, const std::string& condicao) {
    // A blank coluna counts rows with count(*); a named column counts only the rows where it is
    // not Null, as SQL defines count.
    return static_cast<int>(PegarValorCampo(tabela, "count(" + (rtl::Trim(coluna).empty() ? std::string("*") : coluna) + ")",
                                            condicao).AsInteger());
}

// ---- small helpers shared by the reports ----

#include <limits>

#include "Utf8.h"

namespace Nutil {

double RoundValorBcd(double v, int casas) { return rtl::RoundTo(v, casas); }

std::string TemDados(const std::string& prefixo, const std::string& texto, const std::string& sufixo) {
    // Trim serves only the test: a text that is not blank goes between prefixo and sufixo with its
    // own spaces.
    return rtl::Trim(texto).empty() ? std::string() : prefixo + texto + sufixo;
}

bool InIntArray(int v, const std::vector<int>& lista) {
    for (int x : lista)
        if (x == v) return true;
    return false;
}

// A zero divisor gives 0 instead of an infinity or NaN, which Numero would refuse.
double Dividir(double a, double b) { return b == 0 ? 0.0 : a / b; }

std::string Capitalize(const std::string& s) {
    // Works on whole characters, because an accented letter takes more than one byte in UTF-8.
    // Only a space or a tab starts a new word: "pré-VENDA nova" becomes "Pré-venda Nova".
    std::u32string cs = rtl::utf8::Decode(s);
    bool inicio = true;
    for (char32_t& c : cs) {
        if (c == U' ' || c == U'\t') {
            inicio = true;
            continue;
        }
        c = inicio ? rtl::utf8::ToUpperLatin(c) : rtl::utf8::ToLowerLatin(c);
        inicio = false;
    }
    return rtl::utf8::Encode(cs);
}

std::string MontarHist(const std::string& descricao, const std::string& complemento) {
    std::string out = rtl::Trim(descricao);
    std::string comp = rtl::Trim(complemento);
    // The joining space is added only when a complement is left after trimming.
    if (!comp.empty()) out += " " + comp;
    return out;
}

rtl::TDateTime Now() { return rtl::Now(); }

int VarToIntDef(const rtl::Variant& v, int def) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return def;
        case rtl::TVarType::String: return rtl::StrToIntDef(v.AsString(), def);
        case rtl::TVarType::Boolean:
        case rtl::TVarType::Integer: {
            std::int64_t i = v.AsInteger();
            // The range is tested on the 64-bit value, before the cast to int could change it.
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return def;
            return static_cast<int>(i);
        }
        default: {
            // Checked before rounding: the run-time's Round raises out of range.
            double d = v.AsFloat();
            // The margin of 0.5 lets through values that may still round into range. 2147483647.5
            // passes here, and the test after rounding decides whether the result fits an int.
            if (!std::isfinite(d) || d < std::numeric_limits<int>::min() - 0.5 ||
                d > std::numeric_limits<int>::max() + 0.5)
                return def;
            std::int64_t i = v.AsInteger();
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return def;
            return static_cast<int>(i);
        }
    }
}

}  // namespace Nutil

namespace Nutil {
namespace {
// The code is 1 until DefinirCodigoUsuario is called.
int& Usuario() {
    static int u = 1;
    return u;
}
}  // namespace
int CodigoUsuario() { return Usuario(); }
void DefinirCodigoUsuario(int codigo) { Usuario() = codigo; }
}  // namespace Nutil

namespace Nutil {
namespace {
// A map keeps its elements in place when others are added, so a reference returned by
// PegarDefinicao stays valid after later registrations.
std::map<std::string, TnDefinicaoCampo>& Definicoes() {
    static std::map<std::string, TnDefinicaoCampo> definicoes;
    return definicoes;
}
}  // namespace

TnDefinicaoCampo& PegarDefinicao(const TField* campo) {
    if (!campo) throw rtl::Exception("PegarDefinicao: campo não informado");
    return PegarDefinicao(campo->FieldName());
}

// The key is in upper case, so the case of the name does not matter. Asking for an unknown name
// adds an empty definition and returns it, so the caller can fill it in.
TnDefinicaoCampo& PegarDefinicao(const std::string& nomeCampo) { return Definicoes()[rtl::AnsiUpperCase(nomeCampo)]; }

void RegistrarDefinicao(const std::string& nomeCampo, const std::vector<std::string>& valores) {
    rtl::TStringList& lista = Definicoes()[rtl::AnsiUpperCase(nomeCampo)].Valores;
    // Registering a name again replaces its values rather than adding to them; the rest of its
    // definition is left alone.
    lista.Clear();
    for (const auto& v : valores) lista.Add(v);
}
}  // namespace Nutil
