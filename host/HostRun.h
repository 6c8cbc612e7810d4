#pragma once
// One run of a report as the host makes it: the report object, the
// parameters filled through the report's parameter events, the cursor of
// establishments (or the listing's main cursor), and Imprimir.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PluginLoader.h"
#include "TnClientDataSet.h"
#include "TnrwReport.h"

class TnConexao;

struct TnrwOpcoesExecucao {
    int Empresa = 1;
    std::string Estab;  // list-or-interval text; empty: every establishment of the company
    std::vector<std::pair<std::string, std::string>> Params;  // in the order given
    bool Strict = false;
    std::function<bool(int, int)> OnProgress;
};

struct TnrwExecucao {
    std::unique_ptr<TnrwReport> Rep;              // trace, document and messages of the run
    std::unique_ptr<TnClientDataSet> Cursor;
    bool Falhou = false;
    std::string Erro;                             // the exception's own message
    std::string ClasseErro;                       // its class ("EConvertError")
};

// Runs the plug-in on the connection. Failures of the report are caught and
// returned; failures before the report runs (an unknown parameter, a bad
// establishment list) raise.
TnrwExecucao ExecutarRelatorio(const TnrwPlugin& plugin, TnConexao& conexao, const TnrwOpcoesExecucao& opcoes);
