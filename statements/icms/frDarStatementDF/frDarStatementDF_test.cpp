// The DF DAR forms on a small DF establishment: March 2025 with two ICMS
// debits (the later one with its fine and interest) and an ISS debit, April
// with none; the export through the parameter form's tool button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "DeclaracaoTeste.h"
#include "NrwTestHost.h"
#include "TnFrmVisual.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::SequenciaDePaginas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

// Each test gets its own host, database and temporary folder, so a file or row left by one test
// cannot reach another. SetUp enters the same debits for all of them, and the tests differ only in
// the parameters, the host's folder and the actions they set before Rodar.
class DarDF : public ::testing::Test {
protected:
    THostTeste host{"frDarStatementDF"};
    nrwteste::TPastaTemporaria saida{"dar"};
    // Declared after saida because members are initialised in declaration order: the path is read
    // from a folder that must already exist.
    const std::string pasta = saida.Caminho();

    // The later due date (1325, 20/04) is entered before the earlier one (1314, 10/04), so a
    // report that printed in entry order would fail the tests. The February debit of 1314 lies
    // outside the period and must not appear in a March run.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('DF', 'Distrito Federal', '1')");
        // The establishment has to exist before the UPDATE below, which fills in its address and
        // state registration by its code.
        b.Estab(1, 8, "Loja Brasília", "DF");
        b.Sql("UPDATE ESTAB SET CODIGOTIPOLOGRAD = 'SCS', ENDERECOESTAB = 'Quadra 2', NUMENDERESTAB = '40', "
              "COMPLENDERESTAB = NULL, BAIRROESTAB = 'Asa Sul', INSCRESTAD = '07.123.456/001-89' WHERE CODIGOESTAB = 8;"
              "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, GRUPOIMPOSTO) VALUES "
              "(1314, 0, 'ICMS normal', '2.18'), (1325, 0, 'ICMS diferencial', '2.18'), (1708, 0, 'ISS próprio', '3.01');"
              "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
              "VALORDEBITO, DATAVENCIMENTO, PREVVALORMULTA, PREVVALORJUROS) VALUES "
              "(1, 8, '2025-03-31', 1325, 0, 1287.4, '2025-04-20', 257.48, 12.87), "
              "(1, 8, '2025-03-31', 1314, 0, 1010.78, '2025-04-10', 0, 0), "
              "(1, 8, '2025-03-31', 1708, 0, 845.9, '2025-04-15', 0, 0), "
              "(1, 8, '2025-02-28', 1314, 0, 970.02, '2025-03-10', 0, 0);");
    }

    // Runs the report for company 1, establishment 8. The extra parameters replace defaults of the
    // same name, so a test gives only what it changes. The default day is the 15th while the
    // debits are dated the 31st: the report takes the whole month of the day given.
    TResultado Rodar(const TParams& extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pPeriodo", "15/03/2025"}, {"pQtdVias", "1"}}, extra), "1", "8");
    }
    std::vector<fs::path> Gravados() const { return saida.Arquivos(); }
};

