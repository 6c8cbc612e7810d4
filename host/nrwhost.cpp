// nrwhost: runs the report plug-ins from the command line, as the host
// application would, and makes the demo database.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>

#include "AoSair.h"
#include "Exception.h"
#include "HostRun.h"
#include "Ndialogs.h"
#include "Nutil.h"
#include "PluginLoader.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TFilaDePaginas.h"
#include "TnrwExemplos.h"
#include "TnDMPowerParam.h"
#include "TnConexaoFirebird.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnrwArquivoSaida.h"
#include "TnrwBaseDll.h"
#include "nDMConexao.h"

#if defined(_WIN32)
#define NOMINMAX
#include <io.h>
#include <windows.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string PastaPadrao(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return (exe.parent_path().parent_path() / "plugins").string();
}

// The files a signal must not leave behind: the temporary output while it is
// written, the lock on the output's name and the temporary file of a file a
// form's button writes; empty when there is none.
char g_parcial[4096] = "";
char g_trava[4096] = "";
char g_gerado[4096] = "";

void Guardar(char (&destino)[4096], const std::string& nome) {
    if (nome.size() < sizeof destino) std::memcpy(destino, nome.c_str(), nome.size() + 1);
}

// Only what is safe in a signal's handler.
void Limpar() {
    if (g_parcial[0]) std::remove(g_parcial);
    if (g_trava[0]) std::remove(g_trava);
    if (g_gerado[0]) std::remove(g_gerado);
}

#if defined(_WIN32)
void AoSinal(int sinal) {
    Limpar();
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

class TSemSinais {
public:
    TSemSinais() {}
};

void VigiarSinais() {
    std::signal(SIGINT, AoSinal);
    std::signal(SIGTERM, AoSinal);
}

void IgnorarSinais() {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
}
#else
// SIGINT and SIGTERM are blocked in the main thread before any other thread
// starts, so that every thread, ours and the database engine's, starts with
// them blocked, and one thread of their own takes them (sigwait). It acts on
// one only outside the sections that must happen whole (TSemSinais): the
// output taking its name with the numbering's commit, a file the handler
// must know of being made. It then drops the files above and ends the
// process by the signal, as before.
std::recursive_mutex& Janela() {
    static auto* m = new std::recursive_mutex;  // never destroyed: the thread may take it while the process exits
    return *m;
}
bool g_ignorar = false;  // under Janela(): the book is recorded with its file
pthread_t g_vigia;

class TSemSinais {
public:
    TSemSinais() : FJanela(Janela()) {}

private:
    std::lock_guard<std::recursive_mutex> FJanela;
};

// A thread that unblocked them after all passes them on.
void Repassar(int sinal) { pthread_kill(g_vigia, sinal); }

void VigiarSinais() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread vigia([sinais] {
        for (;;) {
            int sinal = 0;
            if (sigwait(&sinais, &sinal) != 0) continue;
            std::lock_guard<std::recursive_mutex> janela(Janela());
            if (g_ignorar) continue;
            Limpar();
            std::signal(sinal, SIG_DFL);
            sigset_t so;
            sigemptyset(&so);
            sigaddset(&so, sinal);
            pthread_sigmask(SIG_UNBLOCK, &so, nullptr);
            raise(sinal);
            _exit(128 + sinal);
        }
    });
    g_vigia = vigia.native_handle();
    vigia.detach();
    std::signal(SIGINT, Repassar);
    std::signal(SIGTERM, Repassar);
}

// Inside a TSemSinais.
void IgnorarSinais() { g_ignorar = true; }
#endif

// The generated files' temporary names, where the handler finds them.
void VigiarGerados() {
    TnDMPowerParamTab::DefinirTemporarios({
        [](const std::function<TnrwArquivoSaida()>& criar) {
            TSemSinais semSinais;
            auto f = criar();
            Guardar(g_gerado, f.Caminho());
            return f;
        },
        [] {
            TSemSinais semSinais;
            g_gerado[0] = 0;
        },
    });
}

std::string Falhou(const std::string& arquivo, const std::string& motivo) {
    return "Não foi possível gravar o relatório em '" + arquivo + "': " + motivo;
}
std::string Falhou(const std::string& arquivo, const std::error_code& ec) {
    return Falhou(arquivo, rtl::MotivoErroArquivo(ec.value()));
}

// The output's folder must exist and the output must not be a folder; said
// before the print, not after it.
void ConferirSaida(const std::string& arquivo) {
    fs::path destino(arquivo);
    std::error_code ec;
    fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    if (!fs::is_directory(pasta, ec))
        throw rtl::Exception(Falhou(arquivo, std::make_error_code(fs::exists(pasta, ec) ? std::errc::not_a_directory
                                                                                        : std::errc::no_such_file_or_directory)));
    if (fs::is_directory(destino, ec)) throw rtl::Exception(Falhou(arquivo, std::make_error_code(std::errc::is_a_directory)));
}

