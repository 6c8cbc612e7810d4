// The DF statement: its blocks in order with their titles, groups and empty
// values, the zero omission by kind of block, and the column headers again
// under a new page's header.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DeclaracaoTeste.h"
#include "TnrwDocumento.h"

using nrwteste::BandasImpressas;
using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// The host is a member, so each test builds its own with company 1 and establishment 1 registered.
// Rows added through the helpers pile up within one test, and a test that runs the report twice
// sees the same rows both times.
class DeclaracaoDF : public ::testing::Test {
protected:
    THostTeste host{"frIcmsStatementDF"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz");
    }
    // The side picks the block: E the entries, S the exits, U the totals by state, where the
    // movement text is the group's caption or the state. The placeholder :c appears twice, so
    // contabil also becomes the calculation base; a row with contabil 100 has a base of 100 even
    // when its tax is left at 0.
    void Mov(const char* lado, int seq, int tipo, const char* movimento, double contabil, double imposto = 0,
             int estab = 1) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSDF_MOV (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, LADO, SEQ, TIPOREG, "
                         "MOVIMENTO, VALORCONTABIL, BASECALCULO, VALORIMPOSTO) VALUES (1, :e, '2025-03-01', :l, :n, :t, "
                         ":m, :c, :c, :i)",
                         {estab, lado, seq, tipo, movimento, contabil, imposto});
    }
    // The quadro number picks the block: in the expectations below 1 prints as debits, 2 as
    // credits and 5 as tax substitution. The value is a Variant so that a row can be stored with
    // null.
    void Quadro(int quadro, int seq, const char* descricao, const rtl::Variant& valor) {
        host.Banco().Sql("INSERT INTO DP_FISDPGERARICMSDF (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, SEQ, "
                         "CODIGOOPERACAOFIS, DESCRICAO, VALOR) VALUES (1, 1, '2025-03-01', :q, :n, 0, :d, :v)",
                         {quadro, seq, descricao, valor});
    }
    // Two rows are needed: the printed period, 01/03 to 31/03, comes from the assessed period,
    // while the debit row itself holds just its entry and due dates.
    void Debito(double valor) {
        host.Banco().Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                         "VALUES (1, 1, 1, '2025-03-01', '2025-03-31')");
        host.Banco().Sql("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                         "VALORDEBITO, DATAVENCIMENTO) VALUES (1, 1, '2025-03-31', 1314, 'FI-ICMSDFFIEF', :v, '2025-04-10')",
                         {valor});
    }
    // Six blocks: movement, a state group, description and value lines (one
    // without a value) and a state debit.
    void Blocos() {
        Mov("E", 1, 1, "Compras internas", 100);
        Mov("E", 2, 2, "Total das entradas", 100);
        Mov("S", 1, 1, "Vendas internas", 200, 36);
        // Stored with a value of 0 to show that a group row opens its group by its type, not by
        // its amounts.
        Mov("U", 1, 2, "Entradas", 0);
        Mov("U", 2, 1, "SP", 100);
        Quadro(2, 1, "Por entradas", 18.0);
        Quadro(2, 2, "Sem valor", rtl::Variant());
        Quadro(5, 1, "Retido", 4.0);
        Debito(0);
    }
    // Hands the result back unchecked, so the caller asserts that the run did not fail before it
    // reads any bands.
    TResultado Rodar(const char* omitir = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}}, "1", "1");
    }
    // Each band becomes its number, a colon and the listed variables it carries, joined by bars in
    // the order of this list. That is why a state line reads "21:100,00|SP", value first. The due
    // date is not in the list, so these tests do not compare it.
    static std::vector<std::string> Bandas(const TResultado& r) {
        auto b = BandasImpressas(r, {"pTexto", "pMovimento", "pVlrContabil", "pUF", "pTexto1", "pValor1",
                                     "pDataInicialDebEst", "pDataFinalDebEst", "pCodImpostoDebEst", "pValorDebitoEst"});
        b.erase(std::remove(b.begin(), b.end(), "9"), b.end());  // the page header's column band
        return b;
    }
};

