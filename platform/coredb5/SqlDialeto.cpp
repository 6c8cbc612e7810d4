/*
 * Rewrites SQL written for Firebird into forms that SQLite reads, and finds the columns a SELECT
 * orders by. Quoted pieces are first swapped for numbered placeholders, so that the searches for
 * words, parentheses and commas meet code only; the functions that return SQL put the pieces back
 * at the end. The rewriting works on plain text, in passes that each take the result of the one
 * before. Small helpers find whole words, matching parentheses and the ends of operands, and two
 * templates use them to replace function calls and infix operators.
 */
#include "SqlDialeto.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "SysUtils.h"

namespace {

// Bytes with the high bit set count as part of a word, so an accented UTF-8 letter next to a
// keyword's letters keeps them from being taken for the keyword.
bool Ident(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || (c & 0x80); }

// The text cut into pieces that are either quoted (left alone) or code.
struct Pedaco {
    // False for a quoted piece, whose text keeps its quotes.
    bool codigo;
    std::string texto;
};

// The pieces keep their order and lose nothing: joined together they give the statement back.
std::vector<Pedaco> Cortar(const std::string& sql) {
    std::vector<Pedaco> out;
    std::string atual;
    std::size_t i = 0;
    auto fechar = [&](bool codigo) {
        if (!atual.empty()) out.push_back({codigo, atual});
        atual.clear();
    };
    while (i < sql.size()) {
        char c = sql[i];
        // Double quotes are treated like single ones, so quoted names are left alone as well as
        // literals.
        if (c == '\'' || c == '"') {
            fechar(true);
            std::size_t j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == c) {
                    // A doubled quote is a quote inside the text and does not end it: 'a''b' is
                    // one piece.
                    if (j + 1 < sql.size() && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // If the quote is never closed, j is at the end of the statement and the piece takes
            // all the rest.
            out.push_back({false, sql.substr(i, j + 1 - i)});
            i = j + 1;
            continue;
        }
        atual += c;
        ++i;
    }
    fechar(true);
    return out;
}

// Quoted texts replaced by placeholders, so that the rewriting sees code only:
// the text's number between two DEL characters (which no statement holds and
// Trim leaves alone).
constexpr char kMarca = '\x7F';
struct Protegido {
    std::string codigo;
    std::vector<std::string> textos;
};

// The number in a placeholder is the index in textos, so the first quoted piece is 0.
Protegido Proteger(const std::string& sql) {
    Protegido p;
    for (const auto& pd : Cortar(sql)) {
        if (pd.codigo) {
            p.codigo += pd.texto;
        } else {
            p.codigo += kMarca + std::to_string(p.textos.size()) + kMarca;
            p.textos.push_back(pd.texto);
        }
    }
    return p;
}

// Takes the rewritten code, in which a placeholder may have moved or occur twice, as after
// STARTING WITH; its number finds the right text each time.
std::string Restaurar(const Protegido& p, const std::string& codigo) {
    std::string out;
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        if (codigo[i] == kMarca) {
            std::size_t j = codigo.find(kMarca, i + 1);
            out += p.textos[static_cast<std::size_t>(std::stoul(codigo.substr(i + 1, j - i - 1)))];
            i = j;
        } else {
            out += codigo[i];
        }
    }
    return out;
}

std::string Upper(const std::string& s) { return rtl::UpperCase(s); }

// Position of the word at i (whole word, case ignored).
bool PalavraEm(const std::string& s, std::size_t i, const std::string& w) {
    // A position at or past the end gives false, so callers need not test it first. The neighbours
    // must not be word characters: "AS" is not found inside "CAST".
    if (i + w.size() > s.size()) return false;
    if (i > 0 && Ident(s[i - 1])) return false;
    if (i + w.size() < s.size() && Ident(s[i + w.size()])) return false;
    return rtl::SameText(s.substr(i, w.size()), w);
}

std::size_t AcharPalavra(const std::string& s, const std::string& w, std::size_t from = 0) {
    // Positions found in the upper-case copy are used on s itself, so the conversion must not
    // change the length in bytes.
    std::string u = Upper(s), uw = Upper(w);
    std::size_t i = from;
    while ((i = u.find(uw, i)) != std::string::npos) {
        if (PalavraEm(s, i, w)) return i;
        ++i;
    }
    return std::string::npos;
}

// The closing parenthesis matching the one at open.
std::size_t Fecha(const std::string& s, std::size_t open) {
    // Expects an opening parenthesis at open and returns npos if it is never closed. Parentheses
    // inside quoted texts do not disturb the count, since placeholders stand for them.
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        else if (s[i] == ')' && --depth == 0) return i;
    }
    return std::string::npos;
}

