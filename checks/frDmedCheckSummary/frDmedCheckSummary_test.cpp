// The DMED check of the service exits, run as the host runs it, over the
// January 2025 exits of a clinic's head office; its branch has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "Nutildb.h"

namespace nrwteste {
namespace {

using TLinhas = std::vector<std::string>;

// Exit 10 of Ana, whose DMED rows add up to its value (herself and her son
// Caio); exit 11 of Bruno without DMED rows; exit 16 of Bruno whose row
// names him only by the exit (a blank payer, his number without its mask);
// exit 12 of Ana with two rows of Caio that go 50,00 beyond its value. Left
// out: exit 13 of a company (CNPJ), exit 14 without an ISS line of a CFOP
// detailed for the DMED, exit 15 of February.
const char* const kFixture = R"SQL(
INSERT INTO CFGEMPRESAFIS (CODIGOEMPRESA, DMED) VALUES (1, 1);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, DETALHARDMED) VALUES
  (1, 1, 5933, 'Serviço de saúde', 1), (1, 1, 5102, 'Venda', 0);
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL) VALUES
  (1, 'Ana Souza', 1, '111.111.111-11'), (2, 'Bruno Lima', 1, '222.222.222-22'),
  (3, 'Clínica Parceira Ltda', 2, '12.345.678/0001-90');
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, VALORCONTABIL) VALUES
  (1, 1, 10, 1, '2025-01-05', 100, 100, 'NFS', 'A', 300),
  (1, 1, 11, 2, '2025-01-05', 101, 101, 'nfs', 'A', 150),
  (1, 1, 12, 1, '2025-01-07', 102, 102, 'RPS', 'A', 500),
  (1, 1, 13, 3, '2025-01-07', 104, 104, 'NFS', 'A', 999),
  (1, 1, 14, 2, '2025-01-07', 105, 105, 'NFS', 'A', 777),
  (1, 1, 15, 2, '2025-02-01', 106, 106, 'NFS', 'A', 888),
  (1, 1, 16, 2, '2025-01-06', 103, 103, 'NFS', 'A', 80);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO,
  DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES
  (1, 1, 10, 5933, 2, 2, '2025-01-05', 300), (1, 1, 11, 5933, 2, 2, '2025-01-05', 150),
  (1, 1, 12, 5933, 2, 2, '2025-01-07', 500), (1, 1, 13, 5933, 2, 2, '2025-01-07', 999),
  (1, 1, 14, 5933, 1, 18, '2025-01-07', 777), (1, 1, 14, 5102, 2, 2, '2025-01-07', 777),
  (1, 1, 15, 5933, 2, 2, '2025-02-01', 888), (1, 1, 16, 5933, 2, 2, '2025-01-06', 80);
INSERT INTO LCTOFISSAIDMED (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, TOMADOR, INSCRFEDTOMAD, BENEFICIARIO, INSCRFEDBENEF,
  DATANASCBENEF, VALORDMED) VALUES
  (1, 10, 1, 'Ana Souza', '111.111.111-11', 'Ana Souza', '111.111.111-11', '1980-02-01', 100),
  (1, 10, 2, 'Ana Souza', '111.111.111-11', 'Caio Souza', '333.333.333-33', '2010-05-06', 200),
  (1, 12, 1, 'Ana Souza', '111.111.111-11', 'Caio Souza', '333.333.333-33', '2010-05-06', 300),
  (1, 12, 2, 'Ana Souza', '111.111.111-11', 'Caio Souza', '333.333.333-33', '2010-05-06', 250),
  (1, 13, 1, 'Clínica Parceira Ltda', '', 'Dora', '444.444.444-44', NULL, 999),
  (1, 15, 1, 'Bruno Lima', '222.222.222-22', 'Bruno Lima', '222.222.222-22', NULL, 888),
  (1, 16, 1, '  ', '22222222222', 'Bruno Lima', '222.222.222-22', '1975-03-10', 80);
)SQL";

class Dmed : public ::testing::Test {
protected:
    THostTeste host{"frDmedCheckSummary"};
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Clínica Um");
        b.Estab(1, 1, "Matriz");
        b.Estab(1, 2, "Filial");
        b.Sql(kFixture);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estab = "1") {
        return host.Executar(Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pTotalizar", "0"},
                                      {"pOrdenacao", "1"}},
                                     extra),
                             "1", estab);
    }
};

