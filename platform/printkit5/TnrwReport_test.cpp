#include "TnrwReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Exception.h"
#include "TnClientDataSet.h"
#include "TnDM.h"
#include "TnrwArquivoSaida.h"
#include "TnrwBaseDll.h"
#include "TnrwMetrica.h"
#include "testing/CaminhoTemporario.h"

using rtl::TObject;

namespace {

// A page of 300 units with a header of 50: two bands of 100 fit, a third not;
// band 10 fits the page but not under its header.
TnrwDefinicao Definicao(const std::string& extra = "") {
    return TnrwDefinicao::Ler(R"({
      "report": "frTeste",
      "page": {"width": 4, "height": 3.125, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [
        {"number": 1, "height": 50, "objects": [
          {"type": "label", "name": "etiPagina", "left": 0, "top": 0, "width": 100, "caption": "@PageNo"},
          {"type": "label", "name": "etiTotal", "left": 100, "top": 0, "width": 100, "caption": ")" + extra + R"("}]},
        {"number": 8, "height": 100, "objects": [
          {"type": "label", "name": "etiValor", "left": 0, "top": 0, "width": 300, "variable": "pValor"},
          {"type": "line", "name": "Linha8", "left": 0, "top": 90, "width": 300, "height": 0}]},
        {"number": 9, "height": 30},
        {"number": 10, "height": 260}
      ]})",
                              "frTeste.report.json");
}

// Records the events of a run as short texts.
struct TEscuta : TObject {
    TnrwReport& rep;
    std::vector<std::string> log;
    explicit TEscuta(TnrwReport& r) : rep(r) {
        rep.BeforeSection = TSectionEvent(this, &TEscuta::Antes);
        rep.AfterSection = TSectionEvent(this, &TEscuta::Depois);
        rep.AfterPage = rtl::TNotifyEvent(this, &TEscuta::FimPagina);
    }
    void Antes(TObject*, int s) { log.push_back("B" + std::to_string(s)); }
    void Depois(TObject*, int s) { log.push_back("A" + std::to_string(s)); }
    void FimPagina(TObject*) { log.push_back("P"); }
};

std::vector<int> Paginas(const TnrwReport& rep) {
    std::vector<int> out;
    for (const auto* b : rep.Trace().Bandas()) out.push_back(b->pagina);
    return out;
}

}  // namespace

TEST(TnrwReport, HeaderOpensEveryPageAndBandThatDoesNotFitMovesOn) {
    TnrwReport rep(Definicao());
    TEscuta e(rep);
    rep.Executar([&] {
        for (int i = 1; i <= 3; ++i) {
            rep.GetParams()->SetValues("pValor", "linha " + std::to_string(i));
            rep.RepPrintSection(8);
        }
    });
    EXPECT_EQ(e.log, (std::vector<std::string>{"B1", "A1", "B8", "A8", "B8", "A8", "P", "B1", "A1", "B8", "A8", "P"}));
    ASSERT_EQ(rep.Documento().paginas.size(), 2u);
    auto bandas = rep.Trace().Bandas();
    ASSERT_EQ(bandas.size(), 5u);
    EXPECT_EQ(bandas[3]->banda, 1);
    EXPECT_EQ(bandas[3]->Texto("etiPagina"), "2");
    EXPECT_EQ(bandas[4]->Var("pValor"), "linha 3");
    EXPECT_EQ(Paginas(rep), (std::vector<int>{1, 1, 1, 2, 2}));
}

