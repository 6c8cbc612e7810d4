/*
 * Runs the page queue through its outcomes: all pages drawn in order, a drawing failure raised to
 * the caller, and destruction with pages still waiting. The last test feeds a PDF writer through
 * both threads and compares the file with one drawn directly. What the drawing callbacks touch is
 * declared before the queue, so it outlives the threads, and plain vectors are read only after
 * Concluir has joined them.
 */
#include "TFilaDePaginas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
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
        // Checked before the loop below indexes the vector, so a short result fails here instead
        // of reading past its end.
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
        // None of these three calls can raise: page 3 fails only after it has left the queue,
        // which is after its own Entregar stored it.
        for (int i = 1; i <= 3; ++i) fila.Entregar(Pagina(i));
        if (entregaDepois) {
            try {
                // With a queue of one, page 4 may still be accepted while page 3 is being drawn.
                // Page 5 then waits for room that only page 3's end can bring, so the failure is
                // raised at page 5 at the latest.
                for (int i = 4; i <= 100; ++i) fila.Entregar(Pagina(i));
                FAIL() << "the failure did not reach the run";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "disco cheio");
            }
        }
        // The failure stays stored after Entregar has raised it, so Concluir raises it in both
        // rounds.
        EXPECT_THROW(fila.Concluir(), std::runtime_error);
        EXPECT_EQ(desenhadas, (std::vector<int>{1, 2}));
    }
}

TEST(FilaDePaginas, ARunThatFailsDropsThePagesStillWaiting) {
    std::atomic<bool> solto{false};
    std::atomic<int> desenhadas{0};
    // Declared outside the block because the destructor waits for the page this thread releases;
    // it can be joined only afterwards.
    std::thread soltar;
    {
        TFilaDePaginas fila(
            [&](const TnrwPagina&) {
                while (!solto) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++desenhadas;
            },
            4);
        // The queue holds four, so the fifth call returns only once page 1 has been taken. Page 1
        // is then held in the callback while pages 2 to 5 wait.
        for (int i = 1; i <= 5; ++i) fila.Entregar(Pagina(i));
        soltar = std::thread([&] {
            // The pause gives the destructor time to clear the waiting pages before page 1 is let
            // go.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            solto = true;
        });
        // Leaves without concluding, as a run that raised does.
    }
    soltar.join();
    // Only the page being drawn when the run ended.
    EXPECT_EQ(desenhadas, 1);
}

namespace {
// The file without its creation date, the one part two drawings differ in.
std::string SemData(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::string out, linha;
    // A file that cannot be opened gives an empty string, and a last line without a newline gains
    // one, equally for both files.
    while (std::getline(f, linha))
        if (linha.find("/CreationDate") == std::string::npos) out += linha + "\n";
    return out;
}

TnrwItem Texto(double x, double y, double w, const std::string& t, TnrwFonte f = {}, int alinhamento = 0) {
    TnrwItem it;
    it.x = x;
    it.y = y;
    it.w = w;
    it.h = 12;
    it.texto = t;
    it.fonte = f;
    it.alinhamento = alinhamento;
    return it;
}
}  // namespace

TEST(FilaDePaginas, PagesPreparedOnOneThreadAndWrittenOnAnotherMakeThePdfOfPlainDrawing) {
    // Two fonts in turn, aligned texts, a memo's lines, a text wider than its
    // label (clipped), an underline, lines and boxes of two widths.
    TnrwDocumento doc;
    for (int n = 1; n <= 12; ++n) {
        TnrwPagina p;
        p.largura = 794;
        p.altura = 1123;
        p.numero = n;
        TnrwFonte negrito{9, true, false, false}, sublinhado{7, false, true, true};
        for (int i = 0; i < 40; ++i) {
            const double y = 40 + 20 * i;
            p.itens.push_back(Texto(30, y, 120, "Linha " + std::to_string(i) + " da página " + std::to_string(n)));
            p.itens.push_back(Texto(160, y, 80, "1.234,5" + std::to_string(i % 10), negrito, 1));
            p.itens.push_back(Texto(250, y, 90, "Centro", sublinhado, 2));
            TnrwItem l;
            // Kind and thickness vary independently: i = 0 gives a box of thickness 2, 1 a line of
            // 1, 2 a box of 1 and 3 a line of 2.
            l.tipo = i % 2 ? TnrwItem::Tipo::Linha : TnrwItem::Tipo::Retangulo;
            l.x = 20;
            l.y = y;
            l.w = i % 2 ? 500 : 10;
            l.h = i % 2 ? 0 : 10;
            l.espessura = i % 3 ? 1 : 2;
            p.itens.push_back(l);
        }
        p.itens.push_back(Texto(400, 40, 60, "WWWWWWWWWWWWWWWW largo demais"));
        TnrwItem memo = Texto(400, 100, 150, "Primeira linha\nSegunda linha\r\nTerceira");
        memo.memo = true;
        p.itens.push_back(memo);
        doc.paginas.push_back(std::move(p));
    }
    const auto pasta = std::filesystem::temp_directory_path();
    const std::string simples = (pasta / "fila-simples.pdf").string(), fila = (pasta / "fila-preparada.pdf").string();
    TnrwRender::Pdf(doc, simples);
    {
        TnrwRender::TnrwPdf pdf(fila);
        TFilaDePaginas f(
            [&pdf](TnrwPagina&& p) -> TFilaDePaginas::TEscrita {
                auto pronta = pdf.Preparar(p);
                // The closure holds its own copy of pronta, so the prepared page can still be
                // reached when the writing thread runs the step.
                return [&pdf, pronta] { pdf.Emitir(*pronta); };
            },
            2);
        // Entregar takes its page by value, so doc keeps its pages.
        for (const auto& p : doc.paginas) f.Entregar(p);
        f.Concluir();
        // Closed only after Concluir has joined the threads, when no Emitir can still be running.
        pdf.Fechar();
        EXPECT_EQ(pdf.Paginas(), 12);
    }
    const std::string a = SemData(simples), b = SemData(fila);
    // Two missing files would both read as empty and compare equal; the size rules that out.
    EXPECT_GT(a.size(), 1000u);
    // Compared as a bool so that a mismatch prints the short message and not the contents of both
    // PDFs.
    EXPECT_TRUE(a == b) << "the PDFs differ";
    std::filesystem::remove(simples);
    std::filesystem::remove(fila);
}