// The lines of the list: a band's number and the values it showed, blanks
// left out; the separator as its number (the first under the title).
TLinhas Linhas(const TResultado& r) { return r.Linhas({10, 11, 12, 16}); }

const TLinhas kAna10 = {"10 10 05/01 100 - 100 NFS A Ana Souza 111.111.111-11 300,00",
                        "10 Ana Souza 111.111.111-11 01/02/1980 100,00",
                        "10 Caio Souza 333.333.333-33 06/05/2010 200,00"};
const TLinhas kBruno11 = {"10 11 05/01 101 - 101 nfs A Bruno Lima 222.222.222-22 150,00",
                          "10 Bruno Lima 222.222.222-22 0,00", "12 Lançamento com Diferença 150,00"};
const TLinhas kBruno16 = {"10 16 06/01 103 - 103 NFS A Bruno Lima 222.222.222-22 80,00",
                          "10 Bruno Lima 222.222.222-22 10/03/1975 80,00"};
const TLinhas kAna12 = {"10 12 07/01 102 - 102 RPS A Ana Souza 111.111.111-11 500,00",
                        "10 Caio Souza 333.333.333-33 06/05/2010 300,00",
                        "10 Caio Souza 333.333.333-33 06/05/2010 250,00", "12 Lançamento com Diferença 50,00"};