// A band that does not fit on a page holding only what its opening printed
// fits on no page: the run ends with a message instead of printing pages
// without end (also when the header's own events print it, or when the
// report makes the paper smaller than its bands).
TEST(TnrwReport, ABandThatFitsNoPageEndsTheRun) {
    struct TCabecalho : TObject {
        TnrwReport& rep;
        std::vector<int> bandas;  // printed from the page header's AfterSection
        explicit TCabecalho(TnrwReport& r) : rep(r) { rep.AfterSection = TSectionEvent(this, &TCabecalho::Depois); }
        void Depois(TObject*, int s) {
            if (s == 1)
                for (int b : bandas) rep.RepPrintSection(b);
        }
    };
    struct Caso {
        const char* nome;
        double papel;                // paper height set by the report (0: the definition's)
        std::vector<int> cabecalho;  // bands the header's event prints
        std::vector<int> bandas;     // bands the body prints
        std::string erro;
        int paginas;
    };
    const std::string b10 = "frTeste: a banda 10 (altura 260) não cabe em página alguma: a página tem 300 de altura útil";
    const Caso casos[] = {
        {"after a page of lines", 0, {}, {8, 8, 10}, b10 + ", 50 dela ocupada pelo cabeçalho.", 2},
        {"from the header's events", 0, {9, 10}, {8}, b10 + ", 80 dela ocupada pelo cabeçalho.", 1},
        {"on a smaller paper", 1.5, {}, {8},
         "frTeste: a banda 8 (altura 100) não cabe em página alguma: a página tem 144 de altura útil, 50 dela", 1},
        {"a header taller than the paper", 0.5, {}, {8}, "frTeste: a banda 1 (altura 50) não cabe em página alguma", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TnrwReport rep(Definicao());
        TCabecalho cab(rep);
        cab.bandas = c.cabecalho;
        if (c.papel > 0) rep.SetPaperHeight(c.papel);
        std::string erro;
        try {
            rep.Executar([&] {
                for (int b : c.bandas) rep.RepPrintSection(b);
            });
        } catch (const rtl::Exception& e) {
            erro = e.Message();
        }
        EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
        EXPECT_EQ(rep.PaginaAtual(), c.paginas);
    }
}

TEST(TnrwReport, PageEndsAreSynchronousAndIdempotent) {
    TnrwReport rep(Definicao());
    TEscuta e(rep);
    rep.Executar([&] {
        rep.RepPrintSection(9);
        rep.SetCSLIsPageEnd(true);  // between bands: at once
        EXPECT_EQ(e.log.back(), "P");
        rep.SetCSLIsPageEnd(true);  // nothing printed since: no empty page
        rep.RepEndOfPage(true);
        rep.RepPrintSection(9);
    });
    EXPECT_EQ(rep.Documento().paginas.size(), 2u);
    EXPECT_EQ(std::count(e.log.begin(), e.log.end(), "P"), 2);
}

TEST(TnrwReport, HandlersPrintAndEndPagesReentrantly) {
    TnrwReport rep(Definicao());
    struct TLivro : TObject {
        TnrwReport& rep;
        int fimPaginas = 0;
        explicit TLivro(TnrwReport& r) : rep(r) {
            rep.AfterSection = TSectionEvent(this, &TLivro::DepoisSecao);
            rep.AfterPage = rtl::TNotifyEvent(this, &TLivro::DepoisPagina);
        }
        // The column header under every page header; band 8 ends its page.
        void DepoisSecao(TObject*, int s) {
            if (s == 1) rep.RepPrintSection(9);
            if (s == 8) rep.SetCSLIsPageEnd(true);
        }
        // After the first page a term of its own page, as the books print.
        void DepoisPagina(TObject*) {
            if (++fimPaginas == 1) {
                rep.RepPrintSection(9);
                rep.RepEndOfPage(true);
            }
        }
    } livro(rep);
    rep.Executar([&] {
        rep.RepPrintSection(8);
        rep.RepPrintSection(8);
    });
    std::vector<int> numeros;
    for (const auto* b : rep.Trace().Bandas()) numeros.push_back(b->banda);
    // Page 1: header, column header, 8. Page 2 (from AfterPage): header, column
    // header, 9. Page 3: header, column header, 8.
    EXPECT_EQ(numeros, (std::vector<int>{1, 9, 8, 1, 9, 9, 1, 9, 8}));
    EXPECT_EQ(Paginas(rep), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(livro.fimPaginas, 3);
}

TEST(TnrwReport, PageCountLabelRunsTwoPassesThatPaginateAlike) {
    TnrwReport rep(Definicao("@PageCount"));
    std::vector<bool> drawn;
    rep.Executar([&] {
        drawn.push_back(rep.IsDrawNormal());
        for (int i = 0; i < 5; ++i) rep.RepPrintSection(8);
    });
    EXPECT_EQ(drawn, (std::vector<bool>{false, true}));
    EXPECT_EQ(rep.PaginasPrimeiraPassada(), 3);
    EXPECT_EQ(rep.Trace().Paginas(1), rep.Trace().Paginas(2));
    ASSERT_EQ(rep.Documento().paginas.size(), 3u);  // only the drawn pass
    EXPECT_EQ(rep.Trace().Bandas(2)[0]->Texto("etiTotal"), "3");
}

TEST(TnrwReport, BeforeReportCanAskForTwoPasses) {
    TnrwReport rep(Definicao("x"));
    struct TAntes : TObject {
        TnrwReport& rep;
        explicit TAntes(TnrwReport& r) : rep(r) { rep.BeforeReport = rtl::TNotifyEvent(this, &TAntes::Antes); }
        void Antes(TObject*) { rep.LabelByName("etiTotal")->SetCaption("@PageCount"); }
    } antes(rep);
    int passadas = 0;
    rep.Executar([&] { ++passadas; });
    EXPECT_EQ(passadas, 2);
}

TEST(TnrwReport, PageNumberSetInHeaderEventCountsOn) {
    TnrwReport rep(Definicao());
    struct TNumero : TObject {
        TnrwReport& rep;
        explicit TNumero(TnrwReport& r) : rep(r) { rep.BeforeSection = TSectionEvent(this, &TNumero::Antes); }
        void Antes(TObject*, int s) {
            if (s == 1 && rep.PaginaAtual() == 1) rep.SetPageNo(41);
        }
    } n(rep);
    rep.Executar([&] {
        for (int i = 0; i < 3; ++i) rep.RepPrintSection(8);
    });
    auto pags = rep.Trace().DoTipo(TnrwTraceItem::Tipo::FimPagina);
    ASSERT_EQ(pags.size(), 2u);
    EXPECT_EQ(pags[0]->numeroPagina, 41);
    EXPECT_EQ(pags[1]->numeroPagina, 42);
    EXPECT_EQ(rep.Documento().paginas[1].numero, 42);
}

TEST(TnrwReport, FitTests) {
    TnrwReport rep(Definicao());
    // No page open: a new page after its header leaves 250.
    EXPECT_TRUE(rep.DelphiCanPrintSection(8));
    EXPECT_TRUE(rep.DelphiCanPrintSection({8, 2}));
    EXPECT_FALSE(rep.DelphiCanPrintSection({8, 2, 9, 2}));  // 260
    EXPECT_TRUE(rep.DelphiCanPrintSection({8, 2, 9}));      // a last band alone counts once
    EXPECT_FALSE(rep.DelphiCanPrintSection(10));
    rep.Executar([&] {
        rep.RepPrintSection(8);
        EXPECT_TRUE(rep.DelphiCanPrintSection({9, 5}));   // 150 left
        EXPECT_FALSE(rep.DelphiCanPrintSection({9, 6}));
        EXPECT_TRUE(rep.DelphiCanPrintSection({9, 4, 9}));  // five heights of band 9
        EXPECT_FALSE(rep.DelphiCanPrintSection({9, 5, 9}));
    });
}

// PrintTop + heights <= PrintLimit says what DelphiCanPrintSection says, on
// a page yet to open and on an open one, with a usable height that is not
// whole (A4 under margins) and a full page.
TEST(TnrwReport, PrintTopAndLimitAgreeWithTheFitTest) {
    const std::vector<std::vector<int>> listas = {{8}, {10}, {8, 2}, {8, 2, 9}, {8, 2, 9, 2}, {9, 5}, {9, 6},
                                                  {9, 8}, {8, 1, 9, 3}, {9, 1}};
    auto conferir = [&](TnrwReport& rep, const std::string& onde) {
        for (const auto& l : listas) {
            int h = 0;
            for (std::size_t i = 0; i < l.size(); i += 2) h += rep.GetSections(l[i])->Height() * (i + 1 < l.size() ? l[i + 1] : 1);
            SCOPED_TRACE(onde + " " + std::to_string(l[0]) + " x" + std::to_string(l.size() > 1 ? l[1] : 1));
            EXPECT_EQ(rep.PrintTop() + h <= rep.PrintLimit(), rep.DelphiCanPrintSection(l));
        }
    };
    TnrwReport rep(Definicao());
    EXPECT_EQ(rep.PrintTop(), 50);  // under the header of the page to come
    EXPECT_EQ(rep.PrintLimit(), 300);
    EXPECT_EQ(rep.GetSections(8)->Height(), 100);
    conferir(rep, "sem página");
    rep.Executar([&] {
        rep.RepPrintSection(8);
        EXPECT_EQ(rep.PrintTop(), 150);
        EXPECT_EQ(rep.PrintLimit(), 300);
        conferir(rep, "aberta");
        rep.RepPrintSection(9);
        rep.RepPrintSection(9);
        conferir(rep, "210");
    });

    TnrwDefinicao a4 = Definicao();
    a4.Page.PaperHeight = 11.69;
    a4.Page.MarginTop = a4.Page.MarginBottom = 0.4;
    TnrwReport alto(a4);  // 1045.44 usable
    alto.Executar([&] {
        for (int i = 0; i < 8; ++i) alto.RepPrintSection(8);
        conferir(alto, "A4");
        for (int i = 0; i < 5; ++i) alto.RepPrintSection(9);
        EXPECT_EQ(alto.PrintTop(), 1000);
        EXPECT_EQ(alto.PrintLimit(), 1045);
        conferir(alto, "A4 cheia");
    });
    EXPECT_THROW(rep.GetSections(12), rtl::Exception);
}

// A hidden band prints nothing until shown; the page header always prints.
// The layout option code is the report's to set and read back.
TEST(TnrwReport, HiddenBandsPrintNothing) {
    TnrwReport rep(Definicao());
    TEscuta escuta(rep);
    EXPECT_EQ(rep.LayoutOptionCode, 0);
    rep.GetSections(9)->Visible = false;
    rep.GetSections(1)->Visible = false;
    rep.Executar([&] {
        rep.LayoutOptionCode = 176;
        rep.RepPrintSection(8);
        rep.RepPrintSection(9);
        EXPECT_EQ(rep.PrintTop(), 150);
        rep.GetSections(9)->Visible = true;
        rep.RepPrintSection(9);
    });
    EXPECT_EQ(escuta.log, (std::vector<std::string>{"B1", "A1", "B8", "A8", "B9", "A9", "P"}));
    EXPECT_TRUE(rep.GetSections(9)->Visible);
    EXPECT_EQ(rep.LayoutOptionCode, 176);
}

TEST(TnrwReport, StrictModeNamesWhatTheDefinitionLacks) {
    TnrwReport rep(Definicao());
    try {
        rep.Executar([&] { rep.RepPrintSection(12); });
        FAIL() << "sem exceção";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "frTeste: banda 12 não existe na definição do relatório");
    }
    EXPECT_THROW(rep.LabelByName("etiNada"), rtl::Exception);
    EXPECT_THROW(rep.LabelByName("Linha8"), rtl::Exception);  // a shape, not a label
    EXPECT_TRUE(rep.ObjectNameExists("LINHA8"));

    TnrwReport livre(Definicao());
    livre.Strict = false;
    livre.Executar([&] {
        livre.RepPrintSection(12);
        livre.LabelByName("etiNada")->SetCaption("x");
    });
    EXPECT_EQ(livre.Trace().DoTipo(TnrwTraceItem::Tipo::Aviso).size(), 2u);
}

TEST(TnrwReport, HandleIsTheAddressBelowTwoGiB) {
    auto* rep = new TnrwReport(Definicao());
    EXPECT_GT(rep->Handle(), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(rep), static_cast<std::uintptr_t>(rep->Handle()));
    EXPECT_TRUE(TObject::IsLive(reinterpret_cast<void*>(static_cast<std::intptr_t>(rep->Handle()))));
    delete rep;
}

TEST(TnrwRender, TextAndPdfShowWhatWasPrinted) {
    TnrwReport rep(Definicao());
    rep.Executar([&] {
        rep.GetParams()->SetValues("pValor", "Açúcar refinado");
        rep.RepPrintSection(8);
    });
    std::string txt = TnrwRender::Texto(rep.Documento());
    EXPECT_NE(txt.find("Açúcar refinado"), std::string::npos);
    EXPECT_NE(txt.find("---"), std::string::npos);

    // A label prints inside its width, and the text form shows of it what
    // the paper shows.
    TnrwReport longo(Definicao());
    longo.Executar([&] {
        longo.GetParams()->SetValues("pValor", std::string(40, 'a') + std::string(20, 'b'));
        longo.RepPrintSection(8);
    });
    const std::string noPapel = longo.Documento().paginas.at(0).itens.at(0).texto;
    ASSERT_LT(noPapel.size(), 60u);
    const std::string t = TnrwRender::Texto(longo.Documento());
    EXPECT_NE(t.find(noPapel + "\n"), std::string::npos) << t;
    EXPECT_EQ(t.find(noPapel + "b"), std::string::npos) << t;

    const std::filesystem::path pdf = nrwteste::CaminhoTemporario("render.pdf");
    TnrwRender::Pdf(rep.Documento(), pdf.string());
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    in.close();
    std::filesystem::remove(pdf);
}

// Small print in thin bands: the text form narrows its columns and keeps
// every band on a row of its own, so codes and dates read whole.
TEST(TnrwRender, SmallPrintInThinBandsReadsWhole) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frMiudo", "bands": [{"number": 8, "height": 9, "objects": [
        {"type": "label", "name": "etiData", "left": 0, "top": 0, "width": 46, "font": {"size": 5}, "variable": "pData"},
        {"type": "label", "name": "etiCfop", "left": 48, "top": 0, "width": 20, "font": {"size": 5}, "variable": "pCfop"},
        {"type": "label", "name": "etiValor", "left": 70, "top": 0, "width": 40, "alignment": 1, "font": {"size": 5},
         "variable": "pValor"}]}]})",
                                      "frMiudo.report.json"));
    const std::vector<std::array<std::string, 3>> linhas = {
        {"01/01/2025", "1102", "1.293,60"}, {"02/01/2025", "2102", "682,14"}, {"31/01/2025", "1556", "0,00"}};
    rep.Executar([&] {
        for (const auto& l : linhas) {
            rep.GetParams()->SetValues("pData", l[0]);
            rep.GetParams()->SetValues("pCfop", l[1]);
            rep.GetParams()->SetValues("pValor", l[2]);
            rep.RepPrintSection(8);
        }
    });
    for (const auto& it : rep.Documento().paginas.at(0).itens) ASSERT_EQ(it.texto, it.valor) << "fits on paper";
    std::istringstream txt(TnrwRender::Texto(rep.Documento()));
    std::vector<std::string> lidas;
    for (std::string l; std::getline(txt, l);)
        if (!l.empty()) lidas.push_back(l);
    ASSERT_EQ(lidas.size(), linhas.size()) << txt.str();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::istringstream campos(lidas[i]);
        std::string data, cfop, valor;
        campos >> data >> cfop >> valor;
        EXPECT_EQ((std::array<std::string, 3>{data, cfop, valor}), linhas[i]) << lidas[i];
    }
}

