// The DASN/DEFIS of 2025 of a company with two establishments (SP and RS),
// two partners, interstate movement in one establishment only and services
// in two municipalities; a second company with its own registration and no
// partner named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// A row of a box of the declaration provider's result table: the box, the
// company, the competence, then its columns and values as SQL.
std::string Quadro(const char* tabela, int empresa, const char* competencia, int ordem, const std::string& colunas,
                   const std::string& valores) {
    // The values are pasted in as written, so the caller quotes texts and dates himself and lists
    // them in the order of the columns. A column left out reads as null, which some rows below
    // depend on.
    return "INSERT INTO DP_FISDPGERARDASN (TABELA, CODIGOEMPRESA, COMPETENCIA, ORDEM, " + colunas + ") VALUES ('" +
           tabela + "', " + std::to_string(empresa) + ", '" + competencia + "', " + std::to_string(ordem) + ", " +
           valores + ");";
}

// The provider's result rows are written by hand, so these tests cover how the report selects,
// groups and formats the boxes, not how the figures are worked out. Google Test builds a new
// fixture for each test, so what one test adds to the database object or sets on the host is not
// carried over by the fixture to the next.
class Dasn : public ::testing::Test {
protected:
    THostTeste host{"frDasn2008"};

    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Empório Tico-Tico");
        b.Estab(1, 1, "Matriz", "SP", 2, "45.678.901/0001-23");
        b.Estab(1, 2, "Filial", "RS", 2, "45.678.901/0002-04");
        b.Empresa(2, "Papelaria Beija-Flor");
        b.Estab(2, 1, "Loja", "SP", 2, "23.456.789/0001-01");
        // Both establishments of company 1 get the same registration, so telling them apart takes
        // another company, which a later test adds. Partner 7 left on 31/12/2024, before the
        // declared year, yet is still the one named in SOCIORESPCNPJ; company 2 names nobody.
        b.Sql("UPDATE ESTAB SET INSCRESTAD = '113.244.355.466' WHERE CODIGOEMPRESA = 1;"
              "UPDATE ESTAB SET INSCRESTAD = '111.222.333.444' WHERE CODIGOEMPRESA = 2;"
              "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO, "
              "DATAFIMSOCIO) VALUES (1, 7, 'Rita Tico', 1, '123.456.789-09', '2019-08-01', '2024-12-31');"
              "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ) VALUES (1, 7), (2, NULL);");
        // The boxes of the whole year carry this one competence. Only cdsQuadro04 and
        // cdsQuadro0401 also have rows in February, as the summary links them by competence.
        const char* a = "2025-01-01";
        // The rows are chosen for their edge cases. 12500.125 and 30000.456 need rounding, to
        // 12.500,13 and 30.000,46, and a zero must still print. Partner 7 has two rows and partner
        // 9 one, to show the group break. Establishment 2 has no interstate rows, and
        // cdsQuadro0304 and cdsQuadro0305 have none at all. In cdsQuadro0401 the first row of
        // January has no TEXTO1, which makes it a heading, while February has no such row.
        b.Sql(Quadro("cdsIdentificacao", 1, a, 1, "TEXTO1, TEXTO2, DATA1, TEXTO3",
                     "'Empório Tico-Tico Ltda ME', '45.678.901/0001-23', '2019-08-01', '01/01/2025 a 31/12/2025'") +
              Quadro("cdsQuadro02", 1, a, 1, "CODIGOOPERACAO, TEXTO1, VALOR1", "1, 'Lucro contábil', 84250.5") +
              Quadro("cdsQuadro02", 1, a, 2, "CODIGOOPERACAO, TEXTO1, VALOR1", "2, 'Ganhos de capital', 0") +
              Quadro("cdsQuadro0201", 1, a, 1, "TEXTO2, VALOR1", "'11.222.333/0001-81', 12500.125") +
              Quadro("cdsQuadro0202", 1, a, 1, "CODIGO, TEXTO2, TEXTO1, CODIGOOPERACAO, TEXTO3, VALOR1",
                     "7, '123.456.789-09', 'Rita Tico', 1, 'Pró-labore', 36000") +
              Quadro("cdsQuadro0202", 1, a, 2, "CODIGO, TEXTO2, TEXTO1, CODIGOOPERACAO, TEXTO3, VALOR1",
                     "7, '123.456.789-09', 'Rita Tico', 2, 'Lucros isentos', 18000") +
              Quadro("cdsQuadro0202", 1, a, 3, "CODIGO, TEXTO2, TEXTO1, CODIGOOPERACAO, TEXTO3, VALOR1",
                     "9, '987.654.321-00', 'Davi Tico', 2, 'Lucros isentos', 9000") +
              Quadro("cdsEstabs", 1, a, 1, "CODIGOESTAB, SIGLAESTADO, TEXTO2, TEXTO1",
                     "1, 'SP', '45.678.901/0001-23', 'Matriz'") +
              Quadro("cdsEstabs", 1, a, 2, "CODIGOESTAB, SIGLAESTADO, TEXTO2, TEXTO1",
                     "2, 'RS', '45.678.901/0002-04', 'Filial'") +
              Quadro("cdsQuadro03", 1, a, 1, "CODIGOESTAB, CODIGOOPERACAO, TEXTO1, VALOR1",
                     "1, 1, 'Estoque inicial', 30000.456") +
              Quadro("cdsQuadro03", 1, a, 2, "CODIGOESTAB, CODIGOOPERACAO, TEXTO1, VALOR1", "2, 1, 'Estoque inicial', 8000") +
              Quadro("cdsQuadro0301", 1, a, 1, "CODIGOESTAB, SIGLAESTADO, VALOR1", "1, 'PR', 1234.5") +
              Quadro("cdsQuadro0302", 1, a, 1, "CODIGOESTAB, SIGLAESTADO, VALOR1", "1, 'RJ', 2000") +
              Quadro("cdsQuadro0303", 1, a, 1, "CODIGOESTAB, SIGLAESTADO, CODIGOMUNICIPIO, TEXTO1, VALOR1",
                     "1, 'SP', 3550308, 'São Paulo', 450") +
              Quadro("cdsQuadro0303", 1, a, 2, "CODIGOESTAB, SIGLAESTADO, CODIGOMUNICIPIO, TEXTO1, VALOR1",
                     "2, 'RS', 4314902, 'Porto Alegre', 120") +
              Quadro("cdsQuadro04", 1, "2025-01-01", 1, "VALOR1, VALOR2, VALOR3", "62600, 4100.8, 4100.8") +
              Quadro("cdsQuadro04", 1, "2025-02-01", 2, "VALOR1, VALOR2, VALOR3", "65104, 4264.83, 4264.83") +
              Quadro("cdsQuadro0401", 1, "2025-01-01", 1, "SIGLAESTADO, CODIGOMUNICIPIO, TITULO", "'SP', 3550308, 'São Paulo/SP'") +
              Quadro("cdsQuadro0401", 1, "2025-01-01", 2, "SIGLAESTADO, CODIGOMUNICIPIO, TITULO, TEXTO1, VALOR1",
                     "'SP', 3550308, 'São Paulo/SP', 'Revenda de mercadorias', 50500") +
              Quadro("cdsQuadro0401", 1, "2025-02-01", 3, "SIGLAESTADO, CODIGOMUNICIPIO, TITULO, TEXTO1, VALOR1",
                     "'RS', 4314902, 'Porto Alegre/RS', 'Prestação de serviços', 13104") +
              Quadro("cdsIdentificacao", 2, a, 1, "TEXTO1, TEXTO2", "'Papelaria Beija-Flor Ltda', '23.456.789/0001-01'"));
    }

    // Dates go in as day/month/year text and companies as a list such as "1;2". A failed run comes
    // back as a result too, so callers look at Falhou or Erro before they trust the bands.
    TResultado Rodar(const std::string& ini, const std::string& fim, const std::string& empresas = "1") {
        return host.Executar({{"pDataInicial", ini}, {"pDataFinal", fim}}, empresas);
    }
};

