// The state ICMS controls: the state each answers for, and the choice of the
// standard SPED statement by the establishment's EFD ICMS/IPI option on the
// final date, the latest row deciding alone.
#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Nautocodcontroleicmsfactory_u.h"
#include "Schema.h"
#include "SysUtils.h"
#include "testing/BancoTemporario.h"

namespace {

class ControleICMS : public ::testing::Test {
protected:
    // Establishment 1 from March to April 2025; establishment 2 from 2024 on,
    // of company 1 only.
    nrwteste::TBancoTemporario banco{
        Schema::Ddl() +
        "INSERT INTO OPCAOEFDICMSIPI (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEMONSTRATIVOPADRAO) VALUES "
        "(1, 1, '2025-03-01', 1), (1, 1, '2025-04-01', 0), (1, 2, '2024-01-01', 1), (1, 3, '2024-01-01', NULL);"};
};

TEST_F(ControleICMS, EstadoDoControle) {
    for (const auto& [sigla, estado] : {std::pair{"SP", "SP"}, {" mt ", "MT"}, {"PA", "PA"}, {"TO", "OT"}, {"", "OT"}}) {
        const IControleICMSPtr c = Nautocodcontroleicmsfactory_u::Factory(sigla);
        ASSERT_TRUE(c) << sigla;
        EXPECT_EQ(c->Estado(), estado) << sigla;
    }
}

TEST_F(ControleICMS, DemonstrativoPadraoPelaOpcaoDoMes) {
    struct Caso {
        int empresa, estab;
        rtl::TDateTime fim;
        bool esperado;
    };
    const auto fimDe = [](int ano, int mes) { return rtl::EndOfTheMonth(rtl::EncodeDate(ano, mes, 1)); };
    const Caso casos[] = {
        {1, 1, fimDe(2025, 2), false},  // before the option
        {1, 1, fimDe(2025, 3), true},   // the end of the day still the option's month
        {1, 1, rtl::EncodeDate(2025, 3, 1), true},  // on the option's date
        {1, 1, fimDe(2025, 4), false},  // a later row ends it
        {1, 2, fimDe(2025, 3), true},
        {2, 2, fimDe(2025, 3), false},  // another company's establishment
        {1, 3, fimDe(2025, 3), false},  // no value
        {1, 4, fimDe(2025, 3), false},  // no row
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.estab) + " " + rtl::FormatDateTime("dd/mm/yyyy", k.fim));
        IControleICMSPtr c = Nautocodcontroleicmsfactory_u::Factory("SP");
        EXPECT_EQ(c->SetCodigoEmpresa(k.empresa).SetCodigoEstab(k.estab).SetDataFinal(k.fim).UsaDemonstrativoSPEDPadrao(),
                  k.esperado);
    }
}

}  // namespace
