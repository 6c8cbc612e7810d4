// The STDA worksheet of SP: the three month tables of two establishments,
// the months of one line set or summed, the previous month's credit, a long
// table across a page end, what prints nothing, and the "Preencher Planilha"
// button with the file of the STDA generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "Ndialogs.h"
#include "TnDMPowerParam.h"
#include "TnFrmVisual.h"
#include "testing/CaminhoTemporario.h"

namespace fs = std::filesystem;
using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

// Compared whole with the RTexto of band 11, so any change of wording in the statement's titles
// has to be made here too.
const char* const kTitulo2 =
    "Imposto recolhido para SP, por contribuinte paulista optante do Simples Nacional, decorrente de operações de "
    "entrada interestadual conforme Artigo 426-A.";
const char* const kTitulo3 =
    "Imposto recolhido para SP, por contribuinte paulista optante do Simples Nacional, decorrente de operações de "
    "saída interna de mercadorias sujeitas à ST.";

// "R1|...|R12" with the given months (1 to 12) filled.
std::string Valores(std::initializer_list<std::pair<int, const char*>> valores) {
    // A month without a posting is expected as "0,00", not as blank, so a case names just the
    // months that have a value.
    std::vector<std::string> m(12, "0,00");
    // Months count from 1 and the vector from 0: {3, "150,25"} lands in m[2], which is R3. A month
    // outside 1 to 12 would write past the vector.
    for (const auto& [mes, v] : valores) m[static_cast<std::size_t>(mes - 1)] = v;
    std::string s;
    for (const auto& v : m) s += (s.empty() ? "" : "|") + v;
    return s;
}
// "R0|R1|...|R12": a state's line.
std::string Meses(const std::string& r0, std::initializer_list<std::pair<int, const char*>> valores) {
    return r0 + "|" + Valores(valores);
}
// The i-th of the made-up states of a long table: "A0", "A1" ...
std::string Uf(int i) { return {static_cast<char>('A' + i / 10), static_cast<char>('0' + i % 10)}; }

// Each test gets its own host, database and temporary folder, filled through the helpers below and
// then read by one or more runs. Members are built in the order declared, so saida has to stay
// above pasta, which takes its path.
class StdaSP : public ::testing::Test {
protected:
    THostTeste host{"frStdaStatementSP"};
    nrwteste::TPastaTemporaria saida{"stda"};
    const std::string pasta = saida.Caminho();
    // One counter for entries, exits and GNRE collections alike. It is advanced before use, so the
    // first key is 1 and no two postings of a test share one.
    int chave = 0;

