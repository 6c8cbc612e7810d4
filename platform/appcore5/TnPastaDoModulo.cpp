/*
 * Makes a directory with a random name under the system's temporary one, hands out paths inside it
 * and later tells whether a path is one of those. Arquivo records a bare name in FArquivos,
 * Escreveu accepts a path only if its name is recorded there and its folder resolves to FPasta,
 * and Limpar deletes the recorded files and forgets their names. The destructor removes the whole
 * folder.
 */
#include "TnPastaDoModulo.h"

#include <random>
#include <system_error>

#include "Exception.h"

namespace fs = std::filesystem;

TnPastaDoModulo::TnPastaDoModulo(const std::string& prefixo) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) throw rtl::Exception("Não foi possível achar a pasta temporária do sistema: " + ec.message());
    std::random_device rd;
    std::mt19937_64 gerador((static_cast<unsigned long long>(rd()) << 32) ^ rd());
    // create_directory fails on any name already there (a link too), so the
    // folder is ours alone.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const fs::path p = base / (prefixo + "-" + std::to_string(gerador()));
        if (fs::create_directory(p, ec)) {
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
            // Links in the temporary path are resolved here because Escreveu compares FPasta with
            // a parent path that is resolved too.
            FPasta = fs::canonical(p);
            return;
        }
    }
    throw rtl::Exception("Não foi possível criar uma pasta temporária em " + base.string() +
                         (ec ? ": " + ec.message() : ""));
}

TnPastaDoModulo::~TnPastaDoModulo() {
    std::error_code ec;
    // With ec a failed removal is not thrown, which in a destructor would end the program.
    fs::remove_all(FPasta, ec);
}

std::string TnPastaDoModulo::Arquivo(const std::string& nome) {
    const fs::path n(nome);
    if (nome.empty() || n.has_parent_path() || n.filename() != n || nome == "." || nome == "..")
        throw rtl::Exception("Nome de arquivo temporário inválido: \"" + nome + "\"");
    FArquivos.insert(nome);
    return (FPasta / n).string();
}

bool TnPastaDoModulo::Escreveu(const std::string& caminho) const {
    std::error_code ec;
    const fs::path p = fs::path(caminho).lexically_normal();
    if (!p.has_filename() || !FArquivos.count(p.filename().string())) return false;
    const fs::path pai = fs::weakly_canonical(p.parent_path(), ec);
    if (ec || pai != FPasta) return false;
    // symlink_status does not follow a link, so a link put under a recorded name is not taken for
    // a regular file.
    return fs::is_regular_file(fs::symlink_status(FPasta / p.filename(), ec));
}

void TnPastaDoModulo::Limpar() {
    std::error_code ec;
    for (const std::string& n : FArquivos) fs::remove(FPasta / n, ec);
    FArquivos.clear();
}
