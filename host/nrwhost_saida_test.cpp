// A numbered book and its output are delivered together: an output that
// cannot be written, or a run stopped while it writes, records no sheet and
// leaves no partial file behind; two prints to one output name never leave a
// recorded range without its file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NrwTestHost.h"
#include "TnConexaoFirebird.h"
#include "nDMConexao.h"
#include "testing/BancoTemporario.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::LerArquivo;

namespace {

// nrwhost started in the background, what it prints going to a file.
struct TProcesso {
    pid_t pid = -1;
    std::string log;
};

TProcesso Iniciar(std::vector<std::string> args, const std::function<void()>& noFilho = {}) {
    TProcesso p;
    p.log = nrwteste::CaminhoTemporario("nrwhost-saida.log");
    args.insert(args.begin(), nrwteste::PastaBinarios() + "/nrwhost");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    p.pid = fork();
    if (p.pid == 0) {
        const int nulo = open("/dev/null", O_RDONLY);
        const int log = open(p.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(nulo, 0);
        dup2(log, 1);
        dup2(log, 2);
        if (noFilho) noFilho();
        execv(argv[0], argv.data());
        _exit(127);
    }
    return p;
}

struct TFim {
    int estado = 0;
    std::string texto;
    bool Saiu(int codigo) const { return WIFEXITED(estado) && WEXITSTATUS(estado) == codigo; }
};

TFim Esperar(const TProcesso& p) {
    TFim f;
    EXPECT_EQ(waitpid(p.pid, &f.estado, 0), p.pid);
    f.texto = LerArquivo(p.log);
    std::remove(p.log.c_str());
    return f;
}

// Ended, and not yet waited for.
bool Terminou(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

TFim Rodar(const std::vector<std::string>& args, const std::function<void()>& noFilho = {}) {
    return Esperar(Iniciar(args, noFilho));
}

// The names in a folder, sorted.
std::vector<std::string> Sobras(const fs::path& dir) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

class SaidaDoLivro : public ::testing::Test {
protected:
    static inline fs::path base;
    static inline std::string db;
    fs::path dir;

    static void SetUpTestSuite() {
        base = nrwteste::CaminhoTemporario("nrwhost-saida");
        fs::remove_all(base);
        fs::create_directories(base / "banco");
        db = (base / "banco" / (nrwteste::TBancoTemporario::Firebird() ? "demo.fdb" : "demo.db")).string();
        ASSERT_EQ(nrwteste::BancoDemo(db), "");
    }
    static void TearDownTestSuite() { fs::remove_all(base); }
    // Each test's outputs in a folder of their own.
    void SetUp() override {
        dir = base / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
    }

    // A book of the demo year with terms and the write-back: the IPI book
    // to the month given, or the register of entries of January.
    static std::vector<std::string> Argumentos(const fs::path& saida, const std::string& fim = "31/12/2025",
                                               const std::string& livro = "frIpiLedger") {
        return {"run", livro, "--db", db, "--empresa", "1", "--estab", "1", "-p", "pDataInicial=01/01/2025", "-p",
                "pDataFinal=" + fim, "-p", "ReportFor=1", "-p", "pImprimirTermos=1", "-p", "pAtualizarControleLivro=1",
                "--yes", "-o", saida.string()};
    }
    struct TFaixa {
        int inicio, fim;
    };
    // The sheets recorded for a kind of book, in order.
    static std::vector<TFaixa> Registradas(int tipo) {
        auto c = AbrirConexao(db);
        TnClientDataSet ds;
        c->Consultar("select NUMPAGINAINICIAL I, NUMPAGINAFINAL F from CONTROLELIVROPERIODO where TIPOLIVRO = :t "
                     "order by NUMLIVROFINAL, NUMPAGINAFINAL",
                     {tipo}, ds);
        std::vector<TFaixa> r;
        for (ds.First(); !ds.Eof(); ds.Next()) r.push_back({ds.FieldByName("I")->AsInteger(), ds.FieldByName("F")->AsInteger()});
        return r;
    }
    static int Registrados() { return static_cast<int>(Registradas(5).size()); }
};

}  // namespace

TEST_F(SaidaDoLivro, OutputThatCannotBeWrittenRecordsNoSheet) {
    fs::create_directories(dir / "pasta.pdf");
    std::ofstream(dir / "anterior.txt") << "o livro impresso antes\n";
    struct Caso {
        fs::path saida;
        std::string fim, mensagem;
        rlim_t limite;  // bytes a file of the run may hold; 0: no limit
    };
    const Caso casos[] = {
        {dir / "nao-existe" / "livro.pdf", "31/12/2025", "a pasta não existe", 0},
        {dir / "pasta.pdf", "31/12/2025", "o destino é uma pasta", 0},
        // The trace of the year is far larger than the limit.
        {dir / "cheio.json", "31/12/2025",
         "Não foi possível gravar '" + (dir / "cheio.json").string() + "': o arquivo passou do tamanho máximo permitido",
         64 * 1024},
        // The pages, drawn beside the run, fail to fit as well.
        {dir / "cheio.txt", "31/12/2025",
         "Não foi possível gravar '" + (dir / "cheio.txt").string() + "': o arquivo passou do tamanho máximo permitido",
         64 * 1024},
        {dir / "cheio.pdf", "31/12/2025",
         "Não foi possível gravar '" + (dir / "cheio.pdf").string() + "': o arquivo passou do tamanho máximo permitido",
         64 * 1024},
        // A month's text fits, the database's pages written by the commit
        // lie past the limit: the commit fails once the output has its name.
        {dir / "anterior.txt", "31/01/2025", "COMMIT", 32 * 1024},
    };
    const int antes = Registrados();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida.string());
        // The embedded Firebird engine's own files are under the limit too.
        if (c.limite && nrwteste::TBancoTemporario::Firebird()) continue;
        auto r = Rodar(Argumentos(c.saida, c.fim), [&c] {
            if (!c.limite) return;
            // The host itself keeps SIGXFSZ from killing it.
            signal(SIGXFSZ, SIG_DFL);
            const rlimit l{c.limite, c.limite};
            setrlimit(RLIMIT_FSIZE, &l);
        });
        EXPECT_TRUE(r.Saiu(1)) << r.estado;
        EXPECT_NE(r.texto.find(c.mensagem), std::string::npos) << r.texto;
        EXPECT_EQ(r.texto.find("Relatório gravado"), std::string::npos) << r.texto;
        EXPECT_EQ(Registrados(), antes);
        EXPECT_EQ(Sobras(dir), (std::vector<std::string>{"anterior.txt", "pasta.pdf"}));
        EXPECT_EQ(LerArquivo((dir / "anterior.txt").string()), "o livro impresso antes\n");
    }
    // The same print to a good file records its sheets; a file already under
    // a temporary-looking name is neither followed nor removed.
    fs::create_symlink("/dev/full", dir / "livro.pdf.parcial");
    auto ok = Rodar(Argumentos(dir / "livro.pdf"));
    ASSERT_TRUE(ok.Saiu(0)) << ok.texto;
    EXPECT_TRUE(fs::is_regular_file(dir / "livro.pdf"));
    EXPECT_TRUE(fs::is_symlink(dir / "livro.pdf.parcial"));
    EXPECT_GT(Registrados(), antes);
    EXPECT_EQ(Sobras(dir), (std::vector<std::string>{"anterior.txt", "livro.pdf", "livro.pdf.parcial", "pasta.pdf"}));
}

