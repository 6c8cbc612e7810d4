/*
 * Evaluates the text of a rule while reading it, keeping no tree. Soma calls Termo and Termo calls
 * Fator, so products bind before sums, and a parenthesis takes Fator back to Soma. They all
 * advance the one position FPos. Numbers are read here, while names go to the caller's resolver. A
 * failure found on the way leaves through Falha, which raises with the rule quoted.
 */
#include "TnAvaliadorRegra.h"

#include <cctype>

#include "Exception.h"
#include "SysUtils.h"

namespace Nregras {

namespace {

// A recursive-descent reading of the rule:
//   soma := termo (("+" | "-") termo)*
//   termo := fator (("*" | "/") fator)*
//   fator := ("+" | "-") fator | numero | nome | nome "(" argumento ")" | "(" soma ")"
class TLeitor {
public:
    // Both arguments are kept by reference, so they must outlive the reader; Avaliar uses it
    // within a single expression.
    TLeitor(const std::string& regra, const TResolvedor& r) : FRegra(regra), FR(r) {}

    double Ler() {
        const double v = Soma();
        Brancos();
        // Soma stops at the first character it cannot use, so anything left is an error: "2 3" is
        // read as 2 and then refused at the 3.
        if (FPos < FRegra.size()) Falha("'" + std::string(1, FRegra[FPos]) + "' inesperado");
        return v;
    }

private:
    [[noreturn]] void Falha(const std::string& motivo) const {
        throw rtl::Exception("Regra '" + FRegra + "' inválida: " + motivo + ".");
    }
    void Brancos() {
        while (FPos < FRegra.size() && std::isspace(static_cast<unsigned char>(FRegra[FPos]))) ++FPos;
    }
    bool Ve(char c) {
        Brancos();
        if (FPos < FRegra.size() && FRegra[FPos] == c) {
            ++FPos;
            return true;
        }
        return false;
    }
    // isalpha and isdigit are undefined for a negative char, which a byte of an accented letter
    // can be, hence the casts.
    static bool Letra(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool Digito(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

    // Adding to v as it goes groups the operators from the left: 10-4-3 is (10-4)-3 = 3.
    double Soma() {
        double v = Termo();
        for (;;) {
            if (Ve('+'))
                v += Termo();
            else if (Ve('-'))
                v -= Termo();
            else
                return v;
        }
    }
    double Termo() {
        double v = Fator();
        for (;;) {
            if (Ve('*')) {
                v *= Fator();
            } else if (Ve('/')) {
                const double d = Fator();
                if (d == 0) Falha("divisão por zero");
                v /= d;
            } else {
                return v;
            }
        }
    }
    double Fator() {
        // The sign takes just the next factor and may follow an operator: 2*-3 gives -6.
        if (Ve('-')) return -Fator();
        if (Ve('+')) return Fator();
        if (Ve('(')) {
            const double v = Soma();
            if (!Ve(')')) Falha("falta ')'");
            return v;
        }
        Brancos();
        if (FPos >= FRegra.size()) Falha("termina antes do fim da expressão");
        const char c = FRegra[FPos];
        if (Digito(c)) return Numero();
        if (Letra(c)) return Nome();
        Falha("'" + std::string(1, c) + "' inesperado");
    }
    double Numero() {
        const std::size_t ini = FPos;
        bool separador = false;
        // A second separator ends the number: "1.234,5" is read as 1,234 and Ler then refuses the
        // comma.
        while (FPos < FRegra.size() &&
               (Digito(FRegra[FPos]) || (!separador && (FRegra[FPos] == ',' || FRegra[FPos] == '.')))) {
            separador = separador || !Digito(FRegra[FPos]);
            ++FPos;
        }
        std::string t = FRegra.substr(ini, FPos - ini);
        for (char& ch : t)
            if (ch == '.') ch = ',';
        double v = 0;
        if (!rtl::TryStrToFloat(t, v)) Falha("número '" + t + "'");
        return v;
    }
    double Nome() {
        const std::size_t ini = FPos;
        while (FPos < FRegra.size() && (Letra(FRegra[FPos]) || Digito(FRegra[FPos]))) ++FPos;
        const std::string nome = FRegra.substr(ini, FPos - ini);
        std::optional<double> v;
        if (!Ve('(')) {
            if (FR.Variavel) v = Resolver([&] { return FR.Variavel(nome); });
            if (!v) Falha("variável '" + nome + "' desconhecida");
            return *v;
        }
        // The argument is plain text up to the first ')', not a sub-rule, so it cannot hold
        // parentheses itself.
        const std::size_t fecha = FRegra.find(')', FPos);
        if (fecha == std::string::npos) Falha("falta ')'");
        const std::string argumento = rtl::Trim(FRegra.substr(FPos, fecha - FPos));
        FPos = fecha + 1;
        if (FR.Funcao) v = Resolver([&] { return FR.Funcao(nome, argumento); });
        if (!v) Falha("função '" + nome + "' desconhecida");
        return *v;
    }
    // The resolver's own refusal, told with the rule.
    template <class F>
    std::optional<double> Resolver(F&& f) const {
        try {
            return f();
        } catch (const rtl::Exception& e) {
            Falha(e.Message());
        }
    }

    const std::string& FRegra;
    const TResolvedor& FR;
    std::size_t FPos = 0;
};

}  // namespace

double Avaliar(const std::string& regra, const TResolvedor& resolvedor) {
    if (rtl::Trim(regra).empty()) return 0;
    return TLeitor(regra, resolvedor).Ler();
}

}  // namespace Nregras
