#pragma once
// The printed document: pages of placed texts, lines and boxes, in layout
// units (1/96 inch) from the paper's top left corner.
#include <memory>
#include <string>
#include <vector>

#include "TnrwArquivoSaida.h"
#include "TnrwDefinicao.h"

struct TnrwItem {
    // Fundo: a band's light grey background (the stripe), filled under what
    // the page draws; the text form has no colour and leaves it out.
    enum class Tipo { Texto, Linha, Retangulo, Fundo } tipo = Tipo::Texto;
    double x = 0, y = 0, w = 0, h = 0;  // a line runs from (x, y) to (x + w, y + h)
    std::string texto;  // as it prints on paper: fitted to the width in its font, lines separated by "\n"
    std::string valor;  // as the report gave it; the text form fits it again to its grid
    bool memo = false;  // wrapped to the width, not only cut
    int alinhamento = 0;
    TnrwFonte fonte;
    double espessura = 1;
};

struct TnrwPagina {
    double largura = 0, altura = 0;  // paper, in layout units
    int numero = 0;                  // printed page number
    std::vector<TnrwItem> itens;
};

struct TnrwDocumento {
    std::vector<TnrwPagina> paginas;
};

namespace TnrwRender {
// Plain text, one page after the other separated by a form feed.
std::string Texto(const TnrwDocumento& doc);
// One page of the text form.
std::string TextoDaPagina(const TnrwPagina& pagina);
// PDF drawn with cairo. Raises on failure; the caller picks the file.
void Pdf(const TnrwDocumento& doc, const std::string& arquivo);

// A PDF written page by page, as the pages come: only the page being drawn
// is held. Fechar completes the file and raises the first failure.
class TnrwPdf {
public:
    explicit TnrwPdf(const std::string& arquivo);
    // Into a file already open (a temporary one).
    explicit TnrwPdf(TnrwArquivoSaida saida);
    ~TnrwPdf();
    void Pagina(const TnrwPagina& pagina);
    // Pagina in two steps: Preparar shapes the page's texts into glyphs by
    // font and gathers its lines (it may run on another thread while earlier
    // pages are written), and Emitir writes it, in the pages' order.
    struct TPaginaPreparada;
    std::shared_ptr<TPaginaPreparada> Preparar(const TnrwPagina& pagina) const;
    void Emitir(const TPaginaPreparada& pagina);
    void Fechar();
    int Paginas() const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> F;
};
}  // namespace TnrwRender
