// Other values of the items by product: quantity, total, discount,
// accessory expenses, freight, insurance and untaxed rebate of the items of
// the period, per document item (model 1) or per product (2; 3 described by
// its classification), entries and exits apart, with a total per movement
// and its closing tables by classification and by CFOP. One listing per
// establishment of the run; cancelled documents are left out.
#include <iterator>
#include <memory>
#include <string>

#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnConsultasProduto.h"
#include "TnImpressorBlocos.h"
#include "TnListagem.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// The listing and both closing tables select these same sums, and the rows are read back by these
// aliases, so they must match kTotalizadores. COALESCE makes a group whose values are all null
// show 0 instead of null.
const char* const kValores = "SUM(COALESCE(LP.VALORTOTAL, 0)) VALORTOTAL, SUM(COALESCE(LP.QUANTIDADE, 0)) QUANTIDADE, "
                             "SUM(COALESCE(LP.VALORDESCONTO, 0)) VALORDESCONTO, "
                             "SUM(COALESCE(LP.VALORDESPESA, 0)) VALORDESPESA, SUM(COALESCE(LP.VLRFRETE, 0)) VLRFRETE, "
                             "SUM(COALESCE(LP.VLRSEGURO, 0)) VLRSEGURO, SUM(COALESCE(LP.ABATNAOTRIB, 0)) ABATNAOTRIB ";

// Tests single items before they are grouped. An item with freight 5 and nothing else stays; one
// with a total of 100 but no charges is left out, and its quantity and total are missing from the
// sums as well. Without COALESCE one null would make the whole sum null and drop the item.
const char* const kSemOutros = " AND (COALESCE(LP.VALORDESCONTO, 0) + COALESCE(LP.VALORDESPESA, 0) + "
                               "COALESCE(LP.VLRFRETE, 0) + COALESCE(LP.VLRSEGURO, 0) + COALESCE(LP.ABATNAOTRIB, 0)) > 0 ";

// QUANTIDADE must stay first, because DefinirTotais gives the quantity mask to position 0 and the
// money mask to the rest.
const char* const kTotalizadores[] = {"QUANTIDADE", "VALORTOTAL", "VALORDESCONTO", "VALORDESPESA",
                                      "VLRFRETE",   "VLRSEGURO",  "ABATNAOTRIB"};
// Paired by position with kTotalizadores; a change of order in one list must be made in the other,
// or values print under the wrong heading.
const char* const kVariaveis[] = {"RQuantidade", "RVlrTotal", "RVlrDesconto", "RVlrDespesa",
                                  "RVlrFrete",   "RVlrSeguro", "RVlrNaoTrib"};
const char* const kEtiquetasDocumento[] = {"etiNrLcto", "etiDataLcto", "etiNumero", "etiEspecie",
                                           "etiSerie",  "etiPessoa",   "etiCfop",   "etiProdutoItem"};

}  // namespace

