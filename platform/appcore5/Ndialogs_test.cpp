/*
 * Puts questions with no service, with one that records what it is given, and with one whose
 * answer is out of range. The service is process-wide, so the test clears it before the first
 * question and again at the end.
 */
#include "Ndialogs.h"

#include <gtest/gtest.h>

TEST(Ndialogs, HostAnswersAndWithoutHostTheAnswerIsNo) {
    const std::vector<std::string> simNao = {"Sim", "Não"};
    Ndialogs::LimparServico();
    EXPECT_EQ(Ndialogs::nMessageDlg("Confirma?", 3, simNao, 0, 1, 1), 1);
    // No button reads "Não" here, so the cancel index passed, 0, comes back.
    EXPECT_EQ(Ndialogs::nMessageDlg("Ok?", 2, {"Ok"}, 0, 0, 0), 0);

    std::vector<std::string> vistos;
    Ndialogs::DefinirServico([&](const std::string& t, const std::vector<std::string>&) { vistos.push_back(t); return 0; },
                             [&](const std::string& t) { vistos.push_back("!" + t); });
    EXPECT_EQ(Ndialogs::nMessageDlg("Confirma?", 3, simNao, 0, 1, 1), 0);
    Ndialogs::ShowMessage("aviso");
    EXPECT_EQ(vistos, (std::vector<std::string>{"Confirma?", "!aviso"}));
    // An answer outside the buttons counts as no one answering.
    Ndialogs::DefinirServico([](const std::string&, const std::vector<std::string>&) { return 7; }, nullptr);
    EXPECT_EQ(Ndialogs::nMessageDlg("Confirma?", 3, simNao, 0, 1, 1), 1);
    Ndialogs::LimparServico();
}
