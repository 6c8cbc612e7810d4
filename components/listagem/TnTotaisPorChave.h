#pragma once
// A closing table: sums by key, gathered row by row while a listing prints,
// and printed in key order after a group closes (a company's total, the end
// of a movement). A key is a list of values (a table kind, a company, a
// code...); numbers order by value and texts by text order, so the rows of
// one kind and company are those whose key begins with them.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TnQuebra.h"
#include "Variant.h"

class TnTotaisPorChave {
public:
    struct TLinha {
        rtl::TVariantArray Chave;
        std::string Descricao;  // the one given when the key first came
        TnDoubleArray Valores;
        std::size_t Chegada = 0;  // how many keys came before it
    };
    // How a table prints: its title before the first row, each row, the
    // total of its rows after the last. A table without rows prints nothing.
    struct TImpressao {
        std::function<void()> Titulo;
        std::function<void(const TLinha&)> Linha;
        std::function<void(const TnDoubleArray&)> Total;
    };

    explicit TnTotaisPorChave(std::size_t valores) : FValores(valores) {}

    // Adds the values (as many as the table has; the missing ones add 0)
    // under the key.
    void Somar(const rtl::TVariantArray& chave, const std::string& descricao, const TnDoubleArray& valores);
    // The same, the description read only when the key first comes (a
    // look-up, from the row that makes the line).
    void Somar(const rtl::TVariantArray& chave, const std::function<std::string()>& descricao,
               const TnDoubleArray& valores);
    // Where a report's sums of a value are not plain additions (rounded at
    // each value): how that value's sums take one, in its rows and in Soma.
    void Acumular(std::size_t valor, TnAcumular acumular);
    // The rows whose key begins with prefixo, in key order.
    std::vector<const TLinha*> Linhas(const rtl::TVariantArray& prefixo = {}) const;
    // The same rows in the order their keys first came (a table that lists
    // its codes as the postings name them).
    std::vector<const TLinha*> LinhasPorChegada(const rtl::TVariantArray& prefixo = {}) const;
    TnDoubleArray Soma(const rtl::TVariantArray& prefixo = {}) const;
    // Prints the rows under prefixo; false when there were none.
    bool Imprimir(const rtl::TVariantArray& prefixo, const TImpressao& como) const;
    // Takes the rows under prefixo out (all of them with none).
    void Limpar(const rtl::TVariantArray& prefixo = {});
    bool Vazia() const { return FLinhas.empty(); }

private:
    struct TMenor {
        bool operator()(const rtl::TVariantArray& a, const rtl::TVariantArray& b) const;
    };
    using TMapa = std::map<rtl::TVariantArray, TLinha, TMenor>;
    // The rows under prefixo: [first, last).
    std::pair<TMapa::const_iterator, TMapa::const_iterator> Trecho(const rtl::TVariantArray& prefixo) const;
    void Adicionar(TnDoubleArray& somas, const TnDoubleArray& valores) const;
    std::size_t FValores;
    TMapa FLinhas;
    std::size_t FChegadas = 0;
    std::vector<TnAcumular> FAcumular;
};
