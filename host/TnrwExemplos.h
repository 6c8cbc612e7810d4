#pragma once
// The demo runs a plug-in declares beside its definition (NAME.demo.json,
// copied beside the library), and the command lines that print them on the
// demo database: what `nrwhost exemplos` shows, and the catalogue with it.
// scripts/demos.py reads the same files for the demo's record and checks.
#include <string>
#include <utility>
#include <vector>

struct TnrwExecucaoDemo {
    std::string Nota;   // what the run shows
    std::string Empresa = "1";  // --empresa, as written
    std::string Estab;  // --estab, as written
    std::vector<std::pair<std::string, std::string>> Params;  // -p, in their order
    bool Livro = false;  // printed in both print models; its numbering can be written back
    std::vector<std::string> Acoes;  // --acao, pressed after the print
    std::string Saida;  // -o; empty: named after the plug-in
    bool Registrar = true;  // in the demo's record (saidas-demo.py gravar)
};

class TnrwExemplos {
public:
    // The runs of a demo file; a file that is not one raises, naming the
    // entry at fault.
    static std::vector<TnrwExecucaoDemo> Ler(const std::string& arquivo);
    static std::vector<TnrwExecucaoDemo> LerTexto(const std::string& texto, const std::string& onde);
    // Each run as its note (comment lines) and the command that prints it
    // through `programa`, wrapped to be pasted into a shell; runs apart by a
    // blank line.
    static std::string Comandos(const std::string& programa, const std::string& plugin,
                                const std::vector<TnrwExecucaoDemo>& execucoes);
};
