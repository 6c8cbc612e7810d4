// The PA book: quadro 11 row by row with its pages without movement by
// printing mode, quadros 18 to 20 with the manual operations under their
// lines, the wrap of a quadro's text, Anexo III, the signature parameters.
#include <iterator>
#include <map>

#include <gtest/gtest.h>

#include "NrwTestHost.h"
#include "TnpqObjetos.h"
#include "TnpqPowerParam.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// One row for a quadro 11 table. Rows with tipo 0 are the ones the book prints; contabil also
// serves as the calculation base.
struct Q11 {
    int tipo;
    std::string cfop, descricao;
    double contabil;
};

// One provider row of an assessment quadro; the number in quadro selects the table it is inserted
// into.
struct Linha {
    int quadro, codigo, tipo;
    std::string descricao;
    double valor;
};

// Googletest builds a new fixture for each test, so each starts with its own host and the rows of
// SetUp. A test adds its rows through the insert helpers, runs the book with Rodar, and compares
// the printed bands after LinhasCFOP or Apuracao has reduced them to short strings.
class LivroPA : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerPA"};

    // Lays down what the tests share: company 1 with establishment 1, the book's control row, the
    // assessed period of January 2025 and the provider's period row. The insert helpers repeat the
    // keys 1, 1 and the January dates, so a change here has to be made there too.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-01-01', '2025-01-31');"
              "INSERT INTO DP_FISDPGERARDIEF_PERIODO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, 1, '2025-01-01')");
    }

    // Inserts the rows in the order given. The table name is joined into the SQL because a bound
    // parameter cannot stand for a table.
    void Quadro11(const char* tabela, const std::vector<Q11>& linhas) {
        // SEQ starts at 1 again on each call, so a second call for the same table repeats numbers
        // unless the table is emptied first.
        int seq = 0;
        for (const auto& l : linhas)
            host.Banco().Sql(std::string("INSERT INTO ") + tabela +
                                 " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, TIPO, CODIGOCFOP, DESCRCFOP, CODCONTABIL, "
                                 "VALORCONTABIL, BASECALCULO, VALORIMPOSTO, ISENTAS, OUTRAS) VALUES (1, 1, '2025-01-01', :q, "
                                 ":t, :c, :d, 3110, :v, :v, 0, 0, 0)",
                             {++seq, l.tipo, l.cfop, l.descricao, l.contabil});
    }

    // SEQ runs on through the whole list, across quadros: a list with one row for quadro 18 and
    // one for quadro 19 gives them 1 and 2.
    void Quadros(const std::vector<Linha>& linhas) {
        int seq = 0;
        for (const auto& l : linhas)
            host.Banco().Sql("INSERT INTO DP_FISDPGERARDIEF_Q" + std::to_string(l.quadro) +
                                 " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, CODIGO, SEQ, TIPO, DESCR, VALOR) VALUES (1, 1, "
                                 "'2025-01-01', :c, :q, :t, :d, :v)",
                             {l.codigo, ++seq, l.tipo, l.descricao, l.valor});
    }

    // The values are bound in the order of the placeholders in the SQL, so valor comes before
    // texto there although the method takes them the other way round. SEQ is fixed at 1, which
    // leaves the code and the date to tell operations apart.
    void Manual(int codigo, const std::string& data, const std::string& texto, double valor) {
        host.Banco().Sql("INSERT INTO OUTRAOPERACAOICMSPA (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                         "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, 1, :c, :d, 1, :v, :o)",
                         {codigo, data, valor, texto});
    }

    // Runs the book for the whole of January without the terms. The argument is the printing mode
    // that the book reads through ImpMovimento(); 0 is neither of the two values it tests for.
    TResultado Rodar(const std::string& movimento = "0") {
        return host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"ReportFor", "1"},
                              {"pImprimirTermos", "0"}, {"pImprimirMovimento", movimento}});
    }

    // "code|description|contábil" of the CFOP lines (band 9).
    static std::vector<std::string> LinhasCFOP(const TResultado& r) {
        // Subtotals, grand totals and the blank line share band 9 with the CFOP rows, so they
        // appear in the list too: a total with *** as its code, the blank line as two bare
        // separators.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 9) out.push_back(b->Var("pCodigoCFOP") + "|" + b->Var("pDescrCFOP") + "|" + b->Var("pValorContabil"));
        return out;
    }

    // The assessment quadros: "T:title@page" and "text=value|manual|type".
    static std::vector<std::string> Apuracao(const TResultado& r) {
        std::vector<std::string> out;
        for (const auto* b : r.Bandas()) {
            const std::string t = b->Var("pTipoResumo");
            // The rfind from position 0 is a prefix test: a title that begins with I C M S is left
            // out, and the others are kept with the page they were printed on.
            if (b->banda == 10 && t.rfind("I C M S", 0) != 0) out.push_back("T:" + t + "@" + std::to_string(b->pagina));
            // Band 11 can also print without text, as it does when ImprimirLinhaTotal closes a
            // page; such bands are not lines of a quadro.
            if (b->banda == 11 && !b->Var("pTexto").empty())
                out.push_back(b->Var("pTexto") + "=" + b->Var("pValor") + "|" + b->Var("pValor1") + "|" + b->Var("pAuxiliar"));
        }
        return out;
    }
};

}  // namespace

