#pragma once
// Widths of texts. Every text of a layout is drawn in DejaVu Sans, in the size
// and style of its label's font; the writer measures it here, with the font's
// own advances, to wrap memos and to fit labels, and the PDF renderer places
// it with the same widths, so what the writer decided fits is what fits on
// paper. The text form fits with the same rule, one column a character.
#include <string>
#include <vector>

#include "TnrwDefinicao.h"

struct _cairo;               // cairo_t
struct _cairo_scaled_font;   // cairo_scaled_font_t
struct _cairo_font_options;  // cairo_font_options_t
struct TnrwFonteMedida;

namespace TnrwMetrica {

// The family the renderer draws every text in.
inline constexpr const char* kFamilia = "DejaVu Sans";

// Height of a line of print in layout units (the PDF's line spacing).
double AlturaLinha(const TnrwFonte& fonte);

// Width of the text in layout units, in the font as the PDF draws it.
double Largura(const std::string& texto, const TnrwFonte& fonte);

// For the PDF renderer: selects on the cairo context the face, size and font
// options that the widths are measured with (the context's units are layout
// units).
void SelecionarFonte(_cairo* cr, const TnrwFonte& fonte);
// The font SelecionarFonte gives a context of units scaled by escala on a
// surface of these font options: what its texts are shaped with, without
// the context (the caller destroys it).
_cairo_scaled_font* FonteDaSuperficie(const TnrwFonte& fonte, double escala, const _cairo_font_options* superficie);

}  // namespace TnrwMetrica

// A way of measuring text: a character's width is its advance in a font
// (paper) or one column (the text grid). Widths add up character by
// character, so a text is measured in one walk.
class TnrwMedida {
public:
    static TnrwMedida DaFonte(const TnrwFonte& fonte);
    // Each character one column of the given width.
    static TnrwMedida EmColunas(double coluna);

    double Avanco(char32_t c) const;
    double Largura(const std::string& texto) const;

    // The longest start of the text that fits the width, cut between
    // characters (a label keeps its start whatever its alignment).
    std::string Cortar(const std::string& texto, double largura) const;
    // One line in lines no wider than the width: words go on a line while it
    // fits; quebrarPalavras cuts a word wider than a line where the line ends
    // (at least one character a line); aparar trims the line and drops empty
    // words.
    std::vector<std::string> Quebrar(const std::string& linha, double largura, bool quebrarPalavras, bool aparar) const;
    // The text of a layout object as it prints in this measure: split at its
    // line breaks, a memo's lines wrapped to the width, and every line cut to
    // it. Lines are joined with "\n".
    std::string Ajustar(const std::string& texto, double largura, bool memo) const;

private:
    // The whole text fits without a measure of each character.
    bool CabeSemMedir(const std::string& texto, double largura) const;
    const TnrwFonteMedida* FFonte = nullptr;
    double FColuna = 0;
};
