/*
 * Tests which dated row each tax helper takes as the option in force, on a temporary database
 * filled by the fixture. Most tests walk a table of cases: they set the company, the establishment
 * and the days on a shared control, ask it, and compare the answers with the rows inserted. The
 * latest row on or before the day decides, and where that row has its flag at 0 it hides the older
 * ones instead of letting them through. The controls live outside the fixture, so a case sets what
 * it depends on, and several tests destroy their control at the end.
 */
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "Nutilciap.h"
#include "Nutilicmsmt.h"
#include "Nutilicmssp.h"
#include "Nutilipi_u.h"
#include "Nutillalur_u.h"
#include "Nutillucropresumido_u.h"
#include "Nutillucroreal_u.h"
#include "Nutilopcaoecf_u.h"
#include "Nutilopcaoefd_u.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

namespace {
// The framework builds a new fixture for each test, so changes made to the database by one test do
// not reach the next.
class Opcoes : public ::testing::Test {
protected:
    // The expected values in the cases below are taken from these rows; changing a date, flag or
    // code here means changing the cases too. Company 3 has no row in any table, and establishment
    // 3 has none for IPI or CIAP, which makes them the cases without an option.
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
        "INSERT INTO OPCAOLALUR (CODIGOEMPRESA, DATALALUR, REGIMEAPURACAO, FORMADETERMINACAO) VALUES "
        "(1, '2020-01-01', 1, 1), (1, '2024-04-01', 2, 2), (2, '2019-01-01', 2, NULL), (2, '2024-02-01', 1, 2);"
        // Company 1 opts from 2024 and leaves in March 2025; company 2 opts
        // later, with other codes.
        "INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD, INCIDENCIATRIBUTARIA, CODIGOIMPOSTOPISNCUM, "
        "VARIACAOIMPOSTOPISNCUM, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, CODIGOIMPOSTOCOFINSNCUM, "
        "VARIACAOIMPOSTOCOFINSNCUM, CODIGOIMPOSTOCOFINSCUM, VARIACAOIMPOSTOCOFINSCUM) VALUES "
        "(1, '2024-01-01', 1, 3, 6912, 1, 8109, 2, 5856, 3, 2172, 4), (1, '2025-03-01', 0, 3, 6912, 1, 8109, 2, 5856, 3, 2172, 4),"
        " (2, '2024-06-01', 1, 2, NULL, NULL, 8109, 5, NULL, NULL, 2172, 6);"
        // Company 1: real profit quarterly, then presumed profit monthly, then
        // out of the ECF.
        "INSERT INTO OPCAOECF (CODIGOEMPRESA, DATAECF, APURAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO, CODIGOIMPOSTOIRPJLR, "
        "VARIACAOIMPOSTOIRPJLR, CODIGOIMPOSTOIRPJANUALLR, VARIACAOIMPOSTOIRPJANUALLR, CODIGOIMPOSTOCSLLLR, "
        "VARIACAOIMPOSTOCSLLLR, CODIGOIMPOSTOCSLLANUALLR, VARIACAOIMPOSTOCSLLANUALLR, CODIGOIMPOSTOIRPJLP, "
        "VARIACAOIMPOSTOIRPJLP, CODIGOIMPOSTOIRPJLMELP, VARIACAOIMPOSTOIRPJLMELP, CODIGOIMPOSTOCSLLLP, "
        "VARIACAOIMPOSTOCSLLLP) VALUES "
        "(1, '2024-01-01', 1, 1, 2, 2089, 1, 2362, 2, 2372, 3, 2484, 4, NULL, NULL, NULL, NULL, NULL, NULL),"
        " (1, '2025-01-01', 1, 5, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2089, 5, 2090, 6, 2372, 7),"
        " (1, '2025-07-01', 0, 5, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2089, 5, 2090, 6, 2372, 7);"
        "INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL) VALUES "
        "(1, '2024-01-01', 1), (1, '2025-01-01', 0), (2, '2024-07-01', 1);"
        "INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO) VALUES "
        "(1, '2025-01-01', 1), (1, '2025-07-01', 0), (2, '2024-01-01', 0);"};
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
    // The first two cases differ only by the day: 2021-01-01 already belongs to the row of that
    // date, whose type is 0. The third is the day before the first row. Establishment 2 has a row
    // with the flag 0 and establishment 3 has none, and both answer false.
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
        // For this helper the start of the period is the day on which the option is sought.
        ipi->SetDataInicial(c.data);
        EXPECT_EQ(ipi->GetApuraIPI(), c.apura);
        EXPECT_EQ(ipi->GetTipoApuracao(), c.tipo);
    }
    // Someone freeing the shared helper does not leave the others without one.
    delete ipi;
    // The old pointer dangles after the delete, so the control must be asked for again.
    EXPECT_NE(Nutilipi_u::ControleIPI(), nullptr);
}

