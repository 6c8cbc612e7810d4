/*
 * Runs reports for the tests in two ways and turns the results into plain strings that are easy to
 * compare. RodarHost starts the nrwhost program through the shell and captures its output, while
 * THostTeste loads a plugin and executes its report in this process against its own database. The
 * TResultado methods then flatten the bands, trace or document of a run into vectors.
 * TFormularioTeste covers the plugin's form, building it on a panel so a test can look up its
 * actions.
 */
#include "NrwTestHost.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Schema.h"
#include "testing/CaminhoTemporario.h"

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace nrwteste {

std::string PastaPlugins() { return NRW_PLUGIN_DIR; }
std::string PastaBinarios() { return NRW_BIN_DIR; }

// A file that can't be opened yields an empty string, the same as an empty file.
std::string LerArquivo(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The arguments go into the shell command as they are, so the caller must quote paths, as
// BancoDemo does. Standard output and error end up interleaved in one text.
TSaidaHost RodarHost(const std::string& args) {
    const std::string log = CaminhoTemporario("nrwhost.log");
    const std::string cmd = "\"" + PastaBinarios() + "/nrwhost\" " + args + " > \"" + log + "\" 2>&1 < /dev/null";
    const int rc = std::system(cmd.c_str());
    TSaidaHost out;
    out.texto = LerArquivo(log);
    // The error_code overload keeps a failed delete from throwing and losing the result already
    // read.
    std::error_code ec;
    fs::remove(log, ec);
#if defined(_WIN32)
    out.codigo = rc;
#else
    // The status from system is encoded: on Linux an exit code of 3 arrives as 768. A shell that
    // did not exit normally gives -1.
    out.codigo = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
    return out;
}

std::string BancoDemo(const std::string& destino) {
    // The suffix test is case-sensitive, so "x.FDB" takes the copy route. On the nrwhost route an
    // empty return means success.
    if (!destino.ends_with(".fdb")) return CopiarBancoDemo(destino);
    const auto s = RodarHost("demo-db \"" + destino + "\"");
    return s.codigo == 0 ? "" : "nrwhost demo-db saiu com " + std::to_string(s.codigo) + ": " + s.texto;
}

std::vector<int> TResultado::NumerosDasBandas() const {
    std::vector<int> out;
    for (const auto* b : Bandas()) out.push_back(b->banda);
    return out;
}

std::vector<std::string> TResultado::Textos(int banda, const std::vector<std::string>& objetos) const {
    std::vector<std::string> out;
    for (const auto* b : Bandas()) {
        if (b->banda != banda) continue;
        std::string s;
        // Separators stay even around empty texts, so positions still match objetos: "1" and ""
        // give "1|".
        for (std::size_t i = 0; i < objetos.size(); ++i) s += (i ? "|" : "") + b->Texto(objetos[i]);
        out.push_back(s);
    }
    return out;
}

// Unlike Textos, empty texts are dropped: band 3 with "a", "" and "b" gives "3 a b".
std::vector<std::string> TResultado::Linhas(const std::vector<int>& bandas) const {
    std::vector<std::string> out;
    for (const auto* b : Bandas()) {
        if (std::find(bandas.begin(), bandas.end(), b->banda) == bandas.end()) continue;
        std::string l = std::to_string(b->banda);
        for (const auto& [nome, texto] : b->textos)
            if (!texto.empty()) l += " " + texto;
        out.push_back(l);
    }
    return out;
}

// All cuts come before all encostos, whatever their order in the trace. Both need two text pairs,
// since at() throws otherwise.
std::vector<std::string> TResultado::CortesEEncostos() const {
    std::vector<std::string> out;
    for (const auto* c : Trace().DoTipo(TnrwTraceItem::Tipo::Corte))
        out.push_back("corte " + c->texto + ": " + c->textos.at(0).second + " -> " + c->textos.at(1).second);
    for (const auto* c : Trace().DoTipo(TnrwTraceItem::Tipo::Encosto))
        out.push_back("encosto " + c->textos.at(0).first + "/" + c->textos.at(1).first + ": " + c->textos.at(0).second +
                      " | " + c->textos.at(1).second);
    return out;
}

// Matches on the item's valor but returns its texto, in document order with repeats kept.
std::vector<std::string> TResultado::Mostrados(const std::vector<std::string>& valores) const {
    std::vector<std::string> out;
    for (const auto& pagina : Rep().Documento().paginas)
        for (const auto& it : pagina.itens)
            if (std::find(valores.begin(), valores.end(), it.valor) != valores.end()) {
                std::string texto = it.texto;
                std::replace(texto.begin(), texto.end(), '\n', ' ');
                out.push_back(texto);
            }
    return out;
}

// Overrides keep their place and new names go to the end: A=1, B=2 merged with B=5, C=3 gives A=1,
// B=5, C=3.
TParams Mesclar(TParams base, const TParams& extra) {
    for (const auto& e : extra) {
        bool trocou = false;
        for (auto& q : base)
            if (q.first == e.first) q.second = e.second, trocou = true;
        if (!trocou) base.push_back(e);
    }
    return base;
}

namespace {
// The host tables and the states the fixtures' establishments are in.
std::string ScriptDoHost() {
    return Schema::Ddl() +
           "INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD) VALUES "
           "('SP', 'São Paulo', 35), ('RS', 'Rio Grande do Sul', 43), ('SC', 'Santa Catarina', 42);";
}
}  // namespace

THostTeste::THostTeste(const std::string& plugin)
    : FBanco(ScriptDoHost()), FPlugin(std::make_unique<TnrwPlugin>(PastaPlugins(), plugin)) {}

TResultado THostTeste::Executar(const std::vector<std::pair<std::string, std::string>>& params,
                                const std::string& empresa, const std::string& estab) {
    // This pointer is shared, so each run points it at its own database again before the report
    // executes.
    nDMConexao = &FBanco.Modulo();
    TnrwOpcoesExecucao o;
    o.Empresa = empresa;
    o.Estab = estab;
    o.Params = params;
    o.Strict = true;
    o.Cloud = Cloud;
    o.Preparar = Preparar;
    o.Acoes = Acoes;
    o.PastaArquivos = PastaArquivos;
    o.FormularioVisual = FormularioVisual;
    // The report tests reach the reports' own conversions and their run on an
    // empty cursor; the host's refusals are tested through nrwhost.
    o.ConferirParametros = false;
    o.ExigirEstabelecimento = false;
    // Answers are used in order, restarting from the first on each run; once they run out, the
    // reply is -1.
    std::size_t proxima = 0;
    o.Responder = [this, &proxima](const std::string&, const std::vector<std::string>&) {
        return proxima < Respostas.size() ? Respostas[proxima++] : -1;
    };
    TResultado r{ExecutarRelatorio(*FPlugin, FBanco.Conexao(), o)};
    return r;
}

TFormularioTeste::TFormularioTeste(TnrwPlugin& plugin)
    : FRep(std::make_unique<TnrwReport>(plugin.Definicao())), FForm(std::make_unique<TnFrmVisual>()) {
    auto* painel = new rtl::TWinControl(FForm.get());
    painel->SetParent(FForm.get());
    FInstancia.reset(plugin.ClassDll()->Create(FRep.get()));
    FInstancia->DepoisConfigurar(painel);
}

TFormularioTeste::~TFormularioTeste() {
    // The instance was configured with a panel parented to the form, so it must go before the form
    // does.
    FInstancia.reset();
    FForm.reset();
}

TAction* TFormularioTeste::Acao(const std::string& botao) const { return FForm->ActionList()->FindAction("act" + botao); }

}  // namespace nrwteste