TEST_F(DeclaracaoDF, BlocksInOrderWithTheirTitlesGroupsAndEmptyValues) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Quadros without rows leave no trace, not even a spacer, so the substitution follows straight
    // after the credits. The spacer before the state totals' title comes from the group itself,
    // and none follows the last debit.
    EXPECT_EQ(Bandas(r), (std::vector<std::string>{
                             "16:Registro de Apuração - Etradas", "17", "10", "11:Compras internas|100,00",
                             "11:Total das entradas|100,00", "17", "16:Registro de Apuração - Saídas", "17", "10",
                             "11:Vendas internas|200,00",
                             // A group line prints only its title and column headers.
                             "17", "16:Registro de Apuração - Totalização por UF (Entradas)", "17", "20", "21:100,00|SP",
                             "17", "16:Registro de Apuração - Créditos do Imposto", "17", "13", "14:Por entradas|18,00",
                             "14:Sem valor|", "17", "16:Registro de Apuração - Substituição Tributária", "17", "13",
                             "14:Retido|4,00", "17",
                             // A state debit prints whatever its value, with its assessed period.
                             "16:Registro de Apuração - Débitos Estaduais", "17", "18",
                             "19:01/03/2025|31/03/2025|1314|0,00"}));
}

// Runs the same rows with the option off and on. With it on, the zero entry goes while the 10,00
// one stays, and the quadro of debits loses its single row together with its title.
TEST_F(DeclaracaoDF, ZeroOmissionByKindOfBlock) {
    Mov("E", 1, 1, "Zerada", 0);
    Mov("E", 2, 1, "Compras", 10);
    Quadro(1, 1, "Débito zero", 0.0);
    for (const char* omitir : {"0", "1"}) {
        SCOPED_TRACE(omitir);
        auto r = Rodar(omitir);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::vector<std::string> entradas = {"16:Registro de Apuração - Etradas", "17", "10"};
        std::vector<std::string> esperado = entradas;
        if (omitir[0] == '0') {
            esperado.insert(esperado.end(), {"11:Zerada|0,00", "11:Compras|10,00", "17",
                                             "16:Registro de Apuração - Débitos do Imposto", "17", "13",
                                             "14:Débito zero|0,00", "17"});
        } else {
            // The movement block keeps its title; a block whose values are all
            // zero prints only its spacer.
            esperado.insert(esperado.end(), {"11:Compras|10,00", "17", "17"});
        }
        EXPECT_EQ(Bandas(r), esperado);
    }
}

TEST_F(DeclaracaoDF, ColumnHeadersRepeatUnderANewPagesHeader) {
    // Ninety rows are more than one page holds, which the page count below confirms before page 2
    // is examined.
    for (int i = 1; i <= 90; ++i) Quadro(2, i, ("Crédito " + std::to_string(i)).c_str(), 1.0 * i);
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    ASSERT_GE(r.Rep().PaginasImpressas(), 2);
    // The first four bands of page 2: the page header, its column band, the quadro's column header
    // and a line. The title, band 16, must not come back. The trace can hold several passes over
    // the report, so just the pass of its last band is counted.
    std::vector<int> novaPagina;
    for (const auto* b : r.Bandas())
        if (b->pagina == 2 && b->passada == r.Bandas().back()->passada && novaPagina.size() < 4)
            novaPagina.push_back(b->banda);
    EXPECT_EQ(novaPagina, (std::vector<int>{1, 9, 13, 14}));
    // The page break must neither drop nor repeat a row; each text starting with "14:" adds one.
    int linhas = 0;
    for (const auto& s : Bandas(r)) linhas += s.rfind("14:", 0) == 0;
    EXPECT_EQ(linhas, 90);
}

