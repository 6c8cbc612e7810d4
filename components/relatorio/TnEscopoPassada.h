#pragma once
// The pass scope: what a run or a pass makes is given to it once, and goes
// at the pass's end. A report takes it (through TnRelatorio::Passada, or
// TnLivro's Passada and Modulos) so that no step frees or forgets a member
// by hand: the owning pointers it was given are reset and the borrowed
// tables cleared, last given first, also when the pass fails. Only the slots
// are kept: their owner still holds the objects, so a step may free one
// early or fill it again.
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
    void Encerrar() const {
        for (auto i = FFim.rbegin(); i != FFim.rend(); ++i) (*i)();
    }

private:
    std::vector<std::function<void()>> FFim;
};
