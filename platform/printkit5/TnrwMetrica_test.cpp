#include "TnrwMetrica.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <sstream>

#include "TnrwReport.h"
#include "Utf8.h"

namespace {

TnrwFonte Fonte(double size, bool bold = false, bool italic = false) {
    TnrwFonte f;
    f.Size = size;
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

// The longest start of the text whose width fits, found by measuring every
// start on its own.
std::string MaiorInicio(const std::string& texto, const TnrwFonte& f, double largura) {
    const auto pos = rtl::utf8::Offsets(texto);
    std::string melhor;
    for (std::size_t k = 0; k < pos.size(); ++k) {
        const std::string inicio = texto.substr(0, pos[k]);
        if (TnrwMetrica::Largura(inicio, f) <= largura) melhor = inicio;
    }
    return melhor;
}

}  // namespace

// What the writer measures is what the PDF draws: the advance cairo gives on
// a PDF page, in the renderer's scale, for the same face, size and style.
TEST(TnrwMetrica, WidthIsTheAdvanceThePdfDraws) {
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 595, 842);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 72.0 / kUnidadesPorPolegada, 72.0 / kUnidadesPorPolegada);
    const TnrwFonte fontes[] = {Fonte(8), Fonte(9, true), Fonte(10, false, true), Fonte(12, true, true), Fonte(14)};
    const char* textos[] = {"Compra para comercialização em operação com mercadoria", "ÁÉÍÓÚ ÇÃÕ açúcar", "iiii WWWW 0123,45",
                            ". . . . . . . . ."};
    for (const auto& f : fontes)
        for (const char* t : textos) {
            SCOPED_TRACE(testing::Message() << t << " em " << f.Size << (f.Bold ? " negrito" : "") << (f.Italic ? " itálico" : ""));
            TnrwMetrica::SelecionarFonte(cr, f);
            cairo_text_extents_t te;
            cairo_text_extents(cr, t, &te);
            EXPECT_NEAR(TnrwMetrica::Largura(t, f), te.x_advance, 1e-6);
        }
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);

    // Proportional, and the style counts.
    EXPECT_LT(TnrwMetrica::Largura("iiii", Fonte(8)) * 3, TnrwMetrica::Largura("WWWW", Fonte(8)));
    EXPECT_GT(TnrwMetrica::Largura("Descrição", Fonte(8, true)), TnrwMetrica::Largura("Descrição", Fonte(8)));
    EXPECT_DOUBLE_EQ(TnrwMetrica::Largura("Descrição", Fonte(16)), 2 * TnrwMetrica::Largura("Descrição", Fonte(8)));
    EXPECT_EQ(TnrwMetrica::Largura("", Fonte(8)), 0);
}

TEST(TnrwMetrica, CutKeepsTheLongestStartThatFits) {
    const TnrwFonte f8 = Fonte(8);
    const TnrwMedida m = TnrwMedida::DaFonte(f8);
    const std::string cfop = "Compra para comercialização em operação com mercad";
    struct Caso {
        std::string texto;
        double largura;
    };
    const Caso casos[] = {
        {cfop, 215},
        {cfop, 120},
        {cfop, 1000},  // fits whole
        {"ação", TnrwMetrica::Largura("aç", f8)},  // a width exactly that of a start keeps it
        {"ação", TnrwMetrica::Largura("aç", f8) - 0.01},
        {"Ú", 1},  // not even one character fits
        {"", 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.texto << " em " << c.largura);
        const std::string cortado = m.Cortar(c.texto, c.largura);
        EXPECT_EQ(cortado, MaiorInicio(c.texto, f8, c.largura));
        EXPECT_EQ(c.texto.rfind(cortado, 0), 0u);
    }
    EXPECT_EQ(m.Cortar(cfop, 215), "Compra para comercialização em opera");
    EXPECT_EQ(m.Cortar("ação", TnrwMetrica::Largura("aç", f8)), "aç");
    EXPECT_EQ(m.Cortar("Ú", 1), "");
    // A combining accent has no width: it stays with its letter.
    EXPECT_EQ(m.Cortar("cafe\xCC\x81s", TnrwMetrica::Largura("cafe", f8)), "cafe\xCC\x81");

    // The text grid: one column a character.
    const TnrwMedida grade = TnrwMedida::EmColunas(1);
    EXPECT_EQ(grade.Cortar("Açúcar refinado", 6), "Açúcar");
    EXPECT_EQ(grade.Ajustar("Açúcar refinado\r\ncristal", 6, false), "Açúcar\ncrista");
    EXPECT_EQ(grade.Ajustar("Açúcar refinado cristal", 8, true), "Açúcar\nrefinado\ncristal");
}

