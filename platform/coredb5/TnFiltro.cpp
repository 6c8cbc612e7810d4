/*
 * Turns a filter's text into a tree of nodes bound to a dataset's columns, then tests rows against
 * that tree. Compilar runs Leitor, which looks one token ahead and has one method per level of
 * precedence, from Ou (loosest) down to Atomo. On each row AvaliarCondicao gives the truth of a
 * node and AvaliarNo its value, and each calls the other where a condition holds values or a value
 * is a condition. Intervalo, Igualdades and TermosIguais walk the same tree, without a row, to
 * draw out bounds and field values that can narrow a search. The tree is not changed once it has
 * been read.
 */
#include "TnFiltro.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "Utf8.h"

using rtl::Variant;

// One node of the expression tree; tipo says which of the other members count. The operands are in
// filhos in the order written: the two sides of a comparison, the arguments of a function, and for
// Em the tested value first and the list's items after it. The evaluators index filhos without
// checking its size, so the reader must build each kind with the children it needs.
struct TnFiltro::No {
    enum class Tipo { Literal, Campo, Nao, Neg, E, Ou, Comparar, EhNulo, Em, Como, Soma, Sub, Mult, Div, Concat, Funcao };
    enum class Op { Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual };
    enum class Func { Upper, Lower, Trim, TrimLeft, TrimRight, Substring, Year, Month, Day, Date };
    Tipo tipo = Tipo::Literal;
    // Null until set, which is how Atomo makes the "null" literal: a new Literal node left as it
    // is.
    Variant valor;          // literal
    int campo = -1;         // field index
    TFieldType tipoCampo = TFieldType::ftUnknown;
    Op op = Op::Igual;      // comparison
    Func funcao = Func::Upper;
    bool negado = false;    // is not null, not in, not like
    std::vector<std::unique_ptr<No>> filhos;
};

