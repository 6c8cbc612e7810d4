// The files a form's button writes: whole under their name or not at all,
// however many write the same name at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Exception.h"
#include "TnDMPowerParam.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps each CR LF as written, so sizes and texts compare byte for byte.
std::string Ler(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Sorted because directory_iterator promises no order. A temporary file left behind would show up
// as an extra name.
std::vector<std::string> Nomes(const fs::path& pasta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Turns the outcome into text the threads and the cases can compare: "" for success, else the
// message of the exception.
std::string Falha(const std::string& nome, const std::vector<std::string>& linhas) {
    try {
        TnDMPowerParamTab::GravarArquivo(nome, linhas, "o arquivo do DAR");
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

// Sets the process-wide folder for one scope and empties it at the end, also when an ASSERT
// returns early, so no later test inherits it.
struct TPastaDosArquivos {
    explicit TPastaDosArquivos(const std::string& pasta) { TnDMPowerParamTab::DefinirPastaArquivos(pasta); }
    ~TPastaDosArquivos() { TnDMPowerParamTab::DefinirPastaArquivos(""); }
};

}  // namespace

// Four exports of the same name at once, again and again: each one is
// written, and the file holds one of them whole.
TEST(GravarArquivo, ExportsOfOneNameAtOnceAllSucceedAndTheFileIsOneOfThemWhole) {
    nrwteste::TPastaTemporaria pasta("gravar-arquivo");
    TPastaDosArquivos definida(pasta.Caminho());
    constexpr int kEscritores = 4, kVezes = 30;
    constexpr std::size_t kLinhas = 2000;
    // One slot per thread: each writes only its own, and the test reads them after the joins, so
    // no lock is needed.
    std::vector<std::string> erros(kEscritores);
    std::vector<std::thread> escritores;
    for (int i = 0; i < kEscritores; ++i)
        escritores.emplace_back([&erros, i] {
            // Thread 0 writes only 'a', thread 3 only 'd', so lines from two exports in one file
            // can be told apart.
            const std::vector<std::string> linhas(kLinhas, std::string(40, static_cast<char>('a' + i)));
            // Stops at the first failure, since a later success would overwrite its message with
            // "".
            for (int v = 0; v < kVezes && erros[i].empty(); ++v) erros[i] = Falha("DAR.txt", linhas);
        });
    for (auto& t : escritores) t.join();
    for (int i = 0; i < kEscritores; ++i) EXPECT_EQ(erros[i], "") << i;
    EXPECT_EQ(Nomes(pasta.Caminho()), std::vector<std::string>{"DAR.txt"});
    const std::string texto = Ler(fs::path(pasta.Caminho()) / "DAR.txt");
    // A line is 40 letters plus CR LF, 42 bytes, so 2000 lines make 84000. Any other size ends the
    // test before texto[0] is read.
    ASSERT_EQ(texto.size(), kLinhas * 42);
    std::string esperado;
    // Which thread renamed last is not known, so the file's first letter decides which export to
    // expect.
    for (std::size_t l = 0; l < kLinhas; ++l) esperado += std::string(40, texto[0]) + "\r\n";
    EXPECT_TRUE(texto == esperado) << "o arquivo mistura as linhas de gravações diferentes";
}

// Where the file cannot go, the message says why and nothing is left.
TEST(GravarArquivo, AFolderThatIsNotThereOrANameThatIsAFolderWritesNothing) {
    nrwteste::TPastaTemporaria base("gravar-arquivo");
    const fs::path dir = base.Caminho();
    // A folder takes the name DAR.txt for the last case, and a plain file named arquivo serves as
    // the "folder" of the third.
    fs::create_directories(dir / "DAR.txt");
    std::ofstream(dir / "arquivo") << "x";
    struct Caso {
        std::string pasta, mensagem;
    };
    const Caso casos[] = {
        {"", "A pasta dos arquivos gerados não foi definida: o arquivo do DAR não foi gravado."},
        {(dir / "falta").string(),
         "A pasta dos arquivos gerados '" + (dir / "falta").string() + "' não existe: o arquivo do DAR não foi gravado."},
        {(dir / "arquivo").string(), "A pasta dos arquivos gerados '" + (dir / "arquivo").string() +
                                         "' não existe: o arquivo do DAR não foi gravado."},
        {dir.string(),
         "Não foi possível gravar o arquivo do DAR '" + (dir / "DAR.txt").string() + "': o destino é uma pasta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        TPastaDosArquivos definida(c.pasta);
        const std::string m = Falha("DAR.txt", {"1;2"});
        // Only the beginning is compared, so the message may go on after the expected text.
        EXPECT_EQ(m.substr(0, c.mensagem.size()), c.mensagem) << m;
        // The same two names after each case show that no temporary file stayed behind.
        EXPECT_EQ(Nomes(dir), (std::vector<std::string>{"DAR.txt", "arquivo"}));
        EXPECT_TRUE(fs::is_empty(dir / "DAR.txt"));
    }
}
