// nrwhost end to end: the demo database, a report to a text file, and the
// failures a user meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "NrwTestHost.h"
#include "TnConexaoFirebird.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
using Saida = nrwteste::TSaidaHost;
Saida Rodar(const std::string& args) { return nrwteste::RodarHost(args); }
std::string Ler(const fs::path& p) { return nrwteste::LerArquivo(p.string()); }

// A fresh folder under the temporary one, with the demo database in it.
fs::path PastaComDemo(const std::string& nome) {
    // The folder is wiped before use, so that what an interrupted run left behind cannot satisfy a
    // later check that a file exists. The name is the test's own, since two tests sharing one
    // would delete each other's files.
    fs::path dir = nrwteste::CaminhoTemporario(nome);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // BancoDemo answers an empty text on success. EXPECT is used because gtest's ASSERT macros
    // return without a value and so do not compile in a function that returns a path; a test that
    // calls this goes on even when the database was not made.
    EXPECT_EQ(nrwteste::BancoDemo((dir / "demo.db").string()), "");
    return dir;
}
// The characters of a UTF-8 text, one string each.
std::vector<std::string> Caracteres(const std::string& s) {
    // Columns must be counted in characters, as the form aligns them, while std::string counts
    // bytes. "ã" is the two bytes C3 A3: C3 starts a new entry and A3, whose top bits are 10,
    // joins it, giving one entry for one character.
    std::vector<std::string> r;
    for (unsigned char c : s) {
        // A continuation byte at the very start has no entry to join and becomes one of its own,
        // which keeps back() from being called on an empty vector.
        if ((c & 0xC0) == 0x80 && !r.empty()) r.back() += static_cast<char>(c);
        else r.emplace_back(1, static_cast<char>(c));
    }
    return r;
}

// A line of the parameter form as `params` prints it: the cells under each
// heading (columns counted in characters) and whether it is marked.
struct TLinhaForm {
    // True when the line begins with an asterisk, which the form uses for a value or a state that
    // differs from the definition's default.
    bool marcada = false;
    // Keyed by the heading's text, accents included. A parsed line holds all five headings, with
    // an empty text for a blank cell, so at() finds each of them.
    std::map<std::string, std::string> celula;
};

// Reads in two phases: lines are skipped until one holds all five headings, then each line is a
// row until the first empty one. A text without the heading gives an empty vector, which is why
// callers compare the number of rows before indexing.
std::vector<TLinhaForm> LerFormulario(const std::string& texto) {
    std::istringstream in(texto);
    std::string linha;
    std::vector<std::pair<std::string, std::size_t>> colunas;  // heading, first character
    std::vector<TLinhaForm> r;
    while (std::getline(in, linha)) {
        auto cs = Caracteres(linha);
        if (colunas.empty()) {
            for (const char* t : {"Parâmetro", "Legenda", "Tipo", "Padrão", "Valor"}) {
                auto pos = linha.find(t);
                if (pos == std::string::npos) break;
                // find gives a byte offset, so the text before the heading is counted again in
                // characters. With "  Parâmetro        Legenda" the second heading is at byte 20
                // but at character 19, because "â" takes two bytes.
                colunas.emplace_back(t, Caracteres(linha.substr(0, pos)).size());
            }
            // A line with some of the headings is not the heading line; what it gave is dropped so
            // that the next line starts from nothing. Either way the line is passed over, so the
            // heading itself never becomes a row.
            if (colunas.size() < 5) colunas.clear();
            continue;
        }
        // The empty line separates the table from the note that explains the asterisk. Reading on
        // would take that note, which starts with "*", for one more marked row.
        if (linha.empty()) break;
        TLinhaForm l;
        l.marcada = linha[0] == '*';
        for (std::size_t c = 0; c < colunas.size(); ++c) {
            // A cell reaches from its heading's column to the next heading's, and the last one to
            // the end of the line, so a long value or a note after it stays whole in "Valor".
            std::size_t fim = c + 1 < colunas.size() ? colunas[c + 1].second : cs.size();
            std::string cel;
            // The second bound matters for lines that end before the column does, for instance
            // when the value is blank and no padding follows it.
            for (std::size_t i = colunas[c].second; i < fim && i < cs.size(); ++i) cel += cs[i];
            // Cuts the padding on the right. In a cell of spaces alone find_last_not_of gives
            // npos, and npos + 1 wraps to 0, so the cell becomes an empty text.
            l.celula[colunas[c].first] = cel.substr(0, cel.find_last_not_of(' ') + 1);
        }
        r.push_back(l);
    }
    return r;
}
}  // namespace

// The same ten lines are expected with and without values on the command line; what changes
// between the two passes is the "Valor" column, the asterisks and the note under the table. The
// refusals follow, each with its full message.
TEST(nrwhost, ParamsListsTheDefinitionsFormAndTheValuesGiven) {
    struct Linha {
        const char *nome, *legenda, *tipo, *padrao;
    };
    const Linha esperadas[] = {
        {"pDataInicial", "Data inicial", "date", ""},
        {"pDataFinal", "Data final", "date", ""},
        {"ReportFor", "Modelo (0 texto, 1 gráfico)", "integer", "1"},
        {"pImprimirTermos", "Imprimir os termos", "boolean", "1"},
        {"pAtualizarControleLivro", "Atualizar o controle dos livros", "boolean", "0"},
        {"pAssinCont", "Assinatura do contador", "integer", "0"},
        {"pCodigoCont", "Contador", "text", ""},
        {"pAssinSocio", "Assinatura do sócio", "integer", "0"},
        {"pDetalharIPI", "Detalhar o IPI", "text", "0"},
        {"pDataEncExercSocial", "Encerramento do exercício social", "text", ""},
    };
    // The values given; one equal to its default leaves its line unmarked.
    const std::map<std::string, std::string> dados = {
        {"pDataInicial", "01/01/2026"}, {"ReportFor", "0"}, {"pImprimirTermos", "1"}};
    for (bool comValores : {false, true}) {
        SCOPED_TRACE(comValores ? "com valores" : "sem valores");
        std::string args = "params frIpiLedger";
        if (comValores)
            for (const auto& [n, v] : dados) args += " -p " + n + "=" + v;
        auto s = Rodar(args);
        ASSERT_EQ(s.codigo, 0) << s.texto;
        auto linhas = LerFormulario(s.texto);
        // Must stop the test on a mismatch: the loop below uses the row's index on the table of
        // expected lines, so the order of the parameters is checked as well.
        ASSERT_EQ(linhas.size(), std::size(esperadas)) << s.texto;
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const auto& e = esperadas[i];
            auto& c = linhas[i].celula;
            SCOPED_TRACE(e.nome);
            EXPECT_EQ(c["Parâmetro"], e.nome);
            EXPECT_EQ(c["Legenda"], e.legenda);
            EXPECT_EQ(c["Tipo"], e.tipo);
            EXPECT_EQ(c["Padrão"], e.padrao);
            // Without values the lookup is replaced by end(), so one set of expectations serves
            // both passes: a parameter that was not given shows its default and has no mark.
            auto dado = comValores ? dados.find(e.nome) : dados.end();
            EXPECT_EQ(c["Valor"], dado != dados.end() ? dado->second : e.padrao);
            // Being given is not enough for a mark. ReportFor=0 differs from its default 1 and is
            // marked, pImprimirTermos=1 equals its default and is not, and pDataFinal was not
            // given, so it stays empty and unmarked.
            EXPECT_EQ(linhas[i].marcada, dado != dados.end() && dado->second != e.padrao);
        }
        // The note explaining the asterisk is expected in the pass that has marked lines and must
        // be absent from the other.
        EXPECT_EQ(s.texto.find("* valor ou estado diferente") != std::string::npos, comValores) << s.texto;
    }

    struct Caso {
        std::string args, mensagem;
    };
    const Caso falhas[] = {
        {"params frNaoExiste", "Relatório 'frNaoExiste' não encontrado"},
        {"params frIpiLedger -p pNada=1", "O relatório frIpiLedger não tem o parâmetro 'pNada'"},
        {"params frIpiLedger -p pDataFinal=31/02/2026",
         "Parâmetro \"Data final\" (pDataFinal): '31/02/2026' não é uma data válida (dd/mm/aaaa)."},
        {"params frIpiLedger -p ReportFor=x", "Parâmetro \"Modelo (0 texto, 1 gráfico)\" (ReportFor): 'x' não é um número inteiro válido."},
        {"params frIpiLedger -p pImprimirTermos=sim", "Parâmetro \"Imprimir os termos\" (pImprimirTermos): 'sim' não é 0 (não) nem 1 (sim)."},
        {"params frIpiLedger -p semIgual", "Parâmetro mal formado: 'semIgual'"},
    };
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.args);
        auto s = Rodar(f.args);
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(f.mensagem), std::string::npos) << s.texto;
        // "Parâmetro" followed by two spaces is the form's heading, whereas the messages have one
        // space after the word. Its absence shows that a refused value stops the command before
        // any of the form is printed.
        EXPECT_EQ(s.texto.find("Parâmetro  "), std::string::npos) << s.texto;
    }
}