namespace {

using No = TnFiltro::No;

struct Token {
    // Quoted and bracketed names have a kind of their own so that Palavra never takes them for
    // keywords: [and] is a field, and is the operator.
    enum class Tipo { Fim, Nome, NomeEntreColchetes, Numero, Texto, Simbolo } tipo = Tipo::Fim;
    std::string texto;
    std::size_t pos = 0;
};

// Bytes from 0x80 up count as letters, so accented names in UTF-8 need no brackets. The cast
// matters because isalpha is undefined for a negative char.
bool InicioDeNome(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool ParteDeNome(char c) { return InicioDeNome(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }

// A recursive descent reader. FTok is the next token not yet used: each method starts with it on
// its own first token and leaves it on the first one it does not take. Text and dataset are held
// by reference, so both must outlive the reader.
class Leitor {
public:
    Leitor(const std::string& texto, const TnClientDataSet& ds) : FTexto(texto), FDs(ds) { Avancar(); }

    std::unique_ptr<No> Ler() {
        auto n = Ou();
        // Ou stops at the first token it cannot use, so without this test the tail of "a = 1 b"
        // would be dropped in silence.
        if (FTok.tipo != Token::Tipo::Fim) Falha("não esperava '" + FTok.texto + "'");
        return n;
    }

private:
    const std::string& FTexto;
    const TnClientDataSet& FDs;
    std::size_t FPos = 0;
    Token FTok;

    [[noreturn]] void Falha(const std::string& motivo) const {
        throw rtl::Exception("Filtro inválido em " + FDs.DescribeName() + ": " + motivo + " (filtro: " + FTexto + ")");
    }

    void Avancar() {
        const std::string& s = FTexto;
        while (FPos < s.size() && std::isspace(static_cast<unsigned char>(s[FPos]))) ++FPos;
        // The fresh token is of kind Fim with no text, and that is what stays when only blanks
        // were left.
        FTok = Token{};
        FTok.pos = FPos;
        if (FPos >= s.size()) return;
        char c = s[FPos];
        if (c == '\'') {
            std::string v;
            std::size_t i = FPos + 1;
            for (;;) {
                if (i >= s.size()) Falha("texto sem o apóstrofo final");
                // Two apostrophes in a row stand for one inside the text: 'd''agua' gives d'agua.
                // A single one ends it.
                if (s[i] == '\'') {
                    if (i + 1 < s.size() && s[i + 1] == '\'') {
                        v += '\'';
                        i += 2;
                        continue;
                    }
                    break;
                }
                v += s[i++];
            }
            FTok.tipo = Token::Tipo::Texto;
            FTok.texto = v;
            FPos = i + 1;
            return;
        }
        if (c == '[' || c == '"') {
            char fim = c == '[' ? ']' : '"';
            std::size_t j = s.find(fim, FPos + 1);
            if (j == std::string::npos) Falha("nome de campo sem o fechamento");
            FTok.tipo = Token::Tipo::NomeEntreColchetes;
            FTok.texto = s.substr(FPos + 1, j - FPos - 1);
            FPos = j + 1;
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && FPos + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[FPos + 1])))) {
            std::size_t i = FPos;
            while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) ++i;
            // The exponent is taken only if a digit follows, after an optional sign. "2e+3" is one
            // token, while "2e" gives the number 2 and then the name e.
            if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
                std::size_t k = i + 1;
                if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
                if (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
                    i = k;
                    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
                }
            }
            FTok.tipo = Token::Tipo::Numero;
            FTok.texto = s.substr(FPos, i - FPos);
            FPos = i;
            return;
        }
        if (InicioDeNome(c)) {
            std::size_t i = FPos;
            while (i < s.size() && ParteDeNome(s[i])) ++i;
            FTok.tipo = Token::Tipo::Nome;
            FTok.texto = s.substr(FPos, i - FPos);
            FPos = i;
            return;
        }
        // Pairs are tried before single characters; otherwise "<=" would be read as "<" and then
        // "=". A lone "!" or "|" matches neither list and raises.
        static const char* duplos[] = {"<>", "<=", ">=", "!=", "||"};
        for (const char* d : duplos)
            if (s.compare(FPos, 2, d) == 0) {
                FTok.tipo = Token::Tipo::Simbolo;
                FTok.texto = d;
                FPos += 2;
                return;
            }
        if (std::string("=<>()+-*/,").find(c) != std::string::npos) {
            FTok.tipo = Token::Tipo::Simbolo;
            FTok.texto = std::string(1, c);
            ++FPos;
            return;
        }
        Falha("caractere inesperado '" + std::string(1, c) + "'");
    }

    bool Palavra(const char* p) const { return FTok.tipo == Token::Tipo::Nome && rtl::SameText(FTok.texto, p); }
    bool Simbolo(const char* p) const { return FTok.tipo == Token::Tipo::Simbolo && FTok.texto == p; }
    void Esperar(const char* p) {
        if (!Simbolo(p)) Falha(std::string("esperava '") + p + "'" + (FTok.texto.empty() ? "" : " e veio '" + FTok.texto + "'"));
        Avancar();
    }

    static std::unique_ptr<No> Novo(No::Tipo t) {
        auto n = std::make_unique<No>();
        n->tipo = t;
        return n;
    }
    static std::unique_ptr<No> Dois(No::Tipo t, std::unique_ptr<No> a, std::unique_ptr<No> b) {
        auto n = Novo(t);
        n->filhos.push_back(std::move(a));
        n->filhos.push_back(std::move(b));
        return n;
    }

    std::unique_ptr<No> Ou() {
        auto n = E();
        // The loop makes the tree lean left: "a or b or c" becomes (a or b) or c. E, Soma and
        // Termo do the same with their own operators.
        while (Palavra("or")) {
            Avancar();
            n = Dois(No::Tipo::Ou, std::move(n), E());
        }
        return n;
    }

    std::unique_ptr<No> E() {
        auto n = Nao();
        while (Palavra("and")) {
            Avancar();
            n = Dois(No::Tipo::E, std::move(n), Nao());
        }
        return n;
    }

    std::unique_ptr<No> Nao() {
        // "not" takes in a whole comparison: "not a = 1" means not (a = 1). Calling itself allows
        // "not not".
        if (Palavra("not")) {
            Avancar();
            auto n = Novo(No::Tipo::Nao);
            n->filhos.push_back(Nao());
            return n;
        }
        return Comparacao();
    }

    // A literal beside a field takes the field's type: a date text becomes a
    // date, a number text a number.
    void Ajustar(No& lit, const No& outro) {
        // Works only on a text literal directly beside a field; beside upper(x) or date(x) the
        // literal stays text. Doing it here means the conversion is made once, not on each row,
        // and that a bad date raises while the filter is read.
        if (lit.tipo != No::Tipo::Literal || outro.tipo != No::Tipo::Campo) return;
        if (lit.valor.Type() != rtl::TVarType::String) return;
        const std::string t = lit.valor.AsString();
        if (IsDateType(outro.tipoCampo)) {
            rtl::TDateTime d;
            if (rtl::TryISOToDateTime(t, d) || rtl::TryStrToDateTime(t, d))
                lit.valor = Variant::FromDate(d);
            else
                Falha("data inválida '" + t + "' para o campo " + FDs.Coluna(outro.campo)->FieldName());
        } else if (IsNumericType(outro.tipoCampo)) {
            double d;
            // The point becomes a comma before the conversion, so '12.5' is read as "12,5". Text
            // that is not a number stays text, with no error.
            if (rtl::TryStrToFloat(rtl::StringReplace(t, ".", ","), d)) lit.valor = Variant(d);
        }
    }

    std::unique_ptr<No> Comparacao() {
        // The left side is read first, and the token after it picks the form. Comparisons do not
        // chain: in "a = b = c" the second "=" is left over and raises further up.
        auto esq = Soma();
        if (Palavra("is")) {
            Avancar();
            auto n = Novo(No::Tipo::EhNulo);
            if (Palavra("not")) {
                n->negado = true;
                Avancar();
            }
            if (!Palavra("null")) Falha("esperava 'null' depois de 'is'");
            Avancar();
            n->filhos.push_back(std::move(esq));
            return n;
        }
        bool negado = false;
        if (Palavra("not")) {
            negado = true;
            Avancar();
            if (!Palavra("in") && !Palavra("like")) Falha("esperava 'in' ou 'like' depois de 'not'");
        }
        if (Palavra("in")) {
            Avancar();
            Esperar("(");
            auto n = Novo(No::Tipo::Em);
            n->negado = negado;
            n->filhos.push_back(std::move(esq));
            for (;;) {
                // At least one item is needed, since "in ()" makes Atomo raise on the ")". Each
                // item is adjusted to the tested value, now in filhos[0], because esq was moved
                // there.
                auto item = Soma();
                Ajustar(*item, *n->filhos[0]);
                n->filhos.push_back(std::move(item));
                if (Simbolo(",")) {
                    Avancar();
                    continue;
                }
                break;
            }
            Esperar(")");
            return n;
        }
        if (Palavra("like")) {
            Avancar();
            auto n = Dois(No::Tipo::Como, std::move(esq), Soma());
            n->negado = negado;
            return n;
        }
        static const char* ops[] = {"=", "<>", "!=", "<=", ">=", "<", ">"};
        for (const char* op : ops) {
            if (!Simbolo(op)) continue;
            Avancar();
            auto dir = Soma();
            std::string o = op == std::string("!=") ? "<>" : op;
            // "a = null" becomes an EhNulo node because a Comparar with Null is false for every
            // row. Only a null on the right with "=" or "<>" is turned; "a < null" stays a
            // comparison and accepts nothing.
            bool nulo = dir->tipo == No::Tipo::Literal && dir->valor.IsNull();
            if (nulo && (o == "=" || o == "<>")) {
                auto n = Novo(No::Tipo::EhNulo);
                n->negado = o == "<>";
                n->filhos.push_back(std::move(esq));
                return n;
            }
            // Called both ways so that the literal may stand on either side; at most one of the
            // calls changes anything, as one side must be a literal and the other a field.
            Ajustar(*dir, *esq);
            Ajustar(*esq, *dir);
            auto n = Dois(No::Tipo::Comparar, std::move(esq), std::move(dir));
            n->op = o == "=" ? No::Op::Igual : o == "<>" ? No::Op::Diferente : o == "<" ? No::Op::Menor
                  : o == ">" ? No::Op::Maior : o == "<=" ? No::Op::MenorIgual : No::Op::MaiorIgual;
            return n;
        }
        // With no operator the operand goes up as it is. This is the way of a condition in
        // parentheses, a lone boolean field, or a function's argument.
        return esq;
    }

    std::unique_ptr<No> Soma() {
        // The three operators share one level and group to the left: 10 - 4 - 3 is (10 - 4) - 3 =
        // 3, not 9.
        auto n = Termo();
        for (;;) {
            if (Simbolo("+")) {
                Avancar();
                n = Dois(No::Tipo::Soma, std::move(n), Termo());
            } else if (Simbolo("-")) {
                Avancar();
                n = Dois(No::Tipo::Sub, std::move(n), Termo());
            } else if (Simbolo("||")) {
                Avancar();
                n = Dois(No::Tipo::Concat, std::move(n), Termo());
            } else {
                return n;
            }
        }
    }

    std::unique_ptr<No> Termo() {
        auto n = Unario();
        for (;;) {
            if (Simbolo("*")) {
                Avancar();
                n = Dois(No::Tipo::Mult, std::move(n), Unario());
            } else if (Simbolo("/")) {
                Avancar();
                n = Dois(No::Tipo::Div, std::move(n), Unario());
            } else {
                return n;
            }
        }
    }

    std::unique_ptr<No> Unario() {
        if (Simbolo("-")) {
            Avancar();
            // "-5" is a Neg over the literal 5, not a literal. So "a = -5" evaluates as usual but
            // gives no pair to Igualdades or TermosIguais, which want a Literal node.
            auto n = Novo(No::Tipo::Neg);
            n->filhos.push_back(Unario());
            return n;
        }
        return Atomo();
    }

    std::unique_ptr<No> Campo(const std::string& nome) {
        TField* f = FDs.FindField(nome);
        if (!f) Falha("campo '" + nome + "' não existe");
        if (f->EhGrupo()) Falha("o campo '" + nome + "' é um grupo de campos, sem valor próprio");
        auto n = Novo(No::Tipo::Campo);
        // The name is resolved here to the column's index, and rows are read by that index later.
        // The rows given to Avaliar must therefore have the columns in the order the dataset had
        // when the filter was read.
        n->campo = f->Index();
        n->tipoCampo = f->DataType();
        return n;
    }

    std::unique_ptr<No> Atomo() {
        // A copy, since Avancar replaces FTok while the token's text is still needed.
        Token t = FTok;
        switch (t.tipo) {
            case Token::Tipo::Fim: Falha("expressão incompleta");
            case Token::Tipo::Numero: {
                Avancar();
                auto n = Novo(No::Tipo::Literal);
                double d;
                // Without a point or an exponent the number is a 64-bit integer, and one too large
                // for that raises instead of turning into a double: "3" is an integer, "3.0" a
                // double.
                if (t.texto.find_first_of(".eE") == std::string::npos) {
                    std::int64_t i;
                    if (!rtl::TryStrToInt64(t.texto, i)) Falha("número inválido '" + t.texto + "'");
                    n->valor = Variant(static_cast<long long>(i));
                } else if (rtl::TryStrToFloat(rtl::StringReplace(t.texto, ".", ","), d)) {
                    n->valor = Variant(d);
                } else {
                    Falha("número inválido '" + t.texto + "'");
                }
                return n;
            }
            case Token::Tipo::Texto: {
                Avancar();
                auto n = Novo(No::Tipo::Literal);
                n->valor = Variant(t.texto);
                return n;
            }
            case Token::Tipo::NomeEntreColchetes: Avancar(); return Campo(t.texto);
            case Token::Tipo::Simbolo: {
                if (t.texto != "(") Falha("não esperava '" + t.texto + "'");
                Avancar();
                auto n = Ou();
                Esperar(")");
                return n;
            }
            case Token::Tipo::Nome: break;
        }
        Avancar();
        // Tested before fields, so a column named null, true or false is reached only in brackets.
        if (rtl::SameText(t.texto, "null")) return Novo(No::Tipo::Literal);
        if (rtl::SameText(t.texto, "true") || rtl::SameText(t.texto, "false")) {
            auto n = Novo(No::Tipo::Literal);
            n->valor = Variant(rtl::SameText(t.texto, "true"));
            return n;
        }
        // A name followed by "(" is a function, even when a column has that name.
        if (Simbolo("(")) {
            static const std::pair<const char*, No::Func> funcoes[] = {
                {"upper", No::Func::Upper},         {"lower", No::Func::Lower}, {"trim", No::Func::Trim},
                {"trimleft", No::Func::TrimLeft},   {"trimright", No::Func::TrimRight},
                {"substring", No::Func::Substring}, {"year", No::Func::Year},   {"month", No::Func::Month},
                {"day", No::Func::Day},             {"date", No::Func::Date}};
            std::string nome = rtl::LowerCase(t.texto);
            const auto* f = std::find_if(std::begin(funcoes), std::end(funcoes),
                                         [&](const auto& p) { return nome == p.first; });
            if (f == std::end(funcoes)) Falha("função '" + t.texto + "' desconhecida");
            Avancar();
            auto n = Novo(No::Tipo::Funcao);
            n->funcao = f->second;
            if (!Simbolo(")")) {
                for (;;) {
                    n->filhos.push_back(Ou());
                    if (Simbolo(",")) {
                        Avancar();
                        continue;
                    }
                    break;
                }
            }
            Esperar(")");
            // The count is checked here because AvaliarNo reads filhos[0], and filhos[1] for
            // substring, without testing. It also catches "year()", whose empty list is let
            // through above.
            std::size_t minimo = nome == "substring" ? 2 : 1, maximo = nome == "substring" ? 3 : 1;
            if (n->filhos.size() < minimo || n->filhos.size() > maximo)
                Falha("número de argumentos errado em " + t.texto);
            return n;
        }
        return Campo(t.texto);
    }
};