// The writer cuts a label's text to its width in the document, whatever its
// alignment; the trace keeps the value the report gave. The text form cuts
// the same value by the same rule, in columns.
TEST(TnrwReport, LabelThatDoesNotFitIsCutAtACharacter) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frCorte", "bands": [{"number": 8, "height": 60, "objects": [
        {"type": "label", "name": "etiEsquerda", "left": 0, "top": 0, "width": 120, "variable": "pTexto"},
        {"type": "label", "name": "etiCentro", "left": 200, "top": 0, "width": 120, "alignment": 2,
         "font": {"size": 9, "bold": true}, "variable": "pTexto"},
        {"type": "label", "name": "etiDireita", "left": 400, "top": 0, "width": 120, "alignment": 1,
         "font": {"size": 10, "italic": true}, "variable": "pTexto"},
        {"type": "label", "name": "etiCabe", "left": 0, "top": 20, "width": 600, "variable": "pTexto"},
        {"type": "label", "name": "etiLinhas", "left": 0, "top": 40, "width": 60, "variable": "pLinhas"}]}]})",
                                      "frCorte.report.json"));
    const std::string texto = "Compra para comercialização em operação com mercadoria";
    rep.GetParams()->SetValues("pTexto", texto);
    rep.GetParams()->SetValues("pLinhas", "operação\r\nde saída tributada");
    rep.Executar([&] { rep.RepPrintSection(8); });
    ASSERT_EQ(rep.Documento().paginas.size(), 1u);
    const auto& itens = rep.Documento().paginas[0].itens;
    ASSERT_EQ(itens.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        const TnrwFonte& f = itens[i].fonte;
        SCOPED_TRACE(testing::Message() << "alinhamento " << itens[i].alinhamento);
        EXPECT_EQ(itens[i].texto, MaiorInicio(texto, f, 120));
        EXPECT_LT(itens[i].texto.size(), texto.size());
        EXPECT_EQ(itens[i].valor, texto);
    }
    EXPECT_EQ(itens[1].alinhamento, 2);
    EXPECT_EQ(itens[2].alinhamento, 1);
    EXPECT_EQ(itens[3].texto, texto);  // fits: unchanged
    EXPECT_EQ(itens[4].texto, "operação\n" + MaiorInicio("de saída tributada", itens[4].fonte, 60));  // each line
    EXPECT_EQ(rep.Trace().Bandas().at(0)->Texto("etiDireita"), texto);

    // The text form shows of each label at least what the paper shows, cut
    // by the same rule, and the right one ends at its right edge.
    std::string linha;
    std::istringstream txt(TnrwRender::Texto(rep.Documento()));
    while (std::getline(txt, linha) && linha.find("Compra") == std::string::npos) {
    }
    std::vector<std::string> mostrados;
    for (std::size_t p = linha.find("Compra"); p != std::string::npos; p = linha.find("Compra", p + 1)) {
        const std::size_t fim = linha.find("  ", p);
        mostrados.push_back(linha.substr(p, fim == std::string::npos ? std::string::npos : fim - p));
    }
    ASSERT_EQ(mostrados.size(), 3u) << linha;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mostrados[i].rfind(itens[i].texto, 0), 0u) << mostrados[i];
        EXPECT_EQ(texto.rfind(mostrados[i], 0), 0u) << mostrados[i];
        EXPECT_LT(mostrados[i].size(), texto.size());
    }
    EXPECT_EQ(linha.substr(linha.size() - mostrados[2].size()), mostrados[2]);
}