    // Two establishments of one company and a supplier in each of three states. The state of the
    // supplier is what the first table groups by.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz Campinas");
        b.Estab(1, 2, "Filial Santos");
        b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) VALUES "
              "(10, 'Fornecedor MG', 'MG'), (11, 'Fornecedor PR', 'PR'), (12, 'Fornecedor RS', 'RS')");
    }

    // An entry of the person on the day, with one complement or substitution line.
    void Complemento(int estab, int pessoa, const char* dia, int operacao, double valor) {
        // Has to come before the insert below: Entrada advances chave, and the complement takes
        // the new value as its link to the entry.
        Entrada(estab, pessoa, dia);
        host.Banco().Sql("INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, "
                         "CODIGOOPERACAOFIS, VALORCOMPL) VALUES (1, :e, :c, 1, :d, :o, :v)",
                         {estab, chave, dia, operacao, valor});
    }
    // The supplier is fixed at 10; the tests tell these rows apart by operation and date. 11471
    // counts as tax paid in the second table, while 11404 and 11407 are deducted in the third.
    void STEntrada(int estab, const char* dia, int operacao, double valor) {
        Entrada(estab, 10, dia);
        host.Banco().Sql("INSERT INTO LCTOFISENTSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, "
                         "DATALCTOFIS, CODIGOOPERACAOFIS, VALORSUBTRIBUT) VALUES (1, :e, :c, 1, :d, :o, :v)",
                         {estab, chave, dia, operacao, valor});
    }
    void STSaida(int estab, const char* dia, int operacao, double valor) {
        // Advanced once for both inserts, so that the substitution line carries the key of its own
        // exit.
        ++chave;
        host.Banco().Sql("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, "
                         "DATALCTOFIS) VALUES (1, :e, :c, 10, :d)",
                         {estab, chave, dia});
        host.Banco().Sql("INSERT INTO LCTOFISSAISUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, "
                         "DATALCTOFIS, CODIGOOPERACAOFIS, VALORSUBTRIBUT) VALUES (1, :e, :c, 1, :d, :o, :v)",
                         {estab, chave, dia, operacao, valor});
    }
    void Gnre(int estab, const char* dia, const char* uf, double valor) {
        host.Banco().Sql("INSERT INTO GNRESTADUAL (CODIGOEMPRESA, CODIGOESTAB, CHAVEGNRE, DATALCTOFIS, "
                         "SIGLAESTADOFAVORECIDO, VALORGNRE) VALUES (1, :e, :c, :d, :u, :v)",
                         {estab, ++chave, dia, uf, valor});
    }
    // The row is dated on the first day of the month it totals, and the statement deducts it a
    // month later: a credit of 2024-12-01 lowers January 2025.
    void Credito(int estab, const char* inicio, const char* uf, int operacao, double valor) {
        host.Banco().Sql("INSERT INTO TOTALSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, SIGLAESTADO, "
                         "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :e, :d, :u, :o, :v)",
                         {estab, inicio, uf, operacao, valor});
    }

    // The competence is written dd/mm/yyyy and just its year selects: the default of 15 August
    // still brings January to December. Each call is a new run over the same database.
    TResultado Rodar(const std::string& estab = "1", const std::string& competencia = "15/08/2025") {
        return host.Executar({{"pCompetencia", competencia}}, "1", estab);
    }
    // One list of variables serves all the bands, because a band's entry holds just those it
    // shows: band 11 gives its RTexto, band 12 gives R1 to R12. With comPagina the page goes in
    // front, as in "1/12:".
    static std::vector<std::string> Bandas(const TResultado& r, bool comPagina = false) {
        return BandasImpressas(r, {"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12",
                                   "RTexto"},
                               comPagina);
    }
    std::vector<fs::path> Gravados() const { return saida.Arquivos(); }

private:
    // Leaves chave at the key of the new entry, which the callers read right after to attach their
    // line.
    void Entrada(int estab, int pessoa, const char* dia) {
        host.Banco().Sql("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, "
                         "DATALCTOFIS) VALUES (1, :e, :c, :p, :d)",
                         {estab, ++chave, pessoa, dia});
    }
};