// With three copies the first debit fills page 1 with two and leaves its third on page 2. The
// second debit's first copy joins it there, its second goes alone to page 3 because the page ends
// after it, and its third goes to page 4. A copy is the pair of bands 8 and 9.
TEST_F(DarDF, ThreeCopiesOfTwoDebitsTwoAPage) {
    TResultado r = Rodar({{"pQtdVias", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // A page ends after every second copy of a debit; the count restarts
    // for the next debit, whose second copy no longer fits beside two.
    EXPECT_EQ(SequenciaDePaginas(r),
              (std::vector<std::string>{"8@1", "9@1", "8@1", "9@1", "fim", "8@2", "9@2", "8@2", "9@2",
                                        "fim", "8@3", "9@3", "fim", "8@4", "9@4", "fim"}));
    const auto bandas = r.Bandas();
    // In the generator's order (due date): 1314 first, then 1325.
    EXPECT_EQ(bandas[0]->Var("pCodReceita"), "1314");
    // Bandas() leaves out the page ends that the sequence above shows as "fim". Each copy takes
    // two entries, so the three copies of 1314 fill 0 to 5, and 6 and 7 are the first copy of
    // 1325.
    const TnrwTraceItem& topo = *bandas[6];
    const TnrwTraceItem& valores = *bandas[7];
    EXPECT_EQ(topo.Var("pRazaoSocial"), "Loja Brasília");
    // The empty complement keeps its two blanks.
    EXPECT_EQ(topo.Var("pEndereco"), "SCS Quadra 2 40  Asa Sul");
    EXPECT_EQ(topo.Var("pInfoInstrucao"), "1325 - ICMS diferencial");
    // The registration is stored as 07.123.456/001-89 and printed with its digits alone.
    EXPECT_EQ(topo.Var("pCFDF"), "0712345600189");
    EXPECT_EQ(topo.Var("pCodReceita"), "1325");
    EXPECT_EQ(topo.Var("pCotaRef"), "03/2025");
    EXPECT_EQ(topo.Var("pVencimento"), "20/04/2025");
    EXPECT_EQ(topo.Var("pExercicio"), "2025");
    EXPECT_EQ(valores.Var("pPrincipal"), "1.287,40");
    EXPECT_EQ(valores.Var("pMulta"), "257,48");
    EXPECT_EQ(valores.Var("pJuros"), "12,87");
    EXPECT_EQ(valores.Var("pOutros"), "0,00");
    // The total is the sum of principal, fine and interest: 1287.40 + 257.48 + 12.87 = 1557.75.
    EXPECT_EQ(valores.Var("pValorTotal"), "1.557,75");
}

// The button depends on the month having debits, not on anything having been printed: zero or
// empty copies give no bands and still enable it. One copy of two debits gives 2 x 2 = 4 bands.
TEST_F(DarDF, TheExportButtonFollowsThePrint) {
    struct Caso {
        const char* nome;
        TParams params;
        std::size_t bandas;
        bool habilitada;
    } casos[] = {
        {"debits, no copies", {{"pQtdVias", "0"}}, 0, true},
        {"debits, copies empty", {{"pQtdVias", ""}}, 0, true},
        {"debits, one copy", {}, 4, true},
        {"a month without debits", {{"pPeriodo", "10/04/2025"}}, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TResultado r = Rodar(c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Bandas().size(), c.bandas);
        // The size is asserted, not just expected, since the next line takes the first element.
        // Ferramentas holds the button as it stood before the print and FerramentasAoFim as the
        // print left it.
        ASSERT_EQ(r.Execucao.Ferramentas.size(), 1u);
        const TnrwFerramenta& antes = r.Execucao.Ferramentas[0];
        EXPECT_EQ(antes.Nome, "ExportacaoDAR");
        EXPECT_EQ(antes.Legenda, "Exportar DAR");
        EXPECT_EQ(antes.Atalho, "F6");
        EXPECT_FALSE(antes.Habilitada);
        ASSERT_EQ(r.Execucao.FerramentasAoFim.size(), 1u);
        EXPECT_EQ(r.Execucao.FerramentasAoFim[0].Habilitada, c.habilitada);
    }
}

// Tax type 2 picks the ISS debit in place of the ICMS ones: one debit in one copy, hence two
// bands.
TEST_F(DarDF, TheIssGeneratorAndTheTaxGroupOfTheForm) {
    TResultado r = Rodar({{"pTipoImposto", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Bandas().size(), 2u);
    EXPECT_EQ(r.Bandas()[0]->Var("pInfoInstrucao"), "1708 - ISS próprio");
    // The form's instance was made before the values were entered: its
    // restriction is the one of the default, ICMS.
    EXPECT_EQ(r.Rep().GetParams()->FindParam("pCodigoImposto")->Restricao(), "impostos do grupo 2.18");
    // A tax code narrows the debits to it.
    r = Rodar({{"pCodigoImposto", "1325"}, {"pVariacaoImposto", "0"}});
    ASSERT_EQ(r.Bandas().size(), 2u);
    EXPECT_EQ(r.Bandas()[0]->Var("pCodReceita"), "1325");
}

// Zero copies show that the file does not depend on the print: nothing is printed, yet both debits
// are written.
TEST_F(DarDF, TheExportWritesTheDebitsUnderTheHostsFolder) {
    host.PastaArquivos = pasta;
    // Written in lower case here and in mixed case further down: the action is found whatever the
    // case of its name.
    host.Acoes = {"exportacaodar"};
    TResultado r = Rodar({{"pQtdVias", "0"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.ErroAcao(), "");
    // The name is made of the tax, the company, the establishment and the year and month of the
    // period, here 1, 8 and 202503.
    const fs::path arquivo = fs::path(pasta) / "DAR-ICMS-1-8-202503.txt";
    EXPECT_EQ(Gravados(), std::vector<fs::path>{arquivo});
    // One line per debit in due date order, each ended by CR LF. Values have a decimal point and
    // no thousands separator, unlike the printed 1.287,40, and the last field is the total of the
    // three before it.
    EXPECT_EQ(nrwteste::LerArquivo(arquivo.string()),
              "0712345600189;1314;0;03/2025;10/04/2025;1010.78;0.00;0.00;1010.78\r\n"
              "0712345600189;1325;0;03/2025;20/04/2025;1287.40;257.48;12.87;1557.75\r\n");
    ASSERT_EQ(r.Avisos().size(), 1u);
    EXPECT_EQ(r.Avisos()[0], "Arquivo do DAR gravado em " + arquivo.string() + " (2 débito(s)).");

    // The second run goes to the same folder. The tax in the name keeps the ISS file apart from
    // the ICMS one.
    host.Acoes = {"ExportacaoDAR"};
    r = Rodar({{"pTipoImposto", "2"}});
    EXPECT_EQ(r.ErroAcao(), "");
    EXPECT_TRUE(fs::exists(fs::path(pasta) / "DAR-ISS-1-8-202503.txt"));
}

// Two kinds of refusal: a code that is not numeric fails the run itself (erro), while a missing
// folder or a disabled button fails only the action (erroAcao). In each case the other message
// must stay empty.
TEST_F(DarDF, NothingIsWrittenWhereTheExportCannotGo) {
    host.Acoes = {"ExportacaoDAR"};
    struct Caso {
        const char* nome;
        TParams params;
        bool comPasta;
        std::string erro, erroAcao;
    } casos[] = {
        {"a path as the tax code", {{"pCodigoImposto", "../../tmp/dar"}}, true,
         "pCodigoImposto inválido: '../../tmp/dar' (informe um código numérico)", ""},
        {"a path as the variation", {{"pVariacaoImposto", "/tmp/dar.txt"}}, true,
         "pVariacaoImposto inválido: '/tmp/dar.txt' (informe um código numérico)", ""},
        {"no folder from the host", {}, false, "",
         "A pasta dos arquivos gerados não foi definida: o arquivo do DAR não foi gravado."},
        {"no debits: the button is disabled", {{"pPeriodo", "01/04/2025"}}, true, "",
         "O botão 'Exportar DAR' (F6) está desabilitado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The host is shared by the cases, so the folder is set again for each one and the case
        // without a folder does not affect the next.
        host.PastaArquivos = c.comPasta ? pasta : "";
        TResultado r = Rodar(c.params);
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_EQ(r.ErroAcao(), c.erroAcao);
        EXPECT_TRUE(Gravados().empty());
    }
}

// Without the host's visual form the report has nowhere to put its button. It must still print its
// four bands, and only the requested action reports an error.
TEST_F(DarDF, AFormThatIsNotTheHostsPrintsWithoutTheButton) {
    host.FormularioVisual = false;
    host.Acoes = {"ExportacaoDAR"};
    host.PastaArquivos = pasta;
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Bandas().size(), 4u);
    EXPECT_TRUE(r.Execucao.Ferramentas.empty());
    EXPECT_EQ(r.ErroAcao(), "O formulário do relatório não tem o botão 'ExportacaoDAR' (não há botões).");
    EXPECT_TRUE(Gravados().empty());
}

// The period's declared message, with the value given, before anything prints.
TEST_F(DarDF, APeriodThatIsNotADateEndsThePrint) {
    // A word, an empty text and a well-formed date that the calendar does not have.
    for (const std::string periodo : {"março", "", "31/02/2025"}) {
        SCOPED_TRACE("pPeriodo=" + periodo);
        TResultado r = Rodar({{"pPeriodo", periodo}});
        EXPECT_TRUE(r.Falhou());
        EXPECT_EQ(r.ClasseErro(), "EConvertError");
        EXPECT_EQ(r.Erro(), "'" + periodo + "' não é uma data válida");
        EXPECT_TRUE(r.Bandas().empty());
    }
}

// The form outlives the instance that put the button on it: pressing the
// button then runs nothing (under the sanitizers, a handler left behind
// would reach a freed object).
TEST_F(DarDF, TheButtonLetsGoOfAFreedInstance) {
    // The action belongs to the form, so the pointer taken here stays valid after the instance is
    // freed.
    nrwteste::TFormularioTeste form(host.Plugin());
    TAction* acao = form.Acao("ExportacaoDAR");
    ASSERT_NE(acao, nullptr);
    EXPECT_FALSE(acao->Enabled);
    EXPECT_TRUE(static_cast<bool>(acao->OnExecute));
    form.LiberarInstancia();
    EXPECT_FALSE(static_cast<bool>(acao->OnExecute));
    // Enabled by hand so that the press is not stopped by the disabled state the form started
    // with.
    acao->Enabled = true;
    EXPECT_TRUE(acao->Execute());
}

// Through nrwhost: the form's buttons, the forms to PDF and the export
// beside the output.
TEST_F(DarDF, TheHostPrintsAndExports) {
    // nrwhost runs as a process of its own and opens the same database file as the fixture. The
    // quotes keep a path with blanks in one argument.
    const std::string banco = "--db \"" + host.Banco().Arquivo() + "\"";
    auto p = nrwteste::RodarHost("params frDarStatementDF");
    EXPECT_EQ(p.codigo, 0) << p.texto;
    EXPECT_NE(p.texto.find("  ExportacaoDAR\tExportar DAR\tF6\tdesabilitado\n"), std::string::npos) << p.texto;
    const std::string pdf = pasta + "/dar.pdf";
    // No folder for files is given, so the export lands beside the PDF. Two copies of each of two
    // debits fill two pages, one per debit.
    auto r = nrwteste::RodarHost("run frDarStatementDF " + banco + " --empresa 1 --estab 8 -p pPeriodo=01/03/2025 "
                                 "-p pQtdVias=2 --acao ExportacaoDAR -o \"" + pdf + "\"");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("(2 página(s))"), std::string::npos) << r.texto;
    EXPECT_NE(r.texto.find("Arquivo do DAR gravado em " + pasta + "/DAR-ICMS-1-8-202503.txt (2 débito(s))."),
              std::string::npos)
        << r.texto;
    // A month without debits: the print goes out, the button is refused.
    r = nrwteste::RodarHost("run frDarStatementDF " + banco + " --empresa 1 --estab 8 -p pPeriodo=01/04/2025 "
                            "--acao ExportacaoDAR --pasta-arquivos \"" + pasta + "\" -o \"" + pasta + "/vazio.json\"");
    // The refused action makes the exit code 1 even though the print succeeded, so the code alone
    // does not tell that there is no output.
    EXPECT_EQ(r.codigo, 1) << r.texto;
    EXPECT_NE(r.texto.find("O botão 'Exportar DAR' (F6) está desabilitado."), std::string::npos) << r.texto;
    EXPECT_TRUE(fs::exists(pasta + "/vazio.json"));
}

}  // namespace
