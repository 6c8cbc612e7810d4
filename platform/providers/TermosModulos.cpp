// Stand-ins of the host's terms modules: the opening or closing term of a
// book on a page of its own, from the parameters the book sends (pTermo,
// pTipoLivro, pNumeroLivro, pNumeroFolha, pDataInicial, pDataFinal,
// pCodigoEmpresa, pCodigoEstab, pAssinSocio, pAssinCont, pCodigoCont,
// pDataEncExercSocial, pTituloLivro). The title is the book type's, or
// pTituloLivro when the book sends one (two books of one type, or one
// book of two kinds). The text and the data of the term come from the
// named views ornVTextoTermo and ornVDadosTermo.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMControleLivro.h"
#include "TnDMPowerParam.h"
#include "TnrwReport.h"

namespace {

// The register of exits of the simplified model (23) is titled as the other.
std::string TituloLivro(int tipo) { return TituloTipoLivro(tipo == 23 ? 2 : tipo); }

// One row describes one printable form of the term. nome serves both as the registered class name
// and as the report name in the layout, paisagem picks the page size, and grafico adds a frame
// around the page.
struct TVariante {
    const char* nome;
    bool paisagem;
    bool grafico;
    const char* modelo;  // model caption of the P1 terms
};

// The term page, portrait or landscape (the width grows by 240 units). The
// title is in 12 points, where the longest titles, letter by letter, still
// hold on one line.
std::string Definicao(const TVariante& v) {
    // Widths below derive from w and the lower positions from h, so both orientations share one
    // template. In portrait, w - 40 gives titles 677 wide with a margin of 20 on each side, and w
    // - 120 gives texts 597 wide with margins of 60. The signatures start at h - 180 and are 150
    // high, so they end 30 above the bottom edge.
    const int w = v.paisagem ? 957 : 717;
    const int h = v.paisagem ? 720 : 1040;
    auto n = [](int x) { return std::to_string(x); };
    // The frame carries its own trailing comma because the first label follows it in the JSON
    // list. Without the frame the string is empty, and the list still starts correctly.
    std::string moldura = v.grafico ? R"({"type": "box", "name": "Moldura", "left": 0, "top": 0, "width": )" + n(w) +
                                          R"(, "height": )" + n(h) + R"(, "lineWidth": 2},)"
                                    : "";
    // nome goes into the JSON unescaped, so it must hold no quotes or backslashes. The "variable"
    // names here must match the ones ImprimirEm sets, and the single band is number 1, the one
    // ImprimirEm asks for.
    return R"({"report": ")" + std::string(v.nome) + R"(", "bands": [{"number": 1, "height": )" + n(h) +
           R"(, "objects": [)" + moldura + R"(
      {"type": "label", "name": "etiTitulo", "left": 20, "top": 60, "width": )" + n(w - 40) +
           R"(, "height": 24, "alignment": 2, "font": {"size": 12, "bold": true}, "variable": "tTitulo"},
      {"type": "label", "name": "etiModelo", "left": 20, "top": 90, "width": )" + n(w - 40) +
           R"(, "height": 16, "alignment": 2, "font": {"size": 10}, "variable": "tModelo"},
      {"type": "label", "name": "etiTermo", "left": 20, "top": 130, "width": )" + n(w - 40) +
           R"(, "height": 22, "alignment": 2, "font": {"size": 13, "bold": true}, "variable": "tTermo"},
      {"type": "label", "name": "etiLivro", "left": 20, "top": 165, "width": )" + n(w - 40) +
           R"(, "height": 16, "alignment": 2, "font": {"size": 10}, "variable": "tLivro"},
      {"type": "memo", "name": "memTexto", "left": 60, "top": 210, "width": )" + n(w - 120) +
           R"(, "height": 120, "font": {"size": 11}, "variable": "tTexto"},
      {"type": "memo", "name": "memDados", "left": 60, "top": 350, "width": )" + n(w - 120) +
           R"(, "height": 200, "font": {"size": 10}, "variable": "tDados"},
      {"type": "label", "name": "etiLocalData", "left": 60, "top": )" + n(h - 260) + R"(, "width": )" + n(w - 120) +
           R"(, "height": 16, "alignment": 2, "font": {"size": 10}, "variable": "tLocalData"},
      {"type": "memo", "name": "memAssinaturas", "left": 60, "top": )" + n(h - 180) + R"(, "width": )" + n(w - 120) +
           R"(, "height": 150, "font": {"size": 9}, "variable": "tAssinaturas"}
    ]}]})";
}

