#pragma once
// Finished pages drawn off the run, in the order they come, while the run
// lays out the next ones: each page is prepared on a thread of its own and
// written on another, so that preparing a page overlaps writing the one
// before. A few pages wait at each step at most, so memory stays that of a
// few pages. The first failure stops the drawing and is raised to the run at
// its next page or when the drawing is concluded.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "TnrwDocumento.h"

class TFilaDePaginas {
public:
    // What writes a prepared page, in the pages' order.
    using TEscrita = std::function<void()>;
    // preparar makes a page ready (on the preparing thread) and gives the
    // step that writes it (run on the writing thread).
    explicit TFilaDePaginas(std::function<TEscrita(TnrwPagina&&)> preparar, std::size_t espera = 8);
    // A page drawn in one step, where pages are prepared.
    explicit TFilaDePaginas(std::function<void(const TnrwPagina&)> desenhar, std::size_t espera = 8);
    // Stops the drawing, dropping the pages still waiting (a run that fails).
    ~TFilaDePaginas();
    TFilaDePaginas(const TFilaDePaginas&) = delete;
    TFilaDePaginas& operator=(const TFilaDePaginas&) = delete;

    // Waits while the queue is full; raises a failure to draw an earlier page.
    void Entregar(TnrwPagina pagina);
    // Every page given drawn, then the threads ended; raises the first failure.
    void Concluir();

private:
    void Preparador();
    void Escritor();
    void Parar(bool descartar);
    // The first failure: both steps stop and drop what waits.
    void Falhou(std::exception_ptr erro);

    std::function<TEscrita(TnrwPagina&&)> FPreparar;
    const std::size_t FEspera;
    std::mutex FTrava;
    std::condition_variable FMudou;
    std::deque<TnrwPagina> FFila;
    std::deque<TEscrita> FProntas;
    bool FFim = false;         // no page comes any more
    bool FPreparadas = false;  // and every one given is prepared
    bool FDescartar = false;   // nor is any other drawn (a run that failed)
    std::exception_ptr FErro;
    std::thread FPreparador, FEscritor;
};