TEST_F(StdaSP, TheThreeTablesOfEachEstablishmentForTheYear) {
    // Complements by state: two of MG in March add up; 17100 and 2024 are
    // not the year's complements.
    Complemento(1, 11, "2025-03-10", 17105, 120.5);
    Complemento(1, 10, "2025-03-12", 17105, 100);
    // Another operation of the same state and month: 100 + 50,25 gives MG 150,25 in March, and
    // with the 120,50 of PR the total line shows 270,75.
    Complemento(1, 10, "2025-03-20", 17130, 50.25);
    Complemento(1, 10, "2025-06-02", 17105, 1234.56);
    // Supplier 12 is the one from RS and has no valid complement in 2025, so if either of these
    // two rows leaked in, an RS line would appear and the band list would differ.
    Complemento(1, 12, "2025-06-03", 17100, 999);
    Complemento(1, 12, "2024-11-03", 17105, 999);
    // Interstate entries: the substitution of April, the GNRE of June for
    // SP (one for RJ is not SP's).
    STEntrada(1, "2025-04-05", 11471, 300);
    Gnre(1, "2025-06-15", "SP", 80.1);
    // If the favoured state were ignored, June would show 125,10 in place of 80,10.
    Gnre(1, "2025-06-16", "RJ", 45);
    // Internal exits: January less the credit of December 2024; March less
    // its entries and February's credit; May below its entries: 0.
    STSaida(1, "2025-01-20", 11402, 500);
    // The deduction reaches back over the turn of the year: 500 - 200 leaves 300,00 in January.
    Credito(1, "2024-12-01", "SP", 1014, 200);
    STSaida(1, "2025-03-20", 11402, 1000);
    // March takes both entry operations and the credit of February: 1000 - 100 - 50 - 25 = 825,00.
    STEntrada(1, "2025-03-02", 11404, 100);
    STEntrada(1, "2025-03-03", 11407, 50);
    Credito(1, "2025-02-01", "SP", 1014, 25);
    // Neither the operation nor the month fits March's deduction, so the 900 leaves the 825,00 as
    // it is, and April, which has no exits, stays at 0,00.
    Credito(1, "2025-03-01", "SP", 1015, 900);
    STSaida(1, "2025-05-20", 11402, 40);
    // 40 - 60 would be -20; the month is held at zero and shows 0,00 like the months without
    // postings.
    STEntrada(1, "2025-05-02", 11404, 60);
    // The second establishment: exits of December only.
    STSaida(2, "2025-12-10", 11402, 75);

    const TResultado r = Rodar("1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The first block has no title or spacer of its own: its state lines (band 9) and total (band
    // 10) come straight away. The other two are spacer 14, title 11, months 12 and closing 13.
    // Establishment 2 has rows for the third block alone.
    EXPECT_EQ(Bandas(r, true),
              (std::vector<std::string>{"1/9:" + Meses("MG", {{3, "150,25"}, {6, "1.234,56"}}),
                                        "1/9:" + Meses("PR", {{3, "120,50"}}),
                                        "1/10:" + Valores({{3, "270,75"}, {6, "1.234,56"}}),
                                        "1/14", std::string("1/11:") + kTitulo2,
                                        "1/12:" + Valores({{4, "300,00"}, {6, "80,10"}}), "1/13",
                                        "1/14", std::string("1/11:") + kTitulo3,
                                        "1/12:" + Valores({{1, "300,00"}, {3, "825,00"}}), "1/13",
                                        // No page end before the next establishment.
                                        "1/14", std::string("1/11:") + kTitulo3, "1/12:" + Valores({{12, "75,00"}}),
                                        "1/13"}));
    EXPECT_EQ(r.Rep().PaginasImpressas(), 1);
    // The report must come out of the run with no section hook left on it.
    EXPECT_FALSE(r.Rep().AfterSection);
}

// Entries with substitution and GNRE collections of one month are both tax
// paid to SP in it: the month shows their sum.
TEST_F(StdaSP, EntriesAndGnreOfOneMonthBothCount) {
    STEntrada(1, "2025-04-05", 11471, 300);
    STEntrada(1, "2025-04-25", 11471, 20);
    // The four April amounts, 300 + 20 + 80,10 + 19,90, make 420,00; taking one source or one row
    // of each would give another figure.
    Gnre(1, "2025-04-15", "SP", 80.1);
    Gnre(1, "2025-04-16", "SP", 19.9);
    // July has a collection and no entry, so a month must show even when just one of the two
    // sources has it.
    Gnre(1, "2025-07-01", "SP", 10);
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = Bandas(r);
    // Spacer, title, months and closing of the second block alone, which puts the line of months
    // at index 2.
    ASSERT_EQ(bandas.size(), 4u);
    EXPECT_EQ(bandas[2], "12:" + Valores({{4, "420,00"}, {7, "10,00"}}));
}

// Establishment 1 has postings in 2025 for two blocks, so a case that ignored its establishment or
// its year would print them.
TEST_F(StdaSP, WhatPrintsNothing) {
    Complemento(1, 10, "2025-03-12", 17105, 100);
    STSaida(1, "2025-03-20", 11402, 10);
    struct Caso {
        const char* nome;
        std::string estab, competencia;
    } casos[] = {
        {"an establishment without postings", "2", "01/03/2025"},
        {"a year without postings", "1", "01/03/2024"},
        // Not a date: the year of no date (1899) selects nothing.
        {"a competence that is not a date", "1", "março"},
        {"an empty competence", "1", ""},
        {"no establishment", "99", "01/03/2025"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TResultado r = Rodar(c.estab, c.competencia);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_TRUE(Bandas(r).empty());
        // Nothing to print means no page at all, not a page with just its header, and the run
        // still counts as a success.
        EXPECT_EQ(r.Rep().PaginasImpressas(), 0);
    }
    // Only a block with rows prints: the third alone, with its spacer.
    STSaida(2, "2025-02-20", 11402, 10);
    // Establishment 2 gets its posting after the loop because the first case above needs it empty.
    const TResultado r = Rodar("2");
    EXPECT_EQ(BandasImpressas(r, {}), (std::vector<std::string>{"14", "11", "12", "13"}));
}

// A line that leaves no room for another ends the page after it; the page
// header opens the next one and no line is lost.
TEST_F(StdaSP, ALongTableOfStatesRunsOntoTheNextPage) {
    // Sixty suppliers, each in a state of its own from "A0" to "F9", give sixty lines. The codes
    // start at 100 to keep clear of the suppliers of SetUp.
    for (int i = 0; i < 60; ++i) {
        host.Banco().Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO) VALUES (:p, 'Fornecedor', :u)",
                         {100 + i, Uf(i)});
        Complemento(1, 100 + i, "2025-02-10", 17105, 1);
    }
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto bandas = Bandas(r, true);
    // Sixty state lines and the total: a line lost or printed twice at the page end changes the
    // count.
    ASSERT_EQ(bandas.size(), 61u);
    ASSERT_EQ(r.Rep().PaginasImpressas(), 2);
    int naPrimeira = 0;
    // rfind with position 0 tests for a prefix, and the comparison adds 1 for each band on page 1.
    for (const auto& b : bandas) naPrimeira += b.rfind("1/", 0) == 0;
    EXPECT_GT(naPrimeira, 30);
    // The count of bands on page 1 is also the index of the first one on page 2, and of its state:
    // if 45 lines fitted, bandas[45] would have to be "E5".
    EXPECT_EQ(bandas[static_cast<std::size_t>(naPrimeira)], "2/9:" + Meses(Uf(naPrimeira), {{2, "1,00"}}));
    // The total covers both pages, sixty times 1,00, and not just the lines of the last one.
    EXPECT_EQ(bandas.back(), "2/10:" + Valores({{2, "60,00"}}));
    // Every page opens with its header.
    std::vector<int> cabecalhos;
    // Compared with the pass of the last band, so a header also traced in an earlier pass would
    // not be counted twice.
    for (const auto* b : r.Bandas())
        if (b->banda == 1 && b->passada == r.Bandas().back()->passada) cabecalhos.push_back(b->pagina);
    EXPECT_EQ(cabecalhos, (std::vector<int>{1, 2}));
}