bool Verdade(const Variant& v) { return !v.IsNull() && v.AsBoolean(); }

Variant AvaliarNo(const No& n, const std::vector<Variant>& row);

// A field or a literal as it stands, anything else evaluated into tmp: the
// comparisons of every row copy no text.
const Variant& Valor(const No& n, const std::vector<Variant>& row, Variant& tmp) {
    // The reference points into the row, the node or tmp, so it lasts no longer than they do. Two
    // values in use at once need a tmp each, as in Comparar.
    if (n.tipo == No::Tipo::Campo) return row[static_cast<std::size_t>(n.campo)];
    if (n.tipo == No::Tipo::Literal) return n.valor;
    tmp = AvaliarNo(n, row);
    return tmp;
}

// "% any run, _ one character", row by row of the match table.
bool Semelhante(const std::u32string& s, const std::u32string& pat) {
    std::vector<char> antes(pat.size() + 1, 0), agora(pat.size() + 1, 0);
    // antes[j] tells whether the characters read so far match the first j of the pattern. Before
    // any character only a run of leading "%" matches: "%%a" starts as 1, 1, 1, 0.
    antes[0] = 1;
    for (std::size_t j = 1; j <= pat.size(); ++j) antes[j] = antes[j - 1] && pat[j - 1] == U'%';
    for (std::size_t i = 1; i <= s.size(); ++i) {
        agora[0] = 0;
        for (std::size_t j = 1; j <= pat.size(); ++j) {
            char32_t c = pat[j - 1];
            // "%" matches nothing (agora[j - 1]) or takes one more character (antes[j]). For "ab"
            // against "a%" the rows go 1,0,0, then 0,1,1 after "a", then 0,0,1 after "b": a match.
            if (c == U'%') agora[j] = agora[j - 1] || antes[j];
            else agora[j] = antes[j - 1] && (c == U'_' || c == s[i - 1]);
        }
        antes.swap(agora);
    }
    return antes[pat.size()] != 0;
}

