#include "TnrwBaseDll.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "TnrwReport.h"

namespace {

// Two dates checked before the confirmation, their order and a count of
// sheets after it.
TnrwDefinicao Declarados() {
    return TnrwDefinicao::Ler(R"({
      "report": "frTeste",
      "params": [
        {"name": "pDataInicial", "kind": "date", "message": "Data inicial inválida!", "checked": "before"},
        {"name": "pDataFinal", "kind": "date", "message": "Data final inválida!", "checked": "before",
         "notBefore": {"param": "pDataInicial", "message": "A data inicial deve ser menor que a data final!",
                       "maxMonths": 12}},
        {"name": "pFolhas", "kind": "integer", "min": 1, "message": "Quantidade de folhas inválida: '%s'."},
        {"name": "pUltima", "kind": "integer", "notBefore": {"param": "pFolhas", "message": "Última antes da primeira.",
                                                            "checked": "before"}},
        {"name": "pCompetInicial", "kind": "date"},
        {"name": "pCompetFinal", "kind": "date",
         "notBefore": {"param": "pCompetInicial", "message": "A data inicial deve ser inferior a data final.",
                       "endOfMonth": true}},
        {"name": "pTermos", "kind": "boolean"},
        {"name": "pEmissao", "kind": "date"},
        {"name": "pTitulo"}
      ],
      "bands": []})",
                              "frTeste.report.json");
}

struct Valores {
    std::string Inicial = "01/01/2026", Final = "31/01/2026", Folhas = "1", Ultima = "9";
    std::string CompetInicial = "01/03/2026", CompetFinal = "01/03/2026";
};

// What each moment's checks raise ("" when they pass), and all of them.
std::tuple<std::string, std::string, std::string> Conferir(const Valores& v) {
    TnrwReport rep(Declarados());
    rep.GetParams()->SetValues("pDataInicial", v.Inicial);
    rep.GetParams()->SetValues("pDataFinal", v.Final);
    rep.GetParams()->SetValues("pFolhas", v.Folhas);
    rep.GetParams()->SetValues("pUltima", v.Ultima);
    rep.GetParams()->SetValues("pCompetInicial", v.CompetInicial);
    rep.GetParams()->SetValues("pCompetFinal", v.CompetFinal);
    TnrwBaseDll relatorio(&rep);
    auto erro = [&](auto&& conferir) -> std::string {
        try {
            conferir();
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return "";
    };
    return {erro([&] { relatorio.ConferirParametros(TnrwMomento::AntesDaConfirmacao); }),
            erro([&] { relatorio.ConferirParametros(TnrwMomento::DepoisDaConfirmacao); }),
            erro([&] { relatorio.ConferirParametros(); })};
}

}  // namespace

TEST(TnrwBaseDll, DeclaredChecksRaiseTheirMessageAtTheirMoment) {
    struct Caso {
        Valores v;
        std::string antes;
        std::string depois;
    };
    const Caso casos[] = {
        {{}, "", ""},
        // A date that is none: empty, not a date, or the day that stands for none.
        {{.Inicial = ""}, "Data inicial inválida!", ""},
        {{.Inicial = "31/02/2026"}, "Data inicial inválida!", ""},
        {{.Inicial = "30/12/1899"}, "Data inicial inválida!", ""},
        {{.Final = "x"}, "Data final inválida!", "A data inicial deve ser menor que a data final!"},
        // Both wrong: the first declared is told.
        {{.Inicial = "", .Final = ""}, "Data inicial inválida!", ""},
        // Blanks around a date are no fault; the same day is in order.
        {{.Inicial = " 31/01/2026 "}, "", ""},
        {{.Inicial = "01/02/2026"}, "", "A data inicial deve ser menor que a data final!"},
        // An integer the form would refuse; a range of integers.
        {{.Folhas = "0"}, "", "Quantidade de folhas inválida: '0'."},
        {{.Folhas = "2x"}, "", "Quantidade de folhas inválida: '2x'."},
        {{.Folhas = "5", .Ultima = "4"}, "Última antes da primeira.", ""},
        {{.Folhas = "5", .Ultima = "5"}, "", ""},
        // The longest period the report serves: twelve months, not a day more.
        {{.Final = "31/12/2026"}, "", ""},
        {{.Final = "01/01/2027"}, "",
         "O período de 01/01/2026 a 01/01/2027 é mais longo que 12 meses, o máximo deste relatório."},
        // A start later in the end's month is in order only where the end
        // stands for its whole month.
        {{.Inicial = "15/01/2026", .Final = "01/01/2026"}, "", "A data inicial deve ser menor que a data final!"},
        {{.CompetInicial = "15/03/2026"}, "", ""},
        {{.CompetInicial = "31/03/2026", .CompetFinal = "15/03/2026"}, "", ""},
        {{.CompetInicial = "01/04/2026", .CompetFinal = "31/03/2026"}, "", "A data inicial deve ser inferior a data final."},
        {{.CompetInicial = "01/03/2026", .CompetFinal = "28/02/2026"}, "", "A data inicial deve ser inferior a data final."},
        // No dates: the zero day is in order with its own month.
        {{.CompetInicial = "", .CompetFinal = ""}, "", ""},
        // A pasted page of text is quoted shortened.
        {{.Folhas = std::string(10000, '9')}, "", "Quantidade de folhas inválida: '" + std::string(60, '9') + "…'."},
    };
    for (const auto& c : casos) {
        const auto [antes, depois, todos] = Conferir(c.v);
        SCOPED_TRACE(c.v.Inicial + " " + c.v.Final + " " + c.v.Folhas + " " + c.v.CompetInicial + " " + c.v.CompetFinal);
        EXPECT_EQ(antes, c.antes);
        EXPECT_EQ(depois, c.depois);
        EXPECT_EQ(todos, !c.antes.empty() ? c.antes : c.depois);
    }
}

