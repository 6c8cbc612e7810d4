#pragma once
// The WHERE clause of a provider's query and its values, in the order of
// its markers: values are always bound, and a list parameter reaches the
// text only as markers of its validated numbers.
#include <string>
#include <vector>

#include "Nutilinclusao.h"
#include "Variant.h"

namespace provedores {

class TCondicao {
public:
    // Markers are named after the prefix, so that the conditions of the
    // parts of one statement never share one.
    explicit TCondicao(std::string prefixo = "q") : FPrefixo(std::move(prefixo)) {}

    void Adicionar(const std::string& sql, const rtl::TVariantArray& valores = {}) {
        FSql += (FSql.empty() ? " where " : " and ") + sql;
        FValores.insert(FValores.end(), valores.begin(), valores.end());
    }
    // A marker of its own for the value, to stand in the next condition.
    std::string Marca(const rtl::Variant& valor) {
        FValores.push_back(valor);
        return ":" + FPrefixo + std::to_string(FMarcas++);
    }
    // column in the list's items, as a condition in parentheses (the values
    // go in as with Marca); an empty list gives "".
    std::string Trecho(const std::string& coluna, const std::vector<Nutilinclusao::TIntervalo>& lista) {
        std::string cond;
        for (const auto& i : lista) {
            // A single code is an equality, so that the index goes on to the dates.
            if (i.Inicio == i.Fim) {
                cond += (cond.empty() ? "" : " or ") + coluna + " = " + Marca(static_cast<long long>(i.Inicio));
                continue;
            }
            std::string a = Marca(static_cast<long long>(i.Inicio));
            cond += (cond.empty() ? "" : " or ") + coluna + " between " + a + " and " +
                    Marca(static_cast<long long>(i.Fim));
        }
        return cond.empty() ? cond : "(" + cond + ")";
    }
    // The same for a list of texts.
    std::string TrechoTexto(const std::string& coluna, const std::vector<Nutilinclusao::TIntervaloTexto>& lista) {
        std::string cond;
        for (const auto& i : lista) {
            std::string c = i.Inicio == i.Fim ? coluna + " = " + Marca(i.Inicio)
                                              : coluna + " between " + Marca(i.Inicio) + " and " + Marca(i.Fim);
            cond += (cond.empty() ? "" : " or ") + c;
        }
        return cond.empty() ? cond : "(" + cond + ")";
    }
    // column in the list's items; an empty list restricts nothing.
    void Lista(const std::string& coluna, const std::vector<Nutilinclusao::TIntervalo>& lista, bool fora = false) {
        if (lista.empty()) return;
        std::string cond = Trecho(coluna, lista);
        FSql += (FSql.empty() ? " where " : " and ") +
                (fora ? "(" + coluna + " is null or not " + cond + ")" : cond);
    }
    void ListaTexto(const std::string& coluna, const std::vector<Nutilinclusao::TIntervaloTexto>& lista) {
        if (!lista.empty()) Adicionar(TrechoTexto(coluna, lista));
    }
    const std::string& Sql() const { return FSql; }
    const rtl::TVariantArray& Valores() const { return FValores; }

private:
    std::string FPrefixo;
    std::string FSql;
    rtl::TVariantArray FValores;
    int FMarcas = 0;
};

}  // namespace provedores