TEST_F(StdaSP, TheButtonFillsTheWorksheetUnderTheHostsFolder) {
    Complemento(1, 10, "2025-03-12", 17105, 100);
    Complemento(1, 11, "2025-03-13", 17130, 20.5);
    STEntrada(1, "2025-04-05", 11471, 300);
    // Operation 11404 goes to the file as a deduction line of its own; the file keeps the parts
    // that the worksheet nets or adds up.
    STEntrada(1, "2025-04-06", 11404, 7);
    Gnre(1, "2025-04-15", "SP", 80.1);
    STSaida(1, "2025-05-20", 11402, 40);
    // Same month and operation for another establishment: its 99 must not reach the file of
    // establishment 1.
    STSaida(2, "2025-05-20", 11402, 99);

    // Printing alone writes nothing.
    host.PastaArquivos = pasta;
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Execucao.Ferramentas.size(), 1u);
    // A reference into r, which is assigned again below; it must not be read after that.
    const TnrwFerramenta& botao = r.Execucao.Ferramentas[0];
    EXPECT_EQ(botao.Nome, "Configuracao");
    EXPECT_EQ(botao.Legenda, "Preencher Planilha");
    EXPECT_EQ(botao.Atalho, "F6");
    EXPECT_TRUE(botao.Habilitada);
    EXPECT_TRUE(Gravados().empty());
    EXPECT_TRUE(r.Avisos().empty());

    // Lower case on purpose against the button's "Configuracao": the name is matched without
    // regard to case.
    host.Acoes = {"configuracao"};
    r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The button's error is kept apart from the report's, so a run that did not fail says nothing
    // yet about the action.
    ASSERT_EQ(r.ErroAcao(), "");
    const fs::path arquivo = fs::path(pasta) / "STDA-1-1-2025.txt";
    EXPECT_EQ(Gravados(), std::vector<fs::path>{arquivo});
    // Values here have a decimal point and two places, unlike the worksheet's comma, and lines end
    // in CR LF. The six lines after the heading are the 6 values of the notice.
    EXPECT_EQ(nrwteste::LerArquivo(arquivo.string()),
              "STDA;1;1;2025\r\n"
              "DIFAL;MG;03/2025;100.00\r\n"
              "DIFAL;PR;03/2025;20.50\r\n"
              "GNRE-SP;;04/2025;80.10\r\n"
              "ST-DEDUCAO;;04/2025;7.00\r\n"
              "ST-ENTRADA;;04/2025;300.00\r\n"
              "ST-SAIDA;;05/2025;40.00\r\n");
    ASSERT_EQ(r.Avisos().size(), 1u);
    EXPECT_EQ(r.Avisos()[0], "Planilha do STDA gravada em " + arquivo.string() + " (6 valor(es)).");
}