// The truth of a node (Null is false): conditions answer without a Variant.
bool AvaliarCondicao(const No& n, const std::vector<Variant>& row) {
    using T = No::Tipo;
    switch (n.tipo) {
        // There is no third state for Null: a comparison with Null is plain false, and "not" makes
        // it true. With a Null, "not (a = 5)" accepts the row and "a <> 5" refuses it.
        case T::Nao: return !AvaliarCondicao(*n.filhos[0], row);
        case T::E: return AvaliarCondicao(*n.filhos[0], row) && AvaliarCondicao(*n.filhos[1], row);
        case T::Ou: return AvaliarCondicao(*n.filhos[0], row) || AvaliarCondicao(*n.filhos[1], row);
        case T::EhNulo: {
            Variant ta;
            return Valor(*n.filhos[0], row, ta).IsNull() != n.negado;
        }
        case T::Comparar: {
            Variant ta, tb;
            const Variant& a = Valor(*n.filhos[0], row, ta);
            const Variant& b = Valor(*n.filhos[1], row, tb);
            if (a.IsNull() || b.IsNull()) return false;
            int c = Variant::Compare(a, b);
            switch (n.op) {
                case No::Op::Igual: return c == 0;
                case No::Op::Diferente: return c != 0;
                case No::Op::Menor: return c < 0;
                case No::Op::Maior: return c > 0;
                case No::Op::MenorIgual: return c <= 0;
                case No::Op::MaiorIgual: return c >= 0;
            }
            return false;
        }
        case T::Em: {
            Variant ta, tb;
            const Variant& a = Valor(*n.filhos[0], row, ta);
            // A Null tested value fails both "in" and "not in". Null items are passed over, so 2
            // satisfies "not in (1, null)", unlike in SQL.
            if (a.IsNull()) return false;
            bool achou = false;
            for (std::size_t i = 1; i < n.filhos.size() && !achou; ++i) {
                const Variant& b = Valor(*n.filhos[i], row, tb);
                achou = !b.IsNull() && Variant::Compare(a, b) == 0;
            }
            return achou != n.negado;
        }
        case T::Como: {
            Variant a = AvaliarNo(*n.filhos[0], row), p = AvaliarNo(*n.filhos[1], row);
            if (a.IsNull() || p.IsNull()) return false;
            // Decoded first so that "_" stands for one character and not one byte of UTF-8.
            return Semelhante(rtl::utf8::Decode(a.AsString()), rtl::utf8::Decode(p.AsString())) != n.negado;
        }
        // Only kinds that AvaliarNo works out by itself may come here. A new condition kind needs
        // its own case above: listed only among AvaliarNo's conditions, it would send the two
        // functions calling each other without end.
        default: {
            Variant t;
            return Verdade(Valor(n, row, t));
        }
    }
}