// The hooks build on one another. Iniciar reads the parameters, IniciarPassagem sets the company,
// establishment and quantity mask, Linhas queries with them, and DefinirTotais ties columns and
// groups to the rows obtained. Closing a movement group prints its total and then runs further
// queries under the same conditions, so a change to Condicoes or De affects the listing and the
// closing tables together.
class TfrOtherChargesByProduct : public TnListagem {
public:
    // The page header and its event go at the run's end.
    explicit TfrOtherChargesByProduct(TnrwReport* _ARep) : TnListagem(_ARep) {
        Passada().Possuir(FCabecalho);
        Passada().Restaurar(Rep()->AfterSection);
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

protected:
    void Iniciar() override {
        ConferirParametros();
        FDataInicial = ParamData("pDataInicial");
        FDataFinal = ParamData("pDataFinal");
        FTipoMovimento = Trim(RepParam("pTipoMovimento"));
        FQuebraPorMovimento = (ParamInteiro("pQuebraPorMovimento", 0) == 1);
        FImprimirRegZerado = (ParamInteiro("pImpItemZerado", 0) == 1);
        FCodigoProduto = Trim(RepParam("pCodigoProduto"));
        FCodigoEstab = Trim(RepParam("pCodigoEstab"));
        FOrdenar = ParamInteiro("pOrdenar", 1);
        FModelo = ParamInteiro("pModelo", 1);
        FCodigoCFOP = Trim(RepParam("pCodigoCFOP"));
        FGerarTotalizacao = Nutil::StrToStrArray(Trim(RepParam("pGerarTotalizacao")), ";");
        FClassFiscal = Trim(RepParam("pClassifFiscal"));
        // The list texts are checked before anything prints.
        TVariantArray ignorados;
        // Both the text and the values collected here are dropped; Linhas and Totalizacoes build
        // their own for the establishment in hand.
        Filtros(ignorados);
        AjustarEtiquetas();
        FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = 9, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = FCodigoEstab});
        Ligar(Rep()->AfterSection, &TfrOtherChargesByProduct::DoAfterSection);
    }
    // Makes every row of the establishments cursor a pass of its own, so a company with three
    // establishments there gets three listings.
    bool UmaPassagemPorLinha() const override { return true; }
    void IniciarPassagem() override {
        TnClientDataSet* estab = CursorPrincipal();
        // These parameters describe the current row, so they are written again on each pass.
        GetParams()->SetValues("pNomeEstab", estab->FieldByName("NOMEESTAB")->AsString());
        GetParams()->SetValues("pInscrfederal", estab->FieldByName("INSCRFEDERAL")->AsString());
        FCodigoEmpresa = static_cast<int>(estab->FieldByName("CODIGOEMPRESA")->AsInteger());
        FEstab = static_cast<int>(estab->FieldByName("CODIGOESTAB")->AsInteger());
        // Each row of the cursor lists its own establishment, and its pages say so.
        FCabecalho->SetCodigoEstab(IntToStr(FEstab));
        FCabecalho->Executar(FCodigoEmpresa);
        FMaskQtdeCasaDecimal = TnConsultasProduto::GetMaskQtdeCasaDecimal(FCodigoEmpresa);
        FLinhas = 0;
    }
    TnClientDataSet* Linhas() override {
        // Starts with the four general values; Condicoes then appends the classification codes
        // while the text is being built, so the query can run only after the text is complete.
        TVariantArray valores = Valores();
        // Builds the select of one movement, 1 for entries and 2 for exits. The number becomes
        // ORIGEM, by which the rows are grouped later. In a union the ordering applies to the
        // whole result, so only the last select carries it; positions 1, 2 and 3 are ORIGEM, the
        // company and the product.
        auto texto = [&](int m, bool ordem) {
            const std::string s = Sufixo(m);
            const std::string detalhe = FModelo == 1 ? ColunasDocumento(s, true) : kColunasProduto;
            const std::string grupo = FModelo == 1 ? ColunasDocumento(s, false) : "";
            return "SELECT cast(" + IntToStr(m) + " as integer) ORIGEM, L.CODIGOEMPRESA, LP.CODIGOPRODUTO, P.CODIGONCM, "
                   "P.DESCRPRODUTO " + detalhe + ", " + kValores + De(s) + Condicoes(valores) +
                   " GROUP BY L.CODIGOEMPRESA, LP.CODIGOPRODUTO, P.CODIGONCM, P.DESCRPRODUTO " + grupo +
                   (ordem ? " Order by 1,2,3" : "");
        };
        std::string sql;
        // "1" lists entries and "2" exits; any other text, an empty one included, lists both.
        if (SameText(FTipoMovimento, "1")) sql = texto(1, true);
        else if (SameText(FTipoMovimento, "2")) sql = texto(2, true);
        else sql = texto(1, false) + " Union all " + texto(2, true);
        return Consultar(sql, valores);
    }
    void DefinirTotais(TnTotalizador& t, TnClientDataSet& l) override {
        for (std::size_t i = 0; i < std::size(kTotalizadores); ++i)
            t.Coluna(kVariaveis[i], l.FieldByName(kTotalizadores[i]), i == 0 ? FMaskQtdeCasaDecimal : "#,##0.00");
        // The index grows in step with the groups, because the engine sees a group end when its
        // field changes from one row to the next. Ordered by code it becomes
        // CODIGOEMPRESA;ORIGEM;CODIGOPRODUTO;CHAVELCTOFIS. It is set last, once complete.
        std::string indice = "CODIGOEMPRESA";
        t.Grupo("Empresa", l.FieldByName("CODIGOEMPRESA"), {}, [this] { FecharEmpresa(); });
        indice += ";ORIGEM";
        t.Grupo("Tipo Movimento", l.FieldByName("ORIGEM"),
                [this, &l] { ImprimirQuebra(l.FieldByName("ORIGEM")->AsInteger() == 1 ? "- Entradas" : "- Saídas"); },
                [this] { FecharMovimento(); });
        indice += FOrdenar == 1 ? ";CODIGOPRODUTO" : ";DESCRPRODUTO";
        indice += ";CHAVELCTOFIS";
        // Only model 1 has several lines for a product, one per document and CFOP, so only there
        // does a product get a heading and a total.
        if (FModelo == 1)
            t.Grupo("Produto", l.FieldByName("CODIGOPRODUTO"), [this] { ImprimirQuebra(DescricaoProduto()); },
                    [this] { ImprimirTotalGrupo("Total Produto"); });
        l.SetIndexFieldNames(indice);
    }
    // The closing tables of the entries change captions, visibility and pDescrTipo before the
    // exits begin, so the listing's labels are restored ahead of the row.
    void AntesDaLinha() override { AjustarEtiquetas(); }
    void ImprimirLinha() override {
        ++FLinhas;
        TnClientDataSet* l = LinhasDaPassagem();
        // Parameters keep their last text, and models 2 and 3 do not fill the document ones, so
        // all are emptied first.
        for (const char* v : {"RNrLcto", "RDataLcto", "REspecie", "RSerie", "RNumero", "RPessoa", "RDescricao", "RCfop"})
            RepParam(v, "");
        auto texto = [l](const char* c) { return l->FieldByName(c)->AsString(); };
        if (FModelo == 1) {
            RepParam("RNrLcto", texto("CHAVELCTOFIS"));
            RepParam("RDataLcto", l->FieldByName("DATALCTOFIS")->IsNull() ? "" : DateToStr(l->FieldByName("DATALCTOFIS")->AsDateTime()));
            RepParam("REspecie", texto("ESPECIENF"));
            // Series 1 with subseries 2 prints "1/2"; a null subseries prints "1" without the
            // slash.
            RepParam("RSerie", l->FieldByName("SUBSERIENF")->IsNull() ? texto("SERIENF")
                                                                       : texto("SERIENF") + "/" + texto("SUBSERIENF"));
            RepParam("RNumero", texto("NUMERONF"));
            RepParam("RPessoa", texto("CODIGOPESSOA"));
            RepParam("RCfop", Nfissfuncoes_u::FormatarCFOP(texto("CODIGOCFOP")));
        }
        RepParam("RDescricao", FModelo == 3 ? texto("CODIGONCM") + " - " + texto("DESCRPRODUTO") : DescricaoProduto());
        // Lines and totals share the same variables, so a row's values are written right before
        // its band prints.
        Valores(*l);
        RepPrintSection(12);
    }
    // A pass counts only once it has printed a line; IniciarPassagem sets the counter back to
    // zero.
    bool ContaNoProgresso() const override { return FLinhas > 0; }