// The output's name, held by one print from before it prints to its end: a
// second print to the same name meanwhile is refused before it prints, since
// whichever gave the name its file last would leave the other's recorded
// sheets without theirs. A lock of the system on a file beside the output,
// which ends with the process however the process ends.
class TTravaSaida {
public:
    explicit TTravaSaida(const std::string& arquivo) : FNome(arquivo + ".trava") {
        TSemSinais semSinais;
#if defined(_WIN32)
        // Not shared, and gone when the last handle closes.
        FHandle = CreateFileA(FNome.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (FHandle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_SHARING_VIOLATION) throw rtl::Exception(Falhou(arquivo, kOcupada));
            throw rtl::Exception(Falhou(arquivo, "código " + std::to_string(GetLastError())));
        }
#else
        for (;;) {
            const int fd = open(FNome.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd < 0) throw rtl::Exception(Falhou(arquivo, rtl::MotivoErroArquivo(errno)));
            struct flock trava {};
            trava.l_type = F_WRLCK;
            trava.l_whence = SEEK_SET;
            if (fcntl(fd, F_SETLK, &trava) != 0) {
                const int erro = errno;
                close(fd);
                if (erro == EACCES || erro == EAGAIN) throw rtl::Exception(Falhou(arquivo, kOcupada));
                throw rtl::Exception(Falhou(arquivo, rtl::MotivoErroArquivo(erro)));
            }
            // The print that held it before may have removed the file as it
            // ended: the lock is then on a file nobody else will open.
            struct stat aberto, noNome;
            if (fstat(fd, &aberto) == 0 && stat(FNome.c_str(), &noNome) == 0 && aberto.st_dev == noNome.st_dev &&
                aberto.st_ino == noNome.st_ino) {
                FFd = fd;
                break;
            }
            close(fd);
        }
#endif
        Guardar(g_trava, FNome);
    }
    ~TTravaSaida() {
        TSemSinais semSinais;
        g_trava[0] = 0;
#if defined(_WIN32)
        CloseHandle(FHandle);
#else
        // Removed while held, so that whoever opens the name next makes a
        // new file and locks that one.
        unlink(FNome.c_str());
        close(FFd);
#endif
    }
    TTravaSaida(const TTravaSaida&) = delete;
    TTravaSaida& operator=(const TTravaSaida&) = delete;

private:
    static constexpr const char* kOcupada =
        "outra impressão está gravando o mesmo arquivo; espere que ela termine ou use outro nome";
    std::string FNome;
#if defined(_WIN32)
    HANDLE FHandle = INVALID_HANDLE_VALUE;
#else
    int FFd = -1;
#endif
};

