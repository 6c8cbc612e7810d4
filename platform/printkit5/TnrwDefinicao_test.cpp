/*
 * Feeds report definitions, written as JSON text, to the reader and checks the structure that
 * comes back or the message of the fault raised. Ler takes the text together with a path; the path
 * names the file in messages, and its folder is where included fragments are looked for, so the
 * tests of fragments first write them to a temporary folder. Parameters are then tried through
 * Recusa, and variants through VarianteDe and BandasDaVariante. The last two tests hand the
 * definition to a TnrwReport, where a parameter is set and AplicarVariante is called before the
 * bands in use are examined.
 */
#include "TnrwDefinicao.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "Exception.h"
#include "TnrwReport.h"
#include "testing/CaminhoTemporario.h"

namespace {
// Gives the message of the fault Ler raises, or "" when the definition is accepted. An accepted
// definition still fails the tests that call this, because they look for a text that "" does not
// hold. An exception of another type is not caught and fails the test by itself.
std::string Erro(const std::string& json) {
    try {
        TnrwDefinicao::Ler(json, "x.report.json");
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}
}  // namespace

TEST(TnrwDefinicao, ReadsPageParamsBandsAndObjects) {
    TnrwDefinicao d = TnrwDefinicao::Ler(R"({
      "report": "frX", "title": "Teste",
      "page": {"width": 11, "height": 8.5, "orientation": 1},
      "params": [{"name": "pDataInicial", "kind": "date"}, {"name": "pModelo", "kind": "integer", "default": 2}],
      "bands": [{"number": 8, "height": 20, "objects": [
        {"type": "label", "name": "etiA", "left": 1, "top": 2, "width": 30, "alignment": 2,
         "font": {"size": 12, "bold": true}, "variable": "pA"},
        {"type": "box", "name": "Caixa", "left": 0, "top": 0, "width": 10, "height": 5}]}]
    })", "x.report.json");
    EXPECT_EQ(d.Report, "frX");
    EXPECT_EQ(d.Page.Orientation, 1);
    // The paper's sizes stay as written: landscape (1) with a width of 11 and a height of 8.5 does
    // not swap them.
    EXPECT_EQ(d.Page.PaperWidth, 11);
    // Fatal on purpose, as the next line indexes the list.
    ASSERT_EQ(d.Params.size(), 2u);
    // The JSON gives the number 2 and the definition holds the text "2": defaults are kept as text
    // whatever the parameter's kind.
    EXPECT_EQ(d.Params[1].Default, "2");
    ASSERT_NE(d.Banda(8), nullptr);
    // A band the definition lacks gives a null pointer, not a fault, so a caller must test the
    // result before using it.
    EXPECT_EQ(d.Banda(9), nullptr);
    const auto& o = d.Banda(8)->Objects[0];
    EXPECT_EQ(o.Variable, "pA");
    EXPECT_EQ(o.Alignment, 2);
    EXPECT_TRUE(o.Font.Bold);
    EXPECT_EQ(d.Banda(8)->Objects[1].Tipo, TnrwTipoObjeto::Box);
}