// The form's events on a plug-in that works on its form: opening it makes
// the initial date required, a date entered fills the final one, not
// printing the terms disables the book number; pEventos shows the order in
// which the events were fired.
TEST(nrwhost, ParamsShowsWhatTheFormsEventsChanged) {
    // The plug-in folder is a string literal from the build, joined to its neighbours by the
    // compiler, so it must stay a macro that expands to a literal.
    const std::string base = "--plugins \"" NRW_TEST_PLUGIN_DIR "\" params frTesteFormulario";
    // The order and the spelling are part of the test. pImprimirTermos comes first here although
    // the form lists it after the dates, and the events must follow the command line; pdatainicial
    // in small letters must still reach pDataInicial.
    auto s = Rodar(base + " -p pImprimirTermos=0 -p pdatainicial=15/03/2026");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    // Compared whole, so spacing and order count. 15/03/2026 as initial date makes the final one
    // 31/03/2026, the end of that month. pNumeroLivro keeps its default 1 and yet has an asterisk,
    // because being disabled is a change of state. Each "entrar" shows the value before the change
    // and each "mudar" the one after it.
    EXPECT_EQ(s.texto,
              "  Parâmetro        Legenda                Tipo     Padrão  Valor\n"
              "* pDataInicial     Data inicial           date             15/03/2026 (obrigatório)\n"
              "* pDataFinal       Data final             date             31/03/2026\n"
              "* pImprimirTermos  Imprimir os termos     boolean  1       0\n"
              "* pNumeroLivro     Número do livro        integer  1       1 (desabilitado)\n"
              "* pEventos         Eventos do formulário  text             abrir, entrar pImprimirTermos=1, "
              "mudar pImprimirTermos=0, sair pImprimirTermos, entrar pDataInicial=, mudar pDataInicial=15/03/2026, "
              "sair pDataInicial\n"
              "\n"
              "* valor ou estado diferente do padrão da definição\n");

    // Without values the form still opens: only what opening it did shows.
    auto aberto = Rodar(base);
    ASSERT_EQ(aberto.codigo, 0) << aberto.texto;
    auto linhas = LerFormulario(aberto.texto);
    ASSERT_EQ(linhas.size(), 5u) << aberto.texto;
    // In the form's order, value and mark. The state is written in the value's cell, so a required
    // date still empty reads just "(obrigatório)". The book number is back to an unmarked 1, since
    // no terms were switched off in this run.
    const std::pair<const char*, bool> valores[] = {
        {"(obrigatório)", true}, {"", false}, {"1", false}, {"1", false}, {"abrir", true}};
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(linhas[i].celula["Parâmetro"]);
        EXPECT_EQ(linhas[i].celula["Valor"], valores[i].first);
        EXPECT_EQ(linhas[i].marcada, valores[i].second);
    }
}

TEST(nrwhost, RunsTheBackCoverOnTheDemoDatabase) {
    fs::path dir = nrwteste::CaminhoTemporario("nrwhost-e2e");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string db = (dir / "demo.db").string();
    // Everything below needs the database, so a failure to make it ends the test here.
    ASSERT_EQ(nrwteste::BancoDemo(db), "");

    auto lista = Rodar("list");
    EXPECT_EQ(lista.codigo, 0);
    // The listing separates its fields with tabs: the library's name, the class name and the
    // version. A change to that layout breaks this search.
    EXPECT_NE(lista.texto.find("frBookBackCover\tTfrBookBackCover\t[versao: 1.0.0.0]"), std::string::npos) << lista.texto;

    fs::path txt = dir / "out.txt";
    auto ok = Rodar("run frBookBackCover --db \"" + db + "\" --empresa 1 --estab 1 -p pTituloLivro=\"Registro de Saídas\" "
                    "-p pDataInicial=01/01/2026 -p pDataFinal=31/12/2026 -o \"" + txt.string() + "\"");
    ASSERT_EQ(ok.codigo, 0) << ok.texto;
    std::string t = Ler(txt);
    // The title is given as "Registro de Saídas" and comes out in capitals except for the accented
    // letter, so the text looked for must keep the small "í". The company's name further down has
    // its "Ã" as a capital already.
    EXPECT_NE(t.find("REGISTRO DE SAíDAS"), std::string::npos) << t;
    EXPECT_NE(t.find("ANO 2026"), std::string::npos) << t;
    EXPECT_NE(t.find("COMERCIAL ANDORINHA LTDA - MATRIZ SÃO PAULO"), std::string::npos) << t;
    EXPECT_NE(t.find("CNPJ: 12.345.678/0001-90"), std::string::npos) << t;

    fs::path pdf = dir / "out.pdf";
    // No --estab this time: the run must then cover all the establishments of company 1, which the
    // page count below confirms.
    auto okPdf = Rodar("run frBookBackCover --db \"" + db + "\" --empresa 1 -p pDataInicial=01/01/2026 "
                       "-p pDataFinal=31/12/2026 -o \"" + pdf.string() + "\"");
    ASSERT_EQ(okPdf.codigo, 0) << okPdf.texto;
    // One page an establishment of the company, as many as the demo has.
    const int estabs = [&] {
        // The number is read from the database the report used, so the demo may gain
        // establishments without this test changing.
        TnClientDataSet ds;
        AbrirConexao(db)->Consultar("select count(*) N from ESTAB where CODIGOEMPRESA = 1", {}, ds);
        return ds.FieldByName("N")->AsInteger();
    }();
    // With a single establishment the page count would be the same whether or not the missing
    // --estab selected them all, and the next check would prove nothing.
    EXPECT_GT(estabs, 1);
    EXPECT_NE(okPdf.texto.find("(" + std::to_string(estabs) + " página(s))"), std::string::npos) << okPdf.texto;
    // rfind with position 0 looks at the start of the text alone, so this asks whether the file
    // begins with the PDF signature without searching the rest of it.
    EXPECT_EQ(Ler(pdf).rfind("%PDF-", 0), 0u);
    // The refused run below is given the same path, so the good file must go first or the check
    // that nothing was written would find it.
    fs::remove(pdf);
    auto bad = Rodar("run frBookBackCover --db \"" + db + "\" --empresa 1 -p pDataInicial=abc -p pDataFinal=31/12/2026 -o \"" +
                     pdf.string() + "\"");
    EXPECT_NE(bad.codigo, 0);
    EXPECT_NE(bad.texto.find("'abc' não é uma data válida"), std::string::npos) << bad.texto;
    EXPECT_FALSE(fs::exists(pdf));
    // Neither the report nor a file of the same name ending in ".parcial" may remain after a
    // refused run.
    EXPECT_FALSE(fs::exists(dir / "out.pdf.parcial"));

    struct Caso {
        std::string args;
        std::string mensagem;
    };
    // Each of these must end with a status other than 0 and a message that names what was wrong.
    // The first four concern the plug-in, the database file, a -p without "=" and an unknown
    // parameter; the last is an establishment list that holds more than codes.
    const Caso falhas[] = {
        {"run frNaoExiste --db \"" + db + "\" --empresa 1", "Relatório 'frNaoExiste' não encontrado"},
        {"run frBookBackCover --db \"" + (dir / "nada.db").string() + "\" --empresa 1",
         "Não foi possível abrir o banco de dados"},
        {"run frBookBackCover --db \"" + db + "\" --empresa 1 -p semIgual", "Parâmetro mal formado: 'semIgual'"},
        {"run frBookBackCover --db \"" + db + "\" --empresa 1 -p pNada=1", "não tem o parâmetro 'pNada'"},
        {"run frBookBackCover --db \"" + db + "\" --empresa 1 --estab \"1 or 1=1\"", "Lista de códigos inválida"},
    };
    for (const auto& f : falhas) {
        SCOPED_TRACE(f.args);
        auto s = Rodar(f.args);
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(f.mensagem), std::string::npos) << s.texto;
    }
    fs::remove_all(dir);
}

