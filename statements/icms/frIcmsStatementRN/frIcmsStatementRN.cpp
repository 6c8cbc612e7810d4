/*
 * Prints the RN statement for an establishment as a run of blocks, each taking its rows from a
 * provider dataset. The two CFOP blocks walk their datasets here, while the debit, credit,
 * assessment and ICMS lists share one form that is handed to the quadro printers. The blocks also
 * share the writer's detail title, the column header repeated on a new page, so each change to it
 * affects what prints afterwards. PegarProprios has to run first, since the assessment dataset is
 * null until then.
 */
#include "frIcmsStatementRN.h"

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRN)

void TfrIcmsStatementRN::PegarProprios() { Buscar("cdsApuracao", cdsApuracao); }

void TfrIcmsStatementRN::ImprimirBlocos() {
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirCabecalhoApuracao();
    ImprimirDebito();
    ImprimirCredito();
    ImprimirApuracao();
    ImprimirICMS();
    ImprimirDebitosEst();
}

void TfrIcmsStatementRN::ImprimirEntradas() {
    if (Entradas()->IsEmpty()) return;
    ImprimirMovimento(true, "Registro de Apuração Do ICMS - Notas Fiscais Entradas/Prestação de Serviço Tomados");
}

// The exits' title prints for every establishment, with no exits too.
void TfrIcmsStatementRN::ImprimirSaidas() {
    ImprimirMovimento(false, "Registro de Apuração Do ICMS - Notas de Saida/Prestação de Serviço Prestado");
}

void TfrIcmsStatementRN::ImprimirMovimento(bool entradas, const std::string& titulo) {
    TnClientDataSet* ds = entradas ? Entradas() : Saidas();
    // The column header prints only under the header of a page begun inside
    // the block.
    Blocos().DefinirDetalheTitulo(10);
    ImprimirTitulo(titulo);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // The two amount lists differ: an exit with only a base of 5 still counts as filled, but
        // an entry with only a base counts as zero.
        if (entradas ? Zerada(ds, {"ValorContabil", "ICMSCreditado", "Isentas", "Outras", "ICMSSubs.Entradas"})
                     : Zerada(ds, {"ValorContabil", "ICMSDebitado", "Isentas", "Outras", "BaseCalculo"}))
            continue;
        ImprimirLinhaCFOP(entradas, ds->FieldByName("TipoReg")->AsInteger() == 1);
        // The spacer hangs on the last record, so when that row is left out, or there are no rows,
        // none prints.
        if (ds->RecNo() == ds->RecordCount()) ImprimirEspaco();
    }
    Blocos().DefinirDetalheTitulo(0);
}

void TfrIcmsStatementRN::ImprimirCabecalhoApuracao() {
    if (Debitos()->IsEmpty() && Creditos()->IsEmpty() && cdsApuracao->IsEmpty() && Icms()->IsEmpty()) return;
    // Band 13 heads the four lists together, so it prints once here and stays the detail title
    // while they run.
    RepPrintSection(13);
    Blocos().DefinirDetalheTitulo(13);
}

void TfrIcmsStatementRN::ImprimirDebito() { ImprimirQuadroEstadual(Blocos(), Debitos(), FormaLista("DÉBITO", true)); }

void TfrIcmsStatementRN::ImprimirCredito() { ImprimirQuadroEstadual(Blocos(), Creditos(), FormaLista("CRÉDITO", true)); }

void TfrIcmsStatementRN::ImprimirApuracao() {
    Quadros().Imprimir(TnQuadrosICMSRN::TQuadro::Apuracao, FormaLista("APURAÇAO", false));
}

void TfrIcmsStatementRN::ImprimirICMS() { Quadros().Imprimir(TnQuadrosICMSRN::TQuadro::ICMS, FormaLista("ICMS", true)); }

TnFormaQuadro<TnQuadrosICMSRN::TLinha> TfrIcmsStatementRN::FormaLista(const std::string& titulo, bool comEstilo) {
    TnFormaQuadro<TnQuadrosICMSRN::TLinha> f;
    // The title is captured by value because the form is used after this call returns.
    f.Bloco.Abertura = [this, titulo] { ImprimirTitulo(titulo); };
    f.Linha = [this, comEstilo](const TnQuadrosICMSRN::TLinha& r) {
        // Set for each row, bold or plain, so that a total's bold does not carry over to the row
        // after it.
        DefinirEstiloValor(comEstilo && r.Total());
        // A row without description shows its own value, never the last row's.
        ImprimirLinha(r.Descr->AsString(), TnImpressorBlocos::Valor(r.Valor->AsFloat()));
        return 0;
    };
    f.Bloco.BandaFim = 17;
    return f;
}

void TfrIcmsStatementRN::DefinirEstiloValor(bool negrito) { EstiloLabels({"Etiqueta32", "Etiqueta33"}, negrito); }

void TfrIcmsStatementRN::ImprimirDebitosEst() {
    if (DebitosEst()->IsEmpty()) return;
    // Pages begun inside this block repeat band 18 instead of the lists' band 13.
    Blocos().DefinirDetalheTitulo(18);
    ImprimirTitulo("Registro de Apuração Do ICMS - Débito Estaduais");
    RepPrintSection(18);
    ImprimirLinhasDebitosEst();
    ImprimirEspaco();
    Blocos().DefinirDetalheTitulo(0);
}
