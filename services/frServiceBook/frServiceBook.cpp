/*
 * Prints the service book for a period on top of TnLivroServico: the exits with their totals, the
 * withheld exits, an observations heading, the withheld entries, then the tax summary and the
 * notes. ImprimirConteudoPeriodo sets that order. FTipoCabecalho and FOrigem are set before each
 * part and tell ImprimirCabecalhoColunas which column heading a page gets, so they must be right
 * before a page ends. Withheld exits and entries pass through one shared list, Retidos(), which
 * ImprimirRetidos prints and empties.
 */
#include "frServiceBook.h"

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrServiceBook)

TfrServiceBook::TfrServiceBook(TnrwReport* _ARep) : TnLivroServico(_ARep) {
    // ImprimirTotalGeral and ImprimirRetidos also print section 15 directly in model 2, so a
    // change of this number must reach them too.
    Perfil().BandaFechamento = 15;
    Perfil().BandaTesteFim = 15;
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().Diagonal.Linhas = 23;
    Perfil().Diagonal.LinhasDepois = 23;
    Modulos().Possuir(FLista);
}

std::string TfrServiceBook::Versao() { return "[versao: 1.1.88.0]"; }

void TfrServiceBook::NomesDoServico(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pImprimirDadosPessoa");
    for (int b : {18, 20, 21, 23, 24, 25}) n.Bandas.push_back(b);
    // Section 19 is declared for model 1 alone because ImprimirCabecalhoColunas prints it only
    // there.
    if (ModeloImpressao() == 1) n.Bandas.push_back(19);
    for (const char* v : {"pDadosCliente", "pDataRet", "pNumeroNF", "pEsp", "pPessoa", "pSerie", "pCNPJ", "pMunicipio",
                          "pUF", "pBs", "pValorRet", "pTotal", "pTotalVr", "pTotalBs"})
        n.Variaveis.push_back(v);
}

// Both codes are compared as text, on the row where the establishments cursor stands. The answer
// decides the exits' order, their accounting value field and their grouping, so these three must
// keep using the same test.
bool TfrServiceBook::QuebraAliquota() const {
    TnClientDataSet* estab = CdsEstab();
    return estab->FieldByName("SiglaEstado")->AsString() == "RS" && estab->FieldByName("CodigoMunic")->AsString() == "148";
}

// The rate has to lead the index when exits are grouped by rate: groups break when the value
// changes, so rows ordered by document alone would open the same rate several times.
std::string TfrServiceBook::IndiceSaidas() const {
    const std::string documento = TnLivroServico::IndiceSaidas();
    return QuebraAliquota() ? "AliqImposto;" + documento : documento;
}

// The withheld lines and lists read the customer's name and registration,
// which the provider gives only with the person columns.
bool TfrServiceBook::ListaDadosPessoa() const { return FExibirDadosCliente || RetidosEm({2, 3, 4, 5, 6}); }

void TfrServiceBook::LerParametros() {
    TnLivroServico::LerParametros();
    FExibirDadosCliente = ParamLigado("pImprimirDadosPessoa");
}

void TfrServiceBook::InicioPassada() {
    TnLivroServico::InicioPassada();
    // Created on the first pass only; the second pass goes on with the same list.
    // MontarDadosPessoa uses it without a test, so this must have run before any exit is printed.
    if (!SegundaPassagem()) FLista = std::make_unique<TStringList>();
}

bool TfrServiceBook::AposPaginaSemFimDePagina() const {
    return !ListarApuracaoISSQN() && !RetidosEm({3, 4, 6});
}

void TfrServiceBook::ImprimirConteudoPeriodo() {
    if (ListarRetidos() != 0) CarregarSaidasRetidas();
    FOrigem = "B";
    ImprimirSaidas(RetidosEm({1, 2, 3, 4, 5, 6}));
    // ImprimirSaidas returns nothing when the user cancels, so the interruption is checked here
    // before the next part starts.
    if (Interrompida()) return;
    IniciarObservacao();
    FNova = true;
    FOrigem = "C";
    ImprimirEntradasRetidas(RetidosEm({3, 4, 6}));
    if (Interrompida()) return;
    ImprimirApuracao();
    ImprimirObservacao();
}

void TfrServiceBook::RotulosNF(bool visivel) {
    for (const char* n : {"etiNFInicial", "etiNFFinal"}) Rep()->LabelByName(n)->Visible = visivel;
}