// A full disk or a missing folder is a failure, never a file reported saved.
TEST(TnrwRender, OutputFailuresAreReported) {
    TnrwReport rep(Definicao());
    rep.Executar([&] {
        for (int i = 0; i < 200; ++i) rep.RepPrintSection(8);
    });
    auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return std::string();
    };
    EXPECT_EQ(mensagem([&] { TnrwRender::Pdf(rep.Documento(), "/dev/full"); }),
              "Não foi possível gravar '/dev/full': o disco está cheio (No space left on device)");
    EXPECT_EQ(mensagem([&] {
                  TnrwArquivoSaida f("/dev/full");
                  f.Escrever(TnrwRender::Texto(rep.Documento()));
                  f.Fechar();
              }),
              "Não foi possível gravar '/dev/full': o disco está cheio (No space left on device)");
    EXPECT_EQ(mensagem([&] { TnrwRender::Pdf(rep.Documento(), "/nrw-pasta-que-nao-existe/x.pdf"); }),
              "Não foi possível gravar '/nrw-pasta-que-nao-existe/x.pdf': a pasta não existe (No such file or directory)");
}

namespace {
TnrwDefinicao DefinicaoTexto() {
    return TnrwDefinicao::Ler(R"({"report": "frTexto", "bands": [{"number": 8, "height": 20, "objects": [
        {"type": "label", "name": "etiTexto", "left": 0, "top": 0, "width": 64, "font": {"size": 10}},
        {"type": "label", "name": "etiLargo", "left": 0, "top": 0, "width": 243},
        {"type": "line", "name": "Linha", "left": 0, "top": 0, "width": 10, "height": 0}]}]})",
                              "frTexto.report.json");
}
}  // namespace

