// The registers' definitions hold, in each print model, what the register
// prints through each band. Strict mode only sees a band that is missing; a
// band that holds another band's objects prints, wrongly, without a fault.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "NrwTestHost.h"
#include "SysUtils.h"
#include "TnrwDefinicao.h"
#include "TnrwReport.h"

namespace {

// What a band's visible labels show: a variable by its name, a fixed caption
// after "="; "" for a band of lines only. A last "..." lets the band show
// more than the list.
struct TConteudo {
    // Names the definition file to load, which is this name plus ".report.json" in the plug-ins'
    // folder.
    const char* plugin;
    // Each value becomes a check of its own, so "0,1,2" makes one row count for three models.
    // Write no spaces, because each piece goes unchanged into the ReportFor parameter.
    const char* modelos;  // ReportFor values, separated by ","
    // Key into the definition's map of bands; the same number can hold different contents in
    // different models.
    int banda;
    // Order in the list doesn't matter and neither does letter case, but a name written twice must
    // be shown by two labels.
    const char* mostra;
};

// These lists are shared because the same contents sit under different band numbers. The issuers'
// heading of frEntryBook, for example, is band 25 in model 1 and band 17 in models 0 and 2.
const char* const kEmitentesCab = "=Código|=Emitente|=UF|=CNPJ/CPF|=Inscrição estadual";
const char* const kEmitente = "pCodigo|pEmitente|pUF|pInscrFeder|pInscrEst";
const char* const kGOCab = "=Data|=Observação|=Valor";
const char* const kGO = "pData|pNumeroCheque|pValor";
// Use this where a band holds the same in each of the three models. Where model 1 differs, the
// band gets one row with "1" and, if it is checked for the others, one with kTexto.
const char* const kTodos = "0,1,2";
const char* const kTexto = "0,2";

// Only the bands listed here are checked; a band left out of the table goes unnoticed. One band
// may have two rows as long as their models differ: band 13 of frEntryBook shows nothing in model
// 1 and "=Observações" in models 0 and 2. An entry ending in "..." checks presence only, while the
// others must match completely.
const TConteudo kConteudos[] = {
    // the register of entries P1-A
    {"frEntryBook", kTodos, 8, "=Número|=UF|..."},
    {"frEntryBook", kTodos, 9, "pDataEntrada|pNumeroNF|pValorContabil|pCodigoCFOP|pCodImp|pImposto|pBaseCalculo|..."},
    {"frEntryBook", kTodos, 10, "pNumeroNF|pCodImp|pImposto|pBaseCalculo|pAliquota|pValorImposto|pDetalhe|..."},
    {"frEntryBook", kTodos, 11, "pDescrDados|=Código|=Descrição|..."},
    {"frEntryBook", kTodos, 12,
     "pCod|pDescricao|pImposto|pTotalVlrContabil|pTotalBsCalculo|pTotalVlrImposto|pTotalIsentas|pTotalOutras|pTotalVlrExc"},
    {"frEntryBook", kTodos, 16, "pDescricao"},
    {"frEntryBook", kTodos, 20, "pTotalTituloICMS|pTotalBsICMS|pTotalTituloIPI|pTotalBsIPI|pTotalTituloSubs|pTotalBsSubs|..."},
    {"frEntryBook", kTodos, 27, ""},
    {"frEntryBook", kTodos, 28, "pTotalTituloICMS|pTotalBsICMS|pTotalTituloIPI|pTotalBsIPI|pTotalTituloSubs|pTotalBsSubs|..."},
    {"frEntryBook", "1", 13, ""},
    {"frEntryBook", "1", 14, ""},
    {"frEntryBook", "1", 15, "=Observações"},
    {"frEntryBook", "1", 17, ""},
    {"frEntryBook", "1", 18, ""},
    {"frEntryBook", "1", 23, "=Observações"},
    {"frEntryBook", "1", 24, "pDescricao"},
    {"frEntryBook", "1", 25, kEmitentesCab},
    {"frEntryBook", "1", 26, kEmitente},
    {"frEntryBook", "1", 29, kGOCab},
    {"frEntryBook", "1", 30, kGO},
    {"frEntryBook", "1", 31, "=Outras operações - GO"},
    {"frEntryBook", kTexto, 13, "=Observações"},
    {"frEntryBook", kTexto, 14, "pDescricao"},
    {"frEntryBook", kTexto, 15, ""},
    {"frEntryBook", kTexto, 17, kEmitentesCab},
    {"frEntryBook", kTexto, 18, kEmitente},
    {"frEntryBook", kTexto, 23, kGOCab},
    {"frEntryBook", kTexto, 24, kGO},
    {"frEntryBook", kTexto, 25, "=Outras operações - GO"},
    // the register of entries P1
    {"frEntryBookModelP1", kTodos, 9, "pDataEntrada|pNumeroNF|pValorContabil|pCodigoCFOP|pBaseCalculoIPI|..."},
    {"frEntryBookModelP1", kTodos, 10, "pNumeroNF|pBaseCalculo|pBaseCalculoIPI|pDetalhe|..."},
    {"frEntryBookModelP1", kTodos, 11, "=Descrição|..."},
    {"frEntryBookModelP1", kTodos, 12, "pCod|pDescricao|pImposto|pTotalVlrContabil|pIsentasICMS|pOutrasICMS|pIsentasIPI|pOutrasIPI|..."},
    {"frEntryBookModelP1", kTodos, 16, "pDescricao"},
    {"frEntryBookModelP1", kTodos, 20,
     "pTotal|pTotalSemImposto|pTotalBsICMS|pTotalVlrICMS|pTotalSemImpostoIPI|pTotalBsIPI|pTotalVlrIPI"},
    {"frEntryBookModelP1", "1", 13, ""},
    {"frEntryBookModelP1", "1", 14, ""},
    {"frEntryBookModelP1", "1", 15, ""},
    {"frEntryBookModelP1", "1", 17, kEmitentesCab},
    {"frEntryBookModelP1", "1", 18, kEmitente},
    {"frEntryBookModelP1", "1", 23, "=Observações"},
    {"frEntryBookModelP1", "1", 24, "pDescricao"},
    {"frEntryBookModelP1", "1", 25, ""},
    {"frEntryBookModelP1", "1", 26, ""},
    {"frEntryBookModelP1", "1", 27, kGOCab},
    {"frEntryBookModelP1", "1", 28, kGO},
    {"frEntryBookModelP1", "1", 29, "=Outras operações"},
    {"frEntryBookModelP1", kTexto, 13, "=Observações"},
    {"frEntryBookModelP1", kTexto, 14, "pDescricao"},
    {"frEntryBookModelP1", kTexto, 15, "=Outras operações"},
    {"frEntryBookModelP1", kTexto, 17, ""},
    {"frEntryBookModelP1", kTexto, 18, kEmitentesCab},
    {"frEntryBookModelP1", kTexto, 21, kEmitente},
    {"frEntryBookModelP1", kTexto, 23, kGOCab},
    {"frEntryBookModelP1", kTexto, 24, kGO},
    // the register of exits
    {"frExitBook", kTodos, 8, "=Esp.|=Dia|..."},
    {"frExitBook", kTodos, 9, "pNumeroNF|pNumeroNFFinal|pValorContabil|pCodigoCFOP|pImposto|pBaseCalculo|pIsentas|pOutras|..."},
    {"frExitBook", kTodos, 10, "pNumeroNF|pImposto|pBaseCalculo|pIsentas|pOutras|pDetalhe|..."},
    {"frExitBook", kTodos, 11, "pDescrDados|=Código|=Descrição|..."},
    {"frExitBook", kTodos, 12,
     "pCod|pDescricao|pImposto|pTotalVlrContabil|pTotalBsCalculo|pTotalVlrImposto|pTotalIsentas|pTotalOutras"},
    {"frExitBook", kTodos, 16, "pDescricao"},
    {"frExitBook", kTodos, 20, "pTotalTituloICMS|pTotalBsICMS|pTotalTituloIPI|pTotalBsIPI|pTotalTituloSUBS|pTotalBsSUBS|..."},
    {"frExitBook", "1", 13, ""},
    {"frExitBook", "1", 14, ""},
    {"frExitBook", "1", 15, "=OBSERVAÇÕES (continuação)"},
    {"frExitBook", "1", 17, ""},
    {"frExitBook", "1", 18, ""},
    {"frExitBook", "1", 23, "pDetalhe"},
    {"frExitBook", "1", 24, "=OBSERVAÇÕES"},
    {"frExitBook", "1", 25, "pDescricao"},
    {"frExitBook", kTexto, 13, "pDetalhe"},
    {"frExitBook", kTexto, 14, "=OBSERVAÇÕES"},
    {"frExitBook", kTexto, 15, "pDescricao"},
    // the register of entries and exits: one layout for every model
    {"frEntryExitBook", kTodos, 9, "=DOCUMENTO FISCAL|=ENTRADAS - ICMS|=SAÍDAS - ICMS|..."},
    {"frEntryExitBook", kTodos, 10, "pData|pNumeroNF|pCodigoEmitente|pBaseCredito|pCreditoFiscal|pBaseDebito|pDebitoProprio|..."},
    {"frEntryExitBook", kTodos, 11, ""},
    {"frEntryExitBook", kTodos, 13, "pTexto|..."},
    {"frEntryExitBook", kTodos, 15, ""},
    {"frEntryExitBook", kTodos, 17, "=Código|=Descrição|..."},
    {"frEntryExitBook", kTodos, 18,
     "pCodigo|pDescricao|pImposto|pValorContabil|pBaseCalculo|pValorImposto|pIsentas|pOutras"},
    {"frEntryExitBook", kTodos, 19, ""},
    {"frEntryExitBook", kTodos, 20, ""},
};

// An empty string gives an empty vector, not one empty piece, because the first getline already
// fails. The "" entries of the table rely on this to mean that no label is expected.
std::vector<std::string> Separar(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    for (std::string p; std::getline(ss, p, sep);) out.push_back(p);
    return out;
}

// The bands of a plug-in's definition in a print model, as the writer takes
// them for the run.
const std::map<int, TnrwBandaDef>& BandasDoModelo(const std::string& plugin, const std::string& modelo) {
    // Kept for the whole test run, since many rows ask for the same plug-in and model. Adding to a
    // std::map moves no existing element, so references returned earlier stay valid.
    static std::map<std::string, std::map<int, TnrwBandaDef>> lidas;
    // A single lookup both finds and inserts; nova is true only the first time a pair such as
    // "frExitBook/1" is asked for, and only then is the file read.
    auto [it, nova] = lidas.try_emplace(plugin + "/" + modelo);
    if (nova) {
        TnrwReport rep(TnrwDefinicao::Carregar(nrwteste::PastaPlugins() + "/" + plugin + ".report.json"));
        // The model has to be set before AplicarVariante, and the bands read after it, or the map
        // would not hold this model's variant.
        rep.GetParams()->SetValues("ReportFor", modelo);
        rep.AplicarVariante();
        // The cache keeps its own map of bands because rep is destroyed at the end of this block.
        it->second = rep.Definicao().Bands;
    }
    return it->second;
}

}  // namespace

