/*
 * Prints a service book period by period: the exits, the withheld entries, the assessment, the
 * observations and a summary by CFOP. ImprimirConteudoPeriodo sets the order and the origin flags,
 * and ImprimirMovimento runs both lists through one loop. Each line goes to the report, to the
 * list's own totals and to FTotais, which gathers both lists by CFOP until ListarResumo empties
 * it. Rows collected for the withheld list print after the list they came from. The column
 * headings follow flags those steps leave behind, so the order of the assignments matters.
 */
#include "frIssServiceBook.h"

#include <algorithm>
#include <initializer_list>

#include "AoSair.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIssServiceBook)

TfrIssServiceBook::TfrIssServiceBook(TnrwReport* _ARep) : TnLivroServico(_ARep) {
    // The page without movement closes with band 17, in the graphic model.
    Perfil().BandaFechamento = 17;
    Perfil().BandaTesteFim = 17;
}

std::string TfrIssServiceBook::Versao() { return "[versao: 1.1.31.0]"; }

void TfrIssServiceBook::DoParamChange(TObject*, TnpqParamItem* _AParam) { HabilitarAssinaturasTermos(_AParam); }

void TfrIssServiceBook::NomesDoServico(TnrwNomesUsados& n) const {
    // Band 18 only measures, in the graphic model, the room a line and the
    // frame's closing line need.
    for (int b : {15, 18, 21, 22, 23, 24, 26, 27}) n.Bandas.push_back(b);
    for (const char* v : {"pTipoOp", "pTipoImposto", "pTexto1", "pEspecieNF", "pSerieNF", "pContaCtbLivro", "pCodigoCFOP",
                          "pAliqImposto", "pNumeroNF", "pEsp", "pSerie", "pPessoa", "pCNPJ", "pMunicipio", "pUF", "pBs",
                          "pValorRet", "CPessoa", "pTotal", "pTotalBs", "pTotalVlr"})
        n.Variaveis.push_back(v);
}

// Clears what an earlier pass left: without it FTotais could carry amounts over, and FImp, set by
// the first withheld entry, would still hold back the band 9 heading.
void TfrIssServiceBook::InicioPassada() {
    TnLivroServico::InicioPassada();
    FImp = false;
    FImpCab = true;
    FRetedido = false;
    FTotais.Limpar();
}

void TfrIssServiceBook::ImprimirConteudoPeriodo() {
    // The entries list of the previous period left this flag true; the exits need it false, or
    // CalcularTotal would drop their last two amounts.
    FRetedido = false;
    if (ListarRetidos() != -1) CarregarSaidasRetidas();
    FOrigem = "B";
    // With listar true, a period without exits still prints its page without movement, whereas an
    // empty list of withheld entries is left out altogether.
    ImprimirMovimento("B", Saidas(), true);
    FNova = true;
    FOrigem = "C";
    FRetedido = true;
    ImprimirMovimento("C", CarregarEntradasRetidas(), false);
    ImprimirApuracao();
    ImprimirObservacao();
    ListarResumo();
}

// ---- the lists ----

