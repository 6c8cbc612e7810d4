// The listing by establishment: under the page header, on every page, the
// report's own heading (AposCabecalho).
#include "TnListagemPorEstab.h"

#include <gtest/gtest.h>

#include <string>

#include "Nutildb.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

namespace {

// A page of 120 units: the header, the heading and four lines of 20.
TnrwDefinicao Definicao() {
    // With no margins, the 120 units hold six bands of 20, so a seventh band has to start a new
    // page.
    return TnrwDefinicao::Ler(R"({
      "report": "frTeste",
      "page": {"width": 4, "height": 1.25, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "params": [{"name": "pDataInicial", "kind": "date"}, {"name": "pDataFinal", "kind": "date"}],
      "bands": [{"number": 1, "height": 20}, {"number": 9, "height": 20}, {"number": 10, "height": 20}]})",
                              "frTeste.report.json");
}

// Five lines for each establishment.
class TListagem : public TnListagemPorEstab {
public:
    using TnListagemPorEstab::TnListagemPorEstab;

protected:
    std::string Consulta(rtl::TVariantArray&) override {
        // The markers stand in the order the base binds them: company, establishment, first day,
        // last day. The dates are compared only with each other, so the establishment's row comes
        // back without any postings.
        return "select CODIGOESTAB from ESTAB where CODIGOEMPRESA = :e and CODIGOESTAB = :s and :di <= :df";
    }
    int BandaColunas() const override { return -1; }
    void AposCabecalho() override { RepPrintSection(9); }
    void ImprimirLinha() override {
        // One query row prints five bands where four fit, so the page turns in the middle of a
        // single ImprimirLinha.
        for (int i = 0; i < 5; ++i) RepPrintSection(10);
    }
};

}  // namespace

TEST(TnListagemPorEstab, TheReportsHeadingFollowsThePageHeaderOnEveryPage) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() +
                                     "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES ('SP', 'São Paulo', 35);"};
    banco.Empresa(1, "Empresa Um");
    banco.Estab(1, 1, "Matriz");
    TnrwReport rep(Definicao());
    rep.GetParams()->SetValues("pDataInicial", "01/01/2025");
    rep.GetParams()->SetValues("pDataFinal", "31/01/2025");
    TnClientDataSetPtr cursor = Nutildb::ExecutarSQL("select CODIGOEMPRESA, CODIGOESTAB from ESTAB");
    rep.SetCursor(cursor.get());
    TListagem listagem(&rep);
    listagem.ExecutarImpressao();
    std::string bandas;
    int pagina = 1;
    // Joins the band numbers in printing order, with a bar wherever the page number changes.
    for (const auto* b : rep.Trace().Bandas()) {
        if (b->pagina != pagina) bandas += " |";
        pagina = b->pagina;
        bandas += " " + std::to_string(b->banda);
    }
    EXPECT_EQ(bandas, " 1 9 10 10 10 10 | 1 9 10");
    // Liberar has unhooked the handler by the time the run returns.
    EXPECT_FALSE(rep.AfterSection);
    // The cursor is declared after rep and so destroyed before it; the report lets go of the
    // pointer first.
    rep.SetCursor(nullptr);
}