// ---- exits ----

void TfrServiceBook::ImprimirSaidas(bool listar) {
    FTipoCabecalho = 1;
    const int lr = ListarRetidos();
    TnClientDataSet* s = Saidas();
    // The filter must be on before IsEmpty and RecordCount, which decide whether the part prints
    // and how progress is measured.
    s->SetFilter(" CDMODELO <> 98 AND CDMODELO <> 97");
    s->SetFiltered(true);
    RepParam("pTipoMovimento", "S A Í D A S");
    RepParam("pTipoOp", "Débito");
    RepParam("pTipoImposto", "Debitado");
    RepParam("pTexto1", "");
    RotulosNF(true);
    if (s->IsEmpty() && !listar) {
        RepParam("pTipoMovimento", "");
        return;
    }
    FimDePagina();
    if (s->IsEmpty()) {
        ImprimirPeriodoSemMovimentacao(false);
        // Withheld exits get their own page without movement in these modes; mode 4 is left out,
        // as it is at the end of this method.
        if (RetidosEm({3, 5, 6})) {
            RepParam("pTipoMovimento", "S A Í D A S   R E T I D A S");
            FOrigem = "D";
            ImprimirPeriodoSemMovimentacao(false);
        }
        return;
    }

    // The rate groups (each closing with its total and a page end) and the
    // documents inside them: a document's first line shows its accounting
    // value, and only that one adds it to the total.
    TnTotalizador t(s);
    // Stays -1 when there are no rate groups, which later makes the method print one grand total.
    // The closing hook captures it by reference because Grupo returns the level only after the
    // hook has been built; a copy would still hold -1.
    int nivelAliquota = -1;
    if (QuebraAliquota() && !SuprimeFimDePagina())
        nivelAliquota = t.Grupo("Aliquota", s->FieldByName("AliqImposto"), {}, [&] { FimDaAliquota(t, nivelAliquota); });
    GrupoDocumento(t, s);
    const std::string contabil = QuebraAliquota() ? "ValorContabilCFOP" : "ValorContabil";
    FImpSaida = RetidosEm({3, 5, 6});
    const int linhas = s->RecordCount();
    int contador = 0;
    // The cursor advances inside the body, before t.Fechar, so that FimDaAliquota can tell from
    // Eof whether the closing rate is the last. Whatever reads the current row must therefore stay
    // above s->Next().
    for (s->First(); !s->Eof();) {
        // Cleared before the groups open, so a mark left by the previous row cannot make this one
        // count as a document's first line.
        FNovaNota = false;
        t.Abrir();
        if (Rep()->CSLShowProgress(++contador, linhas)) {
            InterromperImpressao();
            return;
        }
        FImprimeDesc = false;
        LimparParametros();
        FTemSaidaRet = true;
        MontarDadosPessoa();
        std::string data, texto;
        ColunasSaida(data, texto);
        RepParam("pAliqImposto", FormatFloat("#0.00", s->FieldByName("AliqImposto")->AsFloat()));
        const TnValoresServico v = ValoresDaLinha(s, contabil);
        ImprimirQuebrando(data, texto, v, FNovaNota);
        if (FExibirDadosCliente) ImprimirDadosPessoa();
        // With FNova off, a document of two rows with accounting value 1.000,00 adds 1.000,00 on
        // the first and 0 on the second, while the other four values are added on both.
        t.Somar({FNovaNota || FNova ? v.Valores[0] : 0.0, v.Valores[1], v.Valores[2], v.Valores[3], v.Valores[4]});
        s->Next();
        ImprimirDescricao();
        t.Fechar();
    }
    // With rate groups each total was already printed by FimDaAliquota, so a grand total is
    // printed only without them.
    if (nivelAliquota < 0) {
        FImprimeDesc = true;
        LimparParametros();
        TnValoresServico total;
        for (int i = 0; i < 5; ++i) total.Valores[i] = t.TotalGeral(i);
        ImprimirTotalGeral(total);
    }
    if (ModeloImpressao() == 1 && !SuprimeFimDePagina() && FTemSaidaRet) FecharQuadro();

    if (RetidosEm({3, 4, 5, 6})) {
        Rep()->SetCSLIsPageEnd(true);
        // Mode 4 keeps the exits' title and origin, and prints nothing when no exit was withheld;
        // the other modes here print a page without movement instead.
        if (lr != 4) {
            FOrigem = "D";
            RepParam("pTipoMovimento", "S A Í D A S   R E T I D A S");
        }
        if (TemRetidos()) {
            ImprimirRetidos();
            RepParam("pTipoMovimento", "");
        } else if (lr != 4) {
            ImprimirPeriodoSemMovimentacao(false);
        }
    }
    // The entries use the same withheld list later, so the exits' rows must not remain in it.
    LiberarRetidos();
    RepParam("pTipoMovimento", "");
}

