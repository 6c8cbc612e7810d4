/*
 * Fills in the bands of a plain text stock book, while the base class TnLivroEstoque decides when
 * each hook runs. Product header, totals and observations go to separate bands, and the room left
 * on the page is tested before a product or its totals start.
 */
#include "frInventoryBook.h"

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrInventoryBook)

TfrInventoryBook::TfrInventoryBook(TnrwReport* _ARep) : TnLivroEstoque(_ARep) {
    Perfil().EtiquetaTexto = "Etiqueta43";
}

void TfrInventoryBook::NomesDoModelo(TnrwNomesUsados& n) const {
    for (int b : {9, 10, 11, 12, 13, 14, 15, 16}) n.Bandas.push_back(b);
}

void TfrInventoryBook::CabecalhoColunas(int tipoCabecalho) {
    if (tipoCabecalho == 0) return;
    RepPrintSection(9);
    RepPrintSection(11);
}

void TfrInventoryBook::IniciarProduto(bool primeiro) {
    // No separator after a page break: a column header of nonzero type already ends in band 11.
    if (!Cabem({10, 11})) FimDePagina();
    else if (!primeiro && Rep()->DelphiCanPrintSection(11)) RepPrintSection(11);
    RepPrintSection(12);
    SelecionarMovimento();
}

void TfrInventoryBook::ContinuarMovimento(bool) {
    FimDePagina();
    ImprimirContinuacao(12);
}

void TfrInventoryBook::FecharMovimento() {
    if (!Rep()->DelphiCanPrintSection(13)) ContinuarMovimento(false);
    ImprimirTotais(13);
}

void TfrInventoryBook::DepoisProdutos() {
    if (!MovimentoVazio() && Rep()->DelphiCanPrintSection(11)) RepPrintSection(11);
}

void TfrInventoryBook::ImprimirObservacoes(TnClientDataSet* obs) {
    // Without texts the title band 15 is left out too.
    if (obs->IsEmpty()) return;
    RepPrintSection(15);
    TField* texto = obs->FieldByName("Texto");
    for (obs->First(); !obs->Eof(); obs->Next()) {
        RepParam("pDescricao", texto->AsString());
        RepPrintSection(16);
    }
}