// A line a band: "9 text", "10 label | value", "11 id | value",
// "12 state | municipality | value", "13 v1 | v2 | v3 | id", "14".
TLinhas Linhas(const TResultado& r) {
    // Bands other than 9 to 14, the page header among them, are left out, so the expected lists do
    // not depend on where pages break. Var gives the value a band was printed with, which matters
    // because the report reuses the same few parameters for every line.
    TLinhas out;
    for (const auto* b : r.Bandas()) {
        const auto v = [b](const char* n) { return b->Var(n); };
        switch (b->banda) {
            // A blank line is this band with an empty rIdCampo, so it appears as "9 " with the
            // space at the end.
            case 9: out.push_back("9 " + v("rIdCampo")); break;
            case 10:
            case 11: out.push_back(std::to_string(b->banda) + " " + v("rIdCampo") + " | " + v("rVlCampo")); break;
            case 12: out.push_back("12 " + v("rIdCampo") + " | " + v("rDsCampo") + " | " + v("rVlCampo")); break;
            // The id comes last, as in the arguments of ImprimirLinha3. The row of amounts has an
            // empty one, so its line ends in " | ".
            case 13:
                out.push_back("13 " + v("rVlCampo1") + " | " + v("rVlCampo2") + " | " + v("rVlCampo3") + " | " +
                              v("rIdCampo"));
                break;
            case 14: out.push_back("14"); break;
        }
    }
    return out;
}

