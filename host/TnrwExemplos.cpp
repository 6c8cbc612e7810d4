/*
 * Turns a plug-in's demo file into shell command lines, in two steps that share only the list of
 * runs. Ler reads the bytes and hands them to LerTexto, which checks the JSON strictly and fills
 * one TnrwExecucaoDemo per entry, raising through Falha at the first fault. Comandos takes that
 * list without checking it again, builds each command from units quoted by Palavra where needed,
 * and leaves the wrapping to Linhas and the note to Comentario.
 */
#include "TnrwExemplos.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Exception.h"
#include "SysUtils.h"

namespace {

using ojson = nlohmann::ordered_json;

// Lines of a command or a comment, in characters.
constexpr int kLargura = 100;

// Callers rely on this not returning: they go straight on to use the value they have just checked.
// The place in onde grows as the check goes deeper, as in "frX.demo.json: runs[1].book".
[[noreturn]] void Falha(const std::string& onde, const std::string& motivo) {
    throw rtl::Exception("Execuções de demonstração inválidas em " + onde + ": " + motivo);
}

std::string Texto(const ojson& j, const char* chave, const std::string& onde, bool obrigatorio) {
    // The key is tested first because operator[] on a const object is undefined for a missing key
    // in nlohmann::json. An optional key may be absent, but one that is present must still hold a
    // string.
    if (!j.contains(chave)) {
        if (obrigatorio) Falha(onde, "falta '" + std::string(chave) + "'");
        return "";
    }
    if (!j[chave].is_string()) Falha(onde + "." + chave, "esperava um texto");
    return j[chave].get<std::string>();
}

bool Logico(const ojson& j, const char* chave, const std::string& onde, bool padrao) {
    if (!j.contains(chave)) return padrao;
    // A number is refused, so 1 does not pass for true.
    if (!j[chave].is_boolean()) Falha(onde + "." + chave, "esperava true ou false");
    return j[chave].get<bool>();
}

// A word of a shell's command line: quoted when the shell would split or
// read it.
std::string Palavra(const std::string& s) {
    // An empty word needs its quotes, or the shell would drop it and the option before it would
    // take the next word as its value.
    bool simples = !s.empty();
    // Unsigned, since std::isalnum is undefined for the negative values a plain char can have.
    for (unsigned char c : s)
        if (!(std::isalnum(c) || std::string_view("_./=:,+-@%").find(static_cast<char>(c)) != std::string_view::npos))
            simples = false;
    if (simples) return s;
    std::string out = "\"";
    for (char c : s) {
        // These four keep their meaning inside double quotes in a POSIX shell, so a$b is written
        // "a\$b".
        if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Units that stay on one line (an option with its value), laid out in lines
// of kLargura: the first at the margin, the rest indented, each but the last
// ending in the shell's line continuation.
std::string Linhas(const std::vector<std::string>& unidades) {
    std::string out, linha;
    for (const auto& u : unidades) {
        // The 1 is the joining space and the 2 the room for the continuation, counted for the last
        // unit too: 89 characters and a unit of 12 make 104, so a new line starts. A unit longer
        // than a line is left whole.
        if (!linha.empty() && rtl::Length(linha) + 1 + rtl::Length(u) + 2 > kLargura) {
            out += linha + " \\\n";
            linha = "    " + u;
        } else {
            linha += (linha.empty() ? "" : " ") + u;
        }
    }
    return out + linha + "\n";
}

std::string Comentario(const std::string& texto) {
    std::string out, linha = "#";
    std::istringstream palavras(texto);
    std::string p;
    // Reading word by word turns a line break in the note into a space, so no part of it lands
    // outside a comment line.
    while (palavras >> p) {
        if (linha != "#" && rtl::Length(linha) + 1 + rtl::Length(p) > kLargura) {
            out += linha + "\n";
            linha = "#";
        }
        linha += " " + p;
    }
    return out + linha + "\n";
}

}  // namespace

std::vector<TnrwExecucaoDemo> TnrwExemplos::Ler(const std::string& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) throw rtl::Exception("Não foi possível ler as execuções de demonstração em '" + arquivo + "'.");
    std::stringstream ss;
    // An empty file gives an empty text, which the parser then refuses.
    ss << f.rdbuf();
    return LerTexto(ss.str(), arquivo);
}

std::vector<TnrwExecucaoDemo> TnrwExemplos::LerTexto(const std::string& texto, const std::string& onde) {
    ojson j;
    try {
        j = ojson::parse(texto);
    } catch (const ojson::parse_error& e) {
        Falha(onde, e.what());
    }
    // The order matters: "runs" is looked up only once it is known to exist. The size test refuses
    // any other key beside it.
    if (!j.is_object() || j.size() != 1 || !j.contains("runs") || !j["runs"].is_array() || j["runs"].empty())
        Falha(onde, "esperava {\"runs\": [...]} com ao menos uma execução");
    static const std::set<std::string> chaves{"note", "empresa", "estab", "params", "book", "actions", "output", "record"};
    std::vector<TnrwExecucaoDemo> out;
    for (std::size_t k = 0; k < j["runs"].size(); ++k) {
        const auto& r = j["runs"][k];
        const std::string aqui = onde + ": runs[" + std::to_string(k) + "]";
        if (!r.is_object()) Falha(aqui, "esperava um objeto");
        // A misspelt optional key would otherwise be ignored and its default used unnoticed.
        for (const auto& it : r.items())
            if (!chaves.count(it.key())) Falha(aqui, "chave desconhecida '" + it.key() + "'");
        TnrwExecucaoDemo e;
        e.Nota = Texto(r, "note", aqui, true);
        // Without the key the struct's own default stays.
        if (r.contains("empresa")) e.Empresa = Texto(r, "empresa", aqui, true);
        e.Estab = Texto(r, "estab", aqui, true);
        if (!r.contains("params") || !r["params"].is_object()) Falha(aqui + ".params", "esperava um objeto NOME: VALOR");
        // ordered_json iterates in the file's order, which Comandos then keeps for the -p options.
        for (const auto& it : r["params"].items()) {
            if (!it.value().is_string()) Falha(aqui + ".params." + it.key(), "esperava um texto");
            e.Params.emplace_back(it.key(), it.value().get<std::string>());
        }
        e.Livro = Logico(r, "book", aqui, false);
        if (r.contains("actions")) {
            if (!r["actions"].is_array()) Falha(aqui + ".actions", "esperava uma lista de nomes");
            for (const auto& a : r["actions"]) {
                if (!a.is_string()) Falha(aqui + ".actions", "esperava uma lista de nomes");
                e.Acoes.push_back(a.get<std::string>());
            }
        }
        e.Saida = Texto(r, "output", aqui, false);
        e.Registrar = Logico(r, "record", aqui, true);
        out.push_back(std::move(e));
    }
    return out;
}

std::string TnrwExemplos::Comandos(const std::string& programa, const std::string& plugin,
                                   const std::vector<TnrwExecucaoDemo>& execucoes) {
    std::string out;
    for (std::size_t k = 0; k < execucoes.size(); ++k) {
        const auto& e = execucoes[k];
        std::vector<std::string> u{Palavra(programa) + " run " + Palavra(plugin), "--db demo.db", "--empresa " + Palavra(e.Empresa),
                                   "--estab " + Palavra(e.Estab)};
        // Name and value are quoted as one word, so the shell passes them on as a single argument.
        for (const auto& [nome, valor] : e.Params) u.push_back("-p " + Palavra(nome + "=" + valor));
        // A book in its graphic model; the line under it tells the rest.
        if (e.Livro) u.push_back("-p ReportFor=1");
        for (const auto& a : e.Acoes) u.push_back("--acao " + Palavra(a));
        // The number is the run's place among all the runs, whether or not the others name their
        // output: the second gets frX-2.pdf.
        const std::string saida = !e.Saida.empty() ? e.Saida : plugin + (k == 0 ? "" : "-" + std::to_string(k + 1)) + ".pdf";
        u.push_back("-o " + Palavra(saida));
        if (k > 0) out += "\n";
        out += Comentario(e.Nota) + Linhas(u);
        if (e.Livro)
            out += "# livro: -p ReportFor=0 imprime o modelo texto; -p pAtualizarControleLivro=1 --yes grava a numeração\n";
    }
    return out;
}