// Each row is a definition with a fault and part of the message expected. The entry is given by
// its path, with indexes from 0, and a repeated name is reported at its later occurrence: of pA,
// pB and pa, the fault is at params[2], since names are compared without regard to case. A
// maxMonths of 0 is refused although MesesMax uses 0 for no limit; a definition without a limit
// leaves the key out.
TEST(TnrwDefinicao, FaultsNameTheFileAndTheEntry) {
    struct Caso {
        const char* json;
        const char* erro;
    };
    // The page rows test the edges. Of 10 inches of height, margins of 0.5 and 0.5 leave 9, which
    // is 9 x 96 = 864 units: band 8 with 864 fits exactly and band 9 with 865 is refused. The same
    // 9 inches at 72 points each give the font limit of 648. A top margin of 10 on a page of 10
    // already fails, and margins of 6 and 4.5 fail together, though each alone is within the page.
    // Messages write decimals with a comma.
    const Caso casos[] = {
        {"{", "JSON mal formado"},
        {R"({"bands": []})", ": falta 'report'"},
        {R"({"report": "a"})", ": falta 'bands'"},
        {R"({"report": "a", "bands": [], "pagina": {}})", ": chave desconhecida 'pagina'"},
        {R"({"report": "a", "bands": [{"number": 8}]})", "bands[0]: falta 'height'"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1}, {"number": 8, "height": 1}]})",
         "bands[1].number: banda 8 repetida"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1},
             {"type": "label", "name": "X", "left": 0, "top": 0, "width": 1}]}]})",
         "bands[0].objects[1].name: objeto repetido 'X'"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "circle", "name": "x", "left": 0, "top": 0, "width": 1}]}]})",
         "bands[0].objects[0].type: tipo 'circle' desconhecido"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": "0", "top": 0, "width": 1}]}]})",
         "bands[0].objects[0].left: deveria ser um número"},
        {R"({"report": "a", "params": [{"name": "p", "kind": "money"}], "bands": []})",
         "params[0].kind: tipo 'money' desconhecido"},
        {R"({"report": "a", "params": [{"name": "p", "control": "radio"}], "bands": []})",
         "params[0].control: controle 'radio' desconhecido"},
        {R"({"report": "a", "params": [{"name": "p", "control": "link", "items": ["1"]}], "bands": []})",
         "params[0].items: só uma lista"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1, "caption": "a", "variable": "b"}]}]})",
         "bands[0].objects[0]: use só um de"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1, "field": "A", "sum": [{"field": "B"}]}]}]})",
         "bands[0].objects[0]: use só um de 'caption', 'variable', 'field' e 'sum'"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1, "sum": [{"field": "B", "variable": "c"}]}]}]})",
         "bands[0].objects[0].sum[0]: dê 'variable' ou 'field' (um só)"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1, "sum": []}]}]})",
         "bands[0].objects[0].sum: deveria ser uma lista de parcelas"},
        {R"({"report": "a", "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "x", "left": 0, "top": 0, "width": 1, "caption": "v", "format": "0.00"}]}]})",
         "bands[0].objects[0].format: só se formata o valor de 'variable', 'field' ou 'sum'"},
        // What cannot fit the page: a page of 10 x 10 in with half an inch of
        // margins holds 864 units of bands.
        {R"({"report": "a", "page": {"width": 10, "height": 10, "margins": {"top": 0.5, "bottom": 0.5}},
             "bands": [{"number": 8, "height": 864}, {"number": 9, "height": 865}]})",
         "bands[1].height: a banda 9 (altura 865) não cabe na página, de altura útil 864"},
        {R"({"report": "a", "page": {"height": 10, "margins": {"top": 10}}, "bands": []})",
         "page.margins.top: a margem superior (10 pol.) passa do fim da página (altura 10 pol.)"},
        {R"({"report": "a", "page": {"height": 10, "margins": {"top": 6, "bottom": 4.5}}, "bands": []})",
         "page.margins: as margens superior e inferior (6 e 4,5 pol.) não deixam espaço na página (altura 10 pol.)"},
        {R"({"report": "a", "page": {"width": 8, "margins": {"left": 8.5}}, "bands": []})",
         "page.margins.left: a margem esquerda (8,5 pol.) passa do fim da página (largura 8 pol.)"},
        {R"({"report": "a", "page": {"width": 10, "height": 10, "margins": {"top": 0.5, "bottom": 0.5}},
             "bands": [{"number": 8, "height": 1, "objects": [
             {"type": "label", "name": "etiX", "left": 0, "top": 0, "width": 1, "font": {"size": 100000}}]}]})",
         "bands[0].objects[0].font.size: a fonte de tamanho 100000 do objeto 'etiX' não cabe na página (no máximo 648 pontos)"},
        // Parameters: each declared once, a default of its kind and bounds.
        {R"({"report": "a", "params": [{"name": "pA"}, {"name": "pB"}, {"name": "pa"}], "bands": []})",
         "params[2].name: parâmetro repetido 'pa'"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "default": "amanhã"}], "bands": []})",
         "params[0].default: 'amanhã' não é uma data válida (dd/mm/aaaa)."},
        {R"({"report": "a", "params": [{"name": "pVias", "kind": "integer", "default": "100", "min": 0, "max": 99}], "bands": []})",
         "params[0].default: '100' não pode ser maior que 99."},
        {R"({"report": "a", "params": [{"name": "pVias", "kind": "integer", "min": 5, "max": 1}], "bands": []})",
         "params[0]: o mínimo é maior que o máximo"},
        {R"({"report": "a", "params": [{"name": "pTexto", "min": 0}], "bands": []})",
         "params[0].min: só um parâmetro inteiro ou data tem limites"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "max": "2099"}], "bands": []})",
         "params[0].max: deveria ser uma data (dd/mm/aaaa)"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "min": "01/01/2030", "max": "31/12/2029"}], "bands": []})",
         "params[0]: o mínimo é maior que o máximo"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "default": "01/01/2100"}], "bands": []})",
         "params[0].default: '01/01/2100' não pode ser posterior a 31/12/2099."},
        {R"({"report": "a", "params": [{"name": "pModelo", "default": "3", "control": "combo", "items": ["1", "2"]}], "bands": []})",
         "params[0].default: '3' não é uma das opções (1, 2)."},
        {R"({"report": "a", "params": [{"name": "pVias", "kind": "integer", "max": 9.5}], "bands": []})",
         "params[0].max: deveria ser um número inteiro"},
        // Declared checks: a message with its moment; a range's start declared
        // before it, of its kind.
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "checked": "before"}], "bands": []})",
         "params[0].checked: não há 'message' a conferir"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "message": "x", "checked": "antes"}], "bands": []})",
         "params[0].checked: deveria ser 'before' ou 'after' (da confirmação)"},
        {R"({"report": "a", "params": [{"name": "pData", "kind": "date", "message": ""}], "bands": []})",
         "params[0].message: mensagem vazia"},
        {R"({"report": "a", "params": [{"name": "pFim", "kind": "date", "notBefore": {"param": "pInicio", "message": "x"}},
             {"name": "pInicio", "kind": "date"}], "bands": []})",
         "params[0].notBefore.param: 'pInicio' não é um parâmetro declarado antes deste"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "integer"},
             {"name": "pFim", "kind": "date", "notBefore": {"param": "pInicio", "message": "x"}}], "bands": []})",
         "params[1].notBefore.param: só se ordenam datas ou inteiros do mesmo tipo"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "date"},
             {"name": "pFim", "kind": "date", "notBefore": {"param": "pInicio"}}], "bands": []})",
         "params[1].notBefore: falta 'message'"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "integer"},
             {"name": "pFim", "kind": "integer", "notBefore": {"param": "pInicio", "message": "x", "maxMonths": 12}}], "bands": []})",
         "params[1].notBefore.maxMonths: só um período de datas tem duração"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "date"},
             {"name": "pFim", "kind": "date", "notBefore": {"param": "pInicio", "message": "x", "maxMonths": 0}}], "bands": []})",
         "params[1].notBefore.maxMonths: valor 0 abaixo do mínimo"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "integer"},
             {"name": "pFim", "kind": "integer", "notBefore": {"param": "pInicio", "message": "x", "endOfMonth": true}}], "bands": []})",
         "params[1].notBefore.endOfMonth: só uma data tem fim do mês"},
        {R"({"report": "a", "params": [{"name": "pInicio", "kind": "date"},
             {"name": "pFim", "kind": "date", "notBefore": {"param": "pInicio", "message": "x", "endOfMonth": 1}}], "bands": []})",
         "params[1].notBefore.endOfMonth: deveria ser true ou false"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.json);
        std::string e = Erro(c.json);
        // Checked apart from the entry, so that a failure shows which half of the message is
        // wrong: the prefix with the file's name or the path and reason.
        EXPECT_NE(e.find("Definição de relatório inválida (x.report.json)"), std::string::npos) << e;
        EXPECT_NE(e.find(c.erro), std::string::npos) << e;
    }
}

