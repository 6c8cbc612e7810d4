/*
 * Prints one period of the RN book: entries, credit summary, exits, debit summary, balances, ICMS
 * and state debits, in that order. Before each side VerificarMovimento decides whether a notice or
 * a page without movement is due, and the block itself prints only if that side has rows. With
 * ImpMovimento 1 each side gets its own notice; with 2 the sides share a title, and FimBloco adds
 * the notice for the empty one. The flag FImprimirSemMov keeps the joined page from printing
 * twice.
 */
#include "frIcmsLedgerRN.h"

#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;


// The list of value fields names the credited ICMS; for the exits CampoImpostoSaidas names the
// debited one.
TfrIcmsLedgerRN::TfrIcmsLedgerRN(TnrwReport* _ARep) : TnLivroApuracaoICMSNE(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSRN";
    PerfilICMS().EstadoDosQuadros = "RN";
    PerfilICMS5().CampoCFOP = "CFOP";
    PerfilICMS5().CamposValores = {"ValorContabil", "BaseCalculo", "ICMSCreditado", "Isentas", "Outras"};
    PerfilNE().CampoImpostoSaidas = "ICMSDebitado";
    PerfilNE().TiposPulados = {1, 4};
}

// Arms the joined page without movement; VerificarMovimento clears the flag once it has printed.
void TfrIcmsLedgerRN::AntesDoPeriodo() { FImprimirSemMov = true; }

void TfrIcmsLedgerRN::ImprimirPeriodoNE() {
    TnClientDataSet* creditos = Tabela("cdsCreditos");
    TnClientDataSet* debitos = Tabela("cdsDebitos");
    TnClientDataSet* apuracao = Tabela("cdsApuracao");
    TnClientDataSet* icms = Tabela("cdsICMS");
    VerificarMovimento(true);
    if (!CdsEntradas()->IsEmpty()) ImprimirBloco(true);
    if (!creditos->IsEmpty() && TemValor(creditos)) ImprimirResumo(creditos, 1, true);
    VerificarMovimento(false);
    if (!CdsSaidas()->IsEmpty()) ImprimirBloco(false);
    if (!debitos->IsEmpty() && TemValor(debitos)) ImprimirResumo(debitos, 0, true);
    // No test for an empty dataset is needed for the summary itself, as ImprimirResumo returns at
    // once on one.
    if (TemValor(apuracao)) ImprimirResumo(apuracao, 3, false);
    if (!icms->IsEmpty() && TemValor(icms)) ImprimirResumo(icms, 2, false);
    ImprimirDebitosEstaduais(Tabela("cdsDebitosEst"));
}

// Prints nothing when both sides have rows. It runs twice in a period, and its argument tells
// which side is about to print.
void TfrIcmsLedgerRN::VerificarMovimento(bool entradas) {
    const bool semEntradas = CdsEntradas()->IsEmpty(), semSaidas = CdsSaidas()->IsEmpty();
    if (semEntradas || semSaidas) {
        DefinirCabecalho5(1);
        if (ImpMovimento() == 1) {
            if (entradas && semEntradas) {
                RepParam("pTipoMovimento", "E N T R A D A S");
                // Entries without rows can still have credits. Then a single line says so and the
                // credit summary follows; the full page without movement is for a side with
                // nothing at all.
                if (TemValor(Tabela("cdsCreditos"))) {
                    RepParam("pTexto", "Entradas Sem Movimento");
                    RepPrintSection(13);
                } else {
                    ImprimirSemMovimentoNE("E N T R A D A S");
                }
            } else if (!entradas && semSaidas) {
                DefinirCabecalho5(1);
                RepParam("pTipoMovimento", "S A Í D A S");
                // The exits look at the balances as well as the debits, since both summaries print
                // after them.
                if (!TemValor(Tabela("cdsDebitos")) && !TemValor(Tabela("cdsApuracao"))) {
                    ImprimirSemMovimentoNE("S A Í D A S");
                } else {
                    RepParam("pTexto", "Saídas Sem Movimento");
                    QuebrarPagina();
                    RepPrintSection(13);
                }
            }
        } else if (FImprimirSemMov && semEntradas && semSaidas) {
            // Both sides are empty here, so one page serves both, and the second call finds the
            // flag cleared.
            ImprimirSemMovimentoNE(kEntradasSaidas);
            FImprimirSemMov = false;
        }
    }
    if (ImpMovimento() == 2) RepParam("pTipoMovimento", kEntradasSaidas);
}

// Applies to the joined layout when the other side is empty. After a block of entries with no
// exits, it prints the notice for the exits, a case in which VerificarMovimento prints nothing.
void TfrIcmsLedgerRN::FimBloco(bool entradas) {
    if (ImpMovimento() != 2 || !(entradas ? CdsSaidas() : CdsEntradas())->IsEmpty()) return;
    RepParam("pTexto", entradas ? "Saídas Sem Movimento" : "Entradas Sem Movimento");
    RepPrintSection(18);
    RepPrintSection(13);
}

// The CFOP columns stand in band 8 itself.
void TfrIcmsLedgerRN::RepetirCabecalho(int tipo) {
    if (tipo == 1)
        RepPrintSection(8);
    else
        TnLivroApuracaoICMSNE::RepetirCabecalho(tipo);
}

// The kind indexes kTitulos, so it must stay within 0 to 3.
void TfrIcmsLedgerRN::ImprimirResumo(TnClientDataSet* cds, int tipo, bool negrito) {
    if (cds->IsEmpty()) return;
    static const char* const kTitulos[4] = {"Débito do Imposto", "Crédito do Imposto", "ICMS do Período",
                                            "Apuração dos Saldos"};
    RepParam("pTexto", "Descrição");
    RepParam("pValor", "Valor");
    RepParam("pTipoResumo", kTitulos[tipo]);
    DefinirCabecalho5(0);
    // The page is ended first unless bands 10, 12 and 11 still fit, so that a title is not left
    // alone at the foot.
    if (!Rep()->SuppressPageEnd && !Cabe({10, 1, 12, 1, 11, 1})) Rep()->SetCSLIsPageEnd(true);
    RepPrintSection(10);
    // Band 11 serves the column headings as well as the rows, so the headings must print before
    // the loop overwrites pTexto and pValor.
    RepPrintSection(11);
    RepPrintSection(12);
    DefinirCabecalho5(5);
    TField* fDescr = cds->FieldByName("Descr");
    TField* fValor = cds->FieldByName("Valor");
    // TipoReg is looked up only for the credit and debit summaries, which ask for bold rows.
    TField* fTipo = negrito ? cds->FieldByName("TipoReg") : nullptr;
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pTexto", fDescr->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        // Set on every row, so that bold from one row does not carry over to the next.
        NegritoResumo(fTipo && fTipo->AsInteger() == 1);
        RepPrintSection(11);
    }
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRN)
