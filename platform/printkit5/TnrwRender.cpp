#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "AoSair.h"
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

// Character grid of the text form. A column is at most 7 layout units and a
// row at least 14; a page of small print gets narrower columns, so that every
// text shows in the grid what it shows on paper, and rows are pushed apart so
// that two lines of print never fall on one row.
constexpr double kColuna = 7.0;
constexpr double kColunaMinima = 3.0;
constexpr double kLinha = 14.0;
// Texts whose tops differ by less than this share a row.
constexpr double kMesmaLinha = 4.0;

// Height of a line of print, in layout units (the PDF's line spacing).
double AlturaLinha(const TnrwFonte& f) { return f.Size * kUnidadesPorPolegada / 72.0 * 1.164; }

double ColunaDaPagina(const TnrwPagina& pg) {
    double col = kColuna;
    for (const auto& it : pg.itens) {
        if (it.tipo != TnrwItem::Tipo::Texto || it.w <= 0) continue;
        // One column more than the text: a blank keeps it from the next one.
        for (const auto& l : Linhas(it.texto)) {
            const std::size_t n = rtl::utf8::Decode(l).size();
            if (n > 0) col = std::min(col, it.w / static_cast<double>(n + 1));
        }
    }
    return std::max(col, kColunaMinima);
}

// Rows of the page: each distinct top of a line of print gets its own row,
// in order. A line goes on the row after the one above it, and a blank row
// more for each row of white that the paper shows between them (half a row
// or more counts as one), so that equal distances on paper are equal in the
// text wherever they fall on the page.
class TLinhasDaPagina {
public:
    explicit TLinhasDaPagina(const TnrwPagina& pg) {
        std::vector<std::pair<double, double>> linhas;  // top and foot of each line of print
        for (const auto& it : pg.itens) {
            if (it.tipo != TnrwItem::Tipo::Texto) continue;
            const std::size_t n = Linhas(it.texto).size();
            const double altura = AlturaLinha(it.fonte);
            for (std::size_t k = 0; k < n; ++k) {
                const double y = it.y + static_cast<double>(k) * altura;
                linhas.emplace_back(y, y + altura);
            }
        }
        std::sort(linhas.begin(), linhas.end());
        double pe = 0;  // the lowest foot of the lines on the row above
        for (const auto& [y, fim] : linhas) {
            if (!FTopos.empty() && y - FTopos.back() < kMesmaLinha) {
                pe = std::max(pe, fim);
                continue;
            }
            FLinhas.push_back(FLinhas.empty() ? static_cast<int>(std::lround(y / kLinha))
                                              : FLinhas.back() + 1 + static_cast<int>(std::lround(std::max(0.0, y - pe) / kLinha)));
            FTopos.push_back(y);
            pe = fim;
        }
    }
    // Row of a line of print (the k-th of a text at y).
    int DoTexto(double y) const {
        auto i = std::upper_bound(FTopos.begin(), FTopos.end(), y + kMesmaLinha / 2);
        return i == FTopos.begin() ? static_cast<int>(std::lround(y / kLinha)) : FLinhas[static_cast<std::size_t>(i - FTopos.begin() - 1)];
    }
    // Row of a line or box edge: after the print above it, before the print below.
    int DoTraco(double y) const {
        auto i = std::upper_bound(FTopos.begin(), FTopos.end(), y);
        const std::size_t g = static_cast<std::size_t>(i - FTopos.begin());
        int r = g == 0 ? static_cast<int>(std::lround(y / kLinha))
                       : FLinhas[g - 1] + static_cast<int>(std::lround((y - FTopos[g - 1]) / kLinha));
        if (g < FTopos.size()) r = std::min(r, FLinhas[g]);
        return r;
    }
    int Total(double altura) const {
        const int r = static_cast<int>(std::ceil(altura / kLinha));
        return FLinhas.empty() ? r : std::max(r, FLinhas.back() + 1 + static_cast<int>(std::ceil((altura - FTopos.back()) / kLinha)));
    }

private:
    std::vector<double> FTopos;
    std::vector<int> FLinhas;
};

}  // namespace

