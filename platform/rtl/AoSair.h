#pragma once
// A scope guard: the action runs when the scope is left, by return or by
// exception. Clean-up that must run when a report fails is written once with
// it, never as a catch-and-rethrow copy.
#include <utility>

namespace rtl {

template <class F>
class TAoSair {
public:
    explicit TAoSair(F acao) : FAcao(std::move(acao)) {}
    ~TAoSair() {
        if (FAtivo) FAcao();
    }
    TAoSair(const TAoSair&) = delete;
    TAoSair& operator=(const TAoSair&) = delete;
    // The action will not run.
    void Cancelar() { FAtivo = false; }

private:
    F FAcao;
    bool FAtivo = true;
};

// auto fim = rtl::AoSair([&] { ... });
template <class F>
[[nodiscard]] TAoSair<F> AoSair(F acao) {
    return TAoSair<F>(std::move(acao));
}

// Sets a flag for the length of a scope and restores its value after it.
class TSinalizador {
public:
    explicit TSinalizador(bool& sinal, bool valor = true) : FSinal(sinal), FAnterior(sinal) { FSinal = valor; }
    ~TSinalizador() { FSinal = FAnterior; }
    TSinalizador(const TSinalizador&) = delete;
    TSinalizador& operator=(const TSinalizador&) = delete;

private:
    bool& FSinal;
    bool FAnterior;
};

}  // namespace rtl
