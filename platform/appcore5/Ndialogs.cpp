/*
 * Two process-wide callbacks stand between callers and whoever answers. They are set and cleared
 * together; a question or message goes to them when set, and without them ends in a refusal or in
 * silence.
 */
#include "Ndialogs.h"

#include "SysUtils.h"

namespace Ndialogs {

namespace {
TResponder& Responder() {
    static TResponder r;
    return r;
}
TMostrar& Mostrar() {
    static TMostrar m;
    return m;
}
}  // namespace

void DefinirServico(TResponder responder, TMostrar mostrar) {
    Responder() = std::move(responder);
    Mostrar() = std::move(mostrar);
}

void LimparServico() {
    Responder() = nullptr;
    Mostrar() = nullptr;
}

int nMessageDlg(const std::string& texto, int, const std::vector<std::string>& botoes, int, int cancelar, int) {
    if (Responder()) {
        int r = Responder()(texto, botoes);
        // An index outside the buttons falls through to the refusal: with two buttons, 7 or -1 is
        // dropped.
        if (r >= 0 && r < static_cast<int>(botoes.size())) return r;
    }
    for (std::size_t i = 0; i < botoes.size(); ++i)
        if (rtl::AnsiSameText(botoes[i], "Não")) return static_cast<int>(i);
    return cancelar;
}

void nShowMessage(const std::string& texto) {
    if (Mostrar()) Mostrar()(texto);
}

void ShowMessage(const std::string& texto) { nShowMessage(texto); }

}  // namespace Ndialogs