// What the form refuses of a declared parameter, by its kind: a date of the
// years the host serves (or the definition's), an integer within its bounds,
// one of a combo's items, a checklist's items separated by ";".
TEST(TnrwDefinicao, TheFormRefusesWhatTheDeclarationDoesNotServe) {
    // The list of bands is empty but present: a definition without the key is refused, one with no
    // bands in it is not.
    const TnrwDefinicao d = TnrwDefinicao::Ler(R"({"report": "a", "bands": [], "params": [
        {"name": "pData", "kind": "date"},
        {"name": "pCompetencia", "kind": "date", "min": "01/01/2000", "max": "31/12/2030", "optional": true},
        {"name": "pVias", "kind": "integer", "min": 0, "max": 99},
        {"name": "pModelo", "kind": "integer", "control": "combo", "items": ["1", "2", "3"]},
        {"name": "pTipoMovimento", "control": "checklist", "items": ["1", "2"]},
        {"name": "pTexto"}]})",
                                               "x.report.json");
    // Finds a parameter by its exact name and returns a reference into d, which must outlive it.
    // An unknown name throws, so a mistyped row fails instead of passing unnoticed.
    const auto param = [&d](const std::string& nome) -> const TnrwParamDef& {
        for (const auto& p : d.Params)
            if (p.Name == nome) return p;
        throw std::runtime_error(nome);
    };
    // Both ends of a range are accepted: 01/01/1900 and 31/12/2099 pass, the day before the first
    // does not. pCompetencia narrows the years and, being optional, takes "". For pModelo, "x"
    // fails as an integer before the options are looked at, while "4" is an integer outside them.
    // A checklist compares whole items between the ";" marks, so "1;2" passes and "12" does not,
    // even though both its digits are items; choosing nothing is accepted too.
    const std::vector<std::tuple<std::string, std::string, std::string>> casos = {
        {"pData", "01/01/1900", ""},
        {"pData", "31/12/2099", ""},
        {"pData", "31/12/1899", "não pode ser anterior a 01/01/1900."},
        {"pData", "31/12/9999", "não pode ser posterior a 31/12/2099."},
        {"pCompetencia", "", ""},
        {"pCompetencia", "31/12/2030", ""},
        {"pCompetencia", "01/01/2031", "não pode ser posterior a 31/12/2030."},
        {"pCompetencia", "31/12/1999", "não pode ser anterior a 01/01/2000."},
        {"pVias", "99", ""},
        {"pVias", "100", "não pode ser maior que 99."},
        {"pVias", "2147483647", "não pode ser maior que 99."},
        {"pVias", "-1", "não pode ser menor que 0."},
        {"pModelo", "3", ""},
        {"pModelo", "4", "não é uma das opções (1, 2, 3)."},
        {"pModelo", "x", "não é um número inteiro válido."},
        {"pTipoMovimento", "1;2", ""},
        {"pTipoMovimento", "2", ""},
        {"pTipoMovimento", "", ""},
        {"pTipoMovimento", "x", "não é uma lista das opções 1, 2 (separadas por \";\")."},
        {"pTipoMovimento", "12", "não é uma lista das opções 1, 2 (separadas por \";\")."},
        {"pTipoMovimento", "1' OR 1=1 --", "não é uma lista das opções 1, 2 (separadas por \";\")."},
        {"pTexto", "1' OR 1=1 --", ""},
    };
    // Recusa gives only the reason, without the value. The fault of a bad default puts the quoted
    // value before the same reason: '100' and then "não pode ser maior que 99."
    for (const auto& [nome, valor, recusa] : casos) EXPECT_EQ(param(nome).Recusa(valor), recusa) << nome << "=" << valor;
}