Variant AvaliarNo(const No& n, const std::vector<Variant>& row) {
    using T = No::Tipo;
    switch (n.tipo) {
        case T::Literal: return n.valor;
        case T::Campo: return row[static_cast<std::size_t>(n.campo)];
        case T::Nao:
        case T::E:
        case T::Ou:
        case T::EhNulo:
        case T::Comparar:
        case T::Em:
        case T::Como: return Variant(AvaliarCondicao(n, row));
        case T::Neg: {
            Variant v = AvaliarNo(*n.filhos[0], row);
            return v.IsNull() ? v : Variant(-v.AsFloat());
        }
        case T::Soma:
        case T::Sub:
        case T::Mult:
        case T::Div:
        case T::Concat: {
            Variant a = AvaliarNo(*n.filhos[0], row), b = AvaliarNo(*n.filhos[1], row);
            if (a.IsNull() || b.IsNull()) return Variant();
            bool texto = a.Type() == rtl::TVarType::String || b.Type() == rtl::TVarType::String;
            // "+" joins as soon as one side is text, while "||" joins whatever the types. The
            // other operators work on doubles, even between integers.
            if (n.tipo == T::Concat || (n.tipo == T::Soma && texto)) return Variant(a.AsString() + b.AsString());
            double x = a.AsFloat(), y = b.AsFloat();
            if (n.tipo == T::Soma) return Variant(x + y);
            if (n.tipo == T::Sub) return Variant(x - y);
            if (n.tipo == T::Mult) return Variant(x * y);
            // Division by zero gives Null, so a comparison using the result is false and the row
            // is refused without an error.
            return y == 0 ? Variant() : Variant(x / y);
        }
        case T::Funcao: {
            Variant a = AvaliarNo(*n.filhos[0], row);
            if (a.IsNull()) return a;
            using F = No::Func;
            switch (n.funcao) {
                case F::Upper: return Variant(rtl::AnsiUpperCase(a.AsString()));
                case F::Lower: return Variant(rtl::AnsiLowerCase(a.AsString()));
                case F::Trim: return Variant(rtl::Trim(a.AsString()));
                case F::TrimLeft: return Variant(rtl::TrimLeft(a.AsString()));
                case F::TrimRight: return Variant(rtl::TrimRight(a.AsString()));
                case F::Substring: {
                    int inicio = static_cast<int>(AvaliarNo(*n.filhos[1], row).AsInteger());
                    int qtd = n.filhos.size() > 2 ? static_cast<int>(AvaliarNo(*n.filhos[2], row).AsInteger()) : 1 << 30;
                    return Variant(rtl::Copy(a.AsString(), inicio, qtd));
                }
                // The date functions leave the switch to share the conversion below.
                default: break;
            }
            rtl::TDateTime d = a.AsDate();
            if (n.funcao == F::Year) return Variant(rtl::YearOf(d));
            if (n.funcao == F::Month) return Variant(rtl::MonthOf(d));
            if (n.funcao == F::Day) return Variant(rtl::DayOf(d));
            return Variant::FromDate(rtl::DateOf(d));
        }
    }
    return Variant();
}

}  // namespace