TLinhas Juntar(std::initializer_list<TLinhas> partes) {
    TLinhas out;
    for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Exit by exit: each with its beneficiaries (the person's own name and
// number with nothing when it has no DMED row), the absolute difference
// where there is one, a separator; the day totals by day; the period's.
TEST_F(Dmed, ExitByExitWithTheDifferencesAndTheDayAndPeriodTotals) {
    const TLinhas total = {"12 Total da DMED no período 930,00", "11"};
    {
        auto r = Rodar();
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), Juntar({{"11"}, kAna10, {"11"}, kBruno11, {"11"}, kBruno16, {"11"}, kAna12, {"11"}, total}));
        for (const auto& c : r.CortesEEncostos()) ADD_FAILURE() << c;
    }
    auto r = Rodar({{"pTotalizar", "7"}, {"pOrdenacao", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Linhas(r), Juntar({{"11"}, kAna10, {"11"}, kBruno11, {"11", "12 Total da DMED dia 05/01/2025 300,00", "11"},
                                 kBruno16, {"11", "12 Total da DMED dia 06/01/2025 80,00", "11"}, kAna12,
                                 {"11", "12 Total da DMED dia 07/01/2025 550,00", "11"}, total}));
}

// By payer: the payer's line with its revenue over all its exits, its
// beneficiaries (adjacent rows of one make one line with their sum), and
// the difference between that revenue and all of its beneficiaries' values,
// also where its rows are not adjacent: the DMED rows of a payer that do
// add up print no difference in one group and another in the next.
TEST_F(Dmed, ByPayerTheDifferenceSetsTheRevenueAgainstAllItsBeneficiaries) {
    const TLinhas ana = {"16 Ana Souza 111.111.111-11 800,00"};
    const TLinhas bruno = {"16 Bruno Lima 222.222.222-22 230,00", "16 Bruno Lima 222.222.222-22 10/03/1975 80,00",
                           "12 Lançamento com Diferença 150,00", "11"};
    const TLinhas fim = {"12 Lançamento com Diferença 50,00", "11"};
    const TLinhas total = {"12 Total da DMED no período 930,00", "11"};
    const struct {
        const char* ordem;
        TLinhas esperado;
    } casos[] = {
        {"1", Juntar({{"11"}, ana,
                      {"16 Ana Souza 111.111.111-11 01/02/1980 100,00", "16 Caio Souza 333.333.333-33 06/05/2010 200,00"},
                      fim, bruno, ana, {"16 Caio Souza 333.333.333-33 06/05/2010 550,00"}, fim, total})},
        {"6", Juntar({{"11"}, ana,
                      {"16 Ana Souza 111.111.111-11 01/02/1980 100,00", "16 Caio Souza 333.333.333-33 06/05/2010 750,00"},
                      fim, bruno, total})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        auto r = Rodar({{"pTotalizar", "1"}, {"pOrdenacao", c.ordem}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(Linhas(r), c.esperado);
        for (const auto& c : r.CortesEEncostos()) ADD_FAILURE() << c;
    }
}

// Two establishments, one without exits, in both models: each on pages of
// its own; the one without gets the diagonal of marks around the centred
// caption. In the graphic model each page's rest is filled with empty rows
// (white, while two still fit) and closed by a line, and the exits' lines
// and the texts alternate grey and white from the first.
TEST_F(Dmed, TwoEstablishmentsOneWithoutExitsInBothModels) {
    for (const char* modelo : {"2", "1"}) {
        SCOPED_TRACE(modelo);
        const bool grafico = std::string(modelo) == "1";
        auto r = Rodar({{"ReportFor", modelo}}, "1;2");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        const auto bandas = r.Bandas();
        int paginaFilial = 0;
        std::vector<std::string> marcas;
        for (const auto* b : bandas)
            if (b->banda == 13) {
                paginaFilial = b->pagina;
                marcas.push_back(b->textos.at(0).second);
            }
        ASSERT_EQ(marcas.size(), 49u);
        EXPECT_EQ(marcas[0], "   **");
        EXPECT_EQ(marcas[23], std::string(72, ' ') + "**");
        EXPECT_EQ(marcas[24], "P E R Í O D O    S E M    M O V I M E N T O");
        EXPECT_EQ(marcas[25], std::string(3 * 59, ' ') + "**");
        EXPECT_EQ(marcas[48], std::string(3 * 82, ' ') + "**");
        // The head office's lines on its page, the branch's on the next.
        for (const auto* b : bandas) {
            if (b->banda == 10 || b->banda == 12) {
                EXPECT_LT(b->pagina, paginaFilial);
            }
            if (b->banda == 13) {
                EXPECT_EQ(b->pagina, paginaFilial);
            }
        }
        EXPECT_EQ(bandas.back()->pagina, paginaFilial);
        std::string listras;
        int enchimento = 0;
        for (std::size_t i = 0; i < bandas.size(); ++i) {
            const auto* b = bandas[i];
            if (b->banda == 10 || b->banda == 12) listras += b->zebrada ? "#" : "-";
            if (b->banda != 14) continue;
            ++enchimento;
            EXPECT_FALSE(b->zebrada);
            // The filler rows run to the line that closes their page.
            ASSERT_LT(i + 1, bandas.size());
            EXPECT_TRUE(bandas[i + 1]->banda == 14 || (bandas[i + 1]->banda == 11 && bandas[i + 1]->pagina == b->pagina));
        }
        EXPECT_EQ(enchimento > 0, grafico);
        EXPECT_EQ(listras, grafico ? "#-#-#-#-#-#-#" : "-------------");
        for (const auto& c : r.CortesEEncostos()) ADD_FAILURE() << c;
    }
}

// A period without exits: the page of each establishment.
TEST_F(Dmed, APeriodWithoutExits) {
    auto r = Rodar({{"pDataInicial", "01/03/2025"}, {"pDataFinal", "31/03/2025"}}, "1;2");
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    int marcas = 0, paginas = 0;
    for (const auto* b : r.Bandas()) {
        marcas += b->banda == 13;
        paginas = std::max(paginas, b->pagina);
        EXPECT_NE(b->banda, 12);
    }
    EXPECT_EQ(marcas, 2 * 49);
    EXPECT_EQ(paginas, 2);
}

// What the parameters choose: the posting range (0 leaves it open), the
// document kind in any case, bound as it is typed, the persons.
TEST_F(Dmed, TheParametersChooseTheExits) {
    const struct {
        TParams params;
        std::vector<std::string> lctos;
    } casos[] = {
        {{{"pLctoIni", "12"}}, {"16", "12"}},
        {{{"pLctoIni", "11"}, {"pLctoFin", "12"}}, {"11", "12"}},
        {{{"pEspecie", "nFs"}}, {"10", "11", "16"}},
        {{{"pEspecie", "N'FS"}}, {}},
        {{{"pCodigoPessoa", "2"}}, {"11", "16"}},
        {{{"pCodigoPessoa", "1..1;3"}}, {"10", "12"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.params.front().first + "=" + c.params.front().second);
        auto r = Rodar(c.params);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        std::vector<std::string> lctos;
        for (const auto* b : r.Bandas())
            if (b->banda == 10 && !b->textos.at(0).second.empty()) lctos.push_back(b->textos.at(0).second);
        EXPECT_EQ(lctos, c.lctos);
    }
}

// The refusals, before anything prints: the period, the posting range, an
// order code outside its list (whose statement would have no order), a
// person list the syntax does not allow.
TEST_F(Dmed, RefusalsBeforeAnythingPrints) {
    const struct {
        TParams params;
        const char* erro;
    } casos[] = {
        {{{"pDataInicial", "01/02/2025"}}, "Data inicial deve ser inferior a data final."},
        {{{"pLctoIni", "10"}, {"pLctoFin", "5"}},
         "Número de lançamento inicial deve ser inferior ao número de lançamento final."},
        {{{"pOrdenacao", "4"}},
         "Ordenação 4 inválida: escolha 1 (Data Lançamento), 2 (Número Lançamento), 3 (Nome Tomador), 5 (Nome "
         "Cliente) ou 6 (Inscrição Federal)."},
        {{{"pCodigoPessoa", "2;x"}}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.params.front().first + "=" + c.params.front().second);
        auto r = Rodar(c.params);
        ASSERT_TRUE(r.Falhou());
        if (c.erro) {
            EXPECT_EQ(r.Erro(), c.erro);
        }
        EXPECT_NE(r.Erro().find(c.erro ? c.erro : "2;x"), std::string::npos);
        EXPECT_TRUE(r.Bandas().empty());
        EXPECT_FALSE(r.Rep().BeforeSection);
        EXPECT_FALSE(r.Rep().AfterSection);
    }
    // pLctoFin 0 leaves the range open whatever its start.
    EXPECT_FALSE(Rodar({{"pLctoIni", "99"}, {"pLctoFin", "0"}}).Falhou());
}

// The form's order list follows the grouping: the payer's own two orders
// only by payer, and the second entry taken each time the grouping changes.
TEST_F(Dmed, TheOrderListFollowsTheGrouping) {
    const struct {
        const char* totalizar;
        std::vector<std::string> itens;
    } casos[] = {
        {"0", {"1", "2", "5"}},
        {"7", {"1", "2", "5"}},
        {"1", {"1", "2", "5", "6", "3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.totalizar);
        auto r = host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/01/2025"}, {"pOrdenacao", "5"},
                                {"pTotalizar", c.totalizar}},
                               "1", "1");
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(r.Rep().GetParams()->FindParam("pOrdenacao")->Itens(), c.itens);
        EXPECT_EQ(r.Rep().GetParams()->GetValues("pOrdenacao"), "2");
    }
}

// The report takes its events off the writer at the end of its run, before
// its instance goes, also in the graphic model that hooks two.
TEST_F(Dmed, TheRunUnhooksItsEventsBeforeTheInstanceGoes) {
    TnrwReport rep(host.Plugin().Definicao());
    for (const auto& [nome, valor] : TParams{{"pCodigoEmpresa", "1"},
                                             {"pCodigoEstab", "1"},
                                             {"pDataInicial", "01/01/2025"},
                                             {"pDataFinal", "31/01/2025"},
                                             {"ReportFor", "1"}})
        rep.GetParams()->SetValues(nome, valor);
    nDMConexao = &host.Banco().Modulo();
    TnClientDataSetPtr estab =
        Nutildb::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    rep.SetCursor(estab.get());
    std::unique_ptr<TnrwBaseDll> relatorio(host.Plugin().ClassDll()->Create(&rep));
    relatorio->ExecutarImpressao();
    EXPECT_FALSE(rep.BeforeSection);
    EXPECT_FALSE(rep.AfterSection);
    EXPECT_FALSE(rep.Trace().Bandas().empty());
    relatorio.reset();
    rep.SetCursor(nullptr);
}

}  // namespace
}  // namespace nrwteste