// Without a terminal the report's message boxes and questions still show:
// each on standard error as it comes (a question with the answer it got)
// and in the trace of the json output. --yes and --no answer as before.
TEST(nrwhost, MessagesAndQuestionsReachStandardErrorAndTheTraceWithoutATerminal) {
    const fs::path dir = PastaComDemo("nrwhost-dialogos");
    const std::string db = (dir / "demo.db").string();
    const fs::path saida = dir / "saida.json", out = dir / "out.txt", err = dir / "err.txt";
    // The break is CR LF here because the trace keeps the message's text as it was given; on
    // standard error the same message is expected with a plain line feed.
    const std::string gare = "Informe a data de pagamento para calcular os juros e a multa.\r\n"
                             "Juros e Multas serão carregados do lançamento de débito.";
    const std::string pergunta = "Deseja realmente atualizar a numeração dos livros e páginas no controle dos livros?";
    const std::string dar = "Arquivo do DAR gravado em " + (dir / "DAR-ICMS-1-8-202503.txt").string() + " (2 débito(s)).";
    // pAtualizarControleLivro=1 is what makes this book ask its question. Three cases share the
    // text and differ in --yes, --no or neither.
    const std::string livro = "frIcmsLedgerOtherStates --empresa 1 --estab 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/01/2025 "
                              "-p pEstado=SP -p pAtualizarControleLivro=1";
    struct Caso {
        std::string nome, run;
        // Compared as a whole object, so a missing "answer" and a null one are different things:
        // null stands for a box or question that got no answer, while the message shown after the
        // print has no such key and an empty list of buttons.
        json dialogo;       // as the trace holds it
        std::string linha;  // as standard error shows it
    };
    // nlohmann turns a braced list into an object when each element is a pair that begins with a
    // string, and otherwise into an array, so {"Sim", "Não"} stays an array. The empty list of
    // buttons has to be json::array(), because empty braces would give null.
    const Caso casos[] = {
        {"the SP GARE falls back on the debit's interest and fine",
         "frGareStatementSP --empresa 1 --estab 1 -p pDataInicial=01/02/2026 -p pDataFinal=28/02/2026 -p pQtdeVia=1 "
         "-p pCalcularMultaJuros=1 -p pDataPagamento=",
         {{"text", gare}, {"buttons", {"Ok"}}, {"answer", nullptr}},
         "Informe a data de pagamento para calcular os juros e a multa.\n"
         "Juros e Multas serão carregados do lançamento de débito. [Ok]\n"},
        {"--yes", livro + " --yes", {{"text", pergunta}, {"buttons", {"Sim", "Não"}}, {"answer", "Sim"}},
         pergunta + " [Sim/Não] Sim\n"},
        {"--no", livro + " --no", {{"text", pergunta}, {"buttons", {"Sim", "Não"}}, {"answer", "Não"}},
         pergunta + " [Sim/Não] Não\n"},
        {"no answer: the refusal", livro, {{"text", pergunta}, {"buttons", {"Sim", "Não"}}, {"answer", nullptr}},
         pergunta + " [Sim/Não] (sem resposta)\n"},
        {"a message box of a button pressed after the print",
         "frDarStatementDF --empresa 1 --estab 8 -p pPeriodo=01/03/2025 -p pQtdVias=2 --acao ExportacaoDAR "
         "--pasta-arquivos \"" + dir.string() + "\"",
         {{"text", dar}, {"buttons", json::array()}}, dar + "\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The shell is called directly because the two streams must be kept apart: the dialogs are
        // looked for in standard error alone. Input comes from /dev/null, so the host has no
        // terminal to ask and a question cannot hang the test.
        const std::string cmd = "\"" + nrwteste::PastaBinarios() + "/nrwhost\" run " + c.run + " --db \"" + db + "\" -o \"" +
                                saida.string() + "\" > \"" + out.string() + "\" 2> \"" + err.string() + "\" < /dev/null";
        // Status 0 is expected in all five cases, the unanswered question included: it leaves the
        // update undone but the report is still printed.
        ASSERT_EQ(std::system(cmd.c_str()), 0) << Ler(out) << Ler(err);
        EXPECT_NE(Ler(err).find(c.linha), std::string::npos) << Ler(err);
        std::vector<json> dialogos;
        // The JSON output is one array of items of several kinds. Those of kind "dialog" are
        // picked out, and "kind" and "pass" are removed because the expected objects do not carry
        // them.
        for (auto& i : json::parse(Ler(saida)))
            if (i["kind"] == "dialog") {
                i.erase("kind");
                i.erase("pass");
                dialogos.push_back(i);
            }
        // The vectors are compared, not searched, so the run must have shown exactly one dialog;
        // one recorded twice would fail here.
        EXPECT_EQ(dialogos, std::vector<json>{c.dialogo});
    }
    fs::remove_all(dir);
}

TEST(nrwhost, ListsTheRecordedBookPeriodsAndRefusesAHostileList) {
    fs::path dir = nrwteste::CaminhoTemporario("nrwhost-periodos");
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string db = (dir / "demo.db").string();
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    fs::path txt = dir / "p.txt";
    std::string base = "run frBookPeriodControl --db \"" + db + "\" --empresa 1 -p pDataInicial=01/01/2025 "
                       "-p pDataFinal=31/12/2025 -o \"" + txt.string() + "\"";
    auto ok = Rodar(base);
    ASSERT_EQ(ok.codigo, 0) << ok.texto;
    std::string t = Ler(txt);
    for (const char* s : {"CONTROLE DE PERÍODOS DOS LIVROS", "Registro de Entradas", "Registro de Saídas", "Maria Contadora"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    // A regular expression because the number of spaces between the two columns depends on the
    // layout; what matters is that the date and "Anexo I" stand on one line in that order.
    EXPECT_TRUE(std::regex_search(t, std::regex("31/12/2025 +Anexo I"))) << t;
    fs::remove(txt);
    // The same command as the good run with one more parameter, so the list is the sole cause of
    // the refusal. The file is removed first, which lets its absence afterwards show that nothing
    // was printed.
    auto ruim = Rodar(base + " -p \"pTipoControleLivro=1;2) or 1=1 --\"");
    EXPECT_NE(ruim.codigo, 0);
    EXPECT_NE(ruim.texto.find("Lista de códigos inválida: '1;2) or 1=1 --'"), std::string::npos) << ruim.texto;
    EXPECT_FALSE(fs::exists(txt));
    fs::remove_all(dir);
}

// A definition that cannot print is refused when it loads, naming its entry;
// a band that fits the definition's page but not the one the report turns to
// (landscape) ends the run. Either way nothing is written and no sheet of the
// book is recorded.
TEST(nrwhost, InvalidDefinitionIsNamed) {
    const fs::path dir = PastaComDemo("nrwhost-def");
    const std::string db = (dir / "demo.db").string();
    const fs::path pasta = dir / "plugins";
    // The cases rewrite definitions, so they work in a plug-in folder of their own and leave the
    // built ones untouched. The fragment files are copied for all cases; the library and its
    // definition are added per case.
    fs::create_directories(pasta);
    for (const auto& e : fs::directory_iterator(NRW_PLUGIN_DIR))
        if (e.path().string().ends_with(".fragment.json")) fs::copy_file(e.path(), pasta / e.path().filename());
    // Counts the recorded book periods through a connection opened for each call, so that it sees
    // what the host, running as another process, may have written in between.
    const auto registrados = [&] {
        auto c = AbrirConexao(db);
        TnClientDataSet ds;
        c->Consultar("select count(*) N from CONTROLELIVROPERIODO", {}, ds);
        return ds.FieldByName("N")->AsInteger();
    };
    const std::string ipi = "frIpiLedger --empresa 1 --estab 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025 "
                            "-p ReportFor=1 -p pImprimirTermos=1";
    // Finds a band by its number, which is not its place in the array. The return type must be
    // spelled out: without "-> json&" the lambda would return a copy and the change made to it
    // would never reach the definition. A number that is not there throws, which gtest reports as
    // a failure of the test.
    const auto banda = [](json& d, int n) -> json& {
        for (auto& b : d["bands"])
            if (b["number"] == n) return b;
        throw std::runtime_error("sem banda");
    };
    struct Caso {
        std::string nome, run;
        // Receives the definition freshly parsed from the built file, so a change made for one
        // case does not carry over to the next. Where the message depends on the definition, it is
        // worked out from it.
        std::function<std::string(json&)> mudar;  // changes the definition, gives the message
    };
    const Caso casos[] = {
        {"a band without height", "frBookBackCover --empresa 1",
         [](json& d) {
             // Replaces the whole definition with a minimal one, so the missing height is the
             // first thing to be found wrong.
             d = json::parse(R"({"report": "frBookBackCover", "bands": [{"number": 8}]})");
             return "frBookBackCover.report.json): bands[0]: falta 'height'";
         }},
        {"a band taller than the page", ipi,
         [&](json& d) {
             // The path in the message uses the place in the array and its text uses the number:
             // band 9 is the second entry, hence bands[1]. A height of 5000 is far beyond the
             // usable 1045.
             banda(d, 9)["height"] = 5000;
             return "frIpiLedger.report.json): bands[1].height: a banda 9 (altura 5000) não cabe na página, de altura útil 1045";
         }},
        {"a top margin past the page's end", ipi,
         [](json& d) {
             d["page"]["margins"]["top"] = 20;
             return "frIpiLedger.report.json): page.margins.top: a margem superior (20 pol.) passa do fim da página "
                    "(altura 11,69 pol.)";
         }},
        {"an impossible font size", ipi,
         [&](json& d) {
             json& o = banda(d, 9)["objects"][0];
             // 100000 is over the limit of 784 points that the message states. The object's name
             // is read from the definition, so renaming it there does not break the case.
             o["font"]["size"] = 100000;
             return "bands[1].objects[0].font.size: a fonte de tamanho 100000 do objeto '" + o["name"].get<std::string>() +
                    "' não cabe na página (no máximo 784 pontos)";
         }},
        {"a parameter declared twice", ipi,
         [](json& d) {
             d["params"].push_back(d["params"][0]);
             // The copy goes to the end, so its index is the size after the insertion minus one:
             // with ten parameters declared the size becomes 11 and the message names params[10].
             return "frIpiLedger.report.json): params[" + std::to_string(d["params"].size() - 1) + "].name: parâmetro repetido '" +
                    d["params"][0]["name"].get<std::string>() + "'";
         }},
        {"a date whose default is not a date", ipi,
         [](json& d) {
             d["params"].push_back(json::parse(R"({"name": "pDataBase", "kind": "date", "default": "31/02/2025"})"));
             // The expected text begins at the closing bracket, which leaves the index of the
             // added parameter out of the comparison.
             return "].default: '31/02/2025' não é uma data válida (dd/mm/aaaa).";
         }},
        {"a band that does not fit the landscape page",
         "frEntryExitBook --empresa 1 --estab 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/03/2025 -p pImprimirTermos=1 "
         "-p pOrientacao=1",
         [&](json& d) {
             // This definition loads, since 900 fits the page it declares. pOrientacao=1 in the
             // command turns the page, whose usable height is then 758, and the run ends there; so
             // the message names the report and not the definition's file.
             banda(d, 9)["height"] = 900;
             return "frEntryExitBook: a banda 9 (altura 900) não cabe em página alguma: a página tem 758 de altura útil";
         }},
    };
    // Taken once before the cases; since none of them may record anything, the same number must
    // hold after each.
    const int antes = registrados();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string plugin = c.run.substr(0, c.run.find(' '));
        // Several cases use the same library, and copy_file would throw on the second copy without
        // skip_existing.
        fs::copy_file(fs::path(NRW_PLUGIN_DIR) / (plugin + ".so"), pasta / (plugin + ".so"), fs::copy_options::skip_existing);
        json d = json::parse(Ler(fs::path(NRW_PLUGIN_DIR) / (plugin + ".report.json")));
        const std::string mensagem = c.mudar(d);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the host reads it.
        std::ofstream(pasta / (plugin + ".report.json")) << d.dump(1);
        const fs::path saida = dir / "saida.txt";
        // The run asks for the book control to be updated and --yes would confirm it. Without
        // both, an unchanged count would say nothing about whether the failure came in time.
        auto s = Rodar("--plugins \"" + pasta.string() + "\" run " + c.run + " --db \"" + db +
                       "\" -p pAtualizarControleLivro=1 --yes -o \"" + saida.string() + "\"");
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(mensagem), std::string::npos) << s.texto;
        EXPECT_FALSE(fs::exists(saida));
        EXPECT_EQ(registrados(), antes);
        fs::remove(pasta / (plugin + ".report.json"));
    }
    fs::remove_all(dir);
}

TEST(nrwhost, RefusesParameterValuesNotOfTheirKind) {
    fs::path dir = PastaComDemo("nrwhost-tipos");
    const std::string db = (dir / "demo.db").string();
    struct Caso {
        std::string plugin, nome, valor;
        // The message quotes the value as typed and the parameter as declared: "pdatafinal" is
        // reported as pDataFinal.
        std::string mensagem;  // empty: the value is of its kind and passes
    };
    const std::string data = "não é uma data válida (dd/mm/aaaa).";
    const std::string inteiro = "não é um número inteiro válido.";
    // The cases sit on the edges. 2147483648 is one past the largest 32-bit integer and is not a
    // number here, while 2147483647 is one and fails against the bound of 9999 instead. "+7" and
    // -2147483648 pass, but " 5", "1.5" and "0x10" do not. 29/02/2025 has the right shape but 2025
    // is no leap year.
    const Caso casos[] = {
        {"frBookBackCover", "pDataInicial", "32/01/2025", "Parâmetro \"Data inicial\" (pDataInicial): '32/01/2025' " + data},
        {"frBookBackCover", "pDataInicial", "29/02/2025", "Parâmetro \"Data inicial\" (pDataInicial): '29/02/2025' " + data},
        {"frBookBackCover", "pdatafinal", "2025-01-01", "Parâmetro \"Data final\" (pDataFinal): '2025-01-01' " + data},
        {"frBookBackCover", "pDataInicial", "abc", "Parâmetro \"Data inicial\" (pDataInicial): 'abc' " + data},
        {"frBookBackCover", "pDataInicial", "", "Parâmetro \"Data inicial\" (pDataInicial): '' " + data},
        {"frBookBackCover", "pGeraInfExercicio", "sim", "Parâmetro \"Informar o exercício\" (pGeraInfExercicio): 'sim' não é 0 (não) nem 1 (sim)."},
        {"frBookBackCover", "pGeraInfExercicio", "2", "Parâmetro \"Informar o exercício\" (pGeraInfExercicio): '2' não é 0 (não) nem 1 (sim)."},
        {"frBookBackCover", "pGeraInfExercicio", "1", ""},
        {"frOpeningClosingTerms", "pNumeroLivro", "abc", "Parâmetro \"Número do livro\" (pNumeroLivro): 'abc' " + inteiro},
        {"frOpeningClosingTerms", "pNumeroLivro", "1.5", "Parâmetro \"Número do livro\" (pNumeroLivro): '1.5' " + inteiro},
        {"frOpeningClosingTerms", "pNumeroLivro", "0x10", "Parâmetro \"Número do livro\" (pNumeroLivro): '0x10' " + inteiro},
        {"frOpeningClosingTerms", "pNumeroLivro", " 5", "Parâmetro \"Número do livro\" (pNumeroLivro): ' 5' " + inteiro},
        {"frOpeningClosingTerms", "pNumeroLivro", "2147483648", "Parâmetro \"Número do livro\" (pNumeroLivro): '2147483648' " + inteiro},
        {"frOpeningClosingTerms", "pNumeroLivro", "", ""},
        {"frOpeningClosingTerms", "pNumeroLivro", "9999", ""},
        {"frOpeningClosingTerms", "pNumeroLivro", "+7", ""},
        {"frOpeningClosingTerms", "pAssinSocio", "-2147483648", ""},
        {"frOpeningClosingTerms", "pCodigoCont", "abc", ""},
        {"frOpeningClosingTerms", "pDataEncExercSocial", "1/2/25", ""},
        // An optional date may be left empty, not be something else.
        {"frOpeningClosingTerms", "pDataEncExercSocial", "", ""},
        {"frOpeningClosingTerms", "pDataEncExercSocial", "abc", "Parâmetro \"Encerramento do exercício social (vazio: a data final)\" (pDataEncExercSocial): 'abc' " + data},
        // Counts and sheet numbers within their declared bounds.
        {"frOpeningClosingTerms", "pNumeroLivro", "2147483647", "Parâmetro \"Número do livro\" (pNumeroLivro): '2147483647' não pode ser maior que 9999."},
        {"frOpeningClosingTerms", "pNumeroFolha", "-1", "Parâmetro \"Quantidade de folhas do livro\" (pNumeroFolha): '-1' não pode ser menor que 0."},
        {"frOpeningClosingTerms", "pNumeroFolha", "0", ""},
        {"frDarStatementDF", "pQtdVias", "2000000000", "Parâmetro \"Quantidade de vias de cada DAR\" (pQtdVias): '2000000000' não pode ser maior que 99."},
        {"frDarStatementDF", "pQtdVias", "-1", "Parâmetro \"Quantidade de vias de cada DAR\" (pQtdVias): '-1' não pode ser menor que 0."},
        {"frDarStatementDF", "pQtdVias", "99", ""},
        {"frMerchantBooksRequest", "PQtdLivrosRel", "100", "Parâmetro \"Linhas da relação de livros\" (PQtdLivrosRel): '100' não pode ser maior que 99."},
        {"frMerchantBooksRequest", "pValorAutenticação", "12,5x", "Parâmetro \"Valor da autenticação por livro\" (pValorAutenticação): '12,5x' não é um número válido."},
        {"frMerchantBooksRequest", "pValorAutenticação", "12,50", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.plugin + " " + c.nome + "=" + c.valor);
        fs::path txt = dir / "saida.txt";
        auto s = Rodar("run " + c.plugin + " --db \"" + db + "\" --empresa 1 --estab 1 -p \"" + c.nome + "=" + c.valor +
                       "\" -o \"" + txt.string() + "\"");
        // A value of the right kind does not promise a finished report, as the command gives no
        // other parameter and the run may stop for another reason. So the exit status is left out
        // and the check is that no complaint about a parameter appears.
        if (c.mensagem.empty()) {
            EXPECT_EQ(s.texto.find("Parâmetro "), std::string::npos) << s.texto;
        } else {
            EXPECT_NE(s.codigo, 0);
            EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
            EXPECT_FALSE(fs::exists(txt));
        }
        // An accepted value may have produced the file, which would spoil the next refusal's
        // check. Removing a file that is not there is no error.
        fs::remove(txt);
    }
    fs::remove_all(dir);
}

// exemplos prints a plug-in's demo runs as commands that, pasted into a shell
// beside the demo database, print each run to its file (a book, a form's
// button pressed after the print with its file beside the output); a
// plug-in without demo runs, or unknown, is said so.
TEST(nrwhost, ExemplosPrintsTheDemoRunsAsCommandsThatRun) {
    const fs::path dir = PastaComDemo("nrwhost-exemplos");
    std::string script;
    for (const char* plugin : {"frIcmsLedgerRS", "frDarStatementDF"}) {
        const auto s = Rodar(std::string("exemplos ") + plugin);
        ASSERT_EQ(s.codigo, 0) << s.texto;
        // The commands name the database as plain demo.db, so they work when run from the folder
        // that holds it.
        EXPECT_NE(s.texto.find(std::string(" run ") + plugin + " --db demo.db --empresa 1 --estab "), std::string::npos)
            << s.texto;
        script += s.texto;
    }
    // The second line starts with "#", which makes the remark a shell comment: the whole output
    // can be run as a script without editing.
    EXPECT_NE(script.find("-p ReportFor=1 -o icms-rs.pdf\n# livro: -p ReportFor=0 imprime o modelo texto"), std::string::npos)
        << script;
    {
        // With "set -e" the shell stops at the first command that fails and returns its status.
        // Otherwise the status would be that of the last command, and an earlier failure would go
        // unnoticed.
        std::ofstream(dir / "exemplos.sh") << "set -e\n" << script;
    }
    const std::string log = (dir / "exemplos.log").string();
    // The cd gives the relative names in the commands their meaning: the database is found and the
    // outputs land in this folder.
    const std::string cmd = "cd \"" + dir.string() + "\" && sh exemplos.sh > \"" + log + "\" 2>&1 < /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << Ler(log) << "\n" << script;
    // The last file is not an -o output but the one written by the form's button after the print,
    // which must arrive beside the report.
    for (const char* arquivo : {"icms-rs.pdf", "frDarStatementDF.pdf", "dar.pdf", "DAR-ICMS-1-8-202503.txt"})
        EXPECT_TRUE(fs::exists(dir / arquivo)) << arquivo << "\n" << Ler(log);

    const std::pair<std::string, std::string> falhas[] = {
        {"--plugins \"" NRW_TEST_PLUGIN_DIR "\" exemplos frTesteFormulario",
         "O relatório frTesteFormulario não declara execuções de demonstração ("},
        {"exemplos frNaoExiste", "Relatório 'frNaoExiste' não encontrado em "},
    };
    for (const auto& [args, mensagem] : falhas) {
        const auto s = Rodar(args);
        EXPECT_EQ(s.codigo, 1) << args;
        EXPECT_NE(s.texto.find(mensagem), std::string::npos) << s.texto;
    }
    fs::remove_all(dir);
}

// The command line's own texts, its help and its usage errors, speak the
// host's language.
TEST(nrwhost, TheCommandLineSpeaksPortuguese) {
    struct Caso {
        const char* args;
        // True for the help texts, which must end with status 0; usage errors must end with
        // another.
        bool ajuda;
        std::vector<std::string> textos;
    };
    // The texts include their line breaks, spaces and headings, so they pin the layout as well as
    // the words. The first case gives no subcommand at all.
    const Caso casos[] = {
        {"", false, {"Falta o subcomando (list, run, params, exemplos ou demo-db)\nUse --help para mais informações.\n"}},
        {"run --db x --empresa 1", false, {"Falta plugin, que é obrigatório\n"}},
        {"run r --db x --empresa 1 --bogus", false, {"Argumento não esperado: --bogus\n"}},
        {"run r --empresa 1 --db", false, {"Falta o valor de --db\n"}},
        {"run r --db x --empresa 1 --yes --no", false, {"--yes não pode ser usado com --no\n"}},
        {"--help", true, {"Uso: ", " [OPÇÕES] SUBCOMANDO\n", "\nOpções:\n", "  -h,--help  ", " mostra esta ajuda e sai\n",
                          "\nSubcomandos:\n", "  --plugins TEXTO  "}},
        {"run --help", true, {"\nArgumentos:\n", "  plugin TEXTO EXIGIDO  ", "\nOpções:\n  -h,--help  ", "  --yes Exclui: --no  "}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args);
        auto s = Rodar(c.args);
        if (c.ajuda) EXPECT_EQ(s.codigo, 0) << s.texto;
        else EXPECT_NE(s.codigo, 0) << s.texto;
        for (const auto& t : c.textos) EXPECT_NE(s.texto.find(t), std::string::npos) << t << "\n" << s.texto;
        // Checked on each output whatever its case, to catch a phrase left untranslated. "TEXT "
        // has a space at its end because the Portuguese "TEXTO" contains "TEXT" and would match
        // without it.
        for (const char* ingles : {"Usage", "Options", "OPTIONS", "Positionals", "Subcommands", "REQUIRED", "TEXT ",
                                   "required", "Run with", "expected", "Print this"})
            EXPECT_EQ(s.texto.find(ingles), std::string::npos) << ingles << "\n" << s.texto;
    }
}

// What a report cannot serve is refused before it runs, naming the parameter
// and its bound, and writes no file: a count past its bound (no narrowing),
// a year mistyped, a period in the wrong order, an option the form does not
// offer, a selection of no establishment. A run that prints no page says so
// and claims no saved report.
TEST(nrwhost, RefusesWhatTheReportCannotServeAndTellsAnEmptyPrint) {
    fs::path dir = PastaComDemo("nrwhost-servir");
    const std::string db = (dir / "demo.db").string();
    const std::string gare = "frGareStatementSP --empresa 1 --estab 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/01/2025 ";
    const std::string totais = "frTaxByDate --empresa 1 --estab 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/01/2025 ";
    const std::string movimento = "Parâmetro \"Movimento (1 entradas, 2 saídas, 1;2 ambos)\" (pTipoMovimento): ";
    struct Caso {
        std::string run, mensagem;
        // The exact status: 1 for a refusal, 0 for the run that had nothing to print.
        int codigo;
    };
    // 65537 is 65536 + 1 and would turn into an acceptable 1 if it were cut to 16 bits, so the
    // message must quote the full number. The case with establishment 9999999999 cuts the shared
    // text before "--estab" to put its own code there.
    const Caso casos[] = {
        {gare + "-p pQtdeVia=2147483647", "Parâmetro \"Quantidade de vias\" (pQtdeVia): '2147483647' não pode ser maior que 99.", 1},
        {gare + "-p pQtdeVia=-1", "Parâmetro \"Quantidade de vias\" (pQtdeVia): '-1' não pode ser menor que 0.", 1},
        {"frIvaGareStatementSP --empresa 1 --estab 1 -p pPeriodo=01/02/2026 -p pQtdVia=65537",
         "Parâmetro \"Quantidade de vias\" (pQtdVia): '65537' não pode ser maior que 99.", 1},
        {"frBookBackCover --empresa 1 -p pDataInicial=01/01/2025 -p pDataFinal=31/12/9999",
         "Parâmetro \"Data final\" (pDataFinal): '31/12/9999' não pode ser posterior a 31/12/2099.", 1},
        {"frOpeningClosingTerms --empresa 1 --estab 1 -p pDataInicial=31/12/2025 -p pDataFinal=01/01/2025",
         "A data inicial não pode ser posterior à data final.", 1},
        {"frAssetCreditSheetD --empresa 1 --estab 1 -p pDataInicial=31/12/2025 -p pDataFinal=01/01/2025",
         "A data inicial não pode ser posterior à data final.", 1},
        {totais + "-p pTipoMovimento=x", movimento + "'x' não é uma lista das opções 1, 2 (separadas por \";\").", 1},
        {totais + "-p \"pTipoMovimento=1' OR 1=1 --\"",
         movimento + "'1' OR 1=1 --' não é uma lista das opções 1, 2 (separadas por \";\").", 1},
        {gare.substr(0, gare.find("--estab")) + "--estab 9999999999 -p pDataInicial=01/01/2025 -p pQtdeVia=1",
         "Nenhum estabelecimento encontrado para empresa '1' e estabelecimento '9999999999'.", 1},
        // Neither movement chosen: nothing to print, and said so.
        {totais + "-p pTipoMovimento=", "O relatório não imprimiu nenhuma página (o arquivo ", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.run);
        const fs::path txt = dir / "saida.txt";
        const auto s = Rodar("run " + c.run + " --db \"" + db + "\" -o \"" + txt.string() + "\"");
        EXPECT_EQ(s.codigo, c.codigo) << s.texto;
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        EXPECT_EQ(s.texto.find("Relatório gravado"), std::string::npos) << s.texto;
        // The run without pages exits with 0 and does leave its file, so existence goes with the
        // status; what tells it apart from a normal print is the message and the absence of
        // "Relatório gravado".
        EXPECT_EQ(fs::exists(txt), c.codigo == 0);
        fs::remove(txt);
    }
    fs::remove_all(dir);
}

// The form gives an integer left empty the default its definition declares
// (an empty date stays refused, above).
TEST(nrwhost, AnIntegerLeftEmptyTakesItsDeclaredDefault) {
    fs::path dir = PastaComDemo("nrwhost-padrao");
    const std::string db = (dir / "demo.db").string();
    // This variable hides the json type for the rest of the test, which searches the output as
    // plain text.
    const fs::path json = dir / "dar.json";
    // The DAR forms printed with the copies given (the definition declares 1).
    auto formularios = [&](const std::string& vias) {
        auto s = Rodar("run frDarStatementDF --db \"" + db + "\" --empresa 1 --estab 8 -p pPeriodo=01/03/2025 -p \"pQtdVias=" +
                       vias + "\" -o \"" + json.string() + "\"");
        EXPECT_EQ(s.codigo, 0) << s.texto;
        const std::string t = Ler(json);
        int n = 0;
        // Counts the items of band 8 by their text in the output, each search starting one
        // character after the last hit. It relies on the exact spacing of the JSON and on the
        // comma that follows the number, which keeps 80 or 81 from being counted.
        for (auto i = t.find("\"band\": 8,"); i != std::string::npos; i = t.find("\"band\": 8,", i + 1)) ++n;
        return n;
    };
    // Guards the comparison after it: without forms at all, the two counts would agree at zero.
    EXPECT_GT(formularios("1"), 0);
    EXPECT_EQ(formularios(""), formularios("1"));
    auto s = Rodar("params frDarStatementDF -p pQtdVias= -p pTipoImposto=");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    for (const auto& l : LerFormulario(s.texto))
        if (l.celula.at("Parâmetro") == "pQtdVias" || l.celula.at("Parâmetro") == "pTipoImposto") {
            EXPECT_EQ(l.celula.at("Valor"), "1") << s.texto;
            // The empty text was given on the command line, yet what counts is the value that
            // results: it equals the default, so the line has no mark.
            EXPECT_FALSE(l.marcada) << s.texto;
        }
    fs::remove_all(dir);
}

TEST(nrwhost, ListsThatSelectNoEstablishmentAreRefused) {
    fs::path dir = PastaComDemo("nrwhost-sem-estab");
    const std::string db = (dir / "demo.db").string();
    fs::path txt = dir / "saida.txt";
    // An establishment code the demo does not have, however many it has.
    const std::string livre = [&] {
        TnClientDataSet ds;
        // The highest code plus one is free by construction. The value is taken as text because it
        // goes into both the command and the expected message.
        AbrirConexao(db)->Consultar("select max(CODIGOESTAB) + 1 N from ESTAB where CODIGOEMPRESA = 1", {}, ds);
        return ds.FieldByName("N")->AsString();
    }();
    struct Caso {
        std::string listas, mensagem;
    };
    // The message repeats the lists as they were typed, a range such as 7..9 included, and
    // mentions the establishment just when one was asked for.
    const Caso casos[] = {
        {"--empresa 9", "Nenhum estabelecimento encontrado para empresa '9'."},
        {"--empresa 1 --estab " + livre,
         "Nenhum estabelecimento encontrado para empresa '1' e estabelecimento '" + livre + "'."},
        {"--empresa \"7..9\" --estab \"1;2\"", "Nenhum estabelecimento encontrado para empresa '7..9' e estabelecimento '1;2'."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.listas);
        auto s = Rodar("run frBookBackCover --db \"" + db + "\" " + c.listas +
                       " -p pDataInicial=01/01/2026 -p pDataFinal=31/12/2026 -o \"" + txt.string() + "\"");
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        EXPECT_FALSE(fs::exists(txt));
    }
    fs::remove_all(dir);
}

TEST(nrwhost, LongValuesAreQuotedCut) {
    fs::path dir = PastaComDemo("nrwhost-longos");
    const std::string db = (dir / "demo.db").string();
    const std::string longo = "1;2;" + std::string(300, 'x');
    // 304 characters are cut to 60: the four of "1;2;" and 56 of the "x", followed by an ellipsis
    // inside the quotes.
    const std::string cortado = "'" + longo.substr(0, 60) + "…'";
    const std::string base = "run frBookPeriodControl --db \"" + db + "\" --empresa 1 ";
    const std::string datas = " -p pDataInicial=01/01/2025 -p pDataFinal=31/12/2025";
    struct Caso {
        std::string args, mensagem;
    };
    // The long text is put in each place a user can fill: a date, a -p without "=", a parameter's
    // name, the establishment list, a list parameter, the company list and the report's name.
    const Caso casos[] = {
        {base + "-p \"pDataInicial=" + longo + "\"", "Parâmetro \"Data inicial\" (pDataInicial): " + cortado + " não é uma data válida"},
        {base + "-p \"" + longo + "\"", "Parâmetro mal formado: " + cortado + ". Use -p NOME=VALOR."},
        {base + "-p \"" + longo + "=1\"", "não tem o parâmetro " + cortado},
        {base + "--estab \"" + longo + "\"" + datas, "Lista de códigos inválida: " + cortado + ". Informe"},
        {base + "-p \"pTipoControleLivro=" + longo + "\"" + datas, "Lista de códigos inválida: " + cortado + ". Informe"},
        {"run frBookBackCover --db \"" + db + "\" --empresa \"" + longo + "\"", "Lista de códigos inválida: " + cortado},
        {"run \"" + std::string(100, 'r') + "\" --db \"" + db + "\" --empresa 1",
         "Relatório '" + std::string(60, 'r') + "…' não encontrado"},
    };
    // The reports' own refusals cut it too: the state of the ICMS books.
    std::vector<Caso> todos(std::begin(casos), std::end(casos));
    const std::string siglaRecusada = " não é uma sigla do cadastro de estados";
    for (const char* livro : {"frIcmsLedgerAL", "frIcmsLedgerOtherStates", "frIcmsLedgerPR", "frIcmsLedgerRS",
                              "frIcmsLedgerRSSimples", "frIcmsLedgerRSSimplified", "frIcmsLedgerSC"}) {
        // One of the seven books words its refusal differently, so the message is chosen by the
        // book's name; the cut value in it is the same.
        const std::string mensagem = "O estado " + cortado +
                                     (std::string(livro) == "frIcmsLedgerRSSimplified" ? " não tem as opções de ICMS deste livro"
                                                                                        : siglaRecusada);
        todos.push_back({"run " + std::string(livro) + " --db \"" + db + "\" --empresa 1 --estab 2 -p \"pEstado=" + longo +
                             "\"" + datas,
                         mensagem});
    }
    for (const auto& c : todos) {
        SCOPED_TRACE(c.mensagem);
        auto s = Rodar(c.args);
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        // The cut leaves at most 56 "x" in a row, so 61 of them would mean the full value got
        // through somewhere else in the output.
        EXPECT_EQ(s.texto.find(std::string(61, 'x')), std::string::npos) << s.texto;
    }
    fs::remove_all(dir);
}

// Plug-ins that cannot be used: a damaged file, a class that was never
// registered, a start-up that fails or ends the process, an export that is
// data, a library without its definition. Each is named with its fault, the
// host survives them, and the listing goes on with the others.
TEST(nrwhost, DamagedPluginsAreNamedAndTheListGoesOn) {
    fs::path dir = PastaComDemo("nrwhost-danificados");
    const std::string db = (dir / "demo.db").string();
    const fs::path origem = fs::path(NRW_PLUGIN_DIR) / "frBookBackCover.so";
    fs::copy_file(origem, dir / "frBookBackCover.so");
    fs::copy_file(fs::path(NRW_PLUGIN_DIR) / "frBookBackCover.report.json", dir / "frBookBackCover.report.json");
    const std::string so = Ler(origem);
    // Must hold before the cuts: a smaller library would not be shortened by the 20 KiB case, and
    // one under 64 bytes would make size() - 64 wrap around.
    ASSERT_GT(so.size(), 20u * 1024);
    // Three places to break a library: after 20 KiB a segment it announces is not all there,
    // without its last 64 bytes the section table at the end is incomplete, and 40 bytes are less
    // than the 64 of a 64-bit ELF header.
    const std::pair<const char*, std::size_t> cortes[] = {
        {"frCortado20k", 20 * 1024}, {"frSemFim", so.size() - 64}, {"frCurto", 40}};
    for (const auto& [nome, tamanho] : cortes) {
        std::ofstream(dir / (std::string(nome) + ".so"), std::ios::binary) << so.substr(0, tamanho);
        // Each cut library gets a small definition beside it, so that the damage is what the host
        // reports and not a missing definition.
        std::ofstream(dir / (std::string(nome) + ".report.json")) << R"({"report": ")" << nome << R"(", "bands": []})";
    }
    // The opposite case: a whole library under a name that has no definition.
    fs::copy_file(origem, dir / "frSemDefinicao.so");
    for (const char* nome : {"frTesteSemClasse", "frTesteRegistroFalha", "frTesteCargaFalha", "frTesteSaiNaCarga",
                             "frTesteClassDllDado", "frTesteImprimirDado"})
        for (const char* ext : {".so", ".report.json"})
            fs::copy_file(fs::path(NRW_TEST_PLUGIN_DIR) / (std::string(nome) + ext), dir / (std::string(nome) + ext));

    const std::string danificado = "' está danificado ou incompleto: ";
    struct Caso {
        std::string nome, mensagem;
    };
    const Caso casos[] = {
        {"frCortado20k", (dir / "frCortado20k.so").string() + danificado + "o segmento"},
        {"frSemFim", (dir / "frSemFim.so").string() + danificado + "a tabela de seções"},
        {"frCurto", (dir / "frCurto.so").string() + danificado + "o cabeçalho"},
        {"frTesteSemClasse", "O relatório 'frTesteSemClasse' não tem classe de relatório: FClassDll está nil."},
        {"frTesteRegistroFalha",
         "O relatório 'frTesteRegistroFalha' não tem classe de relatório: FClassDll está nil. A inicialização da classe "
         "TfrTesteRegistroFalha falhou: a tabela de configuração não existe"},
        {"frTesteCargaFalha",
         "O relatório 'frTesteCargaFalha' falhou ao ser carregado: a inicialização da biblioteca lançou a exceção: a "
         "tabela de alíquotas não existe"},
        {"frTesteSaiNaCarga",
         "O relatório 'frTesteSaiNaCarga' falhou ao ser carregado: a inicialização da biblioteca encerra o programa "
         "(chama exit)"},
        {"frTesteClassDllDado",
         "O arquivo '" + (dir / "frTesteClassDllDado.so").string() + "' não é um relatório: ClassDll é um dado, não uma função"},
        {"frTesteImprimirDado",
         "O arquivo '" + (dir / "frTesteImprimirDado.so").string() + "' não é um relatório: Imprimir é um dado, não uma função"},
        {"frSemDefinicao", "Definição de relatório não encontrada: " + (dir / "frSemDefinicao.report.json").string()},
    };
    const std::string plugins = "--plugins \"" + dir.string() + "\" ";
    auto lista = Rodar(plugins + "list");
    // The listing shows the usable report and still ends with a status other than 0, because some
    // entries could not be read.
    EXPECT_NE(lista.codigo, 0);
    const std::string usavel = "frBookBackCover\tTfrBookBackCover\t[versao: 1.0.0.0]\tContracapa de livro\n";
    // The usable report must be listed and, by the second search, just once: frSemDefinicao.so is
    // a copy of the same library and must appear as an error, not as this report again.
    const auto primeira = lista.texto.find(usavel);
    EXPECT_NE(primeira, std::string::npos) << lista.texto;
    EXPECT_EQ(lista.texto.find(usavel, primeira + 1), std::string::npos) << lista.texto;  // once
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_NE(lista.texto.find(c.nome + "\t(erro: "), std::string::npos) << lista.texto;
        EXPECT_NE(lista.texto.find(c.mensagem), std::string::npos) << lista.texto;
        // The run must give the same reason as the listing, so the message is checked in both.
        auto s = Rodar(plugins + "run " + c.nome + " --db \"" + db + "\" --empresa 1 -o \"" + (dir / "x.txt").string() + "\"");
        EXPECT_NE(s.codigo, 0);
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        EXPECT_FALSE(fs::exists(dir / "x.txt"));
    }
    fs::remove_all(dir);
}