TEST(TnrwReport, WrapTextMeasuresTheLabelsFont) {
    // etiTexto: 64 units in 10 pt. Narrow letters go more to a line than
    // wide ones.
    struct Caso {
        const char* texto;
        std::vector<std::string> linhas;
    };
    const Caso casos[] = {
        {"curto", {"curto"}},
        {"operação de saída", {"operação", "de saída"}},
        {"ÁÉÍÓÚÇÃÕ açúcar", {"ÁÉÍÓÚÇÃ", "Õ açúcar"}},
        {"abcdefghijklmnop", {"abcdefgh", "ijklmnop"}},
        {"iiiiiiiiiiiiiiii", {"iiiiiiiiiiiiiiii"}},
        {"WWWWWW", {"WWWW", "WW"}},
        {"um\r\ndois três quatro", {"um", "dois três", "quatro"}},
        {"  espaços   demais  ", {"espaços", "demais"}},
        {"", {""}},
    };
    TnrwReport rep(DefinicaoTexto());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        rtl::TStringList l;
        l.SetText(c.texto);
        if (std::string(c.texto).empty()) l.Add("");
        const TnpqLabel* etiqueta = rep.LabelByName("etiTexto");
        rep.WrapText(&l, etiqueta, true, true);
        EXPECT_EQ(l.Items(), c.linhas);
        for (int i = 0; i < l.Count(); ++i) EXPECT_LE(TnrwMetrica::Largura(l[i], etiqueta->Font), etiqueta->Width);
    }
}

TEST(TnrwReport, WrapTextUntrimmedKeepsTheIndentOfTheFirstLine) {
    TnrwReport rep(DefinicaoTexto());
    for (bool aparar : {false, true}) {
        rtl::TStringList l;
        l.Add("    operação de saída");
        rep.WrapText(&l, rep.LabelByName("etiTexto"), true, aparar);
        ASSERT_GE(l.Count(), 2) << aparar;
        EXPECT_EQ(l[0].rfind(aparar ? "operação" : "    operação", 0), 0u) << l[0];
        EXPECT_NE(l[1].front(), ' ') << l[1];
    }
}

TEST(TnrwReport, WrapTextCutsAVeryLongWordInOneWalk) {
    // 200 000 characters without a space, then a short word: cut where the
    // line is full (8 characters of these), never inside a character. Measuring the rest of the word
    // again at each cut would take minutes here.
    std::string palavra;
    for (int i = 0; i < 50000; ++i) palavra += "ação";
    TnrwReport rep(DefinicaoTexto());
    rtl::TStringList l;
    l.Add(palavra + "xyz fim");
    rep.WrapText(&l, rep.LabelByName("etiTexto"), true, true);
    ASSERT_EQ(l.Count(), 25001);
    std::string junto;
    for (int i = 0; i < 25000; ++i) {
        ASSERT_EQ(l[i], "açãoação") << "linha " << i;
        junto += l[i];
    }
    EXPECT_EQ(junto, palavra);
    EXPECT_EQ(l[25000], "xyz fim");
}

TEST(TnrwReport, LayoutObjectsKeepWhatTheReportSetsAndAreListedByBand) {
    TnrwReport rep(DefinicaoTexto());
    TnpqLabel* l = rep.LabelByName("ETITEXTO");
    l->Alignment = 2;
    l->Font.Bold = true;
    rep.SetDelphiObjCaption("etiTexto", "Título");
    rep.ShapeByName("Linha")->Visible = false;
    ASSERT_EQ(rep.GetObjectCount(), 3);
    EXPECT_EQ(rep.GetObjects(0)->Band(), 8);
    rep.Executar([&] { rep.RepPrintSection(8); });
    const auto* b = rep.Trace().Bandas()[0];
    EXPECT_EQ(b->Texto("etiTexto"), "Título");
    ASSERT_EQ(rep.Documento().paginas.size(), 1u);
    const auto& itens = rep.Documento().paginas[0].itens;
    ASSERT_EQ(itens.size(), 1u);  // the hidden line is not drawn; the empty label neither
    EXPECT_TRUE(itens[0].fonte.Bold);
    EXPECT_EQ(itens[0].alinhamento, 2);
    EXPECT_THROW(rep.GetObjects(3), rtl::Exception);
}