// A rate's group closes: its total; another rate follows on a page of its own.
void TfrServiceBook::FimDaAliquota(TnTotalizador& t, int nivel) {
    TnValoresServico total;
    for (int i = 0; i < 5; ++i) total.Valores[i] = t.Total(nivel, i);
    if (Saidas()->Eof()) {
        FImprimeDesc = true;
        LimparParametros();
        ImprimirTotalGeral(total);
        return;
    }
    // The total carries no document's columns.
    LimparParametros();
    ImprimirTotalGeral(total);
    if (ModeloImpressao() == 1) FecharQuadro();
    Rep()->SetCSLIsPageEnd(true);
}

void TfrServiceBook::ImprimirTotalGeral(const TnValoresServico& total) {
    if (ValidarTotal(total) && FTemSaidaRet) {
        ImprimirQuebrando("***", "Total Geral", total, true);
        if (ModeloImpressao() == 2) RepPrintSection(15);
    }
    // Blanked even when no total was printed, so that later bands do not repeat the last amounts.
    for (const char* n : {"pBaseCalculo", "pValorImposto", "pIsentas", "pOutras"}) RepParam(n, "");
}

// Reads the current exit, so it must run before the cursor advances; ImprimirDadosPessoa prints
// the lines afterwards. The list is cleared even when customer data is off, which leaves nothing
// to print.
void TfrServiceBook::MontarDadosPessoa() {
    FLista->Clear();
    if (!FExibirDadosCliente) return;
    TnClientDataSet* s = Saidas();
    FLista->Add(s->FieldByName("NomePessoa")->AsString());
    const int tipo = s->FieldByName("TipoInscr")->AsInteger();
    const std::string federal = s->FieldByName("InscrFederal")->AsString();
    const std::string estadual = s->FieldByName("InscrEstad")->AsString();
    const std::string uf = s->FieldByName("SiglaEstadoPessoa")->AsString();
    if (ModeloImpressao() == 1) {
        const char* rotulos[] = {"CPF: ", "CNPJ: ", "CEI: "};
        // The range test protects the array index: type 2 takes rotulos[1], "CNPJ: ". Type 4 shows
        // only the state registration, and any other value, such as 0 from an empty field, leaves
        // the name alone.
        if (tipo >= 1 && tipo <= 3) FLista->Add(rotulos[tipo - 1] + federal + "    " + estadual + "   " + uf);
        else if (tipo == 4) FLista->Add("Ins.Estadual: " + estadual + "    " + uf);
    } else {
        FLista->Add(tipo == 4 ? estadual + "  " + uf : federal + "  " + estadual + " " + uf);
    }
}

// Prints one section 25 per line and removes it, so the list ends empty. Parameters are cleared
// before pDadosCliente is set, to keep the document's columns off these lines.
void TfrServiceBook::ImprimirDadosPessoa() {
    while (FLista->Count() > 0) {
        LimparParametros();
        GetParams()->SetValues("pDadosCliente", (*FLista)[0]);
        RepPrintSection(25);
        FLista->Delete(0);
    }
}

// ---- observations subtitle, withheld entries ----

void TfrServiceBook::IniciarObservacao() {
    // With type 0 ImprimirCabecalhoColunas prints no column heading; ImprimirEntradasRetidas puts
    // type 1 back.
    FTipoCabecalho = 0;
    if (ModeloImpressao() == 1) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    RepParam("pSubTitulo", Nrwutilapp::PorEspacosEntreLetras("OBSERVAÇÕES"));
    FimDePagina();
}