TEST_F(StdaSP, NothingIsWrittenWhereTheWorksheetCannotGo) {
    STSaida(1, "2025-05-20", 11402, 40);
    host.Acoes = {"Configuracao"};
    struct Caso {
        const char* nome;
        std::string estab, competencia;
        bool comPasta;
        std::string erroAcao, aviso;
    } casos[] = {
        {"no folder from the host", "1", "01/05/2025", false,
         "A pasta dos arquivos gerados não foi definida: o arquivo da planilha do STDA não foi gravado.", ""},
        {"a list of establishments", "1;2", "01/05/2025", true,
         "pCodigoEstab inválido: '1;2' (informe um código numérico)", ""},
        {"every establishment", "", "01/05/2025", true, "pCodigoEstab não informado (informe um código numérico)", ""},
        {"no competence", "1", "", true, "pCompet não informado (informe a competência)", ""},
        {"a year without values", "1", "01/05/2024", true, "",
         "Nenhum valor do STDA em 2024: o arquivo da planilha não foi gravado."},
    };
    // Printing succeeds in each case and just the button is refused. The year without values is a
    // notice and not an error, as the last case shows. The folder is shared by the cases, so a
    // stray file would fail the later ones too.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        host.PastaArquivos = c.comPasta ? pasta : "";
        const TResultado r = Rodar(c.estab, c.competencia);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.ErroAcao(), c.erroAcao);
        EXPECT_EQ(r.Avisos(), c.aviso.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.aviso});
        EXPECT_TRUE(Gravados().empty());
    }
}

TEST_F(StdaSP, AFormThatIsNotTheHostsHasNoButton) {
    STSaida(1, "2025-05-20", 11402, 40);
    host.FormularioVisual = false;
    host.Acoes = {"Configuracao"};
    host.PastaArquivos = pasta;
    const TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The missing button does not touch the printing: the third block still gives its four bands.
    EXPECT_EQ(Bandas(r).size(), 4u);
    EXPECT_TRUE(r.Execucao.Ferramentas.empty());
    // Asking for an action that the form lacks is reported as an error of the action, not passed
    // over.
    EXPECT_EQ(r.ErroAcao(), "O formulário do relatório não tem o botão 'Configuracao' (não há botões).");
    EXPECT_TRUE(Gravados().empty());
}

