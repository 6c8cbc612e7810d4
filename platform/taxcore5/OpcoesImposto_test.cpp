#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "Nutilciap.h"
#include "Nutilicmsmt.h"
#include "Nutilicmssp.h"
#include "Nutilipi_u.h"
#include "Nutillalur_u.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

namespace {
class Opcoes : public ::testing::Test {
protected:
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOAPURACAO) VALUES "
        "(1, 1, '2019-01-01', 1, 1), (1, 1, '2021-01-01', 1, 0), (1, 2, '2019-01-01', 0, 0);"
        "INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEDUZSTEIPI) VALUES "
        "(1, 1, '2019-01-01', 0), (1, 1, '2020-06-01', 1);"
        "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT, PERIODOAPUICMSMT, APURAFETHAB, "
        "CODIGOMOEDAFETHAB) VALUES (1, 6, '2024-01-01', 1, 4, '1', 7), (1, 6, '2025-01-01', 0, 3, '0', NULL);"
        "INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES "
        "(1, 6, 1, '2025-01-01', '2025-01-31'), (1, 6, 10, '2025-02-01', '2025-02-28');"
        "INSERT INTO OPCAOCIAP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, CONTROLACIAP, GERACREDCIAPCOMP) VALUES "
        "(1, 1, '2020-01-01', 1, 0), (1, 1, '2024-01-01', 1, 1), (1, 2, '2020-01-01', 1, 1), (1, 2, '2023-01-01', 0, 1);"
        // Company 2's options fall between company 1's.
        "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, REGIMEAPURACAO) VALUES "
        "(1, '2020-01-01', 1), (1, '2024-04-01', 2), (2, '2019-01-01', 2), (2, '2024-02-01', 1);"};
};
}  // namespace

TEST_F(Opcoes, IpiOptionInForceOnTheDate) {
    TnUtilIPI* ipi = Nutilipi_u::ControleIPI();
    EXPECT_EQ(Nutilipi_u::ControleIPI(), ipi);  // shared
    struct Caso {
        int estab;
        rtl::TDateTime data;
        bool apura;
        int tipo;
    };
    const Caso casos[] = {
        {1, rtl::EncodeDate(2020, 5, 1), true, 1},
        {1, rtl::EncodeDate(2021, 1, 1), true, 0},  // the newer option wins
        {1, rtl::EncodeDate(2018, 12, 31), false, 0},
        {2, rtl::EncodeDate(2020, 5, 1), false, 0},
        {3, rtl::EncodeDate(2020, 5, 1), false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        ipi->SetCodigoEmpresa(1);
        ipi->SetCodigoEstab(c.estab);
        ipi->SetDataInicial(c.data);
        EXPECT_EQ(ipi->GetApuraIPI(), c.apura);
        EXPECT_EQ(ipi->GetTipoApuracao(), c.tipo);
    }
    // Someone freeing the shared helper does not leave the others without one.
    delete ipi;
    EXPECT_NE(Nutilipi_u::ControleIPI(), nullptr);
}

TEST_F(Opcoes, SpOptionFollowsTheSetters) {
    TnUtilICMSSP* sp = Nutilicmssp::ControleICMSSP();
    sp->SetCodigoEmpresa(1);
    sp->SetCodigoEstab(1);
    sp->SetDataOpcao(rtl::EncodeDate(2020, 1, 31));
    EXPECT_FALSE(sp->DeduzSTeIPI);
    sp->SetDataOpcao(rtl::EncodeDate(2020, 6, 30));
    EXPECT_TRUE(sp->DeduzSTeIPI);
    sp->SetCodigoEstab(2);
    EXPECT_FALSE(sp->DeduzSTeIPI);
}

TEST_F(Opcoes, MtOptionInForceOnTheFinalDate) {
    TnUtilICMSMT* mt = Nutilicmsmt::ControleICMSMT();
    struct Caso {
        int estab;
        rtl::TDateTime data;
        bool optante;
        int periodo;
        const char *fethab, *moeda;
    };
    const Caso casos[] = {
        {6, rtl::EncodeDate(2024, 6, 30), true, 4, "1", "7"},
        {6, rtl::EncodeDate(2025, 1, 31), false, 3, "0", ""},
        // Without an option: monthly, no FETHAB.
        {6, rtl::EncodeDate(2023, 12, 31), false, 3, "", ""},
        {7, rtl::EncodeDate(2024, 6, 30), false, 3, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        mt->SetCodigoEmpresa(1);
        mt->SetCodigoEstab(c.estab);
        mt->SetDataFinal(c.data);
        EXPECT_EQ(mt->EhOptanteICMSMT(), c.optante);
        EXPECT_EQ(mt->GetPERIODOAPUICMSMT(), c.periodo);
        EXPECT_EQ(mt->GetAPURAFETHAB(), c.fethab);
        EXPECT_EQ(mt->GetCODIGOMOEDAFETHAB(), c.moeda);
    }
}

TEST_F(Opcoes, AssessedPeriodByTaxHoldingTheDay) {
    using Nfissfuncoes_u::ExisteApuracaoPeriodo;
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 1, 1)));
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 1, 31) + 0.5));
    EXPECT_FALSE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 2, 1)));   // IPI only
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 10, rtl::EncodeDate(2025, 2, 15)));
    EXPECT_FALSE(ExisteApuracaoPeriodo(1, 7, 1, rtl::EncodeDate(2025, 1, 15)));
    EXPECT_FALSE(ExisteApuracaoPeriodo(2, 6, 1, rtl::EncodeDate(2025, 1, 15)));
}