namespace TnrwRender {

std::string TextoDaPagina(const TnrwPagina& pg) {
    std::string out;
    {
        const double coluna = ColunaDaPagina(pg);
        const TLinhasDaPagina linhasDaPagina(pg);
        const int cols = std::max(1, static_cast<int>(std::ceil(pg.largura / coluna)));
        const int rows = std::max(1, linhasDaPagina.Total(pg.altura));
        std::vector<std::u32string> grade(static_cast<std::size_t>(rows), std::u32string(static_cast<std::size_t>(cols), U' '));
        auto put = [&](int r, int c, char32_t ch) {
            if (r >= 0 && r < rows && c >= 0 && c < cols) grade[r][c] = ch;
        };
        auto colunaDe = [&](double x) { return static_cast<int>(std::lround(x / coluna)); };
        // Texts first; lines only where they cross no text, since a row of
        // the grid is taller than a thin band.
        std::vector<bool> linhaComTexto(static_cast<std::size_t>(rows), false);
        // A text prints inside its width, as on paper and by the same rule,
        // in columns of the grid.
        const TnrwMedida colunas = TnrwMedida::EmColunas(1);
        for (const auto& it : pg.itens) {
            if (it.tipo != TnrwItem::Tipo::Texto) continue;
            const int inicio = colunaDe(it.x);
            // The label's last column stays blank, so that two amounts side
            // by side never run together.
            const int largura = std::max(1, colunaDe(it.x + it.w) - inicio - 1);
            const std::string& valor = it.valor.empty() ? it.texto : it.valor;
            const std::string texto = it.w > 0 ? colunas.Ajustar(valor, largura, it.memo) : valor;
            auto linhas = Linhas(texto);
            for (std::size_t k = 0; k < linhas.size(); ++k) {
                std::u32string s = rtl::utf8::Decode(linhas[k]);
                int c0 = inicio;
                int len = static_cast<int>(s.size());
                if (it.alinhamento == 1) c0 += largura - len;
                else if (it.alinhamento == 2) c0 += (largura - len) / 2;
                const int r = k == 0 ? linhasDaPagina.DoTexto(it.y)
                                     : std::max(linhasDaPagina.DoTexto(it.y) + static_cast<int>(k),
                                                linhasDaPagina.DoTexto(it.y + static_cast<double>(k) * AlturaLinha(it.fonte)));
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
            if (it.tipo == TnrwItem::Tipo::Texto || it.tipo == TnrwItem::Tipo::Fundo) continue;
            int c0 = colunaDe(it.x);
            int c1 = colunaDe(it.x + it.w);
            int r0 = linhasDaPagina.DoTraco(it.y);
            // A vertical line that ends where the next band's print begins
            // stays on its own rows.
            int r1 = linhasDaPagina.DoTraco(it.y + it.h - (std::fabs(it.w) < 1 ? 1 : 0));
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
        for (const auto& l : linhas) out += l + "\n";
    }
    return out;
}

std::string Texto(const TnrwDocumento& doc) {
    std::string out;
    for (std::size_t p = 0; p < doc.paginas.size(); ++p) {
        if (p > 0) out += "\f";
        out += TextoDaPagina(doc.paginas[p]);
    }
    return out;
}

struct TnrwPdf::TEstado {
    explicit TEstado(TnrwArquivoSaida arquivo) : saida(std::move(arquivo)), escrita{saida, nullptr} {}
    TnrwArquivoSaida saida;
    struct TEscrita {
        TnrwArquivoSaida& saida;
        std::exception_ptr erro;
    } escrita;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // The surface's font options, read once: pages are prepared with them
    // on another thread while the surface is written.
    cairo_font_options_t* opcoes = cairo_font_options_create();
    int paginas = 0;
    ~TEstado() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        cairo_font_options_destroy(opcoes);
    }
};

TnrwPdf::TnrwPdf(const std::string& arquivo) : TnrwPdf(TnrwArquivoSaida(arquivo)) {}

TnrwPdf::TnrwPdf(TnrwArquivoSaida saida) : F(std::make_unique<TEstado>(std::move(saida))) {
    // cairo's own file stream hides failed writes: every write goes through
    // a checked file, and its first failure is the one reported.
    auto escrever = [](void* fecho, const unsigned char* dados, unsigned int n) -> cairo_status_t {
        auto* e = static_cast<TEstado::TEscrita*>(fecho);
        if (e->erro) return CAIRO_STATUS_WRITE_ERROR;
        try {
            e->saida.Escrever(dados, n);
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            e->erro = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    };
    F->surface = cairo_pdf_surface_create_for_stream(escrever, &F->escrita, 8.27 * 72, 11.69 * 72);
    F->cr = cairo_create(F->surface);
    cairo_surface_get_font_options(F->surface, F->opcoes);
    if (cairo_surface_status(F->surface) != CAIRO_STATUS_SUCCESS)
        throw rtl::Exception(std::string("Erro ao gerar o PDF (") + F->saida.Caminho() + "): " +
                             cairo_status_to_string(cairo_surface_status(F->surface)));
}

TnrwPdf::~TnrwPdf() = default;

int TnrwPdf::Paginas() const { return F->paginas; }

// The page's texts go out in one run per font and its lines in one path
// per width: the PDF surface weighs every drawing operation.
struct TnrwPdf::TPaginaPreparada {
    double largura = 0, altura = 0;  // layout units
    // A text wider than its label (a glyph's overhang), drawn on its own,
    // clipped a little wider than the label, before the runs.
    struct TRecorte {
        TnrwFonte fonte;
        double x = 0, y = 0, w = 0, h = 0;
        std::vector<std::pair<std::array<double, 2>, std::string>> linhas;
    };
    struct TLote {
        TnrwFonte fonte;
        std::string utf8;
        std::vector<cairo_glyph_t> glifos;
        std::vector<cairo_text_cluster_t> grupos;
    };
    struct TTraco {
        bool linha = true;
        double x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<TRecorte> recortes;
    std::vector<TLote> lotes;
    std::vector<std::pair<double, std::vector<TTraco>>> tracos;
    std::vector<std::array<double, 4>> sublinhados;
    std::vector<std::array<double, 4>> fundos;  // x, y, w, h
};

namespace {
constexpr double kPontos = 72.0 / kUnidadesPorPolegada;  // layout units to points
constexpr double kCinzaZebra = 0.9;                        // the stripe's grey, light enough to read through
}  // namespace

std::shared_ptr<TnrwPdf::TPaginaPreparada> TnrwPdf::Preparar(const TnrwPagina& pg) const {
    auto out = std::make_shared<TPaginaPreparada>();
    TPaginaPreparada& p = *out;
    p.largura = pg.largura;
    p.altura = pg.altura;
    // The fonts as the page's context gives them, made once a page.
    struct TFonte {
        TnrwFonte fonte;
        cairo_scaled_font_t* sf = nullptr;
        cairo_font_extents_t fe{};
    };
    std::vector<TFonte> fontes;
    auto semFontes = rtl::AoSair([&fontes] {
        for (auto& f : fontes) cairo_scaled_font_destroy(f.sf);
    });
    auto fonte = [&](const TnrwFonte& f) -> const TFonte& {
        for (const auto& x : fontes)
            if (x.fonte.Size == f.Size && x.fonte.Bold == f.Bold && x.fonte.Italic == f.Italic) return x;
        TFonte n{f, TnrwMetrica::FonteDaSuperficie(f, kPontos, F->opcoes), {}};
        cairo_scaled_font_extents(n.sf, &n.fe);
        fontes.push_back(n);
        return fontes.back();
    };
    auto lote = [&](const TnrwFonte& f) -> TPaginaPreparada::TLote& {
        for (auto& l : p.lotes)
            if (l.fonte.Size == f.Size && l.fonte.Bold == f.Bold && l.fonte.Italic == f.Italic) return l;
        p.lotes.push_back({f, {}, {}, {}});
        return p.lotes.back();
    };
    for (const auto& it : pg.itens) {
        if (it.tipo == TnrwItem::Tipo::Fundo) {
            p.fundos.push_back({it.x, it.y, it.w, it.h});
            continue;
        }
        if (it.tipo != TnrwItem::Tipo::Texto) {
            const double e = std::max(0.5, it.espessura);
            auto t = std::find_if(p.tracos.begin(), p.tracos.end(), [&](const auto& x) { return x.first == e; });
            if (t == p.tracos.end()) {
                p.tracos.push_back({e, {}});
                t = p.tracos.end() - 1;
            }
            t->second.push_back({it.tipo == TnrwItem::Tipo::Linha, it.x, it.y, it.w, it.h});
            continue;
        }
        // Placed with the writer's widths; the text already fits its label.
        const TFonte& f = fonte(it.fonte);
        const TnrwMedida medida = TnrwMedida::DaFonte(it.fonte);
        const cairo_font_extents_t& fe = f.fe;
        auto linhas = Linhas(it.texto);
        bool cabe = true;
        for (const auto& l : linhas) cabe = cabe && medida.Largura(l) <= it.w;
        TPaginaPreparada::TRecorte* recorte = nullptr;
        if (it.w > 0 && !cabe) {
            const double folga = fe.height / 4;
            p.recortes.push_back({it.fonte, it.x - folga, it.y - fe.height, it.w + 2 * folga,
                                  fe.height * (static_cast<double>(linhas.size()) + 2), {}});
            recorte = &p.recortes.back();
        }
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            if (linhas[i].empty()) continue;
            const double avanco = medida.Largura(linhas[i]);
            double x = it.x;
            if (it.alinhamento == 1) x = it.x + it.w - avanco;
            else if (it.alinhamento == 2) x = it.x + (it.w - avanco) / 2;
            const double y = it.y + fe.ascent + static_cast<double>(i) * fe.height;
            if (it.fonte.Underline) p.sublinhados.push_back({x, y + 1.5, x + avanco, y + 1.5});
            if (recorte) {
                recorte->linhas.push_back({{x, y}, linhas[i]});
                continue;
            }
            cairo_glyph_t* glifos = nullptr;
            int nGlifos = 0;
            cairo_text_cluster_t* grupos = nullptr;
            int nGrupos = 0;
            cairo_text_cluster_flags_t flags{};
            if (cairo_scaled_font_text_to_glyphs(f.sf, x, y, linhas[i].c_str(), static_cast<int>(linhas[i].size()),
                                                 &glifos, &nGlifos, &grupos, &nGrupos, &flags) != CAIRO_STATUS_SUCCESS)
                continue;  // a failed surface reports its own fault at the end
            TPaginaPreparada::TLote& l = lote(it.fonte);
            l.utf8 += linhas[i];
            l.glifos.insert(l.glifos.end(), glifos, glifos + nGlifos);
            l.grupos.insert(l.grupos.end(), grupos, grupos + nGrupos);
            cairo_glyph_free(glifos);
            cairo_text_cluster_free(grupos);
        }
    }
    return out;
}

void TnrwPdf::Emitir(const TPaginaPreparada& p) {
    cairo_surface_t* surface = F->surface;
    cairo_t* cr = F->cr;
    // A failed write ends the drawing; Fechar reports it.
    if (F->escrita.erro) return;
    ++F->paginas;
    cairo_pdf_surface_set_size(surface, p.largura * kPontos, p.altura * kPontos);
    cairo_save(cr);
    cairo_scale(cr, kPontos, kPontos);
    // The stripes first: texts and lines go over them.
    if (!p.fundos.empty()) {
        cairo_set_source_rgb(cr, kCinzaZebra, kCinzaZebra, kCinzaZebra);
        for (const auto& f : p.fundos) cairo_rectangle(cr, f[0], f[1], f[2], f[3]);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const auto& r : p.recortes) {
        TnrwMetrica::SelecionarFonte(cr, r.fonte);
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        for (const auto& [xy, linha] : r.linhas) {
            cairo_move_to(cr, xy[0], xy[1]);
            cairo_show_text(cr, linha.c_str());
        }
        cairo_restore(cr);
    }
    for (const auto& l : p.lotes) {
        TnrwMetrica::SelecionarFonte(cr, l.fonte);
        cairo_show_text_glyphs(cr, l.utf8.c_str(), static_cast<int>(l.utf8.size()), l.glifos.data(),
                               static_cast<int>(l.glifos.size()), l.grupos.data(), static_cast<int>(l.grupos.size()),
                               cairo_text_cluster_flags_t{});
    }
    for (const auto& [espessura, tracos] : p.tracos) {
        cairo_set_line_width(cr, espessura);
        for (const auto& t : tracos) {
            if (t.linha) {
                cairo_move_to(cr, t.x, t.y);
                cairo_line_to(cr, t.x + t.w, t.y + t.h);
            } else {
                cairo_rectangle(cr, t.x, t.y, t.w, t.h);
            }
        }
        cairo_stroke(cr);
    }
    if (!p.sublinhados.empty()) {
        cairo_set_line_width(cr, 0.8);
        for (const auto& s : p.sublinhados) {
            cairo_move_to(cr, s[0], s[1]);
            cairo_line_to(cr, s[2], s[3]);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_show_page(cr);
}

void TnrwPdf::Pagina(const TnrwPagina& pg) {
    if (F->escrita.erro) return;
    Emitir(*Preparar(pg));
}

void TnrwPdf::Fechar() {
    if (F->paginas == 0) cairo_show_page(F->cr);  // a readable file even when nothing printed
    cairo_destroy(F->cr);
    F->cr = nullptr;
    cairo_surface_finish(F->surface);
    cairo_status_t st = cairo_surface_status(F->surface);
    cairo_surface_destroy(F->surface);
    F->surface = nullptr;
    if (F->escrita.erro) std::rethrow_exception(F->escrita.erro);
    if (st != CAIRO_STATUS_SUCCESS) throw rtl::Exception(std::string("Erro ao gerar o PDF: ") + cairo_status_to_string(st));
    F->saida.Fechar();
}

void Pdf(const TnrwDocumento& doc, const std::string& arquivo) {
    TnrwPdf pdf(arquivo);
    for (const auto& pg : doc.paginas) pdf.Pagina(pg);
    pdf.Fechar();
}

}  // namespace TnrwRender
