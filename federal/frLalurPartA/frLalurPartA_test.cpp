// The LALUR book on a small fixture: company 1 (establishment 1) under the
// quarterly regime, three lines of ficha 9 with their totals at each quarter
// end of 2025, one account of Parte B; the book control of the IRPJ book.
// Each quarter prints two pages of Parte A (the register of ficha 4 and the
// demonstration of ficha 9), each company one page of Parte B.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LivroTeste.h"
#include "NrwTestHost.h"
#include "Nutildb.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

using TPaginas = std::vector<std::string>;

// Runs the whole report against a seeded test database and compares the bands, page labels,
// messages and stored numbering that result. SetUp gives company 1 its option, totals and account;
// the insert helpers add what a test needs, and this must happen before Rodar, as must filling
// host.Respostas when the run asks a question. Paginas then reduces a pass to strings: "1/2" is
// sheet 2 of book 1, "A1/3" an opening term that counts up to sheet 3, and "E1/3" the closing term
// on that sheet. Runs with terms take two passes, because the first cannot yet know where a book
// closes.
class Lalur : public ::testing::Test {
protected:
    THostTeste host{"frLalurPartA"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        // Regime 2 is the quarterly one; tests that need the annual regime update this row.
        Opcao(1, 2);
        b.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'Folha', '50')");
        b.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (3300, 'Lucro antes do IRPJ'), "
              "(3301, 'Custos não dedutíveis'), (3370, 'Lucro real'), (3395, 'Código de nenhuma lista')");
        // The code doubles as its own order, so the lines sort by code.
        for (int c : {3300, 3301, 3370, 3395})
            b.Sql("INSERT INTO OPERACAOFISORDEM (CODIGOOPERACAOFIS, VERSAOVALIDADOR, COMPETENCIA, ORDEM) "
                  "VALUES (:c, 'DIPJ2012v1.0', '2012-01-01', :c)",
                  {c});
        // Code 3395 has an operation and totals but no line here, which is what the test of a code
        // in no list depends on.
        b.Sql("INSERT INTO DP_FISDPGERARLIVROLALUR_LINHAS (FICHA, ORDEM, CODIGOOPERACAOFIS, HISTORICO) VALUES "
              "(9, 1, 3300, 'LUCRO Líquido antes do IRPJ'), (9, 2, 3301, 'Custos não dedutíveis'), "
              "(9, 3, 3370, 'LUCRO REAL')");
        // Rows exist for the four quarter ends of 2025 only; a test that reaches another period
        // end has to add its own.
        for (const char* fim : {"2025-03-31", "2025-06-30", "2025-09-30", "2025-12-31"}) Totais(1, fim);
        Conta(1);
    }
    // The option is dated 2020, before the periods the tests print, so it is already in force for
    // them.
    void Opcao(int empresa, int regime, int forma = 0) {
        host.Banco().Sql("INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, APURALALUR, REGIMEAPURACAO, "
                         "FORMADETERMINACAO) VALUES (:e, '2020-01-01', 1, :r, :f)",
                         {empresa, regime, forma});
    }
    // Only the 3300 line follows lucro. The 3370 total stays at 1200, which agrees with 1000 + 200
    // for the default alone.
    void Totais(int empresa, const char* data, double lucro = 1000) {
        host.Banco().Sql("INSERT INTO TOTALLALUR (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, CODIGOITEM, DATATOTAL, "
                         "VALORTOTAL1, VALORTOTAL2) VALUES (:e, 1, 3300, 0, :d, :l, 0), (:e, 1, 3301, 0, :d, 200, 0), "
                         "(:e, 1, 3370, 0, :d, 1200, 0), (:e, 1, 3395, 0, :d, 55, 0)",
                         {empresa, data, lucro});
    }
    // Account 500 opens with a credit of 1000 (NATUREZA -1) and each movement is a debit of 300
    // (NATUREZA 1), so the default single movement leaves 700 credit. The movements share one date
    // and differ only in SEQ.
    void Conta(int empresa, int movimentos = 1) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARLIVROLALUR_CONTAS (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRAOPELAPB, "
                         "DESCRICAO, NATUREZA, DATALCTO, SALDOIN) VALUES (:e, 1, 500, 'Prejuízos a compensar', -1, "
                         "'2025-01-01', 1000)",
                         {empresa});
        for (int i = 1; i <= movimentos; ++i)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARLIVROLALUR_MOV (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRA, DATALCTOFIS, "
                             "SEQ, DESCRLCTO, VALORLCTOLAPB, NATUREZA) VALUES (:e, 1, 500, '2025-02-10', :s, "
                             "'Compensação', 300, 1)",
                             {empresa, i});
    }
    // The sheet limit is updated for every company in the table, but the control row is inserted
    // for company 1 only. TIPOLIVRO 19 is the value the write-back queries filter on.
    void Controle(int todas = 1, int limite = 50) {
        host.Banco().Sql("UPDATE CFGEMPRESAORN SET LIMITEFOLHALIVRO = :l", {std::to_string(limite)});
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                         "TIPOIMPNUMERACAO) VALUES (1, 1, 19, 1, 1, :t)",
                         {todas});
    }
    // The defaults print the first quarter of 2025, tax 1, Parte A with the adjustments listed; a
    // parameter in extra replaces the default of the same name.
    TResultado Rodar(const nrwteste::TParams& extra = {}, const std::string& empresa = "1", const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"},
                                                {"pDataFinal", "31/03/2025"},
                                                {"pTipoImposto", "1"},
                                                {"pTipoParte", "1"},
                                                {"pListarAjustes", "1"}},
                                               extra),
                             empresa, estab);
    }
    static TPaginas Paginas(const TResultado& r, int passada = 0) {
        return nrwteste::PaginasDoLivro(r, passada, "etqNumLivro", "etqNumFolha");
    }
    // The condition is pasted into the SQL text as it stands, so it must be a complete boolean
    // expression; the default counts the whole table.
    int Registrados(const std::string& onde = "1 = 1") {
        auto ds = Nutildb::ExecutarSQL("select count(*) N from CONTROLELIVROPERIODO where " + onde, {}, true, true, -1, "",
                                       &host.Banco().Conexao());
        return ds->FieldByName("N")->AsInteger();
    }
    // The texts a band showed in the last pass, one per print.
    static std::vector<std::string> Textos(const TResultado& r, int banda, const std::string& rotulo) {
        std::vector<std::string> v;
        // Bands that carry a texto of their own are skipped, leaving the prints whose content sits
        // in labels.
        for (const auto* b : r.Bandas())
            if (b->banda == banda && b->texto.empty()) v.push_back(b->Texto(rotulo));
        return v;
    }
};