// The CIAP option in force on the period's start, and what it says of the
// components of assets: left out only where the control keeps them out.
TEST_F(Opcoes, CiapOptionAndItsComponents) {
    TnUtilCIAP* ciap = Nutilciap::ControleCIAP();
    EXPECT_EQ(Nutilciap::ControleCIAP(), ciap);
    struct Caso {
        int estab;
        rtl::TDateTime data;
        bool optante, componentes, excluir, creditar;
    };
    const Caso casos[] = {
        {1, rtl::EncodeDate(2023, 6, 1), true, false, true, false},
        {1, rtl::EncodeDate(2024, 1, 1), true, true, false, true},  // the newer option wins
        {1, rtl::EncodeDate(2019, 12, 31), false, false, false, false},
        {2, rtl::EncodeDate(2022, 6, 1), true, true, false, true},
        {2, rtl::EncodeDate(2025, 1, 1), false, true, false, false},  // out of the control
        {3, rtl::EncodeDate(2025, 1, 1), false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estab);
        ciap->SetCodigoEmpresa(1);
        ciap->SetCodigoEstab(c.estab);
        ciap->SetDataInicial(c.data);
        EXPECT_EQ(ciap->EhOptanteCIAP(), c.optante);
        EXPECT_EQ(ciap->GetGeraCredCiapComp(), c.componentes);
        EXPECT_EQ(ciap->ExcluirComponentes(), c.excluir);
        EXPECT_EQ(ciap->CreditarComponentes(), c.creditar);
    }
    EXPECT_EQ(Nutilciap::CondicaoSemComponentes("B"),
              " and (B.IDENTIFICACAOMERCADORIA is null or B.IDENTIFICACAOMERCADORIA <> 2)");
}

TEST_F(Opcoes, LalurOptionInForceOnTheDayAndItsRegime) {
    using rtl::EncodeDate;
    struct Caso {
        int empresa;
        rtl::TDateTime fim, dia, opcao;
        int regime;
    };
    const rtl::TDateTime ano = EncodeDate(2024, 12, 31), antiga = EncodeDate(2020, 1, 1), nova = EncodeDate(2024, 4, 1);
    const Caso casos[] = {
        // None before the company's first option (another's is older).
        {1, ano, EncodeDate(2019, 12, 31), 0, 0},
        {1, ano, antiga, antiga, 1},
        // An option from before the period is still in force in it; another
        // company's newer one is not.
        {1, ano, EncodeDate(2024, 3, 31), antiga, 1},
        {1, ano, nova, nova, 2},
        {1, ano, rtl::EndOfTheMonth(EncodeDate(2024, 6, 1)), nova, 2},
        // Nothing dated after the period's end.
        {1, EncodeDate(2024, 3, 31), EncodeDate(2024, 6, 30), antiga, 1},
        {2, ano, EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 1), 1},
        {3, ano, EncodeDate(2024, 3, 31), 0, 0},
    };
    TnUtilLALUR& lalur = Nutillalur_u::ControleLALUR();
    EXPECT_EQ(&Nutillalur_u::ControleLALUR(), &lalur);  // shared
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.dia));
        lalur.SetCodigoEmpresa(c.empresa);
        lalur.SetDataInicial(EncodeDate(2024, 1, 1));
        lalur.SetDataFinal(c.fim);
        const rtl::TDateTime opcao = lalur.ProcurarDataOpcao(c.dia);
        EXPECT_EQ(rtl::DateToStr(opcao), rtl::DateToStr(c.opcao));
        EXPECT_EQ(lalur.GetRegimeApuracao(opcao), c.regime);
    }
    // Freed at the end of a run; the next run gets a new one.
    const std::size_t vivos = rtl::TObject::LiveCount();
    Nutillalur_u::ControleLALURDestroy();
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos - 1);
    Nutillalur_u::ControleLALURDestroy();
    TnUtilLALUR& outra = Nutillalur_u::ControleLALUR();
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos);
    outra.SetCodigoEmpresa(1);
    outra.SetDataFinal(ano);
    EXPECT_EQ(outra.GetRegimeApuracao(outra.ProcurarDataOpcao(nova)), 2);
    Nutillalur_u::ControleLALURDestroy();
}