private:
    void ImprimirQuebra(const std::string& texto) {
        if (Trim(texto).empty()) return;
        RepParam("RQuebra", texto);
        TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{10, 2}, TnFimPagina::Depois, false);
        RepPrintSection(10);
    }
    // Each establishment of the cursor starts on a page of its own.
    void FecharEmpresa() {
        // Compares the row's position with the count, so the last establishment ends without a
        // page break: of three rows, the first two break.
        if (CursorPrincipal()->RecNo() < CursorPrincipal()->RecordCount()) RepEndOfPage(true);
    }
    void FecharMovimento() {
        // ORIGEM is read from the listing's cursor, which must still stand on a row of the
        // movement that closes. The closing tables below use cursors of their own and do not move
        // it.
        const int origem = static_cast<int>(LinhasDaPassagem()->FieldByName("ORIGEM")->AsInteger());
        LinhaEmBranco();
        ImprimirTotalGrupo(std::string("Total de ") + (origem == 1 ? "Entradas" : "Saídas") + " do período de " +
                      DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal));
        Totalizacoes(origem);
        if (FQuebraPorMovimento) RepEndOfPage(true);
    }
    // The total of the group that closes.
    void ImprimirTotalGrupo(const std::string& descricao) {
        RepParam("RTotalizacaoDesc", descricao);
        // Nivel() tells which group is closing, so this one method serves both the product total
        // and the movement total.
        Totais()->Mostrar(*GetParams(), Totais()->Nivel());
        TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{13, 2}, TnFimPagina::Depois, false);
        RepPrintSection(13);
        LinhaEmBranco();
    }
    // Stand for the document columns in models 2 and 3, so that the index on CHAVELCTOFIS and the
    // field reads find the same names in every model. They are constants and need no place in
    // GROUP BY. The date is a text here, which is why ImprimirLinha reads it as a date in model 1
    // alone.
    static constexpr const char* kColunasProduto =
        ", cast(0 as integer) CHAVELCTOFIS, cast(0 as integer) CODIGOPESSOA, cast('' as varchar(1)) DATALCTOFIS, "
        "cast('' as varchar(1)) NUMERONF, cast('' as varchar(1)) ESPECIENF, cast('' as varchar(1)) SERIENF, "
        "cast('' as varchar(1)) SUBSERIENF, cast(0 as integer) CODIGOCFOP";

    void DoAfterSection(TObject* Sender, int Section) {
        if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
    }
    // The suffix completes both table and key names: movement 2 gives LCTOFISSAI, and any other
    // number gives LCTOFISENT.
    static std::string Sufixo(int m) { return m == 2 ? "SAI" : "ENT"; }
    // The key column under its own name in the listing, and in the grouping.
    static std::string ColunasDocumento(const std::string& s, bool nomeada) {
        // For entries the listing selects "L.CHAVELCTOFISENT CHAVELCTOFIS" and groups by the bare
        // column, as GROUP BY takes no alias definition. The shared alias lets entries and exits
        // fill one column.
        const std::string chave = "L.CHAVELCTOFIS" + s + (nomeada ? " CHAVELCTOFIS" : "");
        return ", " + chave + ", L.CODIGOPESSOA, L.DATALCTOFIS, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.SUBSERIENF, "
               "C.CODIGOCFOP";
    }
    static std::string De(const std::string& s) {
        // The joins are inner ones, so an item without its product or its CFOP on file is neither
        // listed nor summed. CFOPs are kept per establishment: without CODIGOESTAB in the join, an
        // item would match the same CFOP of several establishments and its values would be added
        // more than once.
        return " FROM LCTOFIS" + s + " L JOIN LCTOFIS" + s + "PRODUTO LP ON LP.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
               "LP.CHAVELCTOFIS" + s + " = L.CHAVELCTOFIS" + s +
               " JOIN PRODUTO P ON P.CODIGOEMPRESA = LP.CODIGOEMPRESA AND P.CODIGOPRODUTO = LP.CODIGOPRODUTO "
               "JOIN CFOP C ON C.CODIGOCFOP = LP.CODIGOCFOP AND C.CODIGOEMPRESA = LP.CODIGOEMPRESA AND "
               "C.CODIGOESTAB = LP.CODIGOESTAB";
    }
    // The conditions of the listing and of its closing tables: the
    // establishment of the cursor's row, the period, the lists (validated
    // numbers and bound codes) and the documents not cancelled. Their
    // markers follow those of Valores(); the codes' values are appended to
    // valores as their markers appear, so a text of two movements appends
    // them twice, under markers of their own.
    std::string Condicoes(TVariantArray& valores) const {
        // Both dates of the period are included. Zero-charge items are filtered here rather than
        // while printing, so the closing tables add up to the movement's total.
        return " WHERE LP.CODIGOEMPRESA = :pCodigoEmpresa AND LP.CODIGOESTAB = :pCodigoEstab "
               "AND LP.DATALCTOFIS between :pDataInicial and :pDataFinal AND L.CANCELADA = 0" + Filtros(valores) +
               (FImprimirRegZerado ? "" : kSemOutros);
    }
    std::string Filtros(TVariantArray& valores) const {
        return Nutilinclusao::FilterInterval("LP.CODIGOPRODUTO", FCodigoProduto, Nutilinclusao::tiNumero, true) +
               Nutilinclusao::FilterIntervalMarcado("P.CODIGONCM", FClassFiscal, "pNCM", valores, true) +
               Nutilinclusao::FilterInterval("LP.CODIGOCFOP", FCodigoCFOP, Nutilinclusao::tiNumero, true);
    }
    TVariantArray Valores() const {
        // The order is that of the markers in Condicoes: company, establishment, first date, last
        // date. A query takes a fresh array, because Condicoes appends its codes to the one it is
        // given.
        return {FCodigoEmpresa, FEstab, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    }
    std::string DescricaoProduto() const {
        TnClientDataSet* l = LinhasDaPassagem();
        return l->FieldByName("CODIGOPRODUTO")->AsString() + " - " + l->FieldByName("DESCRPRODUTO")->AsString();
    }
    // A row's own values (a listed line, a line of a closing table) in the
    // columns' variables and masks.
    void Valores(TnClientDataSet& ds) {
        TnDoubleArray valores;
        // The values are gathered in the order in which DefinirTotais declared the columns, since
        // they are passed to the engine without names.
        for (const char* t : kTotalizadores) valores.push_back(ds.FieldByName(t)->AsFloat());
        Totais()->Mostrar(*GetParams(), valores);
    }
    void AjustarEtiquetas() {
        for (const char* n : {"etiProduto", "etiDescricao"}) Rep()->LabelByName(n)->Visible = FModelo == 2 || FModelo == 3;
        for (const char* n : kEtiquetasDocumento) Rep()->LabelByName(n)->Visible = FModelo == 1;
        // The caption is written again each time because Tabela replaces it with its own legend;
        // model 1 hides this label and needs none.
        if (FModelo == 2) Rep()->LabelByName("etiProduto")->SetCaption("Produto                               ");
        if (FModelo == 3) Rep()->LabelByName("etiProduto")->SetCaption("Classificação Fiscal                  ");
        RepParam("pDescrTipo", "Totais Outros por Produto");
        // One line a product begins at the product's column.
        Rep()->LabelByName("etdDescricao")->Left = FModelo == 1 ? 345 : 0;
    }
    void Separador() { LinhaDe(std::string(132, '_')); }
    void LinhaEmBranco() { LinhaDe(""); }
    void LinhaDe(const std::string& texto) {
        // Uses the variable and band of ImprimirQuebra, but a line that does not fit is left out
        // instead of ending the page.
        RepParam("RQuebra", texto);
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), 10);
    }
    bool Marcado(const char* parte) const {
        for (const auto& p : FGerarTotalizacao)
            if (SameText(Trim(p), parte)) return true;
        return false;
    }
    // The closing tables of the movement: by classification, then by CFOP.
    void Totalizacoes(int origem) {
        const std::string s = Sufixo(origem);
        if (Marcado("2")) {
            // Classification comes first whatever the order of the marks, and the array starts
            // afresh so that no codes remain from another query.
            TVariantArray valores = Valores();
            auto ds = Consultar("SELECT P.CODIGONCM, " + std::string(kValores) + De(s) + Condicoes(valores) +
                                    " GROUP BY P.CODIGONCM Order by 1",
                                valores);
            // The lambda holds the same cursor that Tabela walks, so it describes whichever row is
            // current when it is called.
            Tabela(*ds, "Totalização por Classificação Fiscal", "Classificação Fiscal",
                   [ds] { return ds->FieldByName("CODIGONCM")->AsString(); });
            // The separator and the blank line print even when the table was empty and Tabela
            // returned at once.
            Separador();
            LinhaEmBranco();
        }
        if (Marcado("1")) {
            TVariantArray valores = Valores();
            auto ds = Consultar("SELECT C.CODIGOCFOP, C.DESCRCFOP, " + std::string(kValores) + De(s) +
                                    Condicoes(valores) + " GROUP BY C.CODIGOCFOP, C.DESCRCFOP Order by 1, 2",
                                valores);
            Tabela(*ds, "Totalização por Natureza da Operação (CFOP)", "Natureza da Operação (CFOP)", [ds] {
                return Nfissfuncoes_u::FormatarCFOP(ds->FieldByName("CODIGOCFOP")->AsString()) + " - " +
                       ds->FieldByName("DESCRCFOP")->AsString();
            });
            Separador();
            LinhaEmBranco();
        }
    }
    template <class Descricao>
    void Tabela(TnClientDataSet& ds, const char* titulo, const char* legenda, Descricao descricao) {
        // An empty result returns before any label changes. Otherwise the labels stay as this
        // table sets them until AjustarEtiquetas runs again.
        if (ds.IsEmpty()) return;
        for (const char* n : {"etiProduto", "etiDescricao"}) Rep()->LabelByName(n)->Visible = true;
        for (const char* n : kEtiquetasDocumento) Rep()->LabelByName(n)->Visible = false;
        Separador();
        RepParam("pDescrTipo", titulo);
        Rep()->LabelByName("etiProduto")->SetCaption(legenda);
        // Band 9 is the column band given to the page header, printed here once the title and
        // legend are in place, so the table gets headings of its own.
        RepPrintSection(9);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            RepParam("RTotalizacaoDesc", descricao());
            Valores(ds);
            RepPrintSection(13);
        }
    }

    // Null until Iniciar makes it, and the run's scope releases it at the end, hence the test in
    // DoAfterSection.
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    int FCodigoEmpresa = 0, FEstab = 0;
    TDateTime FDataInicial = 0, FDataFinal = 0;
    bool FQuebraPorMovimento = false, FImprimirRegZerado = false;
    std::string FTipoMovimento, FCodigoProduto, FCodigoEstab, FCodigoCFOP, FClassFiscal;
    TnStringArray FGerarTotalizacao;
    // Six decimals hold only until IniciarPassagem puts the company's own mask here.
    std::string FMaskQtdeCasaDecimal = "#,##0.000000";
    int FOrdenar = 1, FModelo = 1;
    int FLinhas = 0;
};

NRW_REGISTRAR_CLASSE(TfrOtherChargesByProduct)