// The output, written under a temporary name of its own beside the target as
// the run goes (a PDF or the text form page by page; the trace once the run
// ends), then given its name, then what the run wrote to the database
// confirmed: the book's numbering is never recorded without its complete
// output under its name, and a failed or interrupted run leaves no
// half-written file and the previous file of that name as it was.
class TSaida {
public:
    explicit TSaida(const std::string& arquivo) : FArquivo(arquivo) {
        ConferirSaida(arquivo);
        FExt = rtl::LowerCase(fs::path(arquivo).extension().string());
        FTrava.emplace(arquivo);
        std::unique_ptr<TnrwArquivoSaida> temp;
        {
            TSemSinais semSinais;
            temp = std::make_unique<TnrwArquivoSaida>(TnrwArquivoSaida::Temporario(arquivo));
            FTemp = temp->Caminho();
            Guardar(g_parcial, FTemp);
        }
        auto descartar = rtl::AoSair([this] { Descartar(); });
        if (FExt == ".pdf") FPdf = std::make_unique<TnrwRender::TnrwPdf>(std::move(*temp));
        else FTexto = std::move(temp);
        descartar.Cancelar();
    }
    ~TSaida() {
        FDesenho.reset();
        FPdf.reset();
        FTexto.reset();
        if (!FEntregue) Descartar();
    }
    // The pages as they come, and the trace, are for the report object. The
    // pages are drawn off the run while it lays out the next ones, in the
    // order they come: a PDF page's texts are shaped on one thread while the
    // page before is written on another.
    void Ligar(TnrwReport& rep) {
        // A run stops now and then to read the rows of the next period: the
        // pages waiting to be written keep the writing going meanwhile.
        constexpr std::size_t kEspera = 32;
        FInicio = Relogio::now();
        rep.AoIniciarPassada = [this](int passada) {
            if (passada == 2) FSegundaPassada = Relogio::now();
        };
        if (FExt == ".json") return;
        rep.RastrearBandas = false;
        if (FPdf)
            FDesenho.emplace([this](TnrwPagina&& p) -> TFilaDePaginas::TEscrita {
                const auto t0 = Relogio::now();
                auto pronta = FPdf->Preparar(p);
                FTempoPreparo += Relogio::now() - t0;
                return [this, pronta = std::move(pronta)] { Desenhar([&] { FPdf->Emitir(*pronta); }); };
            }, kEspera);
        else
            FDesenho.emplace([this](const TnrwPagina& p) {
                Desenhar([&] {
                    if (FPaginas > 0) FTexto->Escrever("\f");
                    FTexto->Escrever(TnrwRender::TextoDaPagina(p));
                });
            }, kEspera);
        rep.EntregarPagina = [this](TnrwPagina&& p) {
            const auto t0 = Relogio::now();
            FDesenho->Entregar(std::move(p));
            FEspera += Relogio::now() - t0;
        };
    }
    // With NRW_TEMPOS naming a file, the seconds spent drawing the output's
    // pages (prepared and written) are written to it, the benchmark's floor
    // of the drawing; then, a line each, the first pass, the drawn pass (of a
    // run of one pass, the whole run), the run waiting to hand pages over,
    // and the end of the drawing once the run ended.
    void RegistrarTempos() const {
        const char* arquivo = std::getenv("NRW_TEMPOS");
        if (!arquivo || !*arquivo) return;
        const auto s = [](Relogio::duration d) { return std::chrono::duration<double>(d).count(); };
        const auto segunda = FSegundaPassada == Relogio::time_point{} ? FInicio : FSegundaPassada;
        std::ofstream(arquivo) << s(FTempoDesenho + FTempoPreparo) << "\n"
                               << "primeira passada " << s(segunda - FInicio) << "\n"
                               << "passada desenhada " << s(FFimDaExecucao - segunda) << "\n"
                               << "espera na entrega " << s(FEspera) << "\n"
                               << "conclusão " << s(FConclusao) << "\n";
    }
    // With NRW_ESPERA_ENTREGA naming a pipe, the run reads it to its end
    // once the output has its name, before the commit: a test holds the run
    // there.
    static void EsperarNaEntrega() {
        const char* cano = std::getenv("NRW_ESPERA_ENTREGA");
        if (!cano || !*cano) return;
        std::ifstream f(cano);
        std::string resto;
        std::getline(f, resto, '\0');
    }
    void Concluir(const TnrwReport& rep, const std::function<void()>& confirmar) {
        FFimDaExecucao = Relogio::now();
        // Every page drawn, or the first failure to draw one.
        if (FDesenho) FDesenho->Concluir();
        if (FPdf) {
            const auto t0 = Relogio::now();
            FPdf->Fechar();
            FTempoDesenho += Relogio::now() - t0;
            FConclusao = Relogio::now() - FFimDaExecucao;
            RegistrarTempos();
        } else {
            if (FExt == ".json") FTexto->Escrever(rep.Trace().ToJson() + "\n");
            FTexto->Fechar();
        }
        TSemSinais semSinais;
        Entregar();
        EsperarNaEntrega();
        // A commit that fails puts the name back as it was; one whose
        // outcome is not known keeps the file, since its sheets may be
        // recorded and no recorded range is left without its file.
        bool incerto = false;
        auto desfazer = rtl::AoSair([this, &incerto] {
            if (!incerto) return Desfazer();
            std::error_code ec;
            if (!FAnterior.empty()) fs::remove(FAnterior, ec);
            FAnterior.clear();
        });
        try {
            confirmar();
        } catch (const ECommitIncerto& e) {
            incerto = true;
            throw rtl::Exception(e.Message() + ". O relatório ficou em '" + FArquivo +
                                 "'; confira no controle dos livros se a numeração foi gravada.");
        }
        desfazer.Cancelar();
        std::error_code ec;
        if (!FAnterior.empty()) fs::remove(FAnterior, ec);
        // The book is recorded with its file: an interrupt now would only
        // make a complete run end as failed.
        IgnorarSinais();
    }

private:
    // A page written, on the drawing thread.
    void Desenhar(const std::function<void()>& escrever) {
        const auto t0 = Relogio::now();
        escrever();
        FTempoDesenho += Relogio::now() - t0;
        ++FPaginas;
    }
    // The complete output under its name, durably; the file that had the
    // name is kept aside until the numbering is committed.
    void Entregar() {
        std::error_code ec;
        if (fs::is_directory(FArquivo, ec))
            throw rtl::Exception(Falhou(FArquivo, std::make_error_code(std::errc::is_a_directory)));
        if (fs::exists(fs::symlink_status(FArquivo, ec))) {
            const std::string anterior = FTemp.substr(0, FTemp.size() - std::strlen(".parcial")) + ".anterior";
            fs::create_hard_link(FArquivo, anterior, ec);
            if (ec) {
                ec.clear();
                fs::rename(FArquivo, anterior, ec);
            }
            if (ec) throw rtl::Exception(Falhou(FArquivo, ec));
            FAnterior = anterior;
        }
        fs::rename(FTemp, FArquivo, ec);
        if (ec) {
            Restaurar();
            throw rtl::Exception(Falhou(FArquivo, ec));
        }
        FEntregue = true;
        g_parcial[0] = 0;
        if (const int erro = SincronizarPasta()) {
            Desfazer();
            throw rtl::Exception(Falhou(FArquivo, rtl::MotivoErroArquivo(erro)));
        }
    }
    void Descartar() {
        TSemSinais semSinais;
        std::error_code ec;
        fs::remove(FTemp, ec);
        g_parcial[0] = 0;
    }
    // The name back to the file it had before this run.
    void Restaurar() {
        std::error_code ec;
        if (FAnterior.empty()) return;
        fs::rename(FAnterior, FArquivo, ec);
        fs::remove(FAnterior, ec);  // still there when it was a second link
        FAnterior.clear();
    }
    void Desfazer() {
        std::error_code ec;
        fs::remove(FArquivo, ec);
        Restaurar();
    }
    // The rename made durable before the commit: the error, or 0.
    int SincronizarPasta() const {
#if defined(_WIN32)
        return 0;
#else
        fs::path destino(FArquivo);
        const std::string pasta = destino.has_parent_path() ? destino.parent_path().string() : ".";
        const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int erro = fsync(fd) != 0 && errno != EINVAL ? errno : 0;
        close(fd);
        return erro;
#endif
    }

