#pragma once
// Finished pages drawn on a thread of their own, in the order they come, while
// the run lays out the next ones. A few pages wait at most, so memory stays
// that of a few pages. The first failure to draw stops the drawing and is
// raised to the run at its next page or when the drawing is concluded.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "TnrwDocumento.h"

class TFilaDePaginas {
public:
    explicit TFilaDePaginas(std::function<void(const TnrwPagina&)> desenhar, std::size_t espera = 8);
    // Stops the drawing, dropping the pages still waiting (a run that fails).
    ~TFilaDePaginas();
    TFilaDePaginas(const TFilaDePaginas&) = delete;
    TFilaDePaginas& operator=(const TFilaDePaginas&) = delete;

    // Waits while the queue is full; raises a failure to draw an earlier page.
    void Entregar(TnrwPagina pagina);
    // Every page given drawn, then the thread ended; raises the first failure.
    void Concluir();

private:
    void Desenhista();
    void Parar(bool descartar);

    std::function<void(const TnrwPagina&)> FDesenhar;
    const std::size_t FEspera;
    std::mutex FTrava;
    std::condition_variable FTem, FLivre;
    std::deque<TnrwPagina> FFila;
    bool FFim = false;
    std::exception_ptr FErro;
    std::thread FThread;
};
