#include "Nutilinclusao.h"

#include "Exception.h"
#include "SysUtils.h"

namespace Nutilinclusao {

namespace {
[[noreturn]] void Invalida(const std::string& texto) {
    throw rtl::Exception("Lista de códigos inválida: '" + texto +
                         "'. Informe códigos numéricos separados por ';' ou intervalos como 1..5.");
}

std::int64_t Numero(const std::string& item, const std::string& texto) {
    std::string t = rtl::Trim(item);
    if (!rtl::IsDigitsOnly(t) || t.size() > 18) Invalida(texto);
    return rtl::StrToInt64(t);
}
}  // namespace

std::vector<TIntervalo> LerLista(const std::string& texto) {
    std::string t = rtl::Trim(texto);
    if (!t.empty() && t.front() == '(') {
        if (t.back() != ')') Invalida(texto);
        t = rtl::Trim(t.substr(1, t.size() - 2));
    }
    std::vector<TIntervalo> out;
    if (t.empty() || t == "0") return out;
    std::size_t start = 0;
    while (start <= t.size()) {
        std::size_t end = t.find(';', start);
        std::string item = rtl::Trim(t.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (item.empty()) {
            // A trailing ";" is tolerated; an empty item between two is not.
            if (end != std::string::npos) Invalida(texto);
        } else {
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
            if (out.back().Inicio > out.back().Fim) Invalida(texto);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

bool EstaNaLista(std::int64_t valor, const std::vector<TIntervalo>& lista) {
    if (lista.empty()) return true;
    for (const auto& i : lista)
        if (valor >= i.Inicio && valor <= i.Fim) return true;
    return false;
}

}  // namespace Nutilinclusao
