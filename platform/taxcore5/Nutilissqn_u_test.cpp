#include "Nutilissqn_u.h"

#include <gtest/gtest.h>

#include "DateUtils.h"
#include "Nutilsimplesfederal_u.h"
#include "Schema.h"
#include "testing/BancoTemporario.h"

using rtl::EncodeDate;

// Establishment 1's option changes its rate and rules in March; 2 has none.
TEST(OpcaoISSQN, TheOptionInForceOnADayWithItsRateAndRules) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + R"SQL(
INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, ALIQISSQN, REGRAQTDEFUNC, REGRATOTALFOLHAFUNC)
  VALUES (1, 1, '2024-01-01', 1, 2, 'Todos', 'Salários'), (1, 1, '2025-03-01', 1, 5, 'Ativos', 'Salários e férias'),
         (1, 3, '2025-01-01', 1, 3, NULL, NULL);
)SQL"};
    TnUtilISSQN& o = Nutilissqn_u::ControleISSQN();
    EXPECT_EQ(&o, &Nutilissqn_u::ControleISSQN());
    o.SetCodigoEmpresa(1);
    o.SetCodigoEstab(1);
    EXPECT_EQ(o.ProcurarDataOpcao(EncodeDate(2025, 2, 28)), EncodeDate(2024, 1, 1));
    EXPECT_EQ(o.ProcurarDataOpcao(EncodeDate(2025, 3, 1) + 0.75), EncodeDate(2025, 3, 1));
    EXPECT_EQ(o.GetRegraQtdeFunc(EncodeDate(2025, 3, 1)), "Ativos");
    EXPECT_EQ(o.GetRegraTotalFolhaFunc(EncodeDate(2024, 1, 1)), "Salários");
    EXPECT_DOUBLE_EQ(o.GetAliqISSQN(EncodeDate(2025, 2, 10)), 2);
    EXPECT_DOUBLE_EQ(o.GetAliqISSQN(EncodeDate(2025, 3, 10)), 5);
    EXPECT_EQ(o.ProcurarDataOpcao(EncodeDate(2023, 12, 31)), 0);
    o.SetCodigoEstab(2);
    EXPECT_EQ(o.ProcurarDataOpcao(EncodeDate(2025, 3, 10)), 0);
    EXPECT_DOUBLE_EQ(o.GetAliqISSQN(EncodeDate(2025, 3, 10)), 0);
    EXPECT_EQ(o.GetRegraQtdeFunc(0), "");
    Nutilissqn_u::ControleISSQNDestroy();
}

// The company opts for the Simples from February and leaves it in May.
TEST(OpcaoSSimples, TheOptionInForceInASpan) {
    nrwteste::TBancoTemporario banco{Schema::Ddl() + R"SQL(
INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL) VALUES
  (1, '2025-02-01', 1), (1, '2025-05-01', 0);
)SQL"};
    struct Caso {
        rtl::TDateTime de, ate, data;
    };
    const Caso casos[] = {
        {EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 31), 0},
        {EncodeDate(2025, 1, 15), EncodeDate(2025, 2, 15), EncodeDate(2025, 2, 1)},
        {EncodeDate(2025, 3, 1), EncodeDate(2025, 4, 1), EncodeDate(2025, 2, 1)},
        {EncodeDate(2025, 6, 1), EncodeDate(2025, 7, 1), 0},
    };
    for (const Caso& c : casos) {
        TnUtilSSimplesFederal s;
        s.SetCodigoEmpresa(1);
        s.SetDataInicial(c.de);
        s.SetDataFinal(c.ate);
        EXPECT_EQ(s.PegarDataOpcaoFinal(), c.data) << rtl::DateToStr(c.de);
    }
}
