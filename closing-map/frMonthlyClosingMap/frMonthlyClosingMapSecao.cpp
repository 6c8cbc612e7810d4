// The section frame: a section's head (subtitle and column header, both
// repeated under every new page header), the line printers of the cells R1
// to R8 and the separator that closes a section.
#include "frMonthlyClosingMap.h"

#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kBandaQuadro = 38;

}  // namespace

void TfrMonthlyClosingMap::DefinirDetalheCabecalho(int banda) { FBlocos.DefinirDetalheTitulo(banda, kBandaSubTitulo); }

void TfrMonthlyClosingMap::ImprimirBandaCabecalho(std::initializer_list<int> bandas) {
    FBlocos.ImprimirCabecalho(std::vector<int>(bandas));
}

// The printed flag acts as a latch: a caller sets FCabecalhoImpresso to false to begin a section,
// and later calls then print no second head. The R cells are cleared even when the method returns
// early, so a line never starts with the previous section's values.
void TfrMonthlyClosingMap::ImprimirCabecalhoSecao() {
    LimparLinha();
    if (Rep()->SuppressHeaderRepeat || FCabecalhoImpresso) return;
    if (!Rep()->SuppressPageEnd) {
        // When the probe band does not fit, a page end is requested instead of printing here,
        // since doing both would show the head twice.
        if (!Rep()->DelphiCanPrintSection(kBandaSonda))
            Rep()->SetCSLIsPageEnd(true);  // the page header prints the head
        else
            ImprimirBandaCabecalho({kBandaSubTitulo, DetalheCabecalho()});
    }
    // Also set under SuppressPageEnd, where no head is printed here, so FecharSecao still draws
    // its separator; under SuppressHeaderRepeat it stays false and no separator follows.
    FCabecalhoImpresso = true;
}

void TfrMonthlyClosingMap::FecharSecao() {
    if (FCabecalhoImpresso) ImprimirSeparador(false);
}

void TfrMonthlyClosingMap::ImprimirSeparador(bool tracejado) {
    // Both line objects are set on each call, so the style of an earlier separator cannot linger;
    // a name absent from the layout is skipped.
    for (const auto& [nome, visivel] : {std::pair{"etiLinha", !tracejado}, std::pair{"etiTracejado", tracejado}})
        if (TnpqObjeto* o = Rep()->ObjectByName(nome)) o->Visible = visivel;
    FBlocos.ImprimirSeCouber(kBandaSeparador);
}

void TfrMonthlyClosingMap::ImprimirSubTituloVazio() {
    // The blank line leaves the section's subtitle to the head repeated on
    // a new page.
    const std::string subTitulo = GetParams()->GetValues("RSubTitulo");
    RepParam("RSubTitulo", "");
    FBlocos.ImprimirSeCouber(kBandaSubTitulo);
    RepParam("RSubTitulo", subTitulo);
}

void TfrMonthlyClosingMap::ImprimirCabecalhoQuadro() {
    DefinirDetalheCabecalho(kBandaQuadro);
    ImprimirCabecalhoBloco(true);
}

void TfrMonthlyClosingMap::ImprimirLinhaValor(const std::string& texto, double valor, bool formatar) {
    RepParam("R1", texto);
    // With formatar, any nonzero value is formatted, negatives included, and 0 gives an empty
    // cell. Without it, only positive values print, as a plain number: 1718 gives "1718", while 0
    // or -3 gives an empty cell.
    RepParam("R2", formatar && valor != 0 ? TnImpressorBlocos::Valor(valor) : !formatar && valor > 0 ? FloatToStr(valor) : std::string());
    Rep()->RepPrintSection(kBandaLinhaValor);
}

// Expects at least five totals, since the index is not checked; totais[0] to totais[4] go to R2 to
// R6.
void TfrMonthlyClosingMap::ImprimirLinha5Valores(const std::string& texto, const TnDoubleArray& totais, int banda) {
    RepParam("R1", texto);
    for (int i = 0; i < 5; ++i) RepParam("R" + std::to_string(i + 2), TnImpressorBlocos::Valor(totais[i]));
    Rep()->RepPrintSection(banda);
}

// Keeps the columns of the five-value line: totais[2] to totais[4] land in R4 to R6, and R2 and R3
// are blanked so older text does not reappear.
void TfrMonthlyClosingMap::ImprimirLinha3Valores(const std::string& texto, const TnDoubleArray& totais, int banda) {
    RepParam("R1", texto);
    RepParam("R2", "");
    RepParam("R3", "");
    for (int i = 2; i < 5; ++i) RepParam("R" + std::to_string(i + 2), TnImpressorBlocos::Valor(totais[i]));
    Rep()->RepPrintSection(banda);
}

void TfrMonthlyClosingMap::ImprimirLinha3ValoresIniciais(const std::string& texto, const TnDoubleArray& totais,
                                                         int banda) {
    RepParam("R1", texto);
    for (int i = 0; i < 3; ++i) RepParam("R" + std::to_string(i + 2), TnImpressorBlocos::Valor(totais[i]));
    RepParam("R5", "");
    RepParam("R6", "");
    Rep()->RepPrintSection(banda);
}

// The label takes R2, which shifts the values one cell right: totais[0] to totais[3] fill R3 to
// R6, and totais[4] goes to R7 in the caller's format.
void TfrMonthlyClosingMap::ImprimirLinhaTotalGeral(const std::string& texto, const TnDoubleArray& totais, int banda,
                                                   const std::string& formato) {
    RepParam("R1", "*** Total Geral");
    RepParam("R2", texto);
    for (int i = 0; i < 4; ++i) RepParam("R" + std::to_string(i + 3), TnImpressorBlocos::Valor(totais[i]));
    RepParam("R7", FormatFloat(formato, totais[4]));
    Rep()->RepPrintSection(banda);
}

// Also fixes the size at five, whatever it was before, as the line printers need.
void TfrMonthlyClosingMap::ZerarTotais(TnDoubleArray& totais) { totais.assign(5, 0.0); }

// Adds only up to the shorter length and never grows acumulado, so an empty accumulator stays
// empty; call ZerarTotais first.
void TfrMonthlyClosingMap::SomarTotais(TnDoubleArray& acumulado, const TnDoubleArray& parcela) {
    for (std::size_t i = 0; i < acumulado.size() && i < parcela.size(); ++i) acumulado[i] += parcela[i];
}

// Zeros are written as ready-made text, and R8 is left untouched.
void TfrMonthlyClosingMap::LimparLinhaValores() {
    RepParam("R1", "");
    RepParam("R2", "");
    for (int i = 3; i <= 7; ++i) RepParam("R" + std::to_string(i), "0,00");
}

void TfrMonthlyClosingMap::LimparLinha() {
    for (int i = 1; i <= 8; ++i) RepParam("R" + std::to_string(i), "");
}
