/*
 * Prints the state's assessment from two datasets of the DIAP provider, first the quadro and then
 * the ICMS to pay. GetDMs fetches both datasets from the assessment module, and the printing
 * methods read them through plain pointers without owning them. Banda picks between two band
 * numbers, the first for the graphic model and the second for the text one. Titles follow changes
 * of type in row order, so the order of the provider's rows decides the grouping.
 */
#include "frIcmsLedgerAP.h"

#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;


TfrIcmsLedgerAP::TfrIcmsLedgerAP(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarDIAP";
    PerfilICMS().EstadoDosQuadros = "AP";
    PerfilICMS5().ComExistenciaApuracao = true;
    Passada().Emprestar(cdsApuracaoAP);
    Passada().Emprestar(cdsRecolhimento);
}

void TfrIcmsLedgerAP::NomesProprios(TnrwNomesUsados& n) const {
    for (int b : {16, 20, 21}) n.Bandas.push_back(b);
    n.Variaveis.insert(n.Variaveis.end(), {"pAuxiliar", "pDetalhamento", "pNormal", "pImportacao", "pDifAliqImob",
                                           "pDifAliqMater", "pSubsTribut"});
}

void TfrIcmsLedgerAP::GetDMs() {
    // The base goes first, since the lookups below need the module that DMApuracao returns.
    TnLivroApuracaoICMS5::GetDMs();
    cdsApuracaoAP = Nutildb::CDS(DMApuracao()->FindComponent("cdsApuracao"));
    cdsRecolhimento = Nutildb::CDS(DMApuracao()->FindComponent("cdsRecolhimento"));
}

void TfrIcmsLedgerAP::ImprimirApuracaoEstado() {
    ImprimirApuracaoAP();
    ImprimirInfoComplAP();
}

void TfrIcmsLedgerAP::ImprimirApuracaoAP() {
    RepParam("pTipoMovimento", "");
    TField* fTipo = cdsApuracaoAP->FieldByName("Tipo");
    TField* fDescr = cdsApuracaoAP->FieldByName("Descr");
    TField* fValor = cdsApuracaoAP->FieldByName("Valor");
    // Rows of type 1 are left out before grouping, so one lying between two rows of type 3 does
    // not split their group.
    cdsApuracaoAP->SetFilter("Tipo <> 1");
    cdsApuracaoAP->SetFiltered(true);
    cdsApuracaoAP->First();
    int grupo = 0;
    while (!cdsApuracaoAP->Eof()) {
        // Compares with the previous row only: types 2, 3, 3, 4, 2 give four titles, the one of
        // type 2 twice.
        if (fTipo->AsFloat() != grupo) {
            ImprimirTituloApuracaoAP(fTipo->AsInteger());
            grupo = fTipo->AsInteger();
        }
        RepParam("pTexto", fDescr->AsString());
        RepParam("pAuxiliar", fTipo->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(Banda(11, 14));
        cdsApuracaoAP->Next();
        // Looks at the row after Next, so this closing band falls only between groups; the last
        // group is closed after the loop.
        if (!cdsApuracaoAP->Eof() && fTipo->AsFloat() != grupo) RepPrintSection(Banda(12, 15));
    }
    // Reached with no rows too, so an empty assessment still prints its closing band.
    RepPrintSection(12);
    if (!EhGrafico()) RepPrintSection(15);
}

void TfrIcmsLedgerAP::ImprimirTituloApuracaoAP(int tipo) {
    const char* titulo = tipo == 2   ? "D É B I T O  D O  I M P O S T O"
                         : tipo == 3 ? "C R É D I T O  D O  I M P O S T O"
                         : tipo == 4 ? "A P U R A Ç Ã O  D O S  S A L D O S"
                                     : "";
    // A type other than 2, 3 or 4 still gets its title band, with an empty text.
    RepParam("pTipoResumo", titulo);
    RepPrintSection(Banda(10, 13));
    if (EhGrafico()) RepPrintSection(12);
}

void TfrIcmsLedgerAP::ImprimirInfoComplAP() {
    RepPrintSection(Banda(15, 20));
    TField* fDescr = cdsRecolhimento->FieldByName("Descr");
    TField* fValores[] = {cdsRecolhimento->FieldByName("ValNormal"), cdsRecolhimento->FieldByName("ValImportacao"),
                          cdsRecolhimento->FieldByName("ValDifAliqImob"), cdsRecolhimento->FieldByName("ValDifAliqMat"),
                          cdsRecolhimento->FieldByName("ValSubsTrib")};
    static const char* const kVariaveis[] = {"pNormal", "pImportacao", "pDifAliqImob", "pDifAliqMater", "pSubsTribut"};
    for (cdsRecolhimento->First(); !cdsRecolhimento->Eof(); cdsRecolhimento->Next()) {
        RepParam("pDetalhamento", fDescr->AsString());
        // Fields and variables are paired by position, so both arrays must keep the same order.
        for (int k = 0; k < 5; ++k) RepParam(kVariaveis[k], Valor(fValores[k]->AsFloat()));
        RepPrintSection(Banda(16, 21));
    }
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerAP)