TEST_F(Opcoes, SpOptionFollowsTheSetters) {
    TnUtilICMSSP* sp = Nutilicmssp::ControleICMSSP();
    sp->SetCodigoEmpresa(1);
    sp->SetCodigoEstab(1);
    // This day falls between the row of January 2019, with the flag 0, and that of June 2020, with
    // 1.
    sp->SetDataOpcao(rtl::EncodeDate(2020, 1, 31));
    EXPECT_FALSE(sp->DeduzSTeIPI);
    sp->SetDataOpcao(rtl::EncodeDate(2020, 6, 30));
    // DeduzSTeIPI is a plain member, yet it has followed the new date with no other call in
    // between.
    EXPECT_TRUE(sp->DeduzSTeIPI);
    sp->SetCodigoEstab(2);
    // Establishment 2 has no row: the member must go back to false and not keep the true of
    // establishment 1.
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
    // The flag governs only whether the company opts. On 2025-01-31 it is 0, yet the period and
    // the FETHAB flag still come from that row, and its NULL currency reads as an empty text.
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
        // Here the end of the period is the day asked about, unlike the IPI and CIAP helpers,
        // which take the start.
        mt->SetDataFinal(c.data);
        EXPECT_EQ(mt->EhOptanteICMSMT(), c.optante);
        EXPECT_EQ(mt->GetPERIODOAPUICMSMT(), c.periodo);
        EXPECT_EQ(mt->GetAPURAFETHAB(), c.fethab);
        EXPECT_EQ(mt->GetCODIGOMOEDAFETHAB(), c.moeda);
    }
}

TEST_F(Opcoes, AssessedPeriodByTaxHoldingTheDay) {
    using Nfissfuncoes_u::ExisteApuracaoPeriodo;
    // The first day of the assessed period belongs to it.
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 1, 1)));
    // So does the last day at noon: a time of day must not push 31 January past an end stored as a
    // plain date.
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 1, 31) + 0.5));
    EXPECT_FALSE(ExisteApuracaoPeriodo(1, 6, 1, rtl::EncodeDate(2025, 2, 1)));   // IPI only
    // February is assessed for tax 10 alone, so the same month answers differently by tax.
    EXPECT_TRUE(ExisteApuracaoPeriodo(1, 6, 10, rtl::EncodeDate(2025, 2, 15)));
    // Another establishment, and below another company, must not borrow the January period.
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
    // Components are excluded when the company opts and the row does not credit them, and credited
    // when it opts and the row does. Establishment 2 in 2025 has left the control with the
    // components flag still 1, so it neither excludes nor credits. Without a row the four answers
    // are false.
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
    // The null test is needed because in SQL a comparison with NULL is not true: "<> 2" alone
    // would drop goods that have no identification. The alias must stand before both uses of the
    // column.
    EXPECT_EQ(Nutilciap::CondicaoSemComponentes("B"),
              " and (B.IDENTIFICACAOMERCADORIA is null or B.IDENTIFICACAOMERCADORIA <> 2)");
}

