/*
 * Runs the report through a test host and checks the recorded trace: which bands printed on which
 * page, their label texts, the messages and the error. Each test adjusts the fixture's rows by
 * SQL, or the report itself through the host's Preparar hook, then calls Rodar and looks at Falhou
 * before reading the result through the static helpers. Bands are told apart by number: 1 heads a
 * page, 8 carries the term text, 9 its data lines, 10 place and date, 11 and 12 the signatures, 13
 * to 15 the blank page marking, filler and page closing. SQL changes and the hook last until
 * replaced, so the order of runs inside a test matters.
 */
#include <gtest/gtest.h>

#include "NrwTestHost.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "TnrwMetrica.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
using TParams = std::vector<std::pair<std::string, std::string>>;

namespace {

// Compared whole, outer blanks included, and also used to find the drawn caption among the items
// of a page.
const std::string kEmBranco = "            E M     B R A N C O            ";

// gtest builds a new fixture object for each test, so a hook set on the host in one test does not
// reach the next.
class OpeningClosingTerms : public ::testing::Test {
protected:
    THostTeste host{"frOpeningClosingTerms"};

    // Establishment 1 gets a full address and registry data. Establishment 2 gets another state
    // and no registry entry here, which is why its registry line prints a legend with no value.
    void SetUp() override {
        auto& b = host.Banco();
        // The terms print the municipality's name and state, as in "São Paulo (SP)", while an
        // establishment holds only CODIGOMUNIC; these rows supply the names for the codes set
        // below.
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo'), "
              "('RS', 4314902, 'Porto Alegre')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial", "RS", 2, "12.345.678/0002-70");
        // Must follow the Estab calls: an UPDATE that matches no row changes nothing and raises no
        // error.
        b.Sql("UPDATE ESTAB SET ENDERECOESTAB = 'Rua A', NUMENDERESTAB = '10', BAIRROESTAB = 'Centro', "
              "CODIGOMUNIC = 3550308, INSCRESTAD = '110.042.490.114', INSCRMUNIC = '1001', TIPOREGIST = 1, "
              "NUMEROREGIST = '35.2.1234567-8', DATAREGIST = '2015-03-02', DATAINICIOATIV = '2015-03-02' "
              "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1;"
              "UPDATE ESTAB SET CODIGOMUNIC = 4314902, INSCRESTAD = '096/0123456', DATAINICIOATIV = '2020-01-01' "
              "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2");
    }

    // The defaults cover the year 2026 and the text model. With estab left out both establishments
    // of company 1 print, in code order; several companies are given as "1;2".
    TResultado Rodar(TParams extra = {}, const std::string& empresa = "1", const std::string& estab = "") {
        TParams p = {{"pDataInicial", "01/01/2026"}, {"pDataFinal", "31/12/2026"}, {"ReportFor", "0"}};
        // Extras go after the defaults, so a repeated name such as ReportFor appears twice in the
        // list; the graphic model test needs the later entry to win.
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, empresa, estab);
    }

    // The terms printed, as page + kind ("1A" opening on page 1, "2E" closing on page 2).
    static std::vector<std::string> Termos(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 8) {
                // Only the wording tells the two kinds apart: an opening says "que servirá", a
                // closing "e serviu". A band 8 text without "servirá" counts as a closing,
                // whatever it holds.
                const std::string texto = b->Texto("EtiTextoTermo");
                out.push_back(std::to_string(b->pagina) + (texto.find("servirá") != std::string::npos ? "A" : "E"));
            }
        return out;
    }

    // Bands of one kind, in order.
    static std::vector<const TnrwTraceItem*> DaBanda(const TResultado& r, int banda) {
        // Collects the pointers that r.Bandas() hands out, not copies, so the result r has to stay
        // alive while they are used.
        std::vector<const TnrwTraceItem*> out;
        for (const auto* b : r.Bandas())
            if (b->banda == banda) out.push_back(b);
        return out;
    }

    // The page header printed on a page (an empty one, and a failure, when none).
    static const TnrwTraceItem* Cabecalho(const TResultado& r, int pagina) {
        // Static, so that the address returned after a failure stays valid and callers can
        // dereference the result without a null check.
        static const TnrwTraceItem nenhum;
        for (const auto* b : r.Bandas())
            if (b->banda == 1 && b->pagina == pagina) return b;
        // ADD_FAILURE marks the test as failed but lets it go on, so one missing header does not
        // hide the remaining checks.
        ADD_FAILURE() << "página " << pagina << " sem cabeçalho";
        return &nenhum;
    }

    // The data lines of a term as "legend|value", the legend without its leader.
    static std::vector<std::string> Linhas(const TResultado& r, int pagina) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9 && b->pagina == pagina) {
                std::string legenda = b->Texto("EtiLegenda");
                // The leader starts with a blank and ". ", so the first " . " marks where the
                // legend ends: "Estado . . ." becomes "Estado". If there is no leader, find
                // returns npos and the whole text is kept.
                legenda = legenda.substr(0, legenda.find(" . "));
                out.push_back(legenda + "|" + b->Texto("EtiTexto"));
            }
        return out;
    }

    // What the page shows of a value the report gave: its first text item.
    static const TnrwItem* Impresso(const TResultado& r, const std::string& valor) {
        // Looks up by valor, the text the report gave, because texto holds what was drawn after
        // wrapping or cutting and may differ from it.
        for (const auto& pg : r.Rep().Documento().paginas)
            for (const auto& it : pg.itens)
                if (it.tipo == TnrwItem::Tipo::Texto && it.valor == valor) return &it;
        // Here the result is null, so callers assert on it before reading the item.
        ADD_FAILURE() << "nada impresso com o valor '" << valor << "'";
        return nullptr;
    }
};

}  // namespace