// Works by elimination: the visible labels of a band go into a bag, each expected entry takes one
// out, and whatever is missing or left over makes the failure text.
TEST(DefinicoesRegistros, EachBandHoldsWhatItsModelPrintsThroughIt) {
    for (const TConteudo& c : kConteudos)
        for (const std::string& modelo : Separar(c.modelos, ',')) {
            // The loops share one assertion, so without this trace a failure wouldn't tell which
            // plug-in, model and band it belongs to.
            SCOPED_TRACE(std::string(c.plugin) + " ReportFor " + modelo + " banda " + std::to_string(c.banda));
            const auto& bandas = BandasDoModelo(c.plugin, modelo);
            auto it = bandas.find(c.banda);
            // Has to be fatal, because the iterator is dereferenced just below. It also ends the
            // whole test, so rows after a missing band aren't checked in that run.
            ASSERT_NE(it, bandas.end());
            // A multiset rather than a set, so that two labels with the same variable count as
            // two.
            std::multiset<std::string> mostra;
            for (const auto& o : it->second.Objects)
                if (o.Visible && (o.Tipo == TnrwTipoObjeto::Label || o.Tipo == TnrwTipoObjeto::Memo))
                    mostra.insert(rtl::AnsiUpperCase(o.Variable.empty() ? "=" + o.Caption : o.Variable));
            std::vector<std::string> esperado = Separar(c.mostra, '|');
            // The mark counts only in the last position. The test for empty comes first because
            // back() on an empty vector is undefined.
            const bool aberto = !esperado.empty() && esperado.back() == "...";
            if (aberto) esperado.pop_back();
            std::string faltam;
            for (const auto& e : esperado) {
                // Both sides are put in upper case, so pTotalBsSubs and pTotalBsSUBS are the same
                // entry. Erasing by iterator removes one label; erasing by value would drop its
                // duplicates too.
                auto m = mostra.find(rtl::AnsiUpperCase(e));
                if (m == mostra.end()) faltam += " " + e;
                else mostra.erase(m);
            }
            // Leftovers are an error only for a closed list; with "..." the band may show more.
            std::string sobram;
            if (!aberto)
                for (const auto& m : mostra) sobram += " " + m;
            // Both lists go into one string so that a single failure shows the whole difference.
            // If pUF is missing and pCodigo is unexpected, it reads " pUF | a mais: PCODIGO":
            // missing entries keep the table's spelling, extra ones appear in upper case.
            EXPECT_EQ(faltam + (sobram.empty() ? "" : " | a mais:" + sobram), "");
        }
}
