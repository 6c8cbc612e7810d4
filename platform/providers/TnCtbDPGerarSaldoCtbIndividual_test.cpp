// The accounting balances: before and in the period, the accounts under a
// synthetic one, the establishments asked, the host's filter of postings
// and the origin filter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMDBXDataModel.h"
#include "testing/BancoTemporario.h"

namespace {

// Company 1's chart ("3.10" is not under "3.1") and January 2025 postings:
// rent of December 2024 and of January, its refund and its closing (origin
// ZZ) on the 31st, maintenance, February's energy; and establishment 2's rent.
const char* const kFixture = R"SQL(
INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa');
INSERT INTO PLANOESPEC (CODIGOEMPRESA, CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA) VALUES
  (1, 3, '3', 'Despesas', 'S'), (1, 31, '3.1', 'Operacionais', 'S'), (1, 3101, '3.1.01', 'Aluguéis', 'A'),
  (1, 3102, '3.1.02', 'Energia', 'A'), (1, 3110, '3.10', 'Manutenção', 'A'), (1, 1102, '1.1.02', 'Bancos', 'A');
INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVELCTOCTB, CODIGOESTAB, DATALCTOCTB, CONTACTBDEB, CONTACTBCRED,
  VALORLCTOCTB, ORIGEMLCTOCTB) VALUES
  (1, 1, 1, '2024-12-20', 3101, 1102, 100, 'CT'), (1, 2, 1, '2025-01-10', 3101, 1102, 500, 'CT'),
  (1, 3, 1, '2025-01-31', 1102, 3101, 50, NULL), (1, 4, 1, '2025-01-31', NULL, 3101, 450, 'ZZ'),
  (1, 5, 1, '2025-01-15', 3110, 1102, 30, 'CT'), (1, 6, 1, '2025-02-01', 3102, 1102, 70, 'CT'),
  (1, 7, 2, '2025-01-10', 3101, 1102, 1000, 'CT');
)SQL";

// Each test drives the module through Saldos, which sets the parameters, runs and reads the result
// table back as text, so a whole trial balance fits in one comparison.
class SaldoContabil : public ::testing::Test {
protected:
    // Declared before dm, so the filled database is there when the module is created and is still
    // there when the module is destroyed.
    nrwteste::TBancoTemporario banco{Schema::Ddl() + kFixture};
    std::unique_ptr<TnDMPowerParam> dm =
        Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnCtbDPGerarSaldoCtbIndividual");
    // The filter values are reached through a global pointer and belong to no fixture, so they are
    // emptied after every test; one left set could change the balances of a later test that asks
    // for the filter.
    void TearDown() override {
        for (const char* g : {"gFiltroLctoCtb", "gFiltroLctoCtbDataInicial", "gFiltroLctoCtbDataFinal"})
            nDMDBXDataModel->ValoresGlobais().SetValue(g, "");
    }
    // "account:before/debits/credits/balance" of each row.
    std::vector<std::string> Saldos(const std::string& estab, const std::string& considerar = "",
                                    const std::string& origem = "") {
        // Preparar empties the parameters, so it has to come before the values are set; this also
        // lets one test run the module several times without carrying a value over.
        dm->Preparar();
        auto* p = dm->Params();
        p->SetValues("pCodigoEmpresa", "1");
        p->SetValues("pCodigoEstab", estab);
        p->SetValues("pDataInicial", "01/01/2025");
        p->SetValues("pDataFinal", "31/01/2025");
        p->SetValues("pConsiderarFiltroLctoCtb", considerar);
        p->SetValues("pFiltroOrigemLcto", origem);
        dm->Executar();
        std::vector<std::string> out;
        TnClientDataSet* ds = dm->Tabela("nClientDataSet");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            std::string s;
            for (const char* f : {"SaldoAnterior", "Debito", "Credito", "SaldoAtual"})
                s += (s.empty() ? "" : "/") + rtl::FloatToStr(ds->FieldByName(f)->AsFloat());
            // The balance is the one before plus debits less credits: for account 1102, -100 + 50
            // - 530 gives "1102:-100/50/530/-580".
            out.push_back(ds->FieldByName("ContaCtb")->AsString() + ":" + s);
        }
        return out;
    }
};

TEST_F(SaldoContabil, BalancesOfTheChartInItsOrder) {
    // The rows follow the classification, not the account number, so 3110 ("3.10") comes last.
    // Account 3 adds 500 + 30 of debits and 50 + 450 of credits; account 31 lacks the 30 posted to
    // 3110. February's 70 stays out, yet 3102 is still listed with zeros.
    EXPECT_EQ(Saldos("1"), (std::vector<std::string>{"1102:-100/50/530/-580", "3:100/530/500/130", "31:100/500/500/100",
                                                     "3101:100/500/500/100", "3102:0/0/0/0", "3110:0/30/0/30"}));
    // Row 3 is account 3101, after 1102, 3 and 31. Establishment 2 adds its 1000 to the debits:
    // 100 + 1500 - 500 = 1100.
    EXPECT_EQ(Saldos("1;2")[3], "3101:100/1500/500/1100");
    // An empty list of establishments gives the same figures as naming both.
    EXPECT_EQ(Saldos("")[3], "3101:100/1500/500/1100");
}

TEST_F(SaldoContabil, TheHostsFilterLeavesTheClosingOutAndTheOriginFilterKeepsOnlyIt) {
    auto& g = nDMDBXDataModel->ValoresGlobais();
    g.SetValue("gFiltroLctoCtb", "ZZ");
    g.SetValue("gFiltroLctoCtbDataInicial", "01/01/2025");
    g.SetValue("gFiltroLctoCtbDataFinal", "31/12/2025");
    // Without the closing's 450 the credits fall from 500 to 50, and the balance is 100 + 500 - 50
    // = 550.
    EXPECT_EQ(Saldos("1", "1")[3], "3101:100/500/50/550");
    // Not asked to consider it, the filter changes nothing.
    EXPECT_EQ(Saldos("1", "0")[3], "3101:100/500/500/100");
    // Dated out of the filter's range, the closing counts.
    g.SetValue("gFiltroLctoCtbDataInicial", "01/02/2025");
    EXPECT_EQ(Saldos("1", "1")[3], "3101:100/500/500/100");
    g.SetValue("gFiltroLctoCtbDataInicial", "");
    // An empty start date leaves the range open on that side, so the closing of 31/01/2025 is left
    // out again.
    EXPECT_EQ(Saldos("1", "1")[3], "3101:100/500/50/550");
    // The origin filter wins over the host's filter, still set to drop ZZ. December's rent has
    // origin CT, so the balance before is 0 too, and 1102 stays at zero because the closing names
    // no debit account.
    EXPECT_EQ(Saldos("1", "1", "ZZ"), (std::vector<std::string>{"1102:0/0/0/0", "3:0/0/450/-450", "31:0/0/450/-450",
                                                                "3101:0/0/450/-450", "3102:0/0/0/0", "3110:0/0/0/0"}));
}

TEST_F(SaldoContabil, PrepararClearsTheLastRunsParameters) {
    Saldos("1");
    dm->Preparar();
    EXPECT_EQ(dm->Params()->GetValues("pCodigoEstab"), "");
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { dm->Executar(); }),
              "TnCtbDPGerarSaldoCtbIndividual: pCodigoEmpresa inválido: ''");
}

}  // namespace