// A form's labels show the main cursor's columns and the date a variable
// holds through a mask, and add up a column with the amounts the report
// wrote.
TEST(TnrwReport, LabelsFormatColumnsAndAddAmounts) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({
      "report": "frTeste",
      "page": {"width": 4, "height": 3, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [{"number": 8, "height": 40, "objects": [
        {"type": "label", "name": "etiValor", "left": 0, "top": 0, "width": 90, "field": "VALOR", "format": "#,##0.00"},
        {"type": "label", "name": "etiBruto", "left": 0, "top": 14, "width": 90, "field": "VALOR"},
        {"type": "label", "name": "etiMes", "left": 100, "top": 0, "width": 90, "field": "DATA", "format": "mm/yyyy"},
        {"type": "label", "name": "etiReferencia", "left": 100, "top": 14, "width": 90, "variable": "pReferencia",
         "format": "mm/yyyy"},
        {"type": "label", "name": "etiTotal", "left": 200, "top": 0, "width": 90, "format": "#,##0.00",
         "sum": [{"field": "VALOR"}, {"variable": "pJuros"}, {"variable": "pMulta"}]}]}]})",
                                      "frTeste.report.json"));
    TnClientDataSet cursor;
    cursor.FieldDefs().Add("VALOR", TFieldType::ftFloat);
    cursor.FieldDefs().Add("DATA", TFieldType::ftDate);
    cursor.CreateDataSet();
    cursor.AppendRecord({1234.5, rtl::Variant::FromDate(rtl::EncodeDate(2026, 3, 31))});
    cursor.AppendRecord({rtl::Variant(), rtl::Variant()});
    rep.SetCursor(&cursor);
    rep.Executar([&] {
        cursor.First();
        rep.GetParams()->SetValues("pReferencia", "15/02/2026");
        rep.GetParams()->SetValues("pJuros", "1.000,25");
        rep.GetParams()->SetValues("pMulta", "");  // adds nothing
        rep.RepPrintSection(8);
        cursor.Next();
        rep.GetParams()->SetValues("pReferencia", "");
        rep.GetParams()->SetValues("pMulta", "-0,25");
        rep.RepPrintSection(8);
    });
    const auto bandas = rep.Trace().Bandas();
    ASSERT_EQ(bandas.size(), 2u);
    EXPECT_EQ(bandas[0]->Texto("etiValor"), "1.234,50");
    EXPECT_EQ(bandas[0]->Texto("etiBruto"), "1234,5");
    EXPECT_EQ(bandas[0]->Texto("etiMes"), "03/2026");
    // The variable keeps its text; the label shows it through the mask.
    EXPECT_EQ(bandas[0]->Var("pReferencia"), "15/02/2026");
    EXPECT_EQ(bandas[0]->Texto("etiReferencia"), "02/2026");
    EXPECT_EQ(bandas[0]->Texto("etiTotal"), "2.234,75");
    // A null column shows nothing and adds nothing.
    EXPECT_EQ(bandas[1]->Texto("etiValor"), "");
    EXPECT_EQ(bandas[1]->Texto("etiMes"), "");
    EXPECT_EQ(bandas[1]->Texto("etiReferencia"), "");
    EXPECT_EQ(bandas[1]->Texto("etiTotal"), "1.000,00");

    // A variable that holds no amount is named in strict mode.
    rep.GetParams()->SetValues("pJuros", "doze");
    try {
        rep.Executar([&] { rep.RepPrintSection(8); });
        FAIL() << "sem exceção";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "frTeste: o rótulo 'etiTotal' soma a variável 'pJuros', cujo texto 'doze' não é um valor");
    }
    // So is a variable shown through a mask whose text holds no date.
    rep.GetParams()->SetValues("pJuros", "");
    rep.GetParams()->SetValues("pReferencia", "02/2026");
    try {
        rep.Executar([&] { rep.RepPrintSection(8); });
        FAIL() << "sem exceção";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "frTeste: o rótulo 'etiReferencia' mostra a variável 'pReferencia' pela máscara "
                               "'mm/yyyy', mas o texto '02/2026' não é uma data");
    }
    rep.SetCursor(nullptr);
}

TEST(TnrwServicoVisoes, ViewsByNameTakeTextsAsData) {
    TnrwServicoVisoes::Registrar("ornVTeste", [](const std::vector<std::string>& a) {
        std::string out;
        for (const auto& s : a) out += "[" + s + "]";
        return out;
    });
    TnrwReport rep(DefinicaoTexto());
    int h = rep.ServicoVisoes()->PegarIndiceVisao("ORNVTESTE");
    EXPECT_EQ(rep.ServicoVisoes()->ExecutarVisao(h, nullptr, {"1", "x' or 1=1"}), "[1][x' or 1=1]");
    EXPECT_THROW(rep.ServicoVisoes()->PegarIndiceVisao("ornVNada"), rtl::Exception);
    EXPECT_THROW(rep.ServicoVisoes()->ExecutarVisao(999, nullptr, {}), rtl::Exception);
}

TEST(TnrwReport, TheTraceTellsEachCutAndEachTwoTextsOfOneLineTooClose) {
    // In 8 points a digit is 6.8 units wide and a blank 3.4: seven digits
    // fill Codigo and come within a blank of Data; Valor ends 4 units before
    // Nome; Fixo is a field cut on purpose.
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frCortes", "bands": [{"number": 8, "height": 40, "objects": [
        {"type": "label", "name": "Codigo", "left": 0, "top": 0, "width": 50, "variable": "pCodigo"},
        {"type": "label", "name": "Data", "left": 50, "top": 0, "width": 80, "variable": "pData"},
        {"type": "label", "name": "Valor", "left": 130, "top": 0, "width": 80, "alignment": 1, "variable": "pValor"},
        {"type": "label", "name": "Nome", "left": 214, "top": 2, "width": 200, "variable": "pNome"},
        {"type": "label", "name": "Fixo", "left": 0, "top": 20, "width": 20, "clip": true, "variable": "pNome"},
        {"type": "memo", "name": "Obs", "left": 130, "top": 20, "width": 60, "height": 20, "variable": "pObs"}]}]})",
                                      "frCortes.report.json"));
    const auto conferir = [&](const std::string& codigo, const std::string& valor, const std::string& obs) {
        rep.GetParams()->SetValues("pCodigo", codigo);
        rep.GetParams()->SetValues("pData", "02/01/2025");
        rep.GetParams()->SetValues("pValor", valor);
        rep.GetParams()->SetValues("pNome", "Comercial Andorinha");
        rep.GetParams()->SetValues("pObs", obs);
        rep.Executar([&] { rep.RepPrintSection(8); });
        std::vector<std::string> achados;
        for (const auto* c : rep.Trace().DoTipo(TnrwTraceItem::Tipo::Corte))
            achados.push_back("corte " + c->texto + ": " + c->textos.at(0).second + " -> " + c->textos.at(1).second);
        for (const auto* c : rep.Trace().DoTipo(TnrwTraceItem::Tipo::Encosto))
            achados.push_back("encosto " + c->textos.at(0).first + "/" + c->textos.at(1).first);
        return achados;
    };
    // Texts that fit, apart; a memo's word wider than the memo runs on its
    // next line, nothing lost; Fixo's cut is allowed.
    EXPECT_EQ(conferir("4", "1.234.567,89", "substituição tributária"), std::vector<std::string>{});
    EXPECT_EQ(conferir("1234567", "1,00", "venda"), std::vector<std::string>{"encosto Codigo/Data"});
    // A code wider than its label is cut, and still touches the date.
    EXPECT_EQ(conferir("12345678901", "1,00", "venda"),
              (std::vector<std::string>{"corte Codigo: 12345678901 -> 1234567", "encosto Codigo/Data"}));
    // Nothing is looked at when the trace keeps no bands.
    rep.RastrearBandas = false;
    EXPECT_EQ(conferir("12345678901", "1,00", "venda"), std::vector<std::string>{});
}

