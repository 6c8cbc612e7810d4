/*
 * Draws the stock book as framed tables through the hooks of TnLivroEstoque. A product opens with
 * band 11 and a table head, and FecharTabela closes the frame both before a page break inside the
 * movement and before the totals. A product that resumes on a new page goes through
 * ImprimirContinuacao first.
 */
#include "frInventoryBookGraphic.h"

#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrInventoryBookGraphic)

namespace {
const char* const kLaterais[] = {"Linha Vertical44", "Linha Vertical45"};
}  // namespace

TfrInventoryBookGraphic::TfrInventoryBookGraphic(TnrwReport* _ARep)
    : TnLivroEstoque(_ARep) {
    Perfil().EtiquetaTexto = "Etiqueta41";
}

void TfrInventoryBookGraphic::NomesDoModelo(TnrwNomesUsados& n) const {
    for (int b : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24}) n.Bandas.push_back(b);
    for (const char* o : {"etiObservacao", kLaterais[0], kLaterais[1]}) n.Objetos.push_back(o);
}

void TfrInventoryBookGraphic::CabecalhoColunas(int tipoCabecalho) {
    if (tipoCabecalho == 0) {
        RepPrintSection(20);
        return;
    }
    RepPrintSection(9);
    RepPrintSection(13);
}

void TfrInventoryBookGraphic::IniciarProduto(bool primeiro) {
    if (!Cabem({10, 11, 12, 13})) FimDePagina();
    else if (!primeiro) RepPrintSection(17);
    RepPrintSection(11);
    // The product's own movement chooses the head of its table.
    const bool temMovimento = SelecionarMovimento();
    // Without movement, band 20 stands in for the table head, as it does for header type 0.
    RepPrintSection(temMovimento ? 12 : 20);
}

void TfrInventoryBookGraphic::ContinuarMovimento(bool primeiro) {
    if (!primeiro) FecharTabela();
    FimDePagina();
    ImprimirContinuacao(11);
    RepPrintSection(12);
}

void TfrInventoryBookGraphic::FecharMovimento() {
    FecharTabela();
    // The frame is already closed here, so the totals resume under band 15, not under the table
    // head 12.
    if (!Rep()->DelphiCanPrintSection(16)) {
        FimDePagina();
        ImprimirContinuacao(11);
        RepPrintSection(15);
    }
    ImprimirTotais(16);
}

void TfrInventoryBookGraphic::FecharTabela() {
    // The shapes outlive this call, so the 2 taken off must be given back: unrestored, three
    // closings would leave the sides 6 shorter.
    for (const char* s : kLaterais) Rep()->ShapeByName(s)->Height -= 2;
    RepPrintSection(13);
    for (const char* s : kLaterais) Rep()->ShapeByName(s)->Height += 2;
}

void TfrInventoryBookGraphic::ImprimirObservacoes(TnClientDataSet* obs) {
    if (obs->IsEmpty()) return;
    RepPrintSection(18);
    TField* texto = obs->FieldByName("Texto");
    for (obs->First(); !obs->Eof(); obs->Next())
        ImprimirObservacaoQuebrada(texto->AsString(), "etiObservacao", {19, 8, 15, 24, "pDescricao"});
    RepPrintSection(15);
}
