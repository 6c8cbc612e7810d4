// The persons listing over the definition's query on a fixture of persons:
// which persons each kind asked prints, their state registration, the
// postal code and telephone of the complete layout, the bands of each
// layout and the progress of the persons printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CadastroTeste.h"
#include "CfopTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

class Pessoas : public ::testing::Test {
protected:
    THostTeste host{"frParties"};
    TCfopTeste f{host.Banco()};

    void Pessoa(const TPessoaTeste& p) { f.Pessoa(p); }
    TResultado Rodar(const TParams& params) {
        return host.Executar(Mesclar({{"pTipoRel", "1"}, {"pTipoPessoa", "3"}, {"pPularLinha", "0"}}, params));
    }
    // The bands printed, in order, joined by a blank.
    static std::string Bandas(const TResultado& r) {
        std::string out;
        for (const auto* b : r.Bandas()) out += (out.empty() ? "" : " ") + std::to_string(b->banda);
        return out;
    }
    static TLinhas Progresso(const TResultado& r) {
        TLinhas out;
        for (const auto* p : r.Trace().DoTipo(TnrwTraceItem::Tipo::Progresso))
            out.push_back(std::to_string(p->valor) + "/" + std::to_string(p->total));
        return out;
    }
};

// One person of each kind (a natural person, a rural producer, a company,
// a CEI, one abroad), in the order of their names: each kind asked prints
// its persons, and only those count in the progress, out of all five.
TEST_F(Pessoas, EachKindPrintsItsPersonsAndOnlyThoseCount) {
    Pessoa({.Codigo = 1, .Nome = "Ana Física", .TipoInscr = 1, .InscrFederal = "123.456.789-09"});
    Pessoa({.Codigo = 2, .Nome = "Bento Rural", .TipoInscr = 1, .InscrFederal = "987.654.321-00",
            .InscrProd = "0291234567", .ProdutRural = 1});
    Pessoa({.Codigo = 3, .Nome = "Casa Jurídica Ltda", .TipoInscr = 2, .InscrFederal = "12.345.678/0001-90"});
    Pessoa({.Codigo = 4, .Nome = "Dique Obra", .TipoInscr = 3, .InscrFederal = "12.345.67890/12"});
    Pessoa({.Codigo = 5, .Nome = "Export Inc", .TipoInscr = 4});
    struct TCaso {
        const char* tipo;
        TLinhas nomes, progresso;
    };
    const TCaso casos[] = {
        {"1", {"Ana Física", "Bento Rural"}, {"1/5", "2/5"}},
        {"2", {"Casa Jurídica Ltda"}, {"1/5"}},
        {"3", {"Ana Física", "Bento Rural", "Casa Jurídica Ltda", "Dique Obra", "Export Inc"},
         {"1/5", "2/5", "3/5", "4/5", "5/5"}},
        {"4", {"Export Inc"}, {"1/5"}},
        {"5", {"Bento Rural"}, {"1/5"}},
        {"9", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const TResultado r = Rodar({{"pTipoPessoa", c.tipo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(10, {"etiNomePessoa"}), c.nomes);
        EXPECT_EQ(r.Textos(11, {"etiEndereco"}).size(), c.nomes.size());
        EXPECT_EQ(Progresso(r), c.progresso);
    }
}

// The state registration: the rural producer's own, "ISENTO" where the
// digits make zero or there are none, as stored otherwise, and nothing for
// the other kinds (a natural person without the rural flag included).
TEST_F(Pessoas, TheStateRegistrationOrIsento) {
    struct TCaso {
        int tipo;
        int rural;
        const char *inscrEstadual, *inscrProd, *esperado;
    };
    const TCaso casos[] = {
        {2, 0, "000.000.000", "", "ISENTO"},
        {2, 0, "", "", "ISENTO"},
        {2, 0, "ISENTO", "", "ISENTO"},
        {2, 0, "110.042.490.114", "", "110.042.490.114"},
        {2, 1, "096/3325870", "0291234567", "096/3325870"},
        {1, 0, "0", "", "ISENTO"},
        {1, 0, "244.516.820.119", "", "244.516.820.119"},
        {1, 1, "244.516.820.119", "0297654321", "0297654321"},
        {3, 0, "110.042.490.114", "", ""},
        {4, 1, "", "0297654321", ""},
    };
    int codigo = 0;
    TLinhas esperado;
    for (const auto& c : casos) {
        ++codigo;
        Pessoa({.Codigo = codigo, .Nome = "Pessoa " + std::string(1, static_cast<char>('A' + codigo)),
                .TipoInscr = c.tipo, .InscrEstadual = c.inscrEstadual, .InscrProd = c.inscrProd,
                .ProdutRural = c.rural});
        esperado.push_back("Pessoa " + std::string(1, static_cast<char>('A' + codigo)) + "|" + c.esperado);
    }
    // A natural person whose rural flag is not set at all: no registration.
    host.Banco().Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRESTAD, PRODUTRURAL) "
                     "VALUES (99, 'Pessoa Z', 1, '244.516.820.119', NULL)");
    esperado.push_back("Pessoa Z|");
    for (const char* modelo : {"1", "2"}) {
        SCOPED_TRACE(modelo);
        const TResultado r = Rodar({{"pTipoRel", modelo}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Textos(10, {"etiNomePessoa", "etiInscrEstadual"}), esperado);
    }
}

// The complete layout's postal code and telephone: the code of eight
// digits formatted (stored masked or not), another as stored; the phone of
// 7, 8 or 9 digits (stored masked or not) cut with its dash, of another
// length whole, the area
// code in parentheses and a blank before the number, as they are joined.
TEST_F(Pessoas, PostalCodeAndTelephoneForms) {
    Municipio(host.Banco(), "SP", 3550308, "São Paulo");
    struct TCaso {
        const char *cep, *ddd, *fone, *esperado;
    };
    const TCaso casos[] = {
        {"14321-000", "11", "3221100", "14.321-000|(11) 322-1100"},
        {"14321000", "51", "32581122", "14.321-000|(51) 3258-1122"},
        {"1432-100", "19", "998765432", "1432-100|(19) 99876-5432"},
        {"", "11", "1132097788", "|(11) 1132097788"},
        {"90220-005", "", "51998877665", "90.220-005| 51998877665"},
        {"01516-100", "", "32581122", "01.516-100| 3258-1122"},
        {"04101-000", "11", "", "04.101-000|(11) "},
        {"04101-000", "", "10001", "04.101-000| 10001"},
        {"11050-020", "13", "3202-7700", "11.050-020|(13) 3202-7700"},
    };
    int codigo = 0;
    TLinhas esperado;
    for (const auto& c : casos) {
        ++codigo;
        Pessoa({.Codigo = codigo, .Nome = "Pessoa " + std::to_string(10 + codigo),
                .Endereco = {.Endereco = "Rua Vergueiro", .Numero = "1800", .Bairro = "Vila Mariana", .Cep = c.cep,
                             .Ddd = c.ddd, .Fone = c.fone, .Municipio = 3550308}});
        esperado.push_back(std::string("Rua Vergueiro|1800|Vila Mariana|") + c.esperado + "|São Paulo|SP");
    }
    const TResultado r = Rodar({});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Textos(11, {"etiEndereco", "etiNumero", "etiBairro", "Step_1.CependerPessoa", "Telefone",
                            "etiMunicipio", "etiUF"}),
              esperado);
    EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos().front();
}

// The layouts: 1 the address legend once and two bands a person, 2 one band
// a person, another number the complete lines without the legend; the blank
// line after each person printed, none after a person skipped.
TEST_F(Pessoas, TheBandsOfEachLayoutAndTheBlankLine) {
    Pessoa({.Codigo = 1, .Nome = "Ana", .TipoInscr = 1});
    Pessoa({.Codigo = 2, .Nome = "Bia", .TipoInscr = 2});
    Pessoa({.Codigo = 3, .Nome = "Caio", .TipoInscr = 1});
    struct TCaso {
        const char *modelo, *tipo, *pular, *bandas;
    };
    const TCaso casos[] = {
        {"1", "3", "0", "1 8 9 10 11 10 11 10 11"},
        {"2", "3", "0", "1 9 10 10 10"},
        {"3", "3", "0", "1 9 10 11 10 11 10 11"},
        {"1", "1", "1", "1 8 9 10 11 12 10 11 12"},
        {"2", "2", "1", "1 9 10 12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + "/" + c.tipo + "/" + c.pular);
        const TResultado r = Rodar({{"pTipoRel", c.modelo}, {"pTipoPessoa", c.tipo}, {"pPularLinha", c.pular}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Bandas(r), c.bandas);
    }
}

// A layout that is no integer ends the run before anything prints; with no
// persons at all nothing is read and nothing prints.
TEST_F(Pessoas, ALayoutThatIsNoIntegerIsRefusedWhereThereArePersons) {
    for (const bool comPessoas : {false, true}) {
        SCOPED_TRACE(comPessoas);
        if (comPessoas) Pessoa({.Codigo = 1, .Nome = "Ana", .TipoInscr = 1});
        for (const char* modelo : {"x", "1,5", ""}) {
            SCOPED_TRACE(modelo);
            const TResultado r = Rodar({{"pTipoRel", modelo}});
            EXPECT_EQ(r.Falhou(), comPessoas) << r.Erro();
            EXPECT_EQ(r.Erro(), comPessoas ? "'" + std::string(modelo) + "' não é um valor inteiro válido" : "");
            EXPECT_TRUE(r.Bandas().empty());
        }
    }
}

}  // namespace
}  // namespace nrwteste