    std::string FArquivo;
    std::optional<TTravaSaida> FTrava;
    std::string FTemp;
    std::string FAnterior;
    std::string FExt;
    std::unique_ptr<TnrwRender::TnrwPdf> FPdf;
    std::unique_ptr<TnrwArquivoSaida> FTexto;
    using Relogio = std::chrono::steady_clock;
    int FPaginas = 0;  // written; these two are the writing thread's until it ends
    Relogio::duration FTempoDesenho{};
    Relogio::duration FTempoPreparo{};  // the preparing thread's until it ends
    Relogio::time_point FInicio, FSegundaPassada, FFimDaExecucao;
    Relogio::duration FEspera{}, FConclusao{};
    bool FEntregue = false;
    std::optional<TFilaDePaginas> FDesenho;  // last: it ends before what it draws on
};

int Listar(const std::string& pasta) {
    auto nomes = TnrwPlugin::Listar(pasta);
    if (nomes.empty()) {
        std::cerr << "Nenhum relatório encontrado em " << pasta << "\n";
        return 1;
    }
    // A plug-in that cannot be used gets its line with the fault, and the
    // listing goes on; the exit code then tells that one failed.
    int codigo = 0;
    for (const auto& nome : nomes) {
        try {
            TnrwPlugin p(pasta, nome);
            TnrwReport rep(p.Definicao());
            std::unique_ptr<TnrwBaseDll> inst(p.ClassDll()->Create(&rep));
            std::cout << nome << "\t" << p.ClassDll()->ClassName() << "\t" << inst->Versao() << "\t"
                      << p.Definicao().Title << "\n";
        } catch (const std::exception& e) {
            std::cout << nome << "\t(erro: " << e.what() << ")\n";
            codigo = 1;
        }
    }
    return codigo;
}

struct Barra {
    bool ativa = isatty(fileno(stderr)) != 0;
    bool desenhou = false;
    int atual = 0, total = 0;
    std::string etapa;  // the caption of the report's progress display
    bool operator()(int a, int t) {
        if (!ativa || t <= 0) return false;
        atual = a;
        total = t;
        Desenhar();
        return false;
    }
    void Etapa(const std::string& caption) {
        if (!ativa || caption == etapa) return;
        etapa = caption;
        if (total > 0 || !etapa.empty() || desenhou) Desenhar();
    }
    // The bar (once the report counts) and the caption after it, on one line
    // drawn over the last.
    void Desenhar() {
        std::string linha;
        if (total > 0) {
            const int largura = 30;
            const int cheio = std::clamp(atual * largura / total, 0, largura);
            linha = "[" + std::string(cheio, '#') + std::string(largura - cheio, '.') + "] " + std::to_string(atual) +
                    "/" + std::to_string(total);
        }
        if (!etapa.empty()) linha += (linha.empty() ? "" : " ") + etapa;
        std::fprintf(stderr, "\r%s\033[K", linha.c_str());
        std::fflush(stderr);
        desenhou = true;
    }
    // A message goes on a line of its own; the bar starts again under it.
    void Interromper() {
        if (desenhou) std::fprintf(stderr, "\n");
        desenhou = false;
    }
    void Fim() { Interromper(); }
};