// The four sections: each establishment with its own boxes only (the
// entries and exits labelled only where it has them, a municipality title
// only over rows), the partners' CPF and name once before their rows, each
// period with its revenue by municipality under its heading, each value in
// the format of its field's type.
TEST_F(Dasn, TheFourSectionsOfACompany) {
    auto r = Rodar("01/01/2025", "31/12/2025");
    // Stops here with the report's own message, instead of showing a long difference between lists
    // when the run itself failed.
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // The whole list is compared, so a line too many fails as surely as a missing one. The branch
    // goes straight from its stock to the ISS title, because it has no interstate rows, and the
    // titles of the other two municipal boxes appear nowhere. The 14 between the two
    // establishments is not repeated after the last one; the next 14 belongs to the title of
    // section 4. In January "São Paulo/SP" has an empty value, being a heading, and February
    // prints its only row without one.
    EXPECT_EQ(Linhas(r), (TLinhas{
                             "9 1. Identificação do Contribuinte",
                             "9 ",
                             "10 CNPJ Matriz: | 45.678.901/0001-23",
                             "10 Nome Empresarial: | Empório Tico-Tico Ltda ME",
                             "9 ",
                             "10 Data Abertura da Matriz: | 01/08/2019",
                             "10 Período de Opção: | 01/01/2025 a 31/12/2025",
                             "9 ",
                             "9 1.1 CNPJ das Filiais Presentes nesta Declaração",
                             "9 ",
                             "10 Estabelecimento: | 45.678.901/0001-23",
                             "10 Estabelecimento: | 45.678.901/0002-04",
                             "14",
                             "9 2. Informações Econômico-Fiscais da Pessoa Jurídica",
                             "9 ",
                             "11 Lucro contábil | 84.250,50",
                             "11 Ganhos de capital | 0,00",
                             "9 ",
                             "9 2.1 Receita proveniente de exportação por meio de comercial exportadora",
                             "9 ",
                             "11 11.222.333/0001-81 | 12.500,13",
                             "9 ",
                             "9 2.2 Identificação e Rendimento dos Socios",
                             "9 ",
                             "10 CPF do sócio: | 123.456.789-09",
                             "10 Nome: | Rita Tico",
                             "11 Pró-labore | 36.000,00",
                             "11 Lucros isentos | 18.000,00",
                             "9 ",
                             "10 CPF do sócio: | 987.654.321-00",
                             "10 Nome: | Davi Tico",
                             "11 Lucros isentos | 9.000,00",
                             "14",
                             "9 3. Informações Econômicas e Fiscais dos Estabelecimentos",
                             "9 ",
                             "10 Estabelecimento: | 45.678.901/0001-23",
                             "9 ",
                             "11 Estoque inicial | 30.000,46",
                             "9 ",
                             "10 Total de entradas interestaduais por UF | ",
                             "11 PR | 1.234,50",
                             "9 ",
                             "10 Total de saídas interestaduais por UF | ",
                             "11 RJ | 2.000,00",
                             "9 ",
                             "9 Valor de ISS retido na fonte no ano-calendario, por Município",
                             "9 ",
                             "12 SP | São Paulo | 450,00",
                             "14",
                             "10 Estabelecimento: | 45.678.901/0002-04",
                             "9 ",
                             "11 Estoque inicial | 8.000,00",
                             "9 ",
                             "9 Valor de ISS retido na fonte no ano-calendario, por Município",
                             "9 ",
                             "12 RS | Porto Alegre | 120,00",
                             "14",
                             "9 4. Resumo da Declaração",
                             "9 ",
                             "13 Receita Bruta Auferida | Valor Devido do Principal | Total de DAS Pagos | PA - 01/2025",
                             "13 62.600,00 | 4.100,80 | 4.100,80 | ",
                             "11 São Paulo/SP | ",
                             "11 Revenda de mercadorias | 50.500,00",
                             "9 ",
                             "13 Receita Bruta Auferida | Valor Devido do Principal | Total de DAS Pagos | PA - 02/2025",
                             "13 65.104,00 | 4.264,83 | 4.264,83 | ",
                             "11 Prestação de serviços | 13.104,00",
                         }));
    // The partner named responsible, though no longer a partner at the end.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCPFCNPJValor"), "123.456.789-09");
    // Both establishments have this registration, so the line proves only that it reached the
    // parameter; which establishment it is read from is left to the next test.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pInscrEstadual"), "113.244.355.466");
}

