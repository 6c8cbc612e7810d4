/*
 * Reads the list-or-interval text of a code parameter and turns it into a SQL condition or tests
 * one value against it. Two readers, one for numbers and one for texts, cut the string at ";" and
 * give every item as a pair of bounds, a single code being a pair with equal ends. The filters
 * sort those pairs into equalities and ranges, and one shared function writes the condition. Field
 * names and numbers are checked before they are joined to the SQL, while texts are quoted or
 * bound. An empty list means "all" to the filters but "none" to the check of one value.
 */
#include "Nutilinclusao.h"

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"

#include <algorithm>
#include <cctype>

namespace Nutilinclusao {

namespace {
// Callers pass the whole parameter text, not the failing item, so the message shows the item in
// its context.
[[noreturn]] void Invalida(const std::string& texto) {
    throw rtl::Exception("Lista de códigos inválida: " + Nutil::CitarValor(texto) +
                         ". Informe códigos numéricos separados por ';' ou intervalos como 1..5.");
}

std::int64_t Numero(const std::string& item, const std::string& texto) {
    std::string t = rtl::Trim(item);
    // Eighteen digits always fit in 64 bits (the largest value has nineteen), so the conversion
    // cannot overflow. A sign or an inner blank is not a digit and is refused.
    if (!rtl::IsDigitsOnly(t) || t.size() > 18) Invalida(texto);
    return rtl::StrToInt64(t);
}
}  // namespace

std::vector<TIntervalo> Codigos(const std::vector<int>& codigos) {
    std::vector<TIntervalo> l;
    // A code becomes an interval with equal ends: 3 gives 3..3. Here 0 stays an ordinary code,
    // while LerLista reads a lone "0" as all.
    for (int c : codigos) l.push_back({c, c});
    return l;
}

std::vector<TIntervalo> LerLista(const std::string& texto) {
    std::string t = rtl::Trim(texto);
    if (!t.empty() && t.front() == '(') {
        // A lone "(" fails here too, so the size is at least 2 when the parentheses are cut off.
        if (t.back() != ')') Invalida(texto);
        t = rtl::Trim(t.substr(1, t.size() - 2));
    }
    std::vector<TIntervalo> out;
    // Only a text that is "0" as a whole means all; in "0;5" the zero is kept as a code.
    if (t.empty() || t == "0") return out;
    std::size_t start = 0;
    // For "1;" the second pass starts at the text's size, reads an empty item and leaves by the
    // break, which is how a trailing ";" gets through.
    while (start <= t.size()) {
        std::size_t end = t.find(';', start);
        std::string item = rtl::Trim(t.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (item.empty()) {
            // A trailing ";" is tolerated; an empty item between two is not.
            if (end != std::string::npos) Invalida(texto);
        } else {
            // ".." is looked for before "-", so "1-2..5" is split at the dots and then refused,
            // because "1-2" is not a number.
            std::size_t dots = item.find("..");
            std::size_t dash = item.find('-');
            if (dots != std::string::npos) {
                out.push_back({Numero(item.substr(0, dots), texto), Numero(item.substr(dots + 2), texto)});
            } else if (dash != std::string::npos) {
                out.push_back({Numero(item.substr(0, dash), texto), Numero(item.substr(dash + 1), texto)});
            } else {
                std::int64_t v = Numero(item, texto);
                out.push_back({v, v});
            }
            // A reversed interval such as 5..1 raises, since as a "between" it would silently
            // match nothing.
            if (out.back().Inicio > out.back().Fim) Invalida(texto);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Text items: ";" separated, intervals with "..", quotes around an item
// allowed (and taken off).
std::vector<TIntervaloTexto> LerListaTexto(const std::string& texto) {
    std::string t = rtl::Trim(texto);
    // Unlike in LerLista, an opening parenthesis without its closing one is no error here: it
    // stays as part of the first item.
    if (!t.empty() && t.front() == '(' && t.back() == ')') t = rtl::Trim(t.substr(1, t.size() - 2));
    auto limpar = [](std::string x) {
        x = rtl::Trim(x);
        // The size test keeps a lone quote from counting as both ends. 'D''Oeste' becomes D'Oeste.
        if (x.size() >= 2 && x.front() == '\'' && x.back() == '\'')
            x = rtl::StringReplace(x.substr(1, x.size() - 2), "''", "'");
        return x;
    };
    std::vector<TIntervaloTexto> out;
    if (t.empty()) return out;
    std::size_t start = 0;
    while (start <= t.size()) {
        std::size_t end = t.find(';', start);
        std::string item = rtl::Trim(t.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // Empty items are skipped wherever they stand: "A;;B" gives two items, where LerLista
        // would raise.
        if (!item.empty()) {
            std::size_t dots = item.find("..");
            if (dots != std::string::npos)
                out.push_back({limpar(item.substr(0, dots)), limpar(item.substr(dots + 2))});
            else
                out.push_back({limpar(item), limpar(item)});
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

namespace {

// The reverse of what limpar does in LerListaTexto: D'Oeste becomes 'D''Oeste' again.
std::string Citar(const std::string& s) { return "'" + rtl::StringReplace(s, "'", "''") + "'"; }

// A column name cannot be bound as a value and goes into the SQL as it is, so only letters,
// digits, "_" and "." pass: "T.COL" does, "A B" and an empty name raise.
void ChecarCampo(const std::string& campo) {
    bool ok = !campo.empty();
    for (char c : campo) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
    if (!ok) throw rtl::Exception("Nome de coluna inválido no filtro: '" + campo + "'");
}

// The values must come ready for SQL, already quoted, cast or numeric. Equal values 1 and 3 with
// the range 5 to 9 give "(COL in (1, 3) or COL between 5 and 9)". At least one list must have an
// item, otherwise the result is "()"; callers test for that first.
std::string Condicao(const std::string& campo, const std::vector<std::string>& iguais,
                     const std::vector<std::pair<std::string, std::string>>& faixas) {
    std::vector<std::string> partes;
    if (iguais.size() == 1) partes.push_back(campo + " = " + iguais[0]);
    else if (!iguais.empty()) {
        std::string l;
        for (const auto& v : iguais) l += (l.empty() ? "" : ", ") + v;
        partes.push_back(campo + " in (" + l + ")");
    }
    for (const auto& [a, b] : faixas) partes.push_back(campo + " between " + a + " and " + b);
    // A single part needs no parentheses. Several need them, because "and" binds tighter than "or"
    // and a condition before them would otherwise join the first part only.
    if (partes.size() == 1) return partes[0];
    std::string out;
    for (const auto& p : partes) out += (out.empty() ? "" : " or ") + p;
    return "(" + out + ")";
}

}  // namespace

std::string FilterInterval(const std::vector<std::string>& campos, const std::string& texto,
                           const std::vector<int>& tipos, bool aposCondicoes, int, int) {
    if (rtl::Trim(texto).empty()) return "";
    std::vector<std::string> conds;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        ChecarCampo(campos[i]);
        // When there are fewer kinds than fields the last kind is repeated: three fields with
        // {tiNumero, tiTexto} are read as number, text, text.
        int tipo = i < tipos.size() ? tipos[i] : (tipos.empty() ? tiNumero : tipos.back());
        std::vector<std::string> iguais;
        std::vector<std::pair<std::string, std::string>> faixas;
        if (tipo == tiTexto) {
            for (const auto& it : LerListaTexto(texto)) {
                // Equal ends, also those of a written "5..5", count as one value, so "1;3;5" ends
                // as a single "in" list.
                if (it.Inicio == it.Fim) iguais.push_back(Citar(it.Inicio));
                else faixas.emplace_back(Citar(it.Inicio), Citar(it.Fim));
            }
        } else {
            for (const auto& it : LerLista(texto)) {
                if (it.Inicio == it.Fim) iguais.push_back(std::to_string(it.Inicio));
                else faixas.emplace_back(std::to_string(it.Inicio), std::to_string(it.Fim));
            }
        }
        if (iguais.empty() && faixas.empty()) continue;
        conds.push_back(Condicao(campos[i], iguais, faixas));
    }
    if (conds.empty()) return "";
    std::string cond = conds[0];
    if (conds.size() > 1) {
        cond.clear();
        for (const auto& c : conds) cond += (cond.empty() ? "" : " or ") + c;
        cond = "(" + cond + ")";
    }
    return aposCondicoes ? " and " + cond + " " : cond + " ";
}

std::string FilterInterval(const std::string& campo, const std::string& texto, int tipo, bool aposCondicoes, int modo,
                           int extra) {
    // The modes are passed on only to fit the signature; the general form leaves them unnamed.
    return FilterInterval(std::vector<std::string>{campo}, texto, std::vector<int>{tipo}, aposCondicoes, modo, extra);
}

std::string FilterIntervalMarcado(const std::string& campo, const std::string& texto, const std::string& marcador,
                                  rtl::TVariantArray& valores, bool aposCondicoes) {
    ChecarCampo(campo);
    // The marker's name is written into the SQL just as the column is, so it goes through the same
    // check.
    ChecarCampo(marcador);
    std::vector<std::string> iguais;
    std::vector<std::pair<std::string, std::string>> faixas;
    // A server types a marker after the column it meets: a text longer than
    // the column would fail there instead of matching nothing, so each one
    // is given its own length.
    auto marcar = [&](const std::string& v) {
        // The value is appended first and the new size is its marker's number: with two values
        // already in valores, the next marker ends in 3.
        valores.push_back(rtl::Variant(v));
        return "cast(:" + marcador + std::to_string(valores.size()) + " as varchar(" +
               std::to_string(std::max(rtl::Length(v), 1)) + "))";
    };
    for (const auto& it : LerListaTexto(texto)) {
        if (it.Inicio == it.Fim) iguais.push_back(marcar(it.Inicio));
        else {
            // The lower end gets its marker in a statement of its own. C++ leaves the order in
            // which arguments are evaluated open, so two calls inside emplace_back could number
            // the ends the other way round.
            std::string a = marcar(it.Inicio);
            faixas.emplace_back(a, marcar(it.Fim));
        }
    }
    if (iguais.empty() && faixas.empty()) return "";
    const std::string cond = Condicao(campo, iguais, faixas);
    return aposCondicoes ? " and " + cond + " " : cond + " ";
}

bool CheckInInclusion(const rtl::Variant& valor, const std::string& texto, int tipo) {
    // Texts are compared byte by byte, so case matters and "10" lies between "1" and "2".
    if (tipo == tiTexto) {
        const std::string v = valor.AsString();
        for (const auto& it : LerListaTexto(texto))
            if (v >= it.Inicio && v <= it.Fim) return true;
        return false;
    }
    // LerLista reads "" and "0" as "all", as the filters want; a check of
    // one value wants the code 0 and an empty choice.
    std::string t = rtl::Trim(texto);
    // The parentheses come off before the test for "0"; LerLista would remove them as well, but
    // would then read "(0)" as all.
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = rtl::Trim(t.substr(1, t.size() - 2));
    if (t == "0") return valor.AsInteger() == 0;
    const auto lista = LerLista(t);
    // The test for an empty list has to come first, since EstaNaLista answers true for one.
    return !lista.empty() && EstaNaLista(valor.AsInteger(), lista);
}

// Items may overlap or come in any order, as the first one that holds the value decides.
bool EstaNaLista(std::int64_t valor, const std::vector<TIntervalo>& lista) {
    if (lista.empty()) return true;
    for (const auto& i : lista)
        if (valor >= i.Inicio && valor <= i.Fim) return true;
    return false;
}

}  // namespace Nutilinclusao