TEST_F(Opcoes, LalurOptionInForceOnTheDayAndItsRegime) {
    using rtl::EncodeDate;
    // fim is the end of the period set, dia the day asked about and opcao the option date
    // expected, 0 for none.
    struct Caso {
        int empresa;
        rtl::TDateTime fim, dia, opcao;
        // Cases without an option leave forma out and get this 0.
        int regime, forma = 0;
    };
    const rtl::TDateTime ano = EncodeDate(2024, 12, 31), antiga = EncodeDate(2020, 1, 1), nova = EncodeDate(2024, 4, 1);
    // The search is bounded by both the day and the period's end. With the end at 2024-03-31 and
    // the day at 2024-06-30, the row of 2024-04-01 is on or before the day but after the end, so
    // the 2020 one is returned. Company 2's row of 2019 has a NULL form of determination, which
    // reads as 0.
    const Caso casos[] = {
        // None before the company's first option (another's is older).
        {1, ano, EncodeDate(2019, 12, 31), 0, 0},
        {1, ano, antiga, antiga, 1, 1},
        // An option from before the period is still in force in it; another
        // company's newer one is not.
        {1, ano, EncodeDate(2024, 3, 31), antiga, 1, 1},
        {1, ano, nova, nova, 2, 2},
        {1, ano, rtl::EndOfTheMonth(EncodeDate(2024, 6, 1)), nova, 2, 2},
        // Nothing dated after the period's end.
        {1, EncodeDate(2024, 3, 31), EncodeDate(2024, 6, 30), antiga, 1, 1},
        {2, ano, EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 1), 1, 2},
        {2, ano, EncodeDate(2024, 1, 31), EncodeDate(2019, 1, 1), 2, 0},
        {3, ano, EncodeDate(2024, 3, 31), 0, 0},
    };
    TnUtilLALUR& lalur = Nutillalur_u::ControleLALUR();
    EXPECT_EQ(&Nutillalur_u::ControleLALUR(), &lalur);  // shared
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.dia));
        lalur.SetCodigoEmpresa(c.empresa);
        // The start is the same in all cases and does not limit the search: options of 2019 and
        // 2020 are still found.
        lalur.SetDataInicial(EncodeDate(2024, 1, 1));
        lalur.SetDataFinal(c.fim);
        const rtl::TDateTime opcao = lalur.ProcurarDataOpcao(c.dia);
        EXPECT_EQ(rtl::DateToStr(opcao), rtl::DateToStr(c.opcao));
        // The getters receive the date just found, not the day asked about; a date of 0 gives 0 in
        // both.
        EXPECT_EQ(lalur.GetRegimeApuracao(opcao), c.regime);
        EXPECT_EQ(lalur.GetFormaDeterminacao(opcao), c.forma);
    }
    // Freed at the end of a run; the next run gets a new one.
    const std::size_t vivos = rtl::TObject::LiveCount();
    Nutillalur_u::ControleLALURDestroy();
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos - 1);
    // Destroying again with no control made must do nothing.
    Nutillalur_u::ControleLALURDestroy();
    TnUtilLALUR& outra = Nutillalur_u::ControleLALUR();
    // Back at the first count: one new object was made, and the second destruction took nothing
    // away.
    EXPECT_EQ(rtl::TObject::LiveCount(), vivos);
    // The new control knows nothing of the earlier cases, so the company and the period's end are
    // set again before it is asked.
    outra.SetCodigoEmpresa(1);
    outra.SetDataFinal(ano);
    EXPECT_EQ(outra.GetRegimeApuracao(outra.ProcurarDataOpcao(nova)), 2);
    Nutillalur_u::ControleLALURDestroy();
}

