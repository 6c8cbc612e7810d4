#pragma once
// Dialogs of the host. The host decides how a question is answered (a person
// on a terminal, a command-line switch, a test script); without anyone to ask,
// the answer is the refusal ("Não").
#include <functional>
#include <string>
#include <vector>

namespace Ndialogs {

// How the host answers: the index of the button chosen for the text.
using TResponder = std::function<int(const std::string& texto, const std::vector<std::string>& botoes)>;
using TMostrar = std::function<void(const std::string& texto)>;
void DefinirServico(TResponder responder, TMostrar mostrar);
void LimparServico();

// Asks; returns the index of the button pressed (0 for the first). With no
// one to ask, the "Não" button (or the cancel index) is the answer.
int nMessageDlg(const std::string& texto, int tipo, const std::vector<std::string>& botoes, int padrao = 0,
                int cancelar = 1, int ajuda = 1);
void nShowMessage(const std::string& texto);
void ShowMessage(const std::string& texto);

}  // namespace Ndialogs