std::size_t PulaBranco(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// Function-like forms: NAME ( ... ) with their argument text.
template <class F>
std::string TrocarFuncao(const std::string& s, const std::string& nome, F trocar) {
    std::string out = s;
    std::size_t i = 0;
    while ((i = AcharPalavra(out, nome, i)) != std::string::npos) {
        std::size_t a = PulaBranco(out, i + nome.size());
        // A name without a parenthesis after it, such as a column with the same name, is left as
        // it is.
        if (a >= out.size() || out[a] != '(') {
            i += nome.size();
            continue;
        }
        std::size_t b = Fecha(out, a);
        if (b == std::string::npos) break;
        std::string dentro = out.substr(a + 1, b - a - 1);
        std::string novo = trocar(dentro);
        out = out.substr(0, i) + novo + out.substr(b + 1);
        // The search goes on after the new text. A replacement may hold the very name that is
        // searched, as CAST does, and would otherwise be found again without end.
        i += novo.size();
    }
    return out;
}

// The text of one operand before position i: a parenthesised group or a
// dotted name, a marker or a placeholder of a quoted text.
std::size_t InicioOperando(const std::string& s, std::size_t fim) {
    // Walks backwards from fim, the place where the operator begins, and returns where the operand
    // before it starts.
    std::size_t i = fim;
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1]))) --i;
    // The group is followed back to its opening parenthesis and then over a function's name:
    // before the operator in "upper(T.NOME) containing", the operand starts at "upper".
    if (i > 0 && s[i - 1] == ')') {
        int depth = 0;
        while (i > 0) {
            --i;
            if (s[i] == ')') ++depth;
            else if (s[i] == '(' && --depth == 0) break;
        }
        while (i > 0 && (Ident(s[i - 1]) || s[i - 1] == '.')) --i;  // a function's name
        return i;
    }
    // A placeholder ends in the same character it starts with, so the walk steps over the closing
    // one and goes on to the opening one.
    if (i > 0 && s[i - 1] == kMarca) {
        --i;
        while (i > 0 && s[i - 1] != kMarca) --i;
        return i - 1;
    }
    while (i > 0 && (Ident(s[i - 1]) || s[i - 1] == '.' || s[i - 1] == ':')) --i;
    return i;
}

std::size_t FimOperando(const std::string& s, std::size_t inicio) {
    // The counterpart going forward: returns the position just after the operand, which may be a
    // group, a placeholder, a name, a number, a marker or a function call.
    std::size_t i = PulaBranco(s, inicio);
    if (i < s.size() && s[i] == '(') return Fecha(s, i) + 1;
    if (i < s.size() && s[i] == kMarca) return s.find(kMarca, i + 1) + 1;
    while (i < s.size() && (Ident(s[i]) || s[i] == '.' || s[i] == ':')) ++i;
    if (i < s.size() && s[i] == '(') return Fecha(s, i) + 1;  // a function call
    return i;
}

// a OPERATOR b -> forma(a, b)
template <class F>
std::string TrocarInfixo(const std::string& s, const std::vector<std::string>& palavras, F forma) {
    std::string out = s;
    std::size_t i = 0;
    while ((i = AcharPalavra(out, palavras[0], i)) != std::string::npos) {
        std::size_t depois = i + palavras[0].size();
        bool ok = true;
        // The other words must follow the first with nothing but blanks between them; STARTING
        // without WITH is left alone.
        for (std::size_t k = 1; k < palavras.size() && ok; ++k) {
            depois = PulaBranco(out, depois);
            ok = PalavraEm(out, depois, palavras[k]);
            depois += palavras[k].size();
        }
        if (!ok) {
            // This may lie past the end of the text, in which case the next search finds nothing
            // and the loop ends.
            i = depois;
            continue;
        }
        // Both ends are measured before the text changes. In "X = 1 and NOME containing :t" they
        // enclose "NOME containing :t", and the rest is kept.
        std::size_t a0 = InicioOperando(out, i);
        std::size_t b1 = FimOperando(out, depois);
        std::string a = rtl::Trim(out.substr(a0, i - a0));
        std::string b = rtl::Trim(out.substr(depois, b1 - depois));
        std::string novo = forma(a, b);
        out = out.substr(0, a0) + novo + out.substr(b1);
        i = a0 + novo.size();
    }
    return out;
}