// The EFD option in force on the day the caller writes into the members: the
// latest row of the company on or before it, while its flag is 1.
TEST_F(Opcoes, EfdOptionInForceOnTheDay) {
    using rtl::EncodeDate;
    struct Caso {
        int empresa;
        rtl::TDateTime dia;
        bool optante;
        // The date of the row in force, which is 0 here once the option has ended.
        rtl::TDateTime data;
        int incidencia, pisNc, varPisNc, pisCum, varPisCum, cofNc, varCofNc, cofCum, varCofCum;
    };
    const rtl::TDateTime opcao = EncodeDate(2024, 1, 1);
    // The flag of 1 March 2025 takes effect at the start of that day: 0.999 of a day into 28
    // February the option of 2024 still holds with its codes. Company 2's row leaves the
    // non-cumulative codes NULL, and they read as 0 while the cumulative ones keep their values.
    const Caso casos[] = {
        {1, EncodeDate(2023, 12, 31), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, opcao, true, opcao, 3, 6912, 1, 8109, 2, 5856, 3, 2172, 4},
        {1, EncodeDate(2025, 2, 28) + 0.999, true, opcao, 3, 6912, 1, 8109, 2, 5856, 3, 2172, 4},
        // The later row with its flag 0 ends the option.
        {1, EncodeDate(2025, 3, 1), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, EncodeDate(2024, 5, 31), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {2, EncodeDate(2024, 6, 1), true, EncodeDate(2024, 6, 1), 2, 0, 0, 8109, 5, 0, 0, 2172, 6},
        {3, EncodeDate(2024, 6, 1), false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    TnUtilOpcaoEFD& efd = Nutilopcaoefd_u::ControleOpcaoEFD();
    EXPECT_EQ(&Nutilopcaoefd_u::ControleOpcaoEFD(), &efd);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.dia));
        // Plain members, with no setter to call: the next getter uses what they hold then.
        efd.CodigoEmpresa = c.empresa;
        efd.Data = c.dia;
        EXPECT_EQ(efd.GetEhOptanteEFD(), c.optante);
        EXPECT_EQ(rtl::DateToStr(efd.GetDataEFD()), rtl::DateToStr(c.data));
        EXPECT_EQ(efd.GetIncTributaria(), c.incidencia);
        EXPECT_EQ(efd.GetCodigoImpostoPISNCum(), c.pisNc);
        EXPECT_EQ(efd.GetVariacaoImpostoPISNCum(), c.varPisNc);
        EXPECT_EQ(efd.GetCodigoImpostoPISCum(), c.pisCum);
        EXPECT_EQ(efd.GetVariacaoImpostoPISCum(), c.varPisCum);
        EXPECT_EQ(efd.GetCodigoImpostoCOFINSNCum(), c.cofNc);
        EXPECT_EQ(efd.GetVariacaoImpostoCOFINSNCum(), c.varCofNc);
        EXPECT_EQ(efd.GetCodigoImpostoCOFINSCum(), c.cofCum);
        EXPECT_EQ(efd.GetVariacaoImpostoCOFINSCum(), c.varCofCum);
    }
    // The next test that asks for this control starts with a new one.
    Nutilopcaoefd_u::ControleOpcaoEFDDestroy();
}

