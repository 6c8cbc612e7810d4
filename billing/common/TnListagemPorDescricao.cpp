/*
 * Keeps the search text and the column once at the start, then tests each row of the main cursor
 * against them.
 */
#include "TnListagemPorDescricao.h"

#include "SysUtils.h"
#include "TnClientDataSet.h"

namespace {
constexpr int kBandaLinha = 8;
}

TnrwNomesUsados TnListagemPorDescricao::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {Parametro()};
    n.Bandas = {kBandaLinha};
    return n;
}

void TnListagemPorDescricao::Iniciar() {
    const std::string texto = RepParam(Parametro());
    // A text of blanks alone becomes empty, which ImprimirLinha takes as no filter.
    FTexto = rtl::Trim(texto).empty() ? std::string() : ProcuraComoDigitado() ? texto : rtl::Trim(texto);
    FColuna = Coluna(*CursorPrincipal());
}

void TnListagemPorDescricao::ImprimirLinha() {
    if (FTexto.empty() || rtl::ContainsText(FColuna->AsString(), FTexto)) RepPrintSection(kBandaLinha);
}