// The widths are measured with DejaVu Sans: a system that would give another
// family in its place stops the print with what to install.
TEST(nrwhost, ASubstitutedFontStopsThePrint) {
    fs::path dir = nrwteste::CaminhoTemporario("nrwhost-fonte");
    fs::remove_all(dir);
    fs::create_directories(dir / "fontes");
    const std::string db = (dir / "demo.db").string();
    ASSERT_EQ(nrwteste::BancoDemo(db), "");
    // A fontconfig setup that knows a single, empty folder, so no installed font can be found. The
    // cache goes into the test's folder too, which keeps the user's own cache out of it.
    std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir / "fontes").string()
                                      << "</dir><cachedir>" << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    const char* antes = std::getenv("FONTCONFIG_FILE");
    // Copied at once, because the pointer getenv gives need not stay valid after the setenv below.
    const std::string anterior = antes ? antes : "";
    // Set in the test's own process, from which the host it starts inherits it.
    setenv("FONTCONFIG_FILE", (dir / "fonts.conf").string().c_str(), 1);
    const fs::path pdf = dir / "capa.pdf";
    auto s = Rodar("run frBookBackCover --db \"" + db + "\" --empresa 1 --estab 1 -p pDataInicial=01/01/2026 "
                   "-p pDataFinal=31/12/2026 -o \"" + pdf.string() + "\"");
    // Put back before the expectations, as later tests in this process would otherwise run without
    // fonts. A variable that was not set is removed, not set to an empty text; the pointer is
    // compared with null and no longer read.
    if (antes) setenv("FONTCONFIG_FILE", anterior.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    EXPECT_NE(s.codigo, 0);
    EXPECT_NE(s.texto.find("A fonte DejaVu Sans não está instalada"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("fonts-dejavu-core"), std::string::npos) << s.texto;
    EXPECT_FALSE(fs::exists(pdf));
}

// A report that told the user itself and aborted silently: the host adds no
// error line of its own, yet the run failed (exit status, no file). Any
// other failure is told; a print that ends well is delivered.
TEST(nrwhost, ASilentAbortFailsWithoutAMessageOfItsOwn) {
    fs::path dir = PastaComDemo("nrwhost-abortar");
    const fs::path txt = dir / "saida.txt";
    struct Caso {
        std::string modo, saida;
        int codigo;
    };
    // The outputs are compared whole, so an extra line from the host fails the case. "aviso" shows
    // its own box and nothing after it, "abortar" prints nothing at all, and the empty mode is the
    // run that ends well.
    const Caso casos[] = {
        {"aviso", "O período não pode ser impresso. [OK]\n", 1},
        // The abort's own text is no message either.
        {"abortar", "", 1},
        {"falhar", "Falha do relatório.\n", 1},
        {"", "Relatório gravado em " + fs::absolute(txt).string() + " (1 página(s))\n", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        const auto s = Rodar("--plugins \"" NRW_TEST_PLUGIN_DIR "\" run frTesteAborta --db \"" + (dir / "demo.db").string() +
                             "\" --empresa 1 -p pModo=" + c.modo + " -o \"" + txt.string() + "\"");
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_EQ(s.texto, c.saida);
        // Existence follows the status: the file is there for the print that succeeded and for
        // none of the three failures.
        EXPECT_EQ(fs::exists(txt), c.codigo == 0);
        fs::remove(txt);
    }
    fs::remove_all(dir);
}

// Two plug-ins whose report classes bear one name: the host lists both, each
// under its own library, and with both loaded in one process each prints
// its own report.
TEST(nrwhost, TwoLibrariesOfOneClassNameEachRunTheirOwn) {
    auto lista = Rodar("list");
    for (const char* linha : {"frFederalRevenue\tTfrFederalRevenue\t[versao: 1.0.0.0]\tFaturamento Federal Mensal\n",
                              "frRevenueTotalsByParty\tTfrFederalRevenue\t[versao: 1.0.0.0]\t"})
        EXPECT_NE(lista.texto.find(linha), std::string::npos) << lista.texto;

    const nrwteste::TParams periodo = {{"pCompetInicial", "01/03/2025"}, {"pCompetFinal", "31/03/2025"}};
    // Leaves band 1 out of the comparison, so that what remains are the numbers that tell the two
    // reports apart: 9 for one, 10 and 11 for the other.
    auto bandas = [](const nrwteste::TResultado& r) {
        std::vector<int> n = r.NumerosDasBandas();
        n.erase(std::remove(n.begin(), n.end(), 1), n.end());
        return n;
    };
    // Loaded before the other library and kept loaded through the block, so the report run there
    // has a class of the same name already present in the process.
    TnrwPlugin receitaLiquida(nrwteste::PastaPlugins(), "frRevenueTotalsByParty");
    {
        nrwteste::THostTeste federal("frFederalRevenue");
        federal.Banco().Empresa(1, "Empresa Um");
        federal.Banco().Estab(1, 1, "Matriz");
        // The names are equal and the classes are not: this pair of checks shows that the clash
        // exists and that each library still answers with its own class.
        EXPECT_EQ(federal.Plugin().ClassDll()->ClassName(), receitaLiquida.ClassDll()->ClassName());
        EXPECT_NE(federal.Plugin().ClassDll(), receitaLiquida.ClassDll());
        auto r = federal.Executar(periodo);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(bandas(r), std::vector<int>{9});
    }
    // Now in the reverse order: this library is loaded first and the other one's report is run, so
    // the outcome cannot depend on which came first. The block above ended the earlier host before
    // this one starts.
    TnrwPlugin federal(nrwteste::PastaPlugins(), "frFederalRevenue");
    nrwteste::THostTeste receita("frRevenueTotalsByParty");
    receita.Banco().Empresa(1, "Empresa Um");
    receita.Banco().Estab(1, 1, "Matriz");
    // The same period and the same single establishment as before, so the different bands come
    // from the report that ran and not from its data.
    auto r = receita.Executar(periodo);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(bandas(r), (std::vector<int>{10, 11}));
}