// The ECF option in force on the day, and the taxes of its form of taxation.
TEST_F(Opcoes, EcfOptionInForceOnTheDayAndItsTaxes) {
    using rtl::EncodeDate;
    struct Caso {
        rtl::TDateTime dia;
        bool optante;
        rtl::TDateTime data;
        int forma, periodo;
        std::vector<int> real, presumido;  // period, then the pairs
    };
    // Nine values are the period and four pairs of code and variation; seven are the period and
    // three pairs.
    const std::vector<int> semReal(9, 0), semPresumido(7, 0);
    // Both records are read in each case, whatever the form of taxation. In 2024 the form is 1, so
    // the presumed record has the period 2 and six zeros; in 2025 it is 5, and the real-profit one
    // has the period 1 and eight zeros. Once the option has ended even the period is 0.
    const Caso casos[] = {
        {EncodeDate(2023, 12, 31), false, 0, 0, 0, semReal, semPresumido},
        {EncodeDate(2024, 1, 1), true, EncodeDate(2024, 1, 1), 1, 2, {2, 2089, 1, 2362, 2, 2372, 3, 2484, 4}, {2, 0, 0, 0, 0, 0, 0}},
        {EncodeDate(2024, 12, 31) + 0.5, true, EncodeDate(2024, 1, 1), 1, 2, {2, 2089, 1, 2362, 2, 2372, 3, 2484, 4},
         {2, 0, 0, 0, 0, 0, 0}},
        {EncodeDate(2025, 6, 30), true, EncodeDate(2025, 1, 1), 5, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 2089, 5, 2090, 6, 2372, 7}},
        // Out of the ECF from July 2025.
        {EncodeDate(2025, 7, 1), false, 0, 0, 0, semReal, semPresumido},
    };
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    EXPECT_EQ(&Nutilopcaoecf_u::ControleOpcaoECF(), &ecf);
    for (const auto& c : casos) {
        SCOPED_TRACE(rtl::DateToStr(c.dia));
        ecf.CodigoEmpresa = 1;
        ecf.Data = c.dia;
        EXPECT_EQ(ecf.EhOptanteECF(), c.optante);
        EXPECT_EQ(rtl::DateToStr(ecf.GetDataECF()), rtl::DateToStr(c.data));
        EXPECT_EQ(ecf.GetFormaTribLucro(), c.forma);
        EXPECT_EQ(ecf.GetPeriodoApuracao(), c.periodo);
        const TLucroReal r = ecf.GetLucroReal();
        // The order must match that of the expected lists. The extra parentheses keep the macro
        // from splitting its arguments at the commas inside the braces.
        EXPECT_EQ((std::vector<int>{r.PeriodoApuracao, r.CodigoImpostoIRPJ, r.VariacaoImpostoIRPJ, r.CodigoImpostoIRPJAnual,
                                    r.VariacaoImpostoIRPJAnual, r.CodigoImpostoCSLL, r.VariacaoImpostoCSLL,
                                    r.CodigoImpostoCSLLAnual, r.VariacaoImpostoCSLLAnual}),
                  c.real);
        const TLucroPresumido p = ecf.GetLucroPresumido();
        EXPECT_EQ((std::vector<int>{p.PeriodoApuracao, p.CodigoImpostoIRPJ, p.VariacaoImpostoIRPJ, p.CodigoImpostoIRPJLME,
                                    p.VariacaoImpostoIRPJLME, p.CodigoImpostoCSLL, p.VariacaoImpostoCSLL}),
                  c.presumido);
    }
    // On this day company 1 has an option in force and company 2 has no row, so the answer must
    // depend on the company.
    ecf.CodigoEmpresa = 2;
    ecf.Data = EncodeDate(2024, 6, 1);
    EXPECT_FALSE(ecf.EhOptanteECF());
    Nutilopcaoecf_u::ControleOpcaoECFDestroy();
}

