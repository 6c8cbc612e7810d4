#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "Exception.h"
#include "TnrwArquivoSaida.h"
#include "TnrwDocumento.h"
#include "TnrwMetrica.h"
#include "Utf8.h"

namespace {

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Character grid of the text form: one column is 7 layout units, one row 14.
constexpr double kColuna = 7.0;
constexpr double kLinha = 14.0;

}  // namespace

namespace TnrwRender {

std::string Texto(const TnrwDocumento& doc) {
    std::string out;
    for (std::size_t p = 0; p < doc.paginas.size(); ++p) {
        const TnrwPagina& pg = doc.paginas[p];
        const int cols = std::max(1, static_cast<int>(std::ceil(pg.largura / kColuna)));
        const int rows = std::max(1, static_cast<int>(std::ceil(pg.altura / kLinha)));
        std::vector<std::u32string> grade(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(cols), U' '));
        auto put = [&](int r, int c, char32_t ch) {
            if (r >= 0 && r < rows && c >= 0 && c < cols) grade[r][c] = ch;
        };
        // Texts first; lines only where they cross no text, since a row of
        // the grid is taller than a thin band.
        std::vector<bool> linhaComTexto(static_cast<std::size_t>(rows), false);
        // A text prints inside its width, as on paper and by the same rule,
        // in columns of the grid.
        const TnrwMedida colunas = TnrwMedida::EmColunas(1);
        for (const auto& it : pg.itens) {
            if (it.tipo != TnrwItem::Tipo::Texto) continue;
            const int inicio = static_cast<int>(std::lround(it.x / kColuna));
            const int largura = static_cast<int>(std::lround(it.w / kColuna));
            const std::string& valor = it.valor.empty() ? it.texto : it.valor;
            const std::string texto = it.w > 0 ? colunas.Ajustar(valor, largura, it.memo) : valor;
            auto linhas = Linhas(texto);
            for (std::size_t k = 0; k < linhas.size(); ++k) {
                std::u32string s = rtl::utf8::Decode(linhas[k]);
                int c0 = inicio;
                int len = static_cast<int>(s.size());
                if (it.alinhamento == 1) c0 += largura - len;
                else if (it.alinhamento == 2) c0 += (largura - len) / 2;
                int r = static_cast<int>(std::lround(it.y / kLinha)) + static_cast<int>(k);
                for (int i = 0; i < len; ++i) put(r, c0 + i, s[static_cast<std::size_t>(i)]);
                if (r >= 0 && r < rows && len > 0) linhaComTexto[static_cast<std::size_t>(r)] = true;
            }
        }
        auto traco = [&](int r, int c, char32_t ch) {
            if (r >= 0 && r < rows && c >= 0 && c < cols && grade[r][c] == U' ' && !linhaComTexto[r]) grade[r][c] = ch;
        };
        auto barra = [&](int r, int c) {
            if (r >= 0 && r < rows && c >= 0 && c < cols && grade[r][c] == U' ') grade[r][c] = U'|';
        };
        for (const auto& it : pg.itens) {
            if (it.tipo == TnrwItem::Tipo::Texto) continue;
            int c0 = static_cast<int>(std::lround(it.x / kColuna));
            int c1 = static_cast<int>(std::lround((it.x + it.w) / kColuna));
            int r0 = static_cast<int>(std::lround(it.y / kLinha));
            int r1 = static_cast<int>(std::lround((it.y + it.h) / kLinha));
            if (it.tipo == TnrwItem::Tipo::Linha) {
                if (std::fabs(it.h) < 1) {
                    for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c) traco(r0, c, U'-');
                } else if (std::fabs(it.w) < 1) {
                    for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r) barra(r, c0);
                }
            } else {
                for (int c = c0; c <= c1; ++c) {
                    traco(r0, c, U'-');
                    traco(r1, c, U'-');
                }
                for (int r = r0; r <= r1; ++r) {
                    barra(r, c0);
                    barra(r, c1);
                }
            }
        }
        // Trailing blanks and empty rows at the page foot go.
        std::vector<std::string> linhas;
        for (auto& row : grade) {
            std::size_t end = row.find_last_not_of(U' ');
            linhas.push_back(end == std::u32string::npos ? std::string() : rtl::utf8::Encode(row.substr(0, end + 1)));
        }
        while (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
        if (p > 0) out += "\f";
        for (const auto& l : linhas) out += l + "\n";
    }
    return out;
}

