#pragma once
// The test host: loads a built plug-in as the host does and runs it against
// a fixture database in a temporary file, returning the trace, the messages
// and the exception of the run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostRun.h"
#include "TnFrmVisual.h"
#include "PluginLoader.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

using TParams = std::vector<std::pair<std::string, std::string>>;
// The base parameters with those of extra put in place or added.
TParams Mesclar(TParams base, const TParams& extra);

struct TResultado {
    TnrwExecucao Execucao;
    const TnrwTrace& Trace() const { return Execucao.Rep->Trace(); }
    const std::vector<TnrwMensagem>& Mensagens() const { return Execucao.Rep->Mensagens(); }
    bool Falhou() const { return Execucao.Falhou; }
    const std::vector<std::string>& Perguntas() const { return Execucao.Perguntas; }
    const std::vector<std::string>& Avisos() const { return Execucao.Avisos; }
    const std::string& Erro() const { return Execucao.Erro; }
    const std::string& ClasseErro() const { return Execucao.ClasseErro; }
    bool Abortada() const { return Execucao.Abortada; }
    const std::string& ErroAcao() const { return Execucao.ErroAcao; }
    TnrwReport& Rep() const { return *Execucao.Rep; }
    // Bands printed in the last pass, in order.
    std::vector<const TnrwTraceItem*> Bandas() const { return Trace().Bandas(); }
    std::vector<int> NumerosDasBandas() const;
    // Each printed band of that number, the texts its objects showed joined
    // by "|".
    std::vector<std::string> Textos(int banda, const std::vector<std::string>& objetos) const;
    // Each printed band of these numbers, in order: its number and the
    // texts its objects showed, blank ones left out, joined by a blank.
    std::vector<std::string> Linhas(const std::vector<int>& bandas) const;
    // The texts the writer cut to their labels and the pairs it printed
    // closer than a blank, each with its whole text: "corte label: text ->
    // shown", "encosto label/label: text | text".
    std::vector<std::string> CortesEEncostos() const;
    // What the pages show of each item whose value is one of these, its
    // lines joined by a blank, in the order printed.
    std::vector<std::string> Mostrados(const std::vector<std::string>& valores) const;
};

class THostTeste {
public:
    // Loads NAME from the build's plug-in folder.
    explicit THostTeste(const std::string& plugin);

    // The fixture database: the host tables and the states; the default
    // connection of the runs.
    TBancoTemporario& Banco() { return FBanco; }
    // Answers to the report's questions, in order (an index of the buttons);
    // once they run out, no one answers.
    std::vector<int> Respostas;
    bool Cloud = false;
    // Tool buttons pressed after the print, the folder of generated files and
    // the kind of parameter form (as in TnrwOpcoesExecucao).
    std::vector<std::string> Acoes;
    std::string PastaArquivos;
    bool FormularioVisual = true;
    TnrwPlugin& Plugin() { return *FPlugin; }
    // Runs the report in strict mode for the company and establishment list.
    TResultado Executar(const std::vector<std::pair<std::string, std::string>>& params = {},
                        const std::string& empresa = "1", const std::string& estab = "");
    // Called with the report object before each print.
    std::function<void(TnrwReport&)> Preparar;

private:
    TBancoTemporario FBanco;
    std::unique_ptr<TnrwPlugin> FPlugin;
};

// The host's parameter form on its own, as a test drives it: a report
// object of the plug-in's definition, the form with its panel, and an
// instance of the report class that set the form up (DepoisConfigurar).
class TFormularioTeste {
public:
    explicit TFormularioTeste(TnrwPlugin& plugin);
    ~TFormularioTeste();
    TnrwReport& Rep() { return *FRep; }
    // The action of the tool button of that name; nullptr when none.
    TAction* Acao(const std::string& botao) const;
    // Frees the instance; the form stays, as the host's outlives it.
    void LiberarInstancia() { FInstancia.reset(); }

private:
    std::unique_ptr<TnrwReport> FRep;
    std::unique_ptr<TnFrmVisual> FForm;
    std::unique_ptr<TnrwBaseDll> FInstancia;
};

// Folder of the built plug-ins and of the built host.
std::string PastaPlugins();
std::string PastaBinarios();

// A run of the built nrwhost with the arguments (quoted as for a shell):
// its exit code (-1 when it did not exit) and what it printed on both outputs.
struct TSaidaHost {
    int codigo = -1;
    std::string texto;
};
TSaidaHost RodarHost(const std::string& args);
// The demo database at destino: a copy of the one the test run made, or made
// by nrwhost when destino is a Firebird file (the run makes none of those).
// "" once it is there, else why not.
std::string BancoDemo(const std::string& destino);
// A file's contents ("" when missing).
std::string LerArquivo(const std::string& arquivo);

}  // namespace nrwteste