// NRW_TEMPOS names a pipe that nobody reads: once its PDF is complete the run
// waits there, after the print and before the output takes its name. It is
// stopped there, leaving the file printed before as it was, or its name is
// taken by a folder before it goes on.
TEST_F(SaidaDoLivro, StoppedOrLosingItsNameBeforeTheOutputIsInPlaceRecordsNothing) {
    const fs::path saida = dir / "livro.pdf";
    const std::string tempos = (dir / "tempos").string();
    struct Caso {
        const char* nome;
        int sinal;  // 0: the name becomes a folder and the run goes on
    };
    const Caso casos[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"pasta no lugar", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(mkfifo(tempos.c_str(), 0600), 0);
        if (c.sinal) std::ofstream(saida) << "o livro impresso antes\n";
        const int antes = Registrados();
        auto p = Iniciar(Argumentos(saida), [&tempos] { setenv("NRW_TEMPOS", tempos.c_str(), 1); });
        // The temporary PDF, complete.
        auto completo = [&] {
            for (const auto& e : fs::directory_iterator(dir)) {
                const std::string n = e.path().filename().string();
                if (n.rfind("livro.pdf.", 0) != 0 || n.size() < 8 || n.substr(n.size() - 8) != ".parcial") continue;
                const std::string pdf = LerArquivo(e.path().string());
                if (pdf.size() > 6 && pdf.substr(pdf.size() - 6) == "%%EOF\n") return true;
            }
            return false;
        };
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!completo() && !Terminou(p.pid) && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(completo());
        if (c.sinal) {
            kill(p.pid, c.sinal);
        } else {
            fs::create_directories(saida / "outro");
            LerArquivo(tempos);  // lets the run go on
        }
        auto r = Esperar(p);
        if (c.sinal) {
            EXPECT_TRUE(WIFSIGNALED(r.estado) && WTERMSIG(r.estado) == c.sinal) << r.estado;
        } else {
            EXPECT_TRUE(r.Saiu(1)) << r.estado;
            EXPECT_NE(r.texto.find("Não foi possível gravar o relatório em '" + saida.string() + "': o destino é uma pasta"),
                      std::string::npos)
                << r.texto;
            EXPECT_EQ(r.texto.find("Relatório gravado"), std::string::npos) << r.texto;
        }
        EXPECT_EQ(Registrados(), antes);
        fs::remove(tempos);
        EXPECT_EQ(Sobras(dir), std::vector<std::string>{"livro.pdf"});
        if (c.sinal) {
            EXPECT_EQ(LerArquivo(saida.string()), "o livro impresso antes\n");
        }
        fs::remove_all(saida);
    }
}