// A text of the report on standard error, with the terminal's line breaks.
void Escrever(const std::string& texto) {
    std::fprintf(stderr, "%s\n", rtl::StringReplace(texto, "\r\n", "\n").c_str());
    std::fflush(stderr);
}

// A question of the report: --yes or --no answer it; otherwise a person on
// the terminal does; with neither, the answer is the refusal. Unless a
// person answers it, the question and its answer go to standard error.
int Responder(const std::string& texto, const std::vector<std::string>& botoes, bool sim, bool nao) {
    auto indice = [&](const char* b) {
        for (std::size_t i = 0; i < botoes.size(); ++i)
            if (rtl::AnsiSameText(botoes[i], b)) return static_cast<int>(i);
        return -1;
    };
    std::string opcoes;
    for (std::size_t i = 0; i < botoes.size(); ++i) opcoes += (i ? "/" : "") + botoes[i];
    if (sim || nao || !isatty(fileno(stdin)) || !isatty(fileno(stderr))) {
        const int r = sim ? indice("Sim") : nao ? indice("Não") : -1;
        // A box of one button (an "Ok") asks nothing.
        const std::string resposta = r >= 0 ? " " + botoes[static_cast<std::size_t>(r)] : botoes.size() > 1 ? " (sem resposta)" : "";
        Escrever(texto + " [" + opcoes + "]" + resposta);
        return r;
    }
    for (;;) {
        std::fprintf(stderr, "%s [%s] ", rtl::StringReplace(texto, "\r\n", "\n").c_str(), opcoes.c_str());
        std::fflush(stderr);
        std::string linha;
        if (!std::getline(std::cin, linha)) return -1;
        linha = rtl::Trim(linha);
        for (std::size_t i = 0; i < botoes.size(); ++i)
            if (rtl::AnsiSameText(linha, botoes[i]) || (!linha.empty() && rtl::AnsiSameText(linha, rtl::Copy(botoes[i], 1, rtl::Length(linha)))))
                return static_cast<int>(i);
    }
}

// The -p NAME=VALUE arguments, in the order given.
TnrwValores LerValores(const std::vector<std::string>& params) {
    TnrwValores valores;
    for (const auto& p : params) {
        auto eq = p.find('=');
        if (eq == std::string::npos || eq == 0)
            throw rtl::Exception("Parâmetro mal formado: " + Nutil::CitarValor(p) + ". Use -p NOME=VALOR.");
        valores.emplace_back(p.substr(0, eq), p.substr(eq + 1));
    }
    return valores;
}

