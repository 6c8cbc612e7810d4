/*
 * Prints the PB statement as a fixed run of blocks, drawn from the datasets PegarProprios looks up
 * by name and from those the base class hands out, such as Entradas() and Creditos().
 * ImprimirBlocos sets the order, and a block with an empty dataset returns without printing. The
 * others ask for room for their opening bands, print their title and then walk their rows. Blocks
 * share the report variables, which stand until rewritten, and the detail title, the band repeated
 * under a new page header, so the order of calls matters.
 */
#include "frIcmsStatementPB.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementPB)

void TfrIcmsStatementPB::PegarProprios() {
    // These pointers start null and the blocks call IsEmpty on them at once, so this has to run
    // before ImprimirBlocos.
    Buscar("cdsDadosAnuais", cdsDadosAnuais);
    Buscar("cdsInfSimples", cdsInfSimples);
    Buscar("cdsSubstTribut", cdsSubstTribut);
    Buscar("cdsOutrasInf", cdsOutrasInf);
    Buscar("cdsCreditosPresum", cdsCreditosPresum);
    Buscar("cdsChequeHabit", cdsChequeHabit);
    Buscar("cdsChequeEduc", cdsChequeEduc);
}

void TfrIcmsStatementPB::DepoisEstabelecimento(bool haMais) {
    if (Quebra() == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TfrIcmsStatementPB::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirCabecalhoApuracao();
    ImprimirBlocoApuracao(Creditos(), "Registro de Apuração - Créditos do Imposto", false);
    ImprimirBlocoApuracao(cdsCreditosPresum, "CRÉDITOS PRESUMIDOS", true);
    ImprimirBlocoApuracao(cdsChequeHabit, "CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO", true);
    ImprimirBlocoApuracao(cdsChequeEduc, "CRÉDITOS PROG. DE GOVERNO - EDUCAÇÃO", true);
    ImprimirBlocoApuracao(Debitos(), "Registro de Apuração - Débitos do Imposto", false);
    ImprimirBlocoApuracao(Icms(), "Registro de Apuração - ICMS do Período", false);
    ImprimirBlocoApuracao(cdsOutrasInf, "Registro de Apuração - Outras Informações", false);
    ImprimirBlocoAgrupado(cdsDadosAnuais, "Registro de Apuração - Dados Anuais");
    ImprimirBlocoApuracao(cdsSubstTribut, "Registro de Apuração - Substituição Tributária", false);
    ImprimirBlocoAgrupado(cdsInfSimples, "Registro de Apuração - Simples Nacional");
    // Ends the repetition of band 13 here, because ImprimirDebitosEst returns before touching the
    // detail title when it has no rows.
    Blocos().DefinirDetalheTitulo(0);
    ImprimirDebitosEst();
}

// A spacer never starts a page of its own.
void TfrIcmsStatementPB::ImprimirEspaco() { Blocos().ImprimirSeCouber(17); }

void TfrIcmsStatementPB::ImprimirEntradas() { ImprimirMovimento(true, "Registro de Apuração - Entradas"); }

void TfrIcmsStatementPB::ImprimirSaidas() { ImprimirMovimento(false, "Registro de Apuração - Saídas"); }

void TfrIcmsStatementPB::ImprimirMovimento(bool entradas, const std::string& titulo) {
    TnClientDataSet* ds = entradas ? Entradas() : Saidas();
    if (ds->IsEmpty()) return;
    if (!entradas) ImprimirEspaco();
    // Pairs of band and count: title, spacer, column header and one row must fit together, so a
    // title is not left alone at a page's foot.
    Blocos().IniciarNaPagina({16, 1, 17, 1, 10, 1, 11, 1});
    ImprimirTitulo(titulo);
    ImprimirEspaco();
    // Written before band 10 prints; the captions stand, so a header repeated on a later page
    // shows those of the side under way.
    RepParam("pLabelST1", entradas ? "ST/Fonte" : "ST/Estado");
    RepParam("pLabelST2", entradas ? "ST/Entradas" : "ST/Out. UF");
    RepPrintSection(10);
    Blocos().DefinirDetalheTitulo(10);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // With zero omission on, one nonzero amount keeps the row: ValorContabil 0 with
        // BaseCalculo 5 still prints.
        if (entradas ? Zerada(ds, {"ValorContabil", "BaseCalculo", "ICMSCreditado", "ICMSSubs.Fonte",
                                   "ICMSSubs.Entradas", "Isentas", "Outras"})
                     : Zerada(ds, {"ValorContabil", "BaseCalculo", "ICMSDebitado", "ICMSSubs.Estado",
                                   "ICMSSubs.OutrasUF", "Isentas", "Outras"}))
            continue;
        ImprimirLinhaCFOP(entradas, ds->FieldByName("TipoReg")->AsInteger() == 2);
    }
    // The entries' header stays repeated until the exits' own replaces it.
    if (!entradas) Blocos().DefinirDetalheTitulo(0);
}