TEST(TnrwBaseDll, TypedValuesOfTheDeclaredParameters) {
    TnrwReport rep(Declarados());
    TnrwBaseDll r(&rep);
    TnpqPowerParam* p = rep.GetParams();
    p->SetValues("pDataInicial", " 05/01/2026 ");
    p->SetValues("pDataFinal", "abc");
    p->SetValues("pEmissao", "abc");
    p->SetValues("pFolhas", "");
    p->SetValues("pTermos", "1");
    EXPECT_EQ(r.ParamData("pDATAINICIAL"), rtl::EncodeDate(2026, 1, 5));
    EXPECT_EQ(r.ParamDataExigida("pDataInicial"), rtl::EncodeDate(2026, 1, 5));
    EXPECT_EQ(r.ParamData("pDataFinal"), 0);
    // The conversion error: the declared message, or the run-time's.
    for (const auto& [nome, mensagem] : {std::pair{"pDataFinal", "Data final inválida!"},
                                         std::pair{"pEmissao", "'abc' não é uma data válida"}}) {
        try {
            r.ParamDataExigida(nome);
            ADD_FAILURE() << nome << ": a text that is no date was taken";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
    EXPECT_EQ(r.ParamInteiro("pFolhas", 7), 7);
    EXPECT_TRUE(r.ParamLigado("pTermos"));
    p->SetValues("pTermos", "0");
    EXPECT_FALSE(r.ParamLigado("pTermos"));

    // A read of another kind, or of a name the definition lacks, is the
    // report's fault and says so.
    auto erro = [](auto&& ler) -> std::string {
        try {
            ler();
        } catch (const rtl::Exception& e) {
            return e.Message();
        }
        return "";
    };
    EXPECT_EQ(erro([&] { r.ParamData("pFolhas"); }),
              "frTeste: o parâmetro 'pFolhas' está declarado como integer, não date");
    EXPECT_EQ(erro([&] { r.ParamLigado("pTitulo"); }),
              "frTeste: o parâmetro 'pTitulo' está declarado como text, não boolean");
    EXPECT_EQ(erro([&] { r.ParamData("pOutra"); }),
              "frTeste: o parâmetro 'pOutra' não está declarado na definição do relatório");
}

// A layout object is named as the layout names it, a dot and all: the
// report sets the caption of the one of that whole name, in any case, and
// leaves the label named as what follows the dot alone.
TEST(TnrwBaseDll, RepObjCaptionSetsTheLabelOfADottedName) {
    TnrwReport rep(TnrwDefinicao::Ler(R"({"report": "frTeste",
      "page": {"width": 4, "height": 3, "margins": {"top": 0, "bottom": 0, "left": 0, "right": 0}},
      "bands": [
        {"number": 10, "height": 20, "objects": [
          {"type": "label", "name": "Step_1.CependerPessoa", "left": 0, "top": 0, "width": 100},
          {"type": "label", "name": "Telefone", "left": 110, "top": 0, "width": 100}]},
        {"number": 11, "height": 20, "objects": [
          {"type": "label", "name": "CependerPessoa", "left": 0, "top": 0, "width": 100, "caption": "fixo"}]}]})",
                                      "frTeste.report.json"));
    TnrwBaseDll r(&rep);
    r.RepObjCaption("Step_1.CependerPessoa", "14.321-000");
    r.RepObjCaption("TELEFONE", "(16) 3333-4444");
    rep.Executar([&] {
        r.RepPrintSection(10);
        r.RepPrintSection(11);
    });
    const auto bandas = rep.Trace().Bandas();
    ASSERT_EQ(bandas.size(), 2u);
    EXPECT_EQ(bandas[0]->Texto("Step_1.CependerPessoa"), "14.321-000");
    EXPECT_EQ(bandas[0]->Texto("Telefone"), "(16) 3333-4444");
    EXPECT_EQ(bandas[1]->Texto("CependerPessoa"), "fixo");
}
