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

// Values for the parameters of the form, in the order given.
using TnrwValores = std::vector<std::pair<std::string, std::string>>;

struct TnrwOpcoesExecucao {
    std::string Empresa = "1";  // list-or-interval text of companies
    std::string Estab;          // list-or-interval text; empty: every establishment of the companies
    TnrwValores Params;
    bool Strict = false;
    std::function<bool(int, int)> OnProgress;
    // Each caption of the report's progress display ("" when hidden).
    std::function<void(const std::string&)> OnEtapa;
    // Answers the report's questions: the index of the button chosen, or -1
    // for no answer (the report then sees the refusal).
    std::function<int(const std::string& texto, const std::vector<std::string>& botoes)> Responder;
    // Shows a message box of the report as it comes (nothing: it is only
    // kept). Questions are shown by Responder.
    std::function<void(const std::string& texto)> Mostrar;
    bool Cloud = false;  // the host's cloud mode
    // Called with the report object before the print (settings of the host's
    // writer, such as SuppressPageEnd).
    std::function<void(TnrwReport&)> Preparar;
    // As the host's parameter form: a value given for a date, integer, number
    // or flag parameter that is not of its kind is refused before the report
    // runs. The test host turns it off to reach the reports' own conversions.
    bool ConferirParametros = true;
    // Company and establishment lists that select no establishment are
    // refused (the report would print nothing). Only where the host builds
    // the establishments cursor; the test host turns it off.
    bool ExigirEstabelecimento = true;
    // Tool buttons of the parameter form pressed after the print, in order,
    // on the form and the instance that set it up (by the button's name).
    std::vector<std::string> Acoes;
    // The folder the host's file generators write under ("" none).
    std::string PastaArquivos;
    // The parameter form is the host's (TnFrmVisual); false gives the report
    // a plain form, as other hosts of the reports do.
    bool FormularioVisual = true;
};

// A tool button of the parameter form as the user sees it.
struct TnrwFerramenta {
    std::string Nome;     // the button's name, as --acao takes it
    std::string Legenda;
    std::string Atalho;
    bool Habilitada = false;
};

struct TnrwExecucao {
    std::unique_ptr<TnrwReport> Rep;              // trace, document and messages of the run
    std::unique_ptr<TnClientDataSet> Cursor;
    bool Falhou = false;
    std::string Erro;                             // the exception's own message
    std::string ClasseErro;                       // its class ("EConvertError")
    // The failure is a silent abort (EAbort): the report has told the user
    // itself, so the host adds no message; the run still failed.
    bool Abortada = false;
    // Both also in the trace, as they come.
    std::vector<std::string> Perguntas;           // questions the report asked
    std::vector<std::string> Avisos;              // message boxes it showed
    std::vector<TnrwFerramenta> Ferramentas;      // tool buttons once the form was set up
    std::vector<TnrwFerramenta> FerramentasAoFim; // the same after the print and the buttons pressed
    std::string ErroAcao;                         // why a button pressed failed ("" none)
};

// The values against the parameters the definition declares, before any is
// written: a name it does not declare raises (pCodigoEmpresa and
// pCodigoEstab are the host's own), and so does, with conferirTipos, a value
// not of its parameter's kind. The values as the form takes them: with
// conferirTipos, an integer left empty takes its declared default.
TnrwValores ConferirParametros(const TnrwPlugin& plugin, const TnpqPowerParam& params, const TnrwValores& valores,
                               bool conferirTipos);

// The host's parameter form on the report object, open while it lives: a
// form instance of the report class, DepoisConfigurar with the form's panel,
// then each value in turn entered, written and left through the report's
// parameter events (DoParamEnter, the value, DoParamChange, DoParamExit).
// The events' exceptions pass on. Closing it frees the instance, then the
// form.
class TnrwFormulario {
public:
    TnrwFormulario(const TnrwPlugin& plugin, TnrwReport& rep, const TnrwValores& valores, bool visual = true);
    ~TnrwFormulario();
    TnrwFormulario(const TnrwFormulario&) = delete;
    TnrwFormulario& operator=(const TnrwFormulario&) = delete;

    std::vector<TnrwFerramenta> Ferramentas() const;
    // Takes off the report object the writer events that point at the form's
    // instance: the print is the print instance's alone.
    void SoltarEventos();
    // Presses the tool button of that name (case ignored); a name the form
    // lacks or a button disabled raises.
    void Pressionar(const std::string& nome);

private:
    TnrwReport& FRep;
    std::unique_ptr<rtl::TWinControl> FForm;
    std::unique_ptr<TnrwBaseDll> FInstancia;
};

// Runs the plug-in on the connection. Failures of the report are caught and
// returned; failures before the report runs (an unknown parameter, a value
// not of its kind) raise.
TnrwExecucao ExecutarRelatorio(const TnrwPlugin& plugin, TnConexao& conexao, const TnrwOpcoesExecucao& opcoes);
