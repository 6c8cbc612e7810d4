/*
 * Moves pages through two bounded queues: Entregar fills FFila, the preparing thread turns each
 * page into a writing step kept in FProntas, and the writing thread runs those steps in the same
 * order. One mutex guards both queues and the flags, and one condition variable serves the run and
 * both threads, hence notify_all. FPreparadas tells the writer that no further step will come, so
 * Concluir drains both queues before its joins return.
 */
#include "TFilaDePaginas.h"

#include <utility>

TFilaDePaginas::TFilaDePaginas(std::function<TEscrita(TnrwPagina&&)> preparar, std::size_t espera)
    : FPreparar(std::move(preparar)), FEspera(espera < 1 ? 1 : espera) {
    // Started in the body, once the members are initialised, because both threads use the queues
    // and flags at once.
    FPreparador = std::thread([this] { Preparador(); });
    FEscritor = std::thread([this] { Escritor(); });
}

TFilaDePaginas::TFilaDePaginas(std::function<void(const TnrwPagina&)> desenhar, std::size_t espera)
    : TFilaDePaginas(
          [desenhar = std::move(desenhar)](TnrwPagina&& p) -> TEscrita {
              desenhar(p);
              return {};
          },
          espera) {}

TFilaDePaginas::~TFilaDePaginas() { Parar(true); }

void TFilaDePaginas::Entregar(TnrwPagina pagina) {
    std::unique_lock<std::mutex> l(FTrava);
    FMudou.wait(l, [this] { return FFila.size() < FEspera || FErro; });
    if (FErro) std::rethrow_exception(FErro);
    FFila.push_back(std::move(pagina));
    FMudou.notify_all();
}

void TFilaDePaginas::Concluir() {
    Parar(false);
    // Read without the lock: Parar has joined both threads, so neither can still set FErro.
    if (FErro) std::rethrow_exception(FErro);
}

void TFilaDePaginas::Parar(bool descartar) {
    {
        std::lock_guard<std::mutex> g(FTrava);
        FFim = true;
        if (descartar) {
            FDescartar = true;
            FFila.clear();
            FProntas.clear();
        }
    }
    FMudou.notify_all();
    // The joinable tests let the destructor call Parar again after Concluir has already joined.
    if (FPreparador.joinable()) FPreparador.join();
    if (FEscritor.joinable()) FEscritor.join();
}

void TFilaDePaginas::Falhou(std::exception_ptr erro) {
    std::lock_guard<std::mutex> g(FTrava);
    if (!FErro) FErro = std::move(erro);
    FFila.clear();
    FProntas.clear();
    FMudou.notify_all();
}

void TFilaDePaginas::Preparador() {
    for (;;) {
        TnrwPagina pagina;
        {
            std::unique_lock<std::mutex> l(FTrava);
            FMudou.wait(l, [this] { return !FFila.empty() || FFim || FErro; });
            // FFim alone does not end the loop: pages left in FFila are still prepared, one per
            // turn.
            if (FErro || FDescartar || FFila.empty()) {
                FPreparadas = true;
                FMudou.notify_all();
                return;
            }
            pagina = std::move(FFila.front());
            FFila.pop_front();
        }
        FMudou.notify_all();
        TEscrita escrita;
        try {
            escrita = FPreparar(std::move(pagina));
        } catch (...) {
            Falhou(std::current_exception());
            // The next turn finds FErro set, marks FPreparadas and returns.
            continue;
        }
        if (!escrita) continue;  // drawn in one step
        std::unique_lock<std::mutex> l(FTrava);
        FMudou.wait(l, [this] { return FProntas.size() < FEspera || FErro || FDescartar; });
        if (FErro || FDescartar) continue;
        FProntas.push_back(std::move(escrita));
        FMudou.notify_all();
    }
}

void TFilaDePaginas::Escritor() {
    for (;;) {
        TEscrita escrita;
        {
            std::unique_lock<std::mutex> l(FTrava);
            FMudou.wait(l, [this] { return !FProntas.empty() || FPreparadas || FErro || FDescartar; });
            if (FErro || FDescartar || FProntas.empty()) return;
            escrita = std::move(FProntas.front());
            FProntas.pop_front();
        }
        FMudou.notify_all();
        try {
            escrita();
        } catch (...) {
            Falhou(std::current_exception());
            return;
        }
    }
}