// NRW_ESPERA_ENTREGA names a pipe the run reads to its end once the output
// has its name and before the numbering is committed: a signal sent while it
// waits there, every thread of the host and of the database engine holding
// it back, is held until both are done. The run ends as it would have,
// its sheets recorded and its file in place of the one printed before.
TEST_F(SaidaDoLivro, ASignalWhileTheOutputTakesItsNameWaitsForTheSheetsToBeRecorded) {
    const fs::path saida = dir / "livro.pdf";
    const std::string cano = (dir / "cano").string();
    for (const int sinal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sinal));
        ASSERT_EQ(mkfifo(cano.c_str(), 0600), 0);
        std::ofstream(saida) << "o livro impresso antes\n";
        const int antes = Registrados();
        auto p = Iniciar(Argumentos(saida, "31/01/2025"), [&cano] { setenv("NRW_ESPERA_ENTREGA", cano.c_str(), 1); });
        // Opened for writing once the run waits to read it.
        int fd = -1;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((fd = open(cano.c_str(), O_WRONLY | O_NONBLOCK)) < 0 && !Terminou(p.pid) &&
               std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (fd < 0) kill(p.pid, SIGKILL);
        ASSERT_GE(fd, 0) << Esperar(p).texto;
        kill(p.pid, sinal);
        close(fd);  // lets the run go on
        auto r = Esperar(p);
        EXPECT_TRUE(r.Saiu(0)) << r.estado << "\n" << r.texto;
        EXPECT_NE(r.texto.find("Relatório gravado"), std::string::npos) << r.texto;
        EXPECT_GT(Registrados(), antes);
        fs::remove(cano);
        EXPECT_EQ(Sobras(dir), std::vector<std::string>{"livro.pdf"});
        EXPECT_EQ(LerArquivo(saida.string()).substr(0, 5), "%PDF-");
    }
}