// The company's state registration is its first establishment's, though a
// branch with another was registered before it.
TEST_F(Dasn, TheRegistrationOfTheFirstEstablishment) {
    auto& b = host.Banco();
    // The branch, code 2, goes in before the headquarters, code 1, so a query that relied on the
    // order of insertion would find 096/0456789. The company has no rows in the provider's table,
    // so this also runs the report over empty boxes.
    b.Empresa(3, "Armarinho Sabiá");
    b.Estab(3, 2, "Filial", "RS", 2, "34.567.890/0002-11");
    b.Estab(3, 1, "Matriz", "SP", 2, "34.567.890/0001-30");
    b.Sql("UPDATE ESTAB SET INSCRESTAD = '096/0456789' WHERE CODIGOEMPRESA = 3 AND CODIGOESTAB = 2;"
          "UPDATE ESTAB SET INSCRESTAD = '113.244.355.466' WHERE CODIGOEMPRESA = 3 AND CODIGOESTAB = 1;");
    auto r = Rodar("01/01/2025", "31/12/2025", "3");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pInscrEstadual"), "113.244.355.466");
}

// The title by the final date; dates in the wrong order fail, equal ones
// are a period.
TEST_F(Dasn, TitleByYearAndTheOrderOfTheDates) {
    // An empty erro means that the run must succeed; with an error expected, titulo is not looked
    // at.
    struct Caso {
        const char *ini, *fim, *titulo, *erro;
    };
    // The first two cases stand on either side of the change of title, and the second also has
    // equal dates. The last one is a single day out of order.
    const Caso casos[] = {
        {"01/01/2011", "31/12/2011", "Declaração Anual do Simples Nacional - DASN", ""},
        {"01/01/2012", "01/01/2012", "Declaração De Informações Socioeconômicas e Fiscais - DEFIS", ""},
        {"01/01/2025", "31/12/2025", "Declaração De Informações Socioeconômicas e Fiscais - DEFIS", ""},
        {"02/01/2025", "01/01/2025", "", "A data inicial deve ser inferior a data final."},
    };
    for (const Caso& c : casos) {
        // The final date differs in every case, so it is enough to name the one that failed.
        SCOPED_TRACE(c.fim);
        auto r = Rodar(c.ini, c.fim);
        // Checked for every case, so a valid period must also end without any message.
        EXPECT_EQ(r.Erro(), c.erro);
        if (*c.erro) {
            // The dates are compared before the header is created, so a refused period leaves no
            // page behind, not even an empty one.
            EXPECT_TRUE(r.Bandas().empty());
            continue;
        }
        // Calling front on an empty list is undefined, so the test has to stop here if nothing was
        // printed.
        ASSERT_FALSE(r.Bandas().empty());
        EXPECT_EQ(r.Bandas().front()->banda, 1);
        EXPECT_EQ(r.Bandas().front()->Var("rTitulo"), c.titulo);
    }
}

