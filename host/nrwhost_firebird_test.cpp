// The demo on both backends: the IPI book of the demo year prints the same
// texts page by page from the SQLite and the Firebird file, and its numbered
// runs write the same sheets back into each. A print on a Firebird file that
// a killed or a stopped process left locked waits as long as on SQLite.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "NrwTestHost.h"
#include "TnConexaoFirebird.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::RodarHost;

namespace {
// The sheets recorded for the IPI book, one line a period.
std::string Registrados(const std::string& db) {
    auto c = AbrirConexao(db);
    TnClientDataSet ds;
    c->Consultar("select DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL "
                 "from CONTROLELIVROPERIODO where TIPOLIVRO = 5 order by DATAPERIODO, NUMLIVROINICIAL, NUMPAGINAINICIAL",
                 {}, ds);
    std::string out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        for (int i = 0; i < ds.FieldCount(); ++i) out += ds.Fields(i)->AsString() + " ";
        out += "\n";
    }
    return out;
}
}  // namespace

TEST(nrwhostFirebird, TheDemoBookIsTheSameOnBothBackendsAndNumberedRunsWriteBack) {
    const fs::path dir = nrwteste::CaminhoTemporario("nrwhost-firebird");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string sqlite = (dir / "demo.db").string(), firebird = (dir / "demo.fdb").string();
    for (const auto& db : {sqlite, firebird}) {
        ASSERT_EQ(nrwteste::BancoDemo(db), "");
    }
    auto rodar = [&](const std::string& db, const std::string& saida, const std::string& extra) {
        auto s = RodarHost("run frIpiLedger --db \"" + db + "\" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 "
                           "-p pDataFinal=31/12/2025 -p ReportFor=1 -p pImprimirTermos=1 " + extra + " -o \"" +
                           (dir / saida).string() + "\"");
        EXPECT_EQ(s.codigo, 0) << s.texto;
        return nrwteste::LerArquivo((dir / saida).string());
    };
    const std::string livro = rodar(sqlite, "s.txt", "");
    EXPECT_NE(livro.find("\f"), std::string::npos);
    EXPECT_EQ(rodar(firebird, "f.txt", ""), livro);
    EXPECT_EQ(Registrados(firebird), "");
    // Two numbered runs: the second goes on from the sheets the first wrote.
    const std::string numerar = "-p pAtualizarControleLivro=1 --yes";
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const std::string s = rodar(sqlite, "sn.txt", numerar);
        EXPECT_EQ(rodar(firebird, "fn.txt", numerar), s);
        EXPECT_NE(Registrados(firebird), "");
        EXPECT_EQ(Registrados(firebird), Registrados(sqlite));
    }
    fs::remove_all(dir);
}

#if !defined(_WIN32)
namespace {
// A helper process (host/fixtures/nrwtravabanco) on a file; "pronto" once it
// has opened it.
pid_t Travar(const std::string& modo, const std::string& db, const std::string& saida) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string programa = nrwteste::PastaBinarios() + "/nrwtravabanco";
    std::vector<char*> args{const_cast<char*>(programa.c_str()), const_cast<char*>(modo.c_str()),
                            const_cast<char*>(db.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (rc != 0) return -1;
    for (int i = 0; i < 600 && nrwteste::LerArquivo(saida).find("pronto") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return pid;
}

// The helpers still alive, killed at the end whatever happens.
struct TTravas {
    std::vector<pid_t> pids;
    void Matar() {
        for (pid_t p : pids) {
            int estado = 0;
            if (p <= 0) continue;
            kill(p, SIGKILL);
            waitpid(p, &estado, 0);
        }
        pids.clear();
    }
    ~TTravas() { Matar(); }
};
}  // namespace

// One file is left with a mutex of the engine's lock table held by a process
// killed while it held it (another process still on the file, as the other
// print is), the other with a page held by a stopped process: a numbered
// print on each gives up within the wait, in Portuguese, having written and
// recorded nothing, and prints once those processes are gone.
TEST(nrwhostFirebird, APrintOnAFileLeftLockedGivesUpWithinTheWaitAndRecordsNothing) {
    const fs::path dir = nrwteste::CaminhoTemporario("nrwhost-firebird-trava");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string morto = (dir / "morto.fdb").string(), parado = (dir / "parado.fdb").string();
    ASSERT_EQ(RodarHost("demo-db \"" + morto + "\"").codigo, 0);
    fs::copy_file(morto, parado);
    auto saida = [&](const std::string& nome) { return (dir / nome).string(); };

    TTravas vivos, segurar;
    vivos.pids.push_back(Travar("ficar", morto, saida("ficar.txt")));
    segurar.pids.push_back(Travar("segurar", morto, saida("segurar.txt")));
    const pid_t morrer = Travar("morrer", morto, saida("morrer.txt"));
    ASSERT_TRUE(vivos.pids[0] > 0 && segurar.pids[0] > 0 && morrer > 0);
    int estado = 0;
    ASSERT_EQ(waitpid(morrer, &estado, 0), morrer);
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << nrwteste::LerArquivo(saida("morrer.txt"));
    segurar.Matar();
    const pid_t parar = Travar("parar", parado, saida("parar.txt"));
    vivos.pids.push_back(parar);
    ASSERT_GT(parar, 0);
    ASSERT_EQ(waitpid(parar, &estado, WUNTRACED), parar);
    ASSERT_TRUE(WIFSTOPPED(estado));

    struct TFim {
        int codigo;
        std::string texto;
        double segundos;
    };
    // A numbered print of the IPI book.
    auto livro = [&](const std::string& db, const std::string& nome) {
        return "run frIpiLedger --db \"" + db + "\" --empresa 1 --estab 1 -p pDataInicial=01/01/2025 "
               "-p pDataFinal=31/12/2025 -p ReportFor=1 -p pAtualizarControleLivro=1 --yes -o \"" + saida(nome) + "\"";
    };
    auto imprimir = [&](const std::string& db, const std::string& nome) {
        const std::string log = saida(nome + ".log");
        const std::string cmd = "timeout 120 \"" + nrwteste::PastaBinarios() + "/nrwhost\" " + livro(db, nome) + " > \"" +
                                log + "\" 2>&1 < /dev/null";
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = std::system(cmd.c_str());
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        return TFim{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, nrwteste::LerArquivo(log), s};
    };
    auto a = std::async(std::launch::async, imprimir, morto, "morto.pdf");
    auto b = std::async(std::launch::async, imprimir, parado, "parado.pdf");
    for (const auto& [nome, fim] : {std::pair{"morto", a.get()}, std::pair{"parado", b.get()}}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(fim.codigo, 1) << fim.texto;  // 124: still waiting when timeout ended it
        EXPECT_LT(fim.segundos, 60) << fim.texto;
        EXPECT_NE(fim.texto.find("o banco de dados está em uso por outro processo; tente novamente em instantes"),
                  std::string::npos)
            << fim.texto;
        EXPECT_FALSE(fs::exists(saida(std::string(nome) + ".pdf")));
    }

    vivos.Matar();
    for (const auto& db : {morto, parado}) {
        SCOPED_TRACE(db);
        EXPECT_EQ(Registrados(db), "");
        const auto s = RodarHost(livro(db, "depois.txt"));
        EXPECT_EQ(s.codigo, 0) << s.texto;
        EXPECT_NE(Registrados(db), "");
    }
    fs::remove_all(dir);
}
#endif