// Two books printed at once to one output name: whichever takes the name
// first prints; every range recorded is that of the book the file holds,
// complete, and the other print fails before it prints, recording nothing.
// On a loaded machine the second may start only once the first has ended:
// both then print, one after the other, and the file is the later one's.
TEST_F(SaidaDoLivro, TwoBooksToOneNameLeaveEachRecordedRangeWithItsFile) {
    const fs::path saida = dir / "livro.txt";
    struct Livro {
        std::vector<std::string> args;
        int tipo;
        std::string titulo;
    };
    const Livro livros[] = {
        {Argumentos(saida, "31/01/2025", "frIpiLedger"), 5, "A P U R A Ç Ã O   D O   I P I"},
        {Argumentos(saida, "31/01/2025", "frEntryBook"), 1, "R E G I S T R O   D E   E N T R A D A S"},
    };
    char folha[32], termo[48];
    int juntas = 0;  // rounds where the two prints met
    for (int rodada = 0; rodada < 20; ++rodada) {
        SCOPED_TRACE("rodada " + std::to_string(rodada));
        std::vector<std::vector<TFaixa>> antes;
        for (const auto& l : livros) antes.push_back(Registradas(l.tipo));
        std::vector<TProcesso> processos;
        for (const auto& l : livros) processos.push_back(Iniciar(l.args));
        std::vector<TFim> fins;
        for (const auto& p : processos) fins.push_back(Esperar(p));
        const std::string arquivo = LerArquivo(saida.string());
        int gravados = 0;
        for (const auto& f : fins) gravados += f.Saiu(0);
        EXPECT_GE(gravados, 1);
        juntas += gravados == 1;
        EXPECT_EQ(std::count_if(std::begin(livros), std::end(livros),
                                [&arquivo](const Livro& l) { return arquivo.find(l.titulo) != std::string::npos; }),
                  1);
        for (std::size_t i = 0; i < std::size(livros); ++i) {
            const auto& l = livros[i];
            SCOPED_TRACE(l.args[1]);
            const auto depois = Registradas(l.tipo);
            const bool gravou = fins[i].Saiu(0);
            EXPECT_EQ(fins[i].texto.find("Relatório gravado") != std::string::npos, gravou) << fins[i].texto;
            const bool noArquivo = arquivo.find(l.titulo) != std::string::npos;
            // Printed before the other one: its file has since been replaced.
            if (gravados == 2 && !noArquivo) continue;
            EXPECT_EQ(noArquivo, gravou);
            if (!gravou) {
                EXPECT_TRUE(fins[i].Saiu(1)) << fins[i].estado;
                EXPECT_NE(fins[i].texto.find("outra impressão está gravando o mesmo arquivo"), std::string::npos)
                    << fins[i].texto;
                EXPECT_EQ(depois.size(), antes[i].size());
                continue;
            }
            // The new ranges, each on the file's sheets and in its closing term.
            ASSERT_GT(depois.size(), antes[i].size());
            for (std::size_t k = antes[i].size(); k < depois.size(); ++k) {
                std::snprintf(folha, sizeof folha, "Folha: %04d", depois[k].inicio);
                std::snprintf(termo, sizeof termo, "ao nº %04d, e ", depois[k].fim);
                EXPECT_NE(arquivo.find(folha), std::string::npos) << folha;
                EXPECT_NE(arquivo.find(termo), std::string::npos) << termo;
            }
        }
        EXPECT_EQ(Sobras(dir), std::vector<std::string>{"livro.txt"});
    }
    EXPECT_GT(juntas, 0) << "the two prints never met";
}