// The text form spaces every block alike, wherever it falls on the page:
// its title, one blank row (the spacer), then its column headers.
TEST_F(DeclaracaoDF, TextOutputSpacesEveryBlockTitleAlike) {
    Blocos();
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::istringstream in(TnrwRender::Texto(r.Rep().Documento()));
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) linhas.push_back(l);
    int titulos = 0;
    // Stops two rows before the end so that both rows after a title can be read. A title standing
    // in those last rows would be skipped, and the count at the end would then fall short.
    for (std::size_t i = 0; i + 2 < linhas.size(); ++i) {
        if (linhas[i].find("Registro de Apuração - ") == std::string::npos) continue;
        ++titulos;
        EXPECT_EQ(linhas[i + 1], "") << linhas[i];
        EXPECT_NE(linhas[i + 2], "") << linhas[i];
    }
    // Two movements, one state group, two quadros and the state debits.
    EXPECT_EQ(titulos, 6);
}

// Several establishments, the first of the company not among them or with no
// DF figures (it prints nothing, not even a spacer): each page's header names
// the establishment printed (or the selection) with the registrations of that
// establishment.
TEST_F(DeclaracaoDF, EachPagesHeaderShowsTheEstablishmentPrinted) {
    auto& b = host.Banco();
    b.Estab(1, 2, "Filial Norte", "SP", 2, "12345678000270");
    b.Estab(1, 3, "Filial Sul", "SP", 2, "12345678000351");
    // Builds a registration from each establishment's own code, so a header showing the wrong one
    // is noticed: code 2 gives 07.212.345/001-89 and code 3 gives 07.312.345/001-89.
    b.Sql("UPDATE ESTAB SET INSCRESTAD = '07.' || CODIGOESTAB || '12.345/001-89'");
    // Establishment 1 is left without figures on purpose; the cases that select it expect no page
    // for it.
    for (int estab : {2, 3}) Mov("E", 1, 1, "Compras", 10, 0, estab);
    const std::string norte = "CNPJ: 12.345.678/0002-70|Inscrição Estadual: 07.212.345/001-89";
    const std::string sul = "CNPJ: 12.345.678/0003-51|Inscrição Estadual: 07.312.345/001-89";
    // One run: the selection, the individual printing and page break options, and the header text
    // expected on each page in order.
    struct Caso {
        const char *estab, *individual, *quebra;
        std::vector<std::string> paginas;
    };
    const Caso casos[] = {
        {"2;3", "1", "1", {"Estabelecimento: 0002 - Filial Norte|" + norte, "Estabelecimento: 0003 - Filial Sul|" + sul}},
        {"2;3", "0", "1", {"Estabelecimentos: 2;3|" + norte, "Estabelecimentos: 2;3|" + sul}},
        {"2..3", "0", "1", {"Estabelecimentos: 2..3|" + norte, "Estabelecimentos: 2..3|" + sul}},
        {"3", "0", "1", {"Estabelecimento: 0003 - Filial Sul|" + sul}},
        {"1;2", "1", "0", {"Estabelecimento: 0002 - Filial Norte|" + norte}},
        {"1;2", "0", "0", {"Estabelecimentos: 1;2|" + norte}},
        {"", "0", "1", {"Estabelecimentos: todos|" + norte, "Estabelecimentos: todos|" + sul}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.estab) + " individual " + c.individual + " quebra " + c.quebra);
        auto r = host.Executar(
            {{"pDataInicial", "01/03/2025"}, {"pQuebra", c.quebra}, {"pImpressaoIndividual", c.individual}}, "1", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // One entry per page header, compared as a whole list, so an extra page for an
        // establishment without figures fails as surely as a wrong text.
        std::vector<std::string> paginas;
        for (const auto* h : r.Bandas())
            if (h->banda == 1)
                paginas.push_back(h->Texto("etiEstab") + "|" + h->Texto("etiInscricao") + "|" +
                                  h->Texto("etiInscrEstadual"));
        EXPECT_EQ(paginas, c.paginas);
    }
}

}  // namespace