TEST(TnrwDefinicao, MissingFileIsNamed) {
    try {
        TnrwDefinicao::Carregar("/nao/existe.report.json");
        // Reached only if Carregar raises nothing; without it the test would pass when the missing
        // file went unreported.
        FAIL();
    } catch (const rtl::Exception& e) {
        // Compared whole: a file that is not there has a message of its own, without the prefix
        // that faults in a definition's content carry.
        EXPECT_EQ(e.Message(), "Definição de relatório não encontrada: /nao/existe.report.json");
    }
}

// A definition includes fragments from its own folder: their parameters
// first, completed by the definition's entries of the same name, and their
// objects in the definition's band of that number.
TEST(TnrwDefinicao, IncludesFragmentsOfItsFolder) {
    const std::filesystem::path pasta = nrwteste::CaminhoTemporario("fragmentos");
    std::filesystem::create_directories(pasta);
    // The stream is a temporary, destroyed at the end of the statement, so the fragment is written
    // out and closed before Ler opens it. Band 1 has no height here, which a fragment may leave to
    // the definition that includes it.
    std::ofstream(pasta / "base.fragment.json") << R"({"fragment": "base",
      "params": [{"name": "pDataInicial", "caption": "Data inicial", "kind": "date"},
                 {"name": "ReportFor", "kind": "integer", "default": "0"}],
      "bands": [{"number": 1, "objects": [{"type": "label", "name": "etiDuasPassagens", "left": 0, "top": 0, "width": 40}]},
                {"number": 12, "height": 3, "objects": [{"type": "label", "name": "etiTexto", "left": 0, "top": 0, "width": 99, "variable": "pTexto"}]}]})";
    // This file is never written: Ler gets the definition's text as an argument and uses the path
    // for the fragments' folder and for messages.
    const std::string arquivo = (pasta / "frX.report.json").string();
    // The fragment's two parameters come first. "reportfor" matches ReportFor without regard to
    // case and changes only its default, from 0 to 1, leaving the name, kind and place; pModelo is
    // new and goes to the end. That makes three parameters, not four.
    TnrwDefinicao d = TnrwDefinicao::Ler(R"({"report": "frX", "include": ["base"],
      "params": [{"name": "pModelo"}, {"name": "reportfor", "default": "1"}],
      "bands": [{"number": 1, "height": 40, "objects": [{"type": "label", "name": "etiNumFolha", "left": 0, "top": 0, "width": 99, "variable": "pNumFolha"}]}]})",
                                         arquivo);
    ASSERT_EQ(d.Params.size(), 3u);
    EXPECT_EQ(d.Params[0].Name, "pDataInicial");
    EXPECT_EQ(d.Params[1].Kind, "integer");
    EXPECT_EQ(d.Params[1].Default, "1");
    EXPECT_EQ(d.Params[2].Name, "pModelo");
    ASSERT_NE(d.Banda(1), nullptr);
    // The height comes from the definition, the only one of the two that gives it.
    EXPECT_EQ(d.Banda(1)->Height, 40);
    ASSERT_EQ(d.Banda(1)->Objects.size(), 2u);
    // Within a shared band the definition's own objects come first and the fragment's follow, the
    // reverse of the order of the parameters.
    EXPECT_EQ(d.Banda(1)->Objects[1].Name, "etiDuasPassagens");
    ASSERT_NE(d.Banda(12), nullptr);

    // The include member is raw JSON placed right after the "include" key, so a row can go on with
    // further keys, as the one with "params" does.
    struct Caso {
        const char* include;
        const char* mensagem;
    };
    // A parameter is declared once: the definition's entry of a fragment's
    // name completes it, but a second entry of the definition or of another
    // fragment is refused, unless that fragment only adds its checks.
    std::ofstream(pasta / "repete.fragment.json") << R"({"fragment": "repete", "params": [{"name": "REPORTFOR"}]})";
    // This one adds a message, which alone would be allowed, but also states a kind; that makes it
    // a second declaration, and it is refused.
    std::ofstream(pasta / "tipo.fragment.json")
        << R"({"fragment": "tipo", "params": [{"name": "pDataInicial", "kind": "text", "message": "x"}]})";
    std::ofstream(pasta / "confere.fragment.json") << R"({"fragment": "confere",
      "params": [{"name": "pDataInicial", "message": "Data inicial inválida!", "checked": "before"}]})";
    // Accepted because the fragment "confere" gives pDataInicial only a message and its moment.
    // The kind stays the one "base" declared, and "before" becomes AntesDaConfirmacao.
    const TnrwDefinicao conferida = TnrwDefinicao::Ler(
        R"({"report": "frX", "include": ["base", "confere"], "bands": [{"number": 1, "height": 4}]})", arquivo);
    ASSERT_TRUE(conferida.Params[0].Invalido.has_value());
    EXPECT_EQ(conferida.Params[0].Kind, "date");
    EXPECT_EQ(conferida.Params[0].Invalido->Mensagem, "Data inicial inválida!");
    EXPECT_EQ(conferida.Params[0].Invalido->Momento, TnrwMomento::AntesDaConfirmacao);
    // The file named is the one where the fault stands: the fragment for a parameter another
    // fragment has declared, the definition for its own pModelo and pmodelo. A fragment is given
    // by a plain name, so "../base" is refused for its characters, before the question of whether
    // such a file exists.
    const Caso casos[] = {
        {R"(["../base"])", "include[0]: nome de fragmento inválido (use letras, algarismos, - e _)"},
        {R"(["outro"])", "include[0]: fragmento não encontrado: "},
        {R"("base")", "include: deveria ser uma lista de nomes de fragmentos"},
        {R"(["base"], "params": [{"name": "pModelo"}, {"name": "pmodelo", "default": "2"}])",
         "frX.report.json): params[1].name: parâmetro repetido 'pmodelo'"},
        {R"(["base", "repete"])",
         "repete.fragment.json): params[0].name: parâmetro 'REPORTFOR' já declarado por outro fragmento"},
        {R"(["base", "tipo"])",
         "tipo.fragment.json): params[0].name: parâmetro 'pDataInicial' já declarado por outro fragmento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.include);
        // Stays empty when Ler raises nothing, and the search below then fails.
        std::string msg;
        try {
            TnrwDefinicao::Ler(std::string(R"({"report": "frX", "include": )") + c.include +
                                   R"(, "bands": [{"number": 1, "height": 4}]})",
                               arquivo);
        } catch (const rtl::Exception& e) {
            msg = e.Message();
        }
        EXPECT_NE(msg.find(c.mensagem), std::string::npos) << msg;
    }
    // An object of a fragment's name changes it in place: a later fragment's
    // the earlier one's, the definition's own both; in another band it is
    // still a repeated name.
    std::ofstream(pasta / "extra.fragment.json") << R"({"fragment": "extra",
      "bands": [{"number": 12, "objects": [{"type": "label", "name": "etiTexto", "left": 5, "top": 0, "width": 20, "variable": "pValor"},
                                           {"type": "label", "name": "etiExtra", "left": 30, "top": 0, "width": 9}]}]})";
    // Reads a definition that includes "base" and then "extra", and returns the first object of
    // band 12. It is returned by value because x is gone when the lambda ends.
    const auto etiTexto = [&](const std::string& bandas) {
        TnrwDefinicao x = TnrwDefinicao::Ler(R"({"report": "frX", "include": ["base", "extra"], "bands": )" + bandas + "}",
                                             arquivo);
        // Two objects, not three: "base" brings etiTexto, and "extra" brings etiTexto again and
        // etiExtra, the repeated one taking the first one's place. An ASSERT could not stand here,
        // as it returns without a value and the lambda must give an object.
        EXPECT_EQ(x.Banda(12)->Objects.size(), 2u);
        return x.Banda(12)->Objects.front();
    };
    // "base" leaves band 1 without a height, so each definition built here has to supply one.
    const std::string banda1 = R"({"number": 1, "height": 4})";
    EXPECT_EQ(etiTexto("[" + banda1 + "]").Variable, "pValor");
    EXPECT_EQ(etiTexto("[" + banda1 + "]").Left, 5);
    const TnrwObjetoDef proprio = etiTexto(
        "[" + banda1 +
        R"(, {"number": 12, "height": 3, "objects": [{"type": "label", "name": "etiTexto", "left": 50, "top": 0, "width": 9}]}])");
    EXPECT_EQ(proprio.Left, 50);
    // Objects are replaced whole, unlike parameters, which are completed key by key: the
    // definition's etiTexto names no variable, and the pValor of "extra" does not survive in it.
    EXPECT_EQ(proprio.Variable, "");
    std::string erro;
    try {
        // The fragment has etiTexto in band 12 and the definition puts one in band 3. Replacement
        // works only within a band, so this counts as two objects of one name.
        TnrwDefinicao::Ler(R"({"report": "frX", "include": ["base"], "bands": [{"number": 1, "height": 4}, {"number": 3, "height": 3, "objects": [)"
                           R"({"type": "label", "name": "etiTexto", "left": 0, "top": 0, "width": 9}]}]})",
                           arquivo);
    } catch (const rtl::Exception& e) {
        erro = e.Message();
    }
    EXPECT_NE(erro.find("objeto repetido 'etiTexto'"), std::string::npos) << erro;
    std::filesystem::remove_all(pasta);
}