// The real-profit option date of a day within the period set, and whether
// the company assesses the real profit then.
TEST_F(Opcoes, RealProfitOptionDateAndAssessment) {
    using rtl::EncodeDate;
    struct Caso {
        int empresa;
        rtl::TDateTime fim, dia, opcao;
        bool apura;
    };
    const rtl::TDateTime primeira = EncodeDate(2024, 1, 1), fim = EncodeDate(2025, 12, 31);
    // The date search does not look at the flag: for 2025-01-01 it finds the row of that day
    // although its flag is 0, and only ApuraLucroReal says false. With the period ending on
    // 2024-12-31 that row is out of reach, so a day in June 2025 gives the option of 2024, which
    // is in force on its own date.
    const Caso casos[] = {
        {1, fim, EncodeDate(2023, 12, 31), 0, false},
        {1, fim, primeira, primeira, true},
        {1, fim, EncodeDate(2024, 12, 31) + 0.9, primeira, true},
        // A later row with its flag 0 ends it.
        {1, fim, EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 1), false},
        {1, EncodeDate(2024, 12, 31), EncodeDate(2025, 6, 30), primeira, true},
        {2, fim, EncodeDate(2024, 6, 30), 0, false},
        {2, fim, EncodeDate(2024, 7, 1), EncodeDate(2024, 7, 1), true},
    };
    TnUtilLucroReal& real = Nutillucroreal_u::ControleLucroReal();
    EXPECT_EQ(&Nutillucroreal_u::ControleLucroReal(), &real);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.dia));
        // Clears what the case before left, so that no company or period carries over.
        real.LimparDados();
        real.SetCodigoEmpresa(c.empresa);
        real.SetDataInicial(EncodeDate(2024, 1, 1));
        real.SetDataFinal(c.fim);
        bool encontrou = false;
        // This overload also reports whether a date was found, which must agree with a date other
        // than 0.
        const rtl::TDateTime opcao = real.ProcurarDataOpcao(c.dia, encontrou);
        EXPECT_EQ(encontrou, c.opcao != 0);
        EXPECT_EQ(rtl::DateToStr(opcao), rtl::DateToStr(c.opcao));
        // The overload without the flag must give the same date.
        EXPECT_EQ(real.ProcurarDataOpcao(c.dia), opcao);
        // Asked on the option's date and not on the case's day; where none was found the 0 passed
        // gives false.
        EXPECT_EQ(real.ApuraLucroReal(opcao), c.apura);
    }
    // Cleared, it knows no company.
    real.LimparDados();
    // Company 1 has an option on this day, so the 0 shows that the company was forgotten.
    EXPECT_EQ(real.ProcurarDataOpcao(EncodeDate(2024, 6, 1)), 0);
    // A report's own control leaves the shared one alone.
    {
        // A separate object given just a company: asking about a day needs no period.
        TnUtilLucroReal propria;
        propria.SetCodigoEmpresa(2);
        EXPECT_TRUE(propria.ApuraLucroReal(EncodeDate(2024, 7, 1)));
    }
    EXPECT_EQ(&Nutillucroreal_u::ControleLucroReal(), &real);
    Nutillucroreal_u::ControleLucroRealDestroy();
}

// The presumed profit in some day of the period set, or on a day.
TEST_F(Opcoes, PresumedProfitInThePeriodOrOnTheDay) {
    using rtl::EncodeDate;
    struct Caso {
        int empresa;
        rtl::TDateTime inicio, fim;
        bool noPeriodo, noInicio;
    };
    // From 15 December 2024 to 15 January 2025 the option is in force from the 1st of January, so
    // the period says true and its first day false. From 15 June to 15 July 2025 it ends on the
    // 1st of July, and the days of June are enough for true. Company 2 has only a row with the
    // flag 0, company 3 none.
    const Caso casos[] = {
        {1, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 31), false, false},
        // The option starts within the period.
        {1, EncodeDate(2024, 12, 15), EncodeDate(2025, 1, 15), true, false},
        {1, EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 30) + 0.9, true, true},
        {1, EncodeDate(2025, 6, 15), EncodeDate(2025, 7, 15), true, true},
        // Ended by the row with its flag 0.
        {1, EncodeDate(2025, 7, 1), EncodeDate(2025, 7, 31), false, false},
        {2, EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31), false, false},
        {3, EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31), false, false},
    };
    TnUtilLucroPresumido& presumido = Nutillucropresumido_u::ControleLucroPresumido();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + " " + rtl::DateToStr(c.inicio));
        presumido.SetCodigoEmpresa(c.empresa);
        presumido.SetDataInicial(c.inicio);
        presumido.SetDataFinal(c.fim);
        // Without an argument the whole period set is examined; the call below asks only about its
        // first day.
        EXPECT_EQ(presumido.ApuraLucroPresumido(), c.noPeriodo);
        EXPECT_EQ(presumido.ApuraLucroPresumido(c.inicio), c.noInicio);
    }
    // A day of 0 stands for no date and gives false.
    EXPECT_FALSE(presumido.ApuraLucroPresumido(0));
    Nutillucropresumido_u::ControleLucroPresumidoDestroy();
}
