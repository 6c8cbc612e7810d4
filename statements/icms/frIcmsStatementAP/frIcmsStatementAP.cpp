/*
 * Prints the blocks of the AP statement for one establishment from the provider's datasets.
 * PegarDataSets binds the fifteen dataset pointers, and ImprimirBlocos then walks them in printing
 * order, so the binding has to come first. For each dataset, Bloco builds a description holding
 * the opening, columns, zero test and line band, a few blocks replace its row callbacks, and the
 * block printer returned by Blocos() runs it. The callbacks talk to the layout through named
 * variables, which keep their text until it is written again.
 */
#include "frIcmsStatementAP.h"

#include <string>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementAP)

namespace {

// The layout variables of the bands 10 to 36, cleared once per run.
const char* const kVariaveisBlocos[] = {
    "pQuadro", "pDescrQuadro", "pTituloTipEstoq", "pDescricaoEstoq", "pValTribNormal", "pValIsentNTrib", "pValOutras",
    "pCodigoCFOP", "pSiglaEstado", "pValorContabilImposto", "pBaseCalculoImposto", "pValorImposto", "pIsentasImposto",
    "pOutrasImposto", "pValorIPI", "pValorSubtribut", "pDescrApuracaoTit", "pDescrApuracao", "pValApuracao",
    "pCodigoOutrosCred", "pDescrOutrosCred", "pValOutrosCred", "pDescrRecol", "pValNormalRecol", "pValDifAliquotaImob",
    "pValDifAliqMat", "pValSubsTrib", "pValorImportacaoRecol", "pCodigoAnexo", "pDescrAnexo", "pNomeMunic",
    "pValorAnexo", "pCodigoIsenRed", "pDescrIsenRed", "pValIsenRed", "pSiglaEstGIICMSEnt", "pValContabImpGIICMSEnt",
    "pBaseCalcImpGIICMSEnt", "pOutrImpGIICMSEnt", "pDemaisValGIICMSEnt", "pPetroleoGIICMSEnt", "pOutrosProdGIICMSEnt",
    "pSiglaEstGIICMSSai", "pValContabImpGIICMSSai", "pValContNaoGIICMSSai", "pBaseCalcImpGIICMSSai",
    "pBaseCalcNaoGIICMSSai", "pOutrImpGIICMSSai", "pDemaisValGIICMSSai", "pValorSubTribGIICMSSai", "pDescrST",
    "pValSTEstado", "pValRetEntrada", "pValRetFonte", "pNumeroDI", "pDataLCTOFIS", "pTipoMoeda", "pVlrOriMoeda",
    "pConvMoeda", "pDescrDIAP", "pValorDIAP", "pDescrDI", "pValFOB", "pValCIF"};
// The count is pinned so that a name dropped or added by accident stops the build. Change the list
// and this number together, and only after checking that the layout has the variable.
static_assert(std::size(kVariaveisBlocos) == 64);

// Indexed by group number minus one, so the order is fixed by the numbers passed to Bloco. An
// entry ending in " - " is a prefix for several titles. The entries of groups 2, 3, 5 and 6 equal
// their block's title letter for letter, which Bloco relies on to avoid showing the same text
// twice.
const char* const kGrupos[] = {"Anexo I/AnexoII, Isenções/Redução e GI/ICMS - ", "Dados DIAP", "Estoque",
                               "Entradas/Saídas e Apuracão - ", "Recolhimento", "Operações/Substituição Tributária",
                               "Importação - "};

// The band every block title and every detail line measure.
constexpr int kBandaTitulo = 22, kBandaLinha = 38;
// A stock row whose OpeFisTribNormal holds this value is where the heading changes from initial to
// final stock.
constexpr int kFinalEstoque = 12535;

}  // namespace

// Copies the table into strings for the base class. A variable missing from the table is not in
// the list handed over for blanking, so a text from an earlier block could still stand in it.
std::vector<std::string> TfrIcmsStatementAP::VariaveisEmBranco() const {
    return {std::begin(kVariaveisBlocos), std::end(kVariaveisBlocos)};
}