void TfrIcmsStatementPB::ImprimirCabecalhoApuracao() {
    // There is no emptiness check here: band 13 prints even when all the assessment lists are
    // empty.
    ImprimirEspaco();
    Blocos().IniciarNaPagina({13, 1, 14, 2});
    RepPrintSection(13);
    Blocos().DefinirDetalheTitulo(13);
}

void TfrIcmsStatementPB::TextosLinha(TnClientDataSet* ds) {
    TField* valor = ds->FieldByName("Valor");
    const std::string descr = ds->FieldByName("Descr")->AsString();
    if (valor->IsNull()) {
        RepParam("pTexto1", descr);
        // Clears the amount of the line before, which would otherwise print beside the heading.
        RepParam("pValor1", "");
    } else {
        RepParam("pTexto1", FormatFloat("00", ds->FieldByName("Seq")->AsInteger()) + "." + descr);
        RepParam("pValor1", TnImpressorBlocos::Valor(valor->AsFloat()));
    }
}

void TfrIcmsStatementPB::ImprimirBlocoApuracao(TnClientDataSet* ds, const std::string& titulo, bool subordinado) {
    if (ds->IsEmpty()) return;
    bool comTitulo = false, primeira = true;
    for (ds->First(); !ds->Eof(); ds->Next(), primeira = false) {
        TField* valor = ds->FieldByName("Valor");
        // A heading line (no value) is never left out.
        if (Blocos().OmitirZerados() && !valor->IsNull() && valor->AsFloat() == 0) continue;
        // The title waits for the first row that prints, so a list whose rows are all omitted
        // leaves just its closing spacer.
        if (!comTitulo) {
            comTitulo = true;
            Blocos().IniciarNaPagina({14, 2});
            // The chapters' titles bold, the sub-lists' plain.
            EstiloLabels({"EtiqpTexto"}, !subordinado);
            ImprimirLinha(titulo, "");
            EstiloLabels({"EtiqpTexto"}, false);
        }
        if (valor->IsNull() && !primeira) ImprimirEspaco();
        TextosLinha(ds);
        RepPrintSection(14);
    }
    ImprimirEspaco();
}

// A group heading (TipoReg 1) waits for the first line of its group that
// prints: a group left out entirely shows nothing.
void TfrIcmsStatementPB::ImprimirBlocoAgrupado(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    // AntesLinha captures this lambda by reference, so the block must not be used after this
    // method returns.
    const auto cabecalho = [ds] { return ds->FieldByName("TipoReg")->AsInteger() == 1; };
    TnBloco b;
    b.Dados = ds;
    b.Adiada = true;
    b.Ajuste.Abertura = {15, 1, 14, 1};
    b.VarTitulo = "pCabecalho";
    b.Titulo = titulo;
    b.BandasTitulo = {15};
    // The heading's texts are written at its row and stand until it prints.
    b.AntesLinha = [this, ds, &cabecalho] {
        // Of two headings in a row the second overwrites the first: H1, H2, d1 prints H2 and d1.
        if (cabecalho()) TextosLinha(ds);
    };
    b.Titulos.Eh = cabecalho;
    b.Titulos.Imprimir = [this](bool depoisDeLinhas) {
        // The first heading follows the title directly; a later one is set apart from the lines
        // above it.
        if (depoisDeLinhas) ImprimirEspaco();
        RepPrintSection(14);
    };
    b.Zeros = {"Valor"};
    b.Linha = [this, ds] {
        // Reuses the heading's variables, so a pending heading must be printed before this runs.
        TextosLinha(ds);
        return 14;
    };
    Blocos().Imprimir(b);
    // The list closes with the spacer even when none of its lines printed.
    ImprimirEspaco();
}

void TfrIcmsStatementPB::ImprimirDebitosEst() {
    if (DebitosEst()->IsEmpty()) return;
    ImprimirEspaco();
    Blocos().IniciarNaPagina({16, 1, 17, 1, 18, 1, 19, 1});
    ImprimirTitulo("Registro de Apuração - Débitos Estaduais");
    ImprimirEspaco();
    RepPrintSection(18);
    // Set once band 18 has printed, so a page opened for this block does not show the header
    // twice.
    Blocos().DefinirDetalheTitulo(18);
    ImprimirLinhasDebitosEst();
    Blocos().DefinirDetalheTitulo(0);
}
