// The provider of the month totals by operation code and payment form: the
// rows of the company, the establishments, the months and the one form
// asked ("0" is cash, never "all").
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"
#include "testing/FaturamentoTeste.h"

namespace {

using L = std::vector<std::string>;

// Company 1, January 2025: establishment 1 sells 1000 (600 cash, 300 term,
// 100 other) and buys 250 cash, establishment 2 sells 60 cash,
// establishment 3 has 7 of services cash; February: establishment 1 sells
// 650 cash. Company 2 sells 9999 cash in January.
class GerarTotalCFOP : public ::testing::Test {
public:
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    std::unique_ptr<TnDMPowerParam> dp;

    void SetUp() override {
        nrwteste::TFaturamentoTeste f(banco);
        f.Estab(1).Estab(2, "Filial", "RS").Estab(3, "Filial", "SC");
        f.TotalPorForma(1, 2025, 1, 0, 501, 600).TotalPorForma(1, 2025, 1, 1, 501, 300);
        f.TotalPorForma(1, 2025, 1, 2, 501, 100).TotalPorForma(1, 2025, 1, 0, 504, 250);
        f.TotalPorForma(2, 2025, 1, 0, 501, 60).TotalPorForma(3, 2025, 1, 0, 503, 7);
        f.TotalPorForma(1, 2025, 2, 0, 501, 650);
        nrwteste::TFaturamentoTeste(banco, 2).Estab(1).TotalPorForma(1, 2025, 1, 0, 501, 9999);
        dp = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarTotalCFOP");
        ASSERT_TRUE(dp);
        dp->Preparar();
    }

    // As the revenue statements set them; "code value" a row.
    L Rodar(const std::string& estab, const std::string& ini, const std::string& fim, const std::string& forma) {
        TnpqPowerParam& p = *dp->Params();
        p.Param("pCodigoEmpresa")->SetValue("1");
        p.Param("pCodigoEstab")->SetValue(estab);
        p.Param("pDataInicial")->SetValue(ini);
        p.Param("pDataFinal")->SetValue(fim);
        p.Param("pGravarTotal")->SetValue("0");
        p.Param("pIndPagto")->SetValue(forma);
        dp->Executar();
        L out;
        TnClientDataSet& t = *dp->Tabela("nClientDataSet");
        for (t.First(); !t.Eof(); t.Next()) {
            char b[64];
            std::snprintf(b, sizeof b, "%d %g", t.FieldByName("CodigoOperacaoFis")->AsInteger(),
                          t.FieldByName("ValorTotal")->AsFloat());
            out.push_back(b);
        }
        return out;
    }
};

TEST_F(GerarTotalCFOP, RowsOfTheCompanyEstablishmentsMonthsAndForm) {
    struct Caso {
        const char *estab, *ini, *fim, *forma;
        L esperado;
    };
    const Caso casos[] = {
        {"", "01/01/2025", "31/01/2025", "0", {"501 600", "504 250", "501 60", "503 7"}},
        {"1;3", "01/01/2025", "31/01/2025", "0", {"501 600", "504 250", "503 7"}},
        {"0", "01/01/2025", "31/01/2025", "1", {"501 300"}},
        {"1..2", "01/01/2025", "31/01/2025", "2", {"501 100"}},
        {"1", "01/01/2025", "28/02/2025", "0", {"501 600", "504 250", "501 650"}},
        {"2", "01/02/2025", "28/02/2025", "0", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Rodar(c.estab, c.ini, c.fim, c.forma), c.esperado) << c.estab << " " << c.ini << " " << c.forma;
    TnClientDataSet& t = *dp->Tabela("nClientDataSet");
    EXPECT_EQ(t.FieldByName("CodigoOperacaoFis")->DataType(), TFieldType::ftInteger);
    EXPECT_EQ(t.FieldByName("ValorTotal")->DataType(), TFieldType::ftFloat);
}

TEST_F(GerarTotalCFOP, APaymentFormIsRequired) {
    EXPECT_EQ(nrwteste::MensagemDoErro([&] { Rodar("", "01/01/2025", "31/01/2025", ""); }),
              "TnFisDPGerarTotalCFOP: parâmetro 'pIndPagto' não informado");
}

}  // namespace