int Rodar(const std::string& pasta, const std::string& nome, const std::string& banco, bool firebird,
          TnrwOpcoesExecucao opcoes, const std::vector<std::string>& params, const std::string& saida) {
    opcoes.Params = LerValores(params);
    if (!saida.empty()) {
        std::string ext = rtl::LowerCase(fs::path(saida).extension().string());
        if (ext != ".pdf" && ext != ".txt" && ext != ".json")
            throw rtl::Exception("Saída " + Nutil::CitarValor(saida) + ": use um arquivo .pdf, .txt ou .json");
    }
    // The output's name is held from here to the end, before anything is
    // printed or written.
    std::unique_ptr<TSaida> arquivo;
    if (!saida.empty()) arquivo = std::make_unique<TSaida>(saida);
    // The generated files go to the folder given, else beside the output.
    if (opcoes.PastaArquivos.empty() && !saida.empty())
        opcoes.PastaArquivos = fs::absolute(saida).parent_path().string();
    TnrwPlugin plugin(pasta, nome);
    auto conexao = AbrirConexao(banco, false, firebird);
    TnConexao& c = *conexao;
    // What the report writes stays pending until its output is delivered.
    c.ReterCommit(true);
    auto dm = std::make_unique<TnDMConexao>(std::move(conexao));
    nDMConexao = dm.get();
    auto semConexao = rtl::AoSair([] { nDMConexao = nullptr; });
    Barra barra;
    opcoes.OnProgress = [&barra](int a, int t) { return barra(a, t); };
    opcoes.OnEtapa = [&barra](const std::string& caption) { barra.Etapa(caption); };
    // The report's message boxes and questions on standard error as they
    // come, off the progress bar's line.
    opcoes.Mostrar = [&barra](const std::string& texto) {
        barra.Interromper();
        Escrever(texto);
    };
    if (opcoes.Responder)
        opcoes.Responder = [&barra, responder = opcoes.Responder](const std::string& texto,
                                                                  const std::vector<std::string>& botoes) {
            barra.Interromper();
            return responder(texto, botoes);
        };
    if (arquivo) {
        auto preparar = opcoes.Preparar;
        opcoes.Preparar = [&arquivo, preparar](TnrwReport& rep) {
            if (preparar) preparar(rep);
            arquivo->Ligar(rep);
        };
    }
    TnrwExecucao r = ExecutarRelatorio(plugin, c, opcoes);
    barra.Fim();
    for (const auto& a : r.Avisos) std::cout << a << "\n";
    if (!r.Rep->Mensagens().empty()) {
        std::cout << "Mensagens:\n";
        for (const auto& m : r.Rep->Mensagens())
            std::cout << "  [" << (m.Tipo == 1 ? "aviso" : "informação") << "] " << m.Texto << "\n";
    }
    if (r.Falhou) {
        c.Rollback();
        if (!r.Abortada) std::cerr << r.Erro << "\n";
        return 1;
    }
    {
        // What the run wrote is undone unless its output is delivered.
        auto desfazer = rtl::AoSair([&c] {
            // Undoing must not hide the failure that led here.
            try {
                c.Rollback();
            } catch (const std::exception&) {
            }
        });
        // A run that printed no page says so (its messages above say why)
        // and claims no saved report.
        const int paginas = r.Rep->PaginasImpressas();
        if (saida.empty()) {
            c.ConfirmarPendente();
            if (paginas == 0) std::cout << "O relatório não imprimiu nenhuma página.\n";
        } else {
            arquivo->Concluir(*r.Rep, [&c] { c.ConfirmarPendente(); });
            if (paginas == 0)
                std::cout << "O relatório não imprimiu nenhuma página (o arquivo " << fs::absolute(saida).string()
                          << " ficou sem páginas).\n";
            else
                std::cout << "Relatório gravado em " << fs::absolute(saida).string() << " (" << paginas << " página(s))\n";
        }
        desfazer.Cancelar();
    }
    if (!r.ErroAcao.empty()) {
        std::cerr << r.ErroAcao << "\n";
        return 1;
    }
    return 0;
}

// The report's parameter form as text: the parameters as the definition
// declares them, in its order, and what the form holds once the values are
// entered through the report's events as run enters them. A line whose
// value or state differs from the definition's default is marked.
int MostrarParametros(const std::string& pasta, const std::string& nome, const std::vector<std::string>& params) {
    TnrwValores valores = LerValores(params);
    TnrwPlugin plugin(pasta, nome);
    const auto& defs = plugin.Definicao().Params;
    if (defs.empty()) {
        std::cout << "O relatório " << plugin.Nome() << " não declara parâmetros.\n";
        return 0;
    }
    auto rep = std::make_unique<TnrwReport>(plugin.Definicao());
    valores = ConferirParametros(plugin, *rep->GetParams(), valores, true);
    // The form's questions and messages, while it is open.
    Ndialogs::DefinirServico(
        [](const std::string& texto, const std::vector<std::string>& botoes) {
            return Responder(texto, botoes, false, false);
        },
        [](const std::string& texto) { std::cout << texto << "\n"; });
    auto restaura = rtl::AoSair([] { Ndialogs::LimparServico(); });
    TnrwFormulario formulario(plugin, *rep, valores);

    std::vector<std::vector<std::string>> linhas{{"Parâmetro", "Legenda", "Tipo", "Padrão", "Valor"}};
    std::vector<bool> marcadas{false};
    for (const auto& d : defs) {
        const TnpqParamItem* p = rep->GetParams()->FindParam(d.Name);
        std::string estado = !p->Enabled() && p->Required() ? "desabilitado, obrigatório"
                             : !p->Enabled()                ? "desabilitado"
                             : p->Required()                ? "obrigatório"
                                                            : "";
        if (!p->Restricao().empty()) estado += (estado.empty() ? "" : ", ") + p->Restricao();
        // The items of a list the form does not offer.
        std::string fora;
        for (std::size_t i = 0; i < p->Itens().size(); ++i)
            if (!p->ItemEnabled(i)) fora += (fora.empty() ? "" : ";") + p->Itens()[i];
        if (!fora.empty()) estado += (estado.empty() ? "" : ", ") + std::string("itens desabilitados ") + fora;
        std::string valor = p->GetValue();
        if (!estado.empty()) valor += (valor.empty() ? "(" : " (") + estado + ")";
        linhas.push_back({d.Name, d.Caption, d.Kind, d.Default, valor});
        marcadas.push_back(p->GetValue() != d.Default || !estado.empty());
    }
    std::vector<int> largura(linhas[0].size(), 0);
    for (const auto& l : linhas)
        for (std::size_t c = 0; c < l.size(); ++c) largura[c] = std::max(largura[c], rtl::Length(l[c]));
    bool algumaMarcada = false;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        std::string texto = marcadas[i] ? "* " : "  ";
        for (std::size_t c = 0; c < linhas[i].size(); ++c) {
            texto += linhas[i][c];
            if (c + 1 < linhas[i].size()) texto += std::string(largura[c] - rtl::Length(linhas[i][c]) + 2, ' ');
        }
        texto.erase(texto.find_last_not_of(' ') + 1);
        std::cout << texto << "\n";
        algumaMarcada = algumaMarcada || marcadas[i];
    }
    if (algumaMarcada) std::cout << "\n* valor ou estado diferente do padrão da definição\n";
    const auto botoes = formulario.Ferramentas();
    if (!botoes.empty()) {
        std::cout << "\nBotões do formulário (run --acao NOME os pressiona depois da impressão):\n";
        for (const auto& b : botoes)
            std::cout << "  " << b.Nome << "\t" << b.Legenda << "\t" << b.Atalho << "\t"
                      << (b.Habilitada ? "habilitado" : "desabilitado") << "\n";
    }
    return 0;
}