TEST(TnrwReport, ABandThatStretchesHoldsEveryLineOfItsMemo) {
    // A page of 300 units; band 8 is 40 high with a memo of 20 at its top,
    // wide enough for about one word a line in 10 points.
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frEstica",
      "page": {"width": 4, "height": 3.125, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [{"number": 8, "height": 40, "stretch": true, "objects": [
        {"type": "memo", "name": "Obs", "left": 0, "top": 0, "width": 64, "height": 20, "font": {"size": 10},
         "variable": "pObs"},
        {"type": "label", "name": "Fim", "left": 100, "top": 0, "width": 50, "caption": "fim"}]}]})",
                                      "frEstica.report.json"));
    const double linha = TnrwMetrica::AlturaLinha(TnrwFonte{10});
    struct TCaso {
        std::string obs;
        double altura;  // of the band as printed
    };
    for (const TCaso& c : {TCaso{"", 40}, TCaso{"venda", 40}, TCaso{"operação de saída tributada", 40 + 3 * linha - 20}}) {
        rep.GetParams()->SetValues("pObs", c.obs);
        EXPECT_NEAR(rep.AlturaBanda(8), c.altura, 1e-9) << c.obs;
    }
    // Five bands of three lines (about 63 units each) fill a page of 300 with four.
    rep.Executar([&] {
        for (int i = 0; i < 5; ++i) rep.RepPrintSection(8);
    });
    EXPECT_EQ(Paginas(rep), (std::vector<int>{1, 1, 1, 1, 2}));
    const auto& itens = rep.Documento().paginas.at(0).itens;
    ASSERT_EQ(itens.size(), 8u);
    EXPECT_NEAR(itens[2].y - itens[0].y, 40 + 3 * linha - 20, 1e-9);  // the next band starts below the memo's last line
}

TEST(TnrwReport, TheLinesThatReachTheFootOfAStretchedBandGrowWithIt) {
    // A row of a table: the column lines and the box run down to the band's
    // foot, a short tick does not.
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frEstica",
      "bands": [{"number": 8, "height": 12, "stretch": true, "objects": [
        {"type": "memo", "name": "Obs", "left": 2, "top": 1, "width": 64, "height": 11, "font": {"size": 10},
         "variable": "pObs"},
        {"type": "line", "name": "Coluna", "left": 70, "top": 0, "width": 0, "height": 12},
        {"type": "box", "name": "Caixa", "left": 0, "top": 0, "width": 100, "height": 12},
        {"type": "line", "name": "Marca", "left": 80, "top": 0, "width": 0, "height": 4}]}]})",
                                      "frEstica.report.json"));
    rep.GetParams()->SetValues("pObs", "operação de saída tributada");
    const double cresce = rep.AlturaBanda(8) - 12;
    ASSERT_GT(cresce, 0);
    rep.Executar([&] { rep.RepPrintSection(8); });
    const auto& itens = rep.Documento().paginas.at(0).itens;
    ASSERT_EQ(itens.size(), 4u);
    EXPECT_NEAR(itens[1].h, 12 + cresce, 1e-9);
    EXPECT_NEAR(itens[2].h, 12 + cresce, 1e-9);
    EXPECT_EQ(itens[3].h, 4);
}

TEST(TnrwReport, MemoTextRunsInLinesAsWideAsTheMemo) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frMemo", "bands": [{"number": 8, "height": 60, "objects": [
        {"type": "memo", "name": "Memo", "left": 0, "top": 0, "width": 64, "height": 60, "font": {"size": 10},
         "variable": "pTexto"}]}]})", "frMemo.report.json"));
    rep.GetParams()->SetValues("pTexto", "operação de saída tributada");
    rep.Executar([&] { rep.RepPrintSection(8); });
    ASSERT_EQ(rep.Documento().paginas.at(0).itens.size(), 1u);
    EXPECT_EQ(rep.Documento().paginas[0].itens[0].texto, "operação\nde saída\ntributada");
    EXPECT_EQ(rep.Trace().Bandas()[0]->Texto("Memo"), "operação de saída tributada");  // the trace keeps the text whole
}

namespace {
// A report instance that hooks events the two ways the reports do.
class TRelatorioEventos : public TnrwBaseDll {
public:
    using TnrwBaseDll::TnrwBaseDll;
    void DoAfterPage(TObject*) { ++paginas; }
    void DoAfterSection(TObject*, int) { ++secoes; }
    void LigarTudo() {
        Ligar(Rep()->AfterPage, &TRelatorioEventos::DoAfterPage);
        Ligar(Rep()->AfterSection, &TRelatorioEventos::DoAfterSection);
    }
    void NoEscopo(const std::function<void()>& corpo) {
        auto ligacao = LigarNoEscopo(Rep()->AfterSection, &TRelatorioEventos::DoAfterSection);
        corpo();
    }
    int paginas = 0, secoes = 0;
};
}  // namespace

// A freed instance leaves no handler behind, and never takes off another
// instance's (the host's parameter form has one of its own).
TEST(TnrwBaseDll, EventsComeOffWithTheirInstance) {
    TnrwReport rep(Definicao());
    auto formulario = std::make_unique<TRelatorioEventos>(&rep);
    auto impressao = std::make_unique<TRelatorioEventos>(&rep);
    formulario->LigarTudo();
    impressao->LigarTudo();
    formulario.reset();
    EXPECT_EQ(rep.AfterPage.Data(), impressao.get());
    rep.Executar([&] { rep.RepPrintSection(8); });
    EXPECT_GT(impressao->secoes, 0);
    impressao.reset();
    EXPECT_EQ(rep.AfterPage.Data(), nullptr);
    EXPECT_EQ(rep.AfterSection.Data(), nullptr);

    TRelatorioEventos bloco(&rep);
    EXPECT_THROW(bloco.NoEscopo([&] {
        EXPECT_EQ(rep.AfterSection.Data(), &bloco);
        throw rtl::Exception("falha no bloco");
    }),
                 rtl::Exception);
    EXPECT_EQ(rep.AfterSection.Data(), nullptr);  // off also when the block fails
}

