#include "TFilaDePaginas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
TnrwPagina Pagina(int numero) {
    TnrwPagina p;
    p.numero = numero;
    return p;
}
}  // namespace

TEST(FilaDePaginas, DrawsEveryPageInTheOrderGiven) {
    std::vector<int> desenhadas;
    {
        // A queue of two makes the run wait on the drawing most of the time.
        TFilaDePaginas fila([&](const TnrwPagina& p) { desenhadas.push_back(p.numero); }, 2);
        for (int i = 1; i <= 500; ++i) fila.Entregar(Pagina(i));
        fila.Concluir();
        ASSERT_EQ(desenhadas.size(), 500u);
    }
    for (int i = 0; i < 500; ++i) ASSERT_EQ(desenhadas[i], i + 1);
}

TEST(FilaDePaginas, AFailureToDrawReachesTheRunAndStopsTheDrawing) {
    // Raised at a later page the run gives, or else when it concludes.
    for (const bool entregaDepois : {true, false}) {
        SCOPED_TRACE(entregaDepois);
        std::vector<int> desenhadas;
        TFilaDePaginas fila(
            [&](const TnrwPagina& p) {
                if (p.numero == 3) throw std::runtime_error("disco cheio");
                desenhadas.push_back(p.numero);
            },
            1);
        for (int i = 1; i <= 3; ++i) fila.Entregar(Pagina(i));
        if (entregaDepois) {
            try {
                for (int i = 4; i <= 100; ++i) fila.Entregar(Pagina(i));
                FAIL() << "the failure did not reach the run";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "disco cheio");
            }
        }
        EXPECT_THROW(fila.Concluir(), std::runtime_error);
        EXPECT_EQ(desenhadas, (std::vector<int>{1, 2}));
    }
}

TEST(FilaDePaginas, ARunThatFailsDropsThePagesStillWaiting) {
    std::atomic<bool> solto{false};
    std::atomic<int> desenhadas{0};
    std::thread soltar;
    {
        TFilaDePaginas fila(
            [&](const TnrwPagina&) {
                while (!solto) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++desenhadas;
            },
            4);
        for (int i = 1; i <= 5; ++i) fila.Entregar(Pagina(i));
        soltar = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            solto = true;
        });
        // Leaves without concluding, as a run that raised does.
    }
    soltar.join();
    // Only the page being drawn when the run ended.
    EXPECT_EQ(desenhadas, 1);
}
