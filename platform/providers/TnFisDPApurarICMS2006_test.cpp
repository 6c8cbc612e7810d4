// The assessment providers of the RS and the other states' options: the
// totals of the exact days asked, and the balance carried read only in the
// run-time's number form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutilform.h"
#include "Schema.h"
#include "TnDMPowerParam.h"
#include "testing/BancoTemporario.h"

TEST(ApuracaoICMS2006, TotalsOfTheDaysAskedAndTheBalanceReadStrictly) {
    nrwteste::TBancoTemporario banco{Schema::Ddl()};
    // Both tables get the same rows, so one expected result serves both providers.
    for (const char* t : {"DP_FISDPAPURARICMSRS2006", "DP_FISDPAPURARICMSOUTROS2006"})
        banco.Sql(std::string("INSERT INTO ") + t +
                  " (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOOPERACAOFIS, VALORTOTAL) VALUES "
                  "(1, 1, '2025-03-01', '2025-03-09', 1610, 1), (1, 1, '2025-03-10', '2025-03-31', 1604, 2), "
                  "(1, 1, '2025-03-10', '2025-03-31', 1598, 3), (1, 2, '2025-03-10', '2025-03-31', 1598, 9), "
                  "(1, 1, '2025-03-01', '2025-03-31', 1598, 4)");
    for (const char* classe : {"TnFisDPApurarICMSRS2006", "TnFisDPApurarICMSOutrosEstados2006"}) {
        SCOPED_TRACE(classe);
        // One instance serves all the runs below, so the parameters set once stay in force and
        // only pValor changes.
        auto p = Nutilform::CriarDMNovoComo<TnDMPowerParam>(classe);
        TnpqPowerParam* params = p->Params();
        params->SetValues("pCodigoEmpresa", "1");
        params->SetValues("pCodigoEstab", "1");
        params->SetValues("pDataInicial", "10/03/2025");
        params->SetValues("pDataFinal", "31/03/2025");
        // An empty value, a decimal comma and a negative sign are all accepted, and the totals are
        // the same for the three.
        for (const char* valor : {"", "1234,56", "-0,5"}) {
            params->SetValues("pValor", valor);
            p->Executar();
            std::vector<std::string> linhas;
            TnClientDataSet* total = p->Tabela("cdsTotal");
            for (total->First(); !total->Eof(); total->Next())
                linhas.push_back(total->FieldByName("CODIGOOPERACAOFIS")->AsString() + "=" +
                                 total->FieldByName("VALORTOTAL")->AsString());
            // Only rows whose first and last day both equal those asked are read: the 4 of 01/03
            // to 31/03 overlaps the period and is still left out, as are the 1 of the days before
            // and establishment 2's 9. The rows come by operation code, although 1604 was inserted
            // first.
            EXPECT_EQ(linhas, (std::vector<std::string>{"1598=3", "1604=2"}));
        }
        // A thousands separator, a decimal point and plain letters are each refused with the value
        // quoted, so "1.234,56" fails where "1234,56" passed.
        for (const char* valor : {"1.234,56", "1234.56", "abc"}) {
            params->SetValues("pValor", valor);
            EXPECT_EQ(nrwteste::MensagemDoErro([&] { p->Executar(); }),
                      std::string(classe) + ": parâmetro 'pValor' não é um valor: '" + valor + "'");
        }
    }
}