// The numbering where the book's features meet: terms, the page limit,
// odd-page numbering and the parts printed. Q1 prints pages 1 and 2 of
// Parte A, Q2 pages 3 and 4; Parte B one page a company.
struct TCasoNumeracao {
    const char* nome;
    bool termos;
    int limite;
    int todas;
    // "1" prints Parte A, "2" Parte B and "3" both.
    const char* parte;
    const char* fim;
    // The page lists of the first and second passes; segunda stays empty in cases without terms,
    // which have no second pass.
    TPaginas primeira, segunda;
};

class NumeracaoLalur : public Lalur, public ::testing::WithParamInterface<TCasoNumeracao> {};

TEST_P(NumeracaoLalur, PrintsTheBooksAndSheets) {
    const TCasoNumeracao& c = GetParam();
    // The control row and limit must be in place before the run, since the numbering starts from
    // them.
    Controle(c.todas, c.limite);
    auto r = Rodar({{"pImprimirTermos", c.termos ? "1" : "0"}, {"pTipoParte", c.parte}, {"pDataFinal", c.fim}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Without terms a single pass is enough, and the comparison between passes has nothing to work
    // on.
    if (!c.termos) {
        EXPECT_EQ(r.Trace().UltimaPassada(), 1);
        EXPECT_EQ(Paginas(r), c.primeira);
        return;
    }
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    // In the first pass an opening term reads "A0/0", as its book's last sheet is not known yet;
    // the second pass shows the real numbers.
    EXPECT_EQ(Paginas(r, 1), c.primeira);
    EXPECT_EQ(Paginas(r, 2), c.segunda);
    // Both passes number the same sheets (the first may open a book that
    // the second, knowing it stays empty, leaves out).
    auto folhas = [](TPaginas p) {
        // Terms are dropped by their first letter, leaving the numbered sheets. For LimiteNaUltima
        // both passes come down to "1/1", "1/2", although the first also has a trailing "A0/0".
        std::erase_if(p, [](const std::string& s) { return s[0] == 'A' || s[0] == 'E'; });
        return p;
    };
    EXPECT_EQ(folhas(Paginas(r, 1)), folhas(Paginas(r, 2)));
}

// With four pages and a limit of 3, LimiteNoMeio fills sheets 1 to 3 of book 1; the closing term
// takes sheet 4, beyond the limit, and the fourth page becomes "2/1" with its closing term at
// "E2/2". In PartesAeB the page of Parte B follows the two of Parte A as "1/3", in the same book.
// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, NumeracaoLalur,
    ::testing::Values(
        TCasoNumeracao{"SemTermos", false, 50, 1, "1", "30/06/2025", {"1/1", "1/2", "1/3", "1/4"}, {}},
        TCasoNumeracao{"ParteAComTermos", true, 50, 1, "1", "31/03/2025",
                       {"A0/0", "1/1", "1/2", "E1/3"}, {"A1/3", "1/1", "1/2", "E1/3"}},
        // The limit inside the run: the full book closes, the next opens.
        TCasoNumeracao{"LimiteNoMeio", true, 3, 1, "1", "30/06/2025",
                       {"A0/0", "1/1", "1/2", "1/3", "E1/4", "A0/0", "2/1", "E2/2"},
                       {"A1/4", "1/1", "1/2", "1/3", "E1/4", "A2/2", "2/1", "E2/2"}},
        // The limit at the last page: no empty book after it.
        TCasoNumeracao{"LimiteNaUltima", true, 2, 1, "1", "31/03/2025",
                       {"A0/0", "1/1", "1/2", "E1/3", "A0/0"}, {"A1/3", "1/1", "1/2", "E1/3"}},
        // Only odd pages since each ficha's start take a sheet.
        TCasoNumeracao{"FolhasImpares", false, 50, 0, "1", "31/03/2025", {"1/1", "1/2"}, {}},
        TCasoNumeracao{"SoParteB", true, 50, 1, "2", "31/03/2025", {"A0/0", "1/1", "E1/2"}, {"A1/2", "1/1", "E1/2"}},
        TCasoNumeracao{"PartesAeB", true, 50, 1, "3", "31/03/2025",
                       {"A0/0", "1/1", "1/2", "1/3", "E1/4"}, {"A1/4", "1/1", "1/2", "1/3", "E1/4"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Where terms, the sheet limit, a last quarter without totals and a
// company chosen through two establishments meet: every opening term of
// the printed pass counts the sheets up to its book's closing term, no
// term speaks of book 0, and the write-back ends on the last closing term.
struct TCasoTermos {
    const char* nome;
    // Establishment codes separated by semicolons; "1;2" reaches company 1 through both.
    const char* estab;
    const char* parte;
    int limite;
    // Removes the totals of the second quarter, leaving its register without movement.
    bool segundoVazio;
};

class TermosLalur : public Lalur, public ::testing::WithParamInterface<TCasoTermos> {};

TEST_P(TermosLalur, OpeningTermsCountTheSheetsOfTheirBooks) {
    const TCasoTermos& c = GetParam();
    // The second establishment belongs to the same company and has no totals of its own, so
    // choosing both must not upset that company's numbering.
    host.Banco().Estab(1, 2, "Filial");
    if (c.segundoVazio) host.Banco().Sql("DELETE FROM TOTALLALUR WHERE DATATOTAL = '2025-06-30'");
    Controle(1, c.limite);
    // Answers the question asked when the write-back is on: 0 accepts and 1 refuses.
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pTipoParte", c.parte},
                    {"pDataFinal", "30/06/2025"}},
                   "1", c.estab);
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const TPaginas paginas = Paginas(r, 2);
    ASSERT_FALSE(paginas.empty());
    // The result must be bare "book/sheet" with no term letter, since std::stoi below throws on
    // text that does not start with a number.
    const std::string ultimoEncerramento = nrwteste::ConferirLivros(paginas);
    // Book and sheet are packed as book * 1000 + sheet, so max compares the book first. This holds
    // while sheets stay below 1000.
    auto ds = Nutildb::ExecutarSQL("select max(NUMLIVROFINAL * 1000 + NUMPAGINAFINAL) U from CONTROLELIVROPERIODO "
                                   "where TIPOLIVRO = 19",
                                   {}, true, true, -1, "", &host.Banco().Conexao());
    const std::size_t barra = ultimoEncerramento.find('/');
    // Checked before the substr calls, because barra + 1 would wrap to 0 if no slash were found.
    ASSERT_NE(barra, std::string::npos);
    EXPECT_EQ(ds->FieldByName("U")->AsInteger(),
              std::stoi(ultimoEncerramento.substr(0, barra)) * 1000 + std::stoi(ultimoEncerramento.substr(barra + 1)));
}

// A first quarter takes two sheets and an empty second one takes a single page, so
// UltimoTrimestreSemTotaisNoLimite reaches its limit of 3 exactly on the last page. The cases with
// "1;2" repeat the checks with two establishments chosen, with and without Parte B.
INSTANTIATE_TEST_SUITE_P(
    Casos, TermosLalur,
    ::testing::Values(TCasoTermos{"UltimoTrimestreSemTotais", "1", "1", 50, true},
                      TCasoTermos{"UltimoTrimestreSemTotaisNoLimite", "1", "1", 3, true},
                      TCasoTermos{"DuasFiliaisParteA", "1;2", "1", 50, false},
                      TCasoTermos{"DuasFiliaisPartesAeBNoLimite", "1;2", "3", 3, false},
                      TCasoTermos{"DuasFiliaisSemTotaisPartesAeB", "1;2", "3", 3, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Lalur, TwoCompaniesOfFutureAdjustmentsCloseABookEachAfterOneOpening) {
    auto& b = host.Banco();
    b.Empresa(2, "Empresa Dois");
    b.Estab(2, 1, "Matriz Dois");
    // Company 2 needs its own option and account to have a Parte B page; the control row added
    // below is still company 1's alone.
    Opcao(2, 2);
    Conta(2);
    Controle();
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pTipoParte", "2"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Parte B's counters go on from company to company: the second book
    // follows the first's sheet, with no opening term of its own.
    EXPECT_EQ(Paginas(r), (TPaginas{"A1/2", "1/1", "E1/2", "1/2", "E1/3"}));
}

TEST_F(Lalur, WriteBackRecordsWhatThePagesAndTermsCarried) {
    // Two quarters make four pages, so a limit of 3 pushes the last one into book 2.
    Controle(1, 3);
    host.Respostas = {0};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pDataFinal", "30/06/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // One confirmation covers the whole run, even though it closes two books.
    EXPECT_EQ(r.Perguntas().size(), 1u);
    EXPECT_TRUE(r.Mensagens().empty());
    // The next print starts after book 2's closing term, sheet 2.
    auto ds = Nutildb::ExecutarSQL("select max(NUMLIVROFINAL * 1000 + NUMPAGINAFINAL) U from CONTROLELIVROPERIODO "
                                   "where TIPOLIVRO = 19",
                                   {}, true, true, -1, "", &host.Banco().Conexao());
    // Book 2, sheet 2, packed as 2 * 1000 + 2.
    EXPECT_EQ(ds->FieldByName("U")->AsInteger(), 2002);
    host.Respostas = {0};
    // This run asks for neither terms nor write-back, so its first label is a plain sheet: the one
    // after the stored 2/2, still within the limit of 3.
    auto s = Rodar();
    EXPECT_EQ(Paginas(s).front(), "2/3");
}

TEST_F(Lalur, FailedWriteBackIsSaidAndNothingClaimsTheNumberingStored) {
    Controle();
    // The trigger aborts any insert into the period table, so the run reaches the write-back and
    // fails only there.
    host.Banco().Sql("CREATE TRIGGER falha BEFORE INSERT ON CONTROLELIVROPERIODO BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    host.Respostas = {0};
    auto r = Rodar({{"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Exactly one message is expected, which also rules out a success message beside the failure.
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
    EXPECT_NE(r.Mensagens()[0].Texto.find("não foi atualizada"), std::string::npos) << r.Mensagens()[0].Texto;
    EXPECT_EQ(Registrados(), 0);
}

TEST_F(Lalur, RefusedConfirmationPrintsNothing) {
    // Answer 1 refuses the confirmation, so the run must end before any band is printed or any row
    // stored, yet without counting as an error.
    host.Respostas = {1};
    auto r = Rodar({{"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_TRUE(r.Bandas().empty());
    ASSERT_EQ(r.Mensagens().size(), 1u);
    EXPECT_EQ(r.Mensagens()[0].Texto, "A impressão foi cancelada pelo usuário.");
    EXPECT_EQ(r.Mensagens()[0].Tipo, 0);
    EXPECT_EQ(Registrados(), 0);
}

// The periods of each regime, by the dates of the demonstration's lines.
TEST_F(Lalur, RegimesGiveTheirPeriods) {
    struct Caso {
        int regime, forma;
        const char* opcao;
        const char *ini, *fim;
        std::vector<std::string> datas;
    };
    const std::vector<Caso> casos = {
        // Quarterly: whole quarters from the start's.
        {2, 0, "2020-01-01", "01/02/2025", "31/08/2025", {" 31/03/2025", " 30/06/2025", " 30/09/2025"}},
        // Across a year end: each year's quarters.
        {2, 0, "2020-01-01", "01/10/2024", "31/03/2025", {" 31/12/2024", " 31/03/2025"}},
        // Annual: the months, printed for December, and each month whose
        // option of monthly determination is dated in it.
        {1, 0, "2020-01-01", "01/11/2025", "31/12/2025", {" 31/12/2025"}},
        {1, 2, "2025-11-01", "01/11/2025", "31/12/2025", {" 30/11/2025", " 31/12/2025"}},
    };
    // The fixture has totals only at the quarter ends of 2025; without these two rows, December
    // 2024 and November 2025 would have no lines to show a date.
    Totais(1, "2024-12-31");
    Totais(1, "2025-11-30");
    for (const auto& c : casos) {
        // The cases share one database, so each overwrites the option row completely: regime and
        // form here, its date in the next statement.
        host.Banco().Sql("UPDATE OPCAOLALUR SET REGIMEAPURACAO = :r, FORMADETERMINACAO = :f", {c.regime, c.forma});
        host.Banco().Sql("UPDATE OPCAOLALUR SET DATALALUR = :d", {c.opcao});
        // The register is turned off so that the dates read from band 9 come from the
        // demonstration.
        auto r = Rodar({{"pDataInicial", c.ini}, {"pDataFinal", c.fim}, {"pListarAjustes", "0"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> datas;
        // A period prints several lines with the same date, so consecutive repeats are folded into
        // one. A period printed again later would still show up.
        for (const std::string& d : Textos(r, 9, "etqR1"))
            if (datas.empty() || datas.back() != d) datas.push_back(d);
        EXPECT_EQ(datas, c.datas) << c.ini << " a " << c.fim << " regime " << c.regime;
    }
}

TEST_F(Lalur, RegisterCodeInNoListPrintsEmptyValueColumns) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    // The code has a stored total of 55, yet both value columns must come out blank: "|" alone is
    // two empty strings joined. The single entry also shows that the line prints once.
    for (const auto* b : r.Bandas())
        if (b->banda == 9 && b->Texto("etqR2") == "Código de nenhuma lista")
            linhas.push_back(b->Texto("etqR3") + "|" + b->Texto("etqR4"));
    EXPECT_EQ(linhas, (std::vector<std::string>{"|"}));
}

TEST_F(Lalur, EstablishmentWithoutEndOfActivityIsActive) {
    // A null end of activity must not be taken as an establishment already closed, which would
    // leave band 9 without lines.
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2010-01-01', DATAENCERATIV = NULL");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_FALSE(Textos(r, 9, "etqR1").empty());
}

// The running balance from the opening balance's side: credit (account
// 500), debit turning credit (501), debit growing (502).
TEST_F(Lalur, FutureAdjustmentMovementsAndTheirBalance) {
    auto& b = host.Banco();
    // NATUREZA 1 on an account means a debit opening balance, so both new accounts start at -500.
    b.Sql("INSERT INTO DP_FISDPGERARLIVROLALUR_CONTAS (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRAOPELAPB, DESCRICAO, NATUREZA, "
          "DATALCTO, SALDOIN) VALUES (1, 1, 501, 'Depreciação a recuperar', 1, '2025-01-01', 500), "
          "(1, 1, 502, 'Provisão a excluir', 1, '2025-01-01', 500)");
    // On a movement 2 is a credit and 1 a debit.
    b.Sql("INSERT INTO DP_FISDPGERARLIVROLALUR_MOV (CODIGOEMPRESA, TIPOIMPOSTO, CODIGOOUTRA, DATALCTOFIS, SEQ, DESCRLCTO, "
          "VALORLCTOLAPB, NATUREZA) VALUES (1, 1, 501, '2025-03-01', 1, 'Crédito', 8000, 2), "
          "(1, 1, 502, '2025-03-01', 1, 'Débito', 300, 1)");
    auto r = Rodar({{"pTipoParte", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The opening balances appear in account order and unsigned, with the side given by the
    // letter.
    ASSERT_EQ(Textos(r, 19, "etqContaSaldo"), (std::vector<std::string>{"1.000,00 C", "500,00 D", "500,00 D"}));
    std::vector<std::string> movimentos;
    for (const auto* b : r.Bandas())
        if (b->banda == 18) movimentos.push_back(b->Texto("R6") + "|" + b->Texto("R7") + "|" + b->Texto("R8"));
    // Account 500 goes from 1000 to 700; 501 from -500 by +8000 to 7500; 502 from -500 by -300 to
    // -800, which keeps its minus sign beside the D.
    EXPECT_EQ(movimentos, (std::vector<std::string>{"300,00|0,00|700,00 C", "0,00|8.000,00|7.500,00 C",
                                                    "300,00|0,00|-800,00 D"}));
}

TEST_F(Lalur, CurrentPartnerSignsAlone) {
    host.Banco().Sql("INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, "
                     "DATAINICIOSOCIO) VALUES (1, 7, 'Sócia Atual', 'Administradora', 1, '123', '2015-01-01')");
    // The company's configuration points to the partner by code, so this must match the
    // CODIGOSOCIO inserted above.
    host.Banco().Sql("UPDATE CFGEMPRESAORN SET SOCIORESPCNPJ = 7");
    auto r = Rodar({{"pAssTodasPag", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_FALSE(Textos(r, 21, "etqRSocio2").empty());
    EXPECT_EQ(Textos(r, 21, "etqRSocio2").front(), "Sócia Atual");
    EXPECT_EQ(Textos(r, 21, "etqRCnpj2").front(), "CPF:123");
    // The other signature slot stays blank when there is only one signer.
    EXPECT_EQ(Textos(r, 21, "etqRSocio").front(), "");
}

// A quarter without totals: its register gives a page to the diagonal,
// numbered among the others, and so does its demonstration when the option's
// form of determination is 2; the next quarter prints as before.
TEST_F(Lalur, QuarterWithoutMovementFillsItsPagesInTheBook) {
    host.Banco().Sql("DELETE FROM TOTALLALUR WHERE DATATOTAL = '2025-06-30'");
    Controle();
    // The first value is the form of determination, the second the expected content of each sheet.
    // Under form 0 the empty quarter takes one page, under form 2 two.
    const std::vector<std::pair<int, TPaginas>> casos = {
        {0, {"q1", "q1", "sem", "q3", "q3"}},
        {2, {"q1", "q1", "sem", "sem", "q3", "q3"}},
    };
    for (const auto& [forma, folhas] : casos) {
        host.Banco().Sql("UPDATE OPCAOLALUR SET FORMADETERMINACAO = :f", {forma});
        // Both print models must paginate alike.
        for (const char* modelo : {"1", "2"}) {
            auto r = Rodar({{"pImprimirTermos", "1"}, {"pDataFinal", "30/09/2025"}, {"ReportFor", modelo}});
            ASSERT_FALSE(r.Falhou()) << r.Erro();
            // Each sheet is reduced to the marker whose text it contains: the no-movement caption
            // or a quarter's end date.
            EXPECT_EQ(nrwteste::ConteudoDasFolhas(r, {{"sem", "P E R Í O D O    S E M    M O V I M E N T O"},
                                                      {"q1", "31/03/2025"},
                                                      {"q3", "30/09/2025"}}),
                      folhas)
                << "forma " << forma << " modelo " << modelo;
            // The page list follows from the sheet count: five sheets give "A1/6", "1/1" to "1/5"
            // and "E1/6". No write-back is requested, so every run starts again at sheet 1, and
            // the limit of 50 keeps it in one book.
            const int n = static_cast<int>(folhas.size());
            TPaginas paginas{"A1/" + std::to_string(n + 1)};
            for (int i = 1; i <= n; ++i) paginas.push_back("1/" + std::to_string(i));
            paginas.push_back("E1/" + std::to_string(n + 1));
            EXPECT_EQ(Paginas(r, 2), paginas) << "forma " << forma << " modelo " << modelo;
        }
    }
}

TEST_F(Lalur, MonthsNotGeneratedAreSaidAfterTheFirstPartAlone) {
    // Regime 1 with form 1 is the combination that yields the message about a month not generated.
    host.Banco().Sql("UPDATE OPCAOLALUR SET REGIMEAPURACAO = 1, FORMADETERMINACAO = 1");
    Totais(1, "2025-01-31");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Mensagens().size(), 1u);
    // This notice has type 1, unlike the cancelled run and the failed write-back, which use 0.
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    // Only the part from the colon on is matched, so what comes before it in the message can vary.
    EXPECT_NE(r.Mensagens()[0].Texto.find(":Mês não gerado, apuração receita bruta. (01/01/2025 a 31/01/2025)"),
              std::string::npos)
        << r.Mensagens()[0].Texto;
}

}  // namespace