// The plug-in's demo runs as command lines on the demo database, each under
// its note, through this program as it was called.
int MostrarExemplos(const std::string& programa, const std::string& pasta, const std::string& nome) {
    TnrwPlugin plugin(pasta, nome);
    const fs::path arquivo = fs::path(pasta) / (plugin.Nome() + ".demo.json");
    if (!fs::exists(arquivo)) {
        std::cerr << "O relatório " << plugin.Nome() << " não declara execuções de demonstração (" << arquivo.string()
                  << ").\n";
        return 1;
    }
    std::cout << TnrwExemplos::Comandos(programa, plugin.Nome(), TnrwExemplos::Ler(arquivo.string()));
    return 0;
}

// CLI11's own texts, in the host's language: the help's headings and the
// usage errors, one by one as CLI11 words them; one it words otherwise is
// still told as a fault of the command line. A label in the help's columns
// has no accent, since CLI11 lines them up by bytes.
std::string ErroDeUso(const std::string& erro) {
    static const std::pair<std::regex, const char*> traducoes[] = {
        {std::regex("A subcommand is required"), "Falta o subcomando (list, run, params, exemplos ou demo-db)"},
        {std::regex("(.+) is required"), "Falta $1, que é obrigatório"},
        {std::regex("The following argument was not expected: (.*)"), "Argumento não esperado: $1"},
        {std::regex("The following arguments were not expected: (.*)"), "Argumentos não esperados: $1"},
        {std::regex("(.+): \\d+ required \\S+ missing"), "Falta o valor de $1"},
        {std::regex("Expected exactly (\\d+) arguments to (.+), got (\\d+)"), "$2 espera $1 valor(es) e recebeu $3"},
        {std::regex("(.+): too many inputs for a flag"), "$1 não recebe valor"},
        {std::regex("(.+): Should be true/false or a number"), "$1 recebe true/false ou um número"},
        {std::regex("Could not convert: (.+) = (.*)"), "Valor inválido em $1: $2"},
        {std::regex("(.+) excludes (.+)"), "$1 não pode ser usado com $2"},
        {std::regex("(.+) requires (.+)"), "$1 exige $2"},
    };
    for (const auto& [padrao, texto] : traducoes) {
        std::smatch m;
        if (std::regex_match(erro, m, padrao)) return m.format(texto);
    }
    return "Linha de comando inválida: " + erro;
}

void TraduzirLinhaDeComando(CLI::App& app) {
    auto formato = std::make_shared<CLI::Formatter>();
    for (const auto& [chave, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Usage", "Uso"}, {"OPTIONS", "OPÇÕES"}, {"SUBCOMMAND", "SUBCOMANDO"}, {"SUBCOMMANDS", "SUBCOMANDOS"},
             {"Positionals", "Argumentos"}, {"REQUIRED", "EXIGIDO"}, {"TEXT", "TEXTO"}, {"INT", "INTEIRO"},
             {"UINT", "INTEIRO"}, {"FLOAT", "REAL"}, {"Excludes", "Exclui"},
             {"Needs", "Exige"}, {"Env", "Ambiente"}})
        formato->label(chave, texto);
    app.formatter(formato);
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return ErroDeUso(e.what()) + "\nUse --help para mais informações.\n";
    });
    // Before the options and subcommands, which take these as they are made.
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "mostra esta ajuda e sai");
    app.group("Subcomandos");
}

}  // namespace