// The access code's label unless the form has pListarCodigoAcessoCpf at 0;
// the code itself never.
TEST_F(Dasn, AccessCodeLabel) {
    struct Caso {
        const char* listar;  // nullptr: the form has none
        const char* rotulo;
    } casos[] = {{nullptr, "Código de Acesso:"}, {"0", ""}, {"1", "Código de Acesso:"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.listar ? c.listar : "absent");
        // Adds the parameter only when the case has a value; with nullptr the form stays without
        // it and the report takes the branch where Exists is false. The capture of c by reference
        // holds because the function is replaced on each pass and Rodar is called within that same
        // pass.
        host.Preparar = [&c](TnrwReport& rep) {
            if (c.listar) rep.GetParams()->SetValues("pListarCodigoAcessoCpf", c.listar);
        };
        auto r = Rodar("01/01/2025", "31/12/2025");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Read on the first band printed, so the label must have been settled before any output
        // and not merely by the end of the run.
        EXPECT_EQ(r.Bandas().front()->Var("pLabelCodigoAcesso"), c.rotulo);
        EXPECT_EQ(r.Bandas().front()->Var("pCodigoAcesso"), "");
    }
}

// Each company reads its own state registration and partner: the second,
// without a partner named, shows none, and its boxes are its own.
TEST_F(Dasn, EachCompanyWithItsOwnRegistrationAndPartner) {
    auto r = Rodar("01/01/2025", "31/12/2025", "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // After the run the parameters hold what the last company left. The empty partner number
    // therefore shows that company 2 cleared the 123.456.789-09 of company 1.
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pInscrEstadual"), "111.222.333.444");
    EXPECT_EQ(r.Rep().GetParams()->GetValues("pCPFCNPJValor"), "");
    const TLinhas linhas = Linhas(r);
    // The second company begins with its identification and has no boxes.
    int identificacoes = 0;
    std::size_t segunda = 0;
    // The count goes up only on a line equal to the title, since && skips the increment otherwise.
    // segunda keeps the position of the second match, and the check on the count below comes
    // before it is used.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i] == "9 1. Identificação do Contribuinte" && ++identificacoes == 2) segunda = i;
    ASSERT_EQ(identificacoes, 2);
    // Company 2 has a single row, in cdsIdentificacao, without a date or a period, so those two
    // fields print empty and each later section is reduced to its titles. Two "9 " in a row are
    // the blank line after one title and the one before the next. Any row of company 1 still
    // showing here would break the comparison.
    EXPECT_EQ(TLinhas(linhas.begin() + static_cast<long>(segunda), linhas.end()),
              (TLinhas{"9 1. Identificação do Contribuinte", "9 ", "10 CNPJ Matriz: | 23.456.789/0001-01",
                       "10 Nome Empresarial: | Papelaria Beija-Flor Ltda", "9 ", "10 Data Abertura da Matriz: | ",
                       "10 Período de Opção: | ", "9 ", "9 1.1 CNPJ das Filiais Presentes nesta Declaração", "9 ", "14",
                       "9 2. Informações Econômico-Fiscais da Pessoa Jurídica", "9 ", "9 ",
                       "9 2.1 Receita proveniente de exportação por meio de comercial exportadora", "9 ", "9 ",
                       "9 2.2 Identificação e Rendimento dos Socios", "9 ", "14",
                       "9 3. Informações Econômicas e Fiscais dos Estabelecimentos", "9 ", "14",
                       "9 4. Resumo da Declaração", "9 "}));
    // Each company's declaration under its own page header: the second starts
    // a page, on which the header names it.
    std::vector<int> paginas;
    // The title of section 1 is printed once per company, so this collects the page on which each
    // declaration begins.
    for (const auto* b : r.Bandas())
        if (b->banda == 9 && b->Var("rIdCampo") == "1. Identificação do Contribuinte") paginas.push_back(b->pagina);
    ASSERT_EQ(paginas.size(), 2u);
    // Later, not exactly the next page, since the first company may fill more than one.
    EXPECT_GT(paginas[1], paginas[0]);
    for (const auto* b : r.Bandas())
        if (b->pagina == paginas[1] && b->banda == 1) {
            // Taken from the header band of that page, so the registration must have changed
            // before the page was opened; a value set after it would pass the check on the
            // parameters above but not this one.
            EXPECT_EQ(b->Var("pInscrEstadual"), "111.222.333.444");
        }
}

}  // namespace
}  // namespace nrwteste