// Collects the withheld entries in a first walk and prints them afterwards through
// ImprimirRetidos. Each way out after the load switches the cursor's filter off, and a new return
// must do the same.
void TfrServiceBook::ImprimirEntradasRetidas(bool listar) {
    FTipoCabecalho = 1;
    TnClientDataSet* e = CarregarEntradasRetidas();
    RepParam("pTipoMovimento", "E N T R A D A S   R E T I D A S");
    RepParam("pTipoOp", "Crédito");
    RepParam("pTipoImposto", "Creditado");
    RepParam("pTexto1", "NOTAS FISCAIS RETIDAS - ENTRADAS");
    RotulosNF(false);
    const bool vazia = e->IsEmpty();
    if (vazia && !listar) {
        e->SetFiltered(false);
        RepParam("pTipoMovimento", "");
        return;
    }
    FimDePagina();
    if (vazia) {
        e->SetFiltered(false);
        ImprimirPeriodoSemMovimentacao(false);
        return;
    }
    const int linhas = e->RecordCount();
    int contador = 0;
    for (e->First(); !e->Eof(); e->Next()) {
        if (Rep()->CSLShowProgress(++contador, linhas)) {
            e->SetFiltered(false);
            InterromperImpressao();
            return;
        }
        const double base = e->FieldByName("BaseImposto")->AsFloat(), valor = e->FieldByName("ValorImposto")->AsFloat();
        // Rows whose base and tax add up to zero are left out, so a cursor with rows can still end
        // with an empty list; the page without movement is then printed below if listar is set.
        if (base + valor != 0 && RetidosEm({3, 4, 6}))
            AdicionarRetido(e, base, valor, e->FieldByName("DataLctoFis")->Value(), e->FieldByName("SIGLAESTADO")->AsString(),
                            e->FieldByName("CODIGOMUNIC")->AsString());
    }
    e->SetFiltered(false);
    LimparParametros();
    if (ModeloImpressao() == 1 && !SuprimeFimDePagina() && FTemSaidaRet) FecharQuadro();
    if (RetidosEm({3, 4, 5, 6})) {
        Rep()->SetCSLIsPageEnd(true);
        if (TemRetidos()) {
            ImprimirRetidos();
            RepParam("pTipoMovimento", "");
        } else if (listar) {
            ImprimirPeriodoSemMovimentacao(false);
        }
    }
    LiberarRetidos();
    RepParam("pTipoMovimento", "");
}

// Prints the shared list row by row, summing base and withheld tax for the closing section 24, and
// empties it at the end so that no row prints twice.
void TfrServiceBook::ImprimirRetidos() {
    TnClientDataSet* r = Retidos();
    double base = 0, retido = 0;
    const bool grafico = ModeloImpressao() == 1;
    for (r->First(); !r->Eof(); r->Next()) {
        RepParam("pDataRet", FormatDateTime("dd/mm", r->FieldByName("pDataRet")->AsDateTime()));
        MostrarRetido();
        base += r->FieldByName("pBs")->AsFloat();
        retido += r->FieldByName("pValorRet")->AsFloat();
        RepPrintSection(21);
        if (grafico) RepPrintSection(23);
    }
    RepParam("pTotalVr", FormatFloat("#,##0.00", retido));
    RepParam("pTotalBs", FormatFloat("#,##0.00", base));
    // Tests for "C" rather than "D" because in mode 4 the withheld exits arrive here with origin
    // "B" and still need the exits' caption.
    RepParam("pTotal", FOrigem == "C" ? " Total das Retenções de Entradas" : " Total das Retenções de Saídas");
    // The total would otherwise carry the last row's document and customer.
    for (const char* n : {"pEsp", "pPessoa", "pSerie", "pCNPJ", "pMunicipio", "pUF"}) RepParam(n, "");
    RepParam("CPessoa", LegendaPessoa());
    if (ModeloImpressao() == 2) RepPrintSection(15);
    RepPrintSection(24);
    RepPrintSection(23);
    r->EmptyDataSet();
}

// ---- page events ----

void TfrServiceBook::ImprimirCabecalhoColunas() {
    // Origin "B" gets the exits' heading, section 9. Origins "C" and "D" share the withheld
    // columns: sections 23 and 20 in model 1, 20 and 18 in the others.
    if (FTipoCabecalho == 1) {
        if (FOrigem == "B") {
            RepPrintSection(9);
            return;
        }
        RepParam("CPessoa", LegendaPessoa());
        if (ModeloImpressao() == 1) RepPrintSection(23);
        RepPrintSection(20);
        if (ModeloImpressao() != 1) RepPrintSection(18);
    } else if (FTipoCabecalho == 2 && ModeloImpressao() == 1) {
        RepPrintSection(19);
    }
}

void TfrServiceBook::AntesDaLegenda() { RepParam("pTipoMovimento", ""); }