// {fn F(...)} and {F(...)}: escapes of the ODBC layer.
std::string Escapes(std::string s) {
    // The search resumes at the same place after a replacement, so nested escapes come off too:
    // "{fn A({fn B(x)})}" becomes "A({fn B(x))}" and then "A(B(x))".
    for (std::size_t i = 0; (i = s.find('{', i)) != std::string::npos;) {
        std::size_t j = s.find('}', i);
        if (j == std::string::npos) break;
        std::string dentro = rtl::Trim(s.substr(i + 1, j - i - 1));
        if (rtl::StartsText("fn ", dentro)) dentro = rtl::Trim(dentro.substr(3));
        s = s.substr(0, i) + dentro + s.substr(j + 1);
    }
    return s;
}

std::string Reescrever(std::string s) {
    s = Escapes(s);
    for (const char* f : {"STRLEN", "CHARACTER_LENGTH", "CHAR_LENGTH"})
        s = TrocarFuncao(s, f, [](const std::string& a) { return "LENGTH(" + a + ")"; });
    s = TrocarFuncao(s, "EXTRACT", [](const std::string& a) {
        std::size_t from = AcharPalavra(a, "FROM");
        // Without FROM, or with a part that is not in the list below, the call is written back
        // with its arguments unchanged.
        if (from == std::string::npos) return "EXTRACT(" + a + ")";
        std::string parte = Upper(rtl::Trim(a.substr(0, from)));
        std::string expr = rtl::Trim(a.substr(from + 4));
        const char* fmt = parte == "YEAR" ? "%Y" : parte == "MONTH" ? "%m" : parte == "DAY" ? "%d"
                        : parte == "HOUR" ? "%H" : parte == "MINUTE" ? "%M" : parte == "SECOND" ? "%S"
                        : parte == "WEEKDAY" ? "%w" : nullptr;
        if (!fmt) return "EXTRACT(" + a + ")";
        // strftime gives text with leading zeros, "03" for March; the cast makes it the number 3,
        // which compares with other numbers. The CAST pass further down leaves the INTEGER type as
        // it is.
        return std::string("CAST(strftime('") + fmt + "', " + expr + ") AS INTEGER)";
    });
    s = TrocarFuncao(s, "SUBSTRING", [](const std::string& a) {
        std::size_t from = AcharPalavra(a, "FROM");
        if (from == std::string::npos) return "SUBSTR(" + a + ")";
        // FOR is looked for only after FROM. "NOME FROM 1 FOR 3" is thus cut into NOME, 1 and 3
        // and gives SUBSTR(NOME, 1, 3).
        std::size_t para = AcharPalavra(a, "FOR", from);
        std::string expr = rtl::Trim(a.substr(0, from));
        std::string ini = rtl::Trim(a.substr(from + 4, para == std::string::npos ? std::string::npos : para - from - 4));
        if (para == std::string::npos) return "SUBSTR(" + expr + ", " + ini + ")";
        return "SUBSTR(" + expr + ", " + ini + ", " + rtl::Trim(a.substr(para + 3)) + ")";
    });
    s = TrocarFuncao(s, "CAST", [](const std::string& a) {
        // The last AS at the top level separates the value from the type.
        std::size_t as = std::string::npos;
        int depth = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == '(') ++depth;
            else if (a[i] == ')') --depth;
            else if (depth == 0 && PalavraEm(a, i, "AS")) as = i;
        }
        if (as == std::string::npos) return "CAST(" + a + ")";
        std::string expr = rtl::Trim(a.substr(0, as));
        // The upper-case copy serves the comparisons; a type that none of them matches is written
        // back as it was.
        std::string tipo = Upper(rtl::Trim(a.substr(as + 2)));
        // To SQLite a cast to DATE is a cast to a number, which would make 2021 of '2021-01-01'.
        // date() keeps a text in year, month, day order that compares correctly.
        if (tipo == "DATE") return "date(" + expr + ")";
        if (tipo == "TIMESTAMP") return "datetime(" + expr + ")";
        if (rtl::StartsText("NUMERIC", tipo) || rtl::StartsText("DECIMAL", tipo)) {
            // The scale is what stands between the comma and the parenthesis: 2 for NUMERIC(14,2).
            // Without a comma, as in NUMERIC(10), it is 0.
            std::size_t v = tipo.find(',');
            std::size_t f = tipo.find(')');
            std::string escala = v != std::string::npos && f != std::string::npos ? rtl::Trim(tipo.substr(v + 1, f - v - 1)) : "0";
            return "ROUND(CAST(" + expr + " AS REAL), " + escala + ")";
        }
        return "CAST(" + expr + " AS " + rtl::Trim(a.substr(as + 2)) + ")";
    });
    // The infix forms come after the functions, so their operands may be calls already rewritten.
    // The outer parentheses keep the comparison in one piece among the operators around it.
    s = TrocarInfixo(s, {"CONTAINING"}, [](const std::string& a, const std::string& b) {
        return "(instr(upper(" + a + "), upper(" + b + ")) > 0)";
    });
    s = TrocarInfixo(s, {"STARTING", "WITH"}, [](const std::string& a, const std::string& b) {
        return "(substr(" + a + ", 1, length(" + b + ")) = " + b + ")";
    });
    // A number glued to a keyword ("99WHERE").
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (std::isdigit(static_cast<unsigned char>(s[i])) && i + 1 < s.size() &&
            std::isalpha(static_cast<unsigned char>(s[i + 1]))) {
            // Goes back to the start of the digits to see what precedes them. In "99WHERE" nothing
            // belongs to them, so a space is added; in "A1B" they follow a letter and are part of
            // a name.
            std::size_t k = i;
            while (k > 0 && std::isdigit(static_cast<unsigned char>(s[k - 1]))) --k;
            bool numero = k == 0 || !(Ident(s[k - 1]) || s[k - 1] == '.' || s[k - 1] == ':' || s[k - 1] == '?');
            char n = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
            // An E may begin an exponent, so "1E5" is not split.
            if (numero && n != 'E') out += ' ';
        }
    }
    return out;
}

}  // namespace