// A definition does without some of what it includes: the parameters and
// objects it omits are gone, from its variants too; a name that stands
// nowhere, or an omission with nothing included, is refused.
// A definition's key set to null takes the fragment's away: a report that
// makes no order check of the fragment's dates keeps the parameters.
TEST(TnrwDefinicao, ANullKeyTakesTheFragmentsAway) {
    const std::filesystem::path pasta = nrwteste::CaminhoTemporario("fragmentos-nulos");
    std::filesystem::create_directories(pasta);
    std::ofstream(pasta / "datas.fragment.json") << R"({"fragment": "datas",
      "params": [{"name": "pDataInicial", "kind": "date"},
                 {"name": "pDataFinal", "kind": "date", "notBefore": {"param": "pDataInicial", "message": "m"}}]})";
    const std::string arquivo = (pasta / "frX.report.json").string();
    // A printf format: %s stands where further keys of pDataFinal go. Both texts made from it are
    // under 100 characters and fit the buffer of 256; snprintf would cut a longer one and Ler
    // would be given broken JSON.
    const char* const base = R"({"report": "frX", "include": ["datas"], "params": [{"name": "pDataFinal"%s}]})";
    char texto[256];
    std::snprintf(texto, sizeof texto, base, "");
    // With the key absent the fragment's order check stays, which shows that the null below is
    // what removes it.
    EXPECT_TRUE(TnrwDefinicao::Ler(texto, arquivo).Params[1].Ordem.has_value());
    std::snprintf(texto, sizeof texto, base, R"(, "notBefore": null)");
    const TnrwDefinicao d = TnrwDefinicao::Ler(texto, arquivo);
    ASSERT_EQ(d.Params.size(), 2u);
    // The null takes away only the key it is given for; the kind still comes from the fragment.
    EXPECT_EQ(d.Params[1].Kind, "date");
    EXPECT_FALSE(d.Params[1].Ordem.has_value());
}