namespace {

// Pages of 120 units: the header (band 1) and five bands of 20 each.
TnrwDefinicao DefinicaoListrada(const std::string& cabecalho) {
    return TnrwDefinicao::Ler(R"({
      "report": "frTeste",
      "page": {"width": 4, "height": 1.25, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [
        {"number": 1, "height": 20, "objects": [
          {"type": "label", "name": "etiCabecalho", "left": 0, "top": 2, "width": 100, "caption": ")" + cabecalho + R"("}]},
        {"number": 8, "height": 20, "objects": [
          {"type": "label", "name": "etiValor", "left": 0, "top": 2, "width": 200, "variable": "pValor"}]},
        {"number": 9, "height": 20, "objects": [
          {"type": "label", "name": "etiOutro", "left": 100, "top": 2, "width": 200, "variable": "pValor"}]}
      ]})",
                              "frTeste.report.json");
}

// A report class that stripes the bands its lists give.
struct TListrado : TnrwBaseDll {
    using TnrwBaseDll::TnrwBaseDll;
    rtl::TIntegerDynArray zebrar, trocaCor;
    std::vector<int> bandas;
    int pedidos = 0;
    rtl::TIntegerDynArray CriarListaSectionsParaZebrar() override {
        ++pedidos;
        return zebrar;
    }
    rtl::TIntegerDynArray CriarListaSectionsTrocaCor() override {
        ++pedidos;
        return trocaCor;
    }
    void ImprimirInterno() override {
        int k = 0;
        for (int b : bandas) {
            RepParam("pValor", "linha " + std::to_string(++k));
            RepPrintSection(b);
        }
    }
};

// The bands of a pass as "8" (white) or "8#" (grey), pages apart by " |".
std::string Listras(const TnrwReport& rep, int passada) {
    std::string out;
    int pagina = 0;
    for (const auto* b : rep.Trace().Bandas(passada)) {
        if (pagina && b->pagina != pagina) out += " |";
        pagina = b->pagina;
        out += (out.empty() ? "" : " ") + std::to_string(b->banda) + (b->zebrada ? "#" : "");
    }
    return out;
}

}  // namespace

// The bands of the first list take every other colour of a white and grey
// alternation, which the bands of the second list move on; each page starts
// on white, and both passes of a two-pass run stripe alike. The stripe is a
// grey background under the band's objects; the text form does not show it.
TEST(TnrwReport, StripedBandsAlternateWhiteAndGreyFromEachPageTop) {
    const std::vector<int> sete(7, 8);
    struct Caso {
        const char* nome;
        rtl::TIntegerDynArray zebrar, trocaCor;
        std::vector<int> bandas;
        std::string esperado;
    };
    const Caso casos[] = {
        {"no lists", {}, {}, sete, "1 8 8 8 8 8 | 1 8 8"},
        {"one band in both", {8}, {8}, sete, "1 8 8# 8 8# 8 | 1 8 8#"},
        {"a striped band that does not turn", {8, 9}, {8}, {8, 9, 8, 9, 8, 9}, "1 8 9# 8# 9 8 | 1 9"},
        {"a band that turns unstriped", {8}, {8, 9}, {8, 8, 9, 8, 9, 8}, "1 8 8# 9 8# 9 | 1 8"},
        {"a list without the other", {}, {8}, sete, "1 8 8 8 8 8 | 1 8 8"},
        {"the page header too", {1, 8}, {1, 8}, sete, "1 8# 8 8# 8 8# | 1 8# 8"},
    };
    for (const auto& c : casos) {
        for (const std::string cabecalho : {"Cabeçalho", "@PageCount"}) {
            SCOPED_TRACE(std::string(c.nome) + " / " + cabecalho);
            TnrwReport rep(DefinicaoListrada(cabecalho));
            TListrado relatorio(&rep);
            relatorio.zebrar = c.zebrar;
            relatorio.trocaCor = c.trocaCor;
            relatorio.bandas = c.bandas;
            relatorio.ExecutarImpressao();
            EXPECT_EQ(relatorio.pedidos, 2);  // each list once a print, whatever its passes
            EXPECT_TRUE(rep.SectionsParaZebrar().empty() && rep.SectionsTrocaCor().empty());
            EXPECT_EQ(Listras(rep, 0), c.esperado);
            if (rep.DuasPassadas()) {
                EXPECT_EQ(Listras(rep, 1), c.esperado);
            }

            // On paper: a grey rectangle across the band, before its text.
            std::size_t fundos = 0;
            for (const auto& pg : rep.Documento().paginas)
                for (std::size_t i = 0; i < pg.itens.size(); ++i) {
                    const TnrwItem& f = pg.itens[i];
                    if (f.tipo != TnrwItem::Tipo::Fundo) continue;
                    ++fundos;
                    EXPECT_EQ(f.x, 0);
                    EXPECT_EQ(f.w, 384);
                    EXPECT_EQ(f.h, 20);
                    ASSERT_LT(i + 1, pg.itens.size());
                    EXPECT_EQ(pg.itens[i + 1].tipo, TnrwItem::Tipo::Texto);
                    EXPECT_EQ(pg.itens[i + 1].y, f.y + 2);
                }
            const auto riscas = static_cast<std::size_t>(std::count(c.esperado.begin(), c.esperado.end(), '#'));
            EXPECT_EQ(fundos, riscas);

            TnrwReport liso(DefinicaoListrada(cabecalho));
            TListrado semListas(&liso);
            semListas.bandas = c.bandas;
            semListas.ExecutarImpressao();
            EXPECT_EQ(TnrwRender::Texto(rep.Documento()), TnrwRender::Texto(liso.Documento()));
            if (riscas > 0) {
                EXPECT_NE(rep.Trace().ToJson().find("\"striped\": true"), std::string::npos);
            }
        }
    }

    // The PDF takes the stripes.
    TnrwReport rep(DefinicaoListrada("Cabeçalho"));
    TListrado relatorio(&rep);
    relatorio.zebrar = relatorio.trocaCor = {8};
    relatorio.bandas = sete;
    relatorio.ExecutarImpressao();
    const std::filesystem::path pdf = nrwteste::CaminhoTemporario("listras.pdf");
    TnrwRender::Pdf(rep.Documento(), pdf.string());
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    std::filesystem::remove(pdf);
}

