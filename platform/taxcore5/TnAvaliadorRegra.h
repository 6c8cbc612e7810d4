#pragma once
// The arithmetic of the host's configurable rules (the expense lines'
// accounting rules, the employee-count rules): numbers with a decimal comma
// or point, + - * /, parentheses and a sign; a name stands for a variable,
// and a name followed by "(argument)" for a function of that argument. What
// a variable or a function is worth is the caller's.
#include <functional>
#include <optional>
#include <string>

namespace Nregras {

// What the rule's names are worth: nullopt (or no function) for a name the
// rule may not use; an argument a function refuses raises an rtl::Exception
// saying why.
struct TResolvedor {
    std::function<std::optional<double>(const std::string& nome)> Variavel;
    // Of one argument (its text, trimmed).
    std::function<std::optional<double>(const std::string& funcao, const std::string& argumento)> Funcao;
};

// The value of the rule; a blank rule is worth 0. A rule that does not
// parse, uses a name or argument the resolver refuses or divides by zero
// raises, quoting the rule.
double Avaliar(const std::string& regra, const TResolvedor& resolvedor);

}  // namespace Nregras