int main(int argc, char** argv) {
#if defined(SIGXFSZ)
    // A file-size limit then fails the write like a full disk, with its
    // message and the temporary file removed, instead of killing the host.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Before any thread starts.
    VigiarSinais();
    CLI::App app{"nrwhost: executa os relatórios fiscais"};
    TraduzirLinhaDeComando(app);
    app.require_subcommand(1);
    std::string pasta = PastaPadrao(argv[0]);
    app.add_option("--plugins", pasta, "pasta dos relatórios");

    auto* list = app.add_subcommand("list", "lista os relatórios encontrados");

    auto* run = app.add_subcommand("run", "executa um relatório");
    std::string nome, banco, saida;
    std::vector<std::string> params;
    TnrwOpcoesExecucao opcoes;
    run->add_option("plugin", nome, "nome do relatório")->required();
    run->add_option("--db", banco, "banco de dados")->required();
    run->add_option("--empresa", opcoes.Empresa, "empresa: um código, lista (1;2) ou intervalo")->required();
    run->add_option("--estab", opcoes.Estab, "estabelecimentos: um código, lista (1;3) ou intervalo (1..5)");
    run->add_option("-p,--param", params, "parâmetro NOME=VALOR")->take_all();
    run->add_option("-o,--output", saida, "arquivo de saída (.pdf, .txt ou .json)");
    run->add_flag("--strict", opcoes.Strict, "falha em banda ou objeto que a definição não tem");
    bool sim = false, nao = false;
    auto* fsim = run->add_flag("--yes", sim, "responde Sim às perguntas do relatório");
    run->add_flag("--no", nao, "responde Não às perguntas do relatório")->excludes(fsim);
    run->add_flag("--cloud", opcoes.Cloud, "executa como na nuvem (sem confirmações)");
    run->add_option("--acao", opcoes.Acoes,
                    "botão do formulário pressionado depois da impressão (nome, como params os lista)");
    run->add_option("--pasta-arquivos", opcoes.PastaArquivos,
                    "pasta onde os geradores gravam seus arquivos (padrão: a pasta de -o)");
    bool firebird = false;
    const char* ajudaFirebird = "o banco é um arquivo Firebird (o padrão para .fdb e .gdb)";
    run->add_flag("--firebird", firebird, ajudaFirebird);
    bool totaisSQLite = false;
    run->add_flag("--totais-sqlite", totaisSQLite,
                  "o provedor de totais entrega documentos e linhas em tabelas SQLite (arquivo temporário)");

    auto* form = app.add_subcommand("params", "mostra os parâmetros de um relatório e o que o formulário faz com eles");
    form->add_option("plugin", nome, "nome do relatório")->required();
    form->add_option("-p,--param", params, "parâmetro NOME=VALOR, dado ao formulário como em run")->take_all();

    auto* exemplos = app.add_subcommand(
        "exemplos", "mostra as execuções de demonstração de um relatório como linhas de comando, no banco demo.db que "
                    "demo-db cria");
    exemplos->add_option("plugin", nome, "nome do relatório")->required();

    auto* demo = app.add_subcommand("demo-db", "cria o banco de demonstração");
    std::string arquivoDemo;
    demo->add_option("file", arquivoDemo, "arquivo do banco")->required();
    demo->add_flag("--firebird", firebird, ajudaFirebird);

    // A subcommand makes its help flag before it takes the defaults above.
    for (auto* sub : app.get_subcommands([](CLI::App*) { return true; }))
        sub->get_help_ptr()->group(app.get_help_ptr()->get_group());
    CLI11_PARSE(app, argc, argv);
    VigiarGerados();
    try {
        if (*list) return Listar(pasta);
        if (*form) return MostrarParametros(pasta, nome, params);
        if (*exemplos) return MostrarExemplos(argv[0], pasta, nome);
        if (*demo) {
            Schema::CriarBancoDemo(arquivoDemo, firebird);
            std::cout << "Banco de demonstração criado em " << fs::absolute(arquivoDemo).string() << "\n";
            return 0;
        }
        opcoes.Responder = [sim, nao](const std::string& texto, const std::vector<std::string>& botoes) {
            return Responder(texto, botoes, sim, nao);
        };
        TnFisDPListarLctoFisTotal::DefinirUsarSQLite(totaisSQLite);
        return Rodar(pasta, nome, banco, firebird, opcoes, params, saida);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