// Defined here because FRaiz can only be destroyed where No is a complete type, and the header
// just declares it.
TnFiltro::~TnFiltro() = default;

std::unique_ptr<TnFiltro> TnFiltro::Compilar(const std::string& texto, const TnClientDataSet& ds) {
    // Plain new, since the constructor is private and make_unique could not reach it. The finished
    // filter keeps column indexes and no reference to the dataset or the text.
    std::unique_ptr<TnFiltro> f(new TnFiltro());
    Leitor l(texto, ds);
    f->FRaiz = l.Ler();
    return f;
}

bool TnFiltro::Avaliar(const std::vector<Variant>& row) const { return AvaliarCondicao(*FRaiz, row); }

namespace {

// Tightens the bounds by each "and" term that compares the field with a date; "or", "not", "in"
// and "<>" leave them alone. The result may be wider than the filter, so rows inside it still have
// to pass Avaliar.
void Limitar(const No& n, int campo, rtl::TDateTime& de, rtl::TDateTime& ate) {
    if (n.tipo == No::Tipo::E) {
        for (const auto& f : n.filhos) Limitar(*f, campo, de, ate);
        return;
    }
    if (n.tipo != No::Tipo::Comparar || n.filhos.size() != 2) return;
    const No* a = n.filhos[0].get();
    const No* b = n.filhos[1].get();
    using Op = No::Op;
    Op op = n.op;
    if (a->tipo == No::Tipo::Literal && b->tipo == No::Tipo::Campo) {
        std::swap(a, b);
        // Exchanging the sides turns the operator round: '2024-01-10' <= d becomes d >=
        // '2024-01-10'. "=" and "<>" stay.
        op = op == Op::Menor ? Op::Maior : op == Op::Maior ? Op::Menor : op == Op::MenorIgual ? Op::MaiorIgual
           : op == Op::MaiorIgual ? Op::MenorIgual : op;
    }
    if (a->tipo != No::Tipo::Campo || a->campo != campo || b->tipo != No::Tipo::Literal ||
        b->valor.Type() != rtl::TVarType::Date)
        return;
    const rtl::TDateTime v = b->valor.AsDate();
    // ">" and "<" set the same bound as ">=" and "<=", so the end itself stays inside though the
    // filter refuses it. Terms that contradict each other, such as d >= the 20th and d <= the
    // 10th, leave de after ate.
    if (op == Op::MaiorIgual || op == Op::Maior || op == Op::Igual) de = std::max(de, v);
    if (op == Op::MenorIgual || op == Op::Menor || op == Op::Igual) ate = std::min(ate, v);
}

// One term of another kind makes the whole answer false, and pairs found before it stay in out: "a
// = 1 and b > 2" returns false with (a, 1) already added. The pairs mean something only on true.
bool JuntarIgualdades(const No& n, std::vector<std::pair<int, Variant>>& out) {
    if (n.tipo == No::Tipo::E)
        return JuntarIgualdades(*n.filhos[0], out) && JuntarIgualdades(*n.filhos[1], out);
    if (n.tipo != No::Tipo::Comparar || n.op != No::Op::Igual || n.filhos.size() != 2) return false;
    const No* a = n.filhos[0].get();
    const No* b = n.filhos[1].get();
    if (a->tipo == No::Tipo::Literal) std::swap(a, b);
    // Refuses two literals, two fields and a Null value. "null = a" gets here as a comparison that
    // accepts no row; a pair with Null would tell TermosIguais's caller that the field is Null.
    if (a->tipo != No::Tipo::Campo || b->tipo != No::Tipo::Literal || b->valor.IsNull()) return false;
    out.emplace_back(a->campo, b->valor);
    return true;
}

void JuntarTermosIguais(const No& n, std::vector<std::pair<int, Variant>>& out) {
    if (n.tipo == No::Tipo::E) {
        for (const auto& f : n.filhos) JuntarTermosIguais(*f, out);
        return;
    }
    // "field is null" (or "= null") is a term too, with Null as its value.
    if (n.tipo == No::Tipo::EhNulo && !n.negado && n.filhos.size() == 1 && n.filhos[0]->tipo == No::Tipo::Campo) {
        out.emplace_back(n.filhos[0]->campo, Variant());
        return;
    }
    std::vector<std::pair<int, Variant>> um;
    // The "and"s were split above, so this is a single term that gives one pair or none. A term
    // that is no equality is skipped and does not spoil the rest.
    if (JuntarIgualdades(n, um)) out.insert(out.end(), um.begin(), um.end());
}

}  // namespace

// "a = 1 and (b = 2 or c = 3) and d is null" gives (a, 1) and (d, Null). The "or" is left out, so
// the pairs are necessary but not sufficient for a row to be accepted.
void TnFiltro::TermosIguais(std::vector<std::pair<int, Variant>>& out) const {
    out.clear();
    JuntarTermosIguais(*FRaiz, out);
}

bool TnFiltro::Igualdades(std::vector<std::pair<int, Variant>>& out) const {
    out.clear();
    return JuntarIgualdades(*FRaiz, out);
}

// The bounds are only ever drawn in, never set afresh: the caller must fill de and ate with the
// widest stretch it wants before the call.
void TnFiltro::Intervalo(int campo, rtl::TDateTime& de, rtl::TDateTime& ate) const { Limitar(*FRaiz, campo, de, ate); }
