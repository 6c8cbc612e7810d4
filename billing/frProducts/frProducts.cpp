/*
 * Prints a product line for each cursor row and compares the next row's company and establishment
 * with those just printed to choose the headings between them.
 */
#include "frProducts.h"

#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrProducts)

namespace {
constexpr int kBandaEstab = 8, kBandaColunas = 9, kBandaProduto = 10;
}

TnrwNomesUsados TfrProducts::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Bandas = {kBandaEstab, kBandaColunas, kBandaProduto};
    return n;
}

void TfrProducts::Iniciar() {
    TnClientDataSet& c = *CursorPrincipal();
    FCodigoEmpresa = c.FieldByName("CodigoEmpresa");
    FCodigoEstab = c.FieldByName("CodigoEstab");
    // Hooked before the first print, because that print brings the page header, whose event adds
    // the establishment heading above the columns.
    Ligar(Rep()->AfterSection, &TfrProducts::DoAdd);
    RepPrintSection(kBandaColunas);
}

void TfrProducts::Liberar() { Desligar(Rep()->AfterSection); }

void TfrProducts::ImprimirLinha() {
    Rep()->RepPrintSection(kBandaProduto);
    FEmpresa = FCodigoEmpresa->AsInteger();
    FEstab = FCodigoEstab->AsInteger();
}

// The next row, after the base ended the page before another company's
// (whose heading comes with its page header).
void TfrProducts::DepoisDaLinha() {
    if (LinhasDaPassagem()->Eof()) return;
    // The company is tested first because establishment codes repeat: from company 1,
    // establishment 1 to company 2, establishment 1 only the company differs.
    if (FCodigoEmpresa->AsInteger() != FEmpresa) {
        RepPrintSection(kBandaColunas);
    } else if (FCodigoEstab->AsInteger() != FEstab) {
        RepPrintSection(kBandaEstab);
        RepPrintSection(kBandaColunas);
    }
}

void TfrProducts::DoAdd(rtl::TObject*, int Section) {
    if (Section == TnrwReport::PageHeaderBand) RepPrintSection(kBandaEstab);
}
