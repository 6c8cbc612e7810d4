#pragma once
// The pass scope: what a run or a pass makes is given to it once, and goes
// at the pass's end. A report takes it (through TnRelatorio::Passada, or
// TnLivro's Passada and Modulos) so that no step frees, forgets or resets a
// member by hand: the owning pointers it was given are reset, the borrowed
// tables cleared and the running values put back as they were when given,
// last given first, also when the pass fails. Only the slots are kept: their
// owner still holds the objects, so a step may free one early or fill it
// again.
#include <functional>
#include <memory>
#include <vector>

class TnEscopoPassada {
public:
    TnEscopoPassada() = default;
    TnEscopoPassada(const TnEscopoPassada&) = delete;
    TnEscopoPassada& operator=(const TnEscopoPassada&) = delete;

    template <class T, class D>
    void Possuir(std::unique_ptr<T, D>& dono) {
        FFim.push_back([&dono] { dono.reset(); });
    }
    template <class T>
    void Emprestar(T*& tabela) {
        FFim.push_back([&tabela] { tabela = nullptr; });
    }
    // The value goes back to what it held when given (in the constructor:
    // its first value), so that each pass starts from it.
    template <class T>
    void Restaurar(T& valor) {
        FFim.push_back([&valor, inicial = valor] { valor = inicial; });
    }
    void Encerrar() const {
        for (auto i = FFim.rbegin(); i != FFim.rend(); ++i) (*i)();
    }

private:
    std::vector<std::function<void()>> FFim;
};