TEST_F(LivroPA, QuadroElevenRowByRowWithItsSubtotals) {
    const std::string longa = "Compra para comercialização em operação interestadual";
    // The type 1 row repeats the sum of the other three, 10 + 5 + 20 = 35. If the filter let it
    // through, the grand total would read 70,00 instead of 35,00.
    Quadro11("DP_FISDPGERARDIEF_Q11ENT",
             {{0, "1102", "Compra A", 10}, {0, "1102", "Compra B", 5}, {1, "", "Total do quadro", 35}, {0, "2102", longa, 20}});
    // The second row has its own leading digit but no amount, so it must print as a line and leave
    // its group without a subtotal.
    Quadro11("DP_FISDPGERARDIEF_Q11SAI", {{0, "5102", "Venda", 100}, {0, "6102", "Remessa", 0}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(LinhasCFOP(r), (std::vector<std::string>{
                                 // Each row its own line; the DIEF's other rows stay out.
                                 "1102|Compra A|10,00",
                                 "1102|Compra B|5,00",
                                 "***|Total No Estado|15,00",
                                 // A long description keeps one band.
                                 "2102|" + longa + "|20,00",
                                 "***|Total Outro Estado|20,00",
                                 // The blank band comes before the grand total only.
                                 "||",
                                 "***|Total Geral Entradas|35,00",
                                 "5102|Venda|100,00",
                                 "***|Total No Estado|100,00",
                                 // A group adding up to 0 gets no subtotal.
                                 "6102|Remessa|0,00",
                                 "||",
                                 "***|Total Geral Saídas|100,00",
                             }));
}

// Runs the book over combinations of printing mode and empty sides, checking the titles, the
// notices and the page on which the assessment begins.
TEST_F(LivroPA, PagesWithoutMovementByPrintingMode) {
    struct Caso {
        std::string movimento;
        bool entradas, saidas;
        // Band 8 titles, and the texts of band 17 that are no diagonal.
        std::vector<std::string> titulos, textos;
    };
    const std::string semMov = "P E R Í O D O    S E M    M O V I M E N T O";
    // The trailing space in the first title is meaningful: the quadro prints its title with it,
    // the notice page without it. In mode 1 each empty side has a page of its own, hence two
    // notices in the last case. In mode 2 a single empty side gives a line under the other side's
    // quadro, and in mode 0 two empty sides share one notice.
    const Caso casos[] = {
        {"1", true, false, {"E N T R A D A S ", "S A Í D A S"}, {semMov}},
        {"2", false, true, {"E N T R A D A S / S A Í D A S"}, {"Entradas Sem Movimento"}},
        {"2", true, false, {"E N T R A D A S / S A Í D A S"}, {"Saídas Sem Movimento"}},
        {"0", false, false, {"E N T R A D A S / S A Í D A S"}, {semMov}},
        {"1", false, false, {"E N T R A D A S", "S A Í D A S"}, {semMov, semMov}},
    };
    // Inserted once before the loop, as the cases clear the quadro 11 tables alone; the assessment
    // is therefore the same in every case.
    Quadros({{18, 4325, 1, "Débitos", 18}, {19, 4375, 1, "Créditos", 5}});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.movimento + (c.entradas ? " E" : "") + (c.saidas ? " S" : ""));
        // The cases share one database, and rows left from the case before would give movement to
        // a side that should be empty.
        host.Banco().Sql("DELETE FROM DP_FISDPGERARDIEF_Q11ENT; DELETE FROM DP_FISDPGERARDIEF_Q11SAI");
        if (c.entradas) Quadro11("DP_FISDPGERARDIEF_Q11ENT", {{0, "1102", "Compra", 10}});
        if (c.saidas) Quadro11("DP_FISDPGERARDIEF_Q11SAI", {{0, "5102", "Venda", 10}});
        auto r = Rodar(c.movimento);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> titulos, textos;
        int ultimaPagina = 0;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 8) titulos.push_back(b->Var("pTipoMovimento"));
            if (b->banda == 17 && b->Var("pTexto").find("**") == std::string::npos && !b->Var("pTexto").empty())
                textos.push_back(b->Var("pTexto"));
            // Ends up as the last page that holds a movement title or notice, the page after which
            // the assessment has to start.
            if (b->banda == 8 || b->banda == 17) ultimaPagina = b->pagina;
        }
        EXPECT_EQ(titulos, c.titulos);
        EXPECT_EQ(textos, c.textos);
        // The first quadro of the assessment starts a page, the next follows on it.
        const auto quadros = Apuracao(r);
        // Two quadros of one row each give title, line, title, line, so the titles stand at 0 and
        // 2. Both are expected on the same page, because the page break is made for the first
        // quadro alone.
        ASSERT_EQ(quadros.size(), 4u);
        EXPECT_EQ(quadros[0], "T:DÉBITO DO IMPOSTO@" + std::to_string(ultimaPagina + 1));
        EXPECT_EQ(quadros[2], "T:CRÉDITO DO IMPOSTO@" + std::to_string(ultimaPagina + 1));
    }
}