TEST_F(OpeningClosingTerms, TermKindChoosesTheTermsAndPageEnds) {
    struct Caso {
        const char* termo;
        std::vector<std::string> termos;
    };
    // Two establishments print, so kind 1 or 2 gives two terms and kind 3 gives four, alternating
    // opening and closing. A value that is no number, as "x", acts as 3, while the numbers 0 and 4
    // are taken as they are and print nothing.
    const Caso casos[] = {
        {"1", {"1A", "2A"}},
        {"2", {"1E", "2E"}},
        {"3", {"1A", "2E", "3A", "4E"}},
        {"", {"1A", "2E", "3A", "4E"}},
        {"x", {"1A", "2E", "3A", "4E"}},
        {"0", {}},
        {"4", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pTermo '") + c.termo + "'");
        auto r = Rodar({{"pTermo", c.termo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Termos(r), c.termos);
        // Each term fills a page of its own here, so the page count equals the number of terms,
        // down to zero pages for kinds 0 and 4.
        EXPECT_EQ(r.Trace().Paginas(), static_cast<int>(c.termos.size()));
        // Progress counts establishments, not terms, and is reported even when the kind prints no
        // term.
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 2u);  // one per establishment
    }
    // Without page ends the two terms of an establishment share a page; the
    // next establishment still starts one.
    host.Preparar = [](TnrwReport& rep) { rep.SuppressPageEnd = 1; };
    auto r = Rodar({{"pTermo", "3"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Termos(r), (std::vector<std::string>{"1A", "1E", "2A", "2E"}));
}

TEST_F(OpeningClosingTerms, TitleAndModelByBookType) {
    // Only establishment 1 gets an IPI row, dated before the period starts; establishment 2 has
    // none and so counts as not assessing IPI.
    host.Banco().Sql("INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI) VALUES (1, 1, '2020-01-01', 1)");
    struct Caso {
        const char* tipo;
        const char* modeloP1A;
        const char* titulo;
        std::vector<std::string> modelos;  // establishment 1 (assesses IPI), 2 (does not)
    };
    // The model of book 1 follows pModeloP1A alone, the same for both establishments. For books 2
    // and 23 it follows the IPI row: "P 2" for establishment 1, "P 2 - A" for establishment 2. The
    // type "abc" still gets the title of book 1 but no model, so title and model treat a
    // non-number differently. Titles are compared blank by blank, uneven spacing included.
    const Caso casos[] = {
        {"1", "1", "R E G I S T R O   D E   E N T R A D A S", {"M O D E L O    P 1", "M O D E L O    P 1"}},
        {"1", "", "R E G I S T R O   D E   E N T R A D A S", {"M O D E L O    P 1 - A", "M O D E L O    P 1 - A"}},
        {"abc", "1", "R E G I S T R O   D E   E N T R A D A S", {"", ""}},
        {"2", "", "R E G I S T R O   D E   S A Í D A S", {"M O D E L O    P 2", "M O D E L O    P 2 - A"}},
        {"23", "", "", {"M O D E L O    P 2", "M O D E L O    P 2 - A"}},
        {"6", "", "A P U R A Ç Ã O   D O   I C M  S", {"M O D E L O    P 9", "M O D E L O    P 9"}},
        {"19", "", "L A L U R  I R P J", {"", ""}},
        {"22", "", "R E G I S T R O  D E  S E R V I Ç O S  T O M A D O S", {"", ""}},
        {"0", "", "", {"", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pTipoLivro '") + c.tipo + "'");
        auto r = Rodar({{"pTipoLivro", c.tipo}, {"pModeloP1A", c.modeloP1A}, {"pTermo", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(r.Trace().Paginas(), 2);
        // With openings only, page 1 belongs to establishment 1 and page 2 to establishment 2, so
        // pagina - 1 picks the expected model.
        for (int pagina : {1, 2}) {
            EXPECT_EQ(Cabecalho(r, pagina)->Texto("EtiTitulo"), c.titulo);
            EXPECT_EQ(Cabecalho(r, pagina)->Texto("EtiModelo"), c.modelos[pagina - 1]);
        }
    }
}

TEST_F(OpeningClosingTerms, BookLineTakesTheCompanysPageCaption) {
    struct Caso {
        const char* config;  // CFGEMPRESAORN of company 1; nullptr: no row
        const char* abertura;
        const char* encerramento;
    };
    // A NULL caption and a missing row both fall back to "Folha". The opening shows page 0001 and
    // the closing the last page of the book, here 150 padded to 0150.
    const Caso casos[] = {
        {"'FOLHAS'", " Livro: 0003  Folha: 0001", " Livro: 0003  Folha: 0150"},
        {"'PÁGINAS'", " Livro: 0003  Página: 0001", " Livro: 0003  Página: 0150"},
        {"NULL", " Livro: 0003  Folha: 0001", " Livro: 0003  Folha: 0150"},
        {nullptr, " Livro: 0003  Folha: 0001", " Livro: 0003  Folha: 0150"},
        {"''", " Livro: 0003  : 0001", " Livro: 0003  : 0150"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.config ? c.config : "sem configuração");
        // Clears the row of the case before; otherwise the case without a row would still find
        // one.
        host.Banco().Sql("DELETE FROM CFGEMPRESAORN");
        // The value is spliced in as an SQL literal, quotes included, so that the same table can
        // also hold a bare NULL.
        if (c.config)
            host.Banco().Sql(std::string("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO) VALUES (1, ") +
                             c.config + ")");
        // The blanks around the book number are dropped before padding: " 3 " prints as 0003. With
        // one establishment, page 1 is the opening and page 2 the closing.
        auto r = Rodar({{"pNumeroLivro", " 3 "}, {"pNumeroFolha", "150"}}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(Termos(r), (std::vector<std::string>{"1A", "2E"}));
        EXPECT_EQ(Cabecalho(r, 1)->Texto("EtiLivro"), c.abertura);
        EXPECT_EQ(Cabecalho(r, 2)->Texto("EtiLivro"), c.encerramento);
    }
    // The term text numbers the pages of the book.
    auto r = Rodar({{"pNumeroLivro", "3"}, {"pNumeroFolha", "150"}}, "1", "1");
    const auto termos = DaBanda(r, 8);
    ASSERT_EQ(termos.size(), 2u);
    // The term text as the view gives it; the writer breaks it into lines
    // that fit the memo.
    const std::string abertura =
        "Contém este livro 150 folhas numeradas tipograficamente do nº 0001 ao nº 0150, que servirá para o "
        "lançamento das operações próprias do estabelecimento do contribuinte abaixo identificado, no período "
        "de 01/01/2026 a 31/12/2026.";
    EXPECT_EQ(termos[0]->Texto("EtiTextoTermo"), abertura);
    EXPECT_EQ(termos[1]->Texto("EtiTextoTermo"),
              "Contém este livro 150 folhas numeradas tipograficamente do nº 0001 ao nº 0150, e serviu para o "
              "lançamento das operações próprias do estabelecimento do contribuinte abaixo identificado, no período "
              "de 01/01/2026 a 31/12/2026.");
    // The memo is found by the unbroken text; the lines the writer made of it are in its texto.
    const TnrwItem* memo = Impresso(r, abertura);
    ASSERT_NE(memo, nullptr);
    rtl::TStringList linhas;
    linhas.SetText(memo->texto);
    EXPECT_GT(linhas.Count(), 1);
    // Measures each line in the memo's own font, so the check follows the layout if the font or
    // the width changes.
    for (const auto& l : linhas.Items()) EXPECT_LE(TnrwMetrica::Largura(l, memo->fonte), memo->w) << l;
    // Putting a blank back for each line break must restore the text exactly: a break replaces one
    // blank, and no word is split, lost or repeated.
    EXPECT_EQ(rtl::StringReplace(memo->texto, "\n", " "), abertura);
}

TEST_F(OpeningClosingTerms, CaptionFollowsTheCompanyOfEachRow) {
    // Company 2 has no caption row and is printed after company 1, which has one. The caption is
    // kept in a field of the report between rows, so "Página" would carry over to company 2 if it
    // were not set again for each company.
    host.Banco().Empresa(2, "Empresa Dois");
    host.Banco().Estab(2, 1, "Única");
    host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO) VALUES (1, 'PÁGINAS')");
    auto r = Rodar({{"pTermo", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Two openings for company 1, then one for company 2, which puts the first header of company 2
    // on page 3.
    ASSERT_EQ(r.Trace().Paginas(), 3);
    EXPECT_EQ(Cabecalho(r, 2)->Texto("EtiLivro"), " Livro: 0001  Página: 0001");
    EXPECT_EQ(Cabecalho(r, 3)->Texto("EtiLivro"), " Livro: 0001  Folha: 0001");
}

TEST_F(OpeningClosingTerms, TermDataLinesAndDate) {
    // Puts the start of activity of establishment 1 inside the period, while that of establishment
    // 2 stays in 2020. The opening takes the later of that date and the period start: 15 March
    // 2026 for the first, 1 January 2026 for the second.
    host.Banco().Sql("UPDATE ESTAB SET DATAINICIOATIV = '2026-03-15' WHERE CODIGOESTAB = 1");
    auto r = Rodar({}, "1", "");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(Termos(r), (std::vector<std::string>{"1A", "2E", "3A", "4E"}));
    // 15 elements: the opening term prints pairs 1 to 14, the closing term
    // leaves out the state.
    const std::vector<std::string> abertura = {"Nome empresarial|Empresa Um",
                                               "Endereço|Rua A, 10 - Centro",
                                               "Registrado na Junta Comercial|NIRE 35.2.1234567-8 em 02/03/2015",
                                               "Município|São Paulo",
                                               "CNPJ|12.345.678/0001-90",
                                               "Inscrição Estadual|110.042.490.114",
                                               "Estado|SP"};
    EXPECT_EQ(Linhas(r, 1), abertura);
    EXPECT_EQ(Linhas(r, 2), std::vector<std::string>(abertura.begin(), abertura.end() - 1));
    // The legend with its leader, a blank and ". " 101 times; the page
    // shows what fits the label, cut at a character.
    std::string pontilhado = " ";
    for (int i = 0; i < 101; ++i) pontilhado += ". ";
    // One blank plus 101 pairs of a point and a blank: 1 + 2 * 101 = 203 characters.
    ASSERT_EQ(rtl::Length(pontilhado), 203);
    const std::string legenda = DaBanda(r, 9)[0]->Texto("EtiLegenda");
    EXPECT_EQ(legenda, "Nome empresarial" + pontilhado);
    const TnrwItem* impressa = Impresso(r, legenda);
    ASSERT_NE(impressa, nullptr);
    // rfind from position 0 can only match at the very start, so this checks that the printed text
    // is a prefix of the legend. Together with the checks below it pins the cut exactly: shorter
    // than the legend, fitting the label, and one character more would not fit.
    EXPECT_EQ(legenda.rfind(impressa->texto, 0), 0u);
    EXPECT_LT(impressa->texto.size(), legenda.size());
    EXPECT_LE(TnrwMetrica::Largura(impressa->texto, impressa->fonte), impressa->w);
    // The next character (of the leader, one byte) would not fit.
    EXPECT_GT(TnrwMetrica::Largura(legenda.substr(0, impressa->texto.size() + 1), impressa->fonte), impressa->w);

    // The activity began after the start of the period: the opening term is
    // dated with it; the closing term always with the end.
    const auto datas = DaBanda(r, 10);
    // One date band per term, in print order: opening and closing of establishment 1, then opening
    // and closing of establishment 2.
    ASSERT_EQ(datas.size(), 4u);
    EXPECT_EQ(datas[0]->Texto("EtiLocalData"), "São Paulo (SP),  15 de março de 2026");
    EXPECT_EQ(datas[1]->Texto("EtiLocalData"), "São Paulo (SP),  31 de dezembro de 2026");
    EXPECT_EQ(datas[2]->Texto("EtiLocalData"), "Porto Alegre (RS),  1 de janeiro de 2026");
    // With no registry data on file the line still prints, under the Junta Comercial legend and
    // without a value, so the positions of the other lines do not shift.
    EXPECT_EQ(Linhas(r, 3)[2], "Registrado na Junta Comercial|");
}

TEST_F(OpeningClosingTerms, RegistryLegendByKind) {
    // TIPOREGIST chooses both the legend and the prefix of the number: 1 gives the Junta Comercial
    // with "NIRE", 2 the Cartório with "nº", 3 the OAB with "nº". The NULL date of establishment 2
    // makes the " em ..." part drop out.
    host.Banco().Sql("UPDATE ESTAB SET TIPOREGIST = 2, NUMEROREGIST = '778', DATAREGIST = NULL WHERE CODIGOESTAB = 2");
    host.Banco().Estab(1, 3, "Escritório");
    host.Banco().Sql("UPDATE ESTAB SET TIPOREGIST = 3, NUMEROREGIST = '12345', DATAREGIST = '2019-02-01' "
                     "WHERE CODIGOESTAB = 3");
    auto r = Rodar({{"pTermo", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Index 2 is the registry line, after the company name and the address; with openings only,
    // the page number equals the establishment code.
    EXPECT_EQ(Linhas(r, 1)[2], "Registrado na Junta Comercial|NIRE 35.2.1234567-8 em 02/03/2015");
    EXPECT_EQ(Linhas(r, 2)[2], "Registrado no Cartório|nº 778");
    EXPECT_EQ(Linhas(r, 3)[2], "Registrado na OAB|nº 12345 em 01/02/2019");
}

TEST_F(OpeningClosingTerms, HeaderRegistrationsByBookType) {
    // Of the two history rows, the one of 2015 is in force when the period starts on 01/01/2026
    // and gives the heading; the name of June 2026 comes too late. Establishment 2 has no history
    // row. Its TIPOINSCR 1 makes the eleven digits print as 123.456.789-09.
    host.Banco().Sql(
        "UPDATE ESTAB SET CODIGOATIVMUNIC = '7.02' WHERE CODIGOESTAB = 1;"
        "UPDATE ESTAB SET TIPOINSCR = 1, INSCRFEDERAL = '12345678909', INSCRESTAD = ' ', INSCRMUNIC = '2002' "
        "WHERE CODIGOESTAB = 2;"
        "INSERT INTO ESTABHISTORICO (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO, NOMEESTABCOMPLETO) VALUES "
        "(1, 1, '2015-03-02', 'Matriz de Antes'), (1, 1, '2026-06-01', 'Matriz de Depois')");
    struct Caso {
        const char* tipo;
        const char* pexiste;
        std::vector<std::string> estab1;  // cabeçalho, inscr. federal, estadual/municipal, atividade
        std::vector<std::string> estab2;
    };
    // Book 1 shows the state registration, book 3 the municipal one together with the activity
    // code. Book 21 depends on the data: establishment 1 has a state registration and shows it,
    // while establishment 2 has only a blank there and shows the municipal number 2002.
    const Caso casos[] = {
        {"1", "1",
         {"Matriz de Antes", "12.345.678/0001-90", "Inscrição Estadual: 110.042.490.114", ""},
         {"", "123.456.789-09", "Inscrição Estadual: ", ""}},
        {"3", "1",
         {"Matriz de Antes", "12.345.678/0001-90", "Inscrição Municipal: 1001", "Atividade Municipal: 7.02"},
         {"", "123.456.789-09", "Inscrição Municipal: 2002", ""}},
        {"21", "1",
         {"Matriz de Antes", "12.345.678/0001-90", "Inscrição Estadual: 110.042.490.114", ""},
         {"", "123.456.789-09", "Inscrição Municipal: 2002", ""}},
        {"1", "", {"", "", "", ""}, {"", "", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pTipoLivro ") + c.tipo + ", pexiste '" + c.pexiste + "'");
        auto r = Rodar({{"pTipoLivro", c.tipo}, {"pexiste", c.pexiste}, {"pTermo", "1"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        ASSERT_EQ(r.Trace().Paginas(), 2);
        for (int pagina : {1, 2}) {
            const auto* h = Cabecalho(r, pagina);
            EXPECT_EQ((std::vector<std::string>{h->Texto("EtiCabecalho"), h->Texto("EtiInscrFed"),
                                                h->Texto("EtiInscrEstadMunicipal"), h->Texto("EtiAtivMunicipal")}),
                      pagina == 1 ? c.estab1 : c.estab2);
        }
    }
    // The closing term is headed with the company's name; a registration
    // kind outside 1 to 3 shows the number as it is on file.
    host.Banco().Sql("UPDATE ESTAB SET TIPOINSCR = 7, INSCRFEDERAL = ' 12345678000190 ' WHERE CODIGOESTAB = 1");
    auto r = Rodar({{"pTermo", "2"}}, "1", "1");
    EXPECT_EQ(Cabecalho(r, 1)->Texto("EtiCabecalho"), "Empresa Um");
    // Only the surrounding blanks are dropped; with kind 7 the digits get no CNPJ punctuation.
    EXPECT_EQ(Cabecalho(r, 1)->Texto("EtiInscrFed"), "12345678000190");
}

TEST_F(OpeningClosingTerms, CompanyWithoutEstablishmentsStillGetsItsTerms) {
    // Company 2 has no establishment row at all, so the selection must still yield one row for it.
    // Its terms carry the company name, and the other legends print without values.
    host.Banco().Empresa(2, "Empresa Dois");
    auto r = Rodar({}, "2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(Termos(r), (std::vector<std::string>{"1A", "2E"}));
    EXPECT_EQ(Linhas(r, 1), (std::vector<std::string>{"Nome empresarial|Empresa Dois", "Endereço|",
                                                      "Registrado na Junta Comercial|", "Município|", "CNPJ|",
                                                      "Inscrição Estadual|", "Estado|"}));
    // The punctuation around city and state is fixed text and stays when both are missing; the
    // date falls back to the start of the period, as there is no start of activity.
    EXPECT_EQ(DaBanda(r, 10)[0]->Texto("EtiLocalData"), " (),  1 de janeiro de 2026");
    EXPECT_EQ(Cabecalho(r, 2)->Texto("EtiCabecalho"), "Empresa Dois");
    // An establishment list leaves such a company out.
    auto filtrado = Rodar({}, "2", "1");
    // Finding no row is not an error: the run ends normally with nothing printed.
    ASSERT_FALSE(filtrado.Falhou()) << filtrado.Erro();
    EXPECT_TRUE(filtrado.Bandas().empty());
}

TEST_F(OpeningClosingTerms, OneSignatureWarningPerCompany) {
    host.Banco().Empresa(2, "Empresa Dois");
    host.Banco().Estab(2, 1, "Única");
    // Three establishments in two companies give six terms, but only two warnings: the missing
    // partner is reported once per company, not for each establishment or term.
    auto r = Rodar({{"pAssinSocio", "1"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(Termos(r).size(), 6u);
    ASSERT_EQ(r.Mensagens().size(), 2u);
    EXPECT_EQ(r.Mensagens()[0].Tipo, 1);
    EXPECT_EQ(r.Mensagens()[0].Texto,
              "Empresa: 0001 Empresa Um - sócio responsável não informado na configuração da empresa");
    EXPECT_EQ(r.Mensagens()[1].Texto,
              "Empresa: 0002 Empresa Dois - sócio responsável não informado na configuração da empresa");
    // Without a partner on file the signature band is left out altogether, not printed blank.
    EXPECT_TRUE(DaBanda(r, 11).empty());

    // With the partner and the accountant on file, both blocks follow each term.
    host.Banco().Sql(
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL) "
        "VALUES (1, 1, 'Ana Sócia', 'Administradora', 1, '12345678909');"
        "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG) VALUES (5, 'Caio Contador', 'CRC 1SP5');"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ) VALUES (1, 1)");
    // The partner comes from the company's SOCIORESPCNPJ setting, the accountant from pCodigoCont,
    // whose surrounding blanks are ignored: " 5 " finds code 5.
    auto a = Rodar({{"pAssinSocio", "2"}, {"pAssinCont", "1"}, {"pCodigoCont", " 5 "}}, "1", "1");
    ASSERT_FALSE(a.Falhou()) << a.Erro();
    EXPECT_TRUE(a.Mensagens().empty());
    // The opening has seven data lines and the closing six, since the closing leaves out the
    // state; each term ends with date, partner and accountant in that order.
    EXPECT_EQ(a.NumerosDasBandas(), (std::vector<int>{1, 8, 9, 9, 9, 9, 9, 9, 9, 10, 11, 12,  //
                                                      1, 8, 9, 9, 9, 9, 9, 9, 10, 11, 12}));
    EXPECT_EQ(DaBanda(a, 11)[0]->Texto("EtiAssNomeSocio"), "Ana Sócia");
    EXPECT_EQ(DaBanda(a, 12)[0]->Texto("EtiAssNomeContador"), "Caio Contador");
}

TEST_F(OpeningClosingTerms, BadInputEndsTheRun) {
    struct Caso {
        TParams params;
        const char* classe;
        const char* erro;
    };
    // These three values are converted before the first term is printed, so a bad one ends the run
    // with no band in the trace.
    const Caso casos[] = {
        {{{"pAssinSocio", "x"}}, "EConvertError", "'x' não é um valor inteiro válido"},
        {{{"pAssinCont", "sim"}}, "EConvertError", "'sim' não é um valor inteiro válido"},
        {{{"pDataInicial", "32/01/2026"}}, "EConvertError", "'32/01/2026' não é uma data válida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        auto r = Rodar(c.params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.ClasseErro(), c.classe);
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
    // A page count that is no number fails the first closing term only.
    auto r = Rodar({{"pNumeroFolha", "muitas"}}, "1", "1");
    // The opening header always numbers page 1 and needs no conversion; the page count is first
    // converted for the closing header, by which time the opening is already in the trace.
    ASSERT_TRUE(r.Falhou());
    EXPECT_EQ(r.Erro(), "'muitas' não é um valor inteiro válido");
    EXPECT_EQ(Termos(r), std::vector<std::string>{"1A"});
}

TEST_F(OpeningClosingTerms, HostileCodeListsAreRefused) {
    for (const char* parametro : {"pCodigoEmpresa", "pCodigoEstab"}) {
        SCOPED_TRACE(parametro);
        // The hook sets the parameter on the report itself, in place of the list Rodar passes. It
        // captures the name by value because it runs later, inside Rodar.
        host.Preparar = [parametro](TnrwReport& rep) { rep.GetParams()->SetValues(parametro, "1) or 1=1 --"); };
        auto r = Rodar();
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(),
                  "Lista de códigos inválida: '1) or 1=1 --'. Informe códigos numéricos separados por ';' ou "
                  "intervalos como 1..5.");
        // The list is checked before any printing, and the message quotes it whole.
        EXPECT_TRUE(r.Bandas().empty());
    }
    // A well-formed code of a company that does not exist is accepted and simply selects nothing.
    // No signature warning appears either, since warnings belong to companies that were found.
    host.Preparar = [](TnrwReport& rep) { rep.GetParams()->SetValues("pCodigoEmpresa", "9"); };
    auto vazio = Rodar({{"pAssinSocio", "1"}});
    ASSERT_FALSE(vazio.Falhou()) << vazio.Erro();
    EXPECT_TRUE(vazio.Bandas().empty());
    EXPECT_TRUE(vazio.Mensagens().empty());
}

TEST_F(OpeningClosingTerms, BackOfTheOpeningSheet) {
    struct Caso {
        int frenteVerso;
        int numeracao;
        int tipoLivro;      // of the book-control row
        bool verso;         // a back page after the opening term
        const char* livro;  // its book line
    };
    // The back page needs FRENTEVERSO 1 in the control row of the book being printed: the last
    // case has it set for book 2 while the run prints book 1, so no back page appears. With
    // TIPOIMPNUMERACAO 0 the back is numbered 0002, one after the opening.
    const Caso casos[] = {
        {1, 1, 1, true, ""},
        {1, 0, 1, true, " Livro: 0001  Folha: 0002"},
        {0, 0, 1, false, ""},
        {1, 1, 2, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "FRENTEVERSO " << c.frenteVerso << ", TIPOIMPNUMERACAO " << c.numeracao);
        // Leaves one control row per case, so an earlier case cannot supply the settings.
        host.Banco().Sql("DELETE FROM CONTROLELIVRO");
        host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, FRENTEVERSO, TIPOIMPNUMERACAO) "
                         "VALUES (1, 1, :t, :f, :n)",
                         {c.tipoLivro, c.frenteVerso, c.numeracao});
        auto r = Rodar({}, "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        if (!c.verso) {
            EXPECT_EQ(Termos(r), (std::vector<std::string>{"1A", "2E"}));
            continue;
        }
        // The back takes page 2, which moves the closing to page 3.
        EXPECT_EQ(Termos(r), (std::vector<std::string>{"1A", "3E"}));
        EXPECT_EQ(r.Trace().Paginas(), 3);
        const auto* verso = Cabecalho(r, 2);
        EXPECT_EQ(verso->Texto("EtiTitulo"), "R E G I S T R O   D E   E N T R A D A S");
        EXPECT_EQ(verso->Texto("EtiLivro"), c.livro);
        // TemTexto tells a label that was not printed from one printed with no text; on the back
        // the term labels must be absent.
        EXPECT_FALSE(verso->TemTexto("EtiquetaTipoTermo"));
        EXPECT_FALSE(verso->TemTexto("EtiTermoDe"));
        // Page 3 matters as much as page 1: the labels hidden for the back have to be made visible
        // again before the closing is headed.
        EXPECT_EQ(Cabecalho(r, 1)->Texto("EtiquetaTipoTermo"), "A B E R T U R A");
        EXPECT_EQ(Cabecalho(r, 3)->Texto("EtiquetaTipoTermo"), "E N C E R R A M E N T O");
        EXPECT_EQ(Cabecalho(r, 3)->Texto("EtiTermoDe"), "T E R M O   D E");
    }
}

TEST_F(OpeningClosingTerms, BlankPageMarkingTextModel) {
    // The marking is printed on the back of the opening, so the test needs a control row with
    // FRENTEVERSO 1 to get that page.
    host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, FRENTEVERSO, TIPOIMPNUMERACAO) "
                     "VALUES (1, 1, 1, 1, 1)");
    auto r = Rodar({{"pImpMov", "1"}, {"pTermo", "1"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto* b : DaBanda(r, 13)) {
        EXPECT_EQ(b->pagina, 2);
        linhas.push_back(b->Texto("EtiSemMovimentoTexto"));
    }
    // 24 rows down, the caption, and 24 rows from further right (all fit).
    ASSERT_EQ(linhas.size(), 49u);
    // Row n of the first run is indented by 3 * n blanks: 3 for row 1 and 72 for row 24, at index
    // 23. The caption follows at index 24.
    EXPECT_EQ(linhas[0], "   **");
    EXPECT_EQ(linhas[23], std::string(72, ' ') + "**");
    EXPECT_EQ(linhas[24], kEmBranco);
    // The second run starts again at n = 1 but shifted by 15 + 43 steps: (1 + 58) * 3 = 177
    // blanks, up to (24 + 58) * 3 = 246 in the last row.
    EXPECT_EQ(linhas[25], std::string((1 + 15 + 43) * 3, ' ') + "**");
    EXPECT_EQ(linhas[48], std::string((24 + 15 + 43) * 3, ' ') + "**");
    // Bands 14 and 15 belong to the graphic model; the text model puts its marking in band 13.
    EXPECT_TRUE(DaBanda(r, 15).empty());
    EXPECT_TRUE(DaBanda(r, 14).empty());
}

TEST_F(OpeningClosingTerms, GraphicModelFillsEachPage) {
    host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, FRENTEVERSO, TIPOIMPNUMERACAO) "
                     "VALUES (1, 1, 1, 1, 1)");
    // ReportFor 1 selects the graphic model. Opening, back and closing make three pages.
    auto r = Rodar({{"ReportFor", "1"}, {"pImpMov", "1"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().Paginas(), 3);
    // Every page ends with its closing band, after the filler, with no room
    // left for another marking row.
    const auto bandas = r.Bandas();
    for (int pagina = 1; pagina <= 3; ++pagina) {
        std::vector<int> naPagina;
        for (const auto* b : bandas)
            if (b->pagina == pagina) naPagina.push_back(b->banda);
        ASSERT_FALSE(naPagina.empty());
        EXPECT_EQ(naPagina.back(), 14) << "página " << pagina;
        EXPECT_EQ(naPagina[naPagina.size() - 2], 13) << "página " << pagina;
    }
    // The marking has the same 49 rows as in the text model but prints in band 15, while band 13
    // serves as the filler that pushes the closing band down.
    const auto marcacao = DaBanda(r, 15);
    ASSERT_EQ(marcacao.size(), 49u);
    EXPECT_EQ(marcacao[24]->Texto("EtiSemMovimento"), kEmBranco);
    for (const auto* b : DaBanda(r, 13)) EXPECT_EQ(b->Texto("EtiSemMovimentoTexto"), "");
    // The caption is drawn centred, bold, in 12; the label is back to normal after it.
    bool achou = false;
    // The pages of the document count from 0, so index 1 is page 2, the back of the opening.
    for (const auto& item : r.Rep().Documento().paginas[1].itens)
        if (item.texto == kEmBranco) {
            achou = true;
            EXPECT_EQ(item.alinhamento, 2);
            EXPECT_EQ(item.fonte.Size, 12);
            EXPECT_TRUE(item.fonte.Bold);
        } else if (item.texto == "   **") {
            EXPECT_EQ(item.alinhamento, 0);
            EXPECT_EQ(item.fonte.Size, 8);
        }
    EXPECT_TRUE(achou);
    // One label prints both the caption and the rows of asterisks, so its alignment, size and
    // weight must be put back after the caption; otherwise the 24 rows below would come out
    // centred, bold and in 12.
    const TnpqLabel* etiqueta = r.Rep().LabelByName("EtiSemMovimento");
    EXPECT_EQ(etiqueta->Alignment, 0);
    EXPECT_EQ(etiqueta->Font.Size, 8);
    EXPECT_FALSE(etiqueta->Font.Bold);
}

TEST_F(OpeningClosingTerms, MarkingOnlyDrawnInTheDrawnPass) {
    host.Banco().Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, FRENTEVERSO, TIPOIMPNUMERACAO) "
                     "VALUES (1, 1, 1, 1, 1)");
    // A page count in the layout makes the writer run the report twice.
    host.Preparar = [](TnrwReport& rep) { rep.LabelByName("EtiTermoDe")->SetCaption("@PageCount"); };
    // The total number of pages is known only after a whole run, so the writer goes through the
    // report once to count and once more to draw.
    auto r = Rodar({{"pImpMov", "1"}, {"pTermo", "1"}}, "1", "1");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_EQ(r.Trace().UltimaPassada(), 2);
    auto marcacao = [&](int passada) {
        std::vector<std::string> out;
        // Picks one pass at a time and reads the variable handed to the band, not the text of a
        // label.
        for (const auto* b : r.Trace().Bandas(passada))
            if (b->banda == 13) out.push_back(b->Var("pDescricao"));
        return out;
    };
    const auto primeira = marcacao(1), segunda = marcacao(2);
    // The same rows print in both passes; only the drawn one fills them.
    ASSERT_EQ(primeira.size(), 49u);
    // Both passes must print the same number of rows, as the page total used in the second pass
    // comes from the layout of the first.
    ASSERT_EQ(segunda.size(), 49u);
    for (const auto& s : primeira) EXPECT_EQ(s, "");
    EXPECT_EQ(segunda[0], "   **");
    EXPECT_EQ(segunda[24], kEmBranco);
}

TEST_F(OpeningClosingTerms, StopAskedByTheWriterEndsTheRun) {
    // Returning true from OnProgress asks the report to stop, here at the first call.
    host.Preparar = [](TnrwReport& rep) { rep.OnProgress = [](int, int) { return true; }; };
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The request takes effect between establishments: the first one gets both its terms, the
    // second is never begun, and the run ends without an error.
    EXPECT_EQ(Termos(r), (std::vector<std::string>{"1A", "2E"}));
    EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 1u);
}

TEST_F(OpeningClosingTerms, ViewsTakeTheirArgumentsAsData) {
    auto r = Rodar({{"pTermo", "0"}});  // the host's connection is in place from here on
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    TnrwServicoVisoes* visoes = r.Rep().ServicoVisoes();
    auto dados = [&](const std::vector<std::string>& a) {
        // The view returns one string with its fields joined by a separator, which is split here
        // into an array.
        return Nutil::StrToStrArray(visoes->ExecutarVisao(visoes->PegarIndiceVisao("ornVDadosTermo"), nullptr, a),
                                    "/-#%*&-/");
    };
    auto valores = [](const rtl::TnStringArray& d) {
        std::vector<std::string> out;
        // Legends sit at the even positions and values at the odd ones, so 1, 3, up to 13 give the
        // seven values; the date at index 14 is left out.
        for (std::size_t i = 1; i < 14; i += 2) out.push_back(d[i]);
        return out;
    };
    const auto d = dados({"1", "1", "01/01/2026", "30/06/2026"});
    ASSERT_EQ(d.size(), 15u);
    EXPECT_EQ(d[14], "30/06/2026");
    EXPECT_EQ(valores(d)[0], "Empresa Um");
    // Codes that are no numbers find nothing; an unknown establishment keeps
    // only the company's name.
    const std::vector<std::string> vazios(7, "");
    const auto hostil = dados({"1 or 1=1", "1", "01/01/2026", ""});
    // The array keeps its 15 elements and its legends even when nothing is found, so code that
    // reads it by position still works.
    ASSERT_EQ(hostil.size(), 15u);
    EXPECT_EQ(valores(hostil), vazios);
    EXPECT_EQ(hostil[0], "Nome empresarial");
    EXPECT_EQ(valores(dados({"1", "9", "01/01/2026", ""})),
              (std::vector<std::string>{"Empresa Um", "", "", "", "", "", ""}));

    auto texto = [&](const std::vector<std::string>& a) {
        return visoes->ExecutarVisao(visoes->PegarIndiceVisao("ornVTextoTermo"), nullptr, a);
    };
    // The page count goes into the text as given: "cem" appears unchanged in both places, where
    // 150 would be padded to 0150 in the second. The view converts nothing that could fail; the
    // conversion error for a bad count arises in the report.
    EXPECT_EQ(texto({"1", "cem", "1", "01/01/2026", "31/12/2026", "1"}),
              "Contém este livro cem folhas numeradas tipograficamente do nº 0001 ao nº cem, que servirá para o "
              "lançamento das operações próprias do estabelecimento do contribuinte abaixo identificado, no período "
              "de 01/01/2026 a 31/12/2026.");
    EXPECT_EQ(texto({"1", "20", "1' --", "01/01/2026", "31/12/2026", "3"}), "");
}