// A report that paints bands itself from its before-section handler: each
// painted band takes the colour after the one it carries, from page to page,
// over what the lists would give; a band painted from the grey is white.
TEST(TnrwReport, BandsPaintedByTheReportFollowTheColourItCarries) {
    struct TPintado : TListrado {
        using TListrado::TListrado;
        rtl::TColor cor = 0;
        void ImprimirInterno() override {
            Rep()->BeforeSection = TSectionEvent(nullptr, [this](rtl::TObject*, int banda) {
                if (banda == 9) cor = Nrwutilapp::kCorZebra;
                if (banda != TnrwReport::PageHeaderBand) Nrwutilapp::ZebrarSection(Rep(), banda, cor, true);
            });
            TListrado::ImprimirInterno();
            Rep()->BeforeSection = nullptr;
        }
    };
    TnrwReport rep(DefinicaoListrada("Cabeçalho"));
    TPintado relatorio(&rep);
    relatorio.zebrar = {8, 9};
    relatorio.trocaCor = {8};
    relatorio.bandas = {8, 8, 8, 9, 9, 8, 8};
    relatorio.ExecutarImpressao();
    EXPECT_EQ(Listras(rep, 0), "1 8# 8 8# 9 9 | 1 8# 8");
    EXPECT_EQ(relatorio.cor, Nrwutilapp::kCorBranca);
}

namespace {

// A run that tells its steps on the module's display, as the reports do:
// shown and circular, a caption a step, a count of rows, hidden at the end.
// With emParte, the rows print in a part that the second pass plays back.
struct TEtapas : TnrwBaseDll {
    using TnrwBaseDll::TnrwBaseDll;
    bool emParte = false;
    void ImprimirInterno() override {
        TnDM* dm = GetDMPower();
        dm->SetProgressoVisivel(2);
        TnFraProgresso* p = dm->GetProgresso();
        p->SetEhCircular(true);
        p->IncProgressoTotal("Iniciar Parametros", 0);
        auto linhas = [this, p] {
            for (int i = 0; i < 2; ++i) {
                p->IncProgressoTotal("Gerando Produtos: 2", 100);
                RepPrintSection(8);
            }
        };
        if (emParte) Rep()->ImprimirParte(linhas);
        else linhas();
        p->LimparExibirCountTotal();
        p->IncProgressoTotal("Concluido", 0);
        dm->SetProgressoVisivel(0);
    }
};

// The display's items of a pass: "visivel n" and "caption +added =count".
std::vector<std::string> Etapas(const TnrwReport& rep, int passada) {
    std::vector<std::string> out;
    for (const auto& i : rep.Trace().Itens) {
        if (i.passada != passada) continue;
        if (i.tipo == TnrwTraceItem::Tipo::EtapaVisivel) out.push_back("visivel " + std::to_string(i.valor));
        if (i.tipo == TnrwTraceItem::Tipo::Etapa)
            out.push_back(i.texto + " +" + std::to_string(i.valor) + " =" + std::to_string(i.total));
    }
    return out;
}

}  // namespace

// Every caption and every change of visibility of the module's display is
// in the trace, in the pass it came in, also where a part of the first pass
// is played back in the second; the host hears each caption, and an empty
// one when the display hides.
TEST(TnDM, TheProgressDisplayTellsEachCaptionAndVisibilityInTheTrace) {
    const std::vector<std::string> umaPassada = {"visivel 2", "Iniciar Parametros +0 =0", "Gerando Produtos: 2 +100 =100",
                                                 "Gerando Produtos: 2 +100 =200", "Concluido +0 =0", "visivel 0"};
    struct Caso {
        const char* nome;
        const char* cabecalho;
        bool emParte;
        int passadas;
    };
    for (const Caso& c : {Caso{"one pass", "x", false, 1}, Caso{"two passes", "@PageCount", false, 2},
                          Caso{"a part played back", "@PageCount", true, 2}}) {
        SCOPED_TRACE(c.nome);
        TnrwReport rep(DefinicaoListrada(c.cabecalho));
        std::vector<std::string> ouvidas;
        rep.OnEtapa = [&](const std::string& caption) { ouvidas.push_back(caption); };
        TEtapas relatorio(&rep);
        relatorio.emParte = c.emParte;
        relatorio.ExecutarImpressao();
        ASSERT_EQ(rep.Trace().UltimaPassada(), c.passadas);
        if (c.emParte) {
            EXPECT_EQ(rep.PartesReproduzidas(), 1);
        }
        for (int p = 1; p <= c.passadas; ++p) EXPECT_EQ(Etapas(rep, p), umaPassada) << "pass " << p;
        // In the drawn pass the steps come in their place among the bands.
        std::vector<std::string> ordem;
        for (const auto& i : rep.Trace().Itens)
            if (i.passada == c.passadas && (i.tipo == TnrwTraceItem::Tipo::Etapa || i.tipo == TnrwTraceItem::Tipo::Banda))
                ordem.push_back(i.tipo == TnrwTraceItem::Tipo::Banda ? std::to_string(i.banda) : i.texto);
        EXPECT_EQ(ordem, (std::vector<std::string>{"Iniciar Parametros", "Gerando Produtos: 2", "1", "8",
                                                   "Gerando Produtos: 2", "8", "Concluido"}));
        std::vector<std::string> umaVez = {"Iniciar Parametros", "Gerando Produtos: 2", "Gerando Produtos: 2",
                                           "Concluido", ""};
        std::vector<std::string> esperadas;
        for (int p = 0; p < c.passadas; ++p) esperadas.insert(esperadas.end(), umaVez.begin(), umaVez.end());
        EXPECT_EQ(ouvidas, esperadas);

        // One module a report object, the same for every instance printing into it.
        TnrwBaseDll outra(&rep);
        EXPECT_EQ(outra.GetDMPower(), relatorio.GetDMPower());
        EXPECT_EQ(rep.DMPower()->ProgressoVisivel(), 0);
        EXPECT_TRUE(rep.DMPower()->GetProgresso()->EhCircular());
        EXPECT_EQ(rep.DMPower()->GetProgresso()->Caption(), "Concluido");
        const std::string json = rep.Trace().ToJson();
        EXPECT_NE(json.find("\"kind\": \"step\""), std::string::npos);
        EXPECT_NE(json.find("\"text\": \"Iniciar Parametros\""), std::string::npos);
        EXPECT_NE(json.find("\"kind\": \"stepDisplay\""), std::string::npos);
    }
}