// Covers the path from the manual operations table to the printed quadros, then Anexo III and the
// tax substitution that follows.
TEST_F(LivroPA, ManualOperationsUnderTheirLinesThenAnexoIII) {
    Quadro11("DP_FISDPGERARDIEF_Q11SAI", {{0, "5102", "Venda", 100}});
    Quadros({{18, 4325, 1, "Saídas", 18},
             {18, 4330, 2, "Outros débitos", 0},
             {18, 4340, 2, "Estorno", 0.01},
             {18, 4365, 1, "Total", 18.01},
             {19, 4375, 1, "Entradas", 5},
             {20, 4460, 1, "Saldo", 13.01},
             {20, 4480, 1, "A recolher", 13.01}});
    // The codes probe the edges of the ranges: 4365 is the last of quadro 18, 4370 lies in the
    // gap, 4455 is the last of quadro 19 and 4460 the first of quadro 20. The dates do the same
    // for the period: the 1st and the 31st of January count, the 1st of February does not.
    Manual(4365, "2025-01-10", "Débito manual", 7);
    Manual(4370, "2025-01-10", "Fora dos quadros", 1);
    Manual(4455, "2025-01-31", "Crédito manual", 2);
    Manual(4460, "2025-01-01", "Saldo manual", 3);
    Manual(4325, "2025-02-01", "Outro mês", 9);
    // The tax substitution row is there for what precedes it: the last line of quadro 20 leaves
    // type 1 in pAuxiliar, which must be blank again when this row prints on the same band.
    host.Banco().Sql("INSERT INTO DP_FISDPGERARDIEF_ANEXOIII (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOIMPOSTO, "
                     "DESCRIMPOSTO, VALORICMS) VALUES (1, 1, '2025-01-01', 1, '1113', 'ICMS normal', 1234.5);"
                     "INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                     "VALOR) VALUES (1, 1, '2025-01-01', 'PA', 1, 'ST retido', 4)");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto quadros = Apuracao(r);
    ASSERT_FALSE(quadros.empty());
    // The page is taken from the first title, so the list below requires the three titles to share
    // a page without fixing its number.
    const std::string pagina = quadros[0].substr(quadros[0].find('@'));
    EXPECT_EQ(quadros, (std::vector<std::string>{
                           "T:DÉBITO DO IMPOSTO" + pagina,
                           "Saídas=18,00||1",
                           // A type-2 row of 0 is left out, one of 0,01 is not.
                           "Estorno=0,01||2",
                           "Total=18,01||1",
                           // A manual operation follows its line, indented, in its own column.
                           "    Débito manual=|7,00|10",
                           "T:CRÉDITO DO IMPOSTO" + pagina,
                           "Entradas=5,00||1",
                           "    Crédito manual=|2,00|10",
                           "T:APURAÇÃO DOS SALDOS" + pagina,
                           "Saldo=13,01||1",
                           "    Saldo manual=|3,00|10",
                           "A recolher=13,01||1",
                           // The tax substitution's line carries no manual amount.
                           "01 - ST retido=4,00||",
                       }));
    // H marks the heading band, so the expected list also proves that the heading prints once and
    // before its row.
    std::vector<std::string> anexo;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 15) anexo.push_back("H");
        if (b->banda == 16) anexo.push_back(b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValor"));
    }
    EXPECT_EQ(anexo, (std::vector<std::string>{"H", "1113 - ICMS normal|31/01/2025|1.234,50"}));
}

