#include "TFilaDePaginas.h"

#include <utility>

TFilaDePaginas::TFilaDePaginas(std::function<void(const TnrwPagina&)> desenhar, std::size_t espera)
    : FDesenhar(std::move(desenhar)), FEspera(espera < 1 ? 1 : espera), FThread([this] { Desenhista(); }) {}

TFilaDePaginas::~TFilaDePaginas() { Parar(true); }

void TFilaDePaginas::Entregar(TnrwPagina pagina) {
    std::unique_lock<std::mutex> l(FTrava);
    FLivre.wait(l, [this] { return FFila.size() < FEspera || FErro; });
    if (FErro) std::rethrow_exception(FErro);
    FFila.push_back(std::move(pagina));
    FTem.notify_one();
}

void TFilaDePaginas::Concluir() {
    Parar(false);
    if (FErro) std::rethrow_exception(FErro);
}

void TFilaDePaginas::Parar(bool descartar) {
    {
        std::lock_guard<std::mutex> g(FTrava);
        FFim = true;
        if (descartar) FFila.clear();
    }
    FTem.notify_one();
    if (FThread.joinable()) FThread.join();
}

void TFilaDePaginas::Desenhista() {
    for (;;) {
        TnrwPagina pagina;
        {
            std::unique_lock<std::mutex> l(FTrava);
            FTem.wait(l, [this] { return !FFila.empty() || FFim; });
            if (FFila.empty()) return;
            pagina = std::move(FFila.front());
            FFila.pop_front();
        }
        FLivre.notify_one();
        try {
            FDesenhar(pagina);
        } catch (...) {
            std::lock_guard<std::mutex> g(FTrava);
            FErro = std::current_exception();
            FFila.clear();
            FLivre.notify_all();
            return;
        }
    }
}