// One class serves all the variants: they differ only in the TVariante given at construction,
// which fixes the layout, while the texts are worked out anew at each printing.
class TrpOpeningClosingTerms : public TnDMReport {
public:
    // The layout is built and parsed here, once per object, so a malformed definition shows up at
    // creation rather than at printing.
    TrpOpeningClosingTerms(rtl::TComponent* owner, const TVariante& v)
        : TnDMReport(owner), FVariante(v), FDef(TnrwDefinicao::Ler(Definicao(v), std::string(v.nome) + " (módulo)")) {}
    std::string ClassName() const override { return FVariante.nome; }

    // Reads the book's parameters from p and collects the finished texts in a separate set v, so
    // the parameters the book sent are not overwritten by the label values.
    void ImprimirEm(TnrwReport& rep) override {
        TnpqPowerParam& p = *GetParams();
        // Only 2 means the closing term; a blank, unreadable or other value prints the opening
        // one.
        const int termo = rtl::StrToIntDef(p.GetValues("pTermo"), 1);
        const int tipo = rtl::StrToIntDef(p.GetValues("pTipoLivro"), 0);
        const std::string livro = p.GetValues("pNumeroLivro"), folhas = p.GetValues("pNumeroFolha");
        const std::string ini = p.GetValues("pDataInicial"), fim = p.GetValues("pDataFinal");
        const std::string empresa = p.GetValues("pCodigoEmpresa"), estab = p.GetValues("pCodigoEstab");

        TnpqPowerParam v;
        // Trim only decides whether a title was sent; a title that was sent is used with its
        // blanks as they came.
        const std::string dado = p.GetValues("pTituloLivro");
        const std::string titulo = rtl::Trim(dado).empty() ? TituloLivro(tipo) : dado;
        v.SetValues("tTitulo", Nrwutilapp::PorEspacosEntreLetras(rtl::AnsiUpperCase(titulo)));
        v.SetValues("tModelo", FVariante.modelo);
        v.SetValues("tTermo", termo == 2 ? "TERMO DE ENCERRAMENTO" : "TERMO DE ABERTURA");
        // The number is padded to four digits: "12" prints as 0012, and text that is no number
        // prints as 0000. The view below receives the number as it was sent.
        v.SetValues("tLivro", "Livro nº " + rtl::FormatFloat("0000", rtl::StrToIntDef(livro, 0)));
        TnrwServicoVisoes* visoes = rep.ServicoVisoes();
        v.SetValues("tTexto", visoes->ExecutarVisao(visoes->PegarIndiceVisao("ornVTextoTermo"), nullptr,
                                                    {livro, folhas, empresa, ini, fim, termo == 2 ? "2" : "1"}));
        // Without a closing date of the financial year, the final date of the book stands in for
        // it.
        std::string encerramento = rtl::Trim(p.GetValues("pDataEncExercSocial")).empty() ? fim : p.GetValues("pDataEncExercSocial");
        // The view answers with one string of alternating labels and values, split here on its
        // separator.
        auto dados = Nutil::StrToStrArray(
            visoes->ExecutarVisao(visoes->PegarIndiceVisao("ornVDadosTermo"), nullptr,
                                  {empresa, estab, termo == 2 ? fim : ini, encerramento}),
            "/-#%*&-/");
        std::string linhas;
        // Testing i + 1 against the size keeps an empty answer from wrapping around and drops a
        // label left without its value: five pieces give two lines.
        for (std::size_t i = 0; i + 1 < dados.size(); i += 2)
            linhas += (linhas.empty() ? "" : "\n") + dados[i] + ": " + dados[i + 1];
        v.SetValues("tDados", linhas);
        // The closing term is dated by the final date, the opening one by the initial date; an
        // unreadable date becomes 0.
        rtl::TDateTime data = rtl::StrToDateDef(termo == 2 ? fim : ini, 0);
        // Pieces 7 and 13 are the values of the fourth and seventh pairs, hence the minimum of 14.
        // The view must keep that order of pairs. With fewer pieces or no date, tLocalData is not
        // set.
        if (dados.size() >= 14 && data != 0)
            v.SetValues("tLocalData", dados[7] + " (" + dados[13] + "), " + rtl::Trim(rtl::FormatDateTime(" d \"de\" mmmm \"de\" yyyy", data)));
        v.SetValues("tAssinaturas", Assinaturas(p));
        rep.ImprimirBandasModulo(FDef, v, {1});
    }

private:
    // The partner's and the accountant's names under their lines.
    static std::string Assinaturas(TnpqPowerParam& p) {
        // Stays empty when neither signature is asked for; with both, the partner comes before the
        // accountant.
        std::string out;
        const int empresa = rtl::StrToIntDef(p.GetValues("pCodigoEmpresa"), 0);
        // Gives the first column of the first row and frees the dataset. With no row the name is
        // empty, and the signature line is still printed above a blank one.
        auto nome = [](const std::string& sql, const rtl::TVariantArray& v) {
            std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(sql, v));
            return ds->IsEmpty() ? std::string() : ds->Fields(0)->AsString();
        };
        // A blank or unreadable flag counts as 0, so no signature is printed.
        if (rtl::StrToIntDef(p.GetValues("pAssinSocio"), 0) > 0) {
            std::string socio = nome("select S.NOMESOCIO from CFGEMPRESAORN C join SOCIO S on S.CODIGOEMPRESA = C.CODIGOEMPRESA "
                                     "and S.CODIGOSOCIO = C.SOCIORESPCNPJ where C.CODIGOEMPRESA = :e",
                                     {empresa});
            out += "______________________________\n" + socio + "\n";
        }
        if (rtl::StrToIntDef(p.GetValues("pAssinCont"), 0) > 0) {
            // A code sent by the book wins; a blank, unreadable or zero one falls back to the
            // accountant set in the company's configuration.
            int codigo = rtl::StrToIntDef(rtl::Trim(p.GetValues("pCodigoCont")), 0);
            std::string cont = codigo
                                   ? nome("select NOMECONT from CONTADOR where CODIGOCONT = :c", {codigo})
                                   : nome("select T.NOMECONT from CFGEMPRESAORN C join CONTADOR T on T.CODIGOCONT = "
                                          "C.CONTADORRESPCNPJ where C.CODIGOEMPRESA = :e",
                                          {empresa});
            out += "______________________________\n" + cont + "\n";
        }
        return out;
    }

    // A copy, so the object does not depend on the row it was made from.
    TVariante FVariante;
    TnrwDefinicao FDef;
};

// A row added here is registered by the loop below with no other change.
const TVariante kVariantes[] = {
    {"rpOpeningClosingTerms", false, false, ""},
    {"rpOpeningClosingTermsGrafico", false, true, ""},
    {"rpOpeningClosingTermsPaisagem", true, false, ""},
    {"rpOpeningClosingTermsGraficoPaisagem", true, true, ""},
    {"rpOpeningClosingTermsTextoP1", false, false, "M O D E L O    P 1"},
    {"rpOpeningClosingTermsGraficoP1", false, true, "M O D E L O    P 1"},
};

// Runs during static initialization; the value itself only gives the registration a place to
// happen.
const bool kRegistrados = [] {
    // The factory keeps a reference to the row and is called long after this loop ends. That holds
    // because kVariantes has static storage; a local or temporary table would leave the reference
    // dangling.
    for (const auto& v : kVariantes)
        Nutilform::RegistrarClasse(v.nome, [&v](rtl::TComponent* o) -> rtl::TComponent* { return new TrpOpeningClosingTerms(o, v); });
    return true;
}();

}  // namespace