// Pins down the length at which ImprimirLinhaQuadro starts to wrap and how the amounts fall on the
// resulting bands.
TEST_F(LivroPA, AQuadroTextWrapsFrom24CharactersOn) {
    // A narrow label, so that a wrap shows.
    host.Preparar = [](TnrwReport& rep) { rep.LabelByName("Memorando1")->Width = 80; };
    const std::string t23 = "Débito de ICMS apurado.", t24 = "Débitos de ICMS apurado.";
    // The accented letter takes two bytes in UTF-8, so size() is 24 for 23 characters. The limit
    // counts characters; counted in bytes, this text would already wrap.
    ASSERT_EQ(t23.size() - 1, 23u);  // one accented letter
    // The third text holds a line break: 8 and 10 characters plus two for each break make 22,
    // below the limit, so it is split at its own break and nowhere else.
    Quadros({{18, 4325, 1, t23, 1}, {18, 4330, 1, t24, 2}, {18, 4335, 1, "Linha um\nlinha dois", 3}});
    Manual(4340, "2025-01-15", "Crédito manual de ICMS apurado", 4);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linhas = Apuracao(r);
    ASSERT_GE(linhas.size(), 6u);
    EXPECT_EQ(linhas[1], t23 + "=1,00||1");
    // Wrapped: the amounts on the first band only.
    EXPECT_EQ(linhas[2].substr(linhas[2].find('=')), "=2,00||1");
    std::string junto = linhas[2].substr(0, linhas[2].find('='));
    // Index 0 is the title, 1 the short text and 2 the first band of the long one, so its
    // continuation bands start at 3. They are recognised by having no amount and no type, and the
    // line of the next row ends the loop.
    std::size_t i = 3;
    for (; i < linhas.size() && linhas[i].substr(linhas[i].find('=')) == "=||"; ++i)
        junto += " " + linhas[i].substr(0, linhas[i].find('='));
    // At least one continuation band was found, so the text really was wrapped.
    EXPECT_GT(i, 3u);
    // Joined with single spaces the pieces give back the whole text, so the wrap breaks between
    // words and loses none.
    EXPECT_EQ(junto, t24);
    // Lines of its own: a band each, short enough to stay as they are.
    ASSERT_GE(linhas.size(), i + 2);
    EXPECT_EQ(linhas[i], "Linha um=3,00||1");
    EXPECT_EQ(linhas[i + 1], "linha dois=||");
    // A manual operation wrapped keeps its indent.
    ASSERT_GE(linhas.size(), i + 4);
    EXPECT_EQ(linhas[i + 2].rfind("    Crédito", 0), 0u) << linhas[i + 2];
    // The amount of a manual operation stays in its own column on the first band of the wrapped
    // text.
    EXPECT_NE(linhas[i + 2].find("=|4,00|10"), std::string::npos) << linhas[i + 2];
}