std::string AdaptarParaSQLite(const std::string& sql) {
    Protegido p = Proteger(sql);
    return Restaurar(p, Reescrever(p.codigo));
}

std::string SemEscapes(const std::string& sql) {
    // With no brace there is nothing to remove, and the statement is returned without being cut
    // up.
    if (sql.find('{') == std::string::npos) return sql;
    Protegido p = Proteger(sql);
    return Restaurar(p, Escapes(p.codigo));
}

std::string OrdemDoSelect(const std::string& sql, const std::vector<std::string>& colunas) {
    // Most look-ups a report runs row by row have no order: no text to scan.
    static constexpr std::string_view kOrder = "order";
    // Only the statement's character is lowered, so kOrder itself has to be in lower case.
    auto semCaixa = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; };
    if (std::search(sql.begin(), sql.end(), kOrder.begin(), kOrder.end(), semCaixa) == sql.end()) return "";
    Protegido p = Proteger(sql);
    const std::string& s = p.codigo;
    // The last ORDER BY outside parentheses.
    std::size_t pos = std::string::npos;
    int depth = 0;
    // An ORDER BY inside parentheses belongs to a subselect and is passed over. Each later one at
    // the top level replaces pos, which ends just after BY.
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (depth == 0 && PalavraEm(s, i, "ORDER")) {
            std::size_t j = PulaBranco(s, i + 5);
            if (PalavraEm(s, j, "BY")) pos = j + 2;
        }
    }
    if (pos == std::string::npos) return "";
    std::string lista = s.substr(pos);
    std::string out;
    std::vector<std::string> itens;
    std::string atual;
    depth = 0;
    // Commas inside parentheses do not separate items: "coalesce(A, B)" stays whole and is refused
    // further down.
    for (char c : lista) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            itens.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    itens.push_back(atual);
    for (auto item : itens) {
        item = rtl::Trim(item);
        std::string u = Upper(item);
        if (u.size() > 4 && u.compare(u.size() - 4, 4, " ASC") == 0) item = rtl::Trim(item.substr(0, item.size() - 4));
        u = Upper(item);
        // Once ASC is off, a blank or a parenthesis means DESC, an expression or the like. One
        // such item makes the whole result empty, as a list without it would describe another
        // order.
        if (u.find(' ') != std::string::npos || u.find('(') != std::string::npos || item.empty()) return "";
        std::string nome;
        if (rtl::IsDigitsOnly(item)) {
            std::size_t n = static_cast<std::size_t>(std::stoul(item));
            // Positions count from 1, so "2" takes colunas[1]; 0 or a number beyond the columns
            // gives no order.
            if (n == 0 || n > colunas.size()) return "";
            nome = colunas[n - 1];
        } else {
            // Only the part after the last dot is kept: T.CODIGOCFOP gives CODIGOCFOP.
            std::size_t ponto = item.rfind('.');
            nome = ponto == std::string::npos ? item : item.substr(ponto + 1);
        }
        out += (out.empty() ? "" : ";") + nome;
    }
    return out;
}