// Omission works on names after the fragments are joined in. One list serves parameters and
// objects alike, and the case of a name does not matter: "ptipoimposto" takes out pTipoImposto.
TEST(TnrwDefinicao, OmitsIncludedParametersAndObjects) {
    const std::filesystem::path pasta = nrwteste::CaminhoTemporario("omitir");
    std::filesystem::create_directories(pasta);
    // etdAliquota stands both in band 9 and in the variant's band 9, so omitting it has to reach
    // two places.
    std::ofstream(pasta / "base.fragment.json") << R"({"fragment": "base",
      "params": [{"name": "pDataInicial", "kind": "date"}, {"name": "pTipoImposto", "kind": "integer"}],
      "bands": [{"number": 9, "height": 12, "objects": [{"type": "label", "name": "etdValor", "left": 0, "top": 0, "width": 40},
                                                      {"type": "label", "name": "etdAliquota", "left": 50, "top": 0, "width": 40}]}],
      "variants": [{"param": "pDataInicial", "values": ["x"],
                    "bands": [{"number": 9, "height": 12, "objects": [{"type": "label", "name": "etdAliquota", "left": 9, "top": 0, "width": 9}]}]}]})";
    const std::string arquivo = (pasta / "frX.report.json").string();
    TnrwDefinicao d = TnrwDefinicao::Ler(R"({"report": "frX", "include": ["base"], "omit": ["ptipoimposto", "etdAliquota"],
      "bands": [{"number": 1, "height": 4}]})",
                                         arquivo);
    ASSERT_EQ(d.Params.size(), 1u);
    EXPECT_EQ(d.Params[0].Name, "pDataInicial");
    ASSERT_EQ(d.Banda(9)->Objects.size(), 1u);
    EXPECT_EQ(d.Banda(9)->Objects[0].Name, "etdValor");
    // The variant is asked for by its index, so no parameter has to hold "x". Its band 9 had
    // etdAliquota alone: the band remains, with no objects, and still takes the place of the
    // definition's own, which keeps etdValor.
    EXPECT_TRUE(d.BandasDaVariante(0).at(9).Objects.empty());
    struct Caso {
        const char* definicao;
        const char* mensagem;
    };
    // A name that matches nothing is a fault instead of being ignored, so a misspelled omission
    // cannot leave the entry in the report unnoticed.
    const Caso casos[] = {
        {R"("include": ["base"], "omit": ["pNenhum"])", "omit[0]: 'pNenhum' não é parâmetro nem objeto da definição"},
        {R"("include": ["base"], "omit": "pTipoImposto")", "omit: deveria ser uma lista de nomes"},
        {R"("omit": ["pTipoImposto"])", "omit: só se omite o que um fragmento incluído declara"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.definicao);
        std::string msg;
        try {
            TnrwDefinicao::Ler(std::string(R"({"report": "frX", )") + c.definicao + R"(, "bands": [{"number": 1, "height": 4}]})",
                               arquivo);
        } catch (const rtl::Exception& e) {
            msg = e.Message();
        }
        EXPECT_NE(msg.find(c.mensagem), std::string::npos) << msg;
    }
    std::filesystem::remove_all(pasta);
}

