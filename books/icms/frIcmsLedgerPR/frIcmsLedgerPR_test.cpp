// The ICMS assessment book of PR on a small Curitiba establishment: February
// and March 2025, the state debits its assessment posted as complementary
// information, and a period printed to its own end.
#include <gtest/gtest.h>

#include "LivroTeste.h"
#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

// Fixture that fills a fresh establishment for each test and reads the complementary bands back as
// short strings.
class LivroICMSPR : public ::testing::Test {
protected:
    THostTeste host{"frIcmsLedgerPR"};

    void SetUp() override {
        auto& b = host.Banco();
        // SC and RS are registered beside PR because one test runs the book for those states too.
        b.Sql("INSERT OR IGNORE INTO ESTADO (SIGLAESTADO, NOMEESTADO, ESTADOBRASIL) VALUES ('SC', 'Santa Catarina', '1'), "
              "('PR', 'Paraná', '1'), ('RS', 'Rio Grande do Sul', '1')");
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Filial Curitiba", "PR");
        // The rows are inserted out of print order on purpose. The debit of 300 comes before the
        // one of 20 with the same due date and code, so only a sort that reaches the value prints
        // 20 first. The SC key and the two MANUAL rows must not show in a PR run.
        b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
              "TIPOIMPNUMERACAO) VALUES (1, 1, 6, 1, 1, 0, 1);"
              "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
              "(1, 1, 1, '2025-02-01', '2025-02-28'), (1, 1, 1, '2025-03-01', '2025-03-31');"
              // February's debits in the order of their due dates, codes and
              // values; one posted by hand; March has none of the assessment.
              "INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, VALORDEBITO, "
              "DATAVENCIMENTO) VALUES "
              "(1, 1, '2025-02-28', 1015, 'FI-ICMSPR2006', 300, '2025-03-12'), "
              "(1, 1, '2025-02-28', 1015, 'FI-ICMSPR2006', 40, '2025-03-10'), "
              "(1, 1, '2025-02-27', 1007, 'FI-ICMSPR2006', 90, '2025-03-12'), "
              "(1, 1, '2025-02-28', 1015, 'FI-ICMSPR2006', 20, '2025-03-12'), "
              "(1, 1, '2025-02-20', 1899, 'MANUAL', 145.3, '2025-02-28'), "
              "(1, 1, '2025-02-25', 1015, 'FI-ICMSSC2006', 11, '2025-03-10'), "
              "(1, 1, '2025-03-20', 1899, 'MANUAL', 10, '2025-03-31');");
    }

    // The tests pass keys that the defaults already hold, such as pEstado and pDataFinal, and
    // count on the extra values winning.
    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}, {"pImprimirTermos", "0"}, {"pEstado", "PR"}},
                                               extra));
    }

    // The complementary information: "20", "21:number|date|value", "22", and
    // "1" for each page header.
    static std::vector<std::string> Complementares(const TResultado& r) {
        // Bands outside 1 and 20 to 22 are dropped, so the movement may change without touching
        // these expectations, while a new page still shows as "1".
        std::vector<std::string> l;
        for (const auto* b : r.Bandas()) {
            if (b->banda == 1) l.push_back("1");
            if (b->banda == 20 || b->banda == 22) l.push_back(std::to_string(b->banda));
            if (b->banda == 21) l.push_back("21:" + b->Var("pNumero") + "|" + b->Var("pData") + "|" + b->Var("pValor"));
        }
        return l;
    }
};

}  // namespace

// Covers selection and order together. The manual debit of 145,30 was posted in February and is
// due first of all, yet it is absent because its origin key is not the book's.
TEST_F(LivroICMSPR, TheStateDebitsOfTheAssessmentByDueDate) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // February: its entries and exits without movement, then the debits;
    // March: no band of complementary information at all.
    EXPECT_EQ(Complementares(r), (std::vector<std::string>{"1", "1", "20", "21:1015|10/03/2025|40,00",
                                                           "21:1007|12/03/2025|90,00", "21:1015|12/03/2025|20,00",
                                                           "21:1015|12/03/2025|300,00", "22", "1", "1"}));
}

// The same establishment and rows are printed under three states, so only the key built from
// pEstado can change the result: SC finds its one row of 11, RS finds none, PR finds its four.
TEST_F(LivroICMSPR, TheOriginKeyNamesTheBooksState) {
    struct Caso {
        const char* estado;
        std::vector<std::string> debitos;
    };
    const Caso casos[] = {{"SC", {"21:1015|10/03/2025|11,00"}},
                          {"RS", {}},
                          {"PR", {"21:1015|10/03/2025|40,00", "21:1007|12/03/2025|90,00", "21:1015|12/03/2025|20,00",
                                  "21:1015|12/03/2025|300,00"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("pEstado ") + c.estado);
        // The run stops at February, where all the rows with an assessment key were posted.
        auto r = Rodar({{"pEstado", c.estado}, {"pDataFinal", "28/02/2025"}});
        ASSERT_FALSE(r.Falhou()) << r.Erro();
        // Page headers and the bands 20 and 22 are left out, as only the debits matter here.
        std::vector<std::string> l;
        for (const auto& s : Complementares(r))
            if (s.rfind("21:", 0) == 0) l.push_back(s);
        EXPECT_EQ(l, c.debitos);
    }
}

// The activity ends on 20 March, inside the second period, which would show as 20/03/2025 if it
// cut the period short.
TEST_F(LivroICMSPR, APeriodPrintsToItsOwnEndWhateverTheEndOfActivity) {
    host.Banco().Sql("UPDATE ESTAB SET DATAENCERATIV = '2025-03-20'");
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    // Each page header overwrites the last, so the value compared is that of the final page, in
    // March. Without any header it stays empty and the test fails.
    std::string fim;
    for (const auto* b : r.Bandas())
        if (b->banda == 1) fim = b->Texto("etiPeriodoFim");
    EXPECT_EQ(fim, "31/03/2025");
    // The run must also give no message about the assessment of the state taxes.
    for (const auto& m : r.Mensagens()) EXPECT_EQ(m.Texto.find("apuração dos impostos estaduais"), std::string::npos) << m.Texto;
}