void Pdf(const TnrwDocumento& doc, const std::string& arquivo) {
    const double k = 72.0 / kUnidadesPorPolegada;  // layout units to points
    double w0 = doc.paginas.empty() ? 8.27 * 72 : doc.paginas[0].largura * k;
    double h0 = doc.paginas.empty() ? 11.69 * 72 : doc.paginas[0].altura * k;
    // cairo's own file stream hides failed writes: every write goes through
    // a checked file, and its first failure is the one reported.
    TnrwArquivoSaida saida(arquivo);
    struct TEscrita {
        TnrwArquivoSaida& saida;
        std::exception_ptr erro;
    } escrita{saida, nullptr};
    auto escrever = [](void* fecho, const unsigned char* dados, unsigned int n) -> cairo_status_t {
        auto* e = static_cast<TEscrita*>(fecho);
        if (e->erro) return CAIRO_STATUS_WRITE_ERROR;
        try {
            e->saida.Escrever(dados, n);
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            e->erro = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    };
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(escrever, &escrita, w0, h0);
    cairo_t* cr = cairo_create(surface);
    auto falha = [&](const char* onde) {
        std::string msg = std::string("Erro ao gerar o PDF (") + onde + "): " +
                          cairo_status_to_string(cairo_surface_status(surface));
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw rtl::Exception(msg);
    };
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) falha(arquivo.c_str());
    for (const auto& pg : doc.paginas) {
        cairo_pdf_surface_set_size(surface, pg.largura * k, pg.altura * k);
        cairo_save(cr);
        cairo_scale(cr, k, k);
        cairo_set_source_rgb(cr, 0, 0, 0);
        for (const auto& it : pg.itens) {
            if (it.tipo == TnrwItem::Tipo::Texto) {
                // Placed with the writer's widths; the text already fits its
                // label, and the clip, a little wider than the label, only
                // keeps a glyph's overhang from reaching the next one.
                TnrwMetrica::SelecionarFonte(cr, it.fonte);
                const TnrwMedida medida = TnrwMedida::DaFonte(it.fonte);
                cairo_font_extents_t fe;
                cairo_font_extents(cr, &fe);
                auto linhas = Linhas(it.texto);
                cairo_save(cr);
                if (it.w > 0) {
                    const double folga = fe.height / 4;
                    cairo_rectangle(cr, it.x - folga, it.y - fe.height, it.w + 2 * folga,
                                    fe.height * (static_cast<double>(linhas.size()) + 2));
                    cairo_clip(cr);
                }
                for (std::size_t i = 0; i < linhas.size(); ++i) {
                    const double avanco = medida.Largura(linhas[i]);
                    double x = it.x;
                    if (it.alinhamento == 1) x = it.x + it.w - avanco;
                    else if (it.alinhamento == 2) x = it.x + (it.w - avanco) / 2;
                    double y = it.y + fe.ascent + static_cast<double>(i) * fe.height;
                    cairo_move_to(cr, x, y);
                    cairo_show_text(cr, linhas[i].c_str());
                    if (it.fonte.Underline) {
                        cairo_move_to(cr, x, y + 1.5);
                        cairo_line_to(cr, x + avanco, y + 1.5);
                        cairo_set_line_width(cr, 0.8);
                        cairo_stroke(cr);
                    }
                }
                cairo_restore(cr);
            } else {
                cairo_set_line_width(cr, std::max(0.5, it.espessura));
                if (it.tipo == TnrwItem::Tipo::Linha) {
                    cairo_move_to(cr, it.x, it.y);
                    cairo_line_to(cr, it.x + it.w, it.y + it.h);
                } else {
                    cairo_rectangle(cr, it.x, it.y, it.w, it.h);
                }
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
        cairo_show_page(cr);
    }
    if (doc.paginas.empty()) cairo_show_page(cr);  // a readable file even when nothing printed
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t st = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (escrita.erro) std::rethrow_exception(escrita.erro);
    if (st != CAIRO_STATUS_SUCCESS)
        throw rtl::Exception(std::string("Erro ao gerar o PDF: ") + cairo_status_to_string(st));
    saida.Fechar();
}

}  // namespace TnrwRender