// A print model's bands take the place of the definition's own of the same
// number while its parameter holds; a fragment's variant joins the
// definition's of the same condition; the report switches its objects.
TEST(TnrwDefinicao, VariantsGiveAPrintModelItsOwnBands) {
    const std::filesystem::path pasta = nrwteste::CaminhoTemporario("variantes");
    std::filesystem::create_directories(pasta);
    // pLinha appears twice, in band 9 and in the variant's band 10, without being a repeated name:
    // while the variant holds, its own band 9 replaces the one with the first pLinha, so the two
    // are never in use together.
    std::ofstream(pasta / "base.fragment.json") << R"({"fragment": "base",
      "params": [{"name": "ReportFor", "kind": "integer", "default": "0"}],
      "bands": [{"number": 9, "height": 13, "objects": [{"type": "label", "name": "pLinha", "left": 0, "top": 0, "width": 99, "variable": "pLinha"}]}],
      "variants": [{"param": "ReportFor", "otherThan": ["1"],
                    "bands": [{"number": 9, "height": 30, "objects": [{"type": "label", "name": "etiCab", "left": 0, "top": 0, "width": 99, "caption": "Cabeçalho"}]},
                              {"number": 10, "height": 13, "objects": [{"type": "label", "name": "pLinha", "left": 10, "top": 0, "width": 50, "variable": "pLinha"}]}]}]})";
    const std::string arquivo = (pasta / "frX.report.json").string();
    // This variant has the same parameter and the same condition as the fragment's, so the two
    // become one, and band 10 gathers the objects of both.
    TnrwDefinicao d = TnrwDefinicao::Ler(R"({"report": "frX", "include": ["base"],
      "bands": [{"number": 1, "height": 4}],
      "variants": [{"param": "ReportFor", "otherThan": ["1"],
                    "bands": [{"number": 10, "height": 13, "objects": [{"type": "label", "name": "etiX", "left": 70, "top": 0, "width": 9}]}]}]})",
                                         arquivo);
    ASSERT_EQ(d.Variantes.size(), 1u);
    EXPECT_EQ(d.Banda(9)->Height, 13);  // the base until a report chooses
    // Makes a lookup that answers v for whatever parameter is asked. Only the pointer is captured,
    // which is enough for the literals used here.
    const auto valor = [](const char* v) { return [v](const std::string&) { return std::string(v); }; };
    // The condition is "other than 1". The value "1" leaves no variant (-1); "0" and the empty
    // text both differ from "1", so a parameter left empty takes the variant as well.
    EXPECT_EQ(d.VarianteDe(valor("1")), -1);
    EXPECT_EQ(d.VarianteDe(valor("0")), 0);
    EXPECT_EQ(d.VarianteDe(valor("")), 0);
    // Bands are replaced one by one: 9 has the variant's height of 30 instead of 13, 10 exists
    // only in the variant and holds etiX and pLinha, and 1, which the variant does not mention,
    // stays at 4.
    const auto texto = d.BandasDaVariante(0);
    EXPECT_EQ(texto.at(9).Height, 30);
    EXPECT_EQ(texto.at(10).Objects.size(), 2u);
    EXPECT_EQ(texto.at(1).Height, 4);

    TnrwReport rep(d);
    rep.AplicarVariante();  // ReportFor 0: the text model
    EXPECT_TRUE(rep.ObjectNameExists("etiCab"));
    // The same name now leads to the label of band 10: lookups by name follow the bands in use.
    EXPECT_EQ(rep.LabelByName("pLinha")->Band(), 10);
    rep.GetParams()->SetValues("ReportFor", "1");
    // Called again after the value changes, since this is the step that chooses the bands from the
    // parameters as they stand.
    rep.AplicarVariante();
    EXPECT_FALSE(rep.ObjectNameExists("etiCab"));
    EXPECT_EQ(rep.LabelByName("pLinha")->Band(), 9);
    // Back to 13 after having been 30: the bands put in place by a variant do not overwrite the
    // definition's own, which are kept in BandsBase.
    EXPECT_EQ(rep.Definicao().Banda(9)->Height, 13);

    struct Caso {
        const char* variante;
        const char* mensagem;
    };
    // In the last row the variant puts etiY in band 3 while the definition has etiY in band 1.
    // Band 3 does not replace band 1, so both would be in use at once and the name is refused as
    // repeated, unlike pLinha above.
    const Caso casos[] = {
        {R"({"param": "ReportFor", "values": ["0"], "otherThan": ["1"], "bands": []})", "use um de 'values' e 'otherThan'"},
        {R"({"param": "ReportFor", "values": "0", "bands": []})", "os valores deveriam ser uma lista de textos"},
        {R"({"param": "ReportFor", "values": ["0"], "bands": [{"number": 3, "height": 1, "objects": [)"
         R"({"type": "label", "name": "etiY", "left": 0, "top": 0, "width": 9}]}]})",
         "objeto repetido 'etiY'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.variante);
        std::string msg;
        try {
            TnrwDefinicao::Ler(std::string(R"({"report": "frX", "bands": [{"number": 1, "height": 4, "objects": [)"
                                           R"({"type": "label", "name": "etiY", "left": 0, "top": 0, "width": 9}]}], "variants": [)") +
                                   c.variante + "]}",
                               "x.report.json");
        } catch (const rtl::Exception& e) {
            msg = e.Message();
        }
        EXPECT_NE(msg.find(c.mensagem), std::string::npos) << msg;
    }
    std::filesystem::remove_all(pasta);
}

