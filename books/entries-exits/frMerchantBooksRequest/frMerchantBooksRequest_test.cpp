/*
 * Runs the authentication request against a small test database and checks which bands come out,
 * in what order, on which page and with what text. SetUp prepares one complete establishment
 * without books; a test adds periods with Periodos, runs the report with Rodar and reads the
 * result through Lista, Vazias, DaBanda and Roteiro. Band 8 is the head with the letter, 10 the
 * book list, 11 the fee, 12 the accountant and 13 a wrapped line of text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "NrwTestHost.h"
#include "SysUtils.h"
#include "TnrwMetrica.h"
#include "TnrwReport.h"
#include "Xextval.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;
using Params = std::vector<std::pair<std::string, std::string>>;

namespace {

// One recorded period: the type, then the first book and page, then the last book and page. The
// default date lies inside the range that Rodar asks for; a case gives another date to fall
// outside it.
struct TPeriodo {
    int tipo;
    int livroIni, pagIni, livroFin, pagFin;
    const char* data = "2025-06-30";
};

// Establishment 1 starts with address, registry, accountant and a limit of 500 pages, but with no
// periods, so nothing prints until a test calls Periodos.
class MerchantBooksRequest : public ::testing::Test {
protected:
    THostTeste host{"frMerchantBooksRequest"};
    void SetUp() override {
        auto& b = host.Banco();
        // The accountant query joins the municipality by state and code, so a code used by an
        // accountant below has to exist here.
        b.Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 3550308, 'São Paulo'), "
              "('SP', 3509502, 'Campinas'), ('RS', 4314902, 'Porto Alegre')");
        b.Empresa(1, "Comércio Teste Ltda");
        b.Estab(1, 1, "Matriz");
        b.Sql("UPDATE ESTAB SET ENDERECOESTAB = 'Rua das Flores', NUMENDERESTAB = '120', CODIGOMUNIC = 3550308, "
              "TIPOREGIST = 1, NUMEROREGIST = '35.2.1234567-8', DATAREGIST = '2015-03-02', "
              "INSCRESTAD = '110.042.490.114' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
        b.Sql("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, DDDFONE, NUMEROFONE, EMAIL, SIGLAESTADO, CODIGOMUNIC) "
              "VALUES (1, 'Marcos Lima', '11', '987654321', 'marcos@contabil.example', 'SP', 3550308)");
        b.Sql("INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTADORRESPFISCAL) VALUES (1, 1, 1)");
        Limite("500");
    }
    // The company's sheets per book; nullptr leaves the company without it.
    void Limite(const char* texto) {
        // The delete lets a case replace the limit that SetUp has already stored.
        host.Banco().Sql("DELETE FROM CFGEMPRESAORN");
        if (texto)
            host.Banco().Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, LIMITEFOLHALIVRO) VALUES (1, :l)", {texto});
    }
    // A further establishment of company 1 with its accountant.
    void Estab(int codigo, const std::string& sets) {
        // The text in sets goes into the UPDATE as it stands, so a test can change any column of
        // the establishment, also to NULL.
        host.Banco().Estab(1, codigo, "Filial " + std::to_string(codigo));
        host.Banco().Sql("UPDATE ESTAB SET " + sets + " WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :c", {codigo});
        host.Banco().Sql("INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTADORRESPFISCAL) VALUES (1, :c, 1)",
                         {codigo});
    }
    // Periods of the same type share one CONTROLELIVRO row, hence the OR IGNORE from the second
    // period on. Both tables need their row, since the report joins them.
    void Periodos(int estab, const std::vector<TPeriodo>& ps) {
        for (const auto& p : ps) {
            host.Banco().Sql("INSERT OR IGNORE INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO) VALUES (1, :e, :t)",
                             {estab, p.tipo});
            host.Banco().Sql(
                "INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, "
                "NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL) VALUES (1, :e, :t, :d, :li, :pi, :lf, :pf)",
                {estab, p.tipo, p.data, p.livroIni, p.pagIni, p.livroFin, p.pagFin});
        }
    }
    // With estab left empty the run covers all establishments of company 1, which is what the page
    // tests need.
    TResultado Rodar(Params extra = {}, const std::string& estab = "") {
        Params p = {{"pDataIniApur", "01/01/2025"}, {"pDataFimApur", "31/12/2025"}};
        p.insert(p.end(), extra.begin(), extra.end());
        return host.Executar(p, "1", estab);
    }
    // Book-type lines of the list, "books|name|pages", without the empty ones.
    static std::vector<std::string> Lista(const TResultado& r) {
        // The lines that fill up the list have an empty R1. A type without a name still has its
        // number of books there, so it stays in.
        std::vector<std::string> out;
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && !b->Var("R1").empty())
                out.push_back(b->Var("R1") + "|" + b->Var("R2") + "|" + b->Var("R3"));
        return out;
    }
    // Counts the lines that just fill up the list: band 10 without books, name or pages.
    static int Vazias(const TResultado& r) {
        int n = 0;
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && b->Var("R1").empty() && b->Var("R2").empty() && b->Var("R3").empty()) ++n;
        return n;
    }
    static std::vector<const TnrwTraceItem*> DaBanda(const TResultado& r, int banda) {
        std::vector<const TnrwTraceItem*> out;
        for (const auto* b : r.Bandas())
            if (b->banda == banda) out.push_back(b);
        return out;
    }
    // Band numbers with runs of 10 and of 13 folded ("10*15").
    static std::string Roteiro(const TResultado& r) {
        // Equal neighbours are folded whatever the band, and a band that comes once has no count.
        // Thus 8, 9, fifteen times 10, 11 and 12 read "8 9 10*15 11 12", and a band too many or
        // out of place changes the string.
        std::string out;
        auto bandas = r.NumerosDasBandas();
        for (std::size_t i = 0; i < bandas.size();) {
            std::size_t j = i;
            while (j < bandas.size() && bandas[j] == bandas[i]) ++j;
            if (!out.empty()) out += " ";
            out += std::to_string(bandas[i]);
            if (j - i > 1) out += "*" + std::to_string(j - i);
            i = j;
        }
        return out;
    }
    // The fee text has doubled blanks that do not survive wrapping. The expected text is brought
    // to single blanks before it is compared with the joined lines.
    static std::string SemEspacosRepetidos(const std::string& s) {
        std::istringstream in(s);
        std::string w, out;
        while (in >> w) out += (out.empty() ? "" : " ") + w;
        return out;
    }
};

// The whole letter for the establishment of SetUp, the same for all models. Company, street and
// city are stored in mixed case and expected in capitals, accents included.
const char* const kTextoMatriz =
    "COMÉRCIO TESTE LTDA estabelecida à rua RUA DAS FLORES nº 120 na cidade de SÃO PAULO, registrada na JUNTA "
    "COMERCIAL do Estado sob nº 35.2.1234567-8, em data de 02/03/2015, no CNPJ sob nº 12.345.678/0001-90 e na "
    "Fazenda Estadual sob nº 110.042.490.114, apresenta à JUNTA COMERCIAL DO ESTADO para autenticação, os livros "
    "abaixo relacionados:";

}  // namespace

TEST_F(MerchantBooksRequest, BooksAndPagesByType) {
    struct Caso {
        const char* nome;
        const char* limite;
        std::vector<TPeriodo> periodos;
        std::vector<std::string> lista;
    };
    // The pages work out as 99 + 399 + 50 = 548, then 180 + 200 + 30 = 410, then 490 + 20 = 510.
    // In the last case the period of 2024 falls outside the range, and type 11 prints without a
    // name.
    const Caso casos[] = {
        // The second period goes on in book 1, where the first ended.
        {"continued book", "500", {{1, 1, 1, 1, 100}, {1, 1, 101, 2, 50}}, {"2|Livro Registro Entradas|548"}},
        {"books 3 to 5", "200", {{2, 3, 20, 5, 30}}, {"3|Livro Registro Saídas|410"}},
        {"no company setting counts 500", nullptr, {{5, 1, 10, 2, 20}}, {"2|Livro Apuração do IPI|510"}},
        // Each type counts from zero: book 1 of type 6 is a new book.
        {"types apart",
         "500",
         {{6, 1, 1, 1, 10}, {10, 1, 1, 1, 20}, {11, 1, 1, 1, 30}, {6, 1, 1, 1, 5, "2024-12-31"}},
         {"1|Livro Apuração do ICMS|9", "1|Livro Registro Entradas e Saídas|19", "1||29"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The database lasts through the whole loop, so the periods of the case before have to go
        // first.
        host.Banco().Sql("DELETE FROM CONTROLELIVROPERIODO; DELETE FROM CONTROLELIVRO");
        Limite(c.limite);
        Periodos(1, c.periodos);
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Lista(r), c.lista);
    }
}

TEST_F(MerchantBooksRequest, ListFilledToItsLength) {
    struct Caso {
        int tipos;
        const char* linhas;
        int vazias;
    };
    // An unreadable length falls back to 15, which leaves 13 blank lines for 2 types. With 16
    // types in 15 lines, or 3 in 2, all types print and no blank line is added.
    const Caso casos[] = {{3, "15", 12}, {16, "15", 0}, {2, "abc", 13}, {3, "2", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipos) + " types, " + c.linhas);
        host.Banco().Sql("DELETE FROM CONTROLELIVROPERIODO; DELETE FROM CONTROLELIVRO");
        for (int t = 1; t <= c.tipos; ++t) Periodos(1, {{t, 1, 1, 1, 11}});
        auto r = Rodar({{"PQtdLivrosRel", c.linhas}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(static_cast<int>(Lista(r).size()), c.tipos);
        EXPECT_EQ(Vazias(r), c.vazias);
    }
}

TEST_F(MerchantBooksRequest, TypeFilter) {
    Periodos(1, {{1, 1, 1, 1, 11}, {2, 1, 1, 1, 11}, {3, 1, 1, 1, 11}});
    // Blanks around the list are ignored and ";" separates single codes. The interval "2..5"
    // further down also names types without periods, which get no line.
    auto r = Rodar({{"pTipoControleLivro", " 1;3 "}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Lista(r), (std::vector<std::string>{"1|Livro Registro Entradas|10", "1|Livro Registro Serviços|10"}));
    auto t = Rodar({{"pTipoControleLivro", "2..5"}});
    EXPECT_EQ(Lista(t), (std::vector<std::string>{"1|Livro Registro Saídas|10", "1|Livro Registro Serviços|10"}));
}

TEST_F(MerchantBooksRequest, FeeInFiguresAndWords) {
    struct Caso {
        int livros;
        const char* valor;
        double total;
        const char* figura;
    };
    // The point is not the decimal separator here, so "10.5" leaves no fee, just like the empty
    // text. Two books at 617283,9 bring in the thousands separators.
    const Caso casos[] = {{3, "10,5", 31.5, "31,50"}, {2, "617283,9", 1234567.8, "1.234.567,80"}, {1, "", 0, "0,00"},
                          {1, "10.5", 0, "0,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        host.Banco().Sql("DELETE FROM CONTROLELIVROPERIODO; DELETE FROM CONTROLELIVRO");
        // The books of two types add up.
        Periodos(1, {{1, 1, 1, c.livros > 1 ? 2 : 1, 11}});
        // Type 1 takes at most two books and type 2 the rest: 3 books become 2 + 1, and the fee 3
        // * 10,5 = 31,50.
        if (c.livros > 2) Periodos(1, {{2, 1, 1, c.livros - 2, 11}});
        auto r = Rodar({{"pValorAutenticação", c.valor}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        auto taxa = DaBanda(r, 11);
        ASSERT_EQ(taxa.size(), 1u);
        // The words come from the same function that the report calls. This checks the amount
        // passed to it and the layout around it, not the wording itself.
        EXPECT_EQ(taxa[0]->Texto("MemoTotal"), std::string("TOTAL A RECOLHER PELA AUTENTICAÇÃO DOS LIVROS ACIMA: R$ ") +
                                                   c.figura + "  ( " + Xextval::ValorPorExtenso(c.total, "", "REAIS") +
                                                   " )");
    }
}

TEST_F(MerchantBooksRequest, RequestTextOfEachEstablishment) {
    // A street number of 0 after one with a number, another registry and
    // kind; then codes without texts of their own, which take none of the
    // establishment before.
    Estab(2, "ENDERECOESTAB = 'Av. Brasil', NUMENDERESTAB = '0', CODIGOMUNIC = 3509502, TIPOREGIST = 2, "
             "NUMEROREGIST = '77', DATAREGIST = '2020-10-10', TIPOINSCR = 1, INSCRFEDERAL = '12345678909', "
             "INSCRESTAD = 'ISENTO'");
    Estab(3, "ENDERECOESTAB = 'Rua Sete', NUMENDERESTAB = 'S/N', CODIGOMUNIC = 3509502, TIPOREGIST = 9, "
             "NUMEROREGIST = '5', DATAREGIST = NULL, TIPOINSCR = 7, INSCRFEDERAL = ' 999 ', INSCRESTAD = 'ISENTO'");
    Estab(4, "SIGLAESTADO = 'RS', ENDERECOESTAB = 'Rua Um', NUMENDERESTAB = NULL, CODIGOMUNIC = 4314902, "
             "TIPOREGIST = 3, NUMEROREGIST = '8', DATAREGIST = '2019-01-31', TIPOINSCR = 3, "
             "INSCRFEDERAL = '123456789012', INSCRESTAD = '096/0123456'");
    // The periods are the same for all four, so the requests differ just in the establishment's
    // own data.
    for (int e = 1; e <= 4; ++e) Periodos(e, {{1, 1, 1, 1, 11}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto cabecas = DaBanda(r, 8);
    ASSERT_EQ(cabecas.size(), 4u);
    EXPECT_EQ(cabecas[0]->Texto("etiEstado"), "SÃO PAULO");
    EXPECT_EQ(cabecas[3]->Texto("etiEstado"), "RIO GRANDE DO SUL");
    EXPECT_EQ(cabecas[0]->Texto("MemoTexto"), kTextoMatriz);
    // The number 0 leaves nothing after "nº", so two blanks meet there. The words around the
    // registry change with it to "registrado no" and "apresenta ao".
    EXPECT_EQ(cabecas[1]->Texto("MemoTexto"),
              "COMÉRCIO TESTE LTDA estabelecida à rua AV. BRASIL nº  na cidade de CAMPINAS, registrado no CARTÓRIO do "
              "Estado sob nº 77, em data de 10/10/2020, no CPF sob nº 123.456.789-09 e na Fazenda Estadual sob nº "
              "ISENTO, apresenta ao CARTÓRIO DO ESTADO para autenticação, os livros abaixo relacionados:");
    // With unknown codes the registry, its joining words and the label of the federal number are
    // all missing. That number is trimmed but not formatted, "S/N" stays as it is and the null
    // date prints nothing.
    EXPECT_EQ(cabecas[2]->Texto("MemoTexto"),
              "COMÉRCIO TESTE LTDA estabelecida à rua RUA SETE nº S/N na cidade de CAMPINAS do Estado sob nº 5, em "
              "data de , no  sob nº 999 e na Fazenda Estadual sob nº ISENTO DO ESTADO para autenticação, os livros "
              "abaixo relacionados:");
    // A null street number prints like a 0, and registration type 3 selects the CNO label together
    // with its own number format.
    EXPECT_EQ(cabecas[3]->Texto("MemoTexto"),
              "COMÉRCIO TESTE LTDA estabelecida à rua RUA UM nº  na cidade de PORTO ALEGRE, registrada na OAB do Estado "
              "sob nº 8, em data de 31/01/2019, no CNO sob nº 12.345.67890/12 e na Fazenda Estadual sob nº "
              "096/0123456, apresenta à OAB DO ESTADO para autenticação, os livros abaixo relacionados:");
    // One request a page, each with its whole letter.
    EXPECT_EQ(Roteiro(r), "8 9 10*15 11 12 8 9 10*15 11 12 8 9 10*15 11 12 8 9 10*15 11 12");
    // A break comes before each request but the first, so request i stands on page i + 1.
    for (std::size_t i = 0; i < cabecas.size(); ++i) EXPECT_EQ(cabecas[i]->pagina, static_cast<int>(i) + 1);
}

TEST_F(MerchantBooksRequest, AccountantLine) {
    Periodos(1, {{1, 1, 1, 1, 11}});
    auto r = Rodar({{"pDataReq", "15/01/2026"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto linha = DaBanda(r, 12);
    ASSERT_EQ(linha.size(), 1u);
    EXPECT_EQ(linha[0]->Texto("etiContador"), "Marcos Lima");
    EXPECT_EQ(linha[0]->Texto("etiFone"), "(11) 98765-4321");
    EXPECT_EQ(linha[0]->Texto("etiEmail"), "marcos@contabil.example");
    EXPECT_EQ(linha[0]->Texto("etiLocalData"), "São Paulo - SP, 15/01/2026");
    // No request date prints none, not the run-time's day 0; an
    // establishment without accountant still gets its request.
    host.Banco().Sql("DELETE FROM CFGESTABFIS");
    // This run has neither an accountant nor a pDataReq, so the place and date line keeps just its
    // fixed separators.
    auto s = Rodar();
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    auto vazia = DaBanda(s, 12);
    ASSERT_EQ(vazia.size(), 1u);
    EXPECT_EQ(vazia[0]->Texto("etiContador"), "");
    EXPECT_EQ(vazia[0]->Texto("etiLocalData"), " - , ");
}

TEST_F(MerchantBooksRequest, ModelTwoInOneBandModelOneWrapped) {
    // Two types with one book each make 2 books, so the fee below is 2 * 617283,9 = 1.234.567,80;
    // its words are long enough to need more than one line.
    Periodos(1, {{1, 1, 1, 1, 11}, {2, 1, 1, 1, 11}});
    struct Caso {
        const char* modelo;
        bool quebrado;
    };
    // An empty or unreadable model counts as 2. The report tests for 2 alone, so 0, 1 and 3 all
    // take the wrapped form.
    const Caso casos[] = {{"2", false}, {"", false}, {"x", false}, {"1", true}, {"0", true}, {"3", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("ReportFor ") + c.modelo);
        auto r = Rodar({{"ReportFor", c.modelo}, {"pValorAutenticação", "617283,9"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const std::string taxa = "TOTAL A RECOLHER PELA AUTENTICAÇÃO DOS LIVROS ACIMA: R$ 1.234.567,80  ( " +
                                 Xextval::ValorPorExtenso(1234567.8, "", "REAIS") + " )";
        if (!c.quebrado) {
            EXPECT_EQ(Roteiro(r), "8 9 10*15 11 12");
            EXPECT_EQ(DaBanda(r, 8)[0]->Texto("MemoTexto"), kTextoMatriz);
            EXPECT_EQ(DaBanda(r, 11)[0]->Texto("MemoTotal"), taxa);
            continue;
        }
        // The head shows only the state; the texts come in lines of the
        // label's width, the request's before the list, the fee's after it.
        auto bandas = r.NumerosDasBandas();
        const TnpqLabel* etiqueta = r.Rep().LabelByName("EtqTexto");
        auto cabeca = DaBanda(r, 8);
        ASSERT_EQ(cabeca.size(), 1u);
        EXPECT_EQ(cabeca[0]->Texto("MemoTexto"), "");
        EXPECT_EQ(cabeca[0]->Texto("etiEstado"), "SÃO PAULO");
        std::vector<std::string> pedido, rodape;
        // Band 13 carries the lines of both texts. Band 9, the head of the list, comes between
        // them and tells the letter's lines from the fee's.
        bool depoisDaLista = false;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 9) depoisDaLista = true;
            if (b->banda != 13) continue;
            // The width is measured in the label's own font, so a line that would run over its
            // edge fails here.
            EXPECT_LE(TnrwMetrica::Largura(b->Texto("EtqTexto"), etiqueta->Font), etiqueta->Width);
            (depoisDaLista ? rodape : pedido).push_back(b->Texto("EtqTexto"));
        }
        EXPECT_GT(pedido.size(), 2u);
        EXPECT_GT(rodape.size(), 1u);
        // Joining the lines with single blanks must give the text back, which proves that wrapping
        // neither loses nor splits a word.
        auto juntar = [](const std::vector<std::string>& ls) {
            std::string s;
            for (const auto& l : ls) s += (s.empty() ? "" : " ") + l;
            return s;
        };
        EXPECT_EQ(juntar(pedido), kTextoMatriz);
        EXPECT_EQ(juntar(rodape), SemEspacosRepetidos(taxa));
        // How many lines a text takes depends on font and width, so the expected order is built
        // from the counts found above.
        const std::string esperado = "8 13*" + std::to_string(pedido.size()) + " 9 10*15 11 13*" +
                                     std::to_string(rodape.size()) + " 14 12";
        EXPECT_EQ(Roteiro(r), esperado);
        // Band 11 still prints in the wrapped form, but with an empty text, as the fee follows in
        // bands 13.
        EXPECT_EQ(DaBanda(r, 11)[0]->Texto("MemoTotal"), "");
    }
}

TEST_F(MerchantBooksRequest, EstablishmentWithoutPeriodsLeftOut) {
    Estab(2, "CODIGOMUNIC = 3509502");
    Estab(3, "CODIGOMUNIC = 3509502");
    Periodos(2, {{1, 1, 1, 1, 11, "2024-12-31"}});  // outside the range
    Periodos(3, {{1, 1, 1, 1, 11}});
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Roteiro(r), "8 9 10*15 11 12");  // establishments 1 and 2 print nothing
    EXPECT_EQ(r.Trace().Paginas(), 1);
    // Progress covers the skipped establishments too: three steps for one printed request.
    EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso).size(), 3u);

    // A printed one, a skipped one, a printed one: two pages, no empty page.
    Periodos(1, {{1, 1, 1, 1, 11}});
    auto s = Rodar();
    ASSERT_FALSE(s.Falhou()) << s.Erro();
    auto cabecas = DaBanda(s, 8);
    ASSERT_EQ(cabecas.size(), 2u);
    EXPECT_EQ(cabecas[0]->pagina, 1);
    EXPECT_EQ(cabecas[1]->pagina, 2);
    EXPECT_EQ(s.Trace().Paginas(), 2);
    // The page end is asked for when a further request is about to print, so the skipped
    // establishment between the two adds none.
    EXPECT_EQ(s.Trace().DoTipo(TnrwTraceItem::Tipo::FimPagina).size(), 2u);

    // Establishment 9 does not exist; the list of establishments is empty and the run ends without
    // bands and without an error.
    auto nada = Rodar({}, "9");
    EXPECT_FALSE(nada.Falhou()) << nada.Erro();
    EXPECT_TRUE(nada.Bandas().empty());
}

TEST_F(MerchantBooksRequest, BadInputEndsTheRun) {
    Periodos(1, {{1, 1, 1, 1, 11}});
    struct Caso {
        const char* limite;
        Params params;
        const char* erro;
    };
    // Both values are refused while the first establishment is being loaded, before band 8, so no
    // part of a request comes out. The limit fails as a number; the filter takes just codes and
    // intervals, and its message repeats the text as it was given.
    const Caso casos[] = {
        {"abc", {}, "'abc' não é um valor de ponto flutuante válido"},
        {"500",
         {{"pTipoControleLivro", "1) or 1=1 --"}},
         "Lista de códigos inválida: '1) or 1=1 --'. Informe códigos numéricos separados por ';' ou intervalos como "
         "1..5."},
    };
    // The limit is stored anew for each case, so the bad one of the first case does not reach the
    // second.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.erro);
        Limite(c.limite);
        auto r = Rodar(c.params);
        ASSERT_TRUE(r.Falhou());
        EXPECT_EQ(r.Erro(), c.erro);
        EXPECT_TRUE(r.Bandas().empty());
    }
}
