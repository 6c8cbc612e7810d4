// A numbered book and its output are delivered together: an output that
// cannot be written, or a run stopped while it writes, records no sheet and
// leaves no partial file behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnConexaoFirebird.h"
#include "testing/CaminhoTemporario.h"
#include "nDMConexao.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::RodarHost;

namespace {

class SaidaDoLivro : public ::testing::Test {
protected:
    static inline fs::path dir;
    static inline std::string db;

    static void SetUpTestSuite() {
        dir = nrwteste::CaminhoTemporario("nrwhost-saida");
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = (dir / (nrwteste::TBancoTemporario::Firebird() ? "demo.fdb" : "demo.db")).string();
        ASSERT_EQ(RodarHost("demo-db \"" + db + "\"").codigo, 0);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }

    // The IPI book of the demo year, with terms and the write-back.
    static std::vector<std::string> Argumentos(const fs::path& saida) {
        return {"run", "frIpiLedger", "--db", db, "--empresa", "1", "--estab", "1", "-p", "pDataInicial=01/01/2025",
                "-p", "pDataFinal=31/12/2025", "-p", "ReportFor=1", "-p", "pImprimirTermos=1", "-p",
                "pAtualizarControleLivro=1", "--yes", "-o", saida.string()};
    }
    static std::string Comando(const fs::path& saida) {
        std::string cmd;
        for (const auto& a : Argumentos(saida)) cmd += "\"" + a + "\" ";
        return cmd;
    }
    static int Registrados() {
        auto c = AbrirConexao(db);
        TnClientDataSet ds;
        c->Consultar("select count(*) N from CONTROLELIVROPERIODO where TIPOLIVRO = 5", {}, ds);
        return ds.FieldByName("N")->AsInteger();
    }
};

}  // namespace

TEST_F(SaidaDoLivro, OutputThatCannotBeWrittenRecordsNoSheet) {
    fs::create_directories(dir / "pasta.pdf");
    fs::create_symlink("/dev/full", dir / "cheio.pdf.parcial");
    struct Caso {
        fs::path saida;
        std::string mensagem;
    };
    const Caso casos[] = {
        {dir / "nao-existe" / "livro.pdf", "a pasta não existe"},
        {dir / "pasta.pdf", "o destino é uma pasta"},
        {dir / "cheio.pdf", "Não foi possível gravar '" + (dir / "cheio.pdf.parcial").string() + "': o disco está cheio"},
    };
    const int antes = Registrados();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saida.string());
        auto r = RodarHost(Comando(c.saida));
        EXPECT_NE(r.codigo, 0);
        EXPECT_NE(r.texto.find(c.mensagem), std::string::npos) << r.texto;
        EXPECT_EQ(r.texto.find("Relatório gravado"), std::string::npos) << r.texto;
        EXPECT_FALSE(fs::is_regular_file(c.saida));
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(c.saida.string() + ".parcial"))));
        EXPECT_EQ(Registrados(), antes);
    }
    // The same print to a good file records its sheets.
    auto ok = RodarHost(Comando(dir / "livro.pdf"));
    ASSERT_EQ(ok.codigo, 0) << ok.texto;
    EXPECT_TRUE(fs::is_regular_file(dir / "livro.pdf"));
    EXPECT_GT(Registrados(), antes);
}

// The partial output is a pipe that nobody reads: the run blocks while it
// writes its output, after the print and before the commit, and is stopped
// there.
TEST_F(SaidaDoLivro, StoppedWhileWritingRecordsNoSheetAndLeavesNoPartialFile) {
    for (int sinal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sinal);
        const fs::path saida = dir / "parado.json";
        const std::string parcial = saida.string() + ".parcial";
        ASSERT_EQ(mkfifo(parcial.c_str(), 0600), 0);
        const int antes = Registrados();
        std::vector<std::string> args = Argumentos(saida);
        args.insert(args.begin(), nrwteste::PastaBinarios() + "/nrwhost");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int nulo = open("/dev/null", O_RDWR);
            dup2(nulo, 0);
            dup2(nulo, 1);
            dup2(nulo, 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // Opens when the run opens its output; the trace is far larger than
        // the pipe, so the run then waits in its writes.
        const int leitura = open(parcial.c_str(), O_RDONLY);
        ASSERT_GE(leitura, 0);
        kill(pid, sinal);
        int estado = 0;
        ASSERT_EQ(waitpid(pid, &estado, 0), pid);
        close(leitura);
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << estado;
        EXPECT_FALSE(fs::exists(fs::symlink_status(parcial)));
        EXPECT_FALSE(fs::exists(saida));
        EXPECT_EQ(Registrados(), antes);
    }
}