// A report tells its layout by the variables the bands in use show: each
// print model answers its own (a hidden label's and a sum's too), in any
// case, the item the report writes; another model's variable, a name only
// written and one no band shows answer nothing; the parameters always answer.
TEST(TnrwDefinicao, ParamUnCheckAnswersTheVariablesOfTheBandsInUse) {
    // Three layouts of band 10. Value 1 matches no variant and shows RTipo from the definition's
    // band. Value 2 adds RSSimples on a hidden label. Value 3 has only a sum of RLalur, so RTipo
    // is no longer shown.
    TnrwDefinicao d = TnrwDefinicao::Ler(R"({"report": "frX",
      "params": [{"name": "pLeiaute", "kind": "integer", "default": "1"}],
      "bands": [{"number": 10, "height": 13, "objects": [
        {"type": "label", "name": "etiTipo", "left": 0, "top": 0, "width": 50, "variable": "RTipo"}]}],
      "variants": [
        {"param": "pLeiaute", "values": ["2"], "bands": [{"number": 10, "height": 13, "objects": [
          {"type": "label", "name": "etiTipo", "left": 0, "top": 0, "width": 50, "variable": "RTipo"},
          {"type": "label", "name": "etiMarca", "left": 60, "top": 0, "width": 9, "variable": "RSSimples", "visible": false}]}]},
        {"param": "pLeiaute", "values": ["3"], "bands": [{"number": 10, "height": 13, "objects": [
          {"type": "label", "name": "etiSoma", "left": 0, "top": 0, "width": 50, "sum": [{"variable": "RLalur"}]}]}]}]})",
                                         "frX.report.json");
    struct Caso {
        const char* leiaute;
        std::vector<std::string> respondem;
    };
    // The last row returns to layout 1 after 2 and 3, to show that the variables of earlier
    // layouts stop answering and do not pile up.
    const Caso casos[] = {{"1", {"pLeiaute", "RTipo"}}, {"2", {"pLeiaute", "RTipo", "RSSimples"}},
                          {"3", {"pLeiaute", "RLalur"}}, {"1", {"pLeiaute", "RTipo"}}};
    TnrwReport rep(d);
    TnpqPowerParam& p = *rep.GetParams();
    // Written but shown by no band, so it must be absent from each row's answers: having a value
    // does not make a variable part of the layout.
    p.SetValues("RGravada", "x");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        p.SetValues("pLeiaute", c.leiaute);
        rep.AplicarVariante();
        std::vector<std::string> respondem;
        // The names are tried in a fixed order, and each row lists its answers in that order
        // because the vectors are compared element by element. A null pointer means the name does
        // not answer.
        for (const char* nome : {"pLeiaute", "RTipo", "RSSimples", "RLalur", "RGravada", "RNenhuma"})
            if (p.ParamUnCheck(nome)) respondem.push_back(nome);
        EXPECT_EQ(respondem, c.respondem);
    }
    // The loop ended on layout 1, where RTipo is shown. The lower-case name finds the very item
    // that Param gives, not a copy, so a report may ask and then write through either.
    TnpqParamItem* tipo = p.ParamUnCheck("rtipo");
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo, p.Param("RTipo"));
    EXPECT_FALSE(tipo->Declared());  // a variable, not a field of the form
    p.SetValues("RTipo", "Receita");
    // The value set by name is read back through ParamUnCheck, so the check and the writing reach
    // the same item.
    EXPECT_EQ(p.ParamUnCheck("RTipo")->GetValue(), "Receita");
}
