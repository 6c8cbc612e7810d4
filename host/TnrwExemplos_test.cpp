// The demo files read, and their runs laid out as command lines to paste.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TnrwExemplos.h"

namespace {

// Takes the demo text through both steps, LerTexto and then Comandos, so a case fails if either
// one changes. The plug-in name given here is the one the default output names are built from.
std::string Comandos(const std::string& texto) {
    return TnrwExemplos::Comandos("build/bin/nrwhost", "frX", TnrwExemplos::LerTexto(texto, "frX.demo.json"));
}

// Gives back the message LerTexto raises. A text that is wrongly accepted yields no message, which
// cannot match the prefix expected below, so the case fails. An exception of another type is not
// caught and fails the test by itself.
std::string Erro(const std::string& texto) {
    try {
        TnrwExemplos::LerTexto(texto, "frX.demo.json");
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "";
}

}  // namespace

// Each run under its note: parameters in the file's order, a value the shell
// would split or read quoted, lines cut between options, a book in its
// graphic model with what else it does, buttons pressed, the output named or
// named after the plug-in and the run.
TEST(TnrwExemplos, RunsBecomeCommandLines) {
    // One demo file's JSON and the whole text expected for it, compared exactly, line breaks and
    // indentation included; nome only labels a failure.
    struct Caso {
        const char* nome;
        std::string demo, esperado;
    };
    // The cuts follow from the 100-character limit. In the first case the line has 64 characters
    // and the title parameter 38, so 64 + 1 + 38 + 2 = 105 moves it down. In the long note, 94
    // characters plus a space and "state," make 101, so that word starts the second line. A change
    // to the limit or to the room kept for the continuation shifts these expected texts.
    const Caso casos[] = {
        {"order and quoting",
         R"({"runs": [{"note": "a capa", "estab": "1;2",
                       "params": {"pTituloLivro": "Registro de Entradas", "pDataInicial": "01/01/2026", "pX": "a$b"}}]})",
         "# a capa\n"
         "build/bin/nrwhost run frX --db demo.db --empresa 1 --estab \"1;2\" \\\n"
         "    -p \"pTituloLivro=Registro de Entradas\" -p pDataInicial=01/01/2026 -p \"pX=a\\$b\" -o frX.pdf\n"},
        {"every establishment",
         R"({"runs": [{"note": "todos", "estab": "", "params": {}}]})",
         "# todos\nbuild/bin/nrwhost run frX --db demo.db --empresa 1 --estab \"\" -o frX.pdf\n"},
        {"a book, a button, names",
         R"({"runs": [{"note": "o livro", "estab": "1", "params": {"pEstado": "SP"}, "book": true, "output": "livro.pdf",
                       "record": false},
                      {"note": "o DAR", "empresa": "2", "estab": "8", "params": {}, "actions": ["ExportacaoDAR"]}]})",
         "# o livro\n"
         "build/bin/nrwhost run frX --db demo.db --empresa 1 --estab 1 -p pEstado=SP -p ReportFor=1 \\\n"
         "    -o livro.pdf\n"
         "# livro: -p ReportFor=0 imprime o modelo texto; -p pAtualizarControleLivro=1 --yes grava a numeração\n"
         "\n"
         "# o DAR\n"
         "build/bin/nrwhost run frX --db demo.db --empresa 2 --estab 8 --acao ExportacaoDAR -o frX-2.pdf\n"},
        {"a long note",
         R"({"runs": [{"note": "the ICMS of 2025 by nature of operation, each establishment under it, with the totals in the state, in other states and abroad", "estab": "1", "params": {}}]})",
         "# the ICMS of 2025 by nature of operation, each establishment under it, with the totals in the\n"
         "# state, in other states and abroad\n"
         "build/bin/nrwhost run frX --db demo.db --empresa 1 --estab 1 -o frX.pdf\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A mismatch is reported and the loop goes on, so one run shows all the failing cases.
        EXPECT_EQ(Comandos(c.demo), c.esperado);
    }
}

// A file that is not a demo file is refused, naming the entry at fault.
TEST(TnrwExemplos, AFaultyFileIsNamed) {
    // Start of every message, up to the file name LerTexto was given; the cases add what follows
    // it.
    const std::string prefixo = "Execuções de demonstração inválidas em frX.demo.json";
    // Each faulty text with what must come after the prefix. Runs are counted from zero, so a
    // fault in the second one is reported at runs[1]. The malformed "{" expects just the
    // separator, because the rest of that message is the JSON library's own wording.
    const std::pair<std::string, std::string> casos[] = {
        {"{", ": "},
        {R"({"runs": []})", ": esperava {\"runs\": [...]} com ao menos uma execução"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": {}}], "x": 1})", ": esperava {\"runs\": [...]} com ao menos uma execução"},
        {R"({"runs": [{"estab": "1", "params": {}}]})", ": runs[0]: falta 'note'"},
        {R"({"runs": [{"note": "n", "estab": 1, "params": {}}]})", ": runs[0].estab: esperava um texto"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": ["pA=1"]}]})", ": runs[0].params: esperava um objeto NOME: VALOR"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": {"pA": 1}}]})", ": runs[0].params.pA: esperava um texto"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": {}, "livro": true}]})", ": runs[0]: chave desconhecida 'livro'"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": {}}, {"note": "n", "estab": "1", "params": {}, "book": 1}]})",
         ": runs[1].book: esperava true ou false"},
        {R"({"runs": [{"note": "n", "estab": "1", "params": {}, "actions": "A"}]})", ": runs[0].actions: esperava uma lista de nomes"},
    };
    for (const auto& [demo, motivo] : casos) {
        SCOPED_TRACE(demo);
        const std::string erro = Erro(demo);
        // Only the expected length is compared, which leaves the parser's wording free; a shorter
        // message is taken whole by substr and simply differs.
        EXPECT_EQ(erro.substr(0, prefixo.size() + motivo.size()), prefixo + motivo);
    }
}
