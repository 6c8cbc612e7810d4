// The DARM of single professionals: the layout's form for each establishment
// with the document's parameters and the establishment's registration, the
// shared ISSQN option left on the last establishment, the page ends between
// companies when each company prints on its own, and the page event the run
// hooks taken off at its end, also when the run fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "NrwTestHost.h"
#include "Nutilissqn_u.h"

using nrwteste::THostTeste;
using nrwteste::TParams;
using nrwteste::TResultado;

namespace {

constexpr int kDarm = 2;

class Darm : public ::testing::Test {
protected:
    THostTeste host{"frDarmSingleProfessional"};

    // Company 1 with establishments 1 and 2, company 2 with 1 and 2.
    void SetUp() override {
        auto& b = host.Banco();
        b.Empresa(1, "Clínica Um");
        b.Empresa(2, "Escritório Dois");
        b.Estab(1, 1, "Um Matriz", "SP", 2, "11.111.111/0001-91");
        b.Estab(1, 2, "Um Filial", "SP", 1, "123.456.789-09");
        b.Estab(2, 1, "Dois Matriz", "RS", 2, "22.222.222/0001-72");
        b.Estab(2, 2, "Dois Filial", "RS", 2, "22.222.222/0002-53");
        b.Sql("UPDATE ESTAB SET INSCRMUNIC = 'IM-' || CODIGOEMPRESA || CODIGOESTAB, "
              "NOMEESTABCOMPLETO = NOMEESTAB || ' Ltda', ENDERECOESTAB = 'Rua ' || CODIGOESTAB, CEPESTAB = '01000-000'");
        b.Sql("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, ALIQISSQN) VALUES "
              "(1, 1, '2025-01-01', 1, 2), (1, 2, '2025-01-01', 1, 3), (2, 1, '2025-01-01', 1, 4), "
              "(2, 2, '2025-01-01', 1, 5)");
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& empresa = "1;2", const std::string& estab = "") {
        return host.Executar(nrwteste::Mesclar({{"pReceita", "1031"},
                                                {"pCompetencia", "01/03/2025"},
                                                {"pDataVencimento", "10/04/2025"},
                                                {"pCompetInicial", "01/03/2025"},
                                                {"pCompetFinal", "31/03/2025"},
                                                {"pInfoComplementar", "ISS fixo anual\r\nParcela 3 de 12"},
                                                {"pValorTributo", "1234,5"},
                                                {"pValorMora", "12,35"},
                                                {"pValorMulta", ""},
                                                {"pValorTotal", "1246,85"}},
                                               extra),
                             empresa, estab);
    }
};

// Each form: "name@page" of the establishment it was printed for.
std::vector<std::string> FormasPorPagina(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas())
        if (b->banda == kDarm) out.push_back(b->Texto("etiDarmNome") + "@" + std::to_string(b->pagina));
    return out;
}

TEST_F(Darm, AFormForEachEstablishmentFromTheParametersAndItsRegistration) {
    TResultado r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const std::vector<std::string> campos = {"etiDarmNome",        "etiDarmInscrMunic",  "etiDarmCnpjCpf",
                                             "etiDarmEndereco",    "etiDarmUF",          "etiDarmReceita",
                                             "etiDarmCompetencia", "etiDarmVencimento",  "etiDarmCompetInicial",
                                             "etiDarmCompetFinal", "etiDarmValorTributo", "etiDarmValorMora",
                                             "etiDarmValorMulta",  "etiDarmValorTotal",  "MemoDarmInfo"};
    const std::string documento = "1031|03/2025|10/04/2025|01/03/2025|31/03/2025|1.234,50|12,35|0,00|1.246,85|"
                                  "ISS fixo anual\r\nParcela 3 de 12";
    EXPECT_EQ(r.Textos(kDarm, campos),
              (std::vector<std::string>{
                  "Um Matriz Ltda|IM-11|11.111.111/0001-91|Rua 1|SP|" + documento,
                  "Um Filial Ltda|IM-12|123.456.789-09|Rua 2|SP|" + documento,
                  "Dois Matriz Ltda|IM-21|22.222.222/0001-72|Rua 1|RS|" + documento,
                  "Dois Filial Ltda|IM-22|22.222.222/0002-53|Rua 2|RS|" + documento,
              }));
    EXPECT_TRUE(r.CortesEEncostos().empty()) << r.CortesEEncostos()[0];
    // The host's shared option object stands on the run's last establishment.
    EXPECT_DOUBLE_EQ(Nutilissqn_u::ControleISSQN().GetAliqISSQN(rtl::EncodeDate(2025, 3, 1)), 5);
}

// Two forms to a page; a company of its own pages only with
// pImprimirIndividual 1, and never while page ends are suppressed.
TEST_F(Darm, EachCompanyOnPagesOfItsOwnWhenAsked) {
    struct Caso {
        const char* individual;
        bool suprimir;
        std::string estab;
        std::vector<std::string> formas;
        int fins;
    };
    const std::vector<Caso> casos = {
        {"1", false, "", {"Um Matriz Ltda@1", "Um Filial Ltda@1", "Dois Matriz Ltda@2", "Dois Filial Ltda@2"}, 2},
        {"1", false, "1", {"Um Matriz Ltda@1", "Dois Matriz Ltda@2"}, 2},
        {"0", false, "1", {"Um Matriz Ltda@1", "Dois Matriz Ltda@1"}, 1},
        {"1", true, "1", {"Um Matriz Ltda@1", "Dois Matriz Ltda@1"}, 1},
        {"0", false, "", {"Um Matriz Ltda@1", "Um Filial Ltda@1", "Dois Matriz Ltda@2", "Dois Filial Ltda@2"}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.individual) + (c.suprimir ? " suprimido " : " ") + c.estab);
        host.Preparar = [&](TnrwReport& rep) { rep.SuppressPageEnd = c.suprimir ? 1 : 0; };
        TResultado r = Rodar({{"pImprimirIndividual", c.individual}}, "1;2", c.estab);
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        EXPECT_EQ(FormasPorPagina(r), c.formas);
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::FimPagina).size(), static_cast<std::size_t>(c.fins));
    }
}

// The page event is the run's: on while it prints, off once it ends, also
// when it fails, so no later print on the report object reaches an instance
// already freed.
TEST_F(Darm, ThePageEventIsTakenOffAtTheEndOfTheRun) {
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        std::vector<bool> ligado;
        host.Preparar = [&](TnrwReport& rep) {
            rep.AfterSection = TSectionEvent(nullptr, [&rep, &ligado, falha](rtl::TObject*, int) {
                ligado.push_back(static_cast<bool>(rep.AfterPage));
                if (falha) throw rtl::Exception("falhou");
            });
        };
        TResultado r = Rodar({{"pImprimirIndividual", "1"}}, "1;2", "1");
        EXPECT_EQ(r.Falhou(), falha);
        EXPECT_EQ(ligado, std::vector<bool>(falha ? 1 : 2, true));
        EXPECT_FALSE(r.Rep().AfterPage);
        // A second print on the same report object ends its pages without it.
        r.Rep().AfterSection = nullptr;
        r.Rep().Executar([&] {
            r.Rep().RepPrintSection(kDarm);
            r.Rep().RepEndOfPage(true);
        });
        EXPECT_EQ(r.Trace().DoTipo(TnrwTraceItem::Tipo::FimPagina).size(), 1u);
    }
}

}  // namespace