// The quoted names are the provider's and must match it exactly. The two annexes differ from their
// members: cdsAnexo1 and cdsAnexo2 fill cdsAnexoI and cdsAnexoII.
void TfrIcmsStatementAP::PegarDataSets() {
    Buscar("cdsDadosDIAP", cdsDadosDIAP);
    Buscar("cdsEstoque", cdsEstoque);
    Buscar("cdsEntradas", cdsEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsOutrosCred", cdsOutrosCred);
    Buscar("cdsAnexo1", cdsAnexoI);
    Buscar("cdsAnexo2", cdsAnexoII);
    Buscar("cdsIsenRed", cdsIsenRed);
    Buscar("cdsGIICMSEnt", cdsGIICMSEnt);
    Buscar("cdsGIICMSSai", cdsGIICMSSai);
    Buscar("cdsOperacSubs", cdsOperacSubs);
    Buscar("cdsDetalhaDI", cdsDetalhaDI);
    Buscar("cdsTotaisDI", cdsTotaisDI);
    Buscar("cdsRecolhimento", cdsRecolhimento);
}

// Fills in what the blocks have in common; callers then override Zerada, Linha or AntesLinha where
// a row needs more than plain columns. The zeros list names the fields that must all be zero for a
// row to be left out when zero omission is on, so a printed column that is absent from it does not
// save a row.
TnBloco TfrIcmsStatementAP::Bloco(TnClientDataSet* d, int grupo, int colunas, int linha,
                                  const char* titulo, std::vector<TnColunaBloco> campos,
                                  std::vector<std::string> zeros) {
    TnBloco b;
    b.Dados = d;
    // The title is captured as a pointer, not copied, so it must live until the block has printed;
    // the string literals passed here do. The comparison is by content: group 3 with "Estoque"
    // leaves pQuadro empty, while group 4 with "Outros Créditos" shows the group prefix before the
    // title.
    b.Abertura = [this, grupo, colunas, titulo] {
        const std::string g = kGrupos[grupo - 1];
        RepParam("pQuadro", g != titulo ? g : "");
        RepParam("pDescrQuadro", titulo);
        RepPrintSection(10);
        RepPrintSection(colunas);
    };
    // Every title and every line measure one band each; the first row never
    // ends a page of its own.
    b.Ajuste.Abertura = {kBandaTitulo};
    b.Ajuste.Supressao = false;
    b.Ajuste.Linha = kBandaLinha;
    b.Ajuste.DesdeSegunda = true;
    b.BandaLinha = linha;
    b.Colunas = std::move(campos);
    b.Zeros = std::move(zeros);
    return b;
}

// The order of the statements below is the order of the blocks on paper. A block without rows
// prints nothing, neither title nor column header.
void TfrIcmsStatementAP::ImprimirBlocos() {
    using F = TnFormatoColuna;
    {
        TnClientDataSet* d = cdsDadosDIAP;
        TnBloco b = Bloco(d, 2, 33, 34, "Dados DIAP", {{"pDescrDIAP", "Descr"}});
        // These values are texts, so the zero test looks for an empty one: a row holding "0" is an
        // answer and stays.
        b.Zerada = [d] { return d->FieldByName("Valor")->AsString().empty(); };
        b.Linha = [this, d] {
            const std::string v = d->FieldByName("Valor")->AsString(), u = UpperCase(v);
            // Only a lone S or N, in either case, becomes a word. Other text passes through as it
            // came, not in capitals: "s" gives "SIM", "SN" stays "SN".
            RepParam("pValorDIAP", u == "S" ? "SIM" : u == "N" ? "NÃO" : v);
            return 34;
        };
        Blocos().Imprimir(b);
    }
    {
        TnClientDataSet* d = cdsEstoque;
        // Must be set before the block runs, because band 11 serves as the column header here and
        // its text comes from this variable.
        RepParam("pTituloTipEstoq", "Estoque Inventariado Inicial");
        TnBloco b = Bloco(d, 3, 11, 12, "Estoque",
                          {{"pDescricaoEstoq", "Descr"},
                          {"pValTribNormal", "ValTribNormal", F::Valor},
                          {"pValIsentNTrib", "ValIsentNTrib", F::Valor},
                          {"pValOutras", "ValOutras", F::Valor}},
                         {"ValTribNormal", "ValIsentNTrib", "ValOutras"});
        b.Linha = [this, d] {
            // The row with the marker value prints band 11 again under the new title, then its own
            // line. With the marker on the third of four rows, the bands run 11, 12, 12, 11, 12,
            // 12. The variable keeps the final title afterwards, so a header repeated on a later
            // page carries it too.
            if (d->FieldByName("OpeFisTribNormal")->AsInteger() == kFinalEstoque) {
                RepParam("pTituloTipEstoq", "Estoque Inventariado Final");
                RepPrintSection(11);
            }
            return 12;
        };
        Blocos().Imprimir(b);
    }
    // Entries and exits share bands and columns and differ in the zero test alone: a row with
    // nothing but a calculation base of 100 is left out of the entries and printed among the
    // exits.
    for (auto [d, titulo, comBase] :
         {std::tuple{cdsEntradas, "Entradas de Mercadorias, Produtos e Serviços de Transporte e Comunicação", false},
          std::tuple{cdsSaidas, "Saídas de Mercadorias, Produtos e Serviços de Transporte e Comunicação", true}}) {
        std::vector<TnColunaBloco> campos = {{"pCodigoCFOP", "CodigoCFOP"}, {"pSiglaEstado", "SiglaEstado"}};
        // Here each layout variable is the field name with a "p" in front, so one name serves for
        // both. A field that breaks this pattern needs its own entry in the list above.
        for (const char* n : {"ValorContabilImposto", "BaseCalculoImposto", "ValorImposto", "IsentasImposto",
                              "OutrasImposto", "ValorIPI", "ValorSubtribut"})
            campos.push_back({std::string("p") + n, n, F::Valor});
        std::vector<std::string> zeros = {"ValorContabilImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                                          "ValorIPI", "ValorSubtribut"};
        if (comBase) zeros.push_back("BaseCalculoImposto");
        Blocos().Imprimir(Bloco(d, 4, 13, 14, titulo, std::move(campos), std::move(zeros)));
    }
    {
        TnClientDataSet* d = cdsApuracao;
        // Sorts by the row's own order number, because a heading must come directly before its
        // details and the provider may deliver the rows in another sequence.
        d->SetIndexFieldNames("Ordem");
        TnBloco b = Bloco(d, 4, 37, 16, "Apuração Normal/Estimativa", {}, {"Valor"});
        // A row of kind 1 heads the rows after it.
        b.AntesLinha = [this, d] {
            // This runs before the zero test, so a heading whose value is 0 still prints when zero
            // rows are being left out.
            if (d->FieldByName("Tipo")->AsInteger() != 1) return;
            RepParam("pDescrApuracaoTit", d->FieldByName("Descr")->AsString());
            RepPrintSection(15);
        };
        b.Linha = [this, d] {
            // The heading is already on paper through AntesLinha, so 0 tells the printer that this
            // row has no line band of its own.
            if (d->FieldByName("Tipo")->AsInteger() == 1) return 0;
            RepParam("pDescrApuracao", d->FieldByName("Descr")->AsString());
            RepParam("pValApuracao", TnImpressorBlocos::Valor(d->FieldByName("Valor")->AsFloat()));
            return 16;
        };
        Blocos().Imprimir(b);
    }
    Blocos().Imprimir(Bloco(
        cdsOutrosCred, 4, 17, 18, "Outros Créditos",
        {{"pCodigoOutrosCred", "Codigo"}, {"pDescrOutrosCred", "Descricao"}, {"pValOutrosCred", "Valor", F::Valor}},
        {"Valor"}));
    Blocos().Imprimir(Bloco(cdsRecolhimento, 5, 19, 20, "Recolhimento",
                            {{"pDescrRecol", "Descr"},
                             {"pValNormalRecol", "ValNormal", F::Valor},
                             {"pValDifAliquotaImob", "ValDifAliqImob", F::Valor},
                             {"pValDifAliqMat", "ValDifAliqMat", F::Valor},
                             {"pValSubsTrib", "ValSubsTrib", F::Valor},
                             {"pValorImportacaoRecol", "ValImportacao", F::Valor}},
                            {"ValNormal", "ValDifAliqImob", "ValImportacao", "ValDifAliqMat", "ValSubsTrib"}));
    // Both annexes use bands 21 and 22 and the same variables; they differ in dataset and title
    // only.
    for (auto [d, titulo] :
         {std::pair{cdsAnexoI, "ANEXO I - Compra ou Venda de Mercadorias e/ou Aquisição ou Prestação de Serviços"},
          std::pair{cdsAnexoII,
                    "ANEXO II - Devoluções de Compras /Venda de Mercadorias /Anulações de Valores de Serviços"}})
        Blocos().Imprimir(Bloco(d, 1, 21, 22, titulo,
                                {{"pCodigoAnexo", "Codigo"},
                                 {"pDescrAnexo", "Descr"},
                                 {"pNomeMunic", "Municipio"},
                                 {"pValorAnexo", "Valor", F::Valor}},
                                {"Valor"}));
    Blocos().Imprimir(Bloco(
        cdsIsenRed, 1, 23, 24,
        "Isenções e Reduções da Base de Cálc - Det. Valor Reduz. na Base de Cálc. nas Saídas de Mercad.",
        {{"pCodigoIsenRed", "Codigo"}, {"pDescrIsenRed", "Descr"}, {"pValIsenRed", "Valor", F::Valor}}, {"Valor"}));
    // Petroleo is printed but is not part of the zero test: a row with 9,00 there and zero in the
    // other amounts is left out when zero omission is on.
    Blocos().Imprimir(
        Bloco(cdsGIICMSEnt, 1, 25, 26, "Entradas/UF - Guia de Informação das Operações e Prestações Interrestaduais",
              {{"pSiglaEstGIICMSEnt", "SiglaEstado"},
               {"pValContabImpGIICMSEnt", "ValorContabilImposto", F::Valor},
               {"pBaseCalcImpGIICMSEnt", "BaseCalculoImposto", F::Valor},
               {"pOutrImpGIICMSEnt", "OutrasImposto", F::Valor},
               {"pDemaisValGIICMSEnt", "DemaisValores", F::Valor},
               {"pPetroleoGIICMSEnt", "Petroleo", F::Valor},
               {"pOutrosProdGIICMSEnt", "OutrosProd", F::Valor}},
              {"ValorContabilImposto", "BaseCalculoImposto", "OutrasImposto", "DemaisValores", "OutrosProd"}));
    // All seven amounts take part in the zero test here, so one non-zero column is enough to keep
    // the row.
    Blocos().Imprimir(Bloco(cdsGIICMSSai, 1, 27, 28,
                            "Saídas/UF - Guia de Informação das Operações e Prestações Interrestaduais",
                            {{"pSiglaEstGIICMSSai", "SiglaEstado"},
                             {"pValContabImpGIICMSSai", "ValorContabilImposto", F::Valor},
                             {"pValContNaoGIICMSSai", "ValorContNao", F::Valor},
                             {"pBaseCalcImpGIICMSSai", "BaseCalculoImposto", F::Valor},
                             {"pBaseCalcNaoGIICMSSai", "BaseCalculoNao", F::Valor},
                             {"pOutrImpGIICMSSai", "OutrasImposto", F::Valor},
                             {"pDemaisValGIICMSSai", "DemaisValores", F::Valor},
                             {"pValorSubTribGIICMSSai", "ValorSubTribut", F::Valor}},
                            {"ValorContabilImposto", "ValorContNao", "BaseCalculoImposto", "BaseCalculoNao",
                             "OutrasImposto", "DemaisValores", "ValorSubTribut"}));
    Blocos().Imprimir(Bloco(cdsOperacSubs, 6, 29, 30, "Operações/Substituição Tributária",
                            {{"pDescrST", "Descr"},
                             {"pValSTEstado", "ValSTEstado", F::Valor},
                             {"pValRetEntrada", "ValRetEntrada", F::Valor},
                             {"pValRetFonte", "ValRetFonte", F::Valor}},
                            {"ValSTEstado", "ValRetEntrada", "ValRetFonte"}));
    {
        // Linha is replaced only to turn the currency code into a word; the four columns given to
        // Bloco are still written by the printer.
        TnClientDataSet* d = cdsDetalhaDI;
        TnBloco b = Bloco(d, 7, 31, 32, "Detalhamento D.I",
                          {{"pNumeroDI", "NumeroDI"},
                          {"pDataLCTOFIS", "DataLCTOFIS", F::Data},
                          {"pVlrOriMoeda", "VlrOriMoeda", F::Valor},
                          {"pConvMoeda", "VlrConvMoeda", F::Valor}},
                         {"VlrOriMoeda", "VlrConvMoeda"});
        // A currency other than these two shows empty, never the previous
        // line's.
        b.Linha = [this, d] {
            const int moeda = d->FieldByName("TipoMoeda")->AsInteger();
            RepParam("pTipoMoeda", moeda == 1 ? "Dólar" : moeda == 2 ? "Euro" : "");
            return 32;
        };
        Blocos().Imprimir(b);
    }
    Blocos().Imprimir(Bloco(cdsTotaisDI, 7, 35, 36, "Totais D.I",
                            {{"pDescrDI", "Descr"}, {"pValFOB", "ValFOB", F::Valor}, {"pValCIF", "ValCIF", F::Valor}},
                            {"ValFOB", "ValCIF"}));
}
