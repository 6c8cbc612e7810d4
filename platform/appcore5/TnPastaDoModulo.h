#pragma once
// A module's own temporary folder: made for it alone under the system's
// temporary directory, holding only the files it names there, and removed
// with them when the module goes (also after a failed run). What a report
// loads from a path a module hands over must be one of these files.
#include <filesystem>
#include <set>
#include <string>

class TnPastaDoModulo {
public:
    // Made at once, with a name no other folder has (prefixo starts it).
    explicit TnPastaDoModulo(const std::string& prefixo = "nrw");
    ~TnPastaDoModulo();
    TnPastaDoModulo(const TnPastaDoModulo&) = delete;
    TnPastaDoModulo& operator=(const TnPastaDoModulo&) = delete;

    const std::filesystem::path& Caminho() const { return FPasta; }
    // The path of the file nome inside the folder, for the module to write;
    // nome is a bare file name (no folder, not "." or ".."), else it raises.
    std::string Arquivo(const std::string& nome);
    // Whether caminho is a file named here by Arquivo that exists now as a
    // regular file of the folder (not a link to one elsewhere).
    bool Escreveu(const std::string& caminho) const;
    // Removes every file it named.
    void Limpar();

private:
    std::filesystem::path FPasta;
    std::set<std::string> FArquivos;
};
