#pragma once
// Unique paths under the temporary folder, so that two checkouts, two test
// programs or two runs of one test never share a file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace nrwteste {

// A new path under the temporary folder ending in nome ("render.pdf",
// "nrwhost-e2e"): the process, a counter and a random number make it unique.
// Nothing is created.
std::string CaminhoTemporario(const std::string& nome);

// A folder of its own under the temporary folder for as long as it lives
// (the folder a test's files are written to), removed with what it holds.
class TPastaTemporaria {
public:
    explicit TPastaTemporaria(const std::string& nome) : FCaminho(CaminhoTemporario(nome)) {
        std::filesystem::create_directories(FCaminho);
    }
    ~TPastaTemporaria() {
        std::error_code ec;
        std::filesystem::remove_all(FCaminho, ec);
    }
    TPastaTemporaria(const TPastaTemporaria&) = delete;
    TPastaTemporaria& operator=(const TPastaTemporaria&) = delete;

    const std::string& Caminho() const { return FCaminho; }
    // Every file below it, in name order.
    std::vector<std::filesystem::path> Arquivos() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(FCaminho))
            if (!e.is_directory()) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string FCaminho;
};

}  // namespace nrwteste