void TfrIssServiceBook::ImprimirMovimento(const std::string& tipo, TnClientDataSet* t, bool listar) {
    FTipoCabecalho = 1;
    const bool entradas = tipo == "C";
    RepParam("pTipoMovimento", entradas ? "E N T R A D A S   R E T I D A S" : "S A Í D A S");
    RepParam("pTipoOp", entradas ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    RepParam("pTexto1", entradas ? "NOTAS FISCAIS RETIDAS - ENTRADAS" : "");
    // An entry shows a single number, so the labels of the first and last number are hidden. The
    // exits list turns them on again in the next period.
    for (const char* n : {"etiNFInicial", "etiNFFinal"}) Rep()->LabelByName(n)->Visible = !entradas;
    // The withheld entries come filtered to the period; the filter goes with the list.
    auto semFiltro = AoSair([&] {
        if (entradas) t->SetFiltered(false);
    });
    if (entradas) {
        FListaDescricao->Clear();
    } else {
        // Set before the IsEmpty test, so a period holding nothing but model 98 exits counts as
        // one without movement.
        t->SetFilter("CDMODELO <> 98 ");
        t->SetFiltered(true);
    }
    if (t->IsEmpty() && !listar) return;
    FImpCab = true;
    FimDePagina();
    if (t->IsEmpty()) {
        ImprimirPeriodoSemMovimentacao(false);
        return;
    }

    // A document's first line shows its accounting value, and only that
    // one adds it to the list's total.
    TnTotalizador totais(t);
    GrupoDocumento(totais, t);
    // Model 98 exits and withheld entries without base or ISS are no lines.
    const auto linha = [&] {
        if (entradas) return t->FieldByName("BaseImposto")->AsFloat() + t->FieldByName("ValorImposto")->AsFloat() != 0;
        return t->FieldByName("CDMODELO")->AsString() != "98";
    };
    // Called after First and after each Next, so the loop body meets only rows that print, and
    // totais.Fechar() finds the cursor on the next printable row or at the end.
    const auto saltar = [&] {
        while (!t->Eof() && !linha()) t->Next();
    };
    t->First();
    saltar();
    while (!t->Eof()) {
        FNovaNota = false;
        totais.Abrir();
        FImprimeDesc = false;
        FTemSaidaRet = !entradas;
        LimparParametros();
        std::string data, texto;
        if (entradas) {
            FImpSaida = RetidosEm({3, 4, 6});
            ColunasEntrada(t, data, texto);
        } else {
            FImpSaida = RetidosEm({3, 5, 6});
            ColunasSaida(data, texto);
        }
        RepParam("pAliqImposto", FormatFloat("#0.00", t->FieldByName("AliqImposto")->AsFloat()));
        RepParam("pCodigoCFOP", Copy(t->FieldByName("CodigoCFOP")->AsString(), 1, 4));
        const TnValoresServico v = ValoresDaLinha(t, "ValorContabil");
        ImprimirQuebrando(data, texto, v, FNovaNota);
        // For a document of 1,000.00 split into bases of 600.00 and 400.00, the accounting value
        // adds 1,000.00 and then 0, while the base adds 600.00 and 400.00.
        totais.Somar({FNovaNota ? v.Valores[0] : 0.0, v.Valores[1], v.Valores[2], v.Valores[3], v.Valores[4]});
        // Must come before Next, because it reads the CFOP from the current row.
        CalcularTotal(t, v);
        t->Next();
        saltar();
        ImprimirDescricao();
        totais.Fechar();
    }

    FImprimeDesc = true;
    LimparParametros();
    TnValoresServico total;
    for (int i = 0; i < 5; ++i) total.Valores[i] = totais.TotalGeral(i);
    if (ValidarTotal(total)) {
        RepParam("pAliqImposto", "");
        // The loop sets FTemSaidaRet true for exits and false for entries, so lines of withheld
        // entries are not followed by a grand total.
        if (FTemSaidaRet && ModeloImpressao() == 2) {
            ImprimirQuebrando("***", "Total Geral", total, true);
            RepPrintSection(15);
        }
    }
    if (ModeloImpressao() == 1 && !SuprimeFimDePagina() && FTemSaidaRet) RepPrintSection(11);

    // Joins the two sets tested in the loop: 3 and 6 apply to both lists, 4 to entries and 5 to
    // exits. TemRetidos then tells whether there are rows to print.
    if (RetidosEm({3, 4, 5, 6}) && TemRetidos()) {
        // Switches the column headings from band 9 to those of the withheld list, for the pages
        // this list runs onto.
        FImpCab = false;
        Rep()->SetCSLIsPageEnd(true);
        if (!entradas) RepParam("pTipoMovimento", "S A Í D A S   R E T I D A S");
        ImprimirRetidos();
    }
    LiberarRetidos();
}

// The document columns of a withheld entry, and its row in the withheld
// list (each entry is a document of its own).
void TfrIssServiceBook::ColunasEntrada(TnClientDataSet* t, std::string& data, std::string& numero) {
    FImp = true;
    data = FormatDateTime("dd/mm", t->FieldByName("DataLctoFis")->AsDateTime());
    // Pads the number to nine digits: 500 becomes 000000500.
    numero = FormatFloat("000000000", t->FieldByName("NumeroNF")->AsFloat());
    RepParam("pContaCtbLivro", t->FieldByName("ContaCtbLivro")->AsString());
    RepParam("pEspecieNF", t->FieldByName("EspecieNF")->AsString());
    RepParam("pSerieNF", t->FieldByName("SerieNF")->AsString());
    if (FImpSaida)
        AdicionarRetido(t, t->FieldByName("BaseImposto")->AsFloat(), t->FieldByName("ValorImposto")->AsFloat(), Variant(),
                        t->FieldByName("SIGLAESTADO")->AsString(), t->FieldByName("CODIGOMUNIC")->AsString());
}

// ---- totals by CFOP ----

void TfrIssServiceBook::CalcularTotal(TnClientDataSet* t, const TnValoresServico& v) {
    TField* codigo = t->FieldByName("CodigoCFOP");
    const TVariantArray chave = {codigo->AsFloat()};
    // A CFOP's first line brings its accounting value whatever the document;
    // later lines bring it on a document's first line only.
    const bool nova = FTotais.Linhas(chave).empty();
    const auto descricao = [&] {
        TnClientDataSet* cfop = CFOPs();
        return cfop->FindKey({codigo->Value()}) ? cfop->FieldByName("DESCRCFOP")->AsString() : std::string();
    };
    FTotais.Somar(chave, descricao,
                  {nova || FNovaNota ? v.Valores[0] : 0.0, v.Valores[1], v.Valores[2], FRetedido ? 0.0 : v.Valores[3],
                   FRetedido ? 0.0 : v.Valores[4]});
}

// Each CFOP's totals in turn, into the variables of the summary; no band
// prints them here.
void TfrIssServiceBook::ListarResumo() {
    for (const TnTotaisPorChave::TLinha* l : FTotais.Linhas()) {
        // The label keeps four digits of the code, but the totals are kept under the whole code,
        // so longer codes with the same start stay separate.
        RepParam("RTotal", Copy(FormatFloat("0", l->Chave[0].AsFloat()), 1, 4) + "  " + l->Descricao);
        RepParam("RValorContabil", FormatFloat("#,##0.00", l->Valores[0]));
        RepParam("RBaseImposto", FormatFloat("#,##0.00", l->Valores[1]));
        RepParam("RValorImposto", FormatFloat("#,##0.00", l->Valores[2]));
        RepParam("RIsentasImposto", FormatFloat("#,##0.00", FRetedido ? 0.0 : l->Valores[3]));
        RepParam("ROutrasImposto", FormatFloat("#,##0.00", FRetedido ? 0.0 : l->Valores[4]));
    }
    FTotais.Limpar();
}

// ---- the withheld list ----

void TfrIssServiceBook::ImprimirRetidos() {
    TnClientDataSet* r = Retidos();
    const bool grafico = ModeloImpressao() == 1;
    double base = 0, retido = 0;
    RepPrintSection(grafico ? 23 : 21);
    for (r->First(); !r->Eof(); r->Next()) {
        MostrarRetido();
        base += r->FieldByName("pBs")->AsFloat();
        retido += r->FieldByName("pValorRet")->AsFloat();
        // Band 24 is a detail row in model 1 but belongs to the closing total in model 2, so a
        // change to it affects both layouts differently.
        if (grafico) {
            RepPrintSection(24);
            RepPrintSection(17);
        } else {
            RepPrintSection(22);
        }
    }
    RepParam("pTotalBs", FormatFloat("#,##0.00", base));
    RepParam("pTotalVlr", FormatFloat("#,##0.00", retido));
    RepParam("pTotal", FOrigem == "C" ? "Total das Retenções de Entradas" : "Total das Retenções de Saídas");
    if (grafico) {
        RepPrintSection(27);
        RepPrintSection(17);
    } else {
        RepPrintSection(15);
        RepPrintSection(24);
        RepPrintSection(15);
    }
    // Emptied so that the rows of the exits do not appear again under the withheld entries.
    r->EmptyDataSet();
}

// ---- page events and headings ----

void TfrIssServiceBook::ImprimirCabecalhoColunas() {
    // Only ImprimirMovimento sets this type here; with another value the page gets no column
    // headings from this method.
    if (FTipoCabecalho != 1) return;
    if (FImpCab) {
        if (FTemSaidaRet || !FImp) RepPrintSection(9);
        return;
    }
    RepParam("CPessoa", LegendaPessoa());
    if (ModeloImpressao() == 1) RepPrintSection(26);
}

// Each heading of the assessment after the first closes the group before it.
void TfrIssServiceBook::AntesTituloApuracao(bool primeira) {
    if (!primeira) RepPrintSection(15);
}

void TfrIssServiceBook::CabecalhoObservacoes() {
    RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
    RepPrintSection(13);
}