// The button reads the form's fields when it is pressed; once the instance
// that put it there is gone, pressing it runs nothing.
TEST_F(StdaSP, TheButtonTakesTheFormsValuesWhenPressed) {
    // A value in each of two years, so that the files show which competence was on the form at
    // each press.
    STSaida(1, "2024-05-20", 11402, 40);
    STSaida(1, "2025-06-20", 11402, 50);
    nrwteste::TFormularioTeste form(host.Plugin());
    TAction* acao = form.Acao("Configuracao");
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->Enabled);

    std::vector<std::string> avisos;
    // The service is shared by the whole process and its second function holds a reference to
    // avisos, so it has to be cleared before this test ends.
    Ndialogs::DefinirServico([](const std::string&, const std::vector<std::string>&) { return -1; },
                             [&avisos](const std::string& t) { avisos.push_back(t); });
    TnDMPowerParamTab::DefinirPastaArquivos(pasta);
    TnpqPowerParam* p = form.Rep().GetParams();
    // The spaces around the code are dropped: the file expected below is STDA-1-1-2024.txt.
    p->SetValues("pCodigoEmpresa", " 1 ");
    p->SetValues("pCodigoEstab", "1");
    p->SetValues("pCompetencia", "10/05/2024");
    EXPECT_TRUE(acao->Execute());
    // Nothing is rebuilt between the two presses; the new date alone leads to the second file.
    p->SetValues("pCompetencia", "01/06/2025");
    EXPECT_TRUE(acao->Execute());
    EXPECT_EQ(avisos.size(), 2u);
    EXPECT_EQ(nrwteste::LerArquivo(pasta + "/STDA-1-1-2024.txt"), "STDA;1;1;2024\r\nST-SAIDA;;05/2024;40.00\r\n");
    EXPECT_EQ(nrwteste::LerArquivo(pasta + "/STDA-1-1-2025.txt"), "STDA;1;1;2025\r\nST-SAIDA;;06/2025;50.00\r\n");

    form.LiberarInstancia();
    EXPECT_FALSE(static_cast<bool>(acao->OnExecute));
    // Execute still answers true without a handler; that nothing ran is seen from the notices,
    // which stay at two.
    EXPECT_TRUE(acao->Execute());
    EXPECT_EQ(avisos.size(), 2u);
    // Undoes the process-wide folder and dialog service, which later tests would otherwise
    // inherit. The checks since they were set are EXPECTs, so a failed one does not skip this.
    TnDMPowerParamTab::DefinirPastaArquivos("");
    Ndialogs::LimparServico();
}

// Through nrwhost: the worksheet to PDF and the button's file beside it.
TEST_F(StdaSP, TheHostPrintsAndFillsTheWorksheet) {
    Complemento(1, 10, "2025-03-12", 17105, 100);
    STSaida(1, "2025-05-20", 11402, 40);
    const std::string banco = "--db \"" + host.Banco().Arquivo() + "\"";
    auto p = nrwteste::RodarHost("params frStdaStatementSP");
    EXPECT_EQ(p.codigo, 0) << p.texto;
    // The listing has a line for each button: name, caption, shortcut and state, with tabs between
    // them.
    EXPECT_NE(p.texto.find("  Configuracao\tPreencher Planilha\tF6\thabilitado\n"), std::string::npos) << p.texto;
    const std::string pdf = pasta + "/stda.pdf";
    auto r = nrwteste::RodarHost("run frStdaStatementSP " + banco + " --empresa 1 --estab 1 -p pCompetencia=01/01/2025 "
                                 "--acao Configuracao -o \"" + pdf + "\"");
    EXPECT_EQ(r.codigo, 0) << r.texto;
    EXPECT_NE(r.texto.find("(1 página(s))"), std::string::npos) << r.texto;
    // No folder is given on the command line; the file lands in that of the PDF. Its two values
    // are the complement of March and the exit of May.
    EXPECT_NE(r.texto.find("Planilha do STDA gravada em " + pasta + "/STDA-1-1-2025.txt (2 valor(es))."),
              std::string::npos)
        << r.texto;
    EXPECT_TRUE(fs::exists(pdf));
}

}  // namespace