// Fills a page with one quadro to check that the closing band ends the first page and opens the
// second.
TEST_F(LivroPA, AFullPageClosesTheQuadroAndOpensItAgain) {
    std::vector<Linha> linhas;
    // Codes 4375 to 4454, all of type 1 and with an amount, so no row is dropped and all 80 must
    // be printed.
    for (int i = 0; i < 80; ++i) linhas.push_back({19, 4375 + i, 1, "Crédito " + std::to_string(i), 1});
    Quadros(linhas);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // By page: the bands after the page header.
    std::map<int, std::vector<int>> paginas;
    int linhasImpressas = 0;
    for (const auto* b : r.Bandas()) {
        // Band 1 is the page header; leaving it out makes front() the first band of the content.
        // The map keeps the pages in ascending order, which the std::next calls below rely on.
        if (b->banda != 1) paginas[b->pagina].push_back(b->banda);
        if (b->banda == 11 && b->Var("pTexto").rfind("Crédito ", 0) == 0) ++linhasImpressas;
    }
    // Proves that the page break neither loses nor repeats a line.
    EXPECT_EQ(linhasImpressas, 80);
    ASSERT_EQ(paginas.size(), 3u);  // the page without movement, then the quadro over two pages
    const auto& primeira = std::next(paginas.begin())->second;
    const auto& segunda = std::next(paginas.begin(), 2)->second;
    EXPECT_EQ(primeira.front(), 10);
    EXPECT_EQ(primeira.back(), 12);
    // The repeated closing band comes first, and the lines go on right below it without a second
    // title.
    EXPECT_EQ(segunda.front(), 12);
    EXPECT_EQ(segunda[1], 11);
}

// Calls DoParamChange on an instance without running the book, to see which signature parameters
// it enables.
TEST_F(LivroPA, SignatureParametersFollowTheTerms) {
    TnrwReport rep(host.Plugin().Definicao());
    // Declared after rep, whose address it receives, so it is destroyed first.
    std::unique_ptr<TnrwBaseDll> inst(host.Plugin().ClassDll()->Create(&rep));
    EXPECT_EQ(inst->Versao(), "[versao: 1.0.0.0]");
    EXPECT_EQ(host.Plugin().ClassDll()->ClassName(), "TfrIcmsLedgerPA");
    TnpqPowerParam* p = rep.GetParams();
    struct Caso {
        std::string termos, assinCont, alterado;
        bool assinaturas, codigoCont;
    };
    // Names without regard to case; only the text "1" turns an option on.
    const Caso casos[] = {{"1", "1", "PIMPRIMIRTERMOS", true, true}, {"1", "0", "pImprimirTermos", true, false},
                          {"2", "1", "pImprimirTermos", false, false}, {"0", "1", "pImprimirTermos", false, false},
                          {"1", "1", "pAssinCont", true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.termos + c.assinCont + c.alterado);
        p->SetValues("pImprimirTermos", c.termos);
        p->SetValues("pAssinCont", c.assinCont);
        // Each case gets a known starting state, since the parameters outlive the loop step. They
        // start enabled when pAssinCont is the one that changes and disabled otherwise, so the
        // first two cases have to switch them on.
        for (const char* n : {"pAssinCont", "pAssinSocio", "pCodigoCont"}) p->EdEnabledField(n, c.alterado == "pAssinCont");
        inst->DoParamChange(nullptr, p->Param(c.alterado));
        EXPECT_EQ(p->Param("pAssinCont")->Enabled(), c.assinaturas);
        EXPECT_EQ(p->Param("pAssinSocio")->Enabled(), c.assinaturas);
        EXPECT_EQ(p->Param("pCodigoCont")->Enabled(), c.codigoCont);
    }
}
